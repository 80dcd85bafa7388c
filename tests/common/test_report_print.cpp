// Printed reports against the recording printer: the page header, pagination,
// repeated section headings, bold lines, early breaks and footers; and one real
// PDF print whose pages are counted.
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QLocale>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <exception>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <vector>

#include "app/company_panel.h"
#include "common/company_info.h"
#include "app/main_window.h"
#include "common/print_job.h"
#include "common/report_print.h"
#include "grapher/grapher_window.h"
#include "runtime/files.h"
#include "runtime/printer.h"
#include "test_support.h"

namespace {

using Item = rt::Printed_Item;

double Line_Height(const QString& font, double size, bool bold = false) {
    return QFontMetricsF(rt::Twip_Font(font, size, bold)).height();
}
double Width(const QString& text, const QString& font, double size, bool bold) {
    return QFontMetricsF(rt::Twip_Font(font, size, bold)).horizontalAdvance(text);
}

class Printing : public Fresh_Program {
protected:
    rt::Recording_Printer rec;
    void SetUp() override {
        Fresh_Program::SetUp();
        rt::Set_Test_Printer(&rec);
        rt::Set_Now(QDateTime(QDate(2026, 5, 9), QTime(14, 5, 7)));
        rec.Set_Orientation(rt::Orientation_Portrait);
    }
    void TearDown() override {
        rt::Set_Test_Printer(nullptr);
        rt::Set_Now(std::nullopt);
        Fresh_Program::TearDown();
    }
    // The report lines: Courier texts only (header and footers left out).
    std::vector<Item> Report_Lines(int page = 0) const {
        std::vector<Item> out;
        for (const auto& t : rec.Texts(page))
            if (t.font == "Courier") out.push_back(t);
        return out;
    }
    std::vector<Item> Footers() const {
        std::vector<Item> out;
        for (const auto& t : rec.Texts())
            if (t.font == "Tahoma") out.push_back(t);
        return out;
    }
    const Item* Find_Text(const QString& text) const {
        for (const auto& it : rec.Items)
            if (it.kind == Item::Text && it.text == text) return &it;
        return nullptr;
    }
    // The y where the first report line of page 1 starts: the lower rule of the header.
    double Header_Bottom() const { return rec.Lines(1).at(1).y; }
};

QString Lines(std::initializer_list<QString> lines) {
    QString s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

QString Numbered(const QString& prefix, int from, int to) {
    QString s;
    for (int i = from; i <= to; ++i) s += prefix + QString::number(i) + "\r\n";
    return s;
}

// How many plain lines fit below y0 before the top of one passes the break line.
int Lines_Until(double y0, double h, double limit) { return int(std::floor((limit - y0) / h)) + 1; }

}  // namespace

// ------------------------------------------------------------ Print_Aligned

TEST_F(Printing, Print_Aligned_Places_Left_Centred_Right_And_Too_Wide_At_The_Left) {
    ASSERT_TRUE(rec.Start_Doc());
    rec.FontName = "Arial";
    rec.FontSize = 12;
    const double w = rec.TextWidth("Hello");
    struct Case { QString text; int left, right, mode; double x; };
    const std::vector<Case> cases = {
        {"Hello", 150, 12025, 1, 150},
        {"Hello", 150, 12025, 2, (11875 - w) / 2 + 150},
        {"Hello", 150, 12025, 3, 12025 - w},
        {"Hello", 150, 12025, 0, 12025 - w},
        {"Hello", 150, 160, 2, 150},  // wider than the span: at LeftX in every mode
        {"Hello", 150, 160, 3, 150},
    };
    for (const auto& c : cases) {
        rec.CurrentY = 700;
        Print_Aligned(c.text, c.left, c.right, c.mode);
        const Item it = rec.Texts().back();
        EXPECT_NEAR(it.x, c.x, 1e-9) << "mode " << c.mode << " span " << c.right - c.left;
        EXPECT_DOUBLE_EQ(it.y, 700);
    }
    rec.Kill_Doc();
}

// ------------------------------------------------------------ page header

TEST_F(Printing, Header_Without_Company_Lines_Or_Logo) {
    Shared.Report_Text = "hint";
    Print_Report(10);
    const double banner_h = Line_Height("Arial", 11);
    const Item* banner = Find_Text("Version: 4.10.3");
    ASSERT_NE(banner, nullptr);
    EXPECT_DOUBLE_EQ(banner->y, 50);
    EXPECT_NEAR(banner->x, (12175 - Width("Version: 4.10.3", "Arial", 11, false)) / 2, 1e-9);

    const auto lines = rec.Lines(1);
    ASSERT_EQ(lines.size(), 2u);
    const double y1 = 50 + banner_h + 50;
    EXPECT_DOUBLE_EQ(lines[0].y, y1);
    EXPECT_DOUBLE_EQ(lines[0].x, 50);
    EXPECT_DOUBLE_EQ(lines[0].x2, 12175);
    EXPECT_EQ(lines[0].width, 8);

    const QString date = "Printed: May 9 2026 14:05:07";
    const Item* dated = Find_Text(date);
    ASSERT_NE(dated, nullptr);
    EXPECT_DOUBLE_EQ(dated->y, y1 + 175);  // 100 + 75 below the heavy rule
    EXPECT_NEAR(dated->x + Width(date, "Arial", 12, true), 12025, 1e-9);
    EXPECT_TRUE(dated->bold);

    EXPECT_DOUBLE_EQ(lines[1].y, y1 + 175 + Line_Height("Arial", 12, true) + 125);
    EXPECT_EQ(lines[1].width, 1);
}

TEST_F(Printing, Header_Date_Names_The_Month_In_The_Users_Language) {
    const QLocale saved = rt::Name_Locale();
    rt::Name_Locale() = QLocale(QLocale::German, QLocale::Germany);
    rt::Set_Now(QDateTime(QDate(2026, 3, 9), QTime(8, 0, 30)));
    Shared.Report_Text = "hint";
    Print_Report(10);
    rt::Name_Locale() = saved;
    EXPECT_NE(Find_Text(QString::fromUtf8("Printed: M\u00e4rz 9 2026 8:00:30")), nullptr);
    EXPECT_EQ(Find_Text("Printed: March 9 2026 8:00:30"), nullptr);
}

// A4 with half-inch margins is narrower than the layout's page: the page is
// scaled so that the rules and the right-aligned date stay on the paper.
namespace {
class Scale_Recorder : public rt::Recording_Printer {
public:
    std::vector<double> scales;  // the page scale at every text printed
protected:
    void Do_Text(const QString& text, double x, double y, const QFont& font) override {
        scales.push_back(Page_Scale());
        Recording_Printer::Do_Text(text, x, y, font);
    }
};
}  // namespace

TEST_F(Printing, A_Page_Narrower_Than_The_Layout_Is_Scaled_To_Fit) {
    Scale_Recorder a4;
    a4.Portrait_Page = QSizeF((8.27 - 1.0) * 1440, (11.69 - 1.0) * 1440);
    rt::Set_Test_Printer(&a4);
    Shared.Report_Text = "hint";
    Print_Report(10);
    const double k = a4.Portrait_Page.width() / 12175;
    ASSERT_FALSE(a4.scales.empty());
    for (double s : a4.scales) EXPECT_NEAR(s, k, 1e-12);
    // The rules of the layout reach 12175 twips; scaled, they end on the paper,
    // and so does the right-aligned date.
    const auto lines = a4.Lines(1);
    ASSERT_FALSE(lines.empty());
    EXPECT_DOUBLE_EQ(lines[0].x2, 12175);
    EXPECT_LE(lines[0].x2 * k, a4.Portrait_Page.width() + 1e-6);
    EXPECT_DOUBLE_EQ(a4.Page_Scale(), 1.0);  // after the job no layout is in force

    // Landscape: a layout 15800 wide on paper 11.69 - 1 inches wide.
    a4.Set_Orientation(rt::Orientation_Landscape);
    a4.Set_Layout_Width(15800);
    EXPECT_NEAR(a4.Page_Scale(), a4.Portrait_Page.height() / 15800, 1e-12);
    // Letter without margins is wide enough: no scaling.
    a4.Portrait_Page = QSizeF(12240, 15840);
    a4.Set_Orientation(rt::Orientation_Portrait);
    a4.Set_Layout_Width(12175);
    EXPECT_DOUBLE_EQ(a4.Page_Scale(), 1.0);
    rt::Set_Test_Printer(&rec);
}

TEST_F(Printing, Header_Company_Lines_Follow_The_Chosen_Location) {
    Main& M = rt::the<Main>();
    auto boxes = Company_Panel_Of(M).Boxes;
    boxes[0]->Set_Text("Acme Racing");
    boxes[1]->Set_Text("X");  // one character: not printed, no gap
    boxes[2]->Set_Text("Springfield, ST 12345");
    boxes[4]->Set_Text(" www.acme.test ");  // blanks kept

    struct Case { int option; double (*x)(double w); };
    const std::vector<Case> cases = {
        {0, [](double) { return 150.0; }},
        {1, [](double w) { return (11875 - w) / 2 + 150; }},
        {2, [](double w) { return 12025 - w; }},
        {-1, [](double w) { return 12025 - w; }},  // none chosen: right-aligned
    };
    for (const auto& c : cases) {
        for (auto* o : M.Option4) o->setAutoExclusive(false), o->setChecked(false);
        for (auto* o : M.Option4) o->setAutoExclusive(true);
        if (c.option >= 0) M.Option4[size_t(c.option)]->setChecked(true);
        rec.Clear();
        Shared.Report_Text = "hint";
        Print_Report(10);

        const double y1 = rec.Lines(1).at(0).y;
        const Item* name = Find_Text("Acme Racing");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->font, "Arial");
        EXPECT_EQ(name->size, 16);
        EXPECT_TRUE(name->bold);
        EXPECT_DOUBLE_EQ(name->y, y1 + 100);
        EXPECT_NEAR(name->x, c.x(Width("Acme Racing", "Arial", 16, true)), 1e-9) << c.option;
        EXPECT_EQ(Find_Text("X"), nullptr);
        const Item* city = Find_Text("Springfield, ST 12345");
        ASSERT_NE(city, nullptr);
        EXPECT_DOUBLE_EQ(city->y, y1 + 100 + Line_Height("Arial", 16, true));
        EXPECT_FALSE(city->bold);
        const Item* web = Find_Text(" www.acme.test ");
        ASSERT_NE(web, nullptr);
        EXPECT_DOUBLE_EQ(web->y, city->y + Line_Height("Arial", 13));
        EXPECT_NEAR(web->x, c.x(Width(" www.acme.test ", "Arial", 13, false)), 1e-9);
        EXPECT_DOUBLE_EQ(Find_Text("Printed: May 9 2026 14:05:07")->y, web->y + Line_Height("Arial", 13) + 75);
    }
}

