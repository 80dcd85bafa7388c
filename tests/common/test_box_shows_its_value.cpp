// A box shows its value. Every box bound to a value declares, with its window, the
// format its figure is shown in (in US and in metric units); whatever set the
// value (a button of any window, a read, a switch there and back, a window
// opened), a box the user has not edited shows the value held in that format, to
// the letter, at the end of every event.
#include <QString>
#include <QDir>
#include <QFont>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/decimal_comma.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/box_binding.h"
#include "common/box_table.h"
#include "common/number_text.h"
#include "common/unit_switch.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "grapher/grapher_window.h"
#include "paramfile/param_file.h"
#include "vehicle/et_window.h"
#include "common/press_step.h"
#include <cmath>
#include "test_support.h"

namespace {
namespace box_shows_its_value {

struct Window_Row {
    const char* command;  // the main menu's command that opens it
    const char* name;     // the window's name
};

// Every window with boxes bound to values.
const Window_Row Windows[] = {
    {"CubicInch", "Form1"},  {"CompRatio", "Form1CR"}, {"ET_MPH", "Form3"},        {"CAM_INFO", "Form2"},
    {"CompGauge", "Form12"}, {"Blowers", "Form14"},    {"AIRFUEL", "Form4"},       {"SRKEXH", "Form11"},
    {"GEAR", "Form5"},       {"ACCELERATION", "Form13"}, {"CHASSIS", "Form6"},     {"SPRINGS", "Form16"},
    {"WEATHER", "Form7"},    {"GRAPHER", "Form8"},     {"SRKVAL", "Form18"},       {"Nitrous", "Form17"},
};

std::ostream& operator<<(std::ostream& os, const Window_Row& w) { return os << w.command; }

bool Is_Loaded(const rt::Form* f) {
    for (const rt::Form* l : rt::Loaded_Forms())
        if (l == f) return true;
    return false;
}


// Every bound box of every loaded window that does not show its value held in
// its format: a box the user has typed into, an empty one (a result that could
// not be computed) and one of a value the program holds none for aside.
QStringList Boxes_Out_Of_Format() {
    QStringList out;
    for (const binding::Bound_Box& b : binding::Bound_Boxes()) {
        rt::TextBox* box = binding::Loaded_Box(b);
        if (!box || box->Edited() || box->text().trimmed().isEmpty() || !binding::Holds_A_Value(b)) continue;
        QString text;
        if (!rt::Try([&] { text = binding::Text_Of_Value(b); })) continue;
        if (box->text() != text)
            out << Box_Name(box) + QStringLiteral(" shows \"") + box->text() + QStringLiteral("\", its value is \"") + text +
                       '"';
    }
    out.removeDuplicates();
    return out;
}

class Box_Shows_Its_Value : public Printing_Program_In_Empty_Folder,
                            public ::testing::WithParamInterface<Window_Row> {
protected:
    rt::Form* Open() {
        Start();
        rt::Script().Start();
        EXPECT_TRUE(Run_Menu_Command(QString::fromLatin1(GetParam().command)));
        rt::Flush_Unloaded();
        rt::Script().Start();
        for (rt::Form* f : rt::Loaded_Forms())
            if (f->Name() == QLatin1String(GetParam().name)) return f;
        ADD_FAILURE() << GetParam().name << " not loaded";
        return nullptr;
    }
    // Presses every button of the window a user can press (its Quit aside), and
    // after each the boxes of every loaded window show their values.
    void Press_Every_Button(rt::Form& f, const QString& units) {
        QStringList names;
        for (rt::CommandButton* b : rt::All_Of<rt::CommandButton>(f))
            if (b->objectName() != QLatin1String("subend")) names << b->objectName() + (b->Index >= 0 ? QString::number(b->Index) : QString());
        for (int i = 0; i < names.size(); ++i) {
            // The window may rebuild itself: the button is found again by its place.
            const auto buttons = rt::All_Of<rt::CommandButton>(f);
            rt::CommandButton* b = nullptr;
            for (rt::CommandButton* c : buttons)
                if (c->objectName() + (c->Index >= 0 ? QString::number(c->Index) : QString()) == names[i]) b = c;
            if (!b || !b->isEnabled()) continue;
            rt::Script().Start();
            b->Press();
            rt::Flush_Unloaded();
            rt::Script().Start();
            if (!Is_Loaded(&f)) return;
            const QStringList out = Boxes_Out_Of_Format();
            EXPECT_TRUE(out.isEmpty()) << units.toStdString() << ", after " << names[i].toStdString() << ":\n  "
                                       << out.join("\n  ").toStdString();
        }
    }
};

// Every bound box of the window declares its format with its window.
TEST_P(Box_Shows_Its_Value, EveryBoundBoxDeclaresItsFormat) {
    rt::Form* f = Open();
    ASSERT_NE(f, nullptr);
    QStringList missing;
    for (const binding::Bound_Box& b : binding::Bound_Boxes()) {
        rt::TextBox* box = binding::Loaded_Box(b);
        if (!box || Form_Of(box) != f) continue;
        if (!binding::Declared_Format_Of(b)) missing << Box_Name(box);
    }
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

// Opened, and after each of its buttons, in US and in metric units.
TEST_P(Box_Shows_Its_Value, AfterEveryButtonEveryBoxShowsItsValueInItsFormat) {
    rt::Form* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Boxes_Out_Of_Format().isEmpty()) << "opened: " << Boxes_Out_Of_Format().join("\n  ").toStdString();
    Press_Every_Button(*f, QStringLiteral("US"));
    if (!Is_Loaded(f)) return;
    rt::Script().Start();
    rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
    rt::Flush_Unloaded();
    EXPECT_TRUE(Boxes_Out_Of_Format().isEmpty()) << "switched to metric: " << Boxes_Out_Of_Format().join("\n  ").toStdString();
    Press_Every_Button(*f, QStringLiteral("metric"));
    rt::Script().Start();
    rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
    rt::Flush_Unloaded();
    EXPECT_TRUE(Boxes_Out_Of_Format().isEmpty()) << "switched back: " << Boxes_Out_Of_Format().join("\n  ").toStdString();
}

// Every value the program holds a shade off its start-up figure (a few units of
// its ninth digit, so that most boxes show the same text as before, the
// window's own text among them) and further off: every button of the window
// reads the input boxes it does not write as the values held, every digit, so
// none of those values moves to the figure its box shows cut; a refused press
// aside, what a button worked out stands.
class Held_Values_Off : public Box_Shows_Its_Value {
protected:
    void Set_Values_Off(double factor) {
        std::set<const void*> done;
        const auto* first = reinterpret_cast<const char*>(&Shared);
        for (const binding::Bound_Box& b : binding::Bound_Boxes()) {
            const auto* p = static_cast<const char*>(b.Value);
            if (!p || p < first || p >= first + sizeof(Shared_Values) || !done.insert(b.Value).second) continue;
            if (!units::Kind_Of(static_cast<const double*>(b.Value)) && !b.Get) continue;
            double v = 0;
            if (!rt::Try([&] { v = b.Get(); }) || !std::isfinite(v) || v == 0) continue;
            rt::Try([&] { b.Set(v * factor); });
            Note_Set(b.Value);
        }
    }
    void Press_Every_Button_Off(rt::Form& f, double factor) {
        QStringList names;
        for (rt::CommandButton* b : rt::All_Of<rt::CommandButton>(f))
            if (b->objectName() != QLatin1String("subend")) names << b->objectName() + (b->Index >= 0 ? QString::number(b->Index) : QString());
        QStringList moved;
        for (const QString& name : names) {
            // A fresh program for each button, its values off, the window opened.
            Start();
            Set_Values_Off(factor);
            rt::Script().Start();
            EXPECT_TRUE(Run_Menu_Command(QString::fromLatin1(GetParam().command)));
            rt::Flush_Unloaded();
            rt::Form* w = nullptr;
            for (rt::Form* l : rt::Loaded_Forms())
                if (l->Name() == QLatin1String(GetParam().name)) w = l;
            if (!w) return;
            rt::CommandButton* b = nullptr;
            for (rt::CommandButton* c : rt::All_Of<rt::CommandButton>(*w))
                if (c->objectName() + (c->Index >= 0 ? QString::number(c->Index) : QString()) == name) b = c;
            if (!b || !b->isEnabled()) continue;
            // The input boxes of the window and the values they show, before.
            struct Input {
                const binding::Bound_Box* bound;
                rt::TextBox* box;
                double value;
                QString text;  // what the box showed of it
            };
            std::vector<Input> inputs;
            for (const binding::Bound_Box& bb : binding::Bound_Boxes()) {
                rt::TextBox* box = binding::Loaded_Box(bb);
                if (!box || Form_Of(box) != w || box->Locked() || !binding::Holds_A_Value(bb)) continue;
                double v = 0;
                if (rt::Try([&] { v = bb.Get(); }) && std::isfinite(v)) inputs.push_back({&bb, box, v, box->Text()});
            }
            // What every box of the window showed: a value may take the figure of
            // another box a button reads into it (the choke table reads "RPM Max
            // HP" into the RPM), which is no cut figure of its own box.
            std::vector<std::pair<const rt::TextBox*, QString>> texts;
            for (rt::TextBox* box : w->findChildren<rt::TextBox*>()) texts.emplace_back(box, box->Text());
            std::set<const rt::TextBox*> written;
            rt::Script().Start();
            {
                const Texts_Set watch(written, true);
                b->Press();
            }
            rt::Flush_Unloaded();
            if (press::Refused()) continue;
            for (const Input& i : inputs) {
                if (written.count(i.box)) continue;
                double now = 0;
                if (!rt::Try([&] { now = i.bound->Get(); }) || now == i.value) continue;
                double shown = 0;
                // A value that moved to the very figure its box showed was read cut.
                const bool other_box = std::any_of(texts.begin(), texts.end(), [&](const auto& t) {
                    double o = 0;
                    return t.first != i.box && binding::Values_Of_Box(t.first) != binding::Values_Of_Box(i.box) &&
                           rt::Set(o, [&] { return Num(t.second); }) && o == now;
                });
                if (!other_box && rt::Set(shown, [&] { return Num(i.text); }) &&
                    now == binding::Value_In_Box_Units(*i.bound) && shown == now)
                    moved << name + QStringLiteral(": ") + Box_Name(i.box) + QStringLiteral(" held ") +
                                 QString::number(i.value, 'g', 17) + QStringLiteral(", took its text ") + i.text;
            }
        }
        moved.removeDuplicates();
        EXPECT_TRUE(moved.isEmpty()) << moved.join("\n").toStdString();
    }
};

// Under the sanitizers (five times the time of a press) two windows of many
// boxes take the sweep, one each way: what a button reads is the same memory
// everywhere, a shade off or further off.
bool In_Sanitizer_Sample(const char* command, bool further) {
    return !Under_Sanitizers || QByteArray(command) == (further ? "CubicInch" : "AIRFUEL");
}

TEST_P(Held_Values_Off, EveryButtonTakesTheValuesHeldAShadeOffTheirFigures) {
    if (!In_Sanitizer_Sample(GetParam().command, false)) GTEST_SKIP() << "the plain run sweeps every window";
    rt::Form* f = Open();
    ASSERT_NE(f, nullptr);
    Press_Every_Button_Off(*f, 1 + 3e-9);
}
TEST_P(Held_Values_Off, EveryButtonTakesTheValuesHeldFurtherOff) {
    if (!In_Sanitizer_Sample(GetParam().command, true)) GTEST_SKIP() << "the plain run sweeps every window";
    rt::Form* f = Open();
    ASSERT_NE(f, nullptr);
    Press_Every_Button_Off(*f, 1.0137);
}

std::string Row_Name(const ::testing::TestParamInfo<Window_Row>& info) { return info.param.command; }

// ------------------------------------------------------------ what a user met, one by one

class Box_Shows_Its_Value_Rows : public Program_As_User {};

// The commands that create the grapher hidden (to draw on it) leave the program's
// engine speed and power as they are, also on a system that writes a decimal
// comma, whose conversion reaches the grapher's boxes as it is created: the
// grapher shows the values held, not its own figures.
TEST_F(Box_Shows_Its_Value_Rows, AGrapherCreatedHiddenShowsTheValuesHeldAndTakesNone) {
    for (const bool comma : {false, true}) {
        for (const char* command : {"CAM_INFO", "CompGauge", "Blowers", "AIRFUEL", "SRKVAL", "ACCELERATION", "CubicInch"}) {
            Use_Decimal_Comma(comma);
            Start();
            const double rpm = Shared.RPM, hp = Shared.Horse_Power;
            Menu(command);
            ASSERT_TRUE(rt::Is_Loaded<Form8>()) << command;
            EXPECT_EQ(Shared.RPM, rpm) << command << (comma ? " (comma)" : "");
            EXPECT_EQ(Shared.Horse_Power, hp) << command << (comma ? " (comma)" : "");
            Menu("ET_MPH");
            EXPECT_EQ(rt::the<Form3>().Text11->Text(), Fmt_F0(rpm)) << command << (comma ? " (comma)" : "");
            EXPECT_EQ(rt::the<Form8>().Text4->Text(), rt::Figure_In_Locale(Fmt_Max8(hp))) << command;
            EXPECT_EQ(rt::the<Form8>().Text5->Text(), Fmt_F0(rpm)) << command;
        }
    }
    Use_Decimal_Comma(false);
}

INSTANTIATE_TEST_SUITE_P(Every_Window, Box_Shows_Its_Value, ::testing::ValuesIn(Windows), Row_Name);
INSTANTIATE_TEST_SUITE_P(Every_Window, Held_Values_Off, ::testing::ValuesIn(Windows), Row_Name);

}  // namespace box_shows_its_value
}  // namespace

