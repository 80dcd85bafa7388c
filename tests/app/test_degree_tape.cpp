// The degree tape: size bands, mark positions for a small and a large balancer,
// rows that keep every mark inside the margins, landscape page and portrait
// afterwards.
#include <QFile>
#include <QFontMetricsF>
#include <QIODevice>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>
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

TEST_F(Tape, Large_Balancer_Marks_Every_Degree_Up_To_110_On_Two_Rows) {
    Shared.Balancer_Diameter = 12;
    Print_Degree_Tape();
    const double s = Pi * 12 / 360 * 1440;  // about 150.8 twips per degree
    // 110 degrees are about 16 590 twips: more than the 15 840 of the page. The
    // first row ends on the last 10-degree mark whose number still fits (90 or
    // 100, by the width of the font's digits).
    const auto numbers = Row(2125);
    ASSERT_GE(numbers.size(), 10u);
    ASSERT_LE(numbers.size(), 11u);
    const int join = 10 * int(numbers.size() - 1);
    EXPECT_EQ(numbers.back().text, QString::number(join));
    EXPECT_NEAR(numbers.back().x, join * s, 1e-9);
    EXPECT_EQ(numbers.back().size, 20);
    const auto shorts = Row(2950);
    ASSERT_EQ(shorts.size(), size_t(join + 1));
    EXPECT_NEAR(shorts[37].x, 37 * s, 1e-9);
    EXPECT_EQ(shorts[37].size, 44);
    // The second row, under the first, starts again with that mark at the left
    // edge and runs to 110 at the same scale.
    std::vector<Item> second;
    for (const auto& t : rec.Texts())
        if (t.y > 5100 && t.font == "Tahoma" && t.y < 2125 + 2 * (5100 - 2125)) second.push_back(t);
    ASSERT_EQ(second.size(), size_t(110 - join) / 10 + 1);
    EXPECT_EQ(second.front().text, QString::number(join));
    EXPECT_DOUBLE_EQ(second.front().x, 0);
    EXPECT_EQ(second.back().text, "110");
    EXPECT_NEAR(second.back().x, (110 - join) * s, 1e-9);
    EXPECT_EQ(rec.Page_Count(), 1);
}

// The rows of a tape: a row ends on its last 10-degree mark that fits and the
// next starts with it; a tape that fits is one row; a row that cannot reach its
// next 10-degree mark still moves on, one tick at a time.
TEST(Degree_Tape_Rows, Cut_At_Ten_Degree_Marks_That_Fit) {
    Degree_Tape_Layout t = Degree_Tape_For(12);  // 110 one-degree ticks, a number every 10
    const double s = t.Small_Step;
    auto ticks_only = [&](int) { return 100.0; };
    EXPECT_EQ(Degree_Tape_Rows(t, 111 * s, ticks_only), (std::vector<Degree_Tape_Row>{{0, 110}}));
    // 45 degrees and a tick fit: rows 0-40, 40-80, 80-110.
    EXPECT_EQ(Degree_Tape_Rows(t, 45 * s + 100, ticks_only),
              (std::vector<Degree_Tape_Row>{{0, 40}, {40, 80}, {80, 110}}));
    // A wide number at 40 does not fit where its tick would.
    auto wide_40 = [&](int k) { return k == 40 ? 6 * s : 100.0; };
    EXPECT_EQ(Degree_Tape_Rows(t, 45 * s + 100, wide_40),
              (std::vector<Degree_Tape_Row>{{0, 30}, {30, 70}, {70, 110}}));
    // Less than 10 degrees a row: every row holds what fits, and the next one
    // starts with its last tick.
    const auto narrow = Degree_Tape_Rows(t, 4 * s + 100, ticks_only);
    ASSERT_FALSE(narrow.empty());
    EXPECT_EQ(narrow.front(), (Degree_Tape_Row{0, 4}));
    EXPECT_EQ(narrow.back().Last, 110);
    for (size_t i = 1; i < narrow.size(); ++i) EXPECT_EQ(narrow[i].First, narrow[i - 1].Last);
    // Not even one tick fits: one tick a row, and the tape still ends.
    EXPECT_EQ(Degree_Tape_Rows(t, 50, ticks_only).size(), 111u);
}

namespace {

struct Tape_Size {
    double D;
    int rows;
    const char* name;
};

// The tape printed on US Letter in landscape with a printable area of 10.5 by 8
// inches, as a printer or the PDF output gives it.
class Tape_On_Letter : public Tape, public ::testing::WithParamInterface<Tape_Size> {
protected:
    void SetUp() override {
        Tape::SetUp();
        rec.Portrait_Page = QSizeF(8 * 1440, 10.5 * 1440);
    }
};

}  // namespace

