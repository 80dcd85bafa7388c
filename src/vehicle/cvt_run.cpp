/*
 * Steps a car from rest through a falling overall ratio while it keeps the clock, the distance and
 * a printed chart. Run_CVT turns away unusable input, then calls Run and after it End, which also
 * runs when a Run_Fault cut Run short. Run finds the CVT RPM in the torque table and then
 * alternates two calls: Pass climbs in RPM sub-steps and has Step_Forces move the car, and
 * Ratio_Step lowers the ratio and looks up the RPM that gives the same road speed. They hand their
 * position to each other through row_, step_rpm_ and interval_set_.
 */
#include "vehicle/cvt_run.h"

#include <QString>
#include <QStringLiteral>
#include <QtGlobal>
#include <cmath>
#include <string>

#include "common/unit_factors.h"

namespace {

double Dv(double a, double b) { return Run_Divide(a, b); }

constexpr double G_Feet = 32.17405;
const char* const CR_LF = "\r\n";

// One object serves one run. It keeps references to the inputs and the result, so both must
// outlive it, and Run does not reset the ratio, the row or the step count, so a second Run would
// go on from the old ones.
class CVT {
public:
    CVT(const Acceleration_Inputs& in, double cvt_rpm, double loss, CVT_Result& out)
        : in_(in), cvt_rpm_(cvt_rpm), loss_(loss), out_(out) {}

    void Run();
    void End();
    std::string body, markers;
    work::Row_Bound rows;  // the chart's rows
    double ratio = 300;

private:
    enum class Pass_End { Ratio_Step, Run_End };
    Pass_End Pass();
    bool Ratio_Step();  // false: the run ends
    void Step_Forces();
    void Emit();
    // The interval of rows row and row + 1 in sub_steps equal sub-steps; false
    // when it does not rise. One whose sub-step no longer advances the RPM ends
    // the run, with its message.
    bool Place(int row, int sub_steps);
    double Speed_Per_RPM() const { return tire_radius_in_ / (ratio * 168.06762); }

    const Acceleration_Inputs& in_;
    double cvt_rpm_, loss_;
    CVT_Result& out_;

