// A box that holds a number no figure reaches (a row of digits past the largest
// double, such as 309 nines) reads as no number at all: a button that went on
// would work with the figure the program held before, and show results of a
// weight or a power the user never typed. The buttons of the vehicle windows
// check the boxes they read first and say which one to change.
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

#include "runtime/controls.h"

namespace vehicle {

// Whether the box holds a number (digits, one separator, a leading sign) that is
// beyond every figure.
bool Beyond_Every_Figure(const rt::TextBox* Box);

// A box a button reads and the caption that names it in the message.
using Named_Box = std::pair<const rt::TextBox*, QString>;

// Refuses the press (said once, "Weight is too large: enter a smaller Weight") when one of the boxes holds a number beyond every figure; true when
// none does.
bool Figures_Typed(std::initializer_list<Named_Box> Boxes);

}  // namespace vehicle