namespace {
namespace box_shows_its_value {

// A switch there and back with no button pressed leaves every line of the file as
// it was: the compression gauge, computed in metric units, shown and saved.
TEST_F(Box_Shows_Its_Value_Rows, AValueComputedInMetricIsSavedTheSameAfterASwitchThereAndBack) {
    Start();
    Main_Menu("Metric");
    Menu("CompGauge");
    Typed(rt::the<Form12>().Text36, QStringLiteral("105.645"));
    Press(rt::the<Form12>().Command19);
    const QStringList before = pf::Build_Parameter_File().Lines;
    Main_Menu("Metric");
    Main_Menu("Metric");
    const QStringList after = pf::Build_Parameter_File().Lines;
    ASSERT_EQ(before.size(), after.size());
    for (int i = 0; i < before.size(); ++i) EXPECT_EQ(before[i], after[i]);
}

}  // namespace box_shows_its_value
}  // namespace

namespace {
namespace box_shows_its_value {

// On a system that writes a decimal comma, every figure of the file has the
// comma: an empty box's 0 too, in every window (the chassis and the blower
// window's boxes among them).
TEST_F(Box_Shows_Its_Value_Rows, OnACommaSystemEveryFigureOfTheFileHasTheComma) {
    Use_Decimal_Comma(true);
    Start();
    for (const char* command : {"CHASSIS", "Blowers", "CompRatio", "Nitrous"}) Menu(command);
    Main_Menu("Metric");
    QStringList with_point;
    static const QRegularExpression figure(QStringLiteral("^[^;][^=]* = -?\\d*\\.\\d+$"));
    for (const QString& l : pf::Build_Parameter_File().Lines)
        if (figure.match(l).hasMatch()) with_point << l;
    EXPECT_TRUE(with_point.isEmpty()) << with_point.join(" | ").toStdString();
    Use_Decimal_Comma(false);
}

}  // namespace box_shows_its_value
}  // namespace

