// The blower window: its build, loading, Quit, the metric switch and the read and
// show procedures of the horsepower and boost boxes.
#include "poweradders/blower_window.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QString>
#include <QStringLiteral>
#include <QVBoxLayout>
#include <QWidget>
#include <Qt>
#include <array>
#include <utility>

#include "common/box_table.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/start_figures.h"
#include "common/unit_switch.h"
#include "poweradders/blower_formulas.h"
#include "runtime/printer.h"

namespace {

// Input boxes light yellow, boxes typed into and also filled by a calculation
// light green, results light red (locked, no Tab stop).
using F = Key_Filter;
using C = Box_Colour;
using D = Result_Domain;
constexpr C Typed = C::Optional, Both = C::Input, Result = C::Result;

// The four columns of "Blower / Turbo Details", top to bottom, with the figures
// each box a button writes can show: the boost and the horsepower increase have
// a sign (a boost below the barometer is a loss); the temperatures have a sign
// too, and the buttons that write them refuse one below absolute zero; powers,
// gears, speeds, flows, efficiencies and density ratios are above 0; the
// compression and pressure ratios above 1. Headings and the
// other controls stand between rows as Build places them.
const Box_Design<Form14> Column1[] = {
    {&Form14::Text4, "Text4", "Blower Pressure", F::Decimal, "7.348", Both, -1, D::Any},
    {&Form14::Text21, "Text21", "Blower Gear Tooth Count or Diameter", F::Decimal, "35", Both, -1, D::Above_Zero},
    {&Form14::Text11, "Text11", "RPM", F::Digits, "6500", Typed},
    {&Form14::Text30, "Text30", "Barometric Pressure", F::Decimal, "29.92", Typed},
    {&Form14::Text16, "Text16", "Density Ratio", F::Decimal, "0.0", Both, -1, D::Above_Zero},
    {&Form14::Text26, "Text26", "Number of Turbos", F::Digits, "1", Typed},
};
const Box_Design<Form14> Intercooler1[] = {
    {&Form14::Text2, "Text2", "Efficiency", F::Decimal, "0.0", Typed, -1, D::Above_Zero},
    {&Form14::Text1, "Text1", "Density Ratio", F::None, "0.0", Result, -1, D::Above_Zero},
};
const Box_Design<Form14> Change1[] = {
    {&Form14::Text7, "Text7", "Old Density Ratio", F::Decimal, "1.0", Typed},
    {&Form14::Text31, "Text31", "Graph X Max", F::Decimal, "0.0", Typed},
};
const Box_Design<Form14> Column2[] = {
    {&Form14::Text6, "Text6", "HP Increase", F::Decimal, "0.0", Both, -1, D::Any},
    {&Form14::Text22, "Text22", "Crank Gear Tooth Count or Diameter", F::Decimal, "35", Both, -1, D::Above_Zero},
    {&Form14::Text24, "Text24", "Blower RPM", F::Decimal, "6500", Both, -1, D::Above_Zero},
    {&Form14::Text12, "Text12", "Temperature", F::Decimal, "59", Typed},
    {&Form14::Text18, "Text18", "Engine Size", F::Decimal, "326.5", Typed},
};
const Box_Design<Form14> Intercooler2[] = {
    {&Form14::Text3, "Text3", "Inlet Temperature", F::Decimal, "175.5", Typed},
    {&Form14::Text9, "Text9", "Pressure Loss", F::Decimal, "1.5", Typed},
};
const Box_Design<Form14> Change2[] = {
    {&Form14::Text27, "Text27", "New Density Ratio", F::Decimal, "1.39", Typed},
    {&Form14::Text32, "Text32", "Graph Y Max", F::Decimal, "0.0", Typed},
    {&Form14::Text33, "Text33", "Max RPM", F::Digits, "14000", Typed, -1, D::Above_Zero},
};
const Box_Design<Form14> Column3[] = {
    {&Form14::Text5, "Text5", "Horsepower", F::Decimal, "1295", Both, -1, D::Above_Zero},
    {&Form14::Text23, "Text23", "Blower Drive Ratio", F::None, "1.0", Result, -1, D::Above_Zero},
    {&Form14::Text20, "Text20", "Pressure Ratio", F::Decimal, "0.0", Both, -1, D::Above_One},
    {&Form14::Text14, "Text14", "Blower Efficiency", F::Decimal, ".75", Typed},
    {&Form14::Text19, "Text19", "Volumetric Efficiency", F::Decimal, ".85", Typed},
    {&Form14::Text35, "Text35", "B S A C", F::Decimal, "6.1", Typed},
};
const Box_Design<Form14> Intercooler3[] = {
    {&Form14::Text8, "Text8", "Outlet Temperature", F::Decimal, "82.5", Both, -1, D::Any},
};
const Box_Design<Form14> Column4[] = {
    {&Form14::Text17, "Text17", "Comp Ratio", F::Decimal, "0.0", Typed, -1, D::Above_One},
    {&Form14::Text10, "Text10", "Max. CR", F::Decimal, "9.5", Typed},
    {&Form14::Text13, "Text13", "Effective CR", F::Decimal, "0.0", Both, -1, D::Above_One},
    {&Form14::Text15, "Text15", "Compressed Air Temp (Outlet)", F::Decimal, "175.5", Both, -1, D::Any},
    {&Form14::Text25, "Text25", "Compressor Inlet Flow CFM", F::None, "0.0", Result, -1, D::Above_Zero},
    {&Form14::Text28, "Text28", "System Density Ratio", F::None, "0.0", Result, -1, D::Above_Zero},
};

// The formats of the boxes bound to values: the figure each box's own button
// writes, in US and in metric units (the metric figures are those of the same
// buttons and of the unit switch, Fmt_Max8). The drive's gears and blower speed
// show two decimals, as "Drive Ratio/RPM", "Crank Gear" and "Blower Gear" write
// them; the inputs no button writes show the opening fill's and the reader's
// figure.
const Box_Formats blower_box_formats(typeid(Form14), {
    {"Text4", Fmt_Max8},   // Blower Pressure: "BP from HP Incr", "BP <- Effect. CR"
    {"Text5", Fmt_Max8},   // Horsepower: "HP Incr from BP", "HP from BP"
    {"Text6", Fmt_Max8},   // HP Increase: "HP Incr from BP"
    {"Text11", Fmt_F0},    // RPM
    {"Text12", Fmt_Max8},  // Temperature
    {"Text17", Fmt_Max8},  // Comp Ratio: "Max CR"
    {"Text18", Fmt_Max8},  // Engine Size
    {"Text19", Fmt_Max8},  // Volumetric Efficiency
    {"Text30", Fmt_Max8},  // Barometric Pressure
    {"Text13", Fmt_Max8},  // Effective CR: "Effective CR"
    {"Text21", blower::Fmt_Two},  // Blower Gear: "Blower Gear"
    {"Text22", blower::Fmt_Two},  // Crank Gear: "Crank Gear"
    {"Text23", Fmt_Max8},         // Blower Drive Ratio: "Drive Ratio/RPM"
    {"Text24", blower::Fmt_Two},  // Blower RPM: "Drive Ratio/RPM"
    {"Text3", Fmt_Max8},   // intercooler Inlet Temperature
    {"Text8", Fmt_Max8},   // intercooler Outlet Temperature: "IC Outlet Temp"
    {"Text9", Fmt_Max8},   // intercooler Pressure Loss
    {"Text16", Fmt_Max8},  // blower Density Ratio: "Blow Density Ratio"
    {"Text20", Fmt_Max8},  // Pressure Ratio: "Pressure Ratio"
    {"Text26", Fmt_F0},    // Number of Turbos
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form14_button_results(typeid(Form14), {
    {"Command10", "Text23 Text24"},
    {"Command11", "Text22 Text23"},
    {"Command12", "Text21 Text23"},
    {"Command13", "Text20"},
    {"Command14", "Text2"},
    {"Command15", "Text1"},
    {"Command16", "Text15"},
    {"Command17", "Text16"},
    {"Command18", "Text25"},
    {"Command21", "Text28"},
    {"Command19", "Text8"},
    {"Command4", "Text5 Text6"},
    {"Command5", "Text4"},
    {"Command6", "Text5"},
    {"Command7", "Text13"},
    {"Command8", "Text17"},
    {"Command9", "Text4"},
    {"Command2", "Text33"},
    {"Command3", "Text33"},
    {"Command20", "Text33"},
    {"Command24", "Text29()"},
    {"Command27", "Text34()"},
});

// The input boxes that show a figure a button works out from other inputs of
// the window, which the file does not carry: the compressor's outlet
// temperature ("Comp. Air Temp", from the pressure ratio, the temperature and
// the blower's efficiency) and the intercooler's efficiency ("Intercooler
// Efficiency", from its temperatures). "Blow Density Ratio" and "IC Outlet
// Temp" read them: a read that gives the window's inputs other figures leaves
// them empty until their buttons are pressed again.
const Worked_Out_Figures form14_worked_out(typeid(Form14), "Text15 Text2");

// A row of controls side by side (the button rows under the frame, the options),
// spanning the given number of the parent's grid columns (a caption and its box).
rt::Grid_Builder Row_Of(rt::Grid_Builder& parent, int column_span = 2) {
    auto* row = new QWidget(parent.host());
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    parent.place(row, column_span);
    return rt::Grid_Builder(row, grid);
}

}  // namespace

Form14::Form14() : rt::Form("Form14", "Blower / SuperCharger / Turbo") {
    Screenshot_Name = QStringLiteral("Blowers");
    Build();
}

void Form14::Build() {
    rt::Grid_Builder& body = this->body();
    // The three panels share one place: the details, or one of the two tables over them.
    auto* panels = new QWidget(body.host());
    auto* panels_grid = new QGridLayout(panels);
    panels_grid->setContentsMargins(0, 0, 0, 0);
    rt::Grid_Builder panel_builder(panels, panels_grid);

    rt::Grid_Builder details = panel_builder.frame("Frame1", "Blower / Turbo Details", &Frame1);
    auto boxes = [&](rt::Grid_Builder& g, const auto& table) {
        // Captions are elements of Label11 (box number): Label1 holds the tables' RPMs.
        for (const Box_Design<Form14>& d : table) {
            rt::TextBox* b = Build_Box(*this, g, d, QStringLiteral("Label11"));
            b->setAlignment(Qt::AlignCenter);
            b->setMinimumWidth(72);
        }
    };
    auto heading = [&](rt::Grid_Builder& g, const char* name, const char* text) {
        rt::Label* l = g.label(name, QString::fromLatin1(text));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    };
    boxes(details, Column1);
    heading(details, "Label2", "Intercooler");
    boxes(details, Intercooler1);
    heading(details, "Label3", "Add / Change Blower");
    boxes(details, Change1);
    details.label("Label4", "RPM Step");
    Combo1 = details.combo("Combo1");
    Combo1->Click = [this] { Combo1_Click(); };
    details.next_column();
    boxes(details, Column2);
    details.label("Label5", QString());
    boxes(details, Intercooler2);
    details.label("Label6", QString());
    boxes(details, Change2);
    details.next_column();
    boxes(details, Column3);
    details.label("Label8", QString());
    boxes(details, Intercooler3);
    details.label("Label9", "Flow Map Units");
    {
        // Three rows: four units, four units, then "HP - lbs / min". The rows reach
        // under the fourth column, whose boxes end above them, so that they do not
        // widen the third column's captions.
        rt::Grid_Builder units = Row_Of(details, 4);
        for (int i = 0; i < blower::Unit_Count; ++i) {
            auto* o = new rt::OptionButton(QStringLiteral("Option1"), QString::fromLatin1(blower::Unit_Of(i).Caption),
                                           units.host());
            units.grid()->addWidget(o, i / 4, i % 4);
            rt::Set_Index(o, i);
            Option1[size_t(i)] = o;
        }
        Option1[0]->Set_Value(true);
    }
    Check2 = details.check("Check2", "Rotary / 2-Stroke Engines");
    Check3 = details.check("Check3", "Graph Results");
    details.next_column();
    boxes(details, Column4);
    Text26->setMaxLength(1);

    // The two tables: 54 rows in four columns (0-13, 14-27, 28-40, 41-53), Reset and Done.
    auto table = [&](const char* frame_name, const char* caption, rt::Frame** frame, const char* box_name,
                     std::array<rt::TextBox*, blower::Table_Size>& cells, const char* design, int first_label) {
        rt::Grid_Builder g = panel_builder.frame(frame_name, caption, frame);
        panels_grid->removeWidget(*frame);
        panels_grid->addWidget(*frame, 0, 0, 1, 2);  // over the whole of the details frame
        for (int i = 0; i < blower::Table_Size; ++i) {
            if (i == 14 || i == 28 || i == 41) g.next_column();
            rt::Label* label = nullptr;
            cells[size_t(i)] = g.box("Label1", Fmt_F0(blower::Row_RPM(i, 500)), box_name,
                                     QString::fromLatin1(design), &label);
            rt::Set_Index(label, first_label + i);
            rt::Set_Index(cells[size_t(i)], i);
            cells[size_t(i)]->setAlignment(Qt::AlignCenter);
            Apply_Box_Colour(cells[size_t(i)], Typed);
            // "Reset" writes every row: an efficiency or an air consumption above 0.
            Declare_Domain(cells[size_t(i)], D::Above_Zero, QString::fromLatin1(caption));
            Wire_Input(cells[size_t(i)], Key_Filter::Decimal);
        }
        // Opaque, so that the details under the table do not show through.
        (*frame)->setAutoFillBackground(true);
        (*frame)->hide();
        Declare_Part(*frame);
        return g;
    };
    rt::Grid_Builder ve = table("Frame2", "Volumetric Efficiency - RPMs Table", &Frame2, "Text29", Text29, "0.75", 32);
    Command24 = ve.button("Command24", "Reset",
                          "Reset ALL Volumetric Efficiency values to Value of Volumetric Efficiency on the Main screen.",
                          [this] { Command24_Click(); });
    Command23 = ve.button("Command23", "Done", QString(), [this] { Command23_Click(); });
    rt::Grid_Builder bsac = table("Frame3", "B S A C - RPMs Table", &Frame3, "Text34", Text34, "6.0", 86);
    Command27 = bsac.button("Command27", "Reset", "Reset ALL BSAC values to Value of BSAC on the Main screen.",
                            [this] { Command27_Click(); });
    Command26 = bsac.button("Command26", "Done", QString(), [this] { Command26_Click(); });
    // The panels with the column of buttons to their right.
    auto* top = new QWidget(body.host());
    auto* top_row = new QHBoxLayout(top);
    top_row->setContentsMargins(0, 0, 0, 0);
    top_row->addWidget(panels, 1);
    auto* column = new QWidget(top);
    auto* column_grid = new QGridLayout(column);
    column_grid->setContentsMargins(0, 0, 0, 0);
    column_grid->setVerticalSpacing(2);
    top_row->addWidget(column, 0, Qt::AlignTop);
    rt::Grid_Builder buttons(column, column_grid);
    body.place(top);
    Command4 = buttons.button("Command4", "HP Incr &from BP", "Estimate Horsepower (Increase) from Adding Blower Pressure",
                           [this] { Command4_Click(); });
    Command5 = buttons.button("Command5", "&BP from HP Incr",
                           "Estimate Blower Pressure needed from engine Horsepower and Horsepower Increase wanted",
                           [this] { Command5_Click(); });
    Command6 = buttons.button("Command6", "HP f&rom BP",
                           "Estimate Orginal (N/A - Normal) Horsepower from Horsepower and Blower Pressure",
                           [this] { Command6_Click(); });
    Command7 = buttons.button("Command7", "&Effective CR",
                           "Estimate Effective Compression Ratio from Compression Ratio and Blower Pressure",
                           [this] { Command7_Click(); });
    Command8 = buttons.button("Command8", "&Max CR",
                           "Estimate Max Compression Ratio with Blower Pressure from normal (unblown) Max Compression "
                           "Ratio Running the same fuel",
                           [this] { Command8_Click(); });
    Command9 = buttons.button("Command9", "BP <- &Effect. CR",
                           "Estimate Blower Pressure needed from Effective Compression Ratio wanted and Compression "
                           "Ratio.",
                           [this] { Command9_Click(); });
    Command10 = buttons.button("Command10", "Drive Ratio/RPM",
                            "Calculate Blower Drive Ratio and Blower RPM from RPM, Blower Gear and Crank Gear Tooth count",
                            [this] { Command10_Click(); });
    Command11 = buttons.button("Command11", "Crank Gear", "Calculate Crank Gear from RPM, Blower Gear and Blower RPM",
                            [this] { Command11_Click(); });
    Command12 = buttons.button("Command12", "Blower Gear", "Calculate Blower Gear from RPM, Crank Gear and Blower RPM",
                            [this] { Command12_Click(); });
    subend = buttons.button("subend", "&Quit", QString(), [this] { subend_Click(); });
    Check1 = buttons.check("Check1", "Metric", [this] { Check1_Click(); });
    Image1 = buttons.image("Image1");

    // Three rows of buttons under the panels.
    auto* rows = new QWidget(body.host());
    auto* rows_grid = new QVBoxLayout(rows);
    rows_grid->setContentsMargins(0, 0, 0, 0);
    auto button_row = [&] {
        auto* row = new QWidget(rows);
        auto* grid = new QGridLayout(row);
        grid->setContentsMargins(0, 0, 0, 0);
        rows_grid->addWidget(row);
        return rt::Grid_Builder(row, grid);
    };
    auto add = [](rt::Grid_Builder& g, const char* name, const char* caption, const char* help, rt::Event click) {
        rt::CommandButton* b = g.button(name, caption, help ? QString::fromLatin1(help) : QString(), std::move(click));
        g.next_column();
        return b;
    };
    rt::Grid_Builder r1 = button_row();
    Command13 = add(r1, "Command13", "Pressure Ratio", "Calculate Pressure Ratio from Blower Pressure and Barometric Pressure",
                    [this] { Command13_Click(); });
    Command14 = add(r1, "Command14", "Intercooler Efficiency",
                    "Calculate Intercooler Efficiency from Blower Outlet / Intercooler Inlet Temperature, Intercooler "
                    "Outlet Temperature and Air Temperature",
                    [this] { Command14_Click(); });
    Command15 = add(r1, "Command15", "IC Density Ratio",
                    "Calculate Intercooler Density Ratio from Blower Pressure, Barometric Pressure, Intercooler Inlet "
                    "Temperature, Intercooler Outlet Temperature, and Intercooler Pressure Loss",
                    [this] { Command15_Click(); });
    Command19 = add(r1, "Command19", "IC Outlet Temp",
                    "Calculate Intercooler Outlet Temperature from Intercooler Efficiency, Blower Outlet / Intercooler "
                    "Inlet Temperature, and Air Temperature",
                    [this] { Command19_Click(); });
    Command16 = add(r1, "Command16", "Comp. Air Temp",
                    "Estimate Compressed Air Temperature from Pressure Ratio, Temperature, and Blower Efficiency",
                    [this] { Command16_Click(); });
    Command17 = add(r1, "Command17", "Blow Density Ratio",
                    "Calculate Blower Density Ratio from Blower Pressure, Barometric Pressure, Blower Inlet "
                    "Temperature, and Blower Outlet Temperature.",
                    [this] { Command17_Click(); });
    rt::Grid_Builder r2 = button_row();
    Command18 = add(r2, "Command18", "Compr Inlet Flow",
                    "Calculate Compressor Inlet Flow in CFM per Turbo. Using Engine Size, Rpm, Volumetric Efficiency, "
                    "Blower Density Ratio, and Number of Turbos.",
                    [this] { Command18_Click(); });
    Command1 = add(r2, "Command1", "HP from Add / Chg",
                   "Graph HP and Torque also New HP and Torque. Using Old and New Density Ratio's. Note when adding a "
                   "Blower to Naturally Aspirated engine use an Old Density Ratio of 1.",
                   [this] { Command1_Click(); });
    Command2 = add(r2, "Command2", "Air Flow Map - PR",
                   "Generate Blower / Turbo Flow Map Driven by Pressure Ratio using Engine Size and Volumetric "
                   "Efficiency.",
                   [this] { Command2_Click(); });
    Command3 = add(r2, "Command3", "Air Flow Map - BR",
                   "Generate Blower / Turbo Flow Map Driven by Boost Pressure and Density Ratio using Engine Size, "
                   "Volumetric Efficiency, Temperature, Blower Efficiency and Barometric Pressure.",
                   [this] { Command3_Click(); });
    Command20 = add(r2, "Command20", "Air Flow Map-BR/IC",
                    "Generate Blower / Turbo Flow Map Driven by Boost Pressure and Density Ratio using Engine Size, "
                    "Volumetric Efficiency, Temperature, Blower Efficiency, Barometric Pressure, Intercooler Outlet "
                    "Temperature, and Intercooler Pressure Loss.",
                    [this] { Command20_Click(); });
    Command21 = add(r2, "Command21", "System Density Ratio",
                    "Calculate System Density Ratio from Intercooler Density Ratio and Blower Density Ratio",
                    [this] { Command21_Click(); });
    rt::Grid_Builder r3 = button_row();
    Check4 = r3.check("Check4", "Use VE Table");
    r3.next_column();
    Command22 = add(r3, "Command22", "Volumetric Eff. Table", nullptr, [this] { Command22_Click(); });
    Check5 = r3.check("Check5", "Use BSAC Table");
    r3.next_column();
    Command25 = add(r3, "Command25", "B S A C Table", nullptr, [this] { Command25_Click(); });
    body.place(rows);

    Label7 = body.label("Label7");
    Set_Help_Line(Label7);
    Label7->hide();
    Hide_Help_Over(this);
    Hide_Help_Over(Frame1);

    // The report box covers the details while it is shown.
    Text58 = panel_builder.area("Text58", 20);
    panels_grid->removeWidget(Text58);
    panels_grid->addWidget(Text58, 0, 0, 1, 2);
    Wire_Report_Box(Text58, {.Form_Name = QStringLiteral("Form14"), .Font_Size = [this] {
                                 // Maps above 7000 RPM print in landscape (printing sets portrait again).
                                 const int16_t size = Report_Font_Size();
                                 if (Max_RPM_Box() > 7000) rt::Printer().Set_Orientation(rt::Orientation_Landscape);
                                 return size;
                             },
                             .Back_Color = QColor(192, 255, 255)});

    // The metric switch converts horsepower to kW, boost and intercooler loss to
    // kPa, the barometer to millibar and the temperatures to Celsius; everything
    // else (ratios, gears, RPMs, the engine size, BSAC, the flow) keeps its text.
    units::Window_Units u;
    u.metric_box = Check1;
    u.boxes = {
        {Text3, &units::Temperature, &Shared.IC_In_Temp},
        {Text8, &units::Temperature, &Shared.IC_Out_Temp},
        {Text9, &units::Boost, &Shared.IC_Pressure_Loss},
        {Text12, &units::Temperature, &Shared.Temperature},
        {Text15, &units::Temperature, nullptr},
        {Text30, &units::Barometer, &Shared.Barometric_Pressure},
        {Text4, &units::Boost, &Shared.Blower_Pressure},
        {Text5, &units::Power, &Shared.Horse_Power},
        {Text6, &units::Power, &Shared.Horse_Power_Increase},
        // the engine size: cc in metric; the flow formulas take it in cubic inches
        {Text18, &units::Volume},
    };
    u.read_boxes = [this] { Read_All_Inputs(); };
    units::Attach(*this, std::move(u));
}

void Form14::Form_Load() {
    Standard_Load(Image1);
    Engine_RPM = 0;
    Max_Pressure_Ratio = blower::Max_Pressure_Ratio;
    Max_Boost = blower::Max_Boost;
    Max_RPM = 14000;
    Max_RPM_End = 14001;
    RPM_Step = 500;
    Max_RPM_Limit = 27500;
    Combo1->Clear();
    for (const char* step : {"100", "200", "250", "500"}) Combo1->AddItem(QString::fromLatin1(step));
    Combo1->setCurrentIndex(-1);
}

// The whole part of the maximum RPM of the flow maps; a box that holds no number counts as 0.
double Form14::Max_RPM_Box() const {
    double m = 0;
    Set(m, Text33);
    return rt::Int(m);
}

// Up to 4000 RPM 10 points, up to 5500 8, above that 7 (the flow-map lines grow
// with the RPM columns).
int16_t Form14::Report_Font_Size() const {
    const double m = Max_RPM_Box();
    if (m <= 4000) return 10;
    if (m <= 5500) return 8;
    return 7;
}

void Form14::Check1_Click() { units::Metric_Box_Click(*this); }

void Form14::subend_Click() { Quit(); }

// ---- the read and show procedures

namespace {
bool Metric() { return Shared.Metric_Flag == 1; }
}  // namespace

double Form14::Read_HP_Box() {
    Set(Shared.Horse_Power, Text5);
    return Metric() ? Shared.Horse_Power / blower::KW_Per_HP : Shared.Horse_Power;
}

double Form14::Read_HP_Increase_Box() {
    Set(Shared.Horse_Power_Increase, Text6);
    return Metric() ? Shared.Horse_Power_Increase / blower::KW_Per_HP : Shared.Horse_Power_Increase;
}

double Form14::Read_Boost_Box() {
    Set(Shared.Blower_Pressure, Text4);
    return Metric() ? Shared.Blower_Pressure / blower::KPa_Per_PSI : Shared.Blower_Pressure;
}

// The power, increase and boost boxes are typed into and read by the other
// buttons: a figure that cannot be computed leaves them, and their values, as
// they were. The figure is computed in HP or psi and converted for the box.
bool Form14::Show_HP_Box(const std::function<double()>& HP) {
    return Set_Input_Result(Text5, Shared.Horse_Power, [&] { return Metric() ? HP() * blower::KW_Per_HP : HP(); });
}

bool Form14::Show_HP_Increase_Box(const std::function<double()>& HP) {
    return Set_Input_Result(Text6, Shared.Horse_Power_Increase,
                            [&] { return Metric() ? HP() * blower::KW_Per_HP : HP(); });
}

// A boost of a full vacuum (an absolute pressure of 0) or less is no boost: the
// step's message says what to change.
bool Form14::Show_Boost_Box(const std::function<double()>& PSI) {
    double psi = 0;
    if (!rt::Set(psi, PSI)) return false;
    if (!(psi + blower::Standard_PSI > blower::Standard_PSI * 1e-6)) {
        Refuse_Figure(Text4);
        return false;
    }
    return Set_Input_Result(Text4, Shared.Blower_Pressure,
                            [&] { return rt::Finite(Metric() ? psi * blower::KPa_Per_PSI : psi); });
}

void Form14::Read_All_Inputs() {
    auto& S = Shared;
    Set(S.Blower_Pressure, Text4);
    Set(S.Horse_Power, Text5);
    Set(S.Horse_Power_Increase, Text6);
    // An RPM beyond the 16-bit range leaves Engine_RPM as it was; the results
    // that need it are then left empty.
    double rpm = 0;
    RPM_Too_Large = Set(rpm, Text11) && !Set(Engine_RPM, [&] { return rpm; });
    Set(S.Barometric_Pressure, Text30);
    Set(S.Temperature, Text12);
    Set(S.IC_In_Temp, Text3);
    Set(S.IC_Out_Temp, Text8);
    Set(S.IC_Pressure_Loss, Text9);
    Set(S.Pressure_Ratio, Text20);
}

void Form14::Show_HP_Boost_Boxes() {
    Text4->Set_Text(Fmt_Max8(Shared.Blower_Pressure));
    Text5->Set_Text(Fmt_Max8(Shared.Horse_Power));
    Text6->Set_Text(Fmt_Max8(Shared.Horse_Power_Increase));
}

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form14_Start_Figures({
    {&Shared.IC_In_Temp, 175.5},  // Text3
    {&Shared.IC_Out_Temp, 82.5},  // Text8
    {&Shared.IC_Pressure_Loss, 1.5},  // Text9
    {&Shared.Effective_Compression_Ratio, 0.0},  // Text13
    {&Shared.Blower_Density_Ratio, 0.0},  // Text16
    {&Shared.Pressure_Ratio, 0.0},  // Text20
    {&Shared.Blower_Gear, 35.0},  // Text21
    {&Shared.Crank_Gear, 35.0},  // Text22
    {&Shared.Blower_Ratio, 1.0},  // Text23
    {&Shared.Blower_RPM, 6500.0},  // Text24
    {&Shared.Number_of_Turbos, 1.0},  // Text26
});
}  // namespace
