// Every panel of the air / fuel window shows inside the window's size: at the
// program's 9, 12 and 14 pt fonts, on a small and a large screen, the window
// neither grows nor moves when a panel shows or hides, every control of the
// shown panel gets the room its font and content ask for, inside its panel, and
// a panel at the right stands at the right, clear of the main screen's first
// column.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "appearance/readable_support.h"
#include "runtime/controls.h"
#include "runtime/form.h"
#include "test_support.h"

namespace {
namespace air_fuel_panels_in_place_test {

class Air_Fuel_Panels_In_Place : public Program_On_Set_Screen {};

void Settle(rt::Form& f) {
    if (QLayout* l = f.layout()) l->activate();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

std::string Where(const QWidget* w) {
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    const auto* l = qobject_cast<const QLabel*>(w);
    const QString text = b ? b->text() : l ? l->text() : QString();
    QString index;
    if (w->property("Index").isValid()) index = QStringLiteral("(%1)").arg(w->property("Index").toInt());
    return (w->objectName() + index + " \"" + text + "\"").toStdString();
}

// The controls of a shown panel that are cut: a box too narrow for its text and
// an 8-character figure, a caption or button smaller than its text asks for, a
// control that reaches past its panel's edge, or a panel that reaches past the
// area that holds it.
QStringList Cut_In(const rt::Form& f, const QWidget* panel) {
    QStringList out;
    const QRect room(QPoint(0, 0), panel->parentWidget()->size());
    if (!room.contains(panel->geometry()))
        out << QStringLiteral("%1 reaches past its holder").arg(panel->objectName());
    const QRect inside = panel->rect();
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&f) || w->isWindow()) continue;
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w);
        if (!control) continue;
        const std::string at = Where(w);
        if (!inside.contains(QRect(w->mapTo(panel, QPoint(0, 0)), w->size())))
            out << QString::fromStdString(at + " reaches past its panel");
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (Text_Room(e) < Box_Need(e))
                out << QString::fromStdString(at) + QStringLiteral(": box room %1 < %2").arg(Text_Room(e)).arg(Box_Need(e));
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap()) {
                if (l->heightForWidth(l->width()) > l->height())
                    out << QString::fromStdString(at) + QStringLiteral(": note needs %1 px, has %2")
                                                            .arg(l->heightForWidth(l->width()))
                                                            .arg(l->height());
            } else if (!l->text().isEmpty() && l->pixmap().isNull()) {
                const QSize h = l->sizeHint();
                if (h.width() > l->width() || h.height() > l->height())
                    out << QString::fromStdString(at) + QStringLiteral(": caption %1x%2 in %3x%4")
                                                            .arg(h.width())
                                                            .arg(h.height())
                                                            .arg(l->width())
                                                            .arg(l->height());
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            const QSize h = b->sizeHint();
            if (h.width() > b->width() || h.height() > b->height())
                out << QString::fromStdString(at) + QStringLiteral(": button %1x%2 in %3x%4")
                                                        .arg(h.width())
                                                        .arg(h.height())
                                                        .arg(b->width())
                                                        .arg(b->height());
        }
    }
    return out;
}

// A button press on the way to a panel: its name and index (-1: none).
struct Step {
    const char* button;
    int index;
};
struct Panel_Case {
    const char* name;
    std::vector<Step> steps;
    // The panels shown in the end, the last on top.
    std::vector<rt::Frame* Form4::*> shown;
};

const std::vector<Panel_Case>& Cases() {
    static const std::vector<Panel_Case> cases = {
        {"Lambda", {{"Command35", 1}}, {&Form4::Frame18}},
        {"Calculators", {{"Command35", 0}}, {&Form4::Frame10}},
        {"Port Flow", {{"Command35", 3}}, {&Form4::Frame15}},
        {"Valve - Cam Details", {{"Command35", 5}}, {&Form4::Frame12}},
        {"Mach", {{"Command35", 6}}, {&Form4::Frame7}},
        {"Exhaust", {{"Command35", 7}}, {&Form4::Frame2}},
        {"EFI", {{"Command35", 8}}, {&Form4::Frame3}},
        {"Analyze Flow Data", {{"Command35", 9}}, {&Form4::Frame11}},
        {"Mass Air Flow", {{"Command35", 10}}, {&Form4::Frame13}},
        {"Valve Sizing", {{"Command50", 2}}, {&Form4::Frame8}},
        {"Valve Sizing over Analyze Flow Data", {{"Command35", 9}, {"Command50", 1}}, {&Form4::Frame11, &Form4::Frame8}},
        {"Valve Sizing over Valve - Cam Details", {{"Command35", 5}, {"Command50", 0}}, {&Form4::Frame12, &Form4::Frame8}},
        {"Graphing over Valve - Cam Details", {{"Command35", 5}, {"Command69", -1}}, {&Form4::Frame12, &Form4::Frame16}},
        {"Port Time Area", {{"Command35", 5}, {"Command71", 0}}, {&Form4::Frame12, &Form4::Frame9}},
        {"Cam Lift Duration - Table",
         {{"Command35", 5}, {"Command71", 1}, {"Command87", -1}},
         {&Form4::Frame12, &Form4::Frame9, &Form4::Frame17}},
    };
    return cases;
}

