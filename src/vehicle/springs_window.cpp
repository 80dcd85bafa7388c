// The springs window: its build, Quit, the help line and the spring handlers.
#include "vehicle/springs_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QSizePolicy>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <cmath>
#include <typeinfo>

#include "common/box_table.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/start_figures.h"
#include "common/unit_switch.h"
#include "vehicle/springs.h"

using rt::Set;

namespace {

using F = Key_Filter;
using C = Box_Colour;
using D = Result_Domain;

// The boxes of each group, from the top.
const Box_Design<Form16> Coil_Boxes[] = {
    {&Form16::Text1, "Text1", "Wire Diameter", F::Decimal, "0.5", C::Input, -1, D::Above_Zero},
    {&Form16::Text2, "Text2", "Number Of Active Coils", F::Decimal, "10.0", C::Input, -1, D::Above_Zero},
    {&Form16::Text3, "Text3", "Mean Diameter of  Coils", F::Decimal, "4.0", C::Input, -1, D::Above_Zero},
    {&Form16::Text4, "Text4", "Rate lb/inch", F::Decimal, "146.48", C::Input, -1, D::Above_Zero},
    {&Form16::Text18, "Text18", "Modulus of Regidity", F::Digits, "12000000", C::Input, -1, D::Above_Zero},
    {&Form16::Text19, "Text19", "Outer Diameter of  Coils", F::None, "4.5", C::Result, -1, D::Above_Zero},
    {&Form16::Text20, "Text20", "Inter Diameter of  Coils", F::None, "3.5", C::Result, -1, D::Above_Zero},
    {&Form16::Text21, "Text21", "Spring Index", F::None, "8.0", C::Result, -1, D::Above_One},
    {&Form16::Text22, "Text22", "Number Of Coils", F::Decimal, "12.0", C::Input, -1, D::Above_Zero},
    {&Form16::Text23, "Text23", "Solid Height", F::None, "6.0", C::Result, -1, D::Above_Zero},
};
const Box_Design<Form16> Sway_Boxes[] = {
    {&Form16::Text10, "Text10", "Out Diameter", F::Decimal, "0.875", C::Input, -1, D::Above_Zero},
    {&Form16::Text11, "Text11", "Int Diameter", F::Decimal, "0.0", C::Input, -1, D::Zero_Or_Above},
    {&Form16::Text12, "Text12", "Bar Center Length", F::Decimal, "40.0", C::Input, -1, D::Above_Zero},
    {&Form16::Text13, "Text13", "Arm Length", F::Decimal, "0.0", C::Input, -1, D::Zero_Or_Above},
    {&Form16::Text14, "Text14", "Effective Arm Length", F::Decimal, "9.0", C::Input, -1, D::Above_Zero},
    {&Form16::Text15, "Text15", "Bar Rate lb/inch", F::None, "213.148", C::Result, -1, D::Above_Zero},
};
const Box_Design<Form16> New_Sway_Boxes[] = {
    {&Form16::Text16, "Text16", "New Sway Bar Out Diameter", F::Decimal, "0.975", C::Input, -1, D::Above_Zero},
    {&Form16::Text24, "Text24", "Bar Rate lb/inch", F::None, "328.6", C::Result, -1, D::Above_Zero},
    {&Form16::Text17, "Text17", "Percent Rate Change", F::None, "54.16", C::Result, -1, D::Any},
};
const Box_Design<Form16> Leaf_Boxes[] = {
    {&Form16::Text33, "Text33", "Main Leaf Length", F::Decimal, "48.0", C::Input, -1, D::Above_Zero},
    {&Form16::Text34, "Text34", "Main Leaf Width", F::Decimal, "2.0", C::Input, -1, D::Above_Zero},
    {&Form16::Text35, "Text35", "Main Leaf Thickness", F::Decimal, "0.25", C::Input, -1, D::Above_Zero},
    {&Form16::Text36, "Text36", "Number of Leafs", F::Decimal, "5", C::Input, -1, D::Above_Zero},
    {&Form16::Text37, "Text37", "Leaf Rate lb/inch", F::None, "117.73", C::Result, -1, D::Above_Zero},
};
const Box_Design<Form16> Torsion_Boxes[] = {
    {&Form16::Text5, "Text5", "Bar Diameter", F::Decimal, "0.88", C::Input, -1, D::Above_Zero},
    {&Form16::Text25, "Text25", "Int Diameter", F::Decimal, "0.0", C::Input, -1, D::Zero_Or_Above},
    {&Form16::Text6, "Text6", "Bar Length", F::Decimal, "35.8", C::Input, -1, D::Above_Zero},
    {&Form16::Text8, "Text8", "Arm Length", F::Decimal, "13.5", C::Input, -1, D::Above_Zero},
    {&Form16::Text9, "Text9", "Bar Rate lb/inch", F::Decimal, "108.27", C::Input, -1, D::Above_Zero},
    {&Form16::Text26, "Text26", "Modulus of Bar", F::Decimal, "1178000", C::Input, -1, D::Above_Zero},
};

// A result of the step running: stored and shown by Fmt when it could be formed
// and lies in its box's domain; otherwise an empty box, the shared value as it
// was, and the step's message (said once per press).
bool Result(rt::TextBox* box, double& target, double v, QString (*fmt)(double) = Fmt_Max8) {
    if (!std::isfinite(v)) {
        box->Set_Text(QString());
        Refuse_Figure(box);
        return false;
    }
    if (!Show_Result(box, true, v, fmt)) return false;
    target = v;
    return true;
}

// A solved quantity whose box other buttons read as an input: stored and shown
// when it could be formed and lies in its box's domain; otherwise the box keeps
// its text and the shared value its value, so the next solve still finds what
// the user typed there, and the step says what to change.
bool Solved(rt::TextBox* box, double& target, double v, QString (*fmt)(double) = Fmt_Max8) {
    if (!std::isfinite(v)) {
        Refuse_Figure(box);
        return false;
    }
    if (!Show_Input_Result(box, true, v, fmt)) return false;
    target = v;
    return true;
}

// An input the step cannot work with: the press says what to change (once) and
// the step gives up.
bool Need(bool ok, const char* change) { return ok || Refuse_Step(QString::fromLatin1(change)); }

// A column of its own: its controls stack from the top, whatever the heights of
// the rows of the other columns.
rt::Grid_Builder Column_At(rt::Grid_Builder& parent, int column) {
    auto* host = new QWidget(parent.host());
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    parent.grid()->addWidget(host, 0, column, -1, 1, Qt::AlignTop);
    return rt::Grid_Builder(host, grid);
}

template <size_t N>
void Build_Group(Form16& f, rt::Grid_Builder& g, const Box_Design<Form16> (&boxes)[N]) {
    for (const auto& d : boxes) {
        rt::TextBox* b = Build_Box(f, g, d);
        // Wide enough for the longest figure the groups start with (12000000).
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    }
}

// The modulus of a torsion bar as its box shows it: a whole number, as its key
// carries it, unless the value has decimals (the box takes a decimal point):
// then every digit the value needs, as the file writes it, so that the box shows
// the figure its buttons use ("1020987.7", "0.0001", never "1020988" or "0").
QString Fmt_Torsion_Modulus(double v) { return Fmt_Exact(v, Fmt_F0); }

}  // namespace

