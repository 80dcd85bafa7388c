/*
 * Builds the company panel inside the main window, shows and hides it, and moves its five texts to
 * and from a company file. The handlers keep no pointers to the controls: they find them by name
 * through Company_Panel_Of, so the names used for building and for finding must match. Loading
 * judges the entire file before it touches a box. The page header gets the company lines and their
 * place through two functions handed to Page_Header_Source, and the file name and record counts go
 * into Shared.
 */
#include "app/company_panel.h"

#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/company_info.h"
#include "common/number_text.h"
#include "common/reading_frame.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/form.h"

// The texts of the panel's five boxes (empty when the main window does not exist).
static Company_Lines Panel_Texts();

namespace {

// Position i here is also position i in the captions, in Company_Lines and in the texts read from
// a file, so a change of order in one place alone would put texts into the wrong boxes.
const char* const Box_Names[5] = {"Text94", "Text95", "Text96", "Text97", "Text98"};

// The panel "Company Information", hidden until its menu command shows it.
void Build_Company_Panel(Main& M) {
    rt::Frame* frame = nullptr;
    auto panel = M.body().frame(QStringLiteral("Frame96"), QStringLiteral("Company Information"), &frame);
    const char* const captions[5] = {"Company Name", "Street Address", "City, State, Zip", "Phone, Fax, Email",
                                     "WebSite"};
    for (int i = 0; i < 5; ++i) {
        rt::Label* label = nullptr;
        auto* box = panel.box(QStringLiteral("Label96"), QString::fromLatin1(captions[i]),
                              QString::fromLatin1(Box_Names[i]), QString(), &label);
        // All five labels are built with the same name, so only the index 0 to 4 tells them apart.
        rt::Set_Index(label, i);
        box->setMinimumWidth(320);
    }
    panel.button(QStringLiteral("Save_Co_Name"), QStringLiteral("Save"),
                 QStringLiteral("Save the Company Name and Address to a Company Information Data File"),
                 [] { Save_Co_Name_Click(); });
    panel.button(QStringLiteral("Command95"), QStringLiteral("Exit"), QStringLiteral("Hide the Company Information"),
                 [] { Command95_Click(); });
    frame->hide();
}

const QString Msg_Not_Saved = QStringLiteral("Company Information Data File has NOT been Saved");
const QString Msg_Not_Loaded = QStringLiteral("Company Name Data File has Not been Loaded");

}  // namespace

// Searches the window anew on each call. Callers test the frame and box pointers for null before
// using them, and new callers should do the same.
Company_Panel Company_Panel_Of(Main& M) {
    Company_Panel p;
    p.Frame96 = rt::Control<rt::Frame>(&M, QStringLiteral("Frame96"));
    for (int i = 0; i < 5; ++i) p.Boxes[size_t(i)] = rt::Control<rt::TextBox>(&M, QString::fromLatin1(Box_Names[i]));
    p.Save_Co_Name = rt::Control<rt::CommandButton>(&M, QStringLiteral("Save_Co_Name"));
    p.Command95 = rt::Control<rt::CommandButton>(&M, QStringLiteral("Command95"));
    return p;
}

void Co_Name_Click() {
    if (auto* f = Company_Panel_Of(rt::the<Main>()).Frame96) f->show();
}

// Hides the frame only. Panel_Texts does not ask whether the frame is shown, so the page header
// can read the boxes while the panel is hidden.
void Command95_Click() {
    if (auto* f = Company_Panel_Of(rt::the<Main>()).Frame96) f->hide();
}

void Save_Co_Name_Click() {
    // Reset first, so that each early return below leaves 0 and not the count of an earlier save.
    Shared.Records_Written = 0;
    auto name = rt::Save_File_Dialog(QStringLiteral("Save As"),
                                     QStringLiteral("Text Files (All Files (*.*)|*.*|Customer Data Files (*.dcn)|*.dcn"),
                                     rt::App_Path(), QString(), 2);
    if (!name) {
        rt::MsgBox(Msg_Not_Saved, rt::vbExclamation);
        return;
    }
    // Set before the write: after a failed save the new name stays here while Records_Written is
    // 0.
    Shared.File_Name = *name;
    const Company_Lines texts = Panel_Texts();
    const QStringList lines = Company_File_Lines(texts);
    // The result is an error, not a success flag: a value means that the write failed and carries
    // the reason for the message.
    if (auto err = files::Write_File(Shared.File_Name, rt::Lines_Bytes(lines), Company_File_Bounds)) {
        // The old file stays as it was; the message says which file and why.
        rt::MsgBox(Msg_Not_Saved + Shared.CR_LF + Shared.CR_LF + rt::Not_Written_Text(Shared.File_Name, *err),
                   rt::vbExclamation);
        return;
    }
    Shared.Records_Written = int16_t(lines.size());
}

