// The compression-gauge window driven through its controls: design, the eight
// calculation buttons with the figures of a 4.000 x 3.25 engine with a 5.7 rod,
// the metric switch there and back, the exponent list, the help line, and every
// graph kind's limits and point count through the graph state.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>
#include <Qt>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/box_binding.h"
#include "common/number_text.h"
#include "common/unit_factors.h"
#include "common/unit_switch.h"
#include "engine/compression_gauge_window.h"
#include "grapher/plotting.h"
#include "common/box_table.h"
#include "common/press_step.h"
#include "test_support.h"

namespace {

// The results of "Intake Close DCR" (the strokes and the volumes at intake
// closing): a refused press leaves them empty.
const QStringList& Own_Results_Of_Intake_Close_DCR() {
    static const QStringList boxes{"Text9", "Text12", "Text7", "Text11", "Text8"};
    return boxes;
}

// The results (no input of another button) that a refused press of the button
// leaves empty: those its row of the window's table names (the strokes, the
// volumes at intake closing, the octane and the gauge's other results).
QStringList Own_Results(const char* button) {
    QStringList names;
    const auto* b = rt::Control<rt::CommandButton>(&rt::the<Form12>(), QString::fromLatin1(button));
    for (rt::TextBox* box : Results_Of_Button(b))
        if (!press::Is_Input(box)) names << box->objectName();
    return names;
}

class Gauge_Window : public Window_Test<Form12> {
protected:
    void SetUp() override {
        Window_Test<Form12>::SetUp();
        w().Base_Exponent = 1.0;  // as the main window's start-up leaves it
    }
    double num(const char* name) { return Num(text(name)); }
    void graph_first(int kind) {
        w().Option1[size_t(kind)]->Set_Value(true);
        press("Command6");
    }
};

}  // namespace

TEST_F(Gauge_Window, LoadAndDesign) {
    Form12& f = w();
    EXPECT_EQ(f.windowTitle(), "Compression Gauge / Octane Requirements");
    EXPECT_EQ(f.Screenshot_Name, "CompGaug");
    QStringList exps;
    for (int i = 0; i < f.Combo1->ListCount(); ++i) exps << f.Combo1->List(i);
    EXPECT_EQ(exps, (QStringList{"1.00", "1.05", "1.10", "1.15", "1.20", "1.25", "1.30", "1.35", "1.40", "1.45",
                                 "1.48", "1.50"}));
    const std::pair<rt::TextBox*, const char*> boxes[] = {
        {f.Text1, "4.000"}, {f.Text3, "3.25"},   {f.Text4, "5.7"},   {f.Text22, "0.0"},    {f.Text17, "13.5"},
        {f.Text36, "95.5"}, {f.Text30, "29.92"}, {f.Text31, "80"},   {f.Text32, "5.0"},    {f.Text45, "7.432"},
        {f.Text10, "10"},   {f.Text13, "74.32"}, {f.Text35, "165.5"}, {f.Text11, "21.40772"},
    };
    for (auto [box, t] : boxes) EXPECT_EQ(box->Text(), t) << box->objectName().toStdString();
    EXPECT_TRUE(f.Option1[0]->Value()) << "DCR is chosen when the window opens";
    EXPECT_EQ(f.Option1[14]->text(), "Octane Req.");
    EXPECT_TRUE(f.Option1[14]->Description.endsWith("as there are too many other factors not include."));
    EXPECT_EQ(f.Command6->Description, "Graph First based on selected option, this clears and starts a new Graph.");
    EXPECT_TRUE(f.Check3->Description.contains(Shared.CR_LF + "4.7.2 - The Program"));
    for (rt::OptionButton* o : f.Option1) EXPECT_TRUE(o->Description.startsWith("Graph ")) << o->text().toStdString();
    EXPECT_EQ(f.Option1[10]->Description, f.Option1[12]->Description);
    // A new exponent from the list.
    f.Combo1->Set_ListIndex(10);
    EXPECT_DOUBLE_EQ(f.Base_Exponent, 1.48);
}

TEST_F(Gauge_Window, GaugeFromTheCompressionRatio) {
    // Plain: the whole barometer; 95.5 ABDC is 275.5 degrees after the top.
    press("Command18");
    EXPECT_EQ(w().DOS_Flag, 0);
    EXPECT_DOUBLE_EQ(w().IVC_Crank_Angle, 275.5);
    struct Case {
        const char* box;
        double value, tol;
    };
    const Case plain[] = {
        {"Text8", 1.703573, 2e-6},  {"Text9", 3.25, 0},         {"Text12", 669.2592, 2e-4}, {"Text7", 350.8098, 2e-4},
        {"Text11", 21.40773, 2e-5}, {"Text46", 52.41763, 2e-5}, {"Text45", 7.552204, 2e-6}, {"Text35", 199.4778, 2e-4},
        {"Text5", 95.89555, 2e-5},
    };
    for (const Case& c : plain) EXPECT_NEAR(num(c.box), c.value, c.tol) << c.box;
    EXPECT_NEAR(w().Inlet_Pressure, 14.69533, 5e-6);
    EXPECT_NEAR(w().Clearance_Volume, 53.54074, 5e-6);
    EXPECT_NEAR(Shared.Compression_Gauge, 199.4778, 1e-4);
    // DOS: the dry air of 80 F and 5 % humidity, the reading above the inlet pressure.
    press("Command8");
    EXPECT_EQ(w().DOS_Flag, 1);
    const Case dos[] = {{"Text37", 1.030276, 2e-6}, {"Text33", 0.05151378, 1e-6}, {"Text35", 184.4643, 2e-4},
                        {"Text5", 92.89286, 2e-5}};
    for (const Case& c : dos) EXPECT_NEAR(num(c.box), c.value, c.tol) << c.box;
    EXPECT_NEAR(w().Inlet_Pressure, 14.67003, 5e-6);
    Expect_No_Bad_Number();
}

