// The lift analysis of the camshaft window: the load step, "Graph First" and the
// two text reports. Every analysis asks for a cam-lift file; after a cancelled
// dialog or a failed read it works on the profile read before. "S L D" smooths a
// working copy of the profile for the analysis in hand, never the profile itself,
// so repeated runs do not pile the smoothing up.

#include <QString>
#include <QStringLiteral>
#include <algorithm>
#include <span>
#include <vector>

#include "cam/camshaft_window.h"
#include "cam/lift_profile.h"
#include "cam/lift_series.h"
#include "cam/smoothing.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "common/unit_factors.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "runtime/picture_box.h"

using rt::Set;

namespace {

// The two axis texts of one function; "Graph First" copies them into its graph frame.
struct Function_Caption {
    const char* Caption;  // Form8.Label4
    const char* Name;     // Form8.Label8
};
// The index is the button's place in Option2, which is also cast to cam::Lift_Function. The rows,
// the buttons and the enumerators must therefore keep one order, or a graph is labelled with
// another function's name.
const Function_Caption Y_Captions[11] = {
    {"<--- Cam Lift", "Cam Lift"},
    {"<--- Valve Lift", "Valve Lift"},
    {"<--- Velocity Cam", "Velocity Cam"},
    {"<--- Velocity fps Cam", "Velocity fps Cam"},
    {"<--- Velocity Valve", "Velocity Valve"},
    {"<--- Acceleration", "Acceleration"},
    {"<--- Acceleration Cam fps", "Acceleration Cam fps"},
    {"<--- Jerk", "Jerk"},
    {"<--- Velocity Valve fps", "Velocity Valve fps"},
    {"<--- Acceleration Valve fps", "Acceleration Valve fps"},
    {"<--- Acceleration Valve", "Acceleration Valve"},
};

const int Light_Green[3] = {144, 238, 144};

// A reference line across the graph at height h.
void Reference_Line(double h, const int* rgb) {
    // The right end comes from the shared graph limits, so the callers run Begin_Graph first. A
    // fault raised inside costs just this line, and the rest of the graph is still drawn.
    rt::Try([&] {
        Plot_Segment(*rt::the<Form8>().Picture1, 0, h, Shared.Graph_XHigh, h, rgb[0], rgb[1], rgb[2]);
    });
}

// A label at the left of the plot whose top edge lies at height h.
void Reference_Label(double h, const QString& text) {
    rt::Try([&] {
        rt::PictureBox& pic = *rt::the<Form8>().Picture1;
        pic.CurrentX = 5;
        // Picture coordinates grow downwards, so the height is converted to picture units and
        // taken from the bottom. With a Graph_Height of 400 and a Graph_YScale of 0.001, a height
        // of 0.05 lands at 400 - 50 = 350.
        pic.CurrentY = Shared.Graph_Height - rt::Div(h, Shared.Graph_YScale);
        pic.Print(text);
    });
}

}  // namespace

// The exhaust button is not asked: whenever the first option is off, the analysis takes the
// exhaust side.
bool Form2::Intake_Chosen() const { return Option1[0]->Value(); }

// Returns the index of the first option that is on. Callers must test for -1 before they use it as
// an index or trust the function cast from it.
int Form2::Chosen_Function() const {
    for (int i = 0; i < int(Option2.size()); ++i)
        if (Option2[size_t(i)]->Value()) return i;
    return -1;
}

bool Form2::Load_Lift_Data() {
    // Both smoothing settings are taken once here, so the title, the series and the drawing of one
    // analysis agree on them.
    Smooth_Switch = Check3->Value() == 0 ? 0 : 1;
    Smooth_Mode = Text25->Text();
    // A file chosen and refused draws nothing: the profile loaded before is no
    // graph of that file. With no file chosen the analysis goes on with the store.
    if (Pick_Cam_Lift_File() == Lift_File_Pick::Refused) return false;
    // Two levels of smoothing meet here. With both boxes ticked the cam lift itself is smoothed
    // before anything is derived from it; with only Check3 the lift stays as read, and
    // Smooth_Switch smooths the derived series later. The working copy is assigned anew on each
    // successful load, so nothing is left in it from the run before.
    if (Check6->Value() == 1 && Check3->Value() == 1)
        Analysis_Profile = cam::Smoothed_Lift_Copy(cam::Lift_Store(), Smooth_Mode);
    else
        Analysis_Profile = cam::Lift_Store();
    return true;
}

