// Box and value: no box content stops a save, the reader takes only what the
// writer writes back, a value that a file set is the value a save writes, and a
// line reads the same whether its window is loaded or not.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <cctype>
#include <string>
#include <vector>

#include "app/decimal_comma.h"
#include "app/main_window.h"
#include "appearance/window_names.h"
#include "cam/cam_generator_window.h"
#include "common/number_text.h"
#include "paramfile/key_builders.h"
#include "paramfile/key_registry.h"
#include "paramfile/param_file.h"
#include "param_test_support.h"
#include "poweradders/blower_window.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace {
namespace test_box_and_value {

using pf::Kind;
using pf::Read_End;
using pf::Registry;

class Box_And_Value : public Param_File_Test {
protected:
    // The file as it would be written now; fails the test when it cannot be.
    QStringList Saved() {
        const pf::Write_Result w = pf::Build_Parameter_File();
        EXPECT_TRUE(w.Ok) << "stopped at " << w.Failed_Key.toStdString();
        return w.Lines;
    }
    // Writes the lines and reads them into a fresh program: the read completes
    // without a message.
    void Reads_Back_Whole(const QStringList& lines, const std::string& what) {
        ASSERT_FALSE(rt::Write_Lines_Whole(Path("back.prm"), lines).has_value());
        const bool comma = Shared.Decimal_Comma == 1;
        Restart();
        Use_Decimal_Comma(comma);
        EXPECT_EQ(pf::Read_Parameter_File(Path("back.prm")), Read_End::Completed) << what;
        EXPECT_TRUE(rt::Script().shown.empty()) << what << ": " << rt::Script().Messages().join(" | ").toStdString();
    }
    // The value text of the first line of the key, or a null text.
    static QString Value_Of(const QStringList& lines, const QString& key) {
        const int at = Line_Starting(lines, key + QStringLiteral(" = "));
        return at < 0 ? QString() : lines[at].mid(key.size() + 3);
    }
};

// Every box of every window holds an empty text, "-" or "." (what a user leaves
// half typed): the file saves, and it reads back whole into a fresh program.
class Box_And_Value_Each_Text : public Box_And_Value, public ::testing::WithParamInterface<const char*> {};

TEST_P(Box_And_Value_Each_Text, NoBoxContentStopsASaveAndTheFileReadsBack) {
    {
        const QString text = QString::fromLatin1(GetParam());
        Restart();
        // The separator the user half typed is the program's own decimal separator.
        Use_Decimal_Comma(text.contains(','));
        int boxes = 0;
        for (const QString& name : Window_Names()) {
            rt::Form* f = Window_Named(name);
            ASSERT_NE(f, nullptr) << name.toStdString();
            for (rt::TextBox* b : rt::All_Of<rt::TextBox>(*f)) {
                rt::Try([&] { b->Set_Text(text); });
                ++boxes;
            }
        }
        ASSERT_GT(boxes, 1000);
        rt::Script().Start();
        const QStringList lines = Saved();
        ASSERT_FALSE(lines.isEmpty()) << "\"" << text.toStdString() << "\"";
        // The tables of the blower, air/fuel, acceleration and cam-generator windows.
        for (const char* key : {"VE RPM", "BSAC RPM", "IntakeFlow", "Lift Table", "Shift RPM 1-2", "Shift Time 1-2",
                                "Nitrous MS", "Cam Gen L"})
            EXPECT_EQ(Num(Value_Of(lines, QString::fromLatin1(key)).section(' ', 0, 0)), 0) << key;
        // The custom graph size is written as a read gives it back: its "E N T E R"
        // makes 4 of a box that holds no number.
        EXPECT_EQ(Value_Of(lines, QStringLiteral("Custom Graph Width")), QStringLiteral("4"));
        Reads_Back_Whole(lines, "boxes of \"" + text.toStdString() + "\"");
    }
}

std::string Text_Name(const ::testing::TestParamInfo<const char*>& info) {
    static const char* const names[] = {"Empty", "Minus", "Point", "Comma", "MinusComma"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(HalfTyped, Box_And_Value_Each_Text, ::testing::Values("", "-", ".", ",", "-,"), Text_Name);

// Each box of each window in turn, as the user leaves one box half typed: the
// save never stops.
class Box_And_Value_Each_Window : public Box_And_Value, public ::testing::WithParamInterface<QString> {};

TEST_P(Box_And_Value_Each_Window, AnyOneBoxLeftHalfTypedSaves) {
    int boxes = 0;
    for (const QString& name : {GetParam()}) {
        rt::Form* f = Window_Named(name);
        ASSERT_NE(f, nullptr) << name.toStdString();
        for (rt::TextBox* b : rt::All_Of<rt::TextBox>(*f)) {
            const QString before = b->Text();
            for (const QString& text : {QString(), QStringLiteral("-"), QStringLiteral(".")}) {
                rt::Try([&] { b->Set_Text(text); });
                const pf::Write_Result w = pf::Build_Parameter_File();
                ASSERT_TRUE(w.Ok) << name.toStdString() << "." << b->objectName().toStdString() << "("
                                  << b->property("Index").toInt() << ") = \"" << text.toStdString()
                                  << "\": stopped at " << w.Failed_Key.toStdString();
            }
            rt::Try([&] { b->Set_Text(before); });
            ++boxes;
        }
    }
}

// The table above reaches the boxes of every window.
TEST_F(Box_And_Value, EveryWindowsBoxesAreReached) {
    size_t boxes = 0;
    for (const QString& name : Window_Names())
        if (rt::Form* f = Window_Named(name)) boxes += rt::All_Of<rt::TextBox>(*f).size();
    EXPECT_GT(boxes, 1000u);
}

std::string Window_Case_Name(const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); }

INSTANTIATE_TEST_SUITE_P(EveryWindow, Box_And_Value_Each_Window, ::testing::ValuesIn(Window_Names()),
                         Window_Case_Name);

// "Clear All Data Fields on All Forms", then File > Write: the file saves and
// reads back whole.
TEST_F(Box_And_Value, ClearAllThenSaveSucceedsAndReadsBack) {
    rt::Script().Answer(rt::vbOK);
    Clear_Click();
    rt::Script().Start();
    rt::Script().Answer(Path("cleared.prm"));
    ASSERT_TRUE(pf::Write_Click()) << rt::Script().Messages().join(" | ").toStdString();
    const QStringList lines = File_Lines(Path("cleared.prm"));
    for (const char* key : {"VE RPM", "BSAC RPM", "Lift Table", "Cam Gen L", "Nitrous MS", "Shift RPM 1-2"})
        EXPECT_EQ(Num(Value_Of(lines, QString::fromLatin1(key)).section(' ', 0, 0)), 0) << key;
    Reads_Back_Whole(lines, "cleared");
}

// Every value that the check pass takes for any key leaves the program able to
// save, and the saved file reads back whole.
const QStringList& Check_Values() {
    static const QStringList values = {"x",  "-7", "99999999999", "40000", "-40000", "1.5", "12abc",
                                       "1e400", "", "yes", "9", "0", "1 2 3", "1e5", "-", ".", "nan", "1,5",
                                       "5000 0.9"};
    return values;
}

class Box_And_Value_Each_Value : public Box_And_Value, public ::testing::WithParamInterface<int> {};

TEST_P(Box_And_Value_Each_Value, EveryValueTheCheckAcceptsBuildsAFileThatSaves) {
    const QStringList& values = Check_Values();
    const QStringList gears = {" 1 = 1e5", " 1-2 = 1e5", " 1 = -", " 1-2 = .", " 3 = 2.5", " 2-3 = 7000"};
    int accepted = 0;
    for (int v = GetParam(); v == GetParam(); ++v) {
        Restart();
        for (const auto& s : Registry::Get().Sections())
            for (const auto& k : s.Keys) {
                if (!k.Is_Read() || k.What == Kind::Comment) continue;
                // The screen modes, the logo and the unit switch act on the whole program.
                if (k.Name.contains(QStringLiteral("Screen")) || k.Name == QStringLiteral("Graph Logo") ||
                    k.Name == QStringLiteral("Metric Mode"))
                    continue;
                const QString line = k.How == pf::Match::Word_Prefix ? k.Name + gears[v % gears.size()]
                                                                       : k.Name + QStringLiteral(" = ") + values[v];
                rt::Script().Start();
                rt::Script().Answer(rt::vbCancel);
                if (pf::Read_Parameter_Lines({line}) == Read_End::Completed) ++accepted;
            }
        rt::Script().Start();
        const QStringList lines = Saved();
        ASSERT_FALSE(lines.isEmpty()) << "value \"" << values[v].toStdString() << "\"";
        Reads_Back_Whole(lines, "value \"" + values[v].toStdString() + "\"");
    }
    // A plain number is taken by most keys; every value by some (the text keys).
    const QString v = values[GetParam()];
    EXPECT_GT(accepted, v == "9" || v == "0" || v == "-7" || v == "1.5" ? 200 : 0) << v.toStdString();
}

std::string Value_Case_Name(const ::testing::TestParamInfo<int>& info) {
    std::string name = "Value" + std::to_string(info.param) + "_";
    for (QChar c : Check_Values()[info.param]) name += c.isLetterOrNumber() ? char(c.unicode()) : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryValue, Box_And_Value_Each_Value, ::testing::Range(0, 19), Value_Case_Name);

// The table cells that copy their text: a text the writer could not write back
// is refused before anything is set; a number is saved as the number read.
struct Key_Case {
    const char* key;
    QString (*format)(double);
};
// The whole-number cell: a whole figure as a whole number, a decimal one (a box
// may hold one) with the digits the box shows, so that a read gives it back.
QString Whole_Cell(double v) { return v == std::floor(v) ? Fmt_F0(v) : Fmt_Max8(v); }
const Key_Case Cell_Keys[] = {{"VE RPM", Fmt_Max8},      {"BSAC RPM", Fmt_Max8},      {"Lift Table", Fmt_Max8},
                              {"Cam Gen L", Fmt_Dec11},   {"Cam Gen D", Fmt_Dec11},    {"Cam Gen O", Fmt_Dec11},
                              {"Cam Gen C", Fmt_Dec11},   {"Cam Gen Asym O", Fmt_Dec11}, {"Cam Gen Asym C", Fmt_Dec11},
                              {"Max RPM", Whole_Cell}};

class Box_And_Value_Each_Cell_Key : public Box_And_Value, public ::testing::WithParamInterface<Key_Case> {};

TEST_P(Box_And_Value_Each_Cell_Key, TableCellsTakeOnlyWhatTheWriterWritesBack) {
    {
        const Key_Case& c = GetParam();
        const QString key = QString::fromLatin1(c.key);
        for (const char* bad : {"x", "12abc", "1,5", "nan", "5000 0.9", "-", ".", "1e400"}) {
            Restart();
            rt::Script().Answer(rt::vbCancel);
            const QString line = key + " = " + bad;
            EXPECT_EQ(pf::Read_Parameter_Lines({"Bore = 4.5", line}), Read_End::Cancelled) << line.toStdString();
            EXPECT_EQ(Shared.Bore, 4.0) << line.toStdString();
        }
        for (const char* good : {"1e5", "0.9", "-3", "2.125E-2"}) {
            Restart();
            const QString line = key + " = " + good;
            ASSERT_EQ(pf::Read_Parameter_Lines({line}), Read_End::Completed) << line.toStdString();
            EXPECT_EQ(Value_Of(Saved(), key), c.format(rt::CDbl(QString::fromLatin1(good)))) << line.toStdString();
        }
    }
}

std::string Cell_Key_Name(const ::testing::TestParamInfo<Key_Case>& info) {
    std::string name;
    for (const char* c = info.param.key; *c; ++c) name += *c == ' ' ? '_' : *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryCellKey, Box_And_Value_Each_Cell_Key, ::testing::ValuesIn(Cell_Keys), Cell_Key_Name);

TEST_F(Box_And_Value, TableCellsShowTheNumberRead) {
    // The cell shows a number the window itself computes with.
    Restart();
    ASSERT_EQ(pf::Read_Parameter_Lines({"VE RPM = 1e5", "VE RPM = 0.875", "Cam Gen L = 2.5e-1", "Max RPM = 8e3"}),
              Read_End::Completed);
    EXPECT_EQ(Num(rt::the<Form14>().Text29[0]->Text()), 100000);
    EXPECT_EQ(rt::the<Form14>().Text29[1]->Text(), "0.875");
    EXPECT_EQ(Num(rt::the<Form33>().Text58[0]->Text()), 0.25);
    EXPECT_EQ(Num(rt::the<Form14>().Text33->Text()), 8000);
    // The gear ratios keep the number read.
    for (const char* good : {"1e5", "3.25", "2.5E-1"}) {
        Restart();
        const QString line = QStringLiteral("T Gear1 = ") + good;
        ASSERT_EQ(pf::Read_Parameter_Lines({line}), Read_End::Completed) << line.toStdString();
        EXPECT_EQ(Value_Of(Saved(), "T Gear1"), Fmt_Value(rt::CDbl(QString::fromLatin1(good)))) << good;
    }
}

// Every number key read as 0 is saved as 0, never as a window's sample figure:
// with the windows not loaded (the writer creates them) and with them loaded
// before the read.
TEST_F(Box_And_Value, EveryNumberKeyReadAs0IsSavedAs0) {
    for (bool load_first : {false, true}) {
        Restart();
        if (load_first)
            for (const QString& name : Window_Names()) Window_Named(name);
        QStringList lines;
        std::vector<QString> keys;
        for (const auto& s : Registry::Get().Sections())
            for (const auto& k : s.Keys) {
                if (!k.Is_Read() || !k.Write || k.One_Way || k.How == pf::Match::Word_Prefix) continue;
                if (k.What != Kind::Number && k.What != Kind::Whole) continue;
                lines << k.Name + QStringLiteral(" = 0");
                keys.push_back(k.Name);
            }
        ASSERT_GT(keys.size(), 200u);
        ASSERT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Completed);
        const QStringList saved = Saved();
        for (const QString& key : keys) {
            const QString v = Value_Of(saved, key);
            ASSERT_FALSE(v.isNull()) << key.toStdString();
            EXPECT_EQ(Num(v), 0) << key.toStdString() << " = " << v.toStdString() << (load_first ? " (loaded)" : "");
        }
    }
}

// The issue's own path: a file with "Deck Clearance = 0" read into a program that
// then opens another window only; the save says 0.
class Box_And_Value_Each_Zero_Key : public Box_And_Value, public ::testing::WithParamInterface<const char*> {};

TEST_P(Box_And_Value_Each_Zero_Key, AZeroReadIntoAValueOnlyIsSavedWithoutItsWindow) {
    for (const char* key : {GetParam()}) {
        Restart();
        const QString line = QString::fromLatin1(key) + " = 0";
        ASSERT_EQ(pf::Read_Parameter_Lines({line}), Read_End::Completed) << key;
        Window_Named("Form3");
        EXPECT_EQ(Num(Value_Of(Saved(), QString::fromLatin1(key))), 0) << key;
        // A value set since is saved as it stands.
        Restart();
        ASSERT_EQ(pf::Read_Parameter_Lines({line, QString::fromLatin1(key) + " = 7"}), Read_End::Completed) << key;
        EXPECT_EQ(Num(Value_Of(Saved(), QString::fromLatin1(key))), 7) << key;
    }
}

std::string Key_Name(const ::testing::TestParamInfo<const char*>& info) {
    std::string name;
    for (const char* c = info.param; *c; ++c) name += *c == ' ' ? '_' : *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(ValueOnlyKeys, Box_And_Value_Each_Zero_Key,
                         ::testing::Values("Deck Clearance", "Intake Lash", "Exhaust Lash", "Converter Slippage",
                                           "Primary Drive", "Tire Rolling Radius", "Peak Torque RPM", "Port Diameter",
                                           "Rocker Arm Ratio", "Exhaust Rocker Arm Ratio", "Exhaust Duration",
                                           "Type Curve"),
                         Key_Name);

// Every option key: each value reads the same (taken or refused) whether the
// group's window is loaded or not.
// The names of the option keys, one test each.
std::vector<std::string> Option_Keys() {
    std::vector<std::string> out;
    for (const auto& s : Registry::Get().Sections())
        for (const auto& k : s.Keys)
            if (k.Is_Read() && k.What == Kind::Option) out.push_back(k.Name.toStdString());
    return out;
}

class Box_And_Value_Each_Option_Key : public Box_And_Value, public ::testing::WithParamInterface<std::string> {};

TEST_P(Box_And_Value_Each_Option_Key, ReadsTheSameWithItsWindowLoadedOrNot) {
    int keys = 0;
    for (const auto& s : Registry::Get().Sections())
        for (const auto& k : s.Keys) {
            if (!k.Is_Read() || k.What != Kind::Option || k.Name.toStdString() != GetParam()) continue;
            ++keys;
            QStringList values = {"-1", "0", "2.6", "100", "101", "102", "255", "x", ""};
            for (int e = k.Option_Count - 2; e <= k.Option_Count + 1; ++e) values << QString::number(e);
            for (const QString& v : values) {
                const QString line = k.Name + QStringLiteral(" = ") + v;
                Read_End ends[2];
                for (int loaded = 0; loaded < 2; ++loaded) {
                    Restart();
                    if (loaded) {
                        // The writer reaches the group, which loads its window.
                        pf::Line_Writer w;
                        rt::Try([&] { k.Write(w, k); });
                    }
                    rt::Script().Answer(rt::vbCancel);
                    ends[loaded] = pf::Read_Parameter_Lines({line});
                }
                EXPECT_EQ(ends[0], ends[1]) << line.toStdString();
            }
        }
    EXPECT_GE(keys, 1);
}

std::string Option_Key_Name(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = std::to_string(info.index) + "_";
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryOptionKey, Box_And_Value_Each_Option_Key, ::testing::ValuesIn(Option_Keys()),
                         Option_Key_Name);

TEST_F(Box_And_Value, EveryOptionKeyIsReadBothWays) { EXPECT_GE(Option_Keys().size(), 10u); }

TEST_F(Box_And_Value, HiddenGraphKindsReadAtStart) {
    // The displacement window's hidden graph kinds, by a file read at start.
    for (const char* v : {"100", "101"}) {
        Restart();
        ASSERT_EQ(pf::Read_Parameter_Lines({QStringLiteral("Cubicin Option = ") + v}), Read_End::Completed) << v;
        EXPECT_TRUE(rt::Script().shown.empty()) << v;
    }
}

// The deferral of a read is put back however the read ends, an exception included.
int Thrown = 0;
TEST_F(Box_And_Value, ReadDeferralIsRestoredWhenAReadEndsByAnException) {
    const Registry reg({{pf::Place::Engine, pf::Main_Table,
                         [] {
                             return std::vector<pf::Key>{pf::Number_Key(
                                 "Test Throw", pf::ITD(SV(Bore)), pf::Reader([](pf::Read_Line&) { throw Thrown; }))};
                         },
                         {}}});
    for (pf::Deferral before : {pf::Deferral::None, pf::Deferral::Boxes, pf::Deferral::Boxes_And_Clicks}) {
        pf::Read_Deferral() = before;
        EXPECT_THROW(pf::Read_Parameter_Lines({"Test Throw = 1"}, reg), int);
        EXPECT_EQ(pf::Read_Deferral(), before);
        // A read that completes puts it back too.
        EXPECT_EQ(pf::Read_Parameter_Lines({"Bore = 4.5"}), Read_End::Completed);
        EXPECT_EQ(pf::Read_Deferral(), before);
    }
    pf::Read_Deferral() = pf::Deferral::None;
}

}  // namespace test_box_and_value
}  // namespace
