// Keys of the two-stroke exhaust window (Form11, ";   2 Stroke Exhaust") and of
// the two-stroke port timing window (Form18, ";   2 stroke Port Timing Form").
#include <vector>

#include "paramfile/key_builders.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"

namespace pf {
namespace {

#define FORM11_IT(key, box, value) \
    Number_Key(key, IT(BOX(Form11, box), SV(value)), Into(SV(value), BOX(Form11, box), Fmt_Value))
#define FORM18_IT(key, box, value) \
    Number_Key(key, IT(BOX(Form18, box), SV(value)), Into(SV(value), BOX(Form18, box), Fmt_Value))
#define FORM18_ITT(key, box) Number_Key(key, ITT(BOX(Form18, box)), Into_Box(BOX(Form18, box), Fmt_Value))

// "Horn Coeff" is told by its words alone; its value starts one character after "=".
Key Horn_Coeff_Key() {
    Key k = FORM11_IT("Horn Coeff", Text14, Horn_Coeff);
    k.How = Match::Word_Prefix;
    k.Value_Start = 2;
    return k;
}

const Section_Registrar exhaust_section(Place::Two_Stroke_Exhaust, [] {
    return std::vector<Key>{
        FORM11_IT("Exhaust Port Width", Text3, Exhaust_Port_Width),
        FORM11_IT("Exhaust Port Height", Text4, Exhaust_Port_Height),
        FORM11_IT("Exhaust Gas Temp", Text15, Exhaust_Gas_Temp),
        FORM11_IT("Speed of Sound", Text7, Speed_of_Sound),
        FORM11_IT("Power KW", Text6, Power_KW),
        FORM11_IT("Konstant K0", Text26, Konstant_K0),
        FORM11_IT("Konstant K1", Text28, Konstant_K1),
        FORM11_IT("Konstant K2", Text29, Konstant_K2),
        Horn_Coeff_Key(),
        // The two cone-angle keys are spelled "Angel" in the file.
        FORM11_IT("Angel 1", Text30, Angle_1),
        FORM11_IT("Angel 2", Text31, Angle_2),
        FORM11_IT("Length 3", Text34, Length_3),
        FORM11_IT("Length 7", Text35, Length_7),
        FORM11_IT("Diameter 1", Text32, Diameter_1),
        FORM11_IT("Diameter 3", Text33, Diameter_3),
        // Whether the design buttons work out the gas temperature and the speed
        // of sound (the boxes then show their figures) or read them as typed.
        Switch_Key("Calc Exh Temp", CHECK(Form11, Check1)),
        Switch_Key("Calc Speed of Sound", CHECK(Form11, Check3)),
    };
});

const Section_Registrar port_timing_section(Place::Two_Stroke_Port_Timing, [] {
    return std::vector<Key>{
        FORM18_IT("2 S Exhaust Distance", Text48, Two_S_Exhaust_Distance),
        FORM18_IT("2 S Boost Distance", Text8, Two_S_Boost_Distance),
        FORM18_IT("2 S Transfer Distance", Text13, Two_S_Transfer_Distance),
        FORM18_IT("2 S Exhaust Degrees", Text47, Two_S_Exhaust_Degrees),
        FORM18_IT("2 S Boost Degrees", Text9, Two_S_Boost_Degrees),
        FORM18_IT("2 S Transfer Degrees", Text14, Two_S_Transfer_Degrees),
        FORM18_ITT("2 S Exhaust Port Area", Text23),
        FORM18_ITT("2 S Boost Port Area", Text24),
        FORM18_ITT("2 S Transfer Port Area", Text25),
        FORM18_ITT("Squish Ratio", Text37),
        FORM18_ITT("Squish Clearance", Text38),
    };
});

}  // namespace
}  // namespace pf
