// The air / fuel / exhaust window: its layout, the panels with their buttons, the
// help label, the fuel type, the report box, Quit and Form_Load.
#include "airflow/air_fuel_window.h"

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMetaObject>
#include <QMouseEvent>
#include <QObject>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSizePolicy>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QVBoxLayout>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/box_table.h"
#include "common/show_result.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"

namespace {

// A grid column beyond any a panel uses, which takes the spare width.
constexpr int Spare_Column = 40;

struct Panel_Button_Design {
    int index;
    const char* caption;
    const char* description;
    int row;  // of the two rows under "Sub Screens"
};
// The panel buttons of the main screen in their rows, left to right. Index 1
// "Set Lambda Fuel" stands inside the main frame; indexes 2 and 4 do not exist.
const Panel_Button_Design Panel_Buttons_Design[] = {
    {9, "Analyze Flow Data", "Show Analyze Air Flow Data Form.", 0},
    {7, "Exhaust / Header", "Show Exhaust / Header Sizing Data Form.", 0},
    {8, "EFI - Sizing", "Show EFI - Sizing Data Form.", 0},
    {6, "Valve Mach Sizing", "Show Valve / Mach - Sizing Data Form.", 0},
    {5, "Port Time Area", "Show Analyze Port Time Area Form.", 1},
    {3, "Port Flow / CSA", "Show Port Flow / CSA / Choke Form.", 1},
    {0, "Calculators", "Show Calculators Form.", 1},
    {10, "Mass Air Flow", "Show Mass Air Flow Form.", 1},
};


// The formats of the boxes bound to values: the figure each box's own button
// writes. The window's boxes hold US units whatever the switch, so one format
// serves both unit systems. A box that no button writes takes the figure the
// window's opening fills it with, else the parameter file's.
const Box_Formats air_fuel_box_formats(typeid(Form4), {
    // the main screen
    {"Text1", Fmt_Max8},   // engine size: an input
    {"Text2", Fmt_F0},     // "Calculate RPM", the Mach panel's "RPM"
    {"Text3", Fmt_Max8},   // the horsepower estimates, "Calculate", "Max HP"
    {"Text4", Fmt_Max8},   // blower pressure: an input
    {"Text5", Fmt_P2},     // "Carb Size"
    {"Text10", Fmt_F4},    // "Estimate BSFC"
    {"Text11", Fmt_Max8},  // "Estimate VE", "Calculate VE"
    // The airflow conversion's inputs, in inches of water or mm and in CFM or
    // cubic metres as the options say: the value is the figure in US units.
    {"Text15", Fmt_Value, nullptr, -1, Typed_Figure::Converted},
    {"Text16", Fmt_Value},
    {"Text17", Fmt_Value, nullptr, -1, Typed_Figure::Converted},
    {"Text19", Fmt_Max8},  // the airflow estimates
    {"Text20", Fmt_Max8},
    {"Text21", Fmt_Value}, // intake / exhaust ratio: an input
    {"Text27", Fmt_F0},    // the airflow estimates' RPM of maximum power
    {"Text29", Fmt_F0},    // number of cylinders: an input
    // An air/fuel ratio or a lambda: a lambda typed is taken as its ratio.
    {"Text30", Fmt_Value, nullptr, -1, Typed_Figure::Converted},
    {"Text32", Fmt_F0},    // the header's "Peak Torque RPM", "Helmholtz RPM"
    {"Text33", Fmt_Value}, // port diameter: an input
    {"Text35", Fmt_Value}, // filter diameter: an input
    {"Text84", Fmt_Max8},  // compression ratio: an input
    // "Exhaust/Header"
    {"Text22", Fmt_Max8},
    {"Text23", Fmt_Max8},
    {"Text24", Fmt_F0},
    {"Text25", Fmt_Max8},
    {"Text26", Fmt_Value}, // collector diameter: an input
    // "EFI - Injector Sizing"
    {"Text6", Fmt_Max8},   // "Injector Size"
    {"Text8", Fmt_Value},  // fuel pressure: an input
    {"Text9", Fmt_Max8},   // "Needed Press"
    {"Text12", Fmt_Max8},  // "Duty Cycle"
    {"Text13", Fmt_Max8},  // "Change Press"
    {"Text14", Fmt_F0},    // number of injectors: an input
    {"Text28", Fmt_Max8},  // the pump flow of the injector sizes
    {"Text31", Fmt_Max8},  // "Estim Fuel Flow"
    {"Text41", Fmt_Max8},  // "Pulse Width"
    {"Text82", Fmt_Value}, // dead time: an input
    // "Valve Mach Sizing / Helmholtz Tuning"
    {"Text52", Fmt_Max8},  // bore and stroke: inputs
    {"Text53", Fmt_Max8},
    {"Text54", Fmt_F4},    // "Valve Diameter"
    {"Text55", Fmt_F5},    // "Lift"
    {"Text56", Fmt_F5},    // "Mach Number"
    // "Valve - Cam Details": inputs
    {"Text57", Fmt_Max8},
    {"Text64", Fmt_Max8},
    {"Text65", Fmt_Max8},
    {"Text66", Fmt_F0},
    // "Mass Air Flow"
    {"Text71", Fmt_Max8},  // inlet temperature and barometer: inputs
    {"Text79", Fmt_Max8},
    {"Text81", Fmt_Max8},  // "Calculate"
    // "Port Time Area": inputs
    {"Text72", Fmt_Value},
    {"Text73", Fmt_Value},
    {"Text75", Fmt_Value},
    {"Text76", Fmt_Value},
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form4_button_results(typeid(Form4), {
    {"Command1", "Text18"},
    {"Command14", "Text36 Text37"},
    {"Command15", "Text19 Text20 Text27"},
    {"Command16", "Text19 Text20 Text27"},
    {"Command17", "Text3"},
    {"Command18", "Text3"},
    {"Command19", "Text3"},
    {"Command20", "Text3"},
    {"Command24", "Text36 Text37"},
    {"Command26", "Text39"},
    {"Command27", "Text5 Text86"},
    {"Command28", "Text34"},
    {"Command3", "Text81"},
    {"Command33", "Text50() Text51()"},
    {"Command4", "Text81"},
    {"Command46", "Text60() Text61()"},
    {"Command54", "Text3 Text69 Text80 Text81"},
    {"Command6", "Text19 Text20 Text27"},
    {"Command65", "Text11"},
    {"Command66", "Text48() Text49() Text50() Text51()"},
    {"Command8", "Text5 Text86"},
    {"Command82", "Text11"},
    {"Command88", "Text2"},
    {"Command9", "Text34"},
    {"Command99", "Text10"},
    {"CommandF10(0)", "Text100 Text126(0)"},
    {"CommandF10(1)", "Text111 Text126(1)"},
    {"CommandF10(2)", "Text102 Text126(2)"},
    {"CommandF10(3)", "Text101 Text126(2)"},
    {"CommandF10(4)", "Text112 Text126(2)"},
    {"CommandF10(5)", "Text117 Text119"},
    {"CommandF10(6)", "Text118 Text119"},
    {"CommandF10(7)", "Text116 Text119"},
    {"CommandF10(8)", "Text103 Text126(1)"},
    {"CommandF10(9)", "Text110 Text126(1)"},
    {"CommandF2(0)", "Text22"},
    {"CommandF2(1)", "Text22"},
    {"CommandF2(2)", "Text23"},
    {"CommandF2(3)", "Text23"},
    {"CommandF2(4)", "Text23"},
    {"CommandF2(5)", "Text24"},
    {"CommandF2(6)", "Text25"},
    {"CommandF2(7)", "Text38"},
    {"CommandF2(8)", "Text32"},
    {"CommandF3(0)", "Text6 Text7() Text28 Text41"},
    {"CommandF3(1)", "Text3"},
    {"CommandF3(2)", "Text13 Text125"},
    {"CommandF3(3)", "Text9"},
    {"CommandF3(4)", "Text31"},
    {"CommandF3(5)", "Text40"},
    {"CommandF3(6)", "Text41"},
    {"CommandF3(7)", "Text12"},
    {"CommandF3(8)", "Text6 Text7() Text28 Text41"},
    {"CommandF3(9)", "Text6 Text7() Text28"},
    {"CommandF7(0)", "Text56 Text95"},
    {"CommandF7(1)", "Text2"},
    {"CommandF7(10)", "Text34"},
    {"CommandF7(2)", "Text55"},
    {"CommandF7(3)", "Text54"},
    {"CommandF7(4)", "Text56 Text95"},
    {"CommandF7(5)", "Text96"},
    {"CommandF7(6)", "Text56 Text95"},
    {"CommandF7(9)", "Text32"},
    {"Command60", "Text11 Text85"},
    // The checkpoint sort moves the texts of every checkpoint but the first, 0.000.
    {"Command92",
     "Text113(1) Text113(2) Text113(3) Text113(4) Text113(5) Text113(6) Text113(7) Text113(8) "
     "Text113(9) Text113(10) Text113(11) Text113(12) Text113(13) Text113(14) Text113(15) "
     "Text113(16) Text113(17) Text113(18) Text113(19) Text113(20) Text113(21) Text113(22) "
     "Text113(23) Text113(24) Text113(25) Text113(26) Text113(27)"},
    {"Read", "Text42 Text45 Text48() Text49() Text62 Text63 Text70"},
});

}  // namespace

Form4::Form4() : rt::Form("Form4", "Air / Fuel / Exhaust Calculator") {
    Screenshot_Name = QStringLiteral("AirFuel");
    Build();
    // Its boxes hold US units whatever the program's switch.
    units::Keep_US_Units(*this);
}

void Form4::Build() {
    Build_Main_Screen();
    Build_Panels();
    Build_Boxes();
    Build_Choices();
    Build_EFI_Buttons();
    Build_Mass_Air_Buttons();
    Build_Estimate_Buttons();
    Build_Report_Buttons();
    Build_Flow_Bench_Buttons();
    Build_Port_Sizing();
    Build_Analysis();

    // The report box covers the whole window when a report is shown.
    Text78 = new rt::TextArea("Text78", this);
    Text78->setLineWrapMode(QPlainTextEdit::NoWrap);
    Wire_Report_Box(Text78, {.Form_Name = QStringLiteral("Form4"),
                             .Font_Size = [this] { return Print_Font_Size; },
                             .Back_Color = QColor(192, 255, 255)});
    Text78->hide();
    // Over the whole window when shown, whatever panels are open.
    body().grid()->addWidget(Text78, 0, 0);

    Set_Caption_Fonts();
}

void Form4::Set_Caption_Fonts() {
    const QList<rt::Frame*> frames = findChildren<rt::Frame*>();
    // The controls inside a frame keep the font they have now, whatever the
    // frame's own font becomes.
    for (rt::Frame* f : frames) {
        for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<rt::Frame*>(w)) continue;
            QFont own = w->font();
            own.setFamilies(own.families().isEmpty() ? QStringList{own.family()} : own.families());
            own.setPointSizeF(own.pointSizeF());
            own.setWeight(own.weight());
            own.setItalic(own.italic());
            w->setFont(own);
        }
    }
    QFont caption(QStringLiteral("MS Sans Serif"));
    caption.setPointSizeF(9.75);
    caption.setBold(true);
    for (rt::Frame* f : frames) f->setFont(caption);
}