// Every mark the band promises is printed, inside the margins, true to scale:
// each row starts at a 10-degree mark at the left edge and its marks stand one
// tick apart from there; the rows together hold every number and every tick.
TEST_P(Tape_On_Letter, Every_Mark_Inside_The_Margins_And_True_To_Scale) {
    const Tape_Size c = GetParam();
    Shared.Balancer_Diameter = c.D;
    Print_Degree_Tape();
    const Degree_Tape_Layout t = Degree_Tape_For(c.D);
    const int per_label = t.Tick_Count / t.Label_Count;
    const int degrees_per_tick = 10 / per_label;
    ASSERT_EQ(rec.Jobs_Ended, 1);

    // Inside the printable area, every text whole.
    const double width = 10.5 * 1440, height = 8 * 1440;
    for (const auto& i : rec.Texts()) {
        const QFontMetricsF m(rt::Twip_Font(i.font, i.size, i.bold));
        EXPECT_GE(i.x, 0) << i.text.toStdString();
        EXPECT_GE(i.y, 0) << i.text.toStdString();
        EXPECT_LE(i.x + m.horizontalAdvance(i.text), width) << i.text.toStdString() << " at " << i.x;
        EXPECT_LE(i.y + m.height(), height) << i.text.toStdString() << " at " << i.y;
        EXPECT_EQ(i.orientation, rt::Orientation_Landscape);
    }

    // The rows: their upper numbers on one line each (the caption is no number).
    std::map<std::pair<int, double>, std::vector<Item>> lines;  // (page, y) -> texts
    for (const auto& i : rec.Texts())
        if (!i.text.startsWith("Balancer")) lines[{i.page, i.y}].push_back(i);
    const double upper_to_short = 2950 - 2125, upper_to_lower_numbers = 5100 - 2125;
    std::set<int> numbers_up, numbers_down, ticks_up, ticks_down;
    int rows = 0, last_number = -10;
    for (const auto& [where, items] : lines) {
        if (items.front().font != "Tahoma") continue;
        const auto above = lines.find({where.first, where.second - upper_to_lower_numbers});
        if (above != lines.end() && above->second.front().font == "Tahoma") continue;  // a lower number line
        ++rows;
        const auto& lower = lines.at({where.first, where.second + upper_to_lower_numbers});
        ASSERT_EQ(items.front().x, 0);
        const int start = items.front().text.toInt();
        EXPECT_EQ(start, std::max(last_number, 0)) << "a row starts where the one before it ended";
        ASSERT_EQ(lower.size(), items.size());
        for (size_t n = 0; n < items.size(); ++n) {
            const int value = items[n].text.toInt();
            EXPECT_NEAR(items[n].x, (value - start) / 10 * t.Label_Step, 1e-6) << value;
            EXPECT_EQ(lower[n].text, items[n].text);
            EXPECT_DOUBLE_EQ(lower[n].x, items[n].x);
            numbers_up.insert(value);
            numbers_down.insert(value);
            last_number = value;
        }
        for (const auto* ticks : {&lines.at({where.first, where.second + upper_to_short}),
                                  &lines.at({where.first, where.second + (3700 - 2125)})}) {
            for (size_t k = 0; k < ticks->size(); ++k) {
                EXPECT_EQ((*ticks)[k].text, "|");
                EXPECT_NEAR((*ticks)[k].x, double(k) * t.Small_Step, 1e-6);
                (ticks == &lines.at({where.first, where.second + upper_to_short}) ? ticks_up : ticks_down)
                    .insert(start + int(k) * degrees_per_tick);
            }
        }
    }
    EXPECT_EQ(rows, c.rows);
    const int band = 10 * t.Label_Count;
    std::set<int> all_numbers, all_ticks;
    for (int v = 0; v <= band; v += 10) all_numbers.insert(v);
    for (int v = 0; v <= band; v += degrees_per_tick) all_ticks.insert(v);
    EXPECT_EQ(numbers_up, all_numbers);
    EXPECT_EQ(numbers_down, all_numbers);
    EXPECT_EQ(ticks_up, all_ticks);
    EXPECT_EQ(ticks_down, all_ticks);
    EXPECT_EQ(rec.Orientation(), rt::Orientation_Portrait);
}

INSTANTIATE_TEST_SUITE_P(Five_Balancers, Tape_On_Letter,
                         ::testing::Values(Tape_Size{3, 1, "D3"}, Tape_Size{6.7, 2, "D6_7"},
                                           Tape_Size{10, 2, "D10"}, Tape_Size{12, 2, "D12"},
                                           Tape_Size{14, 2, "D14"}),
                         [](const ::testing::TestParamInfo<Tape_Size>& i) { return std::string(i.param.name); });

// Printed to PDF: the landscape page is the 10.5 by 8 inch printable area the
// cases above print on, and the tape of the largest balancer is one page.
TEST_F(Tape, Printed_To_Pdf_On_The_Letter_Page_Of_The_Cases_Above) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tape.pdf"));
    rt::Qt_Printer pdf(path);
    pdf.Set_Orientation(rt::Orientation_Landscape);
    EXPECT_NEAR(pdf.Page_Size().width(), 10.5 * 1440, 1);
    EXPECT_NEAR(pdf.Page_Size().height(), 8 * 1440, 1);
    pdf.Set_Orientation(rt::Orientation_Portrait);
    rt::Set_Test_Printer(&pdf);
    Shared.Balancer_Diameter = 14;
    Print_Degree_Tape();
    rt::Set_Test_Printer(&rec);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("%PDF")));
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))), 1);
}

