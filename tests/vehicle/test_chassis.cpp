// The chassis figures without the window: corner weights, sprung figures,
// centre of gravity, weight transfer, ballast and the spring page.
#include <QString>
#include <QStringList>
#include <Qt>
#include <gtest/gtest.h>
#include <iterator>
#include <utility>

#include <cmath>

#include "common/number_text.h"
#include "vehicle/chassis.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace test_chassis {

using namespace chassis;

namespace {
// Figures are compared as the text a box would show, so rounding and the trimming of zeros are
// tested too: 850 must read "850.0" and 26.4706 must read "26.471".
QString D2(double v) { return Fmt_Dec2(v); }
QString D3(double v) { return Fmt_Dec3(v); }
}  // namespace

// With three corners at 25 the varied one decides the sum: 24.996 gives 99.996 and 25.004 gives
// 100.004, both accepted, while 99.9959 and 100.0041 are refused. The edge cases depend on the
// comparison allowing for how these decimals are held in binary.
TEST(Chassis_Corners, PercentBandIsClosedAtBothEnds) {
    const struct {
        double lf;
        bool ok;
    } cases[] = {{24.996, true}, {25.004, true}, {24.998, true}, {25.003, true}, {24.99, false},
                 {25.01, false}, {24.9959, false}, {25.0041, false}};
    for (const auto& c : cases) EXPECT_EQ(Percent_Total_Ok({c.lf, 25, 25, 25}), c.ok) << c.lf;
}

TEST(Chassis_Corners, EvenCarGivesHalvesEverywhere) {
    const Corners w = Weights_From_Percents({25, 25, 25, 25}, 3400);
    EXPECT_EQ(D2(w.LF), "850.0");
    EXPECT_EQ(D2(w.RR), "850.0");
    const Totals t = Calc_Totals(w, {25, 25, 25, 25});
    for (double v : {t.Front, t.Rear, t.Left, t.Right, t.Cross_Weight}) EXPECT_EQ(D2(v), "1700.0");
    for (double v : {t.Percent_Front, t.Percent_Rear, t.Percent_Left, t.Percent_Right, t.Percent_Cross_Weight})
        EXPECT_EQ(D3(v), "50.0");
    EXPECT_EQ(D2(t.Left_Rear_Wedge), "0.0");
}

TEST(Chassis_Corners, WeightsFromWantedSideAndCrossPercents) {
    const struct {
        double cross;
        const char *lf, *rf, *lr, *rr, *wedge;
    } cases[] = {{52, "816.0", "884.0", "884.0", "816.0", "68.0"}, {50, "850.0", "850.0", "850.0", "850.0", "0.0"}};
    for (const auto& c : cases) {
        // Half of 3400 on the left and half on the rear make each side and each axle 1700. A cross
        // of 52% is 1768 shared by right front and left rear, 884 each, which leaves 1700 - 884 =
        // 816 for the other two corners. The wedge of 68 is 884 less 816.
        const Corners w = Weights_From_Sides(3400, 50, 50, c.cross);
        EXPECT_EQ(D2(w.LF), c.lf);
        EXPECT_EQ(D2(w.RF), c.rf);
        EXPECT_EQ(D2(w.LR), c.lr);
        EXPECT_EQ(D2(w.RR), c.rr);
        // The percentages are formed again from the weights just found, so the cross percentage
        // asked for has to come back out of the round trip.
        const Totals t = Calc_Totals(w, Percents_From_Weights(w, 3400));
        EXPECT_EQ(D3(t.Percent_Cross_Weight), D3(c.cross));
        EXPECT_EQ(D2(t.Left_Rear_Wedge), c.wedge);
    }
}

TEST(Chassis_Corners, PercentsFromCornerWeights) {
    const Corners w{900, 800, 850, 850};
    EXPECT_EQ(D2(Total_Of(w)), "3400.0");
    const Corners p = Percents_From_Weights(w, Total_Of(w));
    EXPECT_EQ(D3(p.LF), "26.471");
    EXPECT_EQ(D3(p.RF), "23.529");
    EXPECT_EQ(D3(p.LR), "25.0");
    EXPECT_EQ(D3(p.RR), "25.0");
    // A zero total forms no percentage.
    const Corners none = Percents_From_Weights({0, 0, 0, 0}, 0);
    // NaN marks a figure that cannot be formed throughout these tests, which keeps it apart from a
    // true 0.
    EXPECT_TRUE(std::isnan(none.LF));
}

