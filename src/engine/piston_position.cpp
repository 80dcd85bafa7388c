// Piston position in the displacement window: the travel from TDC at a crank
// angle (with a second rod length for comparison), the crank angle of a travel,
// and the crank angle at which the piston moves as fast as the crank pin.
//
// Travel and crank degrees need numbers in their boxes and a crank the rod can turn
// (a rod longer than half the stroke plus the pin offset), as the window's piston
// tables and graphs do. Where an input is missing or the rod cannot turn the
// crank, the result is not computed: a box other buttons read (the travel, the
// crank degrees) keeps what it showed; the second travel and the difference,
// which no button reads, are empty. A rod that cannot turn the crank, or a travel
// beyond the stroke, refuses the press: it says so, and nothing it read is kept.
#include <QStringLiteral>
#include <optional>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "engine/displacement_window.h"
#include "engine/engine_geometry.h"
#include "engine/piston_motion.h"

using rt::Set;

namespace {
void Travel_Greater_Than_Stroke() {
    Refuse_Step(QStringLiteral("Piston travel Greater Than Stroke"), Shared.App_Title);
}

// Whether a rod of length L turns the crank of the stroke with the pin offset.
bool Turns(double L) {
    const auto& S = Shared;
    return piston::Has_Bottom(piston::Inch_Crank(S.Stroke, L, S.Wrist_Pin_Offset, false));
}

// True when the rod turns the crank; else refuses the press, as the piston graphs do.
bool Rod_Turns() {
    // A stroke of 0 or less (read as the least stroke) moves the piston nowhere.
    if (Shared.Stroke == engine::Least_Stroke)
        return Refuse_Step(QStringLiteral("Stroke must be greater than 0"), Shared.App_Title);
    if (Turns(Shared.Rod_Length)) return true;
    return Refuse_Step(QStringLiteral("Rod Length must be greater than half the Stroke plus the Wrist Pin Offset"),
                       Shared.App_Title);
}
}  // namespace

// "Piston Tra&vel": the travel at the crank angle of Text47, with the rod and with
// the second rod, and their difference.
void Form1::Command24_Click() {
    auto& S = Shared;
    Read_Inputs();
    // Refused, the travels and their difference are left empty with the press.
    if (!Rod_Turns()) return;
    const bool angle = Set(S.Crank_Degrees, Text47);
    const double theta = S.Crank_Degrees * engine::Pi / 180;
    const double r = S.Stroke / 2;
    const bool first = angle && Set_Input_Result(Text48, S.Piston_Travel, [&] {
        return engine::Piston_Travel(theta, r, S.Rod_Length, S.Wrist_Pin_Offset);
    });
    double T2 = 0;
    // A second rod that cannot turn the crank has no travel to compare: said.
    const bool turns_2 = Turns(Rod_Length_2);
    if (angle && !turns_2)
        Refuse_Step(QStringLiteral("Rod Length 2 must be greater than half the Stroke plus the Wrist Pin Offset"));
    const bool second = angle && turns_2 &&
                        Set(T2, [&] { return engine::Piston_Travel(theta, r, Rod_Length_2, S.Wrist_Pin_Offset); });
    Show_Result(Text18, second, T2);
    const double difference = S.Piston_Travel - T2;
    Show_Result(Text19, first && second, difference);
}

// "Crank De&grees": the crank angle after TDC at which the piston has travelled
// the distance of Text48; in closed form without pin offset, else by search.
void Form1::Command25_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!Rod_Turns()) return;
    if (!Set(S.Piston_Travel, Text48)) return;
    const double t = S.Piston_Travel;
    if (t < 0) {
        Refuse_Step(QStringLiteral("Piston Travel must not be less than 0"));
        return;
    }
    double angle = 0;
    if (S.Wrist_Pin_Offset == 0) {
        if (t > S.Stroke) {
            Travel_Greater_Than_Stroke();
            return;
        }
        if (!Set(angle, [&] { return engine::Crank_Angle_For_Travel(t, S.Stroke, S.Rod_Length); })) return;
    } else {
        std::optional<double> found;
        if (!rt::Try([&] { found = engine::Crank_Angle_Search(t, S.Stroke / 2, S.Rod_Length, S.Wrist_Pin_Offset); }))
            return;
        if (!found) {
            Travel_Greater_Than_Stroke();
            return;
        }
        angle = *found;
    }
    // The angle found is the crank angle held, so a save, a switch or "Piston
    // Tra&vel" takes the figure shown.
    Show_Input_Result(Text47, true, angle);
    S.Crank_Degrees = angle;
}

// "Crank Angle": where piston speed equals crank-pin speed.
void Form1::Command10_Click() {
    auto& S = Shared;
    Read_Inputs();
    Result_Step step(QStringLiteral("Rod Length and Stroke are too far apart in size for a Crank Angle: change the "
                                    "Rod Length or the Stroke"));
    double angle = 0;
    const bool ok = Set(angle, [&] { return engine::Equal_Speed_Angle(S.Rod_Length, S.Stroke); });
    if (!ok) step.Refuse();
    Show_Result(Text15, ok, angle, Fmt_F11);
}
