/*
 * Builds the acceleration and top speed window and moves its gear train entries into the shared
 * values. The constructor creates the main panel, the button rows and three hidden screens that
 * lie over them, with each button bound by a lambda to its click method. Form_Load and every
 * resize then go through Place_Report_Box, because the screens and the report box belong to no
 * layout and need their size and stacking set by hand. Get_TRAN and Get_Primary copy box texts to
 * Shared. The tables at file level refer to boxes and buttons by name, so a renamed control needs
 * its table entry renamed too.
 */
#include "vehicle/acceleration_window.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <array>
#include <utility>

#include "cam/smoothing.h"
#include "common/box_table.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/start_figures.h"
#include "common/unit_switch.h"
#include "vehicle/ratio_boxes.h"

namespace {

// A result box: written by the calculations only.
void Result_Box(rt::TextBox* box) {
    Make_Result_Only(box);
    // Without a focus policy neither Tab nor a click gives the box the keyboard, so tabbing runs
    // through the other controls and skips the results.
    box->setFocusPolicy(Qt::NoFocus);
}

// The background colour of a box (or, with Window, of a label).
void Set_Background(QWidget* w, const QColor& c, QPalette::ColorRole role = QPalette::Base) {
    // The palette is copied, changed in one role and set back, which leaves the widget's other
    // colours as they were. The role must be the one the widget paints with: an edit box fills
    // itself with Base, while a label uses Window and shows it only when its background is filled
    // automatically, as is done for Label7.
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// A screen laid over the window, hidden until its button shows it.
rt::Frame* Overlay_Frame(rt::Form* host, const char* name, const char* caption, QGridLayout** grid_out) {
    // The host is the frame's Qt parent and so deletes it, and the grid belongs to the frame in
    // the same way. The frame is put into no layout of the host, so it has no useful size until
    // Place_Report_Box gives it one. The caller gets the empty grid through grid_out and fills it.
    auto* f = new rt::Frame(name, caption, host);
    auto* grid = new QGridLayout(f);
    grid->setVerticalSpacing(2);
    *grid_out = grid;
    // A child widget paints no background of its own by default, so without this the panel's
    // controls would show through the gaps between the screen's controls.
    f->setAutoFillBackground(true);
    f->hide();
    host->Declare_Part(f);  // a screen laid over the window's controls
    return f;
}

// The formats of the boxes bound to values: the figure each box's own button
// writes, else the main menu's command's or the parameter file's figure. The
// boxes hold US units whatever the switch.
const Box_Formats acceleration_window_box_formats(typeid(Form13), {
    {"Text1", Fmt_Max8},
    {"Text18", Fmt_Max8},
    {"Text21", Fmt_Max8},  // the runs' tire check
    {"Text41", Fmt_Max8},
    {"Text45", Fmt_Max8},
    {"Text51", Fmt_Max8},
    {"Text62", Fmt_Max8},
    {"Text2", Fmt_Max8},
    {"Text49", Fmt_Value},
    {"Text64", Fmt_Max8},
    {"Text65", Fmt_Max8},  // "Est Frontal Area"
    {"Text73", Fmt_Max8},
    {"Text10", Fmt_Value},
    {"Text11", Fmt_Value},
    {"Text47", Fmt_Value},
    {"Text28", Fmt_Value},
    {"Text67", Fmt_Value},
    {"Text69", Fmt_F0},
    {"Text12", Fmt_F0},
    {"Text29", Fmt_Max8},
    {"Text42", Fmt_Value},
    {"Text30", Fmt_F0},
    {"Text31", Fmt_Max8},
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form13_button_results(typeid(Form13), {
    {"Command17", "Text63 Text68 Text81 Text82"},
    {"Command23", "Text46 Text48 Text50", {&Shared.Long_Acel_Gs}},
    {"Command24", "Text63 Text68"},
    {"Command28", "Text65"},
    {"Command13", "Text21 Text38", {&Shared.ET, &Shared.ET60, &Shared.ET8, &Shared.MPH8}},
    {"Command25", "Text21 Text38", {&Shared.ET, &Shared.ET60, &Shared.ET8, &Shared.MPH8}},
    {"Command26", "Text21 Text38"},
    {"Command27", "Text21 Text38"},
    {"Command29", "Text21 Text38"},
    {"Command32", "Text21 Text38"},
    {"Command9", "Text93() Text94()"},
});

}  // namespace

// Order matters here. Each builder fills member pointers that later steps use: the graph screen
// builder makes Text3 and Check9, the button rows make Check1 and Check2, and the nitrous builder
// makes Check3 and Check5. The opening call of Check1_Click, the help table and the help wiring
// therefore come last, when the controls they touch exist.
Form13::Form13() : rt::Form("Form13", "Acceleration / Top Speed Calculator / Road HP / Dyno Report and Calculation") {
    Screenshot_Name = QStringLiteral("Acceleration");
    // Its boxes hold US units whatever the program's switch.
    units::Keep_US_Units(*this);

    // ---- main panel: four columns of label and box
    auto panel = body().frame("Frame1", QString(), &Frame1);
    // A box that a button also fills declares the figures it can show.
    auto in = [&](rt::TextBox*& box, const char* name, const char* caption, const char* text, Key_Filter filter,
                  Result_Domain domain = Result_Domain::Undeclared) {
        // The box is passed as a reference to the member pointer, so this assignment sets the
        // member itself. The label's name is derived from the box's name: "Text1" gets the label
        // "Label_Text1".
        box = panel.box(QStringLiteral("Label_") + name, caption, name, text);
        Wire_Input(box, filter);
        // A box that is purely typed keeps the default Undeclared and gets no domain. Those that
        // pass one have their caption registered along with it.
        if (domain != Result_Domain::Undeclared) Declare_Domain(box, domain, QString::fromLatin1(caption));
    };
    // Counterpart of the lambda above for calculated figures: no key filter is wired, and the
    // domain has no default, so each result box has to state which figures it can show.
    auto out = [&](rt::TextBox*& box, const char* name, const char* caption, const char* text, Result_Domain domain) {
        box = panel.box(QStringLiteral("Label_") + name, caption, name, text);
        Result_Box(box);
        Declare_Domain(box, domain, QString::fromLatin1(caption));
    };
    in(Text1, "Text1", "MPH", "42.5", Key_Filter::Decimal);
    in(Text21, "Text21", "Tire Diameter", "28.0", Key_Filter::Decimal);
    in(Text49, "Text49", "Tire Rolling Radius", "13.75", Key_Filter::Decimal);
    in(Text64, "Text64", "Coefficient of Drag (CD)", "0.34", Key_Filter::Decimal);
    in(Text47, "Text47", "% Drive Train Power Loss", "12.5", Key_Filter::Decimal);
    out(Text50, "Text50", "G Force from Acceleration", "1.234", Result_Domain::Above_Zero);
    in(Text28, "Text28", "% Rear End Power Loss", "6.5", Key_Filter::Decimal);
    in(Text41, "Text41", "% Converter Slippage", "11.34", Key_Filter::Decimal);
    in(Text29, "Text29", "Rollout Distance inches", "11.75", Key_Filter::Decimal);
    out(Text81, "Text81", "Top Speed Track HP", "436.4", Result_Domain::Zero_Or_Above);
    out(Text82, "Text82", "SAE Corrected HP", "436.4", Result_Domain::Zero_Or_Above);
    // This text and the 74.5 that Form13_Start_Figures gives Shared.Veh_Width at the end of the
    // file are the same figure, kept in two places. The same holds for the other boxes listed
    // there, such as Text11 with 55.75 and Text69 with 5200. Change both together, or the window
    // opens showing one figure while the program holds another.
    in(Text10, "Text10", "Width", "74.5", Key_Filter::Decimal);
    in(Text11, "Text11", "Height", "55.75", Key_Filter::Decimal);
    panel.next_column();
    in(Text18, "Text18", "Rear Gear Ratio", "4.1", Key_Filter::Decimal);
    in(Text12, "Text12", "Trans Gear", "1", Key_Filter::Digits);
    // With the digits filter this limits a typed gear to one figure, 0 to 9.
    Text12->MaxLength = 1;
    in(Text66, "Text66", "Tire Rolling Resistance", "0.015", Key_Filter::Decimal);
    out(Text63, "Text63", "Aerodynamic HP Loss", "777.77", Result_Domain::Zero_Or_Above);
    in(Text69, "Text69", "Launch RPM", "5200", Key_Filter::Digits);
    in(Text51, "Text51", "Vehicle Weight plus driver", "2350", Key_Filter::Decimal);
    in(Text67, "Text67", "Dyno Correct Factor", "1.00", Key_Filter::Decimal, Result_Domain::Above_Zero);
    in(Text45, "Text45", "Torque", "555.0", Key_Filter::Decimal);
    in(Text30, "Text30", "Converter Stall Speed", "2350", Key_Filter::Digits);
    in(Text31, "Text31", "Torque Multiplier", "1.6", Key_Filter::Decimal);
    in(Text37, "Text37", "Wind Speed", "0", Key_Filter::Decimal);
    in(Text42, "Text42", "Coefficient of Mu", "5.0", Key_Filter::Decimal);
    // The filter lets a sign through because the direction is part of the entry: 500 shifts the
    // torque curve up by 500 RPM and -500 shifts it down.
    in(Text72, "Text72", "Shift Torque Up + or Down - \"xxxx\" RPM", "2350", Key_Filter::Signed_Digits);
    panel.next_column();
    in(Text62, "Text62", "Primary Gear Ratio", "2.00", Key_Filter::Decimal);
    out(Text48, "Text48", "Wheel Thrust / Force", "2874.34", Result_Domain::Above_Zero);
    out(Text68, "Text68", "Roll Resistance HP Loss", "27.77", Result_Domain::Zero_Or_Above);
    out(Text46, "Text46", "Wheel Drive Torque", "2874.12", Result_Domain::Above_Zero);
    in(Text65, "Text65", "Frontal Area Sq.Ft.", "19.4", Key_Filter::Decimal, Result_Domain::Above_Zero);
    in(Text38, "Text38", "Wind Direction", "0", Key_Filter::Decimal);
    in(Text70, "Text70", "ROad HP RPM Rate per Sec. If other than 0 used in place of Parameter File Times", "0",
       Key_Filter::Decimal);
    panel.next_column();
    in(Text79, "Text79", "Throttle S RPM", "4000", Key_Filter::Digits);
    in(Text80, "Text80", "Throttle S Time", "0.3", Key_Filter::Decimal);
    in(Text77, "Text77", "CVT RPM", "9500", Key_Filter::Digits);
    in(Text78, "Text78", "CVT Power Loss", "20.0", Key_Filter::Decimal);
    in(Text73, "Text73", "Track - BP or Air Density", "29.92126", Key_Filter::Decimal);
    // Runs after the last box has been added, since findChildren returns only what exists at the
    // time. A box that reports itself locked turns pink and the others pale yellow, so the colour
    // follows the box's state and needs no second list of names.
    for (rt::TextBox* b : Frame1->findChildren<rt::TextBox*>()) {
        b->setAlignment(Qt::AlignCenter);
        Set_Background(b, b->Locked() ? QColor(255, 192, 192) : QColor(255, 255, 192));
    }
    // Must follow the loop, which would otherwise paint this box yellow again. Green sets it apart
    // because it is both typed and filled: Command28 writes its estimate of the frontal area here.
    Set_Background(Text65, QColor(192, 255, 192));

    // ---- button rows
    Build_Button_Rows();
    Image1 = body().image("Image1");

    // ---- graph and dyno sheet screen
    QGridLayout* g8 = nullptr;
    Frame8 = Overlay_Frame(this, "Frame8", "Graphing and Dyno Sheet / Text Report", &g8);
    rt::Grid_Builder graph(Frame8, g8);
    Text40 = graph.box("Label_Text40", "Smooth HP Graph", "Text40", "N");
    Text40->MaxLength = 2;
    // "N" (no smoothing) or a smoothing word; a paste is one of them or nothing.
    Wire_Code_Box(Text40, QStringList{QStringLiteral("N")} + cam::Mode_Words());
    Text7 = graph.box("Label_Text7", "Graph X High Value", "Text7", "10");
    Text39 = graph.box("Label_Text39", "Graph Y High Value", "Text39", "10");
    graph.next_column();
    Text83 = graph.box("Label_Text83", "Dyno Baro Pressure", "Text83", "29.92");
    Text84 = graph.box("Label_Text84", "Dyno Vapor Pressure", "Text84", "0.45");
    Text85 = graph.box("Label_Text85", "Dyno Temperature", "Text85", "95.5");
    // The buttons get a widget and a grid of their own, placed as one block across four columns of
    // the screen. Their long captions then set the widths of the inner columns without pulling the
    // label and box columns above out of shape.
    auto* graph_buttons = new QWidget(Frame8);
    auto* gb = new QGridLayout(graph_buttons);
    gb->setContentsMargins(0, 0, 0, 0);
    // Creates Text3 among the buttons, so it has to run before the two loops below, which wire and
    // colour that box.
    Build_Graph_Screen_Buttons(gb, 0);
    g8->addWidget(graph_buttons, 4, 0, 1, 4);
    // Widened to cover the controls under it, the screen keeps its own controls
    // at their size at the left.
    g8->setColumnStretch(4, 1);
    // Text40 is left out because it takes code words, already handled by Wire_Code_Box, and a
    // decimal filter would refuse letters. It joins the second loop, which sets only the look.
    for (rt::TextBox* b : {Text7, Text39, Text3, Text83, Text84, Text85}) Wire_Input(b, Key_Filter::Decimal);
    for (rt::TextBox* b : {Text40, Text7, Text39, Text3, Text83, Text84, Text85}) {
        b->setAlignment(Qt::AlignCenter);
        Set_Background(b, QColor(255, 255, 192));
    }

    // ---- transmission screen: six columns side by side
    QGridLayout* g10 = nullptr;
    Frame10 = Overlay_Frame(this, "Frame10", "Shift-RPM / Shift Time / Trans Ratio / Tire Growth / Power Loss", &g10);
    rt::Grid_Builder trans(Frame10, g10);
    Command22 = trans.button("Command22", "Quit", QString(), [this] { Command22_Click(); });
    // Each call moves the outer builder to a new column, puts a frame there and returns a builder
    // for the inside of that frame. The calls below therefore fix the order of the columns from
    // left to right.
    auto column = [&](const char* frame_name, const char* caption) {
        trans.next_column();
        return trans.frame(frame_name, caption);
    };
    auto shifts = column("Frame4", "Shift - RPM");
    // Eighteen gears have seventeen shifts between them, so element i is the shift out of gear i +
    // 1. The second number is padded to two places to line the captions up: i = 0 gives "1 - 2"
    // and i = 16 gives "17 -18".
    for (int i = 0; i < 17; ++i) {
        Text22[i] = shifts.box(QStringLiteral("Label22"), QStringLiteral("%1 -%2").arg(i + 1).arg(i + 2, 2), "Text22",
                               "10000");
        // All boxes of a column share one name, as the elements of a control array, and only the
        // index tells them apart. It is the same i that Get_TRAN uses for the shared arrays.
        rt::Set_Index(Text22[i], i);
        Wire_Input(Text22[i], Key_Filter::Digits);
    }
    auto times = column("Frame5", "Shift Time");
    for (int i = 0; i < 17; ++i) {
        Text52[i] = times.box("Text52", "0.05");
        rt::Set_Index(Text52[i], i);
        Wire_Input(Text52[i], Key_Filter::Decimal);
    }
    const char* gears[18] = {"1st",  "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",  "8th",  "9th",
                             "10th", "11th", "12th", "13th", "14th", "15th", "16th", "17th", "18th"};
    const char* ratios[5] = {"3.25", "2.25", "1.25", "1.00", "0.87"};
    auto ratio_column = column("Frame2", "Trans Ratio");
    for (int i = 0; i < 18; ++i) {
        // Only five ratios are given, so the test on i keeps the read inside that array. Gears 6
        // to 18 open with "0.0".
        Text2[i] = ratio_column.box(QStringLiteral("Label16"), gears[i], "Text2", i < 5 ? ratios[i] : "0.0");
        rt::Set_Index(Text2[i], i);
        Wire_Input(Text2[i], Key_Filter::Decimal);
    }
    auto growth = column("Frame3", "Tire Growth");
    for (int i = 0; i < 18; ++i) {
        Text32[i] = growth.box("Text32", "0.0");
        rt::Set_Index(Text32[i], i);
        Wire_Input(Text32[i], Key_Filter::Decimal);
    }
    auto loss = column("Frame6", "Power Loss");
    for (int i = 0; i < 18; ++i) {
        Text13[i] = loss.box("Text13", "6.0");
        rt::Set_Index(Text13[i], i);
        Wire_Input(Text13[i], Key_Filter::Decimal);
    }
    // A message names a cell of the gear table by its column and its gear (its
    // own caption, "1st" or "1 - 2", names the row only).
    for (int i = 0; i < 18; ++i) {
        // For i = 3 the cells are called "Trans Ratio for gear 4", "Tire Growth for gear 4" and so
        // on. The shift captions use the gear being left, so "Shift RPM for gear 4" belongs to the
        // row marked "4 - 5".
        const QString gear = QStringLiteral(" for gear %1").arg(i + 1);
        Declare_Caption(Text2[i], QStringLiteral("Trans Ratio") + gear);
        Declare_Caption(Text32[i], QStringLiteral("Tire Growth") + gear);
        Declare_Caption(Text13[i], QStringLiteral("Power Loss") + gear);
        // The shift arrays stop at index 16, because there is no shift out of the eighteenth gear.
        // Without this test the last pass would read past their end.
        if (i < 17) {
            Declare_Caption(Text22[i], QStringLiteral("Shift RPM") + gear);
            Declare_Caption(Text52[i], QStringLiteral("Shift Time") + gear);
        }
    }

    // ---- nitrous screen
    Build_Nitrous_Screen();
    // The search goes down through the inner frames, so this one loop reaches the boxes of all
    // five columns although they are not direct children of Frame10. The nitrous boxes lie in
    // Frame7 and are styled by their own builder.
    for (rt::TextBox* b : Frame10->findChildren<rt::TextBox*>()) {
        b->setAlignment(Qt::AlignCenter);
        Set_Background(b, QColor(255, 255, 192));
    }

    // ---- help box and report box
    Label7 = new rt::Label("Label7", QString(), this);
    Label7->setAutoFillBackground(true);
    Set_Background(Label7, QColor(255, 255, 0), QPalette::Window);
    root()->addWidget(Label7);
    Label7->hide();
    Set_Help_Line(Label7);

    // The report box is a direct child of the window, outside any layout. Its place comes from
    // Place_Report_Box, and it stays hidden until Show_Report brings it up.
    Text58 = new rt::TextArea("Text58", this);
    // The font size is handed over as a function, not a number, so it follows the state of Check9
    // at the moment it is called: 10 when the box is ticked, 9 otherwise.
    Wire_Report_Box(Text58, {.Form_Name = QStringLiteral("Form13"),
                             .Font_Size = [this] { return int16_t(Check9->Value() == 1 ? 10 : 9); },
                             .Back_Color = QColor(192, 255, 255)});
    Text58->hide();

    // The converter boxes and their labels wait for "Automatic Trans".
    Check1_Click();

    // Help texts of the controls that have one; frames and the background hide the box.
    const std::pair<rt::CheckBox*, const char*> check_help[] = {
        {Check1, "If Automatic Trans Box is checked then user may enter  % Converter Slippage, Converter Stall Speed "
                 "(For best results this should be about peak torque RPM) and Converter Torque Multiplier."},
        {Check2, "NOTE: The Primary Drive can also be used for Gear Vendors and other Overdrive Unit."},
        {Check3, "Lets the user have up to Four (7) time based and up to Seven (7) Tran Gear based Stages of Nitrous "
                 "using Trans Gear, Nitrous HP, Nitrous RPM-Start, Nitrous HP Starting %, and Nitrous RPM Full or can "
                 "have Nitrous start at the shift into any gear - - NOTES: 1) Set Trans Gear to 9 for any Stages you "
                 "will not use.  2) If you want a given Stage to start at the beginning of a Trans Gear set Nitrous "
                 "RPM Start to 1.  3) For non-progressive (all on at once) set Nitrous HP Starting % to 100."},
        {Check4, "Lets the user have a Hood Scoop. The program will calculate a Ram Air factor / positive pressure in "
                 "the intake track."},
        {Check5, "Lets the user have the Nitrous rating based on Rear Wheel HP)"},
        {Check6, "When Checked, Then the simulated run will use the Throttle S(top Start) RPM and Throttle S(top On) "
                 "Time during the simulated Run."},
        {Check7, "When Checked, the RPS (Revolutions Per Second) rate of acceleration will be shown on the Report"},
        {Check8, "If Checked. Show the Coast Down G's. This also sets the Y-axis to -0.5 instead of 0"},
    };
    // The table holds copies of the pointers as they were when it was built, so every check box in
    // it must have been created by then. A check box added to the table has to be made by one of
    // the builders called earlier.
    for (auto [c, text] : check_help) c->Description = QString::fromLatin1(text);
    // The casts give the list a single element type. The frames and the window are different
    // classes, and a braced list in a range loop cannot deduce a common base for them.
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame7), static_cast<QWidget*>(Frame8),
                       static_cast<QWidget*>(Frame10), static_cast<QWidget*>(this)})
        Hide_Help_Over(w);
    // These two frames have no member pointer, because the constructor kept only the builders for
    // their insides, so they are looked up by object name. A name that is not found is skipped.
    for (const char* name : {"Frame4", "Frame5"})
        if (auto* f = findChild<rt::Frame*>(QString::fromLatin1(name))) Hide_Help_Over(f);
}

