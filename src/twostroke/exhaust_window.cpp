#include "twostroke/exhaust_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/box_table.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/start_figures.h"
#include "common/unit_switch.h"
#include "twostroke/chamber_drawing.h"
#include "twostroke/step_inputs.h"

using rt::Set;
using namespace twostroke;

namespace {

using F = Key_Filter;
using C = Box_Colour;
using D = Result_Domain;
// The boxes of the frame "Engine Details - Metric" in their tab order, with the
// figures a box that a button writes can show: the power, cylinder size, BMEP
// and speed of sound above 0; the gas temperature has a sign (refused below
// absolute zero).
const Box_Design<Form11> Box_Designs[] = {
    {&Form11::Text1, "Text1", "Bore", F::Decimal, "39.5", C::Optional},
    {&Form11::Text11, "Text11", "Stroke", F::Decimal, "39.5", C::Optional},
    {&Form11::Text5, "Text5", "RPM", F::Digits, "11000", C::Optional},
    {&Form11::Text6, "Text6", "Power-KW", F::Decimal, "3.71", C::Optional},
    {&Form11::Text2, "Text2", "Duration ", F::Decimal, "125.5", C::Optional},
    {&Form11::Text3, "Text3", "Port Width", F::Decimal, "19.5", C::Optional},
    {&Form11::Text4, "Text4", "Port Height", F::Decimal, "9.25", C::Optional},
    {&Form11::Text15, "Text15", "Gas Temp   C", F::Decimal, "381.856", C::Input, -1, D::Any},
    {&Form11::Text7, "Text7", "Speed of Sound", F::Decimal, "518.15", C::Input, -1, D::Above_Zero},
    {&Form11::Text36, "Text36", "Number of Cylinders", F::Digits, "1", C::Optional},
    {&Form11::Text14, "Text14", "Horn Coeff  (1 - 2)", F::Decimal, "2", C::Optional, -1, D::Above_Zero},
    {&Form11::Text26, "Text26", "K0 (0.6 - 0.7)", F::Decimal, "0.7", C::Input},
    {&Form11::Text28, "Text28", "K1 (1.05 - 1.125)", F::Decimal, "1.125", C::Input},
    {&Form11::Text29, "Text29", "K2 (2.125 - 3.250)", F::Decimal, "2.25", C::Input},
    {&Form11::Text32, "Text32", "D1 (10 - 15%)", F::Decimal, "12.5", C::Optional},
    {&Form11::Text33, "Text33", "D3 (.58 - .62)", F::Decimal, "0.6", C::Optional},
    {&Form11::Text30, "Text30", "Angle 1 (7 - 10)", F::Decimal, "8.5", C::Optional},
    {&Form11::Text31, "Text31", "Angle 2 (14 - 20)", F::Decimal, "17.0", C::Optional},
    {&Form11::Text34, "Text34", "L3 (6 - 11)", F::Decimal, "8.0", C::Optional},
    {&Form11::Text35, "Text35", "L7 (12)", F::Decimal, "12.0", C::Optional},
    {&Form11::Text9, "Text9", "BMEP - Bars", F::None, "", C::Result, -1, D::Above_Zero},
    {&Form11::Text12, "Text12", "Horse Power", F::None, "", C::Result, -1, D::Above_Zero},
    {&Form11::Text10, "Text10", "Cylinder Size - cc", F::None, "", C::Result, -1, D::Above_Zero},
};

// The formats of the boxes bound to values (the window's boxes stay in metric
// units whatever the switch): the gas temperature and the speed of sound as every
// design button writes them when its "Calc" switch is ticked; the inputs no
// button writes show the opening fill's and the reader's figure.
const Box_Formats exhaust_box_formats(typeid(Form11), {
    {"Text1", Fmt_Value},   // Bore
    {"Text11", Fmt_Value},  // Stroke
    {"Text2", Fmt_Value},   // Duration
    {"Text5", Fmt_F0},      // RPM
    {"Text36", Fmt_F0},     // Number of Cylinders
    {"Text3", Fmt_Value},   // Port Width
    {"Text4", Fmt_Value},   // Port Height
    {"Text6", Fmt_Value},   // Power-KW
    {"Text15", Fmt_Max8},   // Gas Temp: "Calc Exh Temp"
    {"Text7", Fmt_Max8},    // Speed of Sound: "Calc Speed of Sound"
    {"Text14", Fmt_Value},  // Horn Coeff
    {"Text26", Fmt_Value},  // K0
    {"Text28", Fmt_Value},  // K1
    {"Text29", Fmt_Value},  // K2
    {"Text32", Fmt_Value},  // D1
    {"Text33", Fmt_Value},  // D3
    {"Text30", Fmt_Value},  // Angle 1
    {"Text31", Fmt_Value},  // Angle 2
    {"Text34", Fmt_Value},  // L3
    {"Text35", Fmt_Value},  // L7
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form11_button_results(typeid(Form11), {
    {"Command1", "Text9 Text10 Text12", {&Shared.Bore, &Shared.Stroke, &Shared.Cubic_Inches, &Shared.BMEP}},
    {"Command2", "Text9 Text10 Text12", {&Shared.Bore, &Shared.Stroke, &Shared.Cubic_Inches, &Shared.BMEP}},
    {"Command3", "Text9 Text10 Text12", {&Shared.Bore, &Shared.Stroke, &Shared.Cubic_Inches, &Shared.BMEP}},
    {"Command4", "Text9 Text10 Text12", {&Shared.Bore, &Shared.Stroke, &Shared.Cubic_Inches, &Shared.BMEP}},
});

const Box_Design<Form11>& Design_Of(const char* name) {
    for (const auto& d : Box_Designs)
        if (qstrcmp(d.name, name) == 0) return d;
    return Box_Designs[0];
}

// The caption elements of the rows that a design switches on and off, and of the
// two boxes that the "Calc" switches lock.
constexpr int L7_Caption = 71, D4_Caption = 78, D5_Caption = 79;
constexpr int Gas_Temp_Caption = 44, Speed_Caption = 46;
constexpr int Box_Width = 72;  // every number box, pixels
const QString Unused_Row = QStringLiteral("------");

// A column of its own in the window's body, so its rows do not follow the others'.
rt::Grid_Builder Column(rt::Grid_Builder& body) {
    auto* host = new QWidget(body.host());
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    body.place(host);
    return rt::Grid_Builder(host, grid);
}

}  // namespace

Form11::Form11() : rt::Form("Form11", "Two Stroke Exhaust") {
    Screenshot_Name = QStringLiteral("2_S_Exhaust");
    // Its boxes hold metric units whatever the program's switch: the shared values
    // it reads and stores are taken in metric units.
    units::Keep_Metric_Units(*this);
    rt::Grid_Builder& body = this->body();

    // ---- left: the engine details, two columns of caption and box
    rt::Grid_Builder details = body.frame("Frame2", "Engine Details - Metric", &Frame2);
    auto* grid = details.grid();
    int row = 0;
    // The captions and headings of the frame are the elements 37 to 63 of Label1,
    // numbered row by row, left before right; the drawings' dimension labels and
    // the results column hold the elements below and above them.
    auto put = [&](const char* left, int left_caption, const char* right, int right_caption) {
        for (int side = 0; side < 2; ++side) {
            const char* name = side == 0 ? left : right;
            if (!name) continue;
            auto* host = new QWidget(details.host());
            auto* g = new QGridLayout(host);
            g->setContentsMargins(0, 0, 0, 0);
            rt::Grid_Builder cell(host, g);
            const Box_Design<Form11>& d = Design_Of(name);
            rt::TextBox* box = Build_Box(cell, d.name, d.caption, d.filter, d.text, d.colour, QStringLiteral("Label1"),
                                         side == 0 ? left_caption : right_caption);
            this->*d.member = box;
            if (d.domain != Result_Domain::Undeclared) Declare_Domain(box, d.domain, QString::fromLatin1(d.caption).simplified());
            box->setFixedWidth(Box_Width);
            grid->addWidget(host, row, side);
        }
        ++row;
    };
    auto heading = [&](const char* text, int element) {
        auto* l = new rt::Label("Label1", QString::fromLatin1(text), details.host());
        rt::Set_Index(l, element);
        grid->addWidget(l, row++, 0, 1, 2);
    };
    put("Text1", 37, "Text5", 38);
    put("Text11", 39, "Text6", 40);
    heading("Exhaust", 41);
    put("Text2", 42, "Text3", 43);
    put("Text15", Gas_Temp_Caption, "Text4", 45);
    put("Text7", Speed_Caption, "Text36", 47);
    heading("2 - 3 Stage", 48);
    put("Text14", 49, "Text28", 50);
    put("Text26", 51, "Text29", 52);
    heading("Single Stage", 53);
    put("Text32", 54, "Text33", 55);
    heading("Single / One Stage", 56);
    put("Text30", 57, "Text31", 58);
    put("Text34", 59, "Text35", 60);
    put("Text9", 61, "Text12", 62);
    put("Text10", 63, nullptr, -1);

    // ---- middle: the three schematics over the design buttons
    body.next_column();
    rt::Grid_Builder middle = Column(body);
    rt::Grid_Builder two = middle.frame("Frame3", "Two Stage Diffuser", &Frame3);
    two.place(new Chamber_Drawing(Chamber_Drawing::Two_Stage, two.host()));
    rt::Grid_Builder three = middle.frame("Frame1", "Three Stage Diffuser", &Frame1);
    three.place(new Chamber_Drawing(Chamber_Drawing::Three_Stage, three.host()));
    rt::Grid_Builder single = middle.frame("Frame5", "Single / One Stage Diffuser", &Frame5);
    single.place(new Chamber_Drawing(Chamber_Drawing::Single_Stage, single.host()));
    auto* buttons = new QWidget(middle.host());
    auto* button_grid = new QGridLayout(buttons);
    button_grid->setContentsMargins(0, 0, 0, 0);
    rt::Grid_Builder button_row(buttons, button_grid);
    auto add_button = [&](const char* name, const char* caption, rt::Event click) {
        rt::CommandButton* b = button_row.button(QString::fromLatin1(name), QString::fromLatin1(caption), QString(),
                                                 std::move(click));
        button_row.next_column();
        return b;
    };
    Command1 = add_button("Command1", "&2 Stage", [this] { Command1_Click(); });
    Command2 = add_button("Command2", "&3 Stage", [this] { Command2_Click(); });
    Command3 = add_button("Command3", "&Single", [this] { Command3_Click(); });
    Command4 = add_button("Command4", "&One", [this] { Command4_Click(); });
    middle.place(buttons);
    middle.grid()->setRowStretch(middle.grid()->rowCount(), 1);

    // ---- right: the results column, the two switches, Quit and the logo
    body.next_column();
    rt::Grid_Builder right = Column(body);
    rt::Grid_Builder results = right.frame("Frame4", "Dimensions", &Frame4);
    struct Row {
        const char* caption;
        const char* name;
        rt::Label** label;
        int caption_element;
    } rows[] = {
        {"L1", "Label85", &Label85, 65}, {"L2", "Label86", &Label86, 66}, {"L3", "Label87", &Label87, 67},
        {"L4", "Label88", &Label88, 68}, {"L5", "Label89", &Label89, 69}, {"L6", "Label90", &Label90, 70},
        {"L7", "Label91", &Label91, L7_Caption}, {"LT", "Label82", &Label82, 72},
        {"D1", "Label92", &Label92, 74}, {"D2", "Label93", &Label93, 75}, {"D3", "Label94", &Label94, 76},
        {"D4", "Label95", &Label95, D4_Caption}, {"D5", "Label97", &Label97, D5_Caption},
    };
    results.label("Label3", "Section Length");
    for (const Row& r : rows) {
        if (r.label == &Label92) results.label("Label4", "Inside Diameter - Length");
        auto* host = new QWidget(results.host());
        auto* g = new QHBoxLayout(host);
        g->setContentsMargins(0, 0, 0, 0);
        auto* caption = new rt::Label("Label1", QString::fromLatin1(r.caption), host);
        rt::Set_Index(caption, r.caption_element);
        caption->setMinimumWidth(caption->fontMetrics().horizontalAdvance(QStringLiteral("MMM")));
        *r.label = new rt::Label(QString::fromLatin1(r.name), QStringLiteral("0.0"), host);
        (*r.label)->setMinimumWidth((*r.label)->fontMetrics().horizontalAdvance(QStringLiteral("000.0000-0000.000")));
        g->addWidget(caption);
        g->addWidget(*r.label, 1);
        results.place(host);
    }
    Check3 = right.check("Check3", "Calc Speed of Sound", [this] { Check3_Click(); });
    Check1 = right.check("Check1", "Calc Exh Temp", [this] { Check1_Click(); });
    subend = right.button("subend", "&Quit", QString(), [this] { subend_Click(); });
    Image1 = right.image("Image1");
    right.grid()->setRowStretch(right.grid()->rowCount(), 1);

    std::vector<Tab_Stop> stops;
    int tab = 0;
    for (const auto& d : Box_Designs) stops.push_back({this->*d.member, tab++});
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3, Command4, Check3, Check1, subend})
        stops.push_back({w, tab++});
    for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1].control, stops[i].control);
}

