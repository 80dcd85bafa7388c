/*
 * Turns the lines of a graph file into commands and checks a whole file without drawing. Each line
 * is lower-cased and compared with a table of prefixes, whose matching row gives the operation,
 * the shape of its arguments and whether the mode takes it. A small field splitter then reads the
 * numbers, and a field it cannot read replaces the operation with an error one. The file check
 * runs the same line parser over every line up to a stop, so its verdict follows the rules that
 * plotting uses.
 */
#include "grapher/graph_command_file.h"

#include <QChar>
#include <QLatin1Char>
#include <QLatin1String>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>
#include <QStringLiteral>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// Names are matched as prefixes of the text after "color = ", so "reddish" gives red. A new name
// that begins with an existing one must stand before it, or the shorter name wins.
constexpr Graph_File_Color Colors[] = {
    {"white", 255, 255, 255},     {"black", 0, 0, 0},           {"green", 0, 255, 0},
    {"blue", 0, 0, 255},          {"cyan", 0, 255, 255},        {"red", 255, 0, 0},
    {"magenta", 255, 0, 255},     {"yellow", 255, 255, 0},      {"brown", 165, 42, 42},
    {"chocolate", 210, 105, 30},  {"dark blue", 0, 0, 139},     {"dark cyan", 0, 139, 139},
    {"dark gray", 169, 169, 169}, {"dark green", 0, 100, 0},    {"dark red", 139, 0, 0},
    {"light blue", 173, 216, 230}, {"light cyan", 224, 255, 255}, {"light gray", 211, 211, 211},
    {"light green", 144, 238, 144}, {"light yellow", 255, 255, 224}, {"orange", 255, 165, 0},
};

// How a command takes its numbers.
enum class Args { One, Line_To, Line, Circle, None, Color, Style, Text };

// Which modes take a command: set (applied), ignored (taken without effect) or not
// taken (the line is invalid in that mode).
enum class Take { Set, Ignore, Refuse };

// One command of the table. Mode is indexed by the read mode 0, 1 or 2, so its three entries must
// keep that order; Caption_Row matters to the printed captions and stays 0 elsewhere.
struct Row {
    const char* Prefix;
    Graph_Op Op;
    Args Arguments;
    Take Mode[3];  // new graph, overlay, zoom
    int Caption_Row = 0;
};

constexpr Take S = Take::Set, I = Take::Ignore, R = Take::Refuse;

// The commands in the order they are tested.
constexpr Row Rows[] = {
    {"x = ", Graph_Op::X, Args::One, {S, S, S}},
    {"y = ", Graph_Op::Y, Args::One, {S, S, S}},
    {"xlow = ", Graph_Op::XLow, Args::One, {S, R, I}},
    {"xhigh = ", Graph_Op::XHigh, Args::One, {S, R, I}},
    {"ylow = ", Graph_Op::YLow, Args::One, {S, R, I}},
    {"yhigh = ", Graph_Op::YHigh, Args::One, {S, R, I}},
    {"x scale = ", Graph_Op::X_Scale, Args::One, {I, S, I}},
    {"y scale = ", Graph_Op::Y_Scale, Args::One, {I, S, I}},
    {"x shift = ", Graph_Op::X_Shift, Args::One, {I, S, I}},
    {"y shift = ", Graph_Op::Y_Shift, Args::One, {I, S, I}},
    {"line to = ", Graph_Op::Line_To, Args::Line_To, {S, S, S}},
    {"line = ", Graph_Op::Line, Args::Line, {S, S, S}},
    {"circle = ", Graph_Op::Circle, Args::Circle, {S, S, S}},
    {"reset =", Graph_Op::Reset, Args::None, {S, S, S}},
    {"color = ", Graph_Op::Color, Args::Color, {S, S, S}},
    {"drawwidth = ", Graph_Op::Draw_Width, Args::One, {S, S, S}},
    {"drawstyle = ", Graph_Op::Draw_Style, Args::Style, {S, S, S}},
    {"caption1 = ", Graph_Op::Title, Args::Text, {S, S, S}},
    {"caption6 = ", Graph_Op::Title2, Args::Text, {S, S, S}},
    {"caption2 = ", Graph_Op::X_Caption, Args::Text, {S, S, S}},
    {"caption3 = ", Graph_Op::X_Name, Args::Text, {S, S, S}},
    {"caption4 = ", Graph_Op::Y_Caption, Args::Text, {S, S, S}},
    {"caption5 = ", Graph_Op::Y_Name, Args::Text, {S, S, S}},
    {"caption11 = ", Graph_Op::Print_Caption, Args::Text, {S, S, S}, 5},
    {"caption12 = ", Graph_Op::Print_Caption, Args::Text, {S, S, S}, 6},
    {"caption13 = ", Graph_Op::Print_Caption, Args::Text, {S, S, S}, 7},
    {"caption14 = ", Graph_Op::Print_Caption, Args::Text, {S, S, S}, 8},
    {"caption15 = ", Graph_Op::Print_Caption, Args::Text, {S, S, S}, 9},
    {"caption16 = ", Graph_Op::Print_Caption, Args::Text, {S, S, S}, 10},
    {"caption17 = ", Graph_Op::Print_Caption, Args::Text, {S, S, S}, 11},
    {"caption18 = ", Graph_Op::Print_Caption, Args::Text, {S, S, S}, 12},
    {"caption19 = ", Graph_Op::Print_Caption, Args::Text, {S, S, S}, 13},
    {"caption20 = ", Graph_Op::Print_Caption, Args::Text, {S, S, S}, 14},
    {"grid y l = ", Graph_Op::Grid_Y, Args::One, {S, S, S}},
    {"grid x l = ", Graph_Op::Grid_X, Args::One, {S, S, S}},
    {";", Graph_Op::Comment, Args::None, {S, S, S}},
};

