/*
 * Keeps the built-in engine tables and turns list rows, built-in or from the user's file, into
 * numbers. Table_List ties each make to a procedure name, which is both the name of its resource
 * file and the key for looking the make up; Engine_Table reads all the files on its first call and
 * answers from memory afterwards. Parse_Engine_Row splits a row at its bar and passes each field
 * to Engine_Field_Number. The three readers of the user's list form a chain: the path and device
 * versions limit the bytes, and the line version limits rows and their length.
 */
#include "catalogues/engine_tables.h"

#include "catalogues/catalogue_rows.h"
#include "common/number_text.h"
#include "common/reading_frame.h"
#include "common/shared_values.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QStringView>
#include <QtDebug>
#include <QtGlobal>
#include <array>
#include <utility>
#include <optional>

#include <algorithm>
#include <cmath>

namespace {

// An entry's position is its index, so entries must stand in enumerator order. The procedure text
// must match the resource file's name, since Read_Table_Resource builds the path from it.
constexpr std::array<Engine_Table_Entry, Engine_Make_Count> Table_List{{
    {Engine_Make::AMC, "Load_AMC", {"American", "AMC - Jeep - Ramble", nullptr}},
    {Engine_Make::Buick, "Load_Buick", {"American", "Buick", nullptr}},
    {Engine_Make::Cadillac, "Load_Cadillac", {"American", "Cadillac", nullptr}},
    {Engine_Make::Chevy_SB, "Load_Chevy_SB", {"American", "Chevy", "Chevy - SB"}},
    {Engine_Make::Chevy_BB, "Load_Chevy_BB", {"American", "Chevy", "Chevy - BB"}},
    {Engine_Make::Chevy_All, "Load_Chevy_All", {"American", "Chevy", "Chevy - All Others"}},
    {Engine_Make::Chrysler_SB, "Load_Chrysler_SB",
     {"American", "Chrysler - Dodge - DeSoto - Plymouth", "Chrysler - SB"}},
    {Engine_Make::Chrysler_BB, "Load_Chrysler_BB",
     {"American", "Chrysler - Dodge - DeSoto - Plymouth", "Chrysler - BB"}},
    {Engine_Make::Chrysler_All, "Load_Chrysler_All",
     {"American", "Chrysler - Dodge - DeSoto - Plymouth", "Chrysler - All Others"}},
    {Engine_Make::Cummins, "Load_Cummins", {"American", "Cummins", nullptr}},
    {Engine_Make::Ford_SB, "Load_Ford_SB", {"American", "Ford - Edsel - Lincoln - Mercury", "Ford - SB"}},
    {Engine_Make::Ford_BB, "Load_Ford_BB", {"American", "Ford - Edsel - Lincoln - Mercury", "Ford - BB"}},
    {Engine_Make::Ford_All, "Load_Ford_All",
     {"American", "Ford - Edsel - Lincoln - Mercury", "Ford - All Others"}},
    {Engine_Make::Olds, "Load_Olds", {"American", "Olds", nullptr}},
    {Engine_Make::Packard, "Load_Packard", {"American", "Packard", nullptr}},
    {Engine_Make::Pontiac, "Load_Pontiac", {"American", "Pontiac", nullptr}},
    {Engine_Make::Studebaker, "Load_Studebaker", {"American", "Studebaker", nullptr}},
    {Engine_Make::BMW, "Load_BMW", {"Foreign", "BMW", nullptr}},
    {Engine_Make::Ferrari, "Load_Ferrari", {"Foreign", "Ferrari", nullptr}},
    {Engine_Make::Honda, "Load_Honda", {"Foreign", "Honda", nullptr}},
    {Engine_Make::Maserati, "Load_Maserati", {"Foreign", "Maserati", nullptr}},
    {Engine_Make::Mazda, "Load_Mazda", {"Foreign", "Mazda", nullptr}},
    {Engine_Make::Mercedes, "Load_Mercedes", {"Foreign", "Mercedes", nullptr}},
    {Engine_Make::Nissan, "Load_Nissan", {"Foreign", "Nissan", nullptr}},
    {Engine_Make::Porsche, "Load_Porsche", {"Foreign", "Porsche", nullptr}},
    {Engine_Make::Toyota, "Load_Toyota", {"Foreign", "Toyota", nullptr}},
    {Engine_Make::VW, "Load_VW", {"Foreign", "VW", nullptr}},
    {Engine_Make::For_Other, "Load_For_Other", {"Foreign", "Other", nullptr}},
    {Engine_Make::Arctic_Cat, "Load_Arctic_Cat", {"MotorCycle - ATV - Etc...", "Arctic_Cat", nullptr}},
    {Engine_Make::BMWW, "Load_BMWW", {"MotorCycle - ATV - Etc...", "BMW", nullptr}},
    {Engine_Make::Harley_Davidson, "Load_Harley_Davidson",
     {"MotorCycle - ATV - Etc...", "Harley-Davidson", nullptr}},
    {Engine_Make::Hondaa, "Load_Hondaa", {"MotorCycle - ATV - Etc...", "Honda", nullptr}},
    {Engine_Make::Kawasaki, "Load_Kawasaki", {"MotorCycle - ATV - Etc...", "Kawasaki", nullptr}},
    {Engine_Make::Ski_Doo, "Load_Ski_Doo", {"MotorCycle - ATV - Etc...", "Ski-Doo", nullptr}},
    {Engine_Make::Suzuki, "Load_Suzuki", {"MotorCycle - ATV - Etc...", "Suzuki", nullptr}},
    {Engine_Make::Yamaha, "Load_Yamaha", {"MotorCycle - ATV - Etc...", "Yamaha", nullptr}},
    {Engine_Make::Motor_Cyc, "Load_Motor_Cyc", {"MotorCycle - ATV - Etc...", "Other", nullptr}},
    {Engine_Make::AirCraft, "Load_AirCraft", {"AirCraft", nullptr, nullptr}},
}};

constexpr bool Table_List_In_Order() {
    for (int i = 0; i < Engine_Make_Count; ++i)
        if (static_cast<int>(Table_List[i].make) != i) return false;
    return true;
}
// This also catches an entry left out: the array's last element would then be zero-filled, its
// make would read as AMC (0) at position 37, and the build would stop.
static_assert(Table_List_In_Order(), "Table_List must follow the order of Engine_Make");

// The rows of one data file, each the text between its quotes.
QStringList Read_Table_Resource(const char* procedure) {
    // For "Load_AMC" the path is ":/catalogues/engines/Load_AMC.txt".
    const QString path = QStringLiteral(":/catalogues/engines/%1.txt").arg(QLatin1String(procedure));
    QFile file(path);
    // A missing resource costs only its own table, which stays empty for the whole run because
    // Engine_Table keeps the result; the other tables still load.
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("Engine table %s is missing from the program's resources", procedure);
        return {};
    }
    const Catalogue_File read = Read_Catalogue_File(file.readAll());
    // Bad lines are only logged; the table is returned with the rows that were read.
    for (const int line : read.bad_lines)
        qCritical("Engine table %s holds a row without its quotes at line %d", procedure, line);
    return read.rows;
}

}  // namespace

