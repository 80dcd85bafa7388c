// Keys of the compression-gauge window (Form12), ";   Data for Compression Gauge":
// the dynamic compression ratio, the gauge reading, the crank angle of the
// pressure graphs and the exponent of the pressure graphs with its list.
#include <vector>

#include "engine/compression_gauge_window.h"
#include "paramfile/key_builders.h"

namespace pf {
namespace {

// The window's exponent, read and set through the window.
Value_Ref Base_Exponent() {
    return {[]() -> double { return rt::the<Form12>().Base_Exponent; },
            [](double v) { rt::the<Form12>().Base_Exponent = rt::Finite(v); },
            [](double v) { rt::Finite(v); }};
}

// The exponent takes the number; the list shows its first four characters of
// Fmt_Value with "00" appended, cut and not rounded (1 as "1.00", 1.275 as "1.27"),
// in the user's decimal separator as the list's own items.
Reader Into_Exponent() {
    return {[](Read_Line& l) {
                const double v = rt::Finite(l.Number());
                // The list's pick may run its click (which sets the exponent again).
                Set_Control([] { rt::Reach<Form12>(); },
                            [v] {
                                Form12& f = rt::the<Form12>();
                                f.Base_Exponent = v;
                                f.Combo1->Set_Text(rt::Left(Fmt_Value(f.Base_Exponent) + "00", 4));
                            },
                            true);
            },
            [](Read_Line& l) { rt::Finite(l.Number()); }};
}

Key Second_Group(Key k) {
    k.Group_Override = true;
    k.Group = Error_Group::Second;
    return k;
}

const Section_Registrar compression_gauge_section(Place::Compression_Gauge, [] {
    return std::vector<Key>{
        // A value of it that is no number is reported and the read goes on.
        Second_Group(Number_Key("Dynamic Compression Ratio", ITD(SV(Dynamic_Compression_Ratio)),
                                Into(SV(Dynamic_Compression_Ratio)))),
        Number_Key("Compression Gauge", IT(BOX(Form12, Text35), SV(Compression_Gauge)),
                   Into(SV(Compression_Gauge), BOX(Form12, Text35), Fmt_Value)),
        Number_Key("Crank Angle CG", ITD_Of_Box(BOX(Form12, Text10)), Into_Box(BOX(Form12, Text10), Fmt_Value)),
        Number_Key("Base Exponent", ITD(Base_Exponent()), Into_Exponent()),
    };
});

}  // namespace
}  // namespace pf
