// A figure a button works out from other inputs of its window, and that the file
// does not carry, belongs to the inputs it came from: the outlet temperature of
// the compressor, the intercooler's efficiency, the spring page's wheel rates and
// frequencies, the gear window's speeds in gear. Shown in an input box (other
// buttons read it) or in a result label, it is left empty by a read that gave
// the window's inputs other figures, until its button is pressed again; a button
// that reads one left empty is refused and says which button to press, once.
//
// Each row drives one window as a user does and saves. The save is read in a new
// program with the window opened after the read or before it, and a copy of the
// save with one input changed is read in the same program. A read of the very
// file the window's figures were saved to leaves them as they are.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/main_window.h"
#include "common/number_text.h"
#include "poweradders/blower_window.h"
#include "test_support.h"
#include "vehicle/chassis_window.h"
#include "vehicle/gear_window.h"

namespace {
namespace worked_out_figures_after_a_read {

class Worked_Out_Figures;

using Box_Of = std::function<rt::TextBox*()>;
using Label_Of = std::function<rt::Label*()>;
using Button_Of = std::function<rt::CommandButton*()>;

// A button that reads a worked-out figure, and the button its refusal names.
struct Reader {
    Button_Of button;
    const char* names;
};

struct Row {
    const char* name;
    const char* command;                      // the main menu's command that opens the window
    std::function<void(Worked_Out_Figures&)> work;    // figures typed and buttons pressed before the save
    std::vector<Box_Of> boxes;                // worked-out figures in boxes
    std::vector<Label_Of> labels;             // worked-out figures in labels
    const char* key;                          // a line of the save that the copy gives
    const char* other_figure;                 //   another figure
    std::vector<Reader> readers;              // buttons refused while the figures are empty
    std::vector<Box_Of> kept_by_readers;      // boxes the refused readers leave as the read left them
    std::function<void(Worked_Out_Figures&)> again;   // the buttons that work the figures out again
    // Of `boxes`, those the copy's other figure does not reach: worked from none
    // of the inputs it changes, they keep their figures beside it.
    std::vector<int> copy_stands = {};
};

// Where the save is read.
enum class Where {
    New_Program_Window_Opened_After,
    New_Program_Window_Opened_Before,
    Same_Program_Copy_With_Other_Figure,
};

void PrintTo(Where w, std::ostream* os) {
    *os << (w == Where::New_Program_Window_Opened_After    ? "a new program, the window opened after the read"
            : w == Where::New_Program_Window_Opened_Before ? "a new program, the window opened before the read"
                                                           : "a copy of other figure read in the same program");
}

template <class F>
F& W() {
    return rt::the<F>();
}

class Worked_Out_Figures : public Program_As_User {
public:
    void Type(rt::TextBox* box, const char* text) { Typed(box, QString::fromLatin1(text)); }
    // A press that says nothing.
    void Press_Quietly(rt::CommandButton* b) {
        const QStringList said = Said(b);
        EXPECT_TRUE(said.isEmpty()) << b->objectName().toStdString() << ": " << said.join(" | ").toStdString();
    }

protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void Write(const char* name) { ASSERT_TRUE(File_Write(Path(name))); }
    void Read(const char* name) { ASSERT_TRUE(File_Read(Path(name))); }
    // A copy of a saved file whose line of the key carries another figure.
    void Copy_With(const char* from, const char* to, const char* key, const char* figure) {
        QStringList lines = rt::Read_Lines(Path(from)).value_or(QStringList());
        const QString start = QString::fromLatin1(key) + QStringLiteral(" = ");
        int changed = 0;
        for (QString& l : lines)
            if (l.startsWith(start)) {
                l = start + QString::fromLatin1(figure);
                ++changed;
            }
        ASSERT_EQ(changed, 1) << key;
        ASSERT_FALSE(rt::Write_Lines_Whole(Path(to), lines).has_value());
    }
    static QStringList Shown(const Row& row) {
        QStringList out;
        for (const Box_Of& b : row.boxes) out << b()->Text();
        for (const Label_Of& l : row.labels) out << l()->Caption();
        return out;
    }
    static QString Name_Of(const Row& row, int i) {
        if (i < int(row.boxes.size())) return Box_Name(row.boxes[size_t(i)]());
        const rt::Label* l = row.labels[size_t(i) - row.boxes.size()]();
        return l->objectName() + QStringLiteral("(%1)").arg(l->property("Index").toInt());
    }
};

// ---- the windows

// Blowers: the pressure ratio from the boost, the compressor's outlet
// temperature from it, the density ratio from that temperature; the
// intercooler's efficiency from its temperatures, its density ratio and the
// system's.
void Blower_Work(Worked_Out_Figures& u) {
    Form14& f = W<Form14>();
    u.Type(f.Text4, "10");
    for (rt::CommandButton* b : {f.Command13, f.Command16, f.Command17, f.Command14, f.Command15, f.Command21})
        u.Press_Quietly(b);
}
void Blower_Again(Worked_Out_Figures& u) {
    Form14& f = W<Form14>();
    for (rt::CommandButton* b : {f.Command16, f.Command17, f.Command14, f.Command15, f.Command21}) u.Press_Quietly(b);
}

// Chassis: the corner weights' sprung figures, then springs typed on the spring
// page and "Calculate": the wheel rates and the frequencies; then the weight
// transfer, of accelerations that lift no wheel: how far each wheel moves, from
// its wheel rate.
void Chassis_Work(Worked_Out_Figures& u) {
    Form6& f = W<Form6>();
    u.Press_Quietly(f.Command6);
    u.Press_Quietly(f.Command3);
    u.Type(f.Text83, "550");
    u.Type(f.Text86, "175");
    u.Press_Quietly(f.Command24);
    u.Press_Quietly(f.Command8);
    u.Type(f.Text49, "0.5");
    u.Type(f.Text54, "0.3");
    u.Press_Quietly(f.Command10);
}
void Chassis_Again(Worked_Out_Figures& u) {
    Form6& f = W<Form6>();
    u.Press_Quietly(f.Command1);
    u.Press_Quietly(f.Command6);
    u.Press_Quietly(f.Command3);
    u.Press_Quietly(f.Command24);
    u.Press_Quietly(f.Command8);
    u.Press_Quietly(f.Command10);
}

// Gears: an engine speed typed, "Speed (MPH)": the speed in each gear and the
// overall ratios, and the engine speed after each shift in the shift column.
void Gear_Work(Worked_Out_Figures& u) {
    u.Type(W<Form5>().Text17, "7000");
    u.Press_Quietly(W<Form5>().Command1);
    u.Press_Quietly(W<Form5>().Command5);
}
void Gear_Again(Worked_Out_Figures& u) {
    u.Press_Quietly(W<Form5>().Command1);
    u.Press_Quietly(W<Form5>().Command5);
}

// Every result label of the gear window: the overall ratios (13 to 22), the
// speeds in gear (30 to 39) and the shift column (50 to 58).
std::vector<int> Gear_Result_Elements() {
    std::vector<int> out;
    for (int i = 13; i <= 22; ++i) out.push_back(i);
    for (int i = 30; i <= 39; ++i) out.push_back(i);
    for (int i = 50; i <= 58; ++i) out.push_back(i);
    return out;
}
std::vector<Label_Of> Gear_Labels() {
    std::vector<Label_Of> out;
    for (int i : Gear_Result_Elements()) out.push_back([i] { return W<Form5>().Label2[size_t(i)]; });
    return out;
}

const Row Rows[] = {
    // The outlet temperature, the intercooler's efficiency and the system's
    // density ratio are each worked from the temperature (the copy's other figure).
    {"Blowers", "Blowers", &Blower_Work,
     {[] { return W<Form14>().Text15; }, [] { return W<Form14>().Text2; }, [] { return W<Form14>().Text28; }},
     {},
     "Temperature", "70.0",
     {{[] { return W<Form14>().Command17; }, "Comp. Air Temp"},
      {[] { return W<Form14>().Command19; }, "Intercooler Efficiency"},
      {[] { return W<Form14>().Command21; }, "IC Density Ratio"}},
     {[] { return W<Form14>().Text16; }, [] { return W<Form14>().Text8; }},
     &Blower_Again,
     // The system's density ratio is worked from the two density ratios, which
     // the file carries: the copy gives them the figures they held.
     {2}},
    {"ChassisSprings", "CHASSIS", &Chassis_Work,
     {[] { return W<Form6>().Text122; }, [] { return W<Form6>().Text123; }, [] { return W<Form6>().Text124; },
      [] { return W<Form6>().Text125; }, [] { return W<Form6>().Text116; }, [] { return W<Form6>().Text117; },
      [] { return W<Form6>().Text118; }, [] { return W<Form6>().Text119; }, [] { return W<Form6>().Text35[0]; },
      [] { return W<Form6>().Text35[3]; }},
     {},
     "Left Front Spring Rate", "500.0",
     {{[] { return W<Form6>().Command26; }, "Calculate"},
      {[] { return W<Form6>().Command25; }, "Calculate"},
      {[] { return W<Form6>().Command10; }, "Calculate"}},
     {[] { return W<Form6>().Text83; }, [] { return W<Form6>().Text84; }, [] { return W<Form6>().Text85; },
      [] { return W<Form6>().Text86; }},
     &Chassis_Again,
     // The left front spring reaches its own corner's wheel rate and frequency
     // and the travels worked from them; the other corners keep theirs.
     {1, 2, 3, 5, 6, 7}},
    {"GearSpeedsInGear", "GEAR", &Gear_Work, {}, Gear_Labels(), "RPM", "6000", {}, {}, &Gear_Again},
};

class Worked_Out : public Worked_Out_Figures, public ::testing::WithParamInterface<std::tuple<int, Where>> {};

std::string Case_Name(const ::testing::TestParamInfo<std::tuple<int, Where>>& i) {
    const auto [row, where] = i.param;
    const char* w = where == Where::New_Program_Window_Opened_After    ? "NewProgramOpenedAfterRead"
                    : where == Where::New_Program_Window_Opened_Before ? "NewProgramOpenedBeforeRead"
                                                                       : "SameProgramCopyWithOtherFigure";
    return std::string(Rows[row].name) + "_" + w;
}

TEST_P(Worked_Out, AreEmptyAfterAReadOfOtherInputsUntilTheirButtonsArePressed) {
    const auto [index, where] = GetParam();
    const Row& row = Rows[index];
    Start();
    Menu(row.command);
    row.work(*this);
    const QStringList worked = Shown(row);
    for (int i = 0; i < worked.size(); ++i) ASSERT_FALSE(worked[i].isEmpty()) << Name_Of(row, i).toStdString();
    Write("saved.prm");

    switch (where) {
    case Where::New_Program_Window_Opened_After:
        Start();
        Read("saved.prm");
        Menu(row.command);
        break;
    case Where::New_Program_Window_Opened_Before:
        Start();
        Menu(row.command);
        Read("saved.prm");
        break;
    case Where::Same_Program_Copy_With_Other_Figure:
        Copy_With("saved.prm", "copy.prm", row.key, row.other_figure);
        Read("copy.prm");
        break;
    }
    const QStringList read = Shown(row);
    const bool copy = where == Where::Same_Program_Copy_With_Other_Figure;
    auto stands = [&](int i) {
        return copy && std::find(row.copy_stands.begin(), row.copy_stands.end(), i) != row.copy_stands.end();
    };
    for (int i = 0; i < read.size(); ++i) {
        if (stands(i)) EXPECT_EQ(read[i], worked[i]) << Name_Of(row, i).toStdString() << " stands beside the copy";
        else
            EXPECT_EQ(read[i], QString()) << Name_Of(row, i).toStdString() << " showed \"" << worked[i].toStdString()
                                          << '"';
    }
    // Where some stand, a reader may read those: the buttons that read the
    // emptied ones are the rows with a whole file read.
    if (copy && !row.copy_stands.empty()) return;

    // A button that reads one of them says which button works it out, once, and
    // changes nothing.
    std::vector<QString> kept;
    for (const Box_Of& b : row.kept_by_readers) kept.push_back(b()->Text());
    for (const Reader& r : row.readers) {
        const QStringList said = Said(r.button());
        ASSERT_EQ(said.size(), 1) << r.button()->objectName().toStdString() << ": " << said.join(" | ").toStdString();
        EXPECT_TRUE(said[0].contains(QString::fromLatin1(r.names))) << said[0].toStdString();
    }
    EXPECT_EQ(Shown(row), read);
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(row.kept_by_readers[i]()->Text(), kept[i]) << Box_Name(row.kept_by_readers[i]()).toStdString();

    // Their buttons work them out again from the inputs read: the figures of the
    // save, or, from the copy's other input, figures again.
    row.again(*this);
    const QStringList again = Shown(row);
    for (int i = 0; i < again.size(); ++i) {
        if (where == Where::Same_Program_Copy_With_Other_Figure)
            EXPECT_FALSE(again[i].isEmpty()) << Name_Of(row, i).toStdString();
        else
            EXPECT_EQ(again[i], worked[i]) << Name_Of(row, i).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryRow, Worked_Out,
    ::testing::Combine(::testing::Range(0, int(std::size(Rows))),
                       ::testing::Values(Where::New_Program_Window_Opened_After,
                                         Where::New_Program_Window_Opened_Before,
                                         Where::Same_Program_Copy_With_Other_Figure)),
    Case_Name);

// A read of the file the figures were saved to gives no input another figure:
// every worked-out figure stays beside the inputs it came from.
class Worked_Out_Same_File : public Worked_Out_Figures, public ::testing::WithParamInterface<int> {};

TEST_P(Worked_Out_Same_File, StayAfterAReadOfTheSameFigures) {
    const Row& row = Rows[GetParam()];
    Start();
    Menu(row.command);
    row.work(*this);
    const QStringList worked = Shown(row);
    Write("saved.prm");
    Read("saved.prm");
    const QStringList read = Shown(row);
    for (int i = 0; i < read.size(); ++i) EXPECT_EQ(read[i], worked[i]) << Name_Of(row, i).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryRow, Worked_Out_Same_File, ::testing::Range(0, int(std::size(Rows))),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(Rows[i.param].name); });

// The springs worked out again from the wheel rates "Calculate" gives are the
// springs typed: a wheel rate is the spring rate times the square of its
// movement at the wheel (550 x 0.8 x 0.8 = 352 at the left front, 175 x 0.6 x 0.6
// = 63 at the right rear), and "Calc Spring Rate" divides it back. After a read
// in a new program the window's own wheel rates are not there for it to divide
// (102 would have given a left front spring of 159.375).
TEST_F(Worked_Out_Figures, SpringRatesFromTheWheelRatesWorkedOutAgainAreTheSpringsRead) {
    Start();
    Menu("CHASSIS");
    Chassis_Work(*this);
    Form6& f = W<Form6>();
    EXPECT_DOUBLE_EQ(Num(f.Text122->Text()), 352.0);
    EXPECT_DOUBLE_EQ(Num(f.Text125->Text()), 63.0);
    Write("saved.prm");
    Start();
    Read("saved.prm");
    Menu("CHASSIS");
    Form6& g = W<Form6>();
    Press_Quietly(g.Command3);
    const QString front_right = g.Text84->Text(), rear_left = g.Text85->Text();
    // No wheel rate to work from: the springs read stay.
    EXPECT_EQ(Said(g.Command26),
              QStringList{"Spring Wheel Rates hold no figure: press Calculate or Calc Wheel Rate first, or type them"});
    EXPECT_DOUBLE_EQ(Num(g.Text83->Text()), 550.0);
    EXPECT_DOUBLE_EQ(Num(g.Text86->Text()), 175.0);
    Chassis_Again(*this);
    EXPECT_DOUBLE_EQ(Num(g.Text122->Text()), 352.0);
    EXPECT_DOUBLE_EQ(Num(g.Text125->Text()), 63.0);
    Press_Quietly(g.Command26);
    EXPECT_DOUBLE_EQ(Num(g.Text83->Text()), 550.0);
    EXPECT_DOUBLE_EQ(Num(g.Text84->Text()), Num(front_right));
    EXPECT_DOUBLE_EQ(Num(g.Text85->Text()), Num(rear_left));
    EXPECT_DOUBLE_EQ(Num(g.Text86->Text()), 175.0);
}

// A wheel rate or a frequency the user empties is no figure either: the weight
// transfer and "Calc Wheel Rate" say to press "Calculate" and show nothing; once
// it is pressed they give their figures again.
TEST_F(Worked_Out_Figures, AWheelRateOrFrequencyEmptiedByTheUserIsWorkedOutByCalculate) {
    Start();
    Menu("CHASSIS");
    Chassis_Work(*this);
    Form6& f = W<Form6>();
    const QString travel = f.Text35[1]->Text();
    ASSERT_FALSE(travel.isEmpty());

    Type(f.Text123, "");
    EXPECT_EQ(Said(f.Command10),
              QStringList{"Spring Wheel Rates hold no figure: press Calculate on the Spring Rate / Frequency page "
                          "first"});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.Text35[size_t(i)]->Text(), QString()) << "Text35(" << i << ")";
    Press_Quietly(f.Command24);
    Press_Quietly(f.Command10);
    EXPECT_EQ(f.Text35[1]->Text(), travel);

