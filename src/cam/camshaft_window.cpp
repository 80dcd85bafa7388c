// The camshaft window: its build, the help line, the unit switch and Quit.
#include "cam/camshaft_window.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QObject>
#include <QPalette>
#include <QSizePolicy>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <iterator>
#include <typeinfo>
#include <utility>

#include "cam/smoothing.h"
#include "common/box_table.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/show_result.h"
#include "common/shared_values.h"
#include "common/start_figures.h"
#include "common/unit_switch.h"

using rt::Set;

namespace {

// A caption's position here is its index in Label1, and Build picks captions by that index. Texts
// repeat, so the index tells them apart: 3 is the intake "Cam Lift" and 10 the exhaust one.
// Build's loop counts to the same 26, so the two change together.
const char* const Label_Captions[26] = {
    "Open BTDC",    "Lobe Separation Angle", "Valve Lift",   "Cam Lift",   "Rocker Ratio",        "Compression Ratio",
    "Over Lap",     "RPM",                   "Engine Size",  "Number of Cylinders", "Cam Lift", "Close ABDC",
    "Valve Lift",   "Rocker Ratio",          "Type",         "----",       "Open BBDC",  "Close ATDC",
    "CenterLine",   "Duration",              "Advance Retarded (-)", "CenterLine", "Duration", "Lash",
    "Lash",         "Spike Limiter",
};

// Option1_Captions and Option1_Help are read with one index: 0 is the intake, 1 the exhaust.
const char* const Option1_Captions[2] = {"Intake", "Exhaust"};
const char* const Option1_Help[2] = {
    "Graph Intake cam data on Y-Axis, Degrees on X-Axis.",
    "Graph Exhaust cam data on Y-Axis, Degrees on X-Axis.",
};

// The order is that of the Option2 indices, not of the screen, and it mixes cam and valve curves.
// Inserting a caption in the middle would shift the indices after it, and with them the help texts
// and the two order lists below.
const char* const Option2_Captions[11] = {
    "Cam Lift",  "Valve Lift",    "Vel Cam",  "Vel Cam fps",   "Vel Valve",       "Accel Cam",
    "Accel Cam fps", "Jerk Cam",  "Vel Valve fps", "Accel Valve fps", "Accel Valve",
};
// Matched to Option2_Captions by position: entry 8, "Vel Valve fps", has the help for velocity at
// the valve in fps. The texts are read with fromLatin1, so a UTF-8 character beyond ASCII would
// show as the wrong signs.
const char* const Option2_Help[11] = {
    "Graph Lift at Cam on Y-Axis, Degrees on X-Axis.",
    "Graph Lift at Valve using Rocker Arm Ratio and Valve Lash on Y-Axis, Degrees on X-Axis.",
    "Graph Velocity at Cam in Inch / Deg on Y-Axis, Degrees on X-Axis.",
    "Graph Velocity at Cam in fps on Y-Axis, Degrees on X-Axis.",
    "Graph Velocity at Valve in Inch / Deg using Rocker Arm Ratio and Valve Lash on Y-Axis, Degrees on X-Axis.",
    "Graph Acceration at Cam in Inch / Deg on Y-Axis, Degrees on X-Axis.",
    "Graph Acceration at Cam in fps on Y-Axis, Degrees on X-Axis.",
    "Graph Jerk at Cam in Inch / Deg on Y-Axis, Degrees on X-Axis.",
    "Graph Velocity at Valve in fps on Y-Axis, Degrees on X-Axis.",
    "Graph Acceration at Valve in fps on Y-Axis, Degrees on X-Axis.",
    "Graph Acceration at Valve in Inch / Deg on Y-Axis, Degrees on X-Axis.",
};
// Left to right on screen: the cam functions, the divider, the valve functions.
constexpr int Option2_Cam_Order[6] = {0, 2, 3, 5, 6, 7};
// Between them the two lists hold each index from 0 to 10 once. An index left out would leave its
// Option2 entry without a button; one listed twice would make two buttons and keep only the later
// pointer.
constexpr int Option2_Valve_Order[5] = {1, 4, 8, 9, 10};


// The formats of the boxes bound to values: the figure each box's own button
// writes, in both unit systems (the buttons write the program's units in one
// format). The boxes that no button writes take the figure the window's opening
// or the parameter file fills them with.
const Box_Formats camshaft_box_formats(typeid(Form2), {
    {"Text1", Fmt_Value},   // the events: "&Timing", "T&iming", the advance buttons
    {"Text2", Fmt_Value},
    {"Text3", Fmt_Value},
    {"Text4", Fmt_Value},
    {"Text5", Fmt_Value},   // the centrelines and durations: "&Duration"
    {"Text6", Fmt_Value},
    {"Text8", Fmt_Value},
    {"Text9", Fmt_Value},
    {"Text10", Fmt_Value},  // lobe separation
    {"Text11", Fmt_Value},  // advance / retard
    {"Text12", Fmt_Value},  // the lifts: "&Valve Lift", "&Cam Lift"
    {"Text13", Fmt_Value},
    {"Text20", Fmt_Value},
    {"Text21", Fmt_Value},
    {"Text14", Fmt_Value},  // rocker ratios and lashes: inputs
    {"Text22", Fmt_Value},
    {"Text23", Fmt_Value},
    {"Text24", Fmt_Value},
    {"Text15", Fmt_Value},  // compression ratio, engine size: inputs
    {"Text18", Fmt_Value},
    {"Text17", Fmt_F0},     // RPM, number of cylinders: inputs
    {"Text19", Fmt_F0},
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form2_button_results(typeid(Form2), {
    {"Command1", "Text5 Text6 Text8 Text9 Text10 Text11 Text16"},
    {"Command2", "Text1 Text2 Text3 Text4 Text10 Text11 Text16"},
    {"Command3", "Text1 Text2 Text3 Text4 Text8 Text11 Text16"},
    {"Command4", "Text13 Text21"},
    {"Command5", "Text12 Text20"},
    {"Command6", "Text6"},
    {"Command7", "Text1 Text2 Text3 Text4 Text5 Text8 Text10 Text16"},
    {"Command8", "Text1 Text2 Text3 Text4 Text5 Text6 Text8 Text9 Text10 Text16"},
    {"Command9", "Text6"},
    {"Command11", "Text23 Text24"},
    {"Command12", "Text23 Text24"},
    {"Command13", "Text23 Text24"},
    {"Read", "Text1 Text2 Text3 Text4 Text13 Text21"},
});

// A row of controls under the frame: a widget with its own horizontal layout.
QHBoxLayout* Row(rt::Grid_Builder& body) {
    // The row's widget is a child of the body's host. The layout is built on that widget, so
    // h->parentWidget() gives it back; callers use this to parent the controls they add and need
    // only the layout pointer.
    auto* w = new QWidget(body.host());
    auto* h = new QHBoxLayout(w);
    // Without this each row would add the style's default margins to the spacing of the body
    // around it.
    h->setContentsMargins(0, 0, 0, 0);
    body.place(w);
    return h;
}

}  // namespace

// Sets the window's own properties and then has Build make every control, so the control pointers
// are filled before Form_Load or a click handler uses them.
Form2::Form2() : rt::Form("Form2", "Camshaft Information") {
    Screenshot_Name = QStringLiteral("Cam_Info");
    // CustomizeWindowHint turns off the default title bar hints, so just the title and the close
    // button asked for here remain, with no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    Build();
}

// Makes the controls from top to bottom, then wires them. The order matters: captions exist before
// pair places them, descriptions_ is full before its widgets get the event filter, and the boxes
// exist before their filters, domains, tab order and units are set, since those steps take the
// pointers as they stand.
void Form2::Build() {
    rt::Grid_Builder& body = this->body();
    for (int i = 0; i < 26; ++i) {
        // Each caption starts as a child of the form and is moved to its real parent when it is
        // placed. A caption added to the table but not placed below would stay a direct child of
        // the form, outside any layout.
        Label1[size_t(i)] = new rt::Label(QStringLiteral("Label1"), QString::fromLatin1(Label_Captions[i]), this);
        rt::Set_Index(Label1[size_t(i)], i);
    }
    // A caption and its box into a grid at (row, column pair).
    auto pair = [](QGridLayout* g, QWidget* host, rt::Label* caption, const char* name, const char* text, int row,
                   int col) {
        // The box is made on the given host and handed back, so one call makes the box, places it
        // with its caption and fills the member. The opening text is passed as it should look,
        // such as ".024".
        auto* b = new rt::TextBox(QString::fromLatin1(name), host, QString::fromLatin1(text));
        caption->setParent(host);
        caption->setBuddy(b);
        // One logical column takes two grid columns, the caption first and the box after it: col 0
        // uses 0 and 1, col 1 uses 2 and 3, col 3 uses 6 and 7.
        g->addWidget(caption, row, col * 2);
        g->addWidget(b, row, col * 2 + 1);
        return b;
    };

    // ---- the frame of timing values, with the button column at its right
    auto* top = new QWidget(body.host());
    auto* top_row = new QHBoxLayout(top);
    top_row->setContentsMargins(0, 0, 0, 0);
    body.place(top);
    Frame1 = new rt::Frame(QStringLiteral("Frame1"), QString(), top);
    auto* f1 = new QGridLayout(Frame1);
    // With stretch 1 the frame takes the spare width, while the button column, added below without
    // a stretch, keeps its own width.
    top_row->addWidget(Frame1, 1);
    Frame2 = new rt::Frame(QStringLiteral("Frame2"), QStringLiteral("Intake"), Frame1);
    Frame3 = new rt::Frame(QStringLiteral("Frame3"), QStringLiteral("Exhaust"), Frame1);
    f1->addWidget(Frame2, 0, 0);
    f1->addWidget(Frame3, 0, 1);
    auto* gi = new QGridLayout(Frame2);
    auto* ge = new QGridLayout(Frame3);
    // A reference, not a copy, giving the calls below a short name for the caption array.
    auto& L = Label1;
    // The opening figures of the intake agree with each other: 42.5 + 180 + 95.5 = 318.0 for the
    // duration, 318.0 / 2 - 42.5 = 116.5 for the centreline, and 0.4 x 1.5 = 0.6 for the valve
    // lift. Change one and the related ones need changing too.
    Text1 = pair(gi, Frame2, L[0], "Text1", "42.5", 0, 0);
    Text5 = pair(gi, Frame2, L[18], "Text5", "116.5", 0, 1);
    Text2 = pair(gi, Frame2, L[11], "Text2", "95.5", 1, 0);
    Text6 = pair(gi, Frame2, L[19], "Text6", "318.0", 1, 1);
    Text12 = pair(gi, Frame2, L[3], "Text12", "0.4", 2, 0);
    Text13 = pair(gi, Frame2, L[2], "Text13", "0.6", 2, 1);
    Text14 = pair(gi, Frame2, L[4], "Text14", "1.5", 3, 0);
    Text23 = pair(gi, Frame2, L[23], "Text23", ".024", 3, 1);
    // The exhaust mirrors the intake cell for cell. Its figures agree in the same way: 95.5 + 180
    // + 40.5 = 316.0, and 316.0 / 2 - 40.5 = 117.5.
    Text3 = pair(ge, Frame3, L[16], "Text3", "95.5", 0, 0);
    Text8 = pair(ge, Frame3, L[21], "Text8", "117.5", 0, 1);
    Text4 = pair(ge, Frame3, L[17], "Text4", "40.5", 1, 0);
    Text9 = pair(ge, Frame3, L[22], "Text9", "316.0", 1, 1);
    Text20 = pair(ge, Frame3, L[10], "Text20", "0.4", 2, 0);
    Text21 = pair(ge, Frame3, L[12], "Text21", "0.6", 2, 1);
    Text22 = pair(ge, Frame3, L[13], "Text22", "1.5", 3, 0);
    Text24 = pair(ge, Frame3, L[24], "Text24", ".030", 3, 1);
    auto* values = new QWidget(Frame1);
    auto* gv = new QGridLayout(values);
    gv->setContentsMargins(0, 0, 0, 0);
    // The shared values sit in row 1 and span both columns, under the intake and exhaust frames
    // alike.
    f1->addWidget(values, 1, 0, 1, 2);
    Text11 = pair(gv, values, L[20], "Text11", "0.0", 0, 0);
    // The overlap opens empty because it is purely a result: it has no figure until a button has
    // worked one out.
    Text16 = pair(gv, values, L[6], "Text16", "", 0, 1);
    Text10 = pair(gv, values, L[1], "Text10", "117.5", 0, 2);
    Text15 = pair(gv, values, L[5], "Text15", "0.0", 0, 3);
    Text18 = pair(gv, values, L[8], "Text18", "0.0", 1, 0);
    Text19 = pair(gv, values, L[9], "Text19", "8", 1, 1);
    // These two captions have no box, so pair cannot place them. They are parented by hand and
    // fill grid columns 4 and 5, the place of logical column 2, which is why Text17 in the same
    // row goes to column 3.
    L[14]->setParent(values);
    L[15]->setParent(values);
    gv->addWidget(L[14], 1, 4);
    gv->addWidget(L[15], 1, 5);
    Text17 = pair(gv, values, L[7], "Text17", "0", 1, 3);

    // The buttons get a widget and a grid of their own, and a second Grid_Builder over them, so
    // that they stack beside the frame and not in the rows of the form's body.
    auto* buttons = new QWidget(top);
    auto* gb = new QGridLayout(buttons);
    gb->setContentsMargins(0, 0, 0, 0);
    top_row->addWidget(buttons);
    rt::Grid_Builder column(buttons, gb);
    // Several captions share a word, so the access keys tell them apart: D, T, I, V, C, U and O in
    // this column, A, R, E and Q further down. Each letter is used once; a new button needs a free
    // one, or Qt treats the shortcut as ambiguous.
    Command1 = column.button("Command1", "&Duration",
                             "Calculate Cam Duration, Centerline, Lobe Separation Angle from Cam Events",
                             [this] { Command1_Click(); });
    Command2 = column.button("Command2", "&Timing", "Calculate Cam Events from Duration, Centerlines",
                             [this] { Command2_Click(); });
    Command3 = column.button("Command3", "T&iming",
                             "Calculate Cam Events from Duration, Intake Centerline, Lobe Separation Angle",
                             [this] { Command3_Click(); });
    Command4 = column.button("Command4", "&Valve Lift", "Calculate Valve Lift from Cam Lift and Rocker Arm Ratio",
                             [this] { Command4_Click(); });
    Command5 = column.button("Command5", "&Cam Lift", "Calculate Cam Lift from Valve Lift and Rocker Arm Ratio",
                             [this] { Command5_Click(); });
    Command6 = column.button("Command6", "D&uration", "Calculate Intake Duration from Compression Ratio",
                             [this] { Command6_Click(); });
    Command9 = column.button(
        "Command9", "Durati&on",
        "Calculate Intake Duration from Compression Ratio, Engine Size, Number of Cylinders and RPM",
        [this] { Command9_Click(); });
    // rowCount() is the first row after the last button. Giving that empty row the stretch lets it
    // take the spare height, so the buttons stay together at the top.
    gb->setRowStretch(gb->rowCount(), 1);

    // ---- spike limiter
    QHBoxLayout* r3 = Row(body);
    // The caption moves from the form to the row's widget, the same parent its box gets on the
    // next line.
    L[25]->setParent(r3->parentWidget());
    Text27 = new rt::TextBox(QStringLiteral("Text27"), r3->parentWidget(), QStringLiteral("0.000"));
    L[25]->setBuddy(Text27);
    r3->addWidget(L[25]);
    r3->addWidget(Text27);
    // The trailing stretch takes up the rest of the width and keeps the controls at the left; the
    // other rows of buttons end in the same way.
    r3->addStretch(1);

    // ---- the rows of buttons and analysis options
    auto button = [](QHBoxLayout* row, const char* name, const char* caption, const char* description,
                     rt::Event click) {
        auto* b = new rt::CommandButton(QString::fromLatin1(name), QString::fromLatin1(caption), row->parentWidget());
        // The help text is kept on the button itself, where Description_Of finds it, so buttons
        // have no entry in descriptions_.
        b->Description = QString::fromLatin1(description);
        // The handler was taken by value, so it can be moved into the button without another copy.
        b->Click = std::move(click);
        row->addWidget(b);
        return b;
    };
    // Works like button but sets no Click. Within Build just the Metric box gets a handler
    // afterwards; for the other check boxes a tick starts nothing from here.
    auto check = [](QHBoxLayout* row, const char* name, const char* caption, const QString& description) {
        auto* c = new rt::CheckBox(QString::fromLatin1(name), QString::fromLatin1(caption), row->parentWidget());
        row->addWidget(c);
        c->Description = description;
        return c;
    };

    // From here on the control numbers do not follow the screen: this row holds Command7 and then
    // Check4, 5, 2, 6 and 7. Go by the member name, not by the position.
    QHBoxLayout* r4 = Row(body);
    Command7 = button(r4, "Command7", "&Adv / Ret Timing",
                      "Adjust All Cam Events using Advance / Retard, Duration and Centerlines",
                      [this] { Command7_Click(); });
    Check4 = check(r4, "Check4", "0.040",
                   QStringLiteral("If Checked it will Cause the Standard Line to be drawn at 0.040\" instead of 0.050\"."));
    Check5 = check(r4, "Check5", "Dots",
                   QStringLiteral("If Checked it will Cause the Software to place a Dot at Each Data Point on the Graph."));
    Check2 = check(r4, "Check2", "0.050 - CQU or DYM File",
                   QStringLiteral("If Checked and the file being read is a \"CQU\" or \"DYM\" file then the 0.050\" Cam "
                                  "Timing numbers will be pulled."));
    Check6 = check(r4, "Check6", "S L D - Smooth Lift Data",
                   QStringLiteral("If Smooth Graph is Checked. Checking this box will cause the Lift Data to also be "
                                  "Smoothed before being used."));
    Check7 = check(r4, "Check7", "4.2.0",
                   QStringLiteral("If 4.2.0 is Checked. Checking this box will cause the program to use a different way "
                                  "to calculate Acceleration and Jerk.\nYou will only see a difference if 'Every x "
                                  "degrees' is not equal to 1."));
    r4->addStretch(1);

    QHBoxLayout* r5 = Row(body);
    Command8 = button(r5, "Command8", "Adv / &Ret Timing", "Adjust All Cam Events using Advance / Retard and Cam Events",
                      [this] { Command8_Click(); });
    Read = button(r5, "Read", "R&ead *.CAM Data",
                  "Read in Cam Information from a file. There are many *.cam and *.dyn files on the Internet for use "
                  "with Dyno Programs. Also *.cqu files for use with Comp Cams CamQuest6 program.",
                  [this] { Read_Click(); });
    Command13 = button(r5, "Command13", "Text Report Cam",
                       "Will read in a cam information file *.CMM and produce a Text Report showing Cam Lobe Lift, "
                       "Velocity, Acceleration, and Jerk. Report will be based on if Intake or Exhaust is selected and "
                       "if Smooth Graph is Checked.",
                       [this] { Command13_Click(); });
    Command14 = button(r5, "Command14", "Text Report Valve",
                       "Will read in a cam information file *.CMM and produce a Text Report showing Valve Lift, "
                       "Velocity, Acceleration, and Jerk. Report will be based on if Intake or Exhaust is selected and "
                       "if Smooth Graph is Checked.",
                       [this] { Command14_Click(); });
    Check3 = check(r5, "Check3", "Smooth Data Graph / Text Report",
                   QStringLiteral("When Checked Smooth Graph will use the User selected algorithm to smooth the Graphed "
                                  "data."));
    r5->addStretch(1);

    QHBoxLayout* r6 = Row(body);
    Command10 = button(r6, "Command10", "Graph Lift",
                       "Will read in a cam information file *.CMM and Graph lift at valve using Rocker Arm Ratio and "
                       "Valve Lash on Y-Axis, Degrees on X-Axis.",
                       [this] { Command10_Click(); });
    // The index i ties together the caption, the help text, the control's index and the Option1
    // slot. The help goes into descriptions_, where Description_Of looks for controls that are
    // neither buttons nor check boxes.
    for (int i = 0; i < 2; ++i) {
        auto* o = new rt::OptionButton(QStringLiteral("Option1"), QString::fromLatin1(Option1_Captions[i]),
                                       r6->parentWidget());
        rt::Set_Index(o, i);
        descriptions_.insert(o, QString::fromLatin1(Option1_Help[i]));
        r6->addWidget(o);
        Option1[size_t(i)] = o;
    }
    Command11 = button(r6, "Command11", "Graph First",
                       "Will read in a cam information file *.CMM and Graph selected function on a clean Graph",
                       [this] { Command11_Click(); });
    Command12 = button(r6, "Command12", "Graph Plus",
                       "Will read in a cam information file *.CMM and Graph selected function on the existing Graph",
                       [this] { Command12_Click(); });
    Text25 = new rt::TextBox(QStringLiteral("Text25"), r6->parentWidget());
    Text25->setText(QStringLiteral("SG"));
    Text25->MaxLength = 2;
    // The smoothing words named in the help text below, such as SG, a3 or s4, all have two
    // characters. The limit is set both in the box's own MaxLength and in Qt's, and a longer word
    // would need both raised.
    Text25->setMaxLength(2);
    // Typed as any text; a paste is one of the smoothing words or nothing.
    Wire_Code_Box(Text25, cam::Mode_Words());
    descriptions_.insert(Text25, QStringLiteral("Valid Smoothing Options for Graphs or Text Reports  -- SG (Default) -- "
                                                "a1 a2 a3 a4 a5 -- w1 w2 w3 w4 w5 -- s1 s2 s3 s4"));
    r6->addWidget(Text25);
    r6->addStretch(1);

    // ---- the analysis functions, Quit, the logo and Metric
    QHBoxLayout* r7 = Row(body);
    Frame4 = new rt::Frame(QStringLiteral("Frame4"), QString(), r7->parentWidget());
    // The cam's curves on one row, the valve's on the next, a line between them.
    auto* f4 = new QGridLayout(Frame4);
    r7->addWidget(Frame4, 1);
    // The lambda below holds these two by reference. It moves option_column on after each button,
    // and the code between the two loops resets the column and changes the line.
    int option_column = 0, line = 0;
    auto option2 = [&](int i) {
        auto* o = new rt::OptionButton(QStringLiteral("Option2"), QString::fromLatin1(Option2_Captions[i]), Frame4);
        rt::Set_Index(o, i);
        descriptions_.insert(o, QString::fromLatin1(Option2_Help[i]));
        // Places the button by its turn in the order list, while the next line stores it by its
        // index. Option2[3] is third in the cam list and lands in row 0, column 2; Option2[8] is
        // third in the valve list and lands in row 2, column 2.
        f4->addWidget(o, line, option_column++);
        Option2[size_t(i)] = o;
    };
    for (int i : Option2_Cam_Order) option2(i);
    auto* divider = new QFrame(Frame4);
    divider->setObjectName(QStringLiteral("Line1"));
    divider->setFrameShape(QFrame::HLine);
    // After the cam loop option_column is 6, so the divider spans exactly the six cam buttons.
    // This must come before the reset on the next line, which would make the span 0.
    f4->addWidget(divider, 1, 0, 1, option_column);
    option_column = 0;
    line = 2;
    for (int i : Option2_Valve_Order) option2(i);
    // Made directly and not through button, as that helper asks for a help text and Quit is given
    // none.
    subend = new rt::CommandButton(QStringLiteral("subend"), QStringLiteral("&Quit"), r7->parentWidget());
    subend->Click = [this] { subend_Click(); };
    r7->addWidget(subend);
    Image1 = new rt::Image(QStringLiteral("Image1"), r7->parentWidget());
    r7->addWidget(Image1);
    // The empty description means the Metric box has no help text to offer.
    Check1 = check(r7, "Check1", "Metric", QString());
    Check1->Click = [this] { Check1_Click(); };

    // ---- the help line keeps its place while hidden
    Label7 = body.label("Label7");
    Label7->setFont(QFont(QStringLiteral("MS Sans Serif"), 10, QFont::Bold));
    // A plain child widget does not paint its palette's Window colour unless this is on, so the
    // yellow set below would not show.
    Label7->setAutoFillBackground(true);
    // Starts from the label's own palette and replaces just the Window role, so the text keeps its
    // normal colour.
    QPalette yellow = Label7->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    Label7->setPalette(yellow);
    Label7->setVisible(false);
    // Hands the label to the form's help line code, which eventFilter reaches through Show_Help.
    Set_Help_Line(Label7);

    // ---- the input boxes: filters, colours, tab order
    using F = Key_Filter;
    // These five can be below zero, such as an intake that opens 5 degrees after top dead centre,
    // entered as -5, so their filter lets a sign through.
    for (rt::TextBox* b : {Text1, Text2, Text3, Text4, Text11}) Wire_Input(b, F::Signed_Decimal);
    for (rt::TextBox* b : {Text5, Text6, Text8, Text9, Text10, Text12, Text13, Text14, Text15, Text18, Text20, Text21,
                           Text22, Text23, Text24, Text27})
        Wire_Input(b, F::Decimal);
    // RPM and the number of cylinders are whole numbers, in keeping with the Fmt_F0 format given
    // to both boxes above.
    Wire_Input(Text17, F::Digits);
    Wire_Input(Text19, F::Digits);
    // Every text box gets one of three colours: Input here, Optional below, Result for the
    // overlap. Many boxes here are also results of some button: Command1 works Text5 out from the
    // events, and Command2 works the events out from Text5.
    for (rt::TextBox* b : {Text1, Text2, Text3, Text4, Text5, Text6, Text8, Text9, Text10, Text11, Text12, Text13, Text20,
                           Text21})
        Apply_Box_Colour(b, Box_Colour::Input);
    for (rt::TextBox* b : {Text14, Text15, Text17, Text18, Text19, Text22, Text23, Text24, Text25, Text27})
        Apply_Box_Colour(b, Box_Colour::Optional);
    Apply_Box_Colour(Text16, Box_Colour::Result);  // the overlap: shown, never typed
    // With no focus policy the box is reached neither by Tab nor by a click, which is also why it
    // is missing from the tab order list below.
    Text16->setFocusPolicy(Qt::NoFocus);
    // The figures the buttons can show: the events, centrelines, advance and
    // overlap are angles that take either sign (an event after its dead centre, a
    // retarded cam, lobes that do not overlap); a duration and the lobe separation
    // are spans of the crank above 0; a lift may be none.
    using D = Result_Domain;
    // The captions here name the side, unlike those on screen, where "Duration" and "CenterLine"
    // each appear twice. A message built from them can then say which box it means.
    const struct {
        rt::TextBox* box;
        D domain;
        const char* caption;
    } domains[] = {
        {Text1, D::Any, "Intake Open BTDC"},       {Text2, D::Any, "Intake Close ABDC"},
        {Text3, D::Any, "Exhaust Open BBDC"},      {Text4, D::Any, "Exhaust Close ATDC"},
        {Text5, D::Any, "Intake CenterLine"},      {Text8, D::Any, "Exhaust CenterLine"},
        {Text11, D::Any, "Advance Retarded (-)"},  {Text16, D::Any, "Over Lap"},
        {Text6, D::Above_Zero, "Intake Duration"}, {Text9, D::Above_Zero, "Exhaust Duration"},
        {Text10, D::Above_Zero, "Lobe Separation Angle"},
        {Text12, D::Zero_Or_Above, "Intake Cam Lift"},   {Text13, D::Zero_Or_Above, "Intake Valve Lift"},
        {Text20, D::Zero_Or_Above, "Exhaust Cam Lift"},  {Text21, D::Zero_Or_Above, "Exhaust Valve Lift"},
    };
    for (const auto& d : domains) Declare_Domain(d.box, d.domain, QString::fromLatin1(d.caption));
    // The intake boxes come first, then the exhaust, the shared values and the buttons. The
    // lashes, the smoothing box and the engine size come last, after Quit.
    QWidget* order[] = {Text1,  Text2,  Text12, Text5,  Text6,  Text13, Text14, Text3,  Text4,  Text20,
                        Text8,  Text9,  Text21, Text22, Text11, Text10, Text15, Text27, Text19, Text17,
                        Command1, Command2, Command3, Command4, Command5, Command6, Command9, Command7, Command8, Read,
                        Command13, Command14, Command10, Command11, Command12, subend, Text23, Text24, Text25, Text18};
    // Each call puts a widget directly after the one before it, so the chain has to be built from
    // front to back. Starting at 1 gives every step a predecessor.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // The opening choice is the intake and "Vel Cam": Option2[2] counts by index, and on screen it
    // is the second button of the cam row.
    Option1[0]->setChecked(true);
    Option2[2]->setChecked(true);
    Check3->Set_Value(1);

    // ---- the help line over options and the smoothing box (buttons and check boxes
    // show their own); hidden over the background and the frame of the functions
    for (auto it = descriptions_.cbegin(); it != descriptions_.cend(); ++it) {
        // The map's keys are pointers to const, which suits lookups from Description_Of, but
        // tracking and the filter change the widget. Only widgets already in descriptions_ at this
        // point are wired; one inserted later would show no help.
        auto* w = const_cast<QWidget*>(it.key());
        // Without tracking, Qt sends mouse moves only while a button is held down, and eventFilter
        // would see little more than the Enter event.
        w->setMouseTracking(true);
        w->installEventFilter(this);
        Other_Descriptions << it.value();
    }
    Hide_Help_Over(this);
    Hide_Help_Over(Frame4);

    // ---- the unit switch: the cam and valve lifts and the lashes are lengths. Each
    // box converts its own figure, so a box that holds no number is left as it is
    // (its shared value, read first where it can be, converts with the unit table).
    units::Window_Units u;
    // Names the check box that switches the units; its click goes through Check1_Click to
    // units::Metric_Box_Click for this form.
    u.metric_box = Check1;
    // Angles, ratios, RPM and the number of cylinders are not listed, because they read the same
    // in both unit systems. A new box that holds a length or a volume has to be added here to be
    // converted.
    u.boxes = {{Text12, &units::Length, nullptr, Fmt_Value}, {Text13, &units::Length, nullptr, Fmt_Value},
               {Text20, &units::Length, nullptr, Fmt_Value}, {Text21, &units::Length, nullptr, Fmt_Value},
               {Text23, &units::Length, nullptr, Fmt_Value}, {Text24, &units::Length, nullptr, Fmt_Value},
               // the engine size: cc in metric
               {Text18, &units::Volume, nullptr, Fmt_Value}};
    // This hook stores the six lift and lash boxes in the shared values. The engine size is in the
    // box list above but is not among the values it reads.
    u.read_boxes = [this] { Read_Lift_Boxes(); };
    // The settings are moved into the unit code, so u must not be used after this line.
    units::Attach(*this, std::move(u));

    // ---- the report box: shown over the whole window by the text reports
    Text38 = new rt::TextArea(QStringLiteral("Text38"), this);
    Wire_Report_Box(Text38,
                    {.Form_Name = QStringLiteral("Form2"), .Empty_Box = true, .Back_Color = QColor(192, 255, 255)});
}

// Build gives the report box no geometry, so it gets its first position here, and later ones
// through Surface_Resized.
void Form2::Form_Load() {
    Standard_Load(Image1);
    Card_Filter_Index = 1;
    Place_Report_Box();
}

// Fits the report box to the surface, leaving two pixels free at the top. A surface 600 high gives
// a box 598 high at y = 2.
void Form2::Place_Report_Box() {
    // Surface_Resized also leads here, so a resize that finds no report box is let pass and
    // nothing is dereferenced.
    if (!Text38) return;
    const QWidget* s = Surface();
    // The clamp is for a very low surface: at a height of 1 the subtraction gives -1, and the box
    // gets height 0.
    Text38->setGeometry(0, 2, s->width(), std::max(0, s->height() - 2));
    // Puts the box above its sibling widgets, which would otherwise be free to cover it.
    Text38->raise();
}

void Form2::Surface_Resized() { Place_Report_Box(); }

// ------------------------------------------------------------ help line

QString Form2::Description_Of(const QWidget* control) const {
    // Buttons and check boxes carry their own text, so they are asked first; options and the
    // smoothing box come from the map. A control that is in neither place gives an empty string.
    if (auto* b = qobject_cast<const rt::CommandButton*>(control)) return b->Description;
    if (auto* c = qobject_cast<const rt::CheckBox*>(control)) return c->Description;
    return descriptions_.value(control);
}

// Shows the help for the widgets Build put the filter on. It only watches: the event always goes
// on to Form's filter, whose answer decides whether the widget still receives it.
bool Form2::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)
        if (auto* w = qobject_cast<QWidget*>(watched); w && descriptions_.contains(w)) Show_Help(descriptions_.value(w));
    return Form::eventFilter(watched, e);
}

