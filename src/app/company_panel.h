// The main window's panel "Company Information" (Frame96) with its five boxes,
// the menu commands that show it and load a company information file, and its
// Save and Exit buttons.
#pragma once

#include <array>

#include "runtime/controls.h"

class Main;

// The controls of the panel on the main window, found by their names.
struct Company_Panel {
    rt::Frame* Frame96 = nullptr;
    std::array<rt::TextBox*, 5> Boxes{};  // Text94 .. Text98
    rt::CommandButton* Save_Co_Name = nullptr;
    rt::CommandButton* Command95 = nullptr;
};
// The panel of the given main window (built with it).
Company_Panel Company_Panel_Of(Main& M);

// Handlers: the main-menu commands and the panel's buttons.
void Co_Name_Click();        // shows the panel
void Load_Co_Name_Click();   // reads a .dcn file into the boxes
void Save_Co_Name_Click();   // writes the boxes to a .dcn file
void Command95_Click();      // hides the panel

// Handlers: the main-menu commands and the panel's buttons.
void Co_Name_Click();        // shows the panel
void Load_Co_Name_Click();   // reads a .dcn file into the boxes
void Save_Co_Name_Click();   // writes the boxes to a .dcn file
void Command95_Click();      // hides the panel
