// The engine selector window: the engine menu commands, loading the tables and the
// user's list, and a chosen row reaching the displacement window.
//
// Displacements are worked by hand: (bore / 2)^2 x pi x stroke x cylinders, shown as
// "0.0#####" cut to 8 characters; in metric units the inches are taken times 25.4 and
// the cubic millimetres divided by 1000.
#include "catalogues/engine_selector_window.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <QTest>
#include <Qt>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "app/about_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/number_text.h"
#include "engine/displacement_window.h"
#include "runtime/files.h"
#include "common/unit_switch.h"
#include "test_support.h"

namespace {

// The engine items of the main menu and the table each one loads.
struct Engine_Item {
    const char* item;
    Engine_Make make;
};
const Engine_Item Engine_Items[] = {
    {"AMC", Engine_Make::AMC},
    {"Buick", Engine_Make::Buick},
    {"Cadillac", Engine_Make::Cadillac},
    {"Chevy_SB", Engine_Make::Chevy_SB},
    {"Chevy_BB", Engine_Make::Chevy_BB},
    {"Chevy_All", Engine_Make::Chevy_All},
    {"Chrysler_SB", Engine_Make::Chrysler_SB},
    {"Chrysler_BB", Engine_Make::Chrysler_BB},
    {"Chrysler_All", Engine_Make::Chrysler_All},
    {"Cummins", Engine_Make::Cummins},
    {"Ford_SB", Engine_Make::Ford_SB},
    {"Ford_BB", Engine_Make::Ford_BB},
    {"Ford_All", Engine_Make::Ford_All},
    {"Olds", Engine_Make::Olds},
    {"Packard", Engine_Make::Packard},
    {"Pontiac", Engine_Make::Pontiac},
    {"Studebaker", Engine_Make::Studebaker},
    {"BMW", Engine_Make::BMW},
    {"Ferrari", Engine_Make::Ferrari},
    {"Honda", Engine_Make::Honda},
    {"Maserati", Engine_Make::Maserati},
    {"Mazda", Engine_Make::Mazda},
    {"Mercedes", Engine_Make::Mercedes},
    {"Nissan", Engine_Make::Nissan},
    {"Porsche", Engine_Make::Porsche},
    {"Toyota", Engine_Make::Toyota},
    {"VW", Engine_Make::VW},
    {"For_Other", Engine_Make::For_Other},
    {"Arctic_Cat", Engine_Make::Arctic_Cat},
    {"BMWW", Engine_Make::BMWW},
    {"Harley_Davidson", Engine_Make::Harley_Davidson},
    {"Hondaa", Engine_Make::Hondaa},
    {"Kawasaki", Engine_Make::Kawasaki},
    {"Ski_Doo", Engine_Make::Ski_Doo},
    {"Suzuki", Engine_Make::Suzuki},
    {"Yamaha", Engine_Make::Yamaha},
    {"Motor_Other", Engine_Make::Motor_Cyc},
    {"AirCraft", Engine_Make::AirCraft},
};

QStringList List_Rows(const Form21& F) {
    QStringList rows;
    for (int i = 0; i < F.Combo1->ListCount(); ++i) rows << F.Combo1->List(i);
    return rows;
}

// Chooses a row as the user does: the list's selection changes and its click runs.
void Choose(Form21& F, int index) {
    ASSERT_GE(index, 0);
    ASSERT_LT(index, F.Combo1->ListCount());
    F.Combo1->Set_ListIndex(index);
}

void Choose(Form21& F, const QString& row) {
    const int index = F.Combo1->findText(row, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << row.toStdString();
    Choose(F, index);
}

// What the displacement window shows of the engine: bore, stroke, rod, cylinders, size.
struct Engine_Boxes {
    QString bore, stroke, rod, cylinders, size;
    bool operator==(const Engine_Boxes&) const = default;
};
Engine_Boxes Boxes() {
    const Form1& D = rt::the<Form1>();
    return {D.Text1->Text(), D.Text3->Text(), D.Text4->Text(), D.Text2->Text(), D.Text6->Text()};
}
std::ostream& operator<<(std::ostream& os, const Engine_Boxes& b) {
    return os << b.bore.toStdString() << " " << b.stroke.toStdString() << " " << b.rod.toStdString() << " "
              << b.cylinders.toStdString() << " -> " << b.size.toStdString();
}

struct Engine_Values {
    double bore, stroke, rod, cylinders;
};
void Expect_Shared(const Engine_Values& v) {
    EXPECT_DOUBLE_EQ(Shared.Bore, v.bore);
    EXPECT_DOUBLE_EQ(Shared.Stroke, v.stroke);
    EXPECT_DOUBLE_EQ(Shared.Rod_Length, v.rod);
    EXPECT_DOUBLE_EQ(Shared.Number_of_Cylinders, v.cylinders);
}

class Engine_Selector : public Fresh_Program {};

}  // namespace

// ---------------------------------------------------------------------------- menu

TEST_F(Engine_Selector, EveryEngineItemLoadsItsTableAndShowsTheWindow) {
    const QString form_key = Shared.Form_Key = QStringLiteral("Cubic_Inch");
    for (const Engine_Item& e : Engine_Items) {
        SCOPED_TRACE(e.item);
        ASSERT_TRUE(Run_Menu_Command(QLatin1String(e.item)));
        ASSERT_TRUE(rt::Is_Loaded<Form21>());
        Form21& F = rt::the<Form21>();
        EXPECT_TRUE(F.Visible());
        EXPECT_EQ(List_Rows(F), Engine_Table(e.make));
        EXPECT_EQ(F.Combo1->ListIndex(), -1);  // nothing chosen after loading
        EXPECT_EQ(F.Combo1->Text(), QString());
    }
    // Loading applies no row, opens no calculator and keeps the current-window key.
    EXPECT_FALSE(rt::Is_Loaded<Form1>());
    EXPECT_EQ(Shared.Form_Key, form_key);
    EXPECT_TRUE(rt::Script().shown.empty());
    EXPECT_TRUE(Has_Menu_Command(QStringLiteral("User_BSR")));
}

TEST_F(Engine_Selector, TheWindowHasItsCaptionsAndStaysOneInstance) {
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("AMC")));
    Form21& F = rt::the<Form21>();
    EXPECT_EQ(F.Caption(), QStringLiteral("Select Engine - Bore - Stroke - Rod Length - Number of Cylinders"));
    EXPECT_EQ(F.Frame1->Caption(), QStringLiteral("Engine Size Finder"));
    EXPECT_EQ(F.subend->Caption(), QStringLiteral("&O K"));
    EXPECT_FALSE(F.Combo1->isEditable());
    EXPECT_FALSE(F.Image1->Picture().isNull());  // the About window's logo
    EXPECT_FALSE(rt::the<Form15>().Visible());    // which is not shown for it
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Studebaker")));
    EXPECT_EQ(&rt::the<Form21>(), &F);
}

