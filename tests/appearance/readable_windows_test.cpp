// Every window opens readable on the common screen sizes, and stays readable on
// every page or panel its buttons show: each box holds its text and an
// 8-character figure, each caption, check box, option, button and frame title
// gets the size its text asks for, each picture its whole pixmap, no two shown
// controls lie over each other (a panel shown over the window covers what lies
// under it wholly), and the window lies inside the screen's available area.
//
// With TORVEL_SCREENSHOTS naming a folder, every window and page checked here is
// also written there as <width>x<height>-<window>[-<page>].png, to be looked at.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLatin1String>
#include <QLayout>
#include <QLineEdit>
#include <QMargins>
#include <QMoveEvent>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "appearance/window_names.h"
#include "common/report_box.h"
#include "paramfile/notes_window.h"
#include "runtime/controls.h"
#include "runtime/files.h"
#include "runtime/form.h"
#include "appearance/readable_support.h"
#include "test_support.h"
#include "vehicle/chassis_window.h"

namespace {
namespace readable_windows_test {

class Readable_Windows : public Program_On_Set_Screen {};


// ------------------------------------------------------------ pages and panels

// Presses a window's button (an element of a control array when index >= 0).
void Press(rt::Form& f, const char* name, int index = -1) {
    rt::CommandButton* b = index < 0 ? rt::Control<rt::CommandButton>(&f, QString::fromLatin1(name))
                                     : rt::Control_Element<rt::CommandButton>(&f, QString::fromLatin1(name), index);
    ASSERT_NE(b, nullptr) << f.Name().toStdString() << "." << name << "(" << index << ")";
    b->Press();
}

// Runs a menu item of the main window.
void Item(const char* name) {
    QAction* a = rt::the<Main>().Item(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
}

// Hides a panel that no button of its window hides (it stays until the next
// command of the menu or until the window is shown again).
void Hide_Panel(rt::Form& f, const char* name) {
    QWidget* w = f.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << f.Name().toStdString() << "." << name;
    w->hide();
}

// A page or panel of a window as its buttons (or the main window's menu items)
// show it, and what puts the window back as it was (nothing for pages that the
// next page replaces).
struct Page {
    const char* window;
    const char* name;
    void (*show)(rt::Form&);
    void (*back)(rt::Form&);
};

const Page Pages[] = {
    // The main window: the panels of its menu items.
    {"Main", "Print_Location", [](rt::Form&) { Item("Print_Head_Location"); },
     [](rt::Form& f) { Press(f, "Exit_Sel_Co_Name"); }},
    {"Main", "Company", [](rt::Form&) { Item("Co_Name"); }, [](rt::Form& f) { Press(f, "Command95"); }},
    {"Main", "Timing_Tape", [](rt::Form&) { Item("Timing_Tape"); }, [](rt::Form& f) { Hide_Panel(f, "Frame13"); }},
    {"Main", "Tools_Options", [](rt::Form&) { Item("CheckTORVEL"); }, [](rt::Form& f) { Hide_Panel(f, "Frame8"); }},
    {"Main", "Lift_Change", [](rt::Form&) { Item("Mod_Lift"); }, [](rt::Form& f) { Hide_Panel(f, "Frame9"); }},
    {"Main", "Graph_Options", [](rt::Form&) { Item("Graph"); },
     [](rt::Form& f) { Hide_Panel(f, "Graph_Options_Panel"); }},
    {"Main", "Entry_Alignment", [](rt::Form&) { Item("EntryAlig"); }, [](rt::Form& f) { Hide_Panel(f, "Combo3"); }},
    {"Main", "Box_Style", [](rt::Form&) { Item("T_B_Style"); }, [](rt::Form& f) { Hide_Panel(f, "Combo4"); }},
    {"Main", "Button_Style", [](rt::Form&) { Item("O_C_Style"); }, [](rt::Form& f) { Hide_Panel(f, "Combo5"); }},
    // The air/fuel window's panels.
    {"Form4", "Calculators", [](rt::Form& f) { Press(f, "Command35", 0); }, [](rt::Form& f) { Press(f, "Command91", 0); }},
    {"Form4", "Lambda_Fuel", [](rt::Form& f) { Press(f, "Command35", 1); }, [](rt::Form& f) { Press(f, "Command91", 1); }},
    {"Form4", "Port_Flow", [](rt::Form& f) { Press(f, "Command35", 3); }, [](rt::Form& f) { Press(f, "Command91", 3); }},
    {"Form4", "Valve_Cam", [](rt::Form& f) { Press(f, "Command35", 5); }, [](rt::Form& f) { Press(f, "Command91", 5); }},
    {"Form4", "Valve_Cam_Graphing", [](rt::Form& f) { Press(f, "Command35", 5); Press(f, "Command69"); },
     [](rt::Form& f) { Press(f, "Command91", 2); Press(f, "Command91", 5); }},
    {"Form4", "Mach_Helmholtz", [](rt::Form& f) { Press(f, "Command35", 6); }, [](rt::Form& f) { Press(f, "Command91", 6); }},
    {"Form4", "Exhaust_Header", [](rt::Form& f) { Press(f, "Command35", 7); }, [](rt::Form& f) { Press(f, "Command91", 7); }},
    {"Form4", "Injectors", [](rt::Form& f) { Press(f, "Command35", 8); }, [](rt::Form& f) { Press(f, "Command91", 8); }},
    {"Form4", "Flow_Bench", [](rt::Form& f) { Press(f, "Command35", 9); }, [](rt::Form& f) { Press(f, "Command91", 9); }},
    {"Form4", "Valve_Sizing", [](rt::Form& f) { Press(f, "Command35", 9); Press(f, "Command50", 1); },
     [](rt::Form& f) { Press(f, "Command91", 4); Press(f, "Command91", 9); }},
    {"Form4", "Mass_Air", [](rt::Form& f) { Press(f, "Command35", 10); }, [](rt::Form& f) { Press(f, "Command91", 10); }},
    {"Form4", "Port_Time_Area", [](rt::Form& f) { Press(f, "Command71", 0); }, [](rt::Form& f) { Hide_Panel(f, "Frame9"); }},
    {"Form4", "Lift_Table", [](rt::Form& f) { Press(f, "Command87"); }, [](rt::Form& f) { Press(f, "Command92"); }},
    // The gear window's tooth-count panel.
    {"Form5", "Tooth_Counts", [](rt::Form& f) { Press(f, "Command29"); }, [](rt::Form& f) { Press(f, "Command28"); }},
    // The chassis window's pages, each replacing the one before.
    {"Form6", "Springs", [](rt::Form& f) { Press(f, "Command3"); }, nullptr},
    {"Form6", "CG_Roll_Over", [](rt::Form& f) { Press(f, "Command8"); }, nullptr},
    {"Form6", "Corners", [](rt::Form& f) { Press(f, "Command1"); }, nullptr},
    // The acceleration window's screens over its panel.
    {"Form13", "Converter_Gears", [](rt::Form& f) { Press(f, "Command15"); }, [](rt::Form& f) { Press(f, "Command16"); }},
    {"Form13", "Gear_Details", [](rt::Form& f) { Press(f, "Command21"); }, [](rt::Form& f) { Press(f, "Command22"); }},
    {"Form13", "Nitrous_Stages", [](rt::Form& f) { Press(f, "Command11"); }, [](rt::Form& f) { Press(f, "Command9"); }},
    // The blower window's tables over its details.
    {"Form14", "VE_Table", [](rt::Form& f) { Press(f, "Command22"); }, [](rt::Form& f) { Press(f, "Command23"); }},
    {"Form14", "BSAC_Table", [](rt::Form& f) { Press(f, "Command25"); }, [](rt::Form& f) { Press(f, "Command26"); }},
    // The drag catalogue's two lists, as the menu opens them.
    {"Form20", "American", [](rt::Form&) { Item("CD_FA"); }, nullptr},
    {"Form20", "Other", [](rt::Form&) { Item("CD_FA_Other"); }, nullptr},
};

// ------------------------------------------------------------ faults

enum Kind : unsigned {
    Box = 1u << 0,      // a value box narrower than its text or an 8-character figure
    Caption = 1u << 1,  // a caption cut short
    Note = 1u << 2,     // a wrapped note shorter than its text
    Picture = 1u << 3,  // a picture smaller than its pixmap
    Button = 1u << 4,   // a button, check box or option smaller than its text
    Title = 1u << 5,    // a frame title wider than its frame
    Overlap = 1u << 6,  // controls lying over each other, or partly under a panel
    Screen = 1u << 7,   // the window larger than the screen or off it, or scrolling with room to grow
    Cut = 1u << 8,      // a control running past the edge of the frame or window that holds it
};

struct Fault {
    Kind kind;
    const QWidget* at;     // the control (the window for Screen)
    const QWidget* other;  // the other control of an overlap
    QString text;
};

QString Where(const QWidget* w) {
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    return w->objectName() + (text.isEmpty() ? QString() : " \"" + text.left(40) + "\"");
}

// The right end of a frame's title, where the style draws it.
int Title_Right(const QGroupBox* g) {
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g).right();
}

// What is drawn opaque over the controls below it: a panel with its own
// background, a report or list box.
bool Opaque(const QWidget* w) { return w->autoFillBackground() || qobject_cast<const QAbstractScrollArea*>(w); }

// The shown controls of a window, in the order they are drawn, with their
// places on the window.
struct Shown {
    QWidget* w;
    QRect r;                 // on the window
    std::vector<int> order;  // the stacking index at each level from the window down
    bool holds;
};

void Collect(QWidget* w, const rt::Form& f, std::vector<int> order, std::vector<Shown>& out) {
    QList<QWidget*> kids;
    if (auto* s = qobject_cast<QScrollArea*>(w)) {
        if (s->widget()) kids << s->widget();
    } else {
        for (QObject* o : w->children())
            if (auto* k = qobject_cast<QWidget*>(o); k && !k->isWindow()) kids << k;
    }
    int i = 0;
    for (QWidget* k : kids) {
        ++i;
        if (k->isHidden() || k->width() <= 0 || k->height() <= 0) continue;
        std::vector<int> o = order;
        o.push_back(i);
        const QRect r(k->mapTo(&f, QPoint(0, 0)), k->size());
        out.push_back({k, r, o, rt::Holds_Controls(k)});
        if (rt::Holds_Controls(k)) Collect(k, f, o, out);
    }
}

// Whether a is drawn under b (neither holding the other).
bool Below(const Shown& a, const Shown& b) {
    const size_t n = std::min(a.order.size(), b.order.size());
    for (size_t i = 0; i < n; ++i)
        if (a.order[i] != b.order[i]) return a.order[i] < b.order[i];
    return false;  // one holds the other
}

// What the shown window fails.
std::vector<Fault> Faults(rt::Form& f, const QRect& screen) {
    std::vector<Fault> out;
    auto fault = [&](Kind k, const QWidget* w, const QString& what, const QWidget* other = nullptr) {
        out.push_back({k, w, other, Where(w) + ": " + what});
    };
    const QRect outer = f.frameGeometry();
    if (!screen.contains(outer))
        fault(Screen, &f, QStringLiteral("window %1,%2 %3x%4 off the screen")
                              .arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height()));
    // A body never scrolls across (every window is laid out for a laptop screen),
    // and scrolls down only where the screen has no more room for the window.
    const QScrollArea* body = f.findChild<QScrollArea*>(QStringLiteral("Body_Scroll"), Qt::FindDirectChildrenOnly);
    if (body) {
        if (body->horizontalScrollBar()->isVisibleTo(&f))
            fault(Screen, &f, QStringLiteral("scrolls across: %1 px of body in %2 px, window %3 px wide")
                                  .arg(body->widget()->width()).arg(body->viewport()->width()).arg(outer.width()));
        if (body->verticalScrollBar()->isVisibleTo(&f) && outer.height() < screen.height())
            fault(Screen, &f, QStringLiteral("scrolls down %1 px high with %2 px of screen")
                                  .arg(outer.height()).arg(screen.height()));
    }

