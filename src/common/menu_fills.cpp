#include "common/menu_fills.h"

#include <map>
#include <optional>
#include <utility>

#include "common/box_binding.h"
#include "common/number_text.h"
#include "common/unit_switch.h"
#include "runtime/vb.h"

namespace {

std::map<std::type_index, Window_Fill>& Registered_Window_Fills() {
    static std::map<std::type_index, Window_Fill> fills;
    return fills;
}

void Fill_Listed_Boxes(const Window_Fill& w, const std::function<bool(const Box_Fill&)>& fills) {
    // The program's own showing of its values.
    const binding::Quiet_Scope quiet;
    std::optional<units::US_Units> us;
    if (w.US_Boxes) us.emplace();
    for (const Box_Fill& b : w.Boxes) {
        if (fills && !fills(b)) continue;
        rt::TextBox* box = b.Box();
        box->Set_Text(b.Text());
        // The box shows the value held, in its own format, marked so: a button of
        // the same event takes the value itself, not the figure cut to the box.
        if (binding::Held_Figure(box)) binding::Show_Held_Value(box);
    }
}

// Whether the box shows a 0 its value holds (as a read wrote it, "0.000"): it
// keeps that text, which its line is written from.
bool Shows_Its_Zero(const Box_Fill& b) {
    double value = 1, shown = 1;
    if (!b.Get || !rt::Try([&] { value = b.Get(); }) || value != 0) return false;
    const QString text = b.Box()->text();
    return !text.trimmed().isEmpty() && rt::Try([&] { shown = Num(text); }) && shown == 0;
}

}  // namespace

void Register_Window_Fill(Window_Fill fill) {
    const std::type_index window = fill.Window;
    Registered_Window_Fills().insert_or_assign(window, std::move(fill));
}

std::vector<const Window_Fill*> Window_Fills() {
    std::vector<const Window_Fill*> out;
    for (const auto& [window, w] : Registered_Window_Fills()) out.push_back(&w);
    return out;
}

const Window_Fill* Window_Fill_Of(std::type_index window) {
    const auto it = Registered_Window_Fills().find(window);
    return it == Registered_Window_Fills().end() ? nullptr : &it->second;
}

void Fill_Window_Boxes(std::type_index window) {
    if (const Window_Fill* w = Window_Fill_Of(window)) Fill_Listed_Boxes(*w, {});
}

void Fill_Loaded_Boxes(const std::function<bool(const void* value)>& shows) {
    for (const auto& [window, w] : Registered_Window_Fills())
        if (w.Loaded && w.Loaded())
            Fill_Listed_Boxes(w, [&shows](const Box_Fill& b) { return shows(b.Value) && !Shows_Its_Zero(b); });
}
