/*
 * Keeps five company texts in the boxes of a form and moves them to and from a text file of keyed
 * lines. Saving gathers the box texts, has Company_File_Lines put a key before each and writes the
 * result; loading reads the lines and asks Company_Line_Key which box each belongs to. One index
 * serves both the boxes and Company_Keys, so their orders must agree. The file name and the record
 * counts go into Shared, and Company_Texts hands the current texts to other code.
 */
#include "app/company_info.h"

#include "app/menu_commands.h"
#include "app/number_text.h"
#include "app/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"

QStringList Company_File_Lines(const Company_Lines& Texts) {
    QStringList lines;
    for (size_t i = 0; i < Company_Keys.size(); ++i) {
        QString value = Texts[i];
        // A text must stay on one line, because the loader matches each line by itself and the
        // rest of a broken text would come back without a key. "Ace\r\nTools" is written as
        // "AceTools".
        value.remove(QChar('\r'));
        value.remove(QChar('\n'));
        lines << Company_Keys[i] + value;
    }
    return lines;
}

int Company_Line_Key(const QString& Line) {
    // No key is the beginning of another, so at most one can match and the order of the search
    // does not affect the result.
    for (size_t i = 0; i < Company_Keys.size(); ++i)
        if (Line.left(Company_Keys[i].size()) == Company_Keys[i]) return int(i);
    return -1;
}

Company_Info::Company_Info() : rt::Form(QStringLiteral("Frame96"), QStringLiteral("Company Information")) {
    auto& b = body();
    Text94 = b.box(QStringLiteral("Label96"), QStringLiteral("Company Name"), QStringLiteral("Text94"), QString(), &Label96[0]);
    Text95 = b.box(QStringLiteral("Label96"), QStringLiteral("Street Address"), QStringLiteral("Text95"), QString(), &Label96[1]);
    Text96 = b.box(QStringLiteral("Label96"), QStringLiteral("City, State, Zip"), QStringLiteral("Text96"), QString(), &Label96[2]);
    Text97 = b.box(QStringLiteral("Label96"), QStringLiteral("Phone, Fax, Email"), QStringLiteral("Text97"), QString(), &Label96[3]);
    Text98 = b.box(QStringLiteral("Label96"), QStringLiteral("WebSite"), QStringLiteral("Text98"), QString(), &Label96[4]);
    // The five labels share one name; the index tells them apart.
    for (int i = 0; i < 5; ++i) Label96[size_t(i)]->Index = i;
    for (auto* box : Boxes()) box->setMinimumWidth(360);
    Save_Co_Name = b.button(QStringLiteral("Save_Co_Name"), QStringLiteral("Save"),
                            QStringLiteral("Save the Company Name and Address to a Company Information Data File"),
                            [this] { Save_Co_Name_Click(); });
    Command95 = b.button(QStringLiteral("Command95"), QStringLiteral("Exit"),
                         QStringLiteral("Hide the Company Information"), [this] { Command95_Click(); });
}

void Company_Info::Command95_Click() { Hide(); }

void Company_Info::Save_Co_Name_Click() {
    // Reset before the dialog, so that a cancelled or failed save leaves 0 and not the count of an
    // earlier one.
    Shared.Records_Written = 0;
    auto name = rt::Save_File_Dialog(QStringLiteral("Save As"),
                                     QStringLiteral("Text Files (All Files (*.*)|*.*|Customer Data Files (*.dcn)|*.dcn"),
                                     rt::App_Path(), QString(), 2);
    if (!name) {
        rt::MsgBox(QStringLiteral("Company Information Data File has NOT been Saved"), rt::vbExclamation);
        return;
    }
    Shared.File_Name = *name;
    Company_Lines texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = Boxes()[i]->Text();
    const QStringList lines = Company_File_Lines(texts);
    // A true result means failure. Shared.File_Name already holds the chosen name by then and
    // keeps it.
    if (rt::Write_Lines_Whole(Shared.File_Name, lines)) {
        rt::MsgBox(QStringLiteral("Company Information Data File has NOT been Saved"), rt::vbExclamation);
        return;
    }
    Shared.Records_Written = int16_t(lines.size());
}

void Co_Name_Click() { rt::the<Company_Info>().Show(); }

void Load_Co_Name_Click() {
    Shared.Records_Read = 0;
    auto name = rt::Open_File_Dialog(QStringLiteral("Open"),
                                     QStringLiteral("Text Files (All Files (*.*)|*.*|Company Name Data Files (*.dcn)|*.dcn"),
                                     rt::App_Path());
    std::optional<QStringList> lines;
    if (name) {
        Shared.File_Name = *name;
        lines = rt::Read_Lines(Shared.File_Name);
    }
    // A cancelled dialog and an unreadable file both arrive here without lines, so one message
    // covers both and the boxes keep their texts.
    if (!lines) {
        rt::MsgBox(QStringLiteral("Company Name Data File has Not been Loaded"), rt::vbExclamation);
        return;
    }
    auto boxes = rt::the<Company_Info>().Boxes();
    // Lines are applied as they are met: a repeated key overwrites the earlier text, and a box
    // whose key does not occur is left alone.
    for (const QString& line : *lines) {
        // Tested before the increment, so the count stops at 32767. The lines before this one have
        // already been applied.
        if (Shared.Records_Read == INT16_MAX) {
            // The record counter is an Integer: a file this long cannot be counted further.
            rt::MsgBox(QStringLiteral("Error Loading Company Name Data Record # - ") + Fmt_Thousands(Shared.Records_Read) +
                           QStringLiteral("   Data --> ") + line,
                       rt::vbOKCancel, QStringLiteral("Flow / ZEMBRA - Error Message"));
            rt::MsgBox(QStringLiteral("If you have Not Edited this File Please Contact Customer Supply!"), rt::vbExclamation);
            return;
        }
        ++Shared.Records_Read;
        const int key = Company_Line_Key(line);
        if (key >= 0) {
            // "Company Name = Ace" gives key 0, and what follows the 15 characters of the key,
            // "Ace", goes into the first box.
            boxes[size_t(key)]->Set_Text(line.mid(Company_Keys[size_t(key)].size()));
        } else {
            // An unknown line is counted and reported, then loading goes on: if the third line is
            // unknown, the message shows #3 and the fourth is still read.
            rt::MsgBox(QStringLiteral("Bad or Invalid Record Read #") + rt::Format(Shared.Records_Read, QStringLiteral("0")) +
                           QStringLiteral(" ->>> ") + line,
                       rt::vbExclamation);
        }
    }
}

Company_Lines Company_Texts() {
    Company_Lines out;
    // Looks only for a form that is already loaded; without one all five texts stay empty.
    if (auto* f = rt::Find_Loaded<Company_Info>()) {
        const auto boxes = f->Boxes();
        for (size_t i = 0; i < out.size(); ++i) out[i] = boxes[i]->Text();
    }
    return out;
}

TORVEL_MENU_COMMAND(Co_Name, Co_Name_Click);
TORVEL_MENU_COMMAND(Load_Co_Name, Load_Co_Name_Click);
