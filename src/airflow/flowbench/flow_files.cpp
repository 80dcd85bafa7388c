/*
 * Moves a flow test between the table and line-based text files, with flows held at 28 inches of
 * water in between. Flow_Test_From_Table checks and rescales the cells, and Write_DFW lays the
 * result out as lines. Read_Flow_File goes the other way, drawing lines strictly in order from one
 * Lines object, so each read must happen in file order. A helper that meets a bad line throws
 * Stop, which Read_Flow_File catches and reports as a Problem.
 */
#include "airflow/flowbench/flow_files.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "runtime/files.h"
#include "runtime/vb.h"

namespace airflow {

namespace {

// A number in the pattern, with "." as the decimal separator.
QString Dot(double v, const char* pattern) {
    QString s = rt::Format(v, QString::fromLatin1(pattern));
    const QChar sep = rt::Locale().Decimal;
    // Format follows the locale, but the files need a point whatever the user's settings are.
    if (sep != QChar('.')) s.replace(sep, QChar('.'));
    return s;
}
// "0.0#####" cut to 8 characters, as a value box shows it.
QString Dot_Max8(double v) {
    QString s = Dot(v, "0.0#####");
    const int p = int(s.indexOf('.'));
    // A whole part of 8 or more digits is kept entire, without its decimals. Otherwise the text is
    // cut, not rounded: "12.345679" becomes "12.34567".
    if (p >= 8) return s.left(p);
    return s.left(8);
}

std::optional<int> Valve_Count(std::optional<double> v) {
    // NaN also fails here, since it never equals its own floor.
    if (!v || *v != std::floor(*v) || *v < 1 || *v > 9) return std::nullopt;
    return int(*v);
}

// A number written with "." decimals: optional sign, digits, one point,
// optionally an exponent; blanks around. Anything else is no number.
std::optional<double> Parse_Dot_Number(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool digits = false;
    int i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    while (i < t.size() && t[i].isDigit()) ++i, digits = true;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i].isDigit()) ++i, digits = true;
    }
    // Digits on either side of the point will do: "5." and ".5" pass, while "." and "-" do not.
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        bool exp = false;
        while (i < t.size() && t[i].isDigit()) ++i, exp = true;
        if (!exp) return std::nullopt;
    }
    // Trailing text such as "12 in" or a decimal comma rejects the whole number instead of
    // yielding its start.
    if (i != t.size()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> Parse_Whole(const QString& text) {
    const auto v = Parse_Dot_Number(text);
    // Judged by value, not spelling: "5.0" and "1e1" give 5 and 10, "2.5" gives nothing. The limit
    // also keeps the cast to int in range.
    if (!v || *v != std::floor(*v) || std::fabs(*v) > 32767) return std::nullopt;
    return int(*v);
}

struct Stop {};  // the line that stopped the read

// The lines of the file, taken one at a time; the end of the file stops the read.
class Lines {
public:
    explicit Lines(const QByteArray& bytes) : lines_(bytes) {}
    QString Next() {
        if (!lines_.Next(last_)) {
            ended_ = true;
            throw Stop{};
        }
        // Counted after a successful read, so when parsing fails this is the 1-based number of the
        // offending line.
        ++read_;
        return last_;
    }
    int Read() const { return read_; }
    // The line that stopped the read: the last one read, unless the file ended.
    std::optional<files::Read_Stop> Stop_Line() const {
        if (ended_ || read_ == 0) return std::nullopt;
        return files::Read_Stop{read_, last_};
    }

private:
    rt::Text_Lines lines_;
    QString last_;
    int read_ = 0;
    bool ended_ = false;
};

// The value of a line "1 <value>": the text from the second character on.
double Value_Of(const QString& line) {
    const auto v = Parse_Dot_Number(line.mid(1));
    // The blank after the 1 is required: without this check "10.5" would be taken as 0.5.
    if (!line.startsWith(QStringLiteral("1 ")) || !v) throw Stop{};
    return *v;
}

}  // namespace

std::optional<Flow_File_Data> Flow_Test_From_Table(const std::array<std::optional<double>, Flow_Rows>& Lift,
                                                   const std::array<std::optional<double>, Flow_Rows>& Flow,
                                                   std::optional<double> Test_Pressure, double Intake_Valve_Dia,
                                                   double Exhaust_Valve_Dia, std::optional<double> Intake_Valves,
                                                   std::optional<double> Exhaust_Valves) {
    // Written as a negated comparison so that NaN is refused along with 0 and negatives.
    if (!Test_Pressure || !(*Test_Pressure > 0) || !std::isfinite(*Test_Pressure)) return std::nullopt;
    const auto ni = Valve_Count(Intake_Valves), ne = Valve_Count(Exhaust_Valves);
    if (!ni || !ne || !std::isfinite(Intake_Valve_Dia) || !std::isfinite(Exhaust_Valve_Dia)) return std::nullopt;
    // Flow varies with the square root of pressure: 100 measured at 10 inches becomes about 167.3
    // at 28.
    const double scale = std::sqrt(28 / *Test_Pressure);
    Flow_File_Data d;
    d.Intake_Valve_Dia = Intake_Valve_Dia;
    d.Exhaust_Valve_Dia = Exhaust_Valve_Dia;
    d.Intake_Valves = *ni;
    d.Exhaust_Valves = *ne;
    for (int row = 0; row < Flow_Rows; ++row) {
        // One empty cell in any of the 32 rows refuses the whole table; an unused row must hold 0
        // instead.
        if (!Lift[size_t(row)] || !Flow[size_t(row)]) return std::nullopt;
        const double L = *Lift[size_t(row)], Q = *Flow[size_t(row)];
        // Skipped rows leave no gap, so the two sides may end up with different lengths, or with
        // no points.
        if (L == 0 || Q == 0) continue;
        if (!std::isfinite(Q * scale)) return std::nullopt;
        (row < Flow_Side_Rows ? d.Intake : d.Exhaust).push_back({L, Q * scale});
    }
    return d;
}

