#include "appearance/window_names.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <functional>
#include <map>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/about_window.h"
#include "app/main_window.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "catalogues/drag_selector_window.h"
#include "catalogues/engine_selector_window.h"
#include "catalogues/trans_selector_window.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "tools/equivalence_window.h"
#include "tools/unit_conversion_window.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"
#include "vehicle/springs_window.h"
#include "runtime/form.h"
#include "runtime/vb.h"

namespace {

// The windows by name (each window's name is its type's): the type, and how to
// reach the window (creating it on first use).
#define WINDOW(F) {QStringLiteral(#F), rt::Unloaded_Window{typeid(F), &rt::detail::Load_Form<F>}}
const std::map<QString, rt::Unloaded_Window>& Windows() {
    static const std::map<QString, rt::Unloaded_Window> windows = {
        WINDOW(Main),   WINDOW(Form1),  WINDOW(Form1CR), WINDOW(Form2),  WINDOW(Form3),  WINDOW(Form4),
        WINDOW(Form5),  WINDOW(Form6),  WINDOW(Form7),   WINDOW(Form8),  WINDOW(Form9),  WINDOW(Form10),
        WINDOW(Form11), WINDOW(Form12), WINDOW(Form13),  WINDOW(Form14), WINDOW(Form15), WINDOW(Form16),
        WINDOW(Form17), WINDOW(Form18), WINDOW(Form19),  WINDOW(Form20), WINDOW(Form21), WINDOW(Form33),
    };
    return windows;
}
#undef WINDOW

// The displacement window's stand-in (Reference_Window), made afresh whenever
// the window has loaded or what was kept was dropped.
struct Stand_In {
    std::unique_ptr<rt::Form> form;
    unsigned epoch = 0;
};
Stand_In& Reference_Stand_In() {
    static Stand_In s;
    return s;
}
const QString Stand_In_Name = QStringLiteral("Form1");

// Starts the record afresh once the window has loaded (it ran what was kept) or
// what was kept was dropped (a fresh start).
Stand_In& Current_Stand_In() {
    Stand_In& s = Reference_Stand_In();
    const unsigned now = rt::Deferred_Epoch(typeid(Form1));
    if (s.epoch != now) {
        s.form.reset();
        s.epoch = now;
    }
    return s;
}

}  // namespace

rt::Form* Reference_Window(const QString& name) {
    if (name != Stand_In_Name) return Window_Named(name);
    Stand_In& s = Current_Stand_In();  // frees a stand-in once the window has loaded
    if (rt::Is_Loaded<Form1>()) return Window_Named(name);
    if (!s.form) {
        // Gone before the application object, like the windows themselves.
        static const bool freed_at_quit = [] {
            if (auto* app = QCoreApplication::instance())
                QObject::connect(app, &QCoreApplication::aboutToQuit, [] { Reference_Stand_In().form.reset(); });
            return true;
        }();
        (void)freed_at_quit;
        // Every look the program holds for the window: what it will show when it
        // loads, first or again.
        s.form = Form1::Look_Reference_Controls();
        for (const auto& action : rt::Held_Looks(typeid(Form1))) rt::Try([&] { action(*s.form); });
    }
    return s.form.get();
}

rt::Form* Window_Named(const QString& name) {
    auto it = Windows().find(name);
    return it == Windows().end() ? nullptr : &it->second.Load();
}

QStringList Window_Names() {
    QStringList names;
    for (const auto& w : Windows()) names << w.first;
    return names;
}

void For_Window(const QString& name, std::function<void(rt::Form&)> action, bool sizes) {
    auto it = Windows().find(name);
    if (it == Windows().end()) return;
    const rt::Unloaded_Window& unloaded = it->second;
    // The program holds the setting for the window: one created again after a
    // title-bar close shows it too.
    rt::Hold_Look(unloaded.Type, action, sizes);
    if (rt::Form* f = rt::detail::Find(unloaded.Type)) {
        rt::Try([&] { f->Apply_Look(action, sizes); });
        return;
    }
    if (name == Stand_In_Name) {
        Stand_In& s = Current_Stand_In();
        if (s.form) rt::Try([&] { action(*s.form); });
    }
    // A window created before takes every held setting when it is created again.
    if (rt::Created_Since_Start(unloaded.Type)) return;
    rt::Defer_Until_Loaded(unloaded, [load = unloaded.Load, action = std::move(action)] { action(load()); });
}
