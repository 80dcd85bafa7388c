#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIODevice>
#include <QPalette>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <Qt>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "appearance/window_names.h"
#include "common/report_box.h"
#include "common/report_text.h"
#include "poweradders/blower_window.h"
#include "runtime/printer.h"
#include "runtime/files.h"
#include "test_support.h"
#include "vehicle/et_window.h"

namespace {

const QString Header = "Press the . key to Write Data to a Disk File Or , key to Print Data Or / key Modified\r\n\r\n";
const QString Trailer_Body = "TORVEL Version: 4.10.3 -- \r\n\r\nVersion: 4.10.3 -- May 09, 2026\r\n"
                             "              Please Press any key to exit this window.";

// A window with one report box, wired as the displacement window wires its own.
class Report_Window : public rt::Form {
public:
    Report_Window() : rt::Form("Report_Window", "Report") {
        Text38 = body().area("Text38");
        Wire_Report_Box(Text38, {.Form_Name = "Form1", .Empty_Box = true});
    }
    rt::TextArea* Text38;
};

// A second one that keeps its report after a key, as the gear window does.
class Keeping_Window : public rt::Form {
public:
    Keeping_Window() : rt::Form("Keeping_Window", "Report") {
        Text58 = body().area("Text58");
        Wire_Report_Box(Text58, {.Form_Name = "Form5", .Print_Text_Key = false, .Empty_Report = false});
    }
    rt::TextArea* Text58;
};

QByteArray File_Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class Report_Box : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Shared.Report_Header = Header;
        Shared.Report_Trailer = "~\r\n" + Trailer_Body;
        ASSERT_TRUE(dir.isValid());
    }
    // A report with a heading, a bold line and a section end.
    void Build_Report(const QString& title) {
        Begin_Report();
        Add_Report_Line(title, "_");
        Add_Report_Line("Bore 4.000");
        Add_Report_Line("Result^ 3", "^");
        Add_Report_Line("", "~");
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(Report_Box, ShowingAddsTheTrailerAndHidesTheMarkers) {
    auto& w = rt::the<Report_Window>();
    w.Show();
    EXPECT_TRUE(w.Text38->isHidden());  // hidden until a report is shown
    Build_Report("Engine Size");
    Show_Report_Box(w.Text38);

    const QString marked = Header + "Engine Size_\r\nBore 4.000\r\nResult^ 3^\r\n~\r\n~\r\n" + Trailer_Body;
    EXPECT_EQ(Shared.Report_Text, marked);  // the buffer keeps its markers for printing
    EXPECT_EQ(Report_Box_Text(w.Text38), marked);
    EXPECT_EQ(w.Text38->Text(), QString(Strip_Report_Markers(marked)).replace("\r\n", "\n"));
    EXPECT_TRUE(w.Text38->Text().contains("Engine Size\nBore 4.000\nResult^ 3\n\n\nTORVEL Version"));
    EXPECT_FALSE(w.Text38->isHidden());
}

TEST_F(Report_Box, DotSavesTheReportWithoutMarkers) {
    auto& w = rt::the<Report_Window>();
    Build_Report("Engine Size");
    Show_Report_Box(w.Text38);
    rt::Script().Answer(Path("engine.prt"));
    QTest::keyClick(w.Text38, '.');

    ASSERT_EQ(rt::Script().shown.size(), 1u);
    const auto& dialog = rt::Script().shown[0];
    EXPECT_EQ(dialog.kind, rt::Shown_Dialog::Save);
    EXPECT_EQ(dialog.text, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|Printer Files (*.prt)|*.prt");
    EXPECT_EQ(dialog.filter_index, 3);  // Printer Files preselected
    EXPECT_EQ(Shared.File_Name, Path("engine.prt"));

    const QByteArray expected = (Header + "Engine Size\r\nBore 4.000\r\nResult^ 3\r\n\r\n\r\n" + Trailer_Body + "\r\n")
                                    .toLatin1();
    EXPECT_EQ(File_Bytes(Path("engine.prt")), expected);
    // Any key then hides the box; this window empties the box and the report.
    EXPECT_TRUE(w.Text38->isHidden());
    EXPECT_EQ(w.Text38->Text(), "");
    EXPECT_EQ(Shared.Report_Text, "");
}

TEST_F(Report_Box, DotSavesTheReportOfItsOwnBox) {
    auto& first = rt::the<Keeping_Window>();
    Build_Report("Gear Chart");
    Show_Report_Box(first.Text58);
    // Another window starts a report of its own before the first one is saved.
    auto& second = rt::the<Report_Window>();
    Build_Report("Engine Size");
    Show_Report_Box(second.Text38);

    rt::Script().Answer(Path("gear.txt"));
    QTest::keyClick(first.Text58, '.');
    const QString saved = QString::fromLatin1(File_Bytes(Path("gear.txt")));
    EXPECT_TRUE(saved.contains("Gear Chart\r\n"));
    EXPECT_FALSE(saved.contains("Engine Size"));
    // The gear window keeps Report_Text: the other window's report is still there.
    EXPECT_TRUE(Shared.Report_Text.contains("Engine Size_\r\n"));
    EXPECT_TRUE(first.Text58->isHidden());
}

TEST_F(Report_Box, SavingTheBufferDropsItsMarkers) {
    Build_Report("Engine Size");
    Shared.Report_Text += "Last line_";  // no line end: the marker stays
    rt::Script().Answer(Path("r.txt"));
    Save_Report({.Form_Name = "Form2"});
    EXPECT_EQ(Shared.Report_Text, Header + "Engine Size\r\nBore 4.000\r\nResult^ 3\r\n\r\nLast line_");
    EXPECT_EQ(QString::fromLatin1(File_Bytes(Path("r.txt"))), Shared.Report_Text + "\r\n");
}

TEST_F(Report_Box, FailuresSayFileNotSavedAndKeepEverything) {
    Build_Report("Engine Size");
    const QString before = Shared.Report_Text;

    struct Case {
        const char* name;
        QString answer;  // empty: the dialog is cancelled
        QString why;     // what the message adds after the file's name
    } cases[] = {
        {"cancelled", QString(), QString()},
        {"folder missing", Path("no/such/folder/r.txt"), "No such file or directory"},
        {"a folder, not a file", dir.path(), "It is a Folder, Not a File"},
    };
    for (const auto& c : cases) {
        rt::Script().Start();
        if (!c.answer.isEmpty()) rt::Script().Answer(c.answer);
        Save_Report({.Form_Name = "Form1"});
        // A write that fails names its file and why.
        EXPECT_EQ(rt::Script().Messages(),
                  QStringList{c.why.isEmpty() ? QStringLiteral("File Not Saved")
                                              : "File Not Saved\r\n\r\nThe file " + c.answer +
                                                    " could not be written: " + c.why})
            << c.name;
        ASSERT_GE(rt::Script().shown.size(), 2u);
        EXPECT_EQ(rt::Script().shown.back().title, "TORVEL-Math-Formula-Calculator") << c.name;
        EXPECT_EQ(rt::Script().shown.back().style, rt::vbExclamation) << c.name;
        EXPECT_EQ(Shared.Report_Text, before) << c.name;
    }
}

TEST_F(Report_Box, AccelerationChartFileOfTheEtWindow) {
    auto& et = rt::the<Form3>();
    const QString filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|Printer Files (*.prt)|*.prt|"
                           "Parameter Files (*.prm)|*.prm";
    const QString lines = "Acceleration = 5000 , 400\r\nAcceleration = 5500 , 420";

    // Ticked: parameter files preselected, the key-hint lines dropped.
    et.Check3->Set_Value(1);
    Shared.Report_Text = Header + lines;
    Show_Report_Box(et.Text38, Shared.Report_Text);
    rt::Script().Answer(Path("accel.prm"));
    QTest::keyClick(et.Text38, '.');
    EXPECT_EQ(rt::Script().shown[0].text, filter);
    EXPECT_EQ(rt::Script().shown[0].filter_index, 4);
    EXPECT_EQ(QString::fromLatin1(File_Bytes(Path("accel.prm"))), lines + "\r\n");
    EXPECT_TRUE(et.Text38->isHidden());

    // A text that does not begin with the header keeps its first lines.
    rt::Script().Start();
    Shared.Report_Text = "Acceleration = 1 , 2";
    rt::Script().Answer(Path("plain.prm"));
    Save_Report(*Report_Box_Setup_Of(et.Text38));
    EXPECT_EQ(QString::fromLatin1(File_Bytes(Path("plain.prm"))), "Acceleration = 1 , 2\r\n");

    // Clear: printer files preselected and the whole report written.
    rt::Script().Start();
    et.Check3->Set_Value(0);
    Shared.Report_Text = Header + lines;
    rt::Script().Answer(Path("accel.txt"));
    Save_Report(*Report_Box_Setup_Of(et.Text38));
    EXPECT_EQ(rt::Script().shown[0].text, filter);
    EXPECT_EQ(rt::Script().shown[0].filter_index, 3);
    EXPECT_EQ(QString::fromLatin1(File_Bytes(Path("accel.txt"))), Header + lines + "\r\n");
}

TEST_F(Report_Box, AnyCharacterKeyHidesTheBoxOtherKeysLeaveItOpen) {
    auto& w = rt::the<Keeping_Window>();
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Delete, Qt::Key_End}) {
        Build_Report("Gear Chart");
        Show_Report_Box(w.Text58);
        QTest::keyClick(w.Text58, key);
        EXPECT_FALSE(w.Text58->isHidden()) << key;
    }
    for (Qt::Key key : {Qt::Key_X, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Slash}) {
        Build_Report("Gear Chart");
        Show_Report_Box(w.Text58);
        const QString shown = w.Text58->Text();
        QTest::keyClick(w.Text58, key);
        EXPECT_TRUE(w.Text58->isHidden()) << key;
        EXPECT_EQ(w.Text58->Text(), shown) << key;  // the key edits nothing; this window keeps the box text
        EXPECT_FALSE(Shared.Report_Text.isEmpty()) << key;  // ... and Report_Text
    }
    // "/" is not offered by this window: no dialog, nothing printed.
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(Report_Box, TabMovesTheFocusOnAndLeavesTheReportAsItIs) {
    auto& w = rt::the<Report_Window>();
    auto* other = new rt::TextBox("Text1", &w);  // a control to move to
    w.Show();
    QApplication::setActiveWindow(&w);
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        Build_Report("Engine Size");
        Show_Report_Box(w.Text38);
        QApplication::processEvents();
        ASSERT_TRUE(w.Text38->hasFocus()) << key;
        const QString shown = w.Text38->Text();
        const QString marked = Report_Box_Text(w.Text38);
        QTest::keyClick(w.Text38, key);
        EXPECT_TRUE(other->hasFocus()) << key;
        EXPECT_EQ(w.Text38->Text(), shown) << key;  // no tab character in the report
        EXPECT_EQ(Report_Box_Text(w.Text38), marked) << key;
        EXPECT_FALSE(w.Text38->Text().contains('\t')) << key;
    }
    // Every wired report box moves on with Tab.
    EXPECT_TRUE(w.Text38->tabChangesFocus());
}

