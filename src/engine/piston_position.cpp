// Piston position in the displacement window: the travel from TDC at a crank
// angle (with a second rod length for comparison), the crank angle of a travel,
// and the crank angle at which the piston moves as fast as the crank pin.
//
// Travel and crank degrees need numbers in their boxes and a geometry the rod can
// reach. Where an input is missing or the rod cannot reach, the result is not
// computed: a box other buttons read (the travel, the crank degrees) keeps what it
// showed; the second travel and the difference, which no button reads, are empty.
#include <QStringLiteral>
#include <optional>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "engine/displacement_window.h"
#include "engine/engine_geometry.h"
#include "runtime/dialogs.h"

using rt::Set;

namespace {
void Travel_Greater_Than_Stroke() {
    rt::MsgBox(QStringLiteral("Piston travel Greater Than Stroke"), rt::vbExclamation, Shared.App_Title);
}
}  // namespace

// "Piston Tra&vel": the travel at the crank angle of Text47, with the rod and with
// the second rod, and their difference.
void Form1::Command24_Click() {
    auto& S = Shared;
    Read_Inputs();
    const bool angle = Set(S.Crank_Degrees, Text47);
    const double theta = S.Crank_Degrees * engine::Pi / 180;
    const double r = S.Stroke / 2;
    const bool first = angle && Set(S.Piston_Travel, [&] {
        return engine::Piston_Travel(theta, r, S.Rod_Length, S.Wrist_Pin_Offset);
    });
    if (first) Text48->Set_Text(Fmt_Max8(S.Piston_Travel));
    double T2 = 0;
    const bool second =
        angle && Set(T2, [&] { return engine::Piston_Travel(theta, r, Rod_Length_2, S.Wrist_Pin_Offset); });
    Show_Result(Text18, second, T2);
    const double difference = S.Piston_Travel - T2;
    Show_Result(Text19, first && second, difference);
}

// "Crank De&grees": the crank angle after TDC at which the piston has travelled
// the distance of Text48; in closed form without pin offset, else by search.
void Form1::Command25_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!Set(S.Piston_Travel, Text48)) return;
    const double t = S.Piston_Travel;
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
    Text47->Set_Text(Fmt_Max8(angle));
}

// "Crank Angle": where piston speed equals crank-pin speed.
void Form1::Command10_Click() {
    auto& S = Shared;
    Read_Inputs();
    double angle = 0;
    const bool ok = Set(angle, [&] { return engine::Equal_Speed_Angle(S.Rod_Length, S.Stroke); });
    Show_Result(Text15, ok, angle, Fmt_F11);
}
