/*
 * Holds the grapher's one Grapher_Shell, built on the first call and handed out by reference.
 */
#include "grapher/grapher_shell.h"

Grapher_Shell& Shell_Of_Grapher() {
    static Grapher_Shell shell;
    return shell;
}