// The panels that stand at the right of the window, over the right part of the
// main screen.
const std::vector<rt::Frame* Form4::*>& Right_Hand_Panels() {
    static const std::vector<rt::Frame* Form4::*> panels = {&Form4::Frame18, &Form4::Frame10, &Form4::Frame15,
                                                            &Form4::Frame7,  &Form4::Frame2,  &Form4::Frame3,
                                                            &Form4::Frame13};
    return panels;
}

// A right-hand panel that does not stand at the right: it leaves a gap at the
// window's right edge, or it reaches over the main screen's first column (the
// column of "Engine Size") and so over the main frame's caption.
QStringList Off_The_Right(const Form4& f, const QWidget* panel) {
    QStringList out;
    const QWidget* host = panel->parentWidget();
    const QWidget* first = f.Text1->parentWidget();
    const int first_right = first->mapTo(host, QPoint(first->width(), 0)).x();
    if (panel->geometry().left() <= first_right)
        out << QStringLiteral("%1 reaches over the first column: its left edge at %2, the column ends at %3")
                   .arg(panel->objectName())
                   .arg(panel->geometry().left())
                   .arg(first_right);
    if (panel->geometry().right() != host->rect().right())
        out << QStringLiteral("%1 ends at %2, short of the right edge at %3")
                   .arg(panel->objectName())
                   .arg(panel->geometry().right())
                   .arg(host->rect().right());
    return out;
}

bool Press(Form4& f, const Step& s) {
    for (rt::CommandButton* b : f.findChildren<rt::CommandButton*>(QString::fromLatin1(s.button)))
        if (b->property("Index").isValid() ? b->property("Index").toInt() == s.index : s.index < 0) {
            if (!b->isVisibleTo(&f)) return false;
            b->Press();
            return true;
        }
    return false;
}

// One test per screen, font size and panel, so that each runs on its own.
struct Place_Case {
    Screen_Size screen;
    int points;
    std::size_t panel;
};

std::vector<Place_Case> Place_Cases() {
    std::vector<Place_Case> out;
    for (const Screen_Size& s : Readable_Screens)
        for (int points : {9, 12, 14})
            for (std::size_t i = 0; i < Cases().size(); ++i) out.push_back({s, points, i});
    return out;
}

class Air_Fuel_Panel_In_Place : public Air_Fuel_Panels_In_Place,
                                public ::testing::WithParamInterface<Place_Case> {};

TEST_P(Air_Fuel_Panel_In_Place, ShowsAndHidesInsideTheWindowsSize) {
    const Screen_Size s = GetParam().screen;
    const int points = GetParam().points;
    const Panel_Case& c = Cases()[GetParam().panel];
    for (bool font_first : {true, false}) {
        Start_On_Screen(s);
        // The font set before the window opens, or while it shows.
        if (font_first) Use_Font_Size(points);
        ASSERT_TRUE(Run_Menu_Command(QStringLiteral("AIRFUEL")));
        Form4& f = rt::the<Form4>();
        Settle(f);
        if (!font_first) Use_Font_Size(points), Settle(f);
        const std::string at = std::to_string(s.width) + "x" + std::to_string(s.height) + " " +
                               std::to_string(points) + " pt " + c.name +
                               (font_first ? " (font set first)" : " (font set while open)") + ": ";
        const QRect opened = f.frameGeometry();
        for (const Step& step : c.steps) {
            ASSERT_TRUE(Press(f, step)) << at << step.button << " " << step.index << " not on the screen";
            Settle(f);
            // While each panel on the way shows.
            EXPECT_EQ(f.frameGeometry(), opened) << at << "the window moved or grew as " << step.button << " "
                                                 << step.index << " showed its panel";
        }
        for (rt::Frame* Form4::*p : c.shown) {
            ASSERT_TRUE((f.*p)->isVisible()) << at << (f.*p)->objectName().toStdString() << " not shown";
            for (const QString& fault : Cut_In(f, f.*p)) ADD_FAILURE() << at << fault.toStdString();
            const auto& right = Right_Hand_Panels();
            if (std::find(right.begin(), right.end(), p) != right.end())
                for (const QString& fault : Off_The_Right(f, f.*p)) ADD_FAILURE() << at << fault.toStdString();
        }
        // The panels hide, the top one first.
        for (auto it = c.shown.rbegin(); it != c.shown.rend(); ++it) {
            (f.*(*it))->hide();
            Settle(f);
            EXPECT_EQ(f.frameGeometry(), opened)
                << at << "the window moved or changed size as " << (f.*(*it))->objectName().toStdString() << " hid";
        }
    }
}

std::string Place_Name(const ::testing::TestParamInfo<Place_Case>& info) {
    std::string name = std::to_string(info.param.screen.width) + "x" + std::to_string(info.param.screen.height) +
                       "_" + std::to_string(info.param.points) + "pt_";
    for (const char* c = Cases()[info.param.panel].name; *c; ++c)
        name += (std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreenFontAndPanel, Air_Fuel_Panel_In_Place, ::testing::ValuesIn(Place_Cases()),
                         Place_Name);

}  // namespace air_fuel_panels_in_place_test
}  // namespace
