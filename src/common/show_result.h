// Writing a result into its box, one way for every window.
#pragma once

#include <QString>
#include <cmath>

#include "runtime/controls.h"

// Writes a result into its box: the value formatted by Fmt (Fmt_Max8 when none is
// named) when its formula succeeded and the value is finite, else an empty box,
// so that a result that could not be computed never shows an older value. Value
// is taken by reference and read only after Ok is known, so a call may compute Ok
// by assigning that very value: Show_Result(Text1, Set(Bore, ...), Bore).
void Show_Result(rt::TextBox* Box, bool Ok, const double& Value, QString (*Fmt)(double) = nullptr);

// Writes a result into a box that other buttons also read as an input (a typed
// compression ratio, an offset): only when its formula succeeded and the value is
// finite. A failed step leaves the box's text, and its shared value, as they were.
inline void Show_Input_Result(rt::TextBox* Box, bool Ok, const double& Value, QString (*Fmt)(double) = nullptr) {
    if (Ok && std::isfinite(Value)) Show_Result(Box, true, Value, Fmt);
}