void Form13::Form_Load() {
    Standard_Load(Image1);
    Place_Report_Box();
    Hood_Scoop_Divisor = 9266.1264;
    // The same words stand in the note that Build_Graph_Screen_Buttons adds to the help of the
    // dyno graph buttons. A change to the wording belongs in both places.
    Dyno_Graph_Note = QStringLiteral(
        " on Y-Axis, RPM on X-Axis, and uses Graph X High Value / Graph Y High Value / Graph Y Low Value.");
}

// Called on loading, on every resize and when the graph or nitrous screen is opened. It may run at
// any time after construction, whether the screens are shown or hidden: setting the geometry or
// raising a hidden widget does not make it appear.
void Form13::Place_Report_Box() {
    // The report box covers the window from 50 twips down; the screens cover the
    // panel, the graph screen its left half, down to the help line, which shows
    // the descriptions of their own buttons.
    const int top = 3;
    const QWidget* s = Surface();
    const int screens = Height_Above_Help();
    // The lower bound keeps the height from going negative while the window is very small. A
    // surface 600 high gives a box 597 high, and one only 2 high gives 0 instead of -1.
    Text58->setGeometry(0, top, s->width(), std::max(0, s->height() - top));
    Frame10->setGeometry(0, 0, s->width(), screens);
    Frame7->setGeometry(0, 0, s->width(), screens);
    // Each raise puts its widget on top of its siblings, so the last call wins. The result from
    // bottom to top is Frame7, Frame10, Frame8, then the report box, which covers whichever screen
    // is open when a report is shown.
    Frame7->raise();
    Frame10->raise();
    Frame8->raise();
    // Whole-number division: a surface 1001 wide gives this screen 500. The right half stays
    // uncovered, so the part of the main panel there remains in view beside the graph settings.
    Frame8->setGeometry(0, 0, s->width() / 2, screens);
    Text58->raise();
}