TEST_F(Engine_Selector, ASecondMakeReplacesTheList) {
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Ford_SB")));
    Form21& F = rt::the<Form21>();
    EXPECT_EQ(F.Combo1->ListCount(), 93);
    Choose(F, 3);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Studebaker")));
    EXPECT_EQ(F.Combo1->ListCount(), 12);
    EXPECT_EQ(List_Rows(F), Engine_Table(Engine_Make::Studebaker));
    EXPECT_EQ(F.Combo1->ListIndex(), -1);
    EXPECT_TRUE(F.Visible());
}

TEST_F(Engine_Selector, OKHidesAndKeepsTheListAndTitleBarCloseUnloads) {
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Cadillac")));
    Form21& F = rt::the<Form21>();
    Choose(F, 1);
    F.subend->Press();
    EXPECT_FALSE(F.Visible());
    ASSERT_TRUE(rt::Is_Loaded<Form21>());
    EXPECT_EQ(List_Rows(F), Engine_Table(Engine_Make::Cadillac));
    EXPECT_EQ(F.Combo1->ListIndex(), 1);

    F.close();  // the title bar's close button
    EXPECT_FALSE(rt::Is_Loaded<Form21>());
    rt::Flush_Unloaded();
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Packard")));
    EXPECT_EQ(List_Rows(rt::the<Form21>()), Engine_Table(Engine_Make::Packard));
}

// ---------------------------------------------------------------------------- choosing a row

