// The unit tables of the unit conversion window: for each quantity the units its
// slots hold, how each unit option fills the slots from the typed value, the
// chain that derives the other slots, and the lines of its listing. Data only;
// unit_conversion.h builds the listings from it.
#pragma once

#include "common/unit_factors.h"

namespace units {

// One arithmetic step applied to a running value, left to right.
struct Step {
    char Op = 0;  // '*' multiply, '/' divide, 'c' the diameter of the circle of that area; 0 ends the steps
    double K = 0;
};

inline constexpr int Max_Steps = 4;
inline constexpr int Slot_Count = 8;
inline constexpr int From_Value = -1;  // the source of an assignment: the typed value

// slot[Target] = (slot[Source] or the typed value) run through the steps.
struct Assign {
    int Target = 0;
    int Source = From_Value;
    Step Steps[Max_Steps] = {};
};

// A list of assignments, in order.
struct Assign_List {
    const Assign* Items = nullptr;
    int Count = 0;
};

// One line of a listing: the value of a slot run through the steps, then the unit text.
struct Listing_Line {
    const char* Unit;
    int Slot;
    Step Steps[Max_Steps] = {};
};

struct Category {
    const char* Name;     // "Pressure", "Length", ...
    const char* Heading;  // the listing's first line
    const Listing_Line* Lines;
    int Line_Count;
    // The sub-heading written after line number Sub_Heading_After (0: none).
    int Sub_Heading_After;
    const char* Sub_Heading;
};

// What one unit option does: its quantity, the assignments from the typed
// value, then the chain applied to every slot the entry has not set itself (or
// to every slot of the chain with Whole_Chain).
struct Unit_Entry {
    int Option;  // the option button's index
    const Category* Of;
    Assign_List Entry;
    Assign_List Chain;
    bool Whole_Chain;
};

// The entry of an option button, or nullptr (temperatures, the vacuum pair, unknown).
const Unit_Entry* Entry_Of_Option(int option);
// Every entry, for tests.
const Unit_Entry* Entries(int& count);

// The temperature and vacuum options.
inline constexpr int Option_Fahrenheit = 23, Option_Celsius = 24, Option_Rankine = 41, Option_Kelvin = 42;
inline constexpr int Option_Inches_Of_Vacuum = 7, Option_Absolute_PSI = 8;

// The standard atmosphere of the vacuum pair, in psi and in inches of mercury.
inline constexpr double Atmosphere_PSI = factor::PSI_Per_Atmosphere;
inline constexpr double Atmosphere_InHg = factor::Inch_Mercury_Per_Atmosphere;
inline constexpr double PSI_Per_InHg = factor::PSI_Per_Inch_Mercury;

}  // namespace units
