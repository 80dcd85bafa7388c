#include "app/file_tools_menu.h"

#include <QGridLayout>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "cam/lift_profile.h"
#include "common/box_table.h"
#include "common/file_size.h"
#include "common/reading_frame.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "paramfile/param_file.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "tools/file_tools/cam_lift_convert.h"
#include "tools/file_tools/dyno_file_import.h"
#include "tools/file_tools/dyno_log.h"
#include "tools/file_tools/graph_axis_swap.h"

using namespace file_tools;

namespace {

// ------------------------------------------------------------------ the tool skeleton


Main& M() { return rt::the<Main>(); }

rt::TextBox* Box(const char* name) { return rt::Control<rt::TextBox>(&M(), QString::fromLatin1(name)); }
rt::Frame* Panel(const char* name) { return rt::Control<rt::Frame>(&M(), QString::fromLatin1(name)); }
rt::Label* Label44(int index) { return rt::Control_Element<rt::Label>(&M(), QStringLiteral("Label44"), index); }

// The shared counts are 16-bit; the tools count in 32 bits and show their own counts.
int16_t Count16(int n) { return int16_t(std::min(n, 32767)); }

void Tell(const QString& text) { rt::MsgBox(text); }
void Warn(const QString& text, const QString& title = QString()) {
    rt::MsgBox(text, rt::vbOKOnly | rt::vbExclamation, title);
}
// A message with the line or file that caused it.
QString With(const QString& message, const QString& detail) {
    return detail.isEmpty() ? message : message + Shared.CR_LF + Shared.CR_LF + detail;
}

// The open dialog of a tool: the program's folder, the filter's entry preselected.
std::optional<QString> Ask_Open(const QString& filter, int index) {
    auto path = rt::Open_File_Dialog(QStringLiteral("Open"), filter, rt::App_Path(), QString(), index);
    if (path) Shared.File_Name = *path;
    return path;
}

// The lines of the chosen file when it holds at most `most` bytes; else nothing,
// and `failure` names the file that cannot be opened or says it is too large to
// be read ("kind" names what the tool reads, "a Dyno Log").
std::optional<rt::Text_Lines> Read_Text(const QString& path, qint64 most, const char* kind, QString& failure) {
    rt::Busy_Pointer busy(M());
    const files::Opened_File file = files::Open_File(path, most, QString::fromLatin1(kind));
    if (file.Read()) return file.Lines();
    failure = file.Refusal();
    return std::nullopt;
}

// The save dialog and the whole write, within the bounds of the reader that reads
// the file back. Nothing when the file was written; else the detail of the
// failure, the file and why (empty when the dialog was cancelled). A failed
// write leaves the old file as it was.
std::optional<QString> Save_Lines(const QString& filter, int index, const QStringList& lines,
                                  const files::Reader_Bounds& bounds) {
    Shared.Records_Written = 0;
    const auto path = rt::Save_File_Dialog(QStringLiteral("Save As"), filter, rt::App_Path(), QString(), index);
    if (!path) return QString();
    Shared.File_Name = *path;
    rt::Busy_Pointer busy(M());
    if (auto err = files::Write_File(*path, rt::Lines_Bytes(lines), bounds)) return rt::Not_Written_Text(*path, *err);
    return std::nullopt;
}

const QString Parameter_Not_Saved = QStringLiteral("Parameter File has Not been Saved");

// ------------------------------------------------------------------ "Tools Options"

// The optional boxes of the dyno sheet and their labels.
struct Optional_Box {
    int Label;
    const char* Box;
};
constexpr Optional_Box Optional_Boxes[] = {{8, "Text15"}, {9, "Text16"}, {10, "Text17"}, {12, "Text19"}, {13, "Text20"}};

void Enable_Optional(std::initializer_list<int> labels, bool on) {
    for (const Optional_Box& o : Optional_Boxes) {
        if (std::find(labels.begin(), labels.end(), o.Label) == labels.end()) continue;
        if (rt::Label* l = Label44(o.Label)) l->setEnabled(on);
        if (rt::TextBox* b = Box(o.Box)) b->setEnabled(on);
    }
}
void Disable_All_Optional() { Enable_Optional({8, 9, 10, 12, 13}, false); }

// A field-number box: digits only; a decimal box of a panel (the lift change).
void Wire_Field_Box(rt::TextBox* box) { Wire_Panel_Input(box, Key_Filter::Digits); }
void Wire_Decimal_Box(rt::TextBox* box) { Wire_Panel_Input(box, Key_Filter::Decimal); }

struct Field_Design {
    int Label;
    const char* Caption;
    const char* Box;
    const char* Text;
};
constexpr Field_Design Field_Designs[] = {
    {4, "Field for X Axis or RPM", "Text13", "1"},
    {5, "Field for Y Axis / Torque / HP", "Text12", "6"},
    {6, "Field Separator / Delimiter --  Use A CAPITAL T for a TAB", "Text11", "_"},
    {8, "Field for Fuel lbs/hr", "Text15", "1"},
    {9, "Field for BSFC", "Text16", "1"},
    {10, "Field for Air / Fuel Ratio", "Text17", "1"},
    {12, "Field for Fuel A lbs/hr or Air / Fuel Ratio A", "Text19", "1"},
    {13, "Field for Fuel B lbs/hr or Air / Fuel Ratio B", "Text20", "1"},
};

// The boxes, labels and buttons of "Tools Options", added to the frame that holds
// the colour list.
void Build_Tools_Options(Main& m) {
    auto* grid = qobject_cast<QGridLayout*>(m.Frame8()->layout());
    auto* fields = new QWidget(m.Frame8());
    fields->setObjectName(QStringLiteral("Frame8_Fields"));
    auto* fields_grid = new QGridLayout(fields);
    fields_grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(fields, 0, 0, 1, 2);
    grid->removeWidget(m.Combo6());
    grid->addWidget(m.Combo6(), 1, 0, 1, 2);
    rt::Grid_Builder b(fields, fields_grid);
    for (const Field_Design& d : Field_Designs) {
        rt::Label* label = nullptr;
        rt::TextBox* box = b.box(QStringLiteral("Label44"), QString::fromLatin1(d.Caption), QString::fromLatin1(d.Box),
                                 QString::fromLatin1(d.Text), &label);
        rt::Set_Index(label, d.Label);
        if (d.Label == 6) box->LostFocus = [box] { Check_Blank(box); };
        else if (d.Label != 12 && d.Label != 13) Wire_Field_Box(box);
        if (d.Label >= 8) {
            label->setEnabled(false);
            box->setEnabled(false);
        }
    }
    auto* buttons = new QWidget(m.Frame8());
    auto* button_grid = new QGridLayout(buttons);
    button_grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(buttons, 2, 0, 1, 2);
    rt::Grid_Builder row(buttons, button_grid);
    row.button(QStringLiteral("Command6"), QStringLiteral("E N T E R"),
               QStringLiteral("Pick the file to convert, then the file to write"), [] { Command6_Click(); });
    row.next_column();
    row.button(QStringLiteral("Command8"), QStringLiteral("E X I T"), QStringLiteral("Close this panel, convert nothing"),
               [] { Command8_Click(); });
    m.Combo6()->Click = [] { Combo6_Click(); };
}

// The panel "Change Lift", hidden until a lift-change item shows it.
void Build_Change_Lift(Main& m) {
    rt::Frame* frame = nullptr;
    auto panel = m.body().frame(QStringLiteral("Frame9"), QStringLiteral("Change Lift"), &frame);
    rt::Label* label = nullptr;
    rt::TextBox* box = panel.box(QStringLiteral("Label44"), QStringLiteral("Increase / Decrease Cam Lift"),
                                 QStringLiteral("Text14"), QStringLiteral("1.025"), &label);
    rt::Set_Index(label, 7);
    Wire_Decimal_Box(box);
    panel.button(QStringLiteral("Command7"), QStringLiteral("E N T E R"),
                 QStringLiteral("Pick the cam-lift file to change, then the file to write"), [] { Command7_Click(); });
    frame->hide();
}

// What a converter item sets before it shows the panel.
void Show_Converter(int16_t mode, const char* prefix, const char* separator, int fuel_mode, bool colours,
                    std::initializer_list<int> enabled) {
    Main& m = M();
    m.Convert_Mode = mode;
    m.Record_Prefix = QString::fromLatin1(prefix);
    m.Output_Separator = QString::fromLatin1(separator);
    if (fuel_mode >= 0) m.Fuel_Mode = int16_t(fuel_mode);
    m.Combo6()->setEnabled(colours);
    Enable_Optional(enabled, true);
    m.Frame8()->show();
}

// A field number from its box: a whole number from 1 to 199, else the box is named.
std::optional<int> Field_From(const char* box_name, int label, QString& refusal) {
    double v = 0;
    rt::TextBox* box = Box(box_name);
    if (box && Set(v, box) && v >= 1 && v <= Field_Count && v == std::floor(v)) return int(v);
    const rt::Label* l = Label44(label);
    refusal = QStringLiteral("\"") + (l ? l->Caption() : QString::fromLatin1(box_name)) + QStringLiteral("\"") +
              Shared.CR_LF + QStringLiteral("must hold a field number from 1 to 199");
    return std::nullopt;
}

// The converter's settings from the panel; nothing (and the refusal) when a box
// holds no field number from 1 to 199 or the delimiter is not one character.
std::optional<Dyno_Log_Options> Converter_Options(QString& refusal) {
    const Main& m = M();
    Dyno_Log_Options o;
    o.Convert_Mode = m.Convert_Mode;
    o.Record_Prefix = m.Record_Prefix;
    o.Output_Separator = m.Output_Separator;
    o.Fuel_Mode = m.Fuel_Mode;
    struct Need {
        int* Target;
        const char* Box;
        int Label;
    };
    std::vector<Need> needs = {{&o.X, "Text13", 4}, {&o.Y, "Text12", 5}};
    if (o.Convert_Mode == Mode_Dyno_Sheet) {
        if (o.Fuel_Mode != Fuel_A_Plus_B) needs.push_back({&o.Fuel, "Text15", 8});
        needs.push_back({&o.BSFC, "Text16", 9});
        if (o.Fuel_Mode != Fuel_Average_AF) needs.push_back({&o.AF, "Text17", 10});
        if (o.Fuel_Mode != Fuel_Own) {
            needs.push_back({&o.A, "Text19", 12});
            needs.push_back({&o.B, "Text20", 13});
        }
    }
    for (const Need& n : needs) {
        const std::optional<int> field = Field_From(n.Box, n.Label, refusal);
        if (!field) return std::nullopt;
        *n.Target = *field;
    }
    const QString text = Box("Text11") ? Box("Text11")->Text() : QString();
    if (text.size() != 1) {
        const rt::Label* l = Label44(6);
        refusal = QStringLiteral("\"") + (l ? l->Caption() : QStringLiteral("Text11")) + QStringLiteral("\"") +
                  Shared.CR_LF + QStringLiteral("must hold one character");
        return std::nullopt;
    }
    o.Delimiter = Delimiter_Of(text);
    return o;
}

}  // namespace

