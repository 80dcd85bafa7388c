// The solver buttons of the displacement window: each reads the boxes, solves one
// engine dimension and writes it back. Errors are ignored step by step; a result
// that cannot be computed (a zero cylinder count, bore, RPM or ratio), or that
// its box or a dimension derived from it cannot show, leaves its box, which the
// other buttons read as an input, and its shared value as they were, and the
// button says which input to change.
// A solve that fails ends its button before the refresh of the derived values:
// the refresh would write over boxes the solve read (the piston speed of the old
// stroke at an RPM of 0 over the speed typed, the ratio of the old bore and stroke
// over the ratio typed).
#include <QStringLiteral>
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
    double bore = 0;
    const bool ok = Set(bore, [&] {
        double V = S.Cubic_Inches;
        if (Metric()) V = S.Cubic_Inches * 1000;  // cc to cubic millimetres
        return engine::Bore_For_Size(V, S.Stroke, S.Number_of_Cylinders);
    });
    if (!Take_Solved(ok, {{Text1, &S.Bore, bore}},
                     QStringLiteral("Engine Size and Number Of Cylinders must be greater than 0"),
                     QStringLiteral("Engine Size is too small for a Bore: enter a larger Engine Size")))
        return;
    Show_Derived_Values();
}

// "&Stroke": the stroke that gives the engine size with this bore and cylinder count.
void Form1::Command3_Click() {
    auto& S = Shared;
    Read_Inputs();
    double stroke = 0;
    const bool ok = Set(stroke, [&] {
        const double v = engine::Stroke_For_Size(S.Cubic_Inches, S.Bore, S.Number_of_Cylinders);
        return Metric() ? v * 1000 : v;  // cc over square millimetres is 1/1000 mm
    });
    if (!Take_Solved(ok, {{Text3, &S.Stroke, stroke}},
                     QStringLiteral("Engine Size, Bore and Number Of Cylinders must be greater than 0"),
                     QStringLiteral("Engine Size is too small for a Stroke: enter a larger Engine Size")))
        return;
    Show_Derived_Values();
}

// "&C Bore Stroke": bore and stroke of the engine size at the bore / stroke ratio,
// by the decimal search. A cylinder count of 0, a ratio of 0 or less, or a negative
// engine size give no result: the search would not end or would run below 0.
void Form1::Command4_Click() {
    auto& S = Shared;
    Read_Inputs();
    std::optional<double> found;
    rt::Try([&] { found = engine::Bore_Search(rt::Div(S.Cubic_Inches, S.Number_of_Cylinders), S.Bore_Stroke_Ratio); });
    double bore = found.value_or(0), stroke = 0;
    bool ok = found && Set(stroke, [&] { return rt::Div(bore, S.Bore_Stroke_Ratio); });
    if (ok && Metric()) {  // the search ran in centimetres: one cc is one cubic centimetre
        ok = Set(stroke, [&] { return stroke * 10; }) && Set(bore, [&] { return bore * 10; });
    }
    if (!Take_Solved(ok, {{Text3, &S.Stroke, stroke}, {Text1, &S.Bore, bore}},
                     QStringLiteral("Engine Size, Number Of Cylinders and Bore Stroke Ratio must be greater than 0"),
                     QStringLiteral("Engine Size is too small for a Bore and a Stroke: enter a larger Engine Size")))
        return;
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
            stroke = rt::Finite(stroke * 10);
            bore = rt::Finite(bore * 10);
        }
    });
    if (!Take_Solved(ok, {{Text3, &S.Stroke, stroke}, {Text1, &S.Bore, bore}},
                     QStringLiteral("Engine Size, Number Of Cylinders and Stroke Bore Ratio must be greater than 0"),
                     QStringLiteral("Engine Size is too small for a Bore and a Stroke: enter a larger Engine Size")))
        return;
    Show_Derived_Values();
}

// "Rod &Length": the rod length of the rod / stroke ratio.
void Form1::Command5_Click() {
    auto& S = Shared;
    Read_Inputs();
    double rod = 0;
    const bool ok = Set(rod, [&] { return S.Stroke * S.Rod_Stroke_Ratio; });
    if (!Take_Solved(ok, {{Text4, &S.Rod_Length, rod}}, QStringLiteral("Rod Stroke Ratio must be greater than 0"),
                     QStringLiteral("Rod Stroke Ratio is too small for a Rod Length: enter a larger Rod Stroke Ratio")))
        return;
    Show_Derived_Values();
}

// "Max RP&M": the RPM at which the stroke reaches the mean piston speed.
void Form1::Command6_Click() {
    auto& S = Shared;
    Read_Inputs();
    double rpm = 0;
    const bool ok = Set(rpm, [&] {
        const double P = engine::Speed_For_RPM_Formula(S.Average_Piston_Speed, Metric());
        return engine::RPM_For_Piston_Speed(P, S.Stroke);
    });
    if (!Take_Solved(ok, {{Text5, &S.RPM, rpm, Fmt_F0}},
                     QStringLiteral("Average Piston Speed must be greater than 0"),
                     QStringLiteral("Average Piston Speed is too small for a Max RPM of this Stroke: enter a larger "
                                    "Average Piston Speed")))
        return;
    Show_Derived_Values();
}

// "MPS - Stroke": the stroke that reaches the mean piston speed at the RPM.
void Form1::Command14_Click() {
    auto& S = Shared;
    Read_Inputs();
    double stroke = 0;
    const bool ok = Set(stroke, [&] {
        const double P = engine::Speed_For_RPM_Formula(S.Average_Piston_Speed, Metric());
        return engine::Stroke_For_Piston_Speed(P, S.RPM);
    });
    if (!Take_Solved(ok, {{Text3, &S.Stroke, stroke}},
                     QStringLiteral("Average Piston Speed and Engine RPM must be greater than 0"),
                     QStringLiteral("Average Piston Speed is too small for a Stroke at this Engine RPM: enter a "
                                    "larger Average Piston Speed")))
        return;
    Show_Derived_Values();
}