void Form11::Form_Load() { Standard_Load(Image1); }

// ------------------------------------------------------------ engine details

namespace {
bool Refuse_Input(const char* Change) { return Refuse_Step(QString::fromLatin1(Change)); }
// A figure the results column can show: a length or a diameter above 0, as the
// row shows it.
bool Row_Can_Show(double v) { return In_Domain(Result_Domain::Above_Zero, v, Fmt_Max8(v)); }
// The caption of a box of the frame, as a refusal names it ("Gas Temp C").
QString Caption_Of(const Form11& f, const rt::TextBox* box) {
    for (const auto& d : Box_Designs)
        if (f.*d.member == box) return QString::fromLatin1(d.caption).simplified();
    return box->objectName();
}
}  // namespace

// Reads a box into Value, or refuses the press naming the box.
bool Form11::Read_Box(const rt::TextBox* Box, double& Value) { return Read_Figure(Box, Value, Caption_Of(*this, Box)); }

// Reads the boxes and works out the derived values. Every box read must hold a
// number: the first that holds none (an emptied box, letters) is named and the
// press is refused before anything is worked out, so a design never goes on
// from a figure held before. A figure outside what its quantity can be (a power,
// bore, stroke, cylinder count, RPM, duration or port size of 0 or less, a gas
// below absolute zero), or one too large for its formula, is said once for the
// press, naming the input; the boxes that need it are left empty, and false
// tells the design that it has no tuned length or port diameter to work from.
bool Form11::Read_Engine_Details() {
    auto& S = Shared;
    // The boxes are in mm, cc and bar, and so are the shared values here (the window
    // runs in metric units); the unit switch gives them back in the program's units,
    // so a window opened next in US units reads inches and cubic inches.
    double bore = 0, stroke = 0;
    const bool calc_temp = Check1->Value() == 1, calc_speed = Check3->Value() == 1;
    if (!Read_Box(Text36, S.Number_of_Cylinders) || !Read_Box(Text2, S.Exhaust_Duration) ||
        !Read_Box(Text3, S.Exhaust_Port_Width) || !Read_Box(Text4, S.Exhaust_Port_Height) ||
        !Read_Box(Text5, S.RPM) || !Read_Box(Text14, S.Horn_Coeff) || !Read_Box(Text6, S.Power_KW) ||
        !Read_Box(Text1, bore) || !Read_Box(Text11, stroke) ||
        (!calc_temp && !Read_Box(Text15, S.Exhaust_Gas_Temp)) || !Read_Box(Text26, S.Konstant_K0) ||
        !Read_Box(Text28, S.Konstant_K1) || !Read_Box(Text29, S.Konstant_K2) ||
        (!calc_speed && !Read_Box(Text7, S.Speed_of_Sound))) {
        Empty_Dimensions();
        return false;
    }
    S.Bore = bore;
    S.Stroke = stroke;
    const Named_Figure power_read{QStringLiteral("Power-KW"), S.Power_KW};
    const bool power = S.Power_KW > 0 || Refuse_Input("Power-KW must be greater than 0");
    double hp = 0;
    Show_Result(Text12,
                power && (Set(hp, [&] { return Horsepower_From_KW(S.Power_KW); }) ||
                          Refuse_Beyond({power_read}, QStringLiteral("Power-KW is too large: enter a smaller "
                                                                     "Power-KW"))),
                hp);
    double cc = 0;
    const bool size = (bore > 0 || Refuse_Input("Bore must be greater than 0")) &&
                      (stroke > 0 || Refuse_Input("Stroke must be greater than 0"));
    const bool cylinders = S.Number_of_Cylinders > 0 || Refuse_Input("Number of Cylinders must be greater than 0");
    bool size_ok = false;
    {
        const Result_Step step(QStringLiteral("Bore and Stroke are too small: the Cylinder Size must be greater than 0"));
        size_ok = Show_Result(Text10,
                              size && (Set(cc, [&] { return Cylinder_CC(bore, stroke); }) ||
                                       Refuse_Beyond({{QStringLiteral("Bore"), bore}, {QStringLiteral("Stroke"), stroke}},
                                                     QStringLiteral("Bore and Stroke are too large: enter smaller "
                                                                    "figures"))),
                              cc);
        if (size_ok && cylinders) Set(S.Cubic_Inches, [&] { return cc * S.Number_of_Cylinders; });  // every cylinder
    }
    const bool rpm = S.RPM > 0 || Refuse_Input("RPM must be greater than 0");
    double bmep = 0;
    bool bmep_ok = false;
    {
        const Result_Step step(QStringLiteral("Power-KW is too small: the BMEP must be greater than 0"));
        bmep_ok = Show_Result(
            Text9,
            power && size_ok && cylinders && rpm &&
                (Set(bmep, [&] { return Chamber_BMEP(S.Power_KW, S.Number_of_Cylinders, cc, S.RPM); }) ||
                 Refuse_Beyond({power_read, {QStringLiteral("Number of Cylinders"), S.Number_of_Cylinders},
                                {QStringLiteral("RPM"), S.RPM}},
                               QStringLiteral("Power-KW is too large for a BMEP: enter a smaller Power-KW"))),
            bmep);
        if (bmep_ok) S.BMEP = bmep;
    }
    // The gas temperature from the BMEP (typed too, when not computed).
    bool gas = true;
    if (calc_temp) {
        double temp = 0;
        gas = bmep_ok && (Set(temp, [&] { return Gas_Temp_From_BMEP(bmep); }) ||
                          Refuse_Input("Power-KW is too large for a Gas Temp C: enter a smaller Power-KW"));
        gas = gas && Show_Input_Result(Text15, true, temp);
        if (gas) S.Exhaust_Gas_Temp = temp;
    }
    const bool port = (S.Exhaust_Port_Width > 0 || Refuse_Input("Port Width must be greater than 0")) &&
                      (S.Exhaust_Port_Height > 0 || Refuse_Input("Port Height must be greater than 0")) &&
                      (Set(Equivalent_Port_Diameter, [&] {
                           return twostroke::Equivalent_Port_Diameter(S.Exhaust_Port_Width, S.Exhaust_Port_Height);
                       }) ||
                       Refuse_Beyond({{QStringLiteral("Port Width"), S.Exhaust_Port_Width},
                                      {QStringLiteral("Port Height"), S.Exhaust_Port_Height}},
                                     QStringLiteral("Port Width and Port Height are too large: enter smaller "
                                                    "figures")));
    bool speed = true;
    if (calc_speed) {
        const Result_Step step(QStringLiteral("Gas Temp C must be above absolute zero"));
        double sound = 0;
        speed = gas && (S.Exhaust_Gas_Temp > -273.15 || Refuse_Input("Gas Temp C must be above absolute zero")) &&
                (Set(sound, [&] { return Speed_Of_Sound(S.Exhaust_Gas_Temp); }) ||
                 Refuse_Beyond({{QStringLiteral("Gas Temp C"), S.Exhaust_Gas_Temp}},
                               QStringLiteral("Gas Temp C is too large: enter a smaller Gas Temp C"))) &&
                Show_Input_Result(Text7, true, sound);
        if (speed) S.Speed_of_Sound = sound;
    } else {
        speed = S.Speed_of_Sound > 0 || Refuse_Input("Speed of Sound must be greater than 0");
    }
    const bool tuned = speed && rpm && (S.Exhaust_Duration > 0 || Refuse_Input("Duration must be greater than 0")) &&
                       (Set(Tuned_Length, [&] {
                            return twostroke::Tuned_Length(S.Speed_of_Sound, S.Exhaust_Duration, S.RPM);
                        }) ||
                        Refuse_Beyond({{QStringLiteral("Speed of Sound"), S.Speed_of_Sound},
                                       {QStringLiteral("Duration"), S.Exhaust_Duration},
                                       {QStringLiteral("RPM"), S.RPM}},
                                      QStringLiteral("Speed of Sound and Duration are too large for the RPM: enter "
                                                     "smaller figures"))) &&
                       (Row_Can_Show(0.1 * Tuned_Length) || Refuse_Input("RPM is too high for the Speed of Sound and the "
                                                                   "Duration: the tuned length must be greater "
                                                                   "than 0"));
    if (!tuned || !port) {
        Empty_Dimensions();
        return false;
    }
    Label82->Set_Caption(Fmt_Max8(Tuned_Length));
    Design.L[1] = 0.1 * Tuned_Length;
    Label85->Set_Caption(Fmt_Max8(Design.L[1]));
    return true;
}