TEST_F(Engine_Selector, RowsFromEveryPartOfTheCatalogueReachTheDisplacementWindow) {
    struct Case {
        const char* item;
        const char* row;
        Engine_Values values;
        Engine_Boxes boxes;
    };
    const Case cases[] = {
        // 1.5625^2 x pi x 4.375 x 4 = 134.22331...
        {"AMC", "I-134 | 3.125 4.375 9.187 4", {3.125, 4.375, 9.187, 4},
         {"3.125", "4.375", "9.187", "4", "134.2233"}},
        // 2^2 x pi x 3.484 x 8 = 350.24988...
        {"Chevy_SB", "350 | 4.0 3.484 5.7 8", {4.0, 3.484, 5.7, 8},
         {"4.0", "3.484", "5.7", "8", "350.2498"}},
        // The table gives no rod: 0.0 reaches the window, which makes it half the stroke.
        {"Buick", "V-181(3.0L) | 3.8 2.66 0.0 6", {3.8, 2.66, 1.33, 6},
         {"3.8", "2.66", "1.33", "6", "181.0047"}},
        // 1.417325^2 x pi x 2.99213 x 4 = 75.53169...
        {"Honda", "1238 cc | 2.83465 2.99213 5.06496 4", {2.83465, 2.99213, 5.06496, 4},
         {"2.83465", "2.99213", "5.06496", "4", "75.53169"}},
        // 1.5945^2 x pi x 3.433 x 4 = 109.68133...
        {"For_Other", "4-1797cc 1.8L B18c DOHC VTEC | 3.189 3.433 5.429 4", {3.189, 3.433, 5.429, 4},
         {"3.189", "3.433", "5.429", "4", "109.6813"}},
        // 1.3725^2 x pi x 3.8125 x 2 = 45.12471...
        {"Harley_Davidson", "45 1929-73 45.1 ci 739 cc | 2.745 3.8125 7.4375 2", {2.745, 3.8125, 7.4375, 2},
         {"2.745", "3.8125", "7.4375", "2", "45.12471"}},
        // 2.75^2 x pi x 6 x 12 = 1710.5972...; the rod 0.0 becomes 3
        {"AirCraft", "1710 ci | 5.5 6.0 0.0 12", {5.5, 6.0, 3.0, 12},
         {"5.5", "6.0", "3.0", "12", "1710.597"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(Run_Menu_Command(QLatin1String(c.item)));
        Form21& F = rt::the<Form21>();
        Choose(F, QLatin1String(c.row));
        Expect_Shared(c.values);
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_EQ(Shared.Delimiter, QStringLiteral(" "));
        EXPECT_TRUE(F.Visible());                 // the selector stays open
        EXPECT_FALSE(rt::the<Form1>().Visible());  // and never shows the calculator
        EXPECT_TRUE(F.Engine_Row_Text.isEmpty());
    }
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(Engine_Selector, APickGivesTheSameBeforeAndAfterTheDisplacementWindowOpens) {
    // The shared values of a file read: a pick before the displacement window was
    // ever opened from its menu gives the values and boxes a pick after gives, with
    // the power, deck clearance and the other values the menu fills kept.
    struct Seen {
        std::vector<double> values;
        QStringList boxes;
    };
    const auto pick = [](bool open_first) {
        Reset_Program();
        rt::Script().Start();
        rt::the<Main>();  // the program as started, before the file's values
        auto& S = Shared;
        S.Horse_Power = 593.86;
        S.Deck_Clearance = 0.025;
        S.RPM = 7200;
        S.Wrist_Pin_Offset = 0.02;
        S.Horse_Power_Increase = 12.5;
        S.Port_Diameter = 2.1;
        S.Volumetric_Efficiency = 0.9;
        S.Compression_Ratio = 11;
        if (open_first) {
            EXPECT_TRUE(Run_Menu_Command(QStringLiteral("CubicInch")));
        }
        EXPECT_TRUE(Run_Menu_Command(QStringLiteral("Chevy_SB")));
        Choose(rt::the<Form21>(), QStringLiteral("350 | 4.0 3.484 5.7 8"));
        Seen seen;
        seen.values = {S.Bore, S.Stroke, S.Rod_Length, S.Number_of_Cylinders, S.Cubic_Inches, S.Horse_Power,
                       S.Deck_Clearance, S.RPM, S.Wrist_Pin_Offset, S.Horse_Power_Increase, S.Port_Diameter,
                       S.Block_Deck_Height, S.Piston_Compression_Height, S.Average_Piston_Speed};
        for (rt::TextBox* b : rt::the<Form1>().findChildren<rt::TextBox*>())
            seen.boxes << b->objectName() + "=" + b->Text();
        return seen;
    };
    const Seen before = pick(false);
    EXPECT_DOUBLE_EQ(Shared.Horse_Power, 593.86);
    EXPECT_NEAR(Shared.Deck_Clearance, 0.025, 1e-12);
    EXPECT_DOUBLE_EQ(Shared.RPM, 7200);
    EXPECT_DOUBLE_EQ(Shared.Wrist_Pin_Offset, 0.02);
    const Seen after = pick(true);
    EXPECT_EQ(before.values, after.values);
    EXPECT_EQ(before.boxes, after.boxes);
    Expect_Shared({4.0, 3.484, 5.7, 8});
}

TEST_F(Engine_Selector, HeadersAndBlankRowsChangeNothing) {
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("AMC")));
    Form21& F = rt::the<Form21>();
    Choose(F, QStringLiteral("I-134 | 3.125 4.375 9.187 4"));
    Shared.Cubic_Inches = -1;  // a calculation would overwrite it
    Engine_Boxes before = Boxes();
    before.size = QStringLiteral("-1.0");  // the displacement window shows the value held
    Shared.Delimiter = QStringLiteral(",");
    for (const char* row : {"      -- 4 Cylinder --", " "}) {
        SCOPED_TRACE(row);
        Choose(F, QLatin1String(row));
        Expect_Shared({3.125, 4.375, 9.187, 4});
        EXPECT_EQ(Boxes(), before);
        EXPECT_EQ(Shared.Cubic_Inches, -1);
        EXPECT_EQ(Shared.Delimiter, QStringLiteral(" "));
    }
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(Engine_Selector, ARowChosenWithTheKeyboardIsApplied) {
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("AMC")));
    Form21& F = rt::the<Form21>();
    QTest::keyClick(F.Combo1, Qt::Key_Down);  // the header "      -- 4 Cylinder --": nothing
    EXPECT_FALSE(rt::Is_Loaded<Form1>());
    QTest::keyClick(F.Combo1, Qt::Key_Down);
    ASSERT_EQ(F.Combo1->Text(), QStringLiteral("I-121 (VW) | 3.41 3.32 0.0 4"));
    // The rod 0.0 becomes half the stroke; 1.705^2 x pi x 3.32 x 4 = 121.2821...
    Expect_Shared({3.41, 3.32, 1.66, 4});
    EXPECT_EQ(Boxes(), (Engine_Boxes{"3.41", "3.32", "1.66", "4", "121.2821"}));
}

