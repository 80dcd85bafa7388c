// The appearance section of the parameter file: what the writer reads back from
// the reference controls, and what reading it restores.
#include <QApplication>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <QFont>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/about_window.h"
#include "appearance/appearance_rules.h"
#include "appearance/window_names.h"
#include "runtime/form.h"
#include "engine/displacement_window.h"
#include "paramfile/param_test_support.h"
#include "runtime/look.h"
#include "vehicle/springs_window.h"

namespace {

// Whether a walk over the windows reached window F: loaded, or holding a setting
// for when it loads.
template <class F>
bool Reached_By_Walk() {
    return rt::Is_Loaded<F>() || rt::Has_Deferred(typeid(F));
}

class Appearance_Keys : public Param_File_Test {
protected:
    static QWidget* Form1_Control(const char* name, int index = -1) {
        rt::Form* f = Window_Named("Form1");
        return index < 0 ? rt::Control<QWidget>(f, name) : rt::Control_Element<QWidget>(f, name, index);
    }
    static QString Value_Of(const QStringList& lines, const QString& key) {
        const int at = Line_Starting(lines, key + " = ");
        return at < 0 ? QString("(none)") : lines[at].mid(key.size() + 3);
    }
    QStringList Written() {
        const auto w = pf::Build_Parameter_File();
        EXPECT_TRUE(w.Ok);
        return w.Lines;
    }
};

TEST_F(Appearance_Keys, SectionIsWrittenInItsOrderBeforeMetricMode) {
    const QStringList lines = Written();
    const int head = Line_Starting(lines, ";   User Selected GUI Options -- Keep This Order");
    ASSERT_GE(head, 0);
    const QStringList keys = {"Quit BackGround Color",  "BackGround Color",          "Option Check Box Style",
                              "Large Screen",           "Full Screen",               "Entry Box Font Name",
                              "Entry Box Font Size",    "Entry Box Font Bold",       "Entry Box Font Italic",
                              "Entry Box Alignment",    "Entry Box Style",           "Label Box Font Name",
                              "Label Box Font Size",    "Label Box Font Bold",       "Label Box Font Italic",
                              "Label Box Color",        "Command Button Font Name",  "Command Button Font Size",
                              "Command Button Font Bold", "Command Button Font Italic", "Help Box Font Color",
                              "Metric Mode"};
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_TRUE(lines[head + 1 + i].startsWith(keys[i] + " = ")) << lines[head + 1 + i].toStdString();
    EXPECT_EQ(lines[head + 4], "Large Screen = No");
    EXPECT_EQ(lines[head + 5], "Full Screen = No");
}

TEST_F(Appearance_Keys, ALookSavedComesBackAtTheNextStartWithWholeFontSizes) {
    Main& m = rt::the<Main>();
    m.Font_Name_Choice = "Arial";
    m.Font_Size_Choice = "8.25";
    m.Font_Bold_Choice = -1;
    m.Font_Italic_Choice = true;
    m.Set_Entry_Font_All();
    m.Entry_Alignment = 1;
    m.Set_Entry_Alignment_All();
    Shared.Color_Pick = QString::number(rt::Pack_RGB(10, 20, 30));
    m.Set_Quit_Color();
    Shared.Color_Pick = QString::number(rt::Pack_RGB(200, 0, 0));
    m.Set_Label_Color_All();
    const QStringList lines = Written();
    EXPECT_EQ(Value_Of(lines, "Entry Box Font Name"), "Arial");
    EXPECT_EQ(Value_Of(lines, "Entry Box Font Size"), "8");
    EXPECT_EQ(Value_Of(lines, "Entry Box Font Bold"), "-1");
    EXPECT_EQ(Value_Of(lines, "Entry Box Font Italic"), "-1");
    EXPECT_EQ(Value_Of(lines, "Entry Box Alignment"), "1");
    EXPECT_EQ(Value_Of(lines, "Quit BackGround Color"), QString::number(rt::Pack_RGB(10, 20, 30)));
    EXPECT_EQ(Value_Of(lines, "Label Box Color"), QString::number(rt::Pack_RGB(200, 0, 0)));

    Write_Text_File(Path("look.prm"), lines);
    Restart();
    ASSERT_EQ(pf::Read_Parameter_File(Path("look.prm")), pf::Read_End::Completed);
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
    // A window the file never named by itself takes the look too.
    QWidget* box = rt::the<Form16>().findChild<rt::TextBox*>();
    // Names come back as the file writes them.
    EXPECT_EQ(rt::Font_Name(box), "Arial");
    EXPECT_EQ(rt::Font_Size(box), 8.0);
    EXPECT_TRUE(rt::Font_Bold(box));
    EXPECT_TRUE(rt::Font_Italic(box));
    EXPECT_EQ(rt::Alignment(box), 1);
    EXPECT_EQ(rt::Back_Color(rt::Control<QWidget>(&rt::the<Form15>(), "subend")), rt::Pack_RGB(10, 20, 30));
    EXPECT_EQ(rt::Fore_Color(Form1_Control("Label1", 1)), rt::Pack_RGB(200, 0, 0));
    // And it writes the same section again.
    const QStringList again = Written();
    const int from = Line_Starting(lines, ";   User Selected GUI");
    ASSERT_EQ(Line_Starting(again, ";   User Selected GUI"), from);
    const int to = Line_Starting(lines, "Print Heads = ");
    ASSERT_GT(to, from);
    for (int i = from; i <= to; ++i) EXPECT_EQ(again[i], lines[i]);
}

// The help boxes fill no background of their own until one is chosen for them,
// but the weather and port-timing windows' yellow ones: the file carries a help
// background only when one was chosen, so a save and read keeps every help line
// as it was, also after a background was chosen for the windows' frames.
TEST_F(Appearance_Keys, HelpBackgroundIsWrittenOnlyWhenChosen) {
    auto help_backs = [] {
        QStringList out;
        for (const char* w : {"Form1", "Form7", "Form18"})
            out << QString::number(rt::Back_Color(rt::Control<QWidget>(Window_Named(w), "Label7"))) + "/" +
                       QString::number(rt::Control<QWidget>(Window_Named(w), "Label7")->autoFillBackground());
        return out;
    };
    const QStringList before = help_backs();
    EXPECT_EQ(before[1], QString::number(rt::Pack_RGB(255, 255, 0)) + "/1");
    EXPECT_EQ(before[2], QString::number(rt::Pack_RGB(255, 255, 0)) + "/1");
    EXPECT_TRUE(before[0].endsWith("/0"));
    // A background chosen for the frames, then a save and a read.
    Main& m = rt::the<Main>();
    Shared.Color_Pick = QString::number(rt::Pack_RGB(0, 128, 255));
    m.Set_Frame_Color();
    const QStringList framed = help_backs();
    QStringList lines = Written();
    EXPECT_EQ(Value_Of(lines, "Help BackGround Color"), "(none)");
    EXPECT_EQ(Value_Of(lines, "BackGround Color"), QString::number(rt::Pack_RGB(0, 128, 255)));
    Write_Text_File(Path("look.prm"), lines);
    ASSERT_EQ(pf::Read_Parameter_File(Path("look.prm")), pf::Read_End::Completed);
    EXPECT_EQ(help_backs(), framed);
    EXPECT_EQ(help_backs().mid(1), before.mid(1));  // the yellow ones stay yellow

    // A help background chosen: written, and read back onto every help box.
    Shared.Color_Pick = QString::number(rt::Pack_RGB(200, 255, 200));
    m.Set_Help_Back_Color();
    lines = Written();
    EXPECT_EQ(Value_Of(lines, "Help BackGround Color"), QString::number(rt::Pack_RGB(200, 255, 200)));
    const QStringList chosen = help_backs();
    Write_Text_File(Path("help.prm"), lines);
    Restart();
    ASSERT_EQ(pf::Read_Parameter_File(Path("help.prm")), pf::Read_End::Completed);
    EXPECT_EQ(help_backs(), chosen);
    for (const QString& b : chosen) EXPECT_EQ(b, QString::number(rt::Pack_RGB(200, 255, 200)) + "/1");
}

// The help boxes of some windows start with fonts of their own, and the help font
// is applied to every help box: it is written only when they all show one font.
TEST_F(Appearance_Keys, HelpFontIsWrittenOnlyWhenEveryHelpBoxShowsIt) {
    auto help_fonts = [] {
        QStringList out;
        for (const QString& w : appearance::Help_Font_Windows()) {
            const QWidget* l = rt::Control<QWidget>(Window_Named(w), "Label7");
            out << w + ": " + rt::Font_Name(l) + "/" + QString::number(rt::Font_Size(l)) + "/" +
                       QString::number(rt::Font_Bold(l)) + "/" + QString::number(rt::Font_Italic(l));
        }
        return out;
    };
    const QStringList before = help_fonts();
    ASSERT_NE(before.filter("Form2: ").value(0).mid(7), before.filter("Form1: ").value(0).mid(7));
    QStringList lines = Written();
    EXPECT_EQ(Line_Starting(lines, "Help Box Font"), Line_Starting(lines, "Help Box Font Color = "));
    Write_Text_File(Path("look.prm"), lines);
    Restart();
    ASSERT_EQ(pf::Read_Parameter_File(Path("look.prm")), pf::Read_End::Completed);
    EXPECT_EQ(help_fonts(), before);

    // A help font chosen reaches every help box; it is written and read back.
    Main& m = rt::the<Main>();
    m.Font_Name_Choice = "Courier";
    m.Font_Size_Choice = "11";
    m.Font_Bold_Choice = -1;
    m.Font_Italic_Choice = false;
    m.Set_Help_Font();
    lines = Written();
    EXPECT_EQ(Value_Of(lines, "Help Box Font Size"), "11");
    EXPECT_EQ(Value_Of(lines, "Help Box Font Bold"), "-1");
    const QStringList chosen = help_fonts();
    Write_Text_File(Path("help.prm"), lines);
    Restart();
    ASSERT_EQ(pf::Read_Parameter_File(Path("help.prm")), pf::Read_End::Completed);
    EXPECT_EQ(help_fonts(), chosen);
}

TEST_F(Appearance_Keys, BadAndOutOfRangeValuesChangeNothing) {
    QWidget* quit = rt::Control<QWidget>(&rt::the<Form15>(), "subend");
    const int32_t before = rt::Back_Color(quit);
    const int alignment = rt::Alignment(Form1_Control("Text1"));
    rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_Lines({"Quit BackGround Color = red", "entry box alignment = 7"}),
              pf::Read_End::Completed);
    EXPECT_EQ(rt::Back_Color(quit), before);
    ASSERT_FALSE(rt::Script().shown.empty());
    EXPECT_TRUE(rt::Script().shown.front().text.startsWith("Invalid Input Record # - "));
    EXPECT_FALSE(Reached_By_Walk<Form16>());  // 7 is out of range: no window walked
    // 3 passes the range test, walks the windows and no box takes it.
    EXPECT_EQ(pf::Read_Parameter_Lines({"entry box alignment = 3"}), pf::Read_End::Completed);
    EXPECT_TRUE(Reached_By_Walk<Form16>());
    EXPECT_EQ(rt::Alignment(Form1_Control("Text1")), alignment);
    // A style beyond 16 bits is a bad value.
    rt::Script().Start();
    rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_Lines({"entry box style = 40000"}), pf::Read_End::Completed);
    ASSERT_FALSE(rt::Script().shown.empty());
    EXPECT_TRUE(rt::Script().shown.front().text.startsWith("Invalid Input Record # - "));
    EXPECT_EQ(rt::Border_Style(Form1_Control("Text1")), 1);
}

