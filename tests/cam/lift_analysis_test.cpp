// The lift analyses of the camshaft window on a loaded profile: "Graph First"
// through the graph state, the text reports in the report box, and the working
// copy that "S L D" smooths.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "cam/camshaft_window.h"
#include "cam/lift_profile.h"
#include "common/report_box.h"
#include "grapher/grapher_window.h"
#include "runtime/files.h"
#include "test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace lift_analysis_test {


namespace {

QString Fixture(const char* name) { return QStringLiteral(TORVEL_TEST_DATA "/cam/") + QString::fromLatin1(name); }

class Lift_Analysis : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Set_Shared_Defaults();
    }
    Form2& w() { return rt::the<Form2>(); }
    QStringList Report_Lines() { return Report_Box_Text(w().Text38).split("\r\n"); }
    // The report's lines after the header the program puts before every report.
    QStringList Body_Lines() {
        const QString t = Report_Box_Text(w().Text38);
        return t.mid(Shared.Report_Header.size()).split("\r\n");
    }
};

TEST_F(Lift_Analysis, GraphFirstCamVelocity) {
    rt::Script().Answer(Fixture("own_layout.cmm"));
    w().Command11->Press();
    // Velocity 0.001 at points 1 to 3, -0.003 at the closing zero: the top rounds to 0.002.
    EXPECT_NEAR(Shared.Graph_YHigh, 0.002, 1e-15);
    EXPECT_NEAR(Shared.Graph_YLow, -0.002, 1e-15);
    EXPECT_EQ(Shared.Graph_XLow, 0);
    EXPECT_EQ(Shared.Graph_XHigh, 4);
    EXPECT_EQ(w().Plot_Count, 4);
    EXPECT_EQ(w().Side_Count, 4);
    EXPECT_EQ(Shared.Graph_Title, "own_layout.cmm  ");
    EXPECT_EQ(rt::the<Form8>().Label4->Caption(), "<--- Velocity Cam");
    EXPECT_EQ(rt::the<Form8>().Label3->Caption(), "<--- Degees");
    EXPECT_TRUE(rt::the<Form8>().isVisible());
    EXPECT_EQ(Shared.Plot_Green, 255);
}

TEST_F(Lift_Analysis, GraphFirstLiftGraphsAndTheSpikeLimit) {
    w().Option2[0]->Set_Value(true);
    rt::Script().Answer(Fixture("title_line.cmm"));
    w().Command11->Press();
    EXPECT_EQ(Shared.Graph_YLow, 0);
    EXPECT_NEAR(Shared.Graph_YHigh, 0.31, 1e-15);  // 0.300 rounds to 0.31
    EXPECT_EQ(Shared.Graph_XHigh, 30);             // 3 entries at the step of 10
    w().Option2[1]->Set_Value(true);
    rt::Script().Answer(Fixture("title_line.cmm"));
    w().Command11->Press();
    EXPECT_NEAR(Shared.Graph_YLow, -0.05, 1e-15);
    EXPECT_NEAR(Shared.Graph_YHigh, 0.43, 1e-15);  // 0.426
    w().Option2[3]->Set_Value(true);
    w().Text17->Set_Text("6000");
    w().Text27->Set_Text("5");
    rt::Script().Answer(Fixture("own_layout.cmm"));
    w().Command11->Press();
    // 0.001 inch per degree at 6000 rev/min is 3 ft/s; the top would be 4 but the limit is 5.
    EXPECT_EQ(Shared.Graph_YHigh, 4);
    w().Text27->Set_Text("2.5");
    rt::Script().Answer(Fixture("own_layout.cmm"));
    w().Command11->Press();
    EXPECT_EQ(Shared.Graph_YHigh, 2.5);
    EXPECT_EQ(Shared.Graph_YLow, -2.5);
}

TEST_F(Lift_Analysis, CamReportFirstRowsToTheCharacter) {
    w().Check3->Set_Value(0);
    rt::Script().Answer(Fixture("own_layout.cmm"));
    w().Command13->Press();
    EXPECT_FALSE(w().Text38->isHidden());
    const QStringList l = Body_Lines();
    ASSERT_GE(l.size(), 9);
    EXPECT_EQ(l[0], Fixture("own_layout.cmm") + "^");
    EXPECT_EQ(l[1], "Smooth = NO");
    EXPECT_EQ(l[3], "       I N T A K E_");
    EXPECT_EQ(l[5], "  1   0.00000000000");
    EXPECT_EQ(l[6], "  2   0.00100000000   0.00100000000   0.00100000000   0.00100000000");
    EXPECT_EQ(l[8], "  4   0.00300000000   0.00100000000   0.00000000000   0.00000000000~");
    EXPECT_FALSE(w().Text38->Text().contains("~"));
    EXPECT_EQ(w().Intake_Cam_Velocity.size(), 5u);
}

TEST_F(Lift_Analysis, ReportsWithNoProfileLoadedShowTheFirstRow) {
    w().Check3->Set_Value(0);
    for (rt::CommandButton* b : {w().Command13, w().Command14}) {
        rt::Script().Answer(QString());  // no file chosen, none read before
        b->Press();
        const QStringList l = Body_Lines();
        ASSERT_GE(l.size(), 6) << b->objectName().toStdString();
        EXPECT_EQ(l[5], "  1   0.00000000000~") << b->objectName().toStdString();
        EXPECT_FALSE(Report_Box_Text(w().Text38).contains("No table")) << b->objectName().toStdString();
    }
}

