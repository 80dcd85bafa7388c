// Windows keep their place: File > Read (which gives every window the appearance
// settings of the file again) and a font set and set back (9 pt, 12 pt, 9 pt)
// leave each window, the main window included, where it was and as large as it
// was; a font change keeps the window's centre. In the large-screen mode on a
// 1366 x 768 screen no window is enlarged past the 1300 x 700 target.
#include <QCoreApplication>
#include <QLayout>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <algorithm>
#include <map>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "appearance/appearance_rules.h"
#include "appearance/readable_support.h"
#include "appearance/window_names.h"
#include "paramfile/param_file.h"
#include "runtime/form.h"
#include "test_support.h"

namespace {
namespace windows_keep_their_place_test {

void Settle(rt::Form& f) {
    for (int i = 0; i < 4; ++i) {
        if (QLayout* l = f.layout()) l->activate();
        QCoreApplication::processEvents();
    }
}

std::string Text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The font of every entry box, caption and button (File > User Selectable Entry
// GUI Options), each in the family it has.
void Use_Points(int points) {
    Main& m = rt::the<Main>();
    const auto set = [&m, points](QWidget* reference, void (Main::*all)()) {
        m.Font_Name_Choice = reference->font().family();
        m.Font_Size_Choice = QString::number(points);
        m.Font_Bold_Choice = 0;
        m.Font_Italic_Choice = false;
        (m.*all)();
    };
    set(appearance::Entry_Reference(), &Main::Set_Entry_Font_All);
    set(appearance::Label_Reference(), &Main::Set_Label_Font_All);
    set(appearance::Command_Reference(), &Main::Set_Command_Font_All);
}

// The geometry each window has as its first show reaches it: what the window
// system is asked to map. A window manager fits a window it is asked to map
// larger than the screen to the screen and keeps that size, so a window whose
// size is settled only after it shows would keep the window manager's size.
class First_Shows : public QObject {
public:
    First_Shows() { qApp->installEventFilter(this); }
    ~First_Shows() override { qApp->removeEventFilter(this); }
    std::map<const QObject*, QRect> at;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<rt::Form*>(o) && !at.count(o))
            at[o] = static_cast<QWidget*>(o)->geometry();
        return false;
    }
};

class Window_Place : public Program_On_Set_Screen, public ::testing::WithParamInterface<const char*> {};

TEST_P(Window_Place, AReadAndAFontSetBackKeepItsPlaceAndSize) {
    First_Shows shows;
    const QRect screen = Start_On_Screen({1366, 768});
    rt::Form* f = Window_Named(QString::fromLatin1(GetParam()));
    ASSERT_NE(f, nullptr);
    f->Show();
    Settle(*f);
    const QRect opened = f->geometry();
    ASSERT_TRUE(screen.contains(opened)) << Text(opened);
    // It was mapped at that size, inside the screen: the window system never
    // saw another first.
    ASSERT_TRUE(shows.at.count(f));
    EXPECT_EQ(shows.at[f].size(), opened.size()) << "mapped at " << Text(shows.at[f]) << ", settled at " << Text(opened);
    EXPECT_TRUE(screen.contains(shows.at[f])) << "mapped at " << Text(shows.at[f]);
    // The main window's title animation, run to its end, moves only its letters.
    if (auto* m = qobject_cast<Main*>(f)) {
        m->Timer2->Set_Enabled(true);
        for (int tick = 0; tick < 2000 && m->Timer2->Enabled(); ++tick) m->Timer2_Timer();
        EXPECT_FALSE(m->Timer2->Enabled());
        Settle(*f);
        EXPECT_EQ(Text(f->geometry()), Text(opened)) << "after the title animation";
    }

    // File > Read of a file the program wrote.
    const QString path = dir.filePath(QStringLiteral("place.prm"));
    rt::Script().Start();
    rt::Script().Answer(path);
    ASSERT_TRUE(Run_Menu_Command("Write"));
    rt::Script().Start();
    rt::Script().Answer(path);
    pf::Read_Click();
    Settle(*f);
    ASSERT_GT(Shared.Records_Read, 100) << rt::Script().Messages().join('|').toStdString();
    EXPECT_EQ(Text(f->geometry()), Text(opened)) << "after File > Read";

    // The fonts chosen at 9 pt: the window keeps its centre. (A window whose
    // help line had a font of its own takes the chosen one: its size may change
    // by that line's.)
    Use_Points(9);
    Settle(*f);
    const QRect at_9 = f->geometry();
    EXPECT_LE(std::abs(at_9.center().x() - opened.center().x()), 1) << Text(opened) << " -> " << Text(at_9);
    EXPECT_LE(std::abs(at_9.center().y() - opened.center().y()), 1) << Text(opened) << " -> " << Text(at_9);
    // 12 pt: larger, about the same centre (as far as the screen allows).
    Use_Points(12);
    Settle(*f);
    const QRect larger = f->geometry();
    EXPECT_TRUE(screen.contains(larger)) << Text(larger);
    if (larger.left() > screen.left() && larger.right() < screen.right()) {
        EXPECT_LE(std::abs(larger.center().x() - at_9.center().x()), 1) << Text(at_9) << " -> " << Text(larger);
    }
    if (larger.top() > screen.top() && larger.bottom() < screen.bottom()) {
        EXPECT_LE(std::abs(larger.center().y() - at_9.center().y()), 1) << Text(at_9) << " -> " << Text(larger);
    }
    // Back to 9 pt: where it was, as large as it was.
    Use_Points(9);
    Settle(*f);
    EXPECT_EQ(Text(f->geometry()), Text(at_9)) << "after 12 pt and back (at 12 pt " << Text(larger) << ")";
    if (at_9.size() == opened.size()) {
        EXPECT_EQ(Text(f->geometry()), Text(opened));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Window_Place, ::testing::ValuesIn(Every_Window()),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The large-screen mode on a 1366 x 768 screen: the target is 1300 x 700, and
// no window is enlarged past it (a window larger at the program's own font
// keeps its size); every window stays within the screen.
class Large_Screen : public Program_On_Set_Screen {};

TEST_F(Large_Screen, NoWindowPastTheTarget) {
    const QRect screen = Start_On_Screen({1366, 768});
    std::vector<QSize> own;
    const QStringList names = Window_Names();
    for (const QString& n : names) {
        rt::Form* f = Window_Named(n);
        ASSERT_NE(f, nullptr);
        f->Show();
        Settle(*f);
        own.push_back(f->size());
        f->Hide();
    }
    Main& m = rt::the<Main>();
    m.LrgScrRes_Click();
    ASSERT_EQ(m.Target_Width, 1300);
    ASSERT_EQ(m.Target_Height, 700);
    for (qsizetype i = 0; i < names.size(); ++i) {
        rt::Form* f = Window_Named(names[i]);
        f->Show();
        Settle(*f);
        const QSize s = f->size();
        const std::string name = names[i].toStdString();
        EXPECT_LE(s.width(), std::max(1300, own[size_t(i)].width())) << name << " " << Text(f->geometry());
        EXPECT_LE(s.height(), std::max(700, own[size_t(i)].height())) << name << " " << Text(f->geometry());
        EXPECT_TRUE(screen.contains(f->geometry())) << name << " " << Text(f->geometry());
        f->Hide();
    }
    // The air/fuel and nitrous windows, smaller than the target at the program's
    // own font, are enlarged.
    for (const char* n : {"Form4", "Form17"}) {
        const qsizetype i = names.indexOf(QString::fromLatin1(n));
        ASSERT_GE(i, 0) << n;
        EXPECT_LT(own[size_t(i)].height(), 700) << n;
        EXPECT_GT(Window_Named(QString::fromLatin1(n))->width(), own[size_t(i)].width()) << n;
    }
}

}  // namespace windows_keep_their_place_test
}  // namespace
