// The user's company name and address: the panel "Company Information" with its
// five boxes, the company information file (.dcn) that it saves and that the
// main menu loads, and the texts that the printed page header reads.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "runtime/form.h"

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

class Company_Info : public rt::Form {
    Q_OBJECT
public:
    Company_Info();

    rt::TextBox* Text94 = nullptr;  // "Company Name"
    rt::TextBox* Text95 = nullptr;  // "Street Address"
    rt::TextBox* Text96 = nullptr;  // "City, State, Zip"
    rt::TextBox* Text97 = nullptr;  // "Phone, Fax, Email"
    rt::TextBox* Text98 = nullptr;  // "WebSite"
    std::array<rt::Label*, 5> Label96{};
    rt::CommandButton* Save_Co_Name = nullptr;
    rt::CommandButton* Command95 = nullptr;

    std::array<rt::TextBox*, 5> Boxes() const { return {Text94, Text95, Text96, Text97, Text98}; }

    void Save_Co_Name_Click();
    void Command95_Click();
};

// Main-menu commands: show the panel; read a .dcn file into the boxes.
void Co_Name_Click();
void Load_Co_Name_Click();

// The texts of the five boxes now; empty when the panel was never used.
Company_Lines Company_Texts();
