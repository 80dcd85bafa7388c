// The unit tables: slots, entries, chains and listing lines of every quantity.
#include "tools/unit_tables.h"

#include <cstddef>
#include <iterator>

#include "common/unit_factors.h"

namespace units {
namespace {

// Turns a typed value into the units of its quantity by constant data alone, with no conversion
// code per unit. An option's entry list puts the value, scaled where needed, into numbered slots;
// for most quantities a shared chain derives the remaining slots, and the listing lines scale
// slots into the figures shown. Slot numbers have meaning only within one quantity, so its
// entries, chain and lines must agree on them. Assignments stand in dependency order: a slot is
// read only after something earlier has filled it. Callers reach the table by option number
// through Entry_Of_Option, or whole through Entries.
constexpr int V = From_Value;
// A step is data, an operator character with its factor, and a list of steps applies from left to
// right: {M(1000), D(3600)} takes 1.852 to 1852 and then to 0.514444.
constexpr Step M(double k) { return {'*', k}; }
constexpr Step D(double k) { return {'/', k}; }
// Going from an area to a diameter is no scaling by a constant, so the 0 only fills the factor
// field.
constexpr Step Circle() { return {'c', 0}; }

// N is deduced from the array, so the count follows when an assignment is added or removed. The
// result points at the array instead of holding its elements, so pass only arrays that live as
// long as the table, as the namespace-level ones here do.
template <std::size_t N>
constexpr Assign_List List(const Assign (&a)[N]) {
    return {a, int(N)};
}
// For quantities whose entry lists already fill every slot their lines read, which leaves nothing
// to derive.
constexpr Assign_List None{};

// The program's exact factors: every pressure from the pascal, every force from
// the newton, energies from the foot-pound-force.
using namespace factor;

// ---------------------------------------------------------------- pressure
// Slots: 0 PSI, 1 inches of mercury, 2 kPa, 3 inches of water, 4 cm of mercury,
// 5 kg/cm^2, 6 millibars, 7 mm of water.
constexpr double cm_Mercury_Per_PSI = CM_Mercury_Per_PSI;  // 5.1714925...
constexpr double Kg_cm2_Per_PSI = Pascals_Per_PSI / Pascals_Per_Kg_Per_CM2;
// Everything starts from slot 0, so each pressure entry list must leave PSI filled. Slots 6 and 7
// are built on slots 1 and 3 and must stay after them: 1 PSI gives 27.68067 inches of water in
// slot 3, then 27.68067 * 25.4 = 703.089 mm in slot 7.
constexpr Assign Pressure_Chain[] = {
    {1, 0, {D(PSI_Per_Inch_Mercury)}},  {2, 0, {M(KPa_Per_PSI)}},    {3, 0, {M(27.68067)}},
    {4, 0, {M(cm_Mercury_Per_PSI)}},    {5, 0, {M(Kg_cm2_Per_PSI)}},
    {6, 1, {M(Millibar_Per_Inch_Mercury)}}, {7, 3, {M(25.4)}},
};
// A line names the slot it starts from and the steps to its own unit; without steps the slot is
// the figure. A unit needs a slot only if other assignments or an option use it, so feet of water
// is just slot 3 over 12: 2.306723 for 1 PSI.
constexpr Listing_Line Pressure_Lines[] = {
    {"  PSI - Pounds per Square Inch", 0},
    {"  Pounds per Square Foot", 0, {M(144)}},
    {"  Inches of Mercury", 1},
    {"  megapascal", 2, {D(1000)}},
    {"  kPa - kilopascal", 2},
    {"  pascal", 2, {M(1000)}},
    {"  mm of Water", 7},
    {"  Inches of Water", 3},
    {"  Feet of Water", 3, {D(12)}},
    {"  cm (centimeter) of Mercury", 4},
    {"  kg/cm^2 - Kilograms per Square centimeter", 5},
    {"  kg/m^2", 5, {M(10000)}},
    {"  millibars", 6},
    {"  Bars", 6, {D(1000)}},
    {"  Atmospheres", 0, {D(PSI_Per_Atmosphere)}},
};
// The line count comes from the array and follows its edits. The 0 and the null pointer stand
// where Length gives the position and text of a second heading; pressure has none.
constexpr Category Pressure{"Pressure", "    Pressure", Pressure_Lines, int(std::size(Pressure_Lines)), 0, nullptr};

constexpr Assign P_PSI[] = {{0, V}};
// The way back to PSI uses the constant that Pressure_Chain divides by, so the two directions
// cancel up to rounding. Change a factor in one direction only and the typed figure would no
// longer agree with its own line.
constexpr Assign P_Mercury[] = {{1, V}, {0, 1, {M(PSI_Per_Inch_Mercury)}}};
constexpr Assign P_kPa[] = {{2, V}, {0, 2, {D(KPa_Per_PSI)}}};
constexpr Assign P_Water[] = {{3, V}, {0, 3, {D(27.68067)}}};
constexpr Assign P_cm_Mercury[] = {{4, V}, {0, 4, {D(cm_Mercury_Per_PSI)}}};
constexpr Assign P_kg_cm2[] = {{5, V}, {0, 5, {D(Kg_cm2_Per_PSI)}}};
// Millibars are tied to inches of mercury, not directly to PSI, so the path is 6, 1, 0, the
// reverse of the chain: 1000 millibars give about 29.53 inches and then about 14.504 PSI.
constexpr Assign P_Millibars[] = {
    {6, V}, {1, 6, {D(Millibar_Per_Inch_Mercury)}}, {0, 1, {M(PSI_Per_Inch_Mercury)}}};
// Bars have no slot of their own; they enter as millibars, and the Bars line divides slot 6 by
// 1000 again.
constexpr Assign P_Bars[] = {
    {6, V, {M(1000)}}, {1, 6, {D(Millibar_Per_Inch_Mercury)}}, {0, 1, {M(PSI_Per_Inch_Mercury)}}};
constexpr Assign P_mm_Water[] = {{7, V}, {3, 7, {D(25.4)}}, {0, 3, {D(27.68067)}}};

// ---------------------------------------------------------------- length
// Slots: 0 millimetres, 1 microns, 2 inches, 3 miles, 4 kilometres,
// 5 nautical miles, 7 feet.
constexpr double Nautical_Miles_Per_Mile = 1609.344 / 1852;
// For options that lead to inches. Feet must come before miles, and miles before kilometres and
// nautical miles: 63360 inches give 5280 feet, 1 mile and 1.609344 km.
constexpr Assign Inch_Chain[] = {
    {0, 2, {M(25.4)}}, {1, 2, {M(25400)}},    {7, 2, {D(12)}},
    {3, 7, {D(5280)}}, {4, 3, {M(1.609344)}}, {5, 3, {M(Nautical_Miles_Per_Mile)}},
};
// The same slots reached from miles, for the long units, whose entry lists end in slot 3. Here
// feet come straight from miles, and inches must follow feet because millimetres and microns are
// both taken from inches.
constexpr Assign Mile_Chain[] = {
    {4, 3, {M(1.609344)}}, {5, 3, {M(Nautical_Miles_Per_Mile)}}, {7, 3, {M(5280)}},
    {2, 7, {M(12)}},       {0, 2, {M(25.4)}},     {1, 2, {M(25400)}},
};
// The order of the lines matters beyond looks: the last three are the speeds, and Length marks
// where they start by position. For 1 nautical mile slot 4 holds 1.852 km, which gives 1852 / 3600
// = 0.514444 metres per second.
constexpr Listing_Line Length_Lines[] = {
    {"  Angstrom", 1, {M(10000)}},
    {"  MilliMicrons", 1, {M(1000)}},
    {"  Microns", 1},
    {"  Nanometer", 0, {M(1000000)}},
    {"  Micrometer", 0, {M(1000)}},
    {"  MM / Millimeter", 0},
    {"  CM / Centimeter", 0, {D(10)}},
    {"  DM / Decimeter", 0, {D(100)}},
    {"  Meter", 4, {M(1000)}},
    {"  DM / Dekameter", 4, {M(100)}},
    {"  km / KiloMeter", 4},
    {"  Mils", 2, {M(1000)}},
    {"  Inches", 2},
    {"  Feet", 7},
    {"  Yards", 7, {D(3)}},
    {"  Fathoms", 7, {D(6)}},
    {"  Rods", 7, {D(16.5)}},
    {"  Furlong", 7, {D(660)}},
    {"  Miles", 3},
    {"  Knots / Nautical Mile", 5},
    // The length covered in one hour, as a speed.
    {"  Feet per Minute", 7, {D(60)}},
    {"  Feet per Second", 7, {D(3600)}},
    {"  Meters per Second", 4, {M(1000), D(3600)}},
};
// 20 is the zero-based position of "Feet per Minute", the first line under the speed heading.
// Adding or removing a length line above it means changing this number too, or the heading lands
// in the wrong place.
constexpr Category Length{"Length", "    Lenght", Length_Lines, int(std::size(Length_Lines)), 20,
                          "    As Speed / Velocity"};

constexpr Assign L_MM[] = {{0, V}, {2, 0, {D(25.4)}}};
// Centimetres have no slot, so they enter as millimetres. Slot 2 must be filled as well, since
// Inch_Chain reads inches: 2.54 cm give 25.4 mm and 1 inch.
constexpr Assign L_CM[] = {{0, V, {M(10)}}, {2, 0, {D(25.4)}}};
constexpr Assign L_Meters[] = {{0, V, {M(1000)}}, {2, 0, {D(25.4)}}};
constexpr Assign L_Microns[] = {{1, V}, {2, 1, {D(25400)}}};
constexpr Assign L_Mils[] = {{2, V, {D(1000)}}};
constexpr Assign L_Inches[] = {{2, V}};
constexpr Assign L_Feet[] = {{7, V}, {2, 7, {M(12)}}};
constexpr Assign L_Miles[] = {{3, V}};
constexpr Assign L_Kilometers[] = {{4, V}, {3, 4, {D(1.609344)}}};
// Divides by the factor the chain multiplies by: 1 nautical mile gives 1.150779 miles, from which
// Mile_Chain gets 1.852 km.
constexpr Assign L_Knots[] = {{5, V}, {3, 5, {D(Nautical_Miles_Per_Mile)}}};

// ---------------------------------------------------------------- volume
// Slots: 0 cubic centimetres, 1 cubic inches, 2 US fluid ounces.
// The US gallon is 231 cubic inches of 128 fluid ounces; the imperial gallon is
// 4.54609 litres, the US gallon 3.785411784.
constexpr double Cubic_Inches_Per_Ounce = 231.0 / 128;
// Both gallons are in litres, so the ratio is about 0.832674 imperial gallons to one US gallon.
constexpr double Imperial_Gallons_Per_US_Gallon = 3.785411784 / 4.54609;
// The fluid measures all start from US ounces. The imperial line first divides by 128 to get US
// gallons, then applies the ratio: 128 ounces give 1 and then 0.832674.
constexpr Listing_Line Volume_Lines[] = {
    {"  Cubic MilliMeters", 0, {M(1000)}},
    {"  Cubic CentiMeters", 0},
    {"  Liters", 0, {D(1000)}},
    {"  Cubic Meters (m^3)", 0, {D(1000000)}},
    {"  Cubic Inches", 1},
    {"  Cubic Feet", 1, {D(1728)}},
    {"  Cubic Yards", 1, {D(46656)}},
    {"  Fluid Ounces", 2},
    {"  Fluid Cups", 2, {D(8)}},
    {"  Fluid Pints", 2, {D(16)}},
    {"  Fluid Quarts", 2, {D(32)}},
    {"  Fluid Gallons", 2, {D(128)}},
    {"  Imperial Gallons", 2, {D(128), M(Imperial_Gallons_Per_US_Gallon)}},
};
constexpr Category Volume{"Volume", "    Volumes", Volume_Lines, int(std::size(Volume_Lines)), 0, nullptr};

constexpr Assign V_CC[] = {{0, V}, {1, V, {D(CC_Per_Cubic_Inch)}}, {2, 1, {D(Cubic_Inches_Per_Ounce)}}};
constexpr Assign V_Cubic_Inches[] = {{1, V}, {0, V, {M(CC_Per_Cubic_Inch)}}, {2, 1, {D(Cubic_Inches_Per_Ounce)}}};
constexpr Assign V_Ounces[] = {{2, V}, {1, V, {M(Cubic_Inches_Per_Ounce)}}, {0, 1, {M(CC_Per_Cubic_Inch)}}};

// ---------------------------------------------------------------- force (torque units)
// Slots: 0 foot-pounds, 1 newton-metres, 2 metre-kilograms.
constexpr double Nm_Per_Ft_Lb = NM_Per_Foot_Pound;
constexpr double Ft_Lb_Per_Nm = 1 / NM_Per_Foot_Pound;
constexpr Listing_Line Force_Lines[] = {
    {"  in-lb", 0, {M(12)}},
    {"  ft-lb", 0},
    {"  N-m", 1},
    {"  m-kg", 2},
};
constexpr Category Force{"Force", "    Force", Force_Lines, int(std::size(Force_Lines)), 0, nullptr};

constexpr Assign F_Ft_Lb[] = {{0, V}, {1, 0, {M(Nm_Per_Ft_Lb)}}, {2, 1, {D(Newtons_Per_Kg_Force)}}};
// Inch-pounds enter as foot-pounds, and the rest follows from slot 0: 12 in-lb give 1 ft-lb, about
// 1.355818 N-m and about 0.138255 m-kg. There is no chain to fill a slot left out here.
constexpr Assign F_In_Lb[] = {{0, V, {D(12)}}, {1, 0, {M(Nm_Per_Ft_Lb)}}, {2, 1, {D(Newtons_Per_Kg_Force)}}};
constexpr Assign F_Nm[] = {{1, V}, {0, 1, {M(Ft_Lb_Per_Nm)}}, {2, 1, {D(Newtons_Per_Kg_Force)}}};
constexpr Assign F_M_Kg[] = {{2, V}, {1, 2, {M(Newtons_Per_Kg_Force)}}, {0, 1, {M(Ft_Lb_Per_Nm)}}};

// ---------------------------------------------------------------- weight
// Slots: 0 pounds, 1 newtons, 2 kilograms, 3 ounces, 4 grams.
constexpr double Grams_Per_Ounce = Kg_Per_Pound * 1000 / 16;  // 28.349523125
// Starts from pounds, which every weight entry list therefore fills. Grams are built on ounces, so
// slot 3 must precede slot 4: 1 pound gives 16 ounces and then 453.59237 grams.
constexpr Assign Pound_Chain[] = {
    {1, 0, {M(Newtons_Per_Pound)}}, {2, 0, {M(Kg_Per_Pound)}}, {3, 0, {M(16)}}, {4, 3, {M(Grams_Per_Ounce)}},
};
// Grains come from ounces through the 7000 grains of a pound: 1 ounce gives 1 / 16 * 7000 = 437.5.
constexpr Listing_Line Weight_Lines[] = {
    {"  Grain", 3, {D(16), M(7000)}},
    {"  oz / Ounce", 3},
    {"  lb / Pound", 0},
    {"  Tons", 0, {D(2000)}},
    {"  N", 1},
    {"  MilliGram", 4, {M(1000)}},
    {"  Gram", 4},
    {"  kg / KiloGram", 2},
    {"  Metric Ton", 2, {D(1000)}},
    {"  Slugs", 2, {D(Kg_Per_Slug)}},
};
constexpr Category Weight{"Weight", "    Weight", Weight_Lines, int(std::size(Weight_Lines)), 0, nullptr};

constexpr Assign W_Lb[] = {{0, V}};
constexpr Assign W_Newton[] = {{1, V}, {0, 1, {D(Newtons_Per_Pound)}}};
constexpr Assign W_Kg[] = {{2, V}, {0, 2, {D(Kg_Per_Pound)}}};
constexpr Assign W_Ounces[] = {{3, V}, {0, 3, {D(16)}}};
constexpr Assign W_Grams[] = {{4, V}, {3, 4, {D(Grams_Per_Ounce)}}, {0, 3, {D(16)}}};
constexpr Assign W_Milligrams[] = {{4, V, {D(1000)}}, {3, 4, {D(Grams_Per_Ounce)}}, {0, 3, {D(16)}}};

// ---------------------------------------------------------------- energy
// Slots: 0 BTU, 1 foot-pounds, 2 kilowatt-hours, 3 calories, 4 joules.
// The mechanical horsepower is 550 foot-pounds-force per second (745.699872 W), so
// a horsepower-hour is 1980000 foot-pounds; the calorie is the thermochemical one.
constexpr Assign Joule_Chain[] = {
    {0, 4, {D(Joules_Per_BTU)}}, {1, 4, {D(Joules_Per_Foot_Pound)}}, {2, 4, {D(3600000)}},
    {3, 4, {D(Joules_Per_Calorie)}},
};
constexpr Listing_Line Energy_Lines[] = {
    {"  BTU", 0},
    {"  ft-lb", 1},
    {"  W-hr", 2, {M(1000)}},
    {"  KW-hr", 2},
    {"  Calories", 3},
    {"  K-Calories", 3, {D(1000)}},
    {"  Joules", 4},
    {"  M-Joules", 4, {D(1000000)}},
    {"  HP-hr", 4, {D(Joules_Per_HP_Hour)}},
};
constexpr Category Energy{"Energy", "    Energy", Energy_Lines, int(std::size(Energy_Lines)), 0, nullptr};

// Joule_Chain reads only slot 4, so every energy entry list has to end with joules filled,
// whatever unit was typed.
constexpr Assign E_BTU[] = {{0, V}, {4, 0, {M(Joules_Per_BTU)}}};
constexpr Assign E_Ft_Lb[] = {{1, V}, {4, 1, {M(Joules_Per_Foot_Pound)}}};
constexpr Assign E_KW_Hr[] = {{2, V}, {4, 2, {M(3600000)}}};
constexpr Assign E_Joules[] = {{4, V}};
constexpr Assign E_Calorie[] = {{3, V}, {4, 3, {M(Joules_Per_Calorie)}}};
// Horsepower-hours have no slot. They enter as joules, and the HP-hr line divides by the same
// constant, which brings the typed figure back up to rounding.
constexpr Assign E_HP_Hr[] = {{4, V, {M(Joules_Per_HP_Hour)}}};

// ---------------------------------------------------------------- gas flow
// Slots: 0 CFM, 1 cubic inches per minute, 2 litres per minute, 3 cubic
// centimetres per minute, 4 cubic metres per second, 5 grams per second (air of
// 0.074367 lb/ft^3).
constexpr double M3_S_Per_CFM = Litres_Per_Cubic_Foot / 1000 / 60;
// The result is cubic feet of air per gram: about 0.00220462 lb over 0.074367 lb/ft^3 is about
// 0.029645. The mass flow figures hold only for air of that density.
constexpr double Lb_Ft3_Per_G = Pounds_Per_Gram / 0.074367;
// Each slot is taken directly from CFM, so the order here is free, but slot 0 must be filled
// first. The 60 in the last divisor turns flow per minute into grams per second.
constexpr Assign CFM_Chain[] = {
    {1, 0, {M(1728)}}, {2, 0, {M(Litres_Per_Cubic_Foot)}}, {3, 0, {M(Litres_Per_Cubic_Foot * 1000)}},
    {4, 0, {M(M3_S_Per_CFM)}}, {5, 0, {D(Lb_Ft3_Per_G * 60)}},
};
// The pound lines start from grams per second, so they scale the time first and then divide by the
// 453.59237 grams of a pound.
constexpr Listing_Line Gas_Flow_Lines[] = {
    {"  CFM", 0},
    {"  CFS (ft^3/s)", 0, {D(60)}},
    {"  CI/Min", 1},
    {"  CI/s", 1, {D(60)}},
    {"  Liter/hr", 2, {M(60)}},
    {"  LPM", 2},
    {"  Liter/s", 2, {D(60)}},
    {"  CC/Min", 3},
    {"  CC/Sec", 4, {M(1000000)}},
    {"  Meters^3/Min", 3, {D(1000000)}},
    {"  Meters^3/Sec", 4},
    {"  Grams/Min", 5, {M(60)}},
    {"  Grams/Sec", 5},
    {"  kg/Sec", 5, {D(1000)}},
    {"  lbs/min", 5, {M(60), D(Kg_Per_Pound * 1000)}},
    {"  lbs/hr", 5, {M(3600), D(Kg_Per_Pound * 1000)}},
};
constexpr Category Gas_Flow{"Gas Flow", "    Gas Flow", Gas_Flow_Lines, int(std::size(Gas_Flow_Lines)), 0, nullptr};

constexpr Assign G_CFM[] = {{0, V}};
constexpr Assign G_CI_Min[] = {{1, V}, {0, V, {D(1728)}}};
constexpr Assign G_LPM[] = {{2, V}, {0, V, {D(Litres_Per_Cubic_Foot)}}};
// Reaches CFM through cubic metres per second; 60000000 is 1000000 cc per cubic metre times 60
// seconds, so 60000000 cc/min give 1 m^3/s.
constexpr Assign G_CC_Min[] = {{3, V}, {4, V, {D(60000000)}}, {0, 4, {D(M3_S_Per_CFM)}}};
constexpr Assign G_M3_S[] = {{4, V}, {3, V, {M(1000000), M(60)}}, {0, 3, {D(Litres_Per_Cubic_Foot * 1000)}}};
// The inverse of the chain's last assignment, with its divisor split into two multiplications: 1
// g/s gives about 0.029645 * 60 = 1.7787 CFM.
constexpr Assign G_Gram_S[] = {{5, V}, {0, V, {M(Lb_Ft3_Per_G), M(60)}}};

// ---------------------------------------------------------------- area
// Slots: 0 square feet, 1 square inches, 2 square centimetres, 3 square
// millimetres, 4 square metres.
constexpr Assign Square_Inch_Chain[] = {
    {0, 1, {D(144)}},
    {2, 1, {M(2.54), M(2.54)}},
    {3, 1, {M(25.4), M(25.4)}},
    {4, 1, {M(0.0254), M(0.0254)}},
};
constexpr Listing_Line Area_Lines[] = {
    {"  Sq Ft", 0},
    {"  Sq In", 1},
    {"  Sq CM", 2},
    {"  Sq mm", 3},
    {"  Sq M", 4},
    {"  Circle Diameter Inches", 1, {Circle()}},
    {"  Circle Diameter mm", 1, {Circle(), M(25.4)}},
};
constexpr Category Area{"Area", "    Area", Area_Lines, int(std::size(Area_Lines)), 0, nullptr};

constexpr Assign A_Sq_Ft[] = {{0, V}, {1, 0, {M(144)}}};
constexpr Assign A_Sq_In[] = {{1, V}};
// Square_Inch_Chain starts from slot 1, so the typed area is brought to square inches. The factor
// is the square of the length factor: 6.4516 cm^2 give 1 square inch.
constexpr Assign A_Sq_CM[] = {{2, V}, {1, V, {D(2.54 * 2.54)}}};
constexpr Assign A_Sq_MM[] = {{3, V}, {1, V, {D(25.4 * 25.4)}}};
constexpr Assign A_Sq_M[] = {{4, V}, {1, V, {D(0.0254 * 0.0254)}}};

// ---------------------------------------------------------------- density
// Slots: 0 kg/m^3, 1 g/cm^3, 2 lb/ft^3, 3 lb/in^3. A pound per cubic foot is
// 0.45359237 kg in (0.3048 m)^3, 16.01846337 kg/m^3.
constexpr double Lb_Ft3_Per_Kg_M3 = 1 / Kg_M3_Per_Lb_Ft3;
// Starts from kg/m^3. Slot 3 is taken from slot 2 and must follow it, 1728 being the cubic inches
// in a cubic foot.
constexpr Assign Density_Chain[] = {
    {1, 0, {D(1000)}}, {2, 0, {M(Lb_Ft3_Per_Kg_M3)}}, {3, 2, {D(1728)}},
};
constexpr Listing_Line Density_Lines[] = {
    {"  kg/m^3", 0},
    {"  g/m^3", 0, {M(1000)}},
    {"  millig/m^3", 0, {M(1000000)}},
    {"  g/cm^3", 1},
    {"  lb/ft^3", 2},
    {"  lb/in^3", 3},
};
constexpr Category Density{"Density", "    Density", Density_Lines, int(std::size(Density_Lines)), 0, nullptr};

constexpr Assign D_Kg_M3[] = {{0, V}};
constexpr Assign D_G_CM3[] = {{1, V}, {0, V, {M(1000)}}};
constexpr Assign D_Lb_Ft3[] = {{2, V}, {0, V, {D(Lb_Ft3_Per_Kg_M3)}}};
// Goes back through pounds per cubic foot: 1 lb/in^3 gives 1728 lb/ft^3 and then about 27680
// kg/m^3, from which the chain starts.
constexpr Assign D_Lb_In3[] = {{3, V}, {2, V, {M(1728)}}, {0, 2, {D(Lb_Ft3_Per_Kg_M3)}}};

// ---------------------------------------------------------------- acceleration
// Slots: 0 ft/s^2, 1 m/s^2.
constexpr Listing_Line Acceleration_Lines[] = {
    {"  inches/s^2", 0, {M(12)}},
    {"  inches/min^2", 0, {M(12), M(60), M(60)}},
    {"  ft/s^2", 0},
    {"  ft/min^2", 0, {M(60), M(60)}},
    {"  M/s^2", 1},
    {"  cm/s^2", 1, {M(100)}},
    {"  mm/s^2", 1, {M(1000)}},
    {"  G's", 0, {D(Standard_Gravity_Feet)}},
};
constexpr Category Acceleration{"Acceleration", "    Acceleration", Acceleration_Lines,
                                int(std::size(Acceleration_Lines)), 0, nullptr};

// Acceleration has no chain and its lines read both slots, so each of its entry lists must fill
// feet and metres.
constexpr Assign C_Ft_S2[] = {{0, V}, {1, 0, {M(Metres_Per_Foot)}}};
constexpr Assign C_In_S2[] = {{0, V, {D(12)}}, {1, 0, {M(Metres_Per_Foot)}}};
constexpr Assign C_M_S2[] = {{1, V}, {0, 1, {D(Metres_Per_Foot)}}};
constexpr Assign C_Cm_S2[] = {{1, V, {D(100)}}, {0, 1, {D(Metres_Per_Foot)}}};
// Enters as metres, then feet: 9806.65 mm/s^2 give 9.80665 m/s^2 and about 32.174 ft/s^2, which
// the last line shows as 1 G.
constexpr Assign C_Mm_S2[] = {{1, V, {D(1000)}}, {0, 1, {D(Metres_Per_Foot)}}};

// ---------------------------------------------------------------- the options

const Unit_Entry Unit_Entries[] = {
    {1, &Pressure, List(P_PSI), List(Pressure_Chain), false},
    {2, &Pressure, List(P_Mercury), List(Pressure_Chain), false},
    {3, &Pressure, List(P_kPa), List(Pressure_Chain), false},
    {4, &Pressure, List(P_Water), List(Pressure_Chain), false},
    {5, &Pressure, List(P_cm_Mercury), List(Pressure_Chain), false},
    {6, &Pressure, List(P_kg_cm2), List(Pressure_Chain), false},
    {33, &Pressure, List(P_Millibars), List(Pressure_Chain), false},
    {45, &Pressure, List(P_Bars), List(Pressure_Chain), false},
    {43, &Pressure, List(P_mm_Water), List(Pressure_Chain), false},

    {9, &Length, List(L_MM), List(Inch_Chain), false},
    {47, &Length, List(L_CM), List(Inch_Chain), false},
    {40, &Length, List(L_Meters), List(Inch_Chain), false},
    {10, &Length, List(L_Microns), List(Inch_Chain), false},
    {46, &Length, List(L_Mils), List(Inch_Chain), false},
    {11, &Length, List(L_Inches), List(Inch_Chain), false},
    {39, &Length, List(L_Feet), List(Inch_Chain), true},
    {25, &Length, List(L_Miles), List(Mile_Chain), false},
    {26, &Length, List(L_Kilometers), List(Mile_Chain), false},
    {27, &Length, List(L_Knots), List(Mile_Chain), false},

    {12, &Volume, List(V_CC), None, false},
    {13, &Volume, List(V_Cubic_Inches), None, false},
    {14, &Volume, List(V_Ounces), None, false},

    {15, &Force, List(F_Ft_Lb), None, false},
    {62, &Force, List(F_In_Lb), None, false},
    {16, &Force, List(F_Nm), None, false},
    {17, &Force, List(F_M_Kg), None, false},

    {18, &Weight, List(W_Lb), List(Pound_Chain), false},
    {19, &Weight, List(W_Newton), List(Pound_Chain), false},
    {20, &Weight, List(W_Kg), List(Pound_Chain), false},
    {21, &Weight, List(W_Ounces), List(Pound_Chain), false},
    {22, &Weight, List(W_Grams), List(Pound_Chain), false},
    {44, &Weight, List(W_Milligrams), List(Pound_Chain), false},

    {28, &Energy, List(E_BTU), List(Joule_Chain), false},
    {32, &Energy, List(E_Ft_Lb), List(Joule_Chain), false},
    {29, &Energy, List(E_KW_Hr), List(Joule_Chain), true},
    {31, &Energy, List(E_Joules), List(Joule_Chain), false},
    {30, &Energy, List(E_Calorie), List(Joule_Chain), false},
    {61, &Energy, List(E_HP_Hr), List(Joule_Chain), false},

    {34, &Gas_Flow, List(G_CFM), List(CFM_Chain), false},
    {35, &Gas_Flow, List(G_CI_Min), List(CFM_Chain), false},
    {36, &Gas_Flow, List(G_LPM), List(CFM_Chain), false},
    {37, &Gas_Flow, List(G_CC_Min), List(CFM_Chain), false},
    {0, &Gas_Flow, List(G_M3_S), List(CFM_Chain), false},
    {38, &Gas_Flow, List(G_Gram_S), List(CFM_Chain), false},

    {48, &Area, List(A_Sq_Ft), List(Square_Inch_Chain), false},
    {49, &Area, List(A_Sq_In), List(Square_Inch_Chain), false},
    {50, &Area, List(A_Sq_CM), List(Square_Inch_Chain), false},
    {51, &Area, List(A_Sq_MM), List(Square_Inch_Chain), false},
    {52, &Area, List(A_Sq_M), List(Square_Inch_Chain), false},

    {53, &Density, List(D_Kg_M3), List(Density_Chain), false},
    {54, &Density, List(D_G_CM3), List(Density_Chain), false},
    {55, &Density, List(D_Lb_Ft3), List(Density_Chain), false},
    {56, &Density, List(D_Lb_In3), List(Density_Chain), false},

    {57, &Acceleration, List(C_Ft_S2), None, false},
    {63, &Acceleration, List(C_In_S2), None, false},
    {58, &Acceleration, List(C_M_S2), None, false},
    {59, &Acceleration, List(C_Cm_S2), None, false},
    {60, &Acceleration, List(C_Mm_S2), None, false},
};

}  // namespace

// Searches by the Option field because the table is grouped by quantity, so an option number is
// not a position in it. If a number were entered twice, the first entry would win.
const Unit_Entry* Entry_Of_Option(int option) {
    for (const Unit_Entry& e : Unit_Entries)
        if (e.Option == option) return &e;
    // Options without a table entry end here, among them the temperatures (23, 24, 41, 42) and the
    // vacuum pair (7, 8), so a caller must test for null before using the result.
    return nullptr;
}

// Gives the whole table for walking over every option: the count goes out through the reference
// and the result points at the first entry. The table is static, so the pointer stays valid and is
// not the caller's to free.
const Unit_Entry* Entries(int& count) {
    count = int(std::size(Unit_Entries));
    return Unit_Entries;
}

}  // namespace units
