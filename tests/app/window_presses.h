// The fixture of the tables that press every button of a window with odd values
// typed into its boxes: a fresh program in an empty folder (no default parameter
// file; printouts stay in the test), the window opened by its main-menu command,
// its boxes' texts as the window opened, and a way back to them and to the
// shared values before each press.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLatin1Char>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/press_step.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "test_support.h"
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

namespace window_presses {

// The typeable extremes: the least step a box takes as typed (1e-9 written out,
// since the number reader takes no exponent), and a number of 309 digits, 1e308,
// close to the largest a Double holds (ten times it, or its square, is none).
inline QString Tiny_Text() { return QStringLiteral("0.000000001"); }
inline QString Vast_Text() { return QStringLiteral("1") + QString(308, QLatin1Char('0')); }

// Values that tell only in one box of one window, pressed besides the values
// every box takes: the compression gauge's ratio at 1 and between 1 and 0 (0 is
// among every box's values), and a combustion chamber smaller than the 19.5 cc
// dome of the compression-ratio window.
struct Box_Value {
    const char* command;  // the window's main-menu command
    const char* box;
    const char* text;
};
inline constexpr Box_Value Window_Values[] = {
    {"CompGauge", "Text17", "1"},
    {"CompGauge", "Text17", "0.5"},
    {"CompRatio", "Text15", "10"},
};

// A figure that is no finite number, as a box or a report would show it.
inline bool Shows_No_Number(const QString& text) {
    static const QRegularExpression bad(QStringLiteral("\\b(inf|infinity|nan)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return text.contains(bad);
}

// Figures that run together: a figure with two decimal points, or a negative
// decimal figure written on to the digit before it ("19.05-3821.173").
inline bool Figures_Touch(const QString& line) {
    static const QRegularExpression touch(QStringLiteral("\\d\\.\\d*\\.\\d|\\d-\\d*\\.\\d|\\d\\.\\d*-\\d"));
    return touch.match(line).hasMatch();
}

// A fault of a row that another piece of work mends: the faults of the row whose
// text holds `part` are set aside, and a row whose only faults they are is
// skipped with the reason, so the row shows as known until the entry is lifted.
struct Known_Fault {
    const char* row;   // the row's name (its parameter's name)
    const char* part;  // a part of the fault's text
    const char* reason;
};

// Sets aside the row's known faults; gives the reasons of those found.
inline QStringList Set_Aside_Known(const std::string& row, std::set<QString>& faults,
                                   const std::vector<Known_Fault>& known) {
    QStringList reasons;
    for (const Known_Fault& k : known) {
        if (row != k.row) continue;
        bool found = false;
        for (auto it = faults.begin(); it != faults.end();) {
            if (it->contains(QString::fromLatin1(k.part))) {
                it = faults.erase(it);
                found = true;
            } else {
                ++it;
            }
        }
        if (found) reasons << QString::fromLatin1(k.reason);
    }
    return reasons;
}

// A window as the tables name it: the main menu's command that opens it.
template <class F>
rt::Form& Window() {
    return rt::the<F>();
}

// Every window of the program with boxes to type into, by the main menu's
// command that opens it.
struct Window_Case {
    const char* command;  // the main menu's command that opens it
    rt::Form& (*window)();
    const char* left_out = "";  // buttons not pressed (space-separated)
};
inline const Window_Case Every_Window[] = {
    {"CubicInch", &Window<Form1>}, {"CompRatio", &Window<Form1CR>}, {"ET_MPH", &Window<Form3>},
    {"CAM_INFO", &Window<Form2>},  {"CompGauge", &Window<Form12>},  {"Blowers", &Window<Form14>},
    {"SRKEXH", &Window<Form11>},   {"GEAR", &Window<Form5>},        {"CHASSIS", &Window<Form6>},
    {"SPRINGS", &Window<Form16>},  {"WEATHER", &Window<Form7>},     {"SRKVAL", &Window<Form18>},
    {"UNIT", &Window<Form9>},      {"EQUIV", &Window<Form10>},      {"Nitrous", &Window<Form17>},
    {"Cam_Gen", &Window<Form33>},  {"GRAPHER", &Window<Form8>},     {"ACCELERATION", &Window<Form13>},
    {"AIRFUEL", &Window<Form4>},
};
inline void PrintTo(const Window_Case& c, std::ostream* os) { *os << c.command; }
inline std::string Case_Name(const ::testing::TestParamInfo<Window_Case>& i) { return i.param.command; }

class Window_Presses : public Printing_Program_In_Empty_Folder {
protected:
    rt::Form* form = nullptr;
    std::vector<rt::TextBox*> boxes;   // every text box of the window
    std::vector<QString> design;       // their texts when the window opened
    std::vector<rt::TextBox*> inputs;  // the boxes that take typing
    std::vector<rt::CommandButton*> buttons;
    std::vector<rt::TextArea*> reports;  // its report boxes
    std::vector<QString> report_design;  // their texts when the window opened
    Shared_Values base;                // the shared values when the window opened
    Noted_Values base_noted;           // and those noted as set then

    // Starts the program and opens the window; `left_out` names buttons not pressed.
    // With `metric` the main menu's "Metric" first switches the program to metric
    // units, so the window opens in them.
    void Open(const char* command, rt::Form& (*window)(), const QStringList& left_out = {}, bool metric = false) {
        Start();
        if (metric) {
            rt::the<Main>().Set_Metric_Mode(true);
            rt::Script().Start();
        }
        ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(command))) << command;
        rt::Flush_Unloaded();
        form = &window();
        for (rt::TextBox* b : rt::All_Of<rt::TextBox>(*form)) {
            boxes.push_back(b);
            design.push_back(b->Text());
            if (!b->Locked()) inputs.push_back(b);
        }
        for (rt::TextArea* a : rt::All_Of<rt::TextArea>(*form)) {
            reports.push_back(a);
            report_design.push_back(a->Text());
        }
        for (rt::CommandButton* b : rt::All_Of<rt::CommandButton>(*form))
            if (b->objectName() != QLatin1String("subend") && !left_out.contains(b->objectName()))
                buttons.push_back(b);
        base = Shared;
        base_noted = Values_Noted();
    }
    // The window's boxes, report boxes and the shared values as they were when it
    // opened (a report of one press is never taken for the next press's), and no
    // result recorded as worked from the figures of an earlier press.
    void Restore() {
        press::Forget();
        binding::Forget_Stale();
        Shared = base;
        Restore_Values_Noted(base_noted);
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]->Text() != design[i]) boxes[i]->Set_Text(design[i]);
        for (size_t i = 0; i < reports.size(); ++i)
            if (reports[i]->Text() != report_design[i]) reports[i]->Set_Text(report_design[i]);
        rt::Script().Start();
    }
    // The window's input box of that name, or nullptr.
    rt::TextBox* Input_Named(const char* name) const {
        for (rt::TextBox* b : inputs)
            if (b->objectName() == QLatin1String(name)) return b;
        return nullptr;
    }
    // One press. A window unloaded by it goes at once; the other events it posts
    // (the windows' layouts and their fitting to the screen, what a shown report
    // box covers) are delivered every few presses: the tables check what a press
    // computes, not how a window fits itself, and delivered after every press the
    // fittings take three quarters of a table's time.
    static void Press(rt::CommandButton* b) {
        b->Press();
        static unsigned presses = 0;
        if (++presses % 8 == 0) rt::Flush_Unloaded();
        else QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A control's name with its index in its control array.
    template <class W>
    static QString Name(const W* o) {
        return o->objectName() + (o->Index >= 0 ? QStringLiteral("(%1)").arg(o->Index) : QString());
    }
};

}  // namespace window_presses
