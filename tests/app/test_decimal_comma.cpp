#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <Qt>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <vector>

#include "app/about_window.h"
#include "app/decimal_comma.h"
#include "engine/compression_ratio_window.h"
#include "app/main_window.h"
#include "appearance/window_names.h"
#include "app/menu_commands.h"
#include "runtime/files.h"
#include "test_support.h"
#include "grapher/grapher_window.h"
#include "runtime/picture_box.h"
#include "tools/unit_conversion_window.h"
#include "twostroke/exhaust_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace test_decimal_comma {

namespace {

// A window with one control of each kind that the bulk operations meet.
class Mixed_Window : public rt::Form {
public:
    Mixed_Window() : rt::Form("Mixed_Window", "Mixed") {
        Text1 = body().box("Text1", "1.5");
        Text2 = body().box("Text2", "1.2.3");
        Text3 = body().box("Text3", "12");
        Text4 = body().area("Text4");
        Text4->Set_Text("Line 1.5\r\nLine 2.5");
        Label1 = body().label("Label1", "0.5");
        Combo1 = body().combo("Combo1", true);
        Combo1->Set_Text("2.5");
        Combo2 = body().combo("Combo2", false);
        Combo2->AddItem("3.5");
        Check1 = body().check("Check1", "Metric 1.5");
        Check1->Set_Value(1);
    }
    rt::TextBox *Text1, *Text2, *Text3;
    rt::TextArea* Text4;
    rt::Label* Label1;
    rt::ComboBox *Combo1, *Combo2;
    rt::CheckBox* Check1;
};

// The windows that Clear All blanks, by name.
const char* const Cleared_Windows[] = {"Form8",  "Form4", "Form2",  "Form12", "Form1",  "Form1CR", "Form10",
                                       "Form5",  "Form9", "Form7",  "Form13", "Form14", "Form33",  "Form6",
                                       "Form3",  "Form11", "Form17", "Form16", "Form18"};
// The windows that the decimal-comma conversion converts, in its order.
const char* const Comma_Windows[] = {"Form4",  "Form2",  "Form8",  "Form12", "Form1",  "Form1CR",
                                     "Form5",  "Form9",  "Form7",  "Form13", "Form14", "Form33",
                                     "Form6",  "Form3",  "Form11", "Form17", "Form16", "Form18"};

rt::Form* Form_Named(const QString& name) {
    for (rt::Form* f : rt::Loaded_Forms())
        if (f->Name() == name) return f;
    return nullptr;
}

}  // namespace

class Bulk_Boxes : public Fresh_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Fresh_Program_In_Empty_Folder::SetUp();
        Start_Program();
        rt::Script().Start();
    }
};

TEST_F(Bulk_Boxes, CommaConversionOfAWindowTouchesTheFirstPointOfTextBoxesOnly) {
    auto& w = rt::the<Mixed_Window>();
    Set_Decimal_Comma_Form(w);
    EXPECT_EQ(w.Text1->Text(), "1,5");
    EXPECT_EQ(w.Text2->Text(), "1,2.3");  // only the first point
    EXPECT_EQ(w.Text3->Text(), "12");
    EXPECT_EQ(w.Text4->Text(), "Line 1,5\nLine 2.5");  // a multi-line box is a text box too
    EXPECT_EQ(w.Label1->Caption(), "0.5");
    EXPECT_EQ(w.Combo1->Text(), "2.5");
    EXPECT_EQ(w.Check1->text(), "Metric 1.5");
}