TEST_F(Appearance_Keys, SystemColourShowsThePaletteColourAndIsWrittenBackUnchanged) {
    ASSERT_EQ(pf::Read_Parameter_Lines({"quit background color = -2147483633"}), pf::Read_End::Completed);
    QWidget* quit = rt::Control<QWidget>(&rt::the<Form15>(), "subend");
    EXPECT_EQ(rt::Back_Color(quit), rt::System_Button_Face);
    EXPECT_EQ(quit->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(Value_Of(Written(), "Quit BackGround Color"), "-2147483633");
}

TEST_F(Appearance_Keys, FontLinesEqualToTheLookInPlaceWalkNoWindow) {
    QWidget* text1 = Form1_Control("Text1");
    const QStringList lines = {
        "Entry Box Font Name = " + rt::Font_Name(text1),
        "Entry Box Font Size = " + QString::number(rt::Font_Size(text1)),
        "Entry Box Font Bold = 0",
        "Entry Box Font Italic = 0",
        "Option Check Box Style = 1",
        "Entry Box Style = 1",
    };
    ASSERT_EQ(pf::Read_Parameter_Lines(lines), pf::Read_End::Completed);
    EXPECT_FALSE(Reached_By_Walk<Form16>());
    // A different size walks the windows with the whole font choice.
    ASSERT_EQ(pf::Read_Parameter_Lines({"Entry Box Font Size = 14"}), pf::Read_End::Completed);
    EXPECT_EQ(rt::Font_Size(rt::the<Form16>().findChild<rt::TextBox*>()), 14.0);
}

TEST_F(Appearance_Keys, HelpFontLinesApplyEveryTime) {
    ASSERT_EQ(pf::Read_Parameter_Lines({"Help Box Font Name = Courier", "Help Box Font Bold = -1"}),
              pf::Read_End::Completed);
    for (const char* w : {"Form1", "Form16", "Form18"}) {
        QWidget* help = rt::Control<QWidget>(Window_Named(w), "Label7");
        EXPECT_EQ(rt::Font_Name(help), "Courier") << w;
        EXPECT_TRUE(rt::Font_Bold(help)) << w;
    }
}

}  // namespace

