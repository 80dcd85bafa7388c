// The cam and port analysis of the air / fuel window, driven through its buttons:
// the six analyses on a loaded cam-lift file, the checkpoint sort, the graphs and
// their piston curves through the graph state, and "Calculate".
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <Qt>
#include <cmath>
#include <string>
#include <gtest/gtest.h>

#include "airflow/air_fuel_window.h"
#include "airflow/analysis/analysis_graph.h"
#include "cam/lift_profile.h"
#include "common/report_box.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace analysis_window_test {

using namespace analysis;

namespace {

// The data directory macro has to expand to a plain string literal, because it is joined to the
// file name at compile time.
QString Fixture() { return QStringLiteral(TORVEL_TEST_DATA "/airflow/sine_lobe.cmm"); }

// Adds to the window tests' base the steps the analyses share. A run takes two presses, an
// analysis or graph button and then Command53, except for Command52, which runs by itself.
class Analysis_Window : public Window_Test<Form4> {
protected:
    // The base prepares the window first, and the shared defaults are set after it, so a test
    // starts from the same bore, stroke and ratio figures that its expected numbers are worked
    // from.
    void SetUp() override {
        Window_Test<Form4>::SetUp();
        Set_Shared_Defaults();
    }
    // Splits at the CR LF pairs of the report text, so a test can find a heading and then look at
    // the line right below it.
    QStringList Report_Lines() { return Shared.Report_Text.split(QStringLiteral("\r\n")); }
    // Runs an analysis button and "&Done" with the fixture chosen in the file dialog.
    void Run(rt::CommandButton* Button) {
        Button->Press();
        // The answer is queued before Command53 is pressed because the file dialog opens inside
        // that press. Afterwards it would be too late.
        rt::Script().Answer(Fixture());
        w().Command53->Press();
    }
    // The count runs on through a test, so tests that have already loaded a file compare it before
    // and after a run instead of expecting 0.
    int Shown_Dialogs() { return int(rt::Script().shown.size()); }
};

}  // namespace

TEST_F(Analysis_Window, PortTimeAreaRunsAtOnceWithoutAFile) {
    press("Command52");
    EXPECT_EQ(w().Analysis_Mode, 1);
    EXPECT_EQ(w().Print_Font_Size, 8);
    EXPECT_FALSE(w().Frame9->isVisibleTo(&w()));
    EXPECT_EQ(Shown_Dialogs(), 0);  // no file asked for
    EXPECT_TRUE(w().Text78->isVisibleTo(&w()));
    const QStringList l = Report_Lines();
    // Counts the table rows by their shape: a 0 or 1 with five decimals, spaces, then a whole
    // number written with ".00". Headings and engine lines do not fit the pattern.
    const int rows = int(l.filter(QRegularExpression(QStringLiteral("^[01]\\.\\d{5} +\\d+\\.00 "))).size());
    EXPECT_EQ(rows, 218);
    EXPECT_TRUE(Shared.Report_Text.contains(QStringLiteral("Bore = 4.0")));
    EXPECT_EQ(Shared.Degree_Axis, 0);
    EXPECT_EQ(w().Graph_Request, 0);
}

// Mode 0, which no button has set, must behave as a table run: Command53 gives a report without
// asking for a file.
TEST_F(Analysis_Window, TheInitialModeRunsTheTable) {
    w().Command53->Press();  // Analysis_Mode is still 0
    EXPECT_TRUE(Shared.Report_Text.contains(QStringLiteral("Valve  Duration Time Port")));
    EXPECT_EQ(Shown_Dialogs(), 0);
    EXPECT_NE(w().cursor().shape(), Qt::WaitCursor);  // the hourglass is gone once the report shows
}

