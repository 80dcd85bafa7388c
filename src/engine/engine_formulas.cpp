// The solver buttons of the displacement window: each reads the boxes, solves one
// engine dimension and writes it back. Errors are ignored step by step; a result
// that cannot be computed (a zero cylinder count, bore, RPM or ratio) leaves its
// box, which the other buttons read as an input, and its shared value as they were.
// A solve that fails ends its button before the refresh of the derived values:
// the refresh would write over boxes the solve read (the piston speed of the old
// stroke at an RPM of 0 over the speed typed, the ratio of the old bore and stroke
// over the ratio typed).
#include <optional>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "engine/displacement_window.h"
#include "engine/engine_geometry.h"

using rt::Set;

namespace {
bool Metric() { return Shared.Metric_Flag == 1; }
}  // namespace

// "&Bore": the bore that gives the engine size with this stroke and cylinder count.
void Form1::Command2_Click() {
    auto& S = Shared;
    Read_Inputs();
    const bool ok = Set(S.Bore, [&] {
        double V = S.Cubic_Inches;
        if (Metric()) V = S.Cubic_Inches * 1000;  // cc to cubic millimetres
        return engine::Bore_For_Size(V, S.Stroke, S.Number_of_Cylinders);
    });
    Show_Input_Result(Text1, ok, S.Bore);
    if (!ok) return;
    Show_Derived_Values();
}

// "&Stroke": the stroke that gives the engine size with this bore and cylinder count.
void Form1::Command3_Click() {
    auto& S = Shared;
    Read_Inputs();
    const bool ok = Set(S.Stroke, [&] {
        double stroke = engine::Stroke_For_Size(S.Cubic_Inches, S.Bore, S.Number_of_Cylinders);
        if (Metric()) stroke = stroke * 1000;  // cc over square millimetres is 1/1000 mm
        return stroke;
    });
    Show_Input_Result(Text3, ok, S.Stroke);
    if (!ok) return;
    Show_Derived_Values();
}

// "&C Bore Stroke": bore and stroke of the engine size at the bore / stroke ratio,
// by the decimal search. A cylinder count of 0, a ratio of 0 or less, or a negative
// engine size give no result: the search would not end or would run below 0.
void Form1::Command4_Click() {
    auto& S = Shared;
    Read_Inputs();
    std::optional<double> bore;
    rt::Try([&] { bore = engine::Bore_Search(rt::Div(S.Cubic_Inches, S.Number_of_Cylinders), S.Bore_Stroke_Ratio); });
    if (bore) {
        S.Bore = *bore;
        const bool ok = Set(S.Stroke, [&] { return rt::Div(S.Bore, S.Bore_Stroke_Ratio); });
        if (Metric()) {  // the search ran in centimetres: one cc is one cubic centimetre
            Set(S.Stroke, [&] { return S.Stroke * 10; });
            Set(S.Bore, [&] { return S.Bore * 10; });
        }
        Show_Input_Result(Text3, ok, S.Stroke);
        Show_Input_Result(Text1, true, S.Bore);
    }
    if (!bore) return;
    Show_Derived_Values();
}

// "Bore Stroke": bore and stroke of the engine size at the stroke / bore ratio,
// in closed form.
void Form1::Command11_Click() {
    auto& S = Shared;
    Read_Inputs();
    double bore = 0, stroke = 0;
    const bool ok = rt::Try([&] {
        const double T = rt::Div(S.Cubic_Inches, S.Number_of_Cylinders);
        bore = engine::Bore_For_Stroke_Bore_Ratio(T, S.Stroke_Bore_Ratio);
        stroke = rt::Finite(bore * S.Stroke_Bore_Ratio);
        if (Metric()) {
            stroke = stroke * 10;
            bore = bore * 10;
        }
    });
    if (ok) {
        S.Stroke = stroke;
        S.Bore = bore;
    }
    Show_Input_Result(Text3, ok, S.Stroke);
    Show_Input_Result(Text1, ok, S.Bore);
    if (!ok) return;
    Show_Derived_Values();
}

// "Rod &Length": the rod length of the rod / stroke ratio.
void Form1::Command5_Click() {
    auto& S = Shared;
    Read_Inputs();
    const bool ok = Set(S.Rod_Length, [&] { return S.Stroke * S.Rod_Stroke_Ratio; });
    Show_Input_Result(Text4, ok, S.Rod_Length);
    if (!ok) return;
    Show_Derived_Values();
}

