// The dyno sheet of the torque table, and the window's dyno graphs and table tools.
#include <QLatin1Char>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "common/report_box.h"
#include "paramfile/param_file.h"
#include "paramfile/records.h"
#include "test_support.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/dyno_sheet.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace test_dyno_sheet {

namespace {

QStringList Lines(const QString& s) { return s.split(QStringLiteral("\r\n")); }
QString F(double v, const char* pattern, int width) {
    return rt::Format(v, QString::fromLatin1(pattern)).rightJustified(width, QLatin1Char(' '));
}

// A small table with its columns.
struct Table {
    std::vector<double> rpm = {}, torque = {}, fuel = {}, bsfc = {}, af = {}, scfm = {};
    Dyno_Table View() {
        scfm.assign(rpm.size(), 0);
        fuel.resize(rpm.size());
        bsfc.resize(rpm.size());
        af.resize(rpm.size());
        return {rpm.data(), torque.data(), fuel.data(), bsfc.data(), af.data(), scfm.data(), int(rpm.size())};
    }
};

Dyno_Inputs Room(bool compact = false) {
    Dyno_Inputs in;
    in.Cubic_Inches = 350;
    in.Baro = 29.92;
    in.Vapor = 0.45;
    in.Temperature = 95.5;
    in.Compact = compact;
    in.Report_Header = QStringLiteral("H\r\n");
    return in;
}

}  // namespace

TEST(Dyno_Sheet_Report, CorrectionFactorsOfTheDynoRoom) {
    EXPECT_NEAR(Correction_STP(29.92, 0.45, 95.5), 29.92 / 29.47 * std::sqrt(555.5 / 520), 1e-12);
    EXPECT_EQ(rt::Format(Correction_STP(29.92, 0.45, 95.5), "0.0000"), "1.0494");
    EXPECT_EQ(rt::Format(Correction_J1349(29.92, 0.45, 95.5), "0.0000"), "1.0088");
    EXPECT_EQ(Correction_STP(29.0, 29.0, 60), 0) << "no dry air: no factor";
}

TEST(Dyno_Sheet_Report, TorqueOnlyTable) {
    Table t{{5000, 6000}, {400, 380}};
    Dyno_Table v = t.View();
    Dyno_Row_Values kept;
    Dyno_Inputs in = Room();
    in.Report_Header = QStringLiteral("H\r\n");
    const Dyno_Report s = Build_Dyno_Sheet(v, in, kept);
    EXPECT_EQ(s.Level, 0);
    const QStringList l = Lines(s.Report);
    EXPECT_EQ(l[0], "H");
    EXPECT_EQ(l[1], "Engine Size =  350.0 ci");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3], "               Torque   BMEP_") << "no dyno-room lines at level 0";
    EXPECT_EQ(l[4], "  RPM   Horse   lb-ft    PSI_");
    // 5000 x 400 / 5252 = 380.81; 400 x 150.8 / 350 = 172.34.
    EXPECT_EQ(l[5], " 5000   380.8   400.0  172.3");
    EXPECT_EQ(l[6], " 6000" + F(6000 * 380 / 5252.0, "0.0", 8) + F(380.0, "0.0", 8) + F(380 * 150.8 / 350, "0.0", 7));
    EXPECT_EQ(l[7], "AVG:^");
    EXPECT_EQ(l[8], " 5500" + F((5000 * 400 + 6000 * 380) / 5252.0 / 2, "0.0", 8) + "   390.0" +
                        F((400 + 380) * 150.8 / 350 / 2, "0.0", 7));
    EXPECT_EQ(l[9], "MIN:^");
    EXPECT_TRUE(l[10].startsWith(" 5000   380.8   380.0"));
    EXPECT_EQ(l[11], "MAX:^");
    EXPECT_TRUE(l[12].startsWith(" 6000"));
    EXPECT_EQ(l[13], "");
    EXPECT_EQ(l[14], "Average based on = 2 points");
    EXPECT_DOUBLE_EQ(s.Rows[1].HP, 6000 * 380 / 5252.0);
}