TEST_F(Gauge_Window, CompressionRatioFromAGaugeReading) {
    press("Command19");
    EXPECT_NEAR(num("Text17"), 11.55835, 2e-5);
    EXPECT_NEAR(num("Text5"), 89.1, 1e-9);
    EXPECT_EQ(text("Text45"), "7.432") << "the inverse writes no dynamic ratio";
    // DOS there and back: the reading of a ratio gives the ratio again.
    const double ratio = num("Text17");
    press("Command8");
    type({{"Text17", "9"}});
    press("Command9");
    EXPECT_NEAR(num("Text17"), ratio, 1e-4);
    // A reading that is no number: the reading held is used, as "Compress &Gauge"
    // uses the ratio held, and the box shows it again beside the ratio it gave.
    const double held = Shared.Compression_Gauge;
    const QString shown = text("Text35");
    type({{"Text35", "abc"}});
    press("Command19");
    EXPECT_EQ(text("Text35"), shown);
    EXPECT_DOUBLE_EQ(Shared.Compression_Gauge, held);
    const QString from_held = text("Text17"), octane = text("Text5");
    type({{"Text35", qPrintable(QString::number(held, 'g', 17))}, {"Text17", "9"}});
    press("Command19");
    EXPECT_EQ(text("Text17"), from_held);
    EXPECT_EQ(text("Text5"), octane);
    EXPECT_NE(octane, "");
}

TEST_F(Gauge_Window, RatioForADynamicRatioAndTheOffsetNeeded) {
    press("Command7");
    EXPECT_NEAR(num("Text17"), 13.27068, 2e-5);
    EXPECT_EQ(w().DOS_Flag, 0) << "left as it was";
    struct Case {
        const char* angle;
        double offset;
    };
    const Case cases[] = {{"10", 1.271973}, {"0", 0}, {"-10", -1.271973}};
    for (const Case& c : cases) {
        type({{"Text10", c.angle}});
        press("Command10");
        EXPECT_NEAR(num("Text22"), c.offset, 2e-6) << c.angle;
        EXPECT_NEAR(Shared.Wrist_Pin_Offset, c.offset, 2e-6) << c.angle;
    }
    // The intake closing at the top: no dynamic stroke, no ratio; the ratio box
    // keeps its text.
    type({{"Text22", "0"}, {"Text17", "12.5"}, {"Text36", "180"}});
    press("Command7");
    EXPECT_EQ(text("Text17"), "12.5");
    Expect_No_Bad_Number();
}

TEST_F(Gauge_Window, AFailedStepLeavesTheInputsOfOtherButtonsAsTyped) {
    // Boxes that other buttons read (ratio, offset, reading, dynamic ratio) keep
    // their text and shared value when the step that would write them fails; the
    // results of the failed step are left empty.
    struct Case {
        const char* what;
        std::vector<Box_Text> typed;
        const char* button;
        std::vector<const char*> kept;
        std::vector<const char*> emptied;
    };
    const Case cases[] = {
        {"closing at the top", {{"Text36", "180"}, {"Text17", "12.5"}}, "Command7", {"Text17"}, {}},
        {"no barometer", {{"Text30", "0"}, {"Text17", "12.5"}}, "Command19", {"Text17"}, {}},
        {"no crank angle", {{"Text10", ""}, {"Text22", "0.03"}}, "Command10", {"Text22"}, {}},
        {"ratio of 1", {{"Text17", "1"}, {"Text35", "150"}, {"Text45", "8.5"}}, "Command18", {"Text35", "Text45"},
         {"Text5"}},
    };
    for (const Case& c : cases) {
        type(c.typed);
        const double ratio = Shared.Compression_Ratio;
        std::vector<QString> before;
        for (const char* b : c.kept) before.push_back(text(b));
        press(c.button);
        // The figure stays: as typed, or (a press that took it) the value held in
        // its box's format.
        for (size_t i = 0; i < c.kept.size(); ++i) Expect_Same_Figure(box(c.kept[i]), before[i], c.what);
        for (const char* b : c.emptied) EXPECT_EQ(text(b), "") << c.what << " " << b;
        if (QByteArray(c.button) != "Command18") {
            EXPECT_EQ(Shared.Compression_Ratio, ratio) << c.what;
        }
        if (QByteArray(c.button) == "Command10") {
            EXPECT_DOUBLE_EQ(Shared.Wrist_Pin_Offset, 0.03) << c.what;
        }
        // Back to the design inputs for the next case.
        type({{"Text36", "95.5"}, {"Text17", "13.5"}, {"Text30", "29.92"}, {"Text10", "10"}, {"Text22", "0.0"},
              {"Text35", "165.5"}, {"Text45", "7.432"}});
    }
    Expect_No_Bad_Number();
}