void Form11::Empty_Dimensions() {
    for (rt::Label* l : {Label85, Label86, Label87, Label88, Label89, Label90, Label91, Label82, Label92, Label93,
                         Label94, Label95, Label97})
        l->Set_Caption(QString());
}

// A length row: a length above 0, or an empty row (said once for the press).
void Form11::Show_Length(rt::Label* row, double v) {
    if (Row_Can_Show(v)) row->Set_Caption(Fmt_Max8(v));
    else {
        if (Result_Step::Current()) Result_Step::Current()->Refuse();
        row->Set_Caption(QString());
    }
}

// A diameter row: the diameter and its circumference, a diameter above 0.
void Form11::Show_Diameter(rt::Label* row, double d) {
    if (!Row_Can_Show(d) || !rt::Try([&] { row->Set_Caption(Fmt_Max8(rt::Finite(d)) + "-" + Fmt_Max8(rt::Finite(d * Pi))); })) {
        if (Result_Step::Current()) Result_Step::Current()->Refuse();
        row->Set_Caption(QString());
    }
}

// Rows L2 to L6 and D1 to D4; the single-stage designs have no D4 (their row
// shows "------").
void Form11::Show_Dimensions(int Diameters) {
    rt::Label* lengths[] = {Label86, Label87, Label88, Label89, Label90};
    for (int i = 0; i < 5; ++i) Show_Length(lengths[i], Design.L[size_t(i + 2)]);
    rt::Label* diameters[] = {Label92, Label93, Label94, Label95};
    for (int i = 0; i < Diameters; ++i) Show_Diameter(diameters[i], Design.D[size_t(i + 1)]);
}