    const QString rate = f.Text124->Text();
    Type(f.Text118, "");
    EXPECT_EQ(Said(f.Command25),
              QStringList{"Suspension Frequency CPM holds no figure: press Calculate first, or type it"});
    EXPECT_EQ(f.Text124->Text(), rate);
    Press_Quietly(f.Command24);
    Press_Quietly(f.Command25);
    // Worked back from the frequency shown to three decimals.
    EXPECT_NEAR(Num(f.Text124->Text()), Num(rate), 0.01);
}

// The roll stiffness of each axle is worked out by "Calculate" from the springs,
// and the file carries it not: after a read of other springs (the window open
// during the read, or closed and opened after it), wheel rates typed by hand
// give the weight transfer no roll stiffness of the springs before the read. It
// says to press "Calculate" and shows no roll angle; "Calculate" then gives the
// roll stiffness of the springs read. A window closed and opened again with no
// read between keeps the roll stiffness it worked out.
TEST_F(Worked_Out_Figures, TheWeightTransferTakesNoRollStiffnessOfTheSpringsBeforeARead) {
    for (const bool closed_during_read : {false, true}) {
        SCOPED_TRACE(closed_during_read ? "closed during the read" : "open during the read");
        Start();
        Menu("CHASSIS");
        Chassis_Work(*this);
        Form6* f = &W<Form6>();
        const QString angle = f->Text35[54]->Text();
        ASSERT_FALSE(angle.isEmpty());
        const QString rates[4] = {f->Text122->Text(), f->Text123->Text(), f->Text124->Text(),
                                  f->Text125->Text()};
        auto reopen = [&] {
            f->Unload();
            rt::Flush_Unloaded();
            Menu("CHASSIS");
            f = &W<Form6>();
        };
        reopen();
        Press_Quietly(f->Command8);
        EXPECT_EQ(Said(f->Command10), QStringList());
        EXPECT_EQ(f->Text35[54]->Text(), angle);

        Write("saved.prm");
        Copy_With("saved.prm", "copy.prm", "Left Front Spring Rate", "1100.0");
        if (closed_during_read) {
            f->Unload();
            rt::Flush_Unloaded();
            Read("copy.prm");
            Menu("CHASSIS");
            f = &W<Form6>();
            Press_Quietly(f->Command8);
        } else {
            Read("copy.prm");
        }
        rt::TextBox* const rate_boxes[4] = {f->Text122, f->Text123, f->Text124, f->Text125};
        for (int i = 0; i < 4; ++i) Type(rate_boxes[i], qPrintable(rates[i]));
        EXPECT_EQ(Said(f->Command10),
                  QStringList{"Roll Stiffness must be greater than 0: press Calculate on the Spring Rate / Frequency "
                              "page first"});
        EXPECT_EQ(f->Text35[54]->Text(), QString());

        Chassis_Again(*this);
        ASSERT_FALSE(f->Text35[28]->Text().isEmpty());
        // A stiffer front spring: the body rolls less.
        EXPECT_LT(Num(f->Text35[54]->Text()), Num(angle));
    }
}

// Clear All empties every result label of the gear window: the speeds in gear,
// the shift column and the overall ratios that its buttons showed.
TEST_F(Worked_Out_Figures, ClearAllEmptiesEverySpeedInGear) {
    Start();
    Menu("GEAR");
    Gear_Work(*this);
    Form5& f = W<Form5>();
    for (int i : Gear_Result_Elements())
        ASSERT_FALSE(f.Label2[size_t(i)]->Caption().isEmpty()) << "Label2(" << i << ")";
    rt::Script().Start();
    rt::Script().Answer(rt::vbOK);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Clear")));
    ASSERT_EQ(rt::Script().Messages().size(), 2) << rt::Script().Messages().join(" | ").toStdString();
    EXPECT_TRUE(rt::Script().Messages().last().startsWith("FORM DATA CLEARED"));
    rt::Script().Start();
    int labels = 0;
    for (size_t i = 0; i < f.Label2.size(); ++i) {
        if (!f.Label2[i]) continue;
        ++labels;
        EXPECT_EQ(f.Label2[i]->Caption(), QString()) << "Label2(" << i << ")";
    }
    EXPECT_EQ(labels, int(Gear_Result_Elements().size()));
}

}  // namespace worked_out_figures_after_a_read
}  // namespace
