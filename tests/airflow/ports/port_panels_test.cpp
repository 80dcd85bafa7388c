// The "Valve Mach Sizing / Helmholtz Tuning" and "Calculators" panels of the air /
// fuel window driven through their boxes and buttons.
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPointF>
#include <QRgb>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/program.h"
#include "common/number_text.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "runtime/picture_box.h"
#include "test_support.h"

namespace {

// Types figures into two calculator panels, presses their buttons by index and compares the boxes,
// the Shared values and the plot of Form8 with worked results. A button reads its inputs from the
// boxes and writes its result into a box that other buttons read in turn, so the order of typing
// and pressing matters within a test. The failure cases rest on the same link: a calculation that
// cannot be done has to leave its result box alone, or the next button would read a bad input.
class Port_Panels : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Start_Program();
        // The window as it is built, with its design texts.
        rt::Unload<Form4>();
        rt::Flush_Unloaded();
        rt::Script().Start();
    }
    Form4& w() { return rt::the<Form4>(); }
    // Takes an index because some boxes, such as Text126, form an array under one name; -1 picks
    // the single box. A pair that does not exist marks the test as failed and returns null.
    rt::TextBox* box(const char* name, int index = -1) {
        for (rt::TextBox* b : w().findChildren<rt::TextBox*>(QString::fromLatin1(name)))
            if (b->Index == index) return b;
        ADD_FAILURE() << name << " " << index;
        return nullptr;
    }
    std::string text(const char* name, int index = -1) { return box(name, index)->Text().toStdString(); }
    // Reaches only boxes outside arrays, since no index is passed on. Entries are typed in list
    // order, so a later one for the same box wins.
    void type(const std::vector<Box_Text>& inputs) {
        for (const Box_Text& i : inputs) Typed(box(i.box), QString::fromLatin1(i.text));
    }
    // Pixels of the plot in exactly this colour.
    static int Pixels_Of(QRgb colour) {
        // The alpha byte is masked off, as the image may hold a different one from the 255 that
        // qRgb sets.
        const QImage& img = rt::the<Form8>().Picture1->Image();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
        return n;
    }
};

// The inputs are typed, the button at index is pressed, and the expected boxes are compared as
// text, so the number of decimals counts too. The field what only labels a failure.
struct Press_Case {
    const char* what;
    std::vector<Box_Text> inputs;
    const char* button;
    int index;
    std::vector<Box_Text> expected;
};

// Bore 4.0, stroke 3.48, valve 2.02, lift 0.888 at 6500 rev/min.
const std::vector<Box_Text> Engine = {
    {"Text52", "4.0"}, {"Text53", "3.48"}, {"Text54", "2.02"}, {"Text55", "0.888"}, {"Text2", "6500"}};

}  // namespace