TEST_F(Engine_Selector, ARowInDecimalCommaModeReadsItsPointsAndShowsCommas) {
    Use_Decimal_Comma(true);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("AMC")));
    Choose(rt::the<Form21>(), QStringLiteral("I-134 | 3.125 4.375 9.187 4"));
    Expect_Shared({3.125, 4.375, 9.187, 4});
    EXPECT_EQ(Boxes(), (Engine_Boxes{"3,125", "4,375", "9,187", "4", "134,2233"}));
}

TEST_F(Engine_Selector, InMetricUnitsTheRowIsTakenInMillimetres) {
    Form1& D = rt::the<Form1>();
    D.Check1->Set_Value(1);
    ASSERT_EQ(Shared.Metric_Flag, 1);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("AMC")));
    Choose(rt::the<Form21>(), QStringLiteral("I-134 | 3.125 4.375 9.187 4"));
    // 3.125 in = 79.375 mm, 4.375 in = 111.125 mm, 9.187 in = 233.3498 mm;
    // 39.6875^2 x pi x 111.125 x 4 / 1000 = 2199.526 cc (134.2233 cubic inches).
    Expect_Shared({79.375, 111.125, 233.3498, 4});
    EXPECT_EQ(Boxes(), (Engine_Boxes{"79.375", "111.125", "233.3498", "4", "2199.526"}));
}

// ---------------------------------------------------------------------------- the user's list

