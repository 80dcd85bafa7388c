// The program's style: the desktop's own under it, the menu bars' extension arrow
// made once, and a control's flat look still drawn over the desktop's style.
#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStringLiteral>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/program.h"
#include "runtime/controls.h"
#include "runtime/look.h"
#include "test_support.h"

namespace {

class Program_Style_Test : public Fresh_Program {};

// Looks the button up by the object name Qt itself gives it inside a menu bar. The result is null
// if no child has that name, so callers assert on it before use.
QToolButton* Extension_Of(QMenuBar& bar) {
    return bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
}

}  // namespace

TEST_F(Program_Style_Test, TheProgramRunsUnderItsOwnStyleOverTheDesktopStyle) {
    Start_Program();
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr) << "start-up installs the program's style";
    ASSERT_NE(style->baseStyle(), nullptr);
    EXPECT_FALSE(style->baseStyle()->name().isEmpty()) << "a style the factory knows";
    // Another start keeps the one style.
    Reset_Program();
    Start_Program();
    // Compares addresses, not names: a second start that installed a new, equal style would still
    // fail here.
    EXPECT_EQ(QApplication::style(), style);
}

TEST_F(Program_Style_Test, EveryMenuBarSharesOneExtensionArrow) {
    rt::the<Main>();
    QMenuBar first, second;
    QToolButton* a = Extension_Of(first);
    QToolButton* b = Extension_Of(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_FALSE(a->icon().isNull());
    // Icons share a cache key only when they share the same data, so two arrows drawn alike but
    // made separately would not pass.
    EXPECT_EQ(a->icon().cacheKey(), b->icon().cacheKey());
    // The arrow is the desktop style's own.
    const QIcon own = qobject_cast<QProxyStyle*>(QApplication::style())
                          ->baseStyle()
                          ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    // This icon is fetched separately and may carry another key, so the drawn pixels are compared
    // at one fixed size.
    EXPECT_EQ(a->icon().pixmap(8, 16).toImage(), own.pixmap(8, 16).toImage());
}

TEST_F(Program_Style_Test, AFlatControlIsDrawnOverTheDesktopStyle) {
    rt::the<Main>();
    QWidget window;
    auto* check = new rt::CheckBox(QStringLiteral("Check1"), QStringLiteral("Flat"), &window);
    rt::Set_Appearance(check, 0);
    EXPECT_EQ(rt::Appearance(check), 0);
    auto* flat = qobject_cast<QProxyStyle*>(check->style());
    ASSERT_NE(flat, nullptr);
    EXPECT_NE(flat, QApplication::style());
    ASSERT_NE(flat->baseStyle(), nullptr);
    // A proxy style owns its base, so two proxies cannot share one base object; the names are
    // compared instead.
    EXPECT_EQ(flat->baseStyle()->name(),
              qobject_cast<QProxyStyle*>(QApplication::style())->baseStyle()->name());
    rt::Set_Appearance(check, 1);
    // A widget with no style of its own reports the application's, so equal pointers show that
    // going from 0 back to 1 leaves no flat style behind.
    EXPECT_EQ(check->style(), QApplication::style());
}