TEST_F(Gauge_Window, ARatioNotAboveOneIsRefusedByTheGaugeAndTheGraphsThatUseIt) {
    // A ratio of 1 or less has no clearance volume above 0 (Vc = Vs / (CR - 1)):
    // 0.5 gave a gauge of 9.93, a dynamic ratio of 0.74 and an octane of 58. Both
    // gauge buttons say "Comp Ratio must be greater than 1" once; the ratio, the
    // reading and the dynamic ratio keep their texts (other buttons read them), and
    // the refused press shows no figure of its own: the octane and what the piston
    // leaves at intake closing are empty.
    const QString refused = QStringLiteral("Comp Ratio must be greater than 1");
    for (const char* button : {"Command18", "Command8"}) {
        for (const char* ratio : {"1", "0.5", "0", "-1"}) {
            // The piston's figures at 80 ABDC, then every figure at 95.5.
            type({{"Text17", "13.5"}, {"Text36", "80"}});
            press(button);
            std::vector<QString> at_80;
            for (const char* b : {"Text8", "Text9", "Text12", "Text46", "Text7", "Text11"}) at_80.push_back(text(b));
            type({{"Text36", "95.5"}});
            press(button);
            ASSERT_NE(text("Text5"), "");
            ASSERT_NE(text("Text8"), at_80[0]);
            const QString gauge = text("Text35"), dynamic = text("Text45");
            type({{"Text17", ratio}, {"Text36", "80"}});
            rt::Script().Start();
            press(button);
            EXPECT_EQ(rt::Script().Messages(), QStringList{refused}) << button << " " << ratio;
            EXPECT_EQ(text("Text17"), ratio);
            EXPECT_EQ(text("Text35"), gauge) << button << " " << ratio;
            EXPECT_EQ(text("Text45"), dynamic) << button << " " << ratio;
            EXPECT_EQ(text("Text5"), "") << button << " " << ratio;
            for (const char* b : {"Text8", "Text9", "Text12", "Text46", "Text7", "Text11"})
                EXPECT_EQ(text(b), "") << button << " " << ratio << " " << b;
        }
    }
    // A ratio just above 1 is a ratio: a reading, a dynamic ratio and an octane.
    type({{"Text17", "1.01"}, {"Text36", "95.5"}});
    rt::Script().Start();
    press("Command18");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_NE(text("Text5"), "");
    EXPECT_GT(num("Text45"), 1);

    // The graphs: every kind drawn from the ratio refuses it before anything of
    // the graph shown changes; the CR kind (from the dynamic ratio) and the
    // IVC/CR CGP kind (over a range of ratios) draw as ever.
    type({{"Text17", "13.5"}});
    graph_first(0);
    for (const char* ratio : {"1", "0.5", "0"}) {
        type({{"Text17", ratio}});
        for (int kind = 0; kind < 15; ++kind) {
            const bool drawn_from_ratio = kind != 1 && kind != 6;
            for (const char* button : {"Command6", "Command5"}) {
                const QString title = Shared.Graph_Title;
                const int curves = Shared.Curve_Count;
                const size_t points = w().Last_Curve.size();
                w().Option1[size_t(kind)]->Set_Value(true);
                rt::Script().Start();
                press(button);
                if (drawn_from_ratio) {
                    EXPECT_EQ(rt::Script().Messages(), QStringList{refused}) << kind << " " << button << " " << ratio;
                    EXPECT_EQ(Shared.Graph_Title, title) << kind << " " << button;
                    EXPECT_EQ(Shared.Curve_Count, curves) << kind << " " << button;
                    EXPECT_EQ(w().Last_Curve.size(), points) << kind << " " << button;
                } else {
                    EXPECT_TRUE(rt::Script().Messages().isEmpty()) << kind << " " << button << " " << ratio;
                }
            }
        }
    }
    // A box that holds no number: the ratio held (13.5 from the first press) is used.
    type({{"Text17", "x"}});
    Shared.Compression_Ratio = 13.5;
    rt::Script().Start();
    graph_first(0);
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    // The box shows the ratio used again; with no number typed once more, a
    // ratio held of 0.5 is refused.
    EXPECT_EQ(text("Text17"), "13.5");
    type({{"Text17", "x"}});
    Shared.Compression_Ratio = 0.5;
    graph_first(0);
    EXPECT_EQ(rt::Script().Messages(), QStringList{refused});
    Expect_No_Bad_Number();
}

TEST_F(Gauge_Window, GaugeFromTheRatioHeldWhenTheRatioBoxHoldsNoNumber) {
    press("Command18");
    ASSERT_NEAR(Shared.Compression_Gauge, 199.4778, 1e-4);
    const QString gauge = text("Text35"), dynamic = text("Text45"), octane = text("Text5");
    type({{"Text17", "abc"}});
    press("Command18");
    // The ratio held is used, and shown again beside the figures it gave.
    EXPECT_EQ(text("Text17"), "13.5");
    EXPECT_DOUBLE_EQ(Shared.Compression_Ratio, 13.5);
    EXPECT_EQ(text("Text35"), gauge);
    EXPECT_EQ(text("Text45"), dynamic);
    EXPECT_EQ(text("Text5"), octane);
    EXPECT_NE(octane, "");
}

TEST_F(Gauge_Window, IntakeClosingForADynamicRatio) {
    press("Command1");
    struct Case {
        const char* box;
        double value, tol;
    };
    const Case plain[] = {{"Text9", 3.25, 0},        {"Text12", 669.2592, 2e-4}, {"Text7", 344.374, 2e-4},
                          {"Text11", 21.01499, 2e-5}, {"Text8", 1.67232, 2e-5}};
    for (const Case& c : plain) EXPECT_NEAR(num(c.box), c.value, c.tol) << c.box;
    EXPECT_EQ(text("Text36"), "96.575");
    EXPECT_NEAR(Shared.Intake_Close, 96.57451, 5e-5);
    // With an offset, by the search.
    type({{"Text22", "0.05"}});
    press("Command1");
    EXPECT_NEAR(num("Text9"), 3.250136, 2e-6);
    EXPECT_NEAR(num("Text12"), 669.2873, 2e-4);
    EXPECT_NEAR(num("Text8"), 1.67239, 2e-5);
    EXPECT_NEAR(Shared.Intake_Close, 96.77006, 5e-4);
    EXPECT_EQ(text("Text36"), "96.77");
    // The closing found gives the dynamic stroke back.
    const QString x = text("Text8");
    press("Command18");
    EXPECT_NEAR(num("Text8"), Num(x), 2e-5);
    // Equal ratios: the message, and nothing computed.
    type({{"Text45", "13.5"}, {"Text36", "95.5"}});
    rt::Script().Answer(rt::vbOK);
    press("Command1");
    ASSERT_EQ(rt::Script().Messages().size(), 1);
    EXPECT_EQ(rt::Script().Messages().front(), "Comp Ratio is Less Than or Equal to Dynamic CR");
    EXPECT_EQ(text("Text36"), "95.5");
}

