#include "paramfile/records.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringLiteral>
#include <QStringView>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_factors.h"
#include "common/unit_switch.h"
#include "runtime/vb.h"

namespace pf {

namespace {

// The field as Record_Number reads it when it holds only digits, signs and
// separators, and the separators are the plain "." and ",": the same steps on
// characters, without a copy of the text. False when the field needs the full way.
bool Plain_Record_Number(QStringView field, double& value) {
    const QChar dec = rt::Locale().Decimal;
    if (field.size() > 40 || dec.unicode() > 0x7F || Shared.Period != QLatin1StringView(".") ||
        Shared.Comma != QLatin1StringView(","))
        return false;
    char text[48];
    const int n = int(field.size());
    bool swap = Shared.Decimal_Comma != 0;  // the first "." becomes ","
    for (int i = 0; i < n; ++i) {
        const char16_t c = field[i].unicode();
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',')) return false;
        text[i] = char(c);
        if (swap && c == '.') {
            text[i] = ',';
            swap = false;
        }
    }
    // rt::CDbl on the text: a sign, digits, the locale's separator and digits.
    char plain[48];
    int i = 0, o = 0, digits = 0;
    if (i < n && (text[i] == '-' || text[i] == '+')) plain[o++] = text[i++];
    while (i < n && text[i] >= '0' && text[i] <= '9') plain[o++] = text[i++], ++digits;
    if (i < n && text[i] == char(dec.unicode())) {
        plain[o++] = '.';
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') plain[o++] = text[i++], ++digits;
    }
    if (digits == 0 || i != n) rt::Raise(rt::Err_Type_Mismatch);
    // At most 40 digits and no exponent: always a finite number.
    const char* b = plain;
    if (*b == '+') ++b;
    std::from_chars(b, plain + o, value);
    return true;
}

double Record_Number(QStringView field) {
    double value = 0;
    if (Plain_Record_Number(field, value)) return value;
    QString s = field.toString();
    if (Shared.Decimal_Comma != 0) {
        const int dot = int(s.indexOf(Shared.Period));
        if (dot >= 0) s.replace(dot, 1, Shared.Comma);
    }
    // The conversion takes an exponent, the number text of the boxes does not.
    if (s.contains('e') || s.contains('E')) rt::Raise(rt::Err_Type_Mismatch);
    return rt::CDbl(s);
}

}  // namespace

double Record_Number(const QString& field) { return Record_Number(QStringView(field)); }

std::array<double, 7> Record_Fields(const QString& key_line, int start, int max_fields, int& count) {
    std::array<double, 7> out{};
    count = 0;
    const QStringView line(key_line);
    const int n = int(key_line.size());
    const int p = start - 1;  // 0-based fixed start of field 1
    int i = p;
    while (i < n && key_line[i] == ' ') ++i;
    const int first_end = i < n ? int(key_line.indexOf(' ', i)) : -1;
    // Field 1 must end at a blank: a record of one field has no end to its first field.
    if (first_end < 0) rt::Raise(rt::Err_Invalid_Call);
    out[0] = Record_Number(line.mid(p, first_end - p));
    count = 1;
    int pos = first_end;  // the blank after the field just read
    while (count < max_fields && pos >= 0) {
        int s = pos;
        while (s < n && key_line[s] == ' ') ++s;
        const int e = s < n ? int(key_line.indexOf(' ', s)) : -1;
        const QStringView field = e < 0 ? line.mid(s) : line.mid(s, e - s);
        out[size_t(count)] = Record_Number(field);  // an empty field (a blank at the end) is no number
        ++count;
        pos = e;
    }
    return out;
}

static void Check_Room(int count) {
    if (count >= Table_Rows || count < 0) rt::Raise(rt::Err_Subscript);
}

int Gap_Steps(double gap) {
    if (!(gap >= 200)) return 0;
    if (gap < 1000) {
        const int steps = gap >= 500 ? 5 : gap >= 400 ? 4 : gap >= 300 ? 3 : 2;
        // The rows are written as whole numbers; a step just below 200 could come
        // back 200 apart and be filled again on the next read.
        if (gap / steps <= 199) return steps;
    }
    // Enough steps that each one stays below 199, so the rows as written (rounded
    // to whole numbers) stay less than 200 apart and a written table reads back as
    // it was. More steps than the table has rows are never needed: it fills first.
    return int(std::min(std::floor(gap / 199) + 1, double(Table_Rows + 1)));
}

