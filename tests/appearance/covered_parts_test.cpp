// What a panel, screen, table or report box lies over is out of reach while it
// shows, on every window that has one, at the program's default fonts and at
// 12 and 14 pt: every Tab stop of a whole round and every access key's target is a
// control the user sees, no control shows in part under a shown part and no
// caption without its box; when the part goes (its Done, or any key on a
// report) every control that showed before shows again with its text.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>
#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/main_window.h"
#include "appearance/readable_support.h"
#include "cam/camshaft_window.h"
#include "common/report_box.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "poweradders/blower_window.h"
#include "runtime/controls.h"
#include "runtime/form.h"
#include "test_support.h"
#include "tools/equivalence_window.h"
#include "tools/weather_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"

namespace {
namespace covered_parts_test {

class Covered_Parts : public Program_On_Set_Screen {};

void Press(rt::Form& f, const char* name, int index = -1) {
    rt::CommandButton* b = index < 0 ? rt::Control<rt::CommandButton>(&f, QString::fromLatin1(name))
                                     : rt::Control_Element<rt::CommandButton>(&f, QString::fromLatin1(name), index);
    ASSERT_NE(b, nullptr) << f.Name().toStdString() << "." << name << "(" << index << ")";
    b->Press();
}

// The window's report box (the box wired for reports).
rt::TextArea* Report_Box(rt::Form& f) {
    for (rt::TextArea* a : f.findChildren<rt::TextArea*>())
        if (Report_Box_Setup_Of(a)) return a;
    return nullptr;
}

template <class T>
rt::Form& Open() {
    return rt::the<T>();
}

// A part of a window as its buttons show it, the parts shown then (the last on
// top), and what takes it away (nullptr: a key typed on the report box).
struct Part_Case {
    const char* name;
    rt::Form& (*open)();
    std::vector<const char*> parts;
    void (*show)(rt::Form&);
    void (*back)(rt::Form&);
};

void Show_Report(rt::Form& f) {
    QString text;
    for (int i = 1; i <= 30; ++i) text += QStringLiteral("Line %1 of the report   1234.567   89.01\n").arg(i);
    rt::TextArea* box = Report_Box(f);
    ASSERT_NE(box, nullptr) << f.Name().toStdString();
    Show_Report_Box(box, text);
}

const std::vector<Part_Case>& Cases() {
    static const std::vector<Part_Case> cases = {
        // The report boxes.
        {"Form1 report", &Open<Form1>, {"Text38"}, &Show_Report, nullptr},
        {"Form1CR report", &Open<Form1CR>, {"Text38"}, &Show_Report, nullptr},
        {"Form2 report", &Open<Form2>, {"Text38"}, &Show_Report, nullptr},
        {"Form3 report", &Open<Form3>, {"Text38"}, &Show_Report, nullptr},
        {"Form4 report", &Open<Form4>, {"Text78"}, &Show_Report, nullptr},
        {"Form5 report", &Open<Form5>, {"Text58"}, &Show_Report, nullptr},
        {"Form6 report", &Open<Form6>, {"Text68"}, &Show_Report, nullptr},
        {"Form7 report", &Open<Form7>, {"Text78"}, &Show_Report, nullptr},
        {"Form10 chart", &Open<Form10>, {"Text38"}, &Show_Report, nullptr},
        {"Form13 report", &Open<Form13>, {"Text58"}, &Show_Report, nullptr},
        {"Form14 report", &Open<Form14>, {"Text58"}, &Show_Report, nullptr},
        // The air/fuel window's panels.
        {"Form4 Calculators", &Open<Form4>, {"Frame10"}, [](rt::Form& f) { Press(f, "Command35", 0); },
         [](rt::Form& f) { Press(f, "Command91", 0); }},
        {"Form4 Lambda", &Open<Form4>, {"Frame18"}, [](rt::Form& f) { Press(f, "Command35", 1); },
         [](rt::Form& f) { Press(f, "Command91", 1); }},
        {"Form4 Port Flow", &Open<Form4>, {"Frame15"}, [](rt::Form& f) { Press(f, "Command35", 3); },
         [](rt::Form& f) { Press(f, "Command91", 3); }},
        {"Form4 Valve Cam", &Open<Form4>, {"Frame12"}, [](rt::Form& f) { Press(f, "Command35", 5); },
         [](rt::Form& f) { Press(f, "Command91", 5); }},
        {"Form4 Graphing", &Open<Form4>, {"Frame12", "Frame16"},
         [](rt::Form& f) { Press(f, "Command35", 5), Press(f, "Command69"); },
         [](rt::Form& f) { Press(f, "Command91", 2), Press(f, "Command91", 5); }},
        {"Form4 Mach", &Open<Form4>, {"Frame7"}, [](rt::Form& f) { Press(f, "Command35", 6); },
         [](rt::Form& f) { Press(f, "Command91", 6); }},
        {"Form4 Exhaust", &Open<Form4>, {"Frame2"}, [](rt::Form& f) { Press(f, "Command35", 7); },
         [](rt::Form& f) { Press(f, "Command91", 7); }},
        {"Form4 EFI", &Open<Form4>, {"Frame3"}, [](rt::Form& f) { Press(f, "Command35", 8); },
         [](rt::Form& f) { Press(f, "Command91", 8); }},
        {"Form4 Flow Data", &Open<Form4>, {"Frame11"}, [](rt::Form& f) { Press(f, "Command35", 9); },
         [](rt::Form& f) { Press(f, "Command91", 9); }},
        {"Form4 Valve Sizing", &Open<Form4>, {"Frame8"}, [](rt::Form& f) { Press(f, "Command50", 2); },
         [](rt::Form& f) { Press(f, "Command91", 4); }},
        {"Form4 Valve Sizing over Flow Data", &Open<Form4>, {"Frame11", "Frame8"},
         [](rt::Form& f) { Press(f, "Command35", 9), Press(f, "Command50", 1); },
         [](rt::Form& f) { Press(f, "Command91", 4), Press(f, "Command91", 9); }},
        {"Form4 Mass Air Flow", &Open<Form4>, {"Frame13"}, [](rt::Form& f) { Press(f, "Command35", 10); },
         [](rt::Form& f) { Press(f, "Command91", 10); }},
        {"Form4 Mass Air Flow over Flow Data", &Open<Form4>, {"Frame11", "Frame13"},
         [](rt::Form& f) { Press(f, "Command35", 9), Press(f, "Command35", 10); },
         [](rt::Form& f) { Press(f, "Command91", 10), Press(f, "Command91", 9); }},
        // The gear window's tooth counts.
        {"Form5 Tooth Counts", &Open<Form5>, {"Frame8"}, [](rt::Form& f) { Press(f, "Command29"); },
         [](rt::Form& f) { Press(f, "Command28"); }},
        // The acceleration window's screens.
        {"Form13 Graph", &Open<Form13>, {"Frame8"}, [](rt::Form& f) { Press(f, "Command15"); },
         [](rt::Form& f) { Press(f, "Command16"); }},
        {"Form13 Trans", &Open<Form13>, {"Frame10"}, [](rt::Form& f) { Press(f, "Command21"); },
         [](rt::Form& f) { Press(f, "Command22"); }},
        {"Form13 Nitrous", &Open<Form13>, {"Frame7"}, [](rt::Form& f) { Press(f, "Command11"); },
         [](rt::Form& f) { Press(f, "Command9"); }},
        {"Form13 Graph over Trans", &Open<Form13>, {"Frame10", "Frame8"},
         [](rt::Form& f) { Press(f, "Command21"), Press(f, "Command15"); },
         [](rt::Form& f) { Press(f, "Command16"), Press(f, "Command22"); }},
        // The blower window's tables.
        {"Form14 VE Table", &Open<Form14>, {"Frame2"}, [](rt::Form& f) { Press(f, "Command22"); },
         [](rt::Form& f) { Press(f, "Command23"); }},
        {"Form14 BSAC Table", &Open<Form14>, {"Frame3"}, [](rt::Form& f) { Press(f, "Command25"); },
         [](rt::Form& f) { Press(f, "Command26"); }},
    };
    return cases;
}

void Settle(rt::Form& f) {
    if (QLayout* l = f.layout()) l->activate();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QRect On_Window(const QWidget* w, const QWidget* f) { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); }

bool Within(const QWidget* w, const QWidget* outer) { return w == outer || outer->isAncestorOf(w); }

std::string Where(const QWidget* w) {
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    else if (auto* e = qobject_cast<const QLineEdit*>(w)) text = e->text();
    QString index;
    if (w->property("Index").isValid()) index = QStringLiteral("(%1)").arg(w->property("Index").toInt());
    return (w->objectName() + index + " \"" + text.left(30) + "\"").toStdString();
}

// The shown part that a shown control lies under, or nullptr. A frame counts by
// its caption; controls inside a part, or inside a part above it, are not under it.
const QWidget* Under(const QWidget* w, const rt::Form& f, const std::vector<QWidget*>& parts) {
    QRect r = On_Window(w, &f);
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty()) return nullptr;
        r.setSize(QSize(g->fontMetrics().horizontalAdvance(g->title()) + 12, g->fontMetrics().height()));
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        bool above = false;
        for (size_t j = i; j < parts.size(); ++j) above = above || Within(w, parts[j]) || Within(parts[j], w);
        if (!above && On_Window(parts[i], &f).intersects(r)) return parts[i];
    }
    return nullptr;
}