// ------------------------------------------------------------------ the delimited dyno-log converter

void CheckTORVEL_Click() { Show_Converter(Mode_Graph, "Line To = ", ",", -1, true, {}); }
void CheckT_Click() { Show_Converter(Mode_Torque, "Acceleration = ", " ", -1, false, {}); }
void CheckH_Click() { Show_Converter(Mode_HP, "Accelerat HP = ", " ", -1, false, {}); }
void CheckT_All_Click() { Show_Converter(Mode_Dyno_Sheet, "Acceleration = ", " ", Fuel_Own, false, {8, 9, 10}); }
void CheckT_All_AB_Click() {
    Show_Converter(Mode_Dyno_Sheet, "Acceleration = ", " ", Fuel_A_Plus_B, false, {9, 10, 12, 13});
}
void CheckT_All_AFR_Click() {
    Show_Converter(Mode_Dyno_Sheet, "Acceleration = ", " ", Fuel_Average_AF, false, {8, 9, 12, 13});
}

void Combo6_Click() { Shared.Field_Text = QStringLiteral("color = ") + M().Combo6()->Text(); }

void Command6_Click() {
    M().Frame8()->hide();
    Convert_Delimited_File();
}

void Command8_Click() {
    M().Fuel_Mode = 0;
    Disable_All_Optional();
    M().Frame8()->hide();
}

