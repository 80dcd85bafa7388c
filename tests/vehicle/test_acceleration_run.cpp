// The acceleration run as a computation: the default car's report, closed-form
// kinematics, nitrous, throttle stop, ram air and the bounded cases.
#include <QLatin1Char>
#include <QString>
#include <QStringLiteral>
#include <Qt>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "runtime/vb.h"
#include "vehicle/acceleration_run.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace test_acceleration_run {

namespace {

// The torque table the program starts with.
const double Default_RPM[11] = {5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000, 9500, 10000};
const double Default_Torque[11] = {700, 720, 750, 780, 810, 840, 820, 815, 780, 737, 685};

// The acceleration window's design values.
Acceleration_Inputs Default_Car() {
    Acceleration_Inputs in;
    in.Table_RPM = Default_RPM;
    in.Table_Torque = Default_Torque;
    in.Table_Count = 11;
    in.Throttle_Stop_RPM = 4000;
    in.Throttle_Stop_Time = 0.3;
    in.Converter_Slippage = 11.34;
    in.Rear_Gear_Ratio = 4.1;
    in.Tire_Diameter = 28.0;
    in.Percent_Rear_End_Power_Loss = 6.5;
    in.Tire_Rolling_Radius = 13.75;
    in.Dyno_Correction = 1.0;
    in.Car_Weight = 2350;
    in.Coefficient_of_Drag = 0.34;
    in.Frontal_Area = 19.4;
    in.Rolling_Coefficient = 0.015;
    in.Primary_Drive = 2.0;
    in.Coefficient_of_Mu = 5.0;
    in.Track_BP = 29.92126;
    in.RollOut = 11.75;
    in.Launch_RPM = 5200;
    in.Converter_Stall_Speed = 2350;
    in.Torque_Multiplier = 1.6;
    const double ratios[5] = {3.25, 2.25, 1.25, 1.00, 0.87};
    for (int i = 0; i < 5; ++i) in.Trans_Ratios[size_t(i)] = ratios[i];
    in.Shift_RPM.fill(10000);
    in.Shift_Time.fill(0.05);
    in.Power_Loss.fill(6.0);
    return in;
}

QStringList Lines(const QString& report) { return report.split(QStringLiteral("\r\n")); }

// The step rows of a report (lines that start with a number in the RPM column).
struct Row {
    QString text;
    double rpm = 0, mph = 0, velocity = 0, time = 0, distance = 0, gs = 0;
    QStringList fields;
};
std::vector<Row> Rows_Of(const QString& report) {
    std::vector<Row> rows;
    for (const QString& line : Lines(report)) {
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        if (f.size() < 7 || line.left(7).trimmed().isEmpty()) continue;
        const double rpm = f[0].toDouble(&ok);
        if (!ok) continue;
        Row r{line, rpm, f[1].toDouble(), f[2].toDouble(), 0, 0, 0, f};
        if (f.size() >= 10) {
            r.time = f[7].toDouble();
            r.distance = f[8].toDouble();
            r.gs = f[9].toDouble();
        }
        rows.push_back(r);
    }
    return rows;
}

QString F(double v, const char* pattern) { return rt::Format(v, QString::fromLatin1(pattern)); }
QString Pad(const QString& s, int w) { return s.rightJustified(w, QLatin1Char(' ')); }

}  // namespace

