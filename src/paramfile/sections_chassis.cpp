// Keys of the springs window (Form16, ";   Data for Springs / Torsion Bars / Sway
// Bars"), of the chassis window (Form6, ";   Data for Chassis"), and the chassis
// window's longitudinal acceleration, written last among the track and cornering
// keys under ";   Trans Gear Ratios" (after the gear window's own table there).
#include <vector>

#include "paramfile/key_builders.h"
#include "vehicle/chassis_window.h"
#include "vehicle/springs_window.h"

namespace pf {
namespace {

// WriteIT of a box and its shared value, read into both (the box by Fmt_Value).
#define FORM6_IT(key, box, value) \
    Number_Key(key, IT(BOX(Form6, box), SV(value)), Into(SV(value), BOX(Form6, box), Fmt_Value))
// The same pairing for the springs window. The box and the value are each named once and used on
// both the write and the read side, so the two directions cannot drift apart. FORM16_IT("Spring
// Rate", Text4, Spring_Rate) writes from Spring_Rate or Text4 and reads into both. A macro is
// needed because the arguments are member names passed on to BOX and SV; being a macro, it is not
// confined to the namespace.
#define FORM16_IT(key, box, value) \
    Number_Key(key, IT(BOX(Form16, box), SV(value)), Into(SV(value), BOX(Form16, box), Fmt_Value))
// The whole-number form, used for the two moduli: Whole_Key with ITZ on the write side, and Fmt_F0
// instead of Fmt_Value for the text put into the box.
#define FORM16_ITZ(key, box, value) \
    Whole_Key(key, ITZ(BOX(Form16, box), SV(value)), Into(SV(value), BOX(Form16, box), Fmt_F0))

// The two elements of the chassis window's result array that the file carries.
rt::TextBox* Horizontal_CG_Box() { return rt::the<Form6>().Text35[33]; }
// The key is given this function where the others use BOX, and it serves both the write and the
// read. The window is looked up on each call, not when the key is built. The index must stay the
// element in which the window keeps this result.
rt::TextBox* Weight_Transfer_Box() { return rt::the<Form6>().Text35[55]; }

// After the gear window's main table at this place.
const Section_Registrar long_acceleration(Place::Trans_Gear_Ratios, 10, [] {
    // Belongs to the chassis window but has its own registrar, since a registrar serves one place
    // in the file. The 10 passed above puts it behind the gear window's table; without it that
    // order would not be stated. The key text, "Acel" included, is the name used in the file, so
    // respelling it would lose the value from files already saved.
    return std::vector<Key>{FORM6_IT("Long Acel Gs", Text54, Long_Acel_Gs)};
});

// Nothing calls this object by name: constructing it during static initialisation hands over the
// place and the function that builds the keys.
const Section_Registrar springs_section(Place::Springs, [] {
    // A shared value of 0 counts as not set: with Spring_Rate at 350 the line carries 350, with
    // Spring_Rate at 0 and 275 in Text4 it carries 275. Box numbers do not follow the key order
    // (Text22 stands between Text2 and Text3), so take a box from the window and not from its
    // neighbours here.
    return std::vector<Key>{
        FORM16_IT("Spring Wire Diameter", Text1, Spring_Wire_Diameter),
        FORM16_IT("Number Active Coils", Text2, Number_Active_Coils),
        FORM16_IT("Number Coils", Text22, Number_Coils),
        FORM16_IT("Diameter Coils", Text3, Diameter_Coils),
        FORM16_IT("Spring Rate", Text4, Spring_Rate),
        FORM16_ITZ("Modulus of Rigidity", Text18, Modulus_of_Rigidity),
        FORM16_ITZ("Modulus of Torsion", Text26, Modulus_of_Torsion),
        FORM16_IT("Torsion Bar Diameter", Text5, Torsion_Bar_Diameter),
        FORM16_IT("Torsion Bar Int Diameter", Text25, Torsion_Bar_Int_Diameter),
        FORM16_IT("Torsion Bar Length", Text6, Torsion_Bar_Length),
        FORM16_IT("Torsion Arm Length", Text8, Torsion_Arm_Length),
        FORM16_IT("Torsion Bar Rate", Text9, Torsion_Bar_Rate),
        FORM16_IT("Sway Bar Out Diameter", Text10, Sway_Bar_Out_Diameter),
        FORM16_IT("Sway Bar Int Diameter", Text11, Sway_Bar_Int_Diameter),
        FORM16_IT("Sway Bar Center Length", Text12, Sway_Bar_Center_Length),
        FORM16_IT("Sway Bar Arm Length", Text13, Sway_Bar_Arm_Length),
        FORM16_IT("Effective Arm Length", Text14, Effective_Arm_Length),
        FORM16_IT("New Sway Bar Out Diameter", Text16, New_Sway_Bar_Out_Diameter),
        FORM16_IT("Main Leaf Length", Text33, Main_Leaf_Length),
        FORM16_IT("Main Leaf Width", Text34, Main_Leaf_Width),
        FORM16_IT("Main Leaf Thickness", Text35, Main_Leaf_Thickness),
        FORM16_IT("Number Leafs", Text36, Number_Leafs),
    };
});

// Long_Acel_Gs is left out here although its box is on the same window, because it is registered
// under the gear ratios; adding it would write it twice.
const Section_Registrar chassis_section(Place::Chassis, [] {
    // Sums and percentages are carried as figures of their own beside the corner weights; reading
    // a line sets its own value and box, and nothing here recomputes the others. The corner order
    // changes along the list: the weights run left front, left rear, right front, right rear,
    // while the spring and sway bar keys run left front, right front, left rear, right rear. Check
    // each name against its box when editing a group.
    return std::vector<Key>{
        FORM6_IT("Weight Left Front", Text18, Weight_Left_Front),
        FORM6_IT("Weight Left Rear", Text19, Weight_Left_Rear),
        FORM6_IT("Weight Right Front", Text20, Weight_Right_Front),
        FORM6_IT("Weight Right Rear", Text21, Weight_Right_Rear),
        FORM6_IT("Percent Weight Left Front", Text22, Percent_Weight_Left_Front),
        FORM6_IT("Percent Weight Left Rear", Text23, Percent_Weight_Left_Rear),
        FORM6_IT("Percent Weight Right Front", Text24, Percent_Weight_Right_Front),
        FORM6_IT("Percent Weight Right Rear", Text25, Percent_Weight_Right_Rear),
        FORM6_IT("Cross Weight", Text30, Cross_Weight),
        FORM6_IT("Percent Cross Weight", Text31, Percent_Cross_Weight),
        FORM6_IT("Weight Front", Text38, Weight_Front),
        FORM6_IT("Weight Rear", Text40, Weight_Rear),
        FORM6_IT("Weight Left", Text39, Weight_Left),
        FORM6_IT("Weight Right", Text41, Weight_Right),
        FORM6_IT("Percent Weight Front", Text26, Percent_Weight_Front),
        FORM6_IT("Percent Weight Rear", Text28, Percent_Weight_Rear),
        FORM6_IT("Percent Weight Left", Text27, Percent_Weight_Left),
        FORM6_IT("Percent Weight Right", Text29, Percent_Weight_Right),
        FORM6_IT("Wheel Base", Text42, Wheel_Base),
        FORM6_IT("Raised Weight Front", Text45, Raised_Weight_Front),
        FORM6_IT("Height Front Wheel Hub", Text43, Height_Front_Wheel_Hub),
        FORM6_IT("Height Rear Wheel", Text44, Height_Rear_Wheel),
        Number_Key("Horizontal CG", IT(&Horizontal_CG_Box, SV(Horizontal_CG)),
                   Into(SV(Horizontal_CG), &Horizontal_CG_Box, Fmt_Value)),
        FORM6_IT("Vertical CG", Text47, Vertical_CG),
        FORM6_IT("Track Width", Text50, Track_Width),
        Number_Key("Weight Transfer", IT(&Weight_Transfer_Box, SV(Weight_Transfer)),
                   Into(SV(Weight_Transfer), &Weight_Transfer_Box, Fmt_Value)),
        FORM6_IT("Ballast", Text51, Ballast),
        FORM6_IT("Ballast X", Text52, Ballast_X),
        FORM6_IT("Ballast Y", Text53, Ballast_Y),
        FORM6_IT("Unsprung Weight Left Front", Text60, Unsprung_Weight_Left_Front),
        FORM6_IT("Unsprung Weight Left Rear", Text59, Unsprung_Weight_Left_Rear),
        FORM6_IT("Unsprung Weight Right Front", Text58, Unsprung_Weight_Right_Front),
        FORM6_IT("Unsprung Weight Right Rear", Text37, Unsprung_Weight_Right_Rear),
        FORM6_IT("Left Front Spring Rate", Text83, Left_Front_Spring_Rate),
        FORM6_IT("Right Front Spring Rate", Text84, Right_Front_Spring_Rate),
        FORM6_IT("Left Rear Spring Rate", Text85, Left_Rear_Spring_Rate),
        FORM6_IT("Right Rear Spring Rate", Text86, Right_Rear_Spring_Rate),
        FORM6_IT("Front Sway Bar Rate", Text111, Front_Sway_Bar_Rate),
        FORM6_IT("Rear Sway Bar Rate", Text112, Rear_Sway_Bar_Rate),
        FORM6_IT("Left Front Spring Move", Text95, Left_Front_Spring_Move),
        FORM6_IT("Right Front Spring Move", Text96, Right_Front_Spring_Move),
        FORM6_IT("Left Rear Spring Move", Text97, Left_Rear_Spring_Move),
        FORM6_IT("Right Rear Spring Move", Text98, Right_Rear_Spring_Move),
        FORM6_IT("Left Front Sway Bar Move", Text103, Left_Front_Sway_Bar_Move),
        FORM6_IT("Right Front Sway Bar Move", Text104, Right_Front_Sway_Bar_Move),
        FORM6_IT("Left Rear Sway Bar Move", Text105, Left_Rear_Sway_Bar_Move),
        FORM6_IT("Right Rear Sway Bar Move", Text106, Right_Rear_Sway_Bar_Move),
        FORM6_IT("Front Track Width", Text113, Front_Track_Width),
        FORM6_IT("Rear Track Width", Text114, Rear_Track_Width),
        FORM6_IT("Front Roll Center Height", Text75, Front_Roll_Center_Height),
        FORM6_IT("Rear Roll Center Height", Text76, Rear_Roll_Center_Height),
    };
});

}  // namespace
}  // namespace pf
