// The main screen's estimates (airflow conversion, airflow and horsepower per
// kind of engine, intake runner length, air filter, alcohol, VE, BSFC), the
// buttons of the "Exhaust/Header" panel, and VE and RPM from a mass air flow.
#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <functional>

#include "airflow/air_fuel_window.h"
#include "airflow/estimates.h"
#include "airflow/mass_air.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"

using rt::Set;
using namespace airflow;

namespace {

// A row of the main screen's button column. Build_Estimate_Buttons creates the button from the
// texts, stores it in the Form4 member the row points to and connects its click to the method in
// the same row.
struct Button_Design {
    // A pointer to a data member, not to a button: it says which CommandButton pointer of the
    // window is to be filled.
    rt::CommandButton* Form4::*member;
    const char* name;
    const char* caption;
    const char* description;
    void (Form4::*click)();
};

// The right-hand column under "Carb Size w BP", top to bottom (rows 2 to 13).
const Button_Design Column_Buttons[] = {
    {&Form4::Command6, "Command6", "Estim Ai&rflow",
     "Estimate Intake and Exhaust Airflow and RPM of Max HP from Horsepower, Intake Exhaust Ratio and Number of "
     "Cylinders - Pro Stock Style.",
     &Form4::Command6_Click},
    {&Form4::Command15, "Command15", "Estim Airf&low",
     "Estimate Intake and Exhaust Airflow and RPM of Max HP from Horsepower, Intake Exhaust Ratio and Number of "
     "Cylinders - Racing Only Engine.",
     &Form4::Command15_Click},
    {&Form4::Command16, "Command16", "Estim Airflo&w",
     "Estimate Intake and Exhaust Airflow and RPM of Max HP from Horsepower, Intake Exhaust Ratio and Number of "
     "Cylinders - Street Engine.",
     &Form4::Command16_Click},
    {&Form4::Command17, "Command17", "Estimate H&P",
     "Estimate Horsepower from Intake Airflow and Number of Cylinders - Pro Stock Style.", &Form4::Command17_Click},
    {&Form4::Command18, "Command18", "E&stimate HP",
     "Estimate Horsepower from Intake Airflow and Number of Cylinders - Racing Only Engine.", &Form4::Command18_Click},
    {&Form4::Command19, "Command19", "Es&timate HP",
     "Estimate Horsepower from Intake Airflow and Number of Cylinders - Street Engine.", &Form4::Command19_Click},
    {&Form4::Command20, "Command20", "Esti&mate HP",
     "Estimate Horsepower from Intake Airflow and Number of Cylinders - Using AFR Formula as seen in many magazines.",
     &Form4::Command20_Click},
    {&Form4::Command9, "Command9", "&Intake Len",
     "Estimate Intake Runner Length using Engine Size, Peak Torque RPM and Port Diameter.", &Form4::Command9_Click},
    {&Form4::Command28, "Command28", "I&ntake Len", "Estimate Intake Runner Length using Peak HP RPM.",
     &Form4::Command28_Click},
    {&Form4::Command26, "Command26", "&Gas -> Alcohol",
     "Estimate Horsepower from running Alcohol over gas using Horsepower.", &Form4::Command26_Click},
    {&Form4::Command65, "Command65", "Estimate VE", "Estimate VE from Horsepower, Engine Size, RPM and Comp Ratio.",
     &Form4::Command65_Click},
    {&Form4::Command99, "Command99", "Estimate BSFC", "Estimate BSFC from Comp Ratio.", &Form4::Command99_Click},
};

// Has no member pointer and no name, unlike Button_Design: these buttons go into the array
// CommandF2 by their index and share one name.
struct Header_Button {
    const char* caption;
    const char* description;
    void (Form4::*procedure)();
};
// Position gives index and place, row i / 4 and column i % 4, so the ninth entry stands alone in
// row 2. The count of 9 is repeated in the building loop and in the guard of CommandF2_Click.
const Header_Button Header_Buttons[9] = {
    {"&Exhaust Len", "Estimate Header Tube Length using Cubic Inches, RPM, Number of Cylinders and Tube Diameter.",
     &Form4::Header_Tube_Length},
    {"Exh&aust Len", "Estimate Header Tube Length using Peak HP RPM.", &Form4::Header_Tube_Length_HP},
    {"E&xhaust Dia",
     "Estimate Header Tube Optimum Diameter using Engine Size, RPM, Number of Cylinders, and Tube Length.",
     &Form4::Header_Tube_Diameter},
    {"Exha&ust Dia", "Estimate Header Tube Optimum Diameter using Engine Size, Peak Torque RPM, and Number of Cylinders.",
     &Form4::Header_Tube_Diameter_Torque},
    {"Exhaust &Dia", "Estimate Header Tube Optimum Inside Diameter using Exhaust Flow at Max lift.",
     &Form4::Header_Tube_Diameter_Flow},
    {"&Affected RPM",
     "Estimate Affect RPM from Header Tube Diameter and Length, Engine Size and Number of Cylinders.",
     &Form4::Header_Affected_RPM},
    {"&Collect Len", "Estimate Minimum Collector Length using Engine Size, Number of Cylinders, and Collector Diameter.",
     &Form4::Collector_Min_Length},
    {"Exh S&ystem", "Estimate Exhaust/Muffler(s) airflow needed for no Horsepower lose using Horsepower.",
     &Form4::Exhaust_System_Airflow},
    {"&PeakTorq RPM", "Estimate Peak Torque RPM from Header Tube Diameter, Engine Size and Number of Cylinders.",
     &Form4::Header_Peak_Torque_RPM},
};

}  // namespace