// The cases check one another. The Mach number rises with the speed and falls with lift and valve
// size, so from 0.32217 a target of 0.5 needs 6500 x 0.5 / 0.32217 = 10088 rev/min, a lift of
// 0.888 x 0.32217 / 0.5 = 0.57217 or a valve of 2.02 x 0.32217 / 0.5 = 1.3016. Velocity times CSA
// stays the same: 404.1835 x 3.4321 / 300 = 4.6240. For the Helmholtz pair it is the speed squared
// times the length: 5900 squared x 15.0594 / 7.55 gives 8333 squared.
TEST_F(Port_Panels, MachSizingAndHelmholtzFigures) {
    const Press_Case cases[] = {
        {"Mach number", {}, "CommandF7", 0, {{"Text56", "0.32217"}, {"Text95", "373.64097"}}},
        {"RPM for Mach 0.5", {{"Text56", "0.5"}}, "CommandF7", 1, {{"Text2", "10088"}}},
        {"lift for Mach 0.5", {{"Text56", "0.5"}}, "CommandF7", 2, {{"Text55", "0.57217"}}},
        {"valve for Mach 0.5", {{"Text56", "0.5"}}, "CommandF7", 3, {{"Text54", "1.3016"}}},
        // The Mach numbers of the CSA and CD groups are held, and shown in the box's
        // format (that of "&Mach Number").
        {"Mach number through a CSA", {{"Text96", "3.4321"}}, "CommandF7", 4, {{"Text95", "404.1835"}, {"Text56", "0.33682"}}},
        {"CSA for 300 ft/s", {{"Text95", "300"}}, "CommandF7", 5, {{"Text96", "4.6240"}}},
        {"Mach number with a CD", {{"Text97", "0.321"}, {"Text98", "1"}}, "CommandF7", 6,
         {{"Text95", "767.5423"}, {"Text56", "0.68045"}}},
        {"Helmholtz RPM",
         {{"Text114", "77"}, {"Text99", "1150"}, {"Text84", "12.5"}, {"Text34", "7.55"}, {"Text96", "3.4321"}},
         "CommandF7", 9, {{"Text32", "8333"}}},
        {"Helmholtz length",
         {{"Text114", "77"}, {"Text99", "1150"}, {"Text84", "12.5"}, {"Text32", "5900"}, {"Text96", "3.4321"}},
         "CommandF7", 10, {{"Text34", "15.0594"}}},
    };
    for (const Press_Case& c : cases) {
        // A press overwrites boxes that are inputs elsewhere, such as the speed in Text2, so the
        // engine is typed again for each case. The case's own inputs follow, so that they win.
        type(Engine);
        type(c.inputs);
        w().CommandF7[size_t(c.index)]->Press();
        for (const Box_Text& e : c.expected) EXPECT_EQ(text(e.box), e.text) << c.what;
    }
    // The searches store their result unrounded; the Mach number of button 0 is shared.
    type(Engine);
    type({{"Text56", "0.5"}});
    w().CommandF7[1]->Press();
    // The box shows 10088 for the same result; Shared keeps the tenth.
    EXPECT_NEAR(Shared.RPM, 10087.8, 1e-6);
    type(Engine);
    w().CommandF7[0]->Press();
    EXPECT_NEAR(Shared.Mach_Number, 0.32217, 5e-6);
    EXPECT_TRUE(rt::Script().shown.empty());
}

// A search without a crossing or a zero divisor gives no figure: the box, which
// other buttons read as an input, keeps its text and its shared value.
TEST_F(Port_Panels, SearchWithoutACrossingKeepsItsBox) {
    type(Engine);
    type({{"Text52", "0"}, {"Text56", "0.5"}});
    // Planted after the typing and different from the 6500 in the box, so a write to either of the
    // two would be noticed.
    Shared.RPM = 1234;
    w().CommandF7[1]->Press();
    EXPECT_EQ(text("Text2"), "6500");
    EXPECT_EQ(Shared.RPM, 1234);
    type(Engine);
    // The Mach number falls as the lift grows but does not reach 0, so no lift can meet this
    // target.
    type({{"Text56", "0"}});
    Shared.Valve_Lift = 0.5;
    w().CommandF7[2]->Press();
    EXPECT_EQ(text("Text55"), "0.888");
    EXPECT_EQ(Shared.Valve_Lift, 0.5);
    type(Engine);
    // By proportion a Mach number of 12 would need a valve of about 0.054, and the search finds no
    // such size.
    type({{"Text56", "12"}});
    w().CommandF7[3]->Press();
    EXPECT_EQ(text("Text54"), "2.02");
    // Zero divisors leave the boxes as they were.
    type(Engine);
    type({{"Text96", "0"}, {"Text97", "0"}});
    w().CommandF7[4]->Press();
    // Nothing in this test has written to Text95, so it still holds the text the window was built
    // with.
    EXPECT_EQ(text("Text95"), "321");
    // The 12 is the target typed for the valve search; Engine does not include this box.
    EXPECT_EQ(text("Text56"), "12");
    w().CommandF7[6]->Press();
    EXPECT_EQ(text("Text95"), "321");
    type({{"Text84", "0.5"}, {"Text96", "3.4321"}});  // the root of a negative number
    w().CommandF7[9]->Press();
    EXPECT_EQ(text("Text32"), "5900");
    // An unreadable box keeps the quantity it last held.
    type(Engine);
    type({{"Text96", "3.4321"}});
    w().CommandF7[4]->Press();
    type({{"Text96", "abc"}});
    w().CommandF7[4]->Press();
    // The second press computes with the 3.4321 read before, so the figure comes out the same.
    EXPECT_EQ(text("Text95"), "404.1835");
}