// The figures of a new design: none until it works them out (a figure it cannot
// work out is no figure of an earlier design). L1 is the engine details' own.
void Form11::Begin_Design() {
    for (size_t i = 2; i < Design.L.size(); ++i) Design.L[i] = std::nan("");
    for (size_t i = 1; i < Design.D.size(); ++i) Design.D[i] = std::nan("");
}

// Whether the design worked out its lengths L2 up to L[Last_Length] and its
// diameters D1 up to D[Last_Diameter].
bool Form11::Design_Worked_Out(size_t Last_Length, size_t Last_Diameter) const {
    for (size_t i = 2; i <= Last_Length; ++i)
        if (!std::isfinite(Design.L[i])) return false;
    for (size_t i = 1; i <= Last_Diameter; ++i)
        if (!std::isfinite(Design.D[i])) return false;
    return true;
}

void Form11::Enable_Row(rt::Label* value, int caption_element, bool enabled) {
    value->setEnabled(enabled);
    if (auto* c = rt::Control_Element<rt::Label>(this, "Label1", caption_element)) c->setEnabled(enabled);
}

static Chamber_Factors Read_Factors() {
    return {.K0 = Shared.Konstant_K0, .K1 = Shared.Konstant_K1, .K2 = Shared.Konstant_K2, .Horn = Shared.Horn_Coeff};
}

