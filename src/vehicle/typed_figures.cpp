/*
 * A null box passes the check, and the first box out of range ends it, so later boxes go unread
 * and one press names one box.
 */
#include "vehicle/typed_figures.h"

#include <QChar>
#include <QStringLiteral>

#include "common/number_text.h"
#include "common/show_result.h"
#include "runtime/vb.h"

namespace vehicle {

bool Beyond_Every_Figure(const rt::TextBox* Box) { return Box && ::Beyond_Every_Figure(Box->Text()); }

bool Figures_Typed(std::initializer_list<Named_Box> Boxes) {
    for (const auto& [box, caption] : Boxes)
        if (Beyond_Every_Figure(box))
            return Refuse_Step(Too_Large_Change(caption));
    return true;
}

}  // namespace vehicle