// The cases run one after another in the same window, and the order matters: from the second case
// on, the absent text is taken from the heading the case before it produced. This shows that a new
// report replaces the old one instead of being added to it.
TEST_F(Analysis_Window, EachButtonSetsItsModeAndReportsTheFile) {
    struct Case {
        const char* name;
        // Position within the control array of that name. Command71 has two buttons used here and
        // Command111 three.
        int index;
        int mode;
        int font;
        const char* present;
        const char* absent;
    };
    const Case cases[] = {
        {"Command71", 0, 2, 9, "Theoretical Cycle VE = ", nullptr},
        {"Command71", 1, 6, 9, "Lift     Lift   Angle _", "Theoretical Cycle VE = "},
        {"Command111", 0, 3, 10, "Intake Overlap (IVO to EVC) = ", "Lift     Lift   Angle _"},
        {"Command111", 1, 4, 10, "VALVE     Lift      Opens   Closes  Duration^", "Intake Overlap"},
        {"Command111", 2, 5, 10, "CAM       Lift      Opens   Closes  Duration^", "VALVE     Lift"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto* b = rt::Control_Element<rt::CommandButton>(&w(), QString::fromLatin1(c.name), c.index);
        // A null button would crash on the next line. The assertion leaves the whole test, so the
        // remaining cases are not run either.
        ASSERT_NE(b, nullptr);
        b->Press();
        // The button by itself just opens the frame and sets mode and font. The report comes with
        // Command53, which also closes the frame again.
        EXPECT_TRUE(w().Frame9->isVisibleTo(&w()));
        EXPECT_EQ(w().Analysis_Mode, c.mode);
        EXPECT_EQ(w().Print_Font_Size, c.font);
        rt::Script().Answer(Fixture());
        w().Command53->Press();
        EXPECT_FALSE(w().Frame9->isVisibleTo(&w()));
        EXPECT_TRUE(Shared.Report_Text.contains(QString::fromLatin1(c.present)));
        if (c.absent) {
            EXPECT_FALSE(Shared.Report_Text.contains(QString::fromLatin1(c.absent)));
        }
        EXPECT_TRUE(Shared.Report_Text.contains(QStringLiteral("         Max Lobe Lift 0.35000")));
        // Modes 4 to 6 drop the valve header.
        EXPECT_EQ(Shared.Report_Text.contains(QStringLiteral("Bore = ")), c.mode < 4);
        // The box shows the report without its line-end markers.
        EXPECT_TRUE(Report_Box_Text(w().Text78).contains(QStringLiteral("       I  N  T  A  K  E^")));
        // The text a user sees has lost the caret, while the text read back through
        // Report_Box_Text just above still has it.
        EXPECT_TRUE(w().Text78->toPlainText().contains(QStringLiteral("       I  N  T  A  K  E")));
        EXPECT_FALSE(w().Text78->toPlainText().contains(QStringLiteral("       I  N  T  A  K  E^")));
        EXPECT_EQ(Shared.Degree_Axis, 0);
    }
}

TEST_F(Analysis_Window, AdvanceAndLobeSeparationPlaceTheProfiles) {
    // Text91 moves both profiles the same way, and Text92 moves them apart: it is taken off the
    // intake's start and added to the exhaust's.
    type({{"Text91", "4"}, {"Text92", "2"}});
    Run(w().Command71[1]);
    const QStringList l = Report_Lines();
    // The first point of each section: intake at -(120 + 4 - 2), exhaust at -(340 + 4 + 2).
    const int intake = int(l.indexOf(QStringLiteral("Lift     Lift   Angle _")));
    ASSERT_GE(intake, 0);
    EXPECT_TRUE(l[intake + 1].endsWith(QStringLiteral("-122.0"))) << l[intake + 1].toStdString();
    // The search starts one line further on, since both sections have the same heading and it
    // would otherwise find the intake's again.
    const int exhaust = int(l.indexOf(QStringLiteral("Lift     Lift   Angle _"), intake + 1));
    ASSERT_GT(exhaust, intake);
    EXPECT_TRUE(l[exhaust + 1].endsWith(QStringLiteral("-346.0"))) << l[exhaust + 1].toStdString();
    // The offset that remains after the run is the intake's, 120 + 4 - 2, although the exhaust
    // section comes later in the report.
    EXPECT_DOUBLE_EQ(w().Profile_Offset, 122);
}

TEST_F(Analysis_Window, PistonTravelKindAnalysesTheProfileInMemory) {
    // This first run puts the fixture's profile in memory. The second run below gets no queued
    // answer and has to work from that profile.
    Run(w().Command71[0]);
    const int before = Shown_Dialogs();
    w().Option6[Kind_Piston_Travel]->setChecked(true);
    w().Command71[0]->Press();
    w().Command53->Press();
    EXPECT_EQ(Shown_Dialogs(), before);  // no file dialog this time
    EXPECT_TRUE(Shared.Report_Text.contains(QStringLiteral("         Max Lobe Lift 0.35000")));
}

TEST_F(Analysis_Window, CheckpointSort) {
    // Two values are out of place, 0.500 near the front and 0.010 in the fifteenth box, and one
    // text is no number. Sorted, 0.010 moves to index 3 and 0.500 to index 14, while 0.350 stays
    // at 11.
    const char* texts[28] = {"0.000", "0.500", "0.006", "abc",   "0.040", "0.050", "0.100", "0.150", "0.200", "0.250",
                             "0.300", "0.350", "0.400", "0.450", "0.010", "0.550", "0.600", "0.650", "0.700", "0.750",
                             "0.800", "0.850", "0.900", "0.950", "1.000", "1.050", "1.100", "1.150"};
    for (int i = 0; i < 28; ++i) w().Text113[size_t(i)]->Set_Text(QString::fromLatin1(texts[i]));
    press("Command87");
    // Command87 opens the frame with the checkpoints and Command92 closes it. The order of the
    // boxes is checked after both.
    EXPECT_TRUE(w().Frame17->isVisibleTo(&w()));
    press("Command92");
    EXPECT_FALSE(w().Frame17->isVisibleTo(&w()));
    EXPECT_EQ(w().Text113[0]->Text(), QStringLiteral("0.000"));
    EXPECT_EQ(w().Text113[1]->Text(), QStringLiteral("abc"));  // no number counts as 0
    // 0.006 keeps index 2 because two entries count as 0, "0.000" and "abc", and fill the places
    // before it. Those two also keep the order they were typed in.
    EXPECT_EQ(w().Text113[2]->Text(), QStringLiteral("0.006"));
    EXPECT_EQ(w().Text113[3]->Text(), QStringLiteral("0.010"));
    EXPECT_EQ(w().Text113[11]->Text(), QStringLiteral("0.350"));
    EXPECT_EQ(w().Text113[14]->Text(), QStringLiteral("0.500"));
    QStringList once;
    for (rt::TextBox* b : w().Text113) once << b->Text();
    // Sorting a sorted list must change nothing. With "0.000" and "abc" equal as numbers, a sort
    // that swapped equal entries would show up here.
    press("Command87");
    press("Command92");
    QStringList twice;
    for (rt::TextBox* b : w().Text113) twice << b->Text();
    EXPECT_EQ(once, twice);
}

TEST_F(Analysis_Window, NewLiftGraph) {
    w().Option6[Kind_Lift]->setChecked(true);
    press("Command67");
    EXPECT_EQ(w().Graph_Request, 51);
    EXPECT_TRUE(w().Frame9->isVisibleTo(&w()));
    rt::Script().Answer(Fixture());
    w().Command53->Press();
    // The largest lobe lift, 0.35, times the rocker ratio 1.5 is 0.525. In hundredths that is 52
    // after rounding down, and 2 more make the top 0.54.
    EXPECT_DOUBLE_EQ(Shared.Graph_YHigh, 0.54);
    EXPECT_DOUBLE_EQ(Shared.Graph_YLow, 0);
    EXPECT_DOUBLE_EQ(Shared.Graph_XLow, -280);
    EXPECT_DOUBLE_EQ(Shared.Graph_XHigh, 280);
    // The intake curve is the graph's green; the exhaust takes the first colour of the cycle.
    EXPECT_EQ(Shared.Curve_Count, 1);
    EXPECT_EQ(Shared.Curve_Legend,
              QStringLiteral("Exhaust - Rocker Arm Ratio = 1.5 - Valve Open = 340.0 BBDC - Valve Lash = 0.03  ") +
                  QString::fromLatin1(Curve_Cycle(0).Name));
    EXPECT_TRUE(rt::the<Form8>().isVisible());
    // A graph run shows the grapher in place of the report, so the report box is hidden.
    EXPECT_FALSE(w().Text78->isVisibleTo(&w()));
    // The request is used up by the run. If it stayed set, the next report run would draw a graph
    // as well.
    EXPECT_EQ(w().Graph_Request, 0);
    EXPECT_EQ(Shared.Degree_Axis, 0);

    // "Graph Plus": two more curves, the axes as they were.
    w().Command68->Press();
    // "Graph Plus" asks for a lift file again, so it needs an answer of its own.
    rt::Script().Answer(Fixture());
    w().Command53->Press();
    // One curve was counted before, and both the intake and the exhaust count here, unlike on a
    // new graph, where the green intake is left out.
    EXPECT_EQ(Shared.Curve_Count, 3);
    EXPECT_DOUBLE_EQ(Shared.Graph_YHigh, 0.54);
    EXPECT_DOUBLE_EQ(Shared.Graph_XLow, -280);
}

// The zoom scales both axes. The half width is 360 degrees with the wide window and 280 without,
// so 0.50 wide gives 180, 0.25 gives 70 and 0.05 gives 14. The tops shrink alike: 0.54 becomes
// 0.27, 3.26 becomes 0.815, and 1 becomes 0.05.
TEST_F(Analysis_Window, ZoomAndWideWindow) {
    struct Case {
        const char* zoom;
        bool wide;
        int kind;
        double low, high, top;
        bool reads;  // whether the kind reads a cam-lift file
    };
    const Case cases[] = {
        {"0.50", true, Kind_Lift, -180, 180, 0.27, true},
        {"0.25", false, Kind_Piston_Travel, -70, 70, (std::floor(3.25 * 100) + 1) / 100 * 0.25, false},
        {"0.05", false, Kind_Curtain_DC, -14, 14, 0.05, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        w().Combo4->setCurrentIndex(w().Combo4->findText(QString::fromLatin1(c.zoom)));
        // Setting the index from code is not a user's click, so the handler is called directly to
        // pass the zoom on before the graph is requested.
        w().Combo4_Click();
        w().Check1[8]->setChecked(c.wide);
        w().Option6[size_t(c.kind)]->setChecked(true);
        press("Command67");
        // Piston travel opens no file dialog, so a queued answer would not be used up by its run.
        if (c.reads) rt::Script().Answer(Fixture());
        w().Command53->Press();
        EXPECT_DOUBLE_EQ(Shared.Graph_XLow, c.low);
        EXPECT_DOUBLE_EQ(Shared.Graph_XHigh, c.high);
        EXPECT_NEAR(Shared.Graph_YHigh, c.top, 1e-12);
    }
}

TEST_F(Analysis_Window, PistonTravelGraphNamesTheEngineEachTime) {
    Shared.Graph_Title = QStringLiteral("Cam");
    w().Option6[Kind_Piston_Travel]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        press("Command67");
        w().Command53->Press();
    }
    // The engine text is appended to the title the graph already has, so two runs leave it there
    // twice.
    EXPECT_EQ(Shared.Graph_Title.count(QStringLiteral(" - Bore = 4.0  Stroke = 3.25")), 2);
}

TEST_F(Analysis_Window, EveryKindDrawsAsGraphAndGraphPlus) {
    // A profile in memory first, for the kinds that read no file.
    Run(w().Command71[0]);
    for (int kind = 0; kind < Graph_Kind_Count; ++kind) {
        SCOPED_TRACE(kind);
        // Piston travel and the kinds that can only be added to a graph work from the profile in
        // memory. The flag decides both whether an answer is queued and how many curves to expect.
        const bool reads = kind != Kind_Piston_Travel && !Plus_Only(kind);
        w().Option6[size_t(kind)]->setChecked(true);
        // Kinds that can only be added skip the new graph and go straight to "Graph Plus", drawing
        // on whatever graph the loop has left.
        if (!Plus_Only(kind)) {
            press("Command67");
            if (reads) rt::Script().Answer(Fixture());
            w().Command53->Press();
            // The valve kinds leave the exhaust curve counted; piston travel none.
            EXPECT_EQ(Shared.Curve_Count, reads ? 1 : 0);
            EXPECT_GT(Shared.Graph_YHigh, 0);
            EXPECT_TRUE(std::isfinite(Shared.Graph_YScale));
        }
        const int before = Shared.Curve_Count;
        const double top = Shared.Graph_YHigh;
        press("Command68");
        if (reads) rt::Script().Answer(Fixture());
        w().Command53->Press();
        // Kinds that read a file add an intake and an exhaust curve. Of the others, piston travel
        // and piston flow add one curve and the rest two.
        const int added = reads ? 2 : kind == Kind_Piston_Travel || kind == Kind_Piston_Flow ? 1 : 2;
        EXPECT_EQ(Shared.Curve_Count, before + added);
        EXPECT_DOUBLE_EQ(Shared.Graph_YHigh, top);
        EXPECT_EQ(w().Graph_Request, 0);
        EXPECT_EQ(Shared.Degree_Axis, 0);
        EXPECT_TRUE(rt::the<Form8>().isVisible());
    }
}

TEST_F(Analysis_Window, GraphServedByACamOnlyRunNamesNoEngine) {
    // "Graph", then "Just Cam Spec2": the run of mode 4 starts its report afresh.
    w().Option6[Kind_Time_Area]->setChecked(true);
    // The graph request is set first and stays pending when the next button changes the mode.
    // Command53 then serves both, a mode 4 run and a graph.
    press("Command67");
    w().Command111[1]->Press();
    rt::Script().Answer(Fixture());
    w().Command53->Press();
    EXPECT_TRUE(Shared.Graph_Title.startsWith(QStringLiteral("sine_lobe.cmm")));
    EXPECT_FALSE(Shared.Graph_Title.contains(QStringLiteral("Bore")));
    EXPECT_TRUE(rt::the<Form8>().isVisible());
}

TEST_F(Analysis_Window, PistonOverlaysThroughTheDisplacementWindow) {
    w().Option6[Kind_Lift]->setChecked(true);
    press("Command67");
    rt::Script().Answer(Fixture());
    w().Command53->Press();
    // The counts below build on this one curve: 1 + 2 = 3 after velocity, 4 after flow, 6 after
    // acceleration.
    ASSERT_EQ(Shared.Curve_Count, 1);
    struct Case {
        int kind;
        int added;
    };
    const Case cases[] = {{Kind_Piston_Velocity, 2}, {Kind_Piston_Flow, 1}, {Kind_Piston_Acceleration, 2}};
    int count = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        w().Option6[size_t(c.kind)]->setChecked(true);
        press("Command68");
        const int dialogs = Shown_Dialogs();
        w().Command53->Press();
        EXPECT_EQ(Shown_Dialogs(), dialogs);  // the profile in memory, no file asked for
        count += c.added;
        EXPECT_EQ(Shared.Curve_Count, count);
        EXPECT_DOUBLE_EQ(Shared.Graph_YHigh, 0.54);
    }
    // The overlays go through the displacement window, so its boxes must now hold the engine's
    // figures, bore and stroke among them.
    Form1& f = rt::the<Form1>();
    EXPECT_EQ(f.Text1->Text(), QStringLiteral("4.0"));
    EXPECT_EQ(f.Text3->Text(), QStringLiteral("3.25"));
    EXPECT_EQ(f.Text4->Text(), QStringLiteral("5.7"));
    EXPECT_EQ(f.Text5->Text(), QStringLiteral("6500"));
    EXPECT_TRUE(f.Option1_Element(0)->isChecked());
    EXPECT_EQ(Shared.Piston_Graph_Type, 1);
}

