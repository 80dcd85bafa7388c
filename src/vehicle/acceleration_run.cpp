#include "vehicle/acceleration_run.h"

#include <QLatin1Char>
#include <QLatin1StringView>
#include <QString>
#include <QStringLiteral>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/unit_factors.h"
#include "runtime/vb.h"

namespace {

inline double Dv(double a, double b) { return Run_Divide(a, b); }

inline double Root(double x) {
    if (x < 0 || !std::isfinite(x)) throw Run_Fault{};
    return std::sqrt(x);
}

constexpr double G_Feet = 32.17405;      // feet per second squared in one G
constexpr double Feet_Per_Sec_Per_MPH = 1.4666666666666666;
constexpr double Max_Launch_Steps = 400000;  // quarter-RPM steps: launches up to 100,000 RPM

const char* const CR_LF = "\r\n";

// Two doubles side by side: each operation works lane by lane with the rounding
// of the same operation on one double, so a step worked out in a lane has the
// very figures of the step worked out alone.
typedef double Lanes __attribute__((vector_size(16)));
typedef long long Lane_Bits __attribute__((vector_size(16)));
inline Lanes Load(const double* p) {
    Lanes x;
    std::memcpy(&x, p, sizeof x);
    return x;
}
inline void Store(double* p, Lanes x) { std::memcpy(p, &x, sizeof x); }
// A comparison's lanes as bits (all ones where it holds).
template <class Mask>
inline Lane_Bits Lane_Mask(Mask m) {
    return (Lane_Bits)m;
}
// Per lane: a where the mask is set, else b.
inline Lanes Choose(Lane_Bits mask, Lanes a, Lanes b) { return (Lanes)(((Lane_Bits)a & mask) | ((Lane_Bits)b & ~mask)); }

}  // namespace

void Raise_Run_Fault() { throw Run_Fault{}; }

const std::array<Distance_Marker, Marker_Count> Distance_Markers = {{
    {"1/2 Mile", 2640},   {"1 KM", 3280.84},    {"1 Mile", 5280},     {"2 KM", 6561.68},    {"3 KM", 9842.51},
    {"2 Mile", 10560},    {"4 KM", 13123.36},   {"3 Mile", 15840},    {"5 KM", 16404.2},    {"6 KM", 19685.04},
    {"4 Mile", 21120},    {"7 KM", 22965.88},   {"8 KM", 26246.72},   {"5 Mile", 26400},    {"9 KM", 29527.56},
    {"6 Mile", 31680},    {"10 KM", 32808.4},   {"11 KM", 36089.24},  {"7 Mile", 36960},    {"12 KM", 39370.08},
    {"8 Mile", 42240},    {"13 KM", 42650.92},  {"14 KM", 45931.76},  {"9 Mile", 47520},    {"15 KM", 49212.6},
    {"16 KM", 52493.44},  {"10 Mile", 52800},
}};

double Nitrous_Ramp(double Start, double Full, double Start_Pct) {
    if (100 - Start_Pct <= 0) return 999999999999.0;
    return (Full - Start) / (100 - Start_Pct);
}

// ------------------------------------------------------------------ number fields

void Append_Fixed(std::string& s, double Value, int Decimals, bool Lead_Zero, int Width, char Decimal) {
    if (std::isfinite(Value) && !(std::fabs(Value) < 1e15)) {
        // Numbers this large are written by the general formatter.
        Append_Field(s, Value, Fixed_Pattern(Decimals, Lead_Zero), Width, Decimal);
        return;
    }
    char buf[Fixed_Text_Max];
    int len = 0;
    if (std::isfinite(Value) && Decimals >= 0 && Decimals <= 20) len = Write_Fixed(buf, Value, Decimals, Lead_Zero, Decimal);
    if (Too_Wide(len, Width, Place_After(s))) {
        // Too wide for its column: the report field rule keeps the figures apart.
        Append_Field(s, Value, Fixed_Pattern(Decimals, Lead_Zero), Width, Decimal);
        return;
    }
    if (len < Width) s.append(size_t(Width - len), ' ');
    s.append(buf, size_t(len));
}

std::string Fixed_Text(double Value, int Decimals, bool Lead_Zero, char Decimal) {
    std::string s;
    Append_Fixed(s, Value, Decimals, Lead_Zero, 0, Decimal);
    return s;
}

// ------------------------------------------------------------------ kinds

bool Acceleration_Run::Is_Time_Kind(int kind) {
    switch (kind) {
    case 0: case 2: case 4: case 5: case 10: case 12: case 30:
    case 102: case 104: case 105: case 110: case 112: case 130:
        return true;
    default:
        return false;
    }
}

bool Acceleration_Run::Is_Launch_Row_Kind(int kind) {
    switch (kind) {
    case 0: case 2: case 5: case 12: case 30: case 102: case 105: case 112: case 130:
        return true;
    default:
        return false;
    }
}

bool Acceleration_Run::Uses_Launch_Box(int kind) {
    return kind == 0 || kind == 2 || kind == 30 || kind == 102 || kind == 130;
}

// ------------------------------------------------------------------ the run

Acceleration_Run::Acceleration_Run(const Acceleration_Inputs& in, Run_Plotter* plotter, Acceleration_Result& out)
    : In(in), Graph_Kind(in.Graph_Kind), plotter_(plotter), out_(out) {
    time_kind_ = Is_Time_Kind(Graph_Kind);
    launch_rows_ = Is_Launch_Row_Kind(Graph_Kind);
}

QString Acceleration_Run::Refusal(const Acceleration_Inputs& in) {
    if (!in.Table_RPM || !in.Table_Torque || in.Table_Count < 2)
        return QStringLiteral("The Torque Table needs at least 2 rows of RPM and Torque for a run.");
    if (!(in.Coefficient_of_Mu < Mu_Limit))
        return QStringLiteral(
            "Coefficient of Mu must be less than 5.142857 (108 / 21): at or above it the traction limit "
            "has no meaning. Please enter a smaller Coefficient of Mu.");
    if (in.Trans_Ratios[0] == 0)
        return QStringLiteral("The 1st Gear Trans Ratio is empty or 0: there is no gear to run.");
    return QString();
}

