// Keys of the engine values with the displacement window (Form1), and of the
// compression-ratio window (Form1CR, ";   Data for CR"). In the file the engine
// keys follow the opening comments directly.
#include <vector>

#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "paramfile/key_builders.h"
#include "twostroke/exhaust_window.h"
#include "vehicle/et_window.h"

namespace pf {
namespace {

// The graph choice of the displacement window by element number: elements 0 to
// 23 are the graphs, 100 and 101 two more "Vel" buttons that another window selects.
rt::OptionButton* Cubicin_Option(int element) {
    if (rt::Stops_At<Form1>()) return nullptr;
    return rt::the<Form1>().Option1_Element(element);
}

// WriteIT of a Form1 box and its shared value, read into both (the box by Fmt_Value).
#define FORM1_IT(key, box, value) \
    Number_Key(key, IT(BOX(Form1, box), SV(value)), Into(SV(value), BOX(Form1, box), Fmt_Value))
#define FORM1CR_IT(key, box, value) \
    Number_Key(key, IT(BOX(Form1CR, box), SV(value)), Into(SV(value), BOX(Form1CR, box), Fmt_Value))

const Section_Registrar engine_section(Place::Engine, [] {
    return std::vector<Key>{
        // The two-stroke exhaust window's bore and stroke boxes show them too (in
        // millimetres): its design buttons read them into these values.
        Number_Key("Bore", ITD(SV(Bore)), Into(SV(Bore), BOX(Form11, Text1), Fmt_Value)),
        Number_Key("Stroke", ITD(SV(Stroke)), Into(SV(Stroke), BOX(Form11, Text11), Fmt_Value)),
        Number_Key("Rod Length", ITD(SV(Rod_Length)), Into(SV(Rod_Length))),
        Number_Key("Cubic Inches", ITD(SV(Cubic_Inches)), Into(SV(Cubic_Inches))),
        Whole_Key("RPM", ITZZ(SV(RPM)), Into(SV(RPM))),
        FORM1_IT("Bore Increase", Text26, Bore_Increase),
        Number_Key("Compression Ratio", ITD(SV(Compression_Ratio)), Into(SV(Compression_Ratio))),
        Number_Key("New Compression Ratio", ITT(BOX(Form1CR, Text29)), Into_Box(BOX(Form1CR, Text29), Fmt_Value)),
        Count_Key("Number of Cylinders", ITZZ(SV(Number_of_Cylinders)), Into(SV(Number_of_Cylinders))),
        FORM1_IT("Rod Stroke Ratio", Text12, Rod_Stroke_Ratio),
        FORM1_IT("Bore Stroke Ratio", Text11, Bore_Stroke_Ratio),
        FORM1_IT("Stroke Bore Ratio", Text16, Stroke_Bore_Ratio),
        FORM1_IT("Average Piston Speed", Text13, Average_Piston_Speed),
        FORM1_IT("Block Deck Height", Text8, Block_Deck_Height),
        FORM1_IT("Piston Compression Height", Text9, Piston_Compression_Height),
        Option_Key("Cubicin Option", &Cubicin_Option, 24, true, {100, 101}),
        FORM1_IT("Piston Weight", Text30, Piston_Weight),
        FORM1_IT("Rod Weight", Text31, Rod_Weight),
        FORM1_IT("Small End Rod Weight", Text14, Small_End_Rod_Weight),
        Number_Key("Horse Power", ITD(SV(Horse_Power)), Into(SV(Horse_Power))),
        // The value the program holds, whichever window's button set it (the ET
        // window shows it too), read into the value and the displacement window's box.
        FORM1_IT("Horse Power Increase", Text28, Horse_Power_Increase),
        FORM1_IT("Crank Degrees", Text47, Crank_Degrees),
        FORM1_IT("Piston Travel", Text48, Piston_Travel),
        FORM1_IT("Wrist Pin Offset", Text32, Wrist_Pin_Offset),
        Number_Key("Torque", ITD(SV(Torque)), Into(SV(Torque))),
        // The ET window's BMEP box reads into the value and shows it.
        Number_Key("BMEP", ITD(SV(BMEP)), Into(SV(BMEP), BOX(Form3, Text14), Fmt_Value)),
        FORM1_IT("Journal Diameter", Text33, Journal_Diameter),
        Switch_Key("Show 3 Decimals", CHECK(Form1, Check3)),
        Switch_Key("Absolute Value", CHECK(Form1, Check4)),
    };
});

const Section_Registrar compression_ratio_section(Place::Compression_Ratio, [] {
    return std::vector<Key>{
        Number_Key("Deck Clearance", IT(BOX(Form1CR, Text10), SV(Deck_Clearance)), Into(SV(Deck_Clearance))),
        FORM1CR_IT("Head Gasket", Text14, Head_Gasket),
        FORM1CR_IT("Head Gasket Bore", Text18, Head_Gasket_Bore),
        FORM1CR_IT("Head Gasket CC", Text42, Head_Gasket_CC),
        FORM1CR_IT("Comb Chamber Vol", Text15, Comb_Chamber_Vol),
        FORM1CR_IT("Dome Vol", Text16, Dome_Vol),
        FORM1CR_IT("Total Vol", Text21, Total_Vol),
        FORM1CR_IT("Depth First Ring", Text19, Depth_First_Ring),
        FORM1CR_IT("Top Land Diameter", Text20, Top_Land_Diameter),
        FORM1CR_IT("Ring CC", Text43, Ring_CC),
        FORM1CR_IT("Piston Depth", Text22, Piston_Depth),
        FORM1CR_IT("CCs Poured", Text23, CCs_Poured),
        FORM1CR_IT("Dish Depth", Text6, Dish_Depth),
        FORM1CR_IT("Dish Bore", Text5, Dish_Bore),
        FORM1CR_IT("Dish CC", Text7, Dish_CC),
        FORM1CR_IT("Dish Radius", Text8, Dish_Radius),
    };
});

}  // namespace
}  // namespace pf
