#include "common/report_text.h"

#include <cmath>

#include "common/shared_values.h"
#include "runtime/vb.h"

void Begin_Report() { Shared.Report_Text = Shared.Report_Header; }

void Add_Report_Line(const QString& Line, const QString& Marker) {
    Shared.Report_Text += Line + Marker + Shared.CR_LF;
}

QString Strip_Report_Markers(const QString& Text) {
    const QString crlf = QStringLiteral("\r\n");
    QString s = Text;
    s.replace(QChar(Marker_Heading) + crlf, crlf);
    s.replace(QChar(Marker_Bold) + crlf, crlf);
    s.replace(QChar(Marker_Section_End) + crlf, crlf);
    return s;
}

// ---------------------------------------------------------------- fields

namespace {

QString Pad_Left(const QString& s, int width) {
    return s.size() < width ? QString(width - int(s.size()), QChar(' ')) + s : s;
}

// Number_Text = Value in Pattern, padded in front to Width.
void Set_Number(int width, double value, const char* pattern) {
    const QString field = std::isfinite(value) ? rt::Format(value, QString::fromLatin1(pattern)) : QString();
    Shared.Number_Text = Pad_Left(field, width);
}

}  // namespace

void Add_Text_Field(int Width) {
    if (Shared.Field_Text.size() < Width)
        Shared.Field_Text += QString(Width - int(Shared.Field_Text.size()), QChar(' '));
    Shared.Report_Text += Shared.Field_Text;
}

void Pad_Field(int Width) { Shared.Number_Text = Pad_Left(Shared.Number_Text, Width); }

void Add_Field(int Width) {
    Pad_Field(Width);
    Shared.Report_Text += Shared.Number_Text;
}

void Add_Line_Field(int Width) {
    Pad_Field(Width);
    Shared.Line_Text += Shared.Number_Text;
}

QString Get_Field_F2(int Width, double Value) {
    Set_Number(Width, Value, "0.00");
    return Shared.Number_Text;
}

void Add_Field_F0(int Width, double Value) {
    Set_Number(Width, Value, "0");
    Shared.Report_Text += Shared.Number_Text;
}

void Set_Field_F1(int Width, double Value) { Set_Number(Width, Value, "0.0"); }
void Add_Field_F1(int Width, double Value) {
    Set_Field_F1(Width, Value);
    Shared.Report_Text += Shared.Number_Text;
}
void Add_Line_F1(int Width, double Value) {
    Set_Field_F1(Width, Value);
    Shared.Line_Text += Shared.Number_Text;
}

void Set_Field_F2(int Width, double Value) { Set_Number(Width, Value, "0.00"); }
void Add_Field_F2(int Width, double Value) {
    Set_Field_F2(Width, Value);
    Shared.Report_Text += Shared.Number_Text;
}
void Add_Line_F2(int Width, double Value) {
    Set_Field_F2(Width, Value);
    Shared.Line_Text += Shared.Number_Text;
}

void Set_Field_P3(int Width, double Value) { Set_Number(Width, Value, ".000"); }
void Add_Field_P3(int Width, double Value) {
    Set_Field_P3(Width, Value);
    Shared.Report_Text += Shared.Number_Text;
}
void Add_Line_P3(int Width, double Value) {
    Set_Field_P3(Width, Value);
    Shared.Line_Text += Shared.Number_Text;
}

void Set_Field_P4(int Width, double Value) { Set_Number(Width, Value, ".0000"); }
void Add_Field_P4(int Width, double Value) {
    Set_Field_P4(Width, Value);
    Shared.Report_Text += Shared.Number_Text;
}
void Add_Line_P4(int Width, double Value) {
    Set_Field_P4(Width, Value);
    Shared.Line_Text += Shared.Number_Text;
}

void Set_Field_F5(int Width, double Value) { Set_Number(Width, Value, "0.00000"); }
void Add_Field_F5(int Width, double Value) {
    Set_Field_F5(Width, Value);
    Shared.Report_Text += Shared.Number_Text;
}

void Set_Field_P6(int Width, double Value) { Set_Number(Width, Value, "#.000000"); }
void Add_Field_P6(int Width, double Value) {
    Set_Field_P6(Width, Value);
    Shared.Report_Text += Shared.Number_Text;
}

// ---------------------------------------------------------------- run time

void Add_Elapsed_Time(int32_t& Ms) {
    Shared.Report_Text += rt::Format(Ms, "0") + QStringLiteral("ms - ");
    int32_t H = 0, M = 0, S = 0;
    if (Ms / 3600000.0 >= 1) {
        H = int32_t(std::floor(Ms / 3600000.0));
        Ms -= H * 3600000;
    }
    const double minutes = Ms / 60000.0;
    if (minutes >= 1 && minutes <= 60) {
        M = int32_t(std::floor(minutes));
        Ms -= M * 60000;
    }
    const double seconds = Ms / 1000.0;
    if (seconds >= 1 && seconds <= 60) {
        S = int32_t(std::floor(seconds));
        Ms -= S * 1000;
    }
    Shared.Report_Text += rt::Format(H, "0") + ':' + rt::Format(M, "0") + ':' + rt::Format(S, "0") + ':' +
                          rt::Format(Ms, "0") + Shared.CR_LF;
}