namespace {

class User_List : public Engine_Selector {
protected:
    void SetUp() override {
        Engine_Selector::SetUp();
        ASSERT_TRUE(dir_.isValid());
        saved_path_ = rt::App_Path();
        rt::Set_App_Path(dir_.path());
    }
    void TearDown() override {
        rt::Set_App_Path(saved_path_);
        Engine_Selector::TearDown();
    }
    void Write_User_File(const QByteArray& bytes) {
        QFile file(dir_.filePath(QStringLiteral("user_bsr.prm")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QTemporaryDir dir_;
    QString saved_path_;
};

const QByteArray User_File =
    "      -- My Engines --\r\n"    // 0 header
    "Race 350 | 4.030 3.48 6.0 8\r\n"  // 1
    "\r\n"                           // 2 empty line
    "Short one | 4.0 3.5\r\n"        // 3 bore and stroke only
    "Bad one | 4.0 x 6.0 8\r\n"      // 4 the stroke is no number
    "Bore only | 3.5 \r\n"           // 5 a blank after its only number
    "Five | 4.0 3.0 6.0 6 99\r\n"    // 6 the fifth number is ignored
    "Last | 3.0 3.0 5.0 4";          // 7 no line end

}  // namespace

TEST_F(User_List, LinesAreListedAsTheyStand) {
    Write_User_File(User_File);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("User_BSR")));
    Form21& F = rt::the<Form21>();
    EXPECT_TRUE(F.Visible());
    const QStringList want = {"      -- My Engines --", "Race 350 | 4.030 3.48 6.0 8", "", "Short one | 4.0 3.5",
                              "Bad one | 4.0 x 6.0 8", "Bore only | 3.5 ", "Five | 4.0 3.0 6.0 6 99",
                              "Last | 3.0 3.0 5.0 4"};
    EXPECT_EQ(List_Rows(F), want);
    EXPECT_EQ(F.Combo1->ListIndex(), -1);
    EXPECT_EQ(Shared.File_Name, QDir(rt::App_Path()).filePath(QStringLiteral("user_bsr.prm")));
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(User_List, ChosenRowsApplyWhatTheyHold) {
    Write_User_File(User_File);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("User_BSR")));
    Form21& F = rt::the<Form21>();

    // 2.015^2 x pi x 3.48 x 8 = 355.1151...
    Choose(F, 1);
    Expect_Shared({4.03, 3.48, 6.0, 8});
    EXPECT_EQ(Boxes(), (Engine_Boxes{"4.03", "3.48", "6.0", "8", "355.1151"}));

    // The empty line and the header change nothing.
    Shared.Cubic_Inches = -1;
    Choose(F, 2);
    Choose(F, 0);
    EXPECT_EQ(Shared.Cubic_Inches, -1);
    EXPECT_EQ(rt::the<Form1>().Text1->Text(), QStringLiteral("4.03"));

    // Bore and stroke only: rod and cylinders keep theirs. 2^2 x pi x 3.5 x 8 = 351.8583...
    Choose(F, 3);
    Expect_Shared({4.0, 3.5, 6.0, 8});
    EXPECT_EQ(Boxes(), (Engine_Boxes{"4.0", "3.5", "6.0", "8", "351.8583"}));

    // The bore alone, with a blank after it: 1.75^2 x pi x 3.5 x 8 = 269.3915...
    Choose(F, 5);
    Expect_Shared({3.5, 3.5, 6.0, 8});
    EXPECT_EQ(Boxes(), (Engine_Boxes{"3.5", "3.5", "6.0", "8", "269.3915"}));

    // Four of five numbers: 2^2 x pi x 3 x 6 = 226.1946...
    Choose(F, 6);
    Expect_Shared({4.0, 3.0, 6.0, 6});
    EXPECT_EQ(Boxes(), (Engine_Boxes{"4.0", "3.0", "6.0", "6", "226.1946"}));

    // The last line without its line end: 1.5^2 x pi x 3 x 4 = 84.82300...
    Choose(F, 7);
    Expect_Shared({3.0, 3.0, 5.0, 4});
    EXPECT_EQ(Boxes(), (Engine_Boxes{"3.0", "3.0", "5.0", "4", "84.82300"}));
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(User_List, ARowThatCannotBeReadFillsNothingAndSaysWhichRow) {
    Write_User_File(User_File);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("User_BSR")));
    Form21& F = rt::the<Form21>();
    Choose(F, 1);
    Shared.Cubic_Inches = -1;
    Engine_Boxes before = Boxes();
    before.size = QStringLiteral("-1.0");  // the displacement window shows the value held

    Choose(F, 4);
    Expect_Shared({4.03, 3.48, 6.0, 8});  // not even the bore before the bad stroke
    EXPECT_EQ(Boxes(), before);
    EXPECT_EQ(Shared.Cubic_Inches, -1);
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    const rt::Shown_Dialog& shown = rt::Script().shown[0];
    EXPECT_EQ(shown.kind, rt::Shown_Dialog::Message);
    EXPECT_EQ(shown.title, Shared.App_Title);
    EXPECT_EQ(shown.style, rt::vbExclamation);
    EXPECT_EQ(shown.text, QStringLiteral("Row 5 of the engine list could not be read: its stroke is not a number.\r\n\r\n"
                                         "Bad one | 4.0 x 6.0 8"));
    EXPECT_TRUE(F.Visible());
}

