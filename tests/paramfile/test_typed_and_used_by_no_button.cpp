// The file carries the values the program holds, never what a box shows: a
// figure typed with keys into any input box of any window, and used by no
// button, changes no line of the file, in either unit system and on a comma
// system too; a switch there and back with nothing pressed changes none either.
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "app/decimal_comma.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "paramfile/param_file.h"
#include "runtime/form.h"
#include "test_support.h"

namespace {
namespace typed_and_used_by_no_button {

const char* const Commands[] = {"CubicInch", "CompRatio", "ET_MPH",  "CAM_INFO", "CompGauge", "Blowers",
                                "SRKEXH",    "GEAR",      "CHASSIS", "SPRINGS",  "WEATHER",   "SRKVAL",
                                "Nitrous",   "Cam_Gen",   "GRAPHER", "ACCELERATION", "AIRFUEL"};

struct Case {
    const char* name;
    bool metric;
    bool comma;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Typed_Unused : public Program_As_User, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override {
        Use_Decimal_Comma(false);
        Program_As_User::TearDown();
    }
    // The first line of `now` that differs from `was`, or an empty text.
    static QString First_Difference(const QStringList& was, const QStringList& now) {
        for (qsizetype i = 0; i < std::max(was.size(), now.size()); ++i)
            if (was.value(i) != now.value(i)) return '"' + was.value(i) + "\" -> \"" + now.value(i) + '"';
        return QString();
    }
};

TEST_P(Typed_Unused, NoFigureTypedAndUsedByNoButtonReachesTheFile) {
    const Case c = GetParam();
    Use_Decimal_Comma(c.comma);
    Start();
    if (c.metric) Main_Menu("Metric");
    for (const char* command : Commands) Menu(command);
    const QStringList before = pf::Build_Parameter_File().Lines;
    QStringList faults;
    int typed = 0;
    for (rt::Form* f : rt::Loaded_Forms())
        for (rt::TextBox* box : f->findChildren<rt::TextBox*>()) {
            if (box->Locked() || !box->isEnabled()) continue;
            const QString text = box->text();
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("7"));
            if (box->text() == text) continue;
            ++typed;
            const QString d = First_Difference(before, pf::Build_Parameter_File().Lines);
            if (!d.isEmpty())
                faults << f->objectName() + '.' + box->objectName() +
                              (box->Index >= 0 ? QStringLiteral("(%1)").arg(box->Index) : QString()) + ": " + d;
        }
    EXPECT_GT(typed, 400) << "boxes typed into";
    // The unit switch there and back with nothing pressed reads no box typed into.
    Main_Menu("Metric");
    Main_Menu("Metric");
    const QString d = First_Difference(before, pf::Build_Parameter_File().Lines);
    if (!d.isEmpty()) faults << "after a switch there and back: " + d;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " boxes:\n" << faults.join('\n').toStdString();
}

const Case Cases[] = {{"US", false, false}, {"Metric", true, false}, {"CommaMetric", true, true}};
INSTANTIATE_TEST_SUITE_P(Every_Box, Typed_Unused, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace typed_and_used_by_no_button
}  // namespace