// The diameter factors of the two- and three-stage designs: above 0.
static bool Factors_Above_Zero() {
    const auto& S = Shared;
    return (S.Konstant_K0 > 0 || Refuse_Input("K0 (0.6 - 0.7) must be greater than 0")) &&
           (S.Konstant_K1 > 0 || Refuse_Input("K1 (1.05 - 1.125) must be greater than 0")) &&
           (S.Konstant_K2 > 0 || Refuse_Input("K2 (2.125 - 3.250) must be greater than 0"));
}

// ------------------------------------------------------------ designs

// Each design says once what to change when its figures cannot be given, and
// leaves the rows it cannot give empty.
void Form11::Command1_Click() {
    const QString chamber = QStringLiteral("K1 (1.05 - 1.125) and K2 (2.125 - 3.250) must give a chamber: every "
                                           "length and diameter greater than 0");
    const Result_Step press(chamber);
    if (!Read_Engine_Details()) return;
    if (!Factors_Above_Zero()) {
        Empty_Dimensions();
        return;
    }
    Begin_Design();
    Two_Stage(Design, Tuned_Length, Equivalent_Port_Diameter, Read_Factors());
    if (!Design_Worked_Out(6, 4)) {
        const auto& S = Shared;
        Refuse_Beyond({{QStringLiteral("K0 (0.6 - 0.7)"), S.Konstant_K0},
                       {QStringLiteral("K1 (1.05 - 1.125)"), S.Konstant_K1},
                       {QStringLiteral("K2 (2.125 - 3.250)"), S.Konstant_K2}},
                      chamber);
        Empty_Dimensions();
        return;
    }
    Label91->Set_Caption(Unused_Row);
    Enable_Row(Label91, L7_Caption, false);
    Enable_Row(Label95, D4_Caption, true);
    Label97->Set_Caption(Unused_Row);
    Enable_Row(Label97, D5_Caption, false);
    Show_Dimensions();
}

