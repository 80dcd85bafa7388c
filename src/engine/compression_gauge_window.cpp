// The compression-gauge window: its build, loading, help line and the exponent list.
#include "engine/compression_gauge_window.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <typeinfo>

#include "common/box_table.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/start_figures.h"

namespace {

// Builds a window for estimating compression, octane and intake-closing figures. Static tables
// describe its boxes, their formats and the boxes each button writes; the constructor turns the
// box table into controls and ties the buttons to click handlers, and loading then fills the
// exponent list. The tables find controls by name strings, so a renamed control must be renamed in
// each table that lists it. Graph_Kinds, Graph_Help and Option1 share one index from 0 to 14, so a
// choice inserted in one must go in at the same place in the others.
const char* const Graph_Kinds[15] = {
    "DCR",          "CR",        "CGP/Cam",         "CGP/BP (PSI)", "CGP/BP (In Hg)",
    "IVC/BP (In Hg)", "IVC/CR CGP", "CGP",           "Cylinder Pressure", "Piston Pressure",
    "Turning Force", "CGP VE",   "Turning Force 4.3.1", "Constant T Force", "Octane Req.",
};

// The help line of each graph choice, by element.
const char* const Graph_Help[15] = {
    "Graph change in DCR (Dynamic Compression Ratio) for change in Intake Valve Closing. Using Bore, Rod Length, "
    "Stroke, Compression Ratio and Wrist Pin Offset.",
    "Graph change in CR (Compression Ratio) for change in Intake Valve Closing. Using Bore, Rod Length, Stroke, "
    "Dynamic Compression Ratio and Wrist Pin Offset.",
    "Graph change in Cranking Compression Pressure for change in Intake Valve Closing. Using Barometric Pressure, "
    "Bore, Rod Length, Stroke, Compression Ratio and Wrist Pin Offset.",
    "Graph change in Cranking Compression Pressure for change in Barometric Pressure (PSI) with a fixed Intake Valve "
    "Closing. Using Bore, Rod Length, Stroke, Compression Ratio and Wrist Pin Offset.",
    "Graph change in Cranking Compression Pressure for change in Barometric Pressure (In Hg) with a fixed Intake "
    "Valve Closing. Using Bore, Rod Length, Stroke, Compression Ratio and Wrist Pin Offset.",
    "Graph change in Intake Valve Closing for change in Barometric Pressure (In Hg) with a fixed Cranking "
    "Compression Pressure. Using Bore, Rod Length, Stroke, Compression Ratio and Wrist Pin Offset.",
    "Graph Intake Valve Closing and CR for with a fixed Cranking Compression Pressure. Using Bore, Rod Length, "
    "Stroke, Barometric Pressure (In Hg), Wrist Pin Offset, and Cranking Compression Compression.",
    "Graph change in Cranking Compression Pressure against change in Intake Valve Closing with a fixed Compression "
    "Ratio. Using Bore, Rod Length, Stroke, Barometric Pressure (In Hg), Compression Ratio, and Wrist Pin Offset.",
    "Graph change in Cylinder Pressure against Crank Rotational Angle Using Bore, Rod Length, Stroke, Compression "
    "Ratio, Crank Angle (Degrees ATDC of Max Cylinder Pressure), Compression Gauge (Max Cylinder Pressure), Wrist "
    "Pin Offset and k exponent.",
    "Graph change in Piston Pressure against Crank Rotational Angle Using Bore, Rod Length, Stroke, Compression "
    "Ratio, Crank Angle (Degrees ATDC of Max Cylinder Pressure), Compression Gauge (Max Cylinder Pressure) and "
    "Wrist Pin Offset.",
    "Graph Turning Force against Crank Rotational Angle Using Bore, Rod Length, Stroke, Compression Ratio, Crank "
    "Angle (Degrees ATDC of Max Cylinder Pressure), Compression Gauge (Max Cylinder Pressure) and Wrist Pin Offset.",
    "Graph change in Cylinder Pressure against change in Volumetric Efficiency. Using Bore, Rod Length, Stroke, "
    "Compression Ratio, Barometric Pressure (In Hg).",
    "Graph Turning Force against Crank Rotational Angle Using Bore, Rod Length, Stroke, Compression Ratio, Crank "
    "Angle (Degrees ATDC of Max Cylinder Pressure), Compression Gauge (Max Cylinder Pressure) and Wrist Pin Offset.",
    "Graph Cylinder Pressure Needed against Crank Rotational Angle to Produce the USER Entered Turning Force. Using "
    "Bore, Rod Length, Stroke, Compression Ratio, Crank Angle (Degrees ATDC of Max Cylinder Pressure), Compression "
    "Gauge (Max Cylinder Pressure), Wrist Pin Offset and k exponent.",
    nullptr,  // "Octane Req.": two lines, set in the build
};

// The boxes: name, caption, key filter, design text, colour, the figures a result
// can show. Green boxes are inputs, red ones results (locked); the gauge reading
// and the ratios are both.
using F = Key_Filter;
using C = Box_Colour;
using D = Result_Domain;
// The order of the rows is the order on screen, because the constructor walks this table from top
// to bottom. The design texts are in US units, and the result texts are fixed literals, not worked
// out here: 669.259 in Text12 is the cc volume of a 4.000 bore and 3.25 stroke (40.84 cubic
// inches). Changing a design input therefore does not change the result texts beside it.
const Box_Design<Form12> Box_Designs[] = {
    {&Form12::Text1, "Text1", "Bore", F::Decimal, "4.000", C::Input},
    {&Form12::Text3, "Text3", "Stroke", F::Decimal, "3.25", C::Input},
    {&Form12::Text4, "Text4", "Rod Length", F::Decimal, "5.7", C::Input},
    {&Form12::Text22, "Text22", "Wrist Pin Offset", F::Signed_Decimal, "0.0", C::Input, -1, D::Any},
    {&Form12::Text17, "Text17", "Comp Ratio", F::Decimal, "13.5", C::Input, -1, D::Above_One},
    {&Form12::Text36, "Text36", "Intake Closes ABDC", F::Decimal, "95.5", C::Input, -1, D::Any},
    {&Form12::Text30, "Text30", "Barometric Pressure", F::Decimal, "29.92", C::Input},
    {&Form12::Text31, "Text31", "Temperature", F::Decimal, "80", C::Input},
    {&Form12::Text32, "Text32", "Humidity", F::Decimal, "5.0", C::Input},
    {&Form12::Text33, "Text33", "Vapor Pressure", F::None, "0.563", C::Result, -1, D::Zero_Or_Above},
    {&Form12::Text37, "Text37", "Sat Vapor Pressure", F::None, "1.03028", C::Result, -1, D::Above_Zero},
    {&Form12::Text34, "Text34", "Dew Point", F::None, "55.0", C::Result},
    {&Form12::Text35, "Text35", "Compression Gauge", F::Decimal, "165.5", C::Input, -1, D::Zero_Or_Above},
    {&Form12::Text6, "Text6", "Running Inlet Air Temperature", F::Decimal, "120", C::Input},
    {&Form12::Text2, "Text2", "Water Temperature", F::Decimal, "170", C::Input},
    {&Form12::Text45, "Text45", "Dynamic CR", F::Decimal, "7.432", C::Input, -1, D::Above_One},
    {&Form12::Text46, "Text46", "% Cylinder Vol @ Intake Closing", F::None, "52.123", C::Result, -1, D::Zero_Or_Above},
    {&Form12::Text5, "Text5", "Est. Octane Needed Iron Heads", F::None, "96.16", C::Result, -1, D::Above_Zero},
    {&Form12::Text8, "Text8", "Dynamic Stroke", F::None, "1.7036", C::Result, -1, D::Within_Stroke},
    {&Form12::Text9, "Text9", "Actual Piston Stroke", F::None, "3.25", C::Result, -1, D::Above_Zero},
    {&Form12::Text12, "Text12", "Swept / Cylinder Volume", F::None, "669.259", C::Result, -1, D::Above_Zero},
    {&Form12::Text7, "Text7", "Cylinder Vol @ Intake Close cc's", F::None, "350.8098", C::Result, -1, D::Zero_Or_Above},
    {&Form12::Text11, "Text11", "Cylinder Vol @ Intake Close ci", F::None, "21.40772", C::Result, -1, D::Zero_Or_Above},
    {&Form12::Text10, "Text10", "Crank Angle", F::Signed_Decimal, "10", C::Input},
    {&Form12::Text13, "Text13", "", F::Decimal, "74.32", C::Optional},
};

// The formats of the boxes bound to values: the figure each box's own button
// writes, in US and in metric units (the same in both). A box no button computes
// shows the figure its menu command or its key fills it with.
const Box_Formats form12_box_formats(typeid(Form12), {
    {"Text1", Fmt_Max8},            // typed; the menu's figure
    {"Text3", Fmt_Max8},
    {"Text4", Fmt_Max8},
    {"Text17", Fmt_Max8},           // "CR Comp Ga&uge", "DCR -> Comp &Ratio"
    {"Text22", Fmt_Max11},          // "Offset Needed"
    {"Text30", Fmt_Max8},           // typed; the menu's figure
    {"Text31", Fmt_Max8},
    {"Text32", Fmt_Max8},
    {"Text35", Fmt_Max8},           // "Compress &Gauge"
    {"Text36", Fmt_Intake_Close},   // "Intake Close DCR"
    {"Text45", Fmt_Max8},           // "Compress &Gauge"
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form12_button_results(typeid(Form12), {
    {"Command1", "Text7 Text8 Text9 Text11 Text12 Text36"},
    {"Command10", "Text22"},
    {"Command18", "Text5 Text7 Text8 Text9 Text11 Text12 Text35 Text45 Text46"},
    {"Command19", "Text5 Text8 Text9 Text12 Text17"},
    {"Command2", "Text5 Text7 Text8 Text9 Text11 Text12 Text35 Text36 Text45 Text46"},
    {"Command7", "Text17"},
    {"Command8", "Text5 Text7 Text8 Text9 Text11 Text12 Text33 Text35 Text37 Text45 Text46"},
    {"Command9", "Text5 Text8 Text9 Text12 Text17 Text33 Text37"},
});

// The steps are uneven at the end: 0.05 up to 1.45, then 1.48 and 1.50. An exponent therefore
// can't be worked out from its place in the list: element 10 would come to 1.50 by steps of 0.05,
// but it is 1.48.
const char* const Exponents[12] = {"1.00", "1.05", "1.10", "1.15", "1.20", "1.25",
                                   "1.30", "1.35", "1.40", "1.45", "1.48", "1.50"};

}  // namespace

// Creates the controls in the order they appear within each column, then the help line, and
// attaches the units last. The exponent list stays empty here; Form_Load fills it.
Form12::Form12() : rt::Form("Form12", "Compression Gauge / Octane Requirements") {
    Screenshot_Name = QStringLiteral("CompGaug");
    // Created once at start-up and never unloaded: closing it hides it, so the
    // exponent set at start-up or read from a parameter file stays.
    Title_Bar_Rule = Close_Rule::Hide;

    // Three columns side by side, each flowing from the top: the frame of boxes,
    // the buttons and switches, the graph choice with the logo.
    QGridLayout* top = body().grid();
    // Makes one column: a plain host widget with its own grid, placed in row 0 of the body.
    // Separate grids keep the row heights of one column from stretching the rows of another, and
    // AlignTop keeps a short column at the top instead of centred. The widget and grid belong to
    // their Qt parents, so the returned builder only refers to them.
    auto column = [&](int at) {
        auto* host = new QWidget(body().host());
        auto* g = new QGridLayout(host);
        g->setContentsMargins(0, 0, 0, 0);
        g->setVerticalSpacing(3);
        top->addWidget(host, 0, at, Qt::AlignTop);
        return rt::Grid_Builder(host, g);
    };
    rt::Grid_Builder left = column(0), middle = column(1), right = column(2);
    // Ten digits in the form's own font plus 12 pixels of margin, so the width follows the font.
    // With digits 7 pixels wide a box is 82 pixels wide.
    const int box_width = QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000000000")) + 12;

    auto details = left.frame("Frame1", "Engine / Weather Details", &Frame1);
    // Puts 24 of the 25 boxes in the frame: 15 in the first column, from Text1 to Text2, and 9 in
    // the second, from Text45 to Text10.
    for (const Box_Design<Form12>& d : Box_Designs) {
        // Text13 is built by a second pass over the table once its check box exists; without this
        // skip it would be built twice.
        if (qstrcmp(d.name, "Text13") == 0) continue;  // under its check box
        // The column changes before the box is built, so Text45 itself is the first box of the
        // second column. Moving its row in the table moves the break with it.
        if (qstrcmp(d.name, "Text45") == 0) details.next_column();
        Build_Box(*this, details, d)->setFixedWidth(box_width);
    }

    // The handlers capture this and no local of the constructor, since they run long after it has
    // returned. The ampersand in a caption marks its Alt key; G, A, U, C, R and Q are taken in
    // this window, and a letter used twice would make the shortcut ambiguous.
    Command18 = middle.button("Command18", "Compress &Gauge",
                              "Estimate the Compression Gauge from the Compression Ratio, Cylinder Size, Rod Length, "
                              "Intake Closing Cam Timing, Barometric Pressure, Wrist Pin Offset, and Temperature.",
                              [this] { Command18_Click(); });
    // Writes the same boxes as Command18 and also the two vapor pressures, Text33 and Text37,
    // which it works from Text31 and Text32.
    Command8 = middle.button("Command8", "Comp G&auge DOS",
                             "Estimate the Compression Gauge (Same as DOS Version) from the Compression Ratio, Cylinder "
                             "Size, Rod Length, Intake Closing Cam Timing, Barometric Pressure, Temperature, Wrist Pin "
                             "Offset, and Humidity.",
                             [this] { Command8_Click(); });
    // The reverse of Command18: the gauge reading in Text35 is now an input and the ratio in
    // Text17 the result. This is why both boxes can be typed in.
    Command19 = middle.button("Command19", "CR Comp Ga&uge",
                              "Estimate the Compression Ratio from the Compression Gauge Reading, Cylinder Size, Rod "
                              "Length, Intake Closing Cam Timing, Barometric Pressure, Wrist Pin Offset, and Temperature.",
                              [this] { Command19_Click(); });
    // Stands to Command19 as Command8 does to Command18: the same results, plus Text33 and Text37.
    Command9 = middle.button("Command9", "&CR Comp Ga DOS",
                             "Estimate the Compression Ratio (Same as DOS Version) from the Compression Gauge Reading, "
                             "Cylinder Size, Rod Length, Intake Closing Cam Timing, Barometric Pressure, Temperature, "
                             "Wrist Pin Offset, and Humidity.",
                             [this] { Command9_Click(); });
    // Writes Text17 alone and leaves the other results as they were, so they may still belong to
    // an earlier ratio.
    Command7 = middle.button("Command7", "DCR -> Comp &Ratio",
                             "Calculate Compression Ratio from Dynamic Compression Ratio, Stroke, Rod Length, Wrist Pin "
                             "Offset, and Intake Valve Closing Degrees.",
                             [this] { Command7_Click(); });
    // Its result goes into Text22, an input of the seven other buttons that write boxes, so the
    // next press of any of them works with the new offset.
    Command10 = middle.button("Command10", "Offset Needed",
                              "Calculate amount of offset required for crank angle, to have the piston to be at TDC. "
                              "Using Crank Angle, Rod Length, and Stroke.",
                              [this] { Command10_Click(); });
    // Solves for the closing angle from the dynamic ratio in Text45 and overwrites the input
    // Text36, which the gauge and ratio buttons then take as their own.
    Command1 = middle.button("Command1", "Intake Close DCR",
                             "Calculate Intake Valve Close ABDC using Bore, Stroke, Rod Length, Comp Ratio, Dynamic CR "
                             "and Wrist Pin Offset.",
                             [this] { Command1_Click(); });
    // Solves for the same angle as Command1, but starts from the gauge reading in Text35 and so
    // also has to write the dynamic ratio in Text45. Text35 is both read and written by this
    // press.
    Command2 = middle.button("Command2", "Intake Close PSI",
                             "Calculate Intake Valve Close ABDC using Bore, Stroke, Rod Length, Comp Ratio, Barometric "
                             "Pressure, Temperature, Humidity and Compression Gauge Reading.",
                             [this] { Command2_Click(); });
    // The two graph buttons have no row in form12_button_results, which lists only buttons that
    // write boxes.
    Command6 = middle.button("Command6", "Graph First",
                             "Graph First based on selected option, this clears and starts a new Graph.",
                             [this] { Command6_Click(); });
    Command5 = middle.button("Command5", "Graph +1",
                             "Graph Second or more based on selected option, this adds to an existing Graph.",
                             [this] { Command5_Click(); });
    Check1 = middle.check("Check1", "Metric", [this] { Check1_Click(); });
    // Check2 and Check3 get no click handler here, unlike Check1: a tick in them is a state to be
    // read later, while a change of units has to act at once.
    Check2 = middle.check("Check2", "IC PSI - DOS");
    Check3 = middle.check("Check3", "Use PSI / Hg Limit [CR]");
    // Second pass, for Text13 alone, so that it lands in the middle column right below Check3. Its
    // caption is empty because the check box above it serves as one.
    for (const Box_Design<Form12>& d : Box_Designs)
        if (qstrcmp(d.name, "Text13") == 0) Build_Box(*this, middle, d)->setFixedWidth(box_width);
    // Shared.CR_LF is read once, while the form is being built, so it must already hold the line
    // break by then.
    Check3->Description = "If Checked the Program will use the User Entered BP In Hg As X-Axis High Value." +
                          Shared.CR_LF +
                          "4.7.2 - The Program will use the User Entered CR As the Y-Axis High Value for the IVC/CR "
                          "CGP Graph.";
    middle.label("Label_Combo1", "k - exponent");
    // Editable, so that an exponent read from a parameter file shows as read.
    Combo1 = middle.combo("Combo1", true);
    // By default an editable Qt combo box adds typed text to its list when Return is pressed. This
    // keeps the list at the twelve standard exponents while any other figure can still be typed.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->Click = [this] { Combo1_Click(); };
    subend = middle.button("subend", "&Quit", QString(), [this] { subend_Click(); });

    auto graphs = right.frame("Frame2", "Graph");
    for (int i = 0; i < 15; ++i) {
        // All fifteen options carry the same name, so only the index set next tells them apart.
        Option1[i] = graphs.option("Option1", Graph_Kinds[i]);
        rt::Set_Index(Option1[i], i);
        // Skips element 14, whose entry is null; its text is set after the loop.
        if (Graph_Help[i]) Option1[i]->Description = QString::fromLatin1(Graph_Help[i]);
    }
    // Put together here and not in Graph_Help because it contains Shared.CR_LF, a run-time string
    // that a table of literals can't hold.
    Option1[14]->Description =
        "Graph change in Octane Requirement for change in Intake Valve Closing. Using Barometric Pressure, Bore, Rod "
        "Length, Stroke, Compression Ratio, Wrist Pin Offset, Running Inlet Air Temp, and Water Temp." +
        Shared.CR_LF +
        "NOTE: This is only an approximation and not an absolute, as there are too many other factors not include.";
    // Gives the graph buttons a choice from the start: element 0, "DCR".
    Option1[0]->setChecked(true);
    Image1 = right.image("Image1");

    // The form is the label's Qt parent and deletes it, so nothing else may. It starts hidden, as
    // there is no help text to show yet.
    Label7 = new rt::Label("Label7", QString(), this);
    Label7->setVisible(false);
    root()->addWidget(Label7);
    Set_Help_Line(Label7);
    Hide_Help_Over(this);
    // Frame1 is a widget of its own lying over the form, so it is registered separately from the
    // form's background.
    Hide_Help_Over(Frame1);
    // Has to come after the boxes and Check1 are built: when the program is already metric,
    // attaching a window converts its design texts at once, so a bore of 4.000 inches becomes
    // 101.6 millimetres.
    Attach_Units();
}

// Fills what the constructor left empty. It relies on running once for the form, since the list is
// not cleared first and a second load would append the exponents again.
void Form12::Form_Load() {
    Standard_Load(Image1);
    for (const char* e : Exponents) Combo1->AddItem(e);
}

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form12_Start_Figures({
    {&Shared.Compression_Gauge, 165.5},  // Text35
});
}  // namespace
