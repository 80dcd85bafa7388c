// The unit listings against published conversion factors and the figures of
// each quantity's worked examples.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>

#include "common/number_text.h"
#include "test_support.h"
#include "tools/unit_conversion.h"
#include "tools/unit_tables.h"

namespace {

using units::Convert;

// Calls Convert with an option number and a value, and checks the text listing that comes back.
// Lines cuts the text at CR LF, which leaves an empty last entry, and Value_Of searches those
// lines for a unit and reads the number before it. Whole lines are compared where the printed
// digits matter, parsed numbers with a tolerance where a conversion factor is tested. Complete
// tells whether the listing reached its end. The quantities come first, then the cases that cut a
// listing short, the number format, and the table of options.
QStringList Lines(const units::Listing& l) { return l.Text.split("\r\n"); }

// The number on the listing's line of `unit` (the line's text up to the unit).
double Value_Of(const units::Listing& l, const QString& unit) {
    for (const QString& line : Lines(l))
        if (line.endsWith(unit) && line.size() > unit.size() && !line.at(line.size() - unit.size() - 1).isLetter())
            return line.left(line.size() - unit.size()).toDouble();
    // A function that returns a value cannot use ASSERT, so the failure is recorded and NAN
    // returned; a comparison with NAN fails as well, whatever the tolerance.
    ADD_FAILURE() << "no line " << unit.toStdString() << " in\n" << l.Text.toStdString();
    return NAN;
}

class Unit_Listings : public Fresh_Program {};

TEST_F(Unit_Listings, PressureOfOnePSI) {
    // The option comes first and the value second; both are 1 here, option 1 being the PSI.
    const auto l = Convert(1, 1);
    ASSERT_TRUE(l.Complete);
    const QStringList lines = Lines(l);
    EXPECT_EQ(lines[0], "    Pressure");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "1.000000000  PSI - Pounds per Square Inch");
    // The numbers expected here take eleven characters, separator included, with the last digit
    // rounded: 6894.757293 has six decimals, 0.006894757 has nine. One atmosphere is 101325 Pa, so
    // the PSI gives 0.0680459639, shown as 0.068045964.
    for (const char* line : {"144.0000000  Pounds per Square Foot", "2.036020677  Inches of Mercury",
                             "0.006894757  megapascal", "6894.757293  pascal", "703.0890180  mm of Water",
                             "0.068045964  Atmospheres"})
        EXPECT_TRUE(lines.contains(line)) << line;
    EXPECT_EQ(lines.size(), 2 + 15 + 1);  // heading, blank, 15 units, after the last CR LF
    // Against published factors: 1 psi = 6.894757 kPa = 27.6807 inH2O = 68.9476 mbar.
    EXPECT_NEAR(Value_Of(l, "  kPa - kilopascal"), 6.894757, 1e-6);
    EXPECT_NEAR(Value_Of(l, "  Inches of Water"), 27.6807, 1e-4);
    EXPECT_NEAR(Value_Of(l, "  millibars"), 68.9476, 1e-3);
    // Against the definitions, to the last printed digit: a pound-force is
    // 0.45359237 kg x 9.80665 m/s^2, an inch 0.0254 m, a kilogram-force on a square
    // centimetre 0.45359237 / 6.4516 psi, a centimetre of mercury 1333.22387415 Pa.
    const double pascals_per_psi = 0.45359237 * 9.80665 / (0.0254 * 0.0254);
    // The number is parsed from printed text, so a tolerance has to leave room for the rounding of
    // the last digit. This value is shown with nine decimals, which can be off by 5e-10, hence
    // 1e-9.
    EXPECT_NEAR(Value_Of(l, "  kg/cm^2 - Kilograms per Square centimeter"), 0.45359237 / 6.4516, 1e-9);
    EXPECT_NEAR(Value_Of(l, "  cm (centimeter) of Mercury"), pascals_per_psi / 1333.22387415, 1e-8);
    // The way back, from the other unit to the PSI, tests the factors of options 5 and 6 as
    // inputs, which the two lines above do not reach.
    EXPECT_NEAR(Value_Of(Convert(5, 1), "  PSI - Pounds per Square Inch"), 1333.22387415 / pascals_per_psi, 1e-9);
    EXPECT_NEAR(Value_Of(Convert(6, 1), "  PSI - Pounds per Square Inch"), 6.4516 / 0.45359237, 1e-8);
}

