// The keys of the parameter file, section by section in the order the file holds
// them. The reader and the writer both walk this one registry: each key says how
// it is matched, which error group it belongs to, where its value starts, how its
// line is written and where its value is read into. A window registers the keys of
// its own section (a table file next to the window, or paramfile/sections_*.cpp)
// at the section's fixed place; places whose window is not built yet stay empty
// and only their comment lines are written.
//
// How a window registers its keys (model: paramfile/sections_engine.cpp). In a
// table file of the window's own (for example src/cam/camshaft_keys.cpp):
//
//   #include "paramfile/key_builders.h"
//   namespace pf { namespace {
//   const Section_Registrar camshaft_section(Place::Camshafts, [] {
//       return std::vector<Key>{
//           Number_Key("Cam Lift", IT(BOX(Form2, Text1), SV(Cam_Lift)),
//                      Into(SV(Cam_Lift), BOX(Form2, Text1), Fmt_Value)),
//           ...the keys in the order the writer writes them...
//       };
//   });
//   } }
//
// A place may hold several tables (one window's keys and another window's, or
// one window's keys with record runs between them). Each table then names its
// order at the place: tables are written by ascending order, whatever order the
// program registers them in (which C++ does not fix across files). The place's
// main table has order Main_Table (0, what the short form above gives); a table
// that must come before it takes a negative order, one after it a positive one.
// No two tables at one place share an order (the registry test checks it):
//
//   // The appearance keys open the GUI options, before "Metric Mode" (order 0):
//   const Section_Registrar appearance_keys(Place::GUI_Options, -10, [] { ... });
//
//   // The air/fuel keys with the record runs of its tables written among them:
//   const Section_Registrar air_fuel_a(Place::Air_Fuel_Exhaust, 0, [] { ...up to "AirFuel Option1"... });
//   const Section_Registrar flow_intake(Place::Air_Fuel_Exhaust, 10, [] { ..."IntakeFlow" rows... });
//   const Section_Registrar air_fuel_b(Place::Air_Fuel_Exhaust, 20, [] { ..."Exhaust Valve Size"... });
//
// The reader matches keys wherever they stand, so the order only decides where
// the writer puts the lines. The registry tests then check that no key is the
// beginning of another and that every key written is read back to the same
// value; the default file beside the program is made from them at build time.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <unordered_map>
#include <vector>

namespace rt {
class TextBox;
}

namespace pf {

class Line_Writer;
struct Read_Line;

// A shared value of any number type, read and set as a Double (setting checks
// the target's range: a 16-bit value raises Overflow beyond it). Get gives it in
// US units (the file's), Set takes the program's.
struct Value_Ref {
    double (*Get)() = nullptr;
    void (*Set)(double) = nullptr;
    // Raises as Set would, without setting.
    void (*Check)(double) = nullptr;
    // The value's place in Shared (nullptr for a value kept elsewhere), and the
    // value the program started with (nullptr: not known).
    const void* Where = nullptr;
    double (*Start)() = nullptr;
};

// A text box of a window; the window is created (hidden, loaded) on first use.
using Box_Ref = rt::TextBox* (*)();
// The text of a figure.
using Formatter = QString (*)(double);

// A box that shows a shared value: the box a key's read fills, the value it
// sets and the text it shows of the value (the binding of boxes to values,
// common/box_binding.h, keeps the two in step).
struct Key_Box {
    Box_Ref Box = nullptr;
    Value_Ref Value;
    Formatter Format = nullptr;
};

// The fixed places of the file, in the order they are written.
enum class Place : int {
    Engine = 1,
    Compression_Ratio,
    ET,
    Blowers,
    Camshafts,
    Air_Fuel_Exhaust,
    Weather,
    Compression_Gauge,
    Gears,
    Trans_Gear_Ratios,
    Springs,
    Chassis,
    Curve_Ranges,
    Acceleration,
    CVT,
    Acceleration_Nitrous,
    Throttle_Stop,
    Graphing_Dyno_Sheet,
    Two_Stroke_Exhaust,
    Two_Stroke_Port_Timing,
    Nitrous,
    Cam_Generation,
    Graph_Options,
    GUI_Options,
    Torque_Table,
    Road_HP_MPH,
    Road_HP_RPM,
    Notes,
};
inline constexpr int Place_Count = 28;

// How a line is told to belong to a key (the line is lower-cased first, except
// lines that begin with "Road" or "ROad").
enum class Match {
    Lower,              // begins with the key in lower case and " ="
    Lower_Blank_After,  // begins with the key in lower case and " = " (the blank required)
    Word_Prefix,        // begins with the key in lower case, whatever follows
    Exact_Case,         // begins with the key as written and " =" (record lines of the road runs)
};

// What a failure on the key's line does: the first group ends the read, the
// second reports and goes on with the next line.
enum class Error_Group { First, Second };

// What kind of value the key carries; tests use it to make sample values.
enum class Kind {
    Number,   // a number (Fmt_Value or any number text)
    Whole,    // a whole number (Fmt_F0)
    Text,     // box text copied as it is
    Switch,   // "Yes" / "No"
    Option,   // element number of an option group
    Record,   // a record line that adds a table row
    Row,      // one row of a table of boxes, in line order
    Comment,  // a comment line the writer puts among the keys; never read
    Other,    // anything else (tests leave it to the section's own tests)
};

struct Key {
    QString Name;                  // as written ("Bore", "Cam LIft", "Road HP")
    Match How = Match::Lower;
    Kind What = Kind::Number;
    int Value_Start = 1;           // 1: the value starts right after "=", 2: one character later
    int Option_Count = 0;          // Kind::Option: the elements 0 .. Option_Count - 1
    int Counter_Start = -1;        // a row counter, set to this at the start of every read
    // The reader puts the value where the writer does not take it from (a value
    // written from a box and read into a shared value), so it does not come back
    // unchanged from a write and a read.
    bool One_Way = false;
    bool Group_Override = false;   // when true, Group below holds over the place's group
    bool Whole_Only = false;       // a count: a line with a fraction is refused
    Error_Group Group = Error_Group::First;
    // Emits the key's line(s); empty for keys the writer never writes.
    std::function<void(Line_Writer&, const Key&)> Write;
    // Handles one matched line; empty for comment entries. Raises rt::Run_Error on failure.
    std::function<void(Read_Line&)> Read;
    // The boxes that show the shared values the key's read sets.
    std::vector<Key_Box> Boxes;
    // Checks one matched line as Read would, without setting anything; raises as
    // Read would. A read checks every line of the file first and applies the lines
    // only when the whole file has passed. Empty: a number key's value must be a
    // number. Record keys (Kind::Record) fill only the read's own tables, so their
    // Read is their check and they are not applied a second time.
    std::function<void(Read_Line&)> Check;