TEST_F(Printing, Header_Logo_At_The_Right_Or_Left_Pushes_The_Date_Line_And_None_When_Centred) {
    Main& M = rt::the<Main>();
    Form8& G = rt::the<Form8>();
    G.Picture2->Set_Size(80, 200);  // 1200 x 3000 twips, taller than the company block
    Shared.Logo_Loaded = 1;

    struct Case { int option; bool logo; double x; double date_y; };
    const std::vector<Case> cases = {
        {0, true, 12025 - 1200, 450 + 3000 + 75},
        {2, true, 150, 125 + 3000 + 75},
        {1, false, 0, -1},
    };
    for (const auto& c : cases) {
        M.Option4[size_t(c.option)]->setChecked(true);
        rec.Clear();
        Shared.Report_Text = "hint";
        Print_Report(10);
        const Item* pic = nullptr;
        for (const auto& it : rec.Items)
            if (it.kind == Item::Picture) pic = &it;
        const Item* dated = Find_Text("Printed: May 9 2026 14:05:07");
        ASSERT_NE(dated, nullptr);
        if (c.logo) {
            ASSERT_NE(pic, nullptr) << c.option;
            EXPECT_DOUBLE_EQ(pic->x, c.x);
            EXPECT_DOUBLE_EQ(pic->y, 450);
            EXPECT_DOUBLE_EQ(pic->y2 - pic->y, 3000);
            EXPECT_DOUBLE_EQ(dated->y, c.date_y);
        } else {
            EXPECT_EQ(pic, nullptr);
            EXPECT_DOUBLE_EQ(dated->y, rec.Lines(1).at(0).y + 175);
        }
    }
}