TEST(Chassis_Corners, SprungFigures) {
    // Each corner loses its own unsprung weight: 850 - 85 = 765, and four of them make 3400 - 340
    // = 3060. The sprung percentages are taken of 3060, not of 3400.
    const Sprung s = Calc_Sprung(3400, {850, 850, 850, 850}, {85, 85, 85, 85});
    EXPECT_EQ(D2(s.Weight), "3060.0");
    EXPECT_EQ(D2(s.Corner.LF), "765.0");
    EXPECT_EQ(D2(s.Front), "1530.0");
    EXPECT_EQ(D3(s.Percent.RR), "25.0");
    EXPECT_EQ(D3(s.Cross_Percent), "50.0");
    // All weight unsprung: the sprung percentages cannot be formed.
    const Sprung zero = Calc_Sprung(340, {85, 85, 85, 85}, {85, 85, 85, 85});
    EXPECT_TRUE(std::isnan(zero.Percent.LF));
    EXPECT_TRUE(std::isnan(zero.Percent_Left));
    // The sums stay plain zeros, since adding corners of 85 - 85 = 0 divides by nothing; the
    // percentages, 0 over 0, are what fail.
    EXPECT_EQ(D2(zero.Cross), "0.0");
}

namespace {
// The mode decides how the rear height is read: 1 takes it as the lift itself, 2 takes the front
// hub height of 13 off it first. The default of 14 is therefore a lift of 14 in mode 1 but of 1 in
// mode 2.
CG_Input Book_Car(int mode, double rear_height = 14) {
    CG_Input in;
    in.Total = 3400;
    in.Front = 1700;
    in.Right = 1700;
    in.Wheel_Base = 112;
    in.Track = 62.5;
    in.Front_Hub = 13;
    in.Rear_Height = rear_height;
    in.Raised_Front = 1800;
    in.Unsprung = {85, 85, 85, 85};
    in.Mode = mode;
    return in;
}
}  // namespace

TEST(Chassis_CG, RaisedRearWeighing) {
    const CG_Result r = Calc_CG(Book_Car(1), 0);
    EXPECT_EQ(D3(r.Horizontal), "56.0");
    EXPECT_EQ(D3(r.Sprung_Horizontal), "56.0");
    EXPECT_EQ(D3(r.Lateral), "31.25");
    EXPECT_EQ(D3(r.Sprung_Lateral), "31.25");
    // The level run is sqrt(112^2 - 14^2) = 111.122, and the raised front gained 1800 - 1700 =
    // 100. So 111.122 x 112 x 100 / (14 x 3400) = 26.146 above the hubs at 13. The roll-over
    // angles follow from this height: atan(56 / 39.146) = 55.045 degrees.
    EXPECT_EQ(D3(r.Vertical), "39.146");
    EXPECT_EQ(D3(r.Front_Angle), "55.045");
    EXPECT_EQ(D3(r.Rear_Angle), "55.045");
    EXPECT_EQ(D3(r.Left_Angle), "38.6");
    EXPECT_EQ(D3(r.Right_Angle), "38.6");
    // The raised hub height less the front hub height is the lift.
    EXPECT_EQ(D3(Calc_CG(Book_Car(2), 0).Vertical), "381.926");
    // 27 less the hub's 13 is a lift of 14 again, so the height must equal that of mode 1.
    EXPECT_EQ(D3(Calc_CG(Book_Car(2, 27), 0).Vertical), "39.146");
}

TEST(Chassis_CG, HeightDerivedByHand) {
    // Wheelbase 100 raised by 28: the level run is sqrt(100^2 - 28^2) = 96. With 2000
    // lb, 1000 on the front and 1100 with the rear raised, the CG lies
    // 96 x 100 x 100 / (28 x 2000) = 17.142857 above the 12 in hubs.
    CG_Input in;
    in.Total = 2000;
    in.Front = 1000;
    in.Right = 1000;
    in.Wheel_Base = 100;
    in.Track = 60;
    in.Front_Hub = 12;
    in.Rear_Height = 28;
    in.Raised_Front = 1100;
    const CG_Result r = Calc_CG(in, 0);
    EXPECT_NEAR(r.Vertical, 12 + 960000.0 / 56000.0, 1e-9);
    // Same weight raised as level: the CG is at hub height.
    in.Raised_Front = 1000;
    EXPECT_DOUBLE_EQ(Calc_CG(in, 0).Vertical, 12);
}