    std::vector<Shown> shown;
    Collect(&f, f, {}, shown);
    // A control that a panel drawn over it covers wholly is out of sight; one it
    // covers in part shows its ends beside the panel.
    std::set<const QWidget*> covered;
    for (const Shown& p : shown)
        if (Opaque(p.w))
            for (const Shown& c : shown)
                if (Below(c, p) && p.r.contains(c.r)) covered.insert(c.w);
    auto out_of_sight = [&](const QWidget* w) {
        for (; w && w != &f; w = w->parentWidget())
            if (covered.count(w)) return true;
        return false;
    };
    for (const Shown& p : shown)
        if (Opaque(p.w) && !out_of_sight(p.w))
            for (const Shown& c : shown)
                if (!c.holds && Below(c, p) && c.r.intersects(p.r) && !p.r.contains(c.r) && !out_of_sight(c.w))
                    fault(Overlap, c.w, QStringLiteral("partly under %1").arg(Where(p.w)), p.w);
    // Controls side by side in one parent never lie over each other (a panel over
    // them is judged above).
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = 0; j < shown.size(); ++j) {
            const Shown& a = shown[i];
            const Shown& b = shown[j];
            if (a.w->parentWidget() != b.w->parentWidget() || !Below(a, b) || Opaque(b.w)) continue;
            if (!a.r.intersects(b.r) || out_of_sight(a.w) || out_of_sight(b.w)) continue;
            const QRect both = a.r.intersected(b.r);
            fault(Overlap, a.w,
                  QStringLiteral("overlaps %1 by %2x%3").arg(Where(b.w)).arg(both.width()).arg(both.height()), b.w);
        }