TEST_F(Printing, Landscape_Header_Spans_The_Wide_Page_And_The_Printer_Returns_To_Portrait) {
    rec.Set_Orientation(rt::Orientation_Landscape);
    Shared.Report_Text = "hint";
    Print_Report(10);
    EXPECT_EQ(Shared.Page_Width, 15800);
    EXPECT_DOUBLE_EQ(rec.Lines(1).at(0).x2, 15800);
    const QString date = "Printed: May 9 2026 14:05:07";
    EXPECT_NEAR(Find_Text(date)->x + Width(date, "Arial", 12, true), 15650, 1e-9);
    const auto footers = Footers();
    ASSERT_EQ(footers.size(), 1u);
    EXPECT_DOUBLE_EQ(footers[0].y, 11900);
    EXPECT_EQ(rec.Orientation(), rt::Orientation_Portrait);
}

// ------------------------------------------------------------ pagination

TEST_F(Printing, Long_Report_Pages_With_Repeated_Headings_Bold_Lines_And_Footers) {
    const double h = Line_Height("Courier", 10);
    Shared.Report_Text = Lines({"Press , to print", "Engine Report_", "Cylinder Data_", "Totals^"}) +
                         Numbered("Row ", 1, 100) + Lines({"Done~"}) + Numbered("After ", 1, 60) +
                         Lines({"Version: 4.10.3", "Trailer"});
    Print_Report(10);

    const auto all = Report_Lines();
    // The key hint and everything from the version line on are not printed.
    for (const auto& t : all) {
        EXPECT_NE(t.text, "Press , to print");
        EXPECT_NE(t.text, "Trailer");
        EXPECT_FALSE(t.text.endsWith('_') || t.text.endsWith('^') || t.text.endsWith('~')) << t.text.toStdString();
    }
    // Page 1: headings and the bold line from the header's lower rule down, then the rows.
    const auto p1 = Report_Lines(1);
    const double top = Header_Bottom();
    ASSERT_GE(p1.size(), 4u);
    EXPECT_EQ(p1[0].text, "Engine Report");
    EXPECT_DOUBLE_EQ(p1[0].y, top);
    EXPECT_DOUBLE_EQ(p1[0].x, 150);
    EXPECT_TRUE(p1[0].bold && p1[1].bold && p1[2].bold);
    EXPECT_EQ(p1[2].text, "Totals");
    EXPECT_FALSE(p1[3].bold);
    EXPECT_EQ(p1[3].text, "Row 1");
    // The last line of page 1 is the last whose top is not below 15150.
    const int fits = Lines_Until(top, h, 15150);
    ASSERT_EQ(int(p1.size()), fits);
    EXPECT_LE(p1.back().y, 15150);
    EXPECT_GT(p1.back().y + h, 15150);

    // Page 2 (header on the first page only): a blank line, the stored headings in bold, a blank line.
    const auto p2 = Report_Lines(2);
    ASSERT_GE(p2.size(), 5u);
    EXPECT_EQ(p2[0].text, " ");
    EXPECT_DOUBLE_EQ(p2[0].y, 0);
    EXPECT_EQ(p2[1].text, "Engine Report");
    EXPECT_TRUE(p2[1].bold);
    EXPECT_DOUBLE_EQ(p2[1].y, h);
    EXPECT_EQ(p2[2].text, "Cylinder Data");
    EXPECT_EQ(p2[3].text, " ");
    EXPECT_EQ(p2[4].text, QString("Row %1").arg(fits - 3 + 1));
    EXPECT_DOUBLE_EQ(p2[4].y, 4 * h);
    EXPECT_EQ(rec.Texts(2).front().text, " ");  // no page header on page 2

    // After "Done~" the headings are dropped: the next page repeats none.
    int done_page = 0;
    for (const auto& t : all)
        if (t.text == "Done") done_page = t.page;
    ASSERT_GT(done_page, 0);
    const auto later = Report_Lines(done_page + 1);
    ASSERT_GE(later.size(), 2u);
    EXPECT_EQ(later[0].text, " ");
    EXPECT_TRUE(later[1].text.startsWith("After ")) << later[1].text.toStdString();

    // Every page carries "Page n" centred at 15400; the job ended once.
    const auto footers = Footers();
    ASSERT_EQ(int(footers.size()), rec.Page_Count());
    for (size_t i = 0; i < footers.size(); ++i) {
        EXPECT_EQ(footers[i].text, QString("Page %1").arg(i + 1));
        EXPECT_EQ(footers[i].page, int(i) + 1);
        EXPECT_DOUBLE_EQ(footers[i].y, 15400);
        EXPECT_TRUE(footers[i].bold);
        EXPECT_NEAR(footers[i].x, (12175 - Width(footers[i].text, "Tahoma", 11, true)) / 2, 1e-9);
    }
    EXPECT_EQ(rec.Jobs_Ended, 1);
    // Courier at the caller's size.
    for (const auto& t : all) EXPECT_EQ(t.size, 10);
}