TEST_F(Gauge_Window, ARefusedPressLeavesItsOwnResultsEmptyAndFillsNothing) {
    // "Intake Close DCR" refused (a dynamic ratio of 0) after the gauge filled the
    // strokes and volumes: none of those figures of the earlier press stands.
    press("Command18");
    ASSERT_EQ(text("Text8"), "1.703573");
    type({{"Text45", "0"}});
    rt::Script().Start();
    press("Command1");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Dynamic CR must be greater than 1"});
    for (const QString& name : Own_Results_Of_Intake_Close_DCR())
        EXPECT_EQ(box(name.toLatin1().constData())->Text(), "") << name.toStdString();
    EXPECT_EQ(text("Text36"), "95.5");

    // The DOS gauge with a humidity of -1.0 (as a parameter file can bring it):
    // refused once, and the gauge reading (an input of other buttons) keeps its
    // figure and value, the octane is no result.
    Reset_Program();
    w().Base_Exponent = 1.0;
    Typed(box("Text32"), "-1.0");
    const QString reading = text("Text35");
    const double gauge = Shared.Compression_Gauge;
    rt::Script().Start();
    press("Command8");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Humidity must not be less than 0"});
    EXPECT_EQ(text("Text35"), reading);
    EXPECT_EQ(Shared.Compression_Gauge, gauge);  // a refused press commits nothing it read
    EXPECT_EQ(text("Text45"), "7.432");
    EXPECT_EQ(text("Text5"), "");

    // "DCR -> Comp &Ratio" with the intake closing at TDC (180 ABDC): no ratio,
    // said; the ratio box keeps its figure.
    Reset_Program();
    w().Base_Exponent = 1.0;
    type({{"Text36", "180"}});
    rt::Script().Start();
    press("Command7");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Intake Closes ABDC must leave the piston below TDC"});
    EXPECT_EQ(text("Text17"), "13.5");
}

TEST_F(Gauge_Window, IntakeClosingForADynamicRatioNeedsARodLongerThanTheCrankAndOffset) {
    // Stroke 3.25: crank radius 1.625. A rod not longer than it plus the offset has
    // no top and bottom: a message, the press's own results (the strokes and the
    // volumes at intake closing) are empty, and every other box stays as it was.
    const struct {
        const char* rod;
        const char* offset;
    } cases[] = {{"1.0", "0.05"}, {"1.675", "0.05"}, {"1.675", "-0.05"}, {"1.5", "0"}};
    for (const auto& c : cases) {
        type({{"Text4", c.rod}, {"Text22", c.offset}});
        std::vector<QString> before;
        const auto boxes = w().findChildren<rt::TextBox*>();
        for (rt::TextBox* b : boxes) before.push_back(b->Text());
        rt::Script().Start();
        press("Command1");
        EXPECT_EQ(rt::Script().Messages(),
                  QStringList{"Rod Length must be greater than half the Stroke plus the Wrist Pin Offset"})
            << c.rod << " " << c.offset;
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            if (Own_Results_Of_Intake_Close_DCR().contains(boxes[i]->objectName())) {
                EXPECT_EQ(boxes[i]->Text(), "") << boxes[i]->objectName().toStdString();
                continue;
            }
            Expect_Same_Figure(boxes[i], before[size_t(i)],
                                     std::string(c.rod) + " " + c.offset + " " + boxes[i]->objectName().toStdString());
        }
    }
    // Just longer: the search answers.
    type({{"Text4", "1.7"}, {"Text22", "0.05"}});
    rt::Script().Start();
    press("Command1");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

TEST_F(Gauge_Window, EveryButtonThatFollowsThePistonNeedsARodLongerThanTheCrankAndOffset) {
    // Stroke 3.25: crank radius 1.625. Each button that works from the piston's
    // motion refuses a rod not longer than it plus the offset, before it computes:
    // one message, its own results empty, every other box and the shared results
    // as they were.
    const struct {
        const char* rod;
        const char* offset;
    } cases[] = {{"1.0", "0.05"}, {"1.675", "0.05"}, {"1.675", "-0.05"}, {"1.5", "0"}};
    const char* const buttons[] = {"Command18", "Command8", "Command19", "Command9", "Command7",
                                   "Command1",  "Command2", "Command6",  "Command5"};
    for (const char* button : buttons) {
        for (const auto& c : cases) {
            type({{"Text4", c.rod}, {"Text22", c.offset}});
            std::vector<QString> before;
            const auto boxes = w().findChildren<rt::TextBox*>();
            for (rt::TextBox* b : boxes) before.push_back(b->Text());
            const double closing = Shared.Intake_Close;
            const int curves = Shared.Curve_Count;
            rt::Script().Start();
            press(button);
            EXPECT_EQ(rt::Script().Messages(),
                      QStringList{"Rod Length must be greater than half the Stroke plus the Wrist Pin Offset"})
                << button << " " << c.rod << " " << c.offset;
            for (qsizetype i = 0; i < boxes.size(); ++i) {
                if (Own_Results(button).contains(boxes[i]->objectName())) {
                    EXPECT_EQ(boxes[i]->Text(), "") << boxes[i]->objectName().toStdString();
                    continue;
                }
                Expect_Same_Figure(boxes[i], before[size_t(i)],
                                         std::string(button) + " " + c.rod + " " + c.offset + " " +
                                             boxes[i]->objectName().toStdString());
            }
            EXPECT_EQ(Shared.Intake_Close, closing) << button;
            EXPECT_EQ(Shared.Curve_Count, curves) << button;
        }
        // Just longer: the button computes without a word.
        type({{"Text4", "1.7"}, {"Text22", "0.05"}});
        rt::Script().Start();
        press(button);
        EXPECT_TRUE(rt::Script().Messages().isEmpty()) << button;
        type({{"Text4", "5.7"}, {"Text22", "0.0"}, {"Text36", "95.5"}, {"Text17", "13.5"}, {"Text35", "165.5"},
              {"Text45", "7.432"}});
    }
}

