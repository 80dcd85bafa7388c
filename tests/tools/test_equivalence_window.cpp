// The equivalence-chart window: buttons, chart box, showing, printing and closing a chart.
#include <QApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <Qt>
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "runtime/printer.h"
#include "test_support.h"
#include "tools/equivalence_window.h"

namespace {

const QString Trailer = "~\r\nTORVEL Version: 4.10.3 -- \r\n\r\nVersion: 4.10.3 -- May 09, 2026\r\n";

class Equivalence_Window : public Fresh_Program {
protected:
    // The fixture owns the recorder and the runtime gets its address, so TearDown takes the
    // pointer back while the recorder still exists.
    rt::Recording_Printer rec;
    void SetUp() override {
        Fresh_Program::SetUp();
        Shared.Report_Trailer = Trailer;
        rt::Set_Test_Printer(&rec);
        rec.Set_Orientation(rt::Orientation_Portrait);
    }
    void TearDown() override {
        rt::Set_Test_Printer(nullptr);
        Fresh_Program::TearDown();
    }
    // Asks for the form at each call instead of keeping a reference, because the last test unloads
    // the form and the next call has to reach the new one.
    Form10& w() { return rt::the<Form10>(); }
    // The printed Courier lines of a page (1-based; 0: all pages).
    QStringList Printed(int page = 0) const {
        QStringList out;
        for (const auto& t : rec.Texts(page))
            if (t.font == "Courier") out << t.text;
        return out;
    }
    // Gives the weight of the first text equal to the whole string. A text that was not printed
    // gives false too, so a false result does not prove the line is on the page.
    bool Printed_Bold(const QString& text) const {
        for (const auto& t : rec.Texts())
            if (t.text == text) return t.bold;
        return false;
    }
};

TEST_F(Equivalence_Window, ButtonsAndChartBox) {
    Form10& f = w();
    EXPECT_EQ(f.windowTitle(), "Equivalence Charts");
    EXPECT_EQ(f.Screenshot_Name, "EquivalenceCharts");
    for (int n = 1; n <= 32; ++n) ASSERT_NE(f.Command[n], nullptr) << n;
    EXPECT_EQ(f.Command[7]->Caption(), "Decimal  Inches ---> Metric (MM)");
    EXPECT_EQ(f.Command[32]->Caption(), "AN Dash Size");
    EXPECT_EQ(f.Chart_Box_Top(), 30);
    EXPECT_EQ(f.Chart_Box_Height(), 7900);
    EXPECT_TRUE(f.Text38->isHidden());
    EXPECT_FALSE(f.Tables.Chart_Rule.isEmpty());  // the tables are built at load
}

TEST_F(Equivalence_Window, EveryButtonShowsItsChart) {
    w().Show();
    for (int n = 1; n <= 32; ++n) {
        w().Command[n]->Press();
        ASSERT_TRUE(w().Text38->isVisible()) << n;
        // The report is compared rather than the box, because the box drops the markers that
        // Chart_Text and the trailer carry.
        const QString expected = QString(15, ' ') + "Please press , To Print this Chart\r\n\r\n" +
                                 charts::Chart_Text(n, w().Tables) + Trailer;
        EXPECT_EQ(Shared.Report_Text, expected) << n;
        // Closing the box here means the visibility check of the next round tests that round's
        // button.
        QTest::keyClick(w().Text38, 'q');
        EXPECT_TRUE(w().Text38->isHidden()) << n;
    }
    EXPECT_TRUE(rt::Script().shown.empty());
    EXPECT_EQ(rec.Jobs_Started, 0);
}

TEST_F(Equivalence_Window, MarkersAreRemovedOnScreenOnly) {
    w().Show();
    w().Command[4]->Press();
    // A CR LF or a lone LF counts as one break, so the indexes below hold for either: 0 the
    // instruction, 2 the title, 3 the emptied marker line, 5 the rule.
    const QStringList screen = w().Text38->Text().split(QRegularExpression("\r\n|\n"));
    EXPECT_EQ(screen[0], QString(15, ' ') + "Please press , To Print this Chart");
    EXPECT_EQ(screen[2], QString(28, ' ') + "Decimal to Metric Chart");
    EXPECT_EQ(screen[3], "");  // the "_" line under the title
    // The rule line loses its last underscore.
    EXPECT_EQ(screen[5], "      _______________|_________________|_________________|_________________");
    EXPECT_TRUE(Shared.Report_Text.contains("|__________________\r\n"));
    EXPECT_FALSE(w().Text38->Text().contains('~'));
}

TEST_F(Equivalence_Window, CommaPrintsWithHeadingsOnEveryPage) {
    w().Show();
    w().Command[30]->Press();  // 175 lines: more than one page
    QTest::keyClick(w().Text38, ',');
    EXPECT_EQ(rec.Jobs_Ended, 1);
    EXPECT_TRUE(w().Text38->isHidden());
    ASSERT_GE(rec.Page_Count(), 2);
    for (int page : {1, 2}) {
        // The title, the column headings and the rule (without its marker) head every page.
        const QStringList lines = Printed(page);
        // indexOf compares whole lines, leading blanks included, so a title or rule printed with
        // its marker would give -1.
        const int title = int(lines.indexOf(QString(14, ' ') + "All Drill Size Chart"));
        const int rule = int(lines.indexOf(QString(8, ' ') + QString(33, '_')));
        ASSERT_GE(title, 0) << page;
        EXPECT_LE(title, 1) << page;
        EXPECT_EQ(rule, title + 3) << page;
        EXPECT_EQ(lines[title + 1], QString(19, ' ') + "Size            Size") << page;
    }
    EXPECT_TRUE(Printed_Bold(QString(14, ' ') + "All Drill Size Chart"));
    // The instruction line is never printed; printing stops at the version line.
    EXPECT_FALSE(Printed().join('\n').contains("Please press"));
    EXPECT_FALSE(Printed().join('\n').contains("Version: 4.10.3 -- May"));
    // A row of the body, one inch as 25.4 mm, shows that the rows are printed and not just the
    // headings.
    EXPECT_TRUE(Printed().contains("           1      1.000000     25.400000"));
}

TEST_F(Equivalence_Window, CommaPrintsTheChartAsGivenWhateverReportCameSince) {
    w().Show();
    w().Command[19]->Press();
    // Replaces the shared report while the chart is open. If the comma read Shared.Report_Text at
    // print time, this line would be printed and the pipe tap title would be missing.
    Shared.Report_Text = "Another report_\r\n";
    QTest::keyClick(w().Text38, ',');
    EXPECT_TRUE(Printed().contains(QString(11, ' ') + "Pipe Tap to Drill Size Chart"));
    EXPECT_FALSE(Printed().contains("Another report"));
}

TEST_F(Equivalence_Window, SlashPrintsTheEditsAndDotOnlyCloses) {
    w().Show();
    w().Command[32]->Press();
    QString edited = w().Text38->Text();
    // Changes one size in the box alone; -99 can reach the printer just by way of the box's text.
    edited.replace("-72  |", "-99  |");
    w().Text38->Set_Text(edited);
    QTest::keyClick(w().Text38, '/');
    EXPECT_EQ(rec.Jobs_Ended, 1);
    EXPECT_TRUE(Printed().join('\n').contains("-99  |"));
    EXPECT_FALSE(Printed_Bold(QString(16, ' ') + "AN Dash Size Chart"));  // no markers: plain text
    EXPECT_TRUE(w().Text38->isHidden());

    // Empties the recorder and restarts the script, so that the counts below belong to the dot key
    // and not to the slash print before it.
    rec.Clear();
    rt::Script().Start();
    w().Command[32]->Press();
    QTest::keyClick(w().Text38, '.');
    EXPECT_TRUE(w().Text38->isHidden());
    EXPECT_EQ(rec.Jobs_Started, 0);
    EXPECT_TRUE(rt::Script().shown.empty());  // no save dialog, no file
}

TEST_F(Equivalence_Window, AltJTakesAScreenshotWithTheChartOpen) {
    QString taken;
    // The handler holds a reference to the local string, so it is removed below before the string
    // goes out of scope.
    rt::Screenshot_Handler() = [&taken](rt::Form& f) { taken = f.Screenshot_Name; };
    w().Show();
    // Qt matches window shortcuts in the active window, and no user is there to click this one.
    QApplication::setActiveWindow(&w());
    w().Command[31]->Press();
    QTest::keyClick(w().Text38, Qt::Key_J, Qt::AltModifier);
    rt::Screenshot_Handler() = nullptr;
    EXPECT_EQ(taken, "EquivalenceCharts");
    EXPECT_TRUE(w().Text38->isVisible());  // Alt+J is no key of the chart box
}

TEST_F(Equivalence_Window, QuitHidesATitleBarCloseRebuildsOnTheNextLoad) {
    Start_Program();
    ASSERT_TRUE(Run_Menu_Command("EQUIV"));
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(Shared.Form_Key, "EquivalenceCharts");
    w().subend->Press();
    EXPECT_FALSE(w().isVisible());
    w().Show();
    w().close();
    // Carries out the unload that the close left pending. Is_Loaded has to be asked before the
    // next w(), since that call loads the form again.
    rt::Flush_Unloaded();
    EXPECT_FALSE(rt::Is_Loaded<Form10>());
    EXPECT_EQ(w().Chart_Box_Top(), 30);
    EXPECT_FALSE(w().Tables.Decimal_To_Metric_Header.isEmpty());
}

}  // namespace
