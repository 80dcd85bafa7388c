// A refused press says one true message: it names the box that holds the figure
// to change and says what is wrong with it (too large, too small, not above 0, no
// number), and nothing else is said in the press. An emptied box a button needs
// is read as the figure the program holds for it, or the press names the box;
// it is never read as 0.
//
// The table of every window: each input box alone at a number of 309 digits,
// every button that reads it and computes from the opening texts pressed. The
// rows: the cases a user meets in the windows' own checks.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "common/press_step.h"
#include "common/show_result.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "test_support.h"
#include "tools/equivalence_window.h"
#include "tools/unit_conversion_window.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"
#include "vehicle/springs_window.h"
#include "window_presses.h"

namespace {
namespace true_messages {

using window_presses::Vast_Text;
using window_presses::Window;

// The caption a user reads beside a box: its label, without the access-key mark
// and with single blanks; none for a cell of a table (its column heading names
// the column, not the cell).
QString Caption_Beside(const rt::TextBox* box) {
    if (const QWidget* parent = box->parentWidget())
        for (const QLabel* l : parent->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->buddy() == box) return l->text().remove(QLatin1Char('&')).simplified();
    return QString();
}

// ------------------------------------------------------------ every window

using window_presses::Case_Name;
using window_presses::Window_Case;

class Too_Large_Figure : public window_presses::Window_Presses, public ::testing::WithParamInterface<Window_Case> {
protected:
    // The buttons that compute from the opening texts, by the boxes they read.
    std::map<const rt::TextBox*, std::vector<rt::CommandButton*>> readers;
    void Learn() {
        for (rt::CommandButton* b : buttons) {
            Restore();
            std::set<const rt::TextBox*> taken;
            {
                const Texts_Taken watch(taken);
                Press(b);
            }
            if (press::Refused()) continue;
            for (const rt::TextBox* box : taken) readers[box].push_back(b);
        }
    }
};

TEST_P(Too_Large_Figure, ARefusalNamesTheBoxAsTooLarge) {
    Open(GetParam().command, GetParam().window);
    ASSERT_NE(form, nullptr);
    Learn();
    std::set<QString> faults;
    int refused = 0;
    for (rt::TextBox* a : inputs) {
        // Of a control array (the rows of a table, which one formula reads alike)
        // its first element.
        if (a->Index > 0) continue;
        const QString caption = Caption_Beside(a);
        for (rt::CommandButton* b : readers[a]) {
            Restore();
            Typed(a, Vast_Text());
            rt::Script().Start();
            std::set<const rt::TextBox*> taken;
            {
                const Texts_Taken watch(taken);
                Press(b);
            }
            if (!press::Refused() || !taken.count(a)) continue;
            ++refused;
            const QStringList said = rt::Script().Messages();
            const QString step = Name(b) + " with " + Name(a) + " of 309 digits: ";
            if (said.size() != 1) {
                faults.insert(step + QString::number(said.size()) + " messages: " + said.join(" // ").left(200));
                continue;
            }
            // Too large, in the window's words or the program's.
            const QString m = said.first().simplified();
            if (!m.contains(QLatin1String("too large")) && !m.contains(QLatin1String("beyond every figure")) &&
                !m.contains(QLatin1String("too far below 0")))
                faults.insert(step + "says \"" + m.left(140) + '"');
            // The box's caption, or the words its window names a cell of a table by
            // ("Trans Ratio for gear 1" of the row "1st").
            else if (!caption.isEmpty() && !m.contains(caption, Qt::CaseInsensitive) &&
                     !(!Box_Caption(a).isEmpty() && m.contains(Box_Caption(a), Qt::CaseInsensitive)))
                faults.insert(step + "names no \"" + caption + "\": \"" + m.left(140) + '"');
        }
    }
    QStringList list(faults.begin(), faults.end());
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << refused << " refusals:\n"
                                << list.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Too_Large_Figure, ::testing::ValuesIn(window_presses::Every_Window), Case_Name);

// ------------------------------------------------------------ the windows' own checks

// A program started beside the shipped default file, as a user starts it, with
// one window opened from the main menu.
class Window_Check : public Program_As_User {
protected:
    rt::Form* form = nullptr;
    void Open(const char* command, rt::Form& (*window)()) {
        const QString file = QDir(dir.path()).filePath(QStringLiteral("zxqvwu00.prm"));
        if (!QFile::exists(file)) {
            ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/zxqvwu00.prm"), file));
        }
        Start();
        Menu(command);
        form = &window();
    }
    // A box by name, "Text2(0)" for an element of a control array.
    rt::TextBox* Box(const QString& name) const {
        if (name.endsWith(QLatin1Char(')'))) {
            const qsizetype open = name.indexOf(QLatin1Char('('));
            return rt::Control_Element<rt::TextBox>(form, name.left(open), name.mid(open + 1).chopped(1).toInt());
        }
        return rt::Control<rt::TextBox>(form, name);
    }
    rt::CommandButton* Button(const QString& name) const {
        if (name.endsWith(QLatin1Char(')'))) {
            const qsizetype open = name.indexOf(QLatin1Char('('));
            return rt::Control_Element<rt::CommandButton>(form, name.left(open), name.mid(open + 1).chopped(1).toInt());
        }
        return rt::Control<rt::CommandButton>(form, name);
    }
    // Presses a button and gives what the press said.
    QStringList Said_By(const char* button) {
        rt::CommandButton* b = Button(QString::fromLatin1(button));
        EXPECT_NE(b, nullptr) << button;
        if (!b) return {};
        rt::Script().Start();
        b->Press();
        rt::Flush_Unloaded();
        return rt::Script().Messages();
    }
    void Type(const std::vector<Box_Text>& typed) {
        for (const Box_Text& t : typed) {
            rt::TextBox* box = Box(QString::fromLatin1(t.box));
            ASSERT_NE(box, nullptr) << t.box;
            const QString text = QString::fromLatin1(t.text);
            Typed(box, text == QLatin1String("vast") ? Vast_Text() : text);
        }
    }
};

struct Refusal_Row {
    const char* name;
    const char* command;
    rt::Form& (*window)();
    std::vector<const char*> before;  // buttons pressed first (a panel shown, a good press)
    std::vector<Box_Text> typed;
    const char* button;
    const char* said;  // the one message of the press
};
void PrintTo(const Refusal_Row& r, std::ostream* os) { *os << r.name; }

const Refusal_Row Refusal_Rows[] = {
    // A figure too large for the window's formulas.
    {"EtHorsepowerOf309Digits", "ET_MPH", &Window<Form3>, {}, {{"Text5", "vast"}}, "Command1",
     "Horsepower is too large: enter a smaller Horsepower"},
    {"DisplacementBoreOf309Digits", "CubicInch", &Window<Form1>, {}, {{"Text1", "vast"}}, "Command5",
     "Bore is too large: enter a smaller Bore"},
    {"DisplacementStrokeOf309Digits", "CubicInch", &Window<Form1>, {}, {{"Text3", "vast"}}, "Command16",
     "Stroke is too large: enter a smaller Stroke"},
    {"GaugeTemperatureOf309Digits", "CompGauge", &Window<Form12>, {}, {{"Text31", "vast"}}, "Command8",
     "Temperature is too large: enter a smaller Temperature"},
    {"WeatherBarometerOf309Digits", "WEATHER", &Window<Form7>, {}, {{"Text10", "vast"}}, "Command6",
     "Barometric Pressure is too large: enter a smaller Barometric Pressure"},
    {"GrapherHorsepowerOf309Digits", "GRAPHER", &Window<Form8>, {}, {{"Text4", "vast"}}, "Command2",
     "Horsepower is too large: enter a smaller Horsepower"},
    // The pulse width warning is no word of a refused press.
    {"InjectorSizeOfAnRpmOf309Digits", "AIRFUEL", &Window<Form4>, {}, {{"Text2", "vast"}}, "CommandF3(9)",
     "RPM is too large: enter a smaller RPM"},
    // A bore of a billion inches: no volume of it fits its box, and the
    // plausibility warnings of the land and the gasket are no word of the refusal.
    {"CompressionRatioBoreOfABillion", "CompRatio", &Window<Form1CR>, {}, {{"Text1", "999999999"}}, "Command10",
     "Bore is too large: enter a smaller Bore"},
    // An ET of a billionth of a second leaves a hook factor too small to show.
    {"EtOfABillionthOfASecond", "ET_MPH", &Window<Form3>, {}, {{"Text1", "0.000000001"}}, "Command20",
     "1/4 Mile ET and 1/4 Speed are too small for a Hook Factor: enter a larger 1/4 Mile ET or 1/4 Speed"},
    // A barometer of 189 inHg takes the correction factors below 0 (humidity,
    // pressure and temperature are all air).
    {"WeatherBarometerOf189", "WEATHER", &Window<Form7>, {}, {{"Text10", "189"}}, "Command5",
     "Barometric Pressure is too high for the Dyno Correction Factors: they fall to 0 or below -- enter a lower "
     "Barometric Pressure"},
    // A first gear of 1.0 shifts the engine above the torque table: at its top,
    // 10000 RPM, in a second gear of 2.25 the engine would turn 10000 x 2.25 / 1.0
    // = 22500. The launch RPM below the table that the run passes over is no word
    // of the refusal.
    {"AccelerationFirstGearOfOne", "ACCELERATION", &Window<Form13>, {}, {{"Text2(0)", "1.0"}, {"Text69", "100"}},
     "Command25",
     "RPM After Shift from gear 1 to gear 2 is 22500, Higher than any RPM in the Torque Table (10000): the run ends "
     "at the shift -- enter a smaller Trans Ratio for gear 2, a larger one for gear 1 or a lower Shift RPM for "
     "gear 1."},
    // An emptied box the program holds no figure for is named.
    {"TopSpeedHpRollingResistanceEmptied", "ACCELERATION", &Window<Form13>, {}, {{"Text66", ""}}, "Command17",
     "Enter a number in the Tire Rolling Resistance box"},
    {"CamReportFirstOpeningEmptied", "Cam_Gen", &Window<Form33>, {},
     {{"Text62(0)", ""}, {"Text63(0)", "55"}, {"Text62(1)", "16.5"}, {"Text63(1)", "46.8"}}, "Command26",
     "Enter a number in the first row's Cam Report Open box: every row is worked out from it"},
    {"CamDurationOfNoCylinders", "CAM_INFO", &Window<Form2>, {}, {{"Text19", "0"}}, "Command9",
     "Number of Cylinders must be greater than 0"},
    // The flow bench and the port flow report divide by the test pressure and
    // the valve.
    {"FlowBenchTestPressureZero", "AIRFUEL", &Window<Form4>, {"Command35(9)", "Command33"}, {{"Text70", "0"}},
     "Command33", "Test Pressure must be greater than 0"},
    {"PortFlowIntakeValveZero", "AIRFUEL", &Window<Form4>, {}, {{"Text42", "0"}}, "Command57",
     "Intake Valve Size must be greater than 0 for the Port Flow / CSA report"},
};

class Window_Refusal : public Window_Check, public ::testing::WithParamInterface<Refusal_Row> {};

TEST_P(Window_Refusal, SaysOneTrueMessage) {
    const Refusal_Row& r = GetParam();
    Open(r.command, r.window);
    for (const char* b : r.before) Said_By(b);
    Type(r.typed);
    const QStringList said = Said_By(r.button);
    EXPECT_TRUE(press::Refused());
    EXPECT_EQ(said, QStringList{QString::fromLatin1(r.said)});
}

INSTANTIATE_TEST_SUITE_P(Rows, Window_Refusal, ::testing::ValuesIn(Refusal_Rows),
                         [](const ::testing::TestParamInfo<Refusal_Row>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ presses that stand

// "&Deck Height" and "&Piston Comp" read no bore: a bore of 0 leaves the deck
// figures to them, worked out from the boxes as shown.
TEST_F(Window_Check, ADeckSolveStandsWhateverTheBore) {
    struct Solve {
        const char* button;
        const char* solved;
        double (*figure)(double stroke, double rod, double comp, double clearance, double deck);
    };
    const Solve solves[] = {
        {"Command7", "Text8", [](double s, double r, double c, double d, double) { return s / 2 + r + c + d; }},
        {"Command8", "Text9", [](double s, double r, double, double d, double deck) { return deck - s / 2 - r - d; }},
    };
    for (const Solve& s : solves) {
        Open("CubicInch", &Window<Form1>);
        Form1& f = rt::the<Form1>();
        Typed(f.Text1, QStringLiteral("0"));
        const double figure = s.figure(Num(f.Text3->Text()), Num(f.Text4->Text()), Num(f.Text9->Text()),
                                       Num(f.Text10->Text()), Num(f.Text8->Text()));
        EXPECT_EQ(Said_By(s.button), QStringList()) << s.button;
        EXPECT_FALSE(press::Refused()) << s.button;
        EXPECT_NEAR(Num(Box(QString::fromLatin1(s.solved))->Text()), figure, 5e-4) << s.button;
    }
}

// "Intake Close DCR" with the Comp Ratio emptied reads the ratio the program
// holds: the figures of the press with the box as it showed, and the box shows
// the ratio again.
TEST_F(Window_Check, AnEmptiedRatioIsTheRatioHeld) {
    Open("CompGauge", &Window<Form12>);
    Form12& f = rt::the<Form12>();
    const QString ratio = f.Text17->Text();
    ASSERT_FALSE(ratio.isEmpty());
    EXPECT_EQ(Said_By("Command1"), QStringList());
    const std::vector<rt::TextBox*> results = {f.Text9, f.Text12, f.Text7, f.Text11, f.Text8, f.Text36};
    std::vector<QString> shown;
    for (rt::TextBox* b : results) shown.push_back(b->Text());
    for (rt::TextBox* b : results) b->Set_Text(QString());
    Typed(f.Text17, QString());
    EXPECT_EQ(Said_By("Command1"), QStringList());
    EXPECT_FALSE(press::Refused());
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_FALSE(shown[i].isEmpty()) << results[i]->objectName().toStdString();
        EXPECT_EQ(results[i]->Text(), shown[i]) << results[i]->objectName().toStdString();
    }
    EXPECT_EQ(f.Text17->Text(), ratio);
}

// The flow bench in "Curtain": a row of no lift has no curtain, so no speed or
// coefficient; its cells are empty, not those of the figures calculated before.
TEST_F(Window_Check, ACurtainOfNoLiftShowsNoFigure) {
    Open("AIRFUEL", &Window<Form4>);
    Form4& f = rt::the<Form4>();
    Said_By("Command35(9)");
    f.Option2[1]->Set_Value(true);  // "Curtain"
    ASSERT_EQ(Said_By("Command33"), QStringList());
    ASSERT_FALSE(f.Tables().Text50[0]->Text().isEmpty());
    ASSERT_NE(f.Tables().Text50[0]->Text(), QStringLiteral("-"));
    Typed(f.Tables().Text48[0], QStringLiteral("0"));
    Typed(f.Tables().Text49[0], QStringLiteral("0"));
    EXPECT_EQ(Said_By("Command33"), QStringList());
    EXPECT_EQ(f.Tables().Text50[0]->Text(), QString());
    EXPECT_EQ(f.Tables().Text51[0]->Text(), QString());
}

}  // namespace true_messages
}  // namespace