// Needs the calc_buttons_ layout to sit on its widget already, and Frame2, Frame4, Frame5 and
// Frame13 to exist, since the new buttons are placed in them.
void Form4::Build_Estimate_Buttons() {
    // The twelve entries fill rows 2 to 13 without a gap. An entry inserted in the table moves
    // those after it down by one.
    int row = 2;
    for (const Button_Design& d : Column_Buttons) {
        // The parent is the widget that carries the layout. In Qt a parent deletes its children,
        // so the plain new needs no matching delete.
        auto* b = new rt::CommandButton(QString::fromLatin1(d.name), QString::fromLatin1(d.caption),
                                        calc_buttons_->parentWidget());
        b->Description = QString::fromLatin1(d.description);
        // Copies the method pointer out of the row, so the handler refers to nothing that belongs
        // to the loop.
        b->Click = [this, click = d.click] { (this->*click)(); };
        // These buttons pass an empty text to the help label when the mouse moves over them.
        b->MouseMove = [this] { Show_Help_Label(QString()); };
        calc_buttons_->addWidget(b, row++, 0);
        // Fills Command6, Command15 and so on through the row's member pointer; until this line
        // has run those members do not point to their buttons.
        this->*d.member = b;
    }

    // "Convert &Airflow" closes the conversion frame; the filter buttons stand side
    // by side in theirs, paper on the left.
    Command1 = Boxes_Of(Frame4).button(
        "Command1", "Convert &Airflow",
        "Convert Airflow from one Depression to a different Depression Using Old Depression, New Depression, and Old "
        "AirFlow.",
        [this] { Command1_Click(); });
    // The frame takes one widget per place, so the two filter buttons are wrapped in a plain
    // widget with a row layout of its own.
    auto* filters = new QWidget(Frame5);
    auto* filters_row = new QHBoxLayout(filters);
    // Without this the inner layout would add its default margins and set the buttons in from the
    // rest of the frame.
    filters_row->setContentsMargins(0, 0, 0, 0);
    Command14 = new rt::CommandButton("Command14", "F&ilter Size", filters);
    Command14->Description =
        QStringLiteral("Calculate Air Filter Size Paper Element using Engine Size, RPM, and Filter Diameter.");
    Command14->Click = [this] { Command14_Click(); };
    Command24 = new rt::CommandButton("Command24", "Filte&r Size", filters);
    Command24->Description =
        QStringLiteral("Calculate Air Filter Size Foam Element using Engine Size, RPM, and Filter Diameter.");
    Command24->Click = [this] { Command24_Click(); };
    // The order of the two calls puts the paper button on the left.
    filters_row->addWidget(Command14);
    filters_row->addWidget(Command24);
    Boxes_Of(Frame5).place(filters);
    // The three buttons made outside the column loop get the same mouse handler as those made in
    // it.
    for (rt::CommandButton* b : {Command1, Command14, Command24}) b->MouseMove = [this] { Show_Help_Label(QString()); };

    // The header panel: rows of four, four and one.
    for (int i = 0; i < 9; ++i) {
        // The handler holds its own copy of i, which is the index into Header_Buttons when the
        // button is pressed.
        CommandF2[size_t(i)] =
            Panel_Button(Frame2, i / 4, i % 4, QStringLiteral("CommandF2"), QString::fromLatin1(Header_Buttons[i].caption),
                         QString::fromLatin1(Header_Buttons[i].description), [this, i] { CommandF2_Click(i); });
        rt::Set_Index(CommandF2[size_t(i)], i);
        // The first two rows are tinted; the ninth button, "&PeakTorq RPM", keeps its standard
        // colour.
        if (i < 8) {
            // A changed copy of the button's own palette, so that its other colour roles stay as
            // they were.
            QPalette orange = CommandF2[size_t(i)]->palette();
            orange.setColor(QPalette::Button, QColor(255, 224, 192));
            CommandF2[size_t(i)]->setPalette(orange);
        }
    }

    // VE and RPM from the mass air flow, beside "Calculate".
    Command82 = Panel_Button(Frame13, 1, 1, "Command82", "Calculate VE",
                             QStringLiteral("Calculate VE / Volumetric Efficiency Using Engine Mass Air Flow, Engine Size, "
                                            "RPM, Inlet Temperature, Barometric Pressure."),
                             [this] { Command82_Click(); });
    // Row 1, column 2 of the frame, directly to the right of "Calculate VE" in column 1.
    Command88 = Panel_Button(Frame13, 1, 2, "Command88", "Calculate RPM",
                             QStringLiteral("Calculate RPM Using VE / Volumetric Efficiency, Engine Mass Air Flow, Engine "
                                            "Size, Inlet Temperature, Barometric Pressure."),
                             [this] { Command88_Click(); });
}

