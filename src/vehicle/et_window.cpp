// The ET / MPH / horsepower window: its build, the readers and writers of its
// boxes, the metric and automatic-transmission switches and Quit.
#include "vehicle/et_window.h"

#include <QFont>
#include <QGridLayout>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <algorithm>
#include <typeinfo>
#include <utility>

#include "common/box_table.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/start_figures.h"
#include "common/unit_switch.h"
#include "vehicle/et_estimates.h"
#include "vehicle/typed_figures.h"

using rt::Set;

namespace {

using F = Key_Filter;
using C = Box_Colour;
// Typed boxes light yellow, boxes typed and computed light green, results light red.
constexpr C Typed = C::Optional, Both = C::Input, Result = C::Result;

struct ET_Box {
    rt::TextBox* Form3::*member;
    const char* name;
    const char* caption;
    int caption_index;  // element of the caption array Label1
    F filter;
    const char* text;
    C colour;
    Result_Domain domain = Result_Domain::Undeclared;  // the figures it can show as a result
};

// "Vehicle Details", in three columns of captioned boxes.
const ET_Box Detail_Boxes[] = {
    {&Form3::Text1, "Text1", "1/4 Mile ET", 1, F::Decimal, "7.105", Both, Result_Domain::Above_Zero},
    {&Form3::Text3, "Text3", "1/4 Speed", 4, F::Decimal, "192.453", Both, Result_Domain::Above_Zero},
    {&Form3::Text5, "Text5", "Horsepower", 7, F::Decimal, "1295", Both, Result_Domain::Above_Zero},
    {&Form3::Text8, "Text8", "1/8 Mile ET", 0, F::Decimal, "4.554", Both, Result_Domain::Above_Zero},
    {&Form3::Text9, "Text9", "1/8 Speed", 8, F::Decimal, "156.466", Both, Result_Domain::Above_Zero},
    {&Form3::Text11, "Text11", "RPM", 11, F::Digits, "6500", Typed},
    {&Form3::Text2, "Text2", "Vehicle Weight plus Driver", 3, F::Decimal, "2350", Typed},
    {&Form3::Text18, "Text18", "Hook Factor", 2, F::None, "1320.0", Result, Result_Domain::Above_Zero},
    {&Form3::Text14, "Text14", "BMEP", 14, F::None, "0.0", Result, Result_Domain::Above_Zero},
    {&Form3::Text26, "Text26", "% Converter Slippage", 10, F::None, "3.25", C::Plain},
    {&Form3::Text16, "Text16", "Type Curve", 16, F::Digits, "1", Typed},
    {&Form3::Text6, "Text6", "Horsepower Increase", 12, F::None, "0.0", Result, Result_Domain::Zero_Or_Above},
    {&Form3::Text15, "Text15", "Engine Size", 15, F::Decimal, "327", Typed},
    {&Form3::Text12, "Text12", "Torque", 13, F::Decimal, "1046.36", Both, Result_Domain::Above_Zero},
    {&Form3::Text46, "Text46", "BSFC", 29, F::Decimal, "0.0", Typed},
    {&Form3::Text37, "Text37", "HP - ci", 25, F::None, "0.0", Result, Result_Domain::Above_Zero},
    {&Form3::Text39, "Text39", "HP - liter", 26, F::None, "0.0", Result, Result_Domain::Above_Zero},
    {&Form3::Text35, "Text35", "Torque - ci", 23, F::None, "0.0", Result, Result_Domain::Above_Zero},
    {&Form3::Text36, "Text36", "Torque-liter", 24, F::None, "0.0", Result, Result_Domain::Above_Zero},
};
const ET_Box Sixty_Foot_Boxes[] = {
    {&Form3::Text19, "Text19", "60 Ft Time", 5, F::Decimal, "1.1133", Both, Result_Domain::Above_Zero},
    {&Form3::Text20, "Text20", "60 Ft MPH", 6, F::None, "73.4916", Result, Result_Domain::Above_Zero},
    {&Form3::Text25, "Text25", "60 Ft G's", 9, F::None, "1.234", Result, Result_Domain::Above_Zero},
    {&Form3::Text34, "Text34", "60 Ft G's 3.11.0", 22, F::None, "1.234", Result, Result_Domain::Above_Zero},
};

// The formats of the boxes bound to values: the figure each box's own button
// writes, in US and in metric units (the same in both: the buttons and the unit
// switch write them alike). A box no button computes shows the figure its menu
// command or its key fills it with.
const Box_Formats form3_box_formats(typeid(Form3), {
    {"Text1", Fmt_Value},   // "&ET", "1/4 E&T"
    {"Text2", Fmt_Value},   // typed; the menu's figure
    {"Text3", Fmt_Value},   // "&MPH"
    {"Text5", Fmt_Value},   // "ET &HP", "MPH H&P"
    {"Text6", Fmt_Value},   // "&a MPH HP 33"
    {"Text8", Fmt_Value},   // "1/&8 ET"
    {"Text9", Fmt_Value},   // "&MPH"
    {"Text11", Fmt_F0},     // typed; the menu's figure
    {"Text12", Fmt_Value},  // "Conv HP - &Torque"
    {"Text14", Fmt_Value},  // "&BMEP - HP", "BMEP - Tor&que"
    {"Text15", Fmt_Value},  // typed; the menu's figure
    {"Text16", Fmt_F0},
    {"Text18", Fmt_P2},     // "ET/MPH &66 HP", "ET/MPH &33 HP"
    {"Text19", Fmt_Value},  // "6&0 Foot Time"
    {"Text20", Fmt_Value},  // "60 F&oot MPH"
    {"Text26", Fmt_Value},  // typed; the menu's figure
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form3_button_results(typeid(Form3), {
    {"Command1", "Text1 Text8"},
    {"Command10", "Text5"},
    {"Command11", "Text8"},
    {"Command12", "Text12"},
    {"Command13", "Text14 Text35 Text36"},
    {"Command14", "Text14 Text37 Text39"},
    {"Command15", "Text3 Text9"},
    {"Command16", "Text1"},
    {"Command17", "Text5"},
    {"Command18", "Text6"},
    {"Command2", "Text3 Text9"},
    {"Command20", "Text5 Text18"},
    {"Command21", "Text5 Text18"},
    {"Command22", "Text19"},
    {"Command23", "Text20"},
    {"Command24", "Text5"},
    {"Command27", "Text25 Text34"},
    {"Command3", "Text1"},
    {"Command4", "Text7() Text40 Text41 Text42 Text43 Text44 Text45"},
    {"Command9", "Text5"},
});

// The split-time table: the mark boxes of each run and their sample texts.
rt::TextBox* Form3::* const Mark_Members[3][5] = {
    {&Form3::Text4, &Form3::Text10, &Form3::Text13, &Form3::Text17, &Form3::Text21},
    {&Form3::Text22, &Form3::Text23, &Form3::Text24, &Form3::Text27, &Form3::Text28},
    {&Form3::Text29, &Form3::Text30, &Form3::Text31, &Form3::Text32, &Form3::Text33},
};
const char* const Mark_Names[3][5] = {{"Text4", "Text10", "Text13", "Text17", "Text21"},
                                      {"Text22", "Text23", "Text24", "Text27", "Text28"},
                                      {"Text29", "Text30", "Text31", "Text32", "Text33"}};
const char* const Mark_Samples[3][5] = {{"2.287", "6.341", "9.658", "12.506", "14.864"},
                                        {"2.141", "5.976", "9.322", "12.175", "14.534"},
                                        {"2.056", "5.845", "9.043", "11.801", "14.122"}};
rt::TextBox* Form3::* const Peak_Members[3] = {&Form3::Text40, &Form3::Text42, &Form3::Text44};
rt::TextBox* Form3::* const Average_Members[3] = {&Form3::Text41, &Form3::Text43, &Form3::Text45};
const char* const Peak_Names[3] = {"Text40", "Text42", "Text44"};
const char* const Average_Names[3] = {"Text41", "Text43", "Text45"};
const char* const Peak_Samples[3] = {"131.04", "125.88", "136.88"};
const char* const Average_Samples[3] = {"98.95", "100.50", "106.30"};
// The marks as a message names them.
const char* const Mark_Captions[5] = {"60 Foot", "330 Foot", "1/8 Mile ET", "1000 Foot", "1/4 Mile ET"};
const char* const Row_Captions[7] = {"60 Foot", "330 Foot", "1/8 Mile ET", "1000 Foot", "1/4 Mile ET", "Peak HP", "Average HP"};
const int Row_Caption_Index[7] = {17, 18, 19, 20, 21, 27, 28};

struct Button_Design {
    rt::CommandButton* Form3::*member;
    const char* name;
    const char* caption;
    const char* description;
    void (Form3::*click)();
};
// In rows of six, six, five and five.
const Button_Design Buttons[] = {
    {&Form3::Command1, "Command1", "&ET", "Estimate 1/8 & 1/4 Mile ET from Vehicle Weight and Horsepower", &Form3::Command1_Click},
    {&Form3::Command2, "Command2", "&MPH", "Estimate 1/8 & 1/4 Mile MPH from Vehicle Weight and Horsepower", &Form3::Command2_Click},
    {&Form3::Command3, "Command3", "1/4 E&T", "Estimate 1/4 Mile ET from 1/4 Mile MPH", &Form3::Command3_Click},
    {&Form3::Command14, "Command14", "&BMEP - HP",
     "Calculate BMEP, HP per Cubic Inch, and HP per Liter from Horsepower, Cubic Inches and RPM.", &Form3::Command14_Click},
    {&Form3::Command19, "Command19", "&Gen Digital HP",
     "Generate Generic Digital Horsepower Curve using Horsepower, RPM, Engine Size for Type Curve 1 - 9. --- Type 10  "
     "and 11 uses Peak Torque with RPM, Engine Size. Use Type 11 for - Turbo Charged or Diesel.",
     &Form3::Command19_Click},
    {&Form3::subend, "subend", "&Quit", "", &Form3::subend_Click},
    {&Form3::Command9, "Command9", "ET &HP", "Estimate 1/4 Mile Horsepower requirement from ET and Vehicle Weight.", &Form3::Command9_Click},
    {&Form3::Command10, "Command10", "MPH H&P", "Estimate 1/4 Mile Horsepower requirement from MPH and Vehicle Weight.", &Form3::Command10_Click},
    {&Form3::Command11, "Command11", "1/&8 ET", "Estimate 1/8 Mile ET from 1/8 Mile MPH", &Form3::Command11_Click},
    {&Form3::Command13, "Command13", "BMEP - Tor&que",
     "Calculate BMEP, Torque per Cubic Inch, and Torque per Liter from Torque and Cubic Inches.", &Form3::Command13_Click},
    {&Form3::Command12, "Command12", "Conv HP - &Torque", "Convert Horsepower to Torque with RPM.", &Form3::Command12_Click},
    {&Form3::Command4, "Command4", "1/4 Split Times",
     "Calculate Split Time for up to 3 Different Runs, also Estimate Peak and Average HP during run.", &Form3::Command4_Click},
    {&Form3::Command15, "Command15", "&l MPH 33", "Estimate 1/4 Mile MPH from Vehicle Weight and Horsepower for 33 foot Trap Speed", &Form3::Command15_Click},
    {&Form3::Command16, "Command16", "1/&4 ET 33", "Estimate 1/4 Mile ET from 1/4 Mile MPH for 33 foot Trap Speed", &Form3::Command16_Click},
    {&Form3::Command17, "Command17", "&C MPH HP 33", "Estimate 1/4 Mile Horsepower requirement from MPH - 33 foot Trap Speed", &Form3::Command17_Click},
    {&Form3::Command18, "Command18", "&a MPH HP 33",
     "Estimate 1/4 Mile Horsepower Increase required to increase MPH by one - 33 foot Trap Speed", &Form3::Command18_Click},
    {&Form3::Command24, "Command24", "Conv Tor&que - HP", "Convert Torque with RPM to Horsepower.", &Form3::Command24_Click},
    {&Form3::Command20, "Command20", "ET/MPH &66 HP", "Estimate 1/4 Mile Horsepower requirement from ET and MPH - 66 foot Trap Speed", &Form3::Command20_Click},
    {&Form3::Command21, "Command21", "ET/MPH &33 HP", "Estimate 1/4 Mile Horsepower requirement from ET and MPH - 33 foot Trap Speed", &Form3::Command21_Click},
    {&Form3::Command22, "Command22", "6&0 Foot Time", "Estimate 60 Foot Time form 1/4 ET", &Form3::Command22_Click},
    {&Form3::Command23, "Command23", "60 F&oot MPH", "Estimate 60 Foot MPH from 60 Foot Time", &Form3::Command23_Click},
    {&Form3::Command27, "Command27", "60 Foot G'&s", "Estimate Average Rate of Acceleration from Rest to 60 Foot using 60 Foot Time.",
     &Form3::Command27_Click},
};
const int Button_Row_Ends[4] = {6, 12, 17, 22};

rt::TextBox* Place_Box(Form3& f, rt::Grid_Builder& g, const ET_Box& d) {
    rt::TextBox* b = Build_Box(g, d.name, d.caption, d.filter, d.text, d.colour, QStringLiteral("Label1"), d.caption_index);
    if (d.filter == F::None) Make_Result_Only(b);  // a box no button reads is only a result
    Declare_Domain(b, d.domain, QString::fromLatin1(d.caption));
    f.*d.member = b;
    return b;
}

}  // namespace

Form3::Form3() : rt::Form("Form3", "ET / MPH / Horsepower Calculator") {
    Screenshot_Name = QStringLiteral("ET_MPH");
    Build();
}

void Form3::Build() {
    rt::Grid_Builder& body = this->body();
    auto* top = new QWidget(body.host());
    auto* top_grid = new QGridLayout(top);
    top_grid->setContentsMargins(0, 0, 0, 0);
    rt::Grid_Builder top_row(top, top_grid);

    rt::Grid_Builder details = top_row.frame("Frame1", "Vehicle Details", &Frame1);
    int n = 0;
    for (const ET_Box& d : Detail_Boxes) {
        if (n > 0 && n % 7 == 0) details.next_column();
        Place_Box(*this, details, d);
        ++n;
    }
    Label10 = rt::Control_Element<rt::Label>(this, "Label1", 10);
    // "60 Foot" sits at the bottom of the details, under their first column.
    rt::Grid_Builder sixty = details.frame("Frame3", "60 Foot", &Frame3);
    details.grid()->removeWidget(Frame3);
    details.grid()->addWidget(Frame3, details.grid()->rowCount(), 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    for (const ET_Box& d : Sixty_Foot_Boxes) Place_Box(*this, sixty, d);

    // The split-time table: a caption column, then one column per run, a segment
    // box between two marks.
    top_row.next_column();
    auto* table = new QWidget(top);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int r = 0; r < 7; ++r) {
        auto* l = new rt::Label("Label1", QString::fromLatin1(Row_Captions[r]), table);
        rt::Set_Index(l, Row_Caption_Index[r]);
        grid->addWidget(l, r < 5 ? 2 * r : 9 + (r - 4), 0);
    }
    auto box = [&](const char* name, const char* text, int row, int col, bool typed) {
        auto* b = new rt::TextBox(QString::fromLatin1(name), table);
        b->Set_Text(QString::fromLatin1(text));
        if (typed) {
            Wire_Input(b, F::Decimal);
            Apply_Box_Colour(b, C::Optional);
        } else {
            Apply_Box_Colour(b, C::Result);
        }
        grid->addWidget(b, row, col);
        return b;
    };
    // A segment is a time of the run, above 0; the peak horsepower is at least 0
    // (a run that only slows), the average of a run that gains speed above 0.
    for (int run = 0; run < 3; ++run) {
        for (int m = 0; m < 5; ++m) {
            Marks[size_t(run)][size_t(m)] = this->*Mark_Members[run][m] =
                box(Mark_Names[run][m], Mark_Samples[run][m], 2 * m, run + 1, true);
            // A mark is named in a message by its row and its run.
            Declare_Caption(Marks[size_t(run)][size_t(m)],
                            QStringLiteral("%1 of run %2").arg(QLatin1String(Mark_Captions[m])).arg(run + 1));
            if (m < 4) {
                auto* seg = box("Text7", "0.0", 2 * m + 1, run + 1, false);
                rt::Set_Index(seg, 4 * run + m);
                Declare_Domain(seg, Result_Domain::Above_Zero, QString::fromLatin1(Row_Captions[m + 1]));
                Text7[size_t(4 * run + m)] = seg;
            }
        }
        Peak_HP[size_t(run)] = this->*Peak_Members[run] = box(Peak_Names[run], Peak_Samples[run], 10, run + 1, false);
        Declare_Domain(Peak_HP[size_t(run)], Result_Domain::Zero_Or_Above, QStringLiteral("Peak HP"));
        Average_HP[size_t(run)] = this->*Average_Members[run] =
            box(Average_Names[run], Average_Samples[run], 11, run + 1, false);
        Declare_Domain(Average_HP[size_t(run)], Result_Domain::Above_Zero, QStringLiteral("Average HP"));
    }
    top_row.place(table, 1);
    body.place(top);

    // Four rows of buttons, then the check boxes.
    auto* rows = new QWidget(body.host());
    auto* rows_grid = new QGridLayout(rows);
    rows_grid->setContentsMargins(0, 0, 0, 0);
    int i = 0, row = 0, col = 0;
    for (const Button_Design& d : Buttons) {
        const auto click = d.click;
        auto* b = new rt::CommandButton(QString::fromLatin1(d.name), QString::fromLatin1(d.caption), rows);
        b->Description = QString::fromLatin1(d.description);
        b->Click = [this, click] { (this->*click)(); };
        this->*d.member = b;
        rows_grid->addWidget(b, row, col++);
        if (++i == Button_Row_Ends[row]) ++row, col = 0;
    }
    body.place(rows);
    Check3 = body.check("Check3", "Acceleration Chart File");
    Check3->Description = QStringLiteral(
        "Check the Acceleration Chart File box - So you can have the program write this data to a file for use with "
        "the Acceleration and Top Speed Calculator. -- New Ver 4.6.0 Will use BSFC and Calculate Fuel lbs/hr");
    Check2 = body.check("Check2", "Automatic Trans", [this] { Check2_Click(); });
    Check1 = body.check("Check1", "Metric", [this] { Check1_Click(); });
    Image1 = body.image("Image1");
    Label7 = body.label("Label7");
    Set_Help_Line(Label7);
    Label7->hide();
    Hide_Help_Over(this);

    // The report box lies over the window's controls while a report shows; it
    // takes no room of the window's own.
    Text38 = new rt::TextArea("Text38", this);
    Wire_Report_Box(Text38, {.Form_Name = QStringLiteral("Form3"),
                             .Print_Text_Key = false,
                             .Empty_Report = false,
                             .Parameter_Files = true,
                             .Chart_File = [this] { return Check3->Value() == 1; },
                             .Back_Color = QColor(192, 255, 255)});
    Check2_Click();

    // The metric switch: the window reads its boxes, the switch converts the
    // shared values, the boxes show them again.
    units::Window_Units u;
    u.metric_box = Check1;
    u.boxes = {{Text5, &units::Power, &Shared.Horse_Power, Fmt_Value},
               {Text6, &units::Power, &Shared.Horse_Power_Increase, Fmt_Value},
               {Text12, &units::Torque, &Shared.Torque, Fmt_Value},
               {Text2, &units::Weight, &Shared.Car_Weight, Fmt_Value},
               {Text3, &units::Road_Speed, &Shared.MPH, Fmt_Value},
               {Text9, &units::Road_Speed, &Shared.MPH8, Fmt_Value},
               {Text15, &units::Volume, &Shared.Cubic_Inches, Fmt_Value},
               {Text14, &units::Bar, &Shared.BMEP, Fmt_Value},
               // power and torque per cubic inch and per litre: kW and kg-m in metric
               {Text37, &units::Power, nullptr, Fmt_Value},
               {Text39, &units::Power, nullptr, Fmt_Value},
               {Text35, &units::Torque, nullptr, Fmt_Value},
               {Text36, &units::Torque, nullptr, Fmt_Value}};
    u.read_boxes = [this] { Read_Inputs(); };
    units::Attach(*this, std::move(u));
}

void Form3::Form_Load() {
    Standard_Load(Image1);
    Surface_Resized();
}

void Form3::Surface_Resized() {
    if (!Text38) return;
    // 50 twips from the top, over the full width and height of the window.
    const QWidget* s = Surface();
    Text38->setGeometry(0, 3, s->width(), std::max(0, s->height() - 3));
    Text38->raise();
}

void Form3::Check1_Click() { units::Metric_Box_Click(*this); }

void Form3::Check2_Click() {
    const bool on = Check2->Value() == 1;
    Text26->setEnabled(on);
    Label10->setEnabled(on);
}

void Form3::subend_Click() { Quit(); }

// ---------------------------------------------------------------- boxes

void Form3::Read_Inputs() {
    auto& S = Shared;
    Set(S.Car_Weight, Text2);
    Set(S.MPH, Text3);
    Set(S.MPH8, Text9);
    Set(S.Horse_Power, Text5);
    Set(S.Horse_Power_Increase, Text6);
    Set(S.Torque, Text12);
    Set(S.Cubic_Inches, Text15);
    Set(S.BMEP, Text14);
    Set(S.RPM, Text11);
    Set(S.Converter_Slippage, Text26);
}

void Form3::Show_Inputs() {
    const auto& S = Shared;
    Text2->Set_Text(Fmt_Value(S.Car_Weight));
    Text3->Set_Text(Fmt_Value(S.MPH));
    Text9->Set_Text(Fmt_Value(S.MPH8));
    Text5->Set_Text(Fmt_Value(S.Horse_Power));
    Text6->Set_Text(Fmt_Value(S.Horse_Power_Increase));
    Text12->Set_Text(Fmt_Value(S.Torque));
    Text15->Set_Text(Fmt_Value(S.Cubic_Inches));
    Text14->Set_Text(Fmt_Value(S.BMEP));
}

double Form3::Read_HP() {
    Set(Shared.Horse_Power, Text5);
    return Shared.Metric_Flag == 1 ? Shared.Horse_Power / et::Kw_Per_HP : Shared.Horse_Power;
}

double Form3::Read_Weight() {
    Set(Shared.Car_Weight, Text2);
    return Shared.Metric_Flag == 1 ? Shared.Car_Weight / et::Kg_Per_Lb : Shared.Car_Weight;
}

double Form3::Read_MPH() {
    Set(Shared.MPH, Text3);
    double s = Shared.MPH;
    // Behind a converter the trap speed shown is below the speed the formulas
    // take; a slippage of 100 % leaves the speed as typed.
    if (Check2->Value() == 1) Set(s, [] { return rt::Div(Shared.MPH, 1 - Shared.Converter_Slippage / 100); });
    return Shared.Metric_Flag == 1 ? s / et::Kmh_Per_Mph : s;
}

double Form3::Read_MPH8() {
    Set(Shared.MPH8, Text9);
    return Shared.Metric_Flag == 1 ? Shared.MPH8 / et::Kmh_Per_Mph : Shared.MPH8;
}

bool Form3::Show_HP(double HP) {
    // The power found in horsepower, in the box's unit; an input of other buttons.
    if (Shared.Metric_Flag == 1) HP *= et::Kw_Per_HP;
    // A power the box cannot show says the message of the caller's step.
    return Set_Input_Result(Text5, Shared.Horse_Power, [&] { return HP; }, Fmt_Value);
}

bool Form3::Show_HP_Increase(double HP) {
    if (Shared.Metric_Flag == 1) HP *= et::Kw_Per_HP;
    if (!Show_Result(Text6, true, HP, Fmt_Value)) return false;
    Shared.Horse_Power_Increase = HP;
    return true;
}

bool Form3::Show_MPH(double MPH) {
    auto& S = Shared;
    // Behind a converter the speed shown is lowered by the slippage: a slippage
    // of 100 % or more leaves no speed to show.
    if (Check2->Value() == 1) {
        if (!(S.Converter_Slippage < 100))
            return Refuse_Step(QStringLiteral("% Converter Slippage must be less than 100"));
        MPH = MPH * (1 - S.Converter_Slippage / 100);
    }
    double MPH8 = MPH / 1.23;
    if (S.Metric_Flag == 1) {
        MPH *= et::Kmh_Per_Mph;
        MPH8 *= et::Kmh_Per_Mph;
    }
    // Both speeds or neither: the eighth-mile speed follows from the quarter's.
    if (!Box_Can_Show(Text3, MPH, Fmt_Value) || !Box_Can_Show(Text9, MPH8, Fmt_Value))
        return Refuse_Step(QStringLiteral("Vehicle Weight plus Driver and Horsepower must be greater than 0"));
    Set_Input_Result(Text3, S.MPH, [&] { return MPH; }, Fmt_Value);
    Set_Input_Result(Text9, S.MPH8, [&] { return MPH8; }, Fmt_Value);
    return true;
}

bool Form3::Figures_Typed(std::initializer_list<const rt::TextBox*> Boxes) const {
    for (const rt::TextBox* box : Boxes) {
        if (!vehicle::Beyond_Every_Figure(box)) continue;
        // The box's caption: a box of the details, or a mark of a run.
        QString caption = box->objectName();
        for (const ET_Box& d : Detail_Boxes)
            if (this->*d.member == box) caption = QString::fromLatin1(d.caption);
        for (const ET_Box& d : Sixty_Foot_Boxes)
            if (this->*d.member == box) caption = QString::fromLatin1(d.caption);
        for (size_t run = 0; run < 3; ++run)
            for (size_t m = 0; m < 5; ++m)
                if (Marks[run][m] == box)
                    caption = QStringLiteral("%1 of run %2").arg(QLatin1String(Mark_Captions[m])).arg(run + 1);
        return vehicle::Figures_Typed({{box, caption}});
    }
    return true;
}

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form3_Start_Figures({
    {&Shared.ET, 7.105},  // Text1
    {&Shared.ET8, 4.554},  // Text8
    {&Shared.MPH8, 156.466},  // Text9
    {&Shared.Hook_Factor, 1320.0},  // Text18
    {&Shared.ET60, 1.1133},  // Text19
    {&Shared.MPH60, 73.4916},  // Text20
});
}  // namespace
