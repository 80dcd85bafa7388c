#include "tools/file_tools/graph_axis_swap.h"

#include <QChar>
#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <optional>

#include "grapher/graph_command_file.h"

namespace file_tools {

namespace {

// Whether the line starts with the grapher's prefix, in any case.
bool Starts(const QString& line, const char* prefix) {
    return line.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// The prefix as written with its axis letter (the first character) exchanged:
// "xlow = " becomes "ylow = ", "Y = " becomes "X = ".
QString Other_Axis(const QString& prefix) {
    QString p = prefix;
    const QChar c = p[0];
    if (c == 'x') p[0] = 'y';
    else if (c == 'y') p[0] = 'x';
    else if (c == 'X') p[0] = 'Y';
    else if (c == 'Y') p[0] = 'X';
    return p;
}

// Limit, scale and shift commands of one axis: renamed to the other axis.
const char* const Axis_Commands[] = {"xlow = ",   "xhigh = ",   "ylow = ",    "yhigh = ",
                                     "x scale = ", "y scale = ", "x shift = ", "y shift = "};

struct Caption {
    const char* From;  // the line begins with this (lower case only)
    const char* To;    // written with this, then the text after the prefix
};
const Caption Captions[] = {
    {"caption2 = ", "caption4 = "},
    {"caption3 = ", "caption5 = "},
    {"caption4 = ", "caption2 = "},
    {"caption5 = ", "caption3 = "},
};

class Swapper {
public:
    explicit Swapper(rt::Text_Lines& lines) : lines_(lines) {}
    Axis_Swap Run();

private:
    bool Next(QString& line) {
        if (ahead_) {
            line = *ahead_;
            ahead_.reset();
        } else if (!lines_.Next(line)) {
            return false;
        }
        ++r_.Records_Read;
        return true;
    }
    // Whether the swapped line is a point of the grapher's ("y = ", "line to = ",
    // "line = ", "circle = ").
    static bool Is_Point(const QString& line) {
        for (const char* p : {"y = ", "line to = ", "line = ", "circle = "})
            if (Starts(line, p)) return true;
        return false;
    }
    // The line with its axes exchanged, or nothing when it cannot be read.
    std::optional<QStringList> Swap(const QString& line);

    rt::Text_Lines& lines_;
    Axis_Swap r_;
    std::optional<QString> ahead_;
    // The x a "y = " line takes, as the grapher keeps it (its Scratch_X): the
    // value of the last "x = ", the x of a "line to = ", and, as the grapher has
    // it, the y1 of a "line = " and the y of a "circle = ".
    std::optional<QString> x_;
};

// Whether the grapher reads the numbers of the line: a point line it cannot read
// ("line to = 2600", "y = rpm") stops the swap, which writes only what it reads.
bool Readable(const QString& line) {
    return Parse_Graph_Command(line, Read_New_Graph).Op != Graph_Op::Bad_Number;
}

std::optional<QStringList> Swapper::Swap(const QString& line) {
    // The lines the swap changes hold numbers the grapher reads; every other line
    // is copied as it stands.
    bool changes = false;
    for (const char* p : {"x = ", "y = ", "line to = ", "line = ", "circle = "}) changes = changes || Starts(line, p);
    for (const char* c : Axis_Commands) changes = changes || Starts(line, c);
    if (changes && !Readable(line)) return std::nullopt;
    // "x = a": followed by "y = b" the point (a, b) becomes (b, a); alone it
    // draws nothing and is copied, its x kept for a "y = " further on.
    if (Starts(line, "x = ")) {
        const QString x_prefix = line.left(4);
        const QString a = line.mid(4);
        x_ = a;
        QString next;
        if (Next(next)) {
            if (Starts(next, "y = ") && Readable(next))
                return QStringList{x_prefix + next.mid(4), next.left(4) + a};
            // Not the pair's "y = ": read again as a line of its own.
            --r_.Records_Read;
            ahead_ = next;
        }
        return QStringList{line};
    }
    // "y = b" alone: its point is (x, b) with the x left by a line before it.
    if (Starts(line, "y = ")) {
        if (!x_) return std::nullopt;
        const QString y_prefix = line.left(4);
        return QStringList{Other_Axis(y_prefix) + line.mid(4), y_prefix + *x_};
    }
    for (const char* c : Axis_Commands) {
        const qsizetype n = qsizetype(qstrlen(c));
        if (Starts(line, c)) return QStringList{Other_Axis(line.left(n)) + line.mid(n)};
    }
    // Point lines: the values between commas, x first.
    enum Kind { Line_To, Line, Circle };
    struct Point_Line {
        const char* Prefix;
        Kind What;
    };
    for (const Point_Line& p : {Point_Line{"line to = ", Line_To}, Point_Line{"line = ", Line},
                                Point_Line{"circle = ", Circle}}) {
        if (!Starts(line, p.Prefix)) continue;
        const qsizetype n = qsizetype(qstrlen(p.Prefix));
        const QString head = line.left(n);
        const QString rest = line.mid(n);
        const qsizetype c1 = rest.indexOf(QLatin1Char(','));
        if (c1 < 0) return std::nullopt;
        const QString x = rest.left(c1);
        const qsizetype c2 = rest.indexOf(QLatin1Char(','), c1 + 1);
        const QString y = c2 < 0 ? rest.mid(c1 + 1) : rest.mid(c1 + 1, c2 - c1 - 1);
        const QChar k = QLatin1Char(',');
        switch (p.What) {
        case Line_To:  // the point only
            x_ = x;
            return QStringList{head + y + k + x};
        case Circle:  // the centre; the radius and the aspect stay as they are
            x_ = y;
            return QStringList{head + y + k + x + (c2 < 0 ? QString() : rest.mid(c2))};
        case Line: {
            // Both points (the grapher has read the four).
            x_ = y;
            const qsizetype c3 = rest.indexOf(QLatin1Char(','), c2 + 1);
            return QStringList{head + y + k + x + k + rest.mid(c3 + 1) + k + rest.mid(c2 + 1, c3 - c2 - 1)};
        }
        }
    }
    for (const Caption& c : Captions)
        if (line.startsWith(QLatin1String(c.From)))
            return QStringList{QString::fromLatin1(c.To) + line.mid(qsizetype(qstrlen(c.From)))};
    return QStringList{line};
}

Axis_Swap Swapper::Run() {
    QString line;
    int points = 0;
    while (Next(line)) {
        const Read_Stop here{r_.Records_Read, line};
        const std::optional<QStringList> swapped = Swap(line);
        bool room = swapped.has_value();
        if (swapped)
            for (const QString& l : *swapped) {
                // A swapped line draws the point it drew: the first point past the
                // grapher's bound ends the read.
                if (Is_Point(l) && points++ == Graph_File_Most_Points) room = false;
                r_.Records << l;
            }
        if (!room) {
            r_.Stop = here;
            r_.Too_Many = swapped.has_value();
            r_.Records_Read = here.Line - 1;
            r_.Records.clear();
            break;
        }
    }
    r_.Points = r_.Stop ? 0 : points;
    return r_;
}

}  // namespace

Axis_Swap Swap_Graph_Axes(rt::Text_Lines lines) { return Swapper(lines).Run(); }

}  // namespace file_tools