void Convert_Delimited_File() {
    Main& m = M();
    // Field numbers and the delimiter are checked before any file is asked for.
    QString refusal;
    const std::optional<Dyno_Log_Options> options = Converter_Options(refusal);
    if (!options) {
        Warn(refusal);
        m.Frame8()->show();
        return;
    }
    const auto path = Ask_Open(
        QStringLiteral("DYN Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*|TORVEL Files (*.prt)|*.prt"),
        4);
    if (!path) {
        Tell(QStringLiteral("No File Selected"));
        return;
    }
    Shared.Records_Read = 0;
    if (options->Convert_Mode == Mode_Dyno_Sheet) Disable_All_Optional();
    Shared.Delimiter = options->Delimiter;
    QString failure;
    std::optional<rt::Text_Lines> lines = Read_Text(*path, Log_Most_Bytes, "a Dyno Log", failure);
    if (!lines) {
        Tell(With(QStringLiteral("Problem Reading File -- May Not have all needed Information"), failure));
        Tell(Fmt_Thousands(0) + QStringLiteral(" Records Read"));
        return;
    }
    // The lines skipped are said once, in the read message.
    const Dyno_Log_Read read = Convert_Dyno_Log(std::move(*lines), *options);
    m.Fuel_Mode = 0;
    Shared.Records_Read = Count16(read.Records_Read);
    // A file of which no record is made gives no file: the read message says so.
    if (read.Records.isEmpty()) {
        Tell(With(Dyno_Log_Read_Message(read), No_Data_Found));
        return;
    }
    m.Converted_Records = read.Records;
    Tell(Dyno_Log_Read_Message(read));

    const Dyno_Log_Output out = Dyno_Log_File(*options, read, Shared.Field_Text);
    if (auto failed = Save_Lines(pf::File_Filter, 3, out.Lines,
                                 read.Graph_File ? Graph_File_Bounds : files::Parameter_File_Bounds)) {
        Warn(With(Parameter_Not_Saved, *failed));
        return;
    }
    Shared.Records_Written = Count16(out.Records_Written);
    Tell(Fmt_Thousands(out.Records_Written) + QStringLiteral(" Records Written"));
}