// Units defined by one another list as their definitions, to the last digit
// shown: the pressures come from the pascal, the forces from the newton, the slug
// is a pound-force second squared per foot, the horsepower-hour 1980000 ft-lb.
TEST_F(Unit_Listings, DefinedEqualitiesHoldToTheLastDigit) {
    struct Case {
        int option;
        double value;
        const char* line;
    };
    // The values are chosen so that the result ends within the printed digits. A factor rounded to
    // nine or ten figures would show up here, for example as 99.99999997 where 100.0000000 is due.
    // Several pairs are tested both ways, such as options 61 and 32 for the horsepower-hour.
    const Case cases[] = {
        {45, 1, "100.0000000  kPa - kilopascal"},       // 1 bar = 100 kPa
        {45, 1, "1000.000000  millibars"},              // = 1000 mbar
        {45, 1, "100000.0000  pascal"},
        {3, 1, "10.00000000  millibars"},               // 1 kPa = 10 mbar
        {3, 100, "1.000000000  Bars"},
        {2, 1, "2.540000000  cm (centimeter) of Mercury"},  // 1 inHg = 2.54 cmHg
        {5, 2.54, "1.000000000  Inches of Mercury"},
        {33, 1013.25, "1.000000000  Atmospheres"},      // 1 atm = 1013.25 mbar
        {3, 101.325, "1.000000000  Atmospheres"},
        {6, 1, "98.06650000  kPa - kilopascal"},        // 1 kgf/cm^2 = 98.0665 kPa
        {6, 1, "10000.00000  kg/m^2"},
        {20, 1, "9.806650000  N"},                      // 1 kg-force = 9.80665 N
        {17, 1, "9.806650000  N-m"},
        {19, 4.4482216152605, "1.000000000  lb / Pound"},
        {20, 1, "0.068521766  Slugs"},                  // 1 slug = 14.593903 kg
        {61, 1, "1980000.000  ft-lb"},                  // 1 HP-hr = 1980000 ft-lb
        {32, 1980000, "1.000000000  HP-hr"},
        {15, 1, "1.355817948  N-m"},
        {58, 9.80665, "1.000000000  G's"},
    };
    for (const Case& c : cases) {
        const auto l = Convert(c.option, c.value);
        ASSERT_TRUE(l.Complete) << c.option;
        // contains on a string list compares whole entries, so the expected text has to match the
        // number from its first digit and the unit to its end.
        EXPECT_TRUE(Lines(l).contains(QString::fromLatin1(c.line))) << c.line << " in\n" << l.Text.toStdString();
    }
}

TEST_F(Unit_Listings, EveryPressureUnitComesBackToItself) {
    struct Case {
        int option;
        const char* unit;
    };
    const Case cases[] = {{2, "  Inches of Mercury"}, {3, "  kPa - kilopascal"}, {4, "  Inches of Water"},
                          {5, "  cm (centimeter) of Mercury"}, {6, "  kg/cm^2 - Kilograms per Square centimeter"},
                          {33, "  millibars"}, {43, "  mm of Water"}};
    // Reading a unit back from its own listing shows that the factor in and the factor out cancel;
    // 7.5 would come back changed if the two disagreed.
    for (const Case& c : cases) EXPECT_NEAR(Value_Of(Convert(c.option, 7.5), c.unit), 7.5, 1e-8) << c.option;
    const auto bars = Convert(45, 1);
    // An exact comparison is possible because the text 1000.000000 parses to exactly 1000.
    EXPECT_EQ(Value_Of(bars, "  millibars"), 1000);
    EXPECT_TRUE(Lines(bars).contains("1.000000000  Bars"));
}

