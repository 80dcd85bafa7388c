#include "paramfile/param_file.h"

// The reader and writer are not in the program yet: start-up reads nothing and
// the save at exit reports that nothing was saved.
bool Read_Default_Parameter_File(const QString&) { return false; }
bool Write_Parameter_File_Interactive() { return false; }