TEST_F(Analysis_Window, PlusOnlyKindOnANewGraphAddsItsCurves) {
    w().Option6[Kind_Lift]->setChecked(true);
    press("Command67");
    rt::Script().Answer(Fixture());
    w().Command53->Press();
    w().Option6[Kind_Piston_Velocity]->setChecked(true);
    press("Command67");  // "Graph", not "Graph Plus"
    w().Command53->Press();
    // The kind cannot start a graph, so "Graph" acts like "Graph Plus" here: the lift graph's one
    // curve stays and two are added.
    EXPECT_EQ(Shared.Curve_Count, 3);
    EXPECT_DOUBLE_EQ(Shared.Graph_YHigh, 0.54);  // the graph shown keeps its range
}

TEST_F(Analysis_Window, AccelerationKindInAReportDrawsNothing) {
    // Set to 0 first, so that the 1 expected below can come from nothing but this run.
    Shared.Piston_Graph_Type = 0;
    w().Option6[Kind_Piston_Acceleration]->setChecked(true);
    w().Command71[0]->Press();  // a report run: this kind analyses the profile in memory
    w().Command53->Press();
    EXPECT_EQ(Shared.Piston_Graph_Type, 1);
    EXPECT_FALSE(rt::the<Form8>().isVisible());
    EXPECT_TRUE(w().Text78->isVisibleTo(&w()));
}