void Form11::Command2_Click() {
    const QString chamber = QStringLiteral("K0 (0.6 - 0.7), K1 (1.05 - 1.125), K2 (2.125 - 3.250) and the Horn Coeff "
                                           "(1 - 2) must give a chamber: every length and diameter greater than 0");
    const Result_Step press(chamber);
    if (!Read_Engine_Details()) return;
    if (!Factors_Above_Zero()) {
        Empty_Dimensions();
        return;
    }
    Begin_Design();
    Three_Stage(Design, Tuned_Length, Equivalent_Port_Diameter, Read_Factors());
    if (!Design_Worked_Out(7, 5)) {
        const auto& S = Shared;
        Refuse_Beyond({{QStringLiteral("K0 (0.6 - 0.7)"), S.Konstant_K0},
                       {QStringLiteral("K1 (1.05 - 1.125)"), S.Konstant_K1},
                       {QStringLiteral("K2 (2.125 - 3.250)"), S.Konstant_K2},
                       {QStringLiteral("Horn Coeff (1 - 2)"), S.Horn_Coeff}},
                      chamber);
        Empty_Dimensions();
        return;
    }
    Show_Length(Label91, Design.L[7]);
    Enable_Row(Label91, L7_Caption, true);
    Enable_Row(Label95, D4_Caption, true);
    Enable_Row(Label97, D5_Caption, true);
    Show_Diameter(Label97, Design.D[5]);
    Show_Dimensions();
}

