/*
 * Draws the torque and horsepower curves of the torque table in Shared, plain and corrected or
 * with a nitrous shot added. Each public plot function fills a Sheet with limit candidates, a
 * rounding rule, titles and curves, and Draw_Sheet does the rest. With Overlay 0 it finds the y
 * limits, begins a new graph and uses the fixed colours; otherwise it adds the curves to the graph
 * already begun, with its scale.
 */
#include "grapher/dyno_curves.h"

#include <QString>
#include <QStringLiteral>
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "grapher/grapher_busy.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "runtime/dialogs.h"
#include "runtime/vb.h"

namespace {

// One curve of a sheet: its y at a row of the table, legend and fixed colour.
struct Sheet_Curve {
    std::function<double(int)> Y;
    QString Legend;
    int Red, Green, Blue;
};

// A candidate value of a row for a limit; a value that cannot be computed, or that
// is not a number (a candidate that does not apply to the row), is no candidate.
using Candidate = std::function<double(int)>;

// Draw_Sheet takes the least and greatest candidate over the rows, then passes both through Round;
// titles and candidates go unused on an overlay.
struct Sheet {
    std::vector<Candidate> Low_Candidates, High_Candidates;
    std::function<Dyno_Y_Limits(double, double)> Round;
    QString Title, Title2;
    std::vector<Sheet_Curve> Curves;
};

double T(int i) { return Shared.Accel_Torque[size_t(i)]; }
double R(int i) { return Shared.Accel_RPM[size_t(i)]; }
// Horsepower from torque in pound-feet: 400 at 2626 RPM is 200 HP.
double HP(int i) { return T(i) * R(i) / 5252; }

// Held to the size of the RPM table, so a count beyond it cannot index past its end.
int Row_Count() { return std::clamp<int>(Shared.Accel_Count, 0, int(Shared.Accel_RPM.size())); }

void Draw_Sheet(const Sheet& s, int16_t Overlay) {
    const int n = Row_Count();
    if (n == 0) return;
    Form8& f = rt::the<Form8>();
    Busy_Pointer busy(f);

    if (Overlay == 0) {
        Graph_Frame g;
        // The x range is taken from the end rows without a search, so the rows are expected in
        // rising RPM order.
        g.XLow = R(0);
        g.XHigh = R(n - 1);
        // The first row's plain torque seeds both limits, so it lies within them before rounding,
        // even where no candidate can be computed.
        g.YLow = g.YHigh = T(0);
        for (int i = 0; i < n; ++i) {
            for (const Candidate& c : s.Low_Candidates)
                rt::Try([&] { g.YLow = std::min(g.YLow, rt::Finite(c(i))); });
            for (const Candidate& c : s.High_Candidates)
                rt::Try([&] { g.YHigh = std::max(g.YHigh, rt::Finite(c(i))); });
        }
        const Dyno_Y_Limits y = s.Round(g.YLow, g.YHigh);
        g.YLow = y.Low;
        g.YHigh = y.High;
        // Tested after rounding and before Begin_Graph, so a refused sheet begins no graph.
        if (!Graph_Span_Usable(g.XLow, g.XHigh, g.YLow, g.YHigh)) {
            Refuse_Step(No_Span_Message(QStringLiteral("The Torque Table"), g.XLow, g.XHigh));
            return;
        }
        g.Title = s.Title;
        g.Title2 = s.Title2;
        g.X_Caption = QStringLiteral("<--- RPM");
        g.X_Name = QStringLiteral("RPM");
        g.Y_Caption = QStringLiteral("<--- HP/Torque");
        g.Y_Name = QStringLiteral("HorsePower Torque");
        Begin_Graph(g);
    }

    for (const Sheet_Curve& sc : s.Curves) {
        if (Overlay == 0) {
            Shared.Plot_Red = int16_t(sc.Red);
            Shared.Plot_Green = int16_t(sc.Green);
            Shared.Plot_Blue = int16_t(sc.Blue);
        }
        Curve c = Overlay == 0 ? Curve(sc.Red, sc.Green, sc.Blue) : Curve(sc.Legend);
        for (int i = 0; i < n; ++i) {
            double y = 0;
            // A row whose y fails or is not finite gives no point, and the curve goes on with the
            // next row.
            if (rt::Try([&] { y = rt::Finite(sc.Y(i)); })) c.Point(R(i), y);
        }
    }
    Show_Graph();
}

}  // namespace

