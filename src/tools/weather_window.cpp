// The weather window: its build, loading, reading the boxes, Quit and the help line.
#include "tools/weather_window.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QObject>
#include <QPalette>
#include <QSizePolicy>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "common/box_binding.h"
#include "common/box_table.h"
#include "common/show_result.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "common/start_figures.h"
#include "common/unit_switch.h"
#include "runtime/files.h"

using rt::Set;

namespace {

const QColor Light_Cyan(192, 255, 255);


// The boxes of the weather grid, column by column (rows 1 to 9 from the top; row
// 8 of column 3 holds the "59 Deg" / "60 Deg" buttons). Yellow boxes take input,
// pink ones show results; the inputs' tab places follow their table's order.
using F = Key_Filter;
constexpr Box_Colour In = Box_Colour::Optional;
constexpr Box_Colour Out = Box_Colour::Result;
using D = Box_Design<Form7>;
// The caption of Text8 ("Altitude"): element 8 is the accessory drive heading.
constexpr int Altitude_Caption = 48;

const D Column1_Boxes[] = {
    {&Form7::Text10, "Text10", "Barometric Pressure", F::Decimal, "29.92", In, 0, Result_Domain::Above_Zero},
    {&Form7::Text1, "Text1", "Barometric Pressure New", F::Decimal, "29.62", In, 3},
    {&Form7::Text8, "Text8", "Altitude", F::Decimal, "33.33", In, 6, Result_Domain::Any},
    {&Form7::Text9, "Text9", "Altitude New", F::Decimal, "80", In, 7, Result_Domain::Any},
    {&Form7::Text15, "Text15", "HorsePower", F::Decimal, "555", In, 10},
    {&Form7::Text18, "Text18", "HP Increase", F::None, "", Out, -1, Result_Domain::Any},
    {&Form7::Text33, "Text33", "Corrected B P", F::None, "", Out, -1, Result_Domain::Above_Zero},
    {&Form7::Text36, "Text36", "Density Altitude Dry Air", F::None, "", Out, -1, Result_Domain::Any},
    {&Form7::Text41, "Text41", "Virtual Temp. Dry Air", F::None, "", Out, -1, Result_Domain::Any},
};
const D Column2_Boxes[] = {
    {&Form7::Text11, "Text11", "Temperature", F::Signed_Decimal, "59", In, 1, Result_Domain::Any},
    {&Form7::Text3, "Text3", "Temperature New", F::Signed_Decimal, "60", In, 4, Result_Domain::Any},
    {&Form7::Text19, "Text19", "Jet Size", F::Decimal, "0.082", In, 8},
    {&Form7::Text20, "Text20", "Jet Size New", F::None, "", Out, -1, Result_Domain::Above_Zero},
    {&Form7::Text21, "Text21", "Metering Rod Size", F::Decimal, "0.033", In, 9},
    {&Form7::Text22, "Text22", "Metering Rod Size New", F::None, "", Out, -1, Result_Domain::Zero_Or_Above},
    {&Form7::Text25, "Text25", "1/4 ET Correction", F::None, "", Out, -1, Result_Domain::Above_Zero},
    {&Form7::Text37, "Text37", "Density Altitude Moist Air", F::None, "", Out, -1, Result_Domain::Any},
    {&Form7::Text42, "Text42", "Virtual Temperat. Moist Air", F::None, "", Out, -1, Result_Domain::Any},
};
// Rows 1 to 7; then the degree buttons, then Text39.
const D Column3_Boxes[] = {
    {&Form7::Text12, "Text12", "Humidity", F::Decimal, "5.0", In, 2},
    {&Form7::Text4, "Text4", "Humidity New", F::Decimal, "25.0", In, 5},
    {&Form7::Text2, "Text2", "Air Density", F::None, "", Out, -1, Result_Domain::Above_Zero},
    {&Form7::Text16, "Text16", "Air Density %", F::None, "", Out, -1, Result_Domain::Above_Zero},
    {&Form7::Text6, "Text6", "Density Altitude", F::None, "", Out, -1, Result_Domain::Any},
    {&Form7::Text34, "Text34", "Pressure Altitude", F::None, "", Out, -1, Result_Domain::Any},
    {&Form7::Text35, "Text35", "J607 Dyno Correction - Ford", F::None, "", Out, -1, Result_Domain::Above_Zero},
};
const D Std_Barometer_Box = {&Form7::Text39, "Text39", "Std Barometric Pressure", F::Decimal, "29.92", In, 40};
const D Column4_Boxes[] = {
    {&Form7::Text13, "Text13", "Vapor Pressure", F::None, "", Out, -1, Result_Domain::Zero_Or_Above},
    {&Form7::Text17, "Text17", "Satura. Vapor Pressure", F::None, "", Out, -1, Result_Domain::Above_Zero},
    {&Form7::Text14, "Text14", "Dew Point", F::None, "", Out, -1, Result_Domain::Any},
    {&Form7::Text5, "Text5", "J816 Dyno Correction", F::None, "", Out, -1, Result_Domain::Above_Zero},
    {&Form7::Text23, "Text23", "J1349 Dyno Correction", F::None, "", Out, -1, Result_Domain::Above_Zero},
    {&Form7::Text24, "Text24", "SAE Jun90 J1349-DynoJet", F::None, "", Out, -1, Result_Domain::Above_Zero},
    {&Form7::Text7, "Text7", "J1349 Dyno Correction", F::None, "", Out, -1, Result_Domain::Above_Zero},
    {&Form7::Text38, "Text38", "J607 Dyno Correction-DTS", F::None, "", Out, -1, Result_Domain::Above_Zero},
    {&Form7::Text40, "Text40", "Grains of Water", F::None, "", Out, -1, Result_Domain::Zero_Or_Above},
};

// The "Super Flow" column: its boxes by row, captions above two of them.
struct Super_Flow_Box {
    rt::TextBox* Form7::*member;
    const char* name;
    int row;
    const char* caption;  // shown in the row above, or nullptr
    Result_Domain domain;
    const char* quantity;  // the box's name in a message
};
const Super_Flow_Box Super_Flow_Boxes[] = {
    {&Form7::Text43, "Text43", 3, "Air Density", Result_Domain::Above_Zero, "Super Flow Air Density"},
    {&Form7::Text44, "Text44", 5, "Density Alt", Result_Domain::Any, "Super Flow Density Altitude"},
    {&Form7::Text45, "Text45", 7, nullptr, Result_Domain::Above_Zero, "Super Flow J1349 Correction"},
    {&Form7::Text46, "Text46", 8, nullptr, Result_Domain::Above_Zero, "Super Flow J607-DTS Correction"},
    {&Form7::Text47, "Text47", 9, nullptr, Result_Domain::Zero_Or_Above, "Super Flow Grains of Water"},
};

// The accessory drive boxes, column by column under their heading.
const D Pulley_Column1[] = {
    {&Form7::Text26, "Text26", "Crank", F::Decimal, "5.25", In, 11},
    {&Form7::Text27, "Text27", "Accessory", F::Decimal, "7.25", In, 13},
};
const D Pulley_Column2[] = {
    {&Form7::Text28, "Text28", "New Crank", F::Decimal, "6.25", In, 12},
    {&Form7::Text29, "Text29", "New Accessory", F::Decimal, "7.25", In, 14},
};
const D Pulley_Column3[] = {
    {&Form7::Text30, "Text30", "Org. Drive Ratio", F::None, "", Out, -1, Result_Domain::Above_Zero},
    {&Form7::Text31, "Text31", "New Drive Ratio", F::None, "", Out, -1, Result_Domain::Above_Zero},
};
const D Pulley_Column4[] = {
    {&Form7::Text32, "Text32", "% Change", F::None, "", Out, -1, Result_Domain::Any},
};

struct Button_Design {
    rt::CommandButton* Form7::*member;
    const char* name;
    const char* caption;
    const char* description;
    void (Form7::*click)();
};
// Three rows of buttons.
const Button_Design Buttons[3][5] = {
    {
        {&Form7::Command1, "Command1", "Change &Temp",
         "Estimate the Change in Horse Power from the change in Temperature.", &Form7::Command1_Click},
        {&Form7::Command2, "Command2", "Change &Humidity",
         "Estimate the Change in Horse Power from the change in Humidity.", &Form7::Command2_Click},
        {&Form7::Command3, "Command3", "Change &Barometer",
         "Estimate the Change in Horse Power from the change in Barometric Pressure.", &Form7::Command3_Click},
        {&Form7::Command4, "Command4", "Change &Altitude",
         "Estimate the Change in Horse Power from the change in Altitude.", &Form7::Command4_Click},
        {&Form7::Command5, "Command5", "&VP DP DC",
         "Calculate Vapor Pressure, Saturation Vapor Pressure, Dew Point, Dyno Correction Factory (3 Different), "
         "1/4 ET Correction, Air Density, Density Altitude, and Pressure Altitude.",
         &Form7::Command5_Click},
    },
    {
        {&Form7::Command6, "Command6", "Jet &Size",
         "Estimate the Change in Jet Size from the change in Barometric Pressure, Humidity, and Temperature.",
         &Form7::Command6_Click},
        {&Form7::Command7, "Command7", "&Metering Rod",
         "Estimate the Change in Metering Rod Size while Jet Size stays the same, from the change in Barometric "
         "Pressure, Humidity, and Temperature.",
         &Form7::Command7_Click},
        {&Form7::Command8, "Command8", "&Air Density",
         "Calculate Air Density, using Barometric Pressure, Humidity, and Temperature.", &Form7::Command8_Click},
        {&Form7::Command9, "Command9", "&Pulley Ratio",
         "Calculate Pulley Drive Ratio and % Change in Drive Ratio from the Diameters of Crank Pulley, Accessory "
         "Pulley, New Crank Pulley, New Accessory Pulley. To get Accessory RPM multiple Crank RPM by Drive Ratio.",
         &Form7::Command9_Click},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
    },
    {
        {&Form7::Command10, "Command10", "&Bypass Jet Size",
         "Estimate the Change in Bypass Jet Size for FI from the change in Barometric Pressure, Humidity, and "
         "Temperature.",
         &Form7::Command10_Click},
        {&Form7::Command11, "Command11", "&Estimate BP Altitude", "Estimate Barometric Pressure from Altitude.",
         &Form7::Command11_Click},
        {&Form7::Command12, "Command12", "Jet Text Report",
         "Estimate the Change in Jet and Metering Rod Size from the change in Barometric Pressure, Humidity, and "
         "Temperature and Produce a Report of different Jet and Rod size that work.",
         &Form7::Command12_Click},
        {&Form7::Command13, "Command13", "Jet Size W MR",
         "Estimate the Change in Jet Size With Metering Rod from the change in Barometric Pressure, Humidity, and "
         "Temperature.",
         &Form7::Command13_Click},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
    },
};

// The formats of the boxes bound to values: the figure each box's own button
// writes, else the main menu's command's or the parameter file's figure, and in
// metric units the converted figure of the "Metric" switch.
const Box_Formats weather_window_box_formats(typeid(Form7), {
    {"Text18", Fmt_Max8},  // "HP Increase": the horsepower changes
    {"Text10", Fmt_Max8},  // "Estimate BP Altitude"
    {"Text11", Fmt_Max8},
    {"Text12", Fmt_Max8},
    {"Text15", Fmt_Max8},
    {"Text1", Fmt_Value, Fmt_Max8},
    {"Text3", Fmt_Value, Fmt_Max8},
    {"Text4", Fmt_Value},
    {"Text8", Fmt_Value, Fmt_Max8},
    {"Text9", Fmt_Value, Fmt_Max8},
    {"Text19", Fmt_Value, Fmt_Max8},
    {"Text21", Fmt_Value, Fmt_Max8},
    {"Text26", Fmt_Value},
    {"Text27", Fmt_Value},
    {"Text28", Fmt_Value},
    {"Text29", Fmt_Value},
});

// The horsepower increase the horsepower changes work out is the program's one
// increase (the displacement window's "HP &Increase" sets it too): its box
// shows the value held, whatever set it.
const binding::Result_Boxes weather_window_results({
    {typeid(Form7), [] { return rt::the<Form7>().Text18; }, &Shared.Horse_Power_Increase, Fmt_Max8},
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form7_button_results(typeid(Form7), {
    {"Command1", "Text18"},
    {"Command10", "Text13 Text17 Text20"},
    {"Command11", "Text10"},
    {"Command12", "Text13 Text17"},
    {"Command13", "Text13 Text17 Text20"},
    {"Command2", "Text18"},
    {"Command3", "Text18"},
    {"Command4", "Text18"},
    {"Command5", "Text2 Text5 Text6 Text7 Text13 Text14 Text16 Text17 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47", {&Shared.Dyno_Correction}},
    {"Command6", "Text13 Text17 Text20"},
    {"Command7", "Text13 Text17 Text22"},
    {"Command8", "Text2 Text13 Text17 Text43"},
    {"Command9", "Text30 Text31 Text32"},
});

const char* const Text10_Help = "This is the Barometeric Pressure at your location Uncorreted for Altitude.";
const char* const Text33_Help =
    "This is the above Barometeric Pressure at your location Uncorreted for Altitude with Vapor Pressure removed.";

}  // namespace

// ------------------------------------------------------------------ build

Form7::Form7() : rt::Form("Form7", "Weather / Pulley Ratio - Calculator") {
    Screenshot_Name = QStringLiteral("Weather");
    Build();
}

void Form7::Build() {
    QGridLayout* top = body().grid();
    QWidget* host = body().host();

    // A column of caption / box rows inside a grid.
    auto column = [](QGridLayout* g, QWidget* parent, int at_row, int at_column) {
        auto* h = new QWidget(parent);
        auto* hg = new QGridLayout(h);
        hg->setContentsMargins(0, 0, 0, 0);
        hg->setVerticalSpacing(3);
        g->addWidget(h, at_row, at_column, Qt::AlignTop);
        return rt::Grid_Builder(h, hg);
    };
    const int box_width = QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000000000")) + 12;
    auto add = [this, box_width](rt::Grid_Builder& g, const auto& designs) {
        for (const D& d : designs) {
            rt::TextBox* b = Build_Box(*this, g, d);
            b->setFixedWidth(box_width);
        }
    };

    // ---- the weather grid with the "Super Flow" column
    auto* weather_host = new QWidget(host);
    auto* wg = new QGridLayout(weather_host);
    wg->setContentsMargins(0, 0, 0, 0);
    rt::Grid_Builder c1 = column(wg, weather_host, 1, 0), c2 = column(wg, weather_host, 1, 1),
                     c3 = column(wg, weather_host, 1, 2), c4 = column(wg, weather_host, 1, 3);
    add(c1, Column1_Boxes);
    // Element 8 of the captions is the heading "Accessory Drive Ratio"; the caption
    // of the altitude box (Text8) takes a number that no box has.
    if (auto* l = rt::Control_Element<rt::Label>(this, "Label1", 8)) rt::Set_Index(l, Altitude_Caption);
    add(c2, Column2_Boxes);
    add(c3, Column3_Boxes);
    // "59 Deg" / "60 Deg" in row 8 of column 3.
    auto* degrees = new QWidget(c3.host());
    auto* dl = new QHBoxLayout(degrees);
    dl->setContentsMargins(0, 0, 0, 0);
    const char* const degree_captions[2] = {"59 Deg", "60 Deg"};
    for (int i = 0; i < 2; ++i) {
        auto* o = new rt::OptionButton(QStringLiteral("Option1"), QString::fromLatin1(degree_captions[i]), degrees);
        rt::Set_Index(o, i);
        dl->addWidget(o);
        Option1[size_t(i)] = o;
    }
    Option1[0]->setChecked(true);
    c3.place(degrees);
    add(c3, std::array<D, 1>{Std_Barometer_Box});
    add(c4, Column4_Boxes);

    // Its rows stand level with the rows of the other columns: row r at index r - 1,
    // the heading in row 1, each caption one row above its box.
    auto* super_flow = column(wg, weather_host, 1, 4).host();
    auto* sg = static_cast<QGridLayout*>(super_flow->layout());
    for (int r = 0; r < 9; ++r) sg->setRowMinimumHeight(r, Text13->sizeHint().height());
    sg->addWidget(new rt::Label(QStringLiteral("Label_Super_Flow"), QStringLiteral("Super Flow"), super_flow), 0, 0);
    for (const Super_Flow_Box& d : Super_Flow_Boxes) {
        if (d.caption)
            sg->addWidget(new rt::Label(QStringLiteral("Label_") + d.name, QString::fromLatin1(d.caption), super_flow),
                          d.row - 2, 0);
        auto* b = new rt::TextBox(QString::fromLatin1(d.name), super_flow);
        b->setFixedWidth(box_width);
        Apply_Box_Colour(b, Out);
        Declare_Domain(b, d.domain, QString::fromLatin1(d.quantity));
        sg->addWidget(b, d.row - 1, 0);
        this->*d.member = b;
    }
    top->addWidget(weather_host, 0, 0);

    // ---- the accessory drive ratio
    auto* pulley_host = new QWidget(host);
    auto* pg = new QGridLayout(pulley_host);
    pg->setContentsMargins(0, 6, 0, 0);
    auto* drive_heading = new rt::Label(QStringLiteral("Label1"), QStringLiteral("Accessory Drive Ratio"), pulley_host);
    rt::Set_Index(drive_heading, 8);
    pg->addWidget(drive_heading, 0, 0, 1, 2);
    rt::Grid_Builder p1 = column(pg, pulley_host, 1, 0), p2 = column(pg, pulley_host, 1, 1),
                     p3 = column(pg, pulley_host, 1, 2), p4 = column(pg, pulley_host, 1, 3);
    add(p1, Pulley_Column1);
    add(p2, Pulley_Column2);
    add(p3, Pulley_Column3);
    add(p4, Pulley_Column4);
    pg->setColumnStretch(4, 1);
    top->addWidget(pulley_host, 1, 0);

    // The captions stand right against their boxes.
    for (rt::Label* l : findChildren<rt::Label*>(QStringLiteral("Label1"))) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    drive_heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // ---- Metric, the three rows of buttons and Quit
    auto* buttons_host = new QWidget(host);
    auto* bg = new QGridLayout(buttons_host);
    bg->setContentsMargins(0, 6, 0, 0);
    Check1 = new rt::CheckBox(QStringLiteral("Check1"), QStringLiteral("Metric"), buttons_host);
    Check1->Click = [this] { Check1_Click(); };
    bg->addWidget(Check1, 0, 0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            const Button_Design& d = Buttons[r][c];
            if (!d.member) continue;
            auto* b = new rt::CommandButton(QString::fromLatin1(d.name), QString::fromLatin1(d.caption), buttons_host);
            b->Description = QString::fromLatin1(d.description);
            b->Click = [this, click = d.click] { (this->*click)(); };
            bg->addWidget(b, r + 1, c);
            this->*d.member = b;
        }
    subend = new rt::CommandButton(QStringLiteral("subend"), QStringLiteral("&Quit"), buttons_host);
    subend->Click = [this] { subend_Click(); };
    bg->addWidget(subend, 3, 5);
    top->addWidget(buttons_host, 2, 0);

    // ---- the help line and the logo
    Label7 = new rt::Label(QStringLiteral("Label7"), QString(), host);
    Label7->setAutoFillBackground(true);
    QPalette yellow = Label7->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    Label7->setPalette(yellow);
    Label7->setVisible(false);
    Other_Descriptions << QString::fromLatin1(Text10_Help) << QString::fromLatin1(Text33_Help);
    Set_Help_Line(Label7);
    top->addWidget(Label7, 3, 0);
    Image1 = new rt::Image(QStringLiteral("Image1"), host);
    top->addWidget(Image1, 4, 0, Qt::AlignLeft);

    // The two boxes with a description of their own; the background hides the line.
    for (rt::TextBox* b : {Text10, Text33}) {
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    Hide_Help_Over(this);
    for (QWidget* w : {weather_host, pulley_host, buttons_host}) Hide_Help_Over(w);

    // ---- tab order: the input boxes in their table's order, then the buttons
    std::vector<Tab_Stop> stops;
    int place = 20;
    for (QWidget* b : std::initializer_list<QWidget*>{Command1, Command2, Command3, Command4, Command5, Command6,
                                                      Command7, Command8, Command9, Command10, Command11, Command12,
                                                      Command13, subend})
        stops.push_back({b, place++});
    for (const auto* table : {&Column1_Boxes, &Column2_Boxes})
        for (const D& d : *table)
            if (d.tab >= 0) stops.push_back({this->*d.member, d.tab});
    for (const D& d : Column3_Boxes)
        if (d.tab >= 0) stops.push_back({this->*d.member, d.tab});
    stops.push_back({Text39, Std_Barometer_Box.tab});
    for (const auto* table : {&Pulley_Column1, &Pulley_Column2})
        for (const D& d : *table) stops.push_back({this->*d.member, d.tab});
    std::stable_sort(stops.begin(), stops.end(), [](const Tab_Stop& a, const Tab_Stop& b) { return a.tab < b.tab; });
    for (size_t i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1].control, stops[i].control);

    // ---- the report box: covers the boxes while a report is shown
    Text78 = new rt::TextArea(QStringLiteral("Text78"), this);
    Text78->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Wire_Report_Box(Text78, {.Form_Name = QStringLiteral("Form7"), .Print_Text_Key = false, .Back_Color = Light_Cyan});
    Attach_Units();
}

void Form7::Form_Load() {
    Standard_Load(Image1);
    Place_Report_Box();
}

void Form7::Place_Report_Box() {
    if (!Text78) return;
    // 50 twips from the top and 8000 twips high (or the window's height, when less).
    const double tpp = rt::Twips_Per_Pixel();
    const int top = int(50 / tpp);
    const QWidget* s = Surface();
    Text78->setGeometry(0, top, s->width(), std::min(int(8000 / tpp), std::max(0, s->height() - top)));
    Text78->raise();
}

void Form7::Surface_Resized() { Place_Report_Box(); }

// ------------------------------------------------------------------ help line

bool Form7::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove && (watched == Text10 || watched == Text33)) {
        // The box handles the move itself; it goes no further, so the window
        // behind it does not hide the line again.
        watched->event(e);
        e->accept();
        Show_Help(QString::fromLatin1(watched == Text10 ? Text10_Help : Text33_Help));
        return true;
    }
    return Form::eventFilter(watched, e);
}