// The formats of the boxes bound to values: the figure each box's own button
// writes ("0.0#####" cut to eight characters; the modulus of rigidity a whole
// number). The window keeps its boxes in US units whatever the switch, so one
// format serves both unit systems. The boxes no button writes show the figure
// their key reads.
const Box_Formats springs_box_formats(typeid(Form16), {
    // Coil springs: each of the five solves writes its own box.
    {"Text1", Fmt_Max8},
    {"Text2", Fmt_Max8},
    {"Text3", Fmt_Max8},
    {"Text4", Fmt_Max8},
    {"Text18", Fmt_F0},
    {"Text22", Fmt_Value},
    // Torsion bars: "&Torsion Bar" writes the rate, "Tor &Bar Diameter" the diameter.
    {"Text9", Fmt_Max8},
    {"Text5", Fmt_Max8},
    {"Text25", Fmt_Value},
    {"Text6", Fmt_Value},
    {"Text8", Fmt_Value},
    {"Text26", Fmt_Torsion_Modulus},
    // Sway bars and leaf springs: inputs only.
    {"Text10", Fmt_Value},
    {"Text11", Fmt_Value},
    {"Text12", Fmt_Value},
    {"Text13", Fmt_Value},
    {"Text14", Fmt_Value},
    {"Text16", Fmt_Value},
    {"Text33", Fmt_Value},
    {"Text34", Fmt_Value},
    {"Text35", Fmt_Value},
    {"Text36", Fmt_Value},
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form16_button_results(typeid(Form16), {
    {"Command1", "Text4 Text19 Text20 Text21 Text23"},
    {"Command10", "Text5"},
    {"Command2", "Text9"},
    {"Command3", "Text15"},
    {"Command4", "Text17 Text24"},
    {"Command5", "Text37"},
    {"Command6", "Text1 Text19 Text20 Text21 Text23"},
    {"Command7", "Text2 Text19 Text20 Text21 Text23"},
    {"Command8", "Text3 Text19 Text20 Text21 Text23"},
    {"Command9", "Text18 Text19 Text20 Text21 Text23"},
});

Form16::Form16() : rt::Form("Form16", "Coil Springs / Sway Bars / Torsion Bars / Leaf Springs") {
    Screenshot_Name = QStringLiteral("Springs");
    Title_Bar_Rule = Close_Rule::Hide;
    Build();
    // Its boxes hold US units whatever the program's switch.
    units::Keep_US_Units(*this);
}

void Form16::Build() {
    rt::Grid_Builder& body = this->body();
    rt::Grid_Builder groups = body.frame(QStringLiteral("Frame1"), QString(), &Frame1);
    rt::Grid_Builder left = Column_At(groups, 0);
    rt::Grid_Builder coil = left.frame(QStringLiteral("Frame7"), QStringLiteral("Coil Springs"), &Frame7);
    Build_Group(*this, coil, Coil_Boxes);
    rt::Grid_Builder middle = Column_At(groups, 1);
    rt::Grid_Builder sway = middle.frame(QStringLiteral("Frame5"), QStringLiteral("Sway Bars"), &Frame5);
    Build_Group(*this, sway, Sway_Boxes);
    auto* line = new QFrame(sway.host());
    line->setFrameShape(QFrame::HLine);
    sway.place(line);
    Build_Group(*this, sway, New_Sway_Boxes);
    rt::Grid_Builder right = Column_At(groups, 2);
    rt::Grid_Builder leaf = right.frame(QStringLiteral("Frame4"), QStringLiteral("Leaf Springs"), &Frame4);
    Build_Group(*this, leaf, Leaf_Boxes);
    rt::Grid_Builder torsion = right.frame(QStringLiteral("Frame6"), QStringLiteral("Torsion Bars"), &Frame6);
    Build_Group(*this, torsion, Torsion_Boxes);

    // The sway-bar formula and the logo below the groups.
    body.label("Label2", "Sway Bar");
    const char* const styles[2] = {"Old", "New"};
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)] = body.option("Option1", QString::fromLatin1(styles[i]));
        rt::Set_Index(Option1[size_t(i)], i);
    }
    Option1[0]->setChecked(true);
    Image1 = body.image("Image1");

    Label7 = body.label("Label7");
    Label7->hide();
    Set_Help_Line(Label7);
    Hide_Help_Over(this);

    // The column of buttons at the right.
    rt::Grid_Builder buttons = Column_At(body, 2);
    Command1 = buttons.button("Command1", " Coil &Spring Rate",
                           "Calculate Coil Spring Rate from Wire Diameter, Number of Active Coils, Modulus of Rigidity, "
                           "and the Diameter of the Coils (from wire center to wire center).",
                           [this] { Command1_Click(); });
    Command6 = buttons.button("Command6", " W&ire Diameter",
                           "Calculate Wire Diameter from Coil Spring Rate, Number of Active Coils, Modulus of Rigidity, "
                           "and the Diameter of the Coils (from wire center to wire center).",
                           [this] { Command6_Click(); });
    Command7 = buttons.button("Command7", " &Number of Coils",
                           "Calculate Number of Active Coils needed from Coil Spring Rate, Wire Diameter, Modulus of "
                           "Rigidity, and the Diameter of the Coils (from wire center to wire center).",
                           [this] { Command7_Click(); });
    Command8 = buttons.button("Command8", "Coil Diameter",
                           "Calculate Diameter of the Coils (from wire center to wire center) from Coil Spring Rate, "
                           "Wire Diameter, Number of Active Coils, and Modulus of Rigidity.",
                           [this] { Command8_Click(); });
    Command9 = buttons.button("Command9", "&Modulus Regidity",
                           "Calculate Modulus of Rigidity from Coil Spring Rate, Wire Diameter, Number of Active Coils, "
                           "and the Diameter of the Coils (from wire center to wire center).",
                           [this] { Command9_Click(); });
    Command2 = buttons.button("Command2", "&Torsion Bar",
                           "Calculate Torsion Bar Rate from Bar Diameter, Bar Int Diameter, Length of Bar, Arm Length and "
                           "Modulus Torsion.",
                           [this] { Command2_Click(); });
    Command10 = buttons.button("Command10", "Tor &Bar Diameter",
                            "Calculate Bar (Outer) Diameter from Torsion Bar Rate, Torsion Bar Int Diameter, Length of "
                            "Bar, Arm Length and Modulus Torsion.",
                            [this] { Command10_Click(); });
    Command3 = buttons.button("Command3", "S&way Bar",
                           "Calculate Sway Bar Rate from Bar Outer Diameter, Bar Inter Diameter (If bar is solid use "
                           "zero), Length of Center Bar, Arm Length, and Effective Arm Length.",
                           [this] { Command3_Click(); });
    Command4 = buttons.button("Command4", "Swa&y Change", "Calculate Sway Bar Rate Change from change in Bar Outer Diameter.",
                           [this] { Command4_Click(); });
    Command5 = buttons.button("Command5", "&Leaf Spring",
                           "Calculate Leaf Spring Rate from Main Leaf Length, Main Leaf Width, Main Leaf Thickness, and "
                           "number of Leafs.",
                           [this] { Command5_Click(); });
    subend = buttons.button("subend", "&Quit", QString(), [this] { subend_Click(); });
}