TEST(Acceleration_Run, DefaultCarReportRowsToTheCharacter) {
    const Acceleration_Inputs in = Default_Car();
    const Acceleration_Result r = Acceleration_Run::Run(in);
    ASSERT_FALSE(r.Refused);
    EXPECT_FALSE(r.Ended_By_Fault);
    const QStringList lines = Lines(r.Report);
    ASSERT_GT(lines.size(), 20);
    EXPECT_EQ(lines[0], "                Acceleration and Top Speed Prediction Chart.^");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "                                   Force    Aero     Rolling  Elapsed           Accele^");
    EXPECT_EQ(lines[3], "  RPM      MPH   Velocity  Motor     @     dynamic   Resist.   Time      Total  ration^");
    EXPECT_EQ(lines[4], "                  ft/sec  Torque   Wheel  Drag - HP    HP      (ET)    Distance in G's^");
    EXPECT_EQ(lines[5], "");

    // Standing start: launch at 5200 in the interval 5000-5500 (1000 sub-steps of
    // 0.5 RPM, torque 0.02 a step); the row shows one increment less: 5199.5 and
    // 700 + 400 x 0.02 - 0.02; the distance is the rollout, -11.75 / 12 ft.
    const QString standing = Pad(F(5199.5, "0.0"), 7) + Pad(F(0, "0.00"), 8) + Pad(F(0, ".000"), 9) +
                             Pad(F(700 + 399 * 0.02, "0.0"), 8) + Pad(F(0, "0.0"), 8) + Pad(F(0, ".000"), 10) +
                             Pad(F(0, ".000"), 9) + Pad(F(0, ".0000"), 9) + Pad(F(-11.75 / 12, ".000"), 10) +
                             Pad(F(0, ".000"), 8);
    EXPECT_EQ(lines[6], standing);
    EXPECT_EQ(lines[6], " 5199.5    0.00     .000   708.0     0.0      .000     .000    .0000     -.979    .000");

    // The 5 MPH launch row: wheel force = overall ratio x the step's torque x
    // losses / radius (the torque column shows one increment less).
    const double eff = (1 - 6.5 / 100) * (1 - 6.0 / 100);
    const double force = 4.1 * 3.25 * (700 + 400 * 0.02) * eff / (13.75 / 12);
    EXPECT_TRUE(lines[7].startsWith(" 5199.5    5.00    7.335" + Pad(F(700 + 399 * 0.02, "0.0"), 8) +
                                    Pad(F(force, "0.0"), 8)))
        << lines[7].toStdString();

    // The rollout ends in the launch: its line, then time and distance from 0.
    const qsizetype rollout = lines.indexOf(QRegularExpression(
        "^>>>>--- RollOut Ends <-> 1/4 Mile Distance and ET Starts Now -- 0\\.\\d{5}\\^$"));
    ASSERT_GT(rollout, 6);
    EXPECT_TRUE(lines[rollout - 1].contains("      .000   3.0")) << "the row at 0 ft";

    // Shifts at 10000 RPM, the last table row: the header repeats after each.
    for (int g = 1; g <= 4; ++g) {
        const QString change = QStringLiteral(">>>>--- Gear Change %1 -> %2^").arg(g).arg(g + 1);
        const qsizetype at = lines.indexOf(change);
        ASSERT_GT(at, 0) << g;
        EXPECT_TRUE(lines[at - 1].startsWith("10000.0")) << "the shift row: " << lines[at - 1].toStdString();
        EXPECT_EQ(lines[at + 1], lines[2]);
        EXPECT_EQ(lines[at + 3], lines[4]);
        // The next gear starts at the RPM of the same speed in the new gear.
        const QStringList before = lines[at - 1].split(' ', Qt::SkipEmptyParts);
        const QStringList after = lines[at + 5].split(' ', Qt::SkipEmptyParts);
        const double ratios[5] = {3.25, 2.25, 1.25, 1.00, 0.87};
        EXPECT_NEAR(after[0].toDouble(), 10000 * ratios[g] / ratios[g - 1], 10) << g;
        EXPECT_NEAR(after[1].toDouble(), before[1].toDouble(), 0.02) << "speed carried over the shift";
        EXPECT_NEAR(after[7].toDouble(), before[7].toDouble() + 0.05, 0.01) << "shift time added";
    }

    // Timing marks: each recorded mark is a row at or just past its distance, and
    // the mark's time lies within that row's step.
    const std::vector<Row> rows = Rows_Of(r.Report);
    auto row_at = [&](double feet) {
        for (const Row& x : rows)
            if (x.fields.size() >= 10 && x.distance >= feet) return x;
        return Row{};
    };
    const std::pair<double, double> marks[] = {{60, r.ET60}, {330, r.ET330}, {660, r.ET8}, {1000, r.ET1000},
                                               {1320, r.ET}};
    for (auto [feet, et] : marks) {
        const Row x = row_at(feet);
        ASSERT_GT(x.distance, 0) << feet;
        EXPECT_LT(x.distance - feet, 16) << "the row that recorded the mark: " << x.text.toStdString();
        EXPECT_NEAR(et, x.time - (x.distance - feet) / x.velocity, 6e-4) << feet;
    }

    // The summary to the character.
    auto line_of = [&](const QString& start) {
        for (const QString& l : lines)
            if (l.startsWith(start)) return l;
        return QString();
    };
    EXPECT_EQ(line_of("60 Foot ET   = "), "60 Foot ET   = " + F(r.ET60, "0.0000"));
    EXPECT_EQ(line_of("330 Foot ET  = "), "330 Foot ET  = " + F(r.ET330, "0.0000"));
    EXPECT_EQ(line_of("1/8 Mile ET  = "), "1/8 Mile ET  = " + F(r.ET8, "0.0000"));
    EXPECT_EQ(line_of("1/8 Mile MPH = "), "1/8 Mile MPH = " + F((r.MPH8 + r.MPH_600) / 2, "0.0000"));
    EXPECT_EQ(line_of("1000 Foot ET = "), "1000 Foot ET = " + F(r.ET1000, "0.0000"));
    EXPECT_EQ(line_of("1/4 Mile ET  = "), "1/4 Mile ET  = " + F(r.ET, "0.0000"));
    EXPECT_EQ(line_of("1/4 Mile MPH = "), "1/4 Mile MPH = " + F((r.MPH_1320 + r.MPH_1290) / 2, "0.0000"));
    // Past 1325 ft: the final drive for the last step's RPM at the quarter-mile speed.
    const double suggested = r.RPM * 28.0 / (336.13524 * r.MPH_1320 * 0.87);
    EXPECT_EQ(line_of("Try Using Rear Gear Ratio = "), "Try Using Rear Gear Ratio = " + F(suggested, "0.0##"));
    EXPECT_GT(r.Distance, 2000);
    EXPECT_LT(r.Distance, 2640) << "no marker line";
    EXPECT_EQ(line_of("1/2 Mile"), "");
    EXPECT_TRUE(r.Messages.empty());
}