// ------------------------------------------------------------------ reading the boxes

bool Form7::Metric() const { return Shared.Metric_Flag == 1; }

namespace {
// A result box read back into its value: while it shows the figure the value
// holds (cut to the box's digits, as the window wrote it) and the user has not
// edited it, the value keeps every digit; another figure is taken as the box
// shows it.
void Read_Result(double& value, const rt::TextBox* box) {
    const double held = value;
    if (Set(value, box) && !box->Edited() && units::Shows_To_Its_Digits(box->Text(), value, held)) value = held;
}
}  // namespace

void Form7::Read_Inputs() {
    auto& S = Shared;
    Set(S.Horse_Power, Text15);
    Read_Result(S.Horse_Power_Increase, Text18);
    Set(S.Barometric_Pressure, Text10);
    Set(S.Barometric_Pressure_New, Text1);
    Set(S.Temperature, Text11);
    Set(S.Temperature_New, Text3);
    Set(S.Humidity, Text12);
    Set(S.Humidity_New, Text4);
    Set(S.Altitude, Text8);
    Set(S.Altitude_New, Text9);
    Read_Result(S.Density_Altitude, Text6);
    Read_Result(S.Pressure_Altitude, Text34);
    Read_Result(S.Vapor_Pressure, Text13);
    Read_Result(S.Dew_Point, Text14);
    Read_Result(S.Saturation_Vapor_Pressure, Text17);
    Set(S.Jet_Size, Text19);
    Read_Result(S.Jet_Size_New, Text20);
    Set(S.Metering_Rod_Size, Text21);
    Read_Result(S.Metering_Rod_Size_New, Text22);
    Read_Result(S.Air_Density, Text2);
}

