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
        rt::Script().Start();
        b->Press();
        rt::Flush_Unloaded();
        EXPECT_TRUE(rt::Script().Messages().isEmpty())
            << b->objectName().toStdString() << ": " << rt::Script().Messages().join(" | ").toStdString();
        rt::Script().Start();
    }
    // A press and what it said.
    QStringList Press_Saying(rt::CommandButton* b) {
        rt::Script().Start();
        b->Press();
        rt::Flush_Unloaded();
        const QStringList said = rt::Script().Messages();
        rt::Script().Start();
        return said;
    }

protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void Write(const char* name) {
        rt::Script().Start();
        rt::Script().Answer(Path(name));
        ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Write")));
        rt::Script().Start();
    }
    void Read(const char* name) {
        rt::Script().Start();
        if (Shared.Data_Modified == 1) rt::Script().Answer(rt::vbNo);
        rt::Script().Answer(Path(name));
        ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Read")));
        ASSERT_GT(Shared.Records_Read, 0) << rt::Script().Messages().join('|').toStdString();
        rt::Script().Start();
        rt::Flush_Unloaded();
    }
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

const Row Rows[] = {
    {"Blowers", "Blowers", &Blower_Work,
     {[] { return W<Form14>().Text15; }, [] { return W<Form14>().Text2; }, [] { return W<Form14>().Text1; },
      [] { return W<Form14>().Text28; }},
     {},
     "Blower Pressure", "12.5",
     {{[] { return W<Form14>().Command17; }, "Comp. Air Temp"},
      {[] { return W<Form14>().Command19; }, "Intercooler Efficiency"},
      {[] { return W<Form14>().Command21; }, "IC Density Ratio"}},
     {[] { return W<Form14>().Text16; }, [] { return W<Form14>().Text8; }},
     &Blower_Again},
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
    for (int i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i], QString()) << Name_Of(row, i).toStdString() << " showed \"" << worked[i].toStdString()
                                      << '"';

    // A button that reads one of them says which button works it out, once, and
    // changes nothing.
    std::vector<QString> kept;
    for (const Box_Of& b : row.kept_by_readers) kept.push_back(b()->Text());
    for (const Reader& r : row.readers) {
        const QStringList said = Press_Saying(r.button());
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

}  // namespace worked_out_figures_after_a_read
}  // namespace
