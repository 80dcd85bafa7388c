// Keys of the weather / pulley ratio window (Form7), ";   Data for Weather": the
// barometer, temperature and humidity as shared values, the new conditions, the
// altitudes, the pulley diameters and the jetting boxes with their shared values.
#include <vector>

#include "paramfile/key_builders.h"
#include "tools/weather_window.h"

namespace pf {
namespace {

// WriteIT of a Form7 box and its shared value, read into both (the box by Fmt_Value).
#define FORM7_IT(key, box, value) \
    Number_Key(key, IT(BOX(Form7, box), SV(value)), Into(SV(value), BOX(Form7, box), Fmt_Value))

const Section_Registrar weather_section(Place::Weather, [] {
    return std::vector<Key>{
        Number_Key("Barometric Pressure", ITD(SV(Barometric_Pressure)), Into(SV(Barometric_Pressure))),
        FORM7_IT("Barometric Pressure New", Text1, Barometric_Pressure_New),
        Number_Key("Temperature", ITD(SV(Temperature)), Into(SV(Temperature))),
        FORM7_IT("Temperature New", Text3, Temperature_New),
        Number_Key("Humidity", ITD(SV(Humidity)), Into(SV(Humidity))),
        FORM7_IT("Humidity New", Text4, Humidity_New),
        FORM7_IT("Altitude", Text8, Altitude),
        FORM7_IT("Altitude New", Text9, Altitude_New),
        FORM7_IT("Crank Pulley", Text26, Crank_Pulley),
        FORM7_IT("Accessory Pulley", Text27, Accessory_Pulley),
        FORM7_IT("New Crank Pulley", Text28, New_Crank_Pulley),
        FORM7_IT("New Accessory Pulley", Text29, New_Accessory_Pulley),
        FORM7_IT("Jet Size", Text19, Jet_Size),
        FORM7_IT("Metering Rod Size", Text21, Metering_Rod_Size),
    };
});

}  // namespace
}  // namespace pf
