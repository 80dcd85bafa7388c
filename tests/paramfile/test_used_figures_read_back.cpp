// What a button used is the figure the file carries, and a new program reads it
// back. Each row drives one window as a user does, in US or in metric units: a
// save first while the window is not open (or none), then the window opened from
// the main menu, figures typed with keys and used by its buttons, ticks clicked,
// and figures typed that no button uses. The program saves; a new program in the same
// folder reads the file, with the window opened before the read or after it, and
// shows every figure and tick the window showed after its buttons, in either unit
// system, and saves the same file again. A save after a switch of the units
// differs only in its "Metric Mode" line, and a row whose work holds no figure
// of a unit saves the same file whichever units it was done in.
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "test_support.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/gear_window.h"

namespace {
namespace used_figures_read_back {

class Used_Figures;

enum class Units {
    US_And_Metric,  // done in each: the two saves are the same file but for "Metric Mode"
    Metric,         // done in metric units only
};

using Box_Of = std::function<rt::TextBox*()>;
using Tick_Of = std::function<rt::CheckBox*()>;

struct Row {
    const char* name;
    const char* command;                         // the main menu's command that opens the window
    Units units;
    std::function<void(Used_Figures&)> use;     // figures typed and used by a button, ticks clicked
    std::function<void(Used_Figures&)> unused;  // figures typed that no button uses
    std::vector<Box_Of> boxes;                   // what the window shows, compared after the read
    std::vector<Tick_Of> ticks;
};

// The texts and ticks a window shows.
struct Shown {
    QStringList texts;
    std::vector<int> ticks;
};

// A row, whether the window is opened before the read or after it, and whether a
// save comes before the window is first opened.
using Case = std::tuple<int, bool, bool>;

class Used_Figures : public Program_As_User, public ::testing::WithParamInterface<Case> {
public:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A box typed into as a user types: focus, its text selected, the keys.
    void Type(rt::TextBox* box, const char* text) {
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
        ASSERT_EQ(box->text(), rt::Figure_In_Locale(QString::fromLatin1(text))) << Box_Name(box).toStdString();
    }
    // A click on a tick box where its tick is.
    void Tick(rt::CheckBox* box) {
        ASSERT_NE(box, nullptr);
        const int before = box->Value();
        rt::Script().Start();
        Click_Tick(box);
        rt::Flush_Unloaded();
        rt::Script().Start();
        ASSERT_NE(box->Value(), before) << box->objectName().toStdString();
    }
    void Press_Button(rt::CommandButton* button) {
        Press(button);
        EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join(" | ").toStdString();
    }

protected:
    void SetUp() override {
        Program_As_User::SetUp();
        // The program starts as a user starts it, beside the shipped default file.
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/zxqvwu00.prm"),
                                Path("zxqvwu00.prm")));
    }
    // File > Write into a file of the folder; its lines.
    QStringList Write(const char* name) {
        EXPECT_TRUE(File_Write(Path(name)));
        return rt::Read_Lines(Path(name)).value_or(QStringList());
    }
    // File > Read of a file of the folder, the data before not saved.
    void Read(const char* name) { ASSERT_TRUE(File_Read(Path(name))); }
    static Shown Shown_By(const Row& row) {
        Shown s;
        for (const Box_Of& b : row.boxes) s.texts << b()->text();
        for (const Tick_Of& t : row.ticks) s.ticks.push_back(t()->Value());
        return s;
    }
    static void Expect_Shown(const Row& row, const Shown& was, const std::string& where) {
        const Shown now = Shown_By(row);
        for (int i = 0; i < was.texts.size(); ++i)
            EXPECT_EQ(now.texts[i], was.texts[i]) << Box_Name(row.boxes[size_t(i)]()).toStdString() << " " << where;
        for (size_t i = 0; i < was.ticks.size(); ++i)
            EXPECT_EQ(now.ticks[i], was.ticks[i]) << row.ticks[i]()->objectName().toStdString() << " " << where;
    }
    // The lines of a file but its "Metric Mode" line.
    static QStringList Without_Metric_Mode(QStringList lines) {
        lines.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("Metric Mode = ")); });
        return lines;
    }
    // Two files line for line; a failure names the lines that differ.
    static void Expect_Same_File(const QStringList& a, const QStringList& b, const std::string& what) {
        QStringList differ;
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i)) differ << a.value(i) + QStringLiteral("  |  ") + b.value(i);
        EXPECT_TRUE(differ.isEmpty()) << what << ":\n" << differ.join('\n').toStdString();
    }

    // The row's work in one unit system, its save read back in a new program;
    // the file it saved.
    QStringList Work_And_Read_Back(const Row& row, bool metric, bool open_before_read, bool save_first) {
        const std::string units = metric ? "in metric" : "in US units";
        Start();
        if (metric) Main_Menu("Metric");
        // A save made while the window is not open.
        if (save_first) Write("before.prm");
        Menu(row.command);
        row.use(*this);
        const Shown used = Shown_By(row);
        // The same work in the other units: its save is the same file but for
        // "Metric Mode", and the switch back gives every figure back.
        Main_Menu("Metric");
        const Shown switched = Shown_By(row);
        const QStringList other_units = Write("switched.prm");
        Main_Menu("Metric");
        Expect_Shown(row, used, "after a switch there and back " + units);
        row.unused(*this);
        const QStringList saved = Write("saved.prm");
        Expect_Same_File(Without_Metric_Mode(saved), Without_Metric_Mode(other_units),
                         "a save " + units + " and one after the switch");

        // A new program reads the file.
        Start();
        if (open_before_read) Menu(row.command);
        Read("saved.prm");
        if (!open_before_read) Menu(row.command);
        Expect_Shown(row, used, "read back " + units);
        Expect_Same_File(Write("again.prm"), saved, "a file read and written again " + units);
        Main_Menu("Metric");
        Expect_Shown(row, switched, "read back and switched " + units);
        return saved;
    }
};

