/*
 * Gathers the registered key tables into one ordered list of sections and finds the key that a
 * line of the file belongs to. Section_Registrar objects add their tables to one shared list, and
 * the first Registry::Get builds the registry from a copy of it, so a table registered later is
 * not seen. The build joins each place's tables into a section, in the order of the frame, and
 * then indexes the keys that are read. Find looks up the text before " =" first and tries the word
 * prefixes after that.
 */
#include "paramfile/key_registry.h"

#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace pf {

namespace {

struct Place_Frame {
    Place where;
    const char* title;
    std::vector<const char*> comments;
};

// The frame of the file: every place in writing order with the comment lines that
// open it. The places up to the curve ranges form the reader's first error group.
const std::vector<Place_Frame>& Frame() {
    // A place missing from this list gets no section, and tables registered for it are neither
    // counted nor built.
    static const std::vector<Place_Frame> frame = {
        {Place::Engine, "Engine", {}},
        {Place::Compression_Ratio, "Compression Ratio", {";   Data for CR"}},
        {Place::ET, "ET", {";   Data for ET/MPH/HP"}},
        {Place::Blowers, "Blowers", {";   Data for Blowers"}},
        {Place::Camshafts, "Camshafts", {";   Data for Camshafts"}},
        {Place::Air_Fuel_Exhaust, "Air Flow / Fuel / Exhaust", {";   Data for Air Flow / Fuel / Exhaust"}},
        {Place::Weather, "Weather", {";   Data for Weather"}},
        {Place::Compression_Gauge, "Compression Gauge", {";   Data for Compression Gauge"}},
        {Place::Gears, "Gears", {";   Data for Gears"}},
        {Place::Trans_Gear_Ratios, "Trans Gear Ratios", {";   Trans Gear Ratios"}},
        {Place::Springs, "Springs", {";   Data for Springs / Torsion Bars / Sway Bars"}},
        {Place::Chassis, "Chassis", {";   Data for Chassis"}},
        {Place::Curve_Ranges, "Curve Ranges", {";   --"}},
        {Place::Acceleration, "Acceleration", {";   Acceleration / Top Speed"}},
        {Place::CVT, "CVT", {";   Acceleration / Top Speed - CVT Constant Velocity Trans"}},
        {Place::Acceleration_Nitrous, "Acceleration Nitrous", {";   Acceleration / Top Speed - Nitrous Data"}},
        {Place::Throttle_Stop, "Throttle Stop", {";   Acceleration / Top Speed - Throttle Stop"}},
        {Place::Graphing_Dyno_Sheet, "Graphing and Dyno Sheet",
         {";   Acceleration / Top Speed - Graphing and Dyno Sheet / Text Report"}},
        {Place::Two_Stroke_Exhaust, "2 Stroke Exhaust", {";   2 Stroke Exhaust"}},
        {Place::Two_Stroke_Port_Timing, "2 Stroke Port Timing", {";   2 stroke Port Timing Form"}},
        {Place::Nitrous, "Nitrous", {";   Nitrous"}},
        {Place::Cam_Generation, "Cam Generation", {";   Cam Generation"}},
        {Place::Graph_Options, "Graph Options", {";   User Selected Graph Options"}},
        {Place::GUI_Options, "GUI Options", {";   User Selected GUI Options -- Keep This Order"}},
        {Place::Torque_Table, "Torque Table",
         {";   Data for Acceleration / Top speed calculator / Dyno Sheets",
          ";   The following parameters must be in Ascending Order by RPM",
          ";              RPM  Torque  Fuel  BSFC  A/F  SCFM BSAC",
          ";                           lb/hr      Ratio"}},
        {Place::Road_HP_MPH, "Road HP by MPH",
         {";   Data for Road Horse Power", ";   The following parameters must be in Ascending Order by MPH",
          ";         MPH    Time"}},
        {Place::Road_HP_RPM, "Road HP by RPM",
         {";   Data for ROad Horse Power", ";   The following parameters must be in Ascending Order by RPM",
          ";         RPM    Time"}},
        {Place::Notes, "Notes", {}},
    };
    return frame;
}

// The list is created on first use, so registrars that are static objects in other source files
// can add to it whatever order they are initialized in.
std::vector<Table_Entry>& Tables() {
    static std::vector<Table_Entry> tables;
    return tables;
}

// Takes the places as numbered from 1: the first one has index 0 in the table counts.
size_t Index_Of(Place where) { return size_t(int(where) - 1); }

}  // namespace

// Lowers plain ASCII by hand and hands the whole original text to Qt's toLower as soon as a
// character at or above 0x80 turns up, so a half-lowered copy is never returned.
QString Lower(const QString& text) {
    const qsizetype n = text.size();
    const QChar* in = text.constData();
    qsizetype first = 0;
    for (; first < n; ++first) {
        const char16_t c = in[first].unicode();
        if (c >= 0x80) return text.toLower();
        if (c >= 'A' && c <= 'Z') break;
    }
    if (first == n) return text;  // nothing to lower: the text is shared, not copied
    QString out(text);
    // data() detaches the copy from the shared text, so the writes below leave the caller's string
    // unchanged.
    QChar* o = out.data();
    for (qsizetype i = first; i < n; ++i) {
        const char16_t c = o[i].unicode();
        if (c >= 0x80) return text.toLower();
        if (c >= 'A' && c <= 'Z') o[i] = QChar(char16_t(c + ('a' - 'A')));
    }
    return out;
}

