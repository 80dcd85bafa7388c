// The title animation, tick by tick.
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <utility>

#include "app/main_window.h"
#include "runtime/files.h"
#include "test_support.h"

namespace {

// Steps the title animation by calling Fire on Timer2 directly, so positions and visibility are
// checked at exact tick numbers instead of by elapsed time. SetUp starts a new program for each
// test and keeps its main window in m, so every test counts its ticks from 1. The tests cover the
// opening state, the first letter's fall, and the whole run up to the tick that disables the
// timer.
class Title_Animation : public Fresh_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Fresh_Program_In_Empty_Folder::SetUp();
        m = &Start_Program();
    }
    // isHidden reads the label's own hidden flag; isVisible would also be false whenever a parent
    // window is not on screen.
    bool Shown(rt::Label* l) const { return !l->isHidden(); }
    Main* m = nullptr;
};

}  // namespace

TEST_F(Title_Animation, StartsEnabledWithTheFirstLetterOnly) {
    EXPECT_TRUE(m->Timer2->Enabled());
    EXPECT_EQ(m->Timer2->Interval(), 15);  // the desktop timer's tick, so the fall is seen
    EXPECT_TRUE(Shown(m->Label1));
    for (rt::Label* l : {m->Label2, m->Label3, m->Label4, m->Label5, m->Label6, m->Label21, m->Label22})
        EXPECT_FALSE(Shown(l)) << l->objectName().toStdString();
    EXPECT_EQ(Main::Top(m->Label22), 30);
    EXPECT_EQ(m->Label1->Caption(), "T ");
    EXPECT_EQ(m->Label6->Caption(), "L");
    EXPECT_EQ(m->Label21->Caption(), "Vidadarirav Overozud");
}

TEST_F(Title_Animation, FirstTicksMoveOnlyTheFirstLetter) {
    m->Timer2->Fire();
    EXPECT_EQ(Main::Top(m->Label1), 40);
    EXPECT_EQ(Main::Top(m->Label2), 0);
    // Tick 1 has already fired, so 53 more make 54, and 54 x 40 = 2160, one step short of 2200.
    for (int tick = 2; tick <= 54; ++tick) m->Timer2->Fire();
    EXPECT_EQ(Main::Top(m->Label1), 2160);
    EXPECT_FALSE(Shown(m->Label2));
    m->Timer2->Fire();  // tick 55: the first letter reaches 2200 and brings in the second
    EXPECT_EQ(Main::Top(m->Label1), 2200);
    EXPECT_TRUE(Shown(m->Label2));
    EXPECT_EQ(Main::Top(m->Label2), 40);
}

TEST_F(Title_Animation, TicksOnWhichEachLabelAppearsAndTheTimerStops) {
    const std::pair<rt::Label*, int> appears[] = {
        {m->Label2, 55}, {m->Label3, 111}, {m->Label4, 165}, {m->Label5, 221}, {m->Label6, 275}, {m->Label21, 331},
        {m->Label22, 331},
    };
    // Holds only the first tick at which each label was found shown.
    std::map<rt::Label*, int> seen;
    int stopped_at = 0;
    // The limit of 600 ends the loop if the timer never stops; stopped_at then stays 0 and fails
    // the check below.
    for (int tick = 1; tick <= 600 && !stopped_at; ++tick) {
        m->Timer2->Fire();
        for (auto [label, expected] : appears)
            if (Shown(label) && !seen.count(label)) seen[label] = tick;
        if (!m->Timer2->Enabled()) stopped_at = tick;
    }
    // A label that never appeared reads as 0 here, which matches no expected tick.
    for (auto [label, expected] : appears) EXPECT_EQ(seen[label], expected) << label->objectName().toStdString();
    // Each shows whole, at the size its caption takes in its own font.
    for (auto [label, expected] : appears)
        EXPECT_EQ(label->size(), label->sizeHint()) << label->objectName().toStdString();
    EXPECT_EQ(stopped_at, 509);
    for (rt::Label* l : {m->Label1, m->Label2, m->Label3, m->Label4, m->Label5, m->Label6})
        EXPECT_EQ(Main::Top(l), 4400) << l->objectName().toStdString();
    EXPECT_EQ(Main::Top(m->Label21), 4960);
    EXPECT_EQ(Main::Top(m->Label22), 4990);

    // Once over, further ticks change nothing.
    m->Timer2->Fire();
    EXPECT_EQ(Main::Top(m->Label21), 4960);
    EXPECT_FALSE(m->Timer2->Enabled());
}