TEST_F(Bulk_Boxes, CommaConversionOfAllCalculatorWindows) {
    // A program started on a system that writes a decimal comma converts its
    // windows as they load (the boxes that show values show them in the comma).
    Use_Decimal_Comma(true);
    Reset_Program();
    Start_Program();
    rt::Script().Start();
    Main& m = rt::the<Main>();
    m.Set_Decimal_Comma_All();
    // No window is created for it: each is converted as it loads.
    QStringList loaded;
    for (rt::Form* f : rt::Loaded_Forms()) loaded << f->Name();
    for (const char* name : Comma_Windows) EXPECT_FALSE(loaded.contains(QString::fromLatin1(name))) << name;
    for (const char* name : Comma_Windows) {
        rt::Form* f = Window_Named(QString::fromLatin1(name));  // loaded here, hidden
        ASSERT_NE(f, nullptr) << name;
        EXPECT_FALSE(f->isVisible()) << name;
        // No box keeps a point that is not preceded by the converted one.
        for (rt::TextBox* b : f->findChildren<rt::TextBox*>()) {
            const QString t = b->Text();
            EXPECT_TRUE(!t.contains('.') || (t.contains(',') && t.indexOf(',') < t.indexOf('.')))
                << name << "." << b->objectName().toStdString() << " " << t.toStdString();
        }
    }
    EXPECT_EQ(rt::the<Form3>().Text3->Text(), "192,453");
    EXPECT_EQ(rt::the<Form9>().Text1->Text(), "6,53478");
    EXPECT_EQ(rt::the<Form5>().Text2[0]->Text(), "3,25000");
    EXPECT_EQ(rt::the<Form3>().Text11->Text(), "6500");
    EXPECT_EQ(m.cursor().shape(), Qt::ArrowCursor);  // the hourglass is gone again
}

TEST_F(Bulk_Boxes, ClearAllCancelledChangesNothing) {
    const auto before = rt::Loaded_Forms().size();
    rt::Script().Answer(rt::vbCancel);
    ASSERT_TRUE(Run_Menu_Command("Clear"));
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(rt::Script().shown[0].text,
              "This Function will Clear All Data Fields on All Forms! Make Sure you have Saved your data.");
    EXPECT_EQ(rt::Script().shown[0].style, rt::vbOKCancel);
    EXPECT_EQ(rt::Script().shown[0].title, "TORVEL-Math-Formula-Calculator");
    EXPECT_EQ(rt::the<Main>().Data_Cleared, 0);
    EXPECT_EQ(rt::Loaded_Forms().size(), before);
    ASSERT_TRUE(Run_Menu_Command("ET_MPH"));
    EXPECT_FALSE(rt::the<Form3>().Text2->Text().isEmpty());
}