void Form13::Surface_Resized() { Place_Report_Box(); }

// ------------------------------------------------------------------ gear train

void Form13::Get_Primary() {
    // With the check box off nothing is written, so Shared.Primary_Drive keeps the figure it had.
    // Code that uses the figure cannot take it as a sign that a primary drive is in use.
    if (Check2->Value() == 1) Set(Shared.Primary_Drive, Text62);
}

// Copies the whole gear train from the boxes to Shared in one go: primary drive, rear gear, then
// the table gear by gear. Changes typed on the transmission screen reach the shared arrays when
// this runs, not when that screen is closed, since Command22_Click only hides it.
void Form13::Get_TRAN() {
    Get_Primary();
    Set(Shared.Rear_Gear_Ratio, Text18);
    // The elements keep the number text; their users convert them. A ratio box
    // that shows the ratio held gives that ratio, every digit of it.
    auto take = [](Variant_Value& element, const rt::TextBox* box) {
        rt::Try([&] { element = Num_Text(box->Text()); });
    };
    // One index serves all five arrays. At i = 3 it reads the ratio, tire growth and power loss of
    // gear 4 and the RPM and time of the shift from 4 to 5. At i = 17 only the first three are
    // read, as there is no further shift.
    for (int i = 0; i <= 17; ++i) {
        Read_Ratio_Box(Shared.Trans_Ratios[i], Text2[i]);
        take(Shared.Tire_Growth[i], Text32[i]);
        take(Shared.Power_Loss[i], Text13[i]);
        if (i < 17) {
            take(Shared.Shift_RPM[i], Text22[i]);
            take(Shared.Shift_Time[i], Text52[i]);
        }
    }
}