TEST(Acceleration_Run, ConstantTorqueFollowsClosedFormKinematics) {
    // One gear, constant torque, no drag, no losses, no rollout: the thrust and so
    // the acceleration are constant, v = a t and d = v^2 / (2 a).
    const double rpm[5] = {1000, 3000, 5000, 7000, 9000};
    const double torque[5] = {400, 400, 400, 400, 400};
    Acceleration_Inputs in;
    in.Table_RPM = rpm;
    in.Table_Torque = torque;
    in.Table_Count = 5;
    in.Rear_Gear_Ratio = 3.0;
    in.Trans_Ratios[0] = 1.0;
    in.Shift_RPM.fill(99999);
    in.Tire_Diameter = 26;
    in.Tire_Rolling_Radius = 13;
    in.Car_Weight = 3000;
    in.Coefficient_of_Mu = 2.0;  // limit 1500 / (1 - 0.3889) = 2454.5 lb, above the thrust
    in.Launch_RPM = 1000;
    in.Report_Header = QStringLiteral("HEADER\r\n");
    const Acceleration_Result r = Acceleration_Run::Run(in);
    ASSERT_FALSE(r.Refused);
    EXPECT_TRUE(r.Report.startsWith("HEADER\r\n                Acceleration"));

    const double thrust = 3.0 * 400 / (13.0 / 12);
    const double a = thrust / (3000 / 32.17405);
    const double mph_per_rpm = 13.0 / (3.0 * 168.06762);
    const double v_end = 9000 * mph_per_rpm * 1.4666666666666666;
    EXPECT_NEAR(r.Velocity, v_end, 1e-9);
    EXPECT_NEAR(r.Time, v_end / a, 1e-9);
    EXPECT_NEAR(r.Distance, v_end * v_end / (2 * a), 1e-6);
    // Marks are interpolated back at the step's speed: the quarter mile within a step.
    EXPECT_NEAR(r.ET60, std::sqrt(2 * 60 / a), 1e-3);
    EXPECT_NEAR(r.ET8, std::sqrt(2 * 660 / a), 1e-3);
    EXPECT_NEAR(r.ET, std::sqrt(2 * 1320 / a), 1e-3);
    // The eighth-mile speed is the speed of the step that passed 660 ft (5 RPM steps).
    const double mph8 = std::sqrt(2 * 660 * a) / 1.4666666666666666;
    EXPECT_GE(r.MPH8, mph8);
    EXPECT_LT(r.MPH8 - mph8, 5 * mph_per_rpm);
    // The car passes half a mile and one kilometre: their marker lines.
    ASSERT_GT(r.Distance, 3280.84);
    EXPECT_NEAR(r.Marker_ET[0], std::sqrt(2 * 2640 / a), 1e-3);
    EXPECT_NEAR(r.Marker_ET[1], std::sqrt(2 * 3280.84 / a), 1e-3);
    EXPECT_TRUE(r.Report.contains("\r\n1/2 Mile ET = " + F(r.Marker_ET[0], ".000") + " -- 1/2 Mile MPH = " +
                                  F(r.Marker_MPH[0], ".00") + "\r\n"));
    EXPECT_TRUE(r.Report.contains("\r\n1 KM ET = "));
    EXPECT_FALSE(r.Report.contains("1 Mile ET"));
    // Every row carries the constant acceleration in G's.
    for (const Row& x : Rows_Of(r.Report)) {
        if (x.fields.size() >= 10 && x.time > 0) {
            EXPECT_EQ(x.fields[9], F(a / 32.17405, ".000"));
        }
    }
}