void Form16::Form_Load() { Standard_Load(Image1); }

void Form16::subend_Click() { Quit(); }

void Form16::Form_Unload(int& Cancel) {
    if (Shared.Program_Exiting == 0) Cancel = 1;
    subend_Click();
}

// ------------------------------------------------------------ coil springs

void Form16::Read_Coil(rt::TextBox* skip) {
    Shared_Values& S = Shared;
    if (skip != Text1) Set(S.Spring_Wire_Diameter, Text1);
    if (skip != Text2) Set(S.Number_Active_Coils, Text2);
    if (skip != Text3) Set(S.Diameter_Coils, Text3);
    if (skip != Text4) Set(S.Spring_Rate, Text4);
    if (skip != Text18) Set(S.Modulus_of_Rigidity, Text18);
}

// A coil spring is a wire of some thickness wound into coils wider than the wire
// (an inner diameter above 0), at some rate, of a wire of some rigidity: each
// quantity read is checked, the one being solved for left aside.
bool Form16::Coil_Inputs_Ok(rt::TextBox* solved) {
    const Shared_Values& S = Shared;
    const double d = S.Spring_Wire_Diameter, D = S.Diameter_Coils;
    return (solved == Text1 || Need(d > 0, "Wire Diameter must be greater than 0")) &&
           (solved == Text2 || Need(S.Number_Active_Coils > 0, "Number Of Active Coils must be greater than 0")) &&
           (solved == Text3 || Need(D > 0, "Mean Diameter of Coils must be greater than 0")) &&
           (solved == Text1 || solved == Text3 ||
            Need(D > d, "Mean Diameter of Coils must be greater than the Wire Diameter")) &&
           (solved == Text4 || Need(S.Spring_Rate > 0, "Rate lb/inch must be greater than 0")) &&
           (solved == Text18 || Need(S.Modulus_of_Rigidity > 0, "Modulus of Regidity must be greater than 0"));
}