// Gives the index of the blank before the first "=" that follows a blank, or -1 when there is
// none: "bore = 4" gives 4, "bore=4" gives -1.
int Key_End(const QString& line) {
    const QChar* c = line.constData();
    for (qsizetype i = 1, n = line.size(); i < n; ++i)
        if (c[i] == u'=' && c[i - 1] == u' ') return int(i - 1);
    return -1;
}

QString Key::Match_Text() const {
    switch (How) {
    case Match::Lower: return Lower(Name) + QStringLiteral(" =");
    case Match::Lower_Blank_After: return Lower(Name) + QStringLiteral(" = ");
    case Match::Word_Prefix: return Lower(Name);
    case Match::Exact_Case: return Name + QStringLiteral(" =");
    }
    return Name;
}

Section_Registrar::Section_Registrar(Place where, Section_Table table, std::function<bool()> when)
    : Section_Registrar(where, Main_Table, std::move(table), std::move(when)) {}

Section_Registrar::Section_Registrar(Place where, int order, Section_Table table, std::function<bool()> when) {
    Tables().push_back({where, order, std::move(table), std::move(when)});
}

const Registry& Registry::Get() {
    // The table functions run inside this initialization, so none of them may call Get itself.
    static const Registry r(Tables());
    return r;
}

Registry::Registry(std::vector<Table_Entry> tables) {
    // Each place's tables by ascending order; registration order only breaks ties,
    // which Order_Clashes reports.
    std::stable_sort(tables.begin(), tables.end(), [](const Table_Entry& a, const Table_Entry& b) {
        return a.Order < b.Order;
    });
    const auto& frame = Frame();
    sections_.reserve(frame.size());
    table_counts_.assign(Place_Count, 0);
    for (const auto& f : frame) {
        Section s;
        s.Where = f.where;
        s.Title = QString::fromLatin1(f.title);
        for (const char* c : f.comments) s.Comments << QString::fromLatin1(c);
        // Compares the numbers of the places, not their positions in the frame, so a place added
        // to the enumeration before Curve_Ranges joins the first error group.
        s.Group = int(f.where) <= int(Place::Curve_Ranges) ? Error_Group::First : Error_Group::Second;
        const Table_Entry* previous = nullptr;
        for (const Table_Entry& t : tables) {
            if (t.Where != f.where) continue;
            ++table_counts_[Index_Of(f.where)];
            // The sort puts equal orders side by side, so comparing neighbours is enough: orders
            // 1, 2, 2 at one place note one clash. Both tables are still used.
            if (previous && previous->Order == t.Order)
                clashes_ << s.Title + QStringLiteral(": two tables at order %1").arg(t.Order);
            previous = &t;
            if (t.Table) {
                auto keys = t.Table();
                for (auto& k : keys) s.Keys.push_back(std::move(k));
            }
            // The condition holds for the whole section: the first table in order that has one
            // supplies it, and those of later tables are not used.
            if (t.When && !s.When) s.When = t.When;
        }
        sections_.push_back(std::move(s));
    }
    // Index the keys once every section stands (pointers stay valid from here on).
    for (const auto& s : sections_) {
        for (const auto& k : s.Keys) {
            if (!k.Is_Read()) continue;
            // Keyed by the address of the key inside sections_, so a copy of a key is not found
            // here and Group_Of gives Second for it.
            groups_.insert(&k, k.Group_Override ? k.Group : s.Group);
            switch (k.How) {
            case Match::Lower:
            // Stored without the " =", as Find looks up only the text before it. When two keys
            // have the same text, the later one in section order takes the entry.
            case Match::Lower_Blank_After: by_text_.insert_or_assign(Lower(k.Name), &k); break;
            case Match::Exact_Case: by_text_.insert_or_assign(k.Name, &k); break;
            case Match::Word_Prefix: prefixes_.emplace_back(k.Match_Text(), &k); break;
            }
        }
    }
}

const Key* Registry::Find(const QString& key_line) const { return Find(key_line, Key_End(key_line)); }

// Lowers nothing itself: prefixes are stored lowered and compared with the line as given, while an
// Exact_Case name is stored in its own case. With eq at 0 or -1 there is no key text to look up
// and only the prefixes are tried.
const Key* Registry::Find(const QString& key_line, qsizetype eq) const {
    if (eq > 0) {
        // A key never holds " =", so the text before the line's first " =" is the
        // only key that can match it.
        const QStringView line(key_line);
        if (const auto it = by_text_.find(line.left(eq)); it != by_text_.end()) {
            const Key* k = it->second;
            // For a key that needs the blank after "=", "bore = 4" passes, but "bore =4" yields "
            // =4" here and ends with no key, without trying the prefixes.
            if (k->How != Match::Lower_Blank_After || line.mid(eq, 3) == u" = ") return k;
            return nullptr;
        }
    }
    // The first prefix in section order wins, not the longest, so a short prefix placed earlier
    // hides a longer one that begins with it.
    for (const auto& [text, k] : prefixes_)
        if (key_line.startsWith(text)) return k;
    return nullptr;
}

Error_Group Registry::Group_Of(const Key& k) const { return groups_.value(&k, Error_Group::Second); }

int Registry::Tables_At(Place where) const { return table_counts_[Index_Of(where)]; }

QStringList Registry::Order_Clashes() const { return clashes_; }

}  // namespace pf
