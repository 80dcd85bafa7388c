// The displacement window: its build, reading the boxes, the derived dimensions,
// "&Engine Size", Quit, the help line and the report box.
#include "engine/displacement_window.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QMouseEvent>
#include <QSizePolicy>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/box_table.h"
#include "common/input_box.h"
#include "common/menu_fills.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/show_result.h"
#include "common/shared_values.h"
#include "common/start_figures.h"

using rt::Set;

namespace {

// The boxes of the window, in the order of their table: each one's name, caption
// (element n of the caption array Label1 for box Textn), key filter and design
// text, and for a result the figures it can show. The boxes are uncoloured: a box
// that is only a result says so by its filter (Output_Only: no typing, no paste);
// "Compress Ratio", which the graphs read, takes a decimal as every input does.
using F = Key_Filter;
using C = Box_Colour;
using D = Result_Domain;
const Box_Design<Form1> Box_Designs[] = {
    {&Form1::Text1, "Text1", "Bore", F::Decimal, "4.000", C::Plain, -1, D::Above_Zero},
    {&Form1::Text2, "Text2", "Number Of Cylinders", F::Digits, "8"},
    {&Form1::Text3, "Text3", "Stroke", F::Decimal, "3.25", C::Plain, -1, D::Above_Zero},
    {&Form1::Text4, "Text4", "Rod Length", F::Decimal, "5.7", C::Plain, -1, D::Above_Zero},
    {&Form1::Text5, "Text5", "Engine RPM", F::Digits, "6500", C::Plain, -1, D::Above_Zero},
    {&Form1::Text6, "Text6", "Engine Size", F::Decimal, "0.0", C::Plain, -1, D::Above_Zero},
    {&Form1::Text7, "Text7", "L/r Ratio", F::Output_Only, "3.5077", C::Plain, -1, D::Above_Zero},
    {&Form1::Text8, "Text8", "Block Deck Height", F::Signed_Decimal, "9.245", C::Plain, -1, D::Above_Zero},
    {&Form1::Text9, "Text9", "Piston Comp Height", F::Decimal, "1.904", C::Plain, -1, D::Above_Zero},
    {&Form1::Text10, "Text10", "Piston to Deck Clearance", F::Signed_Decimal, ".016", C::Plain, -1, D::Any},
    {&Form1::Text11, "Text11", "Bore Stroke Ratio", F::Decimal, "1.23077", C::Plain, -1, D::Above_Zero},
    {&Form1::Text12, "Text12", "Rod Stroke Ratio", F::Decimal, "1.75385", C::Plain, -1, D::Above_Zero},
    {&Form1::Text13, "Text13", "Average Piston Speed", F::Decimal, "3520.833", C::Plain, -1, D::Zero_Or_Above},
    {&Form1::Text14, "Text14", "Rod Small End Weight", F::Decimal, "233.5"},
    {&Form1::Text15, "Text15", "Crank Angle", F::Output_Only, "0.0", C::Plain, -1, D::Above_Zero},
    {&Form1::Text16, "Text16", "Stroke Bore Ratio", F::Decimal, "0.8125", C::Plain, -1, D::Above_Zero},
    {&Form1::Text17, "Text17", "Rod Length 2", F::Decimal, "6.2"},
    {&Form1::Text18, "Text18", "Piston Travel 2", F::Output_Only, "1.381", C::Plain, -1, D::Zero_Or_Above},
    {&Form1::Text19, "Text19", "Pist T - Pist T2", F::Output_Only, "0.018", C::Plain, -1, D::Any},
    {&Form1::Text20, "Text20", "Port Diameter", F::Decimal, "2.25"},
    {&Form1::Text21, "Text21", "Volumetric Efficiency", F::Decimal, "0.85"},
    {&Form1::Text22, "Text22", "Compress Ratio", F::Decimal, "13.5"},
    {&Form1::Text24, "Text24", "Piston Area", F::Output_Only, "12.56637", C::Plain, -1, D::Above_Zero},
    {&Form1::Text25, "Text25", "Crank Rod 90 Degree", F::Output_Only, "74.0878", C::Plain, -1, D::Above_Zero},
    {&Form1::Text26, "Text26", "Bore Increase", F::Decimal, "0.060", C::Plain, -1, D::Zero_Or_Above},
    {&Form1::Text27, "Text27", "HorsePower", F::Decimal, "0.0"},
    {&Form1::Text28, "Text28", "HP Increase", F::Output_Only, "0.0", C::Plain, -1, D::Zero_Or_Above},
    {&Form1::Text30, "Text30", "Piston Weight", F::Decimal, "600.25"},
    {&Form1::Text31, "Text31", "Rod Weight", F::Decimal, "700.5"},
    {&Form1::Text32, "Text32", "Wrist Pin Offset", F::Signed_Decimal, "0.0"},
    {&Form1::Text33, "Text33", "Journal Diameter", F::Decimal, "2.5"},
    {&Form1::Text34, "Text34", "Bearing Speed", F::Output_Only, "0.0", C::Plain, -1, D::Zero_Or_Above},
    {&Form1::Text39, "Text39", "X Degrees", F::Decimal, "5.0", C::Plain, -1, D::Above_Zero},
    {&Form1::Text40, "Text40", "Start Degrees", F::Decimal, "0", C::Plain, -1, D::Any},
    {&Form1::Text41, "Text41", "End Degrees", F::Decimal, "360.0", C::Plain, -1, D::Any},
    {&Form1::Text47, "Text47", "Crank Degrees ATDC", F::Decimal, "74.123", C::Plain, -1, D::Any},
    {&Form1::Text48, "Text48", "Piston Travel", F::Decimal, "1.399", C::Plain, -1, D::Within_Stroke},
};
// The formats of the boxes bound to values: the figure each box's own button
// writes, in US and in metric units. A box no button computes shows the figure
// its menu command or its key fills it with; in metric units a converted box no
// button writes shows the figure the unit switch writes.
const Box_Formats form1_box_formats(typeid(Form1), {
    {"Text1", Fmt_Max8},                // "&Bore", "&C Bore Stroke", "Bore Stroke"
    {"Text2", Fmt_F0},                  // typed; the menu fills it whole
    {"Text3", Fmt_Max8},                // "&Stroke", "MPS - Stroke"
    {"Text4", Fmt_Max8},                // "Rod &Length"
    {"Text5", Fmt_F0},                  // "Max RP&M"
    {"Text6", Fmt_Max8},                // "&Engine Size"
    {"Text8", Fmt_Max8},                // "&Deck Height"
    {"Text9", Fmt_Max8},                // "&Piston Comp"
    {"Text10", Fmt_Max8},               // "Piston &Deck"
    {"Text11", Fmt_Max8},               // "B&ore Stroke Ratio"
    {"Text12", Fmt_Max8},               // "Ro&d Stroke Ratio"
    {"Text13", Fmt_Max8},               // the derived values of every size button
    {"Text14", Fmt_Value},              // typed weights: the key's figure, not converted
    {"Text16", Fmt_Max8},               // "B&ore Stroke Ratio"
    {"Text20", Fmt_Max8},               // typed; the menu's figure
    {"Text21", Fmt_Max8},
    {"Text22", Fmt_Max8},
    {"Text26", Fmt_Value, Fmt_Max8},    // typed; the key's figure, the switch's in metric
    {"Text27", Fmt_Max8},
    {"Text28", Fmt_Max8},               // "HP &Increase"
    {"Text30", Fmt_Value},
    {"Text31", Fmt_Value},
    {"Text32", Fmt_Max11, Fmt_Max8},    // typed; the menu's figure, the switch's in metric
    {"Text33", Fmt_Value, Fmt_Max8},
    {"Text39", Fmt_F5},                 // the graph buttons write the range back so
    {"Text40", Fmt_F5},
    {"Text41", Fmt_F5},
    {"Text47", Fmt_Max8},               // "Crank De&grees"
    {"Text48", Fmt_Max8},               // "Piston Tra&vel"
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form1_button_results(typeid(Form1), {
    {"Command1", "Text4 Text6 Text7 Text8 Text11 Text12 Text13 Text16 Text24 Text25"},
    {"Command10", "Text4 Text15"},
    {"Command11", "Text1 Text3 Text4 Text7 Text8 Text11 Text12 Text13 Text16 Text24 Text25"},
    {"Command14", "Text3 Text4 Text7 Text8 Text11 Text12 Text13 Text16 Text24 Text25"},
    {"Command16", "Text4 Text7 Text8 Text11 Text12 Text13 Text16 Text24 Text25 Text28"},
    {"Command2", "Text1 Text4 Text7 Text8 Text11 Text12 Text13 Text16 Text24 Text25"},
    {"Command22", "Text4 Text11 Text16"},
    {"Command23", "Text4 Text7 Text12"},
    {"Command24", "Text18 Text19 Text48"},
    {"Command25", "Text47"},
    {"Command26", "Text4 Text34"},
    {"Command3", "Text3 Text4 Text7 Text8 Text11 Text12 Text13 Text16 Text24 Text25"},
    {"Command4", "Text1 Text3 Text4 Text7 Text8 Text11 Text12 Text13 Text16 Text24 Text25"},
    {"Command5", "Text4 Text7 Text8 Text11 Text12 Text13 Text16 Text24 Text25"},
    {"Command6", "Text4 Text5 Text7 Text8 Text11 Text12 Text13 Text16 Text24 Text25"},
    {"Command7", "Text4 Text7 Text8 Text12 Text13 Text25"},
    {"Command8", "Text4 Text7 Text8 Text9 Text12 Text13 Text25"},
    {"Command9", "Text4 Text7 Text8 Text10 Text12 Text13 Text25"},
    {"Command17", "Text4"},
    {"Command18", "Text4"},
    {"Command19", "Text4"},
    {"Command20", "Text4"},
    {"Command21", "Text4"},
    {"Command12", "Text39 Text40 Text41"},
    {"Command13", "Text39 Text40 Text41"},
});
// The boxes flow into columns of this many rows inside the frame.
constexpr int Boxes_Per_Column = 10;

const char* const Graph_Captions[26] = {
    "PD", "CVC", "CVC-TV", "CVC-PD", "PV",     "CRA",     "IT",      "CPTF",    "PIF", "JBS", "MPV-RPM", "MPS", "RF",
    "SF", "DW- CFM", "DW- Acc", "DW- Vel", "DW- PT", "CV", "RA", "PT", "CFM", "Acc", "Vel", "Vel", "Vel",
};
// The program's element number of each graph choice, in the order shown: the
// graphs are elements 0 ("Vel") to 23, and two more "Vel" buttons, 100 and 101,
// are selected by another window for its own graphs.
const int Graph_Elements[26] = {21, 20, 22, 23, 19, 18, 17, 16, 15, 14, 13, 12, 11,
                                10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0,  100, 101};
// The help-line text of each graph choice, by element number (0 to 23).
const char* const Graph_Descriptions[24] = {
    "Graph Piston Velocity on Y-Axis, 0 to 360 Degrees on X-Axis.",
    "Graph Piston Acceleration on Y-Axis, 0 to 360 Degrees on X-Axis.",
    "Graph Piston Flow CFM @ 28 Inches of Water on Y-Axis, 0 to 180 Degrees on X-Axis.",
    "Graph Piston Travel on Y-Axis, 0 to 360 Degrees on X-Axis.",
    "Graph Rod Angle On Y-Axis, 0 to 180 Degrees on X-Axis.",
    "Graph Cylinder Volume on Y-Axis, 0 to 360 Degrees on X-Axis.",
    "Using Piston TDC / DW Graph Piston Travel on Y-Axis, 0 to 360 Degrees on X-Axis.",
    "Using Piston TDC / DW Graph Piston Velocity on Y-Axis, 0 to 360 Degrees on X-Axis.",
    "Using Piston TDC / DW Graph Piston Acceleration on Y-Axis, 0 to 360 Degrees on X-Axis.",
    "Using Piston TDC / DW Graph Piston Flow CFM @ 28 Inches of Water on Y-Axis, 0 to 180 Degrees on X-Axis.",
    "Side Force, Bore, Stroke, RPM, Rod Length, Piston Weight (this includes the weight of the rings, wrist pin, and any locks or buttons), Wrist Pin Offset, and Rod Weight.",
    "Reciprocating Force, Bore, Stroke, RPM, Rod Length, Piston Weight (this includes the weight of the rings, wrist pin, and any locks or buttons), Wrist Pin Offset, and Rod Weight.",
    "Mean Piston Speed, Stroke, RPM.",
    "Max Piston Speed, Stroke, RPM, Rod Lenght, Wrist Pin Offset.",
    "Bearing Speed, Journal Diameter, RPM.",
    "Piston Inertia Force, Bore, Stroke, RPM, Rod Length, Piston Weight (this includes the weight of the rings, wrist pin, and any locks or buttons), Wrist Pin Offset.",
    "Crank Pin Tangent Force, Bore, Stroke, RPM, Rod Length, Piston Weight (this includes the weight of the rings, wrist pin, and any locks or buttons), Wrist Pin Offset.",
    "Instantaneous Torque, Bore, Stroke, RPM, Rod Length, Piston Weight (this includes the weight of the rings, wrist pin, and any locks or buttons), Wrist Pin Offset.",
    "Graph Crank Rod Angle On Y-Axis, 0 to 180 Degrees on X-Axis.",
    "Graph Piston Demand - Port Velocity on Y-Axis, 0 to 180 Degrees on X-Axis. Using Bore, Stroke, Wrist Pin Offset, Rod Length, RPM, Port Diameter and Volumetric Efficiency.",
    "Graph Cylinder Volume Change cc's on Y-Axis, 0 to 180 Degrees on X-Axis.",
    "Graph Piston Demand - Port Depression on Y-Axis, 0 to 180 Degrees on X-Axis. Using Bore, Stroke, Wrist Pin Offset, Rod Length, RPM, Port Diameter and Volumetric Efficiency.",
    "Graph % Total Volume Change on Y-Axis, 0 to 180 Degrees on X-Axis Using Bore, Stroke, Rod Length and Compression Ratio.",
    "Graph Pressure Differential from Total Volume Change on Y-Axis, 0 to 180 Degrees on X-Axis Using Bore, Stroke, Rod Length and Compression Ratio.",
};
// The help-line text of the range choices, by element number.
const char* const Range_Descriptions[3] = {
    "Default show 0 to 360 Graphs from 0 to 360 on the x-axis.",
    "This will cause Graphs that show from 0 to 360 on the x-axis to show from 0 to 180 on the x-axis.",
    "This will cause Graphs that show from 0 to 360 on the x-axis to show from -180 to 180 on the x-axis.",
};
const char* const Range_Captions[3] = {"-180 To 180", "0 To 180", "0 To 360"};

}  // namespace

namespace {

const char* const Frame1_Caption = "Engine Details";
const char* const Command1_Caption = "&Engine Size";
const char* const Command1_Description =
    "Calculate Engine Size in Cubic Inches from Bore, Stroke and number of cylinders";

// Graph choice i of the table, its element number and help line set.
rt::OptionButton* Build_Graph_Option(int i, QWidget* parent) {
    auto* o = new rt::OptionButton("Option1", QString::fromLatin1(Graph_Captions[i]), parent);
    rt::Set_Index(o, Graph_Elements[i]);
    if (Graph_Elements[i] < 24) o->Description = QString::fromLatin1(Graph_Descriptions[Graph_Elements[i]]);
    return o;
}

}  // namespace

Form1::Form1() : Form("Form1", "Engine Displacement Calculator") {
    Screenshot_Name = QStringLiteral("Cubicin");
    Build();
    Attach_Units();
}

std::unique_ptr<rt::Form> Form1::Look_Reference_Controls() {
    auto f = std::make_unique<rt::Form>("Form1", "Engine Displacement Calculator");
    rt::Grid_Builder& body = f->body();
    rt::Grid_Builder details = body.frame("Frame1", Frame1_Caption);
    const Box_Design<Form1>& bore = Box_Designs[0];
    Build_Box(details, bore.name, bore.caption, bore.filter, bore.text, bore.colour);
    auto* graph = new QWidget(body.host());
    new QGridLayout(graph);
    for (int i = 0; i < int(std::size(Graph_Elements)); ++i)
        if (Graph_Elements[i] == 1) graph->layout()->addWidget(Build_Graph_Option(i, graph));
    body.place(graph);
    f->Set_Help_Line(body.label("Label7"));
    body.next_column();
    body.button("Command1", Command1_Caption, Command1_Description);
    return f;
}

void Form1::Build() {
    rt::Grid_Builder& body = this->body();

    // ---- left: the frame with every box, the button row, the graph choices
    rt::Grid_Builder details = body.frame("Frame1", Frame1_Caption, &Frame1);
    int in_column = 0;
    for (const Box_Design<Form1>& d : Box_Designs) {
        if (in_column == Boxes_Per_Column) {
            details.next_column();
            in_column = 0;
        }
        Build_Box(*this, details, d);
        ++in_column;
    }

    // The row below the frame: piston position, ratios, bearing speed and crank
    // angle, then the buttons of the piston-motion tables.
    auto* row = new QWidget(body.host());
    auto* row_grid = new QGridLayout(row);
    row_grid->setContentsMargins(0, 0, 0, 0);
    // Two rows of buttons, so that the row is no wider than the frame above it.
    constexpr int Buttons_Per_Row = 7;
    int placed = 0;
    auto row_button = [&](const QString& name, const QString& caption, const QString& description, rt::Event click) {
        auto* b = new rt::CommandButton(name, caption, row);
        b->Description = description;
        b->Click = std::move(click);
        row_grid->addWidget(b, placed / Buttons_Per_Row, placed % Buttons_Per_Row);
        ++placed;
        return b;
    };
    Command24 = row_button("Command24", "Piston Tra&vel",
                           "Calculate Piston Travel [ Piston Travel 2 and Difference ], using Stroke, Rod Length [ Rod "
                           "Length 2 ], Wrist Pin Offset and Crank Degrees Rotation.",
                           [this] { Command24_Click(); });
    Command25 = row_button("Command25", "Crank De&grees",
                           "Calculate Crank Degrees Rotation, using Stroke, Rod Length, Wrist Pin Offset and Piston Travel.",
                           [this] { Command25_Click(); });
    Command22 = row_button("Command22", "B&ore Stroke Ratio", "Calculate Bore Stroke Ratio and Stroke Bore Ratio.",
                           [this] { Command22_Click(); });
    Command23 = row_button("Command23", "Ro&d Stroke Ratio", "Calculate Rod Stroke Ratio.", [this] { Command23_Click(); });
    Command26 = row_button("Command26", "B&earing Speed", "Calculate Bearing Speed from Journal Diameter and RPM.",
                           [this] { Command26_Click(); });
    Command10 = row_button("Command10", "Crank Angle",
                           "Calculate Crank Angle at which Piston and Crank Speed are the same using Rod Length and Stroke",
                           [this] { Command10_Click(); });
    Command19 = row_button("Command19", "&Piston Vel/Trv",
                           "Calculate Piston Travel, Piston Acceleration and Velocity, (Degree Wheel) showing result ever "
                           "X Degrees. Using Bore, Stroke, Wrist Pin Offset, RPM, and Rod Length.",
                           [this] { Command19_Click(); });
    Command20 = row_button("Command20", "Piston &Vel",
                           "Calculate Piston Speed, Piston Acceleration and Velocity also Piston Flow @ 28\", showing "
                           "result ever X Crankshaft Degrees. Using Bore, Stroke, Wrist Pin Offset, RPM, and Rod Length.",
                           [this] { Command20_Click(); });
    Command21 = row_button("Command21", "Piston T&rv",
                           "Calculate Piston Travel, Crank Rod Angle, Rod Bore Angle, and Cylinder Volume, showing results "
                           "every X Crankshaft Degrees. Using Bore, Stroke, Wrist Pin Offset, RPM, and Rod Length.",
                           [this] { Command21_Click(); });
    Command17 = row_button("Command17", "Crankpin Force",
                           "Calculate Crankpin Force, showing result ever X Crankshaft Degrees. Using Bore, Stroke, RPM, "
                           "Rod Length, Piston Weight (this includes the weight of the rings, wrist pin, and any locks or "
                           "buttons), Wrist Pin Offset, and Rod Weight.",
                           [this] { Command17_Click(); });
    Command18 = row_button("Command18", "Crankpin Load",
                           "Calculate Crankpin Load, showing result ever X Crankshaft Degrees. Using Bore, Stroke, RPM, "
                           "Rod Length, Piston Weight (this includes the weight of the rings, wrist pin, and any locks or "
                           "buttons), Wrist Pin Offset, and Rod Weight.",
                           [this] { Command18_Click(); });
    Command12 = row_button("Command12", "Graph First",
                           "Graph First based on selected option, this clears and starts a new Graph.",
                           [this] { Command12_Click(); });
    Command13 = row_button("Command13", "Graph +1",
                           "Graph Second or more based on selected option, this adds to an existing Graph.",
                           [this] { Command13_Click(); });
    body.place(row);

    // The graph choices and the check boxes of the piston-motion half.
    auto* graph = new QWidget(body.host());
    auto* graph_grid = new QGridLayout(graph);
    graph_grid->setContentsMargins(0, 0, 0, 0);
    Graph_Label = new rt::Label("Graph_Label", "Graph", graph);
    graph_grid->addWidget(Graph_Label, 0, 0, 1, 13);
    for (int i = 0; i < int(Option1.size()); ++i) {
        auto* o = Build_Graph_Option(i, graph);
        graph_grid->addWidget(o, 1 + i / 13, i % 13);
        // 100 and 101 are chosen only by the program, never by the user.
        if (Graph_Elements[i] >= 100) o->hide();
        Option1[size_t(i)] = o;
    }
    body.place(graph);

    auto* range = new QWidget(body.host());
    auto* range_grid = new QGridLayout(range);
    range_grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < int(Option2.size()); ++i) {
        auto* o = new rt::OptionButton("Option2", QString::fromLatin1(Range_Captions[i]), range);
        rt::Set_Index(o, 2 - i);  // element 0 "0 To 360", 1 "0 To 180", 2 "-180 To 180"
        o->Description = QString::fromLatin1(Range_Descriptions[2 - i]);
        range_grid->addWidget(o, 0, i);
        Option2[size_t(i)] = o;
    }
    Check2 = new rt::CheckBox("Check2", "Use Rod Small End Weight", range);
    Check3 = new rt::CheckBox("Check3", "Show 3 Decimals", range);
    Check4 = new rt::CheckBox("Check4", "Graph Absolute Value", range);
    Check4->Description = QStringLiteral("When Checked and Graphing Piston Acceleration the low y-axis will be set to zero.");
    // "CFM" and "0 To 360" are chosen when the window opens.
    Option1_Element(2)->Set_Value(true);
    Option2[2]->Set_Value(true);
    range_grid->addWidget(Check2, 0, 3);
    range_grid->addWidget(Check3, 0, 4);
    range_grid->addWidget(Check4, 0, 5);
    body.place(range);

    Label7 = body.label("Label7");
    Set_Help_Line(Label7);

    // ---- right: engine size and the formula buttons in a column, Metric, Quit, logo;
    // a column of its own beside the rows at the left, so it adds no rows to them
    const int left_rows = body.grid()->rowCount();
    auto* side = new QWidget(body.host());
    auto* side_grid = new QGridLayout(side);
    side_grid->setContentsMargins(0, 0, 0, 0);
    side_grid->setVerticalSpacing(2);
    rt::Grid_Builder column(side, side_grid);
    Command1 = column.button("Command1", Command1_Caption, Command1_Description, [this] { Command1_Click(); });
    Command2 = column.button("Command2", "&Bore", "Calculate Bore needed from Cubic Inches, Stroke and number of cylinders",
                           [this] { Command2_Click(); });
    Command3 = column.button("Command3", "&Stroke", "Calculate Stroke needed from Cubic Inches, Bore and number of cylinders",
                           [this] { Command3_Click(); });
    Command4 = column.button(
        "Command4", "&C Bore Stroke",
        "Calculate Bore and Stroke needed from Cubic Inches, Bore Stroke Ratio, and Number of Cylinders",
        [this] { Command4_Click(); });
    Command11 = column.button(
        "Command11", "Bore Stroke",
        "Calculate Bore and Stroke needed from Cubic Inches, Stroke Bore Ratio, and Number of Cylinders",
        [this] { Command11_Click(); });
    Command5 = column.button("Command5", "Rod &Length", "Calculate Rod Length needed from Stroke, and Rod Stroke ratio",
                           [this] { Command5_Click(); });
    Command6 = column.button("Command6", "Max RP&M", "Calculate Max RPM from Stroke, and Mean / Average Piston Speed",
                           [this] { Command6_Click(); });
    Command14 = column.button("Command14", "MPS - Stroke", "Calculate Stroke Needed from RPM, and Mean / Average Piston Speed",
                            [this] { Command14_Click(); });
    Command7 = column.button(
        "Command7", "&Deck Height",
        "Calculate Block Deck Height from Stroke, Rod Length, Piston Comp Height, and Piston to Deck Clearance",
        [this] { Command7_Click(); });
    Command8 = column.button(
        "Command8", "&Piston Comp",
        "Calculate Piston Comp Height from Stroke, Rod Length, Block Deck Height, and Piston to Deck Clearance",
        [this] { Command8_Click(); });
    Command9 = column.button(
        "Command9", "Piston &Deck",
        "Calculate Piston to Deck Clearance from Stroke, Rod Length, Block Deck Height, and Piston Comp Height",
        [this] { Command9_Click(); });
    Command16 = column.button("Command16", "HP &Increase",
                            "Estimate the Horsepower gain from increasing the Bore and keeping the Cubic Inches and Rod "
                            "stroke Ratio the same.",
                            [this] { Command16_Click(); });
    Check1 = column.check("Check1", "Metric", [this] { Check1_Click(); });
    subend = column.button("subend", "&Quit", QString(), [this] { subend_Click(); });
    Image1 = column.image("Image1");
    side_grid->setRowStretch(side_grid->rowCount(), 1);
    body.grid()->addWidget(side, 0, 2, left_rows, 1);
    body.grid()->setRowStretch(body.grid()->rowCount(), 1);

    // The buttons show their descriptions on the help line; the mouse over the
    // window background or the frame hides it.
    Hide_Help_Over(this);
    Hide_Help_Over(Frame1);

    // The report box: shown over the whole window by the piston-motion tables.
    Text38 = new rt::TextArea("Text38", this);
    Wire_Report_Box(Text38, {.Form_Name = QStringLiteral("Form1"), .Empty_Box = true, .Font_Points = 9});
}

void Form1::Form_Load() {
    Standard_Load(Image1);
    Place_Report_Box();
}

void Form1::Place_Report_Box() {
    if (!Text38) return;
    // 50 twips from the top, over the full width and height of the window.
    const QWidget* s = Surface();
    Text38->setGeometry(0, 3, s->width(), std::max(0, s->height() - 3));
    Text38->raise();
}

void Form1::Surface_Resized() { Place_Report_Box(); }

// ------------------------------------------------------------ help line

void Form1::Form_MouseMove() { Hide_Help(); }

void Form1::Frame1_MouseMove() { Hide_Help(); }

rt::OptionButton* Form1::Option1_Element(int element) const {
    for (rt::OptionButton* o : Option1)
        if (o && o->Index == element) return o;
    return nullptr;
}

// ------------------------------------------------------------ reading the boxes

void Form1::Read_Inputs(bool With_Bore) {
    if (With_Bore) Set(Shared.Bore, Text1);
    Set(Shared.Stroke, Text3);
    if (Shared.Stroke <= 0) Shared.Stroke = engine::Least_Stroke;
    Set(Shared.Number_of_Cylinders, Text2);
    Set(Shared.Rod_Length, Text4);
    Set(Rod_Length_2, Text17);
    Set(Shared.RPM, Text5);
    Set(Shared.Cubic_Inches, Text6);
    Set(Shared.Block_Deck_Height, Text8);
    Set(Shared.Piston_Compression_Height, Text9);
    Set(Shared.Deck_Clearance, Text10);
    Set(Shared.Bore_Stroke_Ratio, Text11);
    Set(Shared.Stroke_Bore_Ratio, Text16);
    Set(Shared.Rod_Stroke_Ratio, Text12);
    Set(Shared.Average_Piston_Speed, Text13);
    Set(Shared.Bore_Increase, Text26);
    Set(Shared.Horse_Power, Text27);
    Set(Shared.Horse_Power_Increase, Text28);
    Set(Shared.Wrist_Pin_Offset, Text32);
    // The rod reaches at least the crank pin: a shorter rod is read as half the stroke.
    if (Shared.Stroke / 2 > Shared.Rod_Length) {
        Shared.Rod_Length = Shared.Stroke / 2;
        Text4->Set_Text(Fmt_F5(Shared.Rod_Length));
    }
    Set(Shared.Port_Diameter, Text20);
}

void Form1::Fill_From_Shared() {
    Boxes_Filled = true;
    Fill_Window_Boxes(typeid(Form1));  // the main menu's list of the window's boxes
}

// ------------------------------------------------------------ derived values

engine::Crank_Constants Form1::Set_Crank_Constants() const {
    return engine::Crank_Constants_For(Shared.Stroke, Shared.Rod_Length);
}

std::vector<Form1::Derived_Figure> Form1::Derived_Figures(bool Deck_From_Parts) const {
    const auto& S = Shared;
    std::vector<Derived_Figure> out;
    const auto add = [&](rt::TextBox* box, auto&& expr) {
        double v = 0;
        const bool ok = Set(v, expr);
        out.push_back({box, ok, v});
    };
    // A deck height just solved with its parts is shown as held: formed again, a
    // stroke of 309 digits swallowed the others and made it 0.0.
    if (Deck_From_Parts)
        add(Text8, [&] { return S.Stroke / 2 + S.Rod_Length + S.Piston_Compression_Height + S.Deck_Clearance; });
    else
        out.push_back({Text8, true, S.Block_Deck_Height});
    // A stroke read as the least one (a stroke of 0 or less typed) forms no
    // figure of the stroke: its ratios and its piston speed would be those of a
    // stroke nobody typed.
    const bool stroke = S.Stroke != engine::Least_Stroke;
    const auto of_stroke = [&](rt::TextBox* box, auto&& expr) {
        if (stroke) add(box, expr);
        else out.push_back({box, false, 0});
    };
    of_stroke(Text11, [&] { return rt::Div(S.Bore, S.Stroke); });
    of_stroke(Text16, [&] { return rt::Div(S.Stroke, S.Bore); });
    of_stroke(Text12, [&] { return rt::Div(S.Rod_Length, S.Stroke); });
    of_stroke(Text7, [&] { return 2 * rt::Div(S.Rod_Length, S.Stroke); });
    of_stroke(Text13, [&] { return engine::Mean_Piston_Speed(S.Stroke, S.RPM, S.Metric_Flag == 1); });
    add(Text24, [&] { return engine::Piston_Area(S.Bore); });
    of_stroke(Text25, [&] { return Set_Crank_Constants().Rod_90_Degrees; });
    return out;
}

namespace {
// What the step says of a figure of a box that cannot show it.
QString Must_Be_Above_Zero(const QString& what, double held) {
    return held > 0 ? what + QStringLiteral(" is too small: enter a larger ") + what
                    : what + QStringLiteral(" must be greater than 0");
}
}  // namespace

void Form1::Show_Derived_Values(bool Deck_From_Parts) {
    auto& S = Shared;
    // A stroke of 0 or less, read as the least stroke, gives no ratio and no
    // piston speed: said once, before any figure of it is shown.
    if (S.Stroke == engine::Least_Stroke) {
        Refuse_Step(QStringLiteral("Stroke must be greater than 0"));
        return;
    }
    // One press says once what to change: the first figure refused says it.
    const Result_Step press(QStringLiteral("Bore must be greater than 0"));
    const std::vector<Derived_Figure> d = Derived_Figures(Deck_From_Parts);
    // The deck figures, the ratios and the piston speed are typed into too and
    // read by the other buttons: one that cannot be formed keeps its box's text
    // and its value. Each figure refused says the input it comes from.
    const auto show_input = [&](const Derived_Figure& f, double& target, const QString& change) {
        Result_Step step(change);
        if (!f.Ok) {
            step.Refuse();
            return false;
        }
        return Set_Input_Result(f.Box, target, [&] { return f.Value; });
    };
    const auto show = [&](const Derived_Figure& f, const QString& change) {
        Result_Step step(change);
        if (!f.Ok) step.Refuse();
        return Show_Result(f.Box, f.Ok, f.Value);
    };
    show_input(d[0], S.Block_Deck_Height,
               QStringLiteral("Stroke, Rod Length, Piston Comp Height and Piston to Deck Clearance must add up to a "
                              "Block Deck Height greater than 0"));
    // The compression height and the deck clearance that sum was formed of are
    // shown as held. (Worked back, a stroke of 309 digits swallowed them: the
    // height typed became 0.0.) A figure typed that its box cannot show stays
    // as typed: it is no result of the press.
    for (auto [box, value] : {std::pair{Text9, S.Piston_Compression_Height}, std::pair{Text10, S.Deck_Clearance}})
        if (Box_Can_Show(box, value)) box->Set_Text(Format_Of(box, nullptr)(value));
    const QString ratios = S.Bore > 0 && S.Bore < 1e300 && S.Stroke < 1e300
                               ? QStringLiteral("Bore and Stroke are too far apart in size for a Bore Stroke Ratio: "
                                                "change the Bore or the Stroke")
                               : QStringLiteral("Bore must be greater than 0");
    // A deck solve (Deck_From_Parts false) reads no bore: the bore's figures, its
    // ratios and its piston area, stay as they are.
    const bool of_the_bore = Deck_From_Parts;
    if (of_the_bore) {
        show_input(d[1], S.Bore_Stroke_Ratio, ratios);
        show_input(d[2], S.Stroke_Bore_Ratio, ratios);
    }
    const QString rod = QStringLiteral("Rod Length and Stroke are too far apart in size for a Rod Stroke Ratio: "
                                       "change the Rod Length or the Stroke");
    show_input(d[3], S.Rod_Stroke_Ratio, rod);
    show(d[4], rod);
    // The mean piston speed shown is the value held at once: the next reading of
    // the boxes would take it from the box anyway, and a save or a unit switch
    // before then keeps the figure the box shows, not an earlier speed that rounds
    // to nearly the same text.
    show_input(d[5], S.Average_Piston_Speed,
               S.RPM < 0 ? QStringLiteral("Engine RPM must not be less than 0")
                         : QStringLiteral("Stroke and Engine RPM are too large for an Average Piston Speed: enter a "
                                          "smaller Stroke or Engine RPM"));
    if (of_the_bore) {
        Result_Step step(Must_Be_Above_Zero(QStringLiteral("Bore"), S.Bore));
        if (!d[6].Ok) step.Refuse();
        double area = d[6].Value;
        if (Show_Result(Text24, d[6].Ok, area)) S.Piston_Area = area;
    }
    show(d[7], QStringLiteral("Rod Length and Stroke are too far apart in size for the Crank Rod 90 Degree angle: "
                              "change the Rod Length or the Stroke"));
}

bool Form1::Take_Solved(bool Ok, std::initializer_list<Solved> Figures, const QString& Change,
                        const QString& Too_Small, bool Deck_From_Parts) {
    bool shows = Ok, above_zero = Ok;
    for (const Solved& f : Figures) {
        shows = shows && Box_Can_Show(f.Box, f.Figure, f.Fmt);
        above_zero = above_zero && f.Figure > 0;
    }
    if (shows) {
        // The derived dimensions that the values held give and the figures solved
        // would not: the figures are too small (or too large) for them.
        const std::vector<Derived_Figure> before = Derived_Figures(Deck_From_Parts);
        std::vector<double> held;
        for (const Solved& f : Figures) {
            held.push_back(*f.Target);
            *f.Target = f.Figure;
        }
        const std::vector<Derived_Figure> after = Derived_Figures(Deck_From_Parts);
        size_t i = 0;
        for (const Solved& f : Figures) *f.Target = held[i++];
        for (size_t k = 0; k < before.size(); ++k) {
            const auto fits = [](const Derived_Figure& d) { return d.Ok && Box_Can_Show(d.Box, d.Value); };
            if (fits(before[k]) && !fits(after[k])) shows = false;
        }
    }
    if (!shows) return Refuse_Step(above_zero ? Too_Small : Change);
    for (const Solved& f : Figures) {
        *f.Target = f.Figure;
        Show_Input_Result(f.Box, true, *f.Target, f.Fmt);
    }
    return true;
}

// ------------------------------------------------------------ engine size

void Form1::Command1_Click() {
    auto& S = Shared;
    Read_Inputs();
    double size = 0;
    const bool ok = Set(size, [&] {
        const double v = engine::Engine_Size(S.Bore, S.Stroke, S.Number_of_Cylinders);
        return S.Metric_Flag == 1 ? v / 1000 : v;  // cubic millimetres to cc
    });
    // The press says once what to change: of the engine size first, else of the
    // first derived dimension refused.
    Result_Step step(!ok ? QStringLiteral("Bore, Stroke and Number Of Cylinders are too large for an Engine "
                                                "Size: enter smaller figures")
                           : size > 0 ? QStringLiteral("Bore and Stroke are too small for an Engine Size: enter a "
                                                       "larger Bore or Stroke")
                                      : QStringLiteral("Bore, Stroke and Number Of Cylinders must be greater than 0"));
    // The engine size is typed into too ("&Bore" and "&Stroke" read it): a size
    // that is no finite number, or none above 0, keeps the box's text and value.
    if (!ok) step.Refuse();
    else Set_Input_Result(Text6, S.Cubic_Inches, [&] { return size; });
    Show_Derived_Values();
}

// ------------------------------------------------------------ Quit and closing

void Form1::subend_Click() {
    // Back to US units first (the window base's Quit), so the shared values never
    // stay metric behind a hidden window.
    Quit();
    Text38->Set_Text(QString());
    Text38->hide();
    Shared.Report_Text = QString();
}

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form1_Start_Figures({
    {&Shared.Block_Deck_Height, 9.245},  // Text8
    {&Shared.Piston_Compression_Height, 1.904},  // Text9
    {&Shared.Bore_Stroke_Ratio, 1.23077},  // Text11
    {&Shared.Rod_Stroke_Ratio, 1.75385},  // Text12
    {&Shared.Average_Piston_Speed, 3520.833},  // Text13
    {&Shared.Small_End_Rod_Weight, 233.5},  // Text14
    {&Shared.Stroke_Bore_Ratio, 0.8125},  // Text16
    {&Shared.Bore_Increase, 0.06},  // Text26
    {&Shared.Piston_Weight, 600.25},  // Text30
    {&Shared.Rod_Weight, 700.5},  // Text31
    {&Shared.Journal_Diameter, 2.5},  // Text33
    {&Shared.Every_X_Degrees, 5.0},  // Text39
    {&Shared.Start_Degrees, 0.0},  // Text40
    {&Shared.End_Degrees, 360.0},  // Text41
    {&Shared.Crank_Degrees, 74.123},  // Text47
    {&Shared.Piston_Travel, 1.399},  // Text48
});
}  // namespace