// ------------------------------------------------------------ main screen

void Form4::Build_Main_Screen() {
    // The main screen fills the window's one cell; the panels lie over it in the
    // same cell, each at its own size.
    auto* screen = new QWidget(this->body().host());
    screen->setObjectName(QStringLiteral("Main_Screen"));
    auto* screen_grid = new QGridLayout(screen);
    screen_grid->setContentsMargins(0, 0, 0, 0);
    screen_grid->setVerticalSpacing(2);
    this->body().grid()->addWidget(screen, 0, 0, Qt::AlignTop);
    rt::Grid_Builder body(screen, screen_grid);

    // Left: the main frame (its boxes come from the box tables), the panel
    // buttons under "Sub Screens" and the help label.
    panels_.reserve(32);  // builders are handed out by reference while frames are added
    rt::Grid_Builder main = body.frame("Frame1", "Air Fuel Flow Details", &Frame1);
    panels_.push_back({Frame1, main, nullptr});

    auto* rows = new QWidget(body.host());
    auto* rows_grid = new QGridLayout(rows);
    rows_grid->setContentsMargins(0, 0, 0, 0);
    auto* heading = new rt::Label("Label1", "Sub Screens", rows);
    rt::Set_Index(heading, 62);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    rows_grid->addWidget(heading, 0, 0, 2, 1);
    int in_row[2] = {0, 0};
    for (const Panel_Button_Design& d : Panel_Buttons_Design) {
        auto* b = new rt::CommandButton("Command35", QString::fromLatin1(d.caption), rows);
        rt::Set_Index(b, d.index);
        b->Description = QString::fromLatin1(d.description);
        b->Click = [this, i = d.index] { Command35_Click(i); };
        b->MouseMove = [this] { Show_Help_Label(QString()); };
        rows_grid->addWidget(b, d.row, 1 + in_row[d.row]++);
        Command35[size_t(d.index)] = b;
        if (d.index == 3) {
            // "&Valve Sizing" shares the second row, between "Port Flow / CSA" and "Calculators".
            auto* v = new rt::CommandButton("Command50", "&Valve Sizing", rows);
            rt::Set_Index(v, 2);
            v->Click = [this] { Command50_Click(2); };
            rows_grid->addWidget(v, d.row, 1 + in_row[d.row]++);
            Command50[2] = v;
        }
    }
    body.place(rows);

    Label7 = body.label("Label7");
    Label7->setAutoFillBackground(true);
    QPalette yellow = Label7->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    Label7->setPalette(yellow);
    Label7->setFont(bold);
    Label7->hide();
    Set_Help_Line(Label7);

    // Right: the column of calculation buttons, Quit and the logo.
    body.next_column();
    auto* column = new QWidget(body.host());
    calc_buttons_ = new QGridLayout(column);
    screen_columns_.push_back(column);
    calc_buttons_->setContentsMargins(0, 0, 0, 0);
    calc_buttons_->setRowStretch(14, 1);  // the buttons stay together at the top
    body.place(column);
    Command8 = new rt::CommandButton("Command8", "Carb Size", column);
    Command8->Description =
        QStringLiteral("Calculate Carburetor Size in CFM. Using Engine Size, Rpm, and Volumetric Efficiency");
    Command8->Click = [this] { Command8_Click(); };
    Command27 = new rt::CommandButton("Command27", "Carb Size w BP", column);
    Command27->Description = QStringLiteral(
        "Calculate Carburetor Size in CFM. Using Engine Size, RPM, and Blower Pressure -- in 2.1.4 Volumetric "
        "Efficiency was added. To get same results as previous versions use VE of 1");
    Command27->Click = [this] { Command27_Click(); };
    // Rows 0 and 1; the airflow, horsepower, runner, alcohol, VE and BSFC
    // buttons take rows 2 to 13 of the same column.
    calc_buttons_->addWidget(Command8, 0, 0);
    calc_buttons_->addWidget(Command27, 1, 0);
    for (rt::CommandButton* b : {Command8, Command27}) b->MouseMove = [this] { Show_Help_Label(QString()); };
    body.grid()->setRowStretch(1, 1);
    subend = new rt::CommandButton("subend", "&Quit", body.host());
    subend->Click = [this] { subend_Click(); };
    body.place(subend);
    Image1 = body.image("Image1");

    // The mouse over the window background hides the help label.
    Hide_Help_Over(this);
}

