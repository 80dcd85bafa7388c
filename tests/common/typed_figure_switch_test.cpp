// A figure the user typed and no button has read yet is converted by the unit
// switch as typed: the box shows the converted figure in its own format, as it
// shows a value held (one box, one format), and the switch back gives the typed
// text again. Typed with keys, switched with a click on the window's "Metric".
#include <QApplication>
#include <QString>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "common/number_text.h"
#include "common/unit_factors.h"
#include "engine/compression_gauge_window.h"
#include "test_support.h"

namespace {
namespace typed_figure_switch_test {

struct Typed_Case {
    const char* name;
    const char* box;
    const char* typed;
    double (*metric)(double us);  // the exact figure in metric units
};

double Celsius(double f) { return (f - 32) * 5 / 9; }
double Millibar(double in_hg) { return in_hg * units::factor::Millibar_Per_Inch_Mercury; }
double Millimetres(double in) { return in * 25.4; }

const Typed_Case Typed_Cases[] = {
    {"Temperature_0", "Text31", "0", Celsius},
    {"Temperature_60", "Text31", "60", Celsius},
    {"Temperature_98_6", "Text31", "98.6", Celsius},
    {"Temperature_451", "Text31", "451", Celsius},
    {"Barometer", "Text30", "29.97", Millibar},
    {"Bore", "Text1", "4.0312", Millimetres},
};

class Typed_Figure_Switch : public Program_As_User, public ::testing::WithParamInterface<Typed_Case> {};

TEST_P(Typed_Figure_Switch, ShowsTheFigureInTheBoxsOwnFormat) {
    const Typed_Case& c = GetParam();
    Start();
    Menu("CompGauge");
    Form12& f = rt::the<Form12>();
    f.Show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* box = rt::Control<rt::TextBox>(&f, QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr) << c.box;
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
    ASSERT_EQ(box->Text(), QString::fromLatin1(c.typed));

    Click_Tick(f.Check1);
    ASSERT_EQ(Shared.Metric_Flag, 1);
    const QString shown = box->Text();
    const double exact = c.metric(Num(QString::fromLatin1(c.typed)));
    EXPECT_LE(shown.size(), 8) << shown.toStdString();
    // The text the box's format gives the figure, as it gives a value held.
    EXPECT_EQ(shown, Fmt_Max8(exact)) << "the box's own format, for " << exact;

    Click_Tick(f.Check1);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(box->Text(), QString::fromLatin1(c.typed)) << "the way back gives the typed text again";
}

INSTANTIATE_TEST_SUITE_P(Units, Typed_Figure_Switch, ::testing::ValuesIn(Typed_Cases),
                         [](const ::testing::TestParamInfo<Typed_Case>& i) { return std::string(i.param.name); });

}  // namespace typed_figure_switch_test
}  // namespace
