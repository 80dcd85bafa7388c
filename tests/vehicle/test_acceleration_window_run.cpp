// The acceleration window's run: the prediction chart from the boxes, the nitrous
// screen's "Done", the converter boxes and the help box.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QEnterEvent>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <Qt>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "common/report_box.h"
#include "paramfile/param_file.h"
#include "runtime/files.h"
#include "test_support.h"
#include "vehicle/acceleration_run.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/et_window.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace test_acceleration_window_run {

namespace {

class Acceleration_Window_Run : public Fresh_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Fresh_Program_In_Empty_Folder::SetUp();
        Start_Program();
        rt::Script().Start();
    }
    // "&Acceleration" from the main menu, then "A&cceleration"; the report the box shows.
    QString Press_Acceleration() {
        Form13& f = rt::the<Form13>();
        f.Command25->Press();
        return Report_Box_Text(f.Text58);
    }
};

QStringList Lines(const QString& s) { return s.split(QStringLiteral("\r\n")); }

}  // namespace

TEST_F(Acceleration_Window_Run, DefaultCarFromTheMenuGivesThePredictionChart) {
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("ACCELERATION")));
    Form13& f = rt::the<Form13>();
    EXPECT_EQ(f.Text21->Text(), "24.0") << "filled from the shared values";
    const QString report = Press_Acceleration();
    EXPECT_TRUE(f.Text58->isVisible());
    EXPECT_TRUE(report.startsWith(Shared.Report_Header + "                Acceleration and Top Speed Prediction Chart.^"));
    EXPECT_TRUE(report.endsWith(Shared.Report_Trailer));
    // The report is the run's own, for the boxes as they stand.
    const Acceleration_Result r = Acceleration_Run::Run(f.Run_Inputs());
    EXPECT_EQ(report, r.Report + Shared.Report_Trailer);
    EXPECT_TRUE(report.contains(">>>>--- Gear Change 4 -> 5^"));
    EXPECT_TRUE(report.contains("\r\n1/4 Mile ET  = "));
    // The timing results reach the shared values.
    EXPECT_EQ(Shared.ET, r.ET);
    EXPECT_EQ(Shared.ET60, r.ET60);
    EXPECT_EQ(Shared.MPH8, r.MPH8);
    EXPECT_GT(Shared.ET, 5);
    EXPECT_LT(Shared.ET, 15);
    // What the boxes held reaches the shared values.
    EXPECT_DOUBLE_EQ(Shared.Coefficient_of_Mu, 5.0);
    EXPECT_DOUBLE_EQ(Shared.Launch_RPM, 5200);
    EXPECT_DOUBLE_EQ(Shared.Wheel_Base, 112.0) << "the chassis window's boxes";
    EXPECT_DOUBLE_EQ(Shared.Vertical_CG, 63.5);
    EXPECT_DOUBLE_EQ(Shared.Percent_Weight_Front, 50.0);
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
}

TEST_F(Acceleration_Window_Run, PressingTwiceGivesTheSameReport) {
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("ACCELERATION")));
    const QString first = Press_Acceleration();
    Form13& f = rt::the<Form13>();
    QTest::keyClick(f.Text58, Qt::Key_Q);  // any key closes the box
    EXPECT_FALSE(f.Text58->isVisible());
    const QString second = Press_Acceleration();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(Lines(second).contains(" 5199.5    0.00     .000   708.0     0.0      .000     .000    .0000     -.979    .000"))
        << "the standing-start row of the second run";
}