// A control the user sees and works: boxes, captions, buttons, lists, frames.
bool Is_Control(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// What the user sees of the window: each shown control with its text.
std::vector<std::pair<QPointer<QWidget>, QString>> Seen(rt::Form& f) {
    std::vector<std::pair<QPointer<QWidget>, QString>> out;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow() || !Is_Control(w)) continue;
        QString text;
        if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
        else if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        out.emplace_back(w, text);
    }
    return out;
}

// Presses Tab on the window's focus control; returns the control that has the focus then.
QWidget* Tab(rt::Form& f) {
    QWidget* at = f.focusWidget() ? f.focusWidget() : &f;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(at, &press);
    return f.focusWidget();
}

// One test per font size and part, so that each runs on its own.
struct Font_And_Part {
    int points;
    size_t part;
};

std::vector<Font_And_Part> Fonts_And_Parts() {
    std::vector<Font_And_Part> out;
    for (int points : {9, 12, 14})
        for (size_t i = 0; i < Cases().size(); ++i) out.push_back({points, i});
    return out;
}

class Covered_Part : public Covered_Parts, public ::testing::WithParamInterface<Font_And_Part> {};

TEST_P(Covered_Part, WhatItCoversIsOutOfReachAndComesBackWhole) {
    for (int points : {GetParam().points}) {
        for (const Part_Case& c : {Cases()[GetParam().part]}) {
            Start_On_Screen({1366, 768});
            const std::string at = c.name + std::string(" at ") + std::to_string(points) + " pt: ";
            rt::Form& f = c.open();
            Use_Font_Size(points);
            f.Show();
            Settle(f);
            const auto before = Seen(f);
            std::set<const QWidget*> shown_before;
            for (const auto& [w, text] : before) shown_before.insert(w);
            const QSize size_before = f.size();
            c.show(f);
            Settle(f);
            std::vector<QWidget*> parts;
            for (const char* name : c.parts) {
                auto* p = f.findChild<QWidget*>(QString::fromLatin1(name));
                ASSERT_NE(p, nullptr) << at << name;
                EXPECT_TRUE(p->isVisible()) << at << name << " not shown";
                parts.push_back(p);
            }
            // Nothing shows under a part, in part or whole; no caption without its box.
            for (QWidget* w : f.findChildren<QWidget*>()) {
                if (!w->isVisible() || w->isWindow() || !Is_Control(w)) continue;
                if (std::find(parts.begin(), parts.end(), w) != parts.end()) continue;
                if (const QWidget* p = Under(w, f, parts))
                    ADD_FAILURE() << at << Where(w) << " shows under " << p->objectName().toStdString();
                if (auto* l = qobject_cast<QLabel*>(w);
                    l && l->buddy() && shown_before.count(l->buddy()) && !l->buddy()->isVisible())
                    ADD_FAILURE() << at << Where(w) << " shows without its box";
            }
            // A whole Tab round stops only on controls the user sees.
            std::set<QWidget*> stops;
            QWidget* stop = f.focusWidget();
            for (int i = 0; i < 600 && stop && stops.insert(stop).second; ++i) {
                if (!stop->isVisible())
                    ADD_FAILURE() << at << "Tab stops on hidden " << Where(stop);
                else if (const QWidget* p = Under(stop, f, parts))
                    ADD_FAILURE() << at << "Tab stops on " << Where(stop) << " under " << p->objectName().toStdString();
                stop = Tab(f);
            }
            EXPECT_GT(stops.size(), 0u) << at << "no focus";
            // Every access key reaches a control the user sees.
            for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
                if (b->shortcut().isEmpty() || !b->isVisible()) continue;
                if (const QWidget* p = Under(b, f, parts))
                    ADD_FAILURE() << at << "access key of " << Where(b) << " under " << p->objectName().toStdString();
            }
            for (QLabel* l : f.findChildren<QLabel*>()) {
                if (!l->isVisible() || !l->buddy() || !l->text().contains('&')) continue;
                if (const QWidget* p = Under(l->buddy(), f, parts))
                    ADD_FAILURE() << at << "access key of " << Where(l) << " reaches a box under "
                                  << p->objectName().toStdString();
            }

            // The part goes: everything shows again as it was.
            if (c.back) {
                c.back(f);
            } else {
                QWidget* box = parts.back();
                QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
                QCoreApplication::sendEvent(box, &key);
            }
            Settle(f);
            for (QWidget* p : parts) EXPECT_FALSE(p->isVisible()) << at << p->objectName().toStdString() << " stays";
            for (const auto& [w, text] : before) {
                ASSERT_TRUE(w) << at;
                EXPECT_TRUE(w->isVisible()) << at << Where(w) << " does not come back";
                QString now;
                if (auto* e = qobject_cast<QLineEdit*>(w.data())) now = e->text();
                else if (auto* l = qobject_cast<QLabel*>(w.data())) now = l->text();
                else if (auto* b = qobject_cast<QAbstractButton*>(w.data())) now = b->text();
                EXPECT_EQ(now, text) << at << Where(w);
            }
            // A report box lies over the window: the window keeps its size.
            if (!c.back) {
                EXPECT_EQ(f.size(), size_before) << at << "the window changed its size";
            }
        }
    }
}