namespace {
namespace box_shows_its_value {

// A label font chosen, the file saved, read into a new program and saved again:
// the same file (the help boxes' font lines come and go with neither).
TEST_F(Box_Shows_Its_Value_Rows, AFileWithALabelFontReadAndWrittenAgainIsTheSameFile) {
    Start();
    rt::Script().Start();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(12);
    rt::Script().Answer(font);
    rt::the<Main>().Menu_Click(QStringLiteral("LabelFont"));
    rt::Script().Start();
    QStringList saved = pf::Build_Parameter_File().Lines;
    ASSERT_FALSE(rt::Write_Lines_Whole(QDir(dir.path()).filePath(QStringLiteral("font.prm")), saved).has_value());
    // A read fills the torque table's gaps of 200 RPM with rows: those lines aside.
    const auto torque = [](const QString& l) { return l.startsWith(QLatin1String("Acceleration = ")); };
    saved.removeIf(torque);
    Start();
    rt::Script().Start();
    ASSERT_EQ(pf::Read_Parameter_File(QDir(dir.path()).filePath(QStringLiteral("font.prm"))), pf::Read_End::Completed);
    QStringList again = pf::Build_Parameter_File().Lines;
    again.removeIf(torque);
    for (int i = 0; i < std::max(saved.size(), again.size()); ++i) EXPECT_EQ(again.value(i), saved.value(i)) << i;
}

}  // namespace box_shows_its_value
}  // namespace