// ------------------------------------------------------------------ cam-lift tools

namespace {

const QString Cam_Lift_Filter = QStringLiteral("Cam Lift Files (*.cmm)|*.cmm|All Files (*.*)|*.*");
const QString Cmm_Not_Saved = QStringLiteral("CMM File has NOT been Saved");

void Cam_Tool_Warn(const QString& text) { Warn(text, Shared.App_Title); }

// Why a list is refused: its size and the most a cam-lift file reads back.
QString Too_Many_Lift_Values(int values) {
    return Fmt_Thousands(values) + QStringLiteral(" Lift Values in a List -- a Cam Lift File is Read Back with at most ") +
           Fmt_Thousands(Cam_Lift_Value_Limit);
}

}  // namespace

void CMM_Inches_MM_Click() {
    M().Lift_Change_Mode = Lift_To_MM;
    Conv_Cmm();
}

void CMM_MM_Inches_Click() {
    M().Lift_Change_Mode = Lift_To_Inches;
    Conv_Cmm();
}

void Mod_Lift_Click() {
    M().Lift_Change_Mode = Lift_By_Factor;
    Panel("Frame9")->show();
}

void Mod_Lift2_Click() {
    M().Lift_Change_Mode = Lift_By_Amount;
    Panel("Frame9")->show();
}

void Command7_Click() {
    Panel("Frame9")->hide();
    Conv_Cmm();
}

void Conv_Cmm() {
    Main& m = M();
    const QString not_opened = QStringLiteral("CMM File has NOT been Opened");
    const auto path = Ask_Open(Cam_Lift_Filter, 1);
    if (!path) {
        Cam_Tool_Warn(not_opened);
        return;
    }
    const int mode = m.Lift_Change_Mode;
    double value = 0;
    if ((mode == Lift_By_Factor || mode == Lift_By_Amount) && !Set(value, Box("Text14"))) {
        Cam_Tool_Warn(With(not_opened, QStringLiteral("Increase / Decrease Cam Lift: ") + Box("Text14")->Text()));
        return;
    }
    Shared.Records_Read = 0;
    QString failure;
    std::optional<rt::Text_Lines> lines = Read_Text(*path, cam::Lift_File_Most_Bytes, "a Cam Lift File", failure);
    if (!lines) {
        Cam_Tool_Warn(With(not_opened, failure));
        return;
    }
    const Cam_Lift_Change changed = Change_Cam_Lift(std::move(*lines), mode, value);
    Shared.Records_Read = Count16(changed.Records_Read);
    if (changed.Stop) {
        const QString limit = changed.Too_Many ? Shared.CR_LF + QStringLiteral("More than ") +
                                                     Fmt_Thousands(Cam_Lift_Value_Limit) +
                                                     QStringLiteral(" Lift Values in a List")
                                               : QString();
        Cam_Tool_Warn(With(not_opened, Line_Text(*changed.Stop) + limit));
        return;
    }
    // A file without a lift value gives no copy.
    if (changed.Values == 0) {
        Tell(With(Fmt_Thousands(changed.Records_Read) + QStringLiteral(" Records Read"), No_Data_Found));
        return;
    }
    m.Converted_Records = changed.Records;
    Tell(Fmt_Thousands(changed.Records_Read) + QStringLiteral(" Records Read"));
    if (auto failed = Save_Lines(Cam_Lift_Filter, 1, changed.Records, cam::Lift_File_Bounds)) {
        Cam_Tool_Warn(With(Cmm_Not_Saved, *failed));
        return;
    }
    Shared.Records_Written = Count16(int(changed.Records.size()));
    Tell(Fmt_Thousands(double(changed.Records.size())) + QStringLiteral(" Records Written"));
}