TEST(Dyno_Sheet_Report, MissingFuelOrBsfcIsWorkedOutMarkedAndStored) {
    Table t{{5000, 6000, 7000}, {400, 420, 380}, {200, 0, 0}, {0, 0.5, 0}};
    Dyno_Table v = t.View();
    Dyno_Row_Values kept;
    const Dyno_Report s = Build_Dyno_Sheet(v, Room(), kept);
    EXPECT_EQ(s.Level, 1);
    const QStringList l = Lines(s.Report);
    EXPECT_EQ(l[3], "Dyno Barometric Pressure = 29.92 - Dyno Vapor Pressure = 0.45 - Dyno Air Temperature = 95.5");
    EXPECT_EQ(l[5], "STP - SAE J607 Correction Factor = 1.0494");
    EXPECT_EQ(l[7], "SAE J1349 Correction Factor = 1.0088");
    EXPECT_EQ(l[9], "       STPPwr  STPTrq   BMEP     Fuel   BSFC  UnCorr  UnCorr UnCorr  Correct_");
    const double cf = s.CF_STP;
    const double p0 = 5000 * 400 / 5252.0, p1 = 6000 * 420 / 5252.0;
    // Row 1: fuel without BSFC: BSFC = CF x fuel / power, "E" after it.
    const double bsfc0 = cf * 200 / p0;
    EXPECT_DOUBLE_EQ(t.bsfc[0], bsfc0) << "stored in the table";
    const double pu0 = 200 / bsfc0, tu0 = 200 / bsfc0 * 5252 / 5000;
    EXPECT_EQ(l[11], " 5000" + F(p0, "0.0", 8) + "   400.0" + F(400 * 150.8 / 350, "0.0", 7) + "   200.00" +
                         F(bsfc0, ".0000", 7) + "E" + F(pu0, "0.0", 8) + F(tu0, "0.0", 8) +
                         F(tu0 * 150.8 / 350, "0.0", 7) + F(p0 / pu0, ".0000", 8));
    // Row 2: BSFC without fuel: fuel = power x BSFC / CF, "E" after the fuel.
    const double fuel1 = p1 * 0.5 / cf;
    EXPECT_DOUBLE_EQ(t.fuel[1], fuel1);
    EXPECT_TRUE(l[12].contains(F(fuel1, "0.00", 9) + "E  .5000")) << l[12].toStdString();
    // Row 3: no fuel data: the four columns only.
    EXPECT_EQ(l[13].size(), 5 + 8 + 8 + 7);
    // Averages of the fuel columns over the rows that have them; two statements below.
    EXPECT_EQ(l[15].mid(28, 9), F((200 + fuel1) / 2, "0.00", 9));
    EXPECT_EQ(Lines(s.Report).filter("Average based on").value(0),
              "Average based on = 3 points       Average based on = 2 points");
    // A second sheet finds both values and marks nothing.
    const Dyno_Report again = Build_Dyno_Sheet(v, Room(), kept);
    EXPECT_FALSE(again.Report.contains("E  "));
    EXPECT_FALSE(Lines(again.Report)[11].contains('E'));
}