// Command52 runs at once, without Command53, but still finds the request left by "Graph". The
// pending request decides that the grapher is shown and not the report box.
TEST_F(Analysis_Window, GraphThenPortTimeAreaShowsTheGrapher) {
    press("Command67");
    press("Command52");
    EXPECT_TRUE(rt::the<Form8>().isVisible());
    EXPECT_FALSE(w().Text78->isVisibleTo(&w()));
    EXPECT_EQ(w().Graph_Request, 0);
}

// A lift file chosen at "&Done" and refused ends the run with the reader's own
// messages: no report or graph of the profile read before (nor its "C1 File"
// header) is shown as if it were the chosen file's, and the report, the graph and
// the profile stay as they were. A cancelled dialog runs on the profile held.
TEST_F(Analysis_Window, ALiftFileChosenAndRefusedEndsTheRunWithTheRefusal) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Writes one lift file and returns its path. The QFile closes when the lambda returns, so the
    // bytes are on disk before the window reads them.
    const auto file = [&dir](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        // Must be an EXPECT: a fatal assertion needs a function returning void, and this lambda
        // returns the path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    const QString missing = dir.filePath(QStringLiteral("missing.cmm"));
    const QString no_intake = file("no_intake.cmm", "every x degrees = 2\r\nexhaust\r\n0.1\r\n0.2\r\n");
    const QString junk = file("junk.cmm", "every x degrees = 2\r\nintake\r\n0.1\r\njunk\r\n");
    const QString problem = QStringLiteral("Problem Reading Lift File -- May Not have all needed Information\r\n\r\n");
    struct Refusal {
        QString path;
        QStringList messages;  // the reader's, and nothing else
    };
    // One file that cannot be opened, one with an exhaust but no intake section, and one whose
    // fourth line is no number. For the last, the reader names the line and still reports how many
    // records it read.
    const Refusal refusals[] = {
        {missing, {problem + missing + "\r\nThe File could not be Opened -- No such file or directory"}},
        {no_intake, {QStringLiteral("NO Intake Lift Infomation Found!!!")}},
        {junk, {problem + "Line 4: junk", QStringLiteral("4 Records Read")}},
    };
    struct Run_Kind {
        const char* name;
        int index;  // 0: "Port Time Area 2", 1: "Just Cam Spec2" (its report starts afresh), 2: "Graph"
    };
    const Run_Kind runs[] = {{"PortTimeArea2", 0}, {"JustCamSpec2", 1}, {"Graph", 2}};
    // Three ways to run times three refused files, nine rounds in the same window, so every round
    // has to put back what it changed.
    for (const Run_Kind& run : runs) {
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(std::string(run.name) + " " + r.path.toStdString());
            const auto press_run = [&] {
                if (run.index == 0) w().Command71[0]->Press();
                else if (run.index == 1) w().Command111[1]->Press();
                else press("Command67");
            };
            // A run of the fixture first: its report, graph and profile.
            w().Option6[Kind_Lift]->setChecked(true);
            press_run();
            // Started afresh before the run, so that the messages checked afterwards belong to
            // this run alone.
            rt::Script().Start();
            rt::Script().Answer(Fixture());
            w().Command53->Press();
            ASSERT_EQ(rt::Script().Messages().size(), 1);
            ASSERT_TRUE(rt::Script().Messages()[0].endsWith(QStringLiteral(" Records Read")));
            // After a graph run the grapher is open. Hidden here, it can be visible later only if
            // the refused run showed it.
            rt::the<Form8>().hide();
            // A run of the same profile now would give another report.
            type({{"Text91", "4"}});
            // The state before the refused run. Text91 was changed just above, so a report
            // recalculated from the old profile would differ from this copy.
            const QString report = Shared.Report_Text;
            const QString shown = Report_Box_Text(w().Text78);
            const bool report_visible = w().Text78->isVisibleTo(&w());
            const int curves = Shared.Curve_Count;
            const QString title = Shared.Graph_Title;
            const int intake = cam::Lift_Store().Intake_Lift_Count;
            const double step = cam::Lift_Store().Lift_Step;

            press_run();
            rt::Script().Start();
            rt::Script().Answer(r.path);
            w().Command53->Press();
            EXPECT_EQ(rt::Script().Messages(), r.messages);
            EXPECT_EQ(Shared.Report_Text, report);
            EXPECT_FALSE(Shared.Report_Text.contains(QStringLiteral("C1 File - Header Information")));
            EXPECT_EQ(Report_Box_Text(w().Text78), shown);
            EXPECT_EQ(w().Text78->isVisibleTo(&w()), report_visible);
            EXPECT_FALSE(rt::the<Form8>().isVisible());
            EXPECT_EQ(Shared.Curve_Count, curves);
            EXPECT_EQ(Shared.Graph_Title, title);
            EXPECT_EQ(cam::Lift_Store().Intake_Lift_Count, intake);
            EXPECT_EQ(cam::Lift_Store().Lift_Step, step);
            // A refused run also has to drop the graph request, or the next report run would still
            // draw a graph.
            EXPECT_EQ(w().Graph_Request, 0);
            EXPECT_EQ(Shared.Degree_Axis, 0);
            EXPECT_FALSE(w().Frame9->isVisibleTo(&w()));
            EXPECT_NE(w().cursor().shape(), Qt::WaitCursor);
            // Back to 0, so that the next round's fixture run starts unadvanced and typing 4
            // changes something again.
            w().Text91->Set_Text(QStringLiteral("0"));
        }
    }

    // No file chosen: the run goes on with the profile held, now advanced by 6 degrees.
    type({{"Text91", "4"}});
    Run(w().Command71[1]);
    const QString before = Shared.Report_Text;
    type({{"Text91", "6"}});
    w().Command71[1]->Press();
    // No answer is queued after this start, so the file dialog counts as cancelled.
    rt::Script().Start();
    w().Command53->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList{QStringLiteral("No Lift File Selected")});
    EXPECT_NE(Shared.Report_Text, before);
    const QStringList l = Report_Lines();
    const int first = int(l.indexOf(QStringLiteral("Lift     Lift   Angle _")));
    ASSERT_GE(first, 0);
    // The start of 120 degrees plus the new advance of 6. With the old advance of 4 the line would
    // end in -124.0.
    EXPECT_TRUE(l[first + 1].endsWith(QStringLiteral("-126.0"))) << l[first + 1].toStdString();
    EXPECT_TRUE(w().Text78->isVisibleTo(&w()));
}