void Form2::Draw_Series(const std::vector<double>& Series) {
    // A copy is needed because Smooth_Values works in place and the caller's series is const.
    std::vector<double> y = Series;
    Set_Graph_Scales();
    // The loop below reads y[1] to y[count], so the count may not exceed the last index. A vector
    // of 200 values limits a profile count of 360 to 199, and an empty one gives -1, which becomes
    // a Plot_Count of 0.
    const int count = std::min<int>(Intake_Chosen() ? Analysis_Profile.Intake_Lift_Count
                                                    : Analysis_Profile.Exhaust_Lift_Count,
                                    int(y.size()) - 1);
    if (Smooth_Switch == 1 && count > 0) cam::Smooth_Values(std::span<double>(y.data(), size_t(count)), Smooth_Mode);
    Plot_Count = int16_t(std::max(count, 0));
    cam::Lift_Store().Lift_Step = Side_Lift_Step;
    Fixed_Colors green;
    Curve c = Curve::Fixed(Shared.Plot_Red, Shared.Plot_Green, Shared.Plot_Blue);
    // The curve starts on the zero line at the left edge in place of element 0, which is not
    // drawn.
    c.Point(Shared.Graph_XLow, 0);
    for (int i = 1; i <= Plot_Count; ++i) {
        c.Point(i * Side_Lift_Step, y[size_t(i)]);
        if (Check5->Value() != 0) c.Mark(i * Side_Lift_Step, y[size_t(i)]);
    }
}