TEST_F(Printing, Header_On_Every_Page_When_Print_Heads_Is_On) {
    Shared.Print_Heads = 1;
    Shared.Report_Text = Lines({"hint"}) + Numbered("Row ", 1, 120) + "end";
    Print_Report(10);
    ASSERT_GE(rec.Page_Count(), 2);
    for (int page = 1; page <= rec.Page_Count(); ++page) {
        EXPECT_EQ(rec.Texts(page).front().text, "Version: 4.10.3") << page;
        EXPECT_EQ(rec.Lines(page).size(), 2u);
    }
    // Page 2 starts below its header: blank line, then the rows.
    const auto p2 = Report_Lines(2);
    EXPECT_EQ(p2[0].text, " ");
    EXPECT_DOUBLE_EQ(p2[0].y, rec.Lines(2).at(1).y);
}

TEST_F(Printing, Early_Break_For_A_Heading_That_Opens_A_Group_Only) {
    const double h = Line_Height("Courier", 10);
    rec.Start_Doc();
    Shared.Page_Width = 12175;
    Print_Page_Header();
    const double top = rec.CurrentY;
    rec.Kill_Doc();
    // Filler lines so that the next line starts below 14500 but above 15150.
    const int n = Lines_Until(top, h, 14500);
    ASSERT_LE(top + n * h, 15150);

    // A first heading there goes to page 2.
    rec.Clear();
    Shared.Report_Text = Lines({"hint"}) + Numbered("Fill ", 1, n) + Lines({"Late Heading_", "x"}) + "end";
    Print_Report(10);
    const auto p2 = Report_Lines(2);
    ASSERT_GE(p2.size(), 2u);
    EXPECT_EQ(p2[0].text, " ");
    EXPECT_EQ(p2[1].text, "Late Heading");  // not repeated: stored only after the break
    EXPECT_TRUE(p2[1].bold);
    EXPECT_EQ(Report_Lines(1).back().text, QString("Fill %1").arg(n));

    // The same heading as second of its group stays on page 1.
    rec.Clear();
    Shared.Report_Text = Lines({"hint", "First_"}) + Numbered("Fill ", 1, n - 1) + Lines({"Late Heading_", "x"}) + "end";
    Print_Report(10);
    const Item* late = Find_Text("Late Heading");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->page, 1);
    EXPECT_GT(late->y, 14500);
    EXPECT_TRUE(late->bold);

    // Three "^" lines below 14500: one early break, before the first of them.
    rec.Clear();
    Shared.Report_Text = Lines({"hint"}) + Numbered("Fill ", 1, n) + Lines({"A^", "B^", "C^", "x"}) + "end";
    Print_Report(10);
    const auto q2 = Report_Lines(2);
    ASSERT_GE(q2.size(), 4u);
    EXPECT_EQ(q2[1].text, "A");
    EXPECT_EQ(q2[2].text, "B");
    EXPECT_EQ(q2[3].text, "C");
    EXPECT_TRUE(q2[1].bold && q2[2].bold && q2[3].bold);
    EXPECT_EQ(rec.Page_Count(), 2);
}