// ---------------------------------------------------------------- printing keys

class Report_Box_Printing : public Report_Box {
protected:
    rt::Recording_Printer rec;
    void SetUp() override {
        Report_Box::SetUp();
        rt::Set_Test_Printer(&rec);
        rec.Set_Orientation(rt::Orientation_Portrait);
    }
    void TearDown() override {
        rt::Set_Test_Printer(nullptr);
        Report_Box::TearDown();
    }
    const rt::Printed_Item* Printed(const QString& text) const {
        for (const auto& t : rec.Items)
            if (t.kind == rt::Printed_Item::Text && t.text == text) return &t;
        return nullptr;
    }
};

TEST_F(Report_Box_Printing, CommaPrintsTheReportOfItsOwnBoxWithItsMarkers) {
    auto& first = rt::the<Report_Window>();
    Build_Report("Gear Chart");
    Show_Report_Box(first.Text38);
    Build_Report("Engine Size");  // another report started meanwhile

    QTest::keyClick(first.Text38, ',');
    EXPECT_EQ(rec.Jobs_Ended, 1);
    const auto* heading = Printed("Gear Chart");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->bold);  // "_" obeyed: a bold heading
    EXPECT_EQ(heading->size, 10);
    ASSERT_NE(Printed("Result^ 3"), nullptr);
    EXPECT_TRUE(Printed("Result^ 3")->bold);
    EXPECT_EQ(Printed("Engine Size"), nullptr);
    EXPECT_TRUE(first.Text38->isHidden());
    EXPECT_EQ(Shared.Report_Text, "");  // this window empties the buffer after any key
}

