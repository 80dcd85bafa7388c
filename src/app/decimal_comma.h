// Bulk operations over the calculator windows' boxes: the decimal-comma
// conversion of start-up and "Clear All Data Fields on All Forms".
#pragma once

#include "runtime/form.h"

// Turns the first "." of every text box of the window into ",". Boxes without a
// point, combo boxes, labels and all other controls keep their text.
void Set_Decimal_Comma_Form(rt::Form& Frm);
// Empties every text box of the window and the text of its editable combo boxes;
// list-only combo boxes, labels, buttons, check and option boxes keep their state.
void Clear_Form_Boxes(rt::Form& Frm);
// The "Clear" menu command: asks, then blanks the boxes of every calculator
// window and tells the calculator menus not to fill them any more.
void Clear_Click();