    // Every control lies inside the body's view across, and down too where the
    // body does not scroll down.
    if (body) {
        const QRect view(body->viewport()->mapTo(&f, QPoint(0, 0)), body->viewport()->size());
        const bool scrolls_down = body->verticalScrollBar()->isVisibleTo(&f);
        for (const Shown& s : shown) {
            if (s.holds || out_of_sight(s.w) || !body->widget()->isAncestorOf(s.w)) continue;
            if (s.r.left() < view.left() || s.r.right() > view.right() ||
                (!scrolls_down && (s.r.top() < view.top() || s.r.bottom() > view.bottom())))
                fault(Cut, s.w, QStringLiteral("%1,%2 %3x%4 outside the view %5,%6 %7x%8")
                                    .arg(s.r.x()).arg(s.r.y()).arg(s.r.width()).arg(s.r.height())
                                    .arg(view.x()).arg(view.y()).arg(view.width()).arg(view.height()));
        }
    }

    std::map<const QWidget*, QRect> place;
    place[&f] = f.rect();
    for (const Shown& s : shown) place[s.w] = s.r;
    for (const Shown& s : shown) {
        QWidget* w = s.w;
        if (out_of_sight(w)) continue;
        if (auto held = place.find(w->parentWidget()); held != place.end() && !held->second.contains(s.r)) {
            const QRect in = held->second.intersected(s.r);
            fault(Cut, w, QStringLiteral("%1x%2 cut to %3x%4 by %5")
                              .arg(s.r.width()).arg(s.r.height()).arg(in.width()).arg(in.height())
                              .arg(Where(w->parentWidget())));
        }
        if (auto* e = qobject_cast<rt::TextBox*>(w)) {
            const int need = Box_Need(e);
            if (Text_Room(e) < need) fault(Box, w, QStringLiteral("box room %1 < %2").arg(Text_Room(e)).arg(need));
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->pixmap().isNull()) {
                const QSize p = l->pixmap().deviceIndependentSize().toSize();
                if (!l->hasScaledContents() && (l->contentsRect().width() < p.width() || l->contentsRect().height() < p.height()))
                    fault(Picture, w, QStringLiteral("picture %1x%2 in %3x%4")
                                          .arg(p.width()).arg(p.height()).arg(l->contentsRect().width()).arg(l->contentsRect().height()));
            } else if (l->wordWrap()) {
                if (l->heightForWidth(l->width()) > l->height())
                    fault(Note, w, QStringLiteral("note needs %1 px, has %2").arg(l->heightForWidth(l->width())).arg(l->height()));
            } else if (!l->text().isEmpty()) {
                const QSize h = l->sizeHint();
                if (h.width() > l->width() || h.height() > l->height())
                    fault(Caption, w, QStringLiteral("caption %1x%2 in %3x%4").arg(h.width()).arg(h.height()).arg(l->width()).arg(l->height()));
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            const QSize h = b->sizeHint();
            if (h.width() > b->width() || h.height() > b->height())
                fault(Button, w, QStringLiteral("button %1x%2 in %3x%4").arg(h.width()).arg(h.height()).arg(b->width()).arg(b->height()));
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            if (Title_Right(g) >= g->width())
                fault(Title, w, QStringLiteral("title to %1 in %2").arg(Title_Right(g) + 1).arg(g->width()));
        }
    }
    return out;
}

