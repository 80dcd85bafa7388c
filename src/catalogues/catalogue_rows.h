#pragma once
// The built-in lists of the gearbox and vehicle catalogues and the reading of
// their rows. No widgets here: the selector windows fill their lists from these
// functions and apply the parsed row.
//
// The rows live in src/catalogues/data/trans/<loader>.txt and data/drag/<list>.txt,
// compiled in through catalogues.qrc; each line of such a file is one list row
// between double quotes, so the leading blanks of the headings and the blanks of
// the blank rows survive editors that trim lines. A row taken from a published
// source carries the source's address after its closing quote as a comment:
//     "T50 TRD Package #1 | 2.630 1.891 1.380 1.00 0.861" # https://...
// The comment is not part of the row; a "#" inside the quotes is.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// ---------------------------------------------------------------- list files

// The row of one line of a list file (Latin-1, without its line end): the text
// between the opening quote at the start of the line and the closing quote, which
// is the first quote followed by nothing but blanks, or by blanks and a "#"
// comment. Nothing when the line is not such a row.
std::optional<QString> Catalogue_Line_Row(const QByteArray& line);

struct Catalogue_File {
    QStringList rows;       // the rows in file order
    QList<int> bad_lines;   // numbers (from 1) of the lines that are no quoted row
};
// All rows of a list file. Lines end at LF or CR LF; empty lines are skipped.
Catalogue_File Read_Catalogue_File(const QByteArray& contents);

// ---------------------------------------------------------------- gearboxes

// The rows of a gearbox list by its loader's name ("Load_Auto", "Load_Tremec", ...),
// in list order: headings, blank rows of two blanks and data rows. Empty for an
// unknown name.
const QStringList& Trans_Table(const QString& loader);

// A data row of a gearbox list taken apart as a pick applies it. Numbers are read
// as the boxes read them (Num), so the rows' "." reads in decimal-comma mode too.
struct Trans_Row_Fields {
    bool has_bar = false;  // false: heading or blank row, a pick applies nothing
    // Drive fields of motorcycle rows; a marker found whose number does not read
    // leaves its value empty.
    bool primary_marker = false;            // " P-" found
    std::optional<double> primary;          // primary drive ratio
    std::optional<double> secondary;        // " S-": secondary (rear) drive ratio
    bool primary_teeth = false;             // " PT-a/b" with its "/" inside the field
    std::optional<double> primary_driven;   // a: teeth of the driven (rear) sprocket
    std::optional<double> primary_driving;  // b: teeth of the driving (front) sprocket
    bool secondary_teeth = false;           // " ST-c/d" with its "/" inside the field
    std::optional<double> ring;             // c: rear sprocket or ring gear teeth
    std::optional<double> pinion;           // d: front sprocket or pinion teeth
    // The ratios of gears 1 to at most 18: the fields after the bar and its blank,
    // one blank apart. An empty field or one that is no number ends them.
    std::vector<double> ratios;
};
inline constexpr int Trans_Max_Gears = 18;

Trans_Row_Fields Parse_Trans_Row(const QString& row);

// ---------------------------------------------------------------- vehicles

enum class Drag_List { American, Other };
// The rows of a vehicle list in list order: blank rows of one blank, headings,
// group rows and data rows.
const QStringList& Drag_Table(Drag_List list);

// A data row of a vehicle list: the drag coefficient, and the frontal area in
// square feet when the row gives one.
struct Drag_Row_Fields {
    bool has_bar = false;
    std::optional<double> drag;
    std::optional<double> frontal_area;
    bool area_given = false;  // a second number follows the drag coefficient
};
Drag_Row_Fields Parse_Drag_Row(const QString& row);