Record_Result Add_Torque_Record(Torque_Table& t, Torque_Unit unit, const QString& key_line, bool fill) {
    Check_Room(t.Count);
    int fields = 0;
    const auto f = Record_Fields(key_line, 16, 7, fields);
    const double rpm = f[0];
    double value = f[1];
    double fuel = fields >= 3 ? f[2] : 0, bsfc = fields >= 4 ? f[3] : 0, af = fields >= 5 ? f[4] : 0;
    const double scfm = fields >= 6 ? f[5] : 0, bsac = fields >= 7 ? f[6] : 0;
    if (fields >= 6) {
        // Fill in what the row left at 0 from the air and fuel columns it has.
        if (af != 0 && bsfc == 0) bsfc = rt::Div(bsac, af);
        if (af == 0 && bsfc != 0) af = rt::Div(bsac, bsfc);
        if (af == 0 && fuel != 0) af = rt::Div(scfm * 4.57998, fuel);
    }
    double torque = value;
    switch (unit) {
    case Torque_Unit::Lb_Ft: break;
    case Torque_Unit::HP: torque = rt::Div(value * 5252, rpm); break;
    case Torque_Unit::Nm: torque = value / units::factor::NM_Per_Foot_Pound; break;
    case Torque_Unit::kW: torque = rt::Div((value / units::factor::KW_Per_HP) * 5252, rpm); break;
    case Torque_Unit::PS: torque = rt::Div((value * units::factor::HP_Per_Metric_HP) * 5252, rpm); break;
    }
    torque = rt::Finite(torque);

    auto add_row = [&t](double r, double tq, double fu, double bs, double a, double sc, double ba) {
        Check_Room(t.Count);
        const size_t i = size_t(t.Count);
        t.RPM[i] = r;
        t.Torque[i] = tq;
        t.Fuel[i] = fu;
        t.BSFC[i] = bs;
        t.AF[i] = a;
        t.SCFM[i] = sc;
        t.BSAC[i] = ba;
        ++t.Count;
    };

    if (t.Count > 0) {
        const size_t last = size_t(t.Count - 1);
        const double last_rpm = t.RPM[last], last_torque = t.Torque[last];
        if (!(rpm > last_rpm)) return Record_Result::Bypassed;
        const double gap = rpm - last_rpm, rise = torque - last_torque;
        const int steps = fill ? Gap_Steps(gap) : 0;
        for (int k = 1; k <= steps - 1; ++k)
            add_row(last_rpm + gap * k / steps, last_torque + rise * k / steps, 0, 0, 0, 0, 0);
    }
    add_row(rpm, torque, fuel, bsfc, af, scfm, bsac);
    return Record_Result::Added;
}

Record_Result Add_Road_Record(Road_Run& r, const QString& key_line) {
    Check_Room(r.Count);
    int fields = 0;
    const auto f = Record_Fields(key_line, 11, 2, fields);
    const double value = f[0], time = f[1];
    const size_t i = size_t(r.Count);
    if (r.Count == 0) {
        r.Time_Base = time;
        r.Value[i] = value;
        r.Time[i] = 0;
    } else {
        const double t = time - r.Time_Base;
        if (!(value > r.Value[i - 1]) || !(t > r.Time[i - 1])) return Record_Result::Bypassed;
        r.Value[i] = value;
        r.Time[i] = t;
    }
    ++r.Count;
    return Record_Result::Added;
}

// ------------------------------------------------------------ shared tables

static int Rows_In_Use(int16_t count) { return std::clamp(int(count), 0, Table_Rows); }

Torque_Table Shared_Torque_Table() {
    Torque_Table t;
    t.Count = Rows_In_Use(Shared.Accel_Count);
    t.RPM = Shared.Accel_RPM;
    t.Torque = Shared.Accel_Torque;
    t.Fuel = Shared.Accel_Fuel;
    t.BSFC = Shared.Accel_BSFC;
    t.AF = Shared.Accel_AF;
    t.SCFM = Shared.Accel_SCFM;
    t.BSAC = Shared.Accel_BSAC;
    return t;
}

// Rows beyond the new count keep what they held, as the program's tables do.
template <class A>
static void Copy_Rows(A& to, const A& from, int n) {
    std::copy(from.begin(), from.begin() + n, to.begin());
}

