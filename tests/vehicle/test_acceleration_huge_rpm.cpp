// A torque table whose RPMs lie near 1e14, where a four-hundredth of a small
// interval is below the spacing of doubles: the run's RPM sub-steps would add
// nothing. Every run ends at such an interval with one message, and every
// button of the acceleration window returns.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "paramfile/param_file.h"
#include "test_support.h"
#include "vehicle/acceleration_run.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/cvt_run.h"

namespace {
namespace test_acceleration_huge_rpm {

// ---------------------------------------------------------------- the step check

struct Step_Case {
    double from, to, step;
    bool advances;
    const char* name;
};

class RPM_Steps : public ::testing::TestWithParam<Step_Case> {};

// The answer, and for a step that advances, a loop that adds it leaves the
// interval within twice its count of sub-steps.
TEST_P(RPM_Steps, AStepAdvancesExactlyWhenEverySumMovesOn) {
    const Step_Case c = GetParam();
    EXPECT_EQ(RPM_Step_Advances(c.from, c.to, c.step), c.advances);
    if (!c.advances) return;
    const double sub_steps = std::ceil((c.to - c.from) / c.step);
    double x = c.from;
    long n = 0;
    while (!(x > c.to) && n <= 2 * sub_steps + 2) {
        const double next = x + c.step;
        ASSERT_GT(next, x) << "at " << x;
        x = next;
        ++n;
    }
    EXPECT_GT(x, c.to);
}

const double Inf = std::numeric_limits<double>::infinity();
const Step_Case Step_Cases[] = {
    {5000, 5500, 500.0 / 400, true, "TableRpms"},
    {0, 1, 1.0 / 400, true, "FromZero"},
    {-20, -10, 10.0 / 400, true, "BelowZero"},
    {1e14, 1e14 + 1, 1.0 / 400, false, "HugeRpmsOneApart"},
    {1e14, 1e14 + 1, 1.0 / 200, false, "HugeRpmsAtTheLaunch"},
    {1e14, 1e14 + 2, 2.0 / 400, false, "HugeRpmsTwoApart"},
    // A step above half the spacing moves each sum on by one double (0.015625).
    {1e14, 1e14 + 4, 4.0 / 400, true, "HugeRpmsFourApart"},
    {1e14, 1e14 + 1000, 1000.0 / 400, true, "HugeRpmsFarApart"},
    {-1e14 - 1, -1e14, 1.0 / 400, false, "HugeBelowZero"},
    {5000, 5500, 0, false, "NoStep"},
    {5000, 5500, -1, false, "StepBack"},
    {5000, Inf, 1e300, false, "NoEnd"},
};
INSTANTIATE_TEST_SUITE_P(Intervals, RPM_Steps, ::testing::ValuesIn(Step_Cases),
                         [](const ::testing::TestParamInfo<Step_Case>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- the runs

const double Huge_RPM[3] = {1e14, 1e14 + 1, 1e14 + 2};
const double Huge_Torque[3] = {400, 410, 410};

Acceleration_Inputs Car_On(const double* rpm, const double* torque, int rows) {
    Acceleration_Inputs in;
    in.Table_RPM = rpm;
    in.Table_Torque = torque;
    in.Table_Count = rows;
    in.Rear_Gear_Ratio = 4.1;
    in.Tire_Diameter = 28.0;
    in.Tire_Rolling_Radius = 13.75;
    in.Car_Weight = 2350;
    in.Coefficient_of_Drag = 0.34;
    in.Frontal_Area = 19.4;
    in.Rolling_Coefficient = 0.015;
    in.Coefficient_of_Mu = 1.5;
    in.Launch_RPM = 1e14;
    const double ratios[4] = {3.25, 2.25, 1.25, 1.00};
    for (int i = 0; i < 4; ++i) in.Trans_Ratios[size_t(i)] = ratios[i];
    in.Shift_RPM.fill(9000);
    in.Shift_Time.fill(0.05);
    return in;
}

struct Run_Case {
    int kind;
    double launch;
};
class Huge_RPM_Runs : public ::testing::TestWithParam<Run_Case> {};

// The report and every graph kind, launched inside the table and below it: the
// run returns, ended at the interval, and says so once.
TEST_P(Huge_RPM_Runs, EndAtTheIntervalWithOneMessage) {
    Acceleration_Inputs in = Car_On(Huge_RPM, Huge_Torque, 3);
    in.Graph_Kind = GetParam().kind;
    in.Launch_RPM = GetParam().launch;
    const Acceleration_Result r = Acceleration_Run::Run(in);
    EXPECT_TRUE(r.RPM_Steps_Stalled);
    EXPECT_TRUE(r.Ended_By_Fault);
    EXPECT_EQ(std::count(r.Messages.begin(), r.Messages.end(), RPM_Step_Message()), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Huge_RPM_Runs,
                         ::testing::Values(Run_Case{0, 1e14}, Run_Case{0, 5200}, Run_Case{1, 0}, Run_Case{2, 1e14},
                                           Run_Case{3, 0}, Run_Case{4, 0}, Run_Case{5, 0}, Run_Case{6, 0},
                                           Run_Case{7, 0}, Run_Case{9, 0}, Run_Case{10, 0}, Run_Case{11, 0},
                                           Run_Case{12, 0}, Run_Case{20, 0}, Run_Case{30, 1e14},
                                           Run_Case{101, 0}, Run_Case{130, 1e14}),
                         [](const ::testing::TestParamInfo<Run_Case>& i) {
                             const char* launch = i.param.launch == 0       ? ""
                                                  : i.param.launch < Huge_RPM[0] ? "LaunchedBelow"
                                                                                 : "LaunchedInside";
                             return "Kind" + std::to_string(i.param.kind) + launch;
                         });

// A table that rises from 5000 RPM and ends in such an interval: the run covers
// the rows below it as it always did, and ends with the message where it meets
// it; the same table without that interval runs to its end without one.
TEST(Huge_RPM_Run, TheRunGoesAsFarAsTheTableCanBeStepped) {
    const double rpm[4] = {5000, 6000, 1e14, 1e14 + 1}, torque[4] = {400, 420, 420, 420};
    Acceleration_Inputs in = Car_On(rpm, torque, 4);
    in.Launch_RPM = 5200;
    in.Graph_Kind = 20;  // every gear over the whole table
    const Acceleration_Result stalled = Acceleration_Run::Run(in);
    EXPECT_TRUE(stalled.RPM_Steps_Stalled);
    EXPECT_EQ(stalled.Messages, std::vector<QString>{RPM_Step_Message()});
    EXPECT_GE(stalled.RPM, 6000) << "the run stepped through the rows below";
    in.Table_Count = 3;
    const Acceleration_Result whole = Acceleration_Run::Run(in);
    EXPECT_FALSE(whole.RPM_Steps_Stalled);
    EXPECT_TRUE(whole.Messages.empty());
}

TEST(Huge_RPM_Run, TheCvtRunEndsAtTheIntervalWithOneMessage) {
    const Acceleration_Inputs in = Car_On(Huge_RPM, Huge_Torque, 3);
    const CVT_Result r = Run_CVT(in, 1e14, 0);
    EXPECT_TRUE(r.RPM_Steps_Stalled);
    EXPECT_EQ(r.Messages, std::vector<QString>{RPM_Step_Message()});
}

// ---------------------------------------------------------------- the window

// A button of the acceleration window, by name (and index in its array); the
// buttons pressed before it (Graph Plus draws the graph shown again).
struct Button_Case {
    const char* name;
    int index;
    bool run;  // a run over the torque table: it meets the interval
    const char* before = nullptr;
};

const Button_Case Buttons[] = {
    {"Command23", -1, false}, {"Command24", -1, false}, {"Command25", -1, true},  {"Command26", -1, false},
    {"Command27", -1, false}, {"Command28", -1, false}, {"Command8", -1, false},  {"Command14", -1, false},
    {"Command17", -1, false}, {"Command29", -1, false}, {"Command13", -1, true},  {"Command11", -1, false},
    {"Command15", -1, false}, {"Command21", -1, false}, {"Command32", -1, false}, {"Command18", -1, false},
    {"Command31", 0, false},  {"Command31", 1, false},  {"Command31", 2, false},  {"Command31", 3, false},
    {"Command31", 4, false},  {"Command31", 5, false},  {"Command31", 6, false},  {"Command31", 7, false},
    {"Command31", 8, false},  {"Command31", 9, false},  {"Command31", 10, false}, {"Command31", 11, false},
    {"Command10", -1, false}, {"Command1", -1, true},   {"Command2", -1, true},   {"Command3", -1, true},
    {"Command4", -1, true},   {"Command5", -1, true},   {"Command6", -1, true},   {"Command20", -1, true},
    {"Command7", -1, true},   {"Command12", -1, true},  {"Command30", -1, true},  {"Command19", -1, true, "Command3"},
    {"Command16", -1, false}, {"Command22", -1, false}, {"Command9", -1, false},
};

class Huge_RPM_Window : public Fresh_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Fresh_Program_In_Empty_Folder::SetUp();
        Start_Program();
        rt::Script().Start();
        // The table as a file gives it: three rows one RPM apart (no gap to fill).
        ASSERT_EQ(pf::Read_Parameter_Lines({"Acceleration = 100000000000000 400",
                                            "Acceleration = 100000000000001 410",
                                            "Acceleration = 100000000000002 410"}),
                  pf::Read_End::Completed);
        ASSERT_EQ(Shared.Accel_Count, 3);
        ASSERT_TRUE(Run_Menu_Command(QStringLiteral("ACCELERATION")));
        f().Text69->Set_Text(QStringLiteral("100000000000000"));  // Launch RPM
        f().Text77->Set_Text(QStringLiteral("100000000000000"));  // CVT RPM
        rt::Script().Start();
    }
    static Form13& f() { return rt::the<Form13>(); }
    static rt::CommandButton* Button(const char* name, int index) {
        for (rt::CommandButton* b : rt::All_Of<rt::CommandButton>(f()))
            if (b->objectName() == QLatin1String(name) && (index < 0 || b->Index == index)) return b;
        return nullptr;
    }
};

class Huge_RPM_Buttons : public Huge_RPM_Window, public ::testing::WithParamInterface<Button_Case> {};

// Each press returns (a step that adds nothing would hold it for ever) with at
// most one message: a run's, that it ended at the interval.
TEST_P(Huge_RPM_Buttons, EachPressReturnsWithOneMessage) {
    const Button_Case c = GetParam();
    if (c.before) {
        rt::CommandButton* b = Button(c.before, -1);
        ASSERT_NE(b, nullptr) << c.before;
        b->Press();
        rt::Script().Start();
    }
    rt::CommandButton* b = Button(c.name, c.index);
    ASSERT_NE(b, nullptr) << c.name;
    b->Press();
    const QStringList shown = rt::Script().Messages();
    EXPECT_EQ(shown.count(RPM_Step_Message()), c.run ? 1 : 0) << shown.join(" | ").toStdString();
    EXPECT_LE(shown.size(), 1) << shown.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryButton, Huge_RPM_Buttons, ::testing::ValuesIn(Buttons),
                         [](const ::testing::TestParamInfo<Button_Case>& i) {
                             return std::string(i.param.name) +
                                    (i.param.index >= 0 ? "_" + std::to_string(i.param.index) : std::string());
                         });

// The table above names every button of the window but its Quit.
TEST_F(Huge_RPM_Window, TheTableNamesEveryButton) {
    std::vector<QString> named, present;
    for (const Button_Case& c : Buttons)
        named.push_back(QString::fromLatin1(c.name) + (c.index >= 0 ? QString::number(c.index) : QString()));
    for (rt::CommandButton* b : rt::All_Of<rt::CommandButton>(f()))
        if (b->objectName() != QLatin1String("subend"))
            present.push_back(b->objectName() + (b->Index >= 0 ? QString::number(b->Index) : QString()));
    std::sort(named.begin(), named.end());
    std::sort(present.begin(), present.end());
    EXPECT_EQ(named, present);
}

}  // namespace test_acceleration_huge_rpm
}  // namespace
