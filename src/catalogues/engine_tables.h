#pragma once
// The built-in engine tables of the engine selector, the reading of an engine row and
// the reader of the user's own engine list (user_bsr.prm). No widgets here: the
// selector window fills its list from these functions and applies the parsed row.
//
// The rows live in src/catalogues/data/engines/<procedure>.txt, compiled in through
// catalogues.qrc. Each line of such a file is one list row between double quotes,
// so that the leading blanks of the section headers and the single blank of the
// blank rows survive editors and tools that trim lines.

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

#include "common/file_size.h"
#include "runtime/files.h"

class QIODevice;

// One enumerator per built-in table, named after the selector's loading procedure
// (Engine_Make::Chevy_SB is loaded by Load_Chevy_SB), in the order of the engine menu.
enum class Engine_Make {
    AMC, Buick, Cadillac, Chevy_SB, Chevy_BB, Chevy_All, Chrysler_SB, Chrysler_BB, Chrysler_All,
    Cummins, Ford_SB, Ford_BB, Ford_All, Olds, Packard, Pontiac, Studebaker,
    BMW, Ferrari, Honda, Maserati, Mazda, Mercedes, Nissan, Porsche, Toyota, VW, For_Other,
    Arctic_Cat, BMWW, Harley_Davidson, Hondaa, Kawasaki, Ski_Doo, Suzuki, Yamaha, Motor_Cyc,
    AirCraft,
};
inline constexpr int Engine_Make_Count = 38;

struct Engine_Table_Entry {
    Engine_Make make;
    const char* procedure;            // "Load_AMC": the selector's loading procedure
    std::array<const char*, 3> menu;  // captions below "&File" > "&Get Engine Specs - Bore Stroke Rod Length",
                                      // outermost first; unused levels are nullptr
};

// All 38 tables in menu order; Engine_Tables()[int(m)].make == m.
const std::array<Engine_Table_Entry, Engine_Make_Count>& Engine_Tables();

// The rows of one table, exactly as the list shows them, in list order: engine rows,
// section headers ("      -- 4 Cylinder --") and blank rows (" ").
const QStringList& Engine_Table(Engine_Make make);

// The table loaded by the procedure of that name ("Load_Ford_SB"); nothing for
// another name, including "Load_User_BSR", which reads the user's file.
std::optional<Engine_Make> Engine_Make_Of(QStringView procedure);

// ---------------------------------------------------------------------------
// One list row taken apart the way the selector applies it.
//
// The fields start two characters after the first "|" (the bar and the one blank
// after it are skipped) and are separated by single blanks: bore, stroke, rod length,
// number of cylinders. A field that has no blank after it runs to the end of the row
// and is the last one read; text after the fourth field's blank is ignored. Blanks at the
// end of the row are dropped before it is split, so a short row with a trailing blank
// still ends at its last number.
// Numbers are read with "." as the decimal separator whatever the locale.
struct Engine_Row {
    bool has_bar = false;             // false: header, blank row or any row without "|"; applies nothing
    int count = 0;                    // fields present after the bar, 1 to 4 when has_bar
    std::array<QString, 4> field;     // their texts, as they stand in the row
    std::array<double, 4> value{};    // their numbers, valid for fields 0 .. count-1 when ok()
    int bad_field = -1;               // first field (0 to 3) that is empty or no number, or -1

    bool ok() const { return has_bar && bad_field < 0; }
    double bore() const { return value[0]; }
    double stroke() const { return value[1]; }
    double rod_length() const { return value[2]; }
    double cylinders() const { return value[3]; }
};

Engine_Row Parse_Engine_Row(const QString& row);

// A field's number: optional sign, digits with at most one ".", optional exponent,
// nothing else, finite. Nothing for an empty text, junk, a "," or an infinite value.
std::optional<double> Engine_Field_Number(QStringView text);

// ---------------------------------------------------------------------------
// The user's engine list: user_bsr.prm in the program's folder, one list row per line,
// read as Latin-1 and taken as it stands (blanks and empty lines included). A line
// ends at CR LF, a lone CR or a lone LF; a last line without a line end is still a row,
// and a line end at the very end of the file adds no empty row. A byte-order mark at
// the start is no part of the first row.
//
// The list holds at most User_Engine_Most_Rows rows (a list of a few hundred engines
// is long), and the file is read only up to User_Engine_File_Most_Bytes: a larger
// file is refused before it is read, a file of more rows at the first row past
// them, and a row of more than User_Engine_Most_Row_Chars characters (many times
// the longest row of the program's own lists, which are under 100) at that row.
// A list is taken whole or not at all.
inline constexpr char User_Engine_File_Name[] = "user_bsr.prm";
inline constexpr qint64 User_Engine_File_Most_Bytes = 1 * files::MB;
inline constexpr int User_Engine_Most_Rows = 10000;
inline constexpr int User_Engine_Most_Row_Chars = 255;

struct User_Engine_List {
    QStringList rows;     // the lines read, in file order (none unless loaded)
    bool loaded = false;  // the whole file was read
    // Why it was not: what the message adds (the file named and why it was not
    // opened or read, or is too large; the row past a bound).
    QString refusal;
};

User_Engine_List Read_User_Engine_List(const QString& path);
User_Engine_List Read_User_Engine_List(QIODevice& in);
// The rows of a file's lines.
User_Engine_List Read_User_Engine_List(rt::Text_Lines lines);