TEST_F(Gauge_Window, RatioFromTheReadingHeldWhenTheReadingBoxIsEmpty) {
    // "CR Comp Ga&uge" (and its DOS variant) with an empty reading box computes from
    // the reading held, as "Compress &Gauge" computes from the ratio held: the ratio
    // of the reading the gauge button found is the ratio it started from.
    const struct {
        const char* gauge_button;
        const char* ratio_button;
    } cases[] = {{"Command18", "Command19"}, {"Command8", "Command9"}};
    for (const auto& c : cases) {
        type({{"Text17", "11.25"}});
        press(c.gauge_button);
        const double reading = Shared.Compression_Gauge;
        const QString octane = text("Text5"), shown = text("Text35");
        ASSERT_NE(octane, "") << c.gauge_button;
        type({{"Text35", ""}, {"Text17", "9"}, {"Text5", ""}});
        press(c.ratio_button);
        EXPECT_NEAR(num("Text17"), 11.25, 1e-4) << c.ratio_button;
        EXPECT_NEAR(Shared.Compression_Ratio, 11.25, 1e-4) << c.ratio_button;
        EXPECT_EQ(text("Text5"), octane) << c.ratio_button;
        EXPECT_EQ(text("Text35"), shown) << c.ratio_button << ": the reading used is shown again";
        EXPECT_DOUBLE_EQ(Shared.Compression_Gauge, reading) << c.ratio_button;
    }
}

TEST_F(Gauge_Window, IntakeClosingForAGaugeReading) {
    press("Command2");
    EXPECT_EQ(w().DOS_Flag, 0);
    EXPECT_NEAR(num("Text36"), 104.5198, 2e-4);
    EXPECT_EQ(text("Text35"), "165.5") << "the box keeps the reading entered";
    EXPECT_NEAR(Shared.Compression_Gauge, 165.5, 0.01) << "the gauge calculation at that closing";
    EXPECT_NEAR(num("Text45"), std::pow(165.5 / (29.92 * units::factor::PSI_Per_Inch_Mercury), 1 / 1.29), 1e-4);
    // A reading at or below the inlet pressure has no closing: the boxes stay.
    type({{"Text35", "10"}, {"Text36", "95.5"}});
    const QString dcr = text("Text45");
    press("Command2");
    EXPECT_EQ(text("Text36"), "95.5");
    EXPECT_EQ(text("Text45"), dcr);
    // The DOS variant follows "IC PSI - DOS".
    w().Check2->Set_Value(1);
    type({{"Text35", "165.5"}});
    press("Command2");
    EXPECT_EQ(w().DOS_Flag, 1);
    EXPECT_LT(num("Text36"), 104.5198) << "a reading above the inlet pressure needs more trapped charge";
}

