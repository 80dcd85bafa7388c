// The compression-ratio window's solvers: chamber, total and dome volume for a
// wanted ratio, the ratio of a measured total volume, the dome volume by pouring,
// the gasket thickness of a gasket volume, and the dish calculator.
//
// A result whose computation fails (a ratio of 1, a total volume of 0, a dish
// bore or depth of 0) or that falls outside the figures its box can show (a
// volume below 0, a ratio not above 1) keeps its earlier shared value, and its
// box, which other buttons read as an input, keeps its text; the button says
// once which input to change, and results that depend on it are not computed
// either. A ratio not
// above 1 gives no clearance volume: the solvers that need one say so first.
#include <QStringLiteral>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "engine/compression_ratio_window.h"
#include "runtime/dialogs.h"

using namespace cr;

namespace {
const QString& Title() { return rt::Default_Msg_Title; }
}  // namespace

void Form1CR::Command11_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!Bore_Above_Zero()) return;
    Set(S.Compression_Ratio, Text17);
    Set(S.Dome_Vol, Text16);
    // No chamber found leaves the chamber box, the first input of "C&R", with
    // its text and its value.
    if (!Ratio_Above_One(S.Compression_Ratio)) return;
    if (!Calc_Swept_Volume() || !Calc_Clearance_Volumes()) return;
    double O = 0, T = 0;
    Set(O, [&] { return Gasket_Volume_CC + Deck_Volume_CC + S.Ring_CC - S.Dome_Vol; });
    Result_Step step(QStringLiteral("No Combustion Chamber Vol gives this Comp Ratio with these Dome, Head Gasket, "
                                    "Deck and Ring Volumes: lower the Comp Ratio"),
                     Title());
    // The total volume is held only as "Total Vol" can show it.
    if (!Set(T, [&] { return Clearance_For(Swept_Volume_CC, S.Compression_Ratio); })) {
        step.Refuse();
        return;
    }
    if (Set_Input_Result(Text15, S.Comb_Chamber_Vol, [&] { return T - O; }) && Box_Can_Show(Text21, T))
        S.Total_Vol = T;
}

void Form1CR::Command12_Click() {
    auto& S = Shared;
    Read_Inputs();
    Set(S.Compression_Ratio, Text17);
    // No total volume leaves "Total Vol", an input of "CR T&otal Vol" and the
    // graphs, with its text and its value.
    if (!Ratio_Above_One(S.Compression_Ratio) || !Calc_Swept_Volume()) return;
    Result_Step step(QStringLiteral("Comp Ratio is too high: the Total Vol it needs is too small to show"), Title());
    if (!Set_Input_Result(Text21, S.Total_Vol, [&] { return Clearance_For(Swept_Volume_CC, S.Compression_Ratio); }))
        step.Refuse();
}

void Form1CR::Command13_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!Calc_Swept_Volume()) return;
    Set(S.Total_Vol, Text21);
    if (!(S.Total_Vol > 0)) {
        Refuse_Step(QStringLiteral("Total Vol must be greater than 0"), Title());
        return;
    }
    const Result_Step step(
        QStringLiteral("Total Vol is too large for the Swept / Cylinder Volume: the Comp Ratio must be greater than 1"),
        Title());
    Set_Input_Result(Text17, S.Compression_Ratio, [&] { return Ratio_Of(Swept_Volume_CC, S.Total_Vol); });
}

void Form1CR::Command14_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!Bore_Above_Zero()) return;
    Set(S.Compression_Ratio, Text17);
    Set(S.Comb_Chamber_Vol, Text15);
    // No dome found leaves the dome box, an input of "C&R", as it was.
    if (!Ratio_Above_One(S.Compression_Ratio) || !Calc_Swept_Volume() || !Calc_Clearance_Volumes()) return;
    double O = 0, T = 0;
    Set(O, [&] { return Gasket_Volume_CC + Deck_Volume_CC + S.Ring_CC + S.Comb_Chamber_Vol; });
    Result_Step step(QStringLiteral("Combustion Chamber Vol and Comp Ratio are too large for a Dome/Dish Volume: "
                                    "enter smaller figures"),
                     Title());
    if (!Set(T, [&] { return Clearance_For(Swept_Volume_CC, S.Compression_Ratio); })) {
        step.Refuse();
        return;
    }
    // Negative: a dish of that volume.
    if (!Set_Input_Result(Text16, S.Dome_Vol, [&] { return O - T; })) {
        step.Refuse();
        return;
    }
    if (Box_Can_Show(Text21, T)) S.Total_Vol = T;
}

void Form1CR::Command15_Click() {
    auto& S = Shared;
    Read_Inputs();
    // No cylinder, no volume above the piston: refused as "D&ome Vol" refuses it.
    if (!Bore_Above_Zero()) return;
    // The liquid fills the cylinder above the piston, less what the dome takes.
    Result_Step step(QStringLiteral("Bore, Piston Depth and CC's Poured are too large for a Dome Volume: enter "
                                    "smaller figures"),
                     Title());
    double P = 0;
    const bool p_ok = Set(P, [&] { return Cylinder_CC(S.Bore, S.Piston_Depth, S.Metric_Flag); });
    Set(S.CCs_Poured, Text23);
    if (!p_ok || !Set_Input_Result(Text16, S.Dome_Vol, [&] { return P - S.CCs_Poured; })) step.Refuse();
}