Acceleration_Result Acceleration_Run::Run(const Acceleration_Inputs& in, Run_Plotter* plotter) {
    Acceleration_Result out;
    out.Refusal = Refusal(in);
    if (!out.Refusal.isEmpty()) {
        out.Refused = true;
        return out;
    }
    Acceleration_Run r(in, plotter, out);
    // A full report runs to some 200 KB: the buffer of the last run is used
    // again, else room for a report at once, not by doubling.
    thread_local std::string spare_body;
    r.body_.swap(spare_body);
    r.body_.clear();
    r.body_.reserve(in.Graph_Kind == 0 ? 1 << 18 : 1 << 12);
    try {
        r.Run_Acceleration();
    } catch (const Run_Fault&) {
        out.Ended_By_Fault = true;
    }
    if (r.Graph_Kind == 0) r.Summary();
    else if (in.Coast_After_Graph && r.Graph_Kind % 100 == 2 && r.Run_Distance <= 1260) r.Run_Coast_Down(1);
    // The header and the body into one string of the final size.
    out.Report.reserve(in.Report_Header.size() + qsizetype(r.body_.size()));
    out.Report += in.Report_Header;
    out.Report += QLatin1StringView(r.body_.data(), qsizetype(r.body_.size()));
    r.body_.swap(spare_body);
    out.ET60 = r.ET60;
    out.ET330 = r.ET330;
    out.ET8 = r.ET8;
    out.MPH8 = r.MPH8;
    out.ET1000 = r.ET1000;
    out.ET = r.ET;
    out.MPH_1320 = r.Run_MPH_1320;
    out.MPH_600 = r.Run_MPH_600;
    out.MPH_1290 = r.Run_MPH_1290;
    out.Marker_ET = r.Marker_ET;
    out.Marker_MPH = r.Marker_MPH;
    out.RPM = r.RPM;
    out.MPH = r.Run_MPH;
    out.Time = r.Run_Time;
    out.Distance = r.Run_Distance;
    out.Velocity = r.Run_Velocity;
    out.Launch_RPM = r.Launch_RPM;
    out.Tire_Diameter = r.Tire_Diameter;
    return out;
}

void Acceleration_Run::Run_Acceleration() {
    Run_Throttle_Stop_Done = 0;
    Run_Prev_Velocity = 0;
    Run_Time = 0;
    Run_Distance = 0;
    Tire_Diameter = In.Tire_Diameter;
    Run_Mass = In.Car_Weight / G_Feet;
    // A mass of 0 does not stop the run here: the title, the column header and the
    // standing start are written first, and the first step that divides by the
    // mass ends it (No_Mass).
    no_mass_ = false;
    try {
        inverse_mass_ = Dv(1, Run_Mass);
    } catch (const Run_Fault&) {
        inverse_mass_ = 0;
        no_mass_ = true;
    }
    roll_factor_ = In.Car_Weight * In.Rolling_Coefficient / 375;
    Run_Tire_Radius_Ft = In.Tire_Rolling_Radius / 12;

    // A rolling radius above half the diameter: the diameter becomes twice the radius.
    // A radius whose double is beyond every figure leaves the diameter as it was,
    // and the message says so.
    if (Tire_Diameter / 2 < In.Tire_Rolling_Radius) {
        if (std::isfinite(2 * In.Tire_Rolling_Radius)) {
            out_.Messages.push_back(QStringLiteral(
                "Tire Rolling Radius is Greater Than Half of the Tire Diameter! Tire Diameter set to Radius * 2"));
            Tire_Diameter = 2 * In.Tire_Rolling_Radius;
            out_.Tire_Diameter_Changed = true;
        } else {
            out_.Messages.push_back(Tire_Radius_Too_Large);
        }
    }

    // Traction: half the weight on the driven wheels, weight transfer of a 21-inch
    // CG over a 108-inch wheel base.
    Run_Driven_Weight = In.Car_Weight * 0.5;
    Run_Traction_Limit =
        Dv(Run_Driven_Weight * In.Coefficient_of_Mu, 1 - (21.0 / 108.0) * In.Coefficient_of_Mu);

    // Converter and wind are read for every run, so no run depends on an earlier one.
    double direction = In.Wind_Direction;
    if (direction > 359) {
        direction = 359;
        out_.Wind_Direction_Capped = true;
    }
    Run_Head_Wind = In.Wind_Speed * std::cos(direction * 0.017453292519943278);

    body_ += "                Acceleration and Top Speed Prediction Chart.^";
    body_ += CR_LF;
    body_ += CR_LF;
    Add_Run_Header();

    ET = ET8 = ET60 = ET330 = ET1000 = 0;
    MPH8 = Run_MPH_1320 = 0;
    Marker_MPH.fill(0);
    Marker_ET.fill(0);
    Run_MPH_600 = Run_MPH_1290 = 0;
    next_mark_ = 60;
    Run_Next_Print_MPH = 5;
    Run_Next_Print_Feet = 5280;

    // The run starts RollOut inches behind the timing start.
    Run_Distance = Run_Distance - In.RollOut / 12;
    Run_Rollout_Done = 0;
    Run_Row = 0;
    Run_Interval_Set = 0;

    Launch_RPM = Uses_Launch_Box(Graph_Kind) ? In.Launch_RPM : In.Table_RPM[0];
    Run_Gear_Index = 1;
    Launch_Search();

    // First gear, then each further gear up to the first ratio of 0.
    Run_Gear_Number = 1;
    Run_Gear_Ratio = In.Trans_Ratios[0];
    if (plotter_) plotter_->Gear_Start(*this, 0);
    Run_Shift_RPM = In.Shift_RPM[0];
    Run_Shift_Time = 0;
    Run_Tire_Growth = In.Tire_Growth[0];
    Drive_Line_Factors(0);
    Run_One_Gear();

    for (Run_Gear_Index = 1; Run_Gear_Index <= 17; ++Run_Gear_Index) {
        const int i = Run_Gear_Index;
        if (In.Trans_Ratios[size_t(i)] == 0) break;
        if (!Shift_Within_Table(In.Trans_Ratios[size_t(i)], In.Tire_Growth[size_t(i)])) break;
        Run_Gear_Ratio = In.Trans_Ratios[size_t(i)];
        if (plotter_) plotter_->Gear_Start(*this, i);
        Run_Shift_RPM = i == 17 ? 999999 : In.Shift_RPM[size_t(i)];
        Run_Shift_Time = In.Shift_Time[size_t(i - 1)];
        Run_Tire_Growth = In.Tire_Growth[size_t(i)];
        Drive_Line_Factors(i);
        Run_Gear_Change();
        Run_One_Gear();
    }
}

void Acceleration_Run::Drive_Line_Factors(int index) {
    Run_Drive_Efficiency =
        (1 - In.Percent_Rear_End_Power_Loss / 100) * (1 - In.Power_Loss[size_t(index)] / 100);
    Run_Efficiency = Dv(Run_Drive_Efficiency, In.Dyno_Correction);
}