TEST_F(Unit_Listings, LengthOfSixtyMiles) {
    const auto l = Convert(25, 60);
    ASSERT_TRUE(l.Complete);
    const QStringList lines = Lines(l);
    EXPECT_EQ(lines[0], "    Lenght");
    // The same number is listed as a length and as a speed per hour: 60 miles are 316800 feet, and
    // 316800 / 3600 gives 88 feet per second. The last three lines show the decimals giving way as
    // the whole part grows: two decimals, then the bare separator after ten digits, then eleven
    // digits with no room for it.
    for (const char* line : {"316800.0000  Feet", "52.13857451  Knots / Nautical Mile", "88.00000000  Feet per Second",
                             "26.82240000  Meters per Second", "96560640.00  MM / Millimeter",
                             "3801600000.  Mils", "96560640000  Micrometer"})
        EXPECT_TRUE(lines.contains(line)) << line;
    // The speeds follow a blank line and their sub-heading.
    const int sub = int(lines.indexOf("    As Speed / Velocity"));
    // indexOf gives -1 when the sub-heading is missing; the test has to stop before lines are
    // indexed from it.
    ASSERT_GT(sub, 0);
    EXPECT_EQ(lines[sub - 1], "");
    EXPECT_TRUE(lines[sub - 2].endsWith("  Knots / Nautical Mile"));
    EXPECT_TRUE(lines[sub + 1].endsWith("  Feet per Minute"));
    EXPECT_NEAR(Value_Of(l, "  km / KiloMeter"), 96.56064, 1e-9);
}

TEST_F(Unit_Listings, LengthUnitsAgainstPublishedFactors) {
    EXPECT_EQ(Value_Of(Convert(39, 1), "  Feet"), 1);
    EXPECT_TRUE(Lines(Convert(39, 1)).contains("1.000000000  Feet"));
    // 36 km taken as 36 km per hour: 36000 m / 3600 s is 10 m/s.
    EXPECT_EQ(Value_Of(Convert(26, 36), "  Meters per Second"), 10);
    // The tolerance can be far below the last printed digit where the true value ends within the
    // printed digits, as 25.4 does.
    EXPECT_NEAR(Value_Of(Convert(11, 1), "  MM / Millimeter"), 25.4, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(40, 1), "  Inches"), 39.37007874, 1e-8);
    EXPECT_NEAR(Value_Of(Convert(47, 30.48), "  Feet"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(10, 25400), "  Inches"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(46, 1000), "  Inches"), 1, 1e-12);
    // The international nautical mile is 1852 m, the mile 1609.344 m.
    EXPECT_NEAR(Value_Of(Convert(27, 1), "  km / KiloMeter"), 1.852, 1e-9);
    EXPECT_NEAR(Value_Of(Convert(25, 1), "  Knots / Nautical Mile"), 1609.344 / 1852, 1e-9);
    // Option 9 is the millimetre, and one millimetre is ten million angstroms.
    EXPECT_NEAR(Value_Of(Convert(9, 1), "  Angstrom"), 10000000, 1e-3);
}

TEST_F(Unit_Listings, VolumeForceWeight) {
    const auto cc = Convert(12, 1000);
    EXPECT_NEAR(Value_Of(cc, "  Cubic Inches"), 61.023744, 1e-6);
    EXPECT_NEAR(Value_Of(cc, "  Liters"), 1, 1e-12);
    // The US gallon is 231 cubic inches (3.785411784 litres) of 128 fluid ounces,
    // the imperial gallon 4.54609 litres.
    EXPECT_NEAR(Value_Of(cc, "  Fluid Ounces"), 1000 / 16.387064 / (231.0 / 128), 1e-7);  // 33.814
    EXPECT_NEAR(Value_Of(Convert(14, 128), "  Fluid Gallons"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(14, 128), "  Cubic Inches"), 231, 1e-8);
    // 231 cubic inches / 128 ounces is 1.8046875, which fits the printed digits whole.
    EXPECT_NEAR(Value_Of(Convert(14, 1), "  Cubic Inches"), 1.8046875, 1e-9);
    EXPECT_NEAR(Value_Of(Convert(14, 128), "  Imperial Gallons"), 3.785411784 / 4.54609, 1e-9);
    EXPECT_NEAR(Value_Of(Convert(13, 231), "  Liters"), 3.785411784, 1e-8);
    EXPECT_NEAR(Value_Of(Convert(13, 1), "  Cubic CentiMeters"), 16.387064, 1e-6);

    // The heading says Force, but these are moments: 100 ft-lb are 1200 in-lb, and 100 x 0.3048 x
    // 0.45359237 gives 13.82549543 m-kg.
    const QStringList ft_lb = Lines(Convert(15, 100));
    for (const char* line : {"    Force", "1200.000000  in-lb", "100.0000000  ft-lb", "135.5817948  N-m",
                             "13.82549543  m-kg"})
        EXPECT_TRUE(ft_lb.contains(line)) << line;
    EXPECT_NEAR(Value_Of(Convert(62, 12), "  ft-lb"), 1, 1e-12);
    // The input is cut to eight figures, so the result falls about 4e-8 short of 1 and needs the
    // wider tolerance.
    EXPECT_NEAR(Value_Of(Convert(16, 1.3558179), "  ft-lb"), 1, 1e-6);
    EXPECT_NEAR(Value_Of(Convert(17, 1), "  N-m"), 9.80665, 1e-12);

    const QStringList kg = Lines(Convert(20, 1));
    for (const char* line : {"    Weight", "2.204622622  lb / Pound", "1.000000000  kg / KiloGram",
                             "0.001000000  Metric Ton", "0.068521766  Slugs"})
        EXPECT_TRUE(kg.contains(line)) << line;
    EXPECT_NEAR(Value_Of(Convert(18, 1), "  Grain"), 7000, 1e-9);
    // The pound is 0.45359237 kg, the ounce a sixteenth of it (28.349523125 g).
    EXPECT_NEAR(Value_Of(Convert(22, 453.59237), "  lb / Pound"), 1, 1e-9);
    EXPECT_NEAR(Value_Of(Convert(20, 1), "  Gram"), 1000, 1e-9);
    EXPECT_NEAR(Value_Of(Convert(21, 1), "  Gram"), 28.349523125, 1e-8);
    EXPECT_NEAR(Value_Of(Convert(18, 1), "  kg / KiloGram"), 0.45359237, 1e-9);
    EXPECT_NEAR(Value_Of(Convert(44, 1000), "  Gram"), 1, 1e-12);
    // One pound-force in newtons is 0.45359237 x 9.80665 = 4.4482216152605, so the newton is
    // listed here by the weight it holds.
    EXPECT_NEAR(Value_Of(Convert(19, 4.4482216152605), "  lb / Pound"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(21, 16), "  lb / Pound"), 1, 1e-12);
}