TEST_F(Report_Box_Printing, SlashPrintsTheTextAsEdited) {
    auto& w = rt::the<Report_Window>();
    Build_Report("Engine Size");
    Show_Report_Box(w.Text38);
    QString edited = w.Text38->Text();
    edited.replace("Bore 4.000", "Bore 4.030 (overbored)");
    w.Text38->Set_Text(edited);

    QTest::keyClick(w.Text38, '/');
    EXPECT_EQ(rec.Jobs_Ended, 1);
    ASSERT_NE(Printed("Bore 4.030 (overbored)"), nullptr);
    EXPECT_EQ(Printed("Bore 4.000"), nullptr);
    ASSERT_NE(Printed("Engine Size"), nullptr);
    EXPECT_FALSE(Printed("Engine Size")->bold);  // the text is printed as it stands
    EXPECT_EQ(Printed("Press the . key to Write Data to a Disk File Or , key to Print Data Or / key Modified"),
              nullptr);  // the first line is never printed
    EXPECT_TRUE(w.Text38->isHidden());
    EXPECT_EQ(w.Text38->Text(), "");
}

struct Blower_Size_Case {
    const char* max_rpm;
    int size;
    int orientation;
};

TEST_F(Report_Box_Printing, BlowerReportSizeFollowsTheMaximumRpm) {
    const Blower_Size_Case cases[] = {
        {"4000", 10, rt::Orientation_Portrait},  {"4001", 8, rt::Orientation_Portrait},
        {"5500", 8, rt::Orientation_Portrait},   {"7000", 7, rt::Orientation_Portrait},
        {"7001", 7, rt::Orientation_Landscape},  {"14000", 7, rt::Orientation_Landscape},
        {"", 10, rt::Orientation_Portrait},
    };
    auto& w = rt::the<Form14>();
    for (const auto& c : cases) {
        rec.Clear();
        w.Text33->Set_Text(c.max_rpm);
        Build_Report("Flow Map");
        Show_Report_Box(w.Text58);
        QTest::keyClick(w.Text58, ',');
        const auto* heading = Printed("Flow Map");
        ASSERT_NE(heading, nullptr) << c.max_rpm;
        EXPECT_EQ(heading->size, c.size) << c.max_rpm;
        EXPECT_EQ(heading->orientation, c.orientation) << c.max_rpm;
        EXPECT_EQ(rt::Printer().Orientation(), rt::Orientation_Portrait) << c.max_rpm;  // portrait again after
    }
}

