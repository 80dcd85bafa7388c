// The file tools of the main window's "Tools" menu: the delimited dyno-log
// converter with its panel "Tools Options", the cam-lift copies with the panel
// "Change Lift", the Cam Doctor and S96 conversions, the graph-file axis swap and
// the dyno-file import. Each tool asks for its input file, reads it whole through
// its reader (tools/file_tools), says what it read, asks for the output file and
// writes it whole; a file that stops a reader changes nothing and writes nothing.
#pragma once

// Menu items of the delimited dyno-log converter: each sets the mode and shows the panel.
void CheckTORVEL_Click();
void CheckT_Click();
void CheckH_Click();
void CheckT_All_Click();
void CheckT_All_AB_Click();
void CheckT_All_AFR_Click();
// The panel's colour list, "E N T E R" and "E X I T".
void Combo6_Click();
void Command6_Click();
void Command8_Click();
void Convert_Delimited_File();

// The cam-lift tools.
void CMM_Inches_MM_Click();
void CMM_MM_Inches_Click();
void Mod_Lift_Click();
void Mod_Lift2_Click();
void Command7_Click();
void Conv_Cmm();
void Cx_File_Click();
void S96_File_Click();

// The graph-file axis swap and the dyno-file import.
void CheckAxis_Click();
void Reverse_Graph_Axes();
void CheckCQU_Click();