TEST_F(Lift_Analysis, ReportNamesTheFileOfItsProfile) {
    w().Check3->Set_Value(0);
    rt::Script().Answer(Fixture("own_layout.cmm"));
    w().Command13->Press();
    rt::Script().Answer(Fixture("roller.cam"));
    w().Read->Press();  // another file chosen elsewhere
    ASSERT_EQ(Shared.File_Name, Fixture("roller.cam"));
    rt::Script().Answer(QString());  // the dialog cancelled: the profile read before
    w().Command13->Press();
    EXPECT_EQ(Body_Lines()[0], Fixture("own_layout.cmm") + "^");
}

TEST_F(Lift_Analysis, ValveReportKeepsAnEarlierValueForAnEmptyBox) {
    w().Check3->Set_Value(0);
    w().Text17->Set_Text("6500");
    w().Text14->Set_Text("");
    w().Option1[1]->Set_Value(true);
    rt::Script().Answer(Fixture("title_line.cmm"));
    w().Command14->Press();
    const QStringList l = Body_Lines();
    EXPECT_EQ(l[1], "RA Ratio = 1.5   Lash = 0.03  RPM = 6500  Smooth = NO");
    EXPECT_EQ(l[3], "       E X H A U S T_");
    EXPECT_EQ(l[4], "       Valve Lift        Velocity      Acceleration       Jerk        Velocity fps_");
    EXPECT_EQ(l[5], "  1   0.00000000000");
    // Exhaust 0.025 * 1.5 - 0.030 at point 1, step 10.
    EXPECT_EQ(l[6].left(19), "  2   0.00750000000");
    EXPECT_EQ(l[6].size(), 83);
}

TEST_F(Lift_Analysis, SmoothLiftDataDoesNotPileUp) {
    QString lines = QStringLiteral("every x degrees = 1\r\nintake\r\n");
    for (int i = 1; i <= 30; ++i) lines += QString::number(i % 2 ? 0.1 : 0.3) + QStringLiteral("\r\n");
    QTemporaryDir dir;
    const QString path = dir.filePath("zigzag.cmm");
    ASSERT_FALSE(rt::Write_File_Whole(path, lines.toLatin1()).has_value());
    w().Check6->Set_Value(1);
    w().Text25->Set_Text("a1");
    w().Option2[0]->Set_Value(true);
    rt::Script().Answer(path);
    w().Command11->Press();
    const cam::Lift_Profile loaded = cam::Lift_Store();
    const double first = w().Analysis_Profile.Intake_Lift_Profile.At(10);
    EXPECT_NEAR(first, (0.1 + 0.3 + 0.1) / 3, 1e-12);  // point 10 lies between two points of 0.1
    EXPECT_EQ(loaded.Intake_Lift_Profile.At(10), 0.3);
    for (int i = 0; i < 2; ++i) {
        rt::Script().Answer(QString());  // cancelled twice
        w().Command11->Press();
    }
    EXPECT_EQ(cam::Lift_Store(), loaded);
    EXPECT_NEAR(w().Analysis_Profile.Intake_Lift_Profile.At(10), first, 1e-15);
}

}  // namespace

namespace {

TEST_F(Lift_Analysis, GraphPlusAddsCentredCurves) {
    rt::Script().Answer(Fixture("own_layout.cmm"));
    w().Command11->Press();  // 4 points at 1 degree
    const double high = Shared.Graph_YHigh, low = Shared.Graph_YLow;
    rt::Script().Answer(Fixture("own_layout.cmm"));
    w().Command12->Press();
    EXPECT_EQ(w().Plot_Shift, 0);
    EXPECT_EQ(Shared.Curve_Count, 1);
    EXPECT_EQ(Shared.Curve_Legend.toStdString(), "own_layout.cmm    Smooth Type = SG  Intake  Red");
    EXPECT_EQ(Shared.Graph_YHigh, high);  // the plot window stays
    EXPECT_EQ(Shared.Graph_YLow, low);
    // A cancelled dialog: the profile read before, in the next colour.
    rt::Script().Answer(QString());
    w().Option1[1]->Set_Value(true);
    w().Option2[0]->Set_Value(true);
    w().Check3->Set_Value(0);
    w().Command12->Press();
    EXPECT_EQ(Shared.Curve_Count, 2);
    EXPECT_EQ(Shared.Curve_Legend.toStdString(), "own_layout.cmm    Smooth = NO  Exhaust  Blue");
    // Exhaust: 3 entries at 1 degree against the first curve's 4: (4 - 3) / 2 = 0.5, to 0.
    EXPECT_EQ(w().Plot_Shift, 0);
    EXPECT_EQ(w().Plot_Count, 3);
}

TEST_F(Lift_Analysis, GraphLiftDrawsFiveRatios) {
    Typed(w().Text23, "0.024");
    rt::Script().Answer(Fixture("title_line.cmm"));
    w().Command10->Press();
    EXPECT_EQ(Shared.Curve_Count, 5);
    EXPECT_EQ(Shared.Curve_Legend.toStdString(), "Rocker Arm Ratio = 1.9   Lash = 0.0304  Dark Green");  // the fifth colour of the cycle
    EXPECT_NEAR(Shared.Graph_YLow, -0.05, 1e-15);
    // 1.9 * 0.300 - 0.0304 = 0.5396, up to 0.54.
    EXPECT_NEAR(Shared.Graph_YHigh, 0.54, 1e-12);
    EXPECT_EQ(Shared.Graph_XHigh, 30);
    EXPECT_EQ(Shared.Graph_Title, "title_line.cmm  Grind 280   Intake");
    w().Check1->Set_Value(1);
    Typed(w().Text23, "0");
    rt::Script().Answer(Fixture("title_line.cmm"));
    w().Command10->Press();
    EXPECT_EQ(Shared.Graph_YLow, 0);
    EXPECT_NEAR(Shared.Graph_YHigh, 0.6, 1e-12);  // 0.57 up to the next 0.1 in metric
}

}  // namespace

}  // namespace lift_analysis_test
}  // namespace
