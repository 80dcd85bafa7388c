// Every result knows the inputs it came from: it stands exactly while they hold
// the figures they held when it was worked out, through a read, a close by the
// title bar, a window opened later and another window's button; a read empties
// exactly the results worked from what it changed.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

#include "common/number_text.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "paramfile/param_file.h"
#include "test_support.h"
#include "tools/weather_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"

namespace {
namespace results_know_their_inputs {

class Results_Know_Their_Inputs : public Program_As_User {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // File > Read of the file File > Write would write now, with the key's line
    // given another figure.
    void Read_With(const QString& key, const QString& figure) {
        QStringList lines = pf::Build_Parameter_File().Lines;
        int changed = 0;
        for (QString& l : lines)
            if (l.startsWith(key + QStringLiteral(" = "))) {
                l = key + QStringLiteral(" = ") + figure;
                ++changed;
            }
        ASSERT_EQ(changed, 1) << key.toStdString();
        ASSERT_FALSE(rt::Write_Lines_Whole(Path("changed.prm"), lines).has_value());
        ASSERT_TRUE(File_Read(Path("changed.prm")));
    }
    static std::vector<QString> Texts(const std::vector<rt::TextBox*>& boxes) {
        std::vector<QString> out;
        for (const rt::TextBox* b : boxes) out.push_back(b->Text());
        return out;
    }
};

// A read that changes the journal alone empties the bearing speed, which is
// worked from it, and no other result of the window.
TEST_F(Results_Know_Their_Inputs, AReadOfAnotherJournalEmptiesTheBearingSpeedAlone) {
    Start();
    Menu("CubicInch");
    Form1& f = rt::the<Form1>();
    Press(f.Command1);   // "&Engine Size"
    Press(f.Command24);  // "Piston Tra&vel"
    Press(f.Command26);  // bearing speed
    const std::vector<rt::TextBox*> others = {f.Text7, f.Text24, f.Text25, f.Text18, f.Text6};
    const std::vector<QString> before = Texts(others);
    for (const QString& t : before) ASSERT_FALSE(t.isEmpty());
    ASSERT_FALSE(f.Text34->Text().isEmpty());
    Read_With(QStringLiteral("Journal Diameter"), QStringLiteral("2.6"));
    EXPECT_EQ(Texts(others), before);
    EXPECT_EQ(f.Text34->Text(), QString());
    Press(f.Command26);
    EXPECT_FALSE(f.Text34->Text().isEmpty());
}

// A read that changes the jet alone leaves the weather's corrections, density
// and dew point, worked from the air, as they were.
TEST_F(Results_Know_Their_Inputs, AReadOfAnotherJetLeavesTheAirsResults) {
    Start();
    Menu("WEATHER");
    Form7& f = rt::the<Form7>();
    Press(f.Command5);  // "&VP DP DC"
    Press(f.Command8);  // "&Air Density"
    const std::vector<rt::TextBox*> air = {f.Text5, f.Text2, f.Text14};
    const std::vector<QString> before = Texts(air);
    for (const QString& t : before) ASSERT_FALSE(t.isEmpty());
    Read_With(QStringLiteral("Jet Size"), QStringLiteral("0.09"));
    EXPECT_EQ(Texts(air), before);
}

// A figure typed and used by no button is no input held: a read of the file the
// figures were saved to leaves every result of the window.
TEST_F(Results_Know_Their_Inputs, AFigureTypedAndUnusedLeavesTheResultsOfARead) {
    Start();
    Menu("CubicInch");
    Form1& f = rt::the<Form1>();
    Press(f.Command1);
    ASSERT_TRUE(File_Write(Path("saved.prm")));
    std::vector<rt::TextBox*> results;
    for (rt::TextBox* b : f.findChildren<rt::TextBox*>())
        if (b->Locked() && !b->Text().isEmpty()) results.push_back(b);
    ASSERT_FALSE(results.empty());
    const std::vector<QString> before = Texts(results);
    Typed(f.Text3, "3.75");  // a stroke typed and not used
    ASSERT_TRUE(File_Read(Path("saved.prm")));
    EXPECT_EQ(Texts(results), before);
}

// A result worked out with its window open comes back beside the inputs it was
// worked from when the window is closed by its title bar and opened again.
TEST_F(Results_Know_Their_Inputs, AWindowOpenedAgainShowsTheResultsOfItsInputs) {
    Start();
    Menu("CubicInch");
    Form1& f = rt::the<Form1>();
    Typed(f.Text1, "4.5");
    Press(f.Command1);
    const QString area = f.Text24->Text();
    ASSERT_EQ(Num(area), Num(QStringLiteral("15.90431")));
    f.Title_Bar_Close();
    rt::Flush_Unloaded();
    Menu("CubicInch");
    EXPECT_EQ(rt::the<Form1>().Text24->Text(), area);
    // Another window's button takes another bore: the area, worked from the
    // bore before, no longer stands.
    Menu("CompRatio");
    Form1CR& cr = rt::the<Form1CR>();
    Typed(cr.Text1, "4.25");
    Press(cr.Command11);  // "C&R"
    ASSERT_EQ(Shared.Bore, 4.25);
    EXPECT_EQ(rt::the<Form1>().Text24->Text(), QString());
}

// A good press leaves no result of an earlier press beside the inputs it
// changed: the gauge's intake closing worked out for another dynamic ratio
// empties the per cent of the cylinder volume at the closing before.
TEST_F(Results_Know_Their_Inputs, AGoodPressLeavesNoResultOfTheInputsItChanged) {
    Start();
    Menu("CompGauge");
    Form12& g = rt::the<Form12>();
    for (rt::CommandButton* b : g.findChildren<rt::CommandButton*>())
        if (b->objectName() != QLatin1String("subend")) Press(b);
    rt::TextBox* per_cent = nullptr;
    for (rt::TextBox* b : g.findChildren<rt::TextBox*>())
        if (b->Locked() && Box_Caption(b).contains(QStringLiteral("% Cylinder Vol"))) per_cent = b;
    ASSERT_NE(per_cent, nullptr);
    const QString closing = g.Text36->Text();
    const QString before = per_cent->Text();
    Typed(g.Text45, "8");
    Press(g.Command1);  // "Intake Close DCR"
    ASSERT_NE(g.Text36->Text(), closing);
    // Either worked out beside the new closing, or left empty: never the figure
    // of the closing before.
    EXPECT_TRUE(per_cent->Text().isEmpty() || per_cent->Text() != before) << before.toStdString();
    if (!per_cent->Text().isEmpty()) {
        const double v = Num(per_cent->Text());
        EXPECT_GT(v, 0);
        EXPECT_LT(v, 100);
    }
}

// A read that gives the chassis's corners other figures empties the weights
// worked from them, and the file then carries no line of them.
TEST_F(Results_Know_Their_Inputs, AReadOfOtherCornersCarriesNoWeightOfTheCornersBefore) {
    Start();
    ASSERT_TRUE(File_Write(Path("a.prm")));
    Menu("CHASSIS");
    Form6& c = rt::the<Form6>();
    Typed(c.Text18, "900");
    Press(c.Command6);  // "&Weight"
    ASSERT_TRUE(File_Read(Path("a.prm")));
    const QStringList lines = pf::Build_Parameter_File().Lines;
    for (const char* key : {"Cross Weight", "Weight Rear", "Weight Left"})
        for (const QString& l : lines)
            EXPECT_FALSE(l.startsWith(QString::fromLatin1(key) + QStringLiteral(" = ")) &&
                         Num(l.mid(l.indexOf('=') + 1)) != 0 &&
                         !rt::Read_Lines(Path("a.prm")).value_or(QStringList()).contains(l))
                << l.toStdString();
}

}  // namespace results_know_their_inputs
}  // namespace