TEST_F(Acceleration_Window_Run, TorqueTableReadFromAParameterFile) {
    const QStringList file = {"Acceleration = 3000 400.0", "Acceleration = 4000 450.0", "Acceleration = 5000 480.0",
                              "Acceleration = 6000 460.0", "Acceleration = 7000 420.0"};
    ASSERT_FALSE(rt::Write_Lines_Whole(dir.filePath("t.prm"), file).has_value());
    ASSERT_EQ(pf::Read_Parameter_File(dir.filePath("t.prm")), pf::Read_End::Completed);
    ASSERT_GE(Shared.Accel_Count, 5);
    ASSERT_EQ(Shared.Accel_RPM[0], 3000);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("ACCELERATION")));
    Form13& f = rt::the<Form13>();
    f.Text69->Set_Text(QStringLiteral("3500"));
    f.Text22[0]->Set_Text(QStringLiteral("7000"));
    const QString report = Press_Acceleration();
    // Launch at 3500: the standing start shows the last sub-step at or below 3500
    // less one increment, in the table interval that holds 3500.
    int row = 0;
    while (Shared.Accel_RPM[size_t(row + 1)] <= 3500) ++row;
    const double span = Shared.Accel_RPM[size_t(row + 1)] - Shared.Accel_RPM[size_t(row)];
    const int steps = span >= 500 ? 1000 : span >= 400 ? 800 : span >= 300 ? 600 : span >= 200 ? 400 : 200;
    const double inc = span / steps, torque_inc =
        (Shared.Accel_Torque[size_t(row + 1)] - Shared.Accel_Torque[size_t(row)]) / steps;
    const int k = int((3500 - Shared.Accel_RPM[size_t(row)]) / inc);  // sub-steps up to 3500
    const QString standing = rt::Format(Shared.Accel_RPM[size_t(row)] + (k - 1) * inc, "0.0").rightJustified(7) +
                             "    0.00     .000" +
                             rt::Format(Shared.Accel_Torque[size_t(row)] + (k - 1) * torque_inc, "0.0").rightJustified(8) +
                             "     0.0";
    const QStringList lines = Lines(report);
    const qsizetype title = lines.indexOf("                Acceleration and Top Speed Prediction Chart.^");
    ASSERT_GE(title, 0);
    EXPECT_TRUE(lines[title + 6].startsWith(standing)) << lines[title + 6].toStdString() << " / " << standing.toStdString();
    // First gear runs to the shift RPM of the file's last row before the change.
    const qsizetype change = report.indexOf(">>>>--- Gear Change 1 -> 2^");
    ASSERT_GE(change, 0);
    const QStringList before = Lines(report.left(change));
    ASSERT_GE(before.size(), 2);
    EXPECT_NEAR(rt::Val(before[before.size() - 2]), 7000, 200) << before[before.size() - 2].toStdString();
}

// The table the program holds reads back as it was: a fresh program's File >
// Write holds the start-up table's 11 rows, 500 RPM apart; File > Read in a new
// program gives the same 11 rows (no rows filled in between), so the run and the
// dyno sheet give the same figures and the next File > Write is the same file.
TEST_F(Acceleration_Window_Run, TheProgramsOwnTorqueTableReadsBackAsItWas) {
    const QString path = dir.filePath(QStringLiteral("own.prm"));
    struct Session {
        QString run, sheet;   // the reports below their headers
        QByteArray file;      // what File > Write wrote
        QString written;      // its message
    };
    const auto session = [&](int n) {
        Session out;
        EXPECT_TRUE(Run_Menu_Command(QStringLiteral("ACCELERATION")));
        Form13& f = rt::the<Form13>();
        out.run = Press_Acceleration().mid(Shared.Report_Header.size());
        f.Command18->Press();  // the dyno sheet's text report
        out.sheet = Report_Box_Text(f.Text58).mid(Shared.Report_Header.size());
        const QString name = dir.filePath(QStringLiteral("written%1.prm").arg(n));
        rt::Script().Start();
        rt::Script().Answer(name);
        EXPECT_TRUE(Run_Menu_Command(QStringLiteral("Write")));
        out.written = rt::Script().Messages().value(0);
        out.file = rt::Read_File(name).value_or(QByteArray());
        return out;
    };
    const Session fresh = session(1);
    QStringList rows;
    for (const QByteArray& l : fresh.file.split('\n'))
        if (l.startsWith("Acceleration = ")) rows << QString::fromLatin1(l.trimmed());
    ASSERT_EQ(rows.size(), 11);
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(rows[i].startsWith(QStringLiteral("Acceleration = %1 ").arg(5000 + 500 * i)));
    EXPECT_TRUE(fresh.sheet.contains(QStringLiteral("Average based on = 11 points")));
    ASSERT_TRUE(fresh.written.endsWith(QStringLiteral(" Records Written")));

    // A new program reads the file.
    ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("written1.prm")), path));
    Reset_Program();
    rt::Script().Start();
    Start_Program();
    rt::Script().Start();
    rt::Script().Answer(path);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Read")));
    ASSERT_EQ(rt::Script().Messages().size(), 1);
    ASSERT_TRUE(rt::Script().Messages()[0].endsWith(QStringLiteral(" Records Read")));
    ASSERT_EQ(Shared.Accel_Count, 11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Shared.Accel_RPM[size_t(i)], 5000 + 500 * i) << i;

    const Session again = session(2);
    EXPECT_EQ(again.run, fresh.run);
    EXPECT_EQ(again.sheet, fresh.sheet);
    EXPECT_EQ(again.written, fresh.written);
    EXPECT_EQ(again.file, fresh.file);
}

