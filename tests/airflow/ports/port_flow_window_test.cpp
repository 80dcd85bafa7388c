// The "Port Flow / CSA" panel and the single-speed dyno sheet driven through the
// air / fuel window: the report on the worked 6500 rev/min example, saved and
// printed, every graph kind drawn, and the sheet built on the choke header.
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QMouseEvent>
#include <QPointF>
#include <QRegularExpression>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <Qt>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/program.h"
#include "common/number_text.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "runtime/printer.h"
#include "test_support.h"

namespace {

// Fills the boxes of the air / fuel window with one engine, sets options and presses a button, as
// a user would. The results come back by several paths: the text box Text78, the Shared globals,
// members of the window such as Choke and Port_Flow_Mode, the plot image of Form8 and the scripted
// messages. Shared and the window outlive a press, so several checks make sure that a graph or a
// sheet puts back what it changed on its way.
class Port_Flow_Window : public Fresh_Program {
protected:
    // The window is unloaded and the unloading flushed before w() is first called, so that the
    // entries below go into a newly built window. The script starts before anything is typed.
    void SetUp() override {
        Fresh_Program::SetUp();
        Start_Program();
        rt::Unload<Form4>();
        rt::Flush_Unloaded();
        rt::Script().Start();
        // The worked example: bore 4.0, stroke 3.25, rod 5.7, one 2.02 intake and one
        // 1.60 exhaust valve, throats of 2.5 and 1.6 square inches without stems,
        // 6500 rev/min at a VE of 0.85, 280 ft/s, a lift step of 0.025.
        w().Option1[1]->setChecked(true);
        type({{"Text27", "6500"}, {"Text11", ".85"}, {"Text42", "2.02"}, {"Text45", "1.60"}, {"Text62", "1"},
              {"Text63", "1"}, {"Text64", "4.0"}, {"Text65", "3.25"}, {"Text57", "5.7"}, {"Text43", "0"},
              {"Text46", "0"}, {"Text44", "2.5"}, {"Text47", "1.6"}, {"Text83", "280"}, {"Text85", "1.20"}});
    }
    Form4& w() { return rt::the<Form4>(); }
    // Several boxes may carry the same object name; an Index of -1 marks the one that is no
    // element of an array. The name must exist in the window: otherwise the test is marked as
    // failed and null is returned.
    rt::TextBox* box(const char* name) {
        for (rt::TextBox* b : w().findChildren<rt::TextBox*>(QString::fromLatin1(name)))
            if (b->Index == -1) return b;
        ADD_FAILURE() << name;
        return nullptr;
    }
    void type(const std::vector<Box_Text>& inputs) {
        for (const Box_Text& i : inputs) Typed(box(i.box), QString::fromLatin1(i.text));
    }
    // Counts exact matches only. The mask drops the alpha byte, which qRgb sets to 255 and the
    // image may hold differently.
    static int Pixels_Of(QRgb colour) {
        const QImage& img = rt::the<Form8>().Picture1->Image();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
        return n;
    }
};

// The line for a lift of .500, without a line end, because the box ends it with \n, the saved file
// with \r\n and the printer gets it as a text item of its own. The spacing is part of the check.
const char* const Row_500 =
    " .500    5728    6081   150.06   112.13  1.2005   .8970  144.055  168.194  1.2862   .9611   .2475   .3125";

}  // namespace