    // step_rpm_ is the sub-step about to be taken and step_torque_ its torque; the two must move
    // together, by inc_ and torque_inc_. rpm_ is the RPM last worked with, and Emit rewrites it.
    double rpm_ = 0, step_rpm_ = 0, next_rpm_ = 0, inc_ = 0, step_torque_ = 0, torque_inc_ = 0;
    // interval_set_ is 1 while step_rpm_ stands at a chosen point inside the interval of row_;
    // Pass must then not call Place, which would send it back to the start of the row. At 0 Pass
    // places the interval itself.
    int row_ = 0, interval_set_ = 0, rollout_done_ = 0;
    double distance_ = 0, time_ = 0, time_step_ = 0, mph_ = 0, velocity_ = 0, prev_velocity_ = 0, accel_ = 0;
    double aero_ = 0, hood_pressure_ = 0, nitrous_hp_ = 0;
    double mass_ = 0, tire_radius_ft_ = 0, tire_radius_in_ = 0, tire_diameter_ = 0;
    double efficiency_ = 0, drive_efficiency_ = 0, traction_ = 0, density_ratio_ = 0, air_density_ = 0, cda_ = 0;
    // last_row_mph_ starts at 5 so that the first row, at 0 MPH, differs from it and is printed.
    double head_wind_ = 0, next_print_mph_ = 5, last_row_mph_ = 5, next_print_feet_ = 5280;
    // The speeds at the first sub-step at or past 600 and 1290 feet. End averages them with the
    // speeds at 660 and 1320 feet, and 0 means not reached yet.
    double mph_600_ = 0, mph_1290_ = 0;
    long steps_ = 0;
};

bool CVT::Place(int row, int sub_steps) {
    step_rpm_ = in_.Table_RPM[row];
    next_rpm_ = in_.Table_RPM[row + 1];
    step_torque_ = in_.Table_Torque[row];
    const double span = next_rpm_ - step_rpm_;
    // Written as a negation so that a span that is not a number is turned away too. The position
    // fields are already overwritten by then, so a caller must not go on with them.
    if (!(span > 0)) return false;
    inc_ = span / sub_steps;
    if (!RPM_Step_Advances(step_rpm_, next_rpm_, inc_)) {
        // A sub-step that adds nothing to the RPM would hold the run in this
        // interval for ever: the run ends here.
        out_.RPM_Steps_Stalled = true;
        out_.Messages.push_back(RPM_Step_Message());
        Raise_Run_Fault();
    }
    // Divided by the same count as the RPM span, so torque runs in a straight line and meets the
    // next row together with the RPM. Between 5000 and 5500 RPM, 400 sub-steps give 1.25 RPM each.
    torque_inc_ = (in_.Table_Torque[row + 1] - in_.Table_Torque[row]) / sub_steps;
    return true;
}

// Callers may ask for a row as often as they like, since the speed test drops repeats: after a row
// at 9.34 MPH, 9.38 is dropped and 9.41 printed, while after 12.1 nothing is printed before 13.
void CVT::Emit() {
    // Below 10 MPH one row a tenth of a mile an hour, above one a whole mile an hour.
    if (std::floor(mph_) == std::floor(last_row_mph_) &&
        (std::floor(10 * mph_) == std::floor(10 * last_row_mph_) || std::floor(last_row_mph_) >= 10))
        return;
    // Once the caller has moved step_rpm_ on, one sub-step back is the RPM the forces were worked
    // out for. A dropped row leaves rpm_ untouched.
    rpm_ = step_rpm_ - inc_;
    if (!rows.Take()) {
        // The chart is full: the run goes on to its end unlisted, said once.
        if (rows.First_Refusal()) body += Rows_Bound_Line(rows.Most());
        last_row_mph_ = mph_;
        return;
    }
    const char dp = in_.Decimal;
    std::string& s = body;
    Append_Fixed(s, rpm_, 1, true, 7, dp);
    Append_Fixed(s, mph_, 2, true, 8, dp);
    Append_Fixed(s, velocity_, 3, false, 9, dp);
    Append_Fixed(s, aero_, 3, false, 10, dp);
    // A negative time step was not added to the time and distance, so the row leaves out those
    // columns and the acceleration.
    if (!(time_step_ < 0)) {
        Append_Fixed(s, time_, 4, false, 9, dp);
        if (distance_ < 6600) Append_Fixed(s, distance_, 3, false, 10, dp);
        else Append_Fixed(s, distance_ / 5280, 4, false, 10, dp);
        Append_Fixed(s, accel_ / G_Feet, 3, false, 8, dp);
    }
    if (in_.Nitrous) Append_Fixed(s, nitrous_hp_, 2, true, 9, dp);
    if (in_.Hood_Scoop) Append_Fixed(s, hood_pressure_, 4, false, 8, dp);
    s += CR_LF;
    last_row_mph_ = mph_;
    ++out_.Rows;
}

// Moves the car by one sub-step at rpm_ and step_torque_. It works from the change since the last
// call, so it must run once per sub-step and in order. With a radius of 14 inches and a ratio of
// 300, 6000 RPM is 6000 * 14 / (300 * 168.06762), about 1.67 MPH.
void CVT::Step_Forces() {
    mph_ = rpm_ * tire_radius_in_ / (ratio * 168.06762);
    velocity_ = mph_ * 1.4666666666666666;
    const double delta = velocity_ - prev_velocity_;
    const double avg = (velocity_ + prev_velocity_) / 2;
    prev_velocity_ = velocity_;
    double engine_hp = rpm_ * step_torque_ * efficiency_ / 5252;
    if (in_.Hood_Scoop) {
        // A Track_BP of 0.1 or below is taken as an air density already and used as it is; Run
        // makes the same split for density_ratio_.
        const double d = in_.Track_BP > 0.1 ? air_density_ : in_.Track_BP;
        hood_pressure_ = d * avg * avg / in_.Hood_Scoop_Divisor;
        engine_hp *= (hood_pressure_ + units::factor::PSI_Per_Atmosphere) / units::factor::PSI_Per_Atmosphere;
    }
    const double wind = mph_ + head_wind_;
    // Drag follows the square of the speed through the air, but the power it takes also follows
    // the speed over the ground, hence wind twice and mph_ once.
    aero_ = wind * wind * mph_ * cda_ / 146625 * density_ratio_;
    const double roll = mph_ * in_.Car_Weight * in_.Rolling_Coefficient / 375;
    double net_hp = engine_hp - aero_ - roll;
    if (in_.Nitrous) {
        // The CVT counts as first gear for the stages by gear.
        nitrous_hp_ = Nitrous_Stages_HP(in_.Stages, 1, rpm_, time_);
        net_hp += in_.Rear_Wheel_HP ? nitrous_hp_ : nitrous_hp_ * drive_efficiency_;
    }
    const double net_torque = Dv(net_hp * 5252, rpm_);
    double thrust = Dv(ratio * net_torque, tire_radius_ft_);
    // Only the upper side is limited. When drag and rolling take more than the engine gives,
    // thrust stays negative, and that is what later ends the run.
    if (thrust > traction_) thrust = traction_;
    if (mass_ == 0) {
        out_.Messages.push_back(No_Mass_Message());
        Raise_Run_Fault();
    }
    accel_ = Dv(thrust, mass_);
    // The RPM sub-step fixes the gain in speed, and the time is what that gain takes: from 10 to
    // 10.5 ft/s at 5 ft/s2 is 0.1 s, and at the mean speed 1.025 feet. A gain in speed with a
    // negative acceleration gives a negative time, which is not added.
    time_step_ = Dv(delta, accel_);
    if (time_step_ >= 0) {
        time_ += time_step_;
        distance_ += time_step_ * avg;
    }
}

void CVT::Run() {
    prev_velocity_ = 0;
    time_ = 0;
    distance_ = 0;
    tire_diameter_ = in_.Tire_Diameter;
    tire_radius_ft_ = in_.Tire_Rolling_Radius / 12;
    mass_ = in_.Car_Weight / G_Feet;
    // A radius whose double is beyond every figure leaves the diameter as it was,
    // and the message says so.
    if (tire_diameter_ / 2 < in_.Tire_Rolling_Radius) {
        if (std::isfinite(2 * in_.Tire_Rolling_Radius)) {
            out_.Messages.push_back(QStringLiteral(
                "Tire Rolling Radius is Greater Than Half of the Tire Diameter! Tire Diameter set to Radius * 2"));
            // Two radii are in use: half of this diameter turns RPM into road speed, while the
            // rolling radius turns torque into thrust. A rolling radius of 14 with a diameter of
            // 26 raises the diameter to 28.
            tire_diameter_ = 2 * in_.Tire_Rolling_Radius;
            out_.Tire_Diameter_Changed = true;
        } else {
            out_.Messages.push_back(Tire_Radius_Too_Large);
        }
    }
    out_.Tire_Diameter = tire_diameter_;
    // Run_CVT has refused a coefficient at or above Mu_Limit, which keeps the divisor above 0. A
    // car of 3000 lb with a coefficient of 1 gets 1500 / 0.80556, about 1862 lb.
    traction_ = Dv(in_.Car_Weight * 0.5 * in_.Coefficient_of_Mu, 1 - (21.0 / 108.0) * in_.Coefficient_of_Mu);

    body += "        Acceleration and Top Speed Prediction Chart.^\r\n\r\n";
    body += "                            Aero     Elapsed           Accele_\r\n";
    body += "  RPM      MPH   Velocity  dynamic    Time      Total  ration";
    if (in_.Nitrous) body += "  Nitrous";
    if (in_.Hood_Scoop) body += "  H S PSI";
    body += "_\r\n";
    body += "                  ft/sec  Drag - HP   (ET)    Distance in G's";
    if (in_.Nitrous) body += "     HP";
    body += "_\r\n\r\n";

    // The car starts behind the line by the rollout: 12 inches makes the distance -1 foot. Pass
    // sets the clock back to 0 when the distance reaches 0; without a rollout that is marked as
    // done here.
    distance_ -= in_.RollOut / 12;
    rollout_done_ = distance_ == 0 ? 1 : 0;
    tire_radius_in_ = tire_diameter_ / 2;

    // The engine placed at the CVT RPM: the last sub-step at or below it.
    const double* R = in_.Table_RPM;
    const int n = in_.Table_Count;
    if (!(cvt_rpm_ < R[n - 1])) {
        out_.Messages.push_back(QStringLiteral("CVT RPM to High -- Not Used"));
        return;
    }
    while (row_ < n - 1 && !(R[row_] > cvt_rpm_)) ++row_;
    interval_set_ = 1;
    if (row_ == 0) {
        out_.Messages.push_back(QStringLiteral("CVT RPM Lower than any RPM in table -- Not Used"));
        return;
    }
    // The search stopped at the first row above the CVT RPM, so the interval starts one row lower.
    // With rows at 5000, 5500 and 6000 and a CVT RPM of 5600 it stops at row 2 and the interval is
    // that of row 1.
    --row_;
    const double span = R[row_ + 1] - R[row_];
    // The count grows with the span to keep the sub-steps fine: a span of 500 gives 0.5 RPM and
    // one of 250 gives 0.625.
    const int sub_steps = span >= 500 ? 1000 : span >= 400 ? 800 : span >= 300 ? 600 : span >= 200 ? 400 : 200;
    if (!Place(row_, sub_steps)) return;
    while (!(step_rpm_ > cvt_rpm_)) {
        step_rpm_ += inc_;
        step_torque_ += torque_inc_;
    }
    // The loop stops on the first sub-step above the CVT RPM, so both values go back by one.
    step_rpm_ -= inc_;
    step_torque_ -= torque_inc_;

    double direction = in_.Wind_Direction;
    if (direction > 359) {
        direction = 359;
        out_.Wind_Direction_Capped = true;
    }
    // The cosine makes a wind from 0 degrees a full head wind and one from 180 a tail wind, which
    // is negative and lowers the drag.
    head_wind_ = in_.Wind_Speed * std::cos(direction * 0.017453292519943278);
    drive_efficiency_ = 1 - loss_ / 100;
    efficiency_ = Dv(drive_efficiency_, in_.Dyno_Correction);

    // The standing start.
    time_step_ = 1;
    mph_ = velocity_ = aero_ = time_ = accel_ = 0;
    Emit();
    time_step_ = 0;
    density_ratio_ = in_.Track_BP > 0.1 ? in_.Track_BP / 29.92126 : in_.Track_BP / 0.076501;
    air_density_ = in_.Track_BP / 29.92126 * 0.076501;
    cda_ = in_.Frontal_Area * in_.Coefficient_of_Drag;

    // The count bounds a run whose time step never turns negative.
    for (long pass = 0; pass < CVT_Max_Steps; ++pass)
        if (Pass() == Pass_End::Run_End || !Ratio_Step()) return;
}

// Climbs from the current position, over as many table rows as it takes, until the RPM passes the
// CVT RPM. Run_End comes back only when an interval cannot be placed.
CVT::Pass_End CVT::Pass() {
    const int n = in_.Table_Count;
    for (;;) {
        if (row_ >= n) return Pass_End::Ratio_Step;
        if (row_ != n - 1) {
            if (interval_set_ != 1 && !Place(row_, 400)) return Pass_End::Run_End;
            while (!(step_rpm_ > next_rpm_)) {
                rpm_ = step_rpm_;
                // No forces are worked out here, so speed, time and distance stand still while the
                // next ratio step brings the RPM down.
                if (rpm_ > cvt_rpm_) {
                    Emit();
                    return Pass_End::Ratio_Step;
                }
                Step_Forces();
                bool due = false;
                if (distance_ >= 0 && rollout_done_ == 0) {
                    // The row is asked for before the clock is set back, so it shows the time from
                    // the standing start; the timing marks count from here.
                    Emit();
                    body += CR_LF;
                    body += ">>>>--- RollOut Ends <-> 1/4 Mile Distance and ET Starts Now -- ";
                    body += Fixed_Text(time_, 5, true, in_.Decimal);
                    body += "^\r\n";
                    time_ = 0;
                    rollout_done_ = 1;
                }
                // Takes a mark once, a result of 0 meaning not taken, and subtracts the time spent
                // beyond it: at 60.5 feet, 50 ft/s and 2.31 s the 60 foot time is 2.31 - 0.01 =
                // 2.30 s.
                auto mark = [&](double feet, double& result) {
                    if (distance_ >= feet && result == 0) {
                        result = time_ - Dv(distance_ - feet, velocity_);
                        return true;
                    }
                    return false;
                };
                if (mark(60, out_.ET60)) due = true;
                if (mark(330, out_.ET330)) due = true;
                if (distance_ >= 600 && mph_600_ == 0) mph_600_ = mph_;
                if (mark(660, out_.ET8)) out_.MPH8 = mph_, due = true;
                if (mark(1000, out_.ET1000)) due = true;
                if (distance_ >= 1290 && mph_1290_ == 0) mph_1290_ = mph_;
                if (mark(1320, out_.ET)) {
                    out_.MPH_1320 = mph_;
                    out_.Steps_Quarter = steps_;
                    out_.Ratio_Quarter = ratio;
                    due = true;
                }
                if (distance_ >= 2640) {
                    for (int k = 0; k < Marker_Count; ++k) {
                        const double feet = Distance_Markers[size_t(k)].Feet;
                        // Stopping at the first marker not reached relies on the markers being in
                        // rising order of distance.
                        if (feet > distance_) break;
                        if (out_.Marker_ET[size_t(k)] == 0) {
                            out_.Marker_ET[size_t(k)] = time_ - Dv(distance_ - feet, velocity_);
                            out_.Marker_MPH[size_t(k)] = mph_;
                            due = true;
                        }
                    }
                }
                if (due) Emit();
                step_rpm_ += inc_;
                step_torque_ += torque_inc_;
                if (interval_set_ == 1) {
                    Emit();
                    interval_set_ = 0;
                }
                if (mph_ >= next_print_mph_) {
                    Emit();
                    // Rows come 5 MPH apart at first, so 25.3 sets the next at 30; from 45 s or
                    // 6600 feet on they come at every whole MPH.
                    next_print_mph_ = std::floor(mph_) + (time_ < 45 && distance_ < 6600 ? 5 : 1);
                }
                if (distance_ >= next_print_feet_ - 0.5) {
                    const double feet = std::nearbyint(distance_);
                    if (feet >= next_print_feet_) {
                        Emit();
                        next_print_feet_ = feet + 5280;
                    }
                }
            }
            Emit();
            if (!(rpm_ < cvt_rpm_)) return Pass_End::Ratio_Step;
        }
        ++row_;
        interval_set_ = 0;
    }
}

// Keeps the road speed and looks for the RPM that gives it at the lower ratio. The ratio must fall
// before Speed_Per_RPM is read, since that value serves both searches below.
bool CVT::Ratio_Step() {
    if (time_step_ < 0) return false;  // top speed: the car can go no faster
    ratio *= 0.999975;
    ++steps_;
    const int n = in_.Table_Count;
    row_ = 0;
    double row_mph = 0;
    const double per_rpm = Speed_Per_RPM();
    while (row_mph < mph_ && row_ < n) {
        rpm_ = in_.Table_RPM[row_];
        row_mph = rpm_ * per_rpm;
        ++row_;
    }
    // The search ends one past the first row that is fast enough, so this goes back to that row
    // and the second decrement to the row below it, where the interval starts. Row 0 has none
    // below it, so the next Pass starts at the bottom of the table.
    --row_;
    if (row_ <= 0) {
        row_ = 0;
        interval_set_ = 0;
        body += "   RPM After Shift is Lower than any RPM in Table\r\n";
        return true;
    }
    --row_;
    row_mph = 0;
    interval_set_ = 0;
    // On a failure interval_set_ is still 0, so the next Pass tries the same interval, fails as
    // well and ends the run.
    if (!Place(row_, 400)) return true;
    while (row_mph < mph_ && !(step_rpm_ > next_rpm_)) {
        rpm_ = step_rpm_;
        row_mph = rpm_ * per_rpm;
        step_rpm_ += inc_;
        step_torque_ += torque_inc_;
    }
    // Back to the last sub-step tested, normally the first whose speed is not below mph_, so that
    // the next pass does not start with a loss of speed.
    step_rpm_ -= inc_;
    step_torque_ -= torque_inc_;
    interval_set_ = 1;
    return true;
}

void CVT::End() {
    auto attempt = [](auto&& f) {
        try {
            f();
        } catch (const Run_Fault&) {
        }
    };
    attempt([&] {
        // A distance not reached is extended at the last speed: 600 feet after 8 s at 100 ft/s
        // gives 8 + 0.6 = 8.6 s. Each figure has its own attempt, so a fault in one leaves the
        // other to be worked out.
        if (out_.ET8 == 0) out_.ET8 = time_ - Dv(distance_ - 660, velocity_);
    });
    attempt([&] {
        if (out_.ET == 0) out_.ET = time_ - Dv(distance_ - 1320, velocity_);
    });
    const char dp = in_.Decimal;
    auto line = [&](const char* label, const std::string& value) {
        body += label;
        body += value;
        body += CR_LF;
    };
    auto f4 = [dp](double v) { return Fixed_Text(v, 4, true, dp); };
    if (distance_ > 0) {
        body += CR_LF;
        line("60 Foot ET   = ", f4(out_.ET60));
        line("330 Foot ET  = ", f4(out_.ET330));
        line("1/8 Mile ET  = ", f4(out_.ET8));
        line("1/8 Mile MPH = ", f4(distance_ >= 660 ? (out_.MPH8 + mph_600_) / 2 : out_.MPH8));
        if (distance_ >= 1000) {
            line("1000 Foot ET = ", f4(out_.ET1000));
            line("1/4 Mile ET  = ", f4(out_.ET));
            line("1/4 Mile MPH = ", f4(distance_ >= 1320 ? (out_.MPH_1320 + mph_1290_) / 2 : mph_));
        }
        body += CR_LF;
        line("Number of Gears Used 1/4 = ", std::to_string(out_.Steps_Quarter));
        line("Last Gear Ratio Used 1/4 = ", f4(out_.Ratio_Quarter));
        body += CR_LF;
        line("Number of Gears Used = ", std::to_string(steps_));
        line("Last Gear Ratio Used = ", f4(ratio));
        body += CR_LF;
    }
    for (int k = 0; k < Marker_Count; ++k) {
        const Distance_Marker& m = Distance_Markers[size_t(k)];
        if (m.Feet > distance_) continue;
        markers += m.Label;
        markers += " ET = ";
        markers += Fixed_Text(out_.Marker_ET[size_t(k)], 3, false, dp);
        markers += " -- ";
        markers += m.Label;
        markers += " MPH = ";
        markers += Fixed_Text(out_.Marker_MPH[size_t(k)], 2, false, dp);
        markers += CR_LF;
    }
    out_.Steps = steps_;
    out_.Ratio = ratio;
    out_.RPM = rpm_;
    out_.MPH = mph_;
    out_.Time = time_;
    out_.Distance = distance_;
}

}  // namespace