template <class F>
F& W() {
    return rt::the<F>();
}

const Row Rows[] = {
    // The port distances and degrees the window opens with are the figures the
    // program holds for them: typed over and used by no button, they are saved,
    // in either unit system, as the window's own.
    {"PortTimingFiguresTypedAndUnused", "SRKVAL", Units::US_And_Metric, [](Used_Figures&) {},
     [](Used_Figures& u) {
         Form18& f = W<Form18>();
         for (rt::TextBox* box : {f.Text48, f.Text8, f.Text13, f.Text47, f.Text9, f.Text14}) u.Type(box, "3");
     },
     {[] { return W<Form18>().Text48; }, [] { return W<Form18>().Text8; }, [] { return W<Form18>().Text13; },
      [] { return W<Form18>().Text47; }, [] { return W<Form18>().Text9; }, [] { return W<Form18>().Text14; }},
     {}},
    // "Avg Rate Acc" in metric takes the track size the switch showed in
    // kilometres as a distance in metres: the file carries that distance in
    // feet, and the switch back shows it in feet.
    {"GearTrackSizeTakenAsADistanceInMetric", "GEAR", Units::Metric,
     [](Used_Figures& u) { u.Press_Button(W<Form5>().Command19); },
     [](Used_Figures& u) { u.Type(W<Form5>().Text31, "5"); },
     {[] { return W<Form5>().Text31; }, [] { return W<Form5>().Text32; }, [] { return W<Form5>().Text33; }},
     {}},
    // The exhaust design's bore and stroke, typed and used by "2 Stage" with both
    // "Calc" boxes ticked: the figures and the ticks come back.
    {"ExhaustDesignBoreStrokeAndCalcTicks", "SRKEXH", Units::US_And_Metric,
     [](Used_Figures& u) {
         Form11& f = W<Form11>();
         u.Type(f.Text1, "68");
         u.Type(f.Text11, "68.8");
         u.Tick(f.Check1);
         u.Tick(f.Check3);
         u.Press_Button(f.Command1);
     },
     [](Used_Figures& u) { u.Type(W<Form11>().Text1, "72"); },
     {[] { return W<Form11>().Text1; }, [] { return W<Form11>().Text11; }, [] { return W<Form11>().Text15; },
      [] { return W<Form11>().Text7; }},
     {[] { return W<Form11>().Check1; }, [] { return W<Form11>().Check3; }}},
    // A squish clearance and a port area typed in millimetres and used: the file
    // carries their every digit in inches, and a new program that read it in
    // metric shows them on the way back to US units in the boxes' format
    // ("0.047244"), as the program that typed them does.
    {"PortTimingMetricFiguresOfManyDigitsInUS", "SRKVAL", Units::Metric,
     [](Used_Figures& u) {
         Form18& f = W<Form18>();
         u.Type(f.Text38, "1.2");
         u.Press_Button(f.Command16);
         u.Type(f.Text23, "9.5");
         // The exhaust port's duration and open time, which the time-area reads.
         u.Press_Button(f.Command2);
         u.Press_Button(f.Command11);
     },
     [](Used_Figures& u) { u.Type(W<Form18>().Text24, "5"); },
     {[] { return W<Form18>().Text38; }, [] { return W<Form18>().Text23; }},
     {}},
    // A shift time of more digits than its box's format shows, typed on the
    // transmission screen and used by a run of the gear train ("Wheel Torque"):
    // every digit comes back.
    {"AccelerationShiftTimeOfManyDigits", "ACCELERATION", Units::US_And_Metric,
     [](Used_Figures& u) {
         Form13& f = W<Form13>();
         u.Press_Button(f.Command21);
         u.Type(f.Text52[0], "0.123456789");
         u.Type(f.Text52[1], "0.25");
         u.Press_Button(f.Command22);
         u.Press_Button(f.Command23);
     },
     [](Used_Figures& u) {
         Form13& f = W<Form13>();
         u.Press_Button(f.Command21);
         u.Type(f.Text52[2], "0.987654321");
         u.Press_Button(f.Command22);
     },
     {[] { return W<Form13>().Text52[0]; }, [] { return W<Form13>().Text52[1]; },
      [] { return W<Form13>().Text52[2]; }},
     {}},
};

TEST_P(Used_Figures, AreSavedAndReadBack) {
    const auto [index, open_before_read, save_first] = GetParam();
    const Row& row = Rows[index];
    if (row.units == Units::Metric) {
        Work_And_Read_Back(row, true, open_before_read, save_first);
        return;
    }
    const QStringList us = Work_And_Read_Back(row, false, open_before_read, save_first);
    const QStringList metric = Work_And_Read_Back(row, true, open_before_read, save_first);
    Expect_Same_File(Without_Metric_Mode(metric), Without_Metric_Mode(us), "the same work in metric and in US units");
}

std::string Case_Name(const ::testing::TestParamInfo<Case>& info) {
    const auto [index, open_before_read, save_first] = info.param;
    return std::string(Rows[index].name) + (open_before_read ? "_OpenBeforeTheRead" : "_OpenAfterTheRead") +
           (save_first ? "_SavedBeforeOpening" : "");
}

INSTANTIATE_TEST_SUITE_P(Rows, Used_Figures,
                         ::testing::Combine(::testing::Range(0, int(std::size(Rows))), ::testing::Bool(),
                                            ::testing::Bool()),
                         Case_Name);

}  // namespace used_figures_read_back
}  // namespace