TEST(Dyno_Sheet_Report, AirGroupAndOwnCountAverages) {
    // Three rows with fuel and BSFC; A/F on two of them, one row with A/F alone.
    Table t{{5000, 6000, 7000, 8000}, {400, 420, 380, 350}, {200, 220, 240, 0}, {0.5, 0.5, 0.55, 0}, {12.5, 0, 13.0, 12.0}};
    Dyno_Table v = t.View();
    Dyno_Row_Values kept;
    const Dyno_Report s = Build_Dyno_Sheet(v, Room(), kept);
    EXPECT_EQ(s.Level, 2);
    const QStringList l = Lines(s.Report);
    const int head = int(l.indexOf(QRegularExpression("^       STPPwr.*BSAC_$")));
    ASSERT_GT(head, 0);
    const double scfm0 = 12.5 * 200 / (0.076333 * 60);
    EXPECT_DOUBLE_EQ(t.scfm[0], scfm0);
    EXPECT_DOUBLE_EQ(t.scfm[1], 0);
    // Volumetric efficiency against the swept volume in the dyno room's air.
    const double tk = (95.5 - 32) * 5 / 9 + 273.15, pa = (29.92 - 0.45) * 133.322387415 * 25.4;
    const double q = 350 * 5000 / 3456.0 * 28316.846592 / 60000000;
    const double theoretical = q * pa / (287 * tk) * (3600 / 0.45359237) / (0.076333 * 60);
    EXPECT_NEAR(s.Rows[0].VE, scfm0 / theoretical, 1e-12);
    const QString row0 = l[head + 2];
    EXPECT_TRUE(row0.contains(F(12.5, "0.00", 7) + F(scfm0, "0.0", 8) + F(scfm0 / theoretical * 100, "0.0", 7)))
        << row0.toStdString();
    EXPECT_TRUE(row0.endsWith(F(12.5 * 0.5, ".000", 8))) << "BSAC = A/F x BSFC";
    // The row with A/F alone: the width of the missing fuel group, then its A/F.
    EXPECT_EQ(l[head + 5], l[head + 5].left(28) + QString(47, ' ') + F(12.0, "0.00", 7));
    // Averages: A/F over its own three values (not over the three fuel rows by chance:
    // the air flow over its two).
    const QString avg = l[head + 7];
    EXPECT_TRUE(avg.contains(F((12.5 + 13.0 + 12.0) / 3, "0.00", 7) + F((scfm0 + t.scfm[2]) / 2, "0.0", 8)))
        << avg.toStdString();
    // The kept row values: a row without A/F plots the last A/F.
    EXPECT_EQ(s.Rows[1].AF, 12.5);
    EXPECT_EQ(s.Rows[1].SCFM, scfm0);
}

TEST(Dyno_Sheet_Report, CompactReportAndTheDynoRoomLines) {
    Table t{{5000, 6000}, {400, 420}, {200, 220}, {0.5, 0.5}, {12.5, 12.8}};
    Dyno_Table v = t.View();
    Dyno_Row_Values kept;
    const QString full = Build_Dyno_Sheet(v, Room(false), kept).Report;
    const QString compact = Build_Dyno_Sheet(v, Room(true), kept).Report;
    EXPECT_TRUE(full.contains("SAE J1349 Correction Factor"));
    EXPECT_FALSE(compact.contains("SAE J1349 Correction Factor"));
    EXPECT_TRUE(compact.contains(
        "  RPM    CHP   Clb-ft    PSI   lbs/hr lb/hph    HP    Torque  Factor  Ratio    SCFM    VE%  lb/hph_"));
    const QString full_row = Lines(full).filter(QRegularExpression("^ 5000")).at(0);
    const QString compact_row = Lines(compact).filter(QRegularExpression("^ 5000")).at(0);
    EXPECT_EQ(full_row.size(), compact_row.size() + 7 + 16) << "no uncorrected BMEP and no J1349 columns";
    // Any temperature above absolute zero shows the dyno room.
    Dyno_Inputs cold = Room();
    cold.Temperature = -10;
    EXPECT_TRUE(Build_Dyno_Sheet(v, cold, kept).Report.contains("Dyno Air Temperature = -10.0"));
    cold.Baro = 0;
    EXPECT_FALSE(Build_Dyno_Sheet(v, cold, kept).Report.contains("Dyno Barometric"));
}

TEST(Dyno_Sheet_Report, EmptyTableAndFailingRows) {
    Table empty;
    Dyno_Table v = empty.View();
    Dyno_Row_Values kept;
    const QStringList l = Lines(Build_Dyno_Sheet(v, Room(), kept).Report);
    EXPECT_EQ(l[5], "AVG:^");
    EXPECT_EQ(l[6], "");
    // Figures too wide for their columns keep a blank before them (powers of ten).
    EXPECT_EQ(l[8], "99999999 1.0E+08 1.0E+08  1E+08");
    EXPECT_EQ(l[12], "Average based on = 0 points");
    // A row of power 0: its BSFC cannot be worked out; no uncorrected columns.
    Table zero{{5000}, {0}, {200}};
    Dyno_Table z = zero.View();
    const QStringList zl = Lines(Build_Dyno_Sheet(z, Room(), kept).Report);
    EXPECT_TRUE(zl[11].endsWith("   200.00  .0000E")) << zl[11].toStdString();
}

// ---------------------------------------------------------------- the window

namespace {

class Dyno_Window : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Set_Shared_Defaults();
        Shared.Cubic_Inches = 350;
    }
};

}  // namespace

