#include "common/show_result.h"

#include <QString>
#include <cmath>

#include "common/number_text.h"

void Show_Result(rt::TextBox* Box, bool Ok, const double& Value, QString (*Fmt)(double)) {
    if (!Box) return;
    Box->Set_Text(Ok && std::isfinite(Value) ? (Fmt ? Fmt : Fmt_Max8)(Value) : QString());
}