// A sheet that holds one row only: the second row goes on a second sheet, in
// the same place as the first row.
TEST_F(Tape, A_Row_That_Does_Not_Fit_The_Sheet_Goes_On_The_Next) {
    rec.Portrait_Page = QSizeF(6000, 10.5 * 1440);  // 6000 twips high in landscape
    Shared.Balancer_Diameter = 14;
    Print_Degree_Tape();
    ASSERT_EQ(rec.Page_Count(), 2);
    const auto first = rec.Texts(1), second = rec.Texts(2);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front().text, first[first.size() - 1].text);  // the join: the last number of sheet 1
    EXPECT_DOUBLE_EQ(second.front().y, 2125);
    for (const auto& i : rec.Texts()) {
        const QFontMetricsF m(rt::Twip_Font(i.font, i.size, i.bold));
        EXPECT_LE(i.y + m.height(), 6000) << i.text.toStdString();
    }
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

namespace {

// The tape of a small balancer, where the 10-degree marks stand closer than the
// band's numbers are wide (6.28 points of tape per inch of diameter).
class Small_Balancer_Tape : public Tape_On_Letter {};

}  // namespace

// Every number stands clear of the next on its line: the numbers give way (a
// smaller size, and no smaller than it must be), the marks keep their places.
TEST_P(Small_Balancer_Tape, Numbers_Stand_Clear_Of_Each_Other_And_The_Marks_Keep_Their_Scale) {
    const double D = GetParam().D;
    Shared.Balancer_Diameter = D;
    Print_Degree_Tape();
    const Degree_Tape_Layout t = Degree_Tape_For(D);
    ASSERT_EQ(rec.Jobs_Ended, 1);
    std::map<std::pair<int, double>, std::vector<Item>> numbers;  // (page, y) -> the numbers of a line
    for (const auto& i : rec.Texts())
        if (i.font == "Tahoma" && !i.text.startsWith("Balancer")) numbers[{i.page, i.y}].push_back(i);
    ASSERT_EQ(numbers.size(), 2u) << "one row: its upper and its lower numbers";
    for (const auto& [where, line] : numbers) {
        ASSERT_EQ(line.size(), size_t(t.Label_Count) + 1);
        const int size = int(line.front().size);
        const QFontMetricsF m(rt::Twip_Font("Tahoma", size, false));
        for (size_t n = 0; n < line.size(); ++n) {
            EXPECT_EQ(line[n].text, QString::number(10 * int(n)));
            EXPECT_EQ(line[n].size, size);
            EXPECT_NEAR(line[n].x, double(n) * t.Label_Step, 1e-6) << "the number stands at its mark";
            if (n > 0) {
                EXPECT_LE(line[n - 1].x + m.horizontalAdvance(line[n - 1].text), line[n].x)
                    << line[n - 1].text.toStdString() << " runs into " << line[n].text.toStdString() << " at " << D;
            }
        }
        // No smaller than it must be: one point more, the widest number and a
        // space would not fit between two marks.
        EXPECT_LE(size, t.Number_Size);
        if (size < t.Number_Size) {
            const QFontMetricsF larger(rt::Twip_Font("Tahoma", size + 1, false));
            EXPECT_GT(larger.horizontalAdvance("180") + larger.horizontalAdvance(" "), t.Label_Step) << size;
        }
    }
    // The marks as the band has them: long ticks every 10 degrees, short ticks
    // every 2, at the band's tick size.
    std::map<double, std::vector<Item>> ticks;  // y -> the ticks of a line
    for (const auto& i : rec.Texts())
        if (i.font == "Courier") ticks[i.y].push_back(i);
    ASSERT_EQ(ticks.size(), 4u);
    for (const auto& [y, line] : ticks) {
        const bool long_ticks = y == 2500 || y == 4200;
        ASSERT_EQ(line.size(), size_t(long_ticks ? t.Label_Count : t.Tick_Count) + 1) << y;
        for (size_t k = 0; k < line.size(); ++k) {
            EXPECT_EQ(line[k].text, "|");
            EXPECT_EQ(line[k].size, t.Tick_Size);
            EXPECT_NEAR(line[k].x, double(k) * (long_ticks ? t.Label_Step : t.Small_Step), 1e-6) << y << " " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Three_To_Four_And_A_Half_Inches, Small_Balancer_Tape,
                         ::testing::Values(Tape_Size{3, 1, "D3"}, Tape_Size{3.5, 1, "D3_5"},
                                           Tape_Size{4, 1, "D4"}, Tape_Size{4.5, 1, "D4_5"}),
                         [](const ::testing::TestParamInfo<Tape_Size>& i) { return std::string(i.param.name); });