TEST_F(Gauge_Window, MetricThereAndBack) {
    press("Command18");
    const QString octane = text("Text5"), dcr = text("Text45");
    w().Check1->Set_Value(1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    struct Case {
        const char* box;
        double metric, tol;
    };
    const Case cases[] = {
        {"Text1", 101.6, 1e-9},         {"Text3", 82.55, 1e-9},          {"Text4", 144.78, 1e-9},
        {"Text30", 29.92 * units::factor::Millibar_Per_Inch_Mercury, 1e-3}, {"Text31", (80 - 32) * 5.0 / 9, 1e-5},
        {"Text35", 199.4778 * units::factor::CM_Mercury_Per_PSI, 2e-3}, {"Text6", (120 - 32) * 5.0 / 9, 1e-5}, {"Text2", (170 - 32) * 5.0 / 9, 1e-5},
        {"Text8", 1.703573 * 25.4, 1e-4},
    };
    for (const Case& c : cases) EXPECT_NEAR(num(c.box), c.metric, c.tol) << c.box;
    EXPECT_NEAR(Shared.Compression_Gauge, 199.4778 * units::factor::CM_Mercury_Per_PSI, 2e-3);
    // The same engine in metric units: the same ratio and octane, the volumes in cc.
    press("Command18");
    EXPECT_NEAR(num("Text45"), Num(dcr), 1e-5);
    EXPECT_NEAR(num("Text5"), Num(octane), 1e-4);
    EXPECT_NEAR(num("Text12"), 669.2592, 2e-3);
    EXPECT_NEAR(num("Text7"), 350.8098, 2e-3);
    EXPECT_NEAR(num("Text35"), 199.4778 * units::factor::CM_Mercury_Per_PSI, 5e-3);
    // And back.
    w().Check1->Set_Value(0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    const std::pair<const char*, double> back[] = {{"Text1", 4},  {"Text3", 3.25},    {"Text30", 29.92},
                                                   {"Text31", 80}, {"Text35", 199.4778}, {"Text6", 120}};
    // Up to the rounding of the eight-character boxes.
    for (auto [box, v] : back) EXPECT_NEAR(num(box), v, 5e-4) << box;
    // Quit and the title-bar close clear a ticked box, back to US units, and hide the window.
    for (int close = 0; close < 2; ++close) {
        w().Show();
        w().Check1->Set_Value(1);
        if (close == 0) press("subend");
        else w().Title_Bar_Close();
        EXPECT_EQ(w().Check1->Value(), 0) << close;
        EXPECT_EQ(Shared.Metric_Flag, 0) << close;
        EXPECT_FALSE(w().isVisible()) << close;
        EXPECT_TRUE(rt::Is_Loaded<Form12>()) << close;
        EXPECT_EQ(w().Base_Exponent, 1.0) << "the exponent stays with the window";
    }
}

TEST_F(Gauge_Window, GraphFirstLimitsAndPointsOfEveryKind) {
    // Worked by hand for 13.5:1, 95.5 ABDC, 29.92 inHg, 80 F, 5 %, 165.5 psi, 10 degrees:
    //  1: CR at 140 ABDC = 6.432 x 3.25 / 0.476702 + 1 = 44.85;
    //  2: dry inlet 14.67003 psi, 13.5^1.29 x 14.67003 - 14.67003 + 9.99999 -> 410;
    // 14: octane of 410 psi = 138 -> 140, and 140 / 30 -> 30 below;
    //  3, 4: 7.552204^1.29 x 19.646168 - 19.646168 = 247.0 -> 250;
    //  7: 13.5^1.29 x 14.69533 = 422.0 -> 430;
    // 11: 14.69533 x (13.5^1.29 - 1) x 0.45 = 183.3 -> 180, x 1.35 = 549.9 -> 550;
    //  9: 165.5 x 4 pi = 2079.7; 10, 12: x 0.40 x 3.25 / 24 = 112.7; 13: 112 x 0.4 -> 450.
    struct Case {
        int kind;
        double xl, xh, yl, yh;
        size_t points;
    };
    const Case cases[] = {
        {0, 0, 180, 0, 14, 1802},   {1, 0, 140, 7, 45, 1802},    {2, 0, 180, 0, 410, 1802},
        {3, 7, 20, 0, 250, 2502},   {4, 15, 41, 0, 250, 2502},   {5, 20, 31, 50, 180, 1100},
        {6, 0, 140, 5, 25, 2000},   {7, 0, 180, 0, 430, 1801},   {8, 0, 180, 0, 165, 1701},
        {9, 0, 180, 0, 2079, 1701}, {10, 0, 180, 0, 112, 1701},  {11, 0.45, 1.35, 180, 550, 19},
        {12, 0, 180, 0, 112, 1701}, {13, 0, 180, 0, 450, 1701},  {14, 0, 180, 30, 140, 1802},
    };
    for (const Case& c : cases) {
        // The curves of kinds 2, 3, 4 and 14 leave the reading at their last point,
        // and its box shows it: each kind starts from the reading worked by hand.
        type({{"Text35", "165.5"}});
        graph_first(c.kind);
        EXPECT_DOUBLE_EQ(Shared.Graph_XLow, c.xl) << c.kind;
        EXPECT_DOUBLE_EQ(Shared.Graph_XHigh, c.xh) << c.kind;
        EXPECT_DOUBLE_EQ(Shared.Graph_YLow, c.yl) << c.kind;
        EXPECT_DOUBLE_EQ(Shared.Graph_YHigh, c.yh) << c.kind;
        EXPECT_EQ(w().Last_Curve.size(), c.points) << c.kind;
        EXPECT_EQ(Shared.Curve_Count, 0) << c.kind;
        EXPECT_EQ(Shared.Plot_Green, 255) << "the first curve is green";
        EXPECT_FALSE(Shared.Graph_Title.isEmpty()) << c.kind;
    }
}

TEST_F(Gauge_Window, GraphTitlesAndCurvesOfTheFirstGraph) {
    graph_first(0);
    EXPECT_EQ(Shared.Graph_Title, "DCR vs Intake Valve Close ABDC");
    EXPECT_EQ(w().Last_Curve.front().x, -10);
    EXPECT_EQ(w().Last_Curve.front().y, 13.5);
    graph_first(5);
    EXPECT_TRUE(Shared.Graph_Title.endsWith("     IVC = 95.5"));
    const auto at = [&](double x) {
        for (const cg::Point& p : w().Last_Curve)
            if (std::fabs(p.x - x) < 1e-6) return p.y;
        return -1.0;
    };
    EXPECT_NEAR(at(29.92), 75.48, 0.01) << "180 - 104.5198";
    EXPECT_EQ(w().DOS_Flag, 0);
    // The octane graph restores the flag for the next cam graph.
    graph_first(14);
    EXPECT_EQ(w().Octane_Graph, 0);
    EXPECT_EQ(w().DOS_Flag, 1);
    EXPECT_TRUE(Shared.Graph_Title.startsWith("Octane Requirement vs Intake Valve Close ABDC"));
    EXPECT_TRUE(Shared.Graph_Title.endsWith("  Air Temp = 120"));
    // The user's limits: the Y axis of kind 6 to 15 for a limit not above 5.
    w().Check3->Set_Value(1);
    type({{"Text13", "4"}});
    graph_first(6);
    EXPECT_EQ(Shared.Graph_YHigh, 15);
    type({{"Text13", "12"}});
    graph_first(4);
    EXPECT_EQ(Shared.Graph_XLow, 15);
    EXPECT_EQ(Shared.Graph_XHigh, 17) << "the curve runs 15 to 16; the axis keeps a unit";
    EXPECT_NEAR(w().Last_Curve.back().x, 16, 1e-6);
    // A compression ratio of 1 draws no DCR or CGP curve: it is refused (see
    // ARatioNotAboveOneIsRefusedByTheGaugeAndTheGraphsThatUseIt), and nothing is "nan".
    const size_t points = w().Last_Curve.size();
    type({{"Text17", "1"}});
    graph_first(0);
    EXPECT_EQ(w().Last_Curve.size(), points);
    graph_first(7);
    EXPECT_EQ(w().Last_Curve.size(), points);
    Expect_No_Bad_Number();
}

TEST_F(Gauge_Window, GraphPlusOneAddsColouredCurvesOverTheGraphShown) {
    graph_first(0);
    const std::vector<cg::Point> first = w().Last_Curve;
    press("Command5");
    EXPECT_EQ(Shared.Curve_Count, 1);
    EXPECT_EQ(Shared.Curve_Legend, "Bore = 4.0  Stroke = 3.25  Rod = 5.7  CR = 13.5:1   Red");
    EXPECT_EQ(w().Last_Curve.size(), first.size());
    press("Command5");
    EXPECT_EQ(Shared.Curve_Count, 2);
    EXPECT_TRUE(Shared.Curve_Legend.endsWith("Blue"));
    // Another kind draws into the plot window of the graph shown.
    w().Option1[8]->Set_Value(true);
    press("Command5");
    EXPECT_EQ(Shared.Graph_YHigh, 14);
    EXPECT_EQ(Shared.Curve_Legend,
              "Bore = 4.0  Stroke = 3.25  Rod = 5.7  CR = 13.5:1   Max Pressure = 165.5 @ 10 ATDC - k-exp = 1.0 "
              "Offset = 0.0  Cyan");
    EXPECT_EQ(w().Last_Curve.size(), 1701u);
    // The CGP/BP curve keeps the intake closing of its graph's title.
    graph_first(4);
    const std::vector<cg::Point> baro = w().Last_Curve;
    type({{"Text36", "60"}});
    press("Command5");
    ASSERT_EQ(w().Last_Curve.size(), baro.size());
    EXPECT_DOUBLE_EQ(w().Last_Curve.back().y, baro.back().y);
    // A legend box that holds no number keeps the legend before, with the new colour.
    w().Option1[2]->Set_Value(true);
    type({{"Text30", "x"}});
    const QString before = Shared.Curve_Legend;
    press("Command5");
    EXPECT_EQ(Shared.Curve_Legend, before + "Blue");
}

TEST_F(Gauge_Window, PressureCurvesFollowTheExponent) {
    struct Case {
        double k, at90;
    };
    const Case cases[] = {{1.0, 22.75}, {1.3, 12.55}};
    for (const Case& c : cases) {
        w().Base_Exponent = c.k;
        graph_first(8);
        ASSERT_EQ(w().Last_Curve.size(), 1701u);
        EXPECT_DOUBLE_EQ(w().Last_Curve[0].y, 165.5);
        EXPECT_NEAR(w().Last_Curve[800].y, c.at90, 0.01) << c.k;
    }
    // The axis factor: 9.99 degrees and 60 degrees.
    w().Base_Exponent = 1.0;
    type({{"Text10", "9.99"}});
    graph_first(10);
    EXPECT_EQ(Shared.Graph_YHigh, 101);
    type({{"Text10", "60"}});
    graph_first(10);
    EXPECT_EQ(Shared.Graph_YHigh, 312);
    // A crank angle of 0 divides by zero for the constant force: no curve.
    type({{"Text10", "0"}});
    graph_first(13);
    EXPECT_TRUE(w().Last_Curve.empty());
    // Metric: the peak in the window's unit, the cylinder pressure back in it.
    type({{"Text10", "10"}});
    w().Check1->Set_Value(1);
    graph_first(8);
    EXPECT_EQ(Shared.Graph_YHigh, std::floor(165.5 * units::factor::CM_Mercury_Per_PSI));
    EXPECT_NEAR(w().Last_Curve[800].y, 22.75 * units::factor::CM_Mercury_Per_PSI, 0.06);
}

TEST_F(Gauge_Window, AltJTakesTheScreenshotNamedCompGaug) {
    w().Show();
    QApplication::setActiveWindow(&w());
    QString shot;
    auto saved = rt::Screenshot_Handler();
    rt::Screenshot_Handler() = [&](rt::Form& f) { shot = f.Screenshot_Name; };
    QTest::keyClick(&w(), Qt::Key_J);
    EXPECT_EQ(shot, "");
    QTest::keyClick(&w(), Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shot, "");
    QTest::keyClick(&w(), Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(shot, "CompGaug");
    rt::Screenshot_Handler() = saved;
}

TEST_F(Gauge_Window, ZeroSpanLimitsDrawNothingAndNothingFails) {
    // No barometer: the inlet pressure is 0, so the VE graph's limits are 0 and 0.
    type({{"Text30", "0"}});
    graph_first(11);
    EXPECT_EQ(Shared.Graph_YLow, 0);
    EXPECT_EQ(Shared.Graph_YHigh, 0);
    EXPECT_FALSE(Graph_Has_Span());
    EXPECT_EQ(Shared.Graph_Title, "Cylinder Pressure vs VE%     IVC = 95.5") << "no base VE without inlet pressure";
    // Every kind with a box that holds no number, and again with a compression ratio of 1.
    for (const char* cr : {"x", "1"}) {
        type({{"Text17", cr}, {"Text30", "29.92"}});
        for (int kind = 0; kind < 15; ++kind) {
            graph_first(kind);
            press("Command5");
        }
    }
    Expect_No_Bad_Number();
}

TEST_F(Gauge_Window, TheMenuOpensItFilledAndTickedInMetricMode) {
    rt::the<Main>();  // start-up: the shared values' defaults
    Shared.Compression_Ratio = 10.5;
    ASSERT_TRUE(Run_Menu_Command("CompGauge"));
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(text("Text17"), "10.5");
    EXPECT_EQ(text("Text1"), "4.0");
    press("Command18");
    const double dcr = num("Text45"), octane = num("Text5"), gauge = num("Text35");
    w().subend->Press();
    // Metric from another window: the menu shows the box ticked and converts nothing twice.
    units::Switch_To(1);
    ASSERT_TRUE(Run_Menu_Command("CompGauge"));
    EXPECT_EQ(w().Check1->Value(), 1);
    EXPECT_NEAR(num("Text1"), 101.6, 1e-9);
    EXPECT_NEAR(num("Text35"), gauge * units::factor::CM_Mercury_Per_PSI, 1e-3);
    press("Command18");
    EXPECT_NEAR(num("Text45"), dcr, 1e-5);
    EXPECT_NEAR(num("Text5"), octane, 1e-4);
    Expect_No_Bad_Number();
}

TEST_F(Gauge_Window, NoRatioForAReadingNotAboveTheInletPressure) {
    // 29.92 inHg is 14.69533 psi: no compression gives less. A reading at or below
    // it (or, in the DOS variant, a reading counted from it that is not above 0)
    // has no ratio: one message, the ratio box keeps its text and value, and the
    // octane of that reading is no result. An empty box at a fresh opening holds
    // the reading 0, which nobody entered: the same.
    const struct {
        const char* button;
        const char* reading;
        const char* shown;  // the reading as the message gives it
    } cases[] = {{"Command19", "14.0", "14.0"}, {"Command19", "14.69533", "14.69533"}, {"Command19", "5", "5.0"},
                 {"Command19", "0", "0.0"},     {"Command19", "", "0.0"},              {"Command9", "0", "0.0"},
                 {"Command9", "-1", "-1.0"}};
    for (const auto& c : cases) {
        type({{"Text35", c.reading}, {"Text17", "13.5"}, {"Text5", "96.16"}});
        Shared.Compression_Ratio = 13.5;
        rt::Script().Start();
        press(c.button);
        ASSERT_EQ(rt::Script().Messages().size(), 1) << c.button << " " << c.reading;
        EXPECT_TRUE(rt::Script().Messages().front().startsWith(
            QStringLiteral("No Compression Ratio gives a Compression Gauge of ") + c.shown + ":"))
            << rt::Script().Messages().front().toStdString();
        EXPECT_EQ(text("Text17"), "13.5") << c.button << " " << c.reading;
        EXPECT_EQ(Shared.Compression_Ratio, 13.5) << c.button << " " << c.reading;
        EXPECT_EQ(text("Text5"), "") << c.button << " " << c.reading;
    }
    // A reading above the inlet pressure: the ratio and octane of the reading.
    type({{"Text35", "165.5"}});
    rt::Script().Start();
    press("Command19");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_NEAR(num("Text17"), 11.55835, 2e-5);
    EXPECT_NEAR(num("Text5"), 89.1, 1e-9);
}

TEST_F(Gauge_Window, AClosingForAGaugeReadingThatCannotBeFoundIsSaid) {
    // One good press, then inputs that give no closing: one message each, the
    // press's own results (the strokes, the volumes and the octane) empty, and no
    // other box changes (the closing and the dynamic ratio stay those of the
    // closing shown); the inputs typed back give the closing again.
    press("Command2");
    ASSERT_NEAR(num("Text36"), 104.5198, 2e-4);
    const auto boxes = w().findChildren<rt::TextBox*>();
    const struct {
        Box_Text typed;
        const char* message;
    } cases[] = {
        {{"Text35", "10"}, "No Intake Closing gives a Compression Gauge of 10.0: the reading must be greater than the "
                           "Inlet Pressure, "},
        {{"Text35", "0"}, "No Intake Closing gives a Compression Gauge of 0.0: "},
        {{"Text17", "1"}, "Comp Ratio must be greater than 1"},
        {{"Text17", "0.5"}, "Comp Ratio must be greater than 1"},
        {{"Text30", "0"}, "No Intake Closing gives a Compression Gauge reading: the Barometric Pressure must be "
                          "greater than 0."},
        {{"Text35", "999999999"}, "No Intake Closing gives a Compression Gauge of 999999999: the whole stroke "
                                  "compresses to less with this Comp Ratio."},
    };
    for (const auto& c : cases) {
        type({c.typed});
        std::vector<QString> before;
        for (rt::TextBox* b : boxes) before.push_back(b->Text());
        rt::Script().Start();
        press("Command2");
        ASSERT_EQ(rt::Script().Messages().size(), 1) << c.typed.box << " " << c.typed.text;
        EXPECT_TRUE(rt::Script().Messages().front().startsWith(QString::fromLatin1(c.message)))
            << rt::Script().Messages().front().toStdString();
        for (qsizetype i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(boxes[i]->Text(), Own_Results("Command2").contains(boxes[i]->objectName()) ? "" : before[size_t(i)])
                << c.typed.box << " " << c.typed.text << " " << boxes[i]->objectName().toStdString();
        type({{"Text35", "165.5"}, {"Text17", "13.5"}, {"Text30", "29.92"}});
    }
    // DOS: a reading counted from the inlet pressure must be above 0.
    w().Check2->Set_Value(1);
    type({{"Text35", "0"}});
    rt::Script().Start();
    press("Command2");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"No Intake Closing gives a Compression Gauge of 0.0: the reading must be greater than 0."});
    w().Check2->Set_Value(0);
    type({{"Text35", "165.5"}, {"Text36", "95.5"}});
    rt::Script().Start();
    press("Command2");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_NEAR(num("Text36"), 104.5198, 2e-4);
    EXPECT_NEAR(num("Text5"), 89.1, 0.01) << "the octane of the reading at the closing found";
}

namespace {
namespace gauge_refused_press {

// The window opened from the main menu of a program started as main() starts it,
// in US or metric units, each press's messages read after it.
class Gauge_Refused_Press : public Program_As_User {
protected:
    Form12& Open(bool metric) {
        Start();
        if (metric) Main_Menu("Metric");
        Menu("CompGauge");
        return rt::the<Form12>();
    }
};

TEST_F(Gauge_Refused_Press, ABoreOfZeroLeavesNoVolumeOfTheCylinderBesideItsRefusal) {
    // The gauge after a good press, then a bore of 0 (or one too small for the
    // swept volume's box): "Cylinder Vol @ Intake Close cc's" and "... ci" showed
    // 0.0 beside the emptied swept volume and share of it. No cylinder, no volume
    // at intake closing: the press is refused once and leaves them empty, and
    // shows no figure of its own beside the message (not even the strokes).
    for (const bool metric : {false, true})
        for (const char* bore : {"0", "0.000000001"})
            for (const char* button : {"Command18", "Command8"}) {
                SCOPED_TRACE(std::string(button) + " " + bore + (metric ? " metric" : " US"));
                Form12& f = Open(metric);
                auto* b = rt::Control<rt::CommandButton>(&f, QString::fromLatin1(button));
                ASSERT_TRUE(Said(b).isEmpty());
                for (rt::TextBox* box : {f.Text7, f.Text11, f.Text12, f.Text46})
                    ASSERT_FALSE(box->Text().isEmpty()) << box->objectName().toStdString();
                const QString travel = f.Text8->Text();
                Typed(f.Text1, QString::fromLatin1(bore));
                EXPECT_EQ(Said(b), QStringList{"Bore and Stroke must be greater than 0"});
                EXPECT_TRUE(press::Refused());
                for (rt::TextBox* box : {f.Text7, f.Text11, f.Text12, f.Text46, f.Text5})
                    EXPECT_EQ(box->Text(), "") << box->objectName().toStdString();
                EXPECT_EQ(f.Text8->Text(), "");
                EXPECT_NE(travel, "");
            }
}

}  // namespace gauge_refused_press
}  // namespace
