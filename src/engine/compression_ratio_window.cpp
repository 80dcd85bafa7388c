// The compression-ratio window: its build, loading and closing, the help box,
// the report box, reading the boxes, the swept and clearance volumes with their
// plausibility warnings, and the "C&R" button.
#include "engine/compression_ratio_window.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QResizeEvent>

#include "common/input_box.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/report_box.h"
#include "common/report_text.h"
#include "runtime/dialogs.h"

using namespace cr;

namespace {

const QColor Light_Green(192, 255, 192);
const QColor Light_Yellow(255, 255, 192);
const QColor Light_Red(255, 192, 192);
const QColor Light_Cyan(192, 255, 255);

void Paint_Base(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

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
    auto it = captions_.find(box_name);
    return it == captions_.end() ? nullptr : it->second;
}

void Form1CR::Build() {
    QGridLayout* top = body().grid();

    // ---- Frame1 "Engine Details": left half, then Frame2 and the per-0.001 results
    auto F = Column(top, 0, 0);
    auto details = F.frame("Frame1", "Engine Details", &Frame1);
    QGridLayout* inner = details.grid();

    auto in = [this](rt::Grid_Builder& g, const QString& box, const QString& caption, const QString& text) {
        rt::Label* l = nullptr;
        rt::TextBox* b = g.box("Label_" + box, caption, box, text, &l);
        captions_[box] = l;
        return b;
    };

    auto left = Column(inner, 0, 0);
    Text1 = in(left, "Text1", "Bore", "4.000");
    Text3 = in(left, "Text3", "Stroke", "3.25");
    Text17 = in(left, "Text17", "Comp Ratio", "13.5");
    Text29 = in(left, "Text29", "New CR", "0.0");
    Text27 = in(left, "Text27", "HorsePower", "0.0");
    Text28 = in(left, "Text28", "HP Increase", "0.0");
    {
        auto dish = left.frame("Frame3", "Dish Calculator", &Frame3);
        Text5 = in(dish, "Text5", "Dish Bore", "3.880");
        Text6 = in(dish, "Text6", "Dish Depth", "0.060");
        Text7 = in(dish, "Text7", "Dish Volume - cc", "11.63");
        Text8 = in(dish, "Text8", "Bore Bottom Radius", "0.0");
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
    Text4 = in(left, "Text4", "Swept / Cylinder Volume", "40.84");
    Text2 = in(left, "Text2", "Quench / Squish Clearance", "0.039");
    Text9 = in(left, "Text9", "Deck Volume @ TDC", "0.0");
    Text11 = in(left, "Text11", "Inch of Deck per cc", "0.00485");

    auto right = Column(inner, 0, 1);
    {
        auto cr = right.frame("Frame2", "Compression Ratio", &Frame2);
        auto a = Column(cr.grid(), 0, 0);  // first of each row pair
        auto b = Column(cr.grid(), 0, 1);  // second of each row pair
        Text14 = in(a, "Text14", "Compressed Head Gasket Thickness", ".021");
        Text18 = in(b, "Text18", "Head Gasket Bore Size", "4.01");
        Text15 = in(a, "Text15", "Combustion Chamber Vol", "65.0");
        Text16 = in(b, "Text16", "Dome/Dish Volume cc", "19.5");
        Text21 = in(a, "Text21", "Total Vol", "75.3");
        Text10 = in(b, "Text10", "Piston to Deck Clearance", ".016");
        Text20 = in(a, "Text20", "Top Ring Land Diameter", "3.965");
        Text19 = in(b, "Text19", "Depth of First Ring", "0.250");
        Text22 = in(a, "Text22", "Piston Depth", "1.0");
        Text23 = in(b, "Text23", "CC's Poured", "197.1");
        Text42 = in(a, "Text42", "Head Gasket Volume  - cc", "4.347");
        Text43 = in(b, "Text43", "Ring Volume  - cc", "0.897");
        Text44 = in(a, "Text44", "Cylinder Volume  - cc", "669.259");
        Check2 = a.check("Check2", "Head Gasket CC", [this] { Check2_Click(); });
        Check3 = b.check("Check3", "Ring CC", [this] { Check3_Click(); });
    }
    Text46 = in(right, "Text46", "cc per 0.001 Deck", "0.2059");
    Text45 = in(right, "Text45", "cc per 0.001 Head Gasket", "0.2069");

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
    QFont courier(QStringLiteral("Courier"), 12);
    courier.setStyleHint(QFont::TypeWriter);
    Text38->setFont(courier);
    Paint_Base(Text38, Light_Cyan);
    Wire_Report_Box(Text38, {.Form_Name = QStringLiteral("Form1CR"), .Empty_Box = true});

    // ---- input boxes: standard wiring, colours
    const std::pair<rt::TextBox*, Key_Filter> inputs[] = {
        {Text1, Key_Filter::Decimal},         {Text3, Key_Filter::Decimal},  {Text17, Key_Filter::Decimal},
        {Text29, Key_Filter::Decimal},        {Text27, Key_Filter::Decimal}, {Text14, Key_Filter::Decimal},
        {Text18, Key_Filter::Signed_Decimal}, {Text15, Key_Filter::Decimal}, {Text16, Key_Filter::Signed_Decimal},
        {Text21, Key_Filter::Decimal},        {Text10, Key_Filter::Signed_Decimal},
        {Text20, Key_Filter::Decimal},        {Text19, Key_Filter::Decimal}, {Text22, Key_Filter::Decimal},
        {Text23, Key_Filter::Decimal},        {Text42, Key_Filter::None},    {Text43, Key_Filter::None},
        {Text5, Key_Filter::Decimal},         {Text6, Key_Filter::Decimal},  {Text7, Key_Filter::Decimal},
        {Text8, Key_Filter::Decimal},
    };
    for (auto [box, filter] : inputs) Wire_Input(box, filter);
    // The gasket and ring volumes take typing only while their check box says the user enters them.
    Text42->KeyPress = [this](int& k) {
        if (Check2->Value() == 1) Key_Decimal(Text42->text(), k);
        else Key_Output_Only(k);
    };
    Text43->KeyPress = [this](int& k) {
        if (Check3->Value() == 1) Key_Decimal(Text43->text(), k);
        else Key_Output_Only(k);
    };
    for (rt::TextBox* b : {Text1, Text3, Text17, Text14, Text15, Text16, Text21, Text10, Text42, Text43, Text5, Text6,
                           Text7})
        Paint_Base(b, Light_Green);
    for (rt::TextBox* b : {Text29, Text27, Text18, Text20, Text19, Text22, Text23, Text8}) Paint_Base(b, Light_Yellow);
    for (rt::TextBox* b : {Text28, Text4, Text44, Text2, Text9, Text46, Text45, Text11}) {
        Paint_Base(b, Light_Red);
        b->Set_Locked(true);
        b->setFocusPolicy(Qt::ClickFocus);
    }

    // ---- tab order: the boxes, the check boxes, the right column, then the dish calculator
    const std::vector<QWidget*> tab = {Text1, Text3, Text17, Text29, Text27, Text14, Text18, Text15, Text16,
                                       Text21, Text10, Text20, Text19, Text22, Text23, Text42, Text43, Check2,
                                       Check3, Command10, Command11, Command12, Command13, Command14, Command15,
                                       Command17, Command1, Command4, Command7, Check1, subend, Text5, Text6,
                                       Text7, Text8, Command2, Command3, Command5, Command6, Command8, Command9,
                                       Command18, Command19, Command20};
    for (size_t i = 1; i < tab.size(); ++i) setTabOrder(tab[i - 1], tab[i]);

    // ---- help box: the described buttons and the two check boxes show it, the
    // background and Frame1 hide it
    Help_Box = Label7;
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
    Text38->setGeometry(0, top, width(), std::max(0, height() - top));
}

void Form1CR::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    Place_Report_Box();
}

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
    if (Shared.Stroke <= 0) Shared.Stroke = 0.00001;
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

void Form1CR::Calc_Swept_Volume() {
    const auto& S = Shared;
    double V = 0;
    const bool ok = Set(V, [&] { return Disc_Area(S.Bore) * S.Stroke; });
    if (S.Metric_Flag != 1) {
        Show_Result(Text4, ok, V);
        Set(V, [&] { return V / Cubic_Inches_Per_CC; });
    } else {
        Set(V, [&] { return V / Cubic_MM_Per_CC; });
        Show_Result(Text4, ok, V);
    }
    if (ok) Swept_Volume_CC = V;
    double quench = 0;
    Show_Result(Text2, Set(quench, [&] { return S.Head_Gasket + S.Deck_Clearance; }), quench);
}

void Form1CR::Calc_Clearance_Volumes() {
    auto& S = Shared;
    const int metric = S.Metric_Flag;
    const auto warn = [](const QString& text) { rt::MsgBox(text, rt::vbExclamation | rt::vbOKOnly); };

    // 1. The ring land must fit the bore, and normally fills most of it.
    if (Check3->Value() != 1) {
        if (S.Top_Land_Diameter > S.Bore) {
            Set(S.Top_Land_Diameter, [&] { return 0.99 * S.Bore; });
            Text20->Set_Text(Fmt_Max8(S.Top_Land_Diameter));
            warn("Top Ring Land Diameter Greater Than Bore -- 0.99 * Bore Size Used");
        }
        if (S.Top_Land_Diameter < 0.97 * S.Bore) warn("Is Top Ring Land Diameter Correct?");
    }
    // 2. The gasket bore lies between the bore and 2.5 % over it.
    if (Check2->Value() != 1) {
        if (S.Head_Gasket_Bore > 1.025 * S.Bore || S.Head_Gasket_Bore < S.Bore) warn("Is Head Gasket Bore Size Correct?");
    }
    // 3. Deck volume, signed.
    const bool deck_ok = Set(Deck_Volume_CC, [&] { return Cylinder_CC(S.Bore, S.Deck_Clearance, metric); });
    // 4. Head gasket volume: typed, or from thickness and bore.
    if (Check2->Value() == 1) {
        Set(S.Head_Gasket_CC, Text42);
        Gasket_Volume_CC = S.Head_Gasket_CC;
    } else {
        const bool ok = Set(Gasket_Volume_CC, [&] { return Cylinder_CC(S.Head_Gasket_Bore, S.Head_Gasket, metric); });
        S.Head_Gasket_CC = Gasket_Volume_CC;
        Show_Result(Text42, ok, Gasket_Volume_CC);
    }
    // 5. Volume above the top ring: bore less land over the ring depth.
    if (Check3->Value() == 1) {
        Set(S.Ring_CC, Text43);
    } else {
        double A = 0, L = 0;
        const bool ok = Set(A, [&] { return Cylinder_CC(S.Bore, S.Depth_First_Ring, metric); }) &&
                        Set(L, [&] { return Cylinder_CC(S.Top_Land_Diameter, S.Depth_First_Ring, metric); }) &&
                        Set(S.Ring_CC, [&] { return A - L; });
        Show_Result(Text43, ok, S.Ring_CC);
    }
    // 6, 7. cc per 0.001 inch of gasket and of deck, whatever the unit system.
    const double inch = metric == 1 ? MM_Per_Inch : 1.0;
    double G = 0, P = 0;
    Show_Result(Text45, Set(G, [&] { return Disc_Area(S.Head_Gasket_Bore / inch) * 0.001 / Cubic_Inches_Per_CC; }), G);
    const bool p_ok = Set(P, [&] { return Disc_Area(S.Bore / inch) * 0.001 / Cubic_Inches_Per_CC; });
    Show_Result(Text46, p_ok, P);
    // 8, 9.
    Show_Result(Text9, deck_ok, Deck_Volume_CC);
    double per_cc = 0;
    Show_Result(Text11, p_ok && Set(per_cc, [&] { return rt::Div(0.001, P); }), per_cc);
}

void Form1CR::Command10_Click() {
    auto& S = Shared;
    Read_Inputs();
    Set(S.Comb_Chamber_Vol, Text15);
    Set(S.Dome_Vol, Text16);
    Calc_Swept_Volume();
    Calc_Clearance_Volumes();
    double C = 0;
    Set(C, [&] { return S.Comb_Chamber_Vol - S.Dome_Vol + Gasket_Volume_CC + Deck_Volume_CC + S.Ring_CC; });
    Show_Result(Text17, Set(S.Compression_Ratio, [&] { return Ratio_Of(Swept_Volume_CC, C); }), S.Compression_Ratio);
    Text44->Set_Text(Fmt_Max8(Swept_Volume_CC));
    S.Total_Vol = C;
    Text21->Set_Text(Fmt_Max8(S.Total_Vol));
}
