// Torque-table and road-run records: field splitting, unit variants, fill-in of
// the fuel and air columns, gap interpolation, strictly rising rows, table limits.
#include <QString>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "common/number_text.h"
#include "paramfile/records.h"
#include "test_support.h"

namespace {

using pf::Record_Result;
using pf::Torque_Unit;

class Records : public Fresh_Program {
protected:
    std::unique_ptr<pf::Torque_Table> t = std::make_unique<pf::Torque_Table>();
    std::unique_ptr<pf::Road_Run> r = std::make_unique<pf::Road_Run>();
    Record_Result Add(const QString& line, Torque_Unit u = Torque_Unit::Lb_Ft) {
        return pf::Add_Torque_Record(*t, u, line);
    }
    Record_Result Road(const QString& line) { return pf::Add_Road_Record(*r, line); }
};

TEST_F(Records, GapsOfTwoHundredOrMoreAreFilledInEvenSteps) {
    struct Case {
        double rpm2, torque2;
        std::vector<double> rpms, torques;
    };
    const std::vector<Case> cases = {
        // 500 apart: five steps of 100
        {5500, 720, {5000, 5100, 5200, 5300, 5400, 5500}, {700, 704, 708, 712, 716, 720}},
        // 150 apart: nothing inserted
        {5150, 720, {5000, 5150}, {700, 720}},
        // 300 apart: three steps
        {5300, 730, {5000, 5100, 5200, 5300}, {700, 710, 720, 730}},
        // 1000 apart: six steps, so no filled step is 200 or more and the rows as
        // written are never filled again
        {6000, 750,
         {5000, 5000 + 1000.0 * 1 / 6, 5000 + 1000.0 * 2 / 6, 5000 + 1000.0 * 3 / 6, 5000 + 1000.0 * 4 / 6,
          5000 + 1000.0 * 5 / 6, 6000},
         {700, 700 + 50.0 * 1 / 6, 700 + 50.0 * 2 / 6, 700 + 50.0 * 3 / 6, 700 + 50.0 * 4 / 6, 700 + 50.0 * 5 / 6, 750}},
        // 200 apart: two steps
        {5200, 710, {5000, 5100, 5200}, {700, 705, 710}},
    };
    for (const auto& c : cases) {
        *t = pf::Torque_Table{};
        ASSERT_EQ(Add("acceleration = 5000 700"), Record_Result::Added);
        ASSERT_EQ(Add(QStringLiteral("acceleration = %1 %2").arg(c.rpm2).arg(c.torque2)), Record_Result::Added);
        ASSERT_EQ(t->Count, int(c.rpms.size())) << c.rpm2;
        for (size_t i = 0; i < c.rpms.size(); ++i) {
            EXPECT_DOUBLE_EQ(t->RPM[i], c.rpms[i]) << c.rpm2 << " row " << i;
            EXPECT_DOUBLE_EQ(t->Torque[i], c.torques[i]) << c.rpm2 << " row " << i;
            EXPECT_EQ(t->Fuel[i], 0);
        }
    }
}

TEST_F(Records, UnitVariantsBecomeTorqueInPoundFeet) {
    struct Case {
        const char* line;
        Torque_Unit unit;
        double torque;
    };
    const Case cases[] = {
        {"acceleration = 3000 250", Torque_Unit::Lb_Ft, 250},
        {"accelerat hp = 5252 100", Torque_Unit::HP, 100},                 // hp x 5252 / rpm
        {"accelerat nm = 3000 135.58179483314", Torque_Unit::Nm, 100},    // N m / 1.3558179483314
        {"accelerat kw = 5252 74.569987158227", Torque_Unit::kW, 100},    // (kW / 0.74569987158227) x 5252 / rpm
        {"accelerat ps = 5252 100", Torque_Unit::PS, 100 * 735.49875 / 745.69987158227},  // PS is 75 kgf m/s
        {"accelerat hp = 2626 100", Torque_Unit::HP, 200},
    };
    for (const auto& c : cases) {
        *t = pf::Torque_Table{};
        ASSERT_EQ(Add(c.line, c.unit), Record_Result::Added) << c.line;
        EXPECT_NEAR(t->Torque[0], c.torque, 1e-9) << c.line;
    }
    // Power at 0 rev/min has no torque: the record fails and adds nothing.
    *t = pf::Torque_Table{};
    EXPECT_THROW(Add("accelerat hp = 0 100", Torque_Unit::HP), rt::Run_Error);
    EXPECT_EQ(t->Count, 0);
}

TEST_F(Records, FuelAndAirColumnsAreFilledInOnlyWithAnScfmField) {
    struct Case {
        const char* line;
        double fuel, bsfc, af, scfm, bsac;
    };
    const Case cases[] = {
        // BSFC 0 with A/F and BSAC: BSFC = BSAC / A/F = 6 / 12.5
        {"acceleration = 4000 300 25 0 12.5 41.9 6", 25, 0.48, 12.5, 41.9, 6},
        // no BSAC: A/F = SCFM x 4.57998 / fuel
        {"acceleration = 4000 300 25 0.5 0 41.9", 25, 0.5, 41.9 * 4.57998 / 25, 41.9, 0},
        // with BSAC 6: A/F = BSAC / BSFC
        {"acceleration = 4000 300 25 0.5 0 41.9 6", 25, 0.5, 12, 41.9, 6},
        // five fields: nothing filled in
        {"acceleration = 4000 300 25 0.5 0", 25, 0.5, 0, 0, 0},
        // an eighth field is ignored
        {"acceleration = 4000 300 25 0.5 13 40 6 99", 25, 0.5, 13, 40, 6},
    };
    for (const auto& c : cases) {
        *t = pf::Torque_Table{};
        ASSERT_EQ(Add(c.line), Record_Result::Added) << c.line;
        EXPECT_NEAR(t->Fuel[0], c.fuel, 1e-12) << c.line;
        EXPECT_NEAR(t->BSFC[0], c.bsfc, 1e-12) << c.line;
        EXPECT_NEAR(t->AF[0], c.af, 1e-12) << c.line;
        EXPECT_NEAR(t->SCFM[0], c.scfm, 1e-12) << c.line;
        EXPECT_NEAR(t->BSAC[0], c.bsac, 1e-12) << c.line;
    }
}

TEST_F(Records, EngineSpeedThatDoesNotRiseIsBypassed) {
    ASSERT_EQ(Add("acceleration = 5000 700"), Record_Result::Added);
    EXPECT_EQ(Add("acceleration = 5000 710"), Record_Result::Bypassed);
    EXPECT_EQ(Add("acceleration = 4900 710"), Record_Result::Bypassed);
    EXPECT_EQ(t->Count, 1);
    EXPECT_EQ(t->Torque[0], 700);
}

TEST_F(Records, FieldsAreSplitAtBlanksAndMustAllBeNumbers) {
    int n = 0;
    auto f = pf::Record_Fields("acceleration =   5000   700  12.5", 16, 7, n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(f[0], 5000);
    EXPECT_EQ(f[1], 700);
    EXPECT_EQ(f[2], 12.5);
    const char* bad[] = {
        "acceleration = 5000",        // one field: the first has no end
        "acceleration = 5000 700 ",   // a blank after the last field asks for one more
        "acceleration = 5000 7x0",    // not a number
        "acceleration = 5,000 700",   // a group separator is no number
        "acceleration =0",            // an empty value completed to 0
    };
    for (const char* line : bad) EXPECT_THROW(pf::Record_Fields(line, 16, 7, n), rt::Run_Error) << line;
}

TEST_F(Records, FieldNumbersReadAsTheNumberTextOfTheBoxes) {
    const char* texts[] = {"12.5", " 12.5 ", "-3", "+4.25", ".5", "5.", "1e3", "1,000", "1.2.3", "", " ", "-", "x",
                           "12,5", "7"};
    for (bool comma : {false, true}) {
        Use_Decimal_Comma(comma);
        for (const char* t : texts) {
            double expected = 0, got = 0;
            const bool ok_expected = rt::Try([&] { expected = Num(t); });
            const bool ok_got = rt::Try([&] { got = pf::Record_Number(t); });
            EXPECT_EQ(ok_got, ok_expected) << t << (comma ? " (comma)" : "");
            if (ok_got && ok_expected) {
                EXPECT_EQ(got, expected) << t;
            }
        }
    }
}

TEST_F(Records, DecimalCommaFieldsRead) {
    Use_Decimal_Comma(true);
    // The reader has turned the line's first period into a comma; the others go
    // through the number text of each field.
    ASSERT_EQ(Add("acceleration = 5000 350,5 12.5"), Record_Result::Added);
    EXPECT_EQ(t->Torque[0], 350.5);
    EXPECT_EQ(t->Fuel[0], 12.5);
}

TEST_F(Records, TorqueTableHoldsNineHundredSixtyOneRows) {
    for (int i = 0; i < pf::Table_Rows; ++i)
        ASSERT_EQ(Add(QStringLiteral("acceleration = %1 100").arg(1000 + i)), Record_Result::Added);
    EXPECT_EQ(t->Count, 961);
    EXPECT_THROW(Add("acceleration = 9000 100"), rt::Run_Error);
    EXPECT_EQ(t->Count, 961);

    // Inserted rows count towards the limit: the insertion stops at the end of
    // the table, without the record's own row.
    *t = pf::Torque_Table{};
    for (int i = 0; i < 959; ++i) Add(QStringLiteral("acceleration = %1 100").arg(1000 + i));
    EXPECT_THROW(Add("acceleration = 2458 200"), rt::Run_Error);  // 500 above the last row
    EXPECT_EQ(t->Count, 961);
    EXPECT_EQ(t->RPM[959], 2058);
    EXPECT_EQ(t->RPM[960], 2158);
}

TEST_F(Records, RoadRunTimesCountFromTheFirstRecordAndMustRise) {
    EXPECT_EQ(Road("Road HP = 30 12.0"), Record_Result::Added);
    EXPECT_EQ(Road("Road HP = 35 12.5"), Record_Result::Added);
    EXPECT_EQ(Road("Road HP = 40 12.4"), Record_Result::Bypassed);  // time below the previous
    EXPECT_EQ(Road("Road HP = 35 13.0"), Record_Result::Bypassed);  // speed equal to the previous
    EXPECT_EQ(Road("Road HP = 45 13.0"), Record_Result::Added);
    ASSERT_EQ(r->Count, 3);
    EXPECT_DOUBLE_EQ(r->Time_Base, 12.0);
    EXPECT_DOUBLE_EQ(r->Time[0], 0);
    EXPECT_DOUBLE_EQ(r->Time[1], 0.5);
    EXPECT_DOUBLE_EQ(r->Time[2], 1.0);
    EXPECT_DOUBLE_EQ(r->Value[2], 45);
}

TEST_F(Records, RoadRunHoldsNineHundredSixtyOneRows) {
    for (int i = 0; i < pf::Table_Rows; ++i)
        ASSERT_EQ(Road(QStringLiteral("ROad HP = %1 %2").arg(1000 + i).arg(i * 0.01)), Record_Result::Added) << i;
    EXPECT_EQ(r->Count, 961);
    EXPECT_THROW(Road("ROad HP = 9000 20"), rt::Run_Error);
    EXPECT_EQ(r->Count, 961);
}

// The tables' formats, with every digit a figure has beyond them: the file
// carries the figure.
TEST_F(Records, WrittenLinesFollowTheTablesFormats) {
    Shared.Accel_RPM[0] = 5000.4;
    Shared.Accel_Torque[0] = 700.456;
    Shared.Accel_Fuel[0] = 0;
    EXPECT_EQ(pf::Torque_Record_Line(0), "Acceleration = 5000.4 700.456");
    Shared.Accel_RPM[0] = 5000;
    Shared.Accel_Torque[0] = 700.46;
    EXPECT_EQ(pf::Torque_Record_Line(0), "Acceleration = 5000 700.46");
    Shared.Accel_Fuel[0] = 25;
    Shared.Accel_BSFC[0] = 0.48;
    Shared.Accel_AF[0] = 12.5;
    Shared.Accel_SCFM[0] = 41.9;
    Shared.Accel_BSAC[0] = 6;
    EXPECT_EQ(pf::Torque_Record_Line(0), "Acceleration = 5000 700.46 25.0 0.48 12.5 41.9 6.0");
    // A row of a dyno log with no fuel flow keeps its BSFC and air/fuel ratio.
    Shared.Accel_Fuel[0] = 0;
    Shared.Accel_SCFM[0] = 0;
    Shared.Accel_BSAC[0] = 0;
    EXPECT_EQ(pf::Torque_Record_Line(0), "Acceleration = 5000 700.46 0.0 0.48 12.5 0.0 0.0");
    Shared.Road_HP_MPH[0] = 21.51;
    Shared.Road_HP_MPH_Time[0] = 1.6829;
    EXPECT_EQ(pf::Road_MPH_Record_Line(0), "Road HP = 21.51 1.6829");
    Shared.Road_HP_RPM[0] = 3068.3;
    Shared.Road_HP_RPM_Time[0] = 0.123456789;
    EXPECT_EQ(pf::Road_RPM_Record_Line(0), "ROad HP = 3068.3 0.123456789");
}

}  // namespace