// "Graph First": the chosen function of the chosen side on a clean graph.
void Form2::Command11_Click() {
    // Works in a fixed order: boxes, file, side values, title and frame, series, drawing.
    // Side_Count and Side_Lift_Step outlive the call on purpose, since "Graph Plus" centres its
    // curve on them.
    auto& S = Shared;
    Set(Spike_Limit, Text27);
    rt::Busy_Pointer busy(*this);
    Set(S.Rocker_Arm_Ratio, Text14);
    Set(S.Intake_Lash, Text23);
    Set(S.Exhaust_Rocker_Arm_Ratio, Text22);
    Set(S.Exhaust_Lash, Text24);
    Set(S.RPM, Text17);
    // Leaving here keeps Side_Count and Side_Lift_Step as they were, so they still describe the
    // curve on the graph shown.
    if (!Load_Lift_Data()) return;

    // A new graph starts, so the curve count goes back to 0. The three plot colours are the ones
    // Draw_Series uses for its curve.
    S.Curve_Count = 0;
    S.Plot_Red = 0, S.Plot_Green = 255, S.Plot_Blue = 0;
    const bool intake = Intake_Chosen();
    const cam::Lift_Profile& p = Analysis_Profile;
    Side_Rocker_Ratio = intake ? S.Rocker_Arm_Ratio : S.Exhaust_Rocker_Arm_Ratio;
    Side_Lash = intake ? S.Intake_Lash : S.Exhaust_Lash;
    Side_Count = intake ? p.Intake_Lift_Count : p.Exhaust_Lift_Count;
    Side_Lift_Step = intake ? p.Intake_Lift_Step : p.Exhaust_Lift_Step;
    cam::Lift_Store().Lift_Step = Side_Lift_Step;
    const bool metric = Check1->Value() != 0;
    // The fixed heights below are in inches; U brings them to the unit shown. For example 0.05
    // becomes 1.27 in metric, which is the text of its label.
    const double U = metric ? units::factor::MM_Per_Inch : 1;
    // The later == 0.04 tests are exact because this same literal is assigned here.
    Check_Lift = Check4->Value() == 1 ? 0.04 : 0.05;

    const int f = Chosen_Function();
    // With nothing chosen, f is -1 and fn holds function 0 merely as a valid value. Tests on fn
    // need the f >= 0 guard until the early return below has dealt with that case.
    const auto fn = cam::Lift_Function(std::max(f, 0));
    QString title;
    // Valve functions are tested before the general fps test, because their title needs the ratio
    // and lash, and the two fps ones among them the speed as well.
    if (f >= 0 && cam::Is_Valve_Function(fn)) {
        title = QStringLiteral("Rocker Arm Ratio = ") + Fmt_Dec3(Side_Rocker_Ratio) + QStringLiteral("   Lash = ") +
                Fmt_Value(Side_Lash) + QStringLiteral("  ");
        if (fn == cam::Lift_Function::Vel_Valve_Fps || fn == cam::Lift_Function::Accel_Valve_Fps)
            title += QStringLiteral("RPM = ") + Fmt_F0(S.RPM) + QStringLiteral("  ");
        title += QStringLiteral("Green");
    } else if (f >= 0 && cam::Is_Fps_Function(fn)) {
        title = QStringLiteral("RPM = ") + Fmt_F0(S.RPM) + QStringLiteral("  Green");
    } else {
        title = QStringLiteral("  Green");
    }
    title += Smooth_Switch == 1 ? QStringLiteral("  Smooth Type = ") + Smooth_Mode : QStringLiteral("  Smooth = NO");
    title += intake ? QStringLiteral("    Intake") : QStringLiteral("    Exhaust");

    Graph_Frame g;
    g.XLow = 0;
    // The axis ends at the last point: 720 steps of 0.5 give 360.
    g.XHigh = Side_Count * Side_Lift_Step;
    // With a lash set, the axis begins below zero to leave room for negative lift. The value is in
    // inches here and is scaled to the unit shown only in the valve lift case below.
    g.YLow = Side_Lash == 0 ? 0 : -0.05;
    g.Title = S.Graph_Title;
    g.Title2 = title;
    g.X_Caption = QStringLiteral("<--- Degees");
    g.X_Name = QStringLiteral("Degrees");
    g.Degree_Axis = S.Degree_Axis;
    if (f >= 0) {
        g.Y_Caption = QString::fromLatin1(Y_Captions[f].Caption);
        g.Y_Name = QString::fromLatin1(Y_Captions[f].Name);
    }
    const cam::Lift_Side side = cam::Side_Of(p, intake, Side_Rocker_Ratio, Side_Lash);
    cam::Series_Setup setup;
    setup.RPM = S.RPM;
    setup.Smooth = Smooth_Switch == 1;
    setup.Mode = Smooth_Mode;
    setup.Plain_Differences = Check7->Value() == 1;

    // The height of 1 gives the empty plot a vertical span. Returning here leaves the series kept
    // from earlier analyses untouched.
    if (f < 0) {  // nothing chosen: a clean plot with its captions
        g.YHigh = 1;
        g.Title2.clear();
        Begin_Graph(g);
        rt::the<Form8>().Picture1->Cls();
        Show_Graph();
        return;
    }
    const cam::Lift_Series series = cam::Derivative_Series(fn, side, setup);
    // The two lifts get a rounded top, reference lines and their raw points. The other functions
    // get the spike limit and go through Draw_Series, where smoothing may be applied again.
    if (fn == cam::Lift_Function::Cam_Lift || fn == cam::Lift_Function::Valve_Lift) {
        const bool valve = fn == cam::Lift_Function::Valve_Lift;
        // Cam lift starts at 0 whatever the lash is. A valve graph with lash starts at -0.05, or
        // -1.27 in metric.
        g.YLow = valve ? g.YLow * U : 0;
        g.YHigh = cam::Round_Lift_High(valve, series.Y_High, metric);
        Begin_Graph(g);
        const QString check_label = metric ? (Check_Lift == 0.04 ? QStringLiteral("1.016") : QStringLiteral("1.27"))
                                           : (Check_Lift == 0.04 ? QStringLiteral(".040") : QStringLiteral(".050"));
        const double H = U * Check_Lift;
        Reference_Line(H, Light_Green);
        if (!valve) {
            Reference_Label(H, check_label);
            Reference_Line(0.1 * U, Light_Green);
            Reference_Label(0.1 * U, metric ? QStringLiteral("2.54") : QStringLiteral(".100"));
            Reference_Line(0.2 * U, Light_Green);
            Reference_Label(0.2 * U, metric ? QStringLiteral("5.08") : QStringLiteral(".200"));
        } else if (Side_Lash == 0) {
            Reference_Line(0.2 * U, Light_Green);
            // A label hangs down from the height it is given, so it is placed a little above its
            // line: 0.208 for the line at 0.2, and 0.018 for the one at 0.008.
            Reference_Label(0.208 * U, metric ? QStringLiteral("5.08") : QStringLiteral(".200"));
            Reference_Line(0.008 * U, Light_Green);
            Reference_Label(0.018 * U, metric ? QStringLiteral("0.2032") : QStringLiteral(".008"));
            Reference_Label(H, check_label);
        } else {
            static const int Green[3] = {0, 255, 0};
            Reference_Line(0.2 * U, Light_Green);
            Reference_Label(0.25 * U, metric ? QStringLiteral("5.08") : QStringLiteral(".200"));
            Reference_Line(0, Green);
            // The "0" belongs to the zero line just drawn, but is hung from the check height so
            // that it stands above that line. The label of the check height has to move up to 0.1
            // to stay clear of it.
            Reference_Label(H, QStringLiteral("0"));
            Reference_Label(0.1 * U, check_label);
        }
        Fixed_Colors green;
        Curve c = Curve::Fixed(0, 255, 0);
        c.Point(S.Graph_XLow, 0);
        // Point 0 is included, so a full series gives Side_Count + 1 points; the size test ends
        // the curve early when the series is shorter.
        for (int i = 0; i <= Side_Count && i < int(series.Y.size()); ++i) {
            c.Point(i * Side_Lift_Step, series.Y[size_t(i)]);
            if (Check5->Value() != 0) c.Mark(i * Side_Lift_Step, series.Y[size_t(i)]);
        }
        // Draw_Series sets Plot_Count itself in the other branch; here it has to be set by hand.
        Plot_Count = Side_Count;
    } else {
        g.YHigh = series.Y_High;
        // The limit must be applied before Begin_Graph takes over the frame, or it could not
        // affect the scale of the plot.
        cam::Limit_Spikes(Spike_Limit, g.YLow, g.YHigh);
        Begin_Graph(g);
        Draw_Series(series.Y);
    }
    // The intermediate series stay for the reports.
    if (!series.Cam_Velocity.empty()) (intake ? Intake_Cam_Velocity : Exhaust_Cam_Velocity) = series.Cam_Velocity;
    if (!series.Cam_Acceleration.empty())
        (intake ? Intake_Cam_Acceleration : Exhaust_Cam_Acceleration) = series.Cam_Acceleration;
    if (!series.Valve_Velocity.empty())
        (intake ? Intake_Valve_Velocity : Exhaust_Valve_Velocity) = series.Valve_Velocity;
    Show_Graph();
}

