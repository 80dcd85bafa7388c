/*
 * Evens out equally spaced samples with symmetric weighted averages, along two routes. The
 * functions in the cam namespace work on the caller's span and read from a private copy, while the
 * two global procedures at the end work on buffers in Shared and leave the input in Smooth_Work.
 * Both routes get their Savitzky-Golay weights from the same two formulas, but the global one
 * reads them from a table that is filled once. Other mode words end up in Smooth_Values on either
 * route.
 */
#include "cam/smoothing.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "common/shared_values.h"

namespace cam {

namespace {

enum class Weights { Mean, Triangle, Square };

// K is the reach to each side, so a filter spans 2K + 1 points.
struct Filter {
    const char* Mode;
    int K;
    Weights How;
};

// Mode_Words lists these in this order, and Smooth_Values compares them with a lower-cased word,
// so new entries must be lower case.
constexpr Filter Filters[] = {
    {"a1", 1, Weights::Mean},     {"a2", 2, Weights::Mean},     {"a3", 3, Weights::Mean},
    {"a4", 4, Weights::Mean},     {"a5", 5, Weights::Mean},     {"w1", 1, Weights::Triangle},
    {"w2", 2, Weights::Triangle}, {"w3", 3, Weights::Triangle}, {"w4", 4, Weights::Triangle},
    {"w5", 5, Weights::Triangle}, {"s1", 1, Weights::Square},   {"s2", 2, Weights::Square},
    {"s3", 3, Weights::Square},   {"s4", 4, Weights::Square},
};

// For K = 2 the distances -2 to 2 weigh 1, 2, 3, 2, 1 as Triangle and 1, 4, 9, 4, 1 as Square; the
// outermost weight is 1, never 0.
double Weight(const Filter& f, int d) {
    const int w = f.K + 1 - std::abs(d);
    switch (f.How) {
    case Weights::Mean: return 1;
    case Weights::Triangle: return w;
    case Weights::Square: return double(w) * w;
    }
    return 0;
}

}  // namespace

// M = 2 gives 17, 12 and -3 for k = 0, 1 and 2; outer weights can be negative.
int SG_Weight(int M, int k) { return 3 * M * M + 3 * M - 1 - 5 * k * k; }

// One of three consecutive odd numbers is a multiple of 3, so the division is exact: M = 2 gives 7
// * 5 * 3 / 3 = 35, which equals 17 + 2 * (12 - 3).
int SG_Normaliser(int M) { return (2 * M + 3) * (2 * M + 1) * (2 * M - 1) / 3; }

void Savitzky_Golay(std::span<double> Values, int M) {
    if (M < 2 || M > 12) return;
    const int n = int(Values.size());
    if (n <= 2 * M) return;
    // The copy keeps points already smoothed out of the sums of later ones.
    const std::vector<double> x(Values.begin(), Values.end());
    const double norm = SG_Normaliser(M);
    for (int i = M; i < n - M; ++i) {
        double sum = SG_Weight(M, 0) * x[size_t(i)];
        for (int k = 1; k <= M; ++k) {
            sum += SG_Weight(M, k) * x[size_t(i - k)];
            sum += SG_Weight(M, k) * x[size_t(i + k)];
        }
        Values[size_t(i)] = sum / norm;
    }
}

const QStringList& Mode_Words() {
    static const QStringList words = [] {
        QStringList out{QStringLiteral("SG")};
        for (const Filter& f : Filters) out << QString::fromLatin1(f.Mode);
        return out;
    }();
    return words;
}

void Smooth_Values(std::span<double> Values, const QString& Mode) {
    const QString mode = Mode.toLower();
    if (mode == QLatin1String("sg")) {
        Savitzky_Golay(Values, 4);
        return;
    }
    const Filter* f = nullptr;
    for (const Filter& c : Filters)
        if (mode == QLatin1String(c.Mode)) f = &c;
    if (!f) return;  // a word that names no filter changes nothing
    const int n = int(Values.size());
    const int K = f->K;
    if (n <= 2 * K) return;
    const std::vector<double> x(Values.begin(), Values.end());
    // Dividing by the sum of the weights leaves a constant series unchanged; "w2" divides by 9,
    // "s1" by 6.
    double divisor = 0;
    for (int d = -K; d <= K; ++d) divisor += Weight(*f, d);
    for (int i = K; i < n - K; ++i) {
        double sum = 0;
        for (int d = -K; d <= K; ++d) sum += Weight(*f, d) * x[size_t(i + d)];
        Values[size_t(i)] = sum / divisor;
    }
}

}  // namespace cam

namespace {

// The number of points of the buffers that a Count stands for.
size_t Buffer_Points(int Count) {
    if (Count <= 0) return 0;
    return std::min<size_t>(size_t(Count), Shared.Smooth_Data.size());
}

// The weight table as the program keeps it: row r serves 2r + 3 points; column 0
// holds the normaliser, column k + 1 the weight at distance k. Rows whose weights
// and normaliser all divide by 5 are kept divided (7, 13, 17 and 23 points).
void Fill_SG_Table() {
    for (int r = 1; r <= 11; ++r) {
        const int M = r + 1;
        int norm = cam::SG_Normaliser(M);
        // M = 3 has weights 35, 30, 15, -10 and normaliser 105, kept as 7, 6, 3, -2 and 21. The
        // quotient stays the same because both parts are divided.
        bool fifths = norm % 5 == 0;
        for (int k = 0; k <= M; ++k) fifths = fifths && cam::SG_Weight(M, k) % 5 == 0;
        const int div = fifths ? 5 : 1;
        auto& row = Shared.SG_Table[size_t(r)];
        row.fill(0);
        row[0] = int16_t(norm / div);
        for (int k = 0; k <= M; ++k) row[size_t(k + 1)] = int16_t(cam::SG_Weight(M, k) / div);
    }
    Shared.SG_Table_Ready = 1;
}

}  // namespace

void Smooth_Savitzky_Golay(int M, int N) {
    if (Shared.SG_Table_Ready != 1) Fill_SG_Table();
    const size_t n = Buffer_Points(N);
    // Copied before the range check, so Smooth_Work holds the input even when nothing is smoothed.
    std::copy_n(Shared.Smooth_Data.begin(), n, Shared.Smooth_Work.begin());
    if (M < 2 || M > 12 || n <= size_t(2 * M)) return;
    const auto& row = Shared.SG_Table[size_t(M - 1)];
    const double norm = row[0];
    const auto& x = Shared.Smooth_Work;
    for (size_t i = size_t(M); i < n - size_t(M); ++i) {
        double sum = row[1] * x[i];
        for (size_t k = 1; k <= size_t(M); ++k) {
            sum += row[k + 1] * x[i - k];
            sum += row[k + 1] * x[i + k];
        }
        Shared.Smooth_Data[i] = sum / norm;
    }
}

void Smooth_Curve(const QString& Mode, int Count) {
    // This branch leaves early because the called procedure makes its own copy in Smooth_Work.
    if (Mode.toLower() == QLatin1String("sg")) {
        Smooth_Savitzky_Golay(4, Count);
        return;
    }
    const size_t n = Buffer_Points(Count);
    std::copy_n(Shared.Smooth_Data.begin(), n, Shared.Smooth_Work.begin());
    cam::Smooth_Values(std::span<double>(Shared.Smooth_Data.data(), n), Mode);
}
