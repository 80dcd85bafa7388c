#include "vehicle/typed_figures.h"

#include <QChar>
#include <QStringLiteral>

#include "common/number_text.h"
#include "common/show_result.h"
#include "runtime/vb.h"

namespace vehicle {

bool Beyond_Every_Figure(const rt::TextBox* Box) {
    if (!Box) return false;
    const QString t = Box->Text().trimmed();
    int digits = 0, points = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit()) ++digits;
        else if (c == rt::Locale().Decimal || c == QLatin1Char('.')) ++points;
        else if (!(i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')))) return false;
    }
    double v = 0;
    return digits > 0 && points <= 1 && !rt::Set(v, [&] { return Num(t); });
}

bool Figures_Typed(std::initializer_list<Named_Box> Boxes) {
    for (const auto& [box, caption] : Boxes)
        if (Beyond_Every_Figure(box))
            return Refuse_Step(caption + QStringLiteral(" is beyond every figure: enter a smaller ") + caption);
    return true;
}

}  // namespace vehicle