void Store_Torque_Table(const Torque_Table& t) {
    const int n = std::clamp(t.Count, 0, Table_Rows);
    Copy_Rows(Shared.Accel_RPM, t.RPM, n);
    Copy_Rows(Shared.Accel_Torque, t.Torque, n);
    Copy_Rows(Shared.Accel_Fuel, t.Fuel, n);
    Copy_Rows(Shared.Accel_BSFC, t.BSFC, n);
    Copy_Rows(Shared.Accel_AF, t.AF, n);
    Copy_Rows(Shared.Accel_SCFM, t.SCFM, n);
    Copy_Rows(Shared.Accel_BSAC, t.BSAC, n);
    Shared.Accel_Count = int16_t(n);
}

void Store_Road_Run_MPH(const Road_Run& r) {
    const int n = std::clamp(r.Count, 0, Table_Rows);
    Copy_Rows(Shared.Road_HP_MPH, r.Value, n);
    Copy_Rows(Shared.Road_HP_MPH_Time, r.Time, n);
    Shared.Road_HP_MPH_Count = int16_t(n);
}

void Store_Road_Run_RPM(const Road_Run& r) {
    const int n = std::clamp(r.Count, 0, Table_Rows);
    Copy_Rows(Shared.Road_HP_RPM, r.Value, n);
    Copy_Rows(Shared.Road_HP_RPM_Time, r.Time, n);
    Shared.Road_HP_RPM_Count = int16_t(n);
}

// ------------------------------------------------------------ record lines

// A field that is no finite number is written as 0, so the reader never refuses
// a line the writer wrote.
static double Field(double v) { return std::isfinite(v) ? v : 0.0; }

// Whether a row carries fuel figures: any of its fuel flow, BSFC, air/fuel ratio,
// SCFM or BSAC is not 0 (a row of a dyno log with no fuel flow but a BSFC keeps it).
static bool Has_Fuel_Fields(size_t i) {
    for (double v : {Shared.Accel_Fuel[i], Shared.Accel_BSFC[i], Shared.Accel_AF[i], Shared.Accel_SCFM[i],
                     Shared.Accel_BSAC[i]})
        if (Field(v) != 0) return true;
    return false;
}

QString Torque_Record_Line(int row) {
    const size_t i = size_t(row);
    // The file holds US units.
    using units::US_Value;
    if (Number_Line::Usable()) {
        Number_Line s("Acceleration = ");
        s.Exact(&Number_Line::F0, Field(Shared.Accel_RPM[i]));
        s.Add(' ');
        s.Exact(&Number_Line::Dec2, Field(US_Value(Shared.Accel_Torque[i])));
        if (Has_Fuel_Fields(i)) {
            for (double v : {US_Value(Shared.Accel_Fuel[i]), US_Value(Shared.Accel_BSFC[i]), Shared.Accel_AF[i],
                             US_Value(Shared.Accel_SCFM[i]), US_Value(Shared.Accel_BSAC[i])}) {
                s.Add(' ');
                s.Exact(&Number_Line::Value, Field(v));
            }
        }
        return s.Text();
    }
    QString s = QStringLiteral("Acceleration = ") + File_Figure(Field(Shared.Accel_RPM[i]), Fmt_F0) + ' ' +
                File_Figure(Field(US_Value(Shared.Accel_Torque[i])), Fmt_Dec2);
    if (Has_Fuel_Fields(i)) {
        for (double v : {US_Value(Shared.Accel_Fuel[i]), US_Value(Shared.Accel_BSFC[i]), Shared.Accel_AF[i],
                         US_Value(Shared.Accel_SCFM[i]), US_Value(Shared.Accel_BSAC[i])})
            s += ' ' + File_Figure(Field(v), Fmt_Value);
    }
    return s;
}

// A road record: the two fields as the 8-character boxes show them, with every
// digit the figure has beyond them.
static QString Road_Record_Line(const char* key, double value, double time) {
    if (Number_Line::Usable()) {
        Number_Line s(key);
        s.Exact(&Number_Line::Max8, Field(value));
        s.Add(' ');
        s.Exact(&Number_Line::Max8, Field(time));
        return s.Text();
    }
    return QString::fromLatin1(key) + File_Figure(Field(value), Fmt_Max8) + ' ' + File_Figure(Field(time), Fmt_Max8);
}

QString Road_MPH_Record_Line(int row) {
    const size_t i = size_t(row);
    return Road_Record_Line("Road HP = ", units::US_Value(Shared.Road_HP_MPH[i]), Shared.Road_HP_MPH_Time[i]);
}

QString Road_RPM_Record_Line(int row) {
    const size_t i = size_t(row);
    return Road_Record_Line("ROad HP = ", Shared.Road_HP_RPM[i], Shared.Road_HP_RPM_Time[i]);
}

}  // namespace pf