TEST_F(Port_Panels, ButtonsDescribeThemselves) {
    w().Show();
    EXPECT_EQ(w().CommandF7[7]->text(), "Graph Mach (CD)");
    EXPECT_EQ(w().CommandF10[8]->text(), "Calculate Port cc's");
    // Sends the enter event straight to the widget, so the test depends neither on the real mouse
    // pointer nor on the layout.
    auto move_over = [](QWidget* target) {
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(target, &e);
    };
    move_over(w().CommandF7[11]);
    EXPECT_TRUE(w().Label7->isVisible());
    EXPECT_EQ(w().Label7->text(),
              "Graph Length - Port + Runner Varying CSA From Bore, Stroke, RPM (Peak Torque), CSA, Compression Ratio, "
              "and Speed of Sound.");
    move_over(w().CommandF10[9]);
    EXPECT_EQ(w().Label7->text(), "Calculate Port's CenterLine Length from it's Volume (cc's) and Average CSA.");
    for (rt::CommandButton* b : w().CommandF7) EXPECT_FALSE(b->Description.isEmpty());
    for (rt::CommandButton* b : w().CommandF10) EXPECT_FALSE(b->Description.isEmpty());
}

// The curves step through the coefficient: 0.161, then 0.201, and four steps of 0.04 from the
// first reach the typed 0.321, the fifth of nine. By proportion from the Mach number of 0.68045 at
// 0.321 and 6500 rev/min, the first curve already stands at about 1.04 at 5000, over the top of
// the scale, while the second starts near 0.84. That is why red is looked for and not green.
TEST_F(Port_Panels, CoefficientOfDischargeGraphs) {
    type(Engine);
    type({{"Text97", "0.321"}, {"Text98", "1"}});
    w().CommandF7[7]->Press();
    EXPECT_EQ(Shared.Graph_XLow, 5000);
    EXPECT_EQ(Shared.Graph_XHigh, 8000);
    EXPECT_EQ(Shared.Graph_YHigh, 1.0);
    EXPECT_EQ(Shared.Curve_Count, 9) << "a colour step after each of the nine curves";
    EXPECT_EQ(Shared.Graph_Title, "Bore = 4.0  Stroke = 3.48  Valve Size = 2.02  C D   = 0.161  Green");
    EXPECT_EQ(rt::the<Form8>().Label8->Caption(), "Mach Number");
    EXPECT_EQ(rt::the<Form8>().Label9->Caption(), "RPM");
    EXPECT_TRUE(rt::the<Form8>().isVisible());
    // The first (green) curve, at a coefficient of 0.161, runs above Mach 1; the red one at 0.201 shows.
    EXPECT_GT(Pixels_Of(qRgb(255, 0, 0)), 0) << "the second curve";
    EXPECT_GT(Pixels_Of(qRgb(163, 163, 163)), 0) << "the operating point";
    EXPECT_EQ(Shared.Report_Text, "");
    w().CommandF7[8]->Press();
    // The second button plots velocity where the first plots the Mach number, so the scale ends at
    // 1130 and not at 1.0.
    EXPECT_EQ(Shared.Graph_YHigh, 1130);
    EXPECT_EQ(rt::the<Form8>().Label4->Caption(), "<--- Velocity");
    EXPECT_TRUE(w().cursor().shape() != Qt::WaitCursor);
}

