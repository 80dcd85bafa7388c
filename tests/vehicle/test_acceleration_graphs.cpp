// The graphs of the acceleration run: what the run hands the plotter by graph
// code, the graph limits and titles of the buttons, and "Graph Plus".
#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "grapher/grapher_window.h"
#include "runtime/picture_box.h"
#include "test_support.h"
#include "vehicle/acceleration_run.h"
#include "vehicle/acceleration_window.h"

namespace {

const double Rpm[11] = {5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000, 9500, 10000};
const double Torque[11] = {700, 720, 750, 780, 810, 840, 820, 815, 780, 737, 685};

Acceleration_Inputs Car(int kind) {
    Acceleration_Inputs in;
    in.Graph_Kind = kind;
    in.Table_RPM = Rpm;
    in.Table_Torque = Torque;
    in.Table_Count = 11;
    in.Rear_Gear_Ratio = 4.1;
    in.Tire_Diameter = 28;
    in.Tire_Rolling_Radius = 13.75;
    in.Car_Weight = 2350;
    in.Coefficient_of_Drag = 0.34;
    in.Frontal_Area = 19.4;
    in.Rolling_Coefficient = 0.015;
    in.Coefficient_of_Mu = 5;
    in.Launch_RPM = 5200;
    in.Percent_Rear_End_Power_Loss = 6.5;
    const double ratios[3] = {3.25, 2.25, 1.25};
    for (size_t i = 0; i < 3; ++i) in.Trans_Ratios[i] = ratios[i];
    in.Shift_RPM.fill(9000);
    in.Shift_Time.fill(0.05);
    in.Power_Loss.fill(6);
    return in;
}

// Records the points of each gear.
struct Recorder : Run_Plotter {
    std::vector<std::vector<std::pair<double, double>>> gears;
    std::vector<std::pair<double, double>> before_first_gear, coast;
    void Gear_Start(const Acceleration_Run&, int) override { gears.emplace_back(); }
    void Step(Acceleration_Run& r) override {
        (gears.empty() ? before_first_gear : gears.back()).emplace_back(r.RPM, r.Run_Time);
    }
    void Coast_Point(double t, double g) override { coast.emplace_back(t, g); }
};

}  // namespace

TEST(Acceleration_Run_Graphs, SweepKindsRunEveryGearOverTheWholeTable) {
    Recorder rec;
    const Acceleration_Result r = Acceleration_Run::Run(Car(1), &rec);
    EXPECT_EQ(r.Rows, 0) << "no table rows in a graph run";
    ASSERT_EQ(rec.gears.size(), 3u);
    EXPECT_TRUE(rec.before_first_gear.empty()) << "kind 1 draws no launch steps";
    for (const auto& g : rec.gears) {
        ASSERT_FALSE(g.empty());
        EXPECT_NEAR(g.front().first, 5000, 2) << "from the first row";
        EXPECT_NEAR(g.back().first, 10000, 2) << "to the last row, whatever the shift RPM";
    }
    EXPECT_DOUBLE_EQ(r.Launch_RPM, 5000) << "sweeps launch at the table's first RPM";
}

TEST(Acceleration_Run_Graphs, TimeKindsFollowTheRun) {
    Recorder rec;
    const Acceleration_Result r = Acceleration_Run::Run(Car(2), &rec);
    EXPECT_DOUBLE_EQ(r.Launch_RPM, 5200);
    EXPECT_FALSE(rec.before_first_gear.empty()) << "kind 2 draws the launch";
    ASSERT_EQ(rec.gears.size(), 3u);
    EXPECT_LE(rec.gears[0].back().first, 9000 + 2) << "shifts at the shift RPM";
    EXPECT_GT(rec.gears[1].front().first, 6000) << "the next gear starts at the speed of the shift";
    // The coast-down follows only when asked and only after a run within 1260 ft.
    EXPECT_TRUE(rec.coast.empty());
    Acceleration_Inputs short_run = Car(2);
    short_run.Coast_After_Graph = true;
    short_run.Trans_Ratios[1] = 0;
    Recorder rec2;
    Acceleration_Run::Run(short_run, &rec2);
    ASSERT_FALSE(rec2.coast.empty());
    EXPECT_LT(rec2.coast.front().second, 0) << "negative G's";
}