// "Text Report Cam": the cam lift of the chosen side with velocity, acceleration and jerk.
void Form2::Command13_Click() {
    if (!Load_Lift_Data()) return;
    rt::Busy_Pointer busy(*this);
    const bool intake = Intake_Chosen();
    // Ratio and lash are 0 because this report uses only the cam lift of the side, never its valve
    // lift.
    const cam::Lift_Side side = cam::Side_Of(Analysis_Profile, intake, 0, 0);
    cam::Lift_Store().Lift_Step = side.Step;
    cam::Lift_Report_Setup setup;
    setup.Intake = intake;
    setup.File_Name = Analysis_Profile.File_Name;
    setup.Series.Smooth = Smooth_Switch == 1;
    setup.Series.Mode = Smooth_Mode;
    setup.Series.Plain_Differences = Check7->Value() == 1;
    cam::Report_Series kept;
    Shared.Report_Text = Shared.Report_Header + cam::Lift_Report_Body(side.Lift, side.Count, side.Step, setup, &kept);
    // One test covers both series: when the report body hands back no velocity, the kept velocity
    // and acceleration of this side both stay as they were.
    if (!kept.Velocity.empty()) {
        (intake ? Intake_Cam_Velocity : Exhaust_Cam_Velocity) = kept.Velocity;
        (intake ? Intake_Cam_Acceleration : Exhaust_Cam_Acceleration) = kept.Acceleration;
    }
    Show_Report_Box(Text38);
}

