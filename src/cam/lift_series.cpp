/*
 * Turns one side of a lift profile into graph curves, axis tops and the text of the lift report.
 * Side_Of copies the bounded lists into plain vectors, and the curves and report rows are backward
 * differences of those, with optional smoothing between one difference and the next. A series with
 * count N runs from point 0 to point N, so its vectors hold N + 1 entries. Results go back to the
 * caller by value or through reference and pointer arguments, and the profile passed in is not
 * changed.
 */
#include "cam/lift_series.h"

#include <QLatin1Char>
#include <QString>
#include <QStringLiteral>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "cam/smoothing.h"
#include "common/number_text.h"

namespace cam {

bool Is_Valve_Function(Lift_Function f) {
    return f == Lift_Function::Valve_Lift || f == Lift_Function::Vel_Valve || f == Lift_Function::Vel_Valve_Fps ||
           f == Lift_Function::Accel_Valve_Fps || f == Lift_Function::Accel_Valve;
}

// In Derivative_Series these are the four functions whose values change with the RPM.
bool Is_Fps_Function(Lift_Function f) {
    return f == Lift_Function::Vel_Cam_Fps || f == Lift_Function::Accel_Cam_Fps ||
           f == Lift_Function::Vel_Valve_Fps || f == Lift_Function::Accel_Valve_Fps;
}

namespace {

std::vector<double> List_Values(const Lift_List& l, int count) {
    // The count is the last index, not a length: 3 gives four entries. A negative count gives a
    // single 0, because the loop below does not run. A count above Lift_List::Last makes At raise,
    // so callers bound it first.
    std::vector<double> v(size_t(std::max(count, 0)) + 1, 0.0);
    for (int i = 0; i <= count; ++i) v[size_t(i)] = l.At(i);
    return v;
}

// Smooths points 0 to Count - 1 of a series of Count + 1 points, as the program
// smooths its buffer with the side's count: the last point keeps its value.
void Smooth(std::vector<double>& y, int count, const Series_Setup& s) {
    if (!s.Smooth || count <= 0) return;
    Smooth_Values(std::span<double>(y.data(), size_t(count)), s.Mode);
}

// Backward differences over points 1 .. Count, point 0 = 0; divided by `div`.
std::vector<double> Differences(const std::vector<double>& x, int count, double div) {
    std::vector<double> d(size_t(count) + 1, 0.0);
    // With a divisor of 2, the points 0, 0.002, 0.006 give 0, 0.001, 0.002. x must hold count + 1
    // points.
    for (int i = 1; i <= count; ++i) d[size_t(i)] = (x[size_t(i)] - x[size_t(i - 1)]) / div;
    return d;
}

}  // namespace

Lift_Side Side_Of(const Lift_Profile& p, bool intake, double ratio, double lash) {
    Lift_Side s;
    // The bound keeps List_Values inside the lists whatever count the profile carries.
    s.Count = std::clamp<int>(intake ? p.Intake_Lift_Count : p.Exhaust_Lift_Count, 0, Lift_List::Last);
    s.Step = intake ? p.Intake_Lift_Step : p.Exhaust_Lift_Step;
    s.Lift = List_Values(intake ? p.Intake_Lift_Profile : p.Exhaust_Lift_Profile, s.Count);
    // The stored valve lift already has a ratio and lash worked in. The ratio and lash given here
    // do not alter it; they serve the formulas that start from the cam lift.
    s.Valve_Lift = List_Values(intake ? p.Intake_Valve_Lift_Profile : p.Exhaust_Valve_Lift_Profile, s.Count);
    s.Rocker_Ratio = ratio;
    s.Lash = lash;
    return s;
}

Lift_Profile Smoothed_Lift_Copy(const Lift_Profile& p, const QString& mode) {
    Lift_Profile c = p;
    auto smooth = [&](Lift_List& list, int count) {
        // A list with a count of 10 or less is copied unsmoothed. For longer ones the entry at the
        // count keeps its value.
        if (count <= 10) return;
        count = std::min(count, Lift_List::Last);
        std::vector<double> v = List_Values(list, count);
        Smooth_Values(std::span<double>(v.data(), size_t(count)), mode);
        for (int i = 0; i < count; ++i) list.Set(i, v[size_t(i)]);
    };
    // Only the cam lift lists are smoothed; the valve lift lists of the copy still match the
    // unsmoothed lift.
    smooth(c.Intake_Lift_Profile, c.Intake_Lift_Count);
    smooth(c.Exhaust_Lift_Profile, c.Exhaust_Lift_Count);
    return c;
}

// Rounds to the next step strictly above Y, so a peak stays below the top and a flat curve still
// gets a height. For Vel_Cam, 0.0123 gives 0.013 and 0 gives 0.001; for the fps accelerations, 250
// gives 300 and 300 gives 400.
double Round_Y_High(Lift_Function f, double Y) {
    switch (f) {
    case Lift_Function::Vel_Cam: return std::floor(Y * 1000 + 1) / 1000;
    case Lift_Function::Vel_Valve: return std::floor(Y * 100 + 1) / 100;
    case Lift_Function::Accel_Cam:
    case Lift_Function::Accel_Valve: return std::floor(Y * 100000 + 1) / 100000;
    case Lift_Function::Jerk_Cam: return std::floor(Y * 1000000 + 1) / 1000000;
    case Lift_Function::Vel_Cam_Fps:
    case Lift_Function::Vel_Valve_Fps: return std::floor(Y) + 1;
    case Lift_Function::Accel_Cam_Fps:
    case Lift_Function::Accel_Valve_Fps: return (std::floor(Y / 100) + 1) * 100;
    case Lift_Function::Cam_Lift: return Round_Lift_High(false, Y, false);
    case Lift_Function::Valve_Lift: return Round_Lift_High(true, Y, false);
    }
    return Y;
}

double Round_Lift_High(bool Valve, double Y, bool Metric) {
    if (Metric) return std::floor(Y * 10 + 1) / 10;
    // A low cam lift gets a finer step: 0.0432 gives 0.044, while 0.4321 gives 0.44.
    if (!Valve && Y < 0.1) return std::floor(Y * 1000 + 1) / 1000;
    return std::floor(Y * 100 + 1) / 100;
}

void Limit_Spikes(double Spike_Limit, double& Y_Low, double& Y_High) {
    // A limit of 0 means no limit. The low end is mirrored from the high end either way, so the
    // value passed in Y_Low is not used.
    if (Spike_Limit != 0 && Y_High > Spike_Limit) Y_High = Spike_Limit;
    Y_Low = -Y_High;
}

Lift_Series Derivative_Series(Lift_Function f, const Lift_Side& side, const Series_Setup& s) {
    Lift_Series r;
    const int N = side.Count;
    const double step = side.Step;
    const std::vector<double>& L = side.Lift;
    const double R = side.Rocker_Ratio, lash = side.Lash;
    r.Y.assign(size_t(N) + 1, 0.0);
    const bool lifts = f == Lift_Function::Cam_Lift || f == Lift_Function::Valve_Lift;
    // Must come before the factors below, which divide by the step. The negated test also catches
    // a step that is not a number. The result is then one point, not N + 1; the two lift functions
    // need no step and go on.
    if (!lifts && !(step > 0)) {  // no step: nothing to difference
        r.Y.assign(1, 0.0);
        r.Y_High = Round_Y_High(f, 0);
        return r;
    }
    // At 6000 RPM and a step of 10 this is 100 * 36 = 3600, so a rise of 0.012 between two points,
    // divided by 12, gives 3.6.
    const double fps = s.RPM / 60 * (360 / step);           // degrees per second over the step
    const double fps2 = std::pow(s.RPM / 60 * 360, 2);      // (degrees per second) squared
    // Affects acceleration and jerk only; the velocity is divided by the step in both modes.
    const double accel_div = s.Plain_Differences ? 1 : step;
    // True while the cam lift times the ratio has not yet taken up the lash. With 1.5 and 0.024, a
    // lift of 0.010 gives 0.015 and is on the lash. A negative lift is not.
    auto on_lash = [&](int i) { return 0 <= L[size_t(i)] * R && L[size_t(i)] * R < lash; };
    // The cam velocity, smoothed and kept.
    auto cam_velocity = [&] {
        std::vector<double> v = Differences(L, N, step);
        Smooth(v, N, s);
        return v;
    };

    switch (f) {
    case Lift_Function::Cam_Lift: r.Y = L; break;
    case Lift_Function::Valve_Lift:
        // Not cut off at 0 as Valve_Lift_Of does: a lift of 0 with a lash of 0.024 gives -0.024.
        for (int i = 0; i <= N; ++i) r.Y[size_t(i)] = L[size_t(i)] * R - lash;
        break;
    case Lift_Function::Vel_Cam: r.Y = Differences(L, N, step); break;
    case Lift_Function::Vel_Cam_Fps:
        for (int i = 1; i <= N; ++i) r.Y[size_t(i)] = (L[size_t(i)] - L[size_t(i - 1)]) / 12 * fps;
        break;
    case Lift_Function::Vel_Valve:
    case Lift_Function::Vel_Valve_Fps: {
        double last = 0;
        for (int i = 1; i <= N; ++i) {
            double now = L[size_t(i)] * R - lash;
            const double d = now - last;
            double y = f == Lift_Function::Vel_Valve ? d / step : d / 12 * fps;
            // Setting `now` to 0 as well makes the next point measure its rise from a closed
            // valve. With ratio 1.5 and lash 0.024, lifts of 0.010 and 0.020 give 0 and then a
            // rise of 0.006; without the reset the rise would be 0.015.
            if (on_lash(i)) y = now = 0;
            r.Y[size_t(i)] = y;
            last = now;
        }
        break;
    }
    case Lift_Function::Accel_Cam:
        r.Cam_Velocity = cam_velocity();
        // The last difference is not smoothed, here or in the other acceleration and jerk cases;
        // only the series it is taken from are.
        r.Y = Differences(r.Cam_Velocity, N, accel_div);
        break;
    case Lift_Function::Accel_Cam_Fps:
        r.Cam_Velocity = cam_velocity();
        for (int i = 1; i <= N; ++i)
            r.Y[size_t(i)] = (r.Cam_Velocity[size_t(i)] - r.Cam_Velocity[size_t(i - 1)]) / 12 * fps2;
        break;
    case Lift_Function::Jerk_Cam:
        r.Cam_Velocity = cam_velocity();
        r.Cam_Acceleration = Differences(r.Cam_Velocity, N, accel_div);
        Smooth(r.Cam_Acceleration, N, s);
        r.Y = Differences(r.Cam_Acceleration, N, accel_div);
        break;
    case Lift_Function::Accel_Valve_Fps: {
        std::vector<double> w(size_t(N) + 1, 0.0);
        for (int i = 1; i <= N; ++i)
            w[size_t(i)] = on_lash(i) ? 0 : ((L[size_t(i)] * R - lash) - (L[size_t(i - 1)] * R - lash)) / step;
        Smooth(w, N, s);
        // This case returns its smoothed valve velocity in Cam_Velocity; Valve_Velocity is filled
        // only by Accel_Valve.
        r.Cam_Velocity = w;
        for (int i = 1; i <= N; ++i) r.Y[size_t(i)] = (w[size_t(i)] - w[size_t(i - 1)]) / 12 * fps2;
        break;
    }
    case Lift_Function::Accel_Valve:
        // Starts from the stored valve lift, so the side's ratio and lash play no part here.
        r.Valve_Velocity = Differences(side.Valve_Lift, N, step);
        Smooth(r.Valve_Velocity, N, s);
        r.Y = Differences(r.Valve_Velocity, N, accel_div);
        break;
    }
    // A point that is not a number (a huge speed, say) counts as 0.
    for (double& y : r.Y)
        if (!std::isfinite(y)) y = 0;
    // Starting at 0 means a curve with no positive point reports a high of 0 before rounding.
    // Point 0 is not looked at.
    double high = 0;
    for (int i = 1; i <= N; ++i) high = std::max(high, r.Y[size_t(i)]);
    r.Y_High = lifts ? high : Round_Y_High(f, high);
    return r;
}

// ------------------------------------------------------------ added curves

std::optional<double> Overlay_Shift(double First_Step, int First_Count, double Step, int N) {
    if (Step == 0) return std::nullopt;
    // Half the difference in length, counted in points of the added curve, centres it on the
    // first. A first curve of 50 points at step 4 against 90 points at step 2 gives (2 * 50 - 90)
    // / 2 = 5. A longer added curve gives a negative shift.
    const double shift = ((First_Step / Step) * First_Count - N) / 2;
    if (!std::isfinite(shift)) return std::nullopt;
    return std::nearbyint(shift);  // the default rounding: a half to the even neighbour
}

QString Overlay_Legend_Start(const QString& Graph_Title) {
    const qsizetype blank = Graph_Title.indexOf(QLatin1Char(' '));
    // Keeps the blank and one character after it, which covers the two blanks the reader puts
    // between file name and title.
    return blank < 0 ? Graph_Title : Graph_Title.left(blank + 2);
}

// ------------------------------------------------------------ valve lift at five ratios

std::vector<Rocker_Curve> Rocker_Curves(double R, double L) {
    std::vector<Rocker_Curve> curves;
    // The extra 0.001 absorbs the rounding built up by adding 0.1, and the size test caps the
    // curves at five. The lash grows with the ratio: 0.024 at 1.5 becomes 0.0256 at 1.6.
    for (double r = R; r <= R + 0.401 && curves.size() < 5; r += 0.1)
        curves.push_back({r, R != 0 ? r / R * L : L});
    return curves;
}

double Valve_Lift_Graph_Top(const std::vector<double>& lift, int count, double R, double L, bool metric) {
    // The top is set by the highest of the five ratios, with its lash scaled as in Rocker_Curves.
    // For 1.5 and 0.024 the lash is 0.0304, so a peak lift of 0.3 gives 0.5396 and a top of 0.54.
    const double top_lash = R != 0 ? (R + 0.4) / R * L : L;
    double high = 0;
    for (int i = 1; i <= count && i < int(lift.size()); ++i) high = std::max(high, (R + 0.4) * lift[size_t(i)] - top_lash);
    return metric ? std::floor(high * 10 + 1) / 10 : std::floor(high * 100 + 1) / 100;
}

// ------------------------------------------------------------ lift reports

Report_Series Report_Derivatives(const std::vector<double>& list, int N, double step, const Series_Setup& s) {
    Report_Series r;
    // There is no step check here, so the caller must ensure a step above 0 and N + 1 entries in
    // the list. Unlike Derivative_Series, the jerk is smoothed too.
    const double div = s.Plain_Differences ? 1 : step;
    r.Velocity = Differences(list, N, step);
    Smooth(r.Velocity, N, s);
    r.Acceleration = Differences(r.Velocity, N, div);
    Smooth(r.Acceleration, N, s);
    r.Jerk = Differences(r.Acceleration, N, div);
    Smooth(r.Jerk, N, s);
    return r;
}

namespace {

// A number right-justified in a field (a longer text stays whole).
QString Field(const QString& text, int width) { return text.size() < width ? text.rightJustified(width) : text; }

}  // namespace

QString Lift_Report_Body(const std::vector<double>& list, int N, double step, const Lift_Report_Setup& setup,
                         Report_Series* kept) {
    const QString E = QStringLiteral("\r\n");
    const bool smooth = setup.Series.Smooth;
    QString t = setup.File_Name + QStringLiteral("^") + E;
    QString settings;
    if (setup.Valve)
        settings = QStringLiteral("RA Ratio = ") + Fmt_Dec3(setup.Rocker_Ratio) + QStringLiteral("   Lash = ") +
                   Fmt_Value(setup.Lash) + QStringLiteral("  RPM = ") + Fmt_F0(setup.Series.RPM) +
                   (smooth ? QStringLiteral("  Smooth Type = ") + setup.Series.Mode : QStringLiteral("  Smooth = NO"));
    else
        settings = smooth ? QStringLiteral("Smooth Type = ") + setup.Series.Mode : QStringLiteral("Smooth = NO");
    t += settings + E + E;
    t += setup.Intake ? QStringLiteral("       I N T A K E_") : QStringLiteral("       E X H A U S T_");
    t += E;
    if (setup.Valve)
        t += QStringLiteral("       Valve Lift        Velocity      Acceleration       Jerk") +
             (smooth ? QStringLiteral("         Smooth Lift    Velocity fps_") : QStringLiteral("        Velocity fps_"));
    else
        t += QStringLiteral("         Cam Lift        Velocity      Acceleration       Jerk") +
             (smooth ? QStringLiteral("         Smooth Lift_") : QStringLiteral("_"));
    t += E;
    // Tested before the step, so an empty profile with a step of 0 still prints its first row
    // instead of the message below.
    if (N <= 1 && !list.empty()) {
        // No rows after the first (no profile loaded, or a list of at most one
        // value): the table is its first row. The series need a step.
        if (step > 0 && N >= 0 && list.size() >= size_t(N) + 1 && kept)
            *kept = Report_Derivatives(list, N, step, setup.Series);
        t += QStringLiteral("  1") + Field(Fmt_F11(list[0]), 16) + QStringLiteral("~") + E;
        return t;
    }
    // Past this test list[0] exists and the differences can read up to point N. `kept` is left
    // untouched on this way out.
    if (!(step > 0) || N < 0 || list.size() < size_t(N) + 1) {
        // Every x degrees of 0 or less: the differences have no meaning.
        t += QStringLiteral("No table: the lift step of the file is 0 or less~") + E;
        return t;
    }
    const Report_Series r = Report_Derivatives(list, N, step, setup.Series);
    t += QStringLiteral("  1") + Field(Fmt_F11(list[0]), 16) + E;
    double S = 0;
    // Rows are numbered from 1, so row i + 1 shows point i. Point N gets no row: N = 3 prints
    // points 0, 1 and 2.
    for (int i = 1; i <= N - 1; ++i) {
        QString line = Field(Fmt_F0(i + 1), 3);
        for (double v : {list[size_t(i)], r.Velocity[size_t(i)], r.Acceleration[size_t(i)], r.Jerk[size_t(i)]})
            line += Field(Fmt_F11(v), 16);
        if (smooth) {
            // Adds the velocity back up into a lift, starting from 0, which shows the curve the
            // smoothed velocity stands for. At step 2, velocities of 0.003 and 0.004 give 0.006
            // and 0.014.
            S = S + r.Velocity[size_t(i)] * step;
            line += Field(Fmt_F11(S), 16);
        }
        // The RPM part is degrees per second: at 6000 RPM a velocity of 0.002 gives 0.002 / 12 *
        // 36000 = 6.
        if (setup.Valve) line += Field(Fmt_F11(r.Velocity[size_t(i)] / 12 * (setup.Series.RPM / 60) * 360), 16);
        t += line + E;
    }
    // Removes the line end of the last row so that the "~" closes that row rather than starting a
    // new line.
    t.chop(2);
    t += QStringLiteral("~") + E;
    if (kept) *kept = r;
    return t;
}

}  // namespace cam