// ------------------------------------------------------------ the walk

// The window as the window system has it once the events of a show, a page
// switch or a resize have run.
void Settle(rt::Form& f) {
    if (QLayout* l = f.layout()) l->activate();
    QCoreApplication::processEvents();
    if (QLayout* l = f.layout()) l->activate();
    QCoreApplication::processEvents();
}

// The folder that screenshots go to, when one is asked for.
QString Shots_Folder() {
    const QString folder = qEnvironmentVariable("TORVEL_SCREENSHOTS");
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}

struct Walk {
    Screen_Size screen;
    QRect available;
    QString shots;
    void Check(rt::Form& f, const QString& page) {
        Settle(f);
        const QString where = QStringLiteral("%1x%2 %3%4: ")
                                  .arg(screen.width).arg(screen.height).arg(f.Name())
                                  .arg(page.isEmpty() ? QString() : "[" + page + "]");
        for (const Fault& fault : Faults(f, available)) ADD_FAILURE() << (where + fault.text).toStdString();
        if (!shots.isEmpty()) {
            const QString file = QStringLiteral("%1/%2x%3-%4%5.png")
                                     .arg(shots).arg(screen.width).arg(screen.height).arg(f.Name())
                                     .arg(page.isEmpty() ? QString() : "-" + page);
            EXPECT_TRUE(f.grab().save(file)) << file.toStdString();
        }
    }