const QChar Delimiter = QLatin1Char(',');

// Splits numbers at the delimiter; false when a field is missing or no number.
class Fields {
public:
    // Keeps references to both arguments, so the text and the command must outlive this object.
    Fields(const QString& rest, Graph_Command& c) : rest_(rest), c_(c) {}

    // The field from the current position to the next delimiter.
    bool To_Delimiter(double& out) {
        const qsizetype d = rest_.indexOf(Delimiter, pos_);
        // Without a delimiter the whole remaining text becomes the reported field.
        if (d < 0) return Fail(rest_.mid(pos_));
        const QString field = rest_.mid(pos_, d - pos_);
        pos_ = d + 1;
        return Read(field, out);
    }
    // The field from the current position to the next blank, or to the end.
    bool To_Blank(double& out) {
        // The field ends at the first blank, even one directly at the current position: "3,4 end"
        // gives 4 as its second number, while "3, 4" gives an empty field, which is no number.
        qsizetype b = rest_.indexOf(QLatin1Char(' '), pos_);
        if (b < 0) b = rest_.size();
        const QString field = rest_.mid(pos_, b - pos_);
        pos_ = b;
        return Read(field, out);
    }
    // Takes everything left, so a surplus comma, as in a fifth number for "line = ", makes the
    // field unreadable.
    bool To_End(double& out) {
        const QString field = rest_.mid(pos_);
        pos_ = rest_.size();
        return Read(field, out);
    }
    bool Has_Delimiter() const { return rest_.indexOf(Delimiter, pos_) >= 0; }

private:
    // Leaves out untouched when the field is no number.
    bool Read(const QString& field, double& out) {
        const std::optional<double> v = Graph_File_Number(field);
        if (!v) return Fail(field);
        out = *v;
        return true;
    }
    // Overwrites the operation already set from the table; the false result ends the caller's
    // chain of reads, so Text keeps the first bad field.
    bool Fail(const QString& field) {
        c_.Op = Graph_Op::Bad_Number;
        c_.Text = field;
        return false;
    }
    const QString& rest_;
    Graph_Command& c_;
    qsizetype pos_ = 0;
};

// Fills c from the text after the prefix. Numbers, colours and styles come from the lower-case
// copy, captions from the original line so that their case survives. Errors are reported through
// c.Op, which the caller must have set to the row's operation beforehand.
void Parse_Arguments(const Row& row, const QString& line, const QString& lower, Graph_Command& c) {
    const qsizetype n = qsizetype(std::char_traits<char>::length(row.Prefix));
    const QString rest = lower.mid(n);
    Fields f(rest, c);
    switch (row.Arguments) {
    case Args::None: return;
    case Args::Text: c.Text = line.mid(n); return;
    case Args::One: {
        if (!f.To_End(c.V[0])) return;
        if (c.Op == Graph_Op::Draw_Width) c.Width = Graph_File_Width(c.V[0]);
        if (c.Op == Graph_Op::Grid_X || c.Op == Graph_Op::Grid_Y) c.Count = Graph_File_Grid_Count(c.V[0]);
        return;
    }
    case Args::Line_To:
        if (f.To_Delimiter(c.V[0])) f.To_Blank(c.V[1]);
        return;
    case Args::Line:
        if (f.To_Delimiter(c.V[0]) && f.To_Delimiter(c.V[1]) && f.To_Delimiter(c.V[2])) f.To_End(c.V[3]);
        return;
    case Args::Circle:
        if (!f.To_Delimiter(c.V[0]) || !f.To_Delimiter(c.V[1])) return;
        // The aspect is optional: "5,10,2" is a circle of radius 2 with aspect 1, and "5,10,2,0.5"
        // has aspect 0.5.
        if (f.Has_Delimiter()) {
            if (f.To_Delimiter(c.V[2])) f.To_End(c.V[3]);
        } else if (f.To_End(c.V[2])) {
            c.V[3] = 1.0;
        }
        return;
    case Args::Color:
        if (const std::optional<Graph_File_Color> k = Find_Graph_File_Color(rest)) {
            c.Red = k->Red;
            c.Green = k->Green;
            c.Blue = k->Blue;
        } else {
            c.Op = Graph_Op::Bad_Color;
            c.Text = rest.left(7);
        }
        return;
    case Args::Style: {
        const QString ch = rest.left(1);
        // The first character alone decides, so "3 dots" gives style 3; an empty rest is a bad
        // style with empty Text.
        if (ch.size() == 1 && ch[0] >= QLatin1Char('0') && ch[0] <= QLatin1Char('4')) {
            c.Style = ch[0].unicode() - '0';
        } else {
            c.Op = Graph_Op::Bad_Draw_Style;
            c.Text = ch;
        }
        return;
    }
    }
}

}  // namespace

