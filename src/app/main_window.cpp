#include "app/main_window.h"

#include "app/shared_values.h"

Main::Main() : rt::Form("Main", "TORVEL-Math-Formula-Calculator") {}

void Main::Form_Load() {
    Shared.Program_Exiting = 0;
    Shared.Data_Modified = 0;
    Centre();
}