TEST_F(Acceleration_Window_Run, TractionCoefficientAtThePoleIsRefused) {
    Form13& f = rt::the<Form13>();
    f.Text42->Set_Text(QStringLiteral("5.15"));
    Press_Acceleration();
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_TRUE(rt::Script().Messages().at(0).contains("Coefficient of Mu"));
    EXPECT_FALSE(f.Text58->isVisible());
}

TEST_F(Acceleration_Window_Run, RunMessagesAndTheBoxesTheyCorrect) {
    Form13& f = rt::the<Form13>();
    f.Text21->Set_Text(QStringLiteral("27"));
    f.Text49->Set_Text(QStringLiteral("14"));
    f.Text37->Set_Text(QStringLiteral("10"));
    f.Text38->Set_Text(QStringLiteral("400"));
    f.Text69->Set_Text(QStringLiteral("12000"));
    Press_Acceleration();
    const QStringList m = rt::Script().Messages();
    ASSERT_GE(m.size(), 2);
    EXPECT_EQ(m[0], "Tire Rolling Radius is Greater Than Half of the Tire Diameter! Tire Diameter set to Radius * 2");
    EXPECT_EQ(m[1], "Launch RPM to High -- Not Used");
    EXPECT_EQ(f.Text21->Text(), "28.0");
    EXPECT_DOUBLE_EQ(Shared.Tire_Diameter, 28);
    EXPECT_EQ(f.Text38->Text(), "359");
}

TEST_F(Acceleration_Window_Run, AnEmptiedGearBoxIsNoGear) {
    Form13& f = rt::the<Form13>();
    Shared.Trans_Ratios[2] = 1.25;
    f.Text2[2]->Set_Text(QString());
    const QString report = Press_Acceleration();
    EXPECT_TRUE(report.contains(">>>>--- Gear Change 1 -> 2^"));
    EXPECT_FALSE(report.contains(">>>>--- Gear Change 2 -> 3^")) << "the gear list ends at the empty box";
}

TEST_F(Acceleration_Window_Run, NitrousDoneTakesTheStages) {
    Form13& f = rt::the<Form13>();
    f.Command11->Press();
    EXPECT_FALSE(f.Frame7->isHidden());
    // Unticked: the tables stay, the screen hides.
    f.Command9->Press();
    EXPECT_TRUE(f.Frame7->isHidden());
    EXPECT_EQ(Shared.Nitrous_Stage_HP[0], 0);

    f.Check3->Set_Value(1);
    f.Text93[1]->Set_Text(QStringLiteral("150"));  // above 100 %
    f.Text92[2]->Set_Text(QStringLiteral("4000"));  // start above its full RPM 3330
    f.Text92[8]->Set_Text(QStringLiteral("2.75"));  // start above its full time 2.3
    f.Command9->Press();
    EXPECT_EQ(Shared.Nitrous_Stage_Gear[0], 1);
    EXPECT_EQ(Shared.Nitrous_Stage_Stop[0], 9999);
    EXPECT_EQ(Shared.Nitrous_Stage_HP[0], 110);
    EXPECT_EQ(Shared.Nitrous_Stage_Ramp[0], 999999999999.0) << "100 % at the start: full at once";
    EXPECT_EQ(Shared.Nitrous_Stage_Start_Pct[1], 100);
    EXPECT_EQ(f.Text93[1]->Text(), "100");
    EXPECT_EQ(Shared.Nitrous_Stage_Full[2], 4000);
    EXPECT_EQ(f.Text94[2]->Text(), "4000");
    EXPECT_DOUBLE_EQ(Shared.Nitrous_Stage_Ramp[3], (4440 - 4400) / 75.0);
    EXPECT_EQ(Shared.Nitrous_Stage_Gear[7], 0);
    EXPECT_DOUBLE_EQ(Shared.Nitrous_Stage_Stop[7], 46.54);
    EXPECT_DOUBLE_EQ(Shared.Nitrous_Stage_Ramp[7], (1.1 - 0.65) / 50);
    EXPECT_EQ(f.Text94[8]->Text(), "2.8") << "a time shown with one decimal";

    // A stage box without a number: a message, the tables as they were.
    f.Command11->Press();
    f.Text91[4]->Set_Text(QString());
    f.Text91[0]->Set_Text(QStringLiteral("200"));
    f.Command9->Press();
    EXPECT_EQ(rt::Script().Messages().last(), "Nitrous Stage 5 needs a number in every box.");
    EXPECT_EQ(Shared.Nitrous_Stage_HP[0], 110);
    EXPECT_FALSE(f.Frame7->isHidden());

    // With the stages taken, the run's report has the nitrous column.
    f.Text91[4]->Set_Text(QStringLiteral("150"));
    f.Command9->Press();
    const QString report = Press_Acceleration();
    EXPECT_TRUE(report.contains("ration  Nitrous^"));
}

