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

template <class F>
rt::Form* Get() {
    return &rt::the<F>();
}

// A window by name: how to reach it (creating it on first use), and how to keep
// a setting for it while it is not loaded.
struct Window_Entry {
    rt::Form* (*get)();
    rt::Unloaded_Window unloaded;
};

template <class F>
Window_Entry Entry() {
    return {&Get<F>, {typeid(F), &rt::detail::Load_Form<F>}};
}

const std::map<QString, Window_Entry>& Windows() {
    static const std::map<QString, Window_Entry> windows = {
        {QStringLiteral("Main"), Entry<Main>()},       {QStringLiteral("Form1"), Entry<Form1>()},
        {QStringLiteral("Form1CR"), Entry<Form1CR>()}, {QStringLiteral("Form2"), Entry<Form2>()},
        {QStringLiteral("Form3"), Entry<Form3>()},     {QStringLiteral("Form4"), Entry<Form4>()},
        {QStringLiteral("Form5"), Entry<Form5>()},     {QStringLiteral("Form6"), Entry<Form6>()},
        {QStringLiteral("Form7"), Entry<Form7>()},     {QStringLiteral("Form8"), Entry<Form8>()},
        {QStringLiteral("Form9"), Entry<Form9>()},     {QStringLiteral("Form10"), Entry<Form10>()},
        {QStringLiteral("Form11"), Entry<Form11>()},   {QStringLiteral("Form12"), Entry<Form12>()},
        {QStringLiteral("Form13"), Entry<Form13>()},   {QStringLiteral("Form14"), Entry<Form14>()},
        {QStringLiteral("Form15"), Entry<Form15>()},   {QStringLiteral("Form16"), Entry<Form16>()},
        {QStringLiteral("Form17"), Entry<Form17>()},   {QStringLiteral("Form18"), Entry<Form18>()},
        {QStringLiteral("Form19"), Entry<Form19>()},   {QStringLiteral("Form20"), Entry<Form20>()},
        {QStringLiteral("Form21"), Entry<Form21>()},   {QStringLiteral("Form33"), Entry<Form33>()},
    };
    return windows;
}

// The displacement window's stand-in (Reference_Window) and the settings kept
// for that window since the record began, in order.
struct Stand_In {
    std::unique_ptr<rt::Form> form;
    std::vector<std::function<void(rt::Form&)>> kept;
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
        s.kept.clear();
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
        s.form = Form1::Look_Reference_Controls();
        for (const auto& action : s.kept) rt::Try([&] { action(*s.form); });
    }
    return s.form.get();
}

rt::Form* Window_Named(const QString& name) {
    auto it = Windows().find(name);
    return it == Windows().end() ? nullptr : it->second.get();
}

QStringList Window_Names() {
    QStringList names;
    for (const auto& w : Windows()) names << w.first;
    return names;
}

void For_Window(const QString& name, std::function<void(rt::Form&)> action) {
    auto it = Windows().find(name);
    if (it == Windows().end()) return;
    rt::Form* (*get)() = it->second.get;
    const rt::Unloaded_Window& unloaded = it->second.unloaded;
    if (rt::Form* f = rt::detail::Find(unloaded.Type)) {
        rt::Try([&] { f->Apply_Look(action); });
        return;
    }
    if (name == Stand_In_Name) {
        Stand_In& s = Current_Stand_In();
        if (s.form) rt::Try([&] { action(*s.form); });
        s.kept.push_back(action);
    }
    rt::Defer_Until_Loaded(unloaded, [get, action = std::move(action)] { action(*get()); });
}
