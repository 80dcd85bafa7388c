// Keys of the nitrous window (Form17, ";   Nitrous").
#include <vector>

#include "paramfile/key_builders.h"
#include "poweradders/nitrous_window.h"

namespace pf {
namespace {

// Only the reader's half takes the format. It is a parameter because the four specific gravities
// use Fmt_Max8, while pressures and jet sizes use Fmt_Value.
#define FORM17_IT(key, box, value, fmt) \
    Number_Key(key, IT(BOX(Form17, box), SV(value)), Into(SV(value), BOX(Form17, box), fmt))
// The jet counts are whole numbers, so the format is fixed at Fmt_F0 and a call names none.
#define FORM17_ITZ(key, box, value) \
    Whole_Key(key, ITZ(BOX(Form17, box), SV(value)), Into(SV(value), BOX(Form17, box), Fmt_F0))

const Section_Registrar nitrous_section(Place::Nitrous, [] {
    // Box numbers do not follow key order (Fuel Jet Size is Text19, Fuel Jet Size S2 is Text10),
    // so a new key's box cannot be inferred from its neighbours. Nitrous Option works through the
    // Option1 group and names no shared value.
    return std::vector<Key>{
        FORM17_IT("Fuel Pressure", Text1, Fuel_Pressure, Fmt_Value),
        FORM17_IT("Nitrous Pressure", Text2, Nitrous_Pressure, Fmt_Value),
        FORM17_IT("Nitrous Jet Size", Text3, Nitrous_Jet_Size, Fmt_Value),
        FORM17_ITZ("Number Nitrous Jets", Text4, Number_Nitrous_Jets),
        Option_Key("Nitrous Option", &Window_Option<Form17, &Form17::Option1>, 6, false),
        FORM17_IT("Specific Gravity Gas", Text6, Specific_Gravity_Gas, Fmt_Max8),
        FORM17_IT("Specific Gravity Methanol", Text12, Specific_Gravity_Methanol, Fmt_Max8),
        FORM17_IT("Specific Gravity Ethanol", Text13, Specific_Gravity_Ethanol, Fmt_Max8),
        FORM17_IT("Specific Gravity E85", Text15, Specific_Gravity_E85, Fmt_Max8),
        FORM17_IT("Fuel Jet Size", Text19, Fuel_Jet_Size, Fmt_Value),
        FORM17_ITZ("Number Fuel Jets", Text7, Number_Fuel_Jets),
        FORM17_IT("Fuel Jet Size S2", Text10, Fuel_Jet_Size_S2, Fmt_Value),
        FORM17_ITZ("Number Fuel Jets S2", Text9, Number_Fuel_Jets_S2),
    };
});

}  // namespace
}  // namespace pf