TEST_F(Acceleration_Window_Run, AutomaticTransEnablesTheConverterBoxes) {
    Form13& f = rt::the<Form13>();
    auto label = [&](const char* box) { return f.findChild<QLabel*>(QStringLiteral("Label_") + box); };
    for (const char* b : {"Text30", "Text31", "Text41"}) EXPECT_FALSE(label(b)->isEnabled()) << b;
    f.Check1->Set_Value(1);
    for (rt::TextBox* b : {f.Text30, f.Text31, f.Text41}) EXPECT_TRUE(b->isEnabled());
    for (const char* b : {"Text30", "Text31", "Text41"}) EXPECT_TRUE(label(b)->isEnabled()) << b;
    Typed(f.Text41, QStringLiteral("7.5"));
    f.Check1->Set_Value(0);
    EXPECT_FALSE(f.Text30->isEnabled());
    EXPECT_EQ(f.Text41->Text(), "7.5") << "texts kept";
}

TEST_F(Acceleration_Window_Run, HelpBoxFollowsTheMouse) {
    Form13& f = rt::the<Form13>();
    f.Show();
    EXPECT_FALSE(f.Label7->isVisible());
    auto enter = [](QWidget* w) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(w, &e);
    };
    enter(f.Check6);
    EXPECT_TRUE(f.Label7->isVisible());
    EXPECT_TRUE(f.Label7->text().startsWith("When Checked, Then the simulated run will use the Throttle S(top Start)"));
    enter(f.Command31[10]);
    EXPECT_EQ(f.Label7->text(), "Graph Corrected TorqueFactor" + f.Dyno_Graph_Note);
    enter(f.Text1);  // a text box keeps the text
    EXPECT_TRUE(f.Label7->isVisible());
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Frame1, &move);
    EXPECT_FALSE(f.Label7->isVisible()) << "the mouse over a frame hides it";
}

TEST_F(Acceleration_Window_Run, NoCarWeightShowsTheChartsStartAndSaysWhy) {
    Form13& f = rt::the<Form13>();
    f.Text51->Set_Text("0");
    const QString report = Press_Acceleration();
    EXPECT_EQ(rt::Script().Messages(), QStringList{No_Mass_Message()});
    const QStringList l = Lines(report.mid(Shared.Report_Header.size()));
    EXPECT_EQ(l.value(0), "                Acceleration and Top Speed Prediction Chart.^");
    // The header and the standing start are those of the same car with a weight.
    Acceleration_Inputs in = f.Run_Inputs();
    in.Car_Weight = 2350;
    const QStringList whole = Lines(Acceleration_Run::Run(in).Report.mid(Shared.Report_Header.size()));
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(l.value(i), whole.value(i)) << i;
    EXPECT_FALSE(l.value(6).trimmed().isEmpty()) << "the standing start";
}