// ------------------------------------------------------------ the look of every report box

namespace {

struct Report_Box_Look_Case {
    const char* window;
    const char* box;
    double points;
    QRgb back;  // 0: the box keeps the background it has
};

constexpr QRgb Light_Cyan = qRgb(192, 255, 255);

// Every report, chart and listing box of the program, with its window's colour.
const Report_Box_Look_Case Report_Boxes[] = {
    {"Form1", "Text38", 9, 0},                       // the piston-motion tables
    {"Form1CR", "Text38", 12, Light_Cyan},
    {"Form2", "Text38", 12, Light_Cyan},
    {"Form3", "Text38", 12, Light_Cyan},
    {"Form4", "Text78", 12, Light_Cyan},
    {"Form5", "Text58", 12, Light_Cyan},
    {"Form6", "Text68", 12, qRgb(224, 255, 255)},
    {"Form7", "Text78", 12, Light_Cyan},
    {"Form9", "Text2", 12, Light_Cyan},              // the unit listing (no report keys)
    {"Form10", "Text38", 12, Light_Cyan},
    {"Form13", "Text58", 12, Light_Cyan},
    {"Form14", "Text58", 12, Light_Cyan},            // the flow maps
};

class Report_Box_Looks : public Fresh_Program, public ::testing::WithParamInterface<Report_Box_Look_Case> {};

}  // namespace