// Ramp is the RPM per percent of shot. With Start 3000, Full 5000, Start_Pct 50 and Ramp 40, 4000
// RPM gives 25 + 50 = 75 percent, or 75 HP of a 100 HP shot. The ramp meets the full shot without
// a jump only if it equals (Full - Start) / (100 - Start_Pct).
double Nitrous_Shot_HP(double R, double Shot_HP, double Start, double Full, double Start_Pct, double Ramp) {
    if (R < Start) return 0;
    if (R <= Full) return (rt::Div(R - Start, Ramp) + Start_Pct) / 100 * Shot_HP;
    return Shot_HP;
}

Dyno_Y_Limits Round_Dyno_Limits(double Low, double High) {
    if (High >= 200) {
        // Leaves headroom: 452 becomes 470, and an exact 450 becomes 460. A low limit of 187
        // becomes 170.
        High = rt::Int((High + 9.999999) / 10) * 10 + 10;
        if (Low >= 50) Low = rt::Int(Low / 10) * 10 - 10;
    } else if (High >= 2) {
        // Up to the next tenth: 150.23 gives 150.3, while Low stays as it is.
        High = rt::Int(High * 10 + 1) / 10;
    }
    return {Low, High};
}

Dyno_Y_Limits Round_Nitrous_Limits(double Low, double High) {
    if (High >= 200) return Round_Dyno_Limits(Low, High);
    return {rt::Int(Low), rt::Int(High + 0.5)};
}

void Plot_Dyno_Curves(double Factor, int16_t Overlay) {
    Sheet s;
    s.Low_Candidates = {[](int i) { return T(i); }, [Factor](int i) { return Factor * T(i); },
                        [](int i) { return HP(i); }, [Factor](int i) { return HP(i) * Factor; }};
    s.High_Candidates = s.Low_Candidates;
    s.Round = Round_Dyno_Limits;
    s.Title = QStringLiteral("Green is HP - Blue is Torque");
    s.Title2 = QStringLiteral("Red is Corrected HP - Yellow is Corrected Torque");
    // With a factor of 1 the corrected curves would lie exactly on the plain ones, so they are
    // left out.
    const bool corrected = Factor != 1.0;
    if (corrected) s.Curves.push_back({[Factor](int i) { return Factor * T(i); }, "Corrected Torque   ", 255, 255, 0});
    s.Curves.push_back({[](int i) { return T(i); }, "Torque   ", 0, 0, 255});
    if (corrected) s.Curves.push_back({[Factor](int i) { return HP(i) * Factor; }, "Corrected HP   ", 255, 0, 0});
    s.Curves.push_back({[](int i) { return HP(i); }, "HP   ", 0, 255, 0});
    Draw_Sheet(s, Overlay);
}

void Plot_Nitrous_Curves(double Factor, int16_t Overlay) {
    const double shot = Shared.Nitrous_Stage_HP[0], start = Shared.Nitrous_Stage_Start[0];
    const double full = Shared.Nitrous_Stage_Full[0], pct = Shared.Nitrous_Stage_Start_Pct[0];
    const double ramp = Shared.Nitrous_Stage_Ramp[0];
    auto n = [=](int i) { return Nitrous_Shot_HP(R(i), shot, start, full, pct, ramp); };

    Sheet s;
    s.Low_Candidates = {[Factor](int i) { return Factor * T(i); },
                        [=](int i) { return Factor * T(i) + rt::Div(shot * 5252, R(i)); },
                        [Factor](int i) { return HP(i) * Factor; },
                        [=](int i) { return HP(i) * Factor + shot; }};
    // The torque of a fixed shot grows as RPM falls: 100 HP is about 525 at 1000 RPM. Rows below
    // the start get no shot, so NaN keeps them from stretching the axis.
    s.High_Candidates = {[=](int i) { return R(i) >= start ? Factor * T(i) + rt::Div(shot * 5252, R(i))
                                                           : std::numeric_limits<double>::quiet_NaN(); },
                         [=](int i) { return HP(i) * Factor + shot; }};
    s.Round = Round_Nitrous_Limits;
    s.Title = QStringLiteral("Green is HP - Blue is Torque     ") + Fmt_F0(shot) + QStringLiteral(" HP Nitrous Shot");
    s.Title2 = QStringLiteral("Red is Nitrous HP - Yellow is Nitrous Torque");
    // The shot is added after the correction factor, which does not scale it; below the start RPM
    // the nitrous curves run along the plain ones.
    s.Curves = {
        {[=](int i) { return Factor * T(i) + rt::Div(n(i) * 5252, R(i)); }, "Nitrous Torque   ", 255, 255, 0},
        {[Factor](int i) { return Factor * T(i); }, "Torque   ", 0, 0, 255},
        {[=](int i) { return HP(i) * Factor + n(i); }, "Nitrous HP   ", 255, 0, 0},
        {[Factor](int i) { return HP(i) * Factor; }, "HP   ", 0, 255, 0},
    };
    Draw_Sheet(s, Overlay);
}
