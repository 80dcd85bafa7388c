// The unit conversion window driven through its value box, options and buttons.
#include <QApplication>
#include <QFontMetrics>
#include <QTextDocument>
#include <QString>
#include <QTest>
#include <Qt>
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "test_support.h"
#include "runtime/files.h"
#include "tools/unit_conversion.h"
#include "tools/unit_conversion_window.h"

namespace {

class Unit_Window : public Fresh_Program {
protected:
    Form9& w() { return rt::the<Form9>(); }
    void convert(int option, const char* value) {
        w().Option1[size_t(option)]->Set_Value(true);
        w().Text1->Set_Text(QString::fromLatin1(value));
        w().Command1->Press();
    }
};

TEST_F(Unit_Window, LayoutOfTheUnits) {
    EXPECT_EQ(w().Caption(), "Unit Conversion");
    EXPECT_EQ(w().Text1->Text(), "6.53478");
    EXPECT_EQ(w().Text2->Text(), "");
    EXPECT_EQ(w().Selected_Unit(), -1);
    int options = 0;
    for (auto* o : w().Option1) {
        ASSERT_NE(o, nullptr);
        ++options;
    }
    EXPECT_EQ(options, 64);
    EXPECT_EQ(w().Option1[2]->text(), "\" Mercury");
    EXPECT_EQ(w().Option1[0]->text(), "M^3/s");
    EXPECT_EQ(w().Option1[62]->text(), "in-lb");
    EXPECT_EQ(w().Label1[0]->text(), "Input Value");
    EXPECT_EQ(w().Label1[12]->text(), "Acceleration");
    EXPECT_EQ(w().Label1[9], nullptr);
    EXPECT_EQ(w().Command1->Caption(), "&Convert Value");
    // One group: selecting a unit clears the one selected before.
    w().Option1[1]->Set_Value(true);
    w().Option1[63]->Set_Value(true);
    EXPECT_FALSE(w().Option1[1]->Value());
    EXPECT_EQ(w().Selected_Unit(), 63);
}

TEST_F(Unit_Window, ConvertShowsTheListing) {
    convert(15, "100");
    const QString text = w().Text2->Text();
    EXPECT_TRUE(text.startsWith("    Force\n\n1200.000000  in-lb\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("135.5817948  N-m"));
    EXPECT_TRUE(Shared.Report_Text.contains("135.5817948  N-m\r\n"));
    convert(24, "100");
    EXPECT_EQ(w().Text2->Text(),
              "373.1500000  Kelvin\n671.6700000  Rankine\n100.0000000  Celsius\n212.0000000  Fahrenheit\n");
    convert(7, "10");
    EXPECT_EQ(w().Text2->Text(), "9.784407301  Absolute PSI\n");
}

// The listing box shows every line of every listing whole, without scrolling
// sideways: on a laptop screen, with figures of the full 11 characters.
TEST_F(Unit_Window, TheListingShowsItsLongestLineWhole) {
    rt::Set_Screen(rt::Screen_Metrics{1366, 768, 96});
    w().Show();
    QApplication::processEvents();
    int lines = 0;
    for (size_t option = 0; option < w().Option1.size(); ++option) {
        for (const char* value : {"33.79456589", "0.000123456", "98765.43219"}) {
            convert(int(option), value);
            QApplication::processEvents();
            const QFontMetrics fm(w().Text2->font());
            const int room = w().Text2->viewport()->width() - 2 * int(w().Text2->document()->documentMargin());
            for (const QString& line : w().Text2->Text().split('\n', Qt::SkipEmptyParts)) {
                EXPECT_LE(fm.horizontalAdvance(line), room) << option << " " << line.toStdString();
                ++lines;
            }
        }
    }
    EXPECT_GT(lines, 900);
    EXPECT_GE(units::Longest_Line().size(), QString("33.79456589  cm (centimeter) of Mercury").size());
    w().Hide();
    rt::Set_Screen(std::nullopt);
}

// A figure of 12 digits or more (its whole part alone, outgrowing the 11
// characters of its field) fits the listing too: every line of every listing of
// the largest values of 11 figures ("Bars", 99999999999 gives 101971621296 of
// "kg/cm^2 - Kilograms per Square centimeter"), and the window still fits the screen.
TEST_F(Unit_Window, FiguresOfTwelveDigitsAndMoreFitTheListing) {
    rt::Set_Screen(rt::Screen_Metrics{1366, 768, 96});
    w().Show();
    QApplication::processEvents();
    int long_figures = 0;
    for (size_t option = 0; option < w().Option1.size(); ++option) {
        for (const char* value : {"99999999999", "-99999999999"}) {
            convert(int(option), value);
            QApplication::processEvents();
            const QFontMetrics fm(w().Text2->font());
            const int room = w().Text2->viewport()->width() - 2 * int(w().Text2->document()->documentMargin());
            for (const QString& line : w().Text2->Text().split('\n', Qt::SkipEmptyParts)) {
                EXPECT_LE(fm.horizontalAdvance(line), room) << option << " " << value << ": " << line.toStdString();
                if (line.indexOf(' ') >= 12) ++long_figures;
            }
        }
    }
    EXPECT_GT(long_figures, 100);
    convert(45, "99999999999");  // Bars
    EXPECT_TRUE(w().Text2->Text().contains("101971621296  kg/cm^2 - Kilograms per Square centimeter"))
        << w().Text2->Text().toStdString();
    EXPECT_LE(w().frameGeometry().width(), 1366);
    w().Hide();
    rt::Set_Screen(std::nullopt);
}

TEST_F(Unit_Window, TabLeavesTheListingAndTypesNothingIntoIt) {
    w().Show();
    QApplication::setActiveWindow(&w());
    convert(15, "100");
    const QString listing = w().Text2->Text();
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        w().Text2->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(w().Text2->hasFocus());
        QTest::keyClick(w().Text2, key);
        EXPECT_FALSE(w().Text2->hasFocus()) << key;
        EXPECT_EQ(w().Text2->Text(), listing) << key;
    }
}

TEST_F(Unit_Window, EnterConvertsAsTheButtonDoes) {
    w().Option1[20]->Set_Value(true);
    w().Text1->Set_Text("1");
    int enter = 13;
    w().Text1->KeyPress(enter);
    EXPECT_TRUE(w().Text2->Text().contains("2.204622622  lb / Pound"));
}

TEST_F(Unit_Window, NothingSelectedOrNoNumberEmptiesTheResult) {
    convert(49, "1");
    ASSERT_FALSE(w().Text2->Text().isEmpty());
    // No unit selected: the box is emptied and nothing else happens.
    w().Option1[49]->setAutoExclusive(false);
    w().Option1[49]->setChecked(false);
    w().Option1[49]->setAutoExclusive(true);
    w().Command1->Press();
    EXPECT_EQ(w().Text2->Text(), "");
    for (const char* bad : {"", "-", "."}) {
        convert(49, "1");
        convert(49, bad);
        EXPECT_EQ(w().Text2->Text(), "") << bad;
    }
    // A negative area has no circle: the listing stops and the box stays empty.
    convert(49, "-1");
    EXPECT_EQ(w().Text2->Text(), "");
    // Negative values are converted like any other.
    convert(23, "-40");
    EXPECT_TRUE(w().Text2->Text().contains("-40.0000000  Celsius"));
}

TEST_F(Unit_Window, TypingNeverMarksTheParametersChanged) {
    Shared.Data_Modified = 0;
    w().Text1->Set_Text("");
    w().Text1->Type_Text("-12.5");
    EXPECT_EQ(w().Text1->Text(), "-12.5");
    EXPECT_EQ(Shared.Data_Modified, 0);
    // A change made elsewhere stays marked, and the flag of other windows is left alone.
    Shared.Data_Modified = 1;
    Shared.Ignore_Data_Modified = 0;
    w().Text1->Type_Text("5");
    EXPECT_EQ(Shared.Data_Modified, 1);
    w().Show();
    w().subend->Press();
    EXPECT_EQ(Shared.Ignore_Data_Modified, 0);
    // The filter still refuses a second minus sign.
    rt::Script().Start();
    w().Text1->Type_Text("-");
    EXPECT_EQ(w().Text1->Text(), "-12.55");
    EXPECT_EQ(rt::Script().shown.size(), 1u);
}

TEST_F(Unit_Window, QuitHidesAndKeepsTheStateATitleBarCloseUnloads) {
    ASSERT_TRUE(Run_Menu_Command("UNIT"));
    EXPECT_TRUE(w().isVisible());
    convert(1, "1");
    w().subend->Press();
    EXPECT_FALSE(w().isVisible());
    ASSERT_TRUE(Run_Menu_Command("UNIT"));
    EXPECT_EQ(w().Selected_Unit(), 1);
    EXPECT_EQ(w().Text1->Text(), "1");
    EXPECT_FALSE(w().Text2->Text().isEmpty());
    w().Title_Bar_Close();
    rt::Flush_Unloaded();
    EXPECT_FALSE(rt::Is_Loaded<Form9>());
    EXPECT_EQ(w().Text1->Text(), "6.53478");
    EXPECT_EQ(w().Selected_Unit(), -1);
}

TEST_F(Unit_Window, DecimalCommaListing) {
    Use_Decimal_Comma(true);
    convert(15, "100");
    EXPECT_TRUE(w().Text2->Text().contains("135,5817948  N-m"));
}

}  // namespace