TEST_F(Printing, Twelve_Headings_Print_Bold_But_Only_Eleven_Are_Repeated) {
    QString text = Lines({"hint"});
    for (int i = 1; i <= 12; ++i) text += QString("Head %1_\r\n").arg(i);
    text += Numbered("Row ", 1, 80) + "end";
    Shared.Report_Text = text;
    Print_Report(10);
    const auto p1 = Report_Lines(1);
    ASSERT_GE(p1.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(p1[size_t(i)].text, QString("Head %1").arg(i + 1));
        EXPECT_TRUE(p1[size_t(i)].bold);
    }
    const auto p2 = Report_Lines(2);
    ASSERT_GE(p2.size(), 13u);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(p2[size_t(i) + 1].text, QString("Head %1").arg(i + 1));
    EXPECT_EQ(p2[12].text, " ");
    EXPECT_EQ(Shared.Section_Head_Count, 11);
}

TEST_F(Printing, Landscape_Breaks_At_11700_With_The_Footer_At_11900) {
    const double h = Line_Height("Courier", 8);
    rec.Set_Orientation(rt::Orientation_Landscape);
    Shared.Report_Text = Lines({"hint"}) + Numbered("Row ", 1, 100) + "end";
    Print_Report(8);
    const auto p1 = Report_Lines(1);
    EXPECT_LE(p1.back().y, 11700);
    EXPECT_GT(p1.back().y + h, 11700);
    for (const auto& f : Footers()) EXPECT_DOUBLE_EQ(f.y, 11900);
    EXPECT_EQ(rec.Orientation(), rt::Orientation_Portrait);
}

TEST_F(Printing, Short_Reports_One_Line_And_A_Version_Line_Second) {
    Shared.Report_Text = "only line_";  // no line end: printed whole, marker and all
    Print_Report(10);
    ASSERT_EQ(Report_Lines().size(), 1u);
    EXPECT_EQ(Report_Lines()[0].text, "only line_");
    EXPECT_EQ(Footers().size(), 1u);

    rec.Clear();
    Shared.Report_Text = Lines({"hint", "Version: 4.10.3", "Released"});
    Print_Report(10);
    EXPECT_TRUE(Report_Lines().empty());
    EXPECT_EQ(Footers().size(), 1u);
    EXPECT_EQ(rec.Page_Count(), 1);
}

TEST_F(Printing, Print_Text_Prints_Markers_As_Text_And_Repeats_No_Headings) {
    const QString text = Lines({"hint", "Heading_", "Bold^"}) + Numbered("Row ", 1, 80) + "last";
    Print_Text(9, text);
    const auto p1 = Report_Lines(1);
    EXPECT_EQ(p1[0].text, "Heading_");
    EXPECT_EQ(p1[1].text, "Bold^");
    for (const auto& t : Report_Lines()) {
        EXPECT_FALSE(t.bold);
        EXPECT_EQ(t.size, 9);
    }
    const auto p2 = Report_Lines(2);
    EXPECT_EQ(p2[0].text, " ");
    EXPECT_TRUE(p2[1].text.startsWith("Row ")) << p2[1].text.toStdString();
    EXPECT_EQ(Report_Lines().back().text, "last");  // the text after the last line end
}

// ------------------------------------------------------------ wide lines