    // Each report box of the window, shown over what the window shows now, then
    // closed by a key as the user closes it.
    void Check_Reports(rt::Form& f, const QString& page) {
        for (rt::TextArea* box : f.findChildren<rt::TextArea*>()) {
            if (!Report_Box_Setup_Of(box) || !box->isHidden()) continue;
            QString report;
            for (int i = 1; i <= 40; ++i) report += QStringLiteral("Line %1 of the report  1234.567  89.01\n").arg(i);
            Show_Report_Box(box, report);
            Check(f, (page.isEmpty() ? QString() : page + "-") + box->objectName());
            int key = 27;
            if (box->KeyPress) box->KeyPress(key);
            EXPECT_TRUE(box->isHidden()) << f.Name().toStdString() << "." << box->objectName().toStdString();
        }
    }
};

TEST_F(Readable_Windows, EveryWindowAndPageReadable) {
    for (const Screen_Size& s : Readable_Screens) {
        Walk walk{s, Start_On_Screen(s), Shots_Folder()};
        for (const QString& name : Window_Names()) {
            rt::Form* f = Window_Named(name);
            ASSERT_NE(f, nullptr) << name.toStdString();
            f->Show();
            walk.Check(*f, QString());
            walk.Check_Reports(*f, QString());
            for (const Page& p : Pages) {
                if (name != QLatin1String(p.window)) continue;
                p.show(*f);
                walk.Check(*f, QString::fromLatin1(p.name));
                walk.Check_Reports(*f, QString::fromLatin1(p.name));
                if (p.back) p.back(*f);
            }
            f->Hide();
        }
    }
}

// Every page in the table belongs to a window of the program, so that none is
// skipped by a misspelt name.
TEST_F(Readable_Windows, PagesNameWindowsOfTheProgram) {
    const QStringList names = Window_Names();
    for (const Page& p : Pages) EXPECT_TRUE(names.contains(QLatin1String(p.window))) << p.window << " " << p.name;
}

// Each window's client area at 1366x768 against the client area it is designed
// for (in twips, 15 a pixel). Every window's layout asks for no more width than
// the screen has, so none is squeezed to the screen's width, and no window opens
// wider than 1.35 times its design; the table, with any window over that marked,
// is written out to be read beside the screenshots.
struct Designed {
    const char* window;
    int width_twips, height_twips;
};
const Designed Designs[] = {
    {"Form2", 11865, 7560},  {"Form4", 11865, 8025},  {"Form6", 11745, 8280},  {"Form7", 11865, 8025},
    {"Form9", 11865, 8400},  {"Form10", 11865, 7935}, {"Form11", 11865, 7560}, {"Form13", 11910, 8400},
    {"Form16", 9555, 7425},  {"Form18", 11865, 7980}, {"Form19", 10185, 4425}, {"Form20", 10185, 4425},
};
constexpr int Usual_Width_Twips = 11865, Usual_Height_Twips = 8025;
constexpr double Widest_Ratio = 1.35;