double Acceleration_Run::MPH_Per_RPM_Of(double Ratio, double Growth) const {
    double overall = In.Rear_Gear_Ratio * Ratio;
    if (In.Primary_Drive_On) overall *= In.Primary_Drive;
    double radius = (1 + Growth / 100) * Tire_Diameter / 2;
    if (In.Automatic_Trans) radius *= 1 - In.Converter_Slippage / 100;
    return Dv(radius, overall * 168.06762);
}

void Acceleration_Run::Gear_Geometry(bool growth_in_force_radius, bool force_radius) {
    const double g = Run_Tire_Growth;
    Run_Tire_Radius_In = (1 + g / 100) * Tire_Diameter / 2;
    if (force_radius)
        Run_Tire_Radius_Ft = growth_in_force_radius ? (1 + g / 100) * In.Tire_Rolling_Radius / 12
                                                    : In.Tire_Rolling_Radius / 12;
    Run_Overall_Ratio = In.Rear_Gear_Ratio * Run_Gear_Ratio;
    if (In.Primary_Drive_On) Run_Overall_Ratio *= In.Primary_Drive;
    Run_MPH_Per_RPM = MPH_Per_RPM_Of(Run_Gear_Ratio, g);
    Run_Density_Ratio = In.Track_BP > 0.1 ? In.Track_BP / 29.92126 : In.Track_BP / 0.076501;
    Run_Air_Density = In.Track_BP / 29.92126 * 0.076501;
    Run_CdA = In.Frontal_Area * In.Coefficient_of_Drag;
    force_per_torque_ = Dv(Run_Overall_Ratio, Run_Tire_Radius_Ft);
    aero_factor_ = Run_CdA / 146625 * Run_Density_Ratio;
}

bool RPM_Step_Advances(double From, double To, double Step) {
    // Every value between the ends lies no farther from 0 than the larger end, so
    // the spacing of doubles there is the widest it meets. A step above half of it
    // rounds each sum to the next double at least.
    const double m = std::max(std::fabs(From), std::fabs(To));
    if (!std::isfinite(m) || !(Step > 0)) return false;
    return Step > (std::nextafter(m, std::numeric_limits<double>::infinity()) - m) / 2;
}

bool Acceleration_Run::Place_Interval(int row, int sub_steps) {
    Run_Step_RPM = In.Table_RPM[row];
    Run_Next_RPM = In.Table_RPM[row + 1];
    Run_Step_Torque = In.Table_Torque[row];
    const double span = Run_Next_RPM - Run_Step_RPM;
    // An interval that does not rise would never end.
    if (!(span > 0)) return false;
    Run_RPM_Increment = span / sub_steps;
    if (!RPM_Step_Advances(Run_Step_RPM, Run_Next_RPM, Run_RPM_Increment)) {
        // Nor would one whose sub-step adds nothing to the RPM: the run ends here.
        out_.RPM_Steps_Stalled = true;
        out_.Messages.push_back(RPM_Step_Message());
        Raise_Run_Fault();
    }
    Run_Torque_Increment = (In.Table_Torque[row + 1] - In.Table_Torque[row]) / sub_steps;
    return true;
}

void Acceleration_Run::Launch_Search() {
    const double* R = In.Table_RPM;
    const int n = In.Table_Count;
    if (!(Launch_RPM < R[n - 1])) {
        out_.Messages.push_back(QStringLiteral("Launch RPM to High -- Not Used"));
        return;
    }
    Run_Row = 0;
    while (Run_Row < n - 1 && !(R[Run_Row] > Launch_RPM)) ++Run_Row;
    Run_Interval_Set = 1;
    const bool below_table = Run_Row == 0;
    if (below_table)
        out_.Messages.push_back(QStringLiteral("Launch RPM Lower than any RPM in table -- Not Used"));
    else
        --Run_Row;
    const double span = R[Run_Row + 1] - R[Run_Row];
    int sub_steps = 200;
    if (span >= 500) sub_steps = 1000;
    else if (span >= 400) sub_steps = 800;
    else if (span >= 300) sub_steps = 600;
    else if (span >= 200) sub_steps = 400;
    if (!Place_Interval(Run_Row, sub_steps)) {
        // No rising interval to launch in: first gear starts from this row.
        Run_Interval_Set = 0;
        return;
    }
    if (!below_table) {
        // The first sub-step is the last one at or below the launch RPM.
        while (!(Run_Step_RPM > Launch_RPM)) {
            Run_Step_RPM += Run_RPM_Increment;
            Run_Step_Torque += Run_Torque_Increment;
        }
        Run_Step_RPM -= Run_RPM_Increment;
        Run_Step_Torque -= Run_Torque_Increment;
    }
    Run_Launch();
}

void Acceleration_Run::Run_Launch() {
    Run_Gear_Number = 1;
    Run_Hood_Pressure = 0;
    Run_Gear_Ratio = In.Trans_Ratios[0];
    Run_Shift_RPM = In.Shift_RPM[0];
    Run_Shift_Time = 0;
    Run_Tire_Growth = In.Tire_Growth[0];
    Drive_Line_Factors(0);

    // The standing start.
    Run_Time_Step = 1;
    Run_MPH = Run_Velocity = Run_Wheel_Force = Run_Aero_HP = Run_Roll_HP = Run_Time = Run_Accel = 0;
    columns_due_ = false;
    if (Graph_Kind == 0) Emit_Run_Step();
    Run_Time_Step = 0;

    Gear_Geometry(false, true);
    Run_Road_RPM = 100;
    if (Run_Distance == 0) Run_Rollout_Done = 1;

    // The clutch or converter slips: the engine stays at the launch RPM and its
    // torque while the road speed, as engine RPM, climbs a quarter RPM a step.
    double steps = 0;
    while (!(Run_Road_RPM > Run_Step_RPM) && steps++ < Max_Launch_Steps) {
        RPM = Run_Road_RPM;
        Step_Forces(false);
        if (Run_Distance >= 0 && Run_Rollout_Done == 0) {
            if (Graph_Kind == 0) Emit_Run_Step();
            body_ += ">>>>--- RollOut Ends <-> 1/4 Mile Distance and ET Starts Now -- ";
            body_ += Fixed_Text(Run_Time, 5, true, In.Decimal);
            body_ += '^';
            body_ += CR_LF;
            Run_Distance = 0;
            Run_Time = 0;
            Run_Rollout_Done = 1;
        }
        if (Run_Distance >= next_mark_) Time_Marks(false);
        Run_Road_RPM += 0.25;
        // (The next print speed is a whole number: Int(MPH) reaches it when MPH does.)
        if (Run_MPH >= Run_Next_Print_MPH) {
            if (launch_rows_) Emit_Run_Step();
            Run_Next_Print_MPH = std::floor(Run_MPH) + 5;
        }
    }
}

