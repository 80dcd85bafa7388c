// The compression-ratio window's solvers: chamber, total and dome volume for a
// wanted ratio, the ratio of a measured total volume, the dome volume by pouring,
// the gasket thickness of a gasket volume, and the dish calculator.
//
// A result whose computation fails (a ratio of 1, a total volume of 0, a dish
// bore or depth of 0) keeps its earlier shared value and leaves its box empty;
// results that depend on it are not computed either.
#include "common/number_text.h"
#include "common/shared_values.h"
#include "engine/compression_ratio_window.h"
#include "runtime/dialogs.h"

using namespace cr;

void Form1CR::Command11_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!Bore_Above_Zero()) return;
    Set(S.Compression_Ratio, Text17);
    Set(S.Dome_Vol, Text16);
    Calc_Swept_Volume();
    Calc_Clearance_Volumes();
    double O = 0;
    Set(O, [&] { return Gasket_Volume_CC + Deck_Volume_CC + S.Ring_CC - S.Dome_Vol; });
    const bool ok = Set(S.Total_Vol, [&] { return Clearance_For(Swept_Volume_CC, S.Compression_Ratio); }) &&
                    Set(S.Comb_Chamber_Vol, [&] { return S.Total_Vol - O; });
    Show_Result(Text15, ok, S.Comb_Chamber_Vol);
}

void Form1CR::Command12_Click() {
    auto& S = Shared;
    Read_Inputs();
    Calc_Swept_Volume();
    Set(S.Compression_Ratio, Text17);
    Show_Result(Text21, Set(S.Total_Vol, [&] { return Clearance_For(Swept_Volume_CC, S.Compression_Ratio); }),
                S.Total_Vol);
}

void Form1CR::Command13_Click() {
    auto& S = Shared;
    Read_Inputs();
    Calc_Swept_Volume();
    Set(S.Total_Vol, Text21);
    Show_Input_Result(Text17, Set(S.Compression_Ratio, [&] { return Ratio_Of(Swept_Volume_CC, S.Total_Vol); }),
                S.Compression_Ratio);
}

void Form1CR::Command14_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!Bore_Above_Zero()) return;
    Set(S.Compression_Ratio, Text17);
    Set(S.Comb_Chamber_Vol, Text15);
    Calc_Swept_Volume();
    Calc_Clearance_Volumes();
    double O = 0;
    Set(O, [&] { return Gasket_Volume_CC + Deck_Volume_CC + S.Ring_CC + S.Comb_Chamber_Vol; });
    const bool ok = Set(S.Total_Vol, [&] { return Clearance_For(Swept_Volume_CC, S.Compression_Ratio); }) &&
                    Set(S.Dome_Vol, [&] { return O - S.Total_Vol; });
    Show_Result(Text16, ok, S.Dome_Vol);  // negative: a dish of that volume
}

void Form1CR::Command15_Click() {
    auto& S = Shared;
    Read_Inputs();
    // The liquid fills the cylinder above the piston, less what the dome takes.
    double P = 0;
    const bool p_ok = Set(P, [&] { return Cylinder_CC(S.Bore, S.Piston_Depth, S.Metric_Flag); });
    Set(S.CCs_Poured, Text23);
    Show_Result(Text16, p_ok && Set(S.Dome_Vol, [&] { return P - S.CCs_Poured; }), S.Dome_Vol);
}

void Form1CR::Command20_Click() {
    auto& S = Shared;
    Read_Inputs();
    Set(S.Head_Gasket_CC, Text42);
    double T = 0;
    const bool ok = Set(T, [&] { return From_CC(rt::Div(S.Head_Gasket_CC, Disc_Area(S.Head_Gasket_Bore)), S.Metric_Flag); });
    if (ok) S.Head_Gasket = T;
    Show_Input_Result(Text14, ok, T, Fmt_Value);
}

// ------------------------------------------------------------------ dish calculator

void Form1CR::Dish_Fillet_Volume() {
    auto& S = Shared;
    Fillet_Volume = 0;
    if (S.Dish_Radius > S.Dish_Depth) {
        rt::MsgBox("Dish Bore Bottom Radius is Greater Than Dish Depth" + S.CR_LF +
                       "Dish Bore Bottom Radius is Set to Dish Depth",
                   rt::vbExclamation | rt::vbOKOnly);
        Text8->Set_Text(Fmt_Max8(S.Dish_Depth));
        S.Dish_Radius = S.Dish_Depth;
    }
    Set(Fillet_Volume, [&] { return cr::Fillet_Volume(S.Dish_Radius, S.Dish_Bore); });
}

void Form1CR::Command2_Click() {
    auto& S = Shared;
    Read_Inputs();
    double V = 0;
    const bool v_ok = Set(V, [&] { return Cylinder_CC(S.Dish_Bore, S.Dish_Depth, S.Metric_Flag); });
    Dish_Fillet_Volume();
    const double F = To_CC(Fillet_Volume, S.Metric_Flag);
    Show_Result(Text7, v_ok && Set(S.Dish_CC, [&] { return V - F; }), S.Dish_CC);
}

void Form1CR::Command3_Click() {
    auto& S = Shared;
    Read_Inputs();
    const double V = From_CC(S.Dish_CC, S.Metric_Flag);
    const double A = Disc_Area(S.Dish_Bore);
    bool ok = Set(S.Dish_Depth, [&] { return rt::Div(V, A); });
    // The fillet leaves material in the corner: deepen the dish by its volume.
    // The fillet does not depend on the depth, so the passes agree after the first.
    if (ok && S.Dish_Radius != 0) {
        for (int pass = 0; pass <= 100; ++pass) {
            Dish_Fillet_Volume();
            ok = Set(S.Dish_Depth, [&] { return rt::Div(V + Fillet_Volume, A); });
        }
    }
    Show_Input_Result(Text6, ok, S.Dish_Depth);
}

void Form1CR::Command5_Click() {
    auto& S = Shared;
    Read_Inputs();
    const double V = From_CC(S.Dish_CC, S.Metric_Flag);
    const auto bore_for = [&](double volume) { return 2 * rt::Sqr(rt::Div(volume, S.Dish_Depth * Pi)); };
    bool ok = Set(S.Dish_Bore, [&] { return bore_for(V); });
    // Each pass feeds the new diameter into the fillet volume.
    if (ok && S.Dish_Radius != 0) {
        for (int pass = 0; pass <= 100 && ok; ++pass) {
            Dish_Fillet_Volume();
            ok = Set(S.Dish_Bore, [&] { return bore_for(V + Fillet_Volume); });
        }
    }
    Show_Input_Result(Text5, ok, S.Dish_Bore);
}