TEST_F(Unit_Listings, EnergyGasFlowAreaDensityAcceleration) {
    const QStringList hp_hr = Lines(Convert(61, 1));
    for (const char* line : {"    Energy", "1.000000000  HP-hr"}) EXPECT_TRUE(hp_hr.contains(line)) << line;
    // The horsepower is 550 ft lbf/s: 550 x 0.3048 m x 0.45359237 kg x 9.80665 m/s^2 = 745.699872 W.
    const double watts_per_hp = 550 * 0.3048 * 0.45359237 * 9.80665;
    EXPECT_NEAR(Value_Of(Convert(61, 1), "  W-hr"), watts_per_hp, 1e-7);
    // A watt-hour is 3600 J. The result, 2684519.538, has room for three decimals, so 1e-3 is as
    // close as the text allows; the watt-hours above have seven decimals and take 1e-7.
    EXPECT_NEAR(Value_Of(Convert(61, 1), "  Joules"), watts_per_hp * 3600, 1e-3);
    EXPECT_NEAR(Value_Of(Convert(61, 1), "  BTU"), watts_per_hp * 3600 / 1055.05585262, 1e-6);
    // The thermochemical calorie is 4.184 J.
    EXPECT_NEAR(Value_Of(Convert(30, 1), "  Joules"), 4.184, 1e-9);
    EXPECT_NEAR(Value_Of(Convert(31, 4184), "  K-Calories"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(29, 1), "  Joules"), 3600000, 1e-6);
    EXPECT_NEAR(Value_Of(Convert(29, 1), "  KW-hr"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(28, 1), "  Joules"), 1055.05585262, 1e-6);  // the IT BTU
    EXPECT_NEAR(Value_Of(Convert(30, 1000), "  K-Calories"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(32, 1), "  Joules"), 0.3048 * 0.45359237 * 9.80665, 1e-9);

    const auto cfm = Convert(34, 100);
    const QStringList flow = Lines(cfm);
    // 100 cubic feet a minute are 100 / 60 a second and 100 x 1728 cubic inches a minute. The mass
    // flow rests on a fixed gas density: 56.2205 g/s over 0.0471947 cubic metres a second is about
    // 1191.2 g per cubic metre.
    for (const char* line : {"    Gas Flow", "1.666666667  CFS (ft^3/s)", "172800.0000  CI/Min", "2831.684659  LPM",
                             "0.047194744  Meters^3/Sec", "56.22050630  Grams/Sec"})
        EXPECT_TRUE(flow.contains(line)) << line;
    EXPECT_NEAR(Value_Of(Convert(36, 28.31684659), "  CFM"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(35, 1728), "  CFM"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(37, 28316.84659), "  CFM"), 1, 1e-9);
    // Option 0 is a valid option, so zero cannot stand for no choice.
    EXPECT_NEAR(Value_Of(Convert(0, 1), "  CFM"), 2118.88, 0.01);  // 1 m^3/s = 2118.88 CFM
    EXPECT_NEAR(Value_Of(Convert(38, 56.22050606), "  CFM"), 100, 1e-6);

    const QStringList sq_in = Lines(Convert(49, 1));
    // The circle is the one of equal area: its diameter is the root of 4 x area / pi, 1.128379167
    // for one square inch, and 25.4 times that in mm.
    for (const char* line : {"    Area", "6.451600000  Sq CM", "645.1600000  Sq mm", "0.000645160  Sq M",
                             "1.128379167  Circle Diameter Inches", "28.66083084  Circle Diameter mm"})
        EXPECT_TRUE(sq_in.contains(line)) << line;
    EXPECT_NEAR(Value_Of(Convert(48, 1), "  Sq In"), 144, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(50, 6.4516), "  Sq In"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(51, 645.16), "  Sq In"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(52, 1), "  Sq Ft"), 10.7639, 1e-4);

    const QStringList kg_m3 = Lines(Convert(53, 1000));
    // A pound per cubic foot is 0.45359237 kg / 0.3048^3 m^3 = 16.01846337 kg/m^3.
    const double kg_m3_per_lb_ft3 = 0.45359237 / (0.3048 * 0.3048 * 0.3048);
    EXPECT_NEAR(Value_Of(Convert(53, 1000), "  lb/ft^3"), 1000 / kg_m3_per_lb_ft3, 1e-8);
    EXPECT_NEAR(Value_Of(Convert(55, 1), "  kg/m^3"), kg_m3_per_lb_ft3, 1e-8);
    EXPECT_TRUE(kg_m3.contains("1000000000.  millig/m^3"));
    EXPECT_NEAR(Value_Of(Convert(54, 1), "  kg/m^3"), 1000, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(56, 1), "  g/cm^3"), 27.6799, 1e-4);  // 1 lb/in^3 = 27.68 g/cm^3
    // The input is the density found above for 1000 kg/m^3, about 62.428 lb/ft^3, so this closes
    // the round trip with option 53.
    EXPECT_NEAR(Value_Of(Convert(55, 1000 / kg_m3_per_lb_ft3), "  kg/m^3"), 1000, 1e-7);

    // The input is a little above standard gravity on purpose: 32.17405 / 32.17404856 is
    // 1.000000045, so a gravity rounded to 32.17405 would list as 1.000000000 and fail.
    const QStringList g = Lines(Convert(57, 32.17405));
    EXPECT_TRUE(g.contains("    Acceleration"));
    EXPECT_TRUE(g.contains("9.806650440  M/s^2"));
    EXPECT_TRUE(g.contains("1.000000045  G's"));  // standard gravity is 32.17404856 ft/s^2
    EXPECT_NEAR(Value_Of(Convert(63, 12), "  ft/s^2"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(58, 0.3048), "  ft/s^2"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(59, 30.48), "  ft/s^2"), 1, 1e-12);
    EXPECT_NEAR(Value_Of(Convert(60, 304.8), "  ft/s^2"), 1, 1e-12);
    // The time unit is squared, so the factor is 60 x 60 and not 60.
    EXPECT_NEAR(Value_Of(Convert(57, 1), "  ft/min^2"), 3600, 1e-9);
}