// "Max RP&M": the RPM at which the stroke reaches the mean piston speed.
void Form1::Command6_Click() {
    auto& S = Shared;
    Read_Inputs();
    const bool ok = Set(S.RPM, [&] {
        const double P = engine::Speed_For_RPM_Formula(S.Average_Piston_Speed, Metric());
        return engine::RPM_For_Piston_Speed(P, S.Stroke);
    });
    Show_Input_Result(Text5, ok, S.RPM, Fmt_F0);
    if (!ok) return;
    Show_Derived_Values();
}

// "MPS - Stroke": the stroke that reaches the mean piston speed at the RPM.
void Form1::Command14_Click() {
    auto& S = Shared;
    Read_Inputs();
    const bool ok = Set(S.Stroke, [&] {
        const double P = engine::Speed_For_RPM_Formula(S.Average_Piston_Speed, Metric());
        return engine::Stroke_For_Piston_Speed(P, S.RPM);
    });
    Show_Input_Result(Text3, ok, S.Stroke);
    if (!ok) return;
    Show_Derived_Values();
}

// "&Deck Height": crank radius + rod + compression height + deck clearance.
void Form1::Command7_Click() {
    auto& S = Shared;
    Read_Inputs();
    const bool ok = Set(S.Block_Deck_Height, [&] {
        return S.Stroke / 2 + S.Rod_Length + S.Piston_Compression_Height + S.Deck_Clearance;
    });
    Show_Input_Result(Text8, ok, S.Block_Deck_Height);
    if (!ok) return;
    Show_Derived_Values(false);
}

// "&Piston Comp": what the deck height leaves for the piston above its pin.
void Form1::Command8_Click() {
    auto& S = Shared;
    Read_Inputs();
    const bool ok = Set(S.Piston_Compression_Height, [&] {
        return S.Block_Deck_Height - S.Stroke / 2 - S.Rod_Length - S.Deck_Clearance;
    });
    Show_Input_Result(Text9, ok, S.Piston_Compression_Height);
    if (!ok) return;
    Show_Derived_Values(false);
}

// "Piston &Deck": what the deck height leaves between piston crown and deck.
void Form1::Command9_Click() {
    auto& S = Shared;
    Read_Inputs();
    const bool ok = Set(S.Deck_Clearance, [&] {
        return S.Block_Deck_Height - S.Stroke / 2 - S.Rod_Length - S.Piston_Compression_Height;
    });
    Show_Input_Result(Text10, ok, S.Deck_Clearance);
    if (!ok) return;
    Show_Derived_Values(false);
}

// "HP &Increase": the horsepower an overbore adds; the bore itself stays.
void Form1::Command16_Click() {
    auto& S = Shared;
    Read_Inputs();
    const bool ok = Set(S.Horse_Power_Increase,
                        [&] { return engine::HP_Increase(S.Horse_Power, S.Bore, S.Bore_Increase); });
    Show_Input_Result(Text28, ok, S.Horse_Power_Increase);
    if (!ok) return;
    Show_Derived_Values();
}

// "B&ore Stroke Ratio": both ratios, without refreshing the other boxes.
void Form1::Command22_Click() {
    auto& S = Shared;
    Read_Inputs();
    Show_Input_Result(Text11, Set(S.Bore_Stroke_Ratio, [&] { return rt::Div(S.Bore, S.Stroke); }), S.Bore_Stroke_Ratio);
    Show_Input_Result(Text16, Set(S.Stroke_Bore_Ratio, [&] { return rt::Div(S.Stroke, S.Bore); }), S.Stroke_Bore_Ratio);
}

// "Ro&d Stroke Ratio": rod / stroke and rod over crank radius, without refreshing
// the other boxes. The ratio shown is the ratio held, as "B&ore Stroke Ratio"
// holds its two, so the box shows its value.
void Form1::Command23_Click() {
    auto& S = Shared;
    Read_Inputs();
    const bool ok = Set(S.Rod_Stroke_Ratio, [&] { return rt::Div(S.Rod_Length, S.Stroke); });
    Show_Input_Result(Text12, ok, S.Rod_Stroke_Ratio);
    Show_Result(Text7, ok, 2 * S.Rod_Stroke_Ratio);
}

// "B&earing Speed": the rod journal's surface speed at the RPM (box only).
void Form1::Command26_Click() {
    auto& S = Shared;
    Read_Inputs();
    Set(S.Journal_Diameter, Text33);
    double speed = 0;
    const bool ok = Set(speed, [&] { return engine::Bearing_Speed(S.Journal_Diameter, S.RPM, Metric()); });
    Show_Result(Text34, ok, speed);
}