TEST_F(Analysis_Window, CalculateFillsTheTimePortAreas) {
    // A row with a duration but no lift has no time-area: the press says what to
    // change and shows no row.
    const QString lift = w().Tables().Text58[3]->Text();
    // An empty lift in this one row must hold back the results of all 32 rows, not just its own.
    w().Tables().Text58[3]->Set_Text(QString());
    rt::Script().Start();
    press("Command46");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"RPM, Bore, Stroke and the Intake and Exhaust Valve Sizes must be greater than 0, and each "
                          "row's Lift and Duration not less than 0"});
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(w().Tables().Text60[size_t(i)]->Text().isEmpty()) << i;
    // Every row with both figures.
    w().Tables().Text58[3]->Set_Text(lift);
    press("Command46");
    EXPECT_EQ(w().Tables().Text60[15]->Text(), QStringLiteral("5.24897"));
    EXPECT_EQ(w().Tables().Text61[15]->Text(), QStringLiteral("0.007843"));
    EXPECT_EQ(w().Tables().Text60[10]->Text(), QStringLiteral("36.74278"));
    EXPECT_EQ(w().Tables().Text60[26]->Text(), QStringLiteral("31.18199"));
    EXPECT_EQ(w().Tables().Text61[26]->Text(), QStringLiteral("0.046592"));
    EXPECT_FALSE(w().Tables().Text60[3]->Text().isEmpty());
    EXPECT_FALSE(w().Tables().Text61[3]->Text().isEmpty());
    // With a 0 in Text66 the press must also clear the figures the press before it filled in, so
    // no old result stays on screen.
    type({{"Text66", "0"}});
    press("Command46");
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(w().Tables().Text60[size_t(i)]->Text().isEmpty()) << i;
    Expect_No_Bad_Number();
}

