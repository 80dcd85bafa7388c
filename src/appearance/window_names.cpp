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

const std::map<QString, rt::Form* (*)()>& Windows() {
    static const std::map<QString, rt::Form* (*)()> windows = {
        {QStringLiteral("Main"), &Get<Main>},       {QStringLiteral("Form1"), &Get<Form1>},
        {QStringLiteral("Form1CR"), &Get<Form1CR>}, {QStringLiteral("Form2"), &Get<Form2>},
        {QStringLiteral("Form3"), &Get<Form3>},     {QStringLiteral("Form4"), &Get<Form4>},
        {QStringLiteral("Form5"), &Get<Form5>},     {QStringLiteral("Form6"), &Get<Form6>},
        {QStringLiteral("Form7"), &Get<Form7>},     {QStringLiteral("Form8"), &Get<Form8>},
        {QStringLiteral("Form9"), &Get<Form9>},     {QStringLiteral("Form10"), &Get<Form10>},
        {QStringLiteral("Form11"), &Get<Form11>},   {QStringLiteral("Form12"), &Get<Form12>},
        {QStringLiteral("Form13"), &Get<Form13>},   {QStringLiteral("Form14"), &Get<Form14>},
        {QStringLiteral("Form15"), &Get<Form15>},   {QStringLiteral("Form16"), &Get<Form16>},
        {QStringLiteral("Form17"), &Get<Form17>},   {QStringLiteral("Form18"), &Get<Form18>},
        {QStringLiteral("Form19"), &Get<Form19>},   {QStringLiteral("Form20"), &Get<Form20>},
        {QStringLiteral("Form21"), &Get<Form21>},   {QStringLiteral("Form33"), &Get<Form33>},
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
    if (s.epoch != now || rt::Is_Loaded<Form1>()) {
        s.form.reset();
        s.kept.clear();
        s.epoch = now;
    }
    return s;
}

}  // namespace

rt::Form* Reference_Window(const QString& name) {
    if (name != Stand_In_Name || rt::Is_Loaded<Form1>()) {
        if (name == Stand_In_Name) Current_Stand_In();  // frees a stand-in no longer needed
        return Window_Named(name);
    }
    Stand_In& s = Current_Stand_In();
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
    return it == Windows().end() ? nullptr : it->second();
}

QStringList Window_Names() {
    QStringList names;
    for (const auto& w : Windows()) names << w.first;
    return names;
}

void For_Window(const QString& name, std::function<void(rt::Form&)> action) {
    auto it = Windows().find(name);
    if (it == Windows().end()) return;
    rt::Form* (*get)() = it->second;
    rt::Form* f = nullptr;
    const auto unloaded = rt::Unloaded_Window_Of([&] { f = get(); });
    if (!unloaded) {
        rt::Try([&] { action(*f); });
        return;
    }
    if (name == Stand_In_Name) {
        Stand_In& s = Current_Stand_In();
        if (s.form) rt::Try([&] { action(*s.form); });
        s.kept.push_back(action);
    }
    rt::Defer_Until_Loaded(*unloaded, [get, action = std::move(action)] { action(*get()); });
}
