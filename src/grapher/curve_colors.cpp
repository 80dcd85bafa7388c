// The colour cycle of the curves of one graph and the legend row of each curve.
#include <QString>
#include <QStringLiteral>
#include <array>

#include "common/shared_values.h"
#include "grapher/graph_options.h"
#include "grapher/plotting.h"
#include "runtime/dialogs.h"
#include "runtime/picture_box.h"
#include "runtime/vb.h"

namespace {

// The first 28 colours; indexes 28 to 54 repeat them from the start, and every
// index from 55 on is the last one.
constexpr std::array<Curve_Cycle_Color, 28> Cycle = {{
    {"Red", 255, 0, 0},
    {"Blue", 0, 0, 255},
    {"Cyan", 0, 255, 255},
    {"Magenta", 255, 0, 255},
    {"Dark Green", 0, 100, 0},
    {"Dark Red", 139, 0, 0},
    {"Dark Blue", 0, 0, 139},
    {"Dark Cyan", 0, 139, 139},
    {"Brown", 165, 42, 42},
    {"Yellow", 255, 255, 0},
    {"Light Lime", 50, 205, 50},
    {"Maroon", 128, 0, 0},
    {"Dark Salmon", 233, 150, 122},
    {"Deep Pink", 255, 20, 147},
    {"Chocolate", 210, 105, 30},
    {"Light Green", 144, 238, 144},
    {"Dark Gray", 169, 169, 169},
    {"Light Blue", 173, 216, 230},
    {"Light Cyan", 224, 255, 255},
    {"Light Gray", 211, 211, 211},
    {"Orange", 255, 165, 0},
    {"Dark Olive Green", 85, 107, 47},
    {"Indian Red", 205, 92, 92},
    {"Blue Violet", 138, 43, 226},
    {"Gray", 105, 105, 105},
    {"Dark Magenta", 139, 0, 139},
    {"Dark Green", 0, 100, 0},
    {"Tan", 210, 180, 140},
}};

}  // namespace

// The index must not be negative, since it goes straight into the array after the remainder. Index
// 30 leaves 2 and gives Cyan.
Curve_Cycle_Color Curve_Cycle(int index) {
    if (index >= 55) return Cycle.back();
    return Cycle[size_t(index % 28)];
}

void Next_Curve_Color(rt::PictureBox& Pic) {
    // Kept from before the cycle's name is added, so that a picked colour's label replaces that
    // name instead of following it.
    const QString legend = Shared.Curve_Legend;
    // A negative count leaves colour and legend alone but is still raised below, so -1 makes the
    // next call start at Red.
    if (Shared.Curve_Count >= 0) {
        const Curve_Cycle_Color c = Curve_Cycle(Shared.Curve_Count);
        Shared.Plot_Red = int16_t(c.Red);
        Shared.Plot_Green = int16_t(c.Green);
        Shared.Plot_Blue = int16_t(c.Blue);
        Shared.Curve_Color = rt::Pack_RGB(c.Red, c.Green, c.Blue);
        Shared.Curve_Legend += QString::fromLatin1(c.Name);
        if (Shared.Curve_Count == 0) Shared.Text_Height = Pic.TextHeight("Mg");
    }
    Pic.CurrentX = 10;
    Shared.Curve_Count = rt::CInt(double(Shared.Curve_Count) + 1);
    if (Shared.Select_Line_Colors != 0 && !Fixed_Colors::Active()) {
        // Emptied first, so that text found here after Get_Color can only come from this pick; if
        // it stays empty, the cycle colour stands.
        Shared.Color_Pick = QString();
        Get_Color();
        if (!Shared.Color_Pick.isEmpty()) {
            Shared.Curve_Color = rt::CLng(rt::Val(Shared.Color_Pick));
            Shared.Curve_Legend = legend + QStringLiteral("User Selected Color");
        }
    }
    // Graph_Height cancels out, leaving 1.15 text heights per row. The count is already raised
    // here, so the first curve (0, now 1) gets row 6, just below the titles.
    Pic.CurrentY =
        Shared.Graph_Height - (Shared.Graph_Height - 1.15 * Shared.Text_Height * (Shared.Curve_Count + 5));
}