namespace {
namespace box_shows_its_value {

// A figure typed and used by no button, for a value nothing had set, is no value:
// the file keeps the window's own figure, in US and in metric units; a 0 typed
// ("0", "-0") and used is saved as 0 is, and saved again the same after a read.
TEST_F(Box_Shows_Its_Value_Rows, ATypedFigureNoButtonUsedIsNotSavedAndAZeroIsSavedOneWay) {
    for (const bool metric : {false, true}) {
        Start();
        if (metric) Main_Menu("Metric");
        Menu("CompRatio");
        Form1CR& cr = rt::the<Form1CR>();
        const QString own = Saved(QStringLiteral("Depth First Ring"));
        Typed(cr.Text19, QStringLiteral("7"));
        EXPECT_EQ(Saved(QStringLiteral("Depth First Ring")), own) << (metric ? "metric" : "US");
        if (metric) {
            Main_Menu("Metric");
            Main_Menu("Metric");
            EXPECT_EQ(Saved(QStringLiteral("Depth First Ring")), own) << "after a switch there and back";
        }
    }
    for (const char* zero : {"0", "-0", "0.000"}) {
        Start();
        Menu("CompRatio");
        Typed(rt::the<Form1CR>().Text14, QString::fromLatin1(zero));
        Press(rt::the<Form1CR>().Command10);  // "C&R" reads every box
        ASSERT_EQ(Shared.Head_Gasket, 0) << zero;
        const QStringList saved = pf::Build_Parameter_File().Lines;
        EXPECT_TRUE(saved.contains(QStringLiteral("Head Gasket = 0.0"))) << zero;
        ASSERT_FALSE(rt::Write_Lines_Whole(QDir(dir.path()).filePath(QStringLiteral("zero.prm")), saved).has_value());
        Start();
        ASSERT_EQ(pf::Read_Parameter_File(QDir(dir.path()).filePath(QStringLiteral("zero.prm"))), pf::Read_End::Completed);
        EXPECT_TRUE(pf::Build_Parameter_File().Lines.contains(QStringLiteral("Head Gasket = 0.0"))) << zero;
    }
}

}  // namespace box_shows_its_value
}  // namespace

