// The registry as a whole: the fixed places in file order, the matching rules, and
// one write-read round trip over every registered key.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "common/number_text.h"
#include "paramfile/key_builders.h"
#include "paramfile/key_registry.h"
#include "paramfile/param_file.h"
#include "param_test_support.h"
#include "runtime/vb.h"

namespace {

using pf::Kind;
using pf::Registry;

class Key_Registry : public Param_File_Test {};

TEST_F(Key_Registry, EveryPlaceInFileOrderAndNoTwoTablesOfAPlaceShareAnOrder) {
    const auto& sections = Registry::Get().Sections();
    ASSERT_EQ(int(sections.size()), pf::Place_Count);
    for (int i = 0; i < pf::Place_Count; ++i) EXPECT_EQ(int(sections[size_t(i)].Where), i + 1);
    EXPECT_TRUE(Registry::Get().Order_Clashes().isEmpty()) << Registry::Get().Order_Clashes().join("\n").toStdString();
    EXPECT_TRUE(sections[0].Comments.isEmpty());
    EXPECT_EQ(sections[1].Comments, QStringList{";   Data for CR"});
    EXPECT_EQ(sections[12].Comments, QStringList{";   --"});
    EXPECT_EQ(sections[22].Comments, QStringList{";   User Selected Graph Options"});
    // The first group ends with the curve ranges.
    EXPECT_EQ(sections[12].Group, pf::Error_Group::First);
    EXPECT_EQ(sections[13].Group, pf::Error_Group::Second);
}

TEST_F(Key_Registry, NoKeyIsTheBeginningOfAnotherSoTheOrderOfTestsNeverMatters) {
    std::vector<const pf::Key*> keys;
    for (const auto& s : Registry::Get().Sections())
        for (const auto& k : s.Keys)
            if (k.Is_Read()) keys.push_back(&k);
    ASSERT_GT(keys.size(), 10u);
    for (const auto* a : keys)
        for (const auto* b : keys) {
            if (a == b) continue;
            // Two exact-case keys differ by case alone; any other pair is compared
            // without regard to case, as the lower-cased lines are.
            const bool exact = a->How == pf::Match::Exact_Case && b->How == pf::Match::Exact_Case;
            const QString ta = exact ? a->Match_Text() : a->Match_Text().toLower();
            const QString tb = exact ? b->Match_Text() : b->Match_Text().toLower();
            EXPECT_FALSE(tb.startsWith(ta)) << ta.toStdString() << " begins " << tb.toStdString();
        }
}

TEST_F(Key_Registry, EachReadKeyIsFoundByItsOwnLine) {
    for (const auto& s : Registry::Get().Sections())
        for (const auto& k : s.Keys) {
            if (!k.Is_Read()) continue;
            QString line = k.How == pf::Match::Exact_Case ? k.Name : k.Name.toLower();
            line += k.How == pf::Match::Word_Prefix ? QStringLiteral("1 = 5") : QStringLiteral(" = 5");
            EXPECT_EQ(Registry::Get().Find(line), &k) << line.toStdString();
            EXPECT_EQ(Registry::Get().Find(" " + line), nullptr) << line.toStdString();  // nothing before the key
        }
}

// A value for every key that round-trips through its kind; pass 0 and 1 differ
// everywhere, so each key's value must really travel.
QString Sample(const pf::Key& k, int i, int pass) {
    switch (k.What) {
    case Kind::Number: return Fmt_Value(1.25 + 0.5 * i + 100 * pass);
    case Kind::Whole: return Fmt_F0(10 + i + 1000 * pass);
    case Kind::Text: return Fmt_Value(7.75 + i + 100 * pass);
    case Kind::Switch: return (i + pass) % 2 ? QStringLiteral("Yes") : QStringLiteral("No");
    case Kind::Option: return Fmt_F0((i + pass) % k.Option_Count);
    default: return QString();
    }
}

TEST_F(Key_Registry, EveryKeyWrittenIsReadBackToTheSameValue) {
    int tested = 0;
    for (int pass = 0; pass < 2; ++pass) {
        Restart();
        // A file that sets every key to its own sample value.
        QStringList lines;
        std::vector<std::pair<const pf::Key*, QString>> expected;
        int i = 0;
        for (const auto& s : Registry::Get().Sections())
            for (const auto& k : s.Keys) {
                if (!k.Is_Read() || !k.Write || k.One_Way) continue;
                const QString v = Sample(k, i++, pass);
                if (v.isEmpty()) continue;
                lines << k.Name + " = " + v;
                expected.push_back({&k, v});
            }
        ASSERT_EQ(pf::Read_Parameter_Lines(lines), pf::Read_End::Completed);
        ASSERT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();

        // A torque table without gaps, so that a read gives the same rows back (the
        // file holds no road runs, so the read left none).
        Shared.Accel_Count = 1;
        // Written out, every key carries its sample value.
        const auto written = pf::Build_Parameter_File();
        ASSERT_TRUE(written.Ok) << written.Failed_Key.toStdString();
        for (const auto& [k, v] : expected) {
            const int at = Line_Starting(written.Lines, k->Name + " = ");
            ASSERT_GE(at, 0) << k->Name.toStdString();
            const QString got = written.Lines[at].mid(k->Name.size() + 3);
            if (k->What == Kind::Number || k->What == Kind::Text || k->What == Kind::Whole)
                EXPECT_DOUBLE_EQ(Num(got), Num(v)) << k->Name.toStdString();
            else
                EXPECT_EQ(got, v) << k->Name.toStdString();
            ++tested;
        }

        // Read into a fresh program, the written file writes the same file again.
        ASSERT_FALSE(rt::Write_Lines_Whole(Path("trip.prm"), written.Lines).has_value());
        Restart();
        ASSERT_EQ(pf::Read_Parameter_File(Path("trip.prm")), pf::Read_End::Completed);
        EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
        const auto again = pf::Build_Parameter_File();
        ASSERT_TRUE(again.Ok);
        EXPECT_EQ(again.Lines, written.Lines);
    }
    EXPECT_GT(tested, 40);
}

// Every key of the registry carries every digit of its value: a file that sets
// each key to a figure of the row's kind is read, written, read into a fresh
// program and written again. The first file written carries each figure as it
// was read (a whole key may hold a whole number only: it writes the whole number
// the program rounded to), and the second file is the first, line for line.
struct Figure_Row {
    const char* name;
    double (*number)(int i);  // a figure for the i-th decimal key
    double (*whole)(int i);   // a figure for the i-th whole-number key
    bool decimal_comma;
};

const Figure_Row Figure_Rows[] = {
    // Typed in US units, as the usual form writes them.
    {"TypedUs", [](int i) { return 4.03 + 0.01 * i; }, [](int i) { return 100.0 + i; }, false},
    // Typed in metric units (86 mm, 87 mm, ...), held in US units.
    {"TypedMetric", [](int i) { return (86.0 + i) / 25.4; }, [](int i) { return (1000.0 + i) / 25.4; }, false},
    // Results with every digit a double has; whole keys given decimals.
    {"ManyDigits", [](int i) { return (1.0 + i) * 7 / 3; }, [](int i) { return 12.25 + i; }, false},
    // A ten-thousandth of a millimetre, in inches.
    {"TenThousandthOfAMillimetre", [](int i) { return 0.0001 * (1 + i) / 25.4; }, [](int i) { return 0.0001 * (1 + i); }, false},
    // The same figures in decimal-comma mode.
    {"ManyDigitsDecimalComma", [](int i) { return (1.0 + i) * 7 / 3; }, [](int i) { return 12.25 + i; }, true},
};

std::ostream& operator<<(std::ostream& os, const Figure_Row& r) { return os << r.name; }

class Key_Registry_Figures : public Key_Registry, public ::testing::WithParamInterface<Figure_Row> {};

TEST_P(Key_Registry_Figures, EveryKeyReadsBackEveryDigitOfItsValue) {
    const Figure_Row& row = GetParam();
    Use_Decimal_Comma(row.decimal_comma);
    QStringList lines;
    std::vector<std::pair<const pf::Key*, double>> expected;
    int n = 0;
    for (const auto& s : Registry::Get().Sections())
        for (const auto& k : s.Keys) {
            if (!k.Is_Read() || !k.Write || k.One_Way) continue;
            if (k.What != Kind::Number && k.What != Kind::Whole && k.What != Kind::Text) continue;
            // A count is whole whatever the row gives the other whole-number keys.
            const double v = k.Whole_Only ? std::floor(row.whole(n)) + 1
                             : k.What == Kind::Whole ? row.whole(n)
                                                     : row.number(n);
            ++n;
            lines << k.Name + " = " + rt::Str_Locale(v);
            expected.push_back({&k, v});
        }
    ASSERT_EQ(pf::Read_Parameter_Lines(lines), pf::Read_End::Completed);
    ASSERT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
    Shared.Accel_Count = 1;
    const auto written = pf::Build_Parameter_File();
    ASSERT_TRUE(written.Ok) << written.Failed_Key.toStdString();
    for (const auto& [k, v] : expected) {
        const int at = Line_Starting(written.Lines, k->Name + " = ");
        ASSERT_GE(at, 0) << k->Name.toStdString();
        double got = 0;
        ASSERT_TRUE(pf::Reads_Back_As_Number(written.Lines[at].mid(k->Name.size() + 3), &got))
            << written.Lines[at].toStdString();
        if (k->What == Kind::Whole && got != v)
            EXPECT_EQ(got, std::nearbyint(v)) << written.Lines[at].toStdString() << ", read " << rt::Str_Locale(v).toStdString();
        else
            EXPECT_EQ(got, v) << written.Lines[at].toStdString() << ", read " << rt::Str_Locale(v).toStdString();
    }
    // Saved in metric, the file is the same but for its "Metric Mode" line; back
    // in US units, it is the same file.
    rt::the<Main>().Set_Metric_Mode(true);
    const auto metric = pf::Build_Parameter_File();
    ASSERT_TRUE(metric.Ok);
    ASSERT_EQ(metric.Lines.size(), written.Lines.size());
    for (int i = 0; i < written.Lines.size(); ++i) {
        if (!written.Lines[i].startsWith(QLatin1String("Metric Mode = "))) {
            EXPECT_EQ(metric.Lines[i], written.Lines[i]) << "in metric";
        }
    }
    rt::the<Main>().Set_Metric_Mode(false);
    EXPECT_EQ(pf::Build_Parameter_File().Lines, written.Lines);
    ASSERT_FALSE(rt::Write_Lines_Whole(Path("digits.prm"), written.Lines).has_value());
    Restart();
    ASSERT_EQ(pf::Read_Parameter_File(Path("digits.prm")), pf::Read_End::Completed);
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
    const auto again = pf::Build_Parameter_File();
    ASSERT_TRUE(again.Ok);
    EXPECT_EQ(again.Lines, written.Lines);
    EXPECT_GT(n, 300);
}

INSTANTIATE_TEST_SUITE_P(Rows, Key_Registry_Figures, ::testing::ValuesIn(Figure_Rows),
                         [](const ::testing::TestParamInfo<Figure_Row>& info) { return std::string(info.param.name); });

// Two tables at one place, registered in the opposite order to the one they are
// written in, and a clash of orders that the registry reports.
double Alpha = 0, Beta = 0, Gamma = 0;
pf::Value_Ref Ref_Alpha() { return {[] { return Alpha; }, [](double v) { Alpha = v; }}; }
pf::Value_Ref Ref_Beta() { return {[] { return Beta; }, [](double v) { Beta = v; }}; }
pf::Value_Ref Ref_Gamma() { return {[] { return Gamma; }, [](double v) { Gamma = v; }}; }

std::vector<pf::Table_Entry> Two_Tables_At_Air_Fuel() {
    using pf::Place;
    return {
        {Place::Air_Fuel_Exhaust, 10,
         [] { return std::vector<pf::Key>{pf::Number_Key("Test Gamma", pf::ITD(Ref_Gamma()), pf::Into(Ref_Gamma()))}; },
         {}},
        {Place::Air_Fuel_Exhaust, pf::Main_Table,
         [] {
             return std::vector<pf::Key>{pf::Number_Key("Test Alpha", pf::ITD(Ref_Alpha()), pf::Into(Ref_Alpha())),
                                         pf::Number_Key("Test Beta", pf::ITD(Ref_Beta()), pf::Into(Ref_Beta()))};
         },
         {}},
        {Place::Weather, pf::Main_Table, {}, {}},
    };
}

TEST_F(Key_Registry, TwoTablesAtOnePlaceAreWrittenInTheirOrderAndReadBack) {
    const Registry reg(Two_Tables_At_Air_Fuel());
    EXPECT_EQ(reg.Tables_At(pf::Place::Air_Fuel_Exhaust), 2);
    EXPECT_TRUE(reg.Order_Clashes().isEmpty());
    const auto& keys = reg.Sections()[size_t(int(pf::Place::Air_Fuel_Exhaust) - 1)].Keys;
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].Name, "Test Alpha");
    EXPECT_EQ(keys[2].Name, "Test Gamma");

    Alpha = 1.5;
    Beta = 2.25;
    Gamma = 3.125;
    const auto written = pf::Build_Parameter_File(reg);
    ASSERT_TRUE(written.Ok);
    const int head = int(written.Lines.indexOf(";   Data for Air Flow / Fuel / Exhaust"));
    ASSERT_GE(head, 0);
    ASSERT_GT(written.Lines.size(), head + 4);
    EXPECT_EQ(written.Lines[head + 1], "Test Alpha = " + Fmt_Value(1.5));
    EXPECT_EQ(written.Lines[head + 2], "Test Beta = " + Fmt_Value(2.25));
    EXPECT_EQ(written.Lines[head + 3], "Test Gamma = " + Fmt_Value(3.125));
    EXPECT_EQ(written.Lines[head + 4], ";   Data for Weather");
    EXPECT_EQ(Line_Starting(written.Lines, "Bore = "), -1);  // only the given tables

    Alpha = Beta = Gamma = 0;
    ASSERT_EQ(pf::Read_Parameter_Lines(written.Lines, reg), pf::Read_End::Completed);
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
    EXPECT_DOUBLE_EQ(Alpha, 1.5);
    EXPECT_DOUBLE_EQ(Beta, 2.25);
    EXPECT_DOUBLE_EQ(Gamma, 3.125);
    // The program's own keys are not known to this registry: a file without one of
    // its keys holds no parameters for it, changes nothing and asks nothing.
    EXPECT_EQ(pf::Read_Parameter_Lines({"bore = 4"}, reg), pf::Read_End::No_Parameters);
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

TEST_F(Key_Registry, TwoTablesAtOneOrderOfAPlaceAreReported) {
    auto tables = Two_Tables_At_Air_Fuel();
    tables[0].Order = pf::Main_Table;
    const Registry reg(std::move(tables));
    ASSERT_EQ(reg.Order_Clashes().size(), 1);
    EXPECT_TRUE(reg.Order_Clashes()[0].startsWith("Air Flow / Fuel / Exhaust")) << reg.Order_Clashes()[0].toStdString();
}

}  // namespace