void Form16::Command1_Click() {
    Shared_Values& S = Shared;
    const Result_Step step(QStringLiteral("The Rate lb/inch of these figures is too small or too large to show: "
                                          "change the Wire Diameter, Number Of Active Coils, Mean Diameter of "
                                          "Coils or Modulus of Regidity"));
    Read_Coil(Text4);
    if (Coil_Inputs_Ok(Text4))
        Solved(Text4, S.Spring_Rate,
               springs::Coil_Rate(S.Spring_Wire_Diameter, S.Number_Active_Coils, S.Diameter_Coils,
                                  S.Modulus_of_Rigidity));
    // The details come from the wire and the coils, not from the rate.
    Spring_Details();
}

void Form16::Command6_Click() {
    Shared_Values& S = Shared;
    const Result_Step step(QStringLiteral("The Wire Diameter of these figures is too small to show or not less "
                                          "than the Mean Diameter of Coils: change the Rate lb/inch, Number Of "
                                          "Active Coils, Mean Diameter of Coils or Modulus of Regidity"));
    Read_Coil(Text1);
    bool solved = false;
    if (Coil_Inputs_Ok(Text1)) {
        const double d =
            springs::Coil_Wire_Diameter(S.Number_Active_Coils, S.Diameter_Coils, S.Spring_Rate, S.Modulus_of_Rigidity);
        // A wire as thick as the coils' mean diameter or thicker winds no spring.
        if (std::isfinite(d) && !(d < S.Diameter_Coils)) Refuse_Figure(Text1);
        else solved = Solved(Text1, S.Spring_Wire_Diameter, d);
    }
    // The details are built on the wire solved for: without it they stay empty.
    if (solved) Spring_Details();
    else Clear_Details();
}