// ------------------------------------------------------------ airflow conversion

void Form4::Command1_Click() {
    auto& S = Shared;
    // Stands before the reads, so that the one message covers the unit conversions, the check and
    // the result.
    const Result_Step step(QStringLiteral("Old Depression, New Depression and Old Air Flow must be greater than 0"));
    // The unit is converted only straight after a successful read. Without that condition, a
    // figure already converted by an earlier press could be converted a second time. The box keeps
    // the figure as typed, and Shared holds inches of water.
    if (Set(S.Old_Depression, Text15) && Option3[1]->isChecked())
        Set(S.Old_Depression, [&] { return Inches_Of_Water(S.Old_Depression); });
    // Taken as typed: no unit option is looked at for the new depression.
    Set(S.New_Depression, Text16);
    if (Set(S.Old_AirFlow, Text17) && Option4[1]->isChecked())
        Set(S.Old_AirFlow, [&] { return CFM_Of_Cubic_Metres(S.Old_AirFlow); });
    // Depressions of opposite signs would give a flow through a root of a negative.
    if (!(S.Old_Depression > 0) || !(S.New_Depression > 0) || !(S.Old_AirFlow > 0)) {
        // The old result is removed because it would not belong to the inputs now on screen. The
        // tests above are written as !(x > 0), so a NaN ends here as well.
        Text18->Set_Text(QString());
        Refuse_Result();
        return;
    }
    // All three inputs are above 0 here, and the old depression and old flow are already in the
    // units the formula is given.
    Result(Text18, S.New_AirFlow, [&] { return Convert_Airflow(S.Old_Depression, S.New_Depression, S.Old_AirFlow); },
           Fmt_P3);
}

// ------------------------------------------------------------ airflow and horsepower