TEST(Chassis_CG, FailedRootKeepsTheEarlierHeightAndZeroLiftFormsNone) {
    // A lift of 120 exceeds the wheelbase of 112, so the root would be of 12544 - 14400, a
    // negative. The second argument is the height held before; it is returned in place of a new
    // one, and the angles are formed from it.
    const CG_Result r = Calc_CG(Book_Car(1, 120), 20);
    EXPECT_TRUE(r.Root_Failed);
    EXPECT_DOUBLE_EQ(r.Vertical, 20);
    EXPECT_NEAR(r.Front_Angle, std::atan(56.0 / 20) * 180 / 3.14159265358979, 1e-9);
    // A zero lift is treated differently from a failed root: the earlier 20 is not returned. The
    // height must be NaN, not the infinity that a bare division by zero would give, and the angles
    // built on it fail with it. The horizontal position needs no lift and survives.
    const CG_Result zero = Calc_CG(Book_Car(1, 0), 20);
    EXPECT_TRUE(std::isnan(zero.Vertical));
    EXPECT_TRUE(std::isnan(zero.Front_Angle));
    EXPECT_EQ(D3(zero.Horizontal), "56.0");
}

namespace {
Transfer_Input Book_Transfer() {
    Transfer_Input in;
    in.Total = 3400;
    in.Front = 1700;
    in.Rear = 1700;
    in.Weight = {850, 850, 850, 850};
    in.Unsprung = {85, 85, 85, 85};
    in.Vertical_CG = 20;
    in.Wheel_Base = 100;
    in.Track = 60;
    in.Front_Track = 60;
    in.Rear_Track = 60;
    in.Percent_Rear = 50;
    in.Front_Roll_Center = 2;
    in.Rear_Roll_Center = 10;
    in.Lateral_Gs = 1.0;
    in.Long_Gs = 0.5;
    in.Front_Roll_Stiffness = 300;
    in.Rear_Roll_Stiffness = 200;
    in.Wheel_Rate = {150, 150, 150, 150};
    return in;
}
}  // namespace

TEST(Chassis_Transfer, LateralAndLongitudinal) {
    // Lengthwise, 3400 x 0.5 x 20 / 100 = 340. The roll axis lies midway between 2 and 10, at 6,
    // so the arm is 14 and the moment 3400 x 14 / 12 = 3966.67; over a stiffness of 500 that is
    // 7.93 degrees. The front takes 300/500 of the moment, 2380 x 12 / 60 = 476, plus 1530 x 2 /
    // 60 = 51 through its roll center, 527 in all.
    const Transfer_Result r = Calc_Transfer(Book_Transfer());
    const std::pair<double, const char*> figures[] = {
        {r.Long_Transfer, "340.0"},       {r.Front_Load, "1360.0"},       {r.Front_Percent, "40.0"},
        {r.Rear_Load, "2040.0"},          {r.Rear_Percent, "60.0"},       {r.Sprung_Long_Transfer, "306.0"},
        {r.Sprung_Front_Load, "1224.0"},  {r.Sprung_Front_Percent, "40.0"}, {r.Sprung_Rear_Load, "1836.0"},
        {r.Sprung_Rear_Percent, "60.0"},  {r.Roll_Axis_Height, "6.0"},    {r.Roll_Axis_To_CG, "14.0"},
        {r.Weight_Transfer, "1133.33"},   {r.Roll_Moment, "3966.67"},     {r.Roll_Angle, "7.93"},
        {r.Front_Rolling, "476.0"},       {r.Rear_Rolling, "317.33"},     {r.Front_Non_Rolling, "51.0"},
        {r.Rear_Non_Rolling, "255.0"},    {r.Front_Total, "527.0"},       {r.Rear_Total, "572.33"},
        {r.Front_Share, "47.94"},         {r.Rear_Share, "52.06"},        {r.Wheel_Load.LF, "170.0"},
        {r.Wheel_Load.RF, "1224.0"},      {r.Wheel_Load.LR, "430.67"},    {r.Wheel_Load.RR, "1575.33"},
        {r.Wheel_Travel.LF, "5.17"},      {r.Wheel_Travel.RF, "-3.13"},   {r.Wheel_Travel.LR, "3.13"},
        {r.Wheel_Travel.RR, "-5.17"},
    };
    // Wheel loads combine the axle's lateral total with half the sprung lengthwise transfer: left
    // front 850 - 527 - 153 = 170. Travel adds roll, 7.93 degrees in radians times the half track
    // of 30 = 4.15, to 153 / 150 = 1.02, giving 5.17. It is positive where a wheel loses load and
    // negative where it gains.
    for (size_t i = 0; i < std::size(figures); ++i) EXPECT_EQ(D2(figures[i].first), figures[i].second) << i;
}

