#include "common/report_print.h"

#include <QChar>
#include <QDateTime>
#include <QImage>
#include <QLatin1String>
#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QStringView>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/company_info.h"
#include "common/number_text.h"
#include "common/print_job.h"
#include "common/shared_values.h"
#include "runtime/files.h"
#include "runtime/form.h"
#include "runtime/picture_box.h"
#include "runtime/printer.h"
#include "runtime/vb.h"

namespace {

// Layout of a printed report, in twips.
constexpr double Left_Margin = 150;
constexpr double Early_Break_Y = 14500;
constexpr double Break_Y_Portrait = 15150;
constexpr double Break_Y_Landscape = 11700;
constexpr double Footer_Y_Portrait = 15400;
constexpr double Footer_Y_Landscape = 11900;
constexpr int Page_Width_Portrait = 12175;
constexpr int Page_Width_Landscape = 15800;
constexpr int Max_Section_Heads = 11;
// A report line wider than the page is printed in a smaller font, down to this
// size; a line that does not fit even then is wrapped.
constexpr double Min_Font_Size = 5;
constexpr double Font_Size_Step = 0.05;  // one twip of font height

void Set_Font(const QString& name, double size, bool bold) {
    rt::Printer_Device& P = rt::Printer();
    P.FontName = name;
    P.FontSize = size;
    P.FontBold = bold;
}

bool Landscape() { return rt::Printer().Orientation() == rt::Orientation_Landscape; }

QString Page_Footer_Text() { return QStringLiteral("Page ") + Fmt_F0(Shared.Page_Number); }

// The width a report line may take: from the left margin to the page's right edge.
double Line_Room() { return Shared.Page_Width - Left_Margin; }

// The text a report line prints (with markers obeyed, without its marker) and
// whether it prints in bold.
struct Printed_Line {
    QString Text;
    bool Bold = false;
};

// The lines that printing Text shows, in order (the first line and everything from
// a line beginning with "Version: " on are not printed).
std::vector<Printed_Line> Printed_Lines(const QString& Text, bool Markers) {
    std::vector<Printed_Line> out;
    const QString crlf = QStringLiteral("\r\n");
    qsizetype pos = Text.indexOf(crlf);
    if (pos < 0) {
        out.push_back({Text, false});
        return out;
    }
    qsizetype start = 0;
    for (;;) {
        start = pos + 2;
        if (QStringView(Text).mid(start, 9) == QLatin1String("Version: ")) return out;
        pos = Text.indexOf(crlf, start);
        if (pos < 0) break;
        const QString line = Text.mid(start, pos - start);
        if (Markers && (line.endsWith(QChar('_')) || line.endsWith(QChar('^')) || line.endsWith(QChar('~'))))
            out.push_back({line.left(line.size() - 1), !line.endsWith(QChar('~'))});
        else
            out.push_back({line, false});
    }
    out.push_back({Text.mid(start), false});
    return out;
}

// The smallest font size a shrunk line takes in the page's layout: 5 points on
// the paper, once the layout is scaled onto the printable area, rounded up to
// the step (a font's height is a whole number of twips).
double Least_Font_Size() {
    const double scale = rt::Printer().Page_Scale();
    const double least = scale > 0 && scale < 1 ? Min_Font_Size / scale : Min_Font_Size;
    return std::ceil(least / Font_Size_Step - 1e-9) * Font_Size_Step;
}

// The font size the report lines print at: the caller's, or a smaller one (not
// below 5 points on paper) at which the widest line reaches no further than the
// page's right edge. Courier is of fixed pitch, so every line scales alike.
double Fitting_Font_Size(int16_t FontSize, const std::vector<Printed_Line>& lines) {
    rt::Printer_Device& P = rt::Printer();
    const double room = Line_Room();
    const double least = Least_Font_Size();
    auto widest = [&](double size) {
        double w = 0;
        for (const Printed_Line& l : lines) {
            Set_Font(QStringLiteral("Courier"), size, l.Bold);
            w = std::max(w, P.TextWidth(l.Text));
        }
        return w;
    };
    const double wide = widest(FontSize);
    if (wide <= room || FontSize <= least) return FontSize;
    double size = std::floor(FontSize * room / wide / Font_Size_Step) * Font_Size_Step;
    size = std::max(least, std::min<double>(FontSize, size));
    while (size > least && widest(size) > room) size = std::max(least, size - Font_Size_Step);
    return size;
}

// Whether a line repeats a section heading as a table's closing legend: its
// words are the heading's words in their order, at most a few of them left out
// (a legend may be spaced differently and name fewer columns than the heading).
bool Repeats_Heading(const QString& line, const QString& heading) {
    const QStringList words = line.split(QChar(' '), Qt::SkipEmptyParts);
    const QStringList head = heading.split(QChar(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > head.size() || 2 * words.size() <= head.size()) return false;
    qsizetype at = 0;
    for (const QString& w : words) {
        while (at < head.size() && head[at] != w) ++at;
        if (at == head.size()) return false;
        ++at;
    }
    return true;
}

// Whether a printed line would show anything on a new page: not a blank line, not
// the version line of the report's trailer (the page header names the version),
// and not a copy of a section heading that the page repeats at its top anyway
// (a table's closing column legend).
bool Shows_Something(const QString& line) {
    if (line.trimmed().isEmpty() || line == Shared.Version_Line) return false;
    for (int i = 0; i < Shared.Section_Head_Count && i < Max_Section_Heads; ++i)
        if (Repeats_Heading(line, Shared.Section_Heads[size_t(i)])) return false;
    return true;
}

// Whether any of the lines from the given one on shows something.
bool Content_From(const std::vector<Printed_Line>& lines, size_t from) {
    for (size_t i = from; i < lines.size(); ++i)
        if (Shows_Something(lines[i].Text)) return true;
    return false;
}

// The size of the report lines of the job being printed.
double Job_Font_Size = 10;

void New_Page_At(double FontSize);

bool Break_Due() {
    rt::Printer_Device& P = rt::Printer();
    return P.CurrentY > Break_Y_Portrait || (Landscape() && P.CurrentY > Break_Y_Landscape);
}

// Prints one report line from the left margin in the current font. A line wider
// than the page (possible only at the smallest font) is wrapped: it goes on in
// the next lines, each as wide as fits, with the page breaks of any line.
void Print_Report_Line(const QString& line) {
    rt::Printer_Device& P = rt::Printer();
    QString rest = line;
    for (;;) {
        P.CurrentX = Left_Margin;
        if (P.TextWidth(rest) <= Line_Room()) {
            P.Print(rest);
            return;
        }
        qsizetype n = std::max<qsizetype>(1, qsizetype(rest.size() * Line_Room() / P.TextWidth(rest)));
        while (n > 1 && P.TextWidth(rest.left(n)) > Line_Room()) --n;
        while (n + 1 < rest.size() && P.TextWidth(rest.left(n + 1)) <= Line_Room()) ++n;
        P.Print(rest.left(n));
        rest = rest.mid(n);
        if (P.CurrentY > Break_Y_Portrait) P.CurrentY = Footer_Y_Portrait;
        if (Landscape() && P.CurrentY > Break_Y_Landscape) P.CurrentY = Footer_Y_Landscape;
        if (Break_Due()) {
            const bool bold = P.FontBold;
            New_Page_At(Job_Font_Size);
            P.FontBold = bold;
        }
    }
}

// Prints the lines of Text after the first, from the left margin, with page
// breaks; with Markers the line-end markers are obeyed, otherwise every line is
// printed unchanged. Stops before a line that begins with "Version: ".
// Lines are its Printed_Lines: no page is started when none of the lines left
// shows something, so no page holds only its header and the repeated headings.
void Print_Lines(double FontSize, const QString& Text, bool Markers, const std::vector<Printed_Line>& Lines) {
    rt::Printer_Device& P = rt::Printer();
    const QString crlf = QStringLiteral("\r\n");
    qsizetype pos = Text.indexOf(crlf);
    if (pos < 0) {
        Print_Report_Line(Text);
        return;
    }
    P.CurrentX = Left_Margin;
    enum { Plain = 0, Bold_Line = 1, Section_End = 2 } kind = Plain;
    bool caret_run = false;
    qsizetype start = 0;
    for (size_t n = 0;; ++n) {
        const auto content_follows = [&] { return Content_From(Lines, n); };
        start = pos + 2;
        if (QStringView(Text).mid(start, 9) == QLatin1String("Version: ")) return;
        pos = Text.indexOf(crlf, start);
        if (pos < 0) break;
        const QString line = Text.mid(start, pos - start);

        if (Markers) {
            if (line.endsWith(QChar('_'))) {
                if (Shared.Section_Head_Count == 0 && P.CurrentY > Early_Break_Y) {
                    if (!content_follows()) return;
                    P.CurrentY = Footer_Y_Portrait;
                    New_Page_At(FontSize);
                }
                // Eleven headings are kept; further ones of the same group print
                // bold but are not repeated on later pages.
                if (Shared.Section_Head_Count < Max_Section_Heads) {
                    Shared.Section_Heads[size_t(Shared.Section_Head_Count)] = line.left(line.size() - 1);
                    ++Shared.Section_Head_Count;
                }
                P.FontBold = true;
                kind = Bold_Line;
            } else if (line.endsWith(QChar('^'))) {
                if (P.CurrentY > Early_Break_Y && !caret_run) {
                    if (!content_follows()) return;
                    P.CurrentY = Footer_Y_Portrait;
                    New_Page_At(FontSize);
                }
                caret_run = true;
                P.FontBold = true;
                kind = Bold_Line;
            } else if (line.endsWith(QChar('~'))) {
                Shared.Section_Head_Count = 0;
                caret_run = false;
                kind = Section_End;
            }
        }

        if (P.CurrentY > Break_Y_Portrait) P.CurrentY = Footer_Y_Portrait;
        if (Landscape() && P.CurrentY > Break_Y_Landscape) P.CurrentY = Footer_Y_Landscape;
        if (Break_Due()) {
            if (!content_follows()) return;
            New_Page_At(FontSize);
        }

        switch (kind) {
        case Bold_Line:
            P.FontBold = true;
            Print_Report_Line(line.left(line.size() - 1));
            P.FontBold = false;
            break;
        case Section_End:
            Print_Report_Line(line.left(line.size() - 1));
            break;
        case Plain:
            Print_Report_Line(line);
            caret_run = false;
            break;
        }
        kind = Plain;
    }
    Print_Report_Line(Text.mid(start));  // the text after the last line end, as it is
}

void Print_Document(int16_t FontSize, const QString& Text, bool Markers) {
    Run_Print_Job([&] {
        rt::Printer_Device& P = rt::Printer();
        Shared.Section_Head_Count = 0;
        Shared.Page_Number = 1;
        Shared.Page_Width = int16_t(Landscape() ? Page_Width_Landscape : Page_Width_Portrait);
        // The page reaches down to the bottom of its footer line.
        Set_Font(QStringLiteral("Tahoma"), 11, true);
        P.Set_Layout_Width(Shared.Page_Width, (Landscape() ? Footer_Y_Landscape : Footer_Y_Portrait) + P.TextHeight());
        Print_Page_Header();
        const std::vector<Printed_Line> lines = Printed_Lines(Text, Markers);
        Job_Font_Size = Fitting_Font_Size(FontSize, lines);
        Set_Font(QStringLiteral("Courier"), Job_Font_Size, false);
        Print_Lines(Job_Font_Size, Text, Markers, lines);
        P.CurrentY = Landscape() ? Footer_Y_Landscape : Footer_Y_Portrait;
        Set_Font(QStringLiteral("Tahoma"), 11, true);
        Print_Aligned(Page_Footer_Text(), 0, Shared.Page_Width, 2);
        Set_Font(QStringLiteral("Courier"), FontSize, false);
    });
}

}  // namespace

void Print_Aligned(const QString& Text, int LeftX, int RightX, int Mode) {
    rt::Printer_Device& P = rt::Printer();
    const double Text_Width = P.TextWidth(Text);
    const double span = double(RightX) - LeftX;
    double x;
    if (Mode == 1 || Text_Width >= span) x = LeftX;
    else if (Mode == 2) x = (span - Text_Width) / 2 + LeftX;
    else x = span - Text_Width + LeftX;
    P.CurrentX = x;
    P.Print(Text);
}

namespace {

// The room kept between a logo and the company lines beside it, in twips.
constexpr double Logo_Gap = 100;

// Prints a company line in Arial of the given size between Left and Right, aligned
// by Mode as Print_Aligned does. A line wider than that room prints in a smaller
// font, down to the report lines' smallest; one too wide even then goes on in the
// next lines, each as wide as fits, so nothing runs off the sheet or over the logo.
void Print_Company_Line(const QString& Text, double Size, bool Bold, double Left, double Right, int Mode) {
    rt::Printer_Device& P = rt::Printer();
    const double room = std::max(0.0, Right - Left);
    Set_Font(QStringLiteral("Arial"), Size, Bold);
    const double wide = P.TextWidth(Text);
    if (wide > room && wide > 0) {
        const double least = std::min(Size, Least_Font_Size());
        double size = std::max(least, std::floor(Size * room / wide / Font_Size_Step) * Font_Size_Step);
        Set_Font(QStringLiteral("Arial"), size, Bold);
        while (size > least && P.TextWidth(Text) > room) {
            size = std::max(least, size - Font_Size_Step);
            Set_Font(QStringLiteral("Arial"), size, Bold);
        }
    }
    const int left = int(std::ceil(Left)), right = int(std::floor(Right));
    QString rest = Text;
    while (P.TextWidth(rest) > room && rest.size() > 1) {
        qsizetype n = std::max<qsizetype>(1, qsizetype(rest.size() * room / P.TextWidth(rest)));
        while (n > 1 && P.TextWidth(rest.left(n)) > room) --n;
        while (n + 1 < rest.size() && P.TextWidth(rest.left(n + 1)) <= room) ++n;
        Print_Aligned(rest.left(n), left, right, Mode);
        rest = rest.mid(n);
    }
    Print_Aligned(rest, left, right, Mode);
}

}  // namespace

void Print_Page_Header() {
    rt::Printer_Device& P = rt::Printer();
    const int page_width = Shared.Page_Width;
    const int R = page_width - 150;

    // Banner with the program's version, centred across the page.
    P.CurrentX = 0;
    P.CurrentY = 50;
    Set_Font(QStringLiteral("Arial"), 11, false);
    Print_Aligned(QStringLiteral("Version: %1.%2.%3")
                      .arg(TORVEL_VERSION_MAJOR)
                      .arg(TORVEL_VERSION_MINOR)
                      .arg(TORVEL_VERSION_REVISION),
                  0, page_width, 2);

    // Heavy rule under the banner.
    const int saved_width = P.DrawWidth;
    P.DrawWidth = 8;
    const double y1 = P.CurrentY + 50;
    P.Line(50, y1, page_width, y1);
    P.DrawWidth = saved_width;
    int32_t Y0 = rt::CLng(y1 + 50);

    // Alignment of the company lines and the side of the logo.
    const int location = Company_Print_Location();
    int mode = 0;
    if (location == 0) mode = 1;
    else if (location == 1) mode = 2;
    else if (location == 2) mode = 3;
    // The company lines go between the margins, clear of a logo beside them.
    double room_left = 150, room_right = R;
    if (Shared.Logo_Loaded == 1 && (location == 0 || location == 2)) {
        const QImage logo = Company_Logo();
        if (!logo.isNull()) {
            const double W = logo.width() * rt::Twips_Per_Picture_Pixel;
            const double H = logo.height() * rt::Twips_Per_Picture_Pixel;
            if (location == 0) {
                P.Paint_Picture(logo, R - W, 450);
                Y0 = rt::CLng(450 + H);
                room_right = std::max(room_left, R - W - Logo_Gap);
            } else {
                P.Paint_Picture(logo, 150, 450);
                Y0 = rt::CLng(125 + H);
                room_left = std::min(room_right, 150 + W + Logo_Gap);
            }
        }
    }

    // Company name and address lines; a box of one character or less prints nothing.
    // A line wider than its room prints smaller, as a report line does.
    const Company_Lines company = Company_Texts();
    P.CurrentY = P.CurrentY + 100;
    if (company[0].size() > 1) Print_Company_Line(company[0], 16, true, room_left, room_right, mode);
    for (size_t i = 1; i < company.size(); ++i)
        if (company[i].size() > 1) Print_Company_Line(company[i], 13, false, room_left, room_right, mode);

    if (P.CurrentY < Y0) P.CurrentY = Y0;
    P.CurrentY = P.CurrentY + 75;

    // Date and time of printing, right-aligned.
    const QDateTime now = rt::Now();
    Set_Font(QStringLiteral("Arial"), 12, true);
    Print_Aligned(QStringLiteral("Printed: ") + rt::Format_Date(now, QStringLiteral("mmmm d yyyy"), &rt::Name_Locale()) +
                      QStringLiteral(" %1:%2:%3")
                          .arg(now.time().hour())
                          .arg(now.time().minute(), 2, 10, QLatin1Char('0'))
                          .arg(now.time().second(), 2, 10, QLatin1Char('0')),
                  0, R, 3);

    // Thin rule under which the report lines begin.
    const double y2 = P.CurrentY + 125;
    P.Line(50, y2, page_width, y2);
}

void New_Page(int16_t FontSize) { New_Page_At(FontSize); }

namespace {

void New_Page_At(double FontSize) {
    rt::Printer_Device& P = rt::Printer();
    Set_Font(QStringLiteral("Tahoma"), 11, true);
    Print_Aligned(Page_Footer_Text(), 0, Shared.Page_Width, 2);
    P.New_Page();
    if (Shared.Print_Heads == 1) Print_Page_Header();
    Set_Font(QStringLiteral("Courier"), FontSize, false);
    Shared.Page_Number = int16_t(Shared.Page_Number + 1);
    P.Print(QStringLiteral(" "));
    if (Shared.Section_Head_Count >= 1) {
        P.FontBold = true;
        for (int i = 0; i < Shared.Section_Head_Count && i < Max_Section_Heads; ++i)
            Print_Report_Line(Shared.Section_Heads[size_t(i)]);
        P.FontBold = false;
        P.Print(QStringLiteral(" "));
    }
}

}  // namespace

void Print_Report(int16_t FontSize) { Print_Document(FontSize, Shared.Report_Text, true); }

void Print_Text(int16_t FontSize, const QString& Text) { Print_Document(FontSize, Text, false); }