// ------------------------------------------------------------------ screens and report

void Form13::subend_Click() { Hide(); }
void Form13::Command15_Click() {
    Frame8->setVisible(true);
    Place_Report_Box();  // over the controls as they are laid out now
}
void Form13::Command16_Click() { Frame8->setVisible(false); }
// Makes no placing call, so the screen appears with the geometry and stacking that the last run of
// Place_Report_Box gave it.
void Form13::Command21_Click() { Frame10->setVisible(true); }
void Form13::Command22_Click() { Frame10->setVisible(false); }

// The cursor is reset first, so that one set on this window during a calculation does not stay on
// once the report is in view.
void Form13::Show_Report() {
    unsetCursor();
    Show_Report_Box(Text58);
}

// ------------------------------------------------------------------ rows and screens

namespace {

// Shared by the button rows and the graph screen. The host owns the button, and the help text is
// stored as its Description. The click function is taken by value and moved in, so the button
// keeps its own copy of what the lambda captured. A col_span above 1 is for captions too long for
// one column.
rt::CommandButton* Button(QWidget* host, QGridLayout* grid, int row, int col, const char* name, const char* caption,
                          const QString& help, rt::Event click = {}, int col_span = 1) {
    auto* b = new rt::CommandButton(QString::fromLatin1(name), QString::fromLatin1(caption), host);
    b->Description = help;
    b->Click = std::move(click);
    grid->addWidget(b, row, col, 1, col_span);
    return b;
}

// Sets neither a help text nor a click function. The help comes from the table in the constructor,
// and a check box that must react to a click gets its function from the caller, as Check1 does.
rt::CheckBox* Check(QWidget* host, QGridLayout* grid, int row, int col, const char* name, const char* caption) {
    auto* c = new rt::CheckBox(QString::fromLatin1(name), QString::fromLatin1(caption), host);
    grid->addWidget(c, row, col);
    return c;
}

// The texts of the run's graph buttons share their ending.
QString Same_Inputs(const char* what) {
    // Ends without a full stop on purpose, because Same_Inputs_XY continues the sentence. "Graph
    // MPH on X-axis, ET on Y-axis" becomes "... using same inputs as Acceleration / Top Speed and
    // Graph X high value / Graph Y high value."
    return QString::fromLatin1(what) + QStringLiteral(" using same inputs as Acceleration / Top Speed");
}
QString Same_Inputs_XY(const char* what) {
    return Same_Inputs(what) + QStringLiteral(" and Graph X high value / Graph Y high value.");
}

}  // namespace