void Form11::Command3_Click() {
    const QString chamber = QStringLiteral("D1 (10 - 15%) and D3 (.58 - .62) must give a chamber: every diameter "
                                           "greater than 0");
    const Result_Step press(chamber);
    if (!Read_Engine_Details()) return;
    auto& S = Shared;
    if (!Read_Box(Text32, S.Diameter_1) || !Read_Box(Text33, S.Diameter_3) ||
        !(S.Diameter_1 > -100 || Refuse_Input("D1 (10 - 15%) must be greater than -100")) ||
        !(S.Diameter_3 > 0 || Refuse_Input("D3 (.58 - .62) must be greater than 0")) ||
        !(S.Diameter_3 < 2.5 || Refuse_Input("D3 (.58 - .62) must be less than 2.5: the end cone narrows"))) {
        Empty_Dimensions();
        return;
    }
    Begin_Design();
    Single_Stage_Diameters(Design, Equivalent_Port_Diameter, S.Diameter_1, S.Diameter_3);
    Single_Stage_Lengths(chamber);
}

void Form11::Command4_Click() {
    const QString chamber = QStringLiteral("Angle 1 (7 - 10), Angle 2 (14 - 20), L3 (6 - 11) and L7 (12) must give a "
                                           "chamber: every length greater than 0");
    const Result_Step press(chamber);
    if (!Read_Engine_Details()) return;
    Begin_Design();
    One_Stage_Diameters(Design, Equivalent_Port_Diameter);
    Single_Stage_Lengths(chamber);
}