// "Text Report Valve": the valve lift of the chosen side, with the ratio, lash and speed.
void Form2::Command14_Click() {
    // The boxes are read before the file dialog, so their shared values are updated even when the
    // chosen file is refused and no report appears.
    auto& S = Shared;
    Set(S.Rocker_Arm_Ratio, Text14);
    Set(S.Intake_Lash, Text23);
    Set(S.Exhaust_Rocker_Arm_Ratio, Text22);
    Set(S.Exhaust_Lash, Text24);
    Set(S.RPM, Text17);
    if (!Load_Lift_Data()) return;
    rt::Busy_Pointer busy(*this);
    const bool intake = Intake_Chosen();
    Side_Rocker_Ratio = intake ? S.Rocker_Arm_Ratio : S.Exhaust_Rocker_Arm_Ratio;
    Side_Lash = intake ? S.Intake_Lash : S.Exhaust_Lash;
    // Here the ratio and lash do matter, as the report is built on the valve lift of the side.
    // Both are also passed in the setup, together with the speed.
    const cam::Lift_Side side = cam::Side_Of(Analysis_Profile, intake, Side_Rocker_Ratio, Side_Lash);
    cam::Lift_Store().Lift_Step = side.Step;
    cam::Lift_Report_Setup setup;
    setup.Valve = true;
    setup.Intake = intake;
    setup.File_Name = Analysis_Profile.File_Name;
    setup.Rocker_Ratio = Side_Rocker_Ratio;
    setup.Lash = Side_Lash;
    setup.Series.RPM = S.RPM;
    setup.Series.Smooth = Smooth_Switch == 1;
    setup.Series.Mode = Smooth_Mode;
    setup.Series.Plain_Differences = Check7->Value() == 1;
    cam::Report_Series kept;
    S.Report_Text = S.Report_Header + cam::Lift_Report_Body(side.Valve_Lift, side.Count, side.Step, setup, &kept);
    // Same rule as in the cam report, but the results go to the valve series, so the two reports
    // do not overwrite each other's values.
    if (!kept.Velocity.empty()) {
        (intake ? Intake_Valve_Velocity : Exhaust_Valve_Velocity) = kept.Velocity;
        (intake ? Intake_Valve_Acceleration : Exhaust_Valve_Acceleration) = kept.Acceleration;
    }
    Show_Report_Box(Text38);
}

// ------------------------------------------------------------ "Graph Plus"

void Form2::Draw_Series_Shifted(const std::vector<double>& Series, int Count, double Step, Curve& Added) {
    std::vector<double> y = Series;
    // Limited to the last index for the same reason as in Draw_Series.
    const int n = std::min<int>(Count, int(y.size()) - 1);
    if (Smooth_Switch == 1 && n > 0) cam::Smooth_Values(std::span<double>(y.data(), size_t(n)), Smooth_Mode);
    Plot_Count = int16_t(std::max(n, 0));
    for (int i = 1; i <= Plot_Count; ++i) {
        // The shift counts steps of the added curve, not degrees. With a shift of 10 and a step of
        // 0.5, point 1 lands at 5.5. Drawing begins at point 1 because the caller has already
        // placed the starting point.
        const double x = (i + Plot_Shift) * Step;
        Added.Point(x, y[size_t(i)]);
        if (Check5->Value() != 0) Added.Mark(x, y[size_t(i)]);
    }
}