// ------------------------------------------------------------ panels

Form4::Panel_Parts& Form4::Add_Panel(rt::Frame** Member, const QString& Name, const QString& Caption,
                                     Panel_Place Place, int Done_Index) {
    auto* frame = new rt::Frame(Name, Caption, body().host());
    frame->setAutoFillBackground(true);  // a shown panel covers what lies beneath
    // A panel takes at least the height its layout asks for (its width may give
    // way down to its layout's minimum), and the window keeps room for it while
    // it is hidden, so showing it never moves or grows the window.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(policy);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    auto* boxes = new QWidget(frame);
    auto* boxes_grid = new QGridLayout(boxes);
    boxes_grid->setContentsMargins(0, 0, 0, 0);
    boxes_grid->setVerticalSpacing(2);
    boxes_grid->setColumnStretch(Spare_Column, 1);  // boxes keep their width at the left
    layout->addWidget(boxes);
    auto* buttons = new QWidget(frame);
    auto* buttons_grid = new QGridLayout(buttons);
    buttons_grid->setContentsMargins(0, 0, 0, 0);
    buttons_grid->setColumnStretch(Spare_Column, 1);
    layout->addWidget(buttons);
    if (Done_Index >= 0) {
        auto* done_row = new QHBoxLayout();
        done_row->addStretch(1);
        auto* done = new rt::CommandButton("Command91", Done_Index == 2 ? "Done" : "&Done", frame);
        rt::Set_Index(done, Done_Index);
        done->Click = [this, Done_Index] { Command91_Click(Done_Index); };
        done_row->addWidget(done);
        layout->addLayout(done_row);
        Command91[size_t(Done_Index)] = done;
    }
    frame->hide();
    frame->installEventFilter(this);  // shown, hidden, moved: its width at the right changes
    Declare_Part(frame);
    const Qt::Alignment align = Place == Panel_Place::Whole_Width ? Qt::AlignTop
                                : Place == Panel_Place::Right    ? Qt::AlignTop | Qt::AlignRight
                                : Place == Panel_Place::Middle   ? Qt::AlignTop | Qt::AlignHCenter
                                                                 : Qt::AlignTop | Qt::AlignLeft;
    body().grid()->addWidget(frame, 0, 0, align);
    *Member = frame;
    panels_.push_back({frame, rt::Grid_Builder(boxes, boxes_grid), buttons_grid, Place});
    return panels_.back();
}