namespace {
namespace box_shows_its_value {

// A temperature of 0 degrees F that nothing switched before goes to metric as
// -17.8 degrees C, also after a window that keeps its boxes in the other units
// has run a button (its event goes to those units and back).
TEST_F(Box_Shows_Its_Value_Rows, AZeroFahrenheitGoesToMetricAsItsCelsius) {
    Start();
    {
        // As the two-stroke exhaust window's events run: in metric units, setting a value.
        const units::Metric_Units metric;
        Shared.Tube_Length = 500;
    }
    Shared.Temperature_New = 0;
    Main_Menu("Metric");
    EXPECT_DOUBLE_EQ(Shared.Temperature_New, -160.0 / 9);
    Main_Menu("Metric");
    EXPECT_EQ(Shared.Temperature_New, 0);
}

}  // namespace box_shows_its_value
}  // namespace

namespace {
namespace box_shows_its_value {

// The main menu's Metric there and back before a button changes nothing the
// button then gives: "Engine Size", Metric, shows the same piston speed and the
// same file as without the trip; and the file saved in metric is the one saved
// after switching back, but for its "Metric Mode" line.
TEST_F(Box_Shows_Its_Value_Rows, ASwitchThereAndBackBeforeAButtonChangesNothingItGives) {
    const auto run = [this](bool trip) {
        Start();
        Menu("CubicInch");
        if (trip) {
            Main_Menu("Metric");
            Main_Menu("Metric");
        }
        Press(rt::the<Form1>().Command1);  // "&Engine Size"
        Main_Menu("Metric");
        const QString speed = rt::the<Form1>().Text13->Text();
        QStringList metric = pf::Build_Parameter_File().Lines;
        Main_Menu("Metric");
        QStringList us = pf::Build_Parameter_File().Lines;
        metric.removeIf([](const QString& l) { return l.startsWith(QLatin1String("Metric Mode = ")); });
        us.removeIf([](const QString& l) { return l.startsWith(QLatin1String("Metric Mode = ")); });
        EXPECT_EQ(metric, us) << (trip ? "after a trip" : "");
        return std::pair{speed, us};
    };
    const auto [speed, file] = run(false);
    const auto [speed_after_trip, file_after_trip] = run(true);
    EXPECT_EQ(speed_after_trip, speed);
    EXPECT_EQ(file_after_trip, file);
}

}  // namespace box_shows_its_value
}  // namespace