// Lays three rows of buttons and check boxes into one widget, which is handed to the window's body
// as a single item at the end. The rows thus keep column widths of their own, separate from the
// four columns of the panel above.
void Form13::Build_Button_Rows() {
    auto* rows = new QWidget(this);
    rows->setObjectName(QStringLiteral("Button_Rows"));
    auto* g = new QGridLayout(rows);
    g->setContentsMargins(0, 0, 0, 0);
    // Ends in a comma and a space because it is only the first part of a sentence. Command25 and
    // Command13 each add the rest of their own input list to it.
    const QString prediction = QStringLiteral(
        "Acceleration and Top Speed Prediction Chart with 60 foot, 330 foot, 1/8 Mile, and 1/4 Mile ET using RPM and "
        "Torque from Parameter File also Coefficient of Drag, Frontal Area, Tire Rolling Resistance, Tire Diameter, "
        "Tire Rolling Radius, ");
    // Row 1
    Command23 = Button(rows, g, 0, 0, "Command23", "&Wheel Torque",
                       QStringLiteral("Calculate Drive Wheel Torque using Torque, Trans First Gear, Rear Gear Ratio, and "
                                      "% Drive Train Power Loss also Wheel Thrust from Drive wheel torque and Tire "
                                      "Rolling Radius"),
                       [this] { Command23_Click(); });
    Command24 = Button(rows, g, 0, 1, "Command24", "&Aero/Roll Hp",
                       QStringLiteral("Calculate Aerodynamic Drag / HP Loss from Coefficient of Drag, Frontal Area, MPH, "
                                      "and Track - BP or Air Density. --- Calculate Rolling Resistance / HP Loss from "
                                      "Tire Rolling Resistance, Car Weight, and MPH"),
                       [this] { Command24_Click(); });
    Command25 = Button(rows, g, 0, 2, "Command25", "A&cceleration",
                       prediction + QStringLiteral("Launch RPM, % Rear End Power Loss, % Power Loss, Vehicle Weight "
                                                   "with Driver, Dyno Correction Factor, Shift RPMs, Tire Growth "
                                                   "Percentages, Trans Gear Ratios, Shift Time."),
                       [this] { Command25_Click(); });
    Command26 = Button(rows, g, 0, 3, "Command26", "&Road HP",
                       QStringLiteral("Horse Power Prediction Chart using MPH and Times from Parameter File also "
                                      "Coefficient of Drag, Frontal Area, Tire Rolling Resistance, Tire Growth, Tire "
                                      "Diameter, Vehicle Weight with Driver, Trans Gear (Ratio)."),
                       [this] { Command26_Click(); });
    // The ampersand marks the letter used with Alt. R already belongs to Command26, so this button
    // takes O. W, A, C, E and Q are in use in these rows, and D and T on the graph screen, so a
    // new shortcut needs another letter.
    Command27 = Button(rows, g, 0, 4, "Command27", "R&Oad HP",
                       QStringLiteral("Horse Power Prediction Chart using RPM and Times from Parameter File also "
                                      "Coefficient of Drag, Frontal Area, Tire Rolling Resistance, Tire Growth, Tire "
                                      "Diameter, Vehicle Weight with Driver, Trans Gear (Ratio)."),
                       [this] { Command27_Click(); });
    Command28 = Button(rows, g, 0, 5, "Command28", "&Est Frontal Area",
                       QStringLiteral("Est. Frontal Area (Sq. Ft.) from Width and Height (inches)."),
                       [this] { Command28_Click(); });
    Check4 = Check(rows, g, 0, 6, "Check4", "Hood Scoop");
    subend = Button(rows, g, 0, 7, "subend", "&Quit", QString(), [this] { subend_Click(); });
    // Row 2
    Command8 = Button(rows, g, 1, 0, "Command8", "Shift Torq Data",
                      QStringLiteral("This will Shift the Torque Curve Up / Increase 'XXXX' RPM or Down / Decrease "
                                     "'-XXXX' RPM") +
                          Shared.CR_LF + QStringLiteral("Note if Fuel lbs/hr is present it is also Modified"),
                      [this] { Command8_Click(); });
    // Shared.CR_LF is read while the help text is being put together, so it must hold its value
    // before the window is constructed. A later change would not reach this text.
    Command14 = Button(rows, g, 1, 1, "Command14", "DCF Torq Data",
                       QStringLiteral("This will Modify the Torque Curve Up / Increase or Down / Decrease using Dyno "
                                      "Correction Factor") +
                           Shared.CR_LF + QStringLiteral("Note if Fuel lbs/hr is present it is also Modified"),
                       [this] { Command14_Click(); });
    Command17 = Button(rows, g, 1, 2, "Command17", "Top Speed HP",
                       QStringLiteral("Estimate HP for Top Speed Prediction / MPH using MPH, Coefficient of Drag, "
                                      "Frontal Area, Tire Rolling Resistance, Tire Diameter, % Rear End Power Loss, % "
                                      "Power Loss, Dyno Correction Factor, Track - BP or Air Density. -- For "
                                      "Bonneville try TRR = 0.09, DCF = 1.2134, Track BP = 25.65") +
                           Shared.CR_LF + QStringLiteral("NOTE: This is NOT for 1/4 Mile or Drag Racing"),
                       [this] { Command17_Click(); });
    Command29 = Button(rows, g, 1, 3, "Command29", "Road HP",
                       QStringLiteral("Horse Power Prediction Chart using MPH and Times from Parameter File and Vehicle "
                                      "Weight with Driver. Also optional Coefficient of Drag, Frontal Area and Track BP "
                                      "or Air Density for Calculating Aero Drag HP."),
                       [this] { Command29_Click(); });
    Check7 = Check(rows, g, 1, 4, "Check7", "Show RPS Rate");
    Check6 = Check(rows, g, 1, 5, "Check6", "Throttle Stop");
    Command13 = Button(rows, g, 1, 6, "Command13", "CVT",
                       prediction + QStringLiteral("CVT RPM, CVT Power Loss, Vehicle Weight with Driver, Dyno "
                                                   "Correction Factor, CVT."),
                       [this] { Command13_Click(); });
    // Row 3
    g->addWidget(new rt::Label(QStringLiteral("Label_Sub_Screens"), QStringLiteral("Sub Screens"), rows), 2, 0);
    Command11 = Button(rows, g, 2, 1, "Command11", "Nitrous Screen", QStringLiteral("Show Nitrous Entry Screen."),
                       [this] { Command11_Click(); });
    Command15 = Button(rows, g, 2, 2, "Command15", "Graph Accel / Dyno / Report",
                       QStringLiteral("Show Graphing and Dyno Sheet / Text Report Screen."), [this] { Command15_Click(); });
    Command21 = Button(rows, g, 2, 3, "Command21", "Trans/Shift RPM",
                       QStringLiteral("Show Shift-RPM / Shift Time / Trans Ratio / Tire Growth / Power Loss Screen."),
                       [this] { Command21_Click(); });
    Command32 = Button(rows, g, 2, 4, "Command32", "SLR Chart",
                       QStringLiteral("Produce a Automatic (Torque Convertor) or Manual (Clutch) Transmission - N/A "
                                      "Starting Line Gear Ratio Chart Using Tire Diameter and Automatic Trans Check "
                                      "Box."),
                       [this] { Command32_Click(); });
    Check1 = Check(rows, g, 2, 5, "Check1", "Automatic Trans");
    // The constructor also calls this method once directly, so the opening state of the converter
    // boxes and every later click go through the same code.
    Check1->Click = [this] { Check1_Click(); };
    Check2 = Check(rows, g, 2, 6, "Check2", "Primary Drive");
    body().place(rows);
}