void Load_Co_Name_Click() {
    Shared.Records_Read = 0;
    auto name = rt::Open_File_Dialog(QStringLiteral("Open"),
                                     QStringLiteral("Text Files (All Files (*.*)|*.*|Company Name Data Files (*.dcn)|*.dcn"),
                                     rt::App_Path(), QString(), 2);
    // Stays unopened when the dialog is cancelled, so the one Read() test below catches both a
    // cancel and a refused file; the message tells them apart by whether there is a name.
    files::Opened_File file;
    if (name) {
        Shared.File_Name = *name;
        file = files::Open_File(*name, Company_File_Most_Bytes, QStringLiteral("a Company File"));
    }
    if (!file.Read()) {
        // A file chosen and not read is named, with why.
        rt::MsgBox(name ? Msg_Not_Loaded + Shared.CR_LF + Shared.CR_LF + file.Refusal() : Msg_Not_Loaded,
                   rt::vbExclamation);
        return;
    }
    // The whole file is read first: a line that is no record of it refuses the
    // file, said once, and no box changes.
    const Company_File_Read r = Read_Company_File(file.Lines());
    // Capped to fit the 16-bit counter: 40000 records would be stored as 32767. It is set before
    // the checks below, so a refused file leaves its count here too.
    Shared.Records_Read = int16_t(std::min(r.Records_Read, int(INT16_MAX)));
    if (r.Stop) {
        // Names the line that stopped the read and quotes its text. When the stop came from the
        // limit on lines, this reason is replaced as a whole by the one below.
        QString why = QStringLiteral("Bad or Invalid Record Read #") + rt::Format(r.Stop->Line, QStringLiteral("0")) +
                      QStringLiteral(" ->>> ") + files::Quoted(r.Stop->Text);
        if (r.Too_Many)
            why = files::Line_Text(*r.Stop) + Shared.CR_LF + QStringLiteral("More than ") +
                  Fmt_Thousands(Company_File_Most_Lines) +
                  QStringLiteral(" Lines -- a Company File is Read with at most ") +
                  Fmt_Thousands(Company_File_Most_Lines);
        rt::MsgBox(Msg_Not_Loaded + Shared.CR_LF + Shared.CR_LF + why, rt::vbExclamation);
        return;
    }
    // Name has a value from here on, because a cancelled dialog has already returned at the Read()
    // test; the message relies on that.
    if (r.Records_Read == 0) {
        // An empty file holds no company line: nothing changes, and the message says why.
        rt::MsgBox(Msg_Not_Loaded + Shared.CR_LF + Shared.CR_LF + *name + Shared.CR_LF +
                       QStringLiteral("The File holds No Records"),
                   rt::vbExclamation);
        return;
    }
    // Reached only by a file with at least one record and no stop. A text without a value leaves
    // its box as it was, so a file that gives only Texts[3] changes Text97 and no other box.
    const auto boxes = Company_Panel_Of(rt::the<Main>()).Boxes;
    for (size_t i = 0; i < r.Texts.size(); ++i)
        if (r.Texts[i] && boxes[i]) boxes[i]->Set_Text(*r.Texts[i]);
}

static Company_Lines Panel_Texts() {
    Company_Lines out;
    // Finds the main window without asking for it to be created, since the page header may call
    // this when there is none.
    if (auto* m = rt::Find_Loaded<Main>()) {
        const auto boxes = Company_Panel_Of(*m).Boxes;
        for (size_t i = 0; i < out.size(); ++i)
            if (boxes[i]) out[i] = boxes[i]->Text();
    }
    return out;
}

// The chosen "Select Company Information Print Location": 0 left, 1 centre,
// 2 right, -1 none (or no main window).
static int Panel_Print_Location() {
    // The first option button that is set decides the result, and null entries are passed over.
    // The -1 lets the caller tell "none chosen" from 0, which means left.
    if (Main* m = rt::Find_Loaded<Main>())
        for (int i = 0; i < int(m->Option4.size()); ++i)
            if (m->Option4[size_t(i)] && m->Option4[size_t(i)]->Value()) return i;
    return -1;
}

// The page header reads the company lines and their place from this panel.
static const bool Panel_Feeds_Page_Header = [] {
    Page_Header_Source().Company_Texts = Panel_Texts;
    Page_Header_Source().Company_Location = Panel_Print_Location;
    return true;
}();

TORVEL_MAIN_PANEL(Frame96, Build_Company_Panel);
TORVEL_MENU_COMMAND(Co_Name, Co_Name_Click);
TORVEL_MENU_COMMAND(Load_Co_Name, Load_Co_Name_Click);