// Text that is no number must neither count as 0 nor stop the calculation. The two outputs of a
// row that depends on the box must stay exactly as the first press gave them.
TEST_F(Analysis_Window, CalculateWithABoxThatHoldsNoNumberUsesTheValueHeld) {
    press("Command46");  // the values held: the boxes as they stand
    const struct {
        const char* box;
        int row;  // a row the box enters
    } cases[] = {{"Text42", 15}, {"Text45", 26}, {"Text62", 10}, {"Text63", 26},
                 {"Text64", 15}, {"Text65", 26}, {"Text66", 10}};
    for (const auto& c : cases) {
        const QString area = w().Tables().Text60[size_t(c.row)]->Text();
        const QString per_cc = w().Tables().Text61[size_t(c.row)]->Text();
        const QString typed = text(c.box);
        type({{c.box, "abc"}});
        press("Command46");
        for (int i = 0; i < 32; ++i)
            EXPECT_FALSE(w().Tables().Text60[size_t(i)]->Text().isEmpty()) << c.box << " " << i;
        EXPECT_EQ(w().Tables().Text60[size_t(c.row)]->Text(), area) << c.box;
        EXPECT_EQ(w().Tables().Text61[size_t(c.row)]->Text(), per_cc) << c.box;
        // Put back before the next case, so that a single box is wrong at a time.
        box(c.box)->Set_Text(typed);
    }
    EXPECT_EQ(w().Tables().Text60[15]->Text(), QStringLiteral("5.24897"));
    // A bore or stroke of 0 leaves every row empty.
    for (const char* name : {"Text64", "Text65"}) {
        const QString typed = text(name);
        type({{name, "0"}});
        press("Command46");
        for (int i = 0; i < 32; ++i) EXPECT_TRUE(w().Tables().Text61[size_t(i)]->Text().isEmpty()) << name << " " << i;
        box(name)->Set_Text(typed);
    }
}