void Form16::Command7_Click() {
    Shared_Values& S = Shared;
    const Result_Step step(QStringLiteral("The Number Of Active Coils of these figures is too small or too large "
                                          "to show: change the Rate lb/inch, Wire Diameter, Mean Diameter of Coils "
                                          "or Modulus of Regidity"));
    Read_Coil(Text2);
    if (Coil_Inputs_Ok(Text2))
        Solved(Text2, S.Number_Active_Coils,
               springs::Coil_Active_Coils(S.Spring_Wire_Diameter, S.Diameter_Coils, S.Spring_Rate,
                                          S.Modulus_of_Rigidity));
    Spring_Details();
}

void Form16::Command8_Click() {
    Shared_Values& S = Shared;
    const Result_Step step(QStringLiteral("The Mean Diameter of Coils of these figures is too large to show or not "
                                          "greater than the Wire Diameter: change the Rate lb/inch, Wire Diameter, "
                                          "Number Of Active Coils or Modulus of Regidity"));
    Read_Coil(Text3);
    bool solved = false;
    if (Coil_Inputs_Ok(Text3)) {
        const double D =
            springs::Coil_Diameter(S.Spring_Wire_Diameter, S.Number_Active_Coils, S.Spring_Rate, S.Modulus_of_Rigidity);
        // Coils no wider than the wire wind no spring.
        if (std::isfinite(D) && !(D > S.Spring_Wire_Diameter)) Refuse_Figure(Text3);
        else solved = Solved(Text3, S.Diameter_Coils, D);
    }
    if (solved) Spring_Details();
    else Clear_Details();
}

void Form16::Command9_Click() {
    Shared_Values& S = Shared;
    const Result_Step step(QStringLiteral("The Modulus of Regidity of these figures is too small or too large to "
                                          "show: change the Rate lb/inch, Wire Diameter, Number Of Active Coils or "
                                          "Mean Diameter of Coils"));
    Read_Coil(Text18);
    if (Coil_Inputs_Ok(Text18))
        Solved(Text18, S.Modulus_of_Rigidity,
               springs::Coil_Modulus(S.Spring_Wire_Diameter, S.Number_Active_Coils, S.Diameter_Coils, S.Spring_Rate),
               Fmt_F0);
    Spring_Details();
}