namespace {

// A stage table with every stage off (gear 9, timed stages that never start).
Nitrous_Stage_Table Stages_Off() {
    Nitrous_Stage_Table t;
    for (size_t i = 0; i < 14; ++i) {
        t.Gear[i] = i < 7 ? 9 : 0;
        t.Stop[i] = 9999;
        t.Start[i] = 9999;
        t.Full[i] = 9999;
        t.Start_Pct[i] = 100;
        t.HP[i] = 150;
        t.Ramp[i] = Nitrous_Ramp(t.Start[i], t.Full[i], t.Start_Pct[i]);
    }
    return t;
}

// The gear of each row: the count of gear-change lines above it.
std::vector<std::pair<int, Row>> Rows_By_Gear(const QString& report) {
    std::vector<std::pair<int, Row>> out;
    int gear = 1;
    for (const QString& line : Lines(report)) {
        if (line.startsWith(">>>>--- Gear Change")) ++gear;
        const std::vector<Row> one = Rows_Of(line);
        if (!one.empty()) out.emplace_back(gear, one.front());
    }
    return out;
}

}  // namespace

TEST(Acceleration_Run, NitrousStagesSwitchOnByGearAndByTime) {
    Acceleration_Inputs in = Default_Car();
    in.Nitrous = true;
    in.Rear_Wheel_HP = true;
    in.Stages = Stages_Off();
    // Stage 2: 100 HP from the start of second gear, all at once.
    in.Stages.Gear[1] = 2;
    in.Stages.HP[1] = 100;
    in.Stages.Start[1] = 1;
    in.Stages.Full[1] = 1;
    in.Stages.Ramp[1] = Nitrous_Ramp(1, 1, 100);
    // Stage 8: 50 HP from 0.5 s to 2.0 s, starting at 50 % and full at 0.5 s: a ramp of 0.
    in.Stages.Stop[7] = 2.0;
    in.Stages.HP[7] = 50;
    in.Stages.Start[7] = 0.5;
    in.Stages.Full[7] = 0.5;
    in.Stages.Start_Pct[7] = 50;
    in.Stages.Ramp[7] = Nitrous_Ramp(0.5, 0.5, 50);
    EXPECT_EQ(in.Stages.Ramp[7], 0) << "full horsepower from the start";
    const Acceleration_Result r = Acceleration_Run::Run(in);
    const QStringList lines = Lines(r.Report);
    EXPECT_TRUE(lines[3].endsWith("ration  Nitrous^"));
    EXPECT_TRUE(lines[4].endsWith("in G's     HP  ^"));
    int checked = 0;
    for (const auto& [gear, row] : Rows_By_Gear(r.Report)) {
        if (row.fields.size() < 11) continue;
        // The step's nitrous is taken at the time before the step: allow one step's time.
        if (std::abs(row.time - 0.5) < 0.02 || std::abs(row.time - 2.0) < 0.02) continue;
        const double timed = row.time > 0.5 && row.time <= 2.0 ? 50 : 0;
        const double by_gear = gear >= 2 ? 100 : 0;
        EXPECT_EQ(row.fields[10], F(by_gear + timed, "0.00")) << gear << " " << row.text.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 40);

    // The same stages rated at the engine lose the drive line: a slower run.
    Acceleration_Inputs engine_rated = in;
    engine_rated.Rear_Wheel_HP = false;
    Acceleration_Inputs no_nitrous = in;
    no_nitrous.Nitrous = false;
    const double et_wheel = r.ET, et_engine = Acceleration_Run::Run(engine_rated).ET,
                 et_none = Acceleration_Run::Run(no_nitrous).ET;
    EXPECT_LT(et_wheel, et_engine);
    EXPECT_LT(et_engine, et_none);
}