// The row parameter is a running counter, raised as each line of controls is finished. Starting
// from 0, the report button is in row 0, the dyno block in rows 2 to 5, the acceleration graphs in
// rows 8 to 10 and the closing buttons in row 12.
void Form13::Build_Graph_Screen_Buttons(QGridLayout* g, int row) {
    // The grid must already be installed on a widget, since the parent for every control made here
    // is taken from it. A grid without one would give null, and the controls would have no parent.
    QWidget* host = g->parentWidget();
    Command18 = Button(host, g, row++, 2, "Command18", "Text Report RPM/HP/Torq/BMEP",
                       QStringLiteral("Text Report Engine RPM Torque Horse Power BMEP using Engine Size (CI), Torque "
                                      "and RPM inputs for Acceleration / Top Speed"),
                       [this] { Command18_Click(); }, 2);
    g->addWidget(new rt::Label(QStringLiteral("Label_Graph_Dyno_Data"), QStringLiteral("Graph Dyno Data"), host), row,
                 0, 1, 2);
    // Shares its row with the label placed just before it, so the counter goes up here and not in
    // the label's call.
    Check9 = Check(host, g, row++, 2, "Check9", "Compact Text Report");
    // The dyno graph array in rows of four: its help is the graph's name and the common note.
    struct Dyno_Button {
        int index;
        const char* caption;
        const char* help;
        // Position within the dyno block, counted from its own top left corner; the loop adds the
        // block's starting row.
        int row, col;
    };
    // Index and position are separate on purpose: index 11 stands in the first column of the last
    // row and index 10 beside it. Each index from 0 to 11 occurs once, so every element from
    // Command31[0] to Command31[11] gets a button. The cells left free in the last two rows take
    // the low value label, Text3 and Check10.
    const Dyno_Button dyno[12] = {
        {0, "Fuel lbs/hr", "Graph Fuel lbs/hr", 0, 0},      {1, "BSFC", "Graph BSFC", 0, 1},
        {2, "A/F Ratio", "Graph Air / Fuel Ratio", 0, 2},   {3, "SCFM", "Graph SCFM", 0, 3},
        {4, "% VE", "Graph % VE", 1, 0},                     {5, "UnCorr HP", "Graph UnCorrected HP", 1, 1},
        {6, "UnCorr TQ", "Graph UnCorrected Torque", 1, 2}, {7, "UnCorr BMEP", "Graph UnCorrected BMEP", 1, 3},
        {8, "Corr HP", "Graph Corrected HP", 2, 0},          {9, "Corr TQ", "Graph Corrected Torque", 2, 1},
        {11, "BSAC", "Graph BSAC", 3, 0},                    {10, "Corr Factor", "Graph Corrected TorqueFactor", 3, 1},
    };
    const QString note = QStringLiteral(
        " on Y-Axis, RPM on X-Axis, and uses Graph X High Value / Graph Y High Value / Graph Y Low Value.");
    for (const Dyno_Button& d : dyno) {
        // Copied to a local so that the lambda holds the number itself. A reference to d would
        // point into an array that is gone once this method returns, long before the first click.
        const int index = d.index;
        auto* b = Button(host, g, row + d.row, d.col, "Command31", d.caption, QString::fromLatin1(d.help) + note,
                         [this, index] { Command31_Click(index); });
        rt::Set_Index(b, d.index);
        // Stored by index, not by order in the table, so the element agrees with the number passed
        // to Command31_Click even if the table is rearranged.
        Command31[size_t(d.index)] = b;
    }
    auto* low_label = new rt::Label(QStringLiteral("Label_Text3"), QStringLiteral("Graph Y Low Value"), host);
    g->addWidget(low_label, row + 2, 2);
    // The box gets only its place and its opening text here. The key filter, alignment and colour
    // are added by the constructor after this method returns.
    Text3 = new rt::TextBox(QStringLiteral("Text3"), host);
    Text3->Set_Text(QStringLiteral("0"));
    g->addWidget(Text3, row + 2, 3);
    Check10 = Check(host, g, row + 3, 2, "Check10", "Torque NM");
    // Steps over the four rows of the dyno block, which were addressed relative to row without
    // changing it: the block began at 2, so the next free row is 6.
    row += 4;
    auto* line = new QFrame(host);
    line->setFrameShape(QFrame::HLine);
    g->addWidget(line, row++, 0, 1, 4);
    g->addWidget(new rt::Label(QStringLiteral("Label_Graph_Acceleration_Data"),
                               QStringLiteral("Graph Acceleration Data"), host),
                 row, 0, 1, 2);
    Check8 = Check(host, g, row++, 2, "Check8", "Coast G's");
    // In the rows below, the increment of row sits in the call for the last button of each row. A
    // button added at the end of a row has to take the increment over, or it will land one row too
    // low.
    Command10 = Button(host, g, row, 0, "Command10", "Torq/HP",
                       QStringLiteral("Graph Engine RPM (X-axis) / Torque (BLUE) / Corrected Torque (YELLOW) / Horse "
                                      "Power (GREEN) / Corrected Horse Power (RED) Y-axis using Torque and RPM inputs "
                                      "for Acceleration / Top Speed"),
                       [this] { Command10_Click(); });
    Command1 = Button(host, g, row, 1, "Command1", "Wheel Torque",
                      Same_Inputs("Graph Wheel Torque, RPM on X-axis and Wheel Torque on Y-axis"),
                      [this] { Command1_Click(); });
    Command2 = Button(host, g, row, 2, "Command2", "G Force Time",
                      Same_Inputs("Graph G Forces, Time on X-axis and G force on Y-axis"),
                      [this] { Command2_Click(); });
    Command3 = Button(host, g, row++, 3, "Command3", "G Force RPM",
                      Same_Inputs("Graph G Forces, RPM on X-axis and G force on Y-axis"),
                      [this] { Command3_Click(); });
    Command4 = Button(host, g, row, 0, "Command4", "Aero &Drag HP",
                      Same_Inputs_XY("Graph MPH on X-axis, Aero Drag HP, Tire Rolling Resistance HP, Total HP Drag "
                                     "(DARK BLUE) and Corrected HP at Drive Wheel(s) on Y-axis"),
                      [this] { Command4_Click(); });
    Command5 = Button(host, g, row, 1, "Command5", "MPH/E&T", Same_Inputs_XY("Graph MPH on X-axis, ET on Y-axis"),
                      [this] { Command5_Click(); });
    Command6 = Button(host, g, row, 2, "Command6", "MPH/RPM", Same_Inputs_XY("Graph MPH on X-axis, RPM on Y-axis"),
                      [this] { Command6_Click(); });
    Command20 = Button(host, g, row++, 3, "Command20", "RPM/MPH", Same_Inputs_XY("Graph RPM on X-axis, MPH on Y-axis"),
                      [this] { Command20_Click(); });
    Command7 = Button(host, g, row, 0, "Command7", "MPH/WTq",
                      Same_Inputs_XY("Graph Wheel Torque, MPH on X-axis and Wheel Torque on Y-axis"),
                      [this] { Command7_Click(); });
    Command12 = Button(host, g, row, 1, "Command12", "ET/Nitr HP",
                       Same_Inputs_XY("Graph ET on X-axis, Nitrous HP on Y-axis"),
                      [this] { Command12_Click(); });
    Command30 = Button(host, g, row++, 2, "Command30", "ET/RPS Rate",
                       Same_Inputs_XY("Graph ET on X-axis, RPS Acceleration Rate on Y-axis"),
                      [this] { Command30_Click(); });
    auto* line2 = new QFrame(host);
    line2->setFrameShape(QFrame::HLine);
    g->addWidget(line2, row++, 0, 1, 4);
    Command19 = Button(host, g, row, 0, "Command19", "Graph Plus", QString(), [this] { Command19_Click(); });
    Command16 = Button(host, g, row, 3, "Command16", "Done", QString(), [this] { Command16_Click(); });
}

