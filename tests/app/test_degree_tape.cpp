// The degree tape: size bands, mark positions for a small and a large balancer,
// landscape page and portrait afterwards.
#include <QFontMetricsF>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

#include "app/degree_tape.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "runtime/printer.h"
#include "test_support.h"

namespace {

using Item = rt::Printed_Item;
constexpr double Pi = 3.14159265358979;

class Tape : public Fresh_Program {
protected:
    rt::Recording_Printer rec;
    void SetUp() override {
        Fresh_Program::SetUp();
        rt::Set_Test_Printer(&rec);
    }
    void TearDown() override {
        rt::Set_Test_Printer(nullptr);
        Fresh_Program::TearDown();
    }
    std::vector<Item> Row(double y) const {
        std::vector<Item> out;
        for (const auto& t : rec.Texts())
            if (t.y == y) out.push_back(t);
        return out;
    }
};

}  // namespace

TEST(Degree_Tape_Layout, Bands_By_Diameter) {
    struct Case { double D; int number, tick, labels, ticks; bool one_degree; };
    const std::vector<Case> cases = {
        {0, 13, 36, 18, 90, false},     {3.99, 13, 36, 18, 90, false}, {4, 16, 39, 18, 90, false},
        {6.7, 16, 39, 18, 90, false},   {6.75, 19, 42, 12, 60, false}, {10, 19, 42, 12, 60, false},
        {10.01, 20, 44, 11, 110, true},
    };
    for (const auto& c : cases) {
        const Degree_Tape_Layout t = Degree_Tape_For(c.D);
        EXPECT_EQ(t.Number_Size, c.number) << c.D;
        EXPECT_EQ(t.Tick_Size, c.tick) << c.D;
        EXPECT_EQ(t.Label_Count, c.labels) << c.D;
        EXPECT_EQ(t.Tick_Count, c.ticks) << c.D;
        const double degrees = c.one_degree ? 1 : 2;
        EXPECT_NEAR(t.Small_Step, Pi * c.D * degrees / 360 * 1440, 1e-9) << c.D;
        EXPECT_NEAR(t.Label_Step, t.Small_Step * 10 / degrees, 1e-9) << c.D;
    }
}

TEST_F(Tape, Small_Balancer_Marks_Every_Two_Degrees_Up_To_120) {
    Shared.Balancer_Diameter = 6.75;
    Print_Degree_Tape();
    const double s = Pi * 6.75 / 180 * 1440;  // about 169.6 twips
    const double L = 5 * s;                    // about 848.2 twips
    EXPECT_NEAR(s, 169.6, 0.05);

    const auto caption = Row(1550);
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_EQ(caption[0].text, "Balancer Diameter = 6.75");
    EXPECT_DOUBLE_EQ(caption[0].x, 2000);

    for (double y : {2125.0, 5100.0}) {
        const auto numbers = Row(y);
        ASSERT_EQ(numbers.size(), 13u) << y;
        for (int i = 0; i <= 12; ++i) {
            EXPECT_EQ(numbers[size_t(i)].text, QString::number(10 * i));
            EXPECT_NEAR(numbers[size_t(i)].x, i * L, 1e-9);
            EXPECT_EQ(numbers[size_t(i)].font, "Tahoma");
            EXPECT_EQ(numbers[size_t(i)].size, 19);
            EXPECT_FALSE(numbers[size_t(i)].bold);
        }
    }
    EXPECT_NEAR(Row(2125).back().x, 10178, 1);  // 120 degrees across about 10 180 twips
    for (double y : {2500.0, 4200.0}) {
        const auto longs = Row(y);
        ASSERT_EQ(longs.size(), 13u);
        EXPECT_NEAR(longs[7].x, 7 * L, 1e-9);
        EXPECT_EQ(longs[7].font, "Courier");
        EXPECT_EQ(longs[7].size, 42);
    }
    for (double y : {2950.0, 3700.0}) {
        const auto shorts = Row(y);
        ASSERT_EQ(shorts.size(), 61u);
        EXPECT_NEAR(shorts[59].x, 59 * s, 1e-9);
        EXPECT_EQ(shorts[59].text, "|");
    }
    for (const auto& t : rec.Texts()) EXPECT_EQ(t.orientation, rt::Orientation_Landscape);
    EXPECT_EQ(rec.Page_Count(), 1);
    EXPECT_EQ(rec.Orientation(), rt::Orientation_Portrait);
}

TEST_F(Tape, Large_Balancer_Marks_Every_Degree_Up_To_110) {
    Shared.Balancer_Diameter = 12;
    Print_Degree_Tape();
    const double s = Pi * 12 / 360 * 1440;  // about 150.8 twips per degree
    const auto numbers = Row(2125);
    ASSERT_EQ(numbers.size(), 12u);
    EXPECT_EQ(numbers.back().text, "110");
    EXPECT_NEAR(numbers.back().x, 110 * s, 1e-9);
    EXPECT_GT(numbers.back().x, 15800);  // the end of the tape falls off a landscape page
    EXPECT_EQ(numbers.back().size, 20);
    const auto shorts = Row(2950);
    ASSERT_EQ(shorts.size(), 111u);
    EXPECT_NEAR(shorts[37].x, 37 * s, 1e-9);
    EXPECT_EQ(shorts[37].size, 44);
}

TEST_F(Tape, The_Panel_Reads_The_Diameter_Hides_Itself_And_Prints) {
    Main& M = rt::the<Main>();
    M.Show();
    ASSERT_TRUE(Run_Menu_Command("Timing_Tape"));
    auto* frame = rt::Control<rt::Frame>(&M, "Frame13");
    auto* box = rt::Control<rt::TextBox>(&M, "Text18");
    ASSERT_TRUE(frame && box);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(box->Text(), "6.75");
    box->Set_Text("4");
    rt::Control<rt::CommandButton>(&M, "Command13")->Press();
    EXPECT_DOUBLE_EQ(Shared.Balancer_Diameter, 4);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(Row(2125).size(), 19u);

    // An empty box prints nothing and keeps the panel.
    rec.Clear();
    Run_Menu_Command("Timing_Tape");
    box->Set_Text("");
    rt::Control<rt::CommandButton>(&M, "Command13")->Press();
    EXPECT_TRUE(rec.Items.empty());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(rt::Script().Messages().size(), 1);

    // A diameter of 0 prints nothing either, and the diameter keeps its value.
    box->Set_Text("0");
    rt::Control<rt::CommandButton>(&M, "Command13")->Press();
    EXPECT_TRUE(rec.Items.empty());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_DOUBLE_EQ(Shared.Balancer_Diameter, 4);
    EXPECT_EQ(rt::Script().Messages().size(), 2);
}
