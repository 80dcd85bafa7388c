// The compression-ratio window: its build, loading and closing, the help box,
// the report box, reading the boxes, the swept and clearance volumes with their
// plausibility warnings, and the "C&R" button.
#include "engine/compression_ratio_window.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPalette>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <typeinfo>
#include <utility>

#include "common/box_table.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/press_step.h"
#include "common/shared_values.h"
#include "common/report_box.h"
#include "common/report_text.h"
#include "common/show_result.h"
#include "common/start_figures.h"
#include "engine/engine_geometry.h"
#include "runtime/dialogs.h"

using namespace cr;

namespace {

const QColor Light_Cyan(192, 255, 255);


// The boxes of the window: name, caption (element n of the caption array Label1
// for box Textn), key filter, design text, colour, place in the tab order and the
// figures a result can show. Green boxes are inputs, yellow ones optional
// inputs, red ones results.
using F = Key_Filter;
using C = Box_Colour;
using D = Result_Domain;
const Box_Design<Form1CR> Box_Designs[] = {
    {&Form1CR::Text1, "Text1", "Bore", F::Decimal, "4.000", C::Input, 0},
    {&Form1CR::Text3, "Text3", "Stroke", F::Decimal, "3.25", C::Input, 1},
    {&Form1CR::Text17, "Text17", "Comp Ratio", F::Decimal, "13.5", C::Input, 2, D::Above_One},
    {&Form1CR::Text29, "Text29", "New CR", F::Decimal, "0.0", C::Optional, 3},
    {&Form1CR::Text27, "Text27", "HorsePower", F::Decimal, "0.0", C::Optional, 4},
    {&Form1CR::Text28, "Text28", "HP Increase", F::None, "0.0", C::Result, -1, D::Any},
    {&Form1CR::Text5, "Text5", "Dish Bore", F::Decimal, "3.880", C::Input, 31, D::Zero_Or_Above},
    {&Form1CR::Text6, "Text6", "Dish Depth", F::Decimal, "0.060", C::Input, 32, D::Zero_Or_Above},
    {&Form1CR::Text7, "Text7", "Dish Volume - cc", F::Decimal, "11.63", C::Input, 33, D::Zero_Or_Above},
    {&Form1CR::Text8, "Text8", "Bore Bottom Radius", F::Decimal, "0.0", C::Optional, 34, D::Zero_Or_Above},
    {&Form1CR::Text4, "Text4", "Swept / Cylinder Volume", F::None, "40.84", C::Result, -1, D::Above_Zero},
    {&Form1CR::Text2, "Text2", "Quench / Squish Clearance", F::None, "0.039", C::Result, -1, D::Any},
    {&Form1CR::Text9, "Text9", "Deck Volume @ TDC", F::None, "0.0", C::Result, -1, D::Any},
    {&Form1CR::Text11, "Text11", "Inch of Deck per cc", F::None, "0.00485", C::Result, -1, D::Above_Zero},
    {&Form1CR::Text14, "Text14", "Compressed Head Gasket Thickness", F::Decimal, ".021", C::Input, 5, D::Zero_Or_Above},
    {&Form1CR::Text18, "Text18", "Head Gasket Bore Size", F::Signed_Decimal, "4.01", C::Optional, 6},
    {&Form1CR::Text15, "Text15", "Combustion Chamber Vol", F::Decimal, "65.0", C::Input, 7, D::Above_Zero},
    {&Form1CR::Text16, "Text16", "Dome/Dish Volume cc", F::Signed_Decimal, "19.5", C::Input, 8, D::Any},
    {&Form1CR::Text21, "Text21", "Total Vol", F::Decimal, "75.3", C::Input, 9, D::Above_Zero},
    {&Form1CR::Text10, "Text10", "Piston to Deck Clearance", F::Signed_Decimal, ".016", C::Input, 10},
    {&Form1CR::Text20, "Text20", "Top Ring Land Diameter", F::Decimal, "3.965", C::Optional, 11, D::Above_Zero},
    {&Form1CR::Text19, "Text19", "Depth of First Ring", F::Decimal, "0.250", C::Optional, 12, D::Zero_Or_Above},
    {&Form1CR::Text22, "Text22", "Piston Depth", F::Decimal, "1.0", C::Optional, 13},
    {&Form1CR::Text23, "Text23", "CC's Poured", F::Decimal, "197.1", C::Optional, 14},
    {&Form1CR::Text42, "Text42", "Head Gasket Volume  - cc", F::None, "4.347", C::Input, 15, D::Zero_Or_Above},
    {&Form1CR::Text43, "Text43", "Ring Volume  - cc", F::None, "0.897", C::Input, 16, D::Zero_Or_Above},
    {&Form1CR::Text44, "Text44", "Cylinder Volume  - cc", F::None, "669.259", C::Result, -1, D::Above_Zero},
    {&Form1CR::Text46, "Text46", "cc per 0.001 Deck", F::None, "0.2059", C::Result, -1, D::Above_Zero},
    {&Form1CR::Text45, "Text45", "cc per 0.001 Head Gasket", F::None, "0.2069", C::Result, -1, D::Zero_Or_Above},
};

// The formats of the boxes bound to values: the figure each box's own button
// writes, in US and in metric units. A box no button computes shows the figure
// its menu command or its key fills it with; in metric units a converted box no
// button writes shows the figure the unit switch writes.
const Box_Formats form1cr_box_formats(typeid(Form1CR), {
    {"Text1", Fmt_Max8},              // typed; the menu's figure
    {"Text3", Fmt_Max8},
    {"Text5", Fmt_Max8},              // "Dish Bore"
    {"Text6", Fmt_Max8},              // "Dish Depth"
    {"Text7", Fmt_Max8},              // "Dish Volume"
    {"Text8", Fmt_Max8},              // the dish buttons cut the radius to the depth
    {"Text10", Fmt_Max8},             // typed; the menu's figure
    {"Text14", Fmt_Value},            // "Gasket Thickness"
    {"Text15", Fmt_Max8},             // "Chamber &Vol "
    {"Text16", Fmt_Max8},             // "D&ome Vol", "Do&me Vol"
    {"Text17", Fmt_Max8},             // "C&R", "CR T&otal Vol"
    {"Text18", Fmt_Value, Fmt_Max8},  // typed; the key's figure, the switch's in metric
    {"Text19", Fmt_Value, Fmt_Max8},
    {"Text20", Fmt_Max8},             // "C&R" cuts a land wider than the bore
    {"Text21", Fmt_Max8},             // "&Total Vol", "C&R"
    {"Text22", Fmt_Value, Fmt_Max8},  // typed; the key's figure, the switch's in metric
    {"Text23", Fmt_Value},            // typed cc: the key's figure, not converted
    {"Text27", Fmt_Max8},             // typed; the menu's figure
    {"Text28", Fmt_Max8},             // "HP I&ncrease"
    {"Text42", Fmt_Max8},             // "C&R" from the gasket's thickness and bore
    {"Text43", Fmt_Max8},             // "C&R" from the ring land
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them. A button that
// reads the bore names the figures of the cylinder besides ("Swept / Cylinder
// Volume", "Cylinder Volume  - cc", "Deck Volume @ TDC", "cc per 0.001 Deck",
// "Inch of Deck per cc"), whether it writes them or not: refused, it leaves no
// figure of an earlier cylinder beside its message.
const Button_Results_Table form1cr_button_results(typeid(Form1CR), {
    {"Command1", "Text2 Text4 Text9 Text11 Text44 Text46"},
    {"Command10", "Text2 Text4 Text9 Text11 Text17 Text20 Text21 Text42 Text43 Text44 Text45 Text46"},
    {"Command11", "Text2 Text4 Text9 Text11 Text15 Text20 Text42 Text43 Text44 Text45 Text46"},
    {"Command12", "Text2 Text4 Text9 Text11 Text21 Text44 Text46"},
    {"Command13", "Text2 Text4 Text9 Text11 Text17 Text44 Text46"},
    {"Command14", "Text2 Text4 Text9 Text11 Text16 Text20 Text42 Text43 Text44 Text45 Text46"},
    {"Command15", "Text4 Text9 Text11 Text16 Text44 Text46"},
    {"Command17", "Text28"},
    {"Command18", "Text2 Text4 Text9 Text11 Text17 Text20 Text21 Text42 Text43 Text44 Text45 Text46"},
    {"Command19", "Text2 Text4 Text9 Text11 Text17 Text20 Text21 Text42 Text43 Text44 Text45 Text46"},
    {"Command2", "Text7 Text8"},
    {"Command20", "Text14"},
    {"Command3", "Text6 Text8"},
    {"Command4", "Text2 Text4 Text9 Text11 Text17 Text20 Text21 Text42 Text43 Text44 Text45 Text46"},
    {"Command5", "Text5 Text8"},
    {"Command6", "Text2 Text4 Text9 Text11 Text44 Text46"},
    {"Command7", "Text2 Text4 Text9 Text11 Text17 Text20 Text21 Text42 Text43 Text44 Text45 Text46"},
    {"Command8", "Text2 Text4 Text9 Text11 Text17 Text20 Text21 Text42 Text43 Text44 Text45 Text46"},
    {"Command9", "Text2 Text4 Text9 Text11 Text17 Text20 Text21 Text42 Text43 Text44 Text45 Text46"},
});

// A column of the layout: a widget with its own grid, flowed by a builder.
rt::Grid_Builder Column(QGridLayout* parent, int row, int col, int row_span = 1, int col_span = 1) {
    auto* host = new QWidget(parent->parentWidget());
    auto* g = new QGridLayout(host);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(2);
    parent->addWidget(host, row, col, row_span, col_span, Qt::AlignTop);
    return rt::Grid_Builder(host, g);
}

}  // namespace

// ------------------------------------------------------------------ build

Form1CR::Form1CR() : Form("Form1CR", "Compression Ratio Calculator") {
    Screenshot_Name = QStringLiteral("CompRatio");
    Build();
    Attach_Units();
}

rt::Label* Form1CR::Caption_Of(const QString& box_name) const {
    const int n = Box_Number(box_name);
    return n < 0 ? nullptr : rt::Control_Element<rt::Label>(const_cast<Form1CR*>(this), "Label1", n);
}

void Form1CR::Build() {
    QGridLayout* top = body().grid();

    // ---- Frame1 "Engine Details": left half, then Frame2 and the per-0.001 results
    auto F = Column(top, 0, 0);
    auto details = F.frame("Frame1", "Engine Details", &Frame1);
    QGridLayout* inner = details.grid();

    // A box of the table, by name, into the column g.
    auto in = [this](rt::Grid_Builder& g, const char* box) {
        for (const auto& d : Box_Designs)
            if (qstrcmp(d.name, box) == 0) return Build_Box(*this, g, d);
        return static_cast<rt::TextBox*>(nullptr);
    };

    auto left = Column(inner, 0, 0);
    in(left, "Text1");
    in(left, "Text3");
    in(left, "Text17");
    in(left, "Text29");
    in(left, "Text27");
    in(left, "Text28");
    {
        auto dish = left.frame("Frame3", "Dish Calculator", &Frame3);
        in(dish, "Text5");
        in(dish, "Text6");
        in(dish, "Text7");
        in(dish, "Text8");
        Command2 = dish.button("Command2", "Dish Volume",
                               "Calculate the Dish Volume in cc's from Dish Bore and Dish Depth." + Shared.CR_LF +
                                   "4.3.0 Added Dish Bore Bottom Radius.",
                               [this] { Command2_Click(); });
        Command3 = dish.button("Command3", "Dish Depth",
                               "Calculate the Dish Depth From dish Volume in cc's and Dish Bore." + Shared.CR_LF +
                                   "4.3.0 Added Dish Bore Bottom Radius.",
                               [this] { Command3_Click(); });
        Command5 = dish.button("Command5", "Dish Bore",
                               "Calculate the Dish Bore From Dish Volume in cc's, Dish Depth and Dish Bottom Radius.",
                               [this] { Command5_Click(); });
    }
    in(left, "Text4");
    in(left, "Text2");
    in(left, "Text9");
    in(left, "Text11");

    auto right = Column(inner, 0, 1);
    {
        auto cr = right.frame("Frame2", "Compression Ratio", &Frame2);
        auto a = Column(cr.grid(), 0, 0);  // first of each row pair
        auto b = Column(cr.grid(), 0, 1);  // second of each row pair
        in(a, "Text14");
        in(b, "Text18");
        in(a, "Text15");
        in(b, "Text16");
        in(a, "Text21");
        in(b, "Text10");
        in(a, "Text20");
        in(b, "Text19");
        in(a, "Text22");
        in(b, "Text23");
        in(a, "Text42");
        in(b, "Text43");
        in(a, "Text44");
        Check2 = a.check("Check2", "Head Gasket CC", [this] { Check2_Click(); });
        Check3 = b.check("Check3", "Ring CC", [this] { Check3_Click(); });
    }
    in(right, "Text46");
    in(right, "Text45");

    // ---- the button column right of the frame
    auto buttons = Column(top, 0, 1);
    Command10 = buttons.button("Command10", "C&R",
        "Calculate Compression Ratio from Bore, Stroke, Combustion Chamber Volume, Dome Volume, Piston to Deck "
        "Clearance, Head Gasket Compressed Thickness, Head Gasket Bore Size, Depth of First Ring and Piston Top Ring "
        "Land Diameter",
        [this] { Command10_Click(); });
    Command11 = buttons.button("Command11", "Chamber &Vol ",
        "Calculate Combustion Chamber Volume from Bore, Stroke, CR and all other inputs needed to calculate CR except "
        "Combustion Chamber Volume.",
        [this] { Command11_Click(); });
    Command12 = buttons.button("Command12", "&Total Vol",
        "Calculate Total Volume from Bore, Stroke, and CR - This is the Total Volume measured with the piston ATDC and "
        "the head with the gasket installed, and valves closed thru the spark plug hole.",
        [this] { Command12_Click(); });
    Command13 = buttons.button("Command13", "CR T&otal Vol",
        "Calculate CR from Bore, Stroke, and Total Volume - This is the Total Volume measured with the piston ATDC and "
        "the head with the gasket installed, and valves closed thru the spark plug hole.",
        [this] { Command13_Click(); });
    Command14 = buttons.button("Command14", "D&ome Vol",
        "Calculate Dome Volume from Bore, Stroke, CR and all other inputs needed to calculate CR except Dome Volume.",
        [this] { Command14_Click(); });
    Command15 = buttons.button("Command15", "Do&me Vol",
        "Calculate Dome Volume from Bore and piston depth using CC's poured into cylinder.",
        [this] { Command15_Click(); });
    Command17 = buttons.button("Command17", "HP I&ncrease",
        "Estimate the Horsepower gain from increasing the Compress Ratio.", [this] { Command17_Click(); });
    Command1 = buttons.button("Command1", "Graph CR Tot Vol",
        "Graph CR against Total Volume from Bore, Stroke, and Total Volume - is the Total Volume measured with the "
        "piston ATDC and the head with the gasket installed, and valves closed thru the spark plug hole.",
        [this] { Command1_Click(); });
    Command4 = buttons.button("Command4", "Graph CC Vol CR",
        "Graph CR against Combustion Chamber Volume using Bore, Stroke. Combustion Chamber Volume.",
        [this] { Command4_Click(); });
    Command7 = buttons.button("Command7", "Graph Plus",
        "Graph Second or more Based on Previous Selected Graph. This adds to the existing Graph",
        [this] { Command7_Click(); });
    Check1 = buttons.check("Check1", "Metric", [this] { Check1_Click(); });
    subend = buttons.button("subend", "&Quit", QString(), [this] { subend_Click(); });

    // ---- the chart row under the frame
    auto* row_host = new QWidget(body().host());
    auto* row = new QHBoxLayout(row_host);
    row->setContentsMargins(0, 0, 0, 0);
    top->addWidget(row_host, 1, 0, 1, 2);
    auto chart = [&](rt::CommandButton*& b, const QString& name, const QString& caption, const QString& description,
                     rt::Event click) {
        b = new rt::CommandButton(name, caption, row_host);
        b->Description = description;
        b->Click = std::move(click);
        row->addWidget(b);
    };
    chart(Command6, "Command6", "Chart CR Tot Vol",
          "Chart CR against needed Total Volume from Bore, Stroke. Total Volume - is the Total Volume measured with "
          "the piston ATDC and the head with the gasket installed, and valves closed thru the spark plug hole.",
          [this] { Command6_Click(); });
    chart(Command8, "Command8", "Chart CR Tot Vol",
          "Chart CR against needed Total Volume from all Inputs needed to Calculate CR - Total Volume is the Volume "
          "measured with the piston ATDC and valves closed thru the spark plug hole.",
          [this] { Command8_Click(); });
    chart(Command9, "Command9", "Chart CR CC Vol",
          "Chart CR against needed Combustion Chamber from all Inputs needed to Calculate CR.",
          [this] { Command9_Click(); });
    chart(Command18, "Command18", "CR Dome/Dish Vol",
          "Chart CR against needed Dome / Dish Volume from all Inputs needed to Calculate CR.",
          [this] { Command18_Click(); });
    chart(Command19, "Command19", "CR Gasket Thick.",
          "Chart CR against needed Compressed Head Gasket Thickness from all Inputs needed to Calculate CR.",
          [this] { Command19_Click(); });
    chart(Command20, "Command20", "Gasket Thickness",
          "Calculate Head Gasket Thickness Needed from Head Gasket Bore Size, and Head Gasket Volume - cc Wanted",
          [this] { Command20_Click(); });

    // ---- help box and logo
    Label7 = new rt::Label("Label7", QString(), body().host());
    Label7->setWordWrap(true);
    Label7->setVisible(false);
    top->addWidget(Label7, 2, 0);
    Image1 = new rt::Image("Image1", body().host());
    top->addWidget(Image1, 2, 1, Qt::AlignRight | Qt::AlignBottom);

    // ---- report box: covers the window while a report is shown
    Text38 = new rt::TextArea("Text38", this);
    Text38->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Wire_Report_Box(Text38, {.Form_Name = QStringLiteral("Form1CR"), .Empty_Box = true, .Back_Color = Light_Cyan});

    // The gasket and ring volumes have the standard wiring with a key filter of their own.
    Wire_Input(Text42, Key_Filter::None);
    Wire_Input(Text43, Key_Filter::None);
    // The gasket and ring volumes take typing only while their check box says the user enters them.
    Text42->KeyPress = [this](int& k) {
        if (Check2->Value() == 1) Key_Decimal(rt::Text_Kept(Text42), k);
        else Key_Output_Only(k);
    };
    Text43->KeyPress = [this](int& k) {
        if (Check3->Value() == 1) Key_Decimal(rt::Text_Kept(Text43), k);
        else Key_Output_Only(k);
    };
    // A paste goes through the same filter.
    Text42->Paste_Filter = [this](const QString& kept, const QString& pasted) {
        return Filter_Pasted(Check2->Value() == 1 ? Key_Filter::Decimal : Key_Filter::Output_Only, kept, pasted);
    };
    Text43->Paste_Filter = [this](const QString& kept, const QString& pasted) {
        return Filter_Pasted(Check3->Value() == 1 ? Key_Filter::Decimal : Key_Filter::Output_Only, kept, pasted);
    };
    // ---- tab order: the boxes, the check boxes, the right column, then the dish calculator
    Apply_Tab_Order(*this, Box_Designs,
                    {{Check2, 17}, {Check3, 18}, {Command10, 19}, {Command11, 20}, {Command12, 21}, {Command13, 22},
                     {Command14, 23}, {Command15, 24}, {Command17, 25}, {Command1, 26}, {Command4, 27},
                     {Command7, 28}, {Check1, 29}, {subend, 30}, {Command2, 35}, {Command3, 36}, {Command5, 37},
                     {Command6, 38}, {Command8, 39}, {Command9, 40}, {Command18, 41}, {Command19, 42},
                     {Command20, 43}});

    // ---- help box: the described buttons and the two check boxes show it, the
    // background and Frame1 hide it
    Set_Help_Line(Label7);
    Check2->Description =
        "If the Head Gasket CC box is checked the USER will enter the Head Gasket Volume cc amount, or else the "
        "program will calculate it from Head Gasket Thickness and Head Gasket Bore Size.";
    Check3->Description =
        "If the Ring CC box is checked the USER will enter the Ring Volume cc which is the amount of cc's above the "
        "top ring, or else the program will calculate this value from Top Ring Land Diameter, Depth of First Ring "
        "and Bore.";
    Hide_Help_Over(this);
    Hide_Help_Over(Frame1);
}

void Form1CR::Form_Load() {
    Standard_Load(Image1);
    Place_Report_Box();
}

void Form1CR::Place_Report_Box() {
    // 50 twips from the top, 6540 twips high: over the whole window.
    const int top = 3;
    const QWidget* s = Surface();
    Text38->setGeometry(0, top, s->width(), std::max(0, s->height() - top));
}

void Form1CR::Surface_Resized() { Place_Report_Box(); }

void Form1CR::subend_Click() {
    Quit();  // back to US units first
    Text38->Set_Text(QString());
    Text38->setVisible(false);
    Shared.Report_Text.clear();
}


// ------------------------------------------------------------------ check boxes

void Form1CR::Check2_Click() {
    const bool on = Check2->Value() != 1;
    for (const char* name : {"Text14", "Text18"}) {
        Caption_Of(name)->setEnabled(on);
        findChild<rt::TextBox*>(name)->setEnabled(on);
    }
}

void Form1CR::Check3_Click() {
    const bool on = Check3->Value() != 1;
    for (const char* name : {"Text20", "Text19"}) {
        Caption_Of(name)->setEnabled(on);
        findChild<rt::TextBox*>(name)->setEnabled(on);
    }
}

// ------------------------------------------------------------------ report box

void Form1CR::Show_Report() {
    unsetCursor();
    Show_Report_Box(Text38);
    Text38->raise();
}

// ------------------------------------------------------------------ reading the boxes

void Form1CR::Read_Inputs() {
    Set(Shared.Bore, Text1);
    Set(Shared.Stroke, Text3);
    if (Shared.Stroke <= 0) Shared.Stroke = engine::Least_Stroke;
    Set(Shared.Deck_Clearance, Text10);
    Set(Shared.Head_Gasket, Text14);
    Set(Shared.Head_Gasket_Bore, Text18);
    Set(Shared.Head_Gasket_CC, Text42);
    Set(Shared.Depth_First_Ring, Text19);
    Set(Shared.Top_Land_Diameter, Text20);
    Set(Shared.Piston_Depth, Text22);
    Set(Shared.CCs_Poured, Text23);
    Set(Shared.Horse_Power, Text27);
    Set(Shared.Horse_Power_Increase, Text28);
    Set(Shared.Dish_Depth, Text6);
    Set(Shared.Dish_Bore, Text5);
    Set(Shared.Dish_CC, Text7);
    Set(Shared.Dish_Radius, Text8);
}

// ------------------------------------------------------------------ volumes

bool Form1CR::Calc_Swept_Volume() {
    const auto& S = Shared;
    // A stroke of 0 or less, read as the least stroke, sweeps no volume.
    if (S.Stroke == engine::Least_Stroke)
        return Refuse_Step(QStringLiteral("Stroke must be greater than 0"), rt::Default_Msg_Title);
    const Result_Step step(QStringLiteral("Bore and Stroke must be greater than 0"), rt::Default_Msg_Title);
    double V = 0;
    bool ok = Set(V, [&] { return Disc_Area(S.Bore) * S.Stroke; });
    if (S.Metric_Flag != 1) {
        ok = Show_Result(Text4, ok, V) && ok;
        Set(V, [&] { return V / Cubic_Inches_Per_CC; });
    } else {
        Set(V, [&] { return V / Cubic_MM_Per_CC; });
        ok = Show_Result(Text4, ok, V) && ok;
    }
    if (ok) Swept_Volume_CC = V;
    double quench = 0;
    Show_Result(Text2, Set(quench, [&] { return S.Head_Gasket + S.Deck_Clearance; }), quench);
    // A cylinder whose figures its boxes cannot show refuses the press here,
    // before a graph or chart of it is begun.
    return ok && Show_Cylinder_Figures();
}

// The figures of the cylinder a button worked with, beside its own: its volume,
// the volume over the piston at the deck, and what a thousandth of deck holds.
// Every button that works the swept volume out shows them, so that none of an
// earlier cylinder stands beside its figures. False when one cannot be shown
// (the press is refused, naming the bore).
bool Form1CR::Show_Cylinder_Figures() {
    const auto& S = Shared;
    // The figures of a bore too large or too small for their boxes are refused:
    // the bore is the figure to change.
    const Result_Step step(!(S.Bore > 0) ? QStringLiteral("Bore must be greater than 0")
                           : S.Bore < 1  ? QStringLiteral("Bore is too small: enter a larger Bore")
                                         : Too_Large_Change(QStringLiteral("Bore")),
                           rt::Default_Msg_Title);
    bool shown = Show_Result(Text44, true, Swept_Volume_CC);
    const bool deck_ok = Set(Deck_Volume_CC, [&] { return Cylinder_CC(S.Bore, S.Deck_Clearance, S.Metric_Flag); });
    const double inch = S.Metric_Flag == 1 ? MM_Per_Inch : 1.0;
    double P = 0;
    const bool p_ok = Show_Result(Text46, Set(P, [&] { return Disc_Area(S.Bore / inch) * 0.001 / Cubic_Inches_Per_CC; }), P);
    shown = Show_Result(Text9, deck_ok, Deck_Volume_CC) && shown;
    double per_cc = 0;
    shown = Show_Result(Text11, p_ok && Set(per_cc, [&] { return rt::Div(0.001, P); }), per_cc) && shown;
    return shown && p_ok;
}

bool Form1CR::Calc_Clearance_Volumes() {
    auto& S = Shared;
    // The volumes of a bore too large or too small for their boxes are refused:
    // the bore is the figure to change.
    const Result_Step press(!(S.Bore > 0)  ? QStringLiteral("Bore must be greater than 0")
                            : S.Bore < 1   ? QStringLiteral("Bore is too small: enter a larger Bore")
                                           : Too_Large_Change(QStringLiteral("Bore")),
                            rt::Default_Msg_Title);
    const int metric = S.Metric_Flag;
    // The plausibility warnings are said when the press stands: a press refused
    // says only what to change.
    const auto warn = [](const QString& text) { press::Notice(text, rt::Default_Msg_Title); };

    // 1. The ring land must fit the bore, and normally fills most of it. A land cut
    // to a figure its box cannot show (a bore too small) is no land: it stays.
    if (Check3->Value() != 1) {
        if (S.Top_Land_Diameter > S.Bore) {
            const Result_Step step(QStringLiteral("Bore must be greater than 0"), rt::Default_Msg_Title);
            if (!Set_Input_Result(Text20, S.Top_Land_Diameter, [&] { return 0.99 * S.Bore; })) return false;
            warn("Top Ring Land Diameter Greater Than Bore -- 0.99 * Bore Size Used");
        }
        if (S.Top_Land_Diameter < 0.97 * S.Bore) warn("Is Top Ring Land Diameter Correct?");
    }
    // 2. The gasket bore lies between the bore and 2.5 % over it.
    if (Check2->Value() != 1) {
        if (S.Head_Gasket_Bore > 1.025 * S.Bore || S.Head_Gasket_Bore < S.Bore) warn("Is Head Gasket Bore Size Correct?");
    }
    // 3. Deck volume, signed: worked out with the swept volume (Show_Cylinder_Figures).
    // 4. Head gasket volume: typed, or from thickness and bore.
    bool ok = true;
    if (Check2->Value() == 1) {
        Set(S.Head_Gasket_CC, Text42);
        Gasket_Volume_CC = S.Head_Gasket_CC;
    } else {
        const Result_Step step(
            QStringLiteral("Compressed Head Gasket Thickness and Head Gasket Bore Size must not be less than 0"),
            rt::Default_Msg_Title);
        double G = 0;
        ok = Show_Input_Result(Text42, Set(G, [&] { return Cylinder_CC(S.Head_Gasket_Bore, S.Head_Gasket, metric); }),
                               G);
        if (ok) Gasket_Volume_CC = S.Head_Gasket_CC = G;
    }
    // 5. Volume above the top ring: bore less land over the ring depth.
    if (Check3->Value() == 1) {
        Set(S.Ring_CC, Text43);
    } else if (ok) {
        const Result_Step step(QStringLiteral("Depth of First Ring must not be less than 0"), rt::Default_Msg_Title);
        double A = 0, L = 0, R = 0;
        ok = Show_Input_Result(Text43,
                         Set(A, [&] { return Cylinder_CC(S.Bore, S.Depth_First_Ring, metric); }) &&
                             Set(L, [&] { return Cylinder_CC(S.Top_Land_Diameter, S.Depth_First_Ring, metric); }) &&
                             Set(R, [&] { return A - L; }),
                         R);
        if (ok) S.Ring_CC = R;
    }
    // 6. cc per 0.001 inch of gasket, whatever the unit system (that of the deck,
    // and the deck volume, are shown with the swept volume).
    const double inch = metric == 1 ? MM_Per_Inch : 1.0;
    double G = 0;
    {
        const Result_Step step(QStringLiteral("Head Gasket Bore Size must not be less than 0"), rt::Default_Msg_Title);
        Show_Result(Text45, Set(G, [&] { return Disc_Area(S.Head_Gasket_Bore / inch) * 0.001 / Cubic_Inches_Per_CC; }),
                    G);
    }
    return ok;
}

bool Form1CR::Bore_Above_Zero() const {
    if (Shared.Bore > 0) return true;
    return Refuse_Step(QStringLiteral("Bore must be greater than 0"), rt::Default_Msg_Title);
}

bool Form1CR::Ratio_Above_One(double CR) const {
    if (CR > 1) return true;
    return Refuse_Step(QStringLiteral("Comp Ratio must be greater than 1"), rt::Default_Msg_Title);
}

bool Form1CR::Command10_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!Bore_Above_Zero()) return false;
    Set(S.Comb_Chamber_Vol, Text15);
    Set(S.Dome_Vol, Text16);
    // A volume it adds up that cannot be formed gives no ratio: the ratio and the
    // total volume, inputs of other buttons, keep their texts.
    if (!Calc_Swept_Volume() || !Calc_Clearance_Volumes()) return false;
    double C = 0;
    const bool c_ok =
        Set(C, [&] { return S.Comb_Chamber_Vol - S.Dome_Vol + Gasket_Volume_CC + Deck_Volume_CC + S.Ring_CC; });
    // No room over the piston at the top (a chamber smaller than the dome, say):
    // no ratio. The press is refused: the ratio and the total volume, inputs of
    // other buttons, keep their texts and values, and nothing it read is kept.
    if (c_ok && !(C > 0)) {
        Refuse_Step("No Comp Ratio: the Total Vol over the piston at TDC (Combustion Chamber Vol less the Dome, plus "
                    "the Head Gasket, Deck and Ring Volumes) is " +
                        Fmt_Max8(C) + " cc; it must be greater than 0.",
                    rt::Default_Msg_Title);
    }
    // "Total Vol" is an input of "CR T&otal Vol" and the graphs: it keeps its
    // text and its value.
    if (!c_ok) Refuse_Step(QStringLiteral("The volumes over the piston are too large for a Comp Ratio: enter smaller "
                                          "volumes"),
                           rt::Default_Msg_Title);
    if (!c_ok || !(C > 0)) return false;
    // A total volume so large that the ratio shows as 1 is no ratio either.
    const Result_Step step(QStringLiteral("The Total Vol over the piston at TDC is too large for the Swept / Cylinder "
                                          "Volume: the Comp Ratio must be greater than 1"),
                           rt::Default_Msg_Title);
    if (!Set_Input_Result(Text17, S.Compression_Ratio, [&] { return Ratio_Of(Swept_Volume_CC, C); })) return false;
    if (Show_Input_Result(Text21, true, C)) S.Total_Vol = C;
    return true;
}

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form1CR_Start_Figures({
    {&Shared.Dish_Bore, 3.88},  // Text5
    {&Shared.Dish_Depth, 0.06},  // Text6
    {&Shared.Dish_CC, 11.63},  // Text7
    {&Shared.Dish_Radius, 0.0},  // Text8
    {&Shared.Head_Gasket, 0.021},  // Text14
    {&Shared.Comb_Chamber_Vol, 65.0},  // Text15
    {&Shared.Dome_Vol, 19.5},  // Text16
    {&Shared.Head_Gasket_Bore, 4.01},  // Text18
    {&Shared.Depth_First_Ring, 0.25},  // Text19
    {&Shared.Top_Land_Diameter, 3.965},  // Text20
    {&Shared.Total_Vol, 75.3},  // Text21
    {&Shared.Piston_Depth, 1.0},  // Text22
    {&Shared.CCs_Poured, 197.1},  // Text23
    {&Shared.Head_Gasket_CC, 4.347},  // Text42
    {&Shared.Ring_CC, 0.897},  // Text43
});
}  // namespace