// ------------------------------------------------------------ unit switch

void Form2::Check1_Click() { units::Metric_Box_Click(*this); }

// Copies the boxes into the shared values, for the unit switch through u.read_boxes. The plain
// names Cam_Lift and Valve_Lift belong to the intake; the exhaust values carry their own prefix.
void Form2::Read_Lift_Boxes() {
    // It has to be a reference, since a copy would take the figures and lose them on return.
    auto& S = Shared;
    Set(S.Cam_Lift, Text12);
    Set(S.Valve_Lift, Text13);
    Set(S.Exhaust_Cam_Lift, Text20);
    Set(S.Exhaust_Valve_Lift, Text21);
    Set(S.Intake_Lash, Text23);
    Set(S.Exhaust_Lash, Text24);
}

// ------------------------------------------------------------ Quit

void Form2::subend_Click() { Quit(); }

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form2_Start_Figures({
    {&Shared.Intake_Open, 42.5},  // Text1
    {&Shared.Exhaust_Open, 95.5},  // Text3
    {&Shared.Exhaust_Close, 40.5},  // Text4
    {&Shared.Intake_CL, 116.5},  // Text5
    {&Shared.Intake_Duration, 318.0},  // Text6
    {&Shared.Exhaust_CL, 117.5},  // Text8
    {&Shared.Lobe_Sep_Angle, 117.5},  // Text10
    {&Shared.Advance_Retard, 0.0},  // Text11
    {&Shared.Cam_Lift, 0.4},  // Text12
    {&Shared.Exhaust_Cam_Lift, 0.4},  // Text20
    {&Shared.Exhaust_Valve_Lift, 0.6},  // Text21
});
}  // namespace
