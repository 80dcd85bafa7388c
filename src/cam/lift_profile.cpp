#include "cam/lift_profile.h"

#include <QLatin1Char>
#include <QLatin1String>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "runtime/files.h"
#include "runtime/vb.h"

namespace cam {

// ------------------------------------------------------------ the store

double Lift_List::At(int i) const {
    if (!In_Range(i)) rt::Raise(rt::Err_Subscript);
    return v_[size_t(i)];
}

void Lift_List::Set(int i, double value) {
    if (!In_Range(i)) rt::Raise(rt::Err_Subscript);
    v_[size_t(i)] = value;
}

void Lift_List::Clear() { std::fill(v_.begin(), v_.end(), 0.0); }

Lift_Profile& Lift_Store() {
    static Lift_Profile store;
    return store;
}

void Reset_Lift_Store() { Lift_Store() = Lift_Profile(); }

double Valve_Lift_Of(double Cam_Lift, double Rocker_Ratio, double Lash) {
    const double at_valve = Cam_Lift * Rocker_Ratio;
    return at_valve <= Lash ? 0.0 : at_valve - Lash;
}

namespace {

// The usual number of a file, read without the pattern: blanks, a sign, digits with
// an optional point (or a point and digits), an optional exponent, blanks. Returns
// nothing when the text is anything else or its value needs the general reader
// (out of range or below the normal doubles), which then decides as before.
std::optional<double> Plain_File_Number(const QString& Text) {
    const QChar* p = Text.constData();
    const qsizetype n = Text.size();
    if (n > 64) return std::nullopt;
    char buf[72];
    int len = 0;
    qsizetype i = 0;
    while (i < n && (p[i] == QLatin1Char(' ') || p[i] == QLatin1Char('\t'))) ++i;
    if (i < n && (p[i] == QLatin1Char('+') || p[i] == QLatin1Char('-'))) {
        if (p[i] == QLatin1Char('-')) buf[len++] = '-';
        ++i;
    }
    auto digit = [&](qsizetype k) { return k < n && p[k].unicode() >= '0' && p[k].unicode() <= '9'; };
    bool mantissa_digit = false, nonzero = false;
    while (digit(i)) {
        mantissa_digit = true;
        nonzero = nonzero || p[i] != QLatin1Char('0');
        buf[len++] = char(p[i++].unicode());
    }
    if (i < n && p[i] == QLatin1Char('.')) {
        buf[len++] = '.';
        ++i;
        while (digit(i)) {
            mantissa_digit = true;
            nonzero = nonzero || p[i] != QLatin1Char('0');
            buf[len++] = char(p[i++].unicode());
        }
    }
    if (!mantissa_digit) return std::nullopt;
    if (i < n && (p[i] == QLatin1Char('e') || p[i] == QLatin1Char('E'))) {
        buf[len++] = 'e';
        ++i;
        if (i < n && (p[i] == QLatin1Char('+') || p[i] == QLatin1Char('-'))) {
            if (p[i] == QLatin1Char('-')) buf[len++] = '-';
            ++i;
        }
        if (!digit(i)) return std::nullopt;
        while (digit(i)) buf[len++] = char(p[i++].unicode());
    }
    while (i < n && (p[i] == QLatin1Char(' ') || p[i] == QLatin1Char('\t'))) ++i;
    if (i != n) return std::nullopt;
    double v = 0;
    const auto res = std::from_chars(buf, buf + len, v);
    if (res.ec != std::errc() || res.ptr != buf + len || !std::isfinite(v)) return std::nullopt;
    if (v == 0 ? nonzero : std::fabs(v) < std::numeric_limits<double>::min()) return std::nullopt;
    return v;
}

}  // namespace

std::optional<double> File_Number(const QString& Text) {
    if (const std::optional<double> v = Plain_File_Number(Text)) return v;
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \\t]*$"));
    const QRegularExpressionMatch m = number.match(Text);
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(m.captured(1), &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool Is_Cam_Doctor_Name(const QString& File_Name) {
    const QString lower = File_Name.toLower();
    const QString two = lower.right(2), three = lower.right(3);
    if (two.size() == 2 && two[0] == 'c' && two[1] >= '1' && two[1] <= '9') return true;
    return three == QLatin1String("c10") || three == QLatin1String("c11") || three == QLatin1String("c12");
}

// ------------------------------------------------------------ the reader

namespace {

// The read stops at a line: the failure carries where.
struct Stop {
    Lift_Read_End End;
};

class Lift_Reader {
public:
    Lift_Reader(const QString& name, rt::Text_Lines lines, const Lift_Read_Setup& setup, Lift_File_Read& r)
        : name_(name), lines_(std::move(lines)), setup_(setup), r_(r) {}

    void Run();

private:
    bool At_End() const { return lines_.At_End(); }
    // The next line; the end of the file is a problem of the read.
    QString Line() {
        if (!lines_.Next(last_)) Fail_At_End();
        ++r_.Records_Read;
        return last_;
    }
    // The next line that is not a comment.
    QString Data_Line() {
        for (;;) {
            QString l = Line();
            if (!l.startsWith(';')) return l;
        }
    }
    [[noreturn]] void Fail_At_End() {
        r_.Stop_Line = 0;
        r_.Stop_Text.clear();
        throw Stop{Lift_Read_End::Problem};
    }
    [[noreturn]] void Fail() {
        r_.Stop_Line = r_.Records_Read;
        r_.Stop_Text = last_;
        throw Stop{Lift_Read_End::Problem};
    }
    double Number(const QString& text) {
        const std::optional<double> v = File_Number(text);
        if (!v) Fail();
        return *v;
    }
    // A step of the file: a number above 0.
    double Step(const QString& text) {
        const double v = Number(text);
        if (!(v > 0)) Fail();
        return v;
    }
    // The text from position `from` (0-based) up to the next blank or the end.
    static QString Up_To_Blank(const QString& line, qsizetype from) {
        const qsizetype blank = line.indexOf(QLatin1Char(' '), from);
        return blank < 0 ? line.mid(from) : line.mid(from, blank - from);
    }

    // A value past the most a list holds stops the read: the file holds more.
    [[noreturn]] void Fail_Too_Many() {
        r_.Too_Many = true;
        Fail();
    }

    void Store_Intake(int i, double lift) {
        if (i > Lift_List::Most_Values) Fail_Too_Many();  // no room left for the closing zero
        if (i < 1) Fail();
        p().Intake_Lift_Profile.Set(i, lift);
        p().Intake_Valve_Lift_Profile.Set(i, Valve_Lift_Of(lift, setup_.Rocker_Arm_Ratio, intake_lash_));
    }
    void Store_Exhaust(int i, double lift) {
        if (i > Lift_List::Most_Values) Fail_Too_Many();
        if (i < 1) Fail();
        p().Exhaust_Lift_Profile.Set(i, lift);
        p().Exhaust_Valve_Lift_Profile.Set(i, Valve_Lift_Of(lift, setup_.Exhaust_Rocker_Arm_Ratio, exhaust_lash_));
    }

    void First_Line(const QString& first);
    void Own_Layout(const QString& second);
    void Cam_Doctor(const QString& first, const QString& second);
    // A value pair at the next index; false when the line has no comma.
    bool Pair(const QString& line);

    Lift_Profile& p() { return r_.Profile; }

    const QString& name_;
    rt::Text_Lines lines_;
    const Lift_Read_Setup& setup_;
    Lift_File_Read& r_;
    QString last_;
    double intake_lash_ = 0, exhaust_lash_ = 0;
    int pairs_ = 0;
    int first_no_ = 0;  // the line number of the first line
};

void Lift_Reader::Run() {
    intake_lash_ = setup_.Intake_Lash;
    exhaust_lash_ = setup_.Exhaust_Lash;
    p().File_Name = name_;
    const qsizetype slash = std::max(name_.lastIndexOf('/'), name_.lastIndexOf('\\'));
    r_.Graph_Title = name_.mid(slash + 1);

    const QString first = Data_Line();
    first_no_ = r_.Records_Read;
    First_Line(first);
    p().Intake_Lift_Step = p().Lift_Step;
    p().Exhaust_Lift_Step = p().Lift_Step;

    const QString second = Data_Line();
    if (second.left(6).toLower() == QLatin1String("intake")) {
        Own_Layout(second);
    } else if (Is_Cam_Doctor_Name(name_)) {
        Cam_Doctor(first, second);
    } else {
        throw Stop{Lift_Read_End::No_Intake};
    }
}

void Lift_Reader::First_Line(const QString& first) {
    const QString lower = first.toLower();
    if (lower.left(18) != QLatin1String("every x degrees = ")) {
        p().Lift_Step = 10;  // a title line
        return;
    }
    p().Lift_Step = Step(Up_To_Blank(first, 18));
    const qsizetype i = lower.indexOf(QLatin1String("i_lash = "));
    if (i >= 0) {
        intake_lash_ = Number(Up_To_Blank(first, i + 9));
        r_.Intake_Lash = intake_lash_;
    }
    const qsizetype e = lower.indexOf(QLatin1String("e_lash = "));
    if (e >= 0) {
        exhaust_lash_ = Number(Up_To_Blank(first, e + 9));
        r_.Exhaust_Lash = exhaust_lash_;
    }
}

void Lift_Reader::Own_Layout(const QString& second) {
    r_.Graph_Title += QStringLiteral("  ") + second.mid(7);
    int count = 0;
    // Intake values up to the "exhaust" line (or the end of the file).
    while (!At_End()) {
        const QString l = Line();
        if (l.startsWith(';')) continue;
        if (l.left(7).toLower() == QLatin1String("exhaust")) {
            // Blanks after the line's words are no step ("exhaust  " as editors leave it).
            qsizetype size = l.size();
            while (size > 7 && (l[size - 1] == QLatin1Char(' ') || l[size - 1] == QLatin1Char('\t'))) --size;
            if (size > 8) p().Exhaust_Lift_Step = Step(Up_To_Blank(l.left(size), 8));
            break;
        }
        const double v = Number(l);
        Store_Intake(++count, v);
    }
    p().Intake_Lift_Count = int16_t(count + 1);  // the closing zero (the list is zero there)
    count = 0;
    while (!At_End()) {
        const QString l = Line();
        if (l.startsWith(';')) continue;
        const double v = Number(l);
        Store_Exhaust(++count, v);
    }
    p().Exhaust_Lift_Count = int16_t(count + 1);
}

bool Lift_Reader::Pair(const QString& line) {
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma < 0) {
        r_.Invalid.Skip(r_.Records_Read, line);
        return false;
    }
    // Pairs sit at 0 to N - 1; the list needs N + 1 for its closing zero.
    if (pairs_ + 2 > Lift_List::Last) Fail_Too_Many();
    const double exhaust = Number(line.mid(comma + 1));
    const double intake = Number(line.left(comma));
    p().Exhaust_Lift_Profile.Set(pairs_, exhaust);
    p().Exhaust_Valve_Lift_Profile.Set(pairs_, Valve_Lift_Of(exhaust, setup_.Exhaust_Rocker_Arm_Ratio, exhaust_lash_));
    p().Intake_Lift_Profile.Set(pairs_, intake);
    p().Intake_Valve_Lift_Profile.Set(pairs_, Valve_Lift_Of(intake, setup_.Rocker_Arm_Ratio, intake_lash_));
    ++pairs_;
    return true;
}

void Lift_Reader::Cam_Doctor(const QString& first, const QString& second) {
    p().Lift_Step = p().Intake_Lift_Step = p().Exhaust_Lift_Step = 2;
    if (first.toLower().contains(QLatin1String("cam pro plus"))) {
        Pair(second);  // a second line without a comma is reported and skipped
    } else {
        // The summary layout: PVN, ICL and ECL on the first line, 14 summary lines.
        const qsizetype c1 = first.indexOf(QLatin1Char(','));
        const qsizetype c2 = c1 < 0 ? -1 : first.indexOf(QLatin1Char(','), c1 + 1);
        if (c2 < 0) {
            r_.Stop_Line = first_no_;
            r_.Stop_Text = first;
            throw Stop{Lift_Read_End::Problem};
        }
        QStringList s;
        for (int i = 0; i < 14; ++i) s << Line();
        const QString E = QStringLiteral("\r\n");
        p().Cam_File_Header = QStringLiteral("; PVN = ") + first.left(c1) + QStringLiteral("    ICL = ") +
                              first.mid(c1 + 1, c2 - c1 - 1) + QStringLiteral("    ECL = ") + first.mid(c2 + 1) + E +
                              QStringLiteral("; 0.050 Overlap = ") + s[0] + E +
                              QStringLiteral("; Intake 0.050 Open = ") + s[1] + QStringLiteral("    Close = ") + s[2] +
                              QStringLiteral("    Duration = ") + s[3] + E + QStringLiteral("; Intake Cam Lift = ") +
                              s[4] + QStringLiteral("    Valve Lift = ") + s[5] + QStringLiteral("    Area = ") + s[6] +
                              E + QStringLiteral("; Exhaust 0.050 Open = ") + s[7] + QStringLiteral("    Close = ") +
                              s[8] + QStringLiteral("    Duration = ") + s[9] + E +
                              QStringLiteral("; Exhaust Cam Lift = ") + s[10] + QStringLiteral("    Valve Lift = ") +
                              s[11] + QStringLiteral("    Area = ") + s[12] + E + QStringLiteral("; ") + s[13] + E;
    }
    while (!At_End()) {
        const QString l = Line();
        if (l.startsWith(';')) continue;
        if (!Pair(l)) break;  // a line without a comma ends the data
    }
    // A file without a pair holds no lift.
    if (pairs_ == 0) throw Stop{Lift_Read_End::No_Intake};
    // Pairs at 0 to N - 1; entries N and N + 1 stay 0 (the list is fresh).
    p().Intake_Lift_Count = int16_t(pairs_ + 1);
    p().Exhaust_Lift_Count = int16_t(pairs_ + 1);
}

}  // namespace

Lift_File_Read Parse_Cam_Lift_File(const QString& File_Name, const QString& Text, const Lift_Read_Setup& Setup) {
    return Parse_Cam_Lift_File(File_Name, rt::Text_Lines(rt::To_Latin1(Text)), Setup);
}

Lift_File_Read Parse_Cam_Lift_File(const QString& File_Name, rt::Text_Lines Lines, const Lift_Read_Setup& Setup) {
    Lift_File_Read r;
    Lift_Reader reader(File_Name, std::move(Lines), Setup, r);
    try {
        reader.Run();
        r.End = Lift_Read_End::Read;
    } catch (const Stop& s) {
        r.End = s.End;
    } catch (const rt::Run_Error&) {  // an index outside a list: the read stops there
        r.End = Lift_Read_End::Problem;
    }
    if (r.End != Lift_Read_End::Read) r.Profile = Lift_Profile();
    return r;
}

int Fuzz_Cam_Lift_File(const uint8_t* Data, size_t Size) {
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(Data), qsizetype(Size));
    for (const char* name : {"fuzz.cmm", "fuzz.c1", "FUZZ.C12"}) {
        const Lift_File_Read r = Parse_Cam_Lift_File(QString::fromLatin1(name), text, Lift_Read_Setup());
        if (r.End == Lift_Read_End::Read &&
            (r.Profile.Intake_Lift_Count > Lift_List::Last || r.Profile.Exhaust_Lift_Count > Lift_List::Last))
            __builtin_trap();
    }
    return 0;
}

}  // namespace cam