TEST_F(Unit_Listings, NegativeAreaStopsAtTheCircle) {
    // The circle lines need the root of the area, which a negative number does not have. The
    // listing stops there: the lines already written stay in Text and Complete turns false.
    for (int option : {48, 49, 50, 51, 52}) {
        const auto l = Convert(option, -1);
        EXPECT_FALSE(l.Complete) << option;
        // The line end is part of the search and case counts, so the Sq mm line cannot pass for Sq
        // M.
        EXPECT_TRUE(l.Text.contains("  Sq M\r\n")) << option;
        EXPECT_FALSE(l.Text.contains("Circle")) << option;
    }
    // Zero has a root, so it is the smallest area that lists in full.
    EXPECT_TRUE(Convert(49, 0).Complete);
}

TEST_F(Unit_Listings, TemperaturesAndTheVacuumPair) {
    // The whole text is compared because the order of the lines changes with the option, and these
    // listings have no heading. 100 Celsius are 373.15 Kelvin and 212 Fahrenheit, and 212 + 459.67
    // gives the Rankine.
    EXPECT_EQ(Convert(units::Option_Celsius, 100).Text,
              "373.1500000  Kelvin\r\n671.6700000  Rankine\r\n100.0000000  Celsius\r\n212.0000000  Fahrenheit\r\n");
    // The two scales meet at -40. The minus sign takes one of the eleven characters, so seven
    // decimals are left instead of eight.
    EXPECT_EQ(Convert(units::Option_Fahrenheit, -40).Text,
              "419.6700000  Rankine\r\n233.1500000  Kelvin\r\n-40.0000000  Fahrenheit\r\n-40.0000000  Celsius\r\n");
    EXPECT_EQ(Convert(units::Option_Rankine, 491.67).Text,
              "491.6700000  Rankine\r\n273.1500000  Kelvin\r\n0.000000000  Celsius\r\n32.00000000  Fahrenheit\r\n");
    EXPECT_EQ(Convert(units::Option_Kelvin, 373.15).Text,
              "671.6700000  Rankine\r\n373.1500000  Kelvin\r\n212.0000000  Fahrenheit\r\n100.0000000  Celsius\r\n");
    // Vacuum is counted down from one atmosphere: 14.695949 PSI less 10 inches of mercury,
    // 4.911542 PSI, leaves 9.784407. The next line goes back from that result.
    EXPECT_EQ(Convert(units::Option_Inches_Of_Vacuum, 10).Text, "9.784407301  Absolute PSI\r\n");
    EXPECT_EQ(Convert(units::Option_Absolute_PSI, 9.784407301).Text, "10.00000000  Inches of Vacuum\r\n");
    EXPECT_TRUE(Convert(units::Option_Absolute_PSI, 9.784408).Complete);
}

