/*
 * Turns the boxes of a lift table into a run: messages, a list of lifts and the text of a cam-lift
 * file. Shapes and ramps go through Do_SetUp, which replaces unusable boxes and writes the comment
 * lines, and then sample a formula step by step. Table and curve runs put knots into the shared
 * Fit_X and Fit_Y, fit them and sample the fit, so two such runs must not overlap. Write becomes
 * true after the last value, and a refusal leaves it false whatever text was built. The remaining
 * functions sort the table, fill it from a cam report and relate tappet diameter to velocity.
 */
#include "cam/lift_generation.h"

#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QStringLiteral>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "cam/curve_fit.h"
#include "cam/lift_file_write.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_factors.h"
#include "runtime/dialogs.h"
#include "runtime/vb.h"

namespace cam {

namespace {

// Pi is cut to fifteen digits, and the two constants below come from the cut value
// (3.14159265358979 / 2 = 1.570796326794895). Change the three together, or the harmonic shapes no
// longer end exactly where they should.
constexpr double Pi = 3.14159265358979;
constexpr double Half_Pi = 1.570796326794895;
constexpr double Two_Pi = 6.28318530717958;

const QString& CR_LF() { return Shared.CR_LF; }

// The number in a box's text (Num_Text and the locale's conversion), or nothing.
std::optional<double> Number_Of(const QString& text) {
    // A conversion that raises an error and one that yields no finite figure end the same way, so
    // callers cannot tell a missing number from a huge one here; Max_Lift_Too_Large makes that
    // distinction.
    double v = 0;
    if (!rt::Try([&] { v = Num(text); }) || !std::isfinite(v)) return std::nullopt;
    return v;
}
// The text converted by the locale's rules alone; 0 when it holds no number.
double Locale_Number(const QString& text) {
    // The 0 is harmless because the result goes into the comment lines of Do_SetUp and not into a
    // lift.
    double v = 0;
    if (!rt::Try([&] { v = rt::CDbl(text); }) || !std::isfinite(v)) v = 0;
    return v;
}
// Comment numbers are written as the values are: "." whatever the locale.
QString Max8(double v) { return Dot_Decimal(Fmt_Max8(v)); }
QString Dec11(double v) { return Dot_Decimal(Fmt_Dec11(v)); }

// Unlike Refuse, it neither marks the message as a refusal nor touches Write, so the run goes on
// with the replacement value or without the row.
void Warn(Gen_Run& run, const QString& text, const char* title) {
    run.Messages.push_back({text, rt::vbExclamation, QString::fromLatin1(title)});
}
// Ends the run with what to change: nothing is written.
void Refuse(Gen_Run& run, const QString& text, const QString& title) {
    // The last member marks the message as a refusal, which Gen_Run::Refusal looks for. Callers
    // still have to return by themselves, since nothing here stops the generator.
    run.Messages.push_back({text, rt::vbExclamation, title, true});
    run.Write = false;
}
void Refuse(Gen_Run& run, const QString& text, const char* title) { Refuse(run, text, QString::fromLatin1(title)); }
void Too_Many(Gen_Run& run) { Refuse(run, QString::fromLatin1(Msg_Too_Many_Points), Title_Generation); }

// What to change when the lifts of a profile grow beyond every figure.
const char* const Lifts_Beyond_Max_Lift = "The lifts of this profile are beyond every figure: enter a smaller Max Lift";
const char* const Lifts_Beyond_Table =
    "The lifts of this profile are beyond every figure: enter smaller Lifts and Durations in the table";

// Values of a loop that starts at `from` and adds `step` while the value is not
// above `to` (upwards) or not below `to` (downwards); counting stops past `limit`.
int Count_Loop(double from, double to, double step, int limit) {
    // A step of zero, or one that is not a number, would never reach the end, so it counts as no
    // values. The sum grows by the same additions as in the sampling loops, so rounding gives both
    // the same count: 2 to 10 in steps of 2 is 5. Past the limit the result is limit + 1, enough
    // for the callers' comparison.
    if (!(step > 0) && !(step < 0)) return 0;
    int n = 0;
    for (double g = from; (step > 0 ? g <= to : g >= to) && n <= limit; g += step) ++n;
    return n;
}

// A lift of a profile, which must be a figure in both units of the program: the
// boxes and the file hold it in inches or in millimetres, and the Metric box and
// the cam-lift tools take it to the other. A lift that is none in one of them (a
// 1 and 307 zeros inches is no figure in millimetres) raises the overflow
// error, and the run is refused with what to change.
double Lift_Figure(double lift) {
    rt::Finite(lift);
    // The test is needed for inches alone, because taking millimetres to inches makes the figure
    // smaller and cannot overflow.
    if (Shared.Metric_Flag != 1 && !std::isfinite(lift * units::factor::MM_Per_Inch)) rt::Raise(rt::Err_Overflow);
    return lift;
}

// Whether the Max Lift box holds a figure too large for any profile: a number
// beyond every figure (309 nines) or a lift that is no figure in both units.
bool Max_Lift_Too_Large(const QString& text) {
    // Tested first, since Number_Of returns nothing for such a text and it would pass for a box
    // without a number. A box that really holds no number gives false and is left to the callers'
    // own check.
    if (Beyond_Every_Figure(text)) return true;
    const std::optional<double> v = Number_Of(text);
    return v && !rt::Try([&] { Lift_Figure(*v); });
}

// Puts one lift into the text and the list together, after the check, so that a lift that raises
// an error enters neither. The line end goes in front because the text ends at "intake" or at the
// previous lift; the file writer adds the closing one.
void Append(Gen_Run& run, double lift) {
    Lift_Figure(lift);
    run.Work_String += CR_LF() + File_Dec8(lift);
    run.Values.push_back(lift);
}

// Rounding to the nearest whole number, a half going to the even one.
double Round_Half_Even(double v) {
    // std::round takes halves away from zero, so exact halves are done again on v / 2: 2.5 becomes
    // 2 * round(1.25) = 2, and 3.5 becomes 2 * round(1.75) = 4. Other values keep the plain
    // rounding.
    const double r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return r;
}

// ---- the shapes

double Poly11(double x, double) {
    // Flank shapes take x from 0 at the base to 1 at full lift and return the share of the maximum
    // lift. The coefficients add up to 1 (336 - 1890 + 4740 - 6615 + 5320 - 2310 + 420), so x = 1
    // gives exactly the maximum; a changed coefficient must keep that sum.
    return 336 * std::pow(x, 5) - 1890 * std::pow(x, 6) + 4740 * std::pow(x, 7) - 6615 * std::pow(x, 8) +
           5320 * std::pow(x, 9) - 2310 * std::pow(x, 10) + 420 * std::pow(x, 11);
}
// Again the coefficients add up to 1, and the lowest power is the fifth, so the lift leaves zero
// very gently.
double Poly11_Dwell(double x, double) {
    return 490 * std::pow(x, 5) - 2968 * std::pow(x, 6) + 7820 * std::pow(x, 7) - 11235 * std::pow(x, 8) +
           9170 * std::pow(x, 9) - 4004 * std::pow(x, 10) + 728 * std::pow(x, 11);
}
double Poly9(double x, double) {
    return 126 * std::pow(x, 5) - 420 * std::pow(x, 6) + 540 * std::pow(x, 7) - 315 * std::pow(x, 8) +
           70 * std::pow(x, 9);
}
double Poly7(double x, double) { return std::pow(x, 4) * (35 - 84 * x + 70 * x * x - 20 * std::pow(x, 3)); }
// The decimal coefficients here and in the E variant add up to 1 as well: 12.1 - 25.5 + 24.9 -
// 14.7 + 4.2 = 1.
double Poly34567_D(double x, double) {
    return 12.1 * std::pow(x, 3) - 25.5 * std::pow(x, 4) + 24.9 * std::pow(x, 5) - 14.7 * std::pow(x, 6) +
           4.2 * std::pow(x, 7);
}
double Poly34567_E(double x, double) {
    return 5.35 * std::pow(x, 3) + 8.2 * std::pow(x, 4) - 35.74 * std::pow(x, 5) + 32.46 * std::pow(x, 6) -
           9.27 * std::pow(x, 7);
}
// With r = 0 the root is 1 and the curve is the plain Harmonic. r must stay below 1, because at x
// = 0.5 the sine is 1 and the root is taken of 1 - r; Generate_Shape holds it within .9999 on both
// sides.
double Modified_Ellipse(double x, double r) {
    const double s = std::sin(Pi * x);
    return 0.5 * (1 - std::cos(Pi * x) / rt::Sqr(1 - r * s * s));
}
double Poly5(double x, double) { return std::pow(x, 3) * (10 - 15 * x + 6 * x * x); }
double Poly3(double x, double) { return x * x * (3 - 2 * x); }
// The two double harmonics are each other turned about the middle: the second at x is 1 minus the
// first at 1 - x. At x = 0.5 they give 0.25 and 0.75.
double Double_Harmonic_1(double x, double) { return std::pow(std::cos((1 - x) * Half_Pi), 4); }
double Double_Harmonic_2(double x, double) { return 1 - std::pow(std::cos(x * Half_Pi), 4); }
double Harmonic(double x, double) { return 0.5 * (1 - std::cos(Pi * x)); }
double Poly5_N2(double x, double) { return x * x * (10 - 15 * x * x + 8 * std::pow(x, 3)) / 3; }
// Poly5_N2 turned about the middle of the flank: 1 minus its value at 1 - x. At x = 0.5 N2 gives
// about 0.604 and N1 about 0.396. A change to the coefficients of one belongs in the other too.
double Poly5_N1(double x, double) {
    const double u = 1 - x;
    return 1 - u * u * (10 - 15 * u * u + 8 * std::pow(u, 3)) / 3;
}
double Poly345(double x, double) {
    return (20.0 / 3.0) * std::pow(x, 3) - (25.0 / 3.0) * std::pow(x, 4) + (8.0 / 3.0) * std::pow(x, 5);
}
// Equal to x - sin(2 Pi x) / (2 Pi): the sine vanishes at both ends, leaving 0 and 1, and at x =
// 0.25 the share is about 0.091.
double Cycloidal(double x, double) { return (Pi * x - 0.5 * std::sin(Two_Pi * x)) / Pi; }
// Covers the whole lobe instead of one flank. It equals 64 x^3 (1 - x)^3, so it is 0 at both ends
// and 1 at x = 0.5 (8 - 12 + 6 - 1). It therefore has to be sampled over the full duration.
double Poly3456(double x, double) {
    return 64 * std::pow(x, 3) - 192 * std::pow(x, 4) + 192 * std::pow(x, 5) - 64 * std::pow(x, 6);
}

}  // namespace

// Gives the first refusal, or null when the run holds none or just warnings. The pointer leads
// into Messages, so do not keep it while messages are still being added.
const Gen_Message* Gen_Run::Refusal() const {
    for (const Gen_Message& m : Messages)
        if (m.Refusal) return &m;
    return nullptr;
}

// The first text of a row is the control name that Shape_Of looks up, so it must match the button
// exactly. The last flag is set for the one function that spans the whole lobe; the flag before it
// makes the closing flank begin one step below the top.
const std::array<Lift_Shape, 17> Lift_Shapes = {{
    {"Command16", "Polynomial 11th", "Polynomial 11th Degree", Poly11, false, false},
    {"Command17", "Polynomial 11th Dw", "Polynomial 11th Degree Dwell", Poly11_Dwell, false, false},
    {"Command18", "Polynomial 9th", "Polynomial 9th Degree", Poly9, false, false},
    {"Command1", "Polynomial 7th", "Polynomial 7th Degree", Poly7, false, false},
    {"Command12", "Polynomial 3-4-5-6-7 D", "Polynomial 34567 D", Poly34567_D, false, false},
    {"Command13", "Polynomial 3-4-5-6-7 E", "Polynomial 34567 E", Poly34567_E, false, false},
    {"Command15", "Modified Ellipse", "Modified Ellipse", Modified_Ellipse, false, false},
    {"Command2", "Polynomial 5th", "Polynomial 5th Degree", Poly5, false, false},
    {"Command3", "Polynomial 3th", "Polynomial 3th Degree", Poly3, false, false},
    {"Command4", "Double Harmonic 1", "Double Harmonic 1", Double_Harmonic_1, false, false},
    {"Command5", "Double Harmonic 2", "Double Harmonic 2", Double_Harmonic_2, false, false},
    {"Command6", "Harmonic Sinusoidal", "Harmonic (Sinusoidal)", Harmonic, false, false},
    {"Command7", "Polynomial 5th N2", "Polynomial 5th Degree N2", Poly5_N2, false, false},
    {"Command19", "Polynomial 5th N1", "Polynomial 5th Degree N1", Poly5_N1, true, false},
    {"Command20", "Polynomial 3-4-5", "Polynomial 3-4-5", Poly345, true, false},
    {"Command10", "Cycloidal (Purdue)", "Cycloidal (Purdue)", Cycloidal, false, false},
    {"Command11", "Polynomial 3-4-5-6", "Polynomial 3-4-5-6", Poly3456, false, true},
}};

// Compares the whole name, case included. An unknown control gives null, which the caller must
// test before using the shape.
const Lift_Shape* Shape_Of(const QString& Control) {
    for (const Lift_Shape& s : Lift_Shapes)
        if (Control == QLatin1String(s.Control)) return &s;
    return nullptr;
}

Lift_Table Default_Lift_Table() {
    Lift_Table t;
    // "0" marks a cell as not given: the generators pass over a row whose duration or angle is 0
    // without a message.
    for (auto* column : {&t.Duration, &t.Close, &t.Report_Open, &t.Report_Close})
        for (QString& s : *column) s = QStringLiteral("0");
    for (QString& s : t.Open) s = QStringLiteral("0");
    const char* const lifts[] = {".000", ".006", ".010", ".020", ".050", ".100", ".150", ".200", ".250", ".300"};
    for (int i = 0; i < 10; ++i) t.Lift[size_t(i)] = QString::fromLatin1(lifts[i]);
    // Rows 10 to 23: .350 to 1.000 in steps of .050.
    for (int i = 10; i <= 22; ++i) t.Lift[size_t(i)] = QStringLiteral(".%1").arg(350 + 50 * (i - 10));
    t.Lift[23] = QStringLiteral("1.000");
    // Row 24 stands apart from the 24 table rows. Its Lift cell is the maximum lift, and its Open
    // cell is the angle at which that lift is reached.
    t.Lift[24] = QStringLiteral(".430");
    struct Row {
        int row;
        const char *d, *o, *c, *ro, *rc;
    };
    // A null entry leaves the "0" set above. In the rows with a duration it equals closing less
    // opening, and the two lie evenly about 175: row 3 gives 327 - 23 = 304 and (23 + 327) / 2 =
    // 175, the angle put into row 24 below.
    const Row rows[] = {
        {0, "350", "0.0", "350", "48", "95"},      {1, nullptr, nullptr, nullptr, "31.5", "75.3"},
        {3, "304", "23", "327", "19.6", "62"},     {4, "270", "40", "310", "5.6", "47.6"},
        {5, "236", "57", "293", "-10", "31.1"},    {6, nullptr, nullptr, nullptr, "-24.2", "16.4"},
        {7, "187", "81.5", "268.5", "-39.4", "0.9"}, {8, nullptr, nullptr, nullptr, "-57.1", "-17"},
        {9, "137", "106.5", "243.5", "-82.8", "-43.1"},
    };
    for (const Row& r : rows) {
        const size_t i = size_t(r.row);
        if (r.d) t.Duration[i] = QString::fromLatin1(r.d);
        if (r.o) t.Open[i] = QString::fromLatin1(r.o);
        if (r.c) t.Close[i] = QString::fromLatin1(r.c);
        t.Report_Open[i] = QString::fromLatin1(r.ro);
        t.Report_Close[i] = QString::fromLatin1(r.rc);
    }
    t.Open[24] = QStringLiteral("175");
    return t;
}

// ------------------------------------------------------------ Do_SetUp

Setup Do_SetUp(Lift_Table& T, const Profile_Inputs& In, const QString& Title, Gen_Run& Run) {
    // Unusable boxes are replaced with a warning, while a Max Lift that is too large is the one
    // input refused here. The rest of the set-up still runs after that refusal, so callers must
    // test Refusal() before they use the result.
    Setup s;
    const std::optional<double> max_lift = Number_Of(T.Lift[24]);
    if (Max_Lift_Too_Large(T.Lift[24])) {
        // Too large is no missing figure: the run is refused, naming the box
        // (the callers generate nothing after it).
        Refuse(Run, QString::fromLatin1(Lifts_Beyond_Max_Lift), Shared.App_Title);
    } else if (!T.Lift[24].isEmpty() && max_lift && *max_lift != 0) {
        s.Max_Lift = *max_lift;
    } else {
        Warn(Run, QStringLiteral("Invalid Max Lift Data -->") + T.Lift[24] + QStringLiteral(" -- Data Ignored - 0.500 Used"),
             Title_Generation);
        s.Max_Lift = 0.5;
    }
    const std::optional<double> duration = Number_Of(T.Duration[0]);
    if (!T.Duration[0].isEmpty() && duration && *duration != 0) {
        s.Zero_Lift_Duration = *duration;
        // The flanks are sampled separately, so the duration is kept in halves as well: 300 gives
        // 150 for the opening side.
        s.Open_Half_Duration = *duration / 2;
    } else {
        Warn(Run,
             QStringLiteral("User Must Supply .000 Lift Duration -->") + T.Duration[0] +
                 QStringLiteral(" -- Data Ignored - 300 Used"),
             Title_Generation);
        s.Zero_Lift_Duration = 300;
        s.Open_Half_Duration = 150;
        // The replacement goes into the table as well, because the point check and the comment
        // lines below read the cell again. Duration_Box hands the same text to the caller.
        T.Duration[0] = QStringLiteral("300");
        Run.Duration_Box = T.Duration[0];
    }
    QString asym_text = In.Asymmetrical_Duration;
    if (In.Asymmetrical) {
        const std::optional<double> asym = Number_Of(asym_text);
        if (!asym_text.isEmpty() && asym && *asym != 0) {
            s.Close_Half_Duration = *asym / 2;
        } else {
            Warn(Run,
                 QStringLiteral("User Must Supply Asymmetrical .000 Lift Duration -->") + asym_text +
                     QStringLiteral(" -- Data Ignored - 300 Used"),
                 Title_Generation);
            s.Close_Half_Duration = 150;
            asym_text = QStringLiteral("300");
            Run.Asymmetrical_Box = asym_text;
        }
    } else {
        // Without the asymmetrical option both flanks last equally long.
        s.Close_Half_Duration = s.Open_Half_Duration;
    }
    if (Number_Of(T.Duration[0]).value_or(0) / In.Step > 3600) {
        Warn(Run, QStringLiteral("This will Generate more than 3600 data point --> 360 Degrees Used"), Title_Generation);
        s.Open_Half_Duration = 180;
    }
    Run.Title = Title;
    Run.Lobe = s;
    QString& w = Run.Work_String;
    // The text opens with ";" comment lines, then comes the step line, and it stops at "intake"
    // without a line end, because each lift brings its own in front. The closing duration gets a
    // comment line just for an asymmetrical lobe.
    w = QStringLiteral(";  ") + Title + CR_LF();
    w += QStringLiteral(";  ") + Max8(Locale_Number(T.Duration[0])) + QStringLiteral(" - ") +
         Max8(Locale_Number(T.Lift[0])) + CR_LF();
    w += QStringLiteral(";  ") + Max8(s.Max_Lift) + CR_LF();
    if (In.Asymmetrical) w += QStringLiteral(";  ") + Max8(Locale_Number(asym_text)) + QStringLiteral(" - .000") + CR_LF();
    w += QStringLiteral("every x degrees = ") + File_Dec8(In.Step) + CR_LF() + QStringLiteral("intake");
    return s;
}

namespace {

// Runs a generator body. Its arithmetic fails only where a figure grows beyond
// every number (a lift of hundreds of digits): the run is refused with what to
// change, and nothing is written.
template <class F>
void Guarded(Gen_Run& run, const char* change, F&& body) {
    try {
        body();
    } catch (const rt::Run_Error&) {
        // Text and values gathered before the error stay in the run. What keeps them from being
        // used is Write, which Refuse sets to false, so callers must go by Write and not by
        // whether there is text.
        Refuse(run, QString::fromLatin1(change), Shared.App_Title);
    }
}

}  // namespace

// ------------------------------------------------------------ shapes

Gen_Run Generate_Shape(const Lift_Shape& Shape, Lift_Table& Table, const Profile_Inputs& In) {
    Gen_Run run;
    double r = 0;
    QString title = QString::fromLatin1(Shape.Title);
    // The function pointer identifies the one shape that uses the second argument; the others
    // ignore r and the Ratio box is not read for them.
    if (Shape.f == Modified_Ellipse) {
        const std::optional<double> ratio = Number_Of(In.Ratio);
        QString ratio_text = In.Ratio;
        // A box without a number is treated like a ratio out of range and becomes .005 too.
        if (!ratio || *ratio < -0.9999 || *ratio > 0.9999) {
            Warn(run, QStringLiteral("Ratio is Less than -.9999 Or Greater the .9999 -- Ratio Set to .005"),
                 Title_Generator);
            r = 0.005;
            ratio_text = Fmt_Value(0.005);
            run.Ratio_Box = ratio_text;
        } else {
            r = *ratio;
        }
        // The title carries a line end and its own ";", so the ratio becomes a second comment line
        // when Do_SetUp writes the title.
        title += CR_LF() + QStringLiteral(";  M E Ratio ") + Max8(Number_Of(ratio_text).value_or(r));
    }
    const Setup s = Do_SetUp(Table, In, title, run);
    if (run.Refusal()) return run;
    const double step = In.Step;
    Guarded(run, Lifts_Beyond_Max_Lift, [&] {
        if (Shape.Whole_Duration) {
            // Counting comes before any lift is added, so a run that is too long is refused
            // without building its text. A duration of 300 at a step of 2 makes 150 values, the
            // last one at x = 1.
            if (Count_Loop(step, s.Zero_Lift_Duration, step, Max_List_Values) > Max_List_Values) return Too_Many(run);
            for (double g = step; g <= s.Zero_Lift_Duration; g += step)
                Append(run, s.Max_Lift * Shape.f(g / s.Zero_Lift_Duration, r));
        } else {
            // The rise ends at full lift, and the fall starts there again. With halves of 150 and
            // a step of 2 the rise gives 75 values and the fall 76, with the top listed twice; the
            // flag starts the fall at 148, so the top is listed once.
            const double close_from = s.Close_Half_Duration - (Shape.Close_One_Step_Down ? step : 0);
            // Both flanks go into one list, which the reader takes up to its limit.
            if (Count_Loop(step, s.Open_Half_Duration, step, Max_List_Values) +
                    Count_Loop(close_from, 0, -step, Max_List_Values) >
                Max_List_Values)
                return Too_Many(run);
            // The rise starts at the first step and leaves out the zero at the base, whereas the
            // fall runs down to 0 and, when the step divides its half duration, ends on that zero.
            for (double g = step; g <= s.Open_Half_Duration; g += step)
                Append(run, s.Max_Lift * Shape.f(g / s.Open_Half_Duration, r));
            for (double g = close_from; g >= 0; g += -step)
                Append(run, s.Max_Lift * Shape.f(g / s.Close_Half_Duration, r));
        }
        // Set last, so neither a run that is too long nor a lift that raises an error can leave it
        // true.
        run.Write = true;
    });
    return run;
}

// ------------------------------------------------------------ lash ramps

Gen_Run Constant_Lash_Ramp(const Ramp_Style& Style, Lift_Table& Table, const Profile_Inputs& In) {
    Gen_Run run;
    const Setup s = Do_SetUp(Table, In, QStringLiteral("Constant Lash Ramp - ") + Style.Ramp_Type, run);
    if (run.Refusal()) return run;
    const double step = In.Step;
    Guarded(run, Lifts_Beyond_Max_Lift, [&] {
        // Rise, nose and fall go into one list, which the reader takes up to its limit.
        if (Count_Loop(step, s.Zero_Lift_Duration, step, Max_List_Values) + 1 +
                Count_Loop(s.Zero_Lift_Duration, step, -step, Max_List_Values) >
            Max_List_Values)
            return Too_Many(run);
        // The lift grows with a power of the share of the ramp covered: with order 2, a length of
        // 40 and a maximum of 0.010, the lift at 20 is 0.5^2 * 0.010 = 0.0025.
        auto lift = [&](double g) { return rt::Pow(g / s.Zero_Lift_Duration, Style.Ramp_Order) * s.Max_Lift; };
        for (double g = step; g <= s.Zero_Lift_Duration; g += step) Append(run, lift(g));
        // The nose: the maximum lift with sixty zeros after it (the same number).
        run.Work_String += CR_LF() + File_Dec8(s.Max_Lift) + QString(60, QLatin1Char('0'));
        // Append is not used because the nose has its own text with the zeros. One line and one
        // value are still added together; Do_SetUp has already checked the figure.
        run.Values.push_back(s.Max_Lift);
        // The fall repeats the rise backwards and stops at the first step, not at 0. A length of
        // 40 at a step of 2 makes 20 + 1 + 20 = 41 values, the number counted above.
        for (double g = s.Zero_Lift_Duration; g >= step; g += -step) Append(run, lift(g));
        run.Write = true;
    });
    return run;
}

Gen_Run User_Rate_Lash_Ramp(const Ramp_Style& Style, bool From_Duration, Lift_Table& Table,
                            const Profile_Inputs& In) {
    Gen_Run run;
    // One below the order of the style, and it picks the increment formula in the loop; a value
    // other than 0 to 3 is refused there.
    const double order = Style.Ramp_Order - 1;
    // The second button takes its rate from the .000 duration box before the set-up
    // can replace it; a box without a number refuses the press after the set-up.
    const std::optional<double> duration_rate = From_Duration ? Number_Of(Table.Duration[0]) : std::nullopt;
    const Setup s = Do_SetUp(Table, In, QStringLiteral("Constant Lash Ramp - User Supplied Rate - ") + Style.Ramp_Type,
                             run);
    if (run.Refusal()) return run;
    if (From_Duration && !duration_rate) {
        Refuse(run, QStringLiteral("User Must Supply .000 Lift Duration"), Title_Generator);
        return run;
    }
    const double R = From_Duration ? *duration_rate : s.Max_Lift;
    const double step = In.Step;
    // When the duration box holds the rate it cannot be the length too, so the angle is bounded by
    // a fixed 3600 and the rise normally ends at the lift test inside the loop.
    const double bound = From_Duration ? 3600.0 : s.Zero_Lift_Duration;
    // The rate comes from the .000 duration box or from the maximum lift.
    const char* const change = From_Duration
                                   ? "The lifts of this ramp are beyond every figure: enter a smaller .000 Lift Duration"
                                   : Lifts_Beyond_Max_Lift;
    Guarded(run, change, [&] {
        // The ramp's own work list: 0, then the rise values.
        std::vector<double> work{0.0};
        QString text = CR_LF() + QStringLiteral("0.0");
        double L = 0;
        for (double theta = step; theta <= bound && step > 0; theta += step) {
            double increment = 0;
            // The increments follow the angle reached so far. For order 1 with R = 0.0001 and a
            // step of 2, the angles 2 and 4 add 0.0004 and 0.0008, so L is 0.0012 after two steps.
            if (order == 0) increment = From_Duration ? R * theta : R;
            else if (order == 1) increment = R * theta * step;
            else if (order == 2) increment = R * theta * theta * step / 2;
            else if (order == 3) increment = R * theta * theta * theta * step / 6;
            else {
                Refuse(run, QStringLiteral("This Function only works with Velocity, Acceleration, Jerk, and Snap"),
                       Shared.App_Title);
                return;
            }
            // The fall mirrors the rise and its start into the same list, which the
            // reader takes up to its limit.
            if (2 * (int(work.size()) + 1) > Max_List_Values) return Too_Many(run);
            // The new sum is checked before it is written or stored, so the fall never has to
            // check the values again.
            L = Lift_Figure(L + increment);
            text += CR_LF() + File_Dec8(L);
            work.push_back(L);
            // The test comes after the value is stored, so the top of the ramp is the first lift
            // above the maximum and not the last one below it.
            if (From_Duration && L > s.Max_Lift) break;
        }
        // k is unsigned, so it is tested before it is lowered: three values are visited as 2, 1,
        // 0. The top is written a second time, and the list 0, a, b becomes 0, a, b, b, a, 0.
        for (size_t k = work.size(); k-- > 0;) text += CR_LF() + File_Dec8(work[k]);
        run.Work_String += text;
        // The list can be assigned whole because Do_SetUp adds no values, and it then matches the
        // text line for line.
        run.Values = work;
        for (size_t k = work.size(); k-- > 0;) run.Values.push_back(work[k]);
        run.Write = true;
    });
    return run;
}

// ------------------------------------------------------------ profiles from the table

namespace {

// Appends to the shared knots, so the caller must have set Fit_Count to 0 first. A full array
// raises the subscript error, which the generators turn into a refusal, and no knot is stored past
// the end.
void Add_Knot(double x, double y) {
    const int i = Shared.Fit_Count;
    if (i < 0 || i >= int(Shared.Fit_X.size())) rt::Raise(rt::Err_Subscript);
    Shared.Fit_X[size_t(i)] = x;
    Shared.Fit_Y[size_t(i)] = y;
    Shared.Fit_Count = i + 1;
}

// A row's number, or nothing when its text holds none.
struct Row_Numbers {
    std::optional<double> lift, value;
};

bool Start_Table_Run(Gen_Run& run, const QString& required, double step) {
    const std::optional<double> d = Number_Of(required);
    if (required.isEmpty() || !d || *d == 0) {
        Refuse(run, QStringLiteral("User Must Supply .000 Lift Duration"), Title_Generator);
        return false;
    }
    if (*d / step > 3600) {
        Too_Many(run);
        return false;
    }
    // Reached just by a run that goes ahead, so a refusal above leaves the knots of the previous
    // run alone.
    Shared.Fit_Count = 0;
    return true;
}

void Invalid_Row(Gen_Run& run, const QString& lift, const QString& value) {
    Warn(run, QStringLiteral("Invalid Data -->") + lift + QStringLiteral(" -- ") + value + QStringLiteral(" -- Data Ignored"),
         Title_Generation);
}

// The spline fit of the knots in output steps; false when a Spline run ends there.
bool Fit_Spline(Gen_Run& run, Fit_Method method, double step) {
    const int n = Shared.Fit_Count;
    for (int k = 0; k < n; ++k) {
        // The spline counts x in output steps, not degrees: at a step of 2 the knot at 40 degrees
        // lies at 20. Sampling can then go through whole numbers, and the coefficients belong to
        // this step alone.
        Shared.Spline_X[size_t(k)] = rt::Div(Shared.Fit_X[size_t(k)], step);
        Shared.Spline_Y[size_t(k)] = Shared.Fit_Y[size_t(k)];
    }
    // The coefficients are fitted apart and kept only when every one is a figure:
    // lifts beyond every number leave the ones held as they were.
    auto b = Shared.Spline_B, c = Shared.Spline_C, d = Shared.Spline_D;
    const Spline_Fit fit = Fit_Cubic_Spline(Shared.Spline_X.data(), Shared.Spline_Y.data(), n, b.data(), c.data(), d.data());
    // Too few knots, or knots that do not rise, make no profile by either
    // method: the run ends with the fit's words.
    if (!fit.Message.isEmpty()) {
        // The fit's message is the refusal text. Returning here leaves the shared coefficients as
        // they were, while Spline_X and Spline_Y already hold the new knots.
        Refuse(run, fit.Message, Shared.App_Title);
        return false;
    }
    bool finite = true;
    for (size_t k = 0; k < b.size(); ++k) finite = finite && std::isfinite(b[k]) && std::isfinite(c[k]) && std::isfinite(d[k]);
    if (!finite) {
        if (method == Fit_Method::Spline)
            Refuse(run,
                   QStringLiteral("A Lift in the table is too large for a Spline -- enter the Lifts in inches or "
                                  "millimetres."),
                   Shared.App_Title);
        // The interpolating method reads the knots and not the coefficients, so it can go on when
        // they are no figures; the shared ones then still belong to an earlier fit.
        return method != Fit_Method::Spline;
    }
    Shared.Spline_B = b;
    Shared.Spline_C = c;
    Shared.Spline_D = d;
    return true;
}

// t is counted in steps for both methods. The spline uses knots already divided by the step,
// whereas the interpolation gets them in degrees and the step with them. Fit_Spline must have run
// for the same knots and step.
double Spline_Value(Fit_Method method, double t, double step) {
    if (method == Fit_Method::Spline)
        return Eval_Cubic_Spline(Shared.Spline_X.data(), Shared.Spline_Y.data(), t, Shared.Spline_B.data(),
                                 Shared.Spline_C.data(), Shared.Spline_D.data(), Shared.Fit_Count);
    return Interpolate_Cubic(t, Shared.Fit_X.data(), Shared.Fit_Y.data(), Shared.Fit_Count, step);
}

QString Method_Line(Fit_Method method) {
    return method == Fit_Method::Spline ? QStringLiteral(";  Spline") : QStringLiteral(";  Spline Interp");
}
QString Step_Lines(double step) {
    return QStringLiteral("every x degrees = ") + File_Dec8(step) + CR_LF() + QStringLiteral("intake");
}

// Fits the knots and samples the profile from 0 to the last knot.
void Fit_And_Sample(Gen_Run& run, Fit_Method method, double step) {
    // Guards the index in the next line, which would otherwise fall before the first knot.
    if (Shared.Fit_Count < 1) rt::Raise(rt::Err_Subscript);
    const double x_last = Shared.Fit_X[size_t(Shared.Fit_Count - 1)];
    if (method == Fit_Method::Poly) {
        // The last knot is rounded to a whole number of steps: 350 at a step of 2 gives N = 175,
        // and the values 0 to 175 make 176.
        const double N = Round_Half_Even(x_last / step);
        // Written as "not within the limit", so an N that is not a number is refused too; a plain
        // "greater than" would let it through to the cast below.
        if (!(N + 1 <= Max_List_Values)) return Too_Many(run);
        const std::vector<double> c =
            PolynomialCurveFit(Shared.Fit_X.data(), Shared.Fit_Y.data(), Shared.Fit_Count, Shared.Fit_Count - 2);
        run.Work_String += Step_Lines(step);
        const int last = N < 0 ? -1 : int(N);  // a last knot before 0 gives no value
        for (int j = 0; j <= last; ++j) {
            double sum = 0;
            // std::pow(0, 0) is 1, so the first sample at angle 0 is just the constant term.
            for (size_t k = 0; k < c.size(); ++k) sum += c[k] * std::pow(j * step, double(k));
            Append(run, sum);
        }
    } else {
        const double M = x_last / step;
        // Here the last knot is not rounded: M = 174.5 allows t from 0 to 174, which is
        // floor(174.5) + 1 = 175 values.
        if (!(std::floor(M) + 1 <= Max_List_Values)) return Too_Many(run);
        if (!Fit_Spline(run, method, step)) return;
        run.Work_String += Method_Line(method) + CR_LF() + Step_Lines(step);
        // Adding 1 keeps t an exact whole number, so no rounding error builds up over the samples
        // and the count matches the check above.
        for (double t = 0; t <= M; t += 1) Append(run, Spline_Value(method, t, step));
    }
    run.Write = true;
}

}  // namespace

// Builds a lobe that is even about half the .000 duration. A row of duration Di gives a knot at
// D0/2 - Di/2 on the way up and one at D0/2 + Di/2 on the way down: with D0 = 350 a duration of
// 304 lies at 23 and 327. The maximum lift stands between them at 175.
Gen_Run Generate_Lift_Data(const Lift_Table& T, Fit_Method Method, double Step) {
    Gen_Run run;
    if (!Start_Table_Run(run, T.Duration[0], Step)) return run;
    Guarded(run, Lifts_Beyond_Table, [&] {
        const double D0 = Num(T.Duration[0]);
        // Starting bounds that let the first usable row in: a lift of 0 is above -1, and an
        // ordinary duration is below 9999999.
        double last_lift = -1.0, last_duration = 9999999.0;
        struct Accepted {
            double lift, duration;
        };
        std::vector<Accepted> rows;
        QString& w = run.Work_String;
        for (size_t i = 0; i < 24; ++i) {
            // An empty or zero duration means the row is not in use and is passed over quietly.
            // Text that is no number falls through to the warning instead.
            if (T.Duration[i].isEmpty()) continue;
            const std::optional<double> Di = Number_Of(T.Duration[i]);
            if (Di && *Di == 0) continue;
            const std::optional<double> Li = Number_Of(T.Lift[i]);
            // Down the table the durations must shrink while the lifts grow, which makes the
            // opening knots rise in x. The bounds move just with accepted rows, so one bad row
            // does not spoil the comparison for the next.
            if (!Di || !Li || !(*Di < last_duration && *Li > last_lift)) {
                Invalid_Row(run, T.Lift[i], T.Duration[i]);
                continue;
            }
            const double x = D0 / 2 - *Di / 2;
            Add_Knot(x, *Li);
            w += QStringLiteral(";  ") + Max8(*Di) + QStringLiteral(" - ") + Max8(*Li) + CR_LF();
            w += QStringLiteral(";    -- ") + Max8(x) + QStringLiteral(" - ") + Max8(*Li) + CR_LF();
            rows.push_back({*Li, *Di});
            last_lift = *Li;
            last_duration = *Di;
        }
        if (Max_Lift_Too_Large(T.Lift[24]))
            return Refuse(run, QString::fromLatin1(Lifts_Beyond_Max_Lift), Shared.App_Title);
        const std::optional<double> L24 = Number_Of(T.Lift[24]);
        if (!T.Lift[24].isEmpty() && L24 && *L24 > last_lift) {
            Add_Knot(D0 / 2, *L24);
            w += QStringLiteral(";  ") + Max8(*L24) + CR_LF();
            w += QStringLiteral(";    -- ") + Max8(D0 / 2) + QStringLiteral(" - ") + Max8(*L24) + CR_LF();
        } else {
            Warn(run, QStringLiteral("Invalid Max Lift Data -->") + T.Lift[24] +
                          QStringLiteral(" -- Data Ignored - Highest Lift Used"), Title_Generation);
            // Without a usable maximum above the last lift, the nose takes the highest accepted
            // lift, so the curve still has a knot at its centre.
            Add_Knot(D0 / 2, last_lift);
            w += QStringLiteral(";  ") + Max8(last_lift) + CR_LF();
        }
        // Going back through the accepted rows keeps x rising after the nose: with durations 350
        // and 304 the closing knots come as 327 and then 350. The last one sets the length of the
        // profile.
        for (size_t k = rows.size(); k-- > 0;) {
            const double x = D0 / 2 + rows[k].duration / 2;
            Add_Knot(x, rows[k].lift);
            w += QStringLiteral(";    -- ") + Max8(x) + QStringLiteral(" - ") + Max8(rows[k].lift) + CR_LF();
        }
        Fit_And_Sample(run, Method, Step);
    });
    return run;
}

// Takes the opening and closing angles as they stand instead of deriving them from a duration, so
// the lobe need not be even. The rows are read downwards for the rise and upwards for the fall,
// with the nose from row 24 in between.
Gen_Run Generate_Lift_Data_OC(const Lift_Table& T, Fit_Method Method, double Step) {
    Gen_Run run;
    if (!Start_Table_Run(run, T.Close[0], Step)) return run;
    Guarded(run, Lifts_Beyond_Table, [&] {
        double last_lift = -1.0, last_angle = -1.0;
        QString& w = run.Work_String;
        // The profile starts from a fixed knot of zero lift at angle 0, which is why an opening
        // cell of 0 can be passed over in the loop below.
        Add_Knot(0, 0);
        w += QStringLiteral(";  .000 - 0") + CR_LF();
        // Adds the knot, its comment line and the new bounds in one go. The closing pass relies on
        // this, because its first row is compared with the nose.
        auto knot = [&](double angle, double lift) {
            Add_Knot(angle, lift);
            w += QStringLiteral(";  ") + Max8(angle) + QStringLiteral(" - ") + Max8(lift) + CR_LF();
            last_lift = lift;
            last_angle = angle;
        };
        for (size_t i = 0; i < 24; ++i) {
            if (T.Open[i].isEmpty()) continue;
            const std::optional<double> Oi = Number_Of(T.Open[i]);
            if (Oi && *Oi == 0) continue;
            const std::optional<double> Li = Number_Of(T.Lift[i]);
            if (!Oi || !Li || !(*Oi > last_angle && *Li > last_lift)) {
                Invalid_Row(run, T.Lift[i], T.Open[i]);
                continue;
            }
            knot(*Oi, *Li);
        }
        if (Max_Lift_Too_Large(T.Lift[24]))
            return Refuse(run, QString::fromLatin1(Lifts_Beyond_Max_Lift), Shared.App_Title);
        const std::optional<double> L24 = Number_Of(T.Lift[24]), O24 = Number_Of(T.Open[24]);
        // Here an unusable maximum ends the run, where Generate_Lift_Data falls back on the
        // highest lift: the angle of the nose comes from its box and cannot be worked out from a
        // duration.
        if (T.Lift[24].isEmpty() || T.Open[24].isEmpty() || !L24 || !O24 || *O24 == 0 || !(*L24 > last_lift)) {
            Refuse(run, QStringLiteral("Invalid Max Lift Data Value Or Degrees for Max Lift"), Title_Generation);
            return;
        }
        knot(*O24, *L24);
        // Runs from row 23 up to row 0, so lifts fall while angles rise. The default table gives
        // 243.5, 268.5, 293, 310, 327 and 350.
        for (size_t i = 24; i-- > 0;) {
            if (T.Close[i].isEmpty()) continue;
            const std::optional<double> Ci = Number_Of(T.Close[i]);
            if (Ci && *Ci == 0) continue;
            const std::optional<double> Li = Number_Of(T.Lift[i]);
            // The lift test is turned round compared with the opening pass, while the angle must
            // go on rising past the nose; an equal angle or lift is dropped with a warning.
            if (!Ci || !Li || !(*Ci > last_angle && *Li < last_lift)) {
                Invalid_Row(run, T.Lift[i], T.Close[i]);
                continue;
            }
            knot(*Ci, *Li);
        }
        Fit_And_Sample(run, Method, Step);
    });
    return run;
}

// ------------------------------------------------------------ curve data

namespace {

// A row whose x or y text holds no number: the row named as the rows passed
// over are (its lift, then its duration), and the box to change.
QString No_Number(const char* what, const char* box, const QString& lift, const QString& duration) {
    return QString::fromLatin1(what) + lift + QStringLiteral(" -- ") + duration + QString::fromLatin1(box);
}

const char* const Curve_Too_Large =
    "A Lift or Duration is too large for a curve through the table -- enter smaller Lifts and Durations";
const char* const Curve_Index_Range =
    "The Durations divided by Every x Degrees must lie between -32768 and 32767 -- enter smaller Durations or a "
    "larger Every x Degrees";

}  // namespace

// Fits a curve through rows 1 to 23 with Duration as x and Lift as y; no lobe is built and rows 0
// and 24 are not read. The samples run from the first knot to the last, not from 0. Text that is
// no number refuses the run here, where the table generators drop the row.
Gen_Run Generate_Curve_Data(const Lift_Table& T, Fit_Method Method, double G, bool Both) {
    Gen_Run run;
    QString& w = run.Work_String;
    Shared.Fit_Count = 0;
    for (size_t i = 0; i < 39; ++i) Shared.Fit_X[i] = Shared.Fit_Y[i] = 0;
    // With Both a line shows x and y, otherwise y alone. Values takes y in either case, so its
    // length equals the number of lines.
    auto line = [&](double x, double y) {
        w += CR_LF() + (Both ? QStringLiteral("| ") + Dec11(x) + QStringLiteral(" ") + Dec11(y) : Dec11(y));
        run.Values.push_back(y);
    };
    const QString app = Shared.App_Title;
    // Every figure the boxes can hold is checked before it is used, so that the
    // run says which input to change; the catch below is the last resort.
    try {
        double last_x = -1;
        for (size_t r = 1; r <= 23; ++r) {
            if (T.Duration[r].isEmpty()) continue;
            const std::optional<double> x = Number_Of(T.Duration[r]);
            if (!x) {
                Refuse(run,
                       No_Number("Duration Data is Not a Number  -->", " -- enter a number in its Duration box", T.Lift[r],
                                 T.Duration[r]),
                       Title_Generation);
                return run;
            }
            if (*x == 0) continue;
            // The strict comparison also drops a repeated x, which a curve could not pass through
            // twice: 10, 20, 20, 30 leaves 10, 20, 30 and one warning.
            if (!(*x > last_x)) {
                Warn(run,
                     QStringLiteral("Duration Data is Not Ascending  -->") + T.Lift[r] + QStringLiteral(" -- ") +
                         T.Duration[r] + QStringLiteral(" -- Data Ignored"),
                     Title_Generation);
                continue;
            }
            // The lift is read after x is accepted, so a bad lift in a row that is passed over
            // does not refuse the run.
            const std::optional<double> y = Number_Of(T.Lift[r]);
            if (!y) {
                Refuse(run,
                       No_Number("Lift Data is Not a Number  -->", " -- enter a number in its Lift box", T.Lift[r],
                                 T.Duration[r]),
                       Title_Generation);
                return run;
            }
            Add_Knot(*x, *y);
            w += QStringLiteral(";  ") + Dec11(*x) + QStringLiteral(" - ") + Dec11(*y) + CR_LF();
            last_x = *x;
        }
        // Two points at least: a Poly of degree 0 (their mean) or a straight spline.
        const int n = Shared.Fit_Count;
        if (n < 2) {
            Refuse(run, QString::fromLatin1(Msg_Not_Enough_Points), app);
            return run;
        }
        const double x_first = Shared.Fit_X[0], x_last = Shared.Fit_X[size_t(n - 1)];
        if (Method == Fit_Method::Poly) {
            // Poly samples lie on multiples of G. Knots from 11 to 50 at G = 4 give 2.75 and 12.5,
            // rounded to 3 and 12, so ten points run from 12 to 48.
            const double k0 = Round_Half_Even(x_first / G);
            const double k1 = Round_Half_Even(x_last / G);
            if (!(k1 - k0 + 1 <= Max_Curve_Values)) {
                Too_Many(run);
                return run;
            }
            // Must come before the loop turns both ends into int.
            if (k0 < -32768 || k1 > 32767) {
                Refuse(run, QString::fromLatin1(Curve_Index_Range), app);
                return run;
            }
            std::vector<double> c;
            // An inner catch lets a failed fit name the table figures to change; the outer one
            // could report just an error number.
            try {
                c = PolynomialCurveFit(Shared.Fit_X.data(), Shared.Fit_Y.data(), n, n - 2);
            } catch (const rt::Run_Error&) {
                Refuse(run, QString::fromLatin1(Curve_Too_Large), app);
                return run;
            }
            // Records the fitted polynomial as comment lines, lowest power first, ahead of the
            // step line and the samples.
            for (size_t k = 0; k < c.size(); ++k)
                w += QStringLiteral(";  (X ^ ") + QString::number(k) + QStringLiteral(" * ") +
                     QString::number(c[k], 'g', 15).toUpper() + QStringLiteral(")") + CR_LF();
            w += Step_Lines(G);
            for (int k = int(k0); k <= int(k1); ++k) {
                double sum = 0;
                for (size_t p = 0; p < c.size(); ++p) sum += c[p] * std::pow(k * G, double(p));
                if (!std::isfinite(sum)) {
                    Refuse(run, QString::fromLatin1(Curve_Too_Large), app);
                    return run;
                }
                line(k * G, sum);
            }
        } else {
            // Unlike the Poly branch, the ends are not rounded, so sampling starts exactly on the
            // first knot: from 11 at G = 4 the points are 11, 15, 19 and so on.
            const double first = x_first / G, last = x_last / G;
            if (Count_Loop(first, last, 1, Max_Curve_Values) > Max_Curve_Values) {
                Too_Many(run);
                return run;
            }
            // When the fit fails, its refusal is already in the run, so nothing is added here.
            if (!Fit_Spline(run, Method, G)) return run;
            w += Method_Line(Method) + CR_LF() + Step_Lines(G);
            for (double gx = first; gx <= last; gx += 1) {
                const double y = Spline_Value(Method, gx, G);
                if (!std::isfinite(y)) {
                    Refuse(run, QString::fromLatin1(Curve_Too_Large), app);
                    return run;
                }
                line(G * gx, y);
            }
        }
        run.Write = true;
    } catch (const rt::Run_Error& e) {
        Refuse(run,
               QStringLiteral("Error Number ") + QString::number(e.Number) + CR_LF() + e.Description() + CR_LF() +
                   CR_LF() + QStringLiteral("Please Adjust Input Data and Retry") + CR_LF(),
               QString());
        // Refuse gives its message the exclamation style, so the critical style is set afterwards,
        // on the message just added.
        run.Messages.back().Style = rt::vbCritical;
    }
    return run;
}

// ------------------------------------------------------------ table tools

namespace {
// a > b for two cells, false when either holds no number.
bool Greater(const QString& a, const QString& b) {
    // A cell without a number compares as not greater in either direction, so the sorts do not
    // move such a row or carry another one across it.
    const std::optional<double> x = Number_Of(a), y = Number_Of(b);
    return x && y && *x > *y;
}
}  // namespace

// Passes over neighbouring rows until nothing is swapped. The pairs cover rows 1 to 23, so the
// .000 row and the maximum in row 24 stay in place. The strict comparison leaves equal lifts in
// their order and lets the loop end.
void Sort_By_Lift(Lift_Table& T) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 1; i <= 22; ++i)
            if (Greater(T.Lift[i], T.Lift[i + 1])) {
                std::swap(T.Lift[i], T.Lift[i + 1]);
                std::swap(T.Duration[i], T.Duration[i + 1]);
                std::swap(T.Open[i], T.Open[i + 1]);
                std::swap(T.Close[i], T.Close[i + 1]);
                std::swap(T.Report_Open[i], T.Report_Open[i + 1]);
                std::swap(T.Report_Close[i], T.Report_Close[i + 1]);
                swapped = true;
            }
    }
}