namespace {

// A window closed by its title bar after a label font was chosen, then needed
// again: it shows the look the program holds (its help line and its captions in
// the label font), and a file written then reads back and writes the same file.
class Look_Of_A_Window_Created_Again : public Program_As_User,
                                       public ::testing::WithParamInterface<std::string> {
protected:
    static QString Font_Of(const QWidget* w) {
        return rt::Font_Name(w) + "/" + QString::number(rt::Font_Size(w)) + "/" + QString::number(rt::Font_Bold(w)) +
               "/" + QString::number(rt::Font_Italic(w));
    }
    // The file but its torque rows: a read fills the gaps of the start-up torque
    // table with rows of its own (the parameter-file tests say so).
    static QStringList Without_Torque_Rows(QStringList lines) {
        lines.removeIf([](const QString& l) { return l.startsWith("Acceleration = "); });
        return lines;
    }
};

TEST_P(Look_Of_A_Window_Created_Again, ShowsTheLabelFontAndAFileReadAndWrittenAgainIsTheSame) {
    const QString name = QString::fromStdString(GetParam());
    Start();
    Window_Named(name)->show();
    rt::Script().Start();
    rt::Script().Answer(QFont("Arial", 12));
    rt::the<Main>().Menu_Click("LabelFont");
    const QString chosen = Font_Of(appearance::Label_Reference());
    ASSERT_EQ(chosen, "Arial/12/0/0");
    ASSERT_EQ(Font_Of(rt::Control<QWidget>(Window_Named(name), "Label7")), chosen);

    Window_Named(name)->close();  // its title bar: the window is unloaded
    rt::Flush_Unloaded();
    rt::Form* again = Window_Named(name);
    again->show();
    EXPECT_EQ(Font_Of(rt::Control<QWidget>(again, "Label7")), chosen) << "the help line of the window created again";
    for (QWidget* w : rt::Controls_Of(again)) {
        if (rt::Kind_Of(w) != rt::Control_Kind::Label || appearance::Keeps_Label_Font(name, w)) continue;
        // A heading takes the font in bold.
        EXPECT_EQ(Font_Of(w), appearance::Is_Bold_Heading(name, w) ? QString("Arial/12/1/0") : chosen)
            << w->objectName().toStdString() << "(" << rt::Index_Of(w) << ")";
    }

    // File > Write, File > Read in a new program, File > Write again.
    const QString path = dir.filePath("look.prm");
    const QStringList written = pf::Build_Parameter_File().Lines;
    EXPECT_GE(Line_Starting(written, "Help Box Font Name = Arial"), 0);
    Write_Text_File(path, written);
    Start();
    rt::Script().Answer(path);
    ASSERT_TRUE(Run_Menu_Command("Read"));
    EXPECT_EQ(Without_Torque_Rows(pf::Build_Parameter_File().Lines), Without_Torque_Rows(written));
    EXPECT_EQ(Font_Of(rt::Control<QWidget>(Window_Named(name), "Label7")), chosen);
}

std::vector<std::string> Help_Font_Window_Names() {
    std::vector<std::string> out;
    for (const QString& w : appearance::Help_Font_Windows()) out.push_back(w.toStdString());
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryHelpFontWindow, Look_Of_A_Window_Created_Again,
                         ::testing::ValuesIn(Help_Font_Window_Names()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