CVT_Result Run_CVT(const Acceleration_Inputs& in, double cvt_rpm, double loss) {
    CVT_Result out;
    // A refused run returns before anything is worked out, so its figures and report stay empty.
    if (!in.Table_RPM || !in.Table_Torque || in.Table_Count < 2) {
        out.Refused = true;
        out.Refusal = QStringLiteral("The Torque Table needs at least 2 rows of RPM and Torque for a run.");
        return out;
    }
    if (!(in.Coefficient_of_Mu < Mu_Limit)) {
        out.Refused = true;
        out.Refusal = QStringLiteral(
            "Coefficient of Mu must be less than 5.142857 (108 / 21): at or above it the traction limit "
            "has no meaning. Please enter a smaller Coefficient of Mu.");
        return out;
    }
    CVT run(in, cvt_rpm, loss, out);
    run.body.reserve(1 << 15);
    try {
        run.Run();
    } catch (const Run_Fault&) {
        out.Ended_By_Fault = true;
    }
    // Must come before the report is built, because it adds the summary to body and fills markers.
    run.End();
    out.Report = in.Report_Header + QString::fromLatin1(run.body.data(), qsizetype(run.body.size()));
    out.Marker_Lines = QString::fromLatin1(run.markers.data(), qsizetype(run.markers.size()));
    return out;
}