void Form16::Clear_Details() {
    for (rt::TextBox* b : {Text19, Text20, Text21, Text23}) b->Set_Text(QString());
}

void Form16::Spring_Details() {
    Shared_Values& S = Shared;
    const double d = S.Spring_Wire_Diameter, D = S.Diameter_Coils;
    // A wire of no thickness, or coils no wider than the wire, has no details:
    // they stay empty (said once, with the press's first word).
    if (!Need(d > 0, "Wire Diameter must be greater than 0") ||
        !Need(D > d, "Mean Diameter of Coils must be greater than the Wire Diameter")) {
        Clear_Details();
        return;
    }
    const Result_Step step(QStringLiteral("The spring's details are too small or too large to show: change the "
                                          "Wire Diameter or Mean Diameter of Coils"));
    const springs::Coil_Details c = springs::Details(d, D, S.Number_Coils);
    double shown = 0;  // the details are kept in no shared value
    Result(Text19, shown, c.Outer);
    Result(Text20, shown, c.Inner);
    Result(Text21, shown, c.Index);
    // A total number of coils that is no number leaves the solid height as it was.
    if (!Set(S.Number_Coils, Text22)) return;
    if (!Need(S.Number_Coils > 0, "Number Of Coils must be greater than 0")) {
        Text23->Set_Text(QString());
        return;
    }
    const Result_Step height(QStringLiteral("The Solid Height is too small or too large to show: change the "
                                            "Number Of Coils or Wire Diameter"));
    Result(Text23, shown, springs::Details(d, D, S.Number_Coils).Solid_Height);
}

// ------------------------------------------------------------ torsion bars

// A torsion bar: a bar (hollow or solid) of some length, twisted by an arm of
// some length, of a material of some modulus.
namespace {
bool Torsion_Ok(bool with_diameter) {
    const Shared_Values& S = Shared;
    const double D = S.Torsion_Bar_Diameter, Di = S.Torsion_Bar_Int_Diameter;
    return (!with_diameter || Need(D > 0, "The torsion bar's Bar Diameter must be greater than 0")) &&
           Need(Di >= 0, "The torsion bar's Int Diameter must not be less than 0") &&
           (!with_diameter || Need(Di < D, "The torsion bar's Int Diameter must be less than its Bar Diameter")) &&
           (with_diameter ||
            Need(S.Torsion_Bar_Rate > 0, "The torsion bar's Bar Rate lb/inch must be greater than 0")) &&
           Need(S.Torsion_Bar_Length > 0, "The torsion bar's Bar Length must be greater than 0") &&
           Need(S.Torsion_Arm_Length > 0, "The torsion bar's Arm Length must be greater than 0") &&
           Need(S.Modulus_of_Torsion > 0, "Modulus of Bar must be greater than 0");
}
}  // namespace

void Form16::Command2_Click() {
    Shared_Values& S = Shared;
    const Result_Step step(QStringLiteral("The torsion bar's Bar Rate lb/inch of these figures is too small or too "
                                          "large to show: change the Bar Diameter, Int Diameter, Bar Length, Arm "
                                          "Length or Modulus of Bar"));
    Set(S.Torsion_Bar_Diameter, Text5);
    Set(S.Torsion_Bar_Length, Text6);
    Set(S.Torsion_Arm_Length, Text8);
    Set(S.Torsion_Bar_Int_Diameter, Text25);
    Set(S.Modulus_of_Torsion, Text26);
    if (!Torsion_Ok(true)) return;
    Solved(Text9, S.Torsion_Bar_Rate,
           springs::Torsion_Rate(S.Torsion_Bar_Diameter, S.Torsion_Bar_Int_Diameter, S.Torsion_Bar_Length,
                                 S.Torsion_Arm_Length, S.Modulus_of_Torsion));
}