TEST(Chassis_Transfer, NoRollStiffnessYetLeavesTheRollingFiguresUnformed) {
    Transfer_Input in = Book_Transfer();
    in.Front_Roll_Stiffness = 0;
    in.Rear_Roll_Stiffness = 0;
    const Transfer_Result r = Calc_Transfer(in);
    // Each of these depends on dividing by the summed stiffness, directly or through another
    // figure. The moment, the lengthwise transfer and the part passing through the roll centers do
    // not, so they must still be formed.
    for (double v : {r.Roll_Angle, r.Front_Rolling, r.Rear_Rolling, r.Front_Total, r.Front_Share, r.Wheel_Load.LF,
                     r.Wheel_Travel.RR})
        EXPECT_TRUE(std::isnan(v));
    EXPECT_EQ(D2(r.Long_Transfer), "340.0");
    EXPECT_EQ(D2(r.Front_Non_Rolling), "51.0");
    EXPECT_EQ(D2(r.Roll_Moment), "3966.67");
}

TEST(Chassis_Transfer, NoAccelerationMovesNothing) {
    Transfer_Input in = Book_Transfer();
    in.Long_Gs = 0;
    in.Lateral_Gs = 0;
    const Transfer_Result r = Calc_Transfer(in);
    EXPECT_EQ(D2(r.Front_Load), "1700.0");
    EXPECT_EQ(D2(r.Roll_Angle), "0.0");
    EXPECT_EQ(D2(r.Wheel_Travel.LF), "0.0");
    EXPECT_EQ(D2(r.Wheel_Load.RR), "850.0");
}

