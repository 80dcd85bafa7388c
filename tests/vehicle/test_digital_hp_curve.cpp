// The generic horsepower curves far from the range their shapes were fitted on:
// a row whose power or torque falls to 0 or below is no row of an engine's curve
// and is left out of the table and of the chart file.
#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>

#include "vehicle/digital_hp_curve.h"

using et::Curve_Input;
using et::Curve_Report;
using et::Curve_Rows;

// Shape 1 scaled to 300 hp at 2000 RPM runs from 400 to 4000 RPM; below about
// 1100 RPM and above about 3550 RPM its polynomial gives no power (-4295.551 hp
// at 400 RPM).
TEST(Digital_HP_Curve_Range, RowsOfNoPowerAreLeftOut) {
    const auto rows = Curve_Rows({1, 300, 2000, 0, 350});
    ASSERT_FALSE(rows.empty());
    for (const et::Curve_Row& r : rows) {
        EXPECT_GT(r.HP, 0) << r.RPM;
        EXPECT_GT(r.Torque, 0) << r.RPM;
        EXPECT_GT(r.BMEP, 0) << r.RPM;
    }
    EXPECT_GT(rows.front().RPM, 400);
    EXPECT_LT(rows.size(), 43u) << "the rows of negative power are gone";
    EXPECT_EQ(rows.size(), 29u);
    // Every shape at every peak keeps only rows of power.
    for (int type = 1; type <= 11; ++type)
        for (double rpm : {500.0, 2000.0, 6500.0, 15000.0, 30000.0})
            for (const et::Curve_Row& r : Curve_Rows({type, 300, rpm, 400, 350})) {
                EXPECT_GT(r.HP, 0) << type << " " << rpm << " " << r.RPM;
                EXPECT_GT(r.Torque, 0) << type << " " << rpm << " " << r.RPM;
            }
}

TEST(Digital_HP_Curve_Range, TheChartFileWritesNoNegativeRecord) {
    const auto rows = Curve_Rows({1, 300, 2000, 0, 350});
    const QString chart = Curve_Report(rows, true, 0.5, QString(), QString());
    EXPECT_FALSE(chart.contains(QStringLiteral("Acceleration = 400 ")));
    EXPECT_FALSE(chart.contains(QStringLiteral("-56400.6")));
    EXPECT_FALSE(chart.contains(QStringLiteral("-2147.776")));
    for (const QString& line : chart.split(QStringLiteral("\r\n")))
        EXPECT_FALSE(line.contains(QLatin1Char('-'))) << line.toStdString();
    const QString table = Curve_Report(rows, false, 0, QString(), QString());
    EXPECT_FALSE(table.contains(QStringLiteral("-4295.551")));
}

// An engine size of 0 or below gives no BMEP (not one below 0).
TEST(Digital_HP_Curve_Range, NoEngineSizeBelowZeroGivesABmep) {
    for (const et::Curve_Row& r : Curve_Rows({1, 555, 6500, 0, -350})) EXPECT_TRUE(std::isnan(r.BMEP)) << r.RPM;
}