void Form16::Command10_Click() {
    Shared_Values& S = Shared;
    const Result_Step step(QStringLiteral("The torsion bar's Bar Diameter of these figures is too large to show or "
                                          "not greater than its Int Diameter: change the Bar Rate lb/inch, Int "
                                          "Diameter, Bar Length, Arm Length or Modulus of Bar"));
    Set(S.Torsion_Bar_Rate, Text9);
    Set(S.Torsion_Bar_Length, Text6);
    Set(S.Torsion_Arm_Length, Text8);
    Set(S.Torsion_Bar_Int_Diameter, Text25);
    Set(S.Modulus_of_Torsion, Text26);
    if (!Torsion_Ok(false)) return;
    const double D = springs::Torsion_Diameter(S.Torsion_Bar_Rate, S.Torsion_Bar_Int_Diameter, S.Torsion_Bar_Length,
                                               S.Torsion_Arm_Length, S.Modulus_of_Torsion);
    // A rate too small for the bore leaves no wall: no bar.
    if (std::isfinite(D) && !(D > S.Torsion_Bar_Int_Diameter)) {
        Refuse_Figure(Text5);
        return;
    }
    Solved(Text5, S.Torsion_Bar_Diameter, D);
}

// ------------------------------------------------------------ sway bars and leaf springs

void Form16::Read_Sway_Bar() {
    Shared_Values& S = Shared;
    Set(S.Sway_Bar_Out_Diameter, Text10);
    Set(S.Sway_Bar_Int_Diameter, Text11);
    Set(S.Sway_Bar_Center_Length, Text12);
    Set(S.Sway_Bar_Arm_Length, Text13);
    Set(S.Effective_Arm_Length, Text14);
}

namespace {
// The sway bar (hollow or solid) itself.
bool Sway_Bar_Ok() {
    const Shared_Values& S = Shared;
    return Need(S.Sway_Bar_Out_Diameter > 0, "The sway bar's Out Diameter must be greater than 0") &&
           Need(S.Sway_Bar_Int_Diameter >= 0, "The sway bar's Int Diameter must not be less than 0") &&
           Need(S.Sway_Bar_Int_Diameter < S.Sway_Bar_Out_Diameter,
                "The sway bar's Int Diameter must be less than its Out Diameter");
}
// Its lengths: the bar between its arms and the arms that twist it.
bool Sway_Lengths_Ok() {
    const Shared_Values& S = Shared;
    return Need(S.Sway_Bar_Center_Length > 0, "Bar Center Length must be greater than 0") &&
           Need(S.Sway_Bar_Arm_Length >= 0, "The sway bar's Arm Length must not be less than 0") &&
           Need(S.Effective_Arm_Length > 0, "Effective Arm Length must be greater than 0");
}
}  // namespace

void Form16::Command3_Click() {
    Shared_Values& S = Shared;
    const Result_Step step(QStringLiteral("The sway bar's Bar Rate lb/inch of these figures is too small or too large "
                                          "to show: change the Out Diameter, Int Diameter, Bar Center Length, Arm "
                                          "Length or Effective Arm Length"));
    Read_Sway_Bar();
    if (!Sway_Bar_Ok() || !Sway_Lengths_Ok()) {
        Text15->Set_Text(QString());
        return;
    }
    Result(Text15, S.Sway_Bar_Rate,
           springs::Sway_Rate(S.Sway_Bar_Out_Diameter, S.Sway_Bar_Int_Diameter, S.Sway_Bar_Center_Length,
                              S.Sway_Bar_Arm_Length, S.Effective_Arm_Length, !Option1[0]->isChecked()));
}