TEST_F(Printing, A_Line_Wider_Than_The_Page_Prints_In_A_Font_Small_Enough_For_It) {
    struct Case {
        int orientation;
        double page_width;
        int characters;
    };
    const Case cases[] = {{rt::Orientation_Portrait, 12175, 180}, {rt::Orientation_Landscape, 15800, 232}};
    for (const Case& c : cases) {
        rec.Clear();
        rec.Set_Orientation(c.orientation);
        QString wide;
        for (int i = 0; wide.size() < c.characters; ++i) wide += QString("%1").arg(i, 8);
        wide = wide.left(c.characters);
        Shared.Report_Text = Lines({"hint", "Flow Map_", wide, "short", "~"}) + "end";
        Print_Report(7);
        const auto lines = Report_Lines();
        ASSERT_EQ(lines.size(), 4u);  // "Flow Map", the wide line, "short", "end" (the "~" line shows nothing)
        const double size = lines[0].size;
        EXPECT_LT(size, 7) << c.page_width;
        EXPECT_GE(size, 5) << c.page_width;
        for (const auto& t : lines) {
            EXPECT_EQ(t.size, size);  // every report line in the one size
            EXPECT_LE(t.x + Width(t.text, "Courier", t.size, t.bold), c.page_width) << t.text.toStdString();
        }
        EXPECT_EQ(lines[1].text, wide);  // whole, on one line
        // Not smaller than it needs: a step larger would not hold the line.
        EXPECT_GT(150 + Width(wide, "Courier", size + 0.05, false), c.page_width);
    }
}

TEST_F(Printing, A_Line_Too_Wide_Even_At_Five_Points_Wraps_And_Keeps_Every_Character) {
    QString wide;
    for (int i = 0; i < 90; ++i) wide += QString("%1").arg(i, 7);  // 630 characters
    Shared.Report_Text = Lines({"hint", "Bold " + wide + "^", "after"}) + "end";
    Print_Report(10);
    const auto lines = Report_Lines();
    QString joined;
    size_t i = 0;
    for (; i < lines.size() && lines[i].text != "after"; ++i) {
        joined += lines[i].text;
        EXPECT_TRUE(lines[i].bold);
        EXPECT_EQ(lines[i].size, 5);
        EXPECT_DOUBLE_EQ(lines[i].x, 150);
        EXPECT_LE(150 + Width(lines[i].text, "Courier", 5, true), 12175);
        if (i > 0) {
            EXPECT_GT(lines[i].y, lines[i - 1].y);
        }
    }
    EXPECT_GE(i, 3u);  // wrapped on three lines or more
    EXPECT_EQ(joined, "Bold " + wide);
    ASSERT_LT(i, lines.size());
    EXPECT_FALSE(lines[i].bold);
    // A report that fits keeps its caller's size.
    rec.Clear();
    Shared.Report_Text = Lines({"hint", "narrow"}) + "end";
    Print_Report(10);
    for (const auto& t : Report_Lines()) EXPECT_EQ(t.size, 10);
}

// On a printable area narrower than the layout (a PDF page keeps a printer's
// margins) the page is scaled down: the smallest report font is 5 points on the
// paper, not before the scaling.
TEST_F(Printing, The_Five_Point_Floor_Holds_On_The_Scaled_Page) {
    const QSizeF areas[] = {QSizeF(11520, 15120), QSizeF((8.27 - 1.0) * 1440, (11.69 - 1.0) * 1440), QSizeF(12240, 15840)};
    QString wide;
    for (int i = 0; i < 90; ++i) wide += QString("%1").arg(i, 7);  // 630 characters: wraps at the floor
    for (const QSizeF& area : areas) {
        rec.Clear();
        rec.Portrait_Page = area;
        const double scale = std::min({1.0, area.width() / 12175});
        Shared.Report_Text = Lines({"hint", "Bold " + wide + "^", "after"}) + "end";
        Print_Report(10);
        const auto lines = Report_Lines();
        ASSERT_FALSE(lines.empty());
        for (const auto& t : lines) {
            // The font's height in twips is whole (Twip_Font), then scaled onto the paper.
            const double on_paper = std::lround(t.size * 20) / 20.0 * scale;
            EXPECT_GE(on_paper, 5 - 1e-9) << area.width() << " " << t.size;
            EXPECT_LT(on_paper, 5.06) << area.width() << " " << t.size;  // no larger than the floor needs
            EXPECT_LE(t.x + Width(t.text, "Courier", t.size, t.bold), 12175 + 1e-6);
        }
    }
    rec.Portrait_Page = QSizeF(12240, 15840);
}