namespace {
// Shared by the three airflow buttons, which differ only in the kind of engine. The intake flow
// comes first, and exhaust flow and speed are derived from it, so the order of the three results
// matters.
void Airflow_Estimate(Form4& f, Engine_Kind kind) {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Horsepower, Intake Exhaust Ratio, Engine Size and Number of Cylinders must "
                                          "be greater than 0"));
    Set(S.Horse_Power, f.Text3);
    Set(S.Number_of_Cylinders, f.Text29);
    Set(S.Cubic_Inches, f.Text1);
    Set(S.Intake_Exhaust_Ratio, f.Text21);
    // The exhaust flow and the speed follow from the intake flow this press works out.
    if (!Form4::Result(f.Text19, S.Intake_Flow,
                       [&] { return Estimated_Intake_Flow(kind, S.Horse_Power, S.Number_of_Cylinders); }, Fmt_Max8)) {
        // Marks both dependent boxes as not worked out, so that neither shows a figure from an
        // earlier intake flow.
        for (rt::TextBox* b : {f.Text20, f.Text27}) Form4::Show_Result(b, false, S.Intake_Flow, Fmt_Max8);
        return;
    }
    // A product of two valid numbers can still overflow, which is what rt::Finite is there to
    // catch. An intake flow of 300 with a ratio of 0.75 gives an exhaust flow of 225.
    Form4::Result(f.Text20, S.Exhaust_Flow, [&] { return rt::Finite(S.Intake_Flow * S.Intake_Exhaust_Ratio); },
                  Fmt_Max8);
    // Does not use the exhaust flow, so a bad Intake Exhaust Ratio leaves this speed unaffected.
    Form4::Result(f.Text27, S.RPM_Max_Horse_Power,
                  [&] { return RPM_Of_Max_Power(S.Intake_Flow, S.Cubic_Inches, S.Number_of_Cylinders); }, Fmt_F0);
}

// Shared by the four horsepower buttons; the caller supplies the formula. The formula takes its
// inputs from Shared when it is called, so it must not run before the reads below are done.
void Horse_Power_Estimate(Form4& f, const std::function<double()>& formula) {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Intake Flow and Number of Cylinders must be greater than 0"));
    // Text3 is the result box as well. The formulas handed in below do not use this value.
    Set(S.Horse_Power, f.Text3);
    Set(S.Number_of_Cylinders, f.Text29);
    Set(S.Intake_Flow, f.Text19);
    // Horse_Power is an input of other estimates, such as Command26_Click and
    // Exhaust_System_Airflow, which read it back from this same box.
    Form4::Result(f.Text3, S.Horse_Power, formula, Fmt_Max8);
}
}  // namespace

// The engine kind is the whole difference between these three; boxes, messages and order of steps
// come from Airflow_Estimate.
void Form4::Command6_Click() { Airflow_Estimate(*this, Engine_Kind::Pro_Stock); }
void Form4::Command15_Click() { Airflow_Estimate(*this, Engine_Kind::Racing); }
void Form4::Command16_Click() { Airflow_Estimate(*this, Engine_Kind::Street); }

// The lambda needs no capture because Shared is reachable from everywhere. It has to read Shared
// inside its body: figures taken out beforehand would be those of the press before.
void Form4::Command17_Click() {
    Horse_Power_Estimate(*this, [] {
        return Estimated_Horse_Power(Engine_Kind::Pro_Stock, Shared.Intake_Flow, Shared.Number_of_Cylinders);
    });
}
void Form4::Command18_Click() {
    Horse_Power_Estimate(*this, [] {
        return Estimated_Horse_Power(Engine_Kind::Racing, Shared.Intake_Flow, Shared.Number_of_Cylinders);
    });
}
void Form4::Command19_Click() {
    Horse_Power_Estimate(*this, [] {
        return Estimated_Horse_Power(Engine_Kind::Street, Shared.Intake_Flow, Shared.Number_of_Cylinders);
    });
}
// Uses a formula that takes no engine kind, with the same inputs and result box as the three
// above.
void Form4::Command20_Click() {
    Horse_Power_Estimate(*this, [] { return Magazine_Horse_Power(Shared.Intake_Flow, Shared.Number_of_Cylinders); });
}

// ------------------------------------------------------------ intake runner