TEST_F(Bulk_Boxes, ClearAllBlanksEveryCalculatorWindow) {
    const double bore = Shared.Bore;
    const int16_t modified = Shared.Data_Modified;
    rt::the<Form3>().Check2->Set_Value(1);
    rt::Script().Answer(rt::vbOK);
    ASSERT_TRUE(Run_Menu_Command("Clear"));

    EXPECT_EQ(rt::the<Main>().Data_Cleared, 1);
    EXPECT_EQ(rt::Script().Messages().last(),
              "FORM DATA CLEARED -- You can now Print Blank Forms -- After Printing Blank Forms, Please EXIT and "
              "Reload TORVELW");
    EXPECT_EQ(rt::Script().shown.back().style, rt::vbExclamation);
    for (const char* name : Cleared_Windows) {
        rt::Form* f = Form_Named(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_FALSE(f->isVisible()) << name;
        for (rt::TextBox* b : f->findChildren<rt::TextBox*>())
            EXPECT_EQ(b->Text(), "") << name << "." << b->objectName().toStdString();
        for (rt::TextArea* b : f->findChildren<rt::TextArea*>())
            EXPECT_EQ(b->Text(), "") << name << "." << b->objectName().toStdString();
    }
    Form11& exhaust = rt::the<Form11>();
    for (rt::Label* l : {exhaust.Label82, exhaust.Label85, exhaust.Label91, exhaust.Label95, exhaust.Label97})
        EXPECT_EQ(l->Caption(), "");
    Form5& gear = rt::the<Form5>();
    // Every result label of the gear window: the overall ratios, the speeds in
    // gear and the shift column.
    for (int i = 13; i <= 22; ++i) EXPECT_EQ(gear.Label2[size_t(i)]->Caption(), "") << i;
    for (int i = 30; i <= 39; ++i) EXPECT_EQ(gear.Label2[size_t(i)]->Caption(), "") << i;
    for (int i = 50; i <= 58; ++i) EXPECT_EQ(gear.Label2[size_t(i)]->Caption(), "") << i;
    // Check boxes keep their state; shared values and Data_Modified are untouched.
    EXPECT_EQ(rt::the<Form3>().Check2->Value(), 1);
    EXPECT_EQ(Shared.Bore, bore);
    EXPECT_EQ(Shared.Data_Modified, modified);
    EXPECT_EQ(rt::the<Main>().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Bulk_Boxes, AfterClearAllTheMenusWriteNoBox) {
    rt::Script().Answer(rt::vbOK);
    ASSERT_TRUE(Run_Menu_Command("Clear"));
    Shared.Graph_File_Name = "curves.grf";
    for (const char* item : {"CubicInch", "CompRatio", "ET_MPH", "CAM_INFO", "CompGauge", "Blowers", "AIRFUEL",
                             "SRKEXH", "GEAR", "ACCELERATION", "CHASSIS", "SPRINGS", "WEATHER", "GRAPHER", "SRKVAL",
                             "UNIT", "EQUIV", "Nitrous", "Cam_Gen"})
        ASSERT_TRUE(Run_Menu_Command(item)) << item;
    for (const char* name : Cleared_Windows) {
        rt::Form* f = Form_Named(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_TRUE(f->isVisible()) << name;
        for (rt::TextBox* b : f->findChildren<rt::TextBox*>())
            EXPECT_EQ(b->Text(), "") << name << "." << b->objectName().toStdString();
    }
    EXPECT_EQ(Shared.Graph_File_Name, "");  // the grapher command still empties it
    EXPECT_EQ(Shared.Form_Key, "Gen_Cam_File");
}

// ------------------------------------------------------------ every figure in the user's separator

// The main menu's commands that open the calculator windows.
const char* const Window_Commands[] = {"CubicInch", "CompRatio", "ET_MPH",  "CAM_INFO", "CompGauge", "Blowers",
                                       "AIRFUEL",   "SRKEXH",    "GEAR",    "ACCELERATION", "CHASSIS", "SPRINGS",
                                       "WEATHER",   "GRAPHER",   "SRKVAL",  "UNIT",     "EQUIV",     "Nitrous",
                                       "Cam_Gen"};

// A figure written with a point: alone (a box's or a label's text), or within
// a list's row (" 1/4  | 0.25").
bool Figure_Alone_With_Point(const QString& t) {
    static const QRegularExpression figure(QStringLiteral("^\\s*[-+]?\\d*\\.\\d*\\s*$"));
    return figure.match(t).hasMatch() && t.contains(QRegularExpression(QStringLiteral("\\d")));
}
// A figure written with a point within a caption ("cc per 0.001 Deck", "K1
// (1.05 - 1.125)", ".000 Duration --->"); a section or version number of two
// points or more ("60 Ft G's 3.11.0", "Version: 4.10.3") is no figure.
bool Caption_Figure_With_Point(const QString& t) {
    static const QRegularExpression figure(QStringLiteral("(?<![\\w.])\\d*\\.\\d+(?![\\w.])"));
    return figure.match(t).hasMatch();
}
bool Figure_With_Point_In(const QString& t) {
    static const QRegularExpression figure(QStringLiteral("(\\d|^|\\s)\\.\\d"));
    return figure.match(t).hasMatch();
}

// A program started in a decimal-comma locale, its title still.
class Comma_Windows : public Fresh_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Fresh_Program_In_Empty_Folder::SetUp();
        Use_Decimal_Comma(true);
        Start_Program().Timer2->Set_Enabled(false);
        rt::Script().Start();
    }
    // No text box shows a point, no list an item or a text with a figure written
    // with a point, no label a figure with a point, in any window loaded (the
    // catalogues' tables excepted: their rows are the catalogues' data).
    static void Expect_No_Point(const char* when) {
        int boxes = 0;
        for (rt::Form* f : rt::Loaded_Forms()) {
            const QString window = f->Name();
            if (window == "Form19" || window == "Form20" || window == "Form21") continue;
            for (rt::TextBox* b : f->findChildren<rt::TextBox*>()) {
                ++boxes;
                EXPECT_FALSE(b->text().contains('.'))
                    << when << ": " << window.toStdString() << "." << b->objectName().toStdString() << " shows \""
                    << b->text().toStdString() << "\"";
            }
            for (QComboBox* c : f->findChildren<QComboBox*>()) {
                QStringList texts{c->currentText()};
                for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
                for (const QString& t : texts)
                    EXPECT_FALSE(Figure_With_Point_In(t)) << when << ": " << window.toStdString() << "."
                                                          << c->objectName().toStdString() << " shows \""
                                                          << t.toStdString() << "\"";
            }
            for (QLabel* l : f->findChildren<QLabel*>())
                EXPECT_FALSE(Figure_Alone_With_Point(l->text()) || Caption_Figure_With_Point(l->text()))
                    << when << ": " << window.toStdString() << "." << l->objectName().toStdString() << " shows \""
                    << l->text().toStdString() << "\"";
            // The captions of buttons, check boxes, options and frames.
            for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
                EXPECT_FALSE(Caption_Figure_With_Point(b->text()))
                    << when << ": " << window.toStdString() << "." << b->objectName().toStdString() << " shows \""
                    << b->text().toStdString() << "\"";
            for (QGroupBox* g : f->findChildren<QGroupBox*>())
                EXPECT_FALSE(Caption_Figure_With_Point(g->title()))
                    << when << ": " << window.toStdString() << "." << g->objectName().toStdString() << " shows \""
                    << g->title().toStdString() << "\"";
        }
        EXPECT_GT(boxes, 500) << when;
    }
};

// Every calculator window opened from the menu, the main window's panels, after
// the main menu's Metric on and off, and every window created again after a
// close from its title bar: every figure shows with the comma.
TEST_F(Comma_Windows, NoBoxListOrLabelShowsAPoint) {
    Main& m = rt::the<Main>();
    m.Build_Deferred();  // the main window's panels
    for (const char* command : Window_Commands) ASSERT_TRUE(Run_Menu_Command(command)) << command;
    Expect_No_Point("opened");
    m.Item("Metric")->trigger();
    Expect_No_Point("metric on");
    m.Item("Metric")->trigger();
    Expect_No_Point("metric off");
    for (rt::Form* f : rt::Loaded_Forms())
        if (f != &m && f->isVisible()) f->close();
    rt::Flush_Unloaded();
    for (const char* command : Window_Commands) ASSERT_TRUE(Run_Menu_Command(command)) << command;
    Expect_No_Point("created again");
    // Some of the figures, as the windows show them.
    EXPECT_EQ(rt::the<Form3>().Text1->Text(), "7,105");
    EXPECT_EQ(rt::the<Form11>().Label82->Caption(), "0,0");
    EXPECT_EQ(rt::the<Form5>().Label2[30]->Caption(), "13,25");
    // Captions that carry a figure, and those whose numbers are no figures.
    const auto caption = [](rt::Form& f, const char* starts) {
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->text().startsWith(QString::fromLatin1(starts))) return l->text();
        return QStringLiteral("(none)");
    };
    EXPECT_EQ(caption(rt::the<Form11>(), "K1 "), "K1 (1,05 - 1,125)");
    EXPECT_EQ(caption(rt::the<Form11>(), "D3 "), "D3 (,58 - ,62)");
    EXPECT_EQ(caption(rt::the<Form1CR>(), "cc per 0"), "cc per 0,001 Deck");
    EXPECT_EQ(caption(rt::the<Form3>(), "60 Ft G's 3"), "60 Ft G's 3.11.0");
    EXPECT_TRUE(rt::the<Form15>().Label1->Caption().startsWith(Shared.Version_Text))
        << rt::the<Form15>().Label1->Caption().toStdString();
}

// The grapher's scale in decimal-comma mode: each label cut at the comma as it
// is at the point ("1600", "60"), never ending in the separator or its zeros.
TEST_F(Comma_Windows, AxisLabelsEndInNoSeparator) {
    ASSERT_TRUE(Run_Menu_Command("GRAPHER"));
    Form8& g = rt::the<Form8>();
    std::vector<rt::PictureBox::Printed_Text> printed;
    g.Picture1->Print_Log = &printed;
    g.Command2->Press();  // the type curve of the boxes' horsepower and RPM
    g.Picture1->Print_Log = nullptr;
    int labels = 0;
    for (const auto& p : printed) {
        if (!p.Text.contains(QRegularExpression(QStringLiteral("^-?[0-9.,]+$")))) continue;
        ++labels;
        EXPECT_FALSE(p.Text.contains('.')) << p.Text.toStdString();
        EXPECT_FALSE(p.Text.contains(QRegularExpression(QStringLiteral(",0*$")))) << p.Text.toStdString();
    }
    EXPECT_GE(labels, 10);
}

}  // namespace test_decimal_comma
}  // namespace