// A company name or address wider than the page prints smaller, like a report
// line, inside the margins and clear of the logo beside it.
TEST_F(Printing, Long_Company_Lines_Shrink_Inside_The_Margins_And_Clear_Of_The_Logo) {
    Main& M = rt::the<Main>();
    Form8& G = rt::the<Form8>();
    G.Picture2->Set_Size(80, 60);  // a logo 1200 x 900 twips
    auto boxes = Company_Panel_Of(M).Boxes;
    const QString name = QString("Acme Racing Engines and Performance Parts Limited Partnership of the Great Plains").leftJustified(85, 'Z');
    QString street;
    while (street.size() < 100) street += "1234 Long Industrial Parkway ";
    street = street.left(100);
    boxes[0]->Set_Text(name);
    boxes[1]->Set_Text(street);
    boxes[2]->Set_Text("Springfield");
    struct Case {
        int option;
        bool logo;
        double left, right;  // the room the lines must keep to
    } cases[] = {
        {0, true, 150, 12025 - 1200},  // left-aligned, logo at the right
        {2, true, 150 + 1200, 12025},  // right-aligned, logo at the left
        {1, false, 150, 12025},        // centred, no logo
        {0, false, 150, 12025},
    };
    for (const Case& c : cases) {
        M.Option4[size_t(c.option)]->setChecked(true);
        Shared.Logo_Loaded = c.logo ? 1 : 0;
        rec.Clear();
        Shared.Report_Text = "hint";
        Print_Report(10);
        QString printed_name, printed_street;
        for (const auto& t : rec.Texts(1)) {
            if (t.font != "Arial" || t.text.startsWith("Version") || t.text.startsWith("Printed")) continue;
            const double w = Width(t.text, t.font, t.size, t.bold);
            EXPECT_GE(t.x, c.left - 1e-6) << c.option << " " << t.text.toStdString();
            EXPECT_LE(t.x + w, c.right + 1e-6) << c.option << " " << t.text.toStdString();
            EXPECT_GE(t.size, 5) << c.option;
            if (t.bold) {
                printed_name += t.text;
                EXPECT_LT(t.size, 16);
            } else if (t.text != "Springfield") {
                printed_street += t.text;
                EXPECT_LT(t.size, 13);
            } else {
                EXPECT_EQ(t.size, 13);  // a line that fits keeps its size
            }
        }
        EXPECT_EQ(printed_name, name) << c.option;
        EXPECT_EQ(printed_street, street) << c.option;
    }
    Shared.Logo_Loaded = 0;
}

// ------------------------------------------------------------ the last page

TEST_F(Printing, No_Page_For_Only_Blank_Lines_And_The_Version_Line_After_The_Last_Row) {
    Shared.Print_Heads = 1;
    Shared.Version_Line = "TORVEL 4.10.3 -- ";
    const double h = Line_Height("Courier", 10);
    // Measure where the report lines begin under the header.
    Shared.Report_Text = Lines({"hint", "x"}) + "end";
    Print_Report(10);
    const double top = Header_Bottom();
    // The heading and the rows fill page 1 to its last line.
    const int rows = Lines_Until(top, h, 15150) - 1;
    const QString body = Lines({"hint", "Flow Map_"}) + Numbered("Row ", 1, rows);
    const QString trailer = Lines({"", "", "~", Shared.Version_Line, "", "Version: 4.10.3 -- May 09, 2026"}) + "press a key";

    rec.Clear();
    Shared.Report_Text = body + trailer;
    Print_Report(10);
    EXPECT_EQ(rec.Page_Count(), 1);
    ASSERT_FALSE(Report_Lines().empty());
    EXPECT_EQ(Report_Lines().back().text, QString("Row %1").arg(rows));
    ASSERT_EQ(Footers().size(), 1u);
    EXPECT_EQ(Footers()[0].text, "Page 1");

    // A row after the blank lines still gets its page, which begins as before.
    rec.Clear();
    Shared.Report_Text = body + Lines({"", "", "Row last"}) + trailer;
    Print_Report(10);
    EXPECT_EQ(rec.Page_Count(), 2);
    const auto p2 = Report_Lines(2);
    ASSERT_GE(p2.size(), 4u);
    EXPECT_EQ(p2[0].text, " ");
    EXPECT_EQ(p2[1].text, "Flow Map");
    EXPECT_EQ(p2[2].text, " ");
    EXPECT_EQ(p2[3].text, "Row last");
    EXPECT_NEAR(p2[3].y - p2[2].y, 3 * h, 1e-6);  // under the two blank lines
}

// ------------------------------------------------------------ failures

TEST_F(Printing, A_Printer_That_Cannot_Start_Prints_Nothing_And_Says_So) {
    rec.Refuse_With = "The printer is offline";
    rec.Set_Orientation(rt::Orientation_Landscape);
    Shared.Report_Text = Lines({"hint", "a"}) + "b";
    Print_Report(10);
    EXPECT_TRUE(rec.Items.empty());
    ASSERT_EQ(rt::Script().Messages().size(), 1);
    EXPECT_TRUE(rt::Script().Messages()[0].startsWith(Msg_Print_Failed));
    EXPECT_EQ(rec.Orientation(), rt::Orientation_Portrait);
}

