// The port timing window: its build, reading the engine boxes, the volume and
// revolution-time helpers, the metric switch and Quit.
#include "twostroke/port_timing_window.h"

#include <QColor>
#include <QGridLayout>
#include <QPalette>
#include <QSizePolicy>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <memory>
#include <utility>

#include "common/box_table.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/start_figures.h"
#include "common/unit_factors.h"
#include "common/show_result.h"
#include "common/unit_switch.h"
#include "twostroke/step_inputs.h"

using rt::Set;
using namespace twostroke;

namespace {

using F = Key_Filter;
using C = Box_Colour;
using D = Result_Domain;
// The boxes of the upper block, row by row, four columns each, with the figures
// a result can show.
const Box_Design<Form18> Upper_Boxes[] = {
    {&Form18::Text1, "Text1", "Bore", F::Decimal, "4.000", C::Optional},
    {&Form18::Text3, "Text3", "Stroke", F::Decimal, "3.25", C::Optional},
    {&Form18::Text4, "Text4", "Rod Length", F::Decimal, "5.7", C::Optional},
    {&Form18::Text20, "Text20", "Compression Ratio", F::Decimal, "10.1", C::Input, -1, D::Above_One},
    {&Form18::Text5, "Text5", "Engine RPM", F::Digits, "6500", C::Optional},
    {&Form18::Text10, "Text10", "Piston to Deck Clearance", F::Signed_Decimal, ".016", C::Optional},
    {&Form18::Text22, "Text22", "Time 1 Rev in Milli Seconds", F::None, "9.2308", C::Result, -1, D::Above_Zero},
    {&Form18::Text21, "Text21", "Dynamic Comp Ratio", F::Decimal, "4.917", C::Input, -1, D::Above_One},
    {&Form18::Text29, "Text29", "Swept/Cylinder Volume", F::None, "40.84", C::Result, -1, D::Above_Zero},
    {&Form18::Text30, "Text30", "Effective Cylinder Volume", F::None, "17.58", C::Result, -1, D::Zero_Or_Above},
    {&Form18::Text31, "Text31", "Trapped Volume", F::None, "53.14", C::Result, -1, D::Above_Zero},
    {&Form18::Text32, "Text32", "Horse Power", F::Decimal, "55.5", C::Optional},
    {&Form18::Text37, "Text37", "Squish Ratio", F::Decimal, "0.53", C::Optional},
    {&Form18::Text36, "Text36", "Squish Area", F::None, "6.66", C::Result, -1, D::Zero_Or_Above},
    {&Form18::Text35, "Text35", "Piston  / Cylinder Area", F::None, "12.566", C::Result, -1, D::Above_Zero},
    {&Form18::Text33, "Text33", "BMEP", F::Decimal, "82.79", C::Input, -1, D::Above_Zero},
    {&Form18::Text38, "Text38", "Squish Clearance", F::Decimal, "0.047244", C::Optional},
    {&Form18::Text39, "Text39", "Squish Volume", F::None, "2.309", C::Result, -1, D::Zero_Or_Above},
    {&Form18::Text40, "Text40", "Bowl Diameter", F::None, "2.309", C::Result, -1, D::Zero_Or_Above},
    {&Form18::Text34, "Text34", "Average Piston Speed", F::None, "3520.83", C::Result, -1, D::Above_Zero},
    {&Form18::Text41, "Text41", "Max. Squish Velocity", F::None, "137.67", C::Result, -1, D::Above_Zero},
    {&Form18::Text42, "Text42", "Max. Squish Velocity Degrees", F::None, "9.7", C::Result, -1, D::Any},
    {&Form18::Text43, "Text43", "Inlet TA", F::None, "0.1089", C::Result, -1, D::Above_Zero},
    {&Form18::Text44, "Text44", "Exhaust TA", F::None, "0.1089", C::Result, -1, D::Above_Zero},
    {&Form18::Text50, "Text50", "Number of Cylinders", F::Digits, "1", C::Optional},
    {&Form18::Text49, "Text49", "Mean. Squish Velocity", F::None, "49.0", C::Result, -1, D::Above_Zero},
    {&Form18::Text45, "Text45", "Blowdown TA", F::None, "0.1089", C::Result, -1, D::Above_Zero},
    {&Form18::Text46, "Text46", "Transfer TA", F::None, "0.1089", C::Result, -1, D::Above_Zero},
};

// The formats of the boxes bound to values: the figure each box's own button
// writes, the same in US and in metric units (Fmt_Max8, as the unit switch
// writes them too); the inputs no button writes show the opening fill's figure.
const Box_Formats port_timing_box_formats(typeid(Form18), {
    {"Text1", Fmt_Max8},   // Bore
    {"Text3", Fmt_Max8},   // Stroke
    {"Text4", Fmt_Max8},   // Rod Length
    {"Text5", Fmt_F0},     // Engine RPM
    {"Text10", Fmt_Max8},  // Piston to Deck Clearance
    {"Text20", Fmt_Max8},  // Compression Ratio: "Comp Ratio"
    {"Text21", Fmt_Max8},  // Dynamic Comp Ratio: "Dynamic CR"
    {"Text32", Fmt_Max8},  // Horse Power
    {"Text33", Fmt_Max8},  // BMEP: "BMEP"
    {"Text50", Fmt_F0},    // Number of Cylinders
    {"Text48", Fmt_Max8},  // exhaust port distance: "Exhaust Port Dist"
    {"Text8", Fmt_Max8},   // boost port distance: "Boost Port Dist"
    {"Text13", Fmt_Max8},  // transfer port distance: "Transfer Port Dist"
    {"Text47", Fmt_Max8},  // exhaust opening degrees: "Exhaust Duration"
    {"Text9", Fmt_Max8},   // boost opening degrees: "Boost Duration"
    {"Text14", Fmt_Max8},  // transfer opening degrees: "Transfer Duration"
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form18_button_results(typeid(Form18), {
    {"Command1", "Text48"},
    {"Command10", "Text48"},
    {"Command11", "Text26 Text29 Text51"},
    {"Command12", "Text27 Text29 Text52"},
    {"Command13", "Text28 Text29 Text53"},
    {"Command14", "Text29 Text33 Text34"},
    {"Command15", "Text29 Text35 Text36 Text40"},
    {"Command16", "Text39"},
    {"Command17", "Text21 Text29 Text30 Text31 Text35 Text36 Text39 Text40 Text41 Text42 Text48 Text49"},
    {"Command18", "Text43 Text44 Text45 Text46"},
    {"Command19", "Text29 Text33 Text34 Text43 Text44 Text45 Text46"},
    {"Command2", "Text2 Text6 Text22 Text47"},
    {"Command20", "Text21 Text29 Text30 Text31 Text35 Text36 Text39 Text40 Text41 Text42 Text48 Text49"},
    {"Command21", "Text21 Text29 Text30 Text31 Text35 Text36 Text39 Text40 Text41 Text42 Text48 Text49"},
    {"Command22", "Text21 Text29 Text30 Text31 Text35 Text36 Text39 Text40 Text41 Text42 Text48 Text49"},
    {"Command3", "Text8"},
    {"Command4", "Text9 Text11 Text12 Text22"},
    {"Command5", "Text13"},
    {"Command6", "Text14 Text15 Text16 Text22"},
    {"Command7", "Text17 Text18 Text19 Text22"},
    {"Command8", "Text21 Text29 Text30 Text31"},
    {"Command9", "Text20"},
});

// The port table: one row per port, seven columns (distance, opening angle,
// duration, open time, total port area, time-area, angle-area), with the figures
// each can show: a distance from the top of the cylinder, an opening angle, a
// duration and an open time are 0 or above (a port at the top or at the bottom of
// the travel); an area and a time-area are above 0.
struct Table_Box {
    rt::TextBox* Form18::*member;
    const char* name;
    Key_Filter filter;
    const char* text;
    Box_Colour colour;
    Result_Domain domain;
    const char* caption;  // names the box in a message
};
const Table_Box Port_Boxes[3][7] = {
    {{&Form18::Text48, "Text48", F::Decimal, "1.399", C::Input, D::Zero_Or_Above, "Distance to Port from Top of Cylinder"},
     {&Form18::Text47, "Text47", F::Decimal, "74.125", C::Input, D::Zero_Or_Above, "Crank Degrees ATDC - Open"},
     {&Form18::Text2, "Text2", F::None, "211.749", C::Result, D::Zero_Or_Above, "Duration Degrees"},
     {&Form18::Text6, "Text6", F::None, "5.4295", C::Result, D::Zero_Or_Above, "Time Port open in Milli Seconds"},
     {&Form18::Text23, "Text23", F::Decimal, "4.309", C::Optional, D::Above_Zero, "Total Port Area"},
     {&Form18::Text26, "Text26", F::None, "0.2255", C::Result, D::Above_Zero, "Port Time Area"},
     {&Form18::Text51, "Text51", F::None, "8.7957", C::Result, D::Above_Zero, "Angle Area"}},
    {{&Form18::Text8, "Text8", F::Decimal, "1.499", C::Input, D::Zero_Or_Above, "Distance to Port from Top of Cylinder"},
     {&Form18::Text9, "Text9", F::Decimal, "77.516", C::Input, D::Zero_Or_Above, "Crank Degrees ATDC - Open"},
     {&Form18::Text11, "Text11", F::None, "204.967", C::Result, D::Zero_Or_Above, "Duration Degrees"},
     {&Form18::Text12, "Text12", F::None, "5.25557", C::Result, D::Zero_Or_Above, "Time Port open in Milli Seconds"},
     {&Form18::Text24, "Text24", F::Decimal, "3.984", C::Optional, D::Above_Zero, "Total Port Area"},
     {&Form18::Text27, "Text27", F::None, "0.2018", C::Result, D::Above_Zero, "Port Time Area"},
     {&Form18::Text52, "Text52", F::None, "7.872", C::Result, D::Above_Zero, "Angle Area"}},
    {{&Form18::Text13, "Text13", F::Decimal, "1.599", C::Input, D::Zero_Or_Above, "Distance to Port from Top of Cylinder"},
     {&Form18::Text14, "Text14", F::Decimal, "80.917", C::Input, D::Zero_Or_Above, "Crank Degrees ATDC - Open"},
     {&Form18::Text15, "Text15", F::None, "198.165", C::Result, D::Zero_Or_Above, "Duration Degrees"},
     {&Form18::Text16, "Text16", F::None, "5.0812", C::Result, D::Zero_Or_Above, "Time Port open in Milli Seconds"},
     {&Form18::Text25, "Text25", F::Decimal, "2.217", C::Optional, D::Above_Zero, "Total Port Area"},
     {&Form18::Text28, "Text28", F::None, "0.1086", C::Result, D::Above_Zero, "Port Time Area"},
     {&Form18::Text53, "Text53", F::None, "4.235", C::Result, D::Above_Zero, "Angle Area"}},
};
const char* const Port_Headings[7] = {
    "Distance to Port from Top of Cylinder", "Crank Degrees ATDC - Open", "Duration Degrees ",
    "Time Port open in Milli Seconds", "Total Port Area Inch^2 / cm^2", "Port Time Area cm^2/cm^3 Milli seconds",
    "Angle Area deg cm^2/cm^3"};
const char* const Port_Captions[3] = {"Exhaust ", "Boost", "Transfer"};

struct Button_Design {
    rt::CommandButton* Form18::*member;
    const char* name;
    const char* caption;
    const char* description;
    void (Form18::*click)();
};
const char* const Squish_Graph_Description =
    "Graph Squish Velocity by Degree from Bore, Stroke, Rod Length, Compression Ratio, RPM, Exhaust Crank Degrees "
    "ATDC - Open, Squish Ratio, and Squish Clearance.";
// The column of buttons at the right edge, top to bottom.
const Button_Design Column_Buttons[] = {
    {&Form18::Command1, "Command1", "E&xhaust Port Dist",
     "Calculate Exhaust Piston Travel, using Stroke, Rod Length and Crank Degrees Rotation.", &Form18::Command1_Click},
    {&Form18::Command2, "Command2", "&Exhaust Duration",
     "Calculate Exhaust Duration in Degrees / Crank Degrees ATDC it Opens / Time Port Open in Milli Seconds, using "
     "RPM, Stroke, Rod Length, Deck Clearance and the Distance the Top of the Exhaust Port is from The Top of the "
     "Cylinder.",
     &Form18::Command2_Click},
    {&Form18::Command3, "Command3", "B&oost Port Dist",
     "Calculate Boost Piston Travel, using Stroke, Rod Length and Crank Degrees Rotation.", &Form18::Command3_Click},
    {&Form18::Command4, "Command4", "&Boost Duration",
     "Calculate Boost Duration in Degrees / Crank Degrees ATDC it Opens / Time Port Open in Milli Seconds, using RPM, "
     "Stroke, Rod Length, Deck Clearance and the Distance the Top of the Boost Port is from The Top of the Cylinder.",
     &Form18::Command4_Click},
    {&Form18::Command5, "Command5", "T&ransfer Port Dist",
     "Calculate Transfer Piston Travel, using Stroke, Rod Length and Crank Degrees Rotation.",
     &Form18::Command5_Click},
    {&Form18::Command6, "Command6", "&Transfer Duration",
     "Calculate Transfer Duration in Degrees / Crank Degrees ATDC it Opens / Time Port Open in Milli Seconds, using "
     "RPM, Stroke, Rod Length, Deck Clearance and the Distance the Top of the Transfer Port is from The Top of the "
     "Cylinder.",
     &Form18::Command6_Click},
    {&Form18::Command7, "Command7", "B&lowdown",
     "Calculate Blowdown Degrees / Time in Milli Seconds, using RPM, Exhaust Degrees ATDC and Transfer Degrees ATDC.",
     &Form18::Command7_Click},
    {&Form18::Command8, "Command8", "&Dynamic CR",
     "Calculate Dynamic Compression Ratio and Trapped Volume from Compression Ratio, Bore, Stroke, Distance to "
     "Exhaust Port from top of Cylinder, and Piston to Deck Clearance.",
     &Form18::Command8_Click},
    {&Form18::Command9, "Command9", "&Comp Ratio",
     "Calculate Compression Ratio from Dynamic Compression Ratio, Stroke, Distance to Exhaust Port from top of "
     "Cylinder, and Piston to Deck Clearance.",
     &Form18::Command9_Click},
    {&Form18::Command10, "Command10", "Ex&haust Port D2",
     "Calculate Distance to Exhaust Port from top of Cylinder from Compression Ratio from Dynamic Compression Ratio, "
     "Stroke, and Piston to Deck Clearance.",
     &Form18::Command10_Click},
    {&Form18::Command11, "Command11", "Exh&aust Port TA",
     "Calculate Exhaust Port Time Area and Angle Area, using Stroke, Bore, Time Port open in Milli Seconds and Total "
     "Port Area.",
     &Form18::Command11_Click},
    {&Form18::Command12, "Command12", "Boo&st Port TA",
     "Calculate Boost Port Time Area nad Angle Area, using Stroke, Bore, Time Port open in Milli Seconds and Total "
     "Port Area.",
     &Form18::Command12_Click},
    {&Form18::Command13, "Command13", "Tr&ansfer Port TA",
     "Calculate Transfer Port Time Area and Angle Area, using Stroke, Bore, Time Port open in Milli Seconds and Total "
     "Port Area.",
     &Form18::Command13_Click},
    {&Form18::Command14, "Command14", "B&MEP",
     "Calculate Average Piston Speed, and BMEP from Horsepower, number of cylinders, Bore, Stroke and RPM.",
     &Form18::Command14_Click},
    {&Form18::Command15, "Command15", "&Squish Area", "Calculate Squish and Piston areas from Bore and Squish Ratio.",
     &Form18::Command15_Click},
    {&Form18::Command16, "Command16", "S&quish Volume",
     "Calculate Squish Volume from Squish Areas and Squish Clearance.", &Form18::Command16_Click},
    {&Form18::Command17, "Command17", "Max. Squish Vel.",
     "Calculate Max Squish Velocity and at what Degrees by every .01 Degrees from Bore, Stroke, Rod Length, "
     "Compression Ratio, RPM, Exhaust Crank Degrees ATDC - Open, Squish Ratio, and Squish Clearance.",
     &Form18::Command17_Click},
    {&Form18::Command20, "Command20", "Max. Squish Vel.",
     "Calculate Max Squish Velocity and at what Degrees by Degree from Bore, Stroke, Rod Length, Compression Ratio, "
     "RPM, Exhaust Crank Degrees ATDC - Open, Squish Ratio, and Squish Clearance.",
     &Form18::Command20_Click},
};
// The row of buttons under the port table (Quit follows them).
const Button_Design Row_Buttons[] = {
    {&Form18::Command21, "Command21", "Graph MSV 1", Squish_Graph_Description, &Form18::Command21_Click},
    {&Form18::Command22, "Command22", "Graph MSV 2 +", Squish_Graph_Description, &Form18::Command22_Click},
    {&Form18::Command18, "Command18", "TA's from BMEP",
     "Estimate Inlet TA, Exhaust TA, Transfer TA, and Blowdown TA from BMEP.", &Form18::Command18_Click},
    {&Form18::Command19, "Command19", "TA's from HP",
     "Estimate Inlet TA, Exhaust TA, Transfer TA, and Blowdown TA from HP, number of cylinders, RPM, and Engine "
     "Size.",
     &Form18::Command19_Click},
};

// ---- the window's own kinds of unit
constexpr int Box_Width = 73;  // every number box, pixels (1095 twips)
constexpr double Square_CM_Per_Square_Inch = 6.4516;
constexpr double Cubic_Inch_Per_CC = 1 / units::factor::CC_Per_Cubic_Inch;
constexpr double Feet_Per_Metre = 1 / units::factor::Metres_Per_Foot;
const units::Kind Port_Area{"Port area", [](double v) { return v * Square_CM_Per_Square_Inch; },
                            [](double v) { return v / Square_CM_Per_Square_Inch; }};
const units::Kind Cylinder_Volume{"Cylinder volume", [](double v) { return v / Cubic_Inch_Per_CC; },
                                  [](double v) { return v * Cubic_Inch_Per_CC; }};
const units::Kind Squish_Velocity_Kind{"Squish velocity", [](double v) { return v / Feet_Per_Metre; },
                                       [](double v) { return v * Feet_Per_Metre; }};

}  // namespace

Form18::Form18() : rt::Form("Form18", "2 Stroke Port Timing"), Squish_Table(std::make_unique<twostroke::Squish_Table>()) {
    Screenshot_Name = QStringLiteral("2_S_PortTiming");
    rt::Grid_Builder& outer = this->body();
    // The left part and the button column each lay out their own rows.
    auto* left = new QWidget(outer.host());
    auto* left_grid = new QGridLayout(left);
    left_grid->setContentsMargins(0, 0, 0, 0);
    rt::Grid_Builder body(left, left_grid);

    // ---- the upper block: four columns of caption and box
    auto* upper = new QWidget(body.host());
    auto* upper_grid = new QGridLayout(upper);
    upper_grid->setContentsMargins(0, 0, 0, 0);
    int i = 0;
    for (const Box_Design<Form18>& d : Upper_Boxes) {
        auto* cell = new QWidget(upper);
        auto* g = new QGridLayout(cell);
        g->setContentsMargins(0, 0, 0, 0);
        rt::Grid_Builder b(cell, g);
        Build_Box(*this, b, d)->setFixedWidth(Box_Width);
        upper_grid->addWidget(cell, i / 4, i % 4);
        ++i;
    }
    body.place(upper);

    // ---- the port table
    auto* ports = new QWidget(body.host());
    auto* port_grid = new QGridLayout(ports);
    port_grid->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < 7; ++c) {
        auto* h = new rt::Label("Label3", QString::fromLatin1(Port_Headings[c]), ports);
        h->setWordWrap(true);
        h->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
        h->setMinimumHeight(4 * h->fontMetrics().height());
        h->setFixedWidth(Box_Width + 24);
        port_grid->addWidget(h, 0, c + 1);
    }
    auto table_box = [&](const Table_Box& t) {
        auto* b = new rt::TextBox(QString::fromLatin1(t.name), ports);
        b->Set_Text(QString::fromLatin1(t.text));
        b->setFixedWidth(Box_Width);
        if (t.filter != F::None) Wire_Input(b, t.filter);
        Apply_Box_Colour(b, t.colour);
        Declare_Domain(b, t.domain, QString::fromLatin1(t.caption));
        this->*t.member = b;
        return b;
    };
    for (int p = 0; p < 3; ++p) {
        port_grid->addWidget(new rt::Label("Label4", QString::fromLatin1(Port_Captions[p]), ports), p + 1, 0);
        for (int c = 0; c < 7; ++c) port_grid->addWidget(table_box(Port_Boxes[p][c]), p + 1, c + 1);
    }
    port_grid->addWidget(new rt::Label("Label5", QStringLiteral("Blowdown Distance"), ports), 4, 0);
    // The blowdown: the exhaust port opens first, above the transfer port.
    port_grid->addWidget(
        table_box({&Form18::Text19, "Text19", F::None, "0.2", C::Result, D::Zero_Or_Above, "Blowdown Distance"}), 4, 1);
    port_grid->addWidget(
        table_box({&Form18::Text17, "Text17", F::None, "6.792", C::Result, D::Zero_Or_Above, "Blowdown Degrees"}), 4, 2);
    port_grid->addWidget(new rt::Label("Label6", QStringLiteral("Blowdown Degrees"), ports), 4, 3);
    port_grid->addWidget(
        table_box({&Form18::Text18, "Text18", F::None, "0.1742", C::Result, D::Zero_Or_Above, "Blowdown Time"}), 4, 4);
    body.place(ports);

    // ---- the row under the table: squish graphs, time-area estimates, Quit, logo
    auto* row = new QWidget(body.host());
    auto* row_grid = new QGridLayout(row);
    row_grid->setContentsMargins(0, 0, 0, 0);
    rt::Grid_Builder row_builder(row, row_grid);
    for (const Button_Design& d : Row_Buttons) {
        this->*d.member = row_builder.button(QString::fromLatin1(d.name), QString::fromLatin1(d.caption),
                                             QString::fromLatin1(d.description), [this, c = d.click] { (this->*c)(); });
        row_builder.next_column();
    }
    subend = row_builder.button("subend", "&Quit", QString(), [this] { subend_Click(); });
    body.place(row);

    Label7 = body.label("Label7");
    QPalette yellow = Label7->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    Label7->setAutoFillBackground(true);
    Label7->setPalette(yellow);
    Label7->hide();
    Set_Help_Line(Label7);

    body.grid()->setRowStretch(body.grid()->rowCount(), 1);
    outer.place(left);

    // ---- the column of buttons at the right edge, then Metric
    outer.next_column();
    auto* right = new QWidget(outer.host());
    auto* right_grid = new QGridLayout(right);
    right_grid->setContentsMargins(0, 0, 0, 0);
    rt::Grid_Builder column(right, right_grid);
    for (const Button_Design& d : Column_Buttons)
        this->*d.member = column.button(QString::fromLatin1(d.name), QString::fromLatin1(d.caption),
                                        QString::fromLatin1(d.description), [this, c = d.click] { (this->*c)(); });
    Check1 = column.check("Check1", "Metric", [this] { Check1_Click(); });
    Image1 = column.image("Image1");
    column.grid()->setRowStretch(column.grid()->rowCount(), 1);
    outer.place(right);
    Hide_Help_Over(this);

    Attach_Units();
}

void Form18::Form_Load() { Standard_Load(Image1); }

// ------------------------------------------------------------ reading the boxes

void Form18::Read_Inputs(bool Floor_Stroke) {
    auto& S = Shared;
    Set(S.Bore, Text1);
    Set(S.Stroke, Text3);
    if (Floor_Stroke && S.Stroke <= 0) S.Stroke = 0.00001;
    Set(S.Rod_Length, Text4);
    Set(S.RPM, Text5);
    Set(S.Deck_Clearance, Text10);
}

double Form18::Cylinder_Volume_CC() {
    return twostroke::Cylinder_Volume_CC(Shared.Bore, Shared.Stroke, Shared.Metric_Flag == 1);
}

bool Form18::Show_Swept_Volume() {
    const auto& S = Shared;
    const bool metric = S.Metric_Flag == 1;
    if (!(S.Bore > 0)) {
        Refuse_Step(QStringLiteral("Bore must be greater than 0"));
        return Show_Result(Text29, false, 0);
    }
    double v = 0;
    if (!Set(v, [&] { return Bore_Volume(S.Bore, S.Stroke, metric); })) {
        Refuse_Beyond({{QStringLiteral("Bore"), S.Bore}, {QStringLiteral("Stroke"), S.Stroke}},
                      QStringLiteral("Bore and Stroke are too large for a Swept/Cylinder Volume: enter smaller "
                                     "figures"));
        return Show_Result(Text29, false, 0);
    }
    // A volume too small for the box to show names what is too small: the stroke
    // when a stroke of one unit would give one, the bore when a bore of one unit
    // would, else both.
    const auto shows = [&](double bore, double stroke) {
        double x = 0;
        return Set(x, [&] { return Bore_Volume(bore, stroke, metric); }) && Box_Can_Show(Text29, x);
    };
    const Result_Step step(
        shows(S.Bore, 1)   ? QStringLiteral("Stroke is too small for a Swept/Cylinder Volume: enter a larger Stroke")
        : shows(1, S.Stroke) ? QStringLiteral("Bore is too small for a Swept/Cylinder Volume: enter a larger Bore")
                             : QStringLiteral("Bore and Stroke are too small for a Swept/Cylinder Volume: enter a "
                                              "larger Bore or Stroke"));
    return Show_Result(Text29, true, v);
}

void Form18::Show_Rev_Time() {
    Set(Shared.RPM, Text5);
    double t = 0;
    const bool moving = Shared.RPM > 0 || Refuse_Step(QStringLiteral("Engine RPM must be greater than 0"));
    const bool ok = moving && (Set(t, [] { return Rev_Time(Shared.RPM); }) ||
                               Refuse_Step(QStringLiteral("Engine RPM is too small for a Time 1 Rev in Milli "
                                                          "Seconds: enter a larger Engine RPM")));
    const Result_Step step(QStringLiteral("Engine RPM is too high for a Time 1 Rev in Milli Seconds: enter a "
                                          "smaller Engine RPM"));
    Show_Result(Text22, ok, t);
}

// ------------------------------------------------------------ metric switch and Quit

void Form18::Attach_Units() {
    units::Window_Units u;
    u.metric_box = Check1;
    u.boxes = {
        {Text1, &units::Length, &Shared.Bore},
        {Text3, &units::Length, &Shared.Stroke},
        {Text4, &units::Length, &Shared.Rod_Length},
        {Text10, &units::Length, &Shared.Deck_Clearance},
        {Text48, &units::Length},
        {Text8, &units::Length},
        {Text13, &units::Length},
        {Text23, &Port_Area},
        {Text24, &Port_Area},
        {Text25, &Port_Area},
        {Text29, &Cylinder_Volume},
        {Text30, &Cylinder_Volume},
        {Text32, &units::Power, &Shared.Horse_Power},
        {Text33, &units::Bar, &Shared.BMEP},
        {Text38, &units::Length},
        {Text40, &units::Length},
        {Text41, &Squish_Velocity_Kind},
        {Text49, &Squish_Velocity_Kind},
        {Text19, &units::Length},
        // The piston speed (Text34) and the two areas (Text35, Text36) are
        // computed again from the converted figures (Convert_Units).
    };
    // What was typed into the engine boxes, the power and the BMEP is converted too.
    u.read_boxes = [this] {
        Read_Inputs(false);
        Set(Shared.Horse_Power, Text32);
        Set(Shared.BMEP, Text33);
    };
    u.convert_more = [this](const units::Change& c) { Convert_Units(c); };
    units::Attach(*this, std::move(u));
}

// The piston speed and the two areas are computed again from the converted
// figures: the window's own when its box was ticked, else those its boxes show.
// A box that still shows what the last switch wrote gets its text back instead
// (a switch there and back changes none of them); an empty box stays empty. A
// figure that cannot be worked out, or that its box cannot show (no area for a
// bore of 0, no piston speed at rest, no squish band of a ratio below 0), leaves
// the box empty: the switch says nothing, the button that works it out does.
void Form18::Convert_Units(const units::Change& c) {
    const bool metric = c.to_metric;
    double bore = Shared.Bore, stroke = Shared.Stroke, rpm = Shared.RPM;
    if (!c.origin) {
        Set(bore, Text1);
        Set(stroke, Text3);
        Set(rpm, Text5);
    }
    auto show = [&c](rt::TextBox* box, bool computed, double figure) {
        if (units::Give_Back(box, c) || box->Text().trimmed().isEmpty()) return;
        if (computed && Box_Can_Show(box, figure)) units::Show_Switched(box, c, figure);
        else box->Set_Text(QString());
    };
    double speed = 0, area = 0, squish = 0;
    const bool speed_ok = Set(speed, [&] { return Piston_Speed(stroke, rpm, metric); });
    const bool area_ok = Set(area, [&] { return Piston_Area(bore, metric); }) && Box_Can_Show(Text35, area);
    const bool squish_ok = area_ok && Set(squish, [&] { return area * Num(Text37->Text()); });
    show(Text34, speed_ok, speed);
    show(Text35, area_ok, area);
    show(Text36, squish_ok, squish);
}

void Form18::Check1_Click() { units::Metric_Box_Click(*this); }

void Form18::subend_Click() { Quit(); }

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form18_Start_Figures({
    {&Shared.Two_S_Boost_Distance, 1.499},  // Text8
    {&Shared.Two_S_Boost_Degrees, 77.516},  // Text9
    {&Shared.Two_S_Transfer_Distance, 1.599},  // Text13
    {&Shared.Two_S_Transfer_Degrees, 80.917},  // Text14
    {&Shared.Two_S_Exhaust_Degrees, 74.125},  // Text47
    {&Shared.Two_S_Exhaust_Distance, 1.399},  // Text48
});
}  // namespace