TEST_F(Readable_Windows, WindowSizesAgainstTheirDesign) {
    const QRect screen = Start_On_Screen({1366, 768});
    std::string table = "window    client      design     ratio\n";
    for (const QString& name : Window_Names()) {
        if (name == QLatin1String("Main")) continue;  // the main window's size follows its menus and panels
        rt::Form* f = Window_Named(name);
        ASSERT_NE(f, nullptr) << name.toStdString();
        f->Show();
        Settle(*f);
        int dw = Usual_Width_Twips, dh = Usual_Height_Twips;
        for (const Designed& d : Designs)
            if (name == QLatin1String(d.window)) dw = d.width_twips, dh = d.height_twips;
        const QSize design(dw / 15, dh / 15);
        const double ratio = double(f->width()) / design.width();
        table += QStringLiteral("%1 %2x%3 %4x%5 %6%7\n")
                     .arg(name, -8).arg(f->width(), 5).arg(f->height(), -5).arg(design.width(), 5)
                     .arg(design.height(), -5).arg(ratio, 5, 'f', 2)
                     .arg(ratio > Widest_Ratio ? QStringLiteral("  over the aim") : QString())
                     .toStdString();
        EXPECT_LE(ratio, Widest_Ratio) << name.toStdString() << " opens " << f->width() << " px wide, designed "
                                       << design.width();
        const int asked = f->layout()->totalSizeHint().width();
        const int frame = f->frameGeometry().width() - f->width();
        EXPECT_LE(asked + frame, screen.width()) << name.toStdString() << " asks for " << asked << " px, designed "
                                                 << design.width();
        f->Hide();
    }
    std::cout << table;
}

// Under a window manager the frame's extents often arrive only after the window
// is shown: the window is fitted again then, its frame inside the screen (the
// title bar not above it) and a centred window centred with its frame.
TEST_F(Readable_Windows, FittedAgainWhenTheFrameArrivesLate) {
    const QRect screen = Start_On_Screen({1366, 768});
    const QMargins late(5, 29, 5, 5);
    for (const char* name : {"Main", "Form1", "Form2", "Form3", "Form13", "Form14", "Form9"}) {
        rt::Form* f = Window_Named(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr) << name;
        rt::Set_Window_Frame_For_Test(QMargins());  // not known yet when the window shows
        f->Show();
        Settle(*f);
        rt::Set_Window_Frame_For_Test(late);  // the extents arrive, with the window manager's move
        QMoveEvent moved(f->pos(), f->pos());
        QCoreApplication::sendEvent(f, &moved);
        Settle(*f);
        const QRect outer = f->geometry().marginsAdded(late);
        EXPECT_TRUE(screen.contains(outer)) << name << " frame " << outer.x() << "," << outer.y() << " "
                                            << outer.width() << "x" << outer.height();
        if (std::string(name) != "Main") {  // the calculators open centred
            EXPECT_LE(std::abs((outer.left() - screen.left()) - (screen.right() - outer.right())), 1) << name;
            EXPECT_LE(std::abs((outer.top() - screen.top()) - (screen.bottom() - outer.bottom())), 1) << name;
        }
        rt::Set_Window_Frame_For_Test(std::nullopt);
        if (std::string(name) != "Main") f->Hide();
    }
}

// The notes window opens centred like the others.
TEST_F(Readable_Windows, NotesOpenCentred) {
    rt::Set_Screen(rt::Screen_Metrics{1366, 768, 96});
    Main& m = Start_Program();
    m.Timer2->Set_Enabled(false);
    const QRect screen = rt::Available_Screen();
    Notes_Window::Notes_Click();
    Notes_Window& notes = rt::the<Notes_Window>();
    QCoreApplication::processEvents();
    const QRect outer = notes.frameGeometry();
    EXPECT_TRUE(screen.contains(outer));
    // Centred: as much room on the left as on the right, above as below (a pixel for the halving).
    EXPECT_LE(std::abs((outer.left() - screen.left()) - (screen.right() - outer.right())), 1);
    EXPECT_LE(std::abs((outer.top() - screen.top()) - (screen.bottom() - outer.bottom())), 1);
}

}  // namespace readable_windows_test
}  // namespace