TEST_F(Printing, A_Failure_Inside_The_Job_Abandons_It_Whole) {
    const bool ok = Run_Print_Job([&] {
        rt::Printer().Print("partial");
        rt::Raise(rt::Err_Invalid_Call);
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(rec.Texts().empty());
    EXPECT_EQ(rec.Jobs_Ended, 0);
    ASSERT_EQ(rt::Script().Messages().size(), 1);
    EXPECT_TRUE(rt::Script().Messages()[0].startsWith(Msg_Print_Failed));
}

TEST_F(Printing, A_Failure_Without_A_Text_Is_Still_A_Failure) {
    struct Silent : std::exception {
        const char* what() const noexcept override { return ""; }
    };
    rec.Set_Orientation(rt::Orientation_Landscape);
    const bool ok = Run_Print_Job([&] {
        rt::Printer().Print("partial");
        throw Silent();
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(rec.Texts().empty());
    EXPECT_EQ(rec.Jobs_Ended, 0);
    EXPECT_FALSE(rt::Printer().Job_Open());
    EXPECT_EQ(rec.Orientation(), rt::Orientation_Portrait);
    ASSERT_EQ(rt::Script().Messages().size(), 1);
    EXPECT_TRUE(rt::Script().Messages()[0].startsWith(Msg_Print_Failed));
}

TEST_F(Printing, No_Printer_And_No_File_Named_Prints_Nothing) {
    rt::Set_Test_Printer(nullptr);
    rt::Set_Printers_Available_For_Test(0);
    Shared.Report_Text = Lines({"hint", "a"}) + "b";
    Print_Report(10);  // the save dialog finds no answer: cancelled
    rt::Set_Printers_Available_For_Test(-1);
    EXPECT_EQ(rt::Script().Messages(), QStringList{Msg_No_Printer});
    EXPECT_FALSE(rt::Printer().Job_Open());
}

// ------------------------------------------------------------ a real PDF

namespace {
// A PDF printer that notes the page scale and the printable area at every text.
class Pdf_Recorder : public rt::Qt_Printer {
public:
    using rt::Qt_Printer::Qt_Printer;
    struct Placed {
        QString text;
        double right, bottom, scale;
        QSizeF area;
    };
    std::vector<Placed> placed;

protected:
    void Do_Text(const QString& text, double x, double y, const QFont& font) override {
        const QFontMetricsF m(font);
        placed.push_back({text, x + m.horizontalAdvance(text), y + m.height(), Page_Scale(), Page_Size()});
        rt::Qt_Printer::Do_Text(text, x, y, font);
    }
};
}  // namespace

TEST_F(Printing, Pdf_Pages_Keep_A_Printers_Margins_And_The_Report_Within_Them) {
    QTemporaryDir dir;
    Pdf_Recorder pdf(dir.filePath("margins.pdf"));
    // The printable area of a Letter sheet (12240 x 15840 twips) with a quarter inch
    // (360 twips) or more kept free at every edge.
    const QSizeF portrait = pdf.Page_Size();
    EXPECT_LE(portrait.width(), 12240 - 2 * 360 + 1e-6);
    EXPECT_LE(portrait.height(), 15840 - 2 * 360 + 1e-6);
    EXPECT_GE(portrait.width(), 12240 - 2 * 720);
    pdf.Set_Orientation(rt::Orientation_Landscape);
    EXPECT_NEAR(pdf.Page_Size().width(), portrait.height(), 1e-6);
    pdf.Set_Orientation(rt::Orientation_Portrait);

    // Every text of a report, the banner, the lines at the margin and the footers
    // included, lies inside that area in both orientations.
    rt::Set_Test_Printer(&pdf);
    for (int orientation : {rt::Orientation_Portrait, rt::Orientation_Landscape}) {
        pdf.placed.clear();
        pdf.Set_Orientation(orientation);
        Shared.Report_Text = Lines({"hint", "Section_"}) + Numbered("Row ", 1, 130) + "end";
        Print_Report(10);
        EXPECT_TRUE(rt::Script().Messages().isEmpty());
        ASSERT_FALSE(pdf.placed.empty());
        int footers = 0;
        for (const auto& p : pdf.placed) {
            EXPECT_LE(p.right * p.scale, p.area.width() + 1e-6) << p.text.toStdString();
            EXPECT_LE(p.bottom * p.scale, p.area.height() + 1e-6) << p.text.toStdString();
            if (p.text.startsWith("Page ")) ++footers;
        }
        EXPECT_GE(footers, 2) << orientation;
    }
    rt::Set_Test_Printer(&rec);
}

TEST_F(Printing, A_Long_Report_Printed_To_Pdf_Has_As_Many_Pages_As_Recorded) {
    Shared.Report_Text = Lines({"hint", "Section_"}) + Numbered("Row ", 1, 150) + Lines({"Version: 4.10.3"}) + "x";
    Print_Report(10);
    const int expected = rec.Page_Count();
    ASSERT_GE(expected, 3);

    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    rt::Set_Test_Printer(nullptr);
    rt::Set_Printers_Available_For_Test(0);
    rt::Script().Answer(path);  // the PDF file named in the save dialog
    Print_Report(10);
    rt::Set_Printers_Available_For_Test(-1);
    EXPECT_TRUE(rt::Script().Messages().isEmpty());

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(int(pdf.count(QRegularExpression("/Type\\s*/Page(?![a-zA-Z])"))), expected);
}