inline void Acceleration_Run::Step_Forces(bool In_Gear) {
    // The gear's constants (Gear_Geometry) stand for the divisions by the radius,
    // the mass and the fixed divisors of the formulas. A report run without
    // nitrous keeps the step's forces in locals; the row works out the columns it
    // shows (Fill_Step_Columns).
    const double mph = RPM * Run_MPH_Per_RPM;
    const double velocity = mph * Feet_Per_Sec_Per_MPH;
    const double prev = Run_Prev_Velocity;
    const double delta_velocity = velocity - prev;
    const double avg_velocity = (prev + velocity) / 2;
    Run_MPH = mph;
    Run_Velocity = velocity;
    Run_Prev_Velocity = velocity;
    if (RPM == 0) [[unlikely]]
        Raise_Run_Fault();

    const double engine_torque = Run_Step_Torque * Run_Efficiency;
    double ram = 1;
    if (In.Hood_Scoop) {
        // Ram air: the dynamic pressure of the mean step speed raises the intake
        // pressure over one atmosphere (in gear only; the launch shows the pressure).
        const double d = In.Track_BP > 0.1 ? Run_Air_Density : In.Track_BP;
        Run_Hood_Pressure = d * avg_velocity * avg_velocity / In.Hood_Scoop_Divisor;
        if (In_Gear) ram = (Run_Hood_Pressure + units::factor::PSI_Per_Atmosphere) / units::factor::PSI_Per_Atmosphere;
    }
    const double wind_mph = mph + Run_Head_Wind;
    // Drag horsepower per MPH: aero (the wind enters squared) and rolling.
    const double drag_per_mph = wind_mph * wind_mph * aero_factor_ + roll_factor_;
    // Net torque = net HP x 5252 / RPM; the engine's part is its torque and the
    // drag's part is drag per MPH x MPH per RPM x 5252, which keeps the division
    // by RPM out of the step.
    double net_torque = engine_torque * ram - drag_per_mph * Run_MPH_Per_RPM * 5252;

    force_torque_ = Run_Step_Torque;
    columns_due_ = true;
    if (Graph_Kind != 0 || In.Nitrous) {
        Run_Avg_Velocity = avg_velocity;
        Run_Delta_Velocity = delta_velocity;
        Fill_Step_Columns();
        Run_Engine_HP = RPM * engine_torque * (1.0 / 5252) * ram;
        Run_Net_HP = Run_Engine_HP - Run_Aero_HP - Run_Roll_HP;
        if (In.Nitrous) {
            const double before = Run_Net_HP;
            Nitrous_HP_Now();
            net_torque += (Run_Net_HP - before) * 5252 / RPM;
        }
        // Gross drive force (the wheel-torque graphs draw it).
        Run_Wheel_Thrust = (Run_Aero_HP + Run_Net_HP + Run_Roll_HP) * 5252 / RPM * force_per_torque_;
    }
    if (In.Automatic_Trans && !(RPM > In.Converter_Stall_Speed)) {
        // Converter multiplication falls linearly from the multiplier at 0 RPM to 1 at stall.
        const double k = Dv(RPM, In.Converter_Stall_Speed);
        net_torque *= 1 + (In.Torque_Multiplier - 1) * (1 - k);
    }
    double thrust = net_torque * force_per_torque_;
    if (thrust > Run_Traction_Limit) thrust = Run_Traction_Limit;
    if (no_mass_) [[unlikely]]
        No_Mass();
    const double accel = thrust * inverse_mass_;
    const double dt = Dv(delta_velocity, accel);
    Run_Accel = accel;
    Run_Time_Step = dt;
    if (dt >= 0) {
        Run_Time += dt;
        Run_Distance += dt * avg_velocity;
    }
    if (In_Gear && dt > 0) {
        // RPM gained per second; worked out when a row or point shows it.
        rps_increment_ = Run_RPM_Increment;
        rps_time_step_ = dt;
    }
}

void Acceleration_Run::No_Mass() {
    out_.Messages.push_back(No_Mass_Message());
    Raise_Run_Fault();
}

void Acceleration_Run::Fill_Step_Columns() {
    if (!columns_due_) return;
    columns_due_ = false;
    // Force at the wheel: overall ratio x torque x losses / driving radius.
    Run_Wheel_Force = force_torque_ * Run_Efficiency * force_per_torque_;
    const double wind_mph = Run_MPH + Run_Head_Wind;
    Run_Aero_HP = wind_mph * wind_mph * Run_MPH * aero_factor_;
    Run_Roll_HP = Run_MPH * roll_factor_;
}

double Nitrous_Stages_HP(const Nitrous_Stage_Table& s, double G, double R, double T) {
    double sum = 0;
    for (size_t i = 0; i < 14; ++i) {
        // Part of the stage's horsepower on its ramp; a ramp of 0 is full at once.
        auto ramp = [&](double x) {
            if (s.Ramp[i] == 0) return s.HP[i];
            return ((x - s.Start[i]) / s.Ramp[i] + s.Start_Pct[i]) / 100 * s.HP[i];
        };
        if (s.Gear[i] > 0) {
            if (s.Gear[i] == G && R >= s.Start[i] && R <= s.Full[i]) sum += ramp(R);
            else if (s.Gear[i] == G && R > s.Full[i]) sum += s.HP[i];
            else if (s.Gear[i] < G) sum += s.HP[i];
        } else {
            if (T > s.Stop[i]) continue;
            if (T >= s.Start[i] && T <= s.Full[i]) sum += ramp(T);
            else if (T > s.Full[i]) sum += s.HP[i];
        }
    }
    return sum;
}

void Acceleration_Run::Nitrous_HP_Now() {
    const double sum = Nitrous_Stages_HP(In.Stages, Run_Gear_Number, RPM, Run_Time);
    Run_Nitrous_HP = sum;
    Run_Net_HP += In.Rear_Wheel_HP ? sum : sum * Run_Drive_Efficiency;
}