TEST_F(User_List, AMissingFileIsReportedAndTheWindowShownEmpty) {
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("AMC")));  // a table in the list before
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("User_BSR")));
    Form21& F = rt::the<Form21>();
    EXPECT_TRUE(F.Visible());
    EXPECT_EQ(F.Combo1->ListCount(), 0);
    // The file is named, with why.
    ASSERT_EQ(rt::Script().Messages(),
              QStringList{"User Bore Stroke Rod File can't be loaded!\r\n\r\n" + rt::App_File("user_bsr.prm") +
                          "\r\nThe File could not be Opened -- No such file or directory"});
    EXPECT_EQ(rt::Script().shown[0].style, rt::vbExclamation);
    EXPECT_EQ(rt::Script().shown[0].title, Shared.App_Title);
}

// A list refused at one of its lines (a row longer than a row of the list, a
// row past the 10,000) names the file, then the line, then why: the file stands
// in the message as it does when it cannot be opened.
TEST_F(User_List, AListRefusedAtALineNamesTheFileAndTheLine) {
    QByteArray many;
    for (int i = 0; i <= User_Engine_Most_Rows; ++i) many += "E" + QByteArray::number(i) + " | 4 3 6 8\r\n";
    const struct {
        const char* what;
        QByteArray file;
        QString line;
        QString why;
    } rows[] = {
        {"a long row", "Short | 4 3 6 8\r\nLong | 4 3 6 8" + QByteArray(300, ' ') + "\r\n",
         "Line 2: Long | 4 3 6 8" + QString(86, ' ') + "...", "A Row of 314 Characters -- a Row of the List holds at most 255"},
        {"a row past the 10,000", many, "Line 10001: E10000 | 4 3 6 8",
         "More than 10,000 Rows -- the List holds at most 10,000"},
    };
    for (const auto& r : rows) {
        Write_User_File(r.file);
        rt::Script().Start();
        ASSERT_TRUE(Run_Menu_Command(QStringLiteral("User_BSR"))) << r.what;
        EXPECT_EQ(rt::the<Form21>().Combo1->ListCount(), 0) << r.what;
        EXPECT_EQ(rt::Script().Messages(),
                  QStringList{"User Bore Stroke Rod File can't be loaded!\r\n\r\n" + rt::App_File("user_bsr.prm") +
                              "\r\n" + r.line + "\r\n" + r.why})
            << r.what;
    }
}

TEST_F(User_List, AnEmptyFileGivesAnEmptyListAndEditsShowAtTheNextUse) {
    Write_User_File("");
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("User_BSR")));
    EXPECT_EQ(rt::the<Form21>().Combo1->ListCount(), 0);
    EXPECT_TRUE(rt::Script().shown.empty());

    Write_User_File("Mine | 4.0 3.0 6.0 8\r\n \r\n");
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("User_BSR")));
    EXPECT_EQ(List_Rows(rt::the<Form21>()), (QStringList{"Mine | 4.0 3.0 6.0 8", " "}));
}

TEST_F(User_List, InMetricUnitsAValueTooLargeInMillimetresIsNotTaken) {
    Write_User_File("Huge | 1e308 3.0 6.0 8\r\n");
    Form1& D = rt::the<Form1>();
    D.Check1->Set_Value(1);
    ASSERT_EQ(Shared.Metric_Flag, 1);
    const double bore_before = Shared.Bore, stroke_before = Shared.Stroke;
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("User_BSR")));
    Choose(rt::the<Form21>(), 0);
    // 1e308 in is beyond every number in millimetres: the row is refused as a
    // whole, so the bore keeps its value and its box shows it, and the stroke of
    // the row (3.0 in) is not taken either.
    EXPECT_EQ(Shared.Bore, bore_before);
    EXPECT_EQ(Shared.Stroke, stroke_before);
    EXPECT_TRUE(std::isfinite(Shared.Bore));
    EXPECT_FALSE(D.Text1->Text().contains("inf", Qt::CaseInsensitive));
    EXPECT_EQ(D.Text1->Text(), Fmt_Max8(bore_before));
}