TEST(Analysis_Graph, YTopsOfTheKinds) {
    Y_Top_Input in;
    in.Intake_Profile = {0, 0.35, 0.1};
    in.Exhaust_Profile = {0, 0.4};
    in.Rocker_Ratio = 1.5;
    in.Valve_Dia = 2;
    in.Valves = 1;
    // At this speed the crank turns 6 * RPM = 1000 degrees a second, so the one-degree step lasts
    // a millisecond and the time-area top has the same number as the area.
    in.RPM = 1000.0 / 6;
    in.Lift_Step = 1;
    in.Cylinder_Volume = 10;
    in.Stroke = 3.25;
    in.Clearance = 0.1;
    // Peak intake curtain area: lift 0.35 * 1.5 = 0.525 times the circumference 2 * Pi, turned
    // from square inches into square centimetres by 6.4516. That is about 21.28, so the time-area
    // top is 21.29, and per volume of 10 it is 2.129.
    const double A = 0.35 * 1.5 * 2 * Pi * 6.4516;
    const struct {
        int kind;
        double top;
    } cases[] = {
        {Kind_Flow, 10},  // no flows
        {Kind_Lift, (std::floor(0.4 * 1.5 * 100) + 2) / 100},
        {Kind_Curtain_DC, 1},
        {Kind_Curtain_Area, (std::floor(0.35 * 1.5 * 2 * Pi * 100) + 2) / 100},
        {Kind_Time_Area, (std::floor(A * 100) + 1) / 100},
        {Kind_Time_Area_CC, (std::floor(A / 10 * 1000) + 1) / 1000},
        {Kind_Lift_Vertical, 0.54},
        {Kind_Piston_Travel, 3.36},
        {Kind_Piston_Flow, 0},
        {Kind_Curtain_Velocity, 400},
    };
    for (const auto& c : cases) EXPECT_NEAR(Graph_Y_Top(c.kind, in), c.top, 1e-9) << c.kind;
    // The flow top is the next ten above the largest flow: 437 gives 440, just as no flow at all
    // gave 10 above.
    in.Intake_Flows[0] = 437;
    EXPECT_DOUBLE_EQ(Graph_Y_Top(Kind_Flow, in), 440);
}