void Cx_File_Click() {
    // Goes on only when the reader read a profile (it has shown its own messages).
    if (!Read_Cam_Lift_File()) return;
    const cam::Lift_Profile& p = cam::Lift_Store();
    auto list = [](const cam::Lift_List& l, int count) {
        std::vector<double> v;
        for (int i = 0; i < count && cam::Lift_List::In_Range(i); ++i) v.push_back(l.At(i));
        return v;
    };
    // The header is the summary of a Cam Doctor file; a file without one (a cam-lift
    // file, a Cam Doctor file of the "cam pro plus" layout) gives no cam-lift file,
    // and is refused before a file name is asked for.
    const QString header = p.Cam_File_Header;
    Shared.Records_Written = 0;
    if (header.isEmpty()) {
        Cam_Tool_Warn(With(Cmm_Not_Saved, QStringLiteral("The file read holds no Cam Doctor summary")));
        return;
    }
    const std::vector<double> intake = list(p.Intake_Lift_Profile, p.Intake_Lift_Count);
    const std::vector<double> exhaust = list(p.Exhaust_Lift_Profile, p.Exhaust_Lift_Count);
    // A list longer than the lift reader takes back is refused before a file is asked for.
    if (!Fits_Cam_Lift_File(intake.size(), exhaust.size())) {
        Cam_Tool_Warn(With(Cmm_Not_Saved, Too_Many_Lift_Values(int(std::max(intake.size(), exhaust.size())))));
        return;
    }
    const QStringList lines =
        Step2_Cam_Lift_Lines(header.left(header.size() - 2).split(QStringLiteral("\r\n")), intake, exhaust);
    const auto path =
        rt::Save_File_Dialog(QStringLiteral("Save As"), Cam_Lift_Filter, rt::App_Path(), QString(), 1);
    if (!path) {
        Cam_Tool_Warn(Cmm_Not_Saved);
        return;
    }
    Shared.File_Name = *path;
    rt::Busy_Pointer busy(M());
    if (auto err = files::Write_File(*path, rt::Lines_Bytes(lines), cam::Lift_File_Bounds)) {
        Cam_Tool_Warn(With(Cmm_Not_Saved, rt::Not_Written_Text(*path, *err)));
        return;
    }
    Shared.Records_Written = Count16(int(lines.size()));
}

