// The A/F, BSFC, RPM and dyno text reports: their rows to the character, the
// group, row and column counts of every size, the dyno sheet's tables, and the
// single-speed sheet's levels and correction factors.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "airflow/mass_air_reports.h"
#include "app/program.h"
#include "common/report_box.h"
#include "test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace mass_air_reports_test {

using namespace airflow;

namespace {

class Mass_Air_Reports : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Start_Program();
        Fresh_Window();
        Type_Load_Time_Texts();
        rt::Script().Start();
    }
    // The window as it is built, with its design texts: the default parameter file
    // read at start-up puts the start-up values (0 in most boxes) into them.
    static void Fresh_Window() {
        rt::Unload<Form4>();
        rt::Flush_Unloaded();
    }
    // The boxes of the values the program holds from its start show those values:
    // the window's load-time texts typed into them give the figures of the window
    // as it was designed (327 cubic inches, 7.5 psi of boost, 104 degrees, 29.53
    // inches of mercury, 1295 horsepower, a ratio of 12.5).
    void Type_Load_Time_Texts() {
        for (const auto& [box, text] : {std::pair{w().Text1, "327"}, {w().Text3, "1295"}, {w().Text4, "7.5"},
                                        {w().Text71, "104.0"}, {w().Text79, "29.53"}, {w().Text84, "12.5"}})
            Typed(box, QString::fromLatin1(text));
    }
    Form4& w() { return rt::the<Form4>(); }
    // The report as shown, line by line, markers and all.
    QStringList Lines() const { return Shared.Report_Text.split(Shared.CR_LF); }
    // The lines of the group that a line equal to `group` opens, up to the next blank line.
    QStringList Group(const QString& group) const {
        const QStringList all = Lines();
        const int at = int(all.indexOf(group));
        QStringList out;
        if (at < 0) return out;
        // Up to a blank line, or the report's closing "~".
        for (int i = at + 1; i < all.size() && !all[i].isEmpty() && all[i] != "~"; ++i) out << all[i];
        return out;
    }
    int Count_Ending(const QString& end) const {
        int n = 0;
        for (const QString& l : Lines())
            if (l.endsWith(end)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(Mass_Air_Reports, AirFuelRowAt6500ToTheCharacter) {
    w().Command36_Click();
    EXPECT_TRUE(!w().Text78->isHidden());
    EXPECT_EQ(w().Print_Font_Size, 10);
    const QStringList lines = Lines();
    EXPECT_EQ(lines[0], "Press the . key to Write Data to a Disk File Or , key to Print Data Or / key Modified");
    EXPECT_EQ(lines[2], "Engine Size = 327.0000  -  RPM = 6500  -  Blower Pressure = 7.50^");
    EXPECT_EQ(lines[3], "Barometric Pressure = 29.5300  -  Temperature = 104.00^");
    EXPECT_EQ(lines[5], "BSFC = 0.50000^");
    const QStringList g = Group(" 6500 - RPM^");
    ASSERT_EQ(g.size(), 25);  // arrow, A/F heading, two title lines, 21 rows
    EXPECT_EQ(g[0], QString(57, ' ') + "\\|/^");
    EXPECT_EQ(g[1], "A/F Ratio                   11.900   12.100   12.300   12.500   12.700   12.900   13.100^");
    EXPECT_EQ(g[14],
              "  .8500 0.41647  3305.360  277.761  273.170  268.728  264.429  260.265  256.229  252.318");
    EXPECT_TRUE(g[4].startsWith("  .6500 "));
    EXPECT_TRUE(g[24].startsWith(" 1.0500 "));
    // 21 groups from 3500 to 7500.
    EXPECT_EQ(Count_Ending(" - RPM^"), 21);
    EXPECT_FALSE(Group(" 3500 - RPM^").isEmpty());
    EXPECT_FALSE(Group(" 7500 - RPM^").isEmpty());
    EXPECT_DOUBLE_EQ(w().Group_Start, 3500);
    EXPECT_DOUBLE_EQ(w().Column_Step, 0.2);
}

TEST_F(Mass_Air_Reports, BSFCRowAt6500ToTheCharacter) {
    w().Command38_Click();
    EXPECT_EQ(w().Print_Font_Size, 8);
    EXPECT_EQ(Lines()[5], "Air / Fuel Ratio = 12.50000^");
    const QStringList g = Group(" 6500 - RPM^");
    ASSERT_EQ(g.size(), 25);
    EXPECT_EQ(g[0], QString(75, ' ') + "\\|/^");
    EXPECT_EQ(g[1], "BSFC                                 0.4200   0.4400   0.4600   0.4800   0.5000   0.5200   0.5400"
                    "   0.5600   0.5800^");
    EXPECT_EQ(g[14], "  .8500 0.41647  3305.360  264.429   629.59   600.97   574.85   550.89   528.86   508.52   489.68"
                     "   472.19   455.91");
}

TEST_F(Mass_Air_Reports, GroupsRowsAndColumnsOfEverySize) {
    struct Size_Case {
        int size;
        int groups, rows, columns;
        const char* first_group;
    };
    const Size_Case cases[] = {
        {0, 21, 21, 7, " 3500 - RPM^"}, {1, 21, 21, 7, " 5100 - RPM^"}, {4, 21, 21, 7, " 5800 - RPM^"},
        {2, 11, 11, 5, " 5100 - RPM^"}, {3, 11, 11, 5, " 5800 - RPM^"}, {5, 11, 11, 5, " 6150 - RPM^"},
    };
    for (const Size_Case& c : cases) {
        w().Option8[size_t(c.size)]->Set_Value(true);
        w().Command36_Click();
        EXPECT_EQ(Count_Ending(" - RPM^"), c.groups) << c.size;
        const QStringList g = Group(c.first_group);
        ASSERT_GE(g.size(), 4) << c.size;
        EXPECT_EQ(g.size() - 4, c.rows) << c.size;
        EXPECT_EQ(g[1].count('.'), c.columns) << c.size;
        Shared.Report_Text.clear();
    }
}

TEST_F(Mass_Air_Reports, RPMReportGroupsReachTheirCount) {
    struct Count_Case {
        int size;
        int groups;
        const char* first;
        const char* last;
    };
    const Count_Case cases[] = {
        {0, 21, "11.500 - Air / Fuel Ratio^", "13.500 - Air / Fuel Ratio^"},
        {1, 17, "12.100 - Air / Fuel Ratio^", "12.900 - Air / Fuel Ratio^"},
        {4, 17, "12.300 - Air / Fuel Ratio^", "12.700 - Air / Fuel Ratio^"},
        {2, 9, "12.100 - Air / Fuel Ratio^", "12.900 - Air / Fuel Ratio^"},
    };
    for (const Count_Case& c : cases) {
        w().Option8[size_t(c.size)]->Set_Value(true);
        w().Command42_Click();
        EXPECT_EQ(Count_Ending(" - Air / Fuel Ratio^"), c.groups) << c.size;
        EXPECT_FALSE(Group(c.first).isEmpty()) << c.first;
        EXPECT_FALSE(Group(c.last).isEmpty()) << c.last;
        Shared.Report_Text.clear();
    }
    EXPECT_EQ(Counted_Values(12.1, 12.9, 0.05).size(), 17u);
    EXPECT_EQ(Summed_Values(12.1, 12.9, 0.05).size(), 16u);  // the summed counter loses the last
}

TEST_F(Mass_Air_Reports, SingleGroupingWritesOneGroup) {
    w().Check1[7]->setChecked(true);
    w().Command36_Click();
    EXPECT_EQ(Count_Ending(" - RPM^"), 1);
    EXPECT_FALSE(Group(" 6500 - RPM^").isEmpty());
    w().Command42_Click();
    EXPECT_EQ(Count_Ending(" - Air / Fuel Ratio^"), 1);
    EXPECT_FALSE(Group("12.500 - Air / Fuel Ratio^").isEmpty());
}

TEST_F(Mass_Air_Reports, UnreadableInputsAndZeroDivisors) {
    // A reading stopped by a box still starts the report afresh; the lines of the
    // boxes that cannot be read are left out.
    Shared.Report_Text = "another report's text";
    w().Text1->Set_Text("abc");
    w().Command38_Click();
    EXPECT_TRUE(Shared.Report_Text.startsWith(Shared.Report_Header));
    EXPECT_FALSE(Shared.Report_Text.contains("another report"));
    EXPECT_FALSE(Shared.Report_Text.contains("Engine Size = "));
    // An air/fuel column of 0 leaves blanks of its width: the later fields stay put.
    w().Text1->Set_Text("327");
    w().Text30->Set_Text("0.6");  // lambda .6 x 14.7 = 8.82; columns 8.22 to 9.42
    w().Text30->Set_Text("12.5");
    w().Text10->Set_Text("0.08");  // the BSFC columns run from 0 to 0.16
    w().Command38_Click();
    const QStringList g = Group(" 6500 - RPM^");
    ASSERT_EQ(g.size(), 25);
    EXPECT_EQ(g[14].size(), 34 + 9 * 9);
    EXPECT_EQ(g[14].mid(34, 9), QString(9, ' '));  // the BSFC-0 column
    EXPECT_FALSE(Shared.Report_Text.contains("inf"));
}

TEST_F(Mass_Air_Reports, ColumnsOfZeroUpToTheSummingErrorAreLeftOut) {
    // Columns reached by summing a step from below the entered value: the one that
    // should be 0 comes out a few 1e-17 away from it, and its field is left blank
    // like an exact 0 column, not printed as a 20-digit number. The columns below 0
    // are left blank too.
    struct Zero_Case {
        const char* what;
        int size;
        const char* air_fuel;
        const char* bsfc;
        bool bsfc_report;
        int fields;  // fields of a row with the columns not above 0 left out
    };
    const Zero_Case cases[] = {
        {"A/F report, air/fuel 0, steps of 0.2", 0, "0", "0.5", false, 3 + 3},
        {"A/F report, air/fuel 0, steps of 0.1", 1, "0", "0.5", false, 3 + 3},
        {"BSFC report, BSFC 0.06, steps of 0.02", 0, "12.5", "0.06", true, 4 + 7},
        {"BSFC report, BSFC 0.03, steps of 0.01", 1, "12.5", "0.03", true, 4 + 7},
    };
    for (const Zero_Case& c : cases) {
        w().Option8[size_t(c.size)]->Set_Value(true);
        Typed(w().Text30, QString::fromLatin1(c.air_fuel));
        Typed(w().Text10, QString::fromLatin1(c.bsfc));
        if (c.bsfc_report) w().Command38_Click();
        else w().Command36_Click();
        const QStringList g = Group(" 6500 - RPM^");
        ASSERT_GT(g.size(), 14) << c.what;
        // Every field formed has one decimal point (wide fields may touch their
        // neighbours, so the points are counted rather than the gaps); the zero
        // column is a blank field of its full width.
        for (int row = 4; row < g.size(); ++row) {
            EXPECT_EQ(g[row].count('.'), c.fields) << c.what << ": " << g[row].toStdString();
            EXPECT_TRUE(g[row].contains(QString(9, ' '))) << c.what << ": " << g[row].toStdString();
        }
    }
}

TEST_F(Mass_Air_Reports, FieldsOfARatioNotAbove0AreBlankAndRowsStayUnderTheirHeadings) {
    // An air/fuel entry of 0 puts air/fuel columns (A/F report) and groups (RPM
    // report) at and below 0, and a BSFC of 0 does the same to the BSFC columns: a
    // fuel flow or a power over a ratio that is not above 0 is a blank field, so
    // every row of every size keeps the width its headings give and holds no
    // negative figure.
    struct Case {
        const char* what;
        int kind;  // 0 A/F, 1 BSFC, 2 RPM
        const char* air_fuel;
        const char* bsfc;
        bool every_row;  // every row has a blank field (else only the groups at or below 0)
    };
    const Case cases[] = {
        {"A/F report, air/fuel 0", 0, "0", "0.5", true},
        {"BSFC report, BSFC 0", 1, "12.5", "0", true},
        {"RPM report, air/fuel 0", 2, "0", "0.5", false},
        {"RPM report, air/fuel 0, BSFC 0", 2, "0", "0", true},
    };
    for (const Case& c : cases) {
        for (int size = 0; size < Report_Size_Count; ++size) {
            w().Option8[size_t(size)]->Set_Value(true);
            Typed(w().Text30, QString::fromLatin1(c.air_fuel));
            Typed(w().Text10, QString::fromLatin1(c.bsfc));
            Shared.Report_Text.clear();
            if (c.kind == 0) w().Command36_Click();
            else if (c.kind == 1) w().Command38_Click();
            else w().Command42_Click();
            const int columns = int(Summed_Values(w().Column_Start, w().Column_End, w().Column_Step).size());
            ASSERT_GT(columns, 0) << c.what << " size " << size;
            const int width = 7 + 8 + 10 + (c.kind == 0 ? 0 : 9) + 9 * columns;
            int rows = 0, blank_rows = 0;
            bool in_group = false;
            // The groups of the RPM report at a small air/fuel ratio above 0 too:
            // their large fuel flows keep to their fields.
            for (const QString& l : Lines()) {
                if (l.endsWith(" - RPM^") || l.endsWith(" - Air / Fuel Ratio^")) in_group = true;
                if (l.isEmpty()) in_group = false;  // a group ends at a blank line
                if (!in_group || l.endsWith('^')) continue;
                ++rows;
                EXPECT_EQ(l.size(), width) << c.what << " size " << size << ": " << l.toStdString();
                EXPECT_FALSE(l.contains('-')) << c.what << " size " << size << ": " << l.toStdString();
                if (l.contains(QString(9, ' '))) ++blank_rows;
            }
            EXPECT_GT(rows, 0) << c.what << " size " << size;
            if (c.every_row) {
                EXPECT_EQ(blank_rows, rows) << c.what << " size " << size;
            } else {
                EXPECT_GT(blank_rows, 0) << c.what << " size " << size;
            }
        }
    }
}

TEST_F(Mass_Air_Reports, WideFiguresKeepABlankBeforeThemUnderTheirHeadings) {
    // A small air/fuel ratio makes fuel flows and powers of nine characters and
    // more. Each field still starts with a blank at its place under its heading:
    // a figure too wide for its pattern gives up decimals. The figures are the
    // air flow over the column's ratio, to the decimals shown.
    struct Case {
        const char* what;
        int kind;  // 0 A/F, 1 BSFC, 2 RPM
        int size;
        const char* air_fuel;
    };
    const Case cases[] = {
        {"A/F report, Org Rep SI", 0, 1, "0"},   {"A/F report, Sml Rep QI", 0, 5, "0"},
        {"RPM report, Orginal", 2, 0, "0"},      {"RPM report, Org Rep QI", 2, 4, "0"},
        {"BSFC report, a/f 0.1", 1, 0, "0.1"},   {"BSFC report, a/f 0.1, Small", 1, 2, "0.1"},
    };
    for (const Case& c : cases) {
        w().Option8[size_t(c.size)]->Set_Value(true);
        Typed(w().Text30, QString::fromLatin1(c.air_fuel));
        w().Text10->Set_Text(QStringLiteral(".5"));
        Shared.Report_Text.clear();
        if (c.kind == 0) w().Command36_Click();
        else if (c.kind == 1) w().Command38_Click();
        else w().Command42_Click();
        const std::vector<double> columns = Summed_Values(w().Column_Start, w().Column_End, w().Column_Step);
        std::vector<int> widths = {7, 8, 10};
        if (c.kind != 0) widths.push_back(9);
        for (size_t i = 0; i < columns.size(); ++i) widths.push_back(9);
        int rows = 0, wide = 0;
        bool in_group = false;
        for (const QString& l : Lines()) {
            if (l.endsWith(" - RPM^") || l.endsWith(" - Air / Fuel Ratio^")) in_group = true;
            if (l.isEmpty()) in_group = false;
            if (!in_group || l.endsWith('^')) continue;
            ++rows;
            int at = 0;
            std::vector<double> v;
            for (int width : widths) {
                const QString field = l.mid(at, width);
                EXPECT_EQ(field.size(), width) << c.what << ": " << l.toStdString();
                EXPECT_EQ(field.left(1), " ") << c.what << ": " << l.toStdString();
                v.push_back(field.trimmed().isEmpty() ? std::nan("") : field.trimmed().toDouble());
                if (field.trimmed().size() >= 8) ++wide;
                at += width;
            }
            EXPECT_EQ(l.size(), at) << c.what << ": " << l.toStdString();
            // The flows of the A/F report: air over each column's ratio.
            if (c.kind == 0) {
                for (size_t i = 0; i < columns.size(); ++i) {
                    if (std::isnan(v[3 + i])) continue;
                    EXPECT_NEAR(v[3 + i], v[2] / columns[i], 0.006 + 0.0006 / std::fabs(columns[i])) << c.what;
                }
            }
        }
        EXPECT_GT(rows, 0) << c.what;
        EXPECT_GT(wide, 0) << c.what << ": the case has wide figures";
    }
    // The entries of the window again: the row of 6500 RPM to the character.
    w().Option8[0]->Set_Value(true);
    w().Text30->Set_Text(QStringLiteral("12.5"));
    Shared.Report_Text.clear();
    w().Command36_Click();
    EXPECT_EQ(Group(" 6500 - RPM^").value(14),
              "  .8500 0.41647  3305.360  277.761  273.170  268.728  264.429  260.265  256.229  252.318");
}

TEST_F(Mass_Air_Reports, SpeedsBeyondTheCounterAreRefused) {
    w().Text2->Set_Text("32000");
    w().Command36_Click();
    EXPECT_EQ(rt::Script().Messages().size(), 1);
    EXPECT_TRUE(rt::Script().Messages().value(0).startsWith("RPM:"));
    EXPECT_TRUE(w().Text78->isHidden());
    w().Text2->Set_Text("32200");  // the dyno sheet reaches 600 above
    w().Command123_Click();
    EXPECT_EQ(rt::Script().Messages().size(), 2);
    // Within the range the report runs.
    w().Text2->Set_Text("31000");
    w().Option8[5]->Set_Value(true);
    w().Command38_Click();
    EXPECT_EQ(rt::Script().Messages().size(), 2);
    EXPECT_TRUE(!w().Text78->isHidden());
}

TEST_F(Mass_Air_Reports, DynoRangeReport) {
    w().Command123_Click();
    EXPECT_TRUE(!w().Text78->isHidden());
    const QStringList lines = Lines();
    EXPECT_EQ(lines[2], "    Engine Cubic Inches = 327.00000     Number of Cylinders = 8^");
    EXPECT_EQ(lines[3], "    Single Cylinder CIs = 40.87500      Blower Pressure = 7.5^");
    EXPECT_EQ(lines[4], "    Air / Fuel Ratio = 12.5             Volumetric Efficiency = 85.0%^");
    EXPECT_EQ(lines[5], "    BSFC = 0.50000                      BSAC = 6.25^");
    EXPECT_EQ(lines[6], "    Barometric Pressure = 29.53         Temperature = 104.0^");
    // 528.86 hp at 6500: 528.8575 x 5252 / 6500 = 427.32 lb ft.
    EXPECT_EQ(lines[8], " Constant Torque = 427.32^");
    const QStringList t1 = Group(" RPM      HP     lbs/hr   SCFM^");
    const QStringList t2 = Group(" RPM      HP     Torque   lbs/hr   SCFM^");
    ASSERT_EQ(t1.size(), 20);
    ASSERT_EQ(t2.size(), 20);
    EXPECT_TRUE(t1[0].startsWith(" 5200"));
    EXPECT_TRUE(t1[19].startsWith(" 7100"));
    EXPECT_EQ(t1[13], " 6500   528.86  264.429  721.70");
    // Table 2: the row at the entered speed is table 1's; below it more power, above less.
    EXPECT_EQ(t2[13], " 6500   528.86   427.32  264.429  721.70");
    const auto hp = [](const QString& row) { return row.mid(5, 9).toDouble(); };
    EXPECT_GT(hp(t2[0]), hp(t1[0]));
    EXPECT_LT(hp(t2[19]), hp(t1[19]));
    EXPECT_EQ(t2[19].mid(23), t1[19].mid(14));  // same fuel and SCFM above the entered speed
    EXPECT_DOUBLE_EQ(w().Group_Start, 5200);
    EXPECT_DOUBLE_EQ(w().Group_End, 7100);
}

TEST_F(Mass_Air_Reports, DynoFromStandstill) {
    w().Text2->Set_Text("1000");
    w().Command123_Click();
    const QStringList t2 = Group(" RPM      HP     Torque   lbs/hr   SCFM^");
    ASSERT_EQ(t2.size(), 17);  // 0 to 1600
    EXPECT_EQ(t2[0], "    0     0.00      .00     .000    0.00");
}

TEST(Dyno_Text_Report, LevelsAndCorrectionFactors) {
    const Dyno_Levels l = Levels_Of(500);
    EXPECT_NEAR(l.Level_1, 500 * 0.93472, 1e-9);
    EXPECT_NEAR(l.Level_2, 500 * 0.971712, 1e-9);
    EXPECT_DOUBLE_EQ(l.Level_3, 500);
    EXPECT_NEAR(SAE_J607_Factor(29.92, 60), 1.0, 1e-12);
    EXPECT_NEAR(SAE_J1349_Factor(29.23, 77), 1.0, 1e-12);
    EXPECT_GT(SAE_J607_Factor(29.0, 60), 1.0);
    EXPECT_GT(SAE_J1349_Factor(29.23, 90), 1.0);
    EXPECT_THROW(SAE_J607_Factor(0, 60), rt::Run_Error);
    double start = 0, end = 0;
    Dyno_Range(1000, start, end);
    EXPECT_DOUBLE_EQ(start, 0);
    EXPECT_DOUBLE_EQ(end, 1600);
}

TEST(Dyno_Text_Report, SingleSpeedSheet) {
    Reset_Program();
    Dyno_Single_Report r;
    r.Engine.Cubic_Inches = 327;
    r.Engine.Number_of_Cylinders = 8;
    r.Engine.RPM = 6500;
    r.Engine.VE = 0.85;
    r.Engine.Air_Fuel_Ratio = 12.5;
    r.Engine.BSFC = 0.5;
    r.Engine.Air = {313.15, Inlet_Pascals(29.53, 7.5)};
    r.Engine.Blower_Pressure = 7.5;
    r.Engine.Barometric_Pressure = 29.92;
    r.Engine.Temperature = 60;
    Shared.Report_Text.clear();
    Write_Dyno_Header(r.Engine, true);
    r.Engine_Header = Shared.Report_Text;
    r.Step = Dyno_Mass_Air(r.Engine, 6500, 0.85);
    r.Compression_Ratio = 12.5;
    r.Barometer = 29.92;
    r.Temperature = 60;
    r.User_Intake_Flow = 300;
    r.User_Exhaust_Flow = 210;
    r.Valves.Valve_Header = "Bore = 4.0" + QString(11, ' ') + "Stroke = 3.25\r\nIntake Valve Size = 2.02\r\n";
    r.Valves.Min_Intake_Lift = 0.5;
    r.Valves.Min_Exhaust_Lift = 0.5;
    r.Valves.Intake_Valve_Dia = 2.02;
    r.Valves.Exhaust_Valve_Dia = 1.6;
    r.Valves.Number_of_Intake_Valves = 1;
    r.Valves.Number_of_Exhaust_Valves = 1;
    r.Valves.Bore = 4;
    r.Valves.Stroke = 3.25;
    r.Valves.Rod_Length = 5.7;
    r.Valves.Volumetric_Efficiency = 0.85;
    r.Valves.Max_Velocity_Angle = 74 * 3.14159265358979 / 180;
    Write_Dyno_Single_Report(r);
    const QStringList l = Shared.Report_Text.split("\r\n");
    EXPECT_EQ(l[0], "Bore = 4.0    Stroke = 3.25^");  // eleven blanks become four; every line bold
    EXPECT_EQ(l[1], "    Intake Valve Size = 2.02^");
    EXPECT_EQ(l[2], "    Engine Cubic Inches = 327.00000     Number of Cylinders = 8^");
    EXPECT_EQ(l[4], "    Volumetric Efficiency = 85.0%^");  // no air/fuel ratio, no BSFC line
    EXPECT_EQ(l[5], "    Barometric Pressure = 29.92         Temperature = 60.0^");
    EXPECT_EQ(l[7], "    Compression Ratio = 12.5:1          SCFM = 721.7^");
    EXPECT_EQ(l[10], "    A/F Ratio = 12.5:1                  BSAC = 6.25 lbs/hr per HP^");
    EXPECT_EQ(l[12], "    Level 1     Level 2     Level 3     Calculated HP^");
    // Levels of 528.86 hp: 0.93472 and 0.971712 of it.
    EXPECT_EQ(l[13], "     494.33      513.90      528.86");
    EXPECT_EQ(l[15], "    SAE J607 (DTS) Correction Factor = 1.0000^");
    EXPECT_EQ(l[17], "     494.33      513.90      528.86");
    EXPECT_TRUE(l[19].startsWith("    SAE J1349 Correction Factor = 0.9"));  // 60 F and 29.92 inHg are denser
    EXPECT_EQ(l[23], "    Minimum Intake Lift = 0.5000        Minimum Exhaust Lift = 0.4828");
    EXPECT_EQ(l[24], "    Maximum Intake Lift = 0.5523        Maximum Exhaust Lift = 0.5333");
    EXPECT_EQ(l[29], "    USER Supplied Intake Track CFM 300.0");
    EXPECT_EQ(l[30], "    USER Supplied Exhaust CFM 210.0     Exhaust / Intake Ratio 0.7000");
    // With a ratio of 0.7 the exhaust duration is the intake one plus 5 degrees.
    const auto at_050 = [](const QString& line) { return line.mid(line.lastIndexOf("= ") + 2).toDouble(); };
    EXPECT_NEAR(at_050(l[33]) - at_050(l[32]), 5.0, 0.051);
    EXPECT_TRUE(l[32].startsWith("    Hydraulic Intake Duration @ 0.006\" = "));
    // Worked by hand: Ni = 0.5 x 2.02 x (265 x 0.85) x pi / (16 x 3.25) x 90 pi = 3886.2 rev/min;
    // beta = asin(1.625 sin 74 / 5.7) = 15.88 deg; v = pi x 3886.2 x 3.25 / 720 x (cos 74 tan beta + sin 74)
    // = 55.11 x 1.0391 = 57.27 ft/s; 0.08727 sq ft x 57.27 x 30 = 150.0 CFM, x 1.0625 = 159.4.
    EXPECT_EQ(l[26], "    Intake Track CFM Needed 150.0 - 159.4");
    EXPECT_EQ(l[35], "              NOTE: This is still a 'Work in Progress'^");
    EXPECT_DOUBLE_EQ(r.Valves.Min_Exhaust_Lift, 0.5);  // the copy was divided, not the value
    Reset_Program();
}

}  // namespace mass_air_reports_test
}  // namespace
