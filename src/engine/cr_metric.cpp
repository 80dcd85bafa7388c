// The compression-ratio window's "Metric" box: it sets the program's unit system
// from its tick and converts the window's lengths (inch and mm) and powers (HP and
// kW) in place. Volumes in cc stay as they are.
#include "common/number_text.h"
#include "common/shared_values.h"
#include "engine/compression_ratio_window.h"

using namespace cr;

void Form1CR::Check1_Click() {
    auto& S = Shared;
    Read_Inputs();  // convert what the boxes show, not older shared values
    const int16_t wanted = Check1->Value() == 1 ? 1 : 0;
    // Another window may have switched the program to metric already: the values
    // of this window are then in metric units and nothing is converted.
    if (S.Metric_Flag == wanted) return;
    S.Metric_Flag = wanted;
    S.Metric_Factor = wanted == 1 ? MM_Per_Inch : 1 / MM_Per_Inch;
    Convert_Units();
}

void Form1CR::Convert_Units() {
    auto& S = Shared;
    const double k = S.Metric_Factor;
    const auto length = [k](double& value, rt::TextBox* box) {
        Set(value, [&] { return value * k; });
        if (box) box->Set_Text(Fmt_Max8(value));
    };
    length(S.Bore, Text1);
    length(S.Stroke, Text3);
    length(S.Block_Deck_Height, nullptr);
    length(S.Deck_Clearance, Text10);
    length(S.Head_Gasket, Text14);
    length(S.Head_Gasket_Bore, Text18);
    length(S.Depth_First_Ring, Text19);
    length(S.Top_Land_Diameter, Text20);
    length(S.Piston_Depth, Text22);

    if (S.Metric_Flag != 0) {
        Set(S.Horse_Power, [&] { return S.Horse_Power * KW_Per_HP; });
        Set(S.Horse_Power_Increase, [&] { return S.Horse_Power_Increase * KW_Per_HP; });
    } else {
        Set(S.Horse_Power, [&] { return S.Horse_Power / KW_Per_HP; });
        Set(S.Horse_Power_Increase, [&] { return S.Horse_Power_Increase / KW_Per_HP; });
    }
    Text27->Set_Text(Fmt_Max8(S.Horse_Power));
    Text28->Set_Text(Fmt_Max8(S.Horse_Power_Increase));

    // The quench and swept-volume boxes convert what they show; the next
    // calculation recomputes both from the shared values.
    double shown = 0;
    if (Set(shown, [&] { return Num(Text2->Text()) * k; })) Text2->Set_Text(Fmt_Max8(shown));
    if (Set(shown, [&] {
            const double v = Num(Text4->Text());
            return S.Metric_Flag == 1 ? v / Cubic_Inches_Per_CC : v * Cubic_Inches_Per_CC;
        }))
        Text4->Set_Text(Fmt_Max8(shown));

    length(S.Dish_Depth, Text6);
    length(S.Dish_Bore, Text5);
    length(S.Dish_Radius, Text8);
}