void Form4::Command9_Click() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Engine Size, Peak Torque RPM and Port Diam must be greater than 0"));
    Set(S.Cubic_Inches, Text1);
    Set(S.Peak_Torque_RPM, Text32);
    Set(S.Port_Diameter, Text33);
    // Command28_Click writes to the same box and shared value, so the length shown is that of
    // whichever button was pressed last.
    Result(Text34, S.Intake_Runner_Length,
           [&] { return Runner_Length(S.Cubic_Inches, S.Port_Diameter, S.Peak_Torque_RPM); }, Fmt_Max8);
}

// A second way to the runner length, from the speed of maximum power alone. Airflow_Estimate fills
// that speed in Text27, so it can be run first to supply the input.
void Form4::Command28_Click() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("RPM Max HP is too high or too low for an Intake Runner Len"));
    Set(S.RPM_Max_Horse_Power, Text27);
    Result(Text34, S.Intake_Runner_Length, [&] { return Runner_Length_For_Power(S.RPM_Max_Horse_Power); }, Fmt_Max8);
}

// ------------------------------------------------------------ exhaust header

void Form4::CommandF2_Click(int Index) {
    // Keeps an index outside 0 to 8 from reading past the end of the table.
    if (Index < 0 || Index > 8) return;
    // No step is opened around this call, unlike in CommandF3_Click: each of the nine header
    // procedures declares its own with a message that names its inputs.
    std::invoke(Header_Buttons[size_t(Index)].procedure, this);
}

// Forms a pair with Header_Tube_Diameter: this one reads the diameter in Text23 and writes the
// length in Text22, the other does the reverse. Pressing one after the other therefore works on
// the result of the first.
void Form4::Header_Tube_Length() {
    auto& S = Shared;
    const Result_Step step(
        QStringLiteral("Engine Size, RPM, Number of Cylinders and Tube Diameter must be greater than 0"));
    Set(S.Cubic_Inches, Text1);
    Set(S.RPM, Text2);
    Set(S.Number_of_Cylinders, Text29);
    Set(S.Tube_Diameter, Text23);
    // The namespace is named in the call because the bare name would find this method and not the
    // formula.
    Result(Text22, S.Tube_Length, [&] {
        return airflow::Header_Tube_Length(S.Cubic_Inches, S.RPM, S.Number_of_Cylinders, S.Tube_Diameter);
    }, Fmt_Max8);
}

// Needs no engine size or diameter, and overwrites the same length as Header_Tube_Length.
void Form4::Header_Tube_Length_HP() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("RPM Max HP is too high or too low for a Tube Length"));
    Set(S.RPM_Max_Horse_Power, Text27);
    Result(Text22, S.Tube_Length, [&] { return Header_Tube_Length_For_Power(S.RPM_Max_Horse_Power); }, Fmt_Max8);
}

// Solves for the diameter at a given tube length. Two other procedures, by peak torque speed and
// by exhaust flow, write the same box, so the latest press decides what Text23 holds.
void Form4::Header_Tube_Diameter() {
    auto& S = Shared;
    const Result_Step step(
        QStringLiteral("Engine Size, RPM, Number of Cylinders and Tube Length must be greater than 0"));
    Set(S.Cubic_Inches, Text1);
    Set(S.RPM, Text2);
    Set(S.Number_of_Cylinders, Text29);
    Set(S.Tube_Length, Text22);
    Result(Text23, S.Tube_Diameter, [&] {
        return airflow::Header_Tube_Diameter(S.Cubic_Inches, S.RPM, S.Number_of_Cylinders, S.Tube_Length);
    }, Fmt_Max8);
}

// Works from the speed of peak torque in Text32 and needs no tube length. Header_Peak_Torque_RPM
// goes the other way, from the diameter to that speed.
void Form4::Header_Tube_Diameter_Torque() {
    auto& S = Shared;
    const Result_Step step(
        QStringLiteral("Engine Size, Number of Cylinders and Peak Torque RPM must be greater than 0"));
    Set(S.Cubic_Inches, Text1);
    Set(S.Number_of_Cylinders, Text29);
    Set(S.Peak_Torque_RPM, Text32);
    Result(Text23, S.Tube_Diameter, [&] {
        return Header_Tube_Diameter_For_Torque(S.Cubic_Inches, S.Number_of_Cylinders, S.Peak_Torque_RPM);
    }, Fmt_Max8);
}