// ---------------------------------------------------------------- the buttons

namespace {

class Run_Graph_Buttons : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Set_Shared_Defaults();
        Shared.Tire_Diameter = 28;
    }
    // Pixels of the plot that are not its background.
    static int Drawn(QRgb background) {
        const QImage& img = rt::the<Form8>().Picture1->Image();
        int n = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                if (img.pixel(x, y) != background) ++n;
        return n;
    }
};

}  // namespace

TEST_F(Run_Graph_Buttons, GearTitlesOfTheGearTrain) {
    Form13& f = rt::the<Form13>();
    f.Set_Gear_Titles();
    EXPECT_EQ(Shared.Graph_Title, "RGR = 4.1  TD = 28.0  T1 = 3.25  T2 = 2.25  T3 = 1.25  T4 = 1.0  T5 = 0.87");
    EXPECT_EQ(Shared.Graph_Title2, "");
    f.Check1->Set_Value(1);
    f.Check2->Set_Value(1);
    f.Text2[6]->Set_Text("0.7");
    f.Set_Gear_Titles();
    // The slip box shows the slip the program holds.
    EXPECT_TRUE(Shared.Graph_Title.startsWith("CS = 3.25%  PD = 2.0  RGR = 4.1")) << Shared.Graph_Title.toStdString();
    EXPECT_EQ(Shared.Graph_Title2, "  T7 = 0.7");
}

TEST_F(Run_Graph_Buttons, LimitsFromTheTableAndTheBoxes) {
    Form13& f = rt::the<Form13>();
    f.Text7->Set_Text("10");
    f.Text39->Set_Text("9000");
    f.Command1->Press();
    EXPECT_EQ(f.Graph_Kind, 1);
    EXPECT_EQ(Shared.Graph_XLow, 5000);
    EXPECT_EQ(Shared.Graph_XHigh, 10000);
    EXPECT_EQ(Shared.Graph_YLow, 0);
    EXPECT_EQ(Shared.Graph_YHigh, 9000);
    EXPECT_EQ(rt::the<Form8>().Label9->Caption(), "RPM");
    EXPECT_EQ(rt::the<Form8>().Label8->Caption(), "Wheel Torque");
    EXPECT_EQ(rt::the<Form8>().Label4->Caption(), "<--- Wheel Torque");
    EXPECT_GT(Drawn(rt::the<Form8>().Picture1->Image().pixel(0, 0)), 0);

    f.Text7->Set_Text("5");
    f.Text39->Set_Text("3");
    f.Check8->Set_Value(1);
    f.Command2->Press();
    EXPECT_EQ(Shared.Graph_XHigh, 5);
    EXPECT_EQ(Shared.Graph_YLow, -0.5) << "Coast G's";
    EXPECT_EQ(rt::the<Form8>().Label3->Caption(), "<--- Time in Sec.");

    f.Command6->Press();
    EXPECT_EQ(Shared.Graph_YHigh, 10000) << "RPM up to the table's last row";
    f.Command30->Press();
    EXPECT_EQ(rt::the<Form8>().Label4->Caption(), "<--- RPS Rate");
    EXPECT_EQ(rt::the<Form8>().Label8->Caption(), "RPS Acceleration Rate");
    // Limits the aero graph's runs reach into (at 5 MPH and 3 HP nothing of them
    // would show, and the button would say so, as the two graphs before did).
    f.Text7->Set_Text("200");
    f.Text39->Set_Text("400");
    rt::Script().Start();
    f.Command4->Press();
    EXPECT_EQ(f.Graph_Kind, 11) << "four runs, the total drag last";
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
}