// "Graph Plus": the chosen function of the chosen side as one more curve on the
// graph shown, centred on the span of the curve that "Graph First" drew.
void Form2::Command12_Click() {
    // Step and count of the added curve stay in locals. Writing them to Side_Lift_Step and
    // Side_Count would make the next added curve centre on this one instead of on the first.
    auto& S = Shared;
    rt::Busy_Pointer busy(*this);
    Set(S.Rocker_Arm_Ratio, Text14);
    Set(S.Intake_Lash, Text23);
    Set(S.Exhaust_Rocker_Arm_Ratio, Text22);
    Set(S.Exhaust_Lash, Text24);
    Set(S.RPM, Text17);
    if (!Load_Lift_Data()) return;
    const bool intake = Intake_Chosen();
    const cam::Lift_Profile& p = Analysis_Profile;
    Side_Rocker_Ratio = intake ? S.Rocker_Arm_Ratio : S.Exhaust_Rocker_Arm_Ratio;
    Side_Lash = intake ? S.Intake_Lash : S.Exhaust_Lash;
    const double step = intake ? p.Intake_Lift_Step : p.Exhaust_Lift_Step;
    const int N = intake ? p.Intake_Lift_Count : p.Exhaust_Lift_Count;
    cam::Lift_Store().Lift_Step = step;
    // When no shift comes back, the previous Plot_Shift remains in use.
    if (const auto shift = cam::Overlay_Shift(Side_Lift_Step, Side_Count, step, N)) Plot_Shift = *shift;

    const int f = Chosen_Function();
    const auto fn = cam::Lift_Function(std::max(f, 0));
    // The legend follows the title of "Graph First" but omits the colour name, and it must be
    // complete before Add_Curve receives it.
    QString legend = cam::Overlay_Legend_Start(S.Graph_Title);
    if (f >= 0 && cam::Is_Valve_Function(fn)) {
        legend += QStringLiteral("RA Ratio = ") + Fmt_Dec3(Side_Rocker_Ratio) + QStringLiteral("   Lash = ") +
                  Fmt_Value(Side_Lash) + QStringLiteral("  ");
        if (fn == cam::Lift_Function::Vel_Valve_Fps || fn == cam::Lift_Function::Accel_Valve_Fps)
            legend += QStringLiteral("RPM = ") + Fmt_F0(S.RPM) + QStringLiteral("  ");
    } else if (f >= 0 && cam::Is_Fps_Function(fn)) {
        legend += QStringLiteral("RPM = ") + Fmt_F0(S.RPM) + QStringLiteral("  ");
    } else {
        legend += QStringLiteral("  ");
    }
    legend += Smooth_Switch == 1 ? QStringLiteral("Smooth Type = ") + Smooth_Mode + QStringLiteral("  ")
                                 : QStringLiteral("Smooth = NO  ");
    legend += intake ? QStringLiteral("Intake  ") : QStringLiteral("Exhaust  ");
    Curve added = Add_Curve(legend);
    // A curve moved to the right starts on the zero line at its own first position, for example x
    // = 10 for a shift of 20 steps of 0.5. Without a positive shift it starts at the left edge.
    added.Point(Plot_Shift > 0 ? Plot_Shift * step : S.Graph_XLow, 0);

    if (f >= 0) {
        const cam::Lift_Side side = cam::Side_Of(p, intake, Side_Rocker_Ratio, Side_Lash);
        cam::Series_Setup setup;
        setup.RPM = S.RPM;
        setup.Smooth = Smooth_Switch == 1;
        setup.Mode = Smooth_Mode;
        // Here "4.2.0" applies to the cam acceleration and jerk only.
        setup.Plain_Differences =
            Check7->Value() == 1 && (fn == cam::Lift_Function::Accel_Cam || fn == cam::Lift_Function::Jerk_Cam);
        const cam::Lift_Series series = cam::Derivative_Series(fn, side, setup);
        if (fn == cam::Lift_Function::Cam_Lift || fn == cam::Lift_Function::Valve_Lift) {
            // The lifts are drawn as they are, point 0 included, and never smoothed here.
            for (int i = 0; i <= N && i < int(series.Y.size()); ++i) {
                // The same shift as in Draw_Series_Shifted, so lifts and derived curves line up on
                // the graph.
                const double x = (i + Plot_Shift) * step;
                added.Point(x, series.Y[size_t(i)]);
                if (Check5->Value() != 0) added.Mark(x, series.Y[size_t(i)]);
            }
            Plot_Count = int16_t(N);
        } else {
            if (fn == cam::Lift_Function::Accel_Cam_Fps)
                for (size_t i = 1; i < series.Y.size(); ++i) S.Graph_YHigh = std::max(S.Graph_YHigh, series.Y[i]);
            Draw_Series_Shifted(series.Y, N, step, added);
        }
        // Kept under the same rule as in "Graph First": an empty series replaces nothing.
        if (!series.Cam_Velocity.empty()) (intake ? Intake_Cam_Velocity : Exhaust_Cam_Velocity) = series.Cam_Velocity;
        if (!series.Cam_Acceleration.empty())
            (intake ? Intake_Cam_Acceleration : Exhaust_Cam_Acceleration) = series.Cam_Acceleration;
        if (!series.Valve_Velocity.empty())
            (intake ? Intake_Valve_Velocity : Exhaust_Valve_Velocity) = series.Valve_Velocity;
    }
    Show_Graph();
}

// ------------------------------------------------------------ "Graph Lift"