void Form4::Build_Panels() {
    // Order of the list is the stacking order, the last one on top.
    using P = Panel_Place;
    Add_Panel(&Frame12, "Frame12", "Valve - Cam Details", P::Whole_Width, 5);
    Add_Panel(&Frame11, "Frame11", "Air Flow Details", P::Whole_Width, 9);
    Add_Panel(&Frame10, "Frame10", "Calculators", P::Right, 0);
    Add_Panel(&Frame15, "Frame15", "Port Flow / CSA", P::Right, 3);
    Add_Panel(&Frame7, "Frame7", "Valve Mach Sizing / Helmholtz Tuning", P::Right, 6);
    Add_Panel(&Frame2, "Frame2", "Exhaust/Header", P::Right, 7);
    Add_Panel(&Frame3, "Frame3", "EFI - Injector Sizing", P::Right, 8);
    Add_Panel(&Frame13, "Frame13", "Mass Air Flow", P::Right, 10);
    Add_Panel(&Frame9, "Frame9", "Port Time Area", P::Right, -1);
    Add_Panel(&Frame17, "Frame17", "Cam Lift Duration - Table", P::Right, -1);
    Add_Panel(&Frame8, "Frame8", "Valve and Throat Sizing", P::Whole_Width, 4);
    Add_Panel(&Frame16, "Frame16", "Graphing Options", P::Left, 2);
    Add_Panel(&Frame18, "Frame18", "Select Fuel Type for Use with Lambda Value", P::Right, 1);

    // "&Valve Sizing" on the cam and flow-bench panels, "Graphing" on the cam panel.
    Command50[0] = Panel_Button(Frame12, 0, 0, "Command50", "&Valve Sizing", QString(), [this] { Command50_Click(0); });
    rt::Set_Index(Command50[0], 0);
    Command50[1] = Panel_Button(Frame11, 0, 0, "Command50", "&Valve Sizing", QString(), [this] { Command50_Click(1); });
    rt::Set_Index(Command50[1], 1);
    Command69 = Panel_Button(Frame12, 0, 1, "Command69", "Graphing", QString(), [this] { Command69_Click(); });

    // The frames whose background hides the help label when the mouse moves over it.
    for (rt::Frame* f : {Frame1, Frame2, Frame3, Frame7, Frame10, Frame11, Frame12, Frame13, Frame15})
        Hide_Help_Over(f);
}