void Form4::Header_Tube_Diameter_Flow() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Exhaust Flow must be greater than 0"));
    // Text20 may hold a typed flow or the one Airflow_Estimate wrote there. It is read from the
    // box in either case, so an edit by the user counts.
    Set(S.Exhaust_Flow, Text20);
    Result(Text23, S.Tube_Diameter, [&] { return Header_Tube_Diameter_For_Flow(S.Exhaust_Flow); }, Fmt_Max8);
}

// Takes length and diameter together, so both tube boxes must be filled, by hand or by the
// procedures above.
void Form4::Header_Affected_RPM() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral(
        "Engine Size, Number of Cylinders, Tube Length and Tube Diameter must be greater than 0"));
    Set(S.Cubic_Inches, Text1);
    Set(S.Number_of_Cylinders, Text29);
    Set(S.Tube_Length, Text22);
    Set(S.Tube_Diameter, Text23);
    Result(Text24, S.Affected_RPM, [&] {
        return airflow::Header_Affected_RPM(S.Cubic_Inches, S.Number_of_Cylinders, S.Tube_Diameter, S.Tube_Length);
    }, Fmt_F0);
}

// The collector has its own diameter box, Text26; the tube diameter in Text23 plays no part here.
void Form4::Collector_Min_Length() {
    auto& S = Shared;
    const Result_Step step(
        QStringLiteral("Engine Size, Number of Cylinders and Collector Diameter must be greater than 0"));
    Set(S.Cubic_Inches, Text1);
    Set(S.Number_of_Cylinders, Text29);
    Set(S.Collector_Diameter, Text26);
    Result(Text25, S.Collector_Length, [&] {
        return airflow::Collector_Min_Length(S.Cubic_Inches, S.Number_of_Cylinders, S.Collector_Diameter);
    }, Fmt_Max8);
}

void Form4::Exhaust_System_Airflow() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Horsepower must be greater than 0"));
    Set(S.Horse_Power, Text3);
    // Qualified for the same reason as in the other header procedures: method and formula share a
    // name.
    Result(Text38, S.Exhaust_System_Flow, [&] { return airflow::Exhaust_System_Airflow(S.Horse_Power); }, Fmt_Max8);
}

void Form4::Header_Peak_Torque_RPM() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Engine Size, Number of Cylinders and Tube Diameter must be greater than 0"));
    Set(S.Cubic_Inches, Text1);
    Set(S.Number_of_Cylinders, Text29);
    Set(S.Tube_Diameter, Text23);
    // The result goes to Text32, where Command9_Click and Header_Tube_Diameter_Torque pick it up
    // as their peak torque speed.
    Result(Text32, S.Peak_Torque_RPM, [&] {
        return airflow::Header_Peak_Torque_RPM(S.Cubic_Inches, S.Number_of_Cylinders, S.Tube_Diameter);
    }, Fmt_F0);
}

// ------------------------------------------------------------ filter, alcohol, VE, BSFC

namespace {
// Shared by the paper and foam buttons. The element decides the area, and the height is then
// derived from that area and the filter diameter.
void Filter_Size(Form4& f, Filter_Element element) {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Engine Size, RPM and Filter Diameter must be greater than 0"));
    Set(S.Cubic_Inches, f.Text1);
    Set(S.RPM, f.Text2);
    Set(S.Air_Filter_Diameter, f.Text35);
    // The height follows from the area this press works out.
    double area = 0;
    // The area is worked out in a local first, so Shared.Air_Filter_Area changes only when there
    // is a new one.
    if (!Form4::Result(f.Text37, area, [&] { return Filter_Area(element, S.Cubic_Inches, S.RPM); }, Fmt_P3)) {
        // Without an area there is no height, and the old one would be wrong beside the failed
        // area.
        f.Text36->Set_Text(QString());
        return;
    }
    // Must come before the height, whose calculation reads the area from Shared.
    S.Air_Filter_Area = area;
    // The diameter enters only here, so a bad diameter costs the height while the area stays in
    // Text37.
    Form4::Result(f.Text36, S.Air_Filter_Height, [&] { return Filter_Height(S.Air_Filter_Area, S.Air_Filter_Diameter); },
                  Fmt_P3);
}
}  // namespace