TEST_F(Port_Panels, CoefficientOfDischargeLegendsStandInOneBlock) {
    type(Engine);
    type({{"Text97", "0.321"}, {"Text98", "1"}});
    for (int button : {7, 8}) {
        // A new log for each graph, so the count of nine below is for one press only.
        std::vector<rt::PictureBox::Printed_Text> log;
        rt::PictureBox& pic = *rt::the<Form8>().Picture1;
        pic.Print_Log = &log;
        w().CommandF7[size_t(button)]->Press();
        // The picture box outlives the log, so the pointer has to be cleared before the log goes
        // out of scope.
        pic.Print_Log = nullptr;
        std::vector<rt::PictureBox::Printed_Text> legends;
        for (const auto& p : log)
            if (p.Text.contains(QStringLiteral("  -  C D = "))) legends.push_back(p);
        // Stops the test on a wrong count, since the lines below index the first two legends.
        ASSERT_EQ(legends.size(), 9u) << button;
        EXPECT_EQ(legends[0].Text, "Green  -  C D = 0.161");
        // One line under the other at the left edge, the first above the second,
        // in the rows after the title lines (not under the X labels).
        const double step = legends[1].Y - legends[0].Y;
        // Without this check, nine legends printed on top of one another would pass the spacing
        // test with a step of 0.
        EXPECT_GT(step, 0) << button;
        for (size_t i = 0; i < legends.size(); ++i) {
            EXPECT_DOUBLE_EQ(legends[i].X, 10) << button << " " << i;
            EXPECT_NEAR(legends[i].Y, legends[0].Y + double(i) * step, 1e-6) << button << " " << i;
        }
        // Five rows of the same height lie above the first legend.
        EXPECT_NEAR(legends[0].Y, 5 * step, 1e-6) << "the row after the title lines";
    }
}

TEST_F(Port_Panels, HelmholtzGraph) {
    type(Engine);
    type({{"Text114", "77"}, {"Text99", "1150"}, {"Text84", "12.5"}, {"Text32", "5900"}, {"Text96", "3.4321"}});
    // An arbitrary count other than 0, so that both a reset and a step would be seen.
    Shared.Curve_Count = 3;
    w().CommandF7[11]->Press();
    // The axis starts at 0.9 times the length that button 10 gives for the same entries, about
    // 13.5535. That length is known here to four decimals only, hence the wider tolerance than for
    // the CSA, which is typed exactly.
    EXPECT_NEAR(Shared.Graph_XLow, 15.0594 * 0.9, 1e-4);
    EXPECT_NEAR(Shared.Graph_YHigh, 3.4321 * 1.1, 1e-12);
    EXPECT_EQ(Shared.Curve_Count, 3) << "no legend, no colour step";
    EXPECT_EQ(rt::the<Form8>().Label9->Caption(), "Length");
    EXPECT_GT(Pixels_Of(qRgb(0, 255, 0)), 0);
    // A CSA of 0: grid and titles only.
    type({{"Text96", "0"}});
    w().CommandF7[11]->Press();
    // The curve of the first press has to be gone as well, so the plot must have been cleared.
    EXPECT_EQ(Pixels_Of(qRgb(0, 255, 0)), 0);
    EXPECT_TRUE(Shared.Graph_Title.startsWith("Bore = 4.0  Stroke = 3.48  CR = 12.5"));
    EXPECT_TRUE(rt::the<Form8>().isVisible());
}