// "Graph Lift": the valve lift of the chosen side at the rocker ratio of its box and
// at 0.1 to 0.4 more, each with its lash scaled to its ratio.
void Form2::Command10_Click() {
    auto& S = Shared;
    // Unlike the other graph buttons, this one loads before it reads the boxes, so a refused file
    // leaves the shared ratio and lash values unchanged.
    if (!Load_Lift_Data()) return;
    rt::Busy_Pointer busy(*this);
    Set(S.Rocker_Arm_Ratio, Text14);
    Set(S.Intake_Lash, Text23);
    Set(S.Exhaust_Rocker_Arm_Ratio, Text22);
    Set(S.Exhaust_Lash, Text24);
    const bool intake = Intake_Chosen();
    const cam::Lift_Profile& p = Analysis_Profile;
    Side_Rocker_Ratio = intake ? S.Rocker_Arm_Ratio : S.Exhaust_Rocker_Arm_Ratio;
    Side_Lash = intake ? S.Intake_Lash : S.Exhaust_Lash;
    const double R = Side_Rocker_Ratio, L = Side_Lash;
    const cam::Lift_Side side = cam::Side_Of(p, intake, R, L);
    cam::Lift_Store().Lift_Step = side.Step;
    const bool metric = Check1->Value() != 0;
    const double U = metric ? units::factor::MM_Per_Inch : 1;
    Check_Lift = Check4->Value() == 1 ? 0.04 : 0.05;
    const double H = U * Check_Lift;

    Graph_Frame g;
    g.XLow = 0;
    g.XHigh = side.Count * side.Step;
    g.YLow = (L == 0 ? 0 : -0.05) * U;
    // One scale serves all the curves drawn below, so its top has to be known before Begin_Graph
    // and the first curve.
    g.YHigh = cam::Valve_Lift_Graph_Top(side.Lift, side.Count, R, L, metric);
    g.Title = S.Graph_Title + (intake ? QStringLiteral("   Intake") : QStringLiteral("   Exhaust"));
    g.X_Caption = QStringLiteral("<--- Degees");
    g.X_Name = QStringLiteral("Degrees");
    g.Y_Caption = QStringLiteral("<--- Valve Lift");
    g.Y_Name = QStringLiteral("Valve Lift");
    g.Degree_Axis = S.Degree_Axis;
    Begin_Graph(g);

    static const int Green[3] = {0, 255, 0};
    const QString check_label = metric ? (Check_Lift == 0.04 ? QStringLiteral("1.016") : QStringLiteral("1.27"))
                                       : (Check_Lift == 0.04 ? QStringLiteral(".040") : QStringLiteral(".050"));
    Reference_Line(H, Light_Green);
    // Lines and labels are arranged as for the valve lift in "Graph First": small upward offsets
    // without lash, and with lash the "0" hung from the check height and the check label moved to
    // 0.1.
    if (L == 0) {
        Reference_Line(0.008 * U, Light_Green);
        Reference_Label(0.018 * U, metric ? QStringLiteral("0.2032") : QStringLiteral(".008"));
        Reference_Line(0.2 * U, Light_Green);
        Reference_Label(0.218 * U, metric ? QStringLiteral("5.08") : QStringLiteral(".200"));
        Reference_Label(H, check_label);
    } else {
        Reference_Line(0, Green);
        Reference_Label(H, QStringLiteral("0"));
        Reference_Line(0.2 * U, Light_Green);
        Reference_Label(0.25 * U, metric ? QStringLiteral("5.08") : QStringLiteral(".200"));
        Reference_Label(0.1 * U, check_label);
    }

    // Each ratio becomes a curve of its own, and its legend carries the ratio and lash used for
    // its points.
    for (const cam::Rocker_Curve& rc : cam::Rocker_Curves(R, L)) {
        Curve c = Add_Curve(QStringLiteral("Rocker Arm Ratio = ") + Fmt_Dec3(rc.Ratio) + QStringLiteral("   Lash = ") +
                            Fmt_Value(rc.Lash) + QStringLiteral("  "));
        c.Point(S.Graph_XLow, 0);
        // Valve lift is ratio times cam lift less lash: 1.6 * 0.3 - 0.02 = 0.46. Where the cam
        // lift is 0 the result is minus the lash, which is why the axis may start below zero. The
        // lift must hold side.Count + 1 values, because index side.Count is read too.
        for (int i = 0; i <= side.Count; ++i) c.Point(i * side.Step, rc.Ratio * side.Lift[size_t(i)] - rc.Lash);
    }
    Show_Graph();
}