// The torque table of the ET window's "&Gen Digital HP" (type 2: 650 hp at 7000
// RPM, 358 ci, 65 rows up to 8400 RPM), written as an acceleration chart file
// and read with File > Read, then the acceleration window with a tire of 27.5
// and a rear gear of 5.7, from the main menu.
class Acceleration_As_User : public Program_As_User {
protected:
    Form13& Open_With_Generated_Curve() {
        Start();
        Menu("ET_MPH");
        Form3& et = rt::the<Form3>();
        Typed(et.Text16, "2");
        Typed(et.Text5, "650");
        Typed(et.Text11, "7000");
        Typed(et.Text15, "358");
        et.Check3->Set_Value(1);
        Press(et.Command19);
        const QString path = dir.filePath(QStringLiteral("curve.prm"));
        rt::Script().Answer(path);
        QTest::keyClick(et.Text38, '.');
        rt::Script().Start();
        rt::Script().Answer(path);
        EXPECT_TRUE(Run_Menu_Command(QStringLiteral("Read")));
        EXPECT_EQ(Shared.Accel_Count, 65);
        EXPECT_EQ(Shared.Accel_RPM[64], 8400);
        Menu("ACCELERATION");
        Form13& f = rt::the<Form13>();
        Press(f.Command21);  // "Trans/Shift RPM"
        Typed(f.Text21, "27.5");
        Typed(f.Text18, "5.7");
        return f;
    }
};

// A shift to a gear that takes the engine above the last RPM of the torque table
// (1st 1.0, 2nd 2.25: 8400 RPM in first gear is 18900 in second) ends the run at
// the shift: the report says "Higher" (it said "RPM After Shift is Lower than
// any RPM in Table" and went on in third gear at 60.28 mph after 120.57 mph),
// and the press is refused with a message naming the gears. A shift that lands
// within the table runs on.
TEST_F(Acceleration_As_User, AShiftAboveTheTorqueTableEndsTheRunThere) {
    const QString refusal =
        "RPM After Shift from gear 1 to gear 2 is 18900, Higher than any RPM in the Torque Table (8400): the run "
        "ends at the shift -- enter a smaller Trans Ratio for gear 2, a larger one for gear 1 or a lower Shift RPM "
        "for gear 1.";
    const struct {
        const char* first;
        const char* second;
        rt::CommandButton* Form13::*button;
        bool ends_at_shift;
    } rows[] = {
        {"1.0", "2.25", &Form13::Command25, true},   // "A&cceleration"
        {"1.0", "2.25", &Form13::Command5, true},    // "MPH/E&T": a graph of a run shifting at the shift RPM
        {"2.25", "2.0", &Form13::Command25, false},  // 8400 RPM in first gear is 7467 in second
    };
    for (const auto& r : rows) {
        Form13& f = Open_With_Generated_Curve();
        Typed(f.Text2[0], QString::fromLatin1(r.first));
        Typed(f.Text2[1], QString::fromLatin1(r.second));
        const QString et = Saved(QStringLiteral("ET"));
        const std::string what = std::string(r.first) + " -> " + r.second;
        rt::Script().Start();
        (f.*r.button)->Press();
        const QStringList messages = rt::Script().Messages();
        if (r.ends_at_shift) {
            // Said once (a graph adds its notice of the graph's limits).
            EXPECT_EQ(messages.value(0), refusal) << what;
            EXPECT_EQ(messages.filter("RPM After Shift").size(), 1) << what;
            EXPECT_EQ(Saved(QStringLiteral("ET")), et) << what << ": a refused run gives no ET";
        } else {
            EXPECT_TRUE(messages.isEmpty()) << what << ": " << messages.join(" | ").toStdString();
        }
        if (r.button != &Form13::Command25) continue;
        const QString report = Report_Box_Text(f.Text58);
        EXPECT_FALSE(report.contains("RPM After Shift is Lower than any RPM in Table")) << what;
        EXPECT_EQ(report.contains(">>>>--- Gear Change 1 -> 2^"), !r.ends_at_shift) << what;
        const qsizetype higher = report.indexOf("\r\n   RPM After Shift is Higher than any RPM in Table\r\n");
        EXPECT_EQ(higher >= 0, r.ends_at_shift) << what;
        if (higher < 0) continue;
        // The line follows first gear's last row, at the table's top: 8400 RPM, 120.57 mph.
        const QStringList before = Lines(report.left(higher));
        EXPECT_TRUE(before.last().startsWith(" 8400.0  120.57")) << before.last().toStdString();
    }
}

}  // namespace test_acceleration_window_run
}  // namespace
