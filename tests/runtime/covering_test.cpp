// The covering of a bare window: a part laid over some of its controls takes
// them out of reach (hidden in their places) while it shows, a caption goes with
// its box and a group with any of its members, a control the program shows
// while it is covered stays out of reach, and the part's hiding gives back
// exactly what it took.
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include "runtime/controls.h"
#include "runtime/covering.h"
#include "runtime/form.h"
#include "test_support.h"

namespace {
namespace covering_test {

class Covering_Window : public Fresh_Program {};

struct Window {
    rt::Form f{"Covering_Test", "Covering"};
    rt::Label* caption = new rt::Label("Caption", "&Bore", &f);
    rt::TextBox* bore = new rt::TextBox("Bore", &f, "4.000");
    rt::TextBox* stroke = new rt::TextBox("Stroke", &f, "3.480");
    rt::TextBox* rods = new rt::TextBox("Rods", &f, "5.700");
    rt::TextBox* free_box = new rt::TextBox("Free", &f, "8");
    rt::TextBox* hidden = new rt::TextBox("Hidden", &f, "1");
    rt::CommandButton* done = nullptr;
    QWidget* part = new QWidget(&f);
    Window() {
        // By hand: caption and bore at the top left, stroke under them, the rods
        // box at the right (grouped with the stroke), a free box far below.
        f.resize(400, 400);
        caption->setGeometry(0, 0, 60, 20);
        bore->setGeometry(70, 0, 60, 20);
        caption->setBuddy(bore);
        stroke->setGeometry(0, 40, 60, 20);
        rods->setGeometry(300, 40, 60, 20);
        free_box->setGeometry(0, 300, 60, 20);
        hidden->setGeometry(100, 0, 20, 20);
        hidden->hide();
        part->setObjectName("Part");
        part->setGeometry(50, 0, 100, 80);  // over the bore box and part of the stroke box
        done = new rt::CommandButton("Done", "&Done", part);
        done->setGeometry(10, 10, 60, 20);
        part->hide();
        part->raise();
        f.Declare_Part(part);
        f.Declare_Group({stroke, rods});
        f.Show();
        QCoreApplication::processEvents();
    }
};

TEST_F(Covering_Window, APartTakesWhatItCoversAndGivesExactlyThatBack) {
    Window w;
    w.free_box->setFocus();
    w.part->show();
    QCoreApplication::processEvents();
    // Under the part, whole or in part, and what goes with them.
    for (QWidget* c : {static_cast<QWidget*>(w.bore), static_cast<QWidget*>(w.caption),
                       static_cast<QWidget*>(w.stroke), static_cast<QWidget*>(w.rods)})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_TRUE(w.free_box->isVisible());
    EXPECT_TRUE(w.done->isVisible());
    // The program shows a covered box: it stays out of reach.
    w.bore->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.bore->isVisible());
    w.part->hide();
    QCoreApplication::processEvents();
    for (QWidget* c : {static_cast<QWidget*>(w.bore), static_cast<QWidget*>(w.caption),
                       static_cast<QWidget*>(w.stroke), static_cast<QWidget*>(w.rods), static_cast<QWidget*>(w.free_box)})
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_FALSE(w.hidden->isVisible());  // hidden by the program, it stays hidden
    EXPECT_EQ(w.bore->Text(), "4.000");
    EXPECT_TRUE(w.f.Parts_Covering()->Covered().empty());
}

}  // namespace covering_test
}  // namespace
