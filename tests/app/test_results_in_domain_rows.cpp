// The presses that showed, held or saved a figure outside its box's domain, or
// failed without a word, one row each: the window opened by its menu command (in
// US or metric units), the texts typed, the button pressed, and what the press
// leaves: the boxes (a result it cannot give left empty, an input box other
// buttons read keeping its text), the shared values that keep their figures, the
// message that says once what to change, and the line File > Write then saves.
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "airflow/analysis/cam_port_analysis.h"
#include "airflow/air_fuel_window.h"
#include "common/number_text.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "paramfile/param_file.h"
#include "poweradders/blower_window.h"
#include "test_support.h"
#include "tools/weather_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"
#include "window_presses.h"

namespace {
namespace results_in_domain_rows {

using window_presses::Window;

// A box of the window and the text typed into it ("309": the number of 309 digits).
struct Typed {
    const char* box;
    int index;
    const char* text;
};

class Row_Press;

struct Row {
    const char* name;
    const char* command;
    rt::Form& (*window)();
    bool metric;
    std::vector<Typed> typed;
    const char* button;
    int button_index;
    // The message the press says, once; nullptr: none.
    const char* message;
    // Boxes that keep the text they had before the press (inputs other buttons
    // read), boxes left empty, and boxes that show a figure.
    std::vector<const char*> keep;
    std::vector<const char*> empty;
    std::vector<std::pair<const char*, const char*>> shows;
    // Shared values that keep the figures they held before the press, each with
    // the input box it is read from (nullptr: none), whose figure it may take.
    std::vector<std::pair<double Shared_Values::*, const char*>> held;
    // A parameter-file key whose line File > Write saves as it did before the press.
    const char* saved = nullptr;
    std::function<void(Row_Press&)> more = {};  // further checks
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class Row_Press : public window_presses::Window_Presses, public ::testing::WithParamInterface<Row> {
public:
    template <class W>
    W* Find(const char* name, int index = -1) {
        return index < 0 ? rt::Control<W>(form, QString::fromLatin1(name))
                         : rt::Control_Element<W>(form, QString::fromLatin1(name), index);
    }
    QString Text_Of(const char* name) {
        rt::TextBox* b = Find<rt::TextBox>(name);
        return b ? b->Text() : QStringLiteral("(no box)");
    }
    // The figure File > Write saves for a key now.
    QString Saved(const char* key) {
        const QString path = dir.filePath(QStringLiteral("row.prm"));
        const std::optional<QString> fault = pf::Write_Parameter_File(path);
        EXPECT_FALSE(fault.has_value());
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("(no file)");
        for (const QString& line : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")))
            if (line.startsWith(QLatin1String(key) + QStringLiteral(" = ")))
                return line.mid(int(qstrlen(key)) + 3).trimmed();
        return QStringLiteral("(no line)");
    }
};

QString Text_For(const char* t) {
    return QLatin1String(t) == QLatin1String("309") ? window_presses::Vast_Text() : QString::fromLatin1(t);
}

TEST_P(Row_Press, SaysOnceAndKeepsWhatItCannotCompute) {
    const Row& r = GetParam();
    Open(r.command, r.window, {}, r.metric);
    ASSERT_NE(form, nullptr);
    for (const Typed& t : r.typed) {
        rt::TextBox* box = Find<rt::TextBox>(t.box, t.index);
        ASSERT_NE(box, nullptr) << t.box;
        ::Typed(box, Text_For(t.text));  // as the user types it
    }
    std::vector<QString> kept;
    for (const char* k : r.keep) kept.push_back(Text_Of(k));
    const QString saved_before = r.saved ? Saved(r.saved) : QString();
    const Shared_Values before = Shared;
    rt::CommandButton* b = Find<rt::CommandButton>(r.button, r.button_index);
    ASSERT_NE(b, nullptr) << r.button;
    rt::Script().Start();
    Press(b);
    const QStringList messages = rt::Script().Messages();
    if (r.message) {
        EXPECT_EQ(messages, QStringList{QString::fromLatin1(r.message)});
    } else if (!r.more) {
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    }
    for (size_t i = 0; i < r.keep.size(); ++i) EXPECT_EQ(Text_Of(r.keep[i]), kept[i]) << r.keep[i];
    for (const char* e : r.empty) EXPECT_EQ(Text_Of(e), QString()) << e;
    for (const auto& [box, text] : r.shows) EXPECT_EQ(Text_Of(box), QString::fromLatin1(text)) << box;
    for (const auto& held : r.held) {
        const char* box = held.second;
        const QString box_text = box ? Text_Of(box) : QString();
        double shown = std::nan("");
        if (box) rt::Set(shown, [&] { return Num(box_text); });
        EXPECT_TRUE(Shared.*held.first == before.*held.first || Shared.*held.first == shown)
            << (box ? box : "") << " holds " << Shared.*held.first;
    }
    if (r.saved) {
        EXPECT_EQ(Saved(r.saved), saved_before) << r.saved;
    }
    if (r.more) r.more(*this);
}

using S = Shared_Values;
const Row Rows[] = {
    // 1. Compression gauge, "DCR -> Comp Ratio": no ratio above 1 gives a dynamic
    // ratio not above 1; the ratio held and saved keeps its figure.
    {"GaugeRatioOfDynamicZero", "CompGauge", &Window<Form12>, false, {{"Text45", -1, "0"}}, "Command7", -1,
     "Dynamic CR must be greater than 1", {"Text17"}, {}, {}, {{&S::Compression_Ratio, nullptr}}, "Compression Ratio"},
    {"GaugeRatioOfDynamicHalf", "CompGauge", &Window<Form12>, false, {{"Text45", -1, "0.5"}}, "Command7", -1,
     "Dynamic CR must be greater than 1", {"Text17"}, {}, {}, {{&S::Compression_Ratio, nullptr}}, {}},
    {"GaugeRatioOfDynamicTiny", "CompGauge", &Window<Form12>, true, {{"Text45", -1, "0.000000001"}}, "Command7", -1,
     "Dynamic CR must be greater than 1", {"Text17"}, {}, {}, {{&S::Compression_Ratio, nullptr}}, {}},
    // The defaults: (7.432 - 1) x 3.25 / x + 1 at 95.5 degrees, 13.27068.
    {"GaugeRatioOfDynamicDefaults", "CompGauge", &Window<Form12>, false, {}, "Command7", -1, nullptr, {}, {},
     {{"Text17", "13.27068"}}, {}, {}},
    {"GaugeIntakeCloseOfDynamicZero", "CompGauge", &Window<Form12>, false, {{"Text45", -1, "0"}}, "Command1", -1,
     "Dynamic CR must be greater than 1", {"Text36"}, {"Text8", "Text7", "Text11"}, {}, {{&S::Intake_Close, nullptr}}, {}},
    // 5. Compression gauge: a barometer of 0 or a humidity that leaves no dry air.
    {"GaugeDOSBarometerZero", "CompGauge", &Window<Form12>, false, {{"Text30", -1, "0"}}, "Command8", -1,
     "Barometric Pressure must be greater than the Vapor Pressure", {"Text35", "Text45"}, {"Text5"}, {},
     {{&S::Compression_Gauge, "Text35"}}, {}},
    {"GaugeBarometerZero", "CompGauge", &Window<Form12>, false, {{"Text30", -1, "0"}}, "Command18", -1,
     "Barometric Pressure must be greater than 0", {"Text35", "Text45"}, {"Text5"}, {}, {{&S::Compression_Gauge, "Text35"}}, {}},
    {"GaugeDOSHumidityHuge", "CompGauge", &Window<Form12>, false, {{"Text32", -1, "999999999"}}, "Command8", -1,
     "Barometric Pressure must be greater than the Vapor Pressure", {"Text35"}, {"Text5"}, {},
     {{&S::Compression_Gauge, "Text35"}}, {}},
    // 2. Compression-ratio window.
    {"CRTotalOfRatioHalf", "CompRatio", &Window<Form1CR>, false, {{"Text17", -1, "0.5"}}, "Command12", -1,
     "Comp Ratio must be greater than 1", {"Text21"}, {}, {}, {{&S::Total_Vol, nullptr}}, {}},
    {"CRChamberOfRatioHalf", "CompRatio", &Window<Form1CR>, false, {{"Text17", -1, "0.5"}}, "Command11", -1,
     "Comp Ratio must be greater than 1", {"Text15"}, {}, {}, {{&S::Comb_Chamber_Vol, nullptr}, {&S::Total_Vol, nullptr}}, {}},
    {"CRTotalOfBoreZero", "CompRatio", &Window<Form1CR>, false, {{"Text1", -1, "0"}}, "Command12", -1,
     "Bore and Stroke must be greater than 0", {"Text21"}, {"Text4"}, {}, {{&S::Total_Vol, nullptr}}, {}},
    // 13.5 on the 40.84 ci cylinder: 669.259 / 12.5, 53.54073.
    {"CRTotalOfDefaults", "CompRatio", &Window<Form1CR>, false,
     {{"Text1", -1, "4.000"}, {"Text3", -1, "3.25"}, {"Text17", -1, "13.5"}}, "Command12", -1, nullptr, {}, {},
     {{"Text21", "53.54073"}}, {}, {}},
    {"CRHPIncreaseOfNewRatioTiny", "CompRatio", &Window<Form1CR>, false,
     {{"Text29", -1, "0.000000001"}, {"Text27", -1, "500"}}, "Command17", -1, "New CR must be greater than 1", {},
     {"Text28"}, {}, {{&S::Horse_Power_Increase, nullptr}}, {}},
    {"CRRatioOfBoreTiny", "CompRatio", &Window<Form1CR>, false, {{"Text1", -1, "0.000000001"}}, "Command10", -1,
     "Bore and Stroke must be greater than 0", {"Text20", "Text17", "Text21"}, {}, {},
     {{&S::Top_Land_Diameter, "Text20"}, {&S::Compression_Ratio, "Text17"}}, {}},
    // 3. Displacement: a rod the crank cannot turn lists no position.
    {"PistonTravelTableRodShort", "CubicInch", &Window<Form1>, false, {{"Text4", -1, "1.0"}}, "Command21", -1,
     "Rod Length must be greater than half the Stroke plus the Wrist Pin Offset", {}, {}, {}, {}, {}},
    {"PistonVelocityTableOffset", "CubicInch", &Window<Form1>, false, {{"Text32", -1, "4.1"}}, "Command20", -1,
     "Rod Length must be greater than half the Stroke plus the Wrist Pin Offset", {}, {}, {}, {}, {}},
    {"DegreeWheelTableRodShort", "CubicInch", &Window<Form1>, true, {{"Text4", -1, "1.0"}}, "Command19", -1,
     "Rod Length must be greater than half the Stroke plus the Wrist Pin Offset", {}, {}, {}, {}, {}},
    // 9. Crankpin forces beyond every figure of an RPM of 309 digits name the RPM.
    {"CrankpinForceRPM309", "CubicInch", &Window<Form1>, false, {{"Text5", -1, "309"}}, "Command17", -1,
     "Engine RPM is too large: enter a smaller Engine RPM",
     {}, {}, {}, {}, {}},
    // 6. Two-stroke port timing.
    {"PortTimingDynamicOfRatioZero", "SRKVAL", &Window<Form18>, false, {{"Text20", -1, "0"}}, "Command8", -1,
     "Compression Ratio must be greater than 1", {"Text21"}, {"Text31", "Text30"}, {},
     {{&S::Total_Vol, nullptr}, {&S::Dynamic_Compression_Ratio, nullptr}}, {}},
    {"PortTimingDynamicOfRatioHalf", "SRKVAL", &Window<Form18>, false, {{"Text20", -1, "0.5"}}, "Command8", -1,
     "Compression Ratio must be greater than 1", {}, {"Text31"}, {}, {{&S::Total_Vol, nullptr}}, {}},
    {"PortTimingDynamicOfRatioOne", "SRKVAL", &Window<Form18>, false, {{"Text20", -1, "1"}}, "Command8", -1,
     "Compression Ratio must be greater than 1", {}, {"Text31"}, {}, {{&S::Total_Vol, nullptr}}, {}},
    {"PortTimingRatioOfDynamicZero", "SRKVAL", &Window<Form18>, false, {{"Text21", -1, "0"}}, "Command9", -1,
     "Dynamic Comp Ratio must be greater than 1", {"Text20"}, {}, {}, {{&S::Compression_Ratio, nullptr}}, {}},
    {"PortTimingD2OfRatioZero", "SRKVAL", &Window<Form18>, false, {{"Text20", -1, "0"}}, "Command10", -1,
     "Compression Ratio must be greater than 1", {"Text48"}, {}, {}, {{&S::Two_S_Exhaust_Distance, nullptr}}, {}},
    {"PortTimingDurationOfRPMZero", "SRKVAL", &Window<Form18>, false, {{"Text5", -1, "0"}}, "Command2", -1,
     "Engine RPM must be greater than 0", {"Text47"}, {"Text2", "Text6"}, {}, {{&S::Two_S_Exhaust_Degrees, nullptr}}, {}},
    {"PortTimingBlowdownOfRPMZero", "SRKVAL", &Window<Form18>, false, {{"Text5", -1, "0"}}, "Command7", -1,
     "Engine RPM must be greater than 0", {}, {"Text17", "Text18", "Text19"}, {}, {}, {}},
    // With deck clearance 0: 4.9172 from 10.1 and 1.399 on the 3.25 stroke.
    {"PortTimingDynamicOfDefaults", "SRKVAL", &Window<Form18>, false,
     {{"Text1", -1, "4.000"}, {"Text3", -1, "3.25"}, {"Text20", -1, "10.1"}, {"Text48", -1, "1.399"}, {"Text10", -1, "0"}},
     "Command8", -1, nullptr,
     {}, {}, {{"Text21", "4.9172"}}, {}, {}},
    // 7. Blowers.
    {"BlowerICDensityBarometerTiny", "Blowers", &Window<Form14>, false,
     {{"Text30", -1, "0.000000001"}, {"Text4", -1, "0"}}, "Command15", -1,
     "Pressure Loss must be less than the Blower Pressure plus the Barometric Pressure, and the Inlet and Outlet "
     "Temperatures above absolute zero",
     {}, {"Text1"}, {}, {}, {}},
    {"BlowerICDensityLossHuge", "Blowers", &Window<Form14>, false, {{"Text9", -1, "999999999"}, {"Text4", -1, "7.5"}},
     "Command15", -1,
     "Pressure Loss must be less than the Blower Pressure plus the Barometric Pressure, and the Inlet and Outlet "
     "Temperatures above absolute zero",
     {}, {"Text1"}, {}, {}, {}},
    {"BlowerBoostOfEffectiveZero", "Blowers", &Window<Form14>, false, {{"Text13", -1, "0.0"}, {"Text17", -1, "9.5"}},
     "Command9", -1, "Effective CR must be greater than 1", {"Text4"}, {}, {}, {{&S::Blower_Pressure, nullptr}},
     "Blower Pressure"},
    {"BlowerBoostOfRatio309Metric", "Blowers", &Window<Form14>, true, {{"Text13", -1, "309"}, {"Text17", -1, "9.5"}},
     "Command9", -1, nullptr, {"Text4"}, {}, {}, {{&S::Blower_Pressure, nullptr}}, "Blower Pressure"},
    // A ratio of 309 digits makes the effective one a full vacuum: no boost, in
    // metric units as in US ones, and the file keeps the boost held. The press
    // names the ratio of 309 digits.
    {"BlowerBoostOfRatio309MetricVacuum", "Blowers", &Window<Form14>, true,
     {{"Text13", -1, "12.5"}, {"Text17", -1, "309"}}, "Command9", -1,
     "Comp Ratio is too large: enter a smaller Comp Ratio", {"Text4"}, {}, {},
     {{&S::Blower_Pressure, nullptr}}, "Blower Pressure"},
    // 12.5 and 9.5: (12.5 / 9.5 - 1) x 14.6959 psi.
    {"BlowerBoostOfRatios", "Blowers", &Window<Form14>, false, {{"Text13", -1, "12.5"}, {"Text17", -1, "9.5"}},
     "Command9", -1, nullptr, {}, {}, {{"Text4", "4.640826"}}, {}, {}},
    // 8. Air/fuel port calculator: corner arcs larger than the port leave no area.
    {"PortCSAHeightTiny", "AIRFUEL", &Window<Form4>, false, {{"Text109", -1, "0.000000001"}}, "CommandF10", 0,
     "Port Width and Port Height must be greater than 0, and the Arcs small enough to leave a Port CSA", {},
     {"Text100"}, {}, {}, {}},
    // The Mach panel's "RPM" with a Mach number of 0 keeps the program's RPM.
    {"MachRPMOfMachZero", "AIRFUEL", &Window<Form4>, false, {{"Text56", -1, "0"}}, "CommandF7", 1,
     "Mach Number must be greater than 0", {"Text2"}, {}, {}, {{&S::RPM, nullptr}}, {}},
    // A search that reaches no figure keeps the lift, diameter or RPM the other
    // buttons read, box and value.
    {"MachLiftOfMachTen", "AIRFUEL", &Window<Form4>, false, {{"Text56", -1, "10"}}, "CommandF7", 2,
     "No Valve Lift up to 100 Inches gives this Mach Number: change the Mach Number, Bore, Stroke, Valve Diameter or "
     "RPM.",
     {"Text55"}, {}, {}, {{&S::Valve_Lift, nullptr}}, "Mach Valve Lift"},
    {"MachDiameterOfMachTen", "AIRFUEL", &Window<Form4>, false, {{"Text56", -1, "10"}}, "CommandF7", 3,
     "No Valve Diameter up to 100 Inches gives this Mach Number: change the Mach Number, Bore, Stroke, Valve Lift or "
     "RPM.",
     {"Text54"}, {}, {}, {{&S::Mach_Valve_Diameter, nullptr}}, {}},
    {"MachRPMOfBoreZero", "AIRFUEL", &Window<Form4>, false, {{"Text52", -1, "0"}}, "CommandF7", 1,
     "Bore must be greater than 0",
     {"Text2"}, {}, {}, {{&S::RPM, nullptr}}, {}},
    // EFI sizing with no injectors keeps the injector size the pressure and
    // horsepower buttons read; the figures that follow from a new size are empty.
    {"EFIInjectorSizeOfNoInjectors", "AIRFUEL", &Window<Form4>, false, {{"Text14", -1, "0"}}, "CommandF3", 0,
     "Number of Injector, Duty Cycle and the Air/Fuel Ratio must be greater than 0: Injector Size lbs/hr is kept.",
     {"Text6"}, {"Text28"}, {}, {{&S::Lbs_Hour, nullptr}}, {}},
    {"EFIInjectorSize2OfNoInjectors", "AIRFUEL", &Window<Form4>, false, {{"Text14", -1, "0"}}, "CommandF3", 8,
     "Engine Size, RPM, Volumetric Efficiency, Number of Injector, Duty Cycle and the Air/Fuel Ratio must be greater "
     "than 0: Injector Size lbs/hr is kept.",
     {"Text6"}, {"Text28"}, {}, {{&S::Lbs_Hour, nullptr}}, {}},
    {"EFIMaxHPOfNoBSFC", "AIRFUEL", &Window<Form4>, false, {{"Text10", -1, "0"}}, "CommandF3", 1,
     "BSFC must be greater than 0", {"Text3"}, {}, {},
     {{&S::Horse_Power, nullptr}}, {}},
    {"EFIPulseWidthOfRPMZero", "AIRFUEL", &Window<Form4>, false, {{"Text2", -1, "0"}}, "CommandF3", 6,
     "RPM must be greater than 0",
     {"Text41"}, {}, {}, {{&S::Pulse_Width, nullptr}}, {}},
    // 9. Failed steps that say what to change.
    {"SplitTimesWeight309", "ET_MPH", &Window<Form3>, false, {{"Text2", -1, "309"}}, "Command4", -1,
     "Vehicle Weight plus Driver is too large: the Split Times give no Horsepower.", {}, {}, {}, {}, {}},
    {"TopSpeedHPOfMPH309", "ACCELERATION", &Window<Form13>, false, {{"Text1", -1, "309"}}, "Command17", -1,
     "Aerodynamic and Roll Resistance HP Loss are beyond every figure: lower the MPH, the Coefficient of Drag, the "
     "Frontal Area or the Vehicle Weight plus Driver.",
     {}, {"Text63", "Text81", "Text82"}, {}, {}, {}},
    {"TopSpeedHPLossesOfHundred", "ACCELERATION", &Window<Form13>, false, {{"Text28", -1, "94"}}, "Command17", -1,
     "% Rear End Power Loss and the first gear's Power Loss must add up to less than 100", {}, {"Text81", "Text82"},
     {}, {}, {}},
    {"JetReportRod309", "WEATHER", &Window<Form7>, false, {{"Text21", -1, "309"}}, "Command12", -1,
     "Metering Rod Size is too large: enter a smaller Metering Rod Size", {}, {}, {}, {}, {}},
    {"DynoSheetVE309", "AIRFUEL", &Window<Form4>, false, {{"Text11", -1, "309"}}, "Command123", -1,
     "Volumetric Efficiency is too large: enter it as a fraction, such as .85", {}, {}, {}, {}, {}},
    {"AccelerationTireRadius309", "ACCELERATION", &Window<Form13>, false, {{"Text49", -1, "309"}}, "Command25", -1,
     nullptr, {"Text21"}, {}, {}, {}, {}, [](Row_Press& p) {
         EXPECT_TRUE(rt::Script().Messages().contains(
             "Tire Rolling Radius is Greater Than Half of the Tire Diameter and too large to double! Tire Diameter is "
             "kept -- enter a smaller Tire Rolling Radius."))
             << rt::Script().Messages().join('|').toStdString();
         for (const QString& m : rt::Script().Messages()) EXPECT_FALSE(m.contains("set to Radius * 2"));
         (void)p;
     }},
    // Metric "Avg Rate Acc" takes the track size in metres: 100.584 m in
    // 4.1 s is 330 ft in 4.1 s, 2 x 100.584 / 4.1^2 / 9.80665 g.
    {"AverageAccelerationMetres", "GEAR", &Window<Form5>, true, {{"Text31", -1, "100.584"}, {"Text32", -1, "4.1"}},
     "Command19", -1, nullptr, {}, {}, {{"Text33", "1.22031"}}, {}, {}},
    {"AverageAccelerationFeet", "GEAR", &Window<Form5>, false, {{"Text31", -1, "330"}, {"Text32", -1, "4.1"}},
     "Command19", -1, nullptr, {}, {}, {{"Text33", "1.22031"}}, {}, {}},
};

std::string Row_Name(const ::testing::TestParamInfo<Row>& i) { return i.param.name; }

INSTANTIATE_TEST_SUITE_P(EachRow, Row_Press, ::testing::ValuesIn(Rows), Row_Name);

// 2. A bore too small to show its volumes changes no input for good: the next
// "C&R" with the bore back gives the ratio of the design texts.
TEST_F(Row_Press, ABoreTooSmallLeavesTheRingLandForTheNextRatio) {
    Open("CompRatio", &Window<Form1CR>);
    Form1CR& w = rt::the<Form1CR>();
    Press(w.Command10);
    const QString ratio = w.Text17->Text();
    EXPECT_EQ(ratio, "14.18917");
    ::Typed(w.Text1, window_presses::Tiny_Text());
    Press(w.Command10);
    EXPECT_EQ(w.Text20->Text(), "3.965");
    ::Typed(w.Text1, QStringLiteral("4.000"));
    rt::Script().Start();
    Press(w.Command10);
    EXPECT_EQ(w.Text17->Text(), ratio);
}

// 4. The port time-area table with a lift of 0 in the cam table: no velocity or
// depression through no opening, the averages of the rows with a figure, and
// every field apart from the one before it.
TEST(Port_Time_Area_Rows, NoVelocityThroughNoOpening) {
    analysis::Mode_One_Input in;
    const double lifts[16] = {.008, .050, .100, .150, .200, .250, .300, .350, .400, .450, 0, .600, .700, .800, .900, 1.0};
    const double durations[16] = {288, 235, 210, 190, 175, 155, 135, 115, 95, 85, 70, 58, 44, 30, 22, 5};
    for (size_t i = 0; i < 16; ++i) {
        in.Lift[i] = lifts[i];
        in.Duration[i] = durations[i];
    }
    in.Throat_CSA = 2.5;
    in.Cylinder_Volume = 669.2592;
    const analysis::Mode_One_Result r = analysis::Mode_One_Table(in);
    int closed = 0;
    double sum = 0;
    int counted = 0;
    for (const analysis::Mode_One_Row& row : r.Rows) {
        if (row.Lift <= 0) {
            ++closed;
            EXPECT_TRUE(std::isnan(row.Curtain_Velocity)) << row.Lift;
            EXPECT_TRUE(std::isnan(row.Depression_DC1)) << row.Lift;
            EXPECT_TRUE(std::isnan(row.Depression_User)) << row.Lift;
        } else {
            ASSERT_TRUE(std::isfinite(row.Depression_DC1)) << row.Lift;
            EXPECT_NEAR(row.Curtain_Velocity, row.Piston_Flow / (2.02 * 3.14159265358979 * row.Lift) * 2.4,
                        1e-9 * std::fabs(row.Curtain_Velocity));
            sum += row.Depression_DC1;
            ++counted;
        }
    }
    EXPECT_GT(closed, 0);
    ASSERT_TRUE(r.Average_DC1.has_value());
    EXPECT_NEAR(*r.Average_DC1, sum / counted, 1e-12 * sum);
    for (const QString& line : r.Report.split(QStringLiteral("\r\n")))
        EXPECT_FALSE(window_presses::Figures_Touch(line)) << line.toStdString();
    // Lifts of a billionth: velocities of millions of feet a second, each field
    // still apart from the one before it, the averages too.
    for (size_t i = 0; i < 16; ++i) in.Lift[i] = 0.000000001 * double(i + 1);
    const analysis::Mode_One_Result tiny = analysis::Mode_One_Table(in);
    for (const QString& line : tiny.Report.split(QStringLiteral("\r\n")))
        EXPECT_FALSE(window_presses::Figures_Touch(line)) << line.toStdString();
    EXPECT_TRUE(tiny.Report.contains(QStringLiteral("Average")));
}

}  // namespace results_in_domain_rows
}  // namespace
