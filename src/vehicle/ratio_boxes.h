// The gear-ratio boxes of the gear and acceleration windows: each box stands for
// one element of the shared ratios, which keeps the number text of a typed ratio.
#pragma once

#include "common/shared_values.h"
#include "runtime/controls.h"

// Reads a ratio box into its element. A box that shows the ratio the element
// holds (the user has not edited it since the program showed it) gives that
// ratio, every digit of it, and the element keeps it as it is; any other text
// is kept as its number text. A text that is no number leaves the element as it
// was.
void Read_Ratio_Box(Variant_Value& element, const rt::TextBox* box);