TEST(Acceleration_Run, NitrousRampFromStartPercentToFull) {
    // One stage in first gear ramping from 50 % at 6000 RPM to 100 % at 7000 RPM.
    Acceleration_Inputs in = Default_Car();
    in.Nitrous = true;
    in.Rear_Wheel_HP = true;
    in.Stages = Stages_Off();
    in.Stages.Gear[0] = 1;
    in.Stages.HP[0] = 200;
    in.Stages.Start[0] = 6000;
    in.Stages.Full[0] = 7000;
    in.Stages.Start_Pct[0] = 50;
    in.Stages.Ramp[0] = Nitrous_Ramp(6000, 7000, 50);
    EXPECT_DOUBLE_EQ(in.Stages.Ramp[0], 20);
    const Acceleration_Result r = Acceleration_Run::Run(in);
    int checked = 0;
    for (const auto& [gear, row] : Rows_By_Gear(r.Report)) {
        if (gear != 1 || row.fields.size() < 11 || row.time <= 0) continue;
        // Interval ends show the RPM of the step: the stage's share there.
        const double rpm = row.rpm;
        if (rpm != 6000 && rpm != 6500 && rpm != 7500) continue;
        const double hp = rpm > 7000 ? 200 : ((rpm - 6000) / 20 + 50) / 100 * 200;
        EXPECT_EQ(row.fields[10], F(hp, "0.00")) << row.text.toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

TEST(Acceleration_Run, ThrottleStopCoastsOnceForItsTime) {
    Acceleration_Inputs in = Default_Car();
    in.Throttle_Stop = true;
    in.Throttle_Stop_RPM = 8000;
    in.Throttle_Stop_Time = 0.3;
    const Acceleration_Result r = Acceleration_Run::Run(in);
    const QStringList lines = Lines(r.Report);
    const qsizetype start = lines.indexOf(">>>>--- Throttle Stop Start");
    ASSERT_GT(start, 0);
    EXPECT_EQ(lines[start - 1], "");
    EXPECT_EQ(lines.count(">>>>--- Throttle Stop Start"), 1) << "once per run";
    EXPECT_EQ(lines[start + 3], "");
    EXPECT_EQ(lines[start + 4], ">>>>--- Throttle Stop End");
    EXPECT_EQ(lines[start + 5], "");
    const Row before = Rows_Of(lines[start + 1]).at(0), after = Rows_Of(lines[start + 2]).at(0);
    EXPECT_EQ(before.rpm, after.rpm) << "two rows at the same RPM";
    EXPECT_EQ(before.fields[0], "7998.8") << "the first step at 8000, shown one increment (1.25) less";
    EXPECT_EQ(before.fields[9], ".000") << "no acceleration in the row before the stop";
    EXPECT_NEAR(after.time - before.time, 0.3, 1e-4);
    EXPECT_NEAR(after.distance - before.distance, 0.3 * before.velocity, 2e-3);
    // The stop costs time.
    EXPECT_GT(r.ET, Acceleration_Run::Run(Default_Car()).ET + 0.1);
}

TEST(Acceleration_Run, HoodScoopRaisesPowerInGearOnly) {
    Acceleration_Inputs in = Default_Car();
    in.Hood_Scoop = true;
    const Acceleration_Result r = Acceleration_Run::Run(in);
    const Acceleration_Result plain = Acceleration_Run::Run(Default_Car());
    const QStringList lines = Lines(r.Report);
    EXPECT_TRUE(lines[3].endsWith(" Hood Scp^"));
    EXPECT_TRUE(lines[4].endsWith(" Pressure^"));
    const std::vector<Row> with = Rows_Of(r.Report), without = Rows_Of(plain.Report);
    ASSERT_GT(with.size(), 20u);
    // The launch rows (engine at 5199.5) carry the pressure but keep the plain run's times.
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_EQ(with[i].rpm, 5199.5);
        EXPECT_EQ(with[i].fields.mid(0, 10), without[i].fields.mid(0, 10)) << with[i].text.toStdString();
        const double d = 0.076501;
        if (i > 0) {
            EXPECT_NEAR(with[i].fields[10].toDouble(), d * with[i].velocity * with[i].velocity / 9266.1264, 2e-4);
        }
    }
    EXPECT_LT(r.ET, plain.ET) << "ram air in gear";
    // At 150 MPH (220 ft/s) the pressure is about 0.3996 psi.
    int checked = 0;
    for (const Row& x : with) {
        if (std::abs(x.velocity - 220) < 1) {
            EXPECT_NEAR(x.fields[10].toDouble(), 0.3996, 0.005);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(Acceleration_Run, RefusedInputs) {
    Acceleration_Inputs in = Default_Car();
    in.Coefficient_of_Mu = 108.0 / 21.0;
    Acceleration_Result r = Acceleration_Run::Run(in);
    EXPECT_TRUE(r.Refused);
    EXPECT_TRUE(r.Refusal.contains("Coefficient of Mu"));
    EXPECT_TRUE(r.Report.isEmpty());
    in.Coefficient_of_Mu = 5.14;
    EXPECT_FALSE(Acceleration_Run::Run(in).Refused);

    in = Default_Car();
    in.Table_Count = 1;
    EXPECT_TRUE(Acceleration_Run::Run(in).Refused);
    in = Default_Car();
    in.Trans_Ratios[0] = 0;
    EXPECT_TRUE(Acceleration_Run::Run(in).Refused) << "no first gear";
}

TEST(Acceleration_Run, BoundedCases) {
    // Rows that do not rise end the gear instead of stepping forever.
    const double flat_rpm[4] = {5000, 6000, 6000, 7000};
    const double torque[4] = {500, 500, 500, 500};
    Acceleration_Inputs in = Default_Car();
    in.Table_RPM = flat_rpm;
    in.Table_Torque = torque;
    in.Table_Count = 4;
    Acceleration_Result r = Acceleration_Run::Run(in);
    EXPECT_FALSE(r.Refused);
    EXPECT_GT(r.Rows, 3);

    // A higher ratio after the shift puts the engine above the table's last RPM:
    // the run ends at the shift, says so and lists first gear.
    in = Default_Car();
    in.Trans_Ratios[1] = 6.0;
    r = Acceleration_Run::Run(in);
    EXPECT_TRUE(r.Ended_At_Shift);
    EXPECT_TRUE(r.Report.contains("\r\n   RPM After Shift is Higher than any RPM in Table\r\n"));
    EXPECT_FALSE(r.Report.contains(">>>>--- Gear Change 1 -> 2^"));
    ASSERT_FALSE(r.Messages.empty());
    EXPECT_TRUE(r.Messages.back().startsWith("RPM After Shift from gear 1 to gear 2 is "));
    EXPECT_TRUE(Run_Message_Refuses(r.Messages.back()));
    EXPECT_GT(r.Rows, 10);

    // A launch far above any engine: the launch loop ends.
    const double high_rpm[2] = {1000, 1e6};
    in = Default_Car();
    in.Table_RPM = high_rpm;
    in.Table_Torque = torque;
    in.Table_Count = 2;
    in.Launch_RPM = 900000;
    r = Acceleration_Run::Run(in);
    EXPECT_FALSE(r.Refused);

    // A launch RPM at or above the table's last row: no launch, a message, the
    // rollout of 0 ends in the first step of first gear.
    in = Default_Car();
    in.Launch_RPM = 10000;
    in.RollOut = 0;
    r = Acceleration_Run::Run(in);
    ASSERT_EQ(r.Messages.size(), 2u);
    EXPECT_EQ(r.Messages[0], "Launch RPM to High -- Not Used");
    EXPECT_EQ(r.Messages[1], "Abnormal ET Reset -- Final ET MAY NOT be Correct");
    EXPECT_FALSE(r.Report.contains(" 5199.5 "));

    // Below the table: the launch starts at the first row.
    in = Default_Car();
    in.Launch_RPM = 3000;
    r = Acceleration_Run::Run(in);
    ASSERT_EQ(r.Messages.size(), 1u);
    EXPECT_EQ(r.Messages[0], "Launch RPM Lower than any RPM in table -- Not Used");
    EXPECT_TRUE(Lines(r.Report)[6].startsWith(" 4999.5    0.00")) << "1000 sub-steps of 0.5 RPM from 5000";

    // A rolling radius above half the diameter: the diameter becomes twice the radius.
    in = Default_Car();
    in.Tire_Rolling_Radius = 14;
    in.Tire_Diameter = 27;
    r = Acceleration_Run::Run(in);
    EXPECT_TRUE(r.Tire_Diameter_Changed);
    EXPECT_EQ(r.Tire_Diameter, 28);
    EXPECT_EQ(r.Messages.at(0),
              "Tire Rolling Radius is Greater Than Half of the Tire Diameter! Tire Diameter set to Radius * 2");

    // Wind direction above 359 is used as 359; 90 degrees is no head wind.
    in = Default_Car();
    in.Wind_Speed = 20;
    in.Wind_Direction = 400;
    r = Acceleration_Run::Run(in);
    EXPECT_TRUE(r.Wind_Direction_Capped);
    EXPECT_GT(r.ET, Acceleration_Run::Run(Default_Car()).ET);
    in.Wind_Direction = 90;
    EXPECT_NEAR(Acceleration_Run::Run(in).ET, Acceleration_Run::Run(Default_Car()).ET, 1e-9);
}

TEST(Acceleration_Run, ShortRunsAreCompletedByTheCoastDown) {
    // A table that ends early: the run stops short of the quarter mile, the rest is
    // extrapolated at constant speed and estimated coasting.
    Acceleration_Inputs in = Default_Car();
    in.Table_Count = 9;  // up to 9000 RPM
    in.Shift_RPM.fill(9000);
    in.Trans_Ratios[4] = 0;  // four gears
    const Acceleration_Result r = Acceleration_Run::Run(in);
    const QStringList lines = Lines(r.Report);
    const qsizetype cv = lines.indexOf("------- Calculated From Constant Velocity");
    const qsizetype da = lines.indexOf("------- Calculated From DeAcceleration");
    ASSERT_GT(cv, 0);
    const Row last = Rows_Of(lines[cv - 6]).at(0);  // before the 1/8-mile lines and a blank
    EXPECT_GT(last.distance, 660);
    EXPECT_LT(last.distance, 1000);
    EXPECT_NEAR(r.Distance, 1320, 1) << "the coast-down ends at the quarter mile";
    EXPECT_GT(da, cv);
    EXPECT_TRUE(lines[cv + 1].startsWith("1000 Foot ET = "));
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_TRUE(lines[lines.size() - 2].startsWith("1/4 Mile MPH = "));
    EXPECT_TRUE(lines[lines.size() - 4].startsWith("1000 Foot ET = "));
    // Coast rows: no RPM, speed falling, negative G's.
    const QString coast = lines[da + 6];
    EXPECT_TRUE(coast.startsWith("       ")) << coast.toStdString();
    EXPECT_TRUE(coast.contains(QRegularExpression("-\\.\\d{3}$"))) << coast.toStdString();
}

TEST(Acceleration_Run, FixedFieldsMatchTheGeneralFormatter) {
    const char* patterns[] = {"0.0", "0.00", ".000", ".0000", "0.0000", "0.00000", "0"};
    const int decimals[] = {1, 2, 3, 4, 4, 5, 0};
    const bool lead[] = {true, true, false, false, true, true, true};
    const double values[] = {0,      0.5,     -0.979166, 5199.5,   0.00049999, 0.0005, 0.00095, -0.00004,
                             1.2345, 2.675,   99.995,    -99.995,  123456.78,  1e14,   0.14096, 7236.2749,
                             9.9999, -0.0500, 1.0e-9,    3.0e-300, 42.125,     0.25,   2.5,     -2.5};
    for (size_t p = 0; p < std::size(patterns); ++p) {
        for (double v : values) {
            EXPECT_EQ(Fixed_Text(v, decimals[p], lead[p]),
                      rt::Format(v, QString::fromLatin1(patterns[p])).toStdString())
                << v << " " << patterns[p];
        }
    }
    // Values of every size, ties at each decimal included.
    uint64_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(seed >> 11) / double(1ULL << 53);
    };
    for (int i = 0; i < 4000; ++i) {
        const double magnitude = std::pow(10.0, std::floor(next() * 14) - 6);
        double v = (next() - 0.5) * magnitude;
        if (i % 4 == 0) v = std::round(v * 1000) / 1000 + 0.0005;  // a tie at the third decimal
        for (size_t p = 0; p < std::size(patterns); ++p) {
            ASSERT_EQ(Fixed_Text(v, decimals[p], lead[p]),
                      rt::Format(v, QString::fromLatin1(patterns[p])).toStdString())
                << v << " " << patterns[p];
        }
    }
    std::string s;
    Append_Fixed(s, 1.5, 2, true, 8, ',');
    EXPECT_EQ(s, "    1,50");
    s.clear();
    Append_Fixed(s, std::nan(""), 2, true, 5);
    EXPECT_EQ(s, "     ") << "not a number: an empty field";
}

TEST(Acceleration_Run, NoCarWeightEndsAtTheFirstStepWithItsMessage) {
    Acceleration_Inputs in = Default_Car();
    const QStringList whole = Lines(Acceleration_Run::Run(in).Report);
    for (const double weight : {0.0, -0.0}) {
        in.Car_Weight = weight;
        const Acceleration_Result r = Acceleration_Run::Run(in);
        ASSERT_FALSE(r.Refused);
        EXPECT_TRUE(r.Ended_By_Fault);
        EXPECT_EQ(r.Messages, std::vector<QString>{No_Mass_Message()});
        // The title, the column header and the standing start (the same as a run
        // with weight: nothing in them depends on the mass), then no further step.
        const QStringList l = Lines(r.Report);
        ASSERT_GE(l.size(), 7);
        for (int i = 0; i <= 6; ++i) EXPECT_EQ(l[i], whole[i]) << i;
        EXPECT_EQ(Rows_Of(r.Report).size(), 1u);
    }
    // Without a launch phase the first step in gear ends the run the same way.
    in.Launch_RPM = 20000;
    const Acceleration_Result r = Acceleration_Run::Run(in);
    EXPECT_EQ(r.Messages, (std::vector<QString>{"Launch RPM to High -- Not Used", No_Mass_Message()}));
    EXPECT_TRUE(Lines(r.Report)[0].contains("Acceleration and Top Speed Prediction Chart."));
}

}  // namespace test_acceleration_run
}  // namespace