std::optional<double> Graph_File_Number(const QString& field) {
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \\t]*$"));
    // The pattern settles the form before conversion: "5.", ".5" and "1e3" pass, "1,000" and "."
    // do not.
    const QRegularExpressionMatch m = number.match(field);
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(m.captured(1), &ok);
    // A number such as 1e999 fits the pattern but is too large for a double, and is refused here.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Compares just the first seven characters, so "Overlay of run 2" counts and a leading blank does
// not.
bool Is_Overlay_Line(const QString& line) { return line.left(7).toLower() == QLatin1String("overlay"); }

std::optional<Graph_File_Color> Find_Graph_File_Color(const QString& rest) {
    for (const Graph_File_Color& c : Colors)
        if (rest.startsWith(QLatin1String(c.Name))) return c;
    return std::nullopt;
}

int Graph_File_Width(double v) {
    // The rounded number as it is; the picture decides what it takes.
    const double n = std::nearbyint(v);
    // Written as a negated comparison so that NaN is caught too. Both bounds keep the conversion
    // to int in range, and the values they return lie outside the accepted pen widths, so the
    // check still stops on them.
    if (!(n > -1e6)) return -1000000;
    if (!(n < 1e6)) return 1000000;
    return int(n);
}

// Rounds first, then limits: 55 gives 40, 12.5 gives 12, and 0.4 rounds to 0 and gives 2.
int Graph_File_Grid_Count(double v) {
    const double n = std::nearbyint(v);
    if (n > 40) return 40;
    if (n <= 0) return 2;
    return int(n);
}

Graph_Command Parse_Graph_Command(const QString& line, int16_t mode) {
    const QString lower = line.toLower();
    // Keeps the index inside the three entries of Mode whatever the caller passes.
    const int m = std::clamp<int>(mode, 0, 2);
    for (const Row& row : Rows) {
        if (!lower.startsWith(QLatin1String(row.Prefix))) continue;
        // A refused row does not end the search; as no later row has the same prefix, "xlow = 5"
        // in an overlay falls through to Invalid.
        if (row.Mode[m] == Take::Refuse) continue;
        Graph_Command c;
        // Returns before the arguments are read, so "xlow = abc" during a zoom is ignored and not
        // a bad number.
        if (row.Mode[m] == Take::Ignore) {
            c.Op = Graph_Op::Ignored;
            return c;
        }
        c.Op = row.Op;
        c.Row = row.Caption_Row;
        Parse_Arguments(row, line, lower, c);
        return c;
    }
    // The default operation is Invalid, which an empty line also gets.
    return Graph_Command{};
}

Graph_File_Check Check_Graph_Command_File(rt::Text_Lines Lines, int16_t Mode) {
    Graph_File_Check r;
    int16_t mode = Mode;
    int points = 0;
    QString line;
    // Records the current line and its number, so it must run after r.Lines has been raised for
    // that line.
    auto stop = [&](Graph_File_Check::Stop_Kind why) {
        r.Why = why;
        r.Stop = files::Read_Stop{r.Lines, line};
    };
    while (Lines.Next(line)) {
        ++r.Lines;
        // The overlay line counts as a line read but not as usable, and it changes the mode for
        // all lines after it.
        if (r.Lines == 1 && Is_Overlay_Line(line)) {
            mode = Read_Overlay;
            continue;
        }
        const Graph_Command c = Parse_Graph_Command(line, mode);
        switch (c.Op) {
        case Graph_Op::Y:
        case Graph_Op::Line_To:
        case Graph_Op::Line:
        case Graph_Op::Circle:
            // Tested before counting: point 7202 is accepted and the next one stops the check.
            if (points == Graph_File_Most_Points) {
                stop(Graph_File_Check::Stop_Kind::Too_Many_Points);
                return r;
            }
            ++points;
            break;
        case Graph_Op::Bad_Number:
            stop(Graph_File_Check::Stop_Kind::Bad_Line);
            return r;
        case Graph_Op::Draw_Width:
            // The picture takes pen widths of 1 to 32767 pixels.
            if (c.Width < 1 || c.Width > 32767) {
                stop(Graph_File_Check::Stop_Kind::Bad_Line);
                return r;
            }
            break;
        // Here continue goes on to the next line of the file and passes over the Usable mark
        // below, whereas break reaches it. A file of unknown colours, comments and ignored
        // commands therefore stays unusable.
        case Graph_Op::Invalid: r.Invalid.Skip(r.Lines, line); continue;
        case Graph_Op::Bad_Color: r.Bad_Colors.Skip(r.Lines, line); continue;
        case Graph_Op::Bad_Draw_Style: r.Bad_Styles.Skip(r.Lines, line); continue;
        case Graph_Op::Comment:
        case Graph_Op::Ignored: continue;
        default: break;
        }
        r.Usable = true;
    }
    return r;
}