TEST_F(Unit_Listings, LongNumbersKeepTheirWholePart) {
    // Ten whole digits end with the separator; twelve show the whole part alone.
    EXPECT_TRUE(Lines(Convert(49, 1234567890)).contains("1234567890.  Sq In"));
    EXPECT_TRUE(Lines(Convert(49, 123456789012)).contains("123456789012  Sq In"));
}

TEST_F(Unit_Listings, DecimalCommaWritesCommas) {
    Use_Decimal_Comma(true);
    // Just the separator differs from the listing with a point; the digits and the width are the
    // same.
    EXPECT_TRUE(Lines(Convert(15, 100)).contains("135,5817948  N-m"));
}

TEST_F(Unit_Listings, ResultsBeyondADoubleStopTheListing) {
    // 1e306 mm would be 1e312 nanometres, past the largest double of about 1.8e308, so the listing
    // ends before an infinite number is written.
    const auto l = Convert(9, 1e306);  // nanometres overflow
    EXPECT_FALSE(l.Complete);
    EXPECT_FALSE(l.Text.contains("inf"));
    // The options run from 0 to 63, so 64 is the first number outside; it gives an incomplete
    // listing.
    EXPECT_FALSE(Convert(64, 1).Complete);  // no such option
    EXPECT_FALSE(units::Is_Unit_Option(64));
}

TEST_F(Unit_Listings, EveryOptionButtonHasItsConversion) {
    int count = 0;
    // Entries returns the start of its table and sets count to its length; count means nothing
    // before this call.
    const units::Unit_Entry* e = units::Entries(count);
    EXPECT_EQ(count, 64 - 6);  // four temperatures and the vacuum pair are worked out apart
    for (int option = 0; option < 64; ++option) {
        EXPECT_TRUE(units::Is_Unit_Option(option)) << option;
        // Asking by option number also covers the six that have no entry in the table, so a gap in
        // either place fails here.
        EXPECT_TRUE(Convert(option, 2.5).Complete) << option;
    }
    // Compares each pair of entries once. Two entries with the same option would leave one of them
    // out of reach or make the choice depend on their order.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j) EXPECT_NE(e[i].Option, e[j].Option);
}

}  // namespace