void S96_File_Click() {
    const QString filter = QStringLiteral("S96 Lift Files (*.s96)|*.s96|All Files (*.*)|*.*");
    // Reads one S96 file into a list of the tool's own: the lift profile loaded
    // stays as it is. A file chosen and refused is said with `refused`, the file
    // (or its line) and why, and the tool then stops: nothing is saved of a file
    // the read did not take.
    enum class End { Read, None, Refused };
    auto read = [&](const QString& refused, End& end) -> std::vector<double> {
        const auto path = Ask_Open(filter, 1);
        if (!path) {
            end = End::None;
            return {};
        }
        end = End::Refused;
        QString failure;
        std::optional<rt::Text_Lines> lines = Read_Text(*path, cam::Lift_File_Most_Bytes, "an S96 File", failure);
        if (!lines) {
            Cam_Tool_Warn(With(refused, failure));
            return {};
        }
        const S96_Read r = Read_S96_Lift(std::move(*lines));
        if (r.Stop) {
            // The two zeros that close the list count too: at most S96_Value_Limit values of the file.
            const QString limit = r.Too_Many ? Shared.CR_LF + QStringLiteral("More than ") +
                                                   Fmt_Thousands(S96_Value_Limit) + QStringLiteral(" Lift Values")
                                             : QString();
            Cam_Tool_Warn(With(refused, Line_Text(*r.Stop) + limit));
            return {};
        }
        // A file without a line gives no list.
        if (r.Records_Read == 0) {
            Cam_Tool_Warn(With(refused, No_Data_Found));
            return {};
        }
        end = End::Read;
        return r.Lift;
    };
    End end = End::None;
    const std::vector<double> intake =
        read(QStringLiteral("Input Lift S96 File has Not been Read -- Nothing Saved"), end);
    if (end == End::None) Cam_Tool_Warn(QStringLiteral("No Input Lift S96 File has been Selected -- Nothing Saved"));
    if (end != End::Read) return;
    Tell(QStringLiteral("Please Select Exhaust Lift S96 on next screen or Click Cancel if NONE WANTED"));
    std::optional<std::vector<double>> exhaust =
        read(QStringLiteral("Exhaust Lift S96 File has Not been Read -- Nothing Saved"), end);
    if (end == End::Refused) return;
    if (end == End::None) {
        exhaust.reset();
        Cam_Tool_Warn(QStringLiteral("No Exhaust Lift S96 File has been Selected -- Only Intake Lift Saved"));
    }
    const QStringList lines = Step2_Cam_Lift_Lines({}, intake, exhaust);
    if (auto failed = Save_Lines(Cam_Lift_Filter, 1, lines, cam::Lift_File_Bounds)) {
        Cam_Tool_Warn(With(QStringLiteral("CMM File has NOT been Saved -- Either User Clicked cancel or there was a "
                                          "problem writting the file"),
                           *failed));
        return;
    }
    Shared.Records_Written = Count16(int(lines.size()));
}

// ------------------------------------------------------------------ graph-file axis swap, dyno-file import

void CheckAxis_Click() { Reverse_Graph_Axes(); }

void Reverse_Graph_Axes() {
    Main& m = M();
    const auto path =
        Ask_Open(QStringLiteral("Parameter Files (*.prm)|*.prm|Text Files (*.txt)|*.txt|All Files (*.*)|*.*"), 1);
    if (!path) {
        Tell(QStringLiteral("No PRM File Selected"));
        return;
    }
    Shared.Delimiter = QStringLiteral(",");
    Shared.Records_Read = 0;
    QString failure;
    std::optional<rt::Text_Lines> lines = Read_Text(*path, Graph_File_Most_Bytes, "a Graph File", failure);
    const Axis_Swap swap = lines ? Swap_Graph_Axes(std::move(*lines)) : Axis_Swap{};
    Shared.Records_Read = Count16(swap.Records_Read);
    if (!lines || swap.Stop) {
        if (swap.Stop) {
            failure = Line_Text(*swap.Stop);
            if (swap.Too_Many)
                failure += Shared.CR_LF + QStringLiteral("More than ") + Fmt_Thousands(Graph_File_Most_Points) +
                           QStringLiteral(" Points -- the Grapher Reads a Graph File of at most ") +
                           Fmt_Thousands(Graph_File_Most_Points);
        }
        Tell(With(QStringLiteral("Problem Reading PRM File"), failure));
        Tell(Fmt_Thousands(swap.Records_Read) + QStringLiteral(" Records Read"));
        return;
    }
    // A file without a point gives nothing to turn.
    if (swap.Points == 0) {
        Tell(With(Fmt_Thousands(swap.Records_Read) + QStringLiteral(" Records Read"), No_Data_Found));
        return;
    }
    m.Converted_Records = swap.Records;
    Tell(Fmt_Thousands(swap.Records_Read) + QStringLiteral(" Records Read"));
    if (auto failed = Save_Lines(pf::File_Filter, 3, swap.Records, Graph_File_Bounds)) {
        Warn(With(Parameter_Not_Saved, *failed));
        return;
    }
    Shared.Records_Written = Count16(int(swap.Records.size()));
    Tell(Fmt_Thousands(double(swap.Records.size())) + QStringLiteral(" Records Written"));
}