double Form7::Get_Temperature() {
    Set(Shared.Temperature, Text11);
    return Metric() ? weather::Fahrenheit_Of(Shared.Temperature) : Shared.Temperature;
}

double Form7::Get_Temperature_New() {
    Set(Shared.Temperature_New, Text3);
    return Metric() ? weather::Fahrenheit_Of(Shared.Temperature_New) : Shared.Temperature_New;
}

double Form7::Get_Barometer() {
    Set(Shared.Barometric_Pressure, Text10);
    return Metric() ? Shared.Barometric_Pressure / weather::Millibar_Per_InHg : Shared.Barometric_Pressure;
}

double Form7::Get_Barometer_New() {
    Set(Shared.Barometric_Pressure_New, Text1);
    return Metric() ? Shared.Barometric_Pressure_New / weather::Millibar_Per_InHg : Shared.Barometric_Pressure_New;
}

double Form7::Get_Horse_Power() {
    Set(Shared.Horse_Power, Text15);
    return Metric() ? Shared.Horse_Power / weather::KW_Per_HP : Shared.Horse_Power;
}

double Form7::Chosen_Std_Temperature() const { return Option1[0]->Value() ? 59 : 60; }

// A box that holds no number is refused (the barometer held may be of the other
// unit system: the switch converts the box, not the figure read from it), and so
// is a figure no air at sea level reads (0, a millionth, a million), which would
// give altitudes no air has; the standards then stay as they were.
bool Form7::Read_Standards() {
    double barometer = 0;
    if (!Set(barometer, Text39))
        return Refuse_Step(QStringLiteral("Enter a number in the Std Barometric Pressure box"), Shared.App_Title);
    const double us = Metric() ? barometer / weather::Millibar_Per_InHg : barometer;
    if (!weather::Is_Sea_Level_Barometer(us)) {
        const QString range =
            Metric() ? QString::number(weather::Std_Barometer_Lowest * weather::Millibar_Per_InHg, 'f', 1) +
                           QStringLiteral(" to ") +
                           QString::number(weather::Std_Barometer_Highest * weather::Millibar_Per_InHg, 'f', 1) +
                           QStringLiteral(" millibar")
                     : QString::number(weather::Std_Barometer_Lowest) + QStringLiteral(" to ") +
                           QString::number(weather::Std_Barometer_Highest) + QStringLiteral(" inHg");
        return Refuse_Step(QStringLiteral("Std Barometric Pressure must be a barometer of air at sea level: from ") +
                               range,
                           Shared.App_Title);
    }
    Std_Temperature = Chosen_Std_Temperature();
    Std_Barometric_Pressure = barometer;
    return true;
}