TEST_F(Port_Flow_Window, ReportShowsSavesAndPrints) {
    QTemporaryDir dir;
    // A child widget of a hidden window does not count as visible, so the isVisible check on
    // Text78 needs this.
    w().Show();
    w().Command57->Press();
    EXPECT_EQ(w().Print_Font_Size, 9);
    EXPECT_TRUE(w().Text78->isVisible());
    const QString shown = w().Text78->Text();
    EXPECT_TRUE(shown.contains("Bore = 4.0")) << "the valve header opens it";
    EXPECT_TRUE(shown.contains("Crank Angle of Max. Piston Velocity = 75.163      Volumetric Efficiency = 0.85\n"));
    EXPECT_TRUE(shown.contains("Minimum Intake Lift = 0.5674      Minimum Exhaust Lift = 0.5344\n"));
    EXPECT_TRUE(shown.contains(QString::fromLatin1(Row_500) + "\n"));
    EXPECT_TRUE(shown.contains("\n .650 ")) << "26 rows, the last at .650";
    EXPECT_FALSE(shown.contains("\n .675 "));
    EXPECT_TRUE(shown.contains("\n200     2.0434     1.4382\n"));
    EXPECT_TRUE(shown.contains("\n  500    .0436    .0411\n"));
    EXPECT_DOUBLE_EQ(Shared.RPM_Max_Horse_Power, 6500);
    // The window keeps the row its loop computed last: 26 steps of 0.025 make a lift of 0.65.
    EXPECT_DOUBLE_EQ(w().Flow_Row.Lift, 0.025 * 26) << "the last row computed";

    const QString file = dir.filePath("ports.txt");
    // The file name has to be waiting in the script before the key is sent, since the key press
    // itself asks for it.
    rt::Script().Answer(file);
    QTest::keyClick(w().Text78, '.');
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file is opened without the Text flag, so the \r of each line end is still there to
    // compare.
    EXPECT_TRUE(saved.readAll().contains(QByteArray(Row_500) + "\r\n"));

    // The recorder is a local object; the test printer is set back to null below, before it goes
    // out of scope.
    rt::Recording_Printer rec;
    rt::Set_Test_Printer(&rec);
    w().Command57->Press();
    QTest::keyClick(w().Text78, ',');
    EXPECT_EQ(rec.Jobs_Ended, 1);
    bool row = false;
    // An item with the row's text sets the flag by its size, so the row has to be found and also
    // be printed at size 9.
    for (const auto& t : rec.Items)
        if (t.kind == rt::Printed_Item::Text && t.text == Row_500) row = t.size == 9;
    EXPECT_TRUE(row);
    rt::Set_Test_Printer(nullptr);

    // The new exhaust logic moves the minimum exhaust lift only.
    w().Option9[1]->setChecked(true);
    w().Command57->Press();
    EXPECT_TRUE(w().Text78->Text().contains("Minimum Intake Lift = 0.5674      Minimum Exhaust Lift = 0.5448\n"));
    QTest::keyClick(w().Text78, 'x');
}