QGridLayout* Form4::Panel_Buttons(rt::Frame* Panel) const {
    const Panel_Parts* p = Parts_Of(Panel);
    return p ? p->Buttons : nullptr;
}

const Form4::Panel_Parts* Form4::Parts_Of(const rt::Frame* Frame) const {
    for (const Panel_Parts& p : panels_)
        if (p.Frame == Frame) return &p;
    return nullptr;
}

rt::Grid_Builder& Form4::Boxes_Of(rt::Frame* Frame) {
    for (Panel_Parts& p : panels_)
        if (p.Frame == Frame) return p.Boxes;
    // Every frame that holds boxes is registered where it is built.
    throw std::logic_error("frame without a box builder");
}

rt::CommandButton* Form4::Panel_Button(rt::Frame* Panel, int Row, int Column, const QString& Name,
                                       const QString& Caption, const QString& Description, rt::Event Click) {
    QGridLayout* grid = Panel_Buttons(Panel);
    auto* b = new rt::CommandButton(Name, Caption, grid->parentWidget());
    b->Description = Description;
    b->Click = std::move(Click);
    if (!Description.isEmpty()) b->MouseMove = [this] { Show_Help_Label(QString()); };
    grid->addWidget(b, Row, Column);
    return b;
}

// ------------------------------------------------------------ load and Quit

