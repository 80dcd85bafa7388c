// The generator's computations without the window: the set-up and its header,
// the built-in shapes, the lash ramps, the profiles fitted through the table,
// curve data, the sorts, the cam report and the tappet limits.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <Qt>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "cam/lift_file_write.h"
#include "cam/lift_generation.h"
#include "cam/lift_profile.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace lift_generation_test {

namespace {

using cam::Fit_Method;
using cam::Gen_Run;
using cam::Lift_Table;

QStringList Lines(const QString& work) { return work.split(QStringLiteral("\r\n")); }
// The value lines: everything after "intake".
QStringList Value_Lines(const QString& work) {
    QStringList l = Lines(work);
    const int at = int(l.indexOf(QStringLiteral("intake")));
    EXPECT_GE(at, 0);
    return l.mid(at + 1);
}
QStringList Messages(const Gen_Run& r) {
    QStringList out;
    for (const auto& m : r.Messages) out << m.Text;
    return out;
}
void Expect_Values(const Gen_Run& r, const std::vector<double>& expected, double tol = 1e-12) {
    ASSERT_EQ(r.Values.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(r.Values[i], expected[i], tol) << i;
    // The text holds each value as written.
    const QStringList lines = Value_Lines(r.Work_String);
    ASSERT_EQ(size_t(lines.size()), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(lines[int(i)].toDouble(), expected[i], 5e-9) << i;
}

class Lift_Generation : public Fresh_Program {
protected:
    Lift_Table t = cam::Default_Lift_Table();
    cam::Profile_Inputs in;
    // Maximum lift, .000 duration and step of a built-in profile.
    void Lobe(const char* lift, const char* duration, double step) {
        t.Lift[24] = QString::fromLatin1(lift);
        t.Duration[0] = QString::fromLatin1(duration);
        in.Step = step;
        Shared.Gen_Every_X_Degrees = step;
    }
    Gen_Run Shape(const char* control) {
        const cam::Lift_Shape* s = cam::Shape_Of(QString::fromLatin1(control));
        EXPECT_NE(s, nullptr) << control;
        return cam::Generate_Shape(*s, t, in);
    }
};

// ---------------------------------------------------------------- set-up

TEST_F(Lift_Generation, SetUpHeaderOfTheDefaultTable) {
    Gen_Run r;
    const cam::Setup s = cam::Do_SetUp(t, in, QStringLiteral("Polynomial 7th Degree"), r);
    EXPECT_EQ(Lines(r.Work_String), QStringList({";  Polynomial 7th Degree", ";  350.0 - 0.0", ";  0.43",
                                                 "every x degrees = 1.0", "intake"}));
    EXPECT_TRUE(r.Messages.empty());
    EXPECT_EQ(s.Max_Lift, 0.43);
    EXPECT_EQ(s.Zero_Lift_Duration, 350);
    EXPECT_EQ(s.Open_Half_Duration, 175);
    EXPECT_EQ(s.Close_Half_Duration, 175);
}

TEST_F(Lift_Generation, SetUpReplacesMissingInputs) {
    struct Case {
        const char *lift, *duration, *asym;
        bool asymmetrical;
        double step;
        QStringList messages;
        double max_lift, open_half, close_half;
    } cases[] = {
        {"0", "", "370", false, 1.0,
         {"Invalid Max Lift Data -->0 -- Data Ignored - 0.500 Used",
          "User Must Supply .000 Lift Duration --> -- Data Ignored - 300 Used"},
         0.5, 150, 150},
        {".43", "350", "370", true, 1.0, {}, 0.43, 175, 185},
        {".43", "350", "", true, 1.0, {"User Must Supply Asymmetrical .000 Lift Duration --> -- Data Ignored - 300 Used"},
         0.43, 175, 150},
        {".43", "350", "370", false, 0.05, {"This will Generate more than 3600 data point --> 360 Degrees Used"}, 0.43,
         180, 175},
    };
    for (const Case& c : cases) {
        Lift_Table table = cam::Default_Lift_Table();
        table.Lift[24] = QString::fromLatin1(c.lift);
        table.Duration[0] = QString::fromLatin1(c.duration);
        cam::Profile_Inputs p;
        p.Asymmetrical = c.asymmetrical;
        p.Asymmetrical_Duration = QString::fromLatin1(c.asym);
        p.Step = c.step;
        Gen_Run r;
        const cam::Setup s = cam::Do_SetUp(table, p, QStringLiteral("T"), r);
        EXPECT_EQ(Messages(r), c.messages) << c.lift << " " << c.duration;
        EXPECT_EQ(s.Max_Lift, c.max_lift);
        EXPECT_EQ(s.Open_Half_Duration, c.open_half);
        EXPECT_EQ(s.Close_Half_Duration, c.close_half);
        EXPECT_EQ(table.Lift[24], QString::fromLatin1(c.lift));  // the lift box keeps its text
    }
    Gen_Run r;
    Lift_Table table = cam::Default_Lift_Table();
    table.Duration[0].clear();
    in.Asymmetrical = true;
    in.Asymmetrical_Duration = QStringLiteral("370");
    cam::Do_SetUp(table, in, QStringLiteral("T"), r);
    EXPECT_EQ(r.Duration_Box, QStringLiteral("300"));
    EXPECT_EQ(Lines(r.Work_String)[1], ";  300.0 - 0.0");
    EXPECT_EQ(Lines(r.Work_String)[3], ";  370.0 - .000");
}

// ---------------------------------------------------------------- shapes

TEST_F(Lift_Generation, EveryShapeRunsFromZeroToOne) {
    ASSERT_EQ(cam::Lift_Shapes.size(), 17u);
    for (const cam::Lift_Shape& s : cam::Lift_Shapes) {
        if (s.Whole_Duration) {
            EXPECT_NEAR(s.f(0.5, 0), 1, 1e-12);
            EXPECT_NEAR(s.f(1, 0), 0, 1e-12);
        } else {
            EXPECT_NEAR(s.f(0, 0.005), 0, 1e-9) << s.Title;
            EXPECT_NEAR(s.f(1, 0.005), 1, 1e-9) << s.Title;
        }
    }
    // The modified ellipse with the ratio 0 is the harmonic curve.
    for (double x : {0.1, 0.3, 0.7}) EXPECT_NEAR(cam::Shape_Of("Command15")->f(x, 0), 0.5 * (1 - std::cos(M_PI * x)), 1e-12);
}

TEST_F(Lift_Generation, HarmonicAndThePolynomialsOfOnePassAndOneStepDown) {
    Lobe("0.5", "4", 1);
    Gen_Run r = Shape("Command6");
    EXPECT_TRUE(r.Write);
    EXPECT_EQ(Value_Lines(r.Work_String), QStringList({"0.25", "0.5", "0.5", "0.25", "0.0"}));
    EXPECT_EQ(Lines(r.Work_String)[0], ";  Harmonic (Sinusoidal)");

    // 3-4-5: f(1/2) = 5/6 - 25/48 + 1/12 = 19/48; the nose written once.
    Expect_Values(Shape("Command20"), {0.5 * 19 / 48, 0.5, 0.5 * 19 / 48, 0});
    // 3-4-5-6 over the whole duration: f(1/4) = 64 (1/4)^3 (3/4)^3 = 27/64.
    Expect_Values(Shape("Command11"), {0.5 * 27 / 64, 0.5, 0.5 * 27 / 64, 0});
    // Double harmonic 1 at x = 0 is too small for eight decimals.
    EXPECT_EQ(Value_Lines(Shape("Command4").Work_String).last(), "0.0");
}

TEST_F(Lift_Generation, AsymmetricalFlanksMeetAtTheNose) {
    Lobe("0.5", "4", 1);
    in.Asymmetrical = true;
    in.Asymmetrical_Duration = QStringLiteral("8");
    // Opening half 2 degrees, closing half 4: x = 1/2, 1 then 1, 3/4, 1/2, 1/4, 0.
    auto h = [](double x) { return 0.25 * (1 - std::cos(3.14159265358979 * x)); };
    Expect_Values(Shape("Command6"), {h(0.5), h(1), h(1), h(0.75), h(0.5), h(0.25), h(0)}, 1e-9);
}

TEST_F(Lift_Generation, ModifiedEllipseRatio) {
    Lobe("0.5", "4", 1);
    struct Case {
        const char* ratio;
        bool message;
        const char* title_line;
    } cases[] = {
        {"0.9999", false, ";  M E Ratio 0.9999"},
        {"-.9999", false, ";  M E Ratio -0.9999"},
        {"1", true, ";  M E Ratio 0.005"},
        {"-1", true, ";  M E Ratio 0.005"},
        {"abc", true, ";  M E Ratio 0.005"},
    };
    for (const Case& c : cases) {
        in.Ratio = QString::fromLatin1(c.ratio);
        const Gen_Run r = Shape("Command15");
        EXPECT_EQ(Messages(r).contains("Ratio is Less than -.9999 Or Greater the .9999 -- Ratio Set to .005"), c.message)
            << c.ratio;
        EXPECT_EQ(r.Ratio_Box.has_value(), c.message);
        if (c.message) {
            EXPECT_EQ(*r.Ratio_Box, "0.005");
        }
        EXPECT_EQ(Lines(r.Work_String)[0], ";  Modified Ellipse");
        EXPECT_EQ(Lines(r.Work_String)[1], c.title_line);
        EXPECT_TRUE(r.Write);
    }
}

TEST_F(Lift_Generation, AProfileOfMoreValuesThanTheReaderTakesIsRefused) {
    Lobe(".43", "350", 0.01);  // the opening half falls to 180 degrees: 18000 values
    Gen_Run r = Shape("Command1");
    EXPECT_FALSE(r.Write);
    EXPECT_EQ(Messages(r).last(), QString::fromLatin1(cam::Msg_Too_Many_Points));
    EXPECT_TRUE(r.Values.empty());
    // Each flank fits, both together do not: 175 / 0.09 = 1944 values a flank.
    Lobe(".43", "350", 0.09);
    r = Shape("Command1");
    EXPECT_FALSE(r.Write);
    EXPECT_EQ(Messages(r).last(), QString::fromLatin1(cam::Msg_Too_Many_Points));
    // At 0.1 degree 1750 a flank, 3500 in all: written.
    Lobe(".43", "350", 0.1);
    r = Shape("Command1");
    EXPECT_TRUE(r.Write);
    EXPECT_LE(r.Values.size(), size_t(cam::Max_List_Values));
}

// ---------------------------------------------------------------- lash ramps

TEST_F(Lift_Generation, ConstantLashRamp) {
    Lobe("0.006", "3", 1);
    const Gen_Run r = cam::Constant_Lash_Ramp({1, "V-1"}, t, in);
    EXPECT_EQ(Value_Lines(r.Work_String),
              QStringList({"0.002", "0.004", "0.006", "0.006" + QString(60, '0'), "0.006", "0.004", "0.002"}));
    EXPECT_EQ(Lines(r.Work_String)[0], ";  Constant Lash Ramp - V-1");
    // "A-2": a parabola over the whole duration.
    Expect_Values(cam::Constant_Lash_Ramp({2, "A-2"}, t, in),
                  {0.006 / 9, 0.006 * 4 / 9, 0.006, 0.006, 0.006, 0.006 * 4 / 9, 0.006 / 9}, 1e-12);
}

TEST_F(Lift_Generation, UserRateLashRamps) {
    Lobe("0.007", "3", 1);
    Gen_Run r = cam::User_Rate_Lash_Ramp({1, "V-1"}, false, t, in);
    EXPECT_EQ(Value_Lines(r.Work_String), QStringList({"0.0", "0.007", "0.014", "0.021", "0.021", "0.014", "0.007", "0.0"}));
    EXPECT_EQ(Lines(r.Work_String)[0], ";  Constant Lash Ramp - User Supplied Rate - V-1");

    for (int order : {5, 6}) {
        r = cam::User_Rate_Lash_Ramp({double(order), order == 5 ? "C-5" : "P-6"}, false, t, in);
        EXPECT_FALSE(r.Write);
        EXPECT_EQ(Messages(r), QStringList{"This Function only works with Velocity, Acceleration, Jerk, and Snap"});
    }
    // Lifts summed beyond every number: refused, naming the maximum lift (the rate).
    Lobe(("1" + std::string(308, '0')).c_str(), "3", 1);
    r = cam::User_Rate_Lash_Ramp({1, "V-1"}, false, t, in);
    EXPECT_FALSE(r.Write);
    ASSERT_NE(r.Refusal(), nullptr);
    EXPECT_EQ(r.Refusal()->Text, "The lifts of this profile are beyond every figure: enter a smaller Max Lift");
    // The rate from a .000 duration box that holds no number: refused, after the
    // set-up's notice of the 300 it would have used.
    Lobe("0.007", "abc", 1);
    r = cam::User_Rate_Lash_Ramp({1, "V-1"}, true, t, in);
    EXPECT_FALSE(r.Write);
    EXPECT_EQ(Messages(r), QStringList({"User Must Supply .000 Lift Duration -->abc -- Data Ignored - 300 Used",
                                        "User Must Supply .000 Lift Duration"}));
    ASSERT_NE(r.Refusal(), nullptr);
    EXPECT_EQ(r.Refusal()->Text, "User Must Supply .000 Lift Duration");
    // A duration shorter than one step: no rise, no style message.
    Lobe("0.007", "0.5", 1);
    r = cam::User_Rate_Lash_Ramp({5, "C-5"}, false, t, in);
    EXPECT_TRUE(r.Write);
    EXPECT_EQ(Value_Lines(r.Work_String), QStringList({"0.0", "0.0"}));
}

TEST_F(Lift_Generation, RateFromTheDurationRunsUntilTheLiftPassesTheMaximum) {
    Lobe("0.01", "0.0001", 1);
    Gen_Run r = cam::User_Rate_Lash_Ramp({2, "A-2"}, true, t, in);
    ASSERT_TRUE(r.Write);
    // Increments 0.0001 theta: the sum passes 0.01 at 14 degrees (0.0105).
    ASSERT_EQ(r.Values.size(), 30u);
    EXPECT_NEAR(r.Values[14], 0.0105, 1e-12);
    EXPECT_NEAR(r.Values[15], 0.0105, 1e-12);
    EXPECT_NEAR(r.Values[13], 0.0091, 1e-12);

    // A rate of 0 would run the whole 3600 degrees: 3600 rise values of 0 and their
    // mirror, twice what the reader takes in one list: refused.
    t.Duration[0] = QStringLiteral("0");
    r = cam::User_Rate_Lash_Ramp({2, "A-2"}, true, t, in);
    EXPECT_FALSE(r.Write);
    EXPECT_EQ(Messages(r).last(), QString::fromLatin1(cam::Msg_Too_Many_Points));
    // At half a degree the rise would need 7200 values: refused.
    in.Step = 0.5;
    t.Duration[0] = QStringLiteral("0");
    r = cam::User_Rate_Lash_Ramp({2, "A-2"}, true, t, in);
    EXPECT_FALSE(r.Write);
    EXPECT_EQ(Messages(r).last(), QString::fromLatin1(cam::Msg_Too_Many_Points));
}

// ---------------------------------------------------------------- profiles from the table

const std::vector<double> Default_Knots = {0, 23, 40, 57, 81.5, 106.5, 175, 243.5, 268.5, 293, 310, 327, 350};
const std::vector<double> Default_Knot_Lifts = {0, .02, .05, .1, .2, .3, .43, .3, .2, .1, .05, .02, 0};

TEST_F(Lift_Generation, SymmetricalAndOpenCloseGiveTheSameKnotsAndLifts) {
    for (bool oc : {false, true}) {
        const Gen_Run r = oc ? cam::Generate_Lift_Data_OC(t, Fit_Method::Spline, 1.0)
                             : cam::Generate_Lift_Data(t, Fit_Method::Spline, 1.0);
        ASSERT_TRUE(r.Write) << Messages(r).join("|").toStdString();
        EXPECT_TRUE(r.Messages.empty());
        ASSERT_EQ(Shared.Fit_Count, 13);
        for (int k = 0; k < 13; ++k) {
            EXPECT_EQ(Shared.Fit_X[size_t(k)], Default_Knots[size_t(k)]) << k;
            EXPECT_EQ(Shared.Fit_Y[size_t(k)], Default_Knot_Lifts[size_t(k)]) << k;
        }
        ASSERT_EQ(r.Values.size(), 351u);
        // The profile passes through the table's lifts at its knots on whole degrees.
        for (size_t k = 0; k < 13; ++k)
            if (Default_Knots[k] == std::floor(Default_Knots[k])) {
                EXPECT_NEAR(r.Values[size_t(Default_Knots[k])], Default_Knot_Lifts[k], 1e-12) << k;
            }
        const QStringList lines = Lines(r.Work_String);
        if (oc)
            EXPECT_EQ(lines.mid(0, 3), QStringList({";  .000 - 0", ";  23.0 - 0.02", ";  40.0 - 0.05"}));
        else
            EXPECT_EQ(lines.mid(0, 4),
                      QStringList({";  350.0 - 0.0", ";    -- 0.0 - 0.0", ";  304.0 - 0.02", ";    -- 23.0 - 0.02"}));
        EXPECT_TRUE(lines.contains(";  Spline"));
    }
}

TEST_F(Lift_Generation, ATableProfileReadsBackWhole) {
    const Gen_Run r = cam::Generate_Lift_Data(t, Fit_Method::Spline_I, 1.0);
    ASSERT_TRUE(r.Write);
    const cam::Lift_File_Read back =
        cam::Parse_Cam_Lift_File(QStringLiteral("lobe.cmm"), QString::fromLatin1(cam::Cam_Lift_File_Bytes(r.Work_String)),
                                 cam::Lift_Read_Setup());
    ASSERT_EQ(back.End, cam::Lift_Read_End::Read);
    EXPECT_EQ(back.Profile.Lift_Step, 1.0);
    EXPECT_EQ(back.Profile.Intake_Lift_Count, 352);
    for (size_t k = 0; k < 13; ++k)
        if (Default_Knots[k] == std::floor(Default_Knots[k])) {
            EXPECT_NEAR(back.Profile.Intake_Lift_Profile.At(int(Default_Knots[k]) + 1), Default_Knot_Lifts[k], 1e-12);
        }
    EXPECT_EQ(back.Profile.Intake_Lift_Profile.At(352), 0);
}

TEST_F(Lift_Generation, PolyThroughThreeKnotsIsAStraightLine) {
    for (size_t i = 1; i < 24; ++i) t.Duration[i] = QStringLiteral("0");
    // Knots (0, 0), (175, .43), (350, 0): the least squares line is level at .43 / 3.
    const Gen_Run r = cam::Generate_Lift_Data(t, Fit_Method::Poly, 1.0);
    ASSERT_EQ(r.Values.size(), 351u);
    for (double v : r.Values) EXPECT_NEAR(v, 0.43 / 3, 1e-12);
    EXPECT_FALSE(r.Work_String.contains("Spline"));
}

TEST_F(Lift_Generation, CountsRoundedForPolyAndFloorForSplines) {
    struct Case {
        Fit_Method method;
        double step;
        size_t values;
    } cases[] = {
        {Fit_Method::Poly, 100, 5},  // 3.5 rounds to 4
        {Fit_Method::Spline, 100, 4},
        {Fit_Method::Spline_I, 100, 4},
        {Fit_Method::Spline_I, 0.5, 701},
    };
    for (const Case& c : cases) EXPECT_EQ(cam::Generate_Lift_Data(t, c.method, c.step).Values.size(), c.values);
}

TEST_F(Lift_Generation, TheLastKnotDecidesThePointLimit) {
    t.Duration[0] = QStringLiteral("360");
    EXPECT_EQ(cam::Generate_Lift_Data(t, Fit_Method::Spline_I, 0.1).Values.size(), 3601u);
    t.Duration[0] = QStringLiteral("360.1");
    Gen_Run r = cam::Generate_Lift_Data(t, Fit_Method::Spline_I, 0.1);
    EXPECT_FALSE(r.Write);
    EXPECT_EQ(Messages(r), QStringList{QString::fromLatin1(cam::Msg_Too_Many_Points)});
    // A maximum-lift angle beyond the closing angle with no closing row accepted.
    for (size_t i = 0; i < 24; ++i) t.Close[i] = QStringLiteral("0");
    t.Close[0] = QStringLiteral("350");
    t.Open[24] = QStringLiteral("400");
    r = cam::Generate_Lift_Data_OC(t, Fit_Method::Poly, 0.1);
    EXPECT_FALSE(r.Write);
    EXPECT_EQ(Messages(r).last(), QString::fromLatin1(cam::Msg_Too_Many_Points));
}

TEST_F(Lift_Generation, TableRefusals) {
    struct Case {
        const char* what;
        bool oc;
        void (*change)(Lift_Table&);
        QStringList messages;
        bool write;
    } cases[] = {
        {"no .000 duration", false, [](Lift_Table& t) { t.Duration[0].clear(); },
         {"User Must Supply .000 Lift Duration"}, false},
        {"no .000 close", true, [](Lift_Table& t) { t.Close[0] = "0"; }, {"User Must Supply .000 Lift Duration"}, false},
        {"row out of order", false, [](Lift_Table& t) { t.Duration[4] = "310"; },
         {"Invalid Data -->.050 -- 310 -- Data Ignored"}, true},
        {"cell with no number", false, [](Lift_Table& t) { t.Lift[3] = "."; },
         {"Invalid Data -->. -- 304 -- Data Ignored"}, true},
        {"no maximum lift", false, [](Lift_Table& t) { t.Lift[24].clear(); },
         {"Invalid Max Lift Data --> -- Data Ignored - Highest Lift Used"}, true},
        {"no maximum-lift angle", true, [](Lift_Table& t) { t.Open[24].clear(); },
         {"Invalid Max Lift Data Value Or Degrees for Max Lift"}, false},
        {"open angle out of order", true, [](Lift_Table& t) { t.Open[5] = "30"; },
         {"Invalid Data -->.100 -- 30 -- Data Ignored"}, true},
    };
    for (const Case& c : cases) {
        Lift_Table table = cam::Default_Lift_Table();
        c.change(table);
        const Gen_Run r = c.oc ? cam::Generate_Lift_Data_OC(table, Fit_Method::Spline, 1.0)
                               : cam::Generate_Lift_Data(table, Fit_Method::Spline, 1.0);
        EXPECT_EQ(Messages(r), c.messages) << c.what;
        EXPECT_EQ(r.Write, c.write) << c.what;
        // A run that writes nothing ends at a refusal; one that writes said notices.
        EXPECT_EQ(r.Refusal() != nullptr, !c.write) << c.what;
    }
    // Without a maximum lift the highest accepted lift takes its place, one comment line for it.
    Lift_Table table = cam::Default_Lift_Table();
    table.Lift[24].clear();
    const Gen_Run r = cam::Generate_Lift_Data(table, Fit_Method::Spline, 1.0);
    EXPECT_EQ(Shared.Fit_Y[6], 0.3);
    EXPECT_TRUE(Lines(r.Work_String).contains(";  0.3"));
    EXPECT_FALSE(Lines(r.Work_String).contains(";    -- 175.0 - 0.3"));
}

// Knots that do not rise make no spline profile by either spline method (the
// interpolation would turn back on itself); the polynomial fit takes them.
TEST_F(Lift_Generation, KnotsNotAscendingRefuseASplineRun) {
    t.Open[24] = QStringLiteral("100");  // before the last open angle (106.5)
    for (const Fit_Method m : {Fit_Method::Spline, Fit_Method::Spline_I}) {
        const Gen_Run r = cam::Generate_Lift_Data_OC(t, m, 1.0);
        EXPECT_FALSE(r.Write);
        EXPECT_EQ(Messages(r), QStringList{"Input data points are not ascending"});
        ASSERT_NE(r.Refusal(), nullptr);
        EXPECT_EQ(r.Refusal()->Text, "Input data points are not ascending");
    }
    const Gen_Run poly = cam::Generate_Lift_Data_OC(t, Fit_Method::Poly, 1.0);
    EXPECT_TRUE(poly.Write);
    EXPECT_TRUE(poly.Messages.empty());
}

// ---------------------------------------------------------------- curve data

// Rows 1 on of the duration (x) and lift (y) columns.
Lift_Table Points(const std::vector<const char*>& x, const std::vector<const char*>& y) {
    Lift_Table t = cam::Default_Lift_Table();
    for (size_t r = 1; r < 24; ++r) t.Duration[r] = QStringLiteral("0");
    for (size_t i = 0; i < x.size(); ++i) {
        t.Duration[i + 1] = QString::fromLatin1(x[i]);
        t.Lift[i + 1] = QString::fromLatin1(y[i]);
    }
    return t;
}

TEST_F(Lift_Generation, CurveDataThroughThreePoints) {
    const Lift_Table table = Points({"10", "20", "30"}, {".1", ".2", ".4"});
    Gen_Run r = cam::Generate_Curve_Data(table, Fit_Method::Spline, 5, true);
    EXPECT_EQ(Lines(r.Work_String),
              QStringList({";  10.0 - 0.1", ";  20.0 - 0.2", ";  30.0 - 0.4", ";  Spline", "every x degrees = 5.0",
                           "intake", "| 10.0 0.1", "| 15.0 0.1375", "| 20.0 0.2", "| 25.0 0.2875", "| 30.0 0.4"}));
    r = cam::Generate_Curve_Data(table, Fit_Method::Spline_I, 5, false);
    EXPECT_EQ(Value_Lines(r.Work_String), QStringList({"0.1", "0.125", "0.2", "0.3125", "0.4"}));
    EXPECT_TRUE(Lines(r.Work_String).contains(";  Spline Interp"));
    // Row 0 and the maximum-lift row have no effect.
    Lift_Table more = table;
    more.Duration[0] = QStringLiteral("5");
    more.Lift[24] = QStringLiteral("9");
    EXPECT_EQ(cam::Generate_Curve_Data(more, Fit_Method::Spline_I, 5, false).Work_String, r.Work_String);
}

TEST_F(Lift_Generation, CurveDataPolynomial) {
    Gen_Run r = cam::Generate_Curve_Data(Points({"10", "20", "30", "40"}, {"1", "4", "9", "16"}), Fit_Method::Poly, 1,
                                         false);
    ASSERT_EQ(r.Values.size(), 31u);
    for (size_t k = 0; k < 31; ++k) EXPECT_NEAR(r.Values[k], std::pow(10.0 + double(k), 2) / 100, 1e-9) << k;
    EXPECT_TRUE(Lines(r.Work_String)[4].startsWith(";  (X ^ 0 * "));
    EXPECT_EQ(Lines(r.Work_String)[6], ";  (X ^ 2 * 0.01)");
    // Two points: a constant, their mean.
    r = cam::Generate_Curve_Data(Points({"10", "20"}, {"1", "4"}), Fit_Method::Poly, 5, true);
    EXPECT_EQ(Value_Lines(r.Work_String), QStringList({"| 10.0 2.5", "| 15.0 2.5", "| 20.0 2.5"}));
    // Half-step ends: Poly rounds them half to even, the splines keep them.
    const Lift_Table half = Points({"10.5", "15", "20.5"}, {"1", "2", "3"});
    r = cam::Generate_Curve_Data(half, Fit_Method::Poly, 1, true);
    EXPECT_EQ(Value_Lines(r.Work_String).first().section(' ', 1, 1), "10.0");
    EXPECT_EQ(Value_Lines(r.Work_String).last().section(' ', 1, 1), "20.0");
    r = cam::Generate_Curve_Data(half, Fit_Method::Spline, 1, true);
    EXPECT_EQ(Value_Lines(r.Work_String).first(), "| 10.5 1.0");
    EXPECT_EQ(Value_Lines(r.Work_String).last(), "| 20.5 3.0");
}

TEST_F(Lift_Generation, CurveDataRefusals) {
    // Each figure the boxes can hold is checked before it is used: the run ends
    // with what to change and writes nothing; rows passed over are notices.
    const QString vast = QStringLiteral("1") + QString(308, '0');
    const QString too_large =
        QStringLiteral("A Lift or Duration is too large for a curve through the table -- enter smaller Lifts and Durations");
    struct Case {
        const char* what;
        std::vector<QString> x, y;
        Fit_Method method;
        QString refusal;  // empty: the run writes
        int notices;
    } cases[] = {
        {"no point, spline", {}, {}, Fit_Method::Spline, "Not enough data points -- Entry more and Retry", 0},
        {"no point, poly", {}, {}, Fit_Method::Poly, "Not enough data points -- Entry more and Retry", 0},
        {"one point", {"10"}, {".7"}, Fit_Method::Spline, "Not enough data points -- Entry more and Retry", 0},
        {"one point after one passed over", {"10", "5"}, {".7", ".8"}, Fit_Method::Spline_I,
         "Not enough data points -- Entry more and Retry", 1},
        {"y no number", {"10", "20", "30"}, {".1", "", ".3"}, Fit_Method::Spline_I,
         "Lift Data is Not a Number  --> -- 20 -- enter a number in its Lift box", 0},
        {"x no number", {"10", ".", "30"}, {".1", ".2", ".3"}, Fit_Method::Spline_I,
         "Duration Data is Not a Number  -->.2 -- . -- enter a number in its Duration box", 0},
        {"x a minus", {"10", "-", "30"}, {".1", ".2", ".3"}, Fit_Method::Poly,
         "Duration Data is Not a Number  -->.2 -- - -- enter a number in its Duration box", 0},
        {"too many values, spline", {"1", "3700"}, {"1", "2"}, Fit_Method::Spline_I,
         QString::fromLatin1(cam::Msg_Too_Many_Points), 0},
        {"too many values, poly", {"1", "3700"}, {"1", "2"}, Fit_Method::Poly,
         QString::fromLatin1(cam::Msg_Too_Many_Points), 0},
        {"a duration beyond every figure", {"10", vast}, {".1", ".2"}, Fit_Method::Spline,
         QString::fromLatin1(cam::Msg_Too_Many_Points), 0},
        {"steps beyond a 16-bit index", {"40000", "40010"}, {"1", "2"}, Fit_Method::Poly,
         "The Durations divided by Every x Degrees must lie between -32768 and 32767 -- enter smaller Durations or a "
         "larger Every x Degrees",
         0},
        {"a lift beyond every figure, poly", {"10", "20", "30"}, {".1", vast, ".3"}, Fit_Method::Poly, too_large, 0},
        {"equal x", {"10", "10", "30"}, {".1", ".2", ".3"}, Fit_Method::Spline_I, QString(), 1},
        {"two points, poly", {"10", "20"}, {"1", "4"}, Fit_Method::Poly, QString(), 0},
    };
    for (const Case& c : cases) {
        Lift_Table t = cam::Default_Lift_Table();
        for (size_t r = 1; r < 24; ++r) t.Duration[r] = QStringLiteral("0");
        for (size_t i = 0; i < c.x.size(); ++i) {
            t.Duration[i + 1] = c.x[i];
            t.Lift[i + 1] = c.y[i];
        }
        const Gen_Run r = cam::Generate_Curve_Data(t, c.method, 1, false);
        EXPECT_EQ(r.Write, c.refusal.isEmpty()) << c.what;
        int notices = 0;
        for (const cam::Gen_Message& m : r.Messages) notices += m.Refusal ? 0 : 1;
        EXPECT_EQ(notices, c.notices) << c.what;
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(r.Refusal(), nullptr) << c.what;
        } else {
            ASSERT_NE(r.Refusal(), nullptr) << c.what;
            EXPECT_EQ(r.Refusal()->Text, c.refusal) << c.what;
            EXPECT_EQ(r.Messages.back().Text, c.refusal) << c.what << ": the run ends at its refusal";
        }
    }
    const Gen_Run equal = cam::Generate_Curve_Data(Points({"10", "10", "30"}, {".1", ".2", ".3"}), Fit_Method::Spline_I,
                                                   10, false);
    EXPECT_EQ(Messages(equal), QStringList{"Duration Data is Not Ascending  -->.2 -- 10 -- Data Ignored"});
    EXPECT_EQ(Value_Lines(equal.Work_String), QStringList({"0.1", "0.2", "0.3"}));
}

// ---------------------------------------------------------------- table tools

TEST_F(Lift_Generation, SortByLiftMovesWholeRows) {
    Lift_Table sorted = t;
    cam::Sort_By_Lift(sorted);
    EXPECT_EQ(sorted.Lift, t.Lift);  // already ascending

    std::swap(t.Lift[2], t.Lift[5]);  // row 2 ".100", row 5 ".010"
    t.Duration[2] = "222";
    t.Report_Open[2] = "-7";
    cam::Sort_By_Lift(t);
    EXPECT_EQ(t.Lift[2], ".010");
    EXPECT_EQ(t.Lift[3], ".020");
    EXPECT_EQ(t.Lift[5], ".100");
    EXPECT_EQ(t.Duration[5], "222");
    EXPECT_EQ(t.Report_Open[5], "-7");
    EXPECT_EQ(t.Duration[2], "236");  // the old row 5 moved up with its duration and report
    EXPECT_EQ(t.Report_Open[2], "-10");
    EXPECT_EQ(t.Duration[4], "270");
    EXPECT_EQ(t.Lift[24], ".430");
}

TEST_F(Lift_Generation, SortByDurationMovesOnlyLiftAndDuration) {
    cam::Sort_By_Duration(t);
    // The zero rows first, then 137 up to 304, each with its lift.
    const QStringList durations = {"137", "187", "236", "270", "304"};
    const QStringList lifts = {".300", ".200", ".100", ".050", ".020"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(t.Duration[size_t(19 + k)], durations[k]);
        EXPECT_EQ(t.Lift[size_t(19 + k)], lifts[k]);
    }
    EXPECT_EQ(t.Duration[1], "0");
    EXPECT_EQ(t.Open[3], "23");  // the open column stays in its row
    EXPECT_EQ(t.Duration[0], "350");
}

TEST_F(Lift_Generation, CalculateFromCamReport) {
    cam::Calculate_From_Cam_Report(t);
    const QStringList duration = {"323.0", "286.8", "0", "261.6"}, open = {"0.0", "16.5", "0", "28.4"},
                      close = {"323.0", "303.3", "0", "290.0"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.Duration[size_t(i)], duration[i]) << i;
        EXPECT_EQ(t.Open[size_t(i)], open[i]) << i;
        EXPECT_EQ(t.Close[size_t(i)], close[i]) << i;
    }
    EXPECT_EQ(t.Open[24], "157.85");
    EXPECT_EQ(t.Lift, cam::Default_Lift_Table().Lift);

    // An opening of 0 at .000 lift: row 0 cleared, the others measured from 0.
    Lift_Table z = cam::Default_Lift_Table();
    z.Report_Open[0] = "0";
    cam::Calculate_From_Cam_Report(z);
    EXPECT_EQ(z.Duration[0], "0");
    EXPECT_EQ(z.Open[1], "-31.5");
    EXPECT_EQ(z.Close[1], "255.3");
    // No row with both events: the maximum-lift position keeps its text.
    Lift_Table none = cam::Default_Lift_Table();
    for (QString& s : none.Report_Close) s = "0";
    cam::Calculate_From_Cam_Report(none);
    EXPECT_EQ(none.Open[24], "175");
}

// A Max Lift too large for a profile is refused by every generator that reads it,
// with the one message that names the box, and nothing is written: a figure
// beyond every figure (309 nines, which was "Data Ignored - 0.500 Used"), and a
// lift that is no figure in millimetres, which the Metric box and the cam-lift
// tools take it to (a 1 and 307 zeros inches, whose lifts were written with 300
// digits and no word). In millimetres that lift is a figure in inches too, and
// just under the bound in inches a profile is written.
TEST_F(Lift_Generation, AMaxLiftTooLargeForAProfileIsRefusedByEveryGenerator) {
    const std::string one_and_307_zeros = "1" + std::string(307, '0');
    const std::string nines_309(309, '9');
    const QString change = QStringLiteral("The lifts of this profile are beyond every figure: enter a smaller Max Lift");
    struct Case {
        std::string max_lift;
        bool metric;
        bool refused;
    };
    const Case cases[] = {
        {one_and_307_zeros, false, true},
        {nines_309, false, true},
        {"-" + nines_309, false, true},
        {"1" + std::string(308, '0'), false, true},
        {nines_309, true, true},
        // 7e306 inches is 1.778e308 mm: a figure in both units.
        {"7" + std::string(306, '0'), false, false},
        {one_and_307_zeros, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max_lift.substr(0, 6) + "... (" + std::to_string(c.max_lift.size()) + " characters)" +
                     (c.metric ? " mm" : " inches"));
        Shared.Metric_Flag = c.metric ? 1 : 0;
        Lift_Table table = cam::Default_Lift_Table();
        table.Lift[24] = QString::fromStdString(c.max_lift);
        table.Duration[0] = QStringLiteral("20");
        table.Close[0] = QStringLiteral("20");
        table.Open[24] = QStringLiteral("10");
        cam::Profile_Inputs p;
        p.Step = 1;
        std::vector<std::pair<std::string, Gen_Run>> runs;
        for (const cam::Lift_Shape& s : cam::Lift_Shapes) {
            Lift_Table t2 = table;
            runs.emplace_back(s.Caption, cam::Generate_Shape(s, t2, p));
        }
        // The ramps that take the Max Lift as their height (the user-rate ramps'
        // sums outgrow it by themselves): refused alike when it is too large.
        for (int order = 1; order <= 6; ++order) {
            Lift_Table t2 = table;
            runs.emplace_back("lash ramp " + std::to_string(order), cam::Constant_Lash_Ramp({double(order), "R"}, t2, p));
        }
        if (c.refused) {
            for (const bool from_duration : {false, true}) {
                Lift_Table t2 = table;
                runs.emplace_back(from_duration ? "user rate from duration" : "user rate",
                                  cam::User_Rate_Lash_Ramp({1, "V-1"}, from_duration, t2, p));
            }
            for (Fit_Method m : {Fit_Method::Poly, Fit_Method::Spline, Fit_Method::Spline_I}) {
                runs.emplace_back("table", cam::Generate_Lift_Data(table, m, 1));
                runs.emplace_back("open close", cam::Generate_Lift_Data_OC(table, m, 1));
            }
        }
        for (const auto& [what, r] : runs) {
            if (c.refused) {
                EXPECT_FALSE(r.Write) << what;
                ASSERT_NE(r.Refusal(), nullptr) << what;
                EXPECT_EQ(r.Refusal()->Text, change) << what;
                int refusals = 0;
                for (const cam::Gen_Message& m : r.Messages) refusals += m.Refusal ? 1 : 0;
                EXPECT_EQ(refusals, 1) << what;
                EXPECT_FALSE(Messages(r).join(" ").contains("0.500 Used")) << what;
            } else {
                EXPECT_TRUE(r.Write) << what << ": " << Messages(r).join(" | ").toStdString();
                EXPECT_EQ(r.Refusal(), nullptr) << what;
            }
        }
    }
    Shared.Metric_Flag = 0;
}

// Hostile tables (huge, tiny and negative figures) end every generator with a
// text or a message, never with "inf" or "nan" in the file or a loop that runs on.
TEST_F(Lift_Generation, HostileTablesNeverHangOrWriteBadNumbers) {
    struct Case {
        const char *lift, *duration, *asym;
        double step;
    } cases[] = {
        {"1e308", "1e308", "1e308", 0.001}, {".43", "-350", "-370", 1},   {"-1e300", "1e20", "5", 500},
        {".43", "0.0001", "1e-300", 0.001}, {"1e200", "360", "360", 0.1}, {".43", "3600", "7200", 1},
    };
    for (const Case& c : cases) {
        Lift_Table table = cam::Default_Lift_Table();
        table.Lift[24] = QString::fromLatin1(c.lift);
        table.Duration[0] = QString::fromLatin1(c.duration);
        table.Close[0] = QString::fromLatin1(c.duration);
        table.Open[24] = QString::fromLatin1(c.asym);
        table.Duration[5] = QString::fromLatin1(c.asym);
        cam::Profile_Inputs p;
        p.Asymmetrical = true;
        p.Asymmetrical_Duration = QString::fromLatin1(c.asym);
        p.Ratio = QStringLiteral("0.9999");
        p.Step = c.step;
        std::vector<Gen_Run> runs;
        for (const cam::Lift_Shape& s : cam::Lift_Shapes) {
            Lift_Table t2 = table;
            runs.push_back(cam::Generate_Shape(s, t2, p));
        }
        for (int order = 1; order <= 4; ++order) {
            Lift_Table t2 = table;
            runs.push_back(cam::Constant_Lash_Ramp({double(order), "R"}, t2, p));
            runs.push_back(cam::User_Rate_Lash_Ramp({double(order), "R"}, false, t2, p));
            runs.push_back(cam::User_Rate_Lash_Ramp({double(order), "R"}, true, t2, p));
        }
        for (Fit_Method m : {Fit_Method::Poly, Fit_Method::Spline, Fit_Method::Spline_I}) {
            runs.push_back(cam::Generate_Lift_Data(table, m, c.step));
            runs.push_back(cam::Generate_Lift_Data_OC(table, m, c.step));
            runs.push_back(cam::Generate_Curve_Data(table, m, c.step, true));
        }
        for (const Gen_Run& r : runs) {
            EXPECT_FALSE(r.Work_String.contains("inf", Qt::CaseInsensitive)) << c.lift << " " << c.duration;
            EXPECT_FALSE(r.Work_String.contains("nan", Qt::CaseInsensitive)) << c.lift << " " << c.duration;
            EXPECT_LE(r.Values.size(), size_t(2 * cam::Max_List_Values + 1));
            // A run that writes nothing ends at the refusal that says what to change.
            if (!r.Write) {
                EXPECT_NE(r.Refusal(), nullptr) << c.lift << " " << c.duration << " " << r.Title.toStdString();
            }
        }
    }
}

TEST_F(Lift_Generation, TappetLimits) {
    EXPECT_EQ(Fmt_Max8(cam::Tappet_Max_Velocity(0.842)), "0.007173");
    EXPECT_EQ(Fmt_Value(cam::Tappet_Min_Diameter(0.007173)), "0.84197");
}

}  // namespace

}  // namespace lift_generation_test
}  // namespace