bool Acceleration_Run::Time_Marks(bool In_Gear) {
    // Nothing to record before the nearest mark still open.
    if (Run_Distance < next_mark_) return false;
    bool emits = false;
    auto mark = [&](double feet, double& result) {
        if (Run_Distance >= feet && result == 0) {
            result = Run_Time - Dv(Run_Distance - feet, Run_Velocity);
            return true;
        }
        return false;
    };
    if (mark(60, ET60)) emits = In_Gear || Graph_Kind == 0;
    if (mark(330, ET330) && In_Gear) emits = true;
    if (!In_Gear) {
        Update_Next_Mark();
        if (emits) Emit_Run_Step();
        return emits;
    }
    if (Run_Distance >= 600 && Run_MPH_600 == 0) Run_MPH_600 = Run_MPH;
    if (mark(660, ET8)) {
        MPH8 = Run_MPH;
        emits = true;
    }
    if (mark(1000, ET1000)) emits = true;
    if (Run_Distance >= 1290 && Run_MPH_1290 == 0) Run_MPH_1290 = Run_MPH;
    if (mark(1320, ET)) {
        Run_MPH_1320 = Run_MPH;
        emits = true;
    }
    if (Run_Distance >= 2640) {
        for (int k = 0; k < Marker_Count; ++k) {
            if (Run_Distance >= Distance_Markers[size_t(k)].Feet && Marker_ET[size_t(k)] == 0) {
                Marker_ET[size_t(k)] = Run_Time - Dv(Run_Distance - Distance_Markers[size_t(k)].Feet, Run_Velocity);
                Marker_MPH[size_t(k)] = Run_MPH;
                emits = true;
            }
        }
    }
    Update_Next_Mark();
    if (emits) Emit_Run_Step();
    return emits;
}

void Acceleration_Run::Update_Next_Mark() {
    double next = 1e300;
    auto open = [&](double feet, double result) {
        if (result == 0 && feet < next) next = feet;
    };
    open(60, ET60);
    open(330, ET330);
    open(600, Run_MPH_600);
    open(660, ET8);
    open(1000, ET1000);
    open(1290, Run_MPH_1290);
    open(1320, ET);
    for (int k = 0; k < Marker_Count; ++k) open(Distance_Markers[size_t(k)].Feet, Marker_ET[size_t(k)]);
    next_mark_ = next;
}

void Acceleration_Run::Run_One_Gear() {
    Run_Nitrous_HP = 0;
    Run_Hood_Pressure = 0;
    Gear_Geometry(true, true);
    const int n = In.Table_Count;

    for (;;) {
        if (Run_Row >= n) return;
        if (Run_Row != n - 1) {
            if (Run_Interval_Set != 1 && !Place_Interval(Run_Row, 400)) return;
            while (!(Run_Step_RPM > Run_Next_RPM)) {
                // Plain sub-steps go through the quick loop; the one that has
                // something to show or switch falls through to the full step below.
                if (Quick_Steps() && Run_Step_RPM > Run_Next_RPM) break;
                RPM = Run_Step_RPM;
                if (time_kind_ && RPM > Run_Shift_RPM) {
                    // The shift: this sub-step is shown, not integrated.
                    Emit_Run_Step();
                    return;
                }
                if (In.Throttle_Stop && Run_Throttle_Stop_Done == 0 && RPM >= In.Throttle_Stop_RPM) {
                    // The car coasts at constant speed for the throttle-stop time.
                    body_ += CR_LF;
                    body_ += ">>>>--- Throttle Stop Start";
                    body_ += CR_LF;
                    Run_Accel = 0;
                    Run_Last_Row_RPM = RPM - 1;
                    Last_Row_Set = true;
                    Emit_Run_Step();
                    Run_Time += In.Throttle_Stop_Time;
                    Run_Distance += Run_Velocity * In.Throttle_Stop_Time;
                    Run_Last_Row_RPM = RPM - 2;
                    Emit_Run_Step();
                    Run_Throttle_Stop_Done = 1;
                    body_ += CR_LF;
                    body_ += ">>>>--- Throttle Stop End";
                    body_ += CR_LF;
                    body_ += CR_LF;
                    RPM = Run_Step_RPM;
                }
                Step_Forces(true);
                if (Run_Distance >= 0 && Run_Rollout_Done == 0) {
                    if (Graph_Kind == 0) Emit_Run_Step();
                    body_ += ">>>>--- RollOut Ends <-> 1/4 Mile Distance and ET Starts Now -- ";
                    body_ += Fixed_Text(Run_Time, 5, true, In.Decimal);
                    body_ += '^';
                    body_ += CR_LF;
                    Run_Time = 0;
                    Run_Rollout_Done = 1;
                    out_.Messages.push_back(QStringLiteral("Abnormal ET Reset -- Final ET MAY NOT be Correct"));
                }
                if (Run_Distance >= next_mark_) Time_Marks(true);
                Run_Step_RPM += Run_RPM_Increment;
                Run_Step_Torque += Run_Torque_Increment;
                if (Run_Interval_Set == 1) {
                    // The first sub-step after the launch or a shift.
                    Emit_Run_Step();
                    Run_Interval_Set = 0;
                }
                if (Run_MPH >= Run_Next_Print_MPH) {
                    Emit_Run_Step();
                    Run_Next_Print_MPH =
                        std::floor(Run_MPH) + (Run_Time < 45 && Run_Distance < 6600 ? 5 : 1);
                }
                if (Run_Distance >= Run_Next_Print_Feet - 0.5) {
                    const double feet = std::nearbyint(Run_Distance);
                    if (feet >= Run_Next_Print_Feet) {
                        Emit_Run_Step();
                        Run_Next_Print_Feet = feet + 5280;
                    }
                }
            }
            Emit_Run_Step();  // the interval's end
        }
        if (time_kind_ && RPM == Run_Shift_RPM) return;
        ++Run_Row;
        // An interval placed from outside is used once.
        Run_Interval_Set = 0;
    }
}