    // The text a prepared line must begin with ("bore =", "t gear", "Road HP =").
    QString Match_Text() const;
    bool Is_Read() const { return bool(Read) && !Name.isEmpty(); }
};

// One place of the file: its opening comment lines, whether it is written at all
// (record sections are written only when they hold rows), and its keys.
struct Section {
    Place Where = Place::Engine;
    QString Title;                 // short name for messages and tests
    QStringList Comments;          // written first, word for word
    Error_Group Group = Error_Group::First;
    std::function<bool()> When;    // empty: always written
    std::vector<Key> Keys;
};

// A key table of one place, built on first use.
using Section_Table = std::function<std::vector<Key>()>;

// The order of a place's main table; other tables at the place are written before
// it (a lower order) or after it (a higher one).
inline constexpr int Main_Table = 0;

// One table registered at a place.
struct Table_Entry {
    Place Where = Place::Engine;
    int Order = Main_Table;
    Section_Table Table;
    std::function<bool()> When;  // empty: no say on whether the place is written
};

// Registers a key table at a place, as its main table or at an order of its own.
// `when` (optional) decides at writing time whether the place is written at all
// (the first table at the place that has one decides).
struct Section_Registrar {
    Section_Registrar(Place where, Section_Table table, std::function<bool()> when = {});
    Section_Registrar(Place where, int order, Section_Table table, std::function<bool()> when = {});
};

// The text in lower case, as QString::toLower gives it; a text of plain ASCII
// letters takes a short path (the reader lowers every line and every key name).
QString Lower(const QString& text);
// Where a line's first " =" stands, or -1: the end of the key the line names.
int Key_End(const QString& line);

class Registry {
public:
    // The one registry, built from every registered table on first use.
    static const Registry& Get();
    // A registry of the given tables only (tests of the registry itself).
    explicit Registry(std::vector<Table_Entry> tables);
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    const std::vector<Section>& Sections() const { return sections_; }
    // The key that handles a prepared line, or nullptr.
    const Key* Find(const QString& key_line) const;
    // The same when the place of the line's first " =" is known (-1: none).
    const Key* Find(const QString& key_line, qsizetype first_equals) const;
    // The error group of a key.
    Error_Group Group_Of(const Key& k) const;
    // How many tables were registered for a place.
    int Tables_At(Place where) const;
    // Places where two tables share an order (their titles); empty when sound.
    QStringList Order_Clashes() const;

private:
    // A key's text looked up by a view of a line: no copy of the line is made.
    struct Text_Hash {
        using is_transparent = void;
        size_t operator()(QStringView s) const { return size_t(qHash(s)); }
    };
    std::vector<Section> sections_;
    std::unordered_map<QString, const Key*, Text_Hash, std::equal_to<>> by_text_;  // Lower, Lower_Blank_After, Exact_Case
    std::vector<std::pair<QString, const Key*>> prefixes_;  // Word_Prefix, by its lowered name
    QHash<const Key*, Error_Group> groups_;
    std::vector<int> table_counts_;
    QStringList clashes_;
};

}  // namespace pf