// Moves just the Duration and Lift cells, the two columns Generate_Curve_Data reads and needs in
// rising order. Open, Close and the report cells stay in their rows and no longer belong to the
// lift beside them.
void Sort_By_Duration(Lift_Table& T) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 1; i <= 22; ++i)
            if (Greater(T.Duration[i], T.Duration[i + 1])) {
                std::swap(T.Duration[i], T.Duration[i + 1]);
                std::swap(T.Lift[i], T.Lift[i + 1]);
                swapped = true;
            }
    }
}

// Row 0's opening is the base for the angles in Calculate_From_Cam_Report. Without it that
// function would count from 0, so this tells the caller when a row with both events depends on it.
bool Cam_Report_Base_Missing(const Lift_Table& T) {
    if (Number_Of(T.Report_Open[0])) return false;
    for (size_t i = 1; i < 24; ++i)
        if (Number_Of(T.Report_Open[i]).value_or(0) != 0 && Number_Of(T.Report_Close[i]).value_or(0) != 0) return true;
    return false;
}

bool Calculate_From_Cam_Report(Lift_Table& T) {
    // Report events become angles from the .000 opening. With 48 in row 0 the closing base is 228,
    // so a row of 19.6 and 62 opens at 48 - 19.6 = 28.4 and closes at 62 + 228 = 290, a duration
    // of 261.6.
    bool kept = false;
    // A cell without a number counts as an event that is not given.
    const double O0 = Number_Of(T.Report_Open[0]).value_or(0);
    const double C_base = O0 + 180;
    for (size_t i = 0; i < 24; ++i) {
        const double O = Number_Of(T.Report_Open[i]).value_or(0);
        const double C = Number_Of(T.Report_Close[i]).value_or(0);
        if (O != 0 && C != 0) {
            const double open = O0 - O, close = C + C_base;
            // A cell whose figure is beyond every number (events of 300 digits) is a
            // step that fails: the cell keeps its text, and the next one is worked out.
            auto put = [](QString& cell, double v) {
                if (std::isfinite(v)) cell = Fmt_Dec3(v);
            };
            put(T.Open[i], open);
            put(T.Close[i], close);
            // Each row with both events writes the midpoint again, so the last such row decides
            // the angle of the maximum lift; 28.4 and 290 would give 159.2.
            put(T.Open[24], (close + open) / 2);
            // A closing before its opening gives no duration: the cell keeps its old text and the
            // result tells the caller that this happened.
            if (close - open < 0) kept = true;
            else put(T.Duration[i], close - open);
        } else {
            // A row lacking an event is cleared to "0", so the generators pass over it and no old
            // figure is mixed with new ones.
            T.Duration[i] = T.Open[i] = T.Close[i] = QStringLiteral("0");
        }
    }
    return kept;
}

// ------------------------------------------------------------ tappet

double Tappet_Max_Velocity(double Diameter) { return (Diameter / 2 - 0.01) / (180 / Pi); }
// The inverse of Tappet_Max_Velocity, so the 0.01 and the degrees per radian must stay the same in
// both. A diameter of 0.84 gives (0.42 - 0.01) / 57.2958, about 0.007156 per degree, and that
// velocity leads back to 0.84.
double Tappet_Min_Diameter(double Velocity) { return (Velocity * (180 / Pi) + 0.01) * 2; }

}  // namespace cam