void Form4::Command14_Click() { Filter_Size(*this, Filter_Element::Paper); }
void Form4::Command24_Click() { Filter_Size(*this, Filter_Element::Foam); }

void Form4::Command26_Click() {
    const Result_Step step(QStringLiteral("Horsepower must be greater than 0"));
    Set(Shared.Horse_Power, Text3);
    // Kept out of Shared so that the gasoline horsepower, which other buttons use, is not replaced
    // by the alcohol figure.
    double alcohol = 0;
    Result(Text39, alcohol, [] { return Alcohol_Horse_Power(Shared.Horse_Power); }, Fmt_Max8);
}

void Form4::Command65_Click() {
    auto& S = Shared;
    const Result_Step step(
        QStringLiteral("Horsepower, Engine Size and RPM must be greater than 0, and the Comp Ratio greater than 1"));
    Set(S.Horse_Power, Text3);
    Set(S.Cubic_Inches, Text1);
    Set(S.RPM, Text2);
    Set(S.Compression_Ratio, Text84);
    // Refused before the formula runs: a ratio of exactly 1.0 stops here and 10.5 goes on. The
    // negated test also stops a NaN.
    if (!(S.Compression_Ratio > 1)) {
        Refuse_Result();
        return;
    }
    // The estimate goes into the VE input box, so the fuel flow, throttle body and injector size
    // buttons use it from then on.
    Result(Text11, S.Volumetric_Efficiency,
           [&] { return Estimated_VE(S.Horse_Power, S.Cubic_Inches, S.RPM, S.Compression_Ratio); }, Fmt_Max8);
}

void Form4::Command99_Click() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Comp Ratio must be greater than 1"));
    Set(S.Compression_Ratio, Text84);
    // The same limit as in Command65_Click, and again tested ahead of the formula, with 1 itself
    // refused.
    if (!(S.Compression_Ratio > 1)) {
        Refuse_Result();
        return;
    }
    // Text10 is the BSFC input of Injector_Size_From_HP and Max_HP_From_Injectors, so the estimate
    // feeds straight into those.
    Result(Text10, S.BSFC, [&] { return Estimated_BSFC(S.Compression_Ratio); }, Fmt_F4);
}

// ------------------------------------------------------------ VE and RPM from the mass air flow

void Form4::Command82_Click() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Mass Air Flow lbs/hr, Engine Size, RPM and Barometric Pressure must be "
                                          "greater than 0, and the Inlet Temperature above absolute zero"));
    Set(S.Mass_Air_Flow, Text81);
    // Has to come before the calculation, which takes temperature and pressure from this returned
    // value and not from Shared.
    const Inlet_Air air = Read_Mass_Air_Inputs();
    // A VE that cannot be worked out keeps the box's text and the VE it holds.
    Result(Text11, S.Volumetric_Efficiency,
           [&] { return VE_For_Mass_Air(S.Mass_Air_Flow, S.Cubic_Inches, S.RPM, air.T, air.P); }, Fmt_Max8);
}

void Form4::Command88_Click() {
    auto& S = Shared;
    // No air flow is no speed: the RPM box and the speed the other windows read
    // keep their figures, and the button says what to change.
    const Result_Step step(QStringLiteral("Mass Air Flow lbs/hr and Volumetric Efficiency must be greater than 0"));
    // An air flow that cannot be read changes nothing: the speed typed stays.
    double air_flow = 0;
    // Returns before the other inputs are read, so nothing further is calculated or written.
    if (!Set(air_flow, Text81)) return;
    const Inlet_Air air = Read_Mass_Air_Inputs();
    // Solves the mass air relation for speed, with the VE as an input, where Command82_Click
    // solves it for the VE. The result replaces the RPM in Text2, which the injector, header and
    // filter buttons read, and is shown as a whole number.
    Result(Text2, S.RPM, [&] { return RPM_For_Mass_Air(air_flow, S.Cubic_Inches, S.Volumetric_Efficiency, air.T, air.P); },
           Fmt_F0);
}