// The twelve kinds are drawn one after another in the same window, so anything one graph fails to
// put back shows up in the checks of the next.
TEST_F(Port_Flow_Window, EveryGraphKindDraws) {
    for (int kind = 0; kind < 12; ++kind) {
        w().Option5[size_t(kind)]->setChecked(true);
        w().Command60->Press();
        // The graph kinds take the modes 2 to 13; the other tests see mode 1 during the circle's
        // computing pass and mode 0 after the dyno sheet.
        EXPECT_EQ(w().Port_Flow_Mode, kind + 2) << kind;
        EXPECT_TRUE(rt::the<Form8>().isVisible()) << kind;
        EXPECT_GT(Pixels_Of(qRgb(0, 255, 0)), 0) << "the green first curve of kind " << kind;
        // The comparison and the || bind before the ?:, so kinds 6 and 7 expect 0 and the other
        // ten expect 6.
        EXPECT_EQ(Shared.Curve_Count, kind == 6 || kind == 7 ? 0 : 6) << kind;
        // Set-up typed \".85\"; the leading zero shows that the box was written again from the
        // number.
        EXPECT_EQ(box("Text11")->Text(), "0.85") << "the VE box restored, kind " << kind;
        EXPECT_DOUBLE_EQ(Shared.Volumetric_Efficiency, 0.85) << kind;
        EXPECT_EQ(Shared.Report_Text, "");
        EXPECT_NE(w().cursor().shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(Shared.Graph_Title2, "") << "the second title row is the shown graph's only";
    // The labels belong to the last kind drawn, 11, and the 280 is the velocity typed into Text83.
    EXPECT_EQ(rt::the<Form8>().Label8->Caption(), "Exhaust CSA @ 280 fps");
    EXPECT_TRUE(rt::Script().shown.empty());
}

// The marks are drawn by extra passes through the same calculation, so this test also pins down
// what those passes leave behind. The minimum intake lift grows in proportion to the speed:
// 0.5673943 at 6500 rev/min becomes about 0.78562 at 9000, the last speed line.
TEST_F(Port_Flow_Window, GraphScaleTitleAndMarks) {
    w().Option5[0]->setChecked(true);
    w().Check1[1]->setChecked(true);  // large grouping
    w().Check1[0]->setChecked(true);  // dots
    w().Check1[2]->setChecked(true);  // circle
    w().Check1[3]->setChecked(true);  // lines
    type({{"Text85", "2"}});
    w().Command60->Press();
    // The 2 typed above is cut to 1.7, and both the box and the axis show the cut value.
    EXPECT_EQ(box("Text85")->Text(), "1.7");
    EXPECT_DOUBLE_EQ(Shared.Graph_XHigh, 1.7);
    EXPECT_EQ(Shared.Graph_Title, "Bore = 4.0 Stroke = 3.25 Rod Length = 5.7 Peak HP RPM = 6500 VE = 1.2 Green");
    EXPECT_EQ(Shared.Curve_Count, 19) << "14 curves of the group, then five speed lines from 14 on";
    EXPECT_GT(Pixels_Of(qRgb(163, 163, 163)), 0) << "circle";
    EXPECT_GT(Pixels_Of(qRgb(255, 0, 255)), 0) << "line at the minimum lift";
    EXPECT_EQ(w().Port_Flow_Mode, 1) << "the circle's computing pass was the last";
    // The lines leave the minimum lifts of RPM + 2500.
    EXPECT_NEAR(w().Choke.Min_Intake_Lift, 0.5673943 * 9000 / 6500, 1e-6);
    EXPECT_EQ(box("Text11")->Text(), "0.85");

    // A lift step of 0 from a hand-edited parameter file: no rows, no curves, at once.
    Shared.Calculate_Every_Lift = 0;
    // Circle and lines are switched off so that only the curves could put anything on the plot.
    w().Check1[2]->setChecked(false);
    w().Check1[3]->setChecked(false);
    w().Command60->Press();
    EXPECT_EQ(Pixels_Of(qRgb(0, 255, 0)), 0);
    EXPECT_EQ(box("Text11")->Text(), "0.85");
    w().Command57->Press();
    // An empty line straight after the headings means that not one lift row was written.
    EXPECT_TRUE(w().Text78->Text().contains("Intake Exhaust  Intake Exhaust\n\n"))
        << "the headings, then the closing tables";
}

TEST_F(Port_Flow_Window, OptionsDescribeTheGraphKinds) {
    w().Show();
    // A move without buttons, sent straight to the option; sendEvent returns after it is handled,
    // so the label can be checked at once.
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w().Option5[10], &e);
    EXPECT_TRUE(w().Label7->isVisible());
    EXPECT_EQ(w().Label7->text(), "Graph Intake Choke CSA on Y-Axis, FPS on X-Axis against VE using USER's fps.");
    EXPECT_EQ(w().Command57->Description,
              "Calculate Intake and Exhaust Choke RPM, CFM @ 28 Inches, CSA @ 300 fps velocity, and Velocity @ User "
              "CSA this uses RPM Max HP, Volumetric Efficiency from left screen.");
}

TEST_F(Port_Flow_Window, SingleSpeedDynoSheet) {
    // Standard air for the correction factors, the user's flows 300 and 210.
    type({{"Text1", "327"}, {"Text2", "6500"}, {"Text4", "0"}, {"Text30", "12.5"}, {"Text10", ".5"},
          {"Text79", "29.92"}, {"Text71", "60"}, {"Text84", "12.5"}, {"Text19", "300"}, {"Text20", "210"}});
    Shared.Number_of_Cylinders = 8;
    w().Check1[7]->setChecked(true);
    w().Show();
    // The second round starts from what the first left in the window, so a value changed in place
    // would make the two sheets differ.
    for (int twice = 0; twice < 2; ++twice) {
        w().Command123->Press();
        EXPECT_TRUE(w().Text78->isVisible());
        const QStringList l = Shared.Report_Text.split("\r\n");
        // The valve header, every line bold and the next one indented.
        const int bore = int(l.indexOf(QRegularExpression("^    Bore = 4\\.0 .*\\^$")));
        // indexOf gives -1 when no line matches; the test has to stop here, as the next check
        // indexes from this line.
        ASSERT_GE(bore, 0) << Shared.Report_Text.toStdString();
        // The wrist pin line stands between the bore line and the valve sizes, hence the step of
        // 2.
        EXPECT_TRUE(l[bore + 2].startsWith("    Intake Valve Size = 2.02")) << l[bore + 2].toStdString();
        EXPECT_TRUE(Shared.Report_Text.contains("    SAE J607 (DTS) Correction Factor = 1.0000^"));
        // The choke lifts of the new exhaust logic; the exhaust one divided on a copy
        // (0.5447730 / 1.03555555), so a second sheet shows the same.
        EXPECT_TRUE(Shared.Report_Text.contains(
            "    Minimum Intake Lift = 0.5674        Minimum Exhaust Lift = 0.5261\r\n"))
            << Shared.Report_Text.toStdString();
        EXPECT_NEAR(w().Choke.Min_Exhaust_Lift, 0.5447730, 1e-6) << "the value the port screens share";
        // The ratio comes from the two flows typed above: 210 / 300 = 0.7000.
        EXPECT_TRUE(Shared.Report_Text.contains("    USER Supplied Exhaust CFM 210.0     Exhaust / Intake Ratio 0.7000"));
        EXPECT_TRUE(Shared.Report_Text.contains("NOTE: This is still a 'Work in Progress'^"));
        QTest::keyClick(w().Text78, 'x');
    }
    // The sheet computes with the new exhaust logic, whose lift is 0.5448 and not 0.5344, so the
    // option has to be switched back afterwards.
    EXPECT_TRUE(w().Option9[0]->isChecked()) << "the old exhaust logic chosen again";
    EXPECT_EQ(w().Port_Flow_Mode, 0);
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
}
