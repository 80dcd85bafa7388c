// Printer set-up and the Print Forms menu: a window printed as its image.
#include <QCoreApplication>
#include <QLayout>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

#include "app/menu_commands.h"
#include "app/print_forms.h"
#include "engine/displacement_window.h"
#include "poweradders/blower_window.h"
#include "runtime/form.h"
#include "runtime/printer.h"
#include "runtime/files.h"
#include "test_support.h"

namespace {

class Forms_Print : public Fresh_Program {
protected:
    rt::Recording_Printer rec;
    void SetUp() override {
        Fresh_Program::SetUp();
        rt::Set_Test_Printer(&rec);
    }
    void TearDown() override {
        rt::Set_Test_Printer(nullptr);
        Fresh_Program::TearDown();
    }
};

}  // namespace

TEST_F(Forms_Print, A_Window_Never_Opened_Is_Created_Printed_On_One_Page_And_Stays_Hidden) {
    EXPECT_FALSE(rt::Is_Loaded<Form1>());
    ASSERT_TRUE(Run_Menu_Command("Print1"));
    ASSERT_TRUE(rt::Is_Loaded<Form1>());
    Form1& f = rt::the<Form1>();
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(rec.Items.size(), 2u);
    const auto& pic = rec.Items[0];
    EXPECT_EQ(pic.kind, rt::Printed_Item::Picture);
    // The whole client area: the window's, or its whole body where the body
    // scrolls on this screen.
    const QSize whole = pic.picture_size;
    if (f.Body_Scrolls()) {
        EXPECT_GE(whole.width(), f.Surface()->sizeHint().width());
        EXPECT_GE(whole.height(), f.Surface()->sizeHint().height());
    } else {
        EXPECT_EQ(whole, f.size());
    }
    EXPECT_DOUBLE_EQ(pic.x, 0);
    EXPECT_DOUBLE_EQ(pic.y, 0);
    // At its screen size (15 twips a pixel), made smaller only to fit the page,
    // a landscape page for a window wider than tall.
    const bool wide = whole.width() > whole.height();
    EXPECT_EQ(pic.orientation, wide ? rt::Orientation_Landscape : rt::Orientation_Portrait);
    const double page_w = wide ? 15840.0 : 12240.0, page_h = wide ? 12240.0 : 15840.0;
    const double fit = std::min({1.0, page_w / (whole.width() * 15.0), page_h / (whole.height() * 15.0)});
    EXPECT_NEAR(pic.x2, whole.width() * 15.0 * fit, 1e-6);
    EXPECT_NEAR(pic.y2, whole.height() * 15.0 * fit, 1e-6);
    EXPECT_EQ(rec.Items[1].kind, rt::Printed_Item::End_Doc);
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

// The displacement window is wider than tall: on a landscape page it prints
// larger than a portrait page allows, and the printer is portrait again after.
TEST_F(Forms_Print, A_Wide_Window_Goes_On_A_Landscape_Page) {
    // A screen wide enough for the window's whole width (a window never opens wider than the screen).
    rt::Set_Screen(rt::Screen_Metrics{1920, 1080, 96});
    const bool printed = Run_Menu_Command("Print1");
    rt::Set_Screen(std::nullopt);
    ASSERT_TRUE(printed);
    const Form1& f = rt::the<Form1>();
    ASSERT_GT(f.width(), f.height());
    ASSERT_FALSE(rec.Items.empty());
    const auto& pic = rec.Items[0];
    EXPECT_EQ(pic.orientation, rt::Orientation_Landscape);
    const double portrait_fit = std::min({1.0, 12240.0 / (f.width() * 15.0), 15840.0 / (f.height() * 15.0)});
    EXPECT_GT(pic.x2, f.width() * 15.0 * portrait_fit + 1);
    EXPECT_LE(pic.x2, 15840.0 + 1e-6);
    EXPECT_LE(pic.y2, 12240.0 + 1e-6);
    EXPECT_EQ(rt::Printer().Orientation(), rt::Orientation_Portrait);
}

// A window whose body scrolls on a small screen prints its whole client area:
// every shown control lies inside the printed picture, not only those that the
// scroll area shows.
TEST_F(Forms_Print, A_Scrolling_Window_Prints_Every_Control) {
    rt::Set_Screen(rt::Screen_Metrics{640, 480, 96});
    struct Case {
        const char* item;
        rt::Form& (*window)();
    } cases[] = {
        {"Print1", [] () -> rt::Form& { return rt::the<Form1>(); }},
        {"Print14", [] () -> rt::Form& { return rt::the<Form14>(); }},
    };
    for (const Case& c : cases) {
        rec.Clear();
        rt::Form& f = c.window();
        f.Show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(f.Body_Scrolls()) << c.item;
        ASSERT_TRUE(Run_Menu_Command(c.item)) << c.item;
        ASSERT_FALSE(rec.Items.empty()) << c.item;
        const QSize picture = rec.Items[0].picture_size;
        QWidget* body = f.Surface();
        const QWidget* bar = f.root()->menuBar();
        const int top = bar && !bar->isHidden() ? bar->height() : 0;
        int checked = 0;
        for (QWidget* w : body->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(body) || w->width() <= 0) continue;
            const QRect r(w->mapTo(body, QPoint(0, 0)) + QPoint(0, top), w->size());
            EXPECT_TRUE(QRect(QPoint(0, 0), picture).contains(r))
                << c.item << " " << w->objectName().toStdString() << " at " << r.x() << "," << r.y() << " "
                << r.width() << "x" << r.height() << " outside " << picture.width() << "x" << picture.height();
            ++checked;
        }
        EXPECT_GT(checked, 10) << c.item;
        // The picture is wider than the window on this screen: the part scrolled away is printed too.
        EXPECT_GT(picture.width(), f.width()) << c.item;
        f.Hide();
    }
    rt::Set_Screen(std::nullopt);
}

TEST_F(Forms_Print, Every_Print_Forms_Item_Has_A_Handler) {
    for (const char* item : {"Print1", "Print1CR", "Print3", "Print2", "Print12", "Print14", "Print4", "Print11",
                             "Print5", "Print13", "Print6", "Print16", "Print7", "Print18", "Print9", "Print10",
                             "Print17", "Print33", "Print15", "Print8", "Printer"})
        EXPECT_TRUE(Has_Menu_Command(item)) << item;
}

TEST_F(Forms_Print, Printer_Setup_Cancelled_Says_No_Printer_Selected) {
    Printer_Click();  // no answer queued: the dialog is cancelled
    ASSERT_EQ(rt::Script().shown.size(), 2u);
    EXPECT_EQ(rt::Script().shown[0].kind, rt::Shown_Dialog::Printer);
    EXPECT_EQ(rt::Script().shown[1].text, "No Printer Selected");
    EXPECT_EQ(rt::Script().shown[1].style, rt::vbExclamation);
    EXPECT_EQ(rt::Script().shown[1].title, Shared.App_Title);

    rt::Script().Answer(true);
    Run_Menu_Command("Printer");
    EXPECT_EQ(rt::Script().Messages().size(), 1);
}

TEST_F(Forms_Print, A_Window_Print_That_Cannot_Start_Says_So) {
    rec.Refuse_With = "offline";
    Run_Menu_Command("Print1");
    EXPECT_TRUE(rec.Items.empty());
    EXPECT_EQ(rt::Script().Messages().size(), 1);
}