bool Acceleration_Run::Quick_Steps() {
    // Only sub-steps without ram air, nitrous, a pending throttle stop or rollout,
    // a first step to show, or a graph: the full step handles all of those.
    if (Graph_Kind != 0 || In.Hood_Scoop || In.Nitrous || Run_Interval_Set == 1 || Run_Rollout_Done == 0 ||
        (In.Throttle_Stop && Run_Throttle_Stop_Done == 0) || no_mass_)
        return false;
    const double next_rpm = Run_Next_RPM, inc = Run_RPM_Increment, torque_inc = Run_Torque_Increment;
    const double shift = time_kind_ ? Run_Shift_RPM : std::numeric_limits<double>::infinity();
    const double mph_per_rpm = Run_MPH_Per_RPM, efficiency = Run_Efficiency, fpt = force_per_torque_;
    const double aero = aero_factor_, roll = roll_factor_, head_wind = Run_Head_Wind;
    const double limit = Run_Traction_Limit, inverse_mass = inverse_mass_;
    const bool automatic = In.Automatic_Trans;
    const double stall = In.Converter_Stall_Speed, multiplier = In.Torque_Multiplier;
    const double next_mark = next_mark_, next_mph = Run_Next_Print_MPH, next_feet = Run_Next_Print_Feet - 0.5;
    double step = Run_Step_RPM, torque = Run_Step_Torque, prev = Run_Prev_Velocity;
    double time = Run_Time, distance = Run_Distance;
    double mph = 0, velocity = 0, accel = 0, dt = 0, used_rpm = 0, used_torque = 0, rps_dt = 0;
    bool stepped = false;

    // The sub-steps go in blocks. A step's forces depend only on its engine speed,
    // its torque and the speed of the step before, so a block works them out two
    // at a time; then the steps are taken one by one, adding time and distance, up
    // to the first one that the full step must take. Steps worked out beyond it
    // are dropped (their arithmetic raises nothing).
    constexpr int Block = 8;
    double rpm[Block], tq[Block], m[Block], v[Block], avg[Block], a[Block], t[Block];
    for (bool ended = false; !ended;) {
        // Engine speed and torque advance by adding the increments, step by step.
        rpm[0] = step;
        tq[0] = torque;
        for (int k = 1; k < Block; ++k) {
            rpm[k] = rpm[k - 1] + inc;
            tq[k] = tq[k - 1] + torque_inc;
        }
        // The step's formulas as Step_Forces has them, two steps side by side (each
        // lane does the very operations of one step, so every figure is the same).
        for (int k = 0; k < Block; k += 2) {
            const Lanes r = Load(rpm + k);
            const Lanes mk = r * mph_per_rpm;
            const Lanes vk = mk * Feet_Per_Sec_Per_MPH;
            Store(m + k, mk);
            Store(v + k, vk);
            const Lanes before = {k == 0 ? prev : v[k - 1], vk[0]};  // the speed of the step before
            const Lanes delta = vk - before;
            Store(avg + k, (before + vk) / 2);
            const Lanes engine_torque = Load(tq + k) * efficiency;
            const Lanes wind = mk + head_wind;
            const Lanes drag_per_mph = wind * wind * aero + roll;
            Lanes net_torque = engine_torque * 1 - drag_per_mph * mph_per_rpm * 5252;
            if (automatic) {
                const Lanes kk = r / stall;
                const Lanes multiplied = net_torque * (1 + (multiplier - 1) * (1 - kk));
                net_torque = Choose(~Lane_Mask(r > stall), multiplied, net_torque);
            }
            Lanes thrust = net_torque * fpt;
            thrust = Choose(Lane_Mask(thrust > limit), Lanes{limit, limit}, thrust);
            const Lanes ak = thrust * inverse_mass;
            Store(a + k, ak);
            Store(t + k, delta / ak);
        }
        for (int k = 0; k < Block; ++k) {
            const double r = rpm[k];
            bool stop = r > next_rpm || r > shift || r == 0 || a[k] == 0 || !std::isfinite(t[k]) || m[k] >= next_mph;
            if (automatic && !(r > stall) && stall == 0) stop = true;
            double new_time = time, new_distance = distance;
            if (!stop && t[k] >= 0) {
                new_time += t[k];
                new_distance += t[k] * avg[k];
            }
            // A mark or a mile row: the full step takes this one.
            if (stop || new_distance >= next_mark || new_distance >= next_feet) {
                step = r;
                torque = tq[k];
                ended = true;
                break;
            }
            prev = v[k];
            time = new_time;
            distance = new_distance;
            mph = m[k];
            velocity = v[k];
            accel = a[k];
            dt = t[k];
            used_rpm = r;
            used_torque = tq[k];
            if (t[k] > 0) rps_dt = t[k];
            stepped = true;
        }
        if (ended) break;
        step = rpm[Block - 1] + inc;
        torque = tq[Block - 1] + torque_inc;
    }
    if (!stepped) return false;
    Run_Step_RPM = step;
    Run_Step_Torque = torque;
    Run_Prev_Velocity = prev;
    Run_Time = time;
    Run_Distance = distance;
    Run_MPH = mph;
    Run_Velocity = velocity;
    Run_Accel = accel;
    Run_Time_Step = dt;
    RPM = used_rpm;
    force_torque_ = used_torque;
    columns_due_ = true;
    if (rps_dt > 0) {
        rps_increment_ = inc;
        rps_time_step_ = rps_dt;
    }
    return true;
}

bool Acceleration_Run::Shift_Within_Table(double Ratio, double Growth) {
    // Every gear of an RPM kind draws its curve from the first table row.
    if (!time_kind_) return true;
    const double per_rpm = MPH_Per_RPM_Of(Ratio, Growth);
    const double top = In.Table_RPM[In.Table_Count - 1];
    // The row search of the gear change finds a row at or above the speed at the
    // shift; past the last row there is none, and the engine would turn faster
    // than the table knows.
    if (top * per_rpm >= Run_MPH) return true;
    const QString message = Shift_Above_Table_Message(Run_Gear_Number, Dv(Run_MPH, per_rpm), top);
    body_ += "   RPM After Shift is Higher than any RPM in Table";
    body_ += CR_LF;
    out_.Ended_At_Shift = true;
    out_.Messages.push_back(message);
    return false;
}

namespace {
// How the message of a shift above the torque table begins.
const QString Shift_Above_Table_Start = QStringLiteral("RPM After Shift from gear ");
}  // namespace

QString Shift_Above_Table_Message(int From_Gear, double RPM_After_Shift, double Table_Top_RPM) {
    return (Shift_Above_Table_Start +
            QStringLiteral("%1 to gear %2 is %3, Higher than any RPM in the Torque Table (%4): the run ends at the "
                           "shift -- enter a smaller Trans Ratio for gear %2, a larger one for gear %1 or a lower Shift RPM "
                           "for gear %1."))
        .arg(From_Gear)
        .arg(From_Gear + 1)
        .arg(QString::fromStdString(Fixed_Text(RPM_After_Shift, 0, true)))
        .arg(QString::fromStdString(Fixed_Text(Table_Top_RPM, 0, true)));
}

bool Run_Message_Refuses(const QString& Message) {
    return Message == No_Mass_Message() || Message == RPM_Step_Message() || Message == Tire_Radius_Too_Large ||
           Message.startsWith(Shift_Above_Table_Start);
}