TEST_F(Dyno_Window, TextReportShowsTheSheet) {
    Form13& f = rt::the<Form13>();
    f.Command18->Press();
    const QString report = Report_Box_Text(f.Text58);
    EXPECT_TRUE(report.contains("Engine Size =  350.0 ci\r\n"));
    EXPECT_TRUE(report.contains("\r\n 5000   666.4   700.0  301.6\r\n"));  // 5000 x 700 / 5252; 700 x 150.8 / 350
    EXPECT_TRUE(report.contains("Average based on = 11 points"));
    EXPECT_FALSE(f.Text58->isHidden());
}

TEST_F(Dyno_Window, GraphLimitsAndTheCurve) {
    Form13& f = rt::the<Form13>();
    f.Text3->Set_Text("0");
    f.Text39->Set_Text("0");
    f.Command31[9]->Press();  // "Corr TQ", X high left at 10
    EXPECT_EQ(f.Graph_Kind, 49);
    EXPECT_EQ(Shared.Graph_XLow, 5000);
    EXPECT_EQ(Shared.Graph_XHigh, 6000) << "an X high below the table's first RPM: 1000 RPM wide";
    EXPECT_EQ(Shared.Graph_YLow, 0);
    EXPECT_EQ(Shared.Graph_YHigh, 10);
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Warning! Y Lower Limit Equal or Greater Than Y Upper Limit"});
    EXPECT_EQ(f.Curve_Started, 1);
    f.Text7->Set_Text("10000");
    f.Text39->Set_Text("1000");
    f.Command31[0]->Press();
    EXPECT_EQ(f.Graph_Kind, 40);
    EXPECT_EQ(Shared.Graph_XHigh, 10000);
    EXPECT_EQ(Shared.Graph_YHigh, 1000);
    EXPECT_EQ(rt::Script().shown.size(), 1u);
}

TEST_F(Dyno_Window, ShiftAndCorrectTheTable) {
    Form13& f = rt::the<Form13>();
    Shared.Accel_Fuel[0] = 200;
    f.Text72->Set_Text("-500");
    f.Command8->Press();
    EXPECT_EQ(Shared.Accel_RPM[0], 4500);
    EXPECT_EQ(Shared.Accel_RPM[10], 9500);
    EXPECT_DOUBLE_EQ(Shared.Accel_Fuel[0], 4500.0 / 5000 * 200);
    EXPECT_EQ(Shared.Accel_Fuel[1], 0) << "rows without fuel keep 0";
    EXPECT_EQ(Shared.Accel_Torque[0], 700) << "torque unchanged";
    // A shift to 0 RPM or below is refused.
    f.Text72->Set_Text("-4500");
    f.Command8->Press();
    EXPECT_EQ(Shared.Accel_RPM[0], 4500);
    EXPECT_EQ(rt::Script().shown.size(), 1u);
    // The dyno correction factor divides torque and fuel.
    f.Text67->Set_Text("1.05");
    f.Command14->Press();
    EXPECT_DOUBLE_EQ(Shared.Accel_Torque[0], 1 / 1.05 * 700);
    EXPECT_DOUBLE_EQ(Shared.Accel_Fuel[0], 1 / 1.05 * 180);
    f.Text67->Set_Text("0");
    f.Command14->Press();
    EXPECT_DOUBLE_EQ(Shared.Accel_Torque[0], 1 / 1.05 * 700) << "a factor of 0 changes nothing";
}