TEST_F(Port_Panels, PortCalculators) {
    // The result boxes' design texts before any calculation.
    EXPECT_EQ(text("Text100"), "2.9129");
    EXPECT_EQ(text("Text119"), "23.52");
    EXPECT_EQ(text("Text126", 0), "1.914");
    EXPECT_EQ(text("Text126", 2), "1.854");
    // Hand figures behind the cases: air speed is flow x 2.4 / CSA, so 312 x 2.4 / 2.7 = 277.3333,
    // and the next two buttons solve the same relation for flow and for CSA. Volume is area x
    // length x 16.387064 cubic centimetres per cubic inch, so 2 x 5 gives 163.8706, and the last
    // case turns that back into a length of 5.
    const Press_Case cases[] = {
        {"port CSA", {}, "CommandF10", 0, {{"Text100", "2.8766"}}},
        {"average CSA", {}, "CommandF10", 1, {{"Text111", "1.9542"}}},
        {"air speed", {{"Text101", "312"}, {"Text112", "2.7"}}, "CommandF10", 2, {{"Text102", "277.3333"}}},
        {"flow", {{"Text102", "300"}, {"Text112", "2.4"}}, "CommandF10", 3, {{"Text101", "300.0000"}}},
        {"CSA from flow", {{"Text101", "300"}, {"Text102", "240"}}, "CommandF10", 4, {{"Text112", "3.0000"}}},
        {"taper", {}, "CommandF10", 5, {{"Text117", "2.43665"}, {"Text119", "23.52127"}}},
        {"large end back", {{"Text117", "2.43665"}}, "CommandF10", 7, {{"Text116", "4.0"}}},
        {"length for a taper", {{"Text116", "4.0"}, {"Text117", "2.436"}}, "CommandF10", 6,
         {{"Text118", "23.50626"}, {"Text119", "23.52752"}}},
        {"volume", {{"Text111", "2"}, {"Text110", "5"}}, "CommandF10", 8, {{"Text103", "163.8706"}}},
        {"length", {{"Text103", "163.87064"}, {"Text111", "2"}}, "CommandF10", 9, {{"Text110", "5.0000"}}},
    };
    // Nothing is reset between these cases: a box that a case does not type keeps what the window
    // or an earlier case put there, so their order matters.
    for (const Press_Case& c : cases) {
        type(c.inputs);
        w().CommandF10[size_t(c.index)]->Press();
        for (const Box_Text& e : c.expected) EXPECT_EQ(text(e.box), e.text) << c.what;
    }
    // The diameters of the circles of equal area, one per group.
    type({{"Text103", "165.5"}, {"Text110", "5.168"}});
    // The volume cases left other figures in Text103 and Text110, so both were typed again before
    // the averages are taken: 165.5 / 16.387064 / 5.168 = 1.9542.
    w().CommandF10[0]->Press();
    w().CommandF10[1]->Press();
    type({{"Text101", "312"}, {"Text112", "2.7"}});
    w().CommandF10[2]->Press();
    // The diameter is the root of 4 x area / pi: an area of 2.8766 gives 1.9138, 1.9542 gives
    // 1.5774 and 2.7 gives 1.8541.
    EXPECT_EQ(text("Text126", 0), "1.9138");
    EXPECT_EQ(text("Text126", 1), "1.5774");
    EXPECT_EQ(text("Text126", 2), "1.8541");
    // A zero length or area leaves the diameter empty and the typed result as it was.
    type({{"Text110", "0"}});
    w().CommandF10[1]->Press();
    EXPECT_EQ(text("Text111"), "1.9542");
    // The typed area may stay, being an input too, but a diameter left over from the last
    // calculation would look like a result of this one.
    EXPECT_EQ(text("Text126", 1), "");
    type({{"Text102", "0"}});
    w().CommandF10[4]->Press();
    EXPECT_EQ(text("Text112"), "2.7");
    EXPECT_EQ(text("Text126", 2), "");
    // Goes through the text boxes of the whole window, so that a division by zero shows up even in
    // a box not named above.
    for (rt::TextBox* b : w().findChildren<rt::TextBox*>()) {
        EXPECT_FALSE(b->Text().contains("inf", Qt::CaseInsensitive)) << b->objectName().toStdString();
        EXPECT_FALSE(b->Text().contains("nan", Qt::CaseInsensitive)) << b->objectName().toStdString();
    }
}