// The lengths of both single-stage designs, from the diameters the design worked
// out. A figure that cannot be worked out (a factor too large for any figure)
// refuses the press and leaves every row empty; Chamber says what to change
// when no factor is that large.
void Form11::Single_Stage_Lengths(const QString& Chamber) {
    auto& S = Shared;
    if (!Read_Box(Text30, S.Angle_1) || !Read_Box(Text31, S.Angle_2) || !Read_Box(Text34, S.Length_3) ||
        !Read_Box(Text35, S.Length_7)) {
        Empty_Dimensions();
        return;
    }
    // The cones open and close at angles from 0 to 90 degrees; the lengths of the
    // factors are above 0.
    if (!(S.Angle_1 > 0 && S.Angle_1 < 90) || !(S.Angle_2 > 0 && S.Angle_2 < 90)) {
        Refuse_Input(S.Angle_1 > 0 && S.Angle_1 < 90 ? "Angle 2 (14 - 20) must be between 0 and 90"
                                               : "Angle 1 (7 - 10) must be between 0 and 90");
        Empty_Dimensions();
        return;
    }
    if (!(S.Length_3 > 0) || !(S.Length_7 > 0)) {
        Refuse_Input(S.Length_3 > 0 ? "L7 (12) must be greater than 0" : "L3 (6 - 11) must be greater than 0");
        Empty_Dimensions();
        return;
    }
    int steps = 0;
    if (!Design_Worked_Out(1, 3) ||
        !rt::Try([&] {
            twostroke::Single_Stage_Lengths(
                Design, Tuned_Length,
                {.Angle_1 = S.Angle_1, .Angle_2 = S.Angle_2, .Length_3 = S.Length_3, .Length_7 = S.Length_7}, steps);
        })) {
        Refuse_Beyond({{QStringLiteral("D1 (10 - 15%)"), S.Diameter_1},
                       {QStringLiteral("D3 (.58 - .62)"), S.Diameter_3},
                       {QStringLiteral("L3 (6 - 11)"), S.Length_3},
                       {QStringLiteral("L7 (12)"), S.Length_7}},
                      Chamber);
        Empty_Dimensions();
        return;
    }
    {
        const Result_Step step(QStringLiteral("L3 (6 - 11) is too large for the tuned length, or Angle 1 (7 - 10) too "
                                              "small: the lengths L1 and L5 must be greater than 0"));
        Show_Length(Label85, Design.L[1]);
        Show_Length(Label89, Design.L[5]);
    }
    Show_Length(Label91, Design.L[7]);
    Show_Dimensions(3);
    Enable_Row(Label91, L7_Caption, true);
    Label95->Set_Caption(Unused_Row);
    Label97->Set_Caption(Unused_Row);
    Enable_Row(Label95, D4_Caption, false);
    Enable_Row(Label97, D5_Caption, false);
}

// ------------------------------------------------------------ switches and Quit

void Form11::Check1_Click() {
    const bool on = Check1->Value() == 1;
    Text15->setEnabled(!on);
    if (auto* c = rt::Control_Element<rt::Label>(this, "Label1", Gas_Temp_Caption)) c->setEnabled(!on);
}

void Form11::Check3_Click() {
    const bool on = Check3->Value() == 1;
    Text7->setEnabled(!on);
    if (auto* c = rt::Control_Element<rt::Label>(this, "Label1", Speed_Caption)) c->setEnabled(!on);
}

void Form11::subend_Click() { Quit(); }

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form11_Start_Figures({
    {&Shared.Exhaust_Port_Width, 19.5},  // Text3
    {&Shared.Exhaust_Port_Height, 9.25},  // Text4
    {&Shared.Power_KW, 3.71},  // Text6
    {&Shared.Speed_of_Sound, 518.15},  // Text7
    {&Shared.Horn_Coeff, 2.0},  // Text14
    {&Shared.Exhaust_Gas_Temp, 381.856},  // Text15
    {&Shared.Konstant_K0, 0.7},  // Text26
    {&Shared.Konstant_K1, 1.125},  // Text28
    {&Shared.Konstant_K2, 2.25},  // Text29
    {&Shared.Angle_1, 8.5},  // Text30
    {&Shared.Angle_2, 17.0},  // Text31
    {&Shared.Diameter_1, 12.5},  // Text32
    {&Shared.Diameter_3, 0.6},  // Text33
    {&Shared.Length_3, 8.0},  // Text34
    {&Shared.Length_7, 12.0},  // Text35
});
}  // namespace
