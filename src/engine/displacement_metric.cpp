// The "Metric" box of the displacement window: switches the window between US
// units (inch, cubic inch, ft/min, HP, ft/s) and metric units (mm, cc, m/min, kW,
// m/s), converting its shared values and boxes in place.
#include "common/number_text.h"
#include "common/shared_values.h"
#include "engine/displacement_window.h"
#include "engine/engine_geometry.h"

using rt::Set;

// The box sets the unit system from its own tick. Metric_Flag is one flag for
// every calculator, so the values are converted only when the tick changes it:
// ticking the box while another window already switched to metric converts nothing.
void Form1::Check1_Click() {
    Read_Inputs();  // values typed into the boxes are converted too
    const int16_t wanted = Check1->Value() == 1 ? 1 : 0;
    if (wanted == Shared.Metric_Flag) return;
    Shared.Metric_Flag = wanted;
    Shared.Metric_Factor = wanted == 1 ? engine::MM_Per_Inch : 1 / engine::MM_Per_Inch;
    Convert_Units();
}

// Converts in place, each value written to its box right after it is computed.
// A step that fails is skipped and leaves its value and its box as they were.
void Form1::Convert_Units() {
    auto& S = Shared;
    const double F = S.Metric_Factor;
    const bool metric = S.Metric_Flag != 0;

    // A shared length times the factor, into its box.
    auto scale = [F](double& value, rt::TextBox* box) {
        if (Set(value, [&] { return value * F; })) box->Set_Text(Fmt_Max8(value));
    };
    // A box-only length: the box's value times the factor, written back.
    auto scale_box = [F](rt::TextBox* box) {
        double v = 0;
        if (Set(v, box) && Set(v, [&] { return v * F; })) box->Set_Text(Fmt_Max8(v));
    };
    // A recomputed value, into its box.
    auto show = [](rt::TextBox* box, double& value, auto expr) {
        if (Set(value, expr)) box->Set_Text(Fmt_Max8(value));
    };

    scale(S.Bore, Text1);
    scale(S.Stroke, Text3);
    scale(S.Rod_Length, Text4);
    scale(Rod_Length_2, Text17);

    show(Text6, S.Cubic_Inches, [&] {
        double size = engine::Engine_Size(S.Bore, S.Stroke, S.Number_of_Cylinders);
        if (S.Metric_Flag == 1) size = size / 1000;
        return size;
    });

    scale(S.Block_Deck_Height, Text8);
    scale(S.Piston_Compression_Height, Text9);
    scale(S.Deck_Clearance, Text10);

    show(Text11, S.Bore_Stroke_Ratio, [&] { return rt::Div(S.Bore, S.Stroke); });
    show(Text16, S.Stroke_Bore_Ratio, [&] { return rt::Div(S.Stroke, S.Bore); });
    if (Set(S.Rod_Stroke_Ratio, [&] { return rt::Div(S.Rod_Length, S.Stroke); })) {
        Text12->Set_Text(Fmt_Max8(S.Rod_Stroke_Ratio));
        Text7->Set_Text(Fmt_Max8(2 * S.Rod_Stroke_Ratio));
    }

    double speed = 0;
    show(Text13, speed, [&] { return engine::Mean_Piston_Speed(S.Stroke, S.RPM, S.Metric_Flag == 1); });
    show(Text24, S.Piston_Area, [&] { return engine::Piston_Area(S.Bore); });

    scale(S.Bore_Increase, Text26);

    double bearing = 0;
    const bool bearing_read = Set(bearing, Text34);
    if (metric) {
        Set(S.Horse_Power, [&] { return S.Horse_Power * engine::KW_Per_HP; });
        Set(S.Horse_Power_Increase, [&] { return S.Horse_Power_Increase * engine::KW_Per_HP; });
        Set(bearing, [&] { return bearing * engine::Metres_Per_Foot; });
    } else {
        Set(S.Horse_Power, [&] { return S.Horse_Power / engine::KW_Per_HP; });
        Set(S.Horse_Power_Increase, [&] { return S.Horse_Power_Increase / engine::KW_Per_HP; });
        Set(bearing, [&] { return bearing * engine::Feet_Per_Metre; });
    }
    Text27->Set_Text(Fmt_Max8(S.Horse_Power));
    Text28->Set_Text(Fmt_Max8(S.Horse_Power_Increase));
    if (bearing_read) Text34->Set_Text(Fmt_Max8(bearing));

    double travel = 0;
    if (Set(travel, Text48) && Set(S.Piston_Travel, [&] { return travel * F; }))
        Text48->Set_Text(Fmt_Max8(S.Piston_Travel));
    scale_box(Text18);
    scale_box(Text19);

    scale(S.Wrist_Pin_Offset, Text32);

    double journal = 0;
    if (Set(journal, Text33) && Set(S.Journal_Diameter, [&] { return journal * F; }))
        Text33->Set_Text(Fmt_Max8(S.Journal_Diameter));

    scale(S.Port_Diameter, Text20);
}