const std::array<Engine_Table_Entry, Engine_Make_Count>& Engine_Tables() { return Table_List; }

// The tables are built once, at the first call for any make, and live until the program ends, so
// the returned reference stays good and later calls read no resource. The make must be a real
// enumerator, as its value is used directly as the index.
const QStringList& Engine_Table(Engine_Make make) {
    static const std::array<QStringList, Engine_Make_Count> tables = [] {
        std::array<QStringList, Engine_Make_Count> all;
        for (int i = 0; i < Engine_Make_Count; ++i) all[i] = Read_Table_Resource(Table_List[i].procedure);
        return all;
    }();
    const int index = static_cast<int>(make);
    Q_ASSERT(index >= 0 && index < Engine_Make_Count);
    return tables[index];
}

// The match is exact, including case. Names are compared in table order, and no match gives
// nullopt.
std::optional<Engine_Make> Engine_Make_Of(QStringView procedure) {
    for (const Engine_Table_Entry& entry : Table_List)
        if (procedure == QLatin1String(entry.procedure)) return entry.make;
    return std::nullopt;
}

// ---------------------------------------------------------------------------

std::optional<double> Engine_Field_Number(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto is_digit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype digits = 0;
    while (is_digit(i)) ++i, ++digits;
    if (i < n && text[i] == u'.') {
        ++i;
        while (is_digit(i)) ++i, ++digits;
    }
    // Digits on either side of the point will do: "4." and ".5" pass, while "." and "+" have none
    // and are refused.
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
        // An exponent mark needs a digit after it, so "1e" and "1e+" are no numbers.
        if (!is_digit(i)) return std::nullopt;
        while (is_digit(i)) ++i;
    }
    // Anything left over refuses the field: in "4,0" the scan stops at the comma, with i at 1 and
    // n at 3.
    if (i != n) return std::nullopt;
    bool ok = false;
    const double value = text.toString().toDouble(&ok);  // C locale: "." is the decimal point
    // A well-formed text can still be too large for a double, such as "1e999"; it is refused here.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// For example, "350 | 4.00 3.48 5.70 8" has its bar at 4, so the fields start at 6 and give 4.0,