void Form4::Form_Load() {
    // Centred once its size is known: the main screen with room for every panel.
    Standard_Load(Image1);
    Print_Font_Size = 10;
    Max_Graph_Lift = 1.7;
    Flow_Filter_Index = 1;
    Load_Intake_Stems();
    Load_Exhaust_Stems();
    Combo1->Set_Text(Text43->Text());
    Combo2->Set_Text(Text46->Text());
    for (const QString& item : Lift_Step_Items()) Combo3->AddItem(item);
    for (const QString& item : Scale_Size_Items()) Combo4->AddItem(item);
    Shared.Calculate_Every_Lift = 0.025;
    Shared.Scale_Size = 1.0;
    for (const QString& item : Scale_Size_2_Items()) Combo5->AddItem(item);
    for (rt::ComboBox* c : {Combo3, Combo4, Combo5}) c->setCurrentIndex(-1);  // no item chosen at load
    Shared.Scale_Size_2 = 1.0;
    Stoich_AFR = 14.7;
    Duty_Cycle_Warning = QStringLiteral("Warning! Duty Cycle is Greater Than 95%");
    Pulse_Width_Warning = QStringLiteral("Warning! Pulse Width is to Great for Entered RPM");
    Last_Flow_Graph = 0;
}

const QStringList& Form4::Lift_Step_Items() {
    static const QStringList items = {"0.100", "0.050", "0.025", "0.010", "0.005"};
    return items;
}

const QStringList& Form4::Scale_Size_Items() {
    static const QStringList items = {"1.00", "0.75", "0.60", "0.50", "0.45", "0.40", "0.35", "0.30",
                                      "0.25", "0.20", "0.15", "0.10", "0.075", "0.05", "0.025"};
    return items;
}

const QStringList& Form4::Scale_Size_2_Items() {
    static const QStringList items = {"5.000", "4.000", "3.000", "2.000", "1.000", "0.750", "0.667",
                                      "0.500", "0.333", "0.250", "0.100", "0.075", "0.067", "0.050",
                                      "0.033", "0.025", "0.010", "0.009", "0.008", "0.007", "0.006",
                                      "0.005", "0.004", "0.003", "0.002", "0.001"};
    return items;
}

void Form4::subend_Click() { Quit(); }

// ------------------------------------------------------------ panels shown and hidden

namespace {
rt::Frame* Form4::* const Panel_Of_Index[11] = {
    &Form4::Frame10, &Form4::Frame18, &Form4::Frame16, &Form4::Frame15, &Form4::Frame8,  &Form4::Frame12,
    &Form4::Frame7,  &Form4::Frame2,  &Form4::Frame3,  &Form4::Frame11, &Form4::Frame13,
};
}  // namespace

void Form4::Command35_Click(int Index) {
    // Indexes 2 and 4 have no button: their panels are shown by other buttons.
    if (Index < 0 || Index > 10 || Index == 2 || Index == 4) return;
    rt::Frame* panel = this->*Panel_Of_Index[Index];
    if (panel == Frame11 || panel == Frame12) Tables();  // their cells are built by the first show
    panel->show();
    panel->raise();
    if (Text78->isVisible()) Text78->raise();
}