// Lays out fourteen stages in two blocks of seven: stages 1 to 7 start by gear and RPM, stages 8
// to 14 by time. Both blocks fill the same five box arrays, so an index of 7 or more is what marks
// a timed stage.
void Form13::Build_Nitrous_Screen() {
    QGridLayout* g = nullptr;
    Frame7 = Overlay_Frame(this, "Frame7", "Nitrous - Progressive - Multi Stage", &g);
    const char* heads[2][6] = {
        {"------------", "Trans Gear", "Nitrous HP", "Nitrous RPM Start", "Nitrous HP Starting %", "Nitrous RPM Full"},
        {"------------", "N Stop Time", "Nitrous HP", "Nitrous Start Time", "Nitrous HP Starting %",
         "Nitrous Full Time"},
    };
    // Initial texts of the stages: Text90 / Text91 / Text92 / Text93 / Text94.
    const char* defaults[14][5] = {
        {"1", "110", "1", "100", "1"},          {"2", "120", "2200", "75", "2220"},
        {"3", "130", "3300", "50", "3330"},     {"4", "140", "4400", "25", "4440"},
        {"5", "150", "5500", "0", "5550"},      {"9", "160", "6600", "0", "6660"},
        {"9", "170", "7700", "0", "11050"},     {"46.54", "150", "0.65", "50", "1.1"},
        {"9999", "150", "1.5", "75", "2.3"},    {"9999", "150", "2.8", "100", "2.8"},
        {"9999", "150", "9999", "100", "9999"}, {"9999", "150", "9999", "100", "9999"},
        {"9999", "150", "9999", "100", "9999"}, {"9999", "150", "9999", "100", "9999"},
    };
    // Pointers to the member arrays let one inner loop fill all five. This list, the names below
    // and the columns of the defaults must stay in the same order, because the same c picks from
    // each of them.
    std::array<rt::TextBox*, 14>* columns[5] = {&Text90, &Text91, &Text92, &Text93, &Text94};
    const char* names[5] = {"Text90", "Text91", "Text92", "Text93", "Text94"};
    int row = 0;
    for (int block = 0; block < 2; ++block) {
        if (block == 1) {
            auto* line = new QFrame(Frame7);
            line->setFrameShape(QFrame::HLine);
            g->addWidget(line, row++, 0, 1, 6);
        }
        for (int c = 0; c < 6; ++c)
            g->addWidget(new rt::Label(QStringLiteral("Label_Nitrous_Head"), QString::fromLatin1(heads[block][c]),
                                       Frame7),
                         row, c);
        ++row;
        // Block 0 covers 0 to 6 and block 1 covers 7 to 13, while row moves on beside i. With the
        // headings and the dividing line, the first block's stages are in rows 1 to 7 and the
        // second's in rows 10 to 16, which leaves row 17 for the controls at the bottom.
        for (int i = block * 7; i < block * 7 + 7; ++i, ++row) {
            g->addWidget(new rt::Label(QStringLiteral("Label_Stage"), QStringLiteral("Stage %1").arg(i + 1), Frame7),
                         row, 0);
            const bool timed = i >= 7;
            for (int c = 0; c < 5; ++c) {
                auto* box = new rt::TextBox(QString::fromLatin1(names[c]), Frame7);
                rt::Set_Index(box, i);
                box->Set_Text(QString::fromLatin1(defaults[i][c]));
                // Gear, start and full are whole RPM in the gear stages, seconds in the timed ones.
                const bool time_column = c == 0 || c == 2 || c == 4;
                Wire_Input(box, timed && time_column ? Key_Filter::Decimal : Key_Filter::Digits);
                // The limits fit the figures of each column: one character for a gear, five for a
                // time such as 46.54 or an RPM such as 11050, and three for the horsepower and the
                // starting percentage in both blocks.
                box->MaxLength = c == 0 ? (timed ? 5 : 1) : (c == 1 || c == 3) ? 3 : 5;
                box->setAlignment(Qt::AlignCenter);
                Set_Background(box, QColor(255, 255, 192));
                (*columns[c])[size_t(i)] = box;
                // Shifted by one because column 0 holds the stage label. The headings need no
                // shift, as their first entry stands over that label.
                g->addWidget(box, row, c + 1);
            }
        }
    }
    Check3 = new rt::CheckBox(QStringLiteral("Check3"), QStringLiteral("Nitrous"), Frame7);
    Check5 = new rt::CheckBox(QStringLiteral("Check5"), QStringLiteral("Rear Wheel HP"), Frame7);
    g->addWidget(Check3, row, 1);
    g->addWidget(Check5, row, 2);
    Command9 = new rt::CommandButton(
        QStringLiteral("Command9"), QStringLiteral("Done"), Frame7);
    Command9->Description = QStringLiteral(
        "For the Program to use the values that you have entered above The Nitrous Box MUST BE CHECKED.");
    // The button results table lists Text93 and Text94 under Command9, so this button can change
    // the starting percentage and the full RPM or time as well as close the entry.
    Command9->Click = [this] { Command9_Click(); };
    g->addWidget(Command9, row, 4);
}

// The screen is shown first and then placed, so its size and its position in the stack match the
// window as it is now. Place_Report_Box leaves Frame7 lowest of the three screens, so another one
// that is still open stays in front of it.
void Form13::Command11_Click() {
    Frame7->setVisible(true);
    Place_Report_Box();
}

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form13_Start_Figures({
    {&Shared.Veh_Width, 74.5},  // Text10
    {&Shared.Veh_Height, 55.75},  // Text11
    {&Shared.Trans_Gear, 1.0},  // Text12
    {&Shared.Percent_Rear_End_Power_Loss, 6.5},  // Text28
    {&Shared.RollOut, 11.75},  // Text29
    {&Shared.Converter_Stall_Speed, 2350.0},  // Text30
    {&Shared.Torque_Multiplier, 1.6},  // Text31
    {&Shared.Coefficient_of_Mu, 5.0},  // Text42
    {&Shared.Percent_Drive_Train_Power_Loss, 12.5},  // Text47
    {&Shared.Dyno_Correction, 1.0},  // Text67
    {&Shared.Launch_RPM, 5200.0},  // Text69
});
}  // namespace