void Acceleration_Run::Run_Gear_Change() {
    Run_Time += Run_Shift_Time;
    Fill_Step_Columns();
    const double wind_mph = Run_MPH + Run_Head_Wind;
    Run_Aero_HP = Run_CdA * wind_mph * wind_mph * Run_MPH / 146625 * Run_Density_Ratio;
    Run_Roll_HP = In.Car_Weight * In.Rolling_Coefficient * Run_MPH / 375;
    // The car keeps the speed it had when the shift began; drag shortens the distance.
    Run_Distance += Run_Shift_Time *
                    (Run_Velocity - Dv(Dv(10 * (Run_Roll_HP + Run_Aero_HP) * Root(Run_Shift_Time), Run_Mass), 2));
    Run_Row = 0;
    double row_mph = 0;
    const int n = In.Table_Count;

    if (!time_kind_) {
        // Every gear draws its curve from the first table row.
        Run_Interval_Set = Place_Interval(0, 400) ? 1 : 0;
    } else {
        Gear_Geometry(true, false);
        // The first row whose speed in the new gear is at or above the speed at the shift.
        while (row_mph < Run_MPH && Run_Row < n) {
            row_mph = In.Table_RPM[Run_Row] * Run_MPH_Per_RPM;
            ++Run_Row;
        }
        --Run_Row;
        if (Run_Row <= 0) {
            Run_Row = 0;
            Run_Interval_Set = 0;
            body_ += "   RPM After Shift is Lower than any RPM in Table";
            body_ += CR_LF;
        } else {
            --Run_Row;
            row_mph = 0;
            Run_Interval_Set = 0;
            if (Place_Interval(Run_Row, 400)) {
                // The first sub-step whose speed is at or above the speed at the shift.
                while (row_mph < Run_MPH && !(Run_Step_RPM > Run_Next_RPM)) {
                    RPM = Run_Step_RPM;
                    row_mph = RPM * Run_MPH_Per_RPM;
                    Run_Step_RPM += Run_RPM_Increment;
                    Run_Step_Torque += Run_Torque_Increment;
                }
                Run_Step_RPM -= Run_RPM_Increment;
                Run_Step_Torque -= Run_Torque_Increment;
                Run_Interval_Set = 1;
            }
        }
    }

    body_ += ">>>>--- Gear Change ";
    body_ += Fixed_Text(Run_Gear_Number, 0, true);
    ++Run_Gear_Number;
    body_ += " -> ";
    body_ += Fixed_Text(Run_Gear_Number, 0, true);
    body_ += '^';
    body_ += CR_LF;
    Run_Gear_Changed = 1;
    Add_Run_Header();
}

// ------------------------------------------------------------------ report

void Acceleration_Run::Add_Run_Header() {
    body_ += "                                   Force    Aero     Rolling  Elapsed           Accele^";
    body_ += CR_LF;
    body_ += "  RPM      MPH   Velocity  Motor     @     dynamic   Resist.   Time      Total  ration";
    if (In.Nitrous) body_ += "  Nitrous";
    if (In.Show_RPS_Rate) body_ += " RPS Rate";
    if (In.Hood_Scoop) body_ += " Hood Scp";
    body_ += '^';
    body_ += CR_LF;
    body_ += "                  ft/sec  Torque   Wheel  Drag - HP    HP      (ET)    Distance in G's";
    if (In.Nitrous) body_ += "     HP  ";
    if (In.Show_RPS_Rate) body_ += "  Change";
    if (In.Hood_Scoop) body_ += " Pressure";
    body_ += '^';
    body_ += CR_LF;
    body_ += CR_LF;
}

void Acceleration_Run::Emit_Run_Step() {
    Fill_Step_Columns();
    if (rps_time_step_ > 0) Run_RPS_Rate = rps_increment_ / rps_time_step_;
    if (Graph_Kind == 0) {
        if (!(Last_Row_Set && RPM == Run_Last_Row_RPM)) {
            RPM = Run_Step_RPM - Run_RPM_Increment;
            if (!Take_Row()) {
                // The report is full: the run goes on to its end unlisted.
                Run_Last_Row_RPM = RPM;
                Last_Row_Set = true;
                return;
            }
            const char dp = In.Decimal;
            std::string& s = body_;
            Append_Fixed(s, RPM, 1, true, 7, dp);
            Append_Fixed(s, Run_MPH, 2, true, 8, dp);
            Append_Fixed(s, Run_Velocity, 3, false, 9, dp);
            Append_Fixed(s, Run_Step_Torque - Run_Torque_Increment, 1, true, 8, dp);
            Append_Fixed(s, Run_Wheel_Force, 1, true, 8, dp);
            Append_Fixed(s, Run_Aero_HP, 3, false, 10, dp);
            Append_Fixed(s, Run_Roll_HP, 3, false, 9, dp);
            if (!(Run_Time_Step < 0)) {
                Append_Fixed(s, Run_Time, 4, false, 9, dp);
                if (Run_Distance < 6600) Append_Fixed(s, Run_Distance, 3, false, 10, dp);
                else Append_Fixed(s, Run_Distance / 5280, 4, false, 10, dp);
                Append_Fixed(s, Run_Accel / G_Feet, 3, false, 8, dp);
                if (In.Nitrous) Append_Fixed(s, Run_Nitrous_HP, 2, true, 9, dp);
                if (In.Show_RPS_Rate) {
                    Append_Fixed(s, Run_Gear_Changed == 1 ? 0.0 : Run_RPS_Rate, 1, true, 8, dp);
                    Run_Gear_Changed = 0;
                }
                if (In.Hood_Scoop) Append_Fixed(s, Run_Hood_Pressure, 4, false, 8, dp);
            }
            s += CR_LF;
            ++out_.Rows;
        }
    } else if (plotter_) {
        plotter_->Step(*this);
    }
    Run_Last_Row_RPM = RPM;
    Last_Row_Set = true;
}

std::string Rows_Bound_Line(long Most) {
    return "------- Report Stops at " + work::Most_Rows_Text(Most).toStdString() + " Rows -- More Than it Can Show^\r\n";
}

bool Acceleration_Run::Take_Row() {
    if (rows_.Take()) return true;
    if (rows_.First_Refusal()) {
        out_.Rows_Bounded = true;
        body_ += Rows_Bound_Line(rows_.Most());
    }
    return false;
}

void Acceleration_Run::Add_Summary_Line(const char* label, const std::string& value) {
    body_ += label;
    body_ += value;
    body_ += CR_LF;
}