void Form4::Command91_Click(int Index) {
    if (Index < 0 || Index > 10) return;
    (this->*Panel_Of_Index[Index])->hide();
}

void Form4::Command50_Click(int) {
    Frame8->show();
    Frame8->raise();
}

void Form4::Command69_Click() {
    Frame16->show();
    Frame16->raise();
}

// ------------------------------------------------------------ help label

void Form4::Show_Help_Label(const QString& Text) {
    // A control that passes no text has shown its own description already, or
    // hidden the line where it has none (Show_Help): the line stays as it is,
    // neither an empty strip nor another control's description.
    if (!Text.isEmpty()) Show_Help(Text);
}

void Form4::Form_MouseMove() { Hide_Help(); }

void Form4::Widen_Later() {
    if (widen_pending_) return;
    widen_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            widen_pending_ = false;
            Widen_Right_Panels();
        },
        Qt::QueuedConnection);
}

void Form4::Widen_Right_Panels() {
    QWidget* host = body().host();
    // A panel at the right reaches left to the edge of the main-screen column it
    // would cut, so the columns beneath it are covered whole.
    bool widened = false;
    for (const Panel_Parts& p : panels_) {
        if (p.Place != Panel_Place::Right || p.Frame->isHidden()) continue;
        const int natural = p.Frame->layout()->totalSizeHint().width();
        int left = host->width() - natural;
        for (QWidget* c : screen_columns_) {
            const QRect r(c->mapTo(host, QPoint(0, 0)), c->size());
            if (r.left() < left && left <= r.right()) left = r.left();
        }
        // Over the first column it covers the main frame whole, caption and all.
        int first = host->width();
        for (QWidget* c : screen_columns_) first = std::min(first, c->mapTo(host, QPoint(0, 0)).x());
        if (left <= first) left = 0;
        const int width = std::max(natural, host->width() - left);
        if (p.Frame->minimumWidth() != width) p.Frame->setMinimumWidth(width), widened = true;
    }
    if (widened) body().grid()->activate();
}

bool Form4::eventFilter(QObject* watched, QEvent* e) {
    // The table panels shown another way than by their buttons build their cells too.
    if (e->type() == QEvent::Show && (watched == Frame11 || watched == Frame12)) Tables();
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        if (auto* f = qobject_cast<rt::Frame*>(watched); f && f->parentWidget() == body().host()) Widen_Later();
        break;
    default:
        break;
    }
    // The stem lists (their typing passes the decimal filter, as they are built):
    // leaving a list copies its stem value into the hidden stem box.
    for (rt::ComboBox* list : {Combo1, Combo2}) {
        if (!list || watched != list->lineEdit()) continue;
        if (e->type() == QEvent::FocusOut) {
            rt::Guard([this, list] { list == Combo1 ? Combo1_LostFocus() : Combo2_LostFocus(); });
        }
        return Form::eventFilter(watched, e);
    }
    // The report sizes and the flow bench's modes describe themselves like the buttons.
    if (e->type() == QEvent::MouseMove) {
        if (auto* o = qobject_cast<rt::OptionButton*>(watched))
            rt::Guard([this, o] { Show_Help_Label(o->property("Description").toString()); });
    }
    return Form::eventFilter(watched, e);
}

// ------------------------------------------------------------ fuel type

void Form4::Option7_Click(int Index) { Stoich_AFR = airflow::Fuel_Stoich_AFR(Index); }

// ------------------------------------------------------------ report box

void Form4::Show_Report() {
    Show_Report_Box(Text78);
    Text78->raise();
}

bool Form4::Show_Result(rt::TextBox* Box, bool Ok, const double& Value, QString (*Fmt)(double)) {
    // A box that takes typing is read by other buttons as an input: a figure that
    // could not be computed, or one outside what the box can show, leaves it with
    // the text it had.
    const bool shown = Box->Locked() ? ::Show_Result(Box, Ok, Value, Fmt) : ::Show_Input_Result(Box, Ok, Value, Fmt);
    if (!shown) Refuse_Result();
    return shown;
}

bool Form4::Refuse_Result() {
    if (Result_Step* step = Result_Step::Current()) step->Refuse();
    return false;
}