TEST(Chassis_Ballast, ReportLines) {
    const QString r = Ballast_Report(110, 56, 31.25, 112, 62.5);
    const QStringList lines = r.split("\r\n");
    ASSERT_EQ(lines.size(), 11);  // empty line, title, eight shares, the end of the last line
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Ballast");
    EXPECT_EQ(lines[2], "on Front          50.000%       55.00#");
    EXPECT_EQ(lines[5], "on Right          50.000%       55.00#");
    EXPECT_EQ(lines[6], "on Left Front     25.000%       27.50#");
    EXPECT_EQ(lines[9], "on Right Rear     25.000%       27.50#");

    // Unequal positions show which way the distances run: 30 of 100 puts 30% on the front and 20
    // of 50 puts 40% on the left. A corner's share is the product of its two, so left front is 0.3
    // x 0.4 = 12%.
    const QStringList other = Ballast_Report(100, 30, 20, 100, 50).split("\r\n");
    const char* const expected[] = {"on Front          30.000%       30.00#", "on Rear           70.000%       70.00#",
                                    "on Left           40.000%       40.00#", "on Right          60.000%       60.00#",
                                    "on Left Front     12.000%       12.00#", "on Right Front    18.000%       18.00#",
                                    "on Left Rear      28.000%       28.00#", "on Right Rear     42.000%       42.00#"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(other[i + 2], expected[i]);
    // The two columns treat zero differently: the percentage drops its leading zero, the weight
    // keeps it.
    EXPECT_EQ(Ballast_Report(100, 0, 20, 100, 50).split("\r\n")[2], "on Front            .000%        0.00#");
}

TEST(Chassis_Ballast, ZeroWheelbaseGivesEmptyFields) {
    const QStringList lines = Ballast_Report(100, 30, 20, 0, 50).split("\r\n");
    // The fields that depend on the wheelbase go blank but keep their width, so the % and # signs
    // stay in column. The left and right shares need only the track and are still printed.
    EXPECT_EQ(lines[2], "on Front                %            #");
    EXPECT_FALSE(lines.join("").contains("nan", Qt::CaseInsensitive));
    EXPECT_FALSE(lines.join("").contains("inf", Qt::CaseInsensitive));
    EXPECT_EQ(lines[4], "on Left           40.000%       40.00#");
}

// The window shows the report only when every share and weight of it is a figure.
TEST(Chassis_Ballast, SharesAreFiguresOnlyWithAWheelbaseAndATrack) {
    EXPECT_TRUE(Ballast_Shares_Finite(110, 56, 31.25, 112, 62.5));
    EXPECT_TRUE(Ballast_Shares_Finite(100, -30, 80, 100, 50)) << "a ballast beyond the axles still has its shares";
    EXPECT_FALSE(Ballast_Shares_Finite(100, 30, 20, 0, 50));
    EXPECT_FALSE(Ballast_Shares_Finite(100, 30, 20, 100, 0));
    // Finite inputs are not enough: a share of 1e308 / 1 applied to a weight of 1e308 overflows to
    // infinity.
    EXPECT_FALSE(Ballast_Shares_Finite(1e308, 1e308, 20, 1, 50));
}

TEST(Chassis_Ballast, PlaceKeepsTheDistribution) {
    // The percentage is what the ballast is to put on the far end of the distance: 100 x (1 -
    // 0.55) = 45, and likewise 60 x (1 - 0.48) = 31.2.
    EXPECT_EQ(D3(Ballast_X_For(100, 55)), "45.0");
    EXPECT_EQ(D3(Ballast_Y_For(60, 48)), "31.2");
}

TEST(Chassis_Springs, WholeCalculation) {
    Spring_Input in;
    in.Sprung_Weight = {765, 765, 765, 765};
    in.Weight = {850, 850, 850, 850};
    in.Unsprung = {85, 85, 85, 85};
    in.Spring_Rate = {800, 800, 600, 600};
    in.Spring_Move = {0.8, 0.8, 0.6, 0.6};
    in.Bar_Move = {0.75, 0.75, 0.5, 0.5};
    in.Front_Bar_Rate = 160;
    in.Rear_Bar_Rate = 120;
    in.Front_Track = 60;
    in.Rear_Track = 60;
    // A wheel rate is the spring rate times the movement squared, 800 x 0.64 = 512, and the bar's
    // is 160 x 0.5625 = 90. Deflection is 765 / 512; the frequency is sqrt(512 / 765) x 187.8 =
    // 153.638 a minute. Front stiffness counts the bar rate twice: (512 + 180) x 60^2 / 24 x pi /
    // 180 = 1811.652.
    const Spring_Result r = Calc_Springs(in);
    const std::pair<double, const char*> figures[] = {
        {r.Wheel_Rate.LF, "512.0"},     {r.Wheel_Rate.RR, "216.0"},  {r.Deflection.RF, "1.494"},
        {r.Deflection.LR, "3.542"},     {r.CPM.LF, "153.638"},       {r.Hz.RF, "2.561"},
        {r.CPM.RR, "99.791"},           {r.Hz.LR, "1.663"},          {r.Bar_Wheel_Rate.LF, "90.0"},
        {r.Bar_Wheel_Rate.RR, "30.0"},  {r.Front_Stiffness, "1811.652"}, {r.Rear_Stiffness, "722.566"},
        {r.Total_Stiffness, "2534.218"}, {r.Front_Percent, "71.488"}, {r.Rear_Percent, "28.512"},
    };
    for (size_t i = 0; i < std::size(figures); ++i) EXPECT_EQ(D3(figures[i].first), figures[i].second) << i;
}

TEST(Chassis_Springs, ZeroWheelRateAndNegativeRatioFormNothing) {
    Spring_Input in;
    // Corners are listed left front, right front, left rear, right rear. The left front fails
    // through its spring rate of 0, the right front and right rear through these weights, and the
    // left rear stays good to show that one bad corner does not spoil another.
    in.Sprung_Weight = {765, -765, 765, 0};
    in.Weight = {850, 850, 850, 850};
    in.Spring_Rate = {0, 800, 600, 600};
    in.Spring_Move = {0.8, 0.8, 0.6, 0.6};
    const Spring_Result r = Calc_Springs(in);
    EXPECT_TRUE(std::isnan(r.Deflection.LF));
    EXPECT_TRUE(std::isnan(r.CPM.RF));  // the root of a negative
    EXPECT_TRUE(std::isnan(r.CPM.RR));  // a zero sprung weight
    EXPECT_EQ(D3(r.CPM.LR), D3(std::sqrt(216.0 / 765) * 187.8));
    // An untouched input has no stiffness at either end, so the front share is 0 over 0.
    EXPECT_TRUE(std::isnan(Calc_Springs(Spring_Input{}).Front_Percent));
}

TEST(Chassis_Springs, SmallerButtons) {
    // These two run the spring page backwards: (150 / 187.8)^2 x 765 = 488.037, and 512 / 0.8^2 =
    // 800.
    EXPECT_EQ(D3(Wheel_Rate_From_CPM(150, 765)), "488.037");
    EXPECT_EQ(D3(Spring_Rate_From_Wheel_Rate(512, 0.8)), "800.0");
    EXPECT_TRUE(std::isnan(Spring_Rate_From_Wheel_Rate(512, 0)));
    // The ratio of the lengths is reduced by the sine of the angle: 12.5 / 14 x sin(63.5) = 0.799.
    // At 90 degrees the sine is 1 and the plain ratio remains.
    EXPECT_EQ(D3(Motion_Ratio(12.5, 14.0, 63.5)), "0.799");
    EXPECT_DOUBLE_EQ(Motion_Ratio(12.5, 14.0, 90), 12.5 / 14.0);
    EXPECT_TRUE(std::isnan(Motion_Ratio(12.5, 0, 63.5)));
}

}  // namespace test_chassis
}  // namespace