// A run that lies outside the graph's limits (MPH/ET at the boxes' design 10 and
// 10: the first step is at 5 MPH, the next beyond 10) draws nothing to see: the
// button says so, with what the run reaches; limits that hold the run draw it
// and say nothing.
TEST_F(Run_Graph_Buttons, ARunOutsideTheGraphsLimitsIsSaidSo) {
    Form13& f = rt::the<Form13>();
    ASSERT_EQ(f.Text7->Text(), "10");
    ASSERT_EQ(f.Text39->Text(), "10");
    rt::Script().Start();
    f.Command5->Press();  // "MPH/ET"
    ASSERT_EQ(rt::Script().Messages().size(), 1) << rt::Script().Messages().join("\n").toStdString();
    const QString said = rt::Script().Messages().front();
    EXPECT_TRUE(said.startsWith("The run lies outside the graph's limits: it reaches ")) << said.toStdString();
    EXPECT_TRUE(said.contains(" MPH and ")) << said.toStdString();
    EXPECT_TRUE(said.contains(" ET.")) << said.toStdString();

    f.Text7->Set_Text("200");
    f.Text39->Set_Text("20");
    rt::Script().Start();
    f.Command5->Press();
    EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join("\n").toStdString();
    EXPECT_GT(Drawn(rt::the<Form8>().Picture1->Image().pixel(0, 0)), 0);
}

TEST_F(Run_Graph_Buttons, GraphPlusRepeatsTheLastGraph) {
    Form13& f = rt::the<Form13>();
    f.Command19->Press();
    EXPECT_EQ(f.Graph_Kind, 0) << "nothing to repeat";
    f.Command1->Press();
    f.Command19->Press();
    EXPECT_EQ(f.Graph_Kind, 101);
    const int after_first = Shared.Curve_Count;
    EXPECT_GT(after_first, 5);
    f.Command19->Press();
    EXPECT_EQ(f.Graph_Kind, 101) << "the code stays";
    EXPECT_GT(Shared.Curve_Count, after_first) << "the next colours of the cycle";
}

TEST_F(Run_Graph_Buttons, AeroDragRefusedOnceBeforeAnyGraphStarts) {
    // "Aero &Drag HP" runs four kinds over the same inputs: inputs the run refuses
    // are said once, and the graph shown stays as it was.
    Form13& f = rt::the<Form13>();
    f.Command1->Press();
    ASSERT_EQ(rt::the<Form8>().Label8->Caption(), "Wheel Torque");
    const Box_Text refused[] = {{"Text42", "6"}, {"Text2", "0"}};
    for (const Box_Text& b : refused) {
        rt::TextBox* box = QByteArray(b.box) == "Text2" ? f.Text2[0] : f.Text42;
        const QString was = box->Text();
        box->Set_Text(QString::fromLatin1(b.text));
        rt::Script().Start();
        f.Command4->Press();
        EXPECT_EQ(rt::Script().Messages().size(), 1) << b.box << " " << b.text;
        EXPECT_EQ(rt::the<Form8>().Label8->Caption(), "Wheel Torque") << "no graph started";
        EXPECT_EQ(f.Graph_Kind, 1) << b.box;
        box->Set_Text(was);
    }
    // Limits the runs reach into (at the design 10 MPH and 10 HP nothing of them
    // would show, and the button would say so).
    f.Text7->Set_Text("200");
    f.Text39->Set_Text("400");
    rt::Script().Start();
    f.Command4->Press();
    EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join("\n").toStdString();
    EXPECT_EQ(f.Graph_Kind, 11) << "four runs, the total drag last";
    EXPECT_EQ(rt::the<Form8>().Label8->Caption(), "Aero Drag HP");
    EXPECT_GT(Drawn(rt::the<Form8>().Picture1->Image().pixel(0, 0)), 0);
}