// A report's columns are laid out in blanks: every box that shows one is of
// fixed pitch, at its size, on its colour.
TEST_P(Report_Box_Looks, FixedPitchOnItsColour) {
    const Report_Box_Look_Case c = GetParam();
    rt::Form* f = Window_Named(QString::fromLatin1(c.window));
    ASSERT_NE(f, nullptr);
    auto* box = rt::Control<rt::TextArea>(f, QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Report_Box_Setup_Of(box) != nullptr, QByteArray(c.window) != "Form9");
    // Every character of the face it shows takes one advance, and it is the face
    // a report is printed in.
    const QString shown = QFontInfo(box->font()).family();
    EXPECT_EQ(Ascii_Advances(box->font()).size(), 1u) << shown.toStdString();
    EXPECT_EQ(shown, QFontInfo(rt::Twip_Font("Courier", 10, false)).family());
    EXPECT_TRUE(box->font().fixedPitch());
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), c.points);
    if (c.back != 0) {
        EXPECT_EQ(box->palette().color(QPalette::Base).rgb(), c.back);
    }
    // Shown, the text keeps its columns: a line of blanks is as wide as one of digits.
    const QFontMetrics m(box->font());
    EXPECT_EQ(m.horizontalAdvance(QStringLiteral("    ")), m.horizontalAdvance(QStringLiteral("1111")));
    EXPECT_EQ(m.horizontalAdvance(QStringLiteral("iiii")), m.horizontalAdvance(QStringLiteral("WWWW")));
}

// At any size a report box takes (its own, or scaled with the screen) and any
// size a report is printed at, the face keeps one advance for every character;
// the screen and the page show the same face.
TEST(Report_Box_Face, OneAdvanceAtEverySizeOnTheScreenAndThePage) {
    const QString family = rt::Fixed_Pitch_Family();
    for (double points = 5; points <= 30; points += 0.5) {
        const QFont shown = Report_Box_Font(points);
        EXPECT_EQ(QFontInfo(shown).family(), family) << points;
        EXPECT_EQ(Ascii_Advances(shown).size(), 1u) << family.toStdString() << " " << points;
    }
    for (int points = 5; points <= 12; ++points)
        for (bool bold : {false, true}) {
            const QFont printed = rt::Twip_Font("Courier", points, bold);
            EXPECT_EQ(QFontInfo(printed).family(), family) << points;
            EXPECT_EQ(Ascii_Advances(printed).size(), 1u) << family.toStdString() << " " << points << " " << bold;
        }
}

INSTANTIATE_TEST_SUITE_P(Every_Report_Box, Report_Box_Looks, ::testing::ValuesIn(Report_Boxes),
                         [](const ::testing::TestParamInfo<Report_Box_Look_Case>& i) {
                             return std::string(i.param.window) + "_" + i.param.box;
                         });

namespace {

std::vector<std::string> Every_Window_Name() {
    std::vector<std::string> out;
    for (const QString& n : Window_Names()) out.push_back(n.toStdString());
    return out;
}

class Report_Boxes_Of_A_Window : public Fresh_Program, public ::testing::WithParamInterface<std::string> {};

}  // namespace

// The table above holds every report box there is: no window has one of another look.
TEST_P(Report_Boxes_Of_A_Window, AreAllInTheTable) {
    rt::Form* f = Window_Named(QString::fromStdString(GetParam()));
    ASSERT_NE(f, nullptr);
    f->Build_Deferred();
    for (rt::TextArea* box : f->findChildren<rt::TextArea*>()) {
        if (!Report_Box_Setup_Of(box)) continue;
        bool listed = false;
        for (const auto& c : Report_Boxes)
            listed = listed || (GetParam() == c.window && box->objectName() == QLatin1String(c.box));
        EXPECT_TRUE(listed) << GetParam() << "." << box->objectName().toStdString();
        EXPECT_EQ(Ascii_Advances(box->font()).size(), 1u) << GetParam() << "." << box->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Every_Window, Report_Boxes_Of_A_Window, ::testing::ValuesIn(Every_Window_Name()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });
