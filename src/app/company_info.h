// The user's company name and address: the main window's panel "Company
// Information" (Frame96) with its five boxes, the company information file
// (.dcn) that the panel saves and that the main menu loads, and the texts that
// the printed page header reads.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "runtime/controls.h"

class Main;

// The five lines: name, street address, city / state / zip, phone / fax / e-mail, web site.
using Company_Lines = std::array<QString, 5>;

// The keys of the .dcn file, each with its " = ", in the order the writer writes them.
inline const std::array<QString, 5> Company_Keys = {
    QStringLiteral("Company Name = "), QStringLiteral("Company Address = "), QStringLiteral("Company City = "),
    QStringLiteral("Company Phone = "), QStringLiteral("Company WebSite = ")};

// The five lines of a .dcn file for the given texts (line breaks inside a text are removed).
QStringList Company_File_Lines(const Company_Lines& Texts);
// The box a .dcn line is for (0..4), by an exact, case-sensitive match of its
// beginning with a key; -1 when it is no record of the file.
int Company_Line_Key(const QString& Line);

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

// The texts of the five boxes now; empty when the main window does not exist.
Company_Lines Company_Texts();
