/*
 * Turns a box's text into a figure, or ends the press through Refuse_Step, whose result both
 * functions hand back to the caller.
 */
#include "twostroke/step_inputs.h"

#include <QChar>
#include <QLatin1Char>
#include <QStringLiteral>
#include <cmath>

#include "common/box_binding.h"
#include "common/number_text.h"
#include "common/show_result.h"
#include "runtime/vb.h"

namespace twostroke {

bool Read_Figure(const rt::TextBox* Box, double& Value, const QString& Caption) {
    double v = 0;
    // Reads into the local v, so a failed read leaves Value untouched.
    if (rt::Set(v, [Box] { return rt::Finite(Box_Read_Figure(Box)); })) {
        Value = v;
        return true;
    }
    const QString text = Box->Text().trimmed();
    // No finite figure exists here, so only the sign is passed on: -1 for text starting with a
    // minus, otherwise 1.
    if (Written_As_Number(text)) return Refuse_Step(Too_Large_Change(Caption, text.startsWith(QLatin1Char('-')) ? -1 : 1));
    return Refuse_Step(QStringLiteral("Enter a number in the ") + Caption + QStringLiteral(" box"));
}

bool Refuse_Beyond(std::initializer_list<Named_Figure> Read, const QString& Otherwise) {
    const Named_Figure* largest = nullptr;
    // The strict comparison keeps the earlier of equal sizes: of -5 then 5, -5 stays.
    for (const Named_Figure& f : Read)
        if (!largest || std::fabs(f.Value) > std::fabs(largest->Value)) largest = &f;
    // An empty list leaves largest null and falls through to Otherwise.
    if (largest && std::fabs(largest->Value) > Largest_Plain_Figure) return Refuse_Step(Too_Large_Change(largest->Caption, largest->Value));
    return Refuse_Step(Otherwise);
}

}  // namespace twostroke
