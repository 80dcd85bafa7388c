// Keys of the ET / MPH / horsepower window (Form3, ";   Data for ET/MPH/HP").
#include <vector>

#include "paramfile/key_builders.h"
#include "vehicle/et_window.h"

namespace pf {
namespace {

// One box name and one value name feed both the writer and the reader, so the two directions of a
// key cannot drift apart.
#define FORM3_IT(key, box, value) \
    Number_Key(key, IT(BOX(Form3, box), SV(value)), Into(SV(value), BOX(Form3, box), Fmt_Value))

const Section_Registrar et_section(Place::ET, [] {
    // MPH and Car Weight name no box: they are written from and read into the shared value alone.
    return std::vector<Key>{
        Number_Key("MPH", ITD(SV(MPH)), Into(SV(MPH))),
        FORM3_IT("MPH8", Text9, MPH8),
        FORM3_IT("MPH60", Text20, MPH60),
        FORM3_IT("ET", Text1, ET),
        FORM3_IT("ET8", Text8, ET8),
        FORM3_IT("ET60", Text19, ET60),
        FORM3_IT("Hook Factor", Text18, Hook_Factor),
        Number_Key("Car Weight", ITD(SV(Car_Weight)), Into(SV(Car_Weight))),
    };
});

}  // namespace
}  // namespace pf