void Form1CR::Command20_Click() {
    auto& S = Shared;
    Read_Inputs();
    Set(S.Head_Gasket_CC, Text42);
    Result_Step step(S.Head_Gasket_Bore == 0
                         ? QStringLiteral("Head Gasket Bore Size must be greater than 0")
                         : QStringLiteral("Head Gasket Volume and Head Gasket Bore Size must not be less than 0"),
                     Title());
    if (!Set_Input_Result(
            Text14, S.Head_Gasket,
            [&] { return From_CC(rt::Div(S.Head_Gasket_CC, Disc_Area(S.Head_Gasket_Bore)), S.Metric_Flag); },
            Fmt_Value))
        step.Refuse();
}

// ------------------------------------------------------------------ dish calculator

bool Form1CR::Dish_Fillet_Volume() {
    auto& S = Shared;
    Fillet_Volume = 0;
    if (S.Dish_Radius > S.Dish_Depth) {
        // A radius cut to a depth below 0 is none: the radius stays, nothing follows.
        const Result_Step step(QStringLiteral("Dish Depth must not be less than 0"), Title());
        if (!Set_Input_Result(Text8, S.Dish_Radius, [&] { return S.Dish_Depth; })) return false;
        rt::MsgBox("Dish Bore Bottom Radius is Greater Than Dish Depth" + S.CR_LF +
                       "Dish Bore Bottom Radius is Set to Dish Depth",
                   rt::vbExclamation | rt::vbOKOnly);
    }
    Set(Fillet_Volume, [&] { return cr::Fillet_Volume(S.Dish_Radius, S.Dish_Bore); });
    return true;
}

void Form1CR::Command2_Click() {
    auto& S = Shared;
    Read_Inputs();
    Result_Step step(QStringLiteral("Dish Bore and Dish Depth must be greater than 0, and the Bore Bottom Radius "
                                          "must leave a dish"),
                           Title());
    // No dish volume leaves "Dish Volume - cc", an input of "Dish Depth" and
    // "Dish Bore", with its text and its value.
    double V = 0;
    const bool v_ok = Set(V, [&] { return Cylinder_CC(S.Dish_Bore, S.Dish_Depth, S.Metric_Flag); });
    if (!Dish_Fillet_Volume()) return;
    const double F = To_CC(Fillet_Volume, S.Metric_Flag);
    if (!v_ok || !Set_Input_Result(Text7, S.Dish_CC, [&] { return V - F; })) step.Refuse();
}

void Form1CR::Command3_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!(S.Dish_CC >= 0)) {
        Refuse_Step(QStringLiteral("Dish Volume must not be less than 0"), Title());
        return;
    }
    const double V = From_CC(S.Dish_CC, S.Metric_Flag);
    const double A = Disc_Area(S.Dish_Bore);
    const double held = S.Dish_Depth;
    bool ok = Set(S.Dish_Depth, [&] { return rt::Div(V, A); });
    // The fillet leaves material in the corner: deepen the dish by its volume.
    // The fillet does not depend on the depth, so the passes agree after the first.
    if (ok && S.Dish_Radius != 0) {
        for (int pass = 0; pass <= 100 && ok; ++pass)
            ok = Dish_Fillet_Volume() && Set(S.Dish_Depth, [&] { return rt::Div(V + Fillet_Volume, A); });
    }
    if (!Show_Input_Result(Text6, ok, S.Dish_Depth)) {
        S.Dish_Depth = held;
        Refuse_Step(QStringLiteral("Dish Bore must be greater than 0"), Title());
    }
}

void Form1CR::Command5_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!(S.Dish_CC >= 0)) {
        Refuse_Step(QStringLiteral("Dish Volume must not be less than 0"), Title());
        return;
    }
    if (!(S.Dish_Depth > 0)) {
        Refuse_Step(QStringLiteral("Dish Depth must be greater than 0"), Title());
        return;
    }
    const double V = From_CC(S.Dish_CC, S.Metric_Flag);
    const auto bore_for = [&](double volume) { return 2 * rt::Sqr(rt::Div(volume, S.Dish_Depth * Pi)); };
    const double held = S.Dish_Bore;
    bool ok = Set(S.Dish_Bore, [&] { return bore_for(V); });
    // Each pass feeds the new diameter into the fillet volume.
    if (ok && S.Dish_Radius != 0) {
        for (int pass = 0; pass <= 100 && ok; ++pass)
            ok = Dish_Fillet_Volume() && Set(S.Dish_Bore, [&] { return bore_for(V + Fillet_Volume); });
    }
    if (!Show_Input_Result(Text5, ok, S.Dish_Bore)) {
        S.Dish_Bore = held;
        Refuse_Step(QStringLiteral("Dish Volume and Dish Depth are too far apart in size for a Dish Bore: change the "
                                   "Dish Volume or the Dish Depth"),
                    Title());
    }
}