void Acceleration_Run::Summary() {
    const char dp = In.Decimal;
    auto f4 = [dp](double v) { return Fixed_Text(v, 4, true, dp); };
    // Each statement with errors ignored: a fault skips only that statement.
    auto attempt = [](auto&& statement) {
        try {
            statement();
        } catch (const Run_Fault&) {
        }
    };
    attempt([&] {
        if (ET8 == 0) ET8 = Run_Time - Dv(Run_Distance - 660, Run_Velocity);
    });
    attempt([&] {
        if (ET == 0) ET = Run_Time - Dv(Run_Distance - 1320, Run_Velocity);
    });

    if (Run_Distance > 0 && Run_Distance < 10560) {
        Add_Summary_Line("60 Foot ET   = ", f4(ET60));
        Add_Summary_Line("330 Foot ET  = ", f4(ET330));
        Add_Summary_Line("1/8 Mile ET  = ", f4(ET8));
        Add_Summary_Line("1/8 Mile MPH = ", f4(Run_Distance < 660 ? Run_MPH : (MPH8 + Run_MPH_600) / 2));
        if (Run_Distance >= 1000) {
            Add_Summary_Line("1000 Foot ET = ", f4(ET1000));
            Add_Summary_Line("1/4 Mile ET  = ", f4(ET));
            Add_Summary_Line("1/4 Mile MPH = ",
                             f4(Run_Distance < 1320 ? Run_MPH : (Run_MPH_1320 + Run_MPH_1290) / 2));
            if (Run_Distance > 1325) {
                attempt([&] {
                    // The final drive that would put the last step's RPM at the quarter-mile speed.
                    double d = Tire_Diameter;
                    if (In.Automatic_Trans) d *= 1 - In.Converter_Slippage / 100;
                    const double ratio = Dv(RPM * d * (1 + Run_Tire_Growth / 100),
                                            336.13524 * Run_MPH_1320 * Run_Gear_Ratio);
                    std::string t = Fixed_Text(ratio, 3, true, dp);
                    // "0.0##": trailing zeros go, down to one decimal.
                    while (t.size() > 2 && t.back() == '0' && t[t.size() - 2] != dp) t.pop_back();
                    Add_Summary_Line("Try Using Rear Gear Ratio = ", t);
                });
            }
            if (Run_Distance <= 1260) Run_Coast_Down(1);
        } else if (Run_Distance <= 660) {
            if (Run_Distance > 500 && Run_Distance < 660) Run_Coast_Down(2);
        } else {
            body_ += CR_LF;
            body_ += "------- Calculated From Constant Velocity";
            body_ += CR_LF;
            attempt([&] {
                if (ET1000 == 0) ET1000 = Run_Time - Dv(Run_Distance - 1000, Run_Velocity);
            });
            Add_Summary_Line("1000 Foot ET = ", f4(ET1000));
            Add_Summary_Line("1/4 Mile ET  = ", f4(ET));
            Add_Summary_Line("1/4 Mile MPH = ", f4(Run_MPH));
            Run_Coast_Down(0);
        }
    }

    for (int k = 0; k < Marker_Count; ++k) {
        const Distance_Marker& m = Distance_Markers[size_t(k)];
        if (Run_Distance >= m.Feet) {
            body_ += m.Label;
            body_ += " ET = ";
            body_ += Fixed_Text(Marker_ET[size_t(k)], 3, false, dp);
            body_ += " -- ";
            body_ += m.Label;
            body_ += " MPH = ";
            body_ += Fixed_Text(Marker_MPH[size_t(k)], 2, false, dp);
            body_ += CR_LF;
        }
    }
}

void Acceleration_Run::Run_Coast_Down(int Mode) {
    const char dp = In.Decimal;
    body_ += CR_LF;
    body_ += "------- Calculated From DeAcceleration";
    body_ += CR_LF;
    double t1000 = 0;
    Add_Run_Header();
    try {
        // Drive-line drag with the throttle closed: at least 6 % in the gearbox and 5 % in the rear end.
        const int last = std::clamp(Run_Gear_Index - 1, 0, 17);
        const double loss = In.Power_Loss[size_t(last)];
        if (loss < 6) Run_Drive_Efficiency -= (6 - loss) / 100;
        if (In.Percent_Rear_End_Power_Loss < 5) Run_Drive_Efficiency -= (5 - In.Percent_Rear_End_Power_Loss) / 100;

        while (Run_Distance < 1320 && Run_MPH > 0) {
            // A speed too high to coast to the mark within the report's rows ends
            // the coast-down there, without its summary.
            if (!Take_Row()) return;
            Run_MPH -= (Mode == 2 || Run_Distance >= 1290) ? 0.025 : 0.25;
            if (Mode == 2 && Run_Distance > 660) Run_Distance = 1333;
            Run_Velocity = Run_MPH * Feet_Per_Sec_Per_MPH;
            Run_Delta_Velocity = Run_Prev_Velocity - Run_Velocity;
            Run_Avg_Velocity = (Run_Prev_Velocity + Run_Velocity) / 2;
            Run_Prev_Velocity = Run_Velocity;
            const double wind_mph = Run_MPH + Run_Head_Wind;
            Run_Aero_HP = Run_CdA * wind_mph * wind_mph * Run_MPH / 146625 * Run_Density_Ratio;
            Run_Roll_HP = In.Car_Weight * In.Rolling_Coefficient * Run_MPH / 375;
            Run_Accel = Dv(Dv(Run_Density_Ratio * 0.076474 * Run_CdA * Run_Avg_Velocity * Run_Avg_Velocity,
                              2 * In.Car_Weight),
                           Run_Drive_Efficiency) +
                        Dv(In.Car_Weight * In.Rolling_Coefficient * Run_MPH / 375, Run_Mass);
            Run_Time_Step = Dv(Run_Delta_Velocity, Run_Accel);
            if (Run_Time_Step <= 0) Run_Time_Step = -Run_Time_Step;
            Run_Time += Run_Time_Step;
            Run_Distance += Run_Time_Step * Run_Avg_Velocity;
            if (Run_Distance >= 1000 && t1000 == 0) t1000 = Run_Time;

            std::string& s = body_;
            s += "       ";
            Append_Fixed(s, Run_MPH, 2, true, 8, dp);
            Append_Fixed(s, Run_Velocity, 3, false, 9, dp);
            s.append(16, ' ');
            Append_Fixed(s, Run_Aero_HP, 3, false, 10, dp);
            Append_Fixed(s, Run_Roll_HP, 3, false, 9, dp);
            Append_Fixed(s, Run_Time, 4, false, 9, dp);
            Append_Fixed(s, Run_Distance, 3, false, 10, dp);
            Append_Fixed(s, -Run_Accel / G_Feet, 3, false, 8, dp);
            s += CR_LF;
            if (plotter_ && (Graph_Kind == 2 || Graph_Kind == 102)) plotter_->Coast_Point(Run_Time, -Run_Accel / G_Feet);
        }
    } catch (const Run_Fault&) {
        return;
    }
    auto f4 = [dp](double v) { return Fixed_Text(v, 4, true, dp); };
    if (Mode == 0) Add_Summary_Line("1000 Foot ET = ", f4(t1000));
    if (Mode == 0 || Mode == 1) {
        Add_Summary_Line("1/4 Mile ET  = ", f4(Run_Time));
        Add_Summary_Line("1/4 Mile MPH = ", f4(Run_MPH));
    }
}