void CheckCQU_Click() {
    Main& m = M();
    const auto path = Ask_Open(QStringLiteral("DYN Files (*.dyn)|*.dyn|CQU Files (*.cqu)|*.cqu|DYM Files (*.dym)|*.dym|"
                                              "Text Files (*.txt)|*.txt|All Files (*.*)|*.*"),
                               1);
    if (!path) {
        Tell(QStringLiteral("No DYN / CQU File Selected"));
        return;
    }
    m.Record_Prefix = QStringLiteral("Acceleration = ");
    m.Output_Separator = QStringLiteral(" ");
    Shared.Delimiter = QStringLiteral(" ");
    Shared.Records_Read = 0;
    const QString problem = QStringLiteral("Problem Reading DYN / CQU File -- May Not have all needed Information");
    QString failure;
    std::optional<rt::Text_Lines> lines = Read_Text(*path, Log_Most_Bytes, "a Dyno File", failure);
    if (!lines) {
        Tell(With(problem, failure));
        return;
    }
    const Dyno_Import imported = Import_Dyno_File(*path, std::move(*lines));
    if (imported.Stop) {
        Tell(With(problem, Line_Text(*imported.Stop)));
        Tell(QStringLiteral("Last Record Read --> ") + Quoted(imported.Stop->Text));
        return;
    }
    // No table, or a table of which no row is kept: nothing is written and the
    // program's RPM and torque stay as they were. The rows read, when there were
    // any, are said with it.
    if (!imported.Found || imported.Records.isEmpty()) {
        Tell(With(QStringLiteral("NO Horse Power Infomation Found!!!"),
                  imported.Records_Read > 0 ? Dyno_Import_Message(imported) : QString()));
        return;
    }
    // The whole table is read: the rows' RPM and torque pass through the shared
    // values, the last row's left in them, as working figures of the conversion;
    // the command declares no value, so they go back when it ends.
    if (imported.Last_RPM) Shared.RPM = *imported.Last_RPM;
    if (imported.Last_Torque) Shared.Torque = *imported.Last_Torque;
    Shared.Records_Read = Count16(imported.Records_Read);
    m.Converted_Records = imported.Records;
    // The rows read, and those the file's reader would pass by or refuse or that
    // the table cannot hold, are said once, before the file is asked for.
    Tell(Dyno_Import_Message(imported));
    if (auto failed = Save_Lines(pf::File_Filter, 3, imported.Records, files::Parameter_File_Bounds)) {
        Warn(With(Parameter_Not_Saved, *failed));
        return;
    }
    Shared.Records_Written = Count16(int(imported.Records.size()));
    Tell(Fmt_Thousands(double(imported.Records.size())) + QStringLiteral(" Records Written"));
}

// Every tool writes a file and loads nothing: a figure its steps leave in one of
// the program's values (the dyno import's last RPM and torque) goes back when
// the command ends, as a working figure of a button's loop does.
static const Command_Results_Table file_tool_commands({
    {"CheckTORVEL"}, {"CheckT"}, {"CheckH"}, {"CheckT_All"}, {"CheckT_All_AB"}, {"CheckT_All_AFR"},
    {"CMM_Inches_MM"}, {"CMM_MM_Inches"}, {"Mod_Lift"}, {"Mod_Lift2"}, {"Cx_File"}, {"S96_File"},
    {"CheckAxis"}, {"CheckCQU"},
});

TORVEL_MAIN_PANEL(Frame8_Fields, Build_Tools_Options);
TORVEL_MAIN_PANEL(Frame9, Build_Change_Lift);

TORVEL_MENU_COMMAND(CheckTORVEL, CheckTORVEL_Click);
TORVEL_MENU_COMMAND(CheckT, CheckT_Click);
TORVEL_MENU_COMMAND(CheckH, CheckH_Click);
TORVEL_MENU_COMMAND(CheckT_All, CheckT_All_Click);
TORVEL_MENU_COMMAND(CheckT_All_AB, CheckT_All_AB_Click);
TORVEL_MENU_COMMAND(CheckT_All_AFR, CheckT_All_AFR_Click);
TORVEL_MENU_COMMAND(CMM_Inches_MM, CMM_Inches_MM_Click);
TORVEL_MENU_COMMAND(CMM_MM_Inches, CMM_MM_Inches_Click);
TORVEL_MENU_COMMAND(Mod_Lift, Mod_Lift_Click);
TORVEL_MENU_COMMAND(Mod_Lift2, Mod_Lift2_Click);
TORVEL_MENU_COMMAND(Cx_File, Cx_File_Click);
TORVEL_MENU_COMMAND(S96_File, S96_File_Click);
TORVEL_MENU_COMMAND(CheckAxis, CheckAxis_Click);
TORVEL_MENU_COMMAND(CheckCQU, CheckCQU_Click);