bool Form7::Show_Figure(rt::TextBox* box, const weather::Figure& us, weather::Unit unit, QString (*fmt)(double)) {
    const double shown = us ? (Metric() ? weather::Metric_Of(unit, *us) : *us) : 0;
    return Show_Result(box, us.has_value(), shown, fmt);
}

bool Form7::Can_Show(rt::TextBox* box, const weather::Figure& us, weather::Unit unit, QString (*Fmt)(double)) const {
    return !us || Box_Can_Show(box, Metric() ? weather::Metric_Of(unit, *us) : *us, Fmt);
}

// ------------------------------------------------------------------ Quit and closing

// Quit clears a ticked "Metric" box first (the program goes back to US units), then hides.
void Form7::subend_Click() { Quit(); }

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form7_Start_Figures({
    {&Shared.Barometric_Pressure_New, 29.62},  // Text1
    {&Shared.Temperature_New, 60.0},  // Text3
    {&Shared.Humidity_New, 25.0},  // Text4
    {&Shared.Altitude, 33.33},  // Text8
    {&Shared.Altitude_New, 80.0},  // Text9
    {&Shared.Jet_Size, 0.082},  // Text19
    {&Shared.Metering_Rod_Size, 0.033},  // Text21
    {&Shared.Crank_Pulley, 5.25},  // Text26
    {&Shared.Accessory_Pulley, 7.25},  // Text27
    {&Shared.New_Crank_Pulley, 6.25},  // Text28
    {&Shared.New_Accessory_Pulley, 7.25},  // Text29
});
}  // namespace
