// Curve smoothing: every mode on a constant and a line, Savitzky-Golay on a cubic,
// single spikes under the triangular and square weights, the ends kept, and the
// shared buffers never read or written beyond the count.
#include <QString>
#include <array>
#include <gtest/gtest.h>
#include <utility>

#include <vector>

#include "cam/smoothing.h"
#include "common/shared_values.h"

namespace {

const char* const All_Modes[] = {"a1", "a2", "a3", "a4", "a5", "w1", "w2", "w3",
                                 "w4", "w5", "s1", "s2", "s3", "s4", "sg"};

std::vector<double> Series(int n, double (*f)(double)) {
    std::vector<double> v(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) v[size_t(i)] = f(i);
    return v;
}

TEST(Smoothing, ConstantsAndLinesComeBackUnchangedUnderEveryMode) {
    for (const char* mode : All_Modes) {
        for (auto f : {+[](double) { return 2.5; }, +[](double x) { return 3 - 0.25 * x; }}) {
            std::vector<double> v = Series(40, f);
            cam::Smooth_Values(v, QString::fromLatin1(mode));
            for (int i = 0; i < 40; ++i) EXPECT_NEAR(v[size_t(i)], f(i), 1e-12) << mode << " point " << i;
        }
    }
}

TEST(Smoothing, SavitzkyGolayKeepsQuadraticsAndCubics) {
    auto cubic = +[](double x) { return 0.01 * x * x * x - 0.3 * x * x + 2 * x + 1; };
    std::vector<double> v = Series(30, cubic);
    cam::Smooth_Values(v, "SG");
    for (int i = 0; i < 30; ++i) EXPECT_NEAR(v[size_t(i)], cubic(i), 1e-9) << i;
    // A moving mean does not keep a quadratic: the mean of x^2 over 3 points is x^2 + 2/3.
    std::vector<double> q = Series(10, +[](double x) { return x * x; });
    cam::Smooth_Values(q, "a1");
    EXPECT_NEAR(q[5], 25 + 2.0 / 3, 1e-12);
}

TEST(Smoothing, SingleSpikeShowsTheWeights) {
    auto spike = [] {
        std::vector<double> v(21, 0.0);
        v[10] = 1;
        return v;
    };
    std::vector<double> w = spike();
    cam::Smooth_Values(w, "w2");
    const double w2[] = {1.0 / 9, 2.0 / 9, 3.0 / 9, 2.0 / 9, 1.0 / 9};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(w[size_t(8 + i)], w2[i], 1e-12);
    EXPECT_EQ(w[7], 0);
    std::vector<double> s = spike();
    cam::Smooth_Values(s, "s1");
    EXPECT_NEAR(s[9], 1.0 / 6, 1e-12);
    EXPECT_NEAR(s[10], 4.0 / 6, 1e-12);
    EXPECT_NEAR(s[11], 1.0 / 6, 1e-12);
    std::vector<double> g = spike();
    cam::Smooth_Values(g, "sg");
    EXPECT_NEAR(g[10], 59.0 / 231, 1e-12);
    EXPECT_NEAR(g[14], -21.0 / 231, 1e-12);
    std::vector<double> a = spike();
    cam::Smooth_Values(a, "A3");  // the word is lower-cased
    for (int i = 7; i <= 13; ++i) EXPECT_NEAR(a[size_t(i)], 1.0 / 7, 1e-12);
}

TEST(Smoothing, WordsThatNameNoFilterChangeNothing) {
    for (const char* mode : {" a3", "s5", "", "a6", "sg "}) {
        std::vector<double> v = Series(21, +[](double x) { return x * x; });
        const std::vector<double> before = v;
        cam::Smooth_Values(v, QString::fromLatin1(mode));
        EXPECT_EQ(v, before) << "'" << mode << "'";
    }
}

TEST(Smoothing, EndsAndShortSeries) {
    auto square = +[](double x) { return x * x; };
    // Count 20 under "sg": points 0 to 3 and 16 to 19 keep their values.
    std::vector<double> v = Series(20, square);
    cam::Smooth_Values(v, "sg");
    for (int i : {0, 1, 2, 3, 16, 17, 18, 19}) EXPECT_EQ(v[size_t(i)], square(i)) << i;
    // Count 20 under "a5": points 0 to 4 and 15 to 19 keep theirs; 5 is a mean.
    std::vector<double> a = Series(20, square);
    cam::Smooth_Values(a, "a5");
    for (int i : {0, 4, 15, 19}) EXPECT_EQ(a[size_t(i)], square(i)) << i;
    EXPECT_NE(a[5], 25);
    // Too short for the window: unchanged.
    for (auto [n, mode] : {std::pair{8, "sg"}, std::pair{10, "a5"}, std::pair{0, "w1"}, std::pair{1, "a1"}}) {
        std::vector<double> s = Series(n, square);
        const std::vector<double> before = s;
        cam::Smooth_Values(s, mode);
        EXPECT_EQ(s, before) << mode << " " << n;
    }
}

TEST(Smoothing, SavitzkyGolayWeightsAndTable) {
    EXPECT_EQ(cam::SG_Normaliser(4), 231);
    EXPECT_EQ(cam::SG_Weight(4, 0), 59);
    EXPECT_EQ(cam::SG_Weight(4, 4), -21);
    EXPECT_EQ(cam::SG_Normaliser(12), 5175);
    EXPECT_EQ(cam::SG_Weight(12, 12), -253);
    Reset_Shared();
    Shared.Smooth_Data.fill(0);
    Smooth_Curve("sg", 20);
    ASSERT_EQ(Shared.SG_Table_Ready, 1);
    // Row r serves 2r + 3 points: row 2 (7 points) and row 5 (13 points) kept in fifths.
    const std::array<int16_t, 14> seven = {21, 7, 6, 3, -2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Shared.SG_Table[2], seven);
    EXPECT_EQ(Shared.SG_Table[5][0], 143);
    EXPECT_EQ(Shared.SG_Table[5][1], 25);
    EXPECT_EQ(Shared.SG_Table[5][6], 0);
    EXPECT_EQ(Shared.SG_Table[5][7], -11);
    EXPECT_EQ(Shared.SG_Table[3][0], 231);
    EXPECT_EQ(Shared.SG_Table[11][0], 5175);
    EXPECT_EQ(Shared.SG_Table[11][13], -253);
}

TEST(Smoothing, SharedBuffersStayWithinTheCount) {
    Reset_Shared();
    for (size_t i = 0; i < Shared.Smooth_Data.size(); ++i) Shared.Smooth_Data[i] = double(i % 7);
    const double beyond = Shared.Smooth_Data[20];
    Shared.Smooth_Work[20] = -99;
    Smooth_Curve("SG", 20);
    EXPECT_EQ(Shared.Smooth_Data[20], beyond);  // nothing beyond point 19 written
    EXPECT_EQ(Shared.Smooth_Work[20], -99);
    EXPECT_EQ(Shared.Smooth_Work[19], double(19 % 7));  // the unsmoothed copy
    EXPECT_NEAR(Shared.Smooth_Data[9], 413.0 / 231, 1e-12);
    // Counts beyond the buffer are the buffer; 0 and negative counts do nothing.
    for (size_t i = 0; i < Shared.Smooth_Data.size(); ++i) Shared.Smooth_Data[i] = double(i % 7);
    Smooth_Curve("a5", 100000);
    EXPECT_EQ(Shared.Smooth_Data[3660], double(3660 % 7));  // the last five points kept
    double mean = 0;
    for (size_t j = 3650; j <= 3660; ++j) mean += double(j % 7) / 11;
    EXPECT_NEAR(Shared.Smooth_Data[3655], mean, 1e-12);  // the last point that is smoothed
    const auto before = Shared.Smooth_Data;
    Smooth_Curve("w5", -3);
    Smooth_Curve("a1", 0);
    EXPECT_EQ(Shared.Smooth_Data, before);
}

}  // namespace
