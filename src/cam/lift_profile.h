// The cam-lift profile store and the cam-lift file reader.
//
// The store holds the one camshaft lift profile the program works on: the intake
// and exhaust cam (lobe) lift at a fixed degree step, the valve lift derived from
// each, the highest index in use of each list, the steps and the header lines of a
// Cam Doctor file. Every list is bounds-checked: an index outside it raises the
// program's "Subscript out of range" error instead of reaching other memory.
//
// The reader understands three layouts:
//   the program's own cam-lift file (".cmm"): an optional "every x degrees = " line
//     with the step and the lash ("i_lash = ", "e_lash = "), an "intake" line, one
//     value per line, an "exhaust" line (optionally with its own step), one value
//     per line; lines beginning with ";" are comments;
//   the summary layout of Cam Doctor files (names ending c1 .. c12): PVN, ICL and
//     ECL on the first line, 14 summary lines, then "intake,exhaust" pairs every 2
//     degrees;
//   the "cam pro plus" layout of Cam Doctor files: a title line containing
//     "cam pro plus", then the pairs.
// Parsing is a function from the file's text to a whole profile or to the line
// that stopped it; the profile in the store changes only after a whole read.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/reading_frame.h"
#include "runtime/files.h"

namespace cam {

// One list of the store: entries 0 to Last.
class Lift_List {
public:
    // 3601 values at 1 to 3601 and the closing zero at 3602.
    static constexpr int Last = 3602;
    // The most values one list of the program's own layout takes (at 1 to 3601),
    // with its closing zero after them: what every writer of that layout stays within.
    static constexpr int Most_Values = Last - 1;

    Lift_List() : v_(size_t(Last) + 1, 0.0) {}
    // The entry at i; raises "Subscript out of range" outside 0 .. Last.
    double At(int i) const;
    void Set(int i, double value);
    static bool In_Range(int i) { return i >= 0 && i <= Last; }
    void Clear();
    bool operator==(const Lift_List&) const = default;

private:
    std::vector<double> v_;
};

// The most bytes a cam-lift, Cam Doctor or S96 file is read with: many times the
// largest the program writes (two lists of 3,601 values with their lines, some
// 150 KB). A larger file is refused before it is read.
inline constexpr qint64 Lift_File_Most_Bytes = 2 * 1024 * 1024;
// The same bound for every writer of a lift file (the cam generator, the tools'
// cam-lift files): a file the readers would refuse is not written.
inline const files::Reader_Bounds Lift_File_Bounds{Lift_File_Most_Bytes, 0, QStringLiteral("a Lift File")};

struct Lift_Profile {
    Lift_List Intake_Lift_Profile, Exhaust_Lift_Profile;
    Lift_List Intake_Valve_Lift_Profile, Exhaust_Valve_Lift_Profile;
    int16_t Intake_Lift_Count = 0, Exhaust_Lift_Count = 0;  // highest index in use (the closing zero)
    double Lift_Step = 0, Intake_Lift_Step = 0, Exhaust_Lift_Step = 0;
    QString Cam_File_Header;  // Cam Doctor summary as comment lines; empty after any other read
    QString File_Name;        // the file the profile was read from

    bool operator==(const Lift_Profile&) const = default;
};

// The program's one profile store.
Lift_Profile& Lift_Store();
// Back to the empty store of a fresh program.
void Reset_Lift_Store();

// Valve lift from cam lift: lift times ratio less the lash, 0 when that is not above the lash.
double Valve_Lift_Of(double Cam_Lift, double Rocker_Ratio, double Lash);

// A number of another program's file: "." decimals whatever the locale, blanks
// around allowed; no digits, a group separator or trailing text make it no number.
std::optional<double> File_Number(const QString& Text);

// Whether a file name is a Cam Doctor name: its last two characters c1 .. c9 or its
// last three c10, c11 or c12, in any case.
bool Is_Cam_Doctor_Name(const QString& File_Name);

// What the valve-lift derivation needs of the program when a read starts.
struct Lift_Read_Setup {
    double Rocker_Arm_Ratio = 1.5, Exhaust_Rocker_Arm_Ratio = 1.5;
    double Intake_Lash = 0.024, Exhaust_Lash = 0.03;
};

enum class Lift_Read_End {
    Read,        // a whole profile
    No_Intake,   // "NO Intake Lift Infomation Found!!!"
    Problem,     // "Problem Reading Lift File -- May Not have all needed Information"
};

struct Lift_File_Read {
    Lift_Read_End End = Lift_Read_End::Problem;
    Lift_Profile Profile;                           // the whole new profile (when End is Read)
    std::optional<double> Intake_Lash, Exhaust_Lash;  // lash the file gave
    QString Graph_Title;                            // the file's name and the title of its "intake" line
    int Records_Read = 0;                           // lines read, comments included
    // Lines of a Cam Doctor file without a comma where a pair belongs (a title
    // line of the "cam pro plus" layout, the line that ends the pairs): said once,
    // "INVALID Data Format Found!!!" with the first of them.
    files::Skipped_Lines Invalid;
    bool Too_Many = false;                          // the stop is a value past Lift_List::Most_Values in a list
    int Stop_Line = 0;                              // the line that stopped a read (1-based), 0 when none
    QString Stop_Text;                              // its text ("" at the end of the file)
};

// Reads the lines of a cam-lift file. File_Name is the path chosen (its last part
// goes into the graph title; its ending tells a Cam Doctor file). A Cam Doctor
// file without a pair has no intake lift.
Lift_File_Read Parse_Cam_Lift_File(const QString& File_Name, rt::Text_Lines Lines, const Lift_Read_Setup& Setup);
// The same for a file's text (Latin-1).
Lift_File_Read Parse_Cam_Lift_File(const QString& File_Name, const QString& Text, const Lift_Read_Setup& Setup);

// The fuzz entry: reads any bytes as a cam-lift file under each of the three names
// a layout depends on. Never crashes, hangs or writes outside a list.
int Fuzz_Cam_Lift_File(const uint8_t* Data, size_t Size);

}  // namespace cam

// Asks for a cam-lift file and reads it into the store (see above), with the lash
// it gives carried into the shared lash values and the lash boxes of the camshaft
// and air/fuel windows, the graph title set and the messages of the read. Returns
// whether a profile was read; after a cancelled dialog or a failed read the store
// and every value are as they were.
bool Read_Cam_Lift_File();
// The same, saying how it ended: the file read, no file chosen (the dialog
// cancelled), or a file chosen and refused (not opened or read, too large, no
// intake lift, or stopped at a line), which the read has said.
enum class Lift_File_Pick { Read, No_File, Refused };
Lift_File_Pick Pick_Cam_Lift_File();
