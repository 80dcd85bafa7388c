/*
 * Stores a ratio box's text in its shared element, unless the box is unedited and its figure
 * already matches.
 */
#include "vehicle/ratio_boxes.h"

#include "common/number_text.h"
#include "runtime/vb.h"

void Read_Ratio_Box(Variant_Value& element, const rt::TextBox* box) {
    rt::Try([&] {
        const double figure = Box_Read_Figure(box);
        double held = 0;
        if (!box->Edited() && rt::Try([&] { held = element.To_Double(); }) && figure == held) return;
        element = Num_Text(box->Text());
    });
}