QString DFW_Title(const QString& Version_Line) {
    QString title = QStringLiteral("Exported From ") + Version_Line;
    if (title.size() > 79) {
        // The shorter word saves four characters, so a title of 81 fits at 77 before any text has
        // to be cut.
        title.replace(QStringLiteral("Version: "), QStringLiteral("Ver: "));
        if (title.size() > 79) title = title.left(79);
    }
    return title;
}

QByteArray Write_DFW(const Flow_File_Data& d, const QString& Version_Line) {
    QStringList lines;
    lines << QStringLiteral("5.00") << DFW_Title(Version_Line) << QStringLiteral("0");
    lines << QString::number(d.Intake.size()) << QString::number(d.Exhaust.size());
    auto side = [&](double dia, const std::vector<Flow_Point>& points) {
        // The pressure is fixed at 28 because the flows were already scaled to it; reading the
        // file back then scales by 1.
        lines << QStringLiteral("1 ") + Dot_Max8(dia) << QStringLiteral("1 28");
        // All lifts of a side come before all its flows, the order Read_Flow_File expects.
        for (const Flow_Point& p : points) lines << QStringLiteral("1 ") + Dot(p.Lift, "0.0000000");
        for (const Flow_Point& p : points) lines << QStringLiteral("1 ") + Dot(p.Flow, "0.0000000");
    };
    side(d.Intake_Valve_Dia, d.Intake);
    side(d.Exhaust_Valve_Dia, d.Exhaust);
    lines << QString::number(d.Intake_Valves) << QString::number(d.Exhaust_Valves) << QStringLiteral("***")
          << QStringLiteral("***") << QString();
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

bool More_Than_Ten_Points(const Flow_File_Data& d) { return d.Intake.size() > 10 || d.Exhaust.size() > 10; }

QString Flow_File_Kind(const QString& File_Name) { return File_Name.right(3).toLower(); }

Flow_Read_Result Read_Flow_File(const QByteArray& Bytes, const QString& File_Name) {
    Flow_Read_Result r;
    Lines in(Bytes);
    const QString kind = Flow_File_Kind(File_Name);
    // These kinds give the exhaust its own point count and end with the valves per cylinder. Other
    // kinds use one count for both sides, and their valve counts keep the initial values of
    // Flow_File_Data.
    const bool counts = kind == "dfw" || kind == "cqu" || kind == "dym";
    try {
        const QString first = in.Next();
        auto skip_to = [&](int times) {
            // The file's first line serves as a section mark, and having been read it counts as
            // the first sighting. With times at 3, two more matches are sought, then two lines are
            // passed over. Too few matches run into the end of the file, which is a Problem with
            // no stop line.
            int seen = 1;
            while (seen < times) {
                if (in.Next() == first) ++seen;
            }
            in.Next();
            in.Next();
        };
        if (kind == "dyn") skip_to(3);
        else if (kind == "cqu" || kind == "dym") skip_to(5);
        else in.Next(), in.Next();

        auto count_line = [&] {
            const auto n = Parse_Whole(in.Next());
            // Set before the throw so the caller can tell an oversized count, such as 17, from an
            // unreadable one.
            r.Too_Many = n && *n > Flow_Side_Rows;
            if (!n || *n < 0 || *n > Flow_Side_Rows) throw Stop{};
            return *n;
        };
        const int ni = count_line();
        const int ne = counts ? count_line() : ni;
        const QString dia_line = in.Next();
        // Tested apart from Value_Of so that a missing "1 " here is reported as no flow
        // information; "1 " followed by a bad number is still a Problem.
        if (!dia_line.startsWith(QStringLiteral("1 "))) {
            r.Result = Flow_Read_Result::Outcome::No_Flow_Information;
            r.Records_Read = in.Read();
            return r;
        }
        Flow_File_Data d;
        d.Intake_Valve_Dia = Value_Of(dia_line);
        auto side = [&](int n, std::vector<Flow_Point>& points) {
            const double p = Value_Of(in.Next());
            if (!(p > 0)) throw Stop{};
            const double scale = std::sqrt(28 / p);
            // The points are made first because lifts and flows arrive in separate runs and are
            // filled in two passes. A count of 0 reads just the pressure line.
            points.resize(size_t(n));
            for (Flow_Point& pt : points) pt.Lift = Value_Of(in.Next());
            for (Flow_Point& pt : points) {
                pt.Flow = scale * Value_Of(in.Next());
                if (!std::isfinite(pt.Flow)) throw Stop{};
            }
        };
        side(ni, d.Intake);
        d.Exhaust_Valve_Dia = Value_Of(in.Next());
        side(ne, d.Exhaust);
        if (counts) {
            auto valves = [&] {
                const auto n = Parse_Whole(in.Next());
                if (!n || *n < 1 || *n > 9) throw Stop{};
                return *n;
            };
            d.Intake_Valves = valves();
            d.Exhaust_Valves = valves();
        }
        // Handed over after the last line has parsed, so a stopped read never passes on a
        // half-filled test.
        r.Data = d;
        r.Result = Flow_Read_Result::Outcome::Read;
    } catch (const Stop&) {
        r.Result = Flow_Read_Result::Outcome::Problem;
        r.Stop = in.Stop_Line();
    }
    r.Records_Read = in.Read();
    return r;
}

}  // namespace airflow