// "&Deck Height": crank radius + rod + compression height + deck clearance.
void Form1::Command7_Click() {
    auto& S = Shared;
    Read_Inputs(false);
    double deck = 0;
    const bool ok = Set(deck, [&] {
        return S.Stroke / 2 + S.Rod_Length + S.Piston_Compression_Height + S.Deck_Clearance;
    });
    const QString change = QStringLiteral("Stroke, Rod Length, Piston Comp Height and Piston to Deck Clearance must "
                                          "add up to a Block Deck Height greater than 0");
    // The refresh writes none of the boxes the solve read: it runs all the same,
    // and the press says once what to change.
    const Result_Step press(change);
    Take_Solved(ok, {{Text8, &S.Block_Deck_Height, deck}}, change, change, false);
    Show_Derived_Values(false);
}

// "&Piston Comp": what the deck height leaves for the piston above its pin.
void Form1::Command8_Click() {
    auto& S = Shared;
    Read_Inputs(false);
    double height = 0;
    const bool ok = Set(height, [&] {
        return S.Block_Deck_Height - S.Stroke / 2 - S.Rod_Length - S.Deck_Clearance;
    });
    const QString change = QStringLiteral("Block Deck Height must be greater than half the Stroke, the Rod Length and "
                                          "the Piston to Deck Clearance together");
    // The refresh writes none of the boxes the solve read: it runs all the same,
    // and the press says once what to change.
    const Result_Step press(change);
    Take_Solved(ok, {{Text9, &S.Piston_Compression_Height, height}}, change, change, false);
    Show_Derived_Values(false);
}

// "Piston &Deck": what the deck height leaves between piston crown and deck.
void Form1::Command9_Click() {
    auto& S = Shared;
    Read_Inputs(false);
    double clearance = 0;
    const bool ok = Set(clearance, [&] {
        return S.Block_Deck_Height - S.Stroke / 2 - S.Rod_Length - S.Piston_Compression_Height;
    });
    const QString change = QStringLiteral("Block Deck Height, Stroke, Rod Length and Piston Comp Height are too large "
                                          "for a Piston to Deck Clearance: enter smaller figures");
    // The refresh writes none of the boxes the solve read: it runs all the same,
    // and the press says once what to change.
    const Result_Step press(change);
    Take_Solved(ok, {{Text10, &S.Deck_Clearance, clearance}}, change, change, false);
    Show_Derived_Values(false);
}

// "HP &Increase": the horsepower an overbore adds; the bore itself stays.
void Form1::Command16_Click() {
    auto& S = Shared;
    Read_Inputs();
    double gain = 0;
    const bool ok = Set(gain, [&] { return engine::HP_Increase(S.Horse_Power, S.Bore, S.Bore_Increase); });
    const QString change = S.Bore > 0 ? QStringLiteral("HorsePower and Bore Increase must not be less than 0")
                                      : QStringLiteral("Bore must be greater than 0");
    if (!Take_Solved(ok, {{Text28, &S.Horse_Power_Increase, gain}}, change, change)) return;
    Show_Derived_Values();
}

// "B&ore Stroke Ratio": both ratios, without refreshing the other boxes.
void Form1::Command22_Click() {
    auto& S = Shared;
    Read_Inputs();
    Result_Step step(S.Bore > 0 ? QStringLiteral("Bore and Stroke are too far apart in size for a Bore Stroke "
                                                       "Ratio: change the Bore or the Stroke")
                                      : QStringLiteral("Bore must be greater than 0"));
    if (!Set_Input_Result(Text11, S.Bore_Stroke_Ratio, [&] { return rt::Div(S.Bore, S.Stroke); })) step.Refuse();
    if (!Set_Input_Result(Text16, S.Stroke_Bore_Ratio, [&] { return rt::Div(S.Stroke, S.Bore); })) step.Refuse();
}

// "Ro&d Stroke Ratio": rod / stroke and rod over crank radius, without refreshing
// the other boxes. The ratio shown is the ratio held, as "B&ore Stroke Ratio"
// holds its two, so the box shows its value.
void Form1::Command23_Click() {
    auto& S = Shared;
    Read_Inputs();
    Result_Step step(QStringLiteral("Rod Length and Stroke are too far apart in size for a Rod Stroke Ratio: "
                                          "change the Rod Length or the Stroke"));
    double ratio = 0;
    const bool ok = Set(ratio, [&] { return rt::Div(S.Rod_Length, S.Stroke); });
    if (!ok || !Box_Can_Show(Text12, ratio) || !Box_Can_Show(Text7, 2 * ratio)) {
        step.Refuse();
        Text7->Set_Text(QString());
        return;
    }
    Set_Input_Result(Text12, S.Rod_Stroke_Ratio, [&] { return ratio; });
    Show_Result(Text7, true, 2 * S.Rod_Stroke_Ratio);
}

// "B&earing Speed": the rod journal's surface speed at the RPM (box only).
void Form1::Command26_Click() {
    auto& S = Shared;
    Read_Inputs();
    Set(S.Journal_Diameter, Text33);
    double speed = 0;
    const bool ok = Set(speed, [&] { return engine::Bearing_Speed(S.Journal_Diameter, S.RPM, Metric()); });
    Result_Step step(ok ? QStringLiteral("Journal Diameter and Engine RPM must not be less than 0")
                              : QStringLiteral("Journal Diameter and Engine RPM are too large for a Bearing Speed: "
                                               "enter smaller figures"));
    if (!ok) step.Refuse();
    Show_Result(Text34, ok, speed);
}