// 3.48, 5.7 and 8 with count 4.
Engine_Row Parse_Engine_Row(const QString& row) {
    Engine_Row result;
    const qsizetype bar = row.indexOf(u'|');
    if (bar < 0) return result;
    result.has_bar = true;

    // Blanks at the end of the row are dropped first: a user's row typed with a blank after
    // its last number ("Mine | 4.0 3.5 ") is read as the short row it is, not as one with an
    // empty field after it.
    qsizetype size = row.size();
    while (size > bar + 1 && row[size - 1] == u' ') --size;
    // The trimming stops just after the bar, so size is at least bar + 1. The view borrows from
    // row; the fields are copied out of it below.
    const QStringView text = QStringView(row).first(size);

    // The character after the bar (normally its blank) is skipped, then the fields follow
    // one blank apart. A field with no blank after it is the rest of the row and the last.
    qsizetype start = bar + 2;
    for (int k = 0; k < 4; ++k) {
        // With nothing after the bar, start lies past the end of the text. No search is made then,
        // and the min below keeps mid within the text: the row gets one empty field, count 1 and
        // bad_field 0.
        const qsizetype end = start < text.size() ? text.indexOf(u' ', start) : -1;
        result.field[k] = (end < 0 ? text.mid(std::min(start, text.size())) : text.mid(start, end - start)).toString();
        result.count = k + 1;
        if (const auto number = Engine_Field_Number(result.field[k]))
            result.value[k] = *number;
        else if (result.bad_field < 0)
            result.bad_field = k;
        // Fields not reached keep the value 0 and are not marked bad, so a caller must go by
        // count. Two blanks in a row do mark one: "4.0  3.5" has an empty second field and
        // bad_field 1.
        if (end < 0) break;
        start = end + 1;
    }
    return result;
}

// ---------------------------------------------------------------------------

User_Engine_List Read_User_Engine_List(rt::Text_Lines lines) {
    User_Engine_List list;
    // The bound must be set before the first Next, so that Past_Bound can tell after the loop
    // whether reading stopped there.
    lines.Set_Most_Lines(User_Engine_Most_Rows);
    QString line;
    while (lines.Next(line)) {
        // A row longer than any list row is no row of an engine list.
        if (line.size() > User_Engine_Most_Row_Chars) {
            // Rows gathered before the long one are dropped too, and loaded stays false. A row of
            // 255 characters is accepted, one of 256 is not.
            list.rows.clear();
            list.refusal = files::Line_Text(lines.Taken(), line) + QStringLiteral("\r\nA Row of ") +
                           Fmt_Thousands(double(line.size())) + QStringLiteral(" Characters -- a Row of the List holds at most ") +
                           Fmt_Thousands(User_Engine_Most_Row_Chars);
            return list;
        }
        list.rows.append(line);
    }
    if (lines.Past_Bound()) {
        // The list is taken whole or not at all: a file of more rows gives none.
        list.rows.clear();
        list.refusal = files::Line_Text(User_Engine_Most_Rows + 1, line) + QStringLiteral("\r\nMore than ") +
                       Fmt_Thousands(User_Engine_Most_Rows) + QStringLiteral(" Rows -- the List holds at most ") +
                       Fmt_Thousands(User_Engine_Most_Rows);
        return list;
    }
    // Reached only when no bound was passed. A source without lines also counts as loaded, with no
    // rows and no refusal.
    list.loaded = true;
    return list;
}

User_Engine_List Read_User_Engine_List(QIODevice& in) {
    // A device that is already open is read from its current position; one opened here is left
    // open. A device that cannot be opened or read gives a list with loaded false and an empty
    // refusal.
    if (!in.isOpen() && !in.open(QIODevice::ReadOnly)) return {};
    if (!in.isReadable()) return {};
    // No more than one byte past the bound is taken from the device.
    QByteArray bytes;
    char buffer[16384];
    // At exactly the bound the loop reads once more: a read of 0 shows the data fits, and further
    // bytes show it is too large.
    while (bytes.size() <= User_Engine_File_Most_Bytes) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0) return {};  // a read error part way: nothing is listed
        if (got == 0) break;
        bytes.append(buffer, qsizetype(got));
    }
    if (bytes.size() > User_Engine_File_Most_Bytes) {
        User_Engine_List list;
        rt::Bounded_File file;
        file.End = rt::Bounded_File::End::Too_Large;
        // This is the count of bytes taken so far, not the full length of the device's data.
        file.Size = bytes.size();
        list.refusal = files::Too_Large_Text(file, User_Engine_File_Most_Bytes, QStringLiteral("the User List"));
        return list;
    }
    return Read_User_Engine_List(rt::Text_Lines(std::move(bytes)));
}

User_Engine_List Read_User_Engine_List(const QString& path) {
    const files::Opened_File file =
        files::Open_File(path, User_Engine_File_Most_Bytes, QStringLiteral("the User List"));
    if (!file.Read()) {
        // The file named, and why: too large, not opened or not read.
        User_Engine_List list;
        list.refusal = file.Refusal();
        return list;
    }
    // A list refused at a line names the file above the line, as a file that
    // cannot be read does.
    User_Engine_List list = Read_User_Engine_List(file.Lines());
    if (!list.loaded && !list.refusal.isEmpty()) list.refusal = path + Shared.CR_LF + list.refusal;
    return list;
}