void Form16::Command4_Click() {
    Shared_Values& S = Shared;
    const Result_Step step(QStringLiteral("The new sway bar's figures are too small or too large to show: change "
                                          "the New Sway Bar Out Diameter, Out Diameter, Int Diameter, Bar Center "
                                          "Length, Arm Length or Effective Arm Length"));
    Read_Sway_Bar();
    Set(S.New_Sway_Bar_Out_Diameter, Text16);
    // The change of rate compares the two bars' outside diameters.
    if (Sway_Bar_Ok() && Need(S.New_Sway_Bar_Out_Diameter > 0, "New Sway Bar Out Diameter must be greater than 0"))
        Result(Text17, S.Sway_Bar_Rate_Change,
               springs::Sway_Rate_Change(S.Sway_Bar_Out_Diameter, S.New_Sway_Bar_Out_Diameter));
    else
        Text17->Set_Text(QString());
    // The new bar's rate is shown only, not kept.
    double new_rate = 0;
    if (Need(S.Sway_Bar_Int_Diameter >= 0, "The sway bar's Int Diameter must not be less than 0") &&
        Need(S.New_Sway_Bar_Out_Diameter > S.Sway_Bar_Int_Diameter,
             "New Sway Bar Out Diameter must be greater than the Int Diameter") &&
        Sway_Lengths_Ok())
        Result(Text24, new_rate,
               springs::Sway_Rate(S.New_Sway_Bar_Out_Diameter, S.Sway_Bar_Int_Diameter, S.Sway_Bar_Center_Length,
                                  S.Sway_Bar_Arm_Length, S.Effective_Arm_Length, !Option1[0]->isChecked()));
    else
        Text24->Set_Text(QString());
}

void Form16::Command5_Click() {
    Shared_Values& S = Shared;
    const Result_Step step(QStringLiteral("The Leaf Rate lb/inch of these figures is too small or too large to show: "
                                          "change the Main Leaf Length, Main Leaf Width, Main Leaf Thickness or "
                                          "Number of Leafs"));
    Set(S.Main_Leaf_Length, Text33);
    Set(S.Main_Leaf_Width, Text34);
    Set(S.Main_Leaf_Thickness, Text35);
    Set(S.Number_Leafs, Text36);
    if (!Need(S.Main_Leaf_Length > 0, "Main Leaf Length must be greater than 0") ||
        !Need(S.Main_Leaf_Width > 0, "Main Leaf Width must be greater than 0") ||
        !Need(S.Main_Leaf_Thickness > 0, "Main Leaf Thickness must be greater than 0") ||
        !Need(S.Number_Leafs > 0, "Number of Leafs must be greater than 0")) {
        Text37->Set_Text(QString());
        return;
    }
    Result(Text37, S.Leaf_Spring_Rate,
           springs::Leaf_Rate(S.Main_Leaf_Length, S.Main_Leaf_Width, S.Main_Leaf_Thickness, S.Number_Leafs));
}

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form16_Start_Figures({
    {&Shared.Spring_Wire_Diameter, 0.5},  // Text1
    {&Shared.Number_Active_Coils, 10.0},  // Text2
    {&Shared.Diameter_Coils, 4.0},  // Text3
    {&Shared.Spring_Rate, 146.48},  // Text4
    {&Shared.Torsion_Bar_Diameter, 0.88},  // Text5
    {&Shared.Torsion_Bar_Length, 35.8},  // Text6
    {&Shared.Torsion_Arm_Length, 13.5},  // Text8
    {&Shared.Torsion_Bar_Rate, 108.27},  // Text9
    {&Shared.Sway_Bar_Out_Diameter, 0.875},  // Text10
    {&Shared.Sway_Bar_Int_Diameter, 0.0},  // Text11
    {&Shared.Sway_Bar_Center_Length, 40.0},  // Text12
    {&Shared.Sway_Bar_Arm_Length, 0.0},  // Text13
    {&Shared.Effective_Arm_Length, 9.0},  // Text14
    {&Shared.New_Sway_Bar_Out_Diameter, 0.975},  // Text16
    {&Shared.Modulus_of_Rigidity, 12000000.0},  // Text18
    {&Shared.Number_Coils, 12.0},  // Text22
    {&Shared.Torsion_Bar_Int_Diameter, 0.0},  // Text25
    {&Shared.Modulus_of_Torsion, 1178000.0},  // Text26
    {&Shared.Main_Leaf_Length, 48.0},  // Text33
    {&Shared.Main_Leaf_Width, 2.0},  // Text34
    {&Shared.Main_Leaf_Thickness, 0.25},  // Text35
    {&Shared.Number_Leafs, 5.0},  // Text36
});
}  // namespace
