// The compression-gauge window: its build, loading, help line and the exponent list.
#include "engine/compression_gauge_window.h"

#include "common/input_box.h"
#include "common/shared_values.h"

namespace {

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

const char* const Exponents[12] = {"1.00", "1.05", "1.10", "1.15", "1.20", "1.25",
                                   "1.30", "1.35", "1.40", "1.45", "1.48", "1.50"};

}  // namespace

Form12::Form12() : rt::Form("Form12", "Compression Gauge / Octane Requirements") {
    Screenshot_Name = QStringLiteral("CompGaug");
    // Created once at start-up and never unloaded: closing it hides it, so the
    // exponent set at start-up or read from a parameter file stays.
    Title_Bar_Rule = Close_Rule::Hide;

    auto details = body().frame("Frame1", "Engine / Weather Details", &Frame1);
    auto in = [&](rt::TextBox*& box, const char* name, const char* caption, const char* text, Key_Filter filter) {
        box = details.box(QStringLiteral("Label_") + name, caption, name, text);
        Wire_Input(box, filter);
    };
    auto out = [&](rt::TextBox*& box, const char* name, const char* caption, const char* text) {
        box = details.box(QStringLiteral("Label_") + name, caption, name, text);
    };
    in(Text1, "Text1", "Bore", "4.000", Key_Filter::Decimal);
    in(Text3, "Text3", "Stroke", "3.25", Key_Filter::Decimal);
    in(Text4, "Text4", "Rod Length", "5.7", Key_Filter::Decimal);
    in(Text22, "Text22", "Wrist Pin Offset", "0.0", Key_Filter::Signed_Decimal);
    in(Text17, "Text17", "Comp Ratio", "13.5", Key_Filter::Decimal);
    in(Text36, "Text36", "Intake Closes ABDC", "95.5", Key_Filter::Decimal);
    in(Text30, "Text30", "Barometric Pressure", "29.92", Key_Filter::Decimal);
    in(Text31, "Text31", "Temperature", "80", Key_Filter::Decimal);
    in(Text32, "Text32", "Humidity", "5.0", Key_Filter::Decimal);
    out(Text33, "Text33", "Vapor Pressure", "0.563");
    out(Text37, "Text37", "Sat Vapor Pressure", "1.03028");
    out(Text34, "Text34", "Dew Point", "55.0");
    in(Text35, "Text35", "Compression Gauge", "165.5", Key_Filter::Decimal);
    in(Text6, "Text6", "Running Inlet Air Temperature", "120", Key_Filter::Decimal);
    in(Text2, "Text2", "Water Temperature", "170", Key_Filter::Decimal);
    details.next_column();
    in(Text45, "Text45", "Dynamic CR", "7.432", Key_Filter::Decimal);
    out(Text46, "Text46", "% Cylinder Vol @ Intake Closing", "52.123");
    out(Text5, "Text5", "Est. Octane Needed Iron Heads", "96.16");
    out(Text8, "Text8", "Dynamic Stroke", "1.7036");
    out(Text9, "Text9", "Actual Piston Stroke", "3.25");
    out(Text12, "Text12", "Swept / Cylinder Volume", "669.259");
    out(Text7, "Text7", "Cylinder Vol @ Intake Close cc's", "350.8098");
    out(Text11, "Text11", "Cylinder Vol @ Intake Close ci", "21.40772");
    in(Text10, "Text10", "Crank Angle", "10", Key_Filter::Signed_Decimal);
    in(Text13, "Text13", "Graph Limit", "74.32", Key_Filter::Decimal);

    body().next_column();
    Command18 = body().button("Command18", "Compress &Gauge",
                              "Estimate the Compression Gauge from the Compression Ratio, Cylinder Size, Rod Length, "
                              "Intake Closing Cam Timing, Barometric Pressure, Wrist Pin Offset, and Temperature.",
                              [this] { Command18_Click(); });
    Command8 = body().button("Command8", "Comp G&auge DOS",
                             "Estimate the Compression Gauge (Same as DOS Version) from the Compression Ratio, Cylinder "
                             "Size, Rod Length, Intake Closing Cam Timing, Barometric Pressure, Temperature, Wrist Pin "
                             "Offset, and Humidity.",
                             [this] { Command8_Click(); });
    Command19 = body().button("Command19", "CR Comp Ga&uge",
                              "Estimate the Compression Ratio from the Compression Gauge Reading, Cylinder Size, Rod "
                              "Length, Intake Closing Cam Timing, Barometric Pressure, Wrist Pin Offset, and Temperature.",
                              [this] { Command19_Click(); });
    Command9 = body().button("Command9", "&CR Comp Ga DOS",
                             "Estimate the Compression Ratio (Same as DOS Version) from the Compression Gauge Reading, "
                             "Cylinder Size, Rod Length, Intake Closing Cam Timing, Barometric Pressure, Temperature, "
                             "Wrist Pin Offset, and Humidity.",
                             [this] { Command9_Click(); });
    Command7 = body().button("Command7", "DCR -> Comp &Ratio",
                             "Calculate Compression Ratio from Dynamic Compression Ratio, Stroke, Rod Length, Wrist Pin "
                             "Offset, and Intake Valve Closing Degrees.",
                             [this] { Command7_Click(); });
    Command10 = body().button("Command10", "Offset Needed",
                              "Calculate amount of offset required for crank angle, to have the piston to be at TDC. "
                              "Using Crank Angle, Rod Length, and Stroke.",
                              [this] { Command10_Click(); });
    Command1 = body().button("Command1", "Intake Close DCR",
                             "Calculate Intake Valve Close ABDC using Bore, Stroke, Rod Length, Comp Ratio, Dynamic CR "
                             "and Wrist Pin Offset.",
                             [this] { Command1_Click(); });
    Command2 = body().button("Command2", "Intake Close PSI",
                             "Calculate Intake Valve Close ABDC using Bore, Stroke, Rod Length, Comp Ratio, Barometric "
                             "Pressure, Temperature, Humidity and Compression Gauge Reading.",
                             [this] { Command2_Click(); });
    Command6 = body().button("Command6", "Graph First",
                             "Graph First based on selected option, this clears and starts a new Graph.",
                             [this] { Command6_Click(); });
    Command5 = body().button("Command5", "Graph +1",
                             "Graph Second or more based on selected option, this adds to an existing Graph.",
                             [this] { Command5_Click(); });
    Check1 = body().check("Check1", "Metric", [this] { Check1_Click(); });
    Check2 = body().check("Check2", "IC PSI - DOS");
    Check3 = body().check("Check3", "Use PSI / Hg Limit [CR]");
    Check3->Description = "If Checked the Program will use the User Entered BP In Hg As X-Axis High Value." +
                          Shared.CR_LF +
                          "4.7.2 - The Program will use the User Entered CR As the Y-Axis High Value for the IVC/CR "
                          "CGP Graph.";
    body().label("Label_Combo1", "k - exponent");
    // Editable, so that an exponent read from a parameter file shows as read.
    Combo1 = body().combo("Combo1", true);
    Combo1->Click = [this] { Combo1_Click(); };
    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });

    body().next_column();
    auto graphs = body().frame("Frame2", "Graph");
    for (int i = 0; i < 15; ++i) {
        Option1[i] = graphs.option("Option1", Graph_Kinds[i]);
        rt::Set_Index(Option1[i], i);
        if (Graph_Help[i]) Option1[i]->Description = QString::fromLatin1(Graph_Help[i]);
    }
    Option1[14]->Description =
        "Graph change in Octane Requirement for change in Intake Valve Closing. Using Barometric Pressure, Bore, Rod "
        "Length, Stroke, Compression Ratio, Wrist Pin Offset, Running Inlet Air Temp, and Water Temp." +
        Shared.CR_LF +
        "NOTE: This is only an approximation and not an absolute, as there are too many other factors not include.";
    Option1[0]->setChecked(true);
    Image1 = body().image("Image1");

    Label7 = new rt::Label("Label7", QString(), this);
    Label7->setWordWrap(true);
    Label7->setVisible(false);
    root()->addWidget(Label7);
    Help_Box = Label7;
    Hide_Help_Over(this);
    Hide_Help_Over(Frame1);
    Attach_Units();
}

void Form12::Form_Load() {
    Standard_Load(Image1);
    for (const char* e : Exponents) Combo1->AddItem(e);
}