std::string Font_And_Part_Name(const ::testing::TestParamInfo<Font_And_Part>& info) {
    std::string name = std::to_string(info.param.points) + "pt_";
    for (const char* c = Cases()[info.param.part].name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFontAndPart, Covered_Part, ::testing::ValuesIn(Fonts_And_Parts()), Font_And_Part_Name);

// A report shown by its button: a key typed after Tab never reaches a box under
// it, and the window keeps its size (the displacement window's piston travel
// table, the ET window's digital horsepower curve).
TEST_F(Covered_Parts, KeysAfterTabOutOfAReportNeverReachWhatItCovers) {
    struct Report_Case {
        const char* name;
        rt::Form& (*open)();
        const char* button;
        const char* box;  // a box under the report, with its text
        const char* text;
    };
    const Report_Case cases[] = {
        {"Piston Trv", &Open<Form1>, "Command21", "Text1", "4.0"},
        {"Gen Digital HP", &Open<Form3>, "Command19", "Text1", nullptr},
    };
    for (const Report_Case& c : cases) {
        for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
            Start_On_Screen({screen.width(), screen.height()});
            const std::string at = c.name + std::string(" at ") + std::to_string(screen.width()) + ": ";
            rt::Form& f = c.open();
            f.Show();
            Settle(f);
            auto* box = rt::Control<rt::TextBox>(&f, QString::fromLatin1(c.box));
            ASSERT_NE(box, nullptr) << at;
            const QString text = box->Text();
            if (c.text) {
                EXPECT_EQ(text, QString::fromLatin1(c.text)) << at;
            }
            const QSize size = f.size();
            Press(f, c.button);
            Settle(f);
            rt::TextArea* report = Report_Box(f);
            ASSERT_TRUE(report && report->isVisible()) << at;
            EXPECT_EQ(f.size(), size) << at << "the report grew the window";
            for (int i = 0; i < 3; ++i) {
                Tab(f);
                QWidget* now = f.focusWidget();
                ASSERT_NE(now, nullptr) << at;
                EXPECT_TRUE(now->isVisible()) << at << Where(now);
                QKeyEvent nine(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
                QCoreApplication::sendEvent(now, &nine);
                if (!report->isVisible()) break;
            }
            Settle(f);
            EXPECT_FALSE(report->isVisible()) << at;
            EXPECT_EQ(box->Text(), text) << at;
            EXPECT_TRUE(box->isVisible()) << at;
            EXPECT_EQ(f.size(), size) << at << "the window kept the report's size";
        }
    }
}

// On a small screen a window whose body scrolls opens with the focus on its first
// box, not on the scroll area.
TEST_F(Covered_Parts, WindowsOpenWithTheFocusOnTheirFirstBox) {
    const std::pair<const char*, rt::Form& (*)()> windows[] = {
        {"Form1", &Open<Form1>}, {"Form2", &Open<Form2>}, {"Form13", &Open<Form13>}, {"Form14", &Open<Form14>}};
    for (const auto& [name, open] : windows) {
        Start_On_Screen({1366, 768});
        rt::Form& f = open();
        f.Show();
        Settle(f);
        QWidget* focus = f.focusWidget();
        ASSERT_NE(focus, nullptr) << name;
        EXPECT_TRUE(qobject_cast<QLineEdit*>(focus)) << name << " opens on " << Where(focus);
        // The first stop of the window's Tab order that takes the focus.
        QWidget* first = nullptr;
        for (QWidget* w = f.nextInFocusChain(); w && w != &f; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
                first = w;
                break;
            }
        EXPECT_EQ(focus, first) << name;
    }
}

// The main window grows for a panel of its second column and takes back its
// size when the panel closes.
TEST_F(Covered_Parts, MainWindowGoesBackToItsSizeAfterAPanel) {
    struct Panel_Case {
        const char* item;
        const char* panel;
        const char* exit;  // its button, or nullptr: the panel is hidden
    };
    const Panel_Case cases[] = {
        {"Print_Head_Location", "Frame95", "Exit_Sel_Co_Name"},
        {"Co_Name", nullptr, "Command95"},
        {"Graph", "Graph_Options_Panel", nullptr},
    };
    for (const Panel_Case& c : cases) {
        Start_On_Screen({1366, 768});
        Main& m = rt::the<Main>();
        m.Show();
        Settle(m);
        const QSize size = m.size();
        QAction* item = m.Item(QString::fromLatin1(c.item));
        ASSERT_NE(item, nullptr) << c.item;
        item->trigger();
        Settle(m);
        EXPECT_GT(m.width(), size.width()) << c.item << ": the panel took no room";
        if (c.exit) Press(m, c.exit);
        else m.findChild<QWidget*>(QString::fromLatin1(c.panel))->hide();
        // The layouts take the hidden panel in one event at a time.
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(m.size(), size) << c.item;
    }
}

}  // namespace covered_parts_test
}  // namespace
