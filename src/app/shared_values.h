// The program-wide shared values: every calculator reads its inputs into them and
// writes its results back, so that a value entered once reaches every window.
// One instance, `Shared`; members keep the program's names and types
// (Integer as int16_t, Long as int32_t, Double as double, String as QString).
#pragma once

#include <QString>
#include <array>
#include <cstdint>

struct Shared_Values {
    // ---- number text and input boxes
    int16_t Decimal_Comma = 0;
    QString Period = QStringLiteral(".");
    QString Comma = QStringLiteral(",");
    QString Minus_Sign = QStringLiteral("-");
    int16_t Mouse_Down = 0;
    int16_t Data_Modified = 0;
    int16_t Ignore_Data_Modified = 0;
    int16_t Program_Exiting = 0;

    // ---- start-up texts
    QString App_Title = QStringLiteral("TORVEL-Math-Formula-Calculator");
    QString CR_LF = QStringLiteral("\r\n");
    QString Msg_Metric_Warning;
    QString Msg_Numbers_Only;
    QString Msg_One_Decimal;
    QString Msg_One_Decimal_Minus;
    QString Msg_Output_Only;
    QString Msg_Not_Blank;
    QString Msg_Not_Zero;
    QString Msg_Too_Many_Lines;
    QString Version_Text;
    QString Version_Line;
    QString Report_Header;
    QString Report_Trailer;

    // ---- report buffers
    QString Report_Text;
    QString Line_Text;
    QString Number_Text;
    QString Field_Text;
};

extern Shared_Values Shared;

// Back to a fresh program's values (the state before start-up).
void Reset_Shared();