TEST(Analysis_Graph, PistonStepsAndTitles) {
    const struct {
        double high, step;
    } steps[] = {{14, 0.005}, {56, 0.01}, {70, 0.025}, {128, 0.05}, {280, 0.1}, {360, 0.1}};
    // The wider the half range of the graph, the coarser the step of the piston curve, from 0.005
    // at 14 degrees to 0.1 at 280 and beyond.
    for (const auto& s : steps) EXPECT_DOUBLE_EQ(Piston_Curve_Step(s.high), s.step) << s.high;
    const QString legend = Intake_Legend(Kind_Lift, 1.5, 120, 0.024, 0);
    EXPECT_EQ(Green_Title(legend),
              QStringLiteral("Intake - Rocker Arm Ratio = 1.5 - Valve Open = 120.0 BTDC - Valve Lash = 0.024  Green"));
    // Piston travel has no valve figures to name, so its legend is empty and just the two spaces
    // and the colour remain.
    EXPECT_EQ(Green_Title(Intake_Legend(Kind_Piston_Travel, 1.5, 120, 0.024, 0)), QStringLiteral("  Green"));
    // A last argument other than 0 adds the A/R part. The text ends in two spaces because the
    // colour's name is appended to it.
    EXPECT_EQ(Exhaust_Legend(1.5, 340, 0.03, 2.5),
              QStringLiteral("Exhaust - Rocker Arm Ratio = 1.5 - Valve Open = 340.0 BBDC - Valve Lash = 0.03  A/R = 2.5  "));
}

TEST(Analysis_Graph, CurtainPointsStartOnlyWithAValue) {
    Point p;
    p.Supplied_Flow = 100;
    p.Curtain_Area = 0;
    EXPECT_FALSE(Graph_Point_Y(Kind_Curtain_Velocity, p, 1, 1).has_value());
    // The last argument is the area this kind divides by, and 0 gives no point instead of an
    // infinite velocity.
    EXPECT_FALSE(Graph_Point_Y(Kind_MCSA_Velocity, p, 1, 0).has_value());
    // A flow of 100 through an area of 2 gives 100 * 144 / 60 / 2 = 120, that is cubic feet a
    // minute over square inches turned into feet a second.
    EXPECT_DOUBLE_EQ(*Graph_Point_Y(Kind_Throat_Velocity, p, 2, 1), 120);
    EXPECT_FALSE(Graph_Point_Y(Kind_Piston_Travel, p, 1, 1).has_value());
}

}  // namespace analysis_window_test
}  // namespace