// A table with fuel data read from a file, and a dyno room without dry air (a
// barometer of 0, or below the vapour pressure): no correction factor, so no
// sheet and no dyno graph; the press says once what to change, and the table
// keeps the fuel and BSFC it was read with (no BSFC below 0 to save).
TEST_F(Dyno_Window, ARoomWithoutDryAirGivesNoSheetAndKeepsTheTable) {
    ASSERT_EQ(pf::Read_Parameter_Lines({"Cubic Inches = 350", "Acceleration = 3300 415 180 0 12.8",
                                        "Acceleration = 3400 420 0 0.5 12.5"}),
              pf::Read_End::Completed);
    ASSERT_EQ(Shared.Accel_Count, 2);
    Form13& f = rt::the<Form13>();
    const QString said = QStringLiteral(
        "Dyno Baro Pressure must be greater than the Dyno Vapor Pressure, the Dyno Vapor Pressure not less than 0 "
        "and the Dyno Temperature above absolute zero (-459.67): the fuel columns need the dyno room's correction "
        "factor");
    const QString line0 = pf::Torque_Record_Line(0), line1 = pf::Torque_Record_Line(1);
    for (const char* baro : {"0", "0.3"}) {
        Typed(f.Text83, QString::fromLatin1(baro));
        const QString shown = Report_Box_Text(f.Text58);
        rt::Script().Start();
        f.Command18->Press();  // "Text Report"
        EXPECT_EQ(rt::Script().Messages(), QStringList{said}) << baro;
        EXPECT_EQ(Report_Box_Text(f.Text58), shown) << baro;
        EXPECT_FALSE(Shared.Report_Text.contains(QStringLiteral("-47.44")));
        EXPECT_FALSE(Shared.Report_Text.contains(QStringLiteral("-68.721")));
        EXPECT_FALSE(Shared.Report_Text.contains(QStringLiteral("-206.16")));
        rt::Script().Start();
        f.Command31[1]->Press();  // the BSFC graph
        EXPECT_EQ(rt::Script().Messages(), QStringList{said}) << baro;
        EXPECT_EQ(Shared.Accel_BSFC[0], 0) << baro;
        EXPECT_EQ(Shared.Accel_Fuel[1], 0) << baro;
        EXPECT_EQ(pf::Torque_Record_Line(0), line0) << baro;
        EXPECT_EQ(pf::Torque_Record_Line(1), line1) << baro;
        EXPECT_FALSE(pf::Torque_Record_Line(0).contains(QLatin1Char('-'))) << baro;
    }
    // A room with dry air works the BSFC and the fuel flow out, both above 0.
    Typed(f.Text83, QStringLiteral("29.92"));
    rt::Script().Start();
    f.Command18->Press();
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_GT(Shared.Accel_BSFC[0], 0);
    EXPECT_GT(Shared.Accel_Fuel[1], 0);
    EXPECT_FALSE(Report_Box_Text(f.Text58).contains(QRegularExpression(QStringLiteral("-\\.?\\d"))));
}

// The sheet on its own: no dry air gives no factor and works out no BSFC or fuel
// flow below 0; a row of no power works none out either.
TEST(Dyno_Sheet_Report, NoDryAirWorksOutNoBsfcOrFuel) {
    EXPECT_EQ(Correction_STP(0, 0.45, 95.5), 0);
    EXPECT_EQ(Correction_J1349(0.3, 0.45, 95.5), 0);
    EXPECT_EQ(Correction_STP(29.92, -0.5, 95.5), 0);
    EXPECT_EQ(Correction_STP(29.92, 0.45, -500), 0);
    EXPECT_FALSE(Dyno_Room_Has_Air(0.3, 0.45, 95.5));
    EXPECT_TRUE(Dyno_Room_Has_Air(29.92, 0.45, 95.5));
    Table t{{3300, 3400}, {415, 420}, {180, 0}, {0, 0.5}, {12.8, 12.5}};
    Dyno_Table v = t.View();
    Dyno_Inputs room = Room();
    room.Baro = 0;
    Dyno_Row_Values kept;
    const QString report = Build_Dyno_Sheet(v, room, kept).Report;
    EXPECT_EQ(v.BSFC[0], 0);
    EXPECT_EQ(v.Fuel[1], 0);
    EXPECT_FALSE(report.contains(QStringLiteral("Correction Factor =")));
    EXPECT_FALSE(report.contains(QStringLiteral("-47.44")));
}

// "DCF Torq Data" and the dyno curves with a factor of 0 or below: the table is
// not changed, no curve is drawn, and the press says so.
TEST_F(Dyno_Window, ACorrectionFactorOfNoneSaysSo) {
    Form13& f = rt::the<Form13>();
    for (const char* factor : {"0", "-1"}) {
        Typed(f.Text67, QString::fromLatin1(factor));
        rt::Script().Start();
        f.Command14->Press();
        EXPECT_EQ(rt::Script().Messages(), QStringList{"Dyno Correct Factor must be greater than 0"}) << factor;
        EXPECT_EQ(Shared.Accel_Torque[0], 700) << factor;
    }
}

}  // namespace test_dyno_sheet
}  // namespace
