// The air / fuel / exhaust window driven through its boxes, panels and buttons.
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QIODevice>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <Qt>
#include <QtTest/QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "airflow/mass_air.h"
#include "app/decimal_comma.h"
#include "cam/camshaft_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "app/program.h"
#include "common/number_text.h"
#include "common/report_text.h"
#include "paramfile/param_file.h"
#include "runtime/controls.h"
#include "runtime/printer.h"
#include "test_support.h"

namespace {

class Air_Fuel_Window : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Start_Program();
        Fresh_Window();
        rt::Script().Start();
    }
    // The window as it is built, with its design texts: the default parameter file
    // read at start-up puts the start-up values (0 in most boxes) into them. The
    // boxes of the values the program holds from its start show those values.
    static void Fresh_Window() {
        rt::Unload<Form4>();
        rt::Flush_Unloaded();
    }
    // The window's load-time texts typed into the main-screen boxes that show a
    // start-up value of the program instead (the engine size 326.72564, the
    // horsepower 555, no boost, the weather's 59 degrees and 29.92 inches, the
    // compression ratio 13.59405): the figures of the window as it was designed.
    void Type_Load_Time_Texts() {
        type({{"Text1", "327"}, {"Text3", "1295"}, {"Text4", "7.5"}, {"Text71", "104.0"}, {"Text79", "29.53"},
              {"Text84", "12.5"}});
    }
    Form4& w() { return rt::the<Form4>(); }
    rt::TextBox* box(const char* name, int index = -1) {
        w().Tables();  // the table cells are built on first need
        for (rt::TextBox* b : w().findChildren<rt::TextBox*>(QString::fromLatin1(name)))
            if (b->Index == index) return b;
        ADD_FAILURE() << name << " " << index;
        return nullptr;
    }
    std::string text(const char* name, int index = -1) { return box(name, index)->Text().toStdString(); }
    void type(const std::vector<Box_Text>& inputs) {
        for (const Box_Text& i : inputs) Typed(box(i.box), QString::fromLatin1(i.text));
    }
    void press(const char* name, int index = -1) {
        for (rt::CommandButton* b : w().findChildren<rt::CommandButton*>(QString::fromLatin1(name)))
            if (b->Index == index) return b->Press();
        ADD_FAILURE() << "no button " << name << " " << index;
    }
    QStringList messages() const { return rt::Script().Messages(); }
};

// One press on a fresh window: the boxes typed first, the boxes expected after,
// the messages shown.
struct Case {
    const char* what;
    std::vector<Box_Text> inputs;
    const char* button;
    int index;
    std::vector<Box_Text> expected;
    std::vector<const char*> warnings;
};

const char* const Duty = "Warning! Duty Cycle is Greater Than 95%";
const char* const Pulse = "Warning! Pulse Width is to Great for Entered RPM";

}  // namespace

TEST_F(Air_Fuel_Window, OpenedFromTheMenuFilledFromTheSharedValues) {
    Shared.Cubic_Inches = 350;
    Shared.RPM = 7000;
    ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(text("Text1"), "350.0");
    EXPECT_EQ(text("Text2"), "7000");
    EXPECT_EQ(w().windowTitle(), "Air / Fuel / Exhaust Calculator");
    // Gasoline is chosen and used for lambda entries before the fuel panel is opened.
    EXPECT_TRUE(w().Option7[0]->isChecked());
    EXPECT_DOUBLE_EQ(w().Stoich_AFR, 14.7);
    // Every panel and the report box wait hidden; the load's lists and members.
    for (rt::Frame* f : {w().Frame2, w().Frame3, w().Frame7, w().Frame8, w().Frame9, w().Frame10, w().Frame11,
                         w().Frame12, w().Frame13, w().Frame15, w().Frame16, w().Frame17, w().Frame18})
        EXPECT_TRUE(f->isHidden()) << f->objectName().toStdString();
    EXPECT_TRUE(w().Text78->isHidden());
    EXPECT_EQ(w().Combo1->count(), 18);
    EXPECT_EQ(w().Combo2->count(), 18);
    EXPECT_EQ(w().Combo1->currentText(), "0.3415");
    EXPECT_EQ(w().Combo3->count(), 5);
    EXPECT_EQ(w().Combo4->count(), 15);
    EXPECT_EQ(w().Combo5->count(), 26);
    EXPECT_EQ(w().Combo5->currentIndex(), -1);  // no item chosen at load
    EXPECT_DOUBLE_EQ(Shared.Calculate_Every_Lift, 0.025);
    EXPECT_DOUBLE_EQ(w().Max_Graph_Lift, 1.7);
    EXPECT_EQ(w().Print_Font_Size, 10);
    EXPECT_TRUE(w().Check1[6]->isChecked());
    // Quit only hides: the chosen fuel stays.
    w().Option7[6]->Set_Value(true);
    press("subend");
    EXPECT_FALSE(w().isVisible());
    ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
    EXPECT_DOUBLE_EQ(w().Stoich_AFR, 17.2);
}

TEST_F(Air_Fuel_Window, CheckpointTableInTwoColumnsOfFourteen) {
    // Indexes 0-13 top to bottom on the left, 14-27 on the right.
    for (int i = 0; i < 28; ++i) {
        rt::TextBox* b = box("Text113", i);
        auto* grid = qobject_cast<QGridLayout*>(b->parentWidget()->layout());
        ASSERT_NE(grid, nullptr);
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(b), &row, &column, &rows, &columns);
        EXPECT_EQ(row, i % 14) << i;
        EXPECT_EQ(column, i / 14) << i;
    }
}

TEST_F(Air_Fuel_Window, TableCellsBuiltLateTakeThePlacesKeptForThem) {
    Form4& f = w();
    f.Show();
    QCoreApplication::processEvents();
    const QSize window = f.size();
    const QSize bench = f.Frame11->sizeHint(), cam = f.Frame12->sizeHint();
    // Only the first row of each side is there before the cells are needed.
    EXPECT_EQ(f.findChildren<rt::TextBox*>(QStringLiteral("Text60")).size(), 2);
    const Form4::Table_Columns& t = f.Tables();
    EXPECT_EQ(f.Frame11->sizeHint(), bench);
    EXPECT_EQ(f.Frame12->sizeHint(), cam);
    using Column = std::array<rt::TextBox*, 32> Form4::Table_Columns::*;
    const std::array<Column, 4> tables[2] = {
        {&Form4::Table_Columns::Text48, &Form4::Table_Columns::Text49, &Form4::Table_Columns::Text50,
         &Form4::Table_Columns::Text51},
        {&Form4::Table_Columns::Text58, &Form4::Table_Columns::Text59, &Form4::Table_Columns::Text60,
         &Form4::Table_Columns::Text61}};
    for (int panel : {9, 5}) {
        f.Command35_Click(panel);
        QCoreApplication::processEvents();
        EXPECT_EQ(f.size(), window) << panel;
    }
    for (const std::array<Column, 4>& columns : tables) {
        // The tab key goes along each row, intake rows then exhaust rows.
        std::vector<QWidget*> order;
        for (size_t row = 0; row < 32; ++row)
            for (Column c : columns) order.push_back((t.*c)[row]);
        QWidget* at = order.front();
        for (size_t i = 1; i < order.size(); ++i) {
            do at = at->nextInFocusChain();
            while (!qobject_cast<rt::TextBox*>(at));
            EXPECT_EQ(at, order[i]) << i;
        }
        // Every row lies one row height below the one before, column for column.
        for (Column c : columns)
            for (size_t row = 1; row < 32; ++row) {
                const QRect first = (t.*c)[row < 16 ? 0 : 16]->geometry(), here = (t.*c)[row]->geometry();
                EXPECT_TRUE(here.isValid() && here.size() == first.size() && here.x() == first.x()) << row;
                if (row != 16) {
                    EXPECT_GT(here.y(), (t.*c)[row - 1]->geometry().y()) << row;
                }
                // The cam panel, shown last, lies over the flow bench's table:
                // its cells show, the flow bench's are out of reach under it.
                EXPECT_EQ((t.*c)[row]->isVisible(), &columns == &tables[1]) << row;
            }
    }
}

TEST_F(Air_Fuel_Window, EveryWayToTheTableCellsFindsThemAll) {
    // Each way reaches every cell on a window whose cells are not built yet.
    const std::vector<std::pair<const char*, std::function<void(Form4&)>>> ways = {
        {"by name", [](Form4& f) {
             for (const char* name : {"Text48", "Text49", "Text50", "Text51", "Text58", "Text59", "Text60", "Text61"})
                 for (int i = 0; i < 32; ++i)
                     EXPECT_NE(rt::Control_Element<rt::TextBox>(&f, QString::fromLatin1(name), i), nullptr)
                         << name << " " << i;
         }},
        {"Clear All", [](Form4& f) {
             Clear_Form_Boxes(f);
             for (rt::TextBox* b : f.Tables().Text59) EXPECT_TRUE(b->Text().isEmpty()) << b->Index;
         }},
        {"decimal comma", [](Form4& f) {
             Set_Decimal_Comma_Form(f);
             EXPECT_EQ(f.Tables().Text48[20]->Text(), QStringLiteral(",500"));
         }},
    };
    for (const auto& [what, way] : ways) {
        Fresh_Window();
        Form4& f = w();
        ASSERT_EQ(f.findChildren<rt::TextBox*>(QStringLiteral("Text48")).size(), 2) << what;
        way(f);
        EXPECT_EQ(f.findChildren<rt::TextBox*>(QStringLiteral("Text48")).size(), 32) << what;
    }
}

TEST_F(Air_Fuel_Window, GraphingOptionsListsAreLabelledForWhatTheyScale) {
    const struct {
        rt::ComboBox* Form4::*list;
        const char* caption;
    } cases[] = {{&Form4::Combo4, "Graph Zoom In Scale Size"}, {&Form4::Combo5, "Piston Vel / Acc Scale"}};
    for (const auto& c : cases) {
        const auto labels = (w().*c.list)->parentWidget()->findChildren<rt::Label*>();
        ASSERT_EQ(labels.size(), 1) << c.caption;
        EXPECT_EQ(labels[0]->Caption().toStdString(), c.caption);
    }
}

TEST_F(Air_Fuel_Window, PanelsOpenTogetherAndCloseOneByOne) {
    w().Show();
    struct Panel {
        int index;
        rt::Frame* Form4::*frame;
        const char* caption;
    };
    const Panel panels[] = {
        {0, &Form4::Frame10, "Calculators"},      {1, &Form4::Frame18, "Select Fuel Type for Use with Lambda Value"},
        {3, &Form4::Frame15, "Port Flow / CSA"},  {5, &Form4::Frame12, "Valve - Cam Details"},
        {6, &Form4::Frame7, "Valve Mach Sizing / Helmholtz Tuning"},
        {7, &Form4::Frame2, "Exhaust/Header"},    {8, &Form4::Frame3, "EFI - Injector Sizing"},
        {9, &Form4::Frame11, "Air Flow Details"}, {10, &Form4::Frame13, "Mass Air Flow"},
    };
    for (const Panel& p : panels) {
        rt::Frame* f = w().*p.frame;
        EXPECT_EQ(f->title(), p.caption);
        press("Command35", p.index);
        EXPECT_TRUE(f->isVisible()) << p.caption;
        press("Command91", p.index);
        EXPECT_TRUE(f->isHidden()) << p.caption;
    }
    // Two at once: each stays until its own Done.
    press("Command35", 8);
    press("Command35", 10);
    EXPECT_TRUE(w().Frame3->isVisible());
    EXPECT_TRUE(w().Frame13->isVisible());
    press("Command91", 10);
    EXPECT_TRUE(w().Frame3->isVisible());
    EXPECT_TRUE(w().Frame13->isHidden());
    // "&Valve Sizing" (any of the three) and "Graphing" show theirs; Done 4 and 2 hide them.
    press("Command50", 2);
    EXPECT_TRUE(w().Frame8->isVisible());
    press("Command91", 4);
    EXPECT_TRUE(w().Frame8->isHidden());
    press("Command50", 1);
    EXPECT_TRUE(w().Frame8->isVisible());
    press("Command69");
    EXPECT_TRUE(w().Frame16->isVisible());
    EXPECT_EQ(w().Command91[2]->text(), "Done");
    press("Command91", 2);
    EXPECT_TRUE(w().Frame16->isHidden());
    // The panel buttons tell what they show.
    EXPECT_EQ(w().Command35[1]->Description, "Select the Fuel Type for Lambda Value.");
    EXPECT_EQ(w().Command35[5]->Description, "Show Analyze Port Time Area Form.");
}

TEST_F(Air_Fuel_Window, FrameCaptionsBoldWhileTheirControlsStayPlain) {
    w().Show();
    int frames = 0;
    for (rt::Frame* f : w().findChildren<rt::Frame*>()) {
        if (f->title().isEmpty()) continue;  // the unit options' frame has no caption
        ++frames;
        const QFont font = f->font();
        EXPECT_EQ(font.family(), "MS Sans Serif") << f->title().toStdString();
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75) << f->title().toStdString();
        EXPECT_TRUE(font.bold()) << f->title().toStdString();
    }
    EXPECT_EQ(frames, 18);
    // Inside the frames the captions of the boxes, the boxes, the options and
    // the buttons keep the window's plain font.
    for (QWidget* c : std::initializer_list<QWidget*>{w().Text1, w().Text71, w().Tables().Text48[0],
                                                      w().Tables().Text61[31], w().Option8[0], w().Command3,
                                                      w().Option3[0], w().Check1[7]}) {
        EXPECT_FALSE(c->font().bold()) << c->objectName().toStdString();
        EXPECT_EQ(c->font().family(), w().font().family()) << c->objectName().toStdString();
    }
    for (rt::Label* l : w().Frame13->findChildren<rt::Label*>()) EXPECT_FALSE(l->font().bold()) << l->text().toStdString();
}

TEST_F(Air_Fuel_Window, MassAirPanelPairsItsBoxesAndLinesUpTheReportSizes) {
    w().Show();
    press("Command35", 10);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w().Frame13->isVisible());
    auto at = [this](const QWidget* b) { return QRect(b->mapTo(w().Frame13, QPoint(0, 0)), b->size()); };
    auto same_row = [&](const QWidget* left, const QWidget* right) {
        EXPECT_EQ(at(left).center().y(), at(right).center().y())
            << left->objectName().toStdString() << " " << right->objectName().toStdString();
        EXPECT_LT(at(left).right(), at(right).left())
            << left->objectName().toStdString() << " " << right->objectName().toStdString();
    };
    // "Inlet Temperature" beside "Barometric Pressure", the two mass flows on
    // the row below, side by side, and the fuel flow under "Mass Air Flow lbs/hr".
    same_row(w().Text71, w().Text79);
    same_row(w().Text80, w().Text81);
    EXPECT_GT(at(w().Text80).top(), at(w().Text71).bottom());
    EXPECT_GT(at(w().Text69).top(), at(w().Text81).bottom());
    EXPECT_EQ(at(w().Text69).left(), at(w().Text81).left());
    // The six report sizes in the order 0, 1, 4, 2, 3, 5, under the boxes, in two
    // rows of three (the original sizes over the small ones), one size over another.
    const int order[6] = {0, 1, 4, 2, 3, 5};
    for (int k = 1; k < 6; ++k)
        if (k % 3 != 0) same_row(w().Option8[size_t(order[k - 1])], w().Option8[size_t(order[k])]);
    for (int k = 0; k < 3; ++k) {
        EXPECT_GT(at(w().Option8[size_t(order[k + 3])]).top(), at(w().Option8[size_t(order[k])]).bottom()) << k;
        EXPECT_EQ(at(w().Option8[size_t(order[k + 3])]).left(), at(w().Option8[size_t(order[k])]).left()) << k;
    }
    EXPECT_GT(at(w().Option8[0]).top(), at(w().Text69).bottom());
    // No empty band: from the boxes down to "&Done" the rows follow each other
    // with no gap taller than a row.
    std::vector<std::pair<int, int>> spans;
    for (QWidget* c : w().Frame13->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w().Frame13) || c->metaObject() == &QWidget::staticMetaObject) continue;
        spans.push_back({at(c).top(), at(c).bottom() + 1});
    }
    std::sort(spans.begin(), spans.end());
    const int row = w().Command54->height();
    int reached = spans.front().second;
    for (const auto& [top, bottom] : spans) {
        EXPECT_LE(top - reached, row) << "empty band above " << top;
        reached = std::max(reached, bottom);
    }
    EXPECT_LE(w().Frame13->height() - reached, row);
}

TEST_F(Air_Fuel_Window, HelpLabel) {
    w().Show();
    EXPECT_TRUE(w().Label7->isHidden());
    w().Show_Help_Label(w().CommandF3[8]->Description);
    EXPECT_TRUE(w().Label7->isVisible());
    EXPECT_EQ(w().Label7->text().count("\r\n"), 1);  // two lines of description
    // A box without a text of its own leaves the caption as it was.
    w().Show_Help_Label(QString());
    EXPECT_TRUE(w().Label7->text().startsWith("Estimate Fuel Injector Size"));
    w().Form_MouseMove();
    EXPECT_TRUE(w().Label7->isHidden());

    // The mouse over an option box shows its description; over "Metric" only the label.
    auto move_over = [](QWidget* target) {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    };
    move_over(w().Check1[7]);
    EXPECT_TRUE(w().Label7->isVisible());
    EXPECT_EQ(w().Label7->text(), "Checking this box will cause the Select Report to only produce a Single Grouping.");
    move_over(w().Frame6);  // the "Air Flow" frame leaves it
    EXPECT_TRUE(w().Label7->isVisible());
    move_over(w().Check1[4]);
    EXPECT_EQ(w().Label7->text(), "Checking this box will cause the Select Report to only produce a Single Grouping.");
    move_over(w().Frame2);  // a panel's background hides it
    EXPECT_TRUE(w().Label7->isHidden());
    move_over(w().Option8[4]);
    EXPECT_EQ(w().Label7->text(), "Added 4.4.2 - This has the Same number of Rows and Columns as the Original Text "
                                  "Report but at a Quarter the increments.");
    // Alt+J names its picture after the window.
    EXPECT_EQ(w().Screenshot_Name, "AirFuel");
}

TEST_F(Air_Fuel_Window, BoxesFilterKeysAndCheckOnLeaving) {
    struct Key_Case {
        const char* box;
        int index;
        const char* start;
        const char* typed;
        const char* result;
        bool message;
    };
    const Key_Case keys[] = {
        {"Text1", -1, "", "3a2.7", "32.7", false},          // decimal: a letter dropped
        {"Text1", -1, "2.02", ".", "2.02", true},           // a second point refused with a message
        {"Text1", -1, "", "2,5", "25", true},               // a comma refused in point mode, with a message
        {"Text2", -1, "", "65.0x0", "6500", true},          // whole numbers only: the point refused with a message
        {"Text24", -1, "", "7.5", "75", true},
        {"Text91", -1, "", "-1.5", "-1.5", false},          // signed: one minus
        {"Text91", -1, "-1", "-", "-1", true},
        {"Text1", -1, "", "-1", "1", false},                // no minus elsewhere
        {"Text62", -1, "", "12", "1", false},               // typing limit of one character
        {"Text83", -1, "", "12345", "1234", false},
        {"Text69", -1, "", "abc", "", false},               // filled by a button and read by others: decimals
        {"Text80", -1, "", "x.y.z", ".", true},
        {"Text48", 5, "", "0.5a5", "0.55", false},          // table cells filter too
        {"Text113", 3, "", "0.02", "0.02", false},
    };
    for (const Key_Case& k : keys) {
        rt::Script().Start();
        rt::TextBox* b = box(k.box, k.index);
        // The text the box holds, as the user typed it.
        Typed(b, QString::fromLatin1(k.start));
        b->setCursorPosition(b->text().size());
        Shared.Data_Modified = 0;
        b->Type_Text(QString::fromLatin1(k.typed));
        EXPECT_EQ(b->Text().toStdString(), k.result) << k.box << " " << k.typed;
        EXPECT_EQ(!messages().isEmpty(), k.message) << k.box << " " << k.typed;
        if (b->KeyPress) {
            EXPECT_EQ(Shared.Data_Modified, 1) << k.box;
        }
    }

    struct Leave_Case {
        const char* box;
        int index;
        const char* text;
        const char* message;  // nullptr: none
    };
    const char* zero = "Note: This field can not be blank and must have a value of other than zero.";
    const char* blank = "Note: This field can not be blank.";
    const Leave_Case leaves[] = {
        {"Text84", -1, "0", zero},    {"Text84", -1, "-0", zero},  {"Text84", -1, ".", zero},
        {"Text84", -1, "0.5", nullptr}, {"Text84", -1, "-3", nullptr}, {"Text71", -1, "", zero},
        {"Text79", -1, "0.000", zero}, {"Text81", -1, "0", zero},  {"Text42", -1, "0", zero},
        {"Text45", -1, "", zero},     {"Text82", -1, "", blank},   {"Text82", -1, "0", nullptr},
        {"Text73", -1, "-", blank},   {"Text48", 3, "", blank},    {"Text59", 20, ".", blank},
        {"Text48", 3, "0", nullptr},  {"Text1", -1, "", nullptr},  {"Text12", -1, "0.95", nullptr},
        {"Text12", -1, "0.96", Duty}, {"Text12", -1, "1", Duty},   {"Text12", -1, "", nullptr},
    };
    for (const Leave_Case& l : leaves) {
        rt::Script().Start();
        rt::TextBox* b = box(l.box, l.index);
        b->Set_Text(QString::fromLatin1(l.text));
        if (b->LostFocus) b->LostFocus();
        const QStringList want = l.message ? QStringList{QString::fromLatin1(l.message)} : QStringList{};
        EXPECT_EQ(messages(), want) << l.box << " '" << l.text << "'";
        EXPECT_EQ(b->Text().toStdString(), l.text) << l.box;  // no check changes the text
    }

    // Result boxes are locked; the first lift of the table cannot be changed.
    for (const char* r : {"Text86", "Text39", "Text18", "Text36", "Text37", "Text125", "Text28", "Text31", "Text40",
                          "Text26", "Text38", "Text100", "Text119"})
        EXPECT_TRUE(box(r)->Locked()) << r;
    EXPECT_TRUE(box("Text50", 7)->Locked());
    EXPECT_TRUE(box("Text7", 1)->Locked());
    EXPECT_FALSE(box("Text113", 0)->isEnabled());
    EXPECT_EQ(text("Text113", 0), "0.000");
    EXPECT_EQ(text("Text113", 27), "1.150");
    EXPECT_EQ(text("Text49", 16), "66");
    EXPECT_EQ(text("Text58", 31), "1.000");
    EXPECT_EQ(text("Text59", 31), "5");
}

TEST_F(Air_Fuel_Window, StemLists) {
    struct Stem_Case {
        const char* list_text;
        const char* stem;
    };
    const Stem_Case cases[] = {{" 1/4  | 0.25", "0.25"}, {"0.3", "0.3"}, {"", "0.3"}, {"6.55mm| 0.257874", "0.257874"}};
    for (const Stem_Case& c : cases) {
        w().Combo1->Set_Text(QString::fromLatin1(c.list_text));
        w().Combo1_LostFocus();
        EXPECT_EQ(text("Text43"), c.stem) << c.list_text;
    }
    w().Combo2->Set_Text(" 9mm  | 0.354331");
    w().Combo2_LostFocus();
    EXPECT_EQ(text("Text46"), "0.354331");
    EXPECT_TRUE(box("Text43")->isHidden());
}

TEST_F(Air_Fuel_Window, FuelTypeAndTheLambdaRule) {
    EXPECT_DOUBLE_EQ(w().Stoich_AFR, 14.7);
    const double stoich[] = {14.7, 9.77, 9.0, 6.4, 14.6, 15.5, 17.2};
    for (int i = 6; i >= 0; --i) {
        w().Option7[size_t(i)]->Set_Value(true);
        EXPECT_DOUBLE_EQ(w().Stoich_AFR, stoich[i]) << i;
    }
    w().Option7_Click(9);
    EXPECT_DOUBLE_EQ(w().Stoich_AFR, 14.7);
    w().Option7[1]->Set_Value(true);  // E85
    type({{"Text30", "1.5"}});
    w().Read_Air_Fuel_Ratio();
    EXPECT_DOUBLE_EQ(Shared.Air_Fuel_Ratio, 1.5 * 9.77);
    EXPECT_EQ(text("Text30"), "1.5");  // the box stays as typed
    type({{"Text30", "1.51"}});
    w().Read_Air_Fuel_Ratio();
    EXPECT_DOUBLE_EQ(Shared.Air_Fuel_Ratio, 1.51);
}

TEST_F(Air_Fuel_Window, CarburettorMassAirAndInjectorFigures) {
    const Case cases[] = {
        {"carb size of the design boxes", {}, "Command8", -1, {{"Text5", "522.76"}, {"Text86", "644.23"}}, {}},
        {"carb size with 7.5 psi", {}, "Command27", -1, {{"Text5", "789.55"}, {"Text86", "973.01"}}, {}},
        {"1.5 inHg: race size equals the size", {{"Text124", "1.5"}}, "Command8", -1,
         {{"Text5", "522.76"}, {"Text86", "522.76"}}, {}},
        // The press is refused: no race size of other figures stands beside it.
        {"no vacuum empties the race box and says so", {{"Text124", "0"}}, "Command8", -1,
         {{"Text5", "650.00"}, {"Text86", ""}}, {"Vac @ WOT must be greater than 0"}},
        {"mass air flow", {}, "Command54", -1,
         {{"Text80", "0.416468"}, {"Text81", "3305.359"}, {"Text69", "264.4287"}, {"Text3", "528.86"}}, {}},
        {"mass air flow without boost", {{"Text4", "0"}}, "Command54", -1, {{"Text80", "0.274515"}}, {}},
        {"air/fuel 0: no fuel flow, no horsepower", {{"Text30", "0"}}, "Command54", -1,
         {{"Text80", ".274"}, {"Text69", "203.8"}, {"Text3", "1295"}},
         {"Air Fuel Ratio / Lambda Value must be greater than 0"}},
        {"BSFC 0 keeps the horsepower box and says so", {{"Text10", "0"}}, "Command54", -1,
         {{"Text69", "203.8"}, {"Text3", "1295"}}, {"BSFC must be greater than 0"}},
        {"kg/s to lbs/hr", {}, "Command3", -1, {{"Text81", "2174.639"}}, {}},
        {"kg/s unreadable", {{"Text80", "abc"}}, "Command3", -1, {{"Text81", "2176.8"}},
         {"Mass Air Flow kg/s must be greater than 0"}},
        // The air flow is held, and shown in the box's format (that of "Calculate").
        {"fuel to air", {}, "Command4", -1, {{"Text81", "2547.5"}}, {}},
        {"injector size from horsepower", {{"Text3", "400"}}, "CommandF3", 0,
         {{"Text6", "29.41176"}, {"Text7", "222.349"}, {"Text28", "32.25806"}, {"Text41", "15.69230"}}, {}},
        {"0 injectors leave the sizes empty, the typed injector size kept", {{"Text3", "400"}, {"Text14", "0"}},
         "CommandF3", 0, {{"Text6", "18.0"}, {"Text7", ""}, {"Text28", ""}},
         {"Number of Injector, Duty Cycle and the Air/Fuel Ratio must be greater than 0: Injector Size lbs/hr is "
          "kept."}},
        {"max horsepower", {{"Text9", "43.5"}, {"Text6", "29.411765"}}, "CommandF3", 1, {{"Text3", "400.0000"}}, {}},
        {"pressure up", {{"Text9", "58"}}, "CommandF3", 2, {{"Text125", "0.736122"}, {"Text13", "20.78461"}}, {}},
        {"pressure down", {{"Text8", "58"}, {"Text9", "43.5"}}, "CommandF3", 2, {{"Text125", "0.981495"}}, {Duty}},
        {"needed pressure", {{"Text8", "43.5"}, {"Text6", "30"}, {"Text13", "36"}}, "CommandF3", 3,
         {{"Text9", "62.64"}}, {}},
        {"methanol lambda fuel flow", {{"Text30", "0.85"}}, "CommandF3", 4, {{"Text31", "420.8604"}}, {}},
        {"throttle body", {}, "CommandF3", 5, {{"Text40", "612.56"}}, {}},
        {"pulse width", {}, "CommandF3", 6, {{"Text41", "15.69230"}}, {}},
        {"pulse width of a duty cycle of 1.1", {{"Text12", "1.1"}}, "CommandF3", 6, {{"Text41", "20.30769"}}, {Pulse}},
        {"pulse width at 0 RPM: the box keeps its text", {{"Text2", "0"}}, "CommandF3", 6, {{"Text41", "15.6923"}},
         {"RPM must be greater than 0"}},
        {"duty cycle", {}, "CommandF3", 7, {{"Text12", "0.85"}}, {}},
        {"duty cycle of 18 ms", {{"Text41", "18"}}, "CommandF3", 7, {{"Text12", "0.975"}}, {Duty}},
        {"duty cycle of 20 ms", {{"Text41", "20"}}, "CommandF3", 7, {{"Text12", "1.083333"}}, {Pulse, Duty}},
        // No duty cycle at 0 RPM (it would be 0, no figure of a duty cycle): the box keeps it.
        {"duty cycle at 0 RPM", {{"Text2", "0"}}, "CommandF3", 7, {{"Text12", "0.85"}},
         {"RPM must be greater than 0"}},
        {"injector size from duty cycle", {{"Text4", "0"}}, "CommandF3", 8, {{"Text6", "26.93506"}}, {}},
        // The pump flow takes the duty cycle the panel shows, not the pulse width's.
        {"injector size from pulse width at 6000", {{"Text2", "6000"}, {"Text41", "20"}, {"Text4", "0"}, {"Text12", "0.8"}},
         "CommandF3", 9, {{"Text6", "21.13366"}, {"Text28", "21.81539"}}, {Pulse}},
    };
    for (const Case& c : cases) {
        Reset_Program();
        Start_Program();
        Fresh_Window();
        rt::Script().Start();
        w().Option7[3]->Set_Value(true);  // methanol: only lambda entries notice
        Type_Load_Time_Texts();
        type(c.inputs);
        press(c.button, c.index);
        for (const Box_Text& e : c.expected) {
            rt::TextBox* b = QString::fromLatin1(e.box) == "Text7" ? box("Text7", 0) : box(e.box);
            EXPECT_EQ(b->Text().toStdString(), e.text) << c.what << ": " << e.box;
        }
        QStringList want;
        for (const char* m : c.warnings) want << QString::fromLatin1(m);
        EXPECT_EQ(messages(), want) << c.what;
        for (rt::TextBox* b : w().findChildren<rt::TextBox*>()) {
            EXPECT_FALSE(b->Text().contains("inf", Qt::CaseInsensitive)) << c.what;
            EXPECT_FALSE(b->Text().contains("nan", Qt::CaseInsensitive)) << c.what;
        }
    }
}

TEST_F(Air_Fuel_Window, EstimateButtons) {
    const Case cases[] = {
        {"airflow conversion", {{"Text15", "10"}, {"Text17", "200"}}, "Command1", -1, {{"Text18", "334.664"}}, {}},
        {"conversion in mm and m^3/s", {{"Text15", "254"}, {"Text17", "0.0944"}, {"Option3", "1"}, {"Option4", "1"}},
         "Command1", -1, {{"Text18", "334.701"}, {"Text15", "254"}, {"Text17", "0.0944"}}, {}},
        {"zero old depression", {{"Text15", "0"}}, "Command1", -1, {{"Text18", ""}},
         {"Old Depression must be greater than 0"}},
        {"Pro Stock airflow", {{"Text3", "800"}, {"Text1", "500"}, {"Text21", "0.75"}}, "Command6", -1,
         {{"Text19", "318.75"}, {"Text20", "239.0625"}, {"Text27", "5666"}}, {}},
        {"street airflow", {{"Text3", "400"}}, "Command16", -1, {{"Text19", "204.6875"}}, {}},
        {"no cylinders: the flows and RPM other buttons read keep their text", {{"Text29", "0"}}, "Command15", -1,
         {{"Text19", "300.0"}, {"Text20", "210.0"}, {"Text27", "6500"}},
         {"Horsepower, Intake Exhaust Ratio, Engine Size and Number of Cylinders must be greater than 0"}},
        {"street horsepower", {{"Text19", "204.6875"}}, "Command19", -1, {{"Text3", "400.0"}}, {}},
        {"magazine horsepower", {{"Text19", "204.6875"}}, "Command20", -1, {{"Text3", "421.0667"}}, {}},
        {"Pro Stock horsepower", {{"Text19", "318.75"}}, "Command17", -1, {{"Text3", "800.0"}}, {}},
        {"racing horsepower", {{"Text19", "377.3"}}, "Command18", -1, {{"Text3", "800.0"}}, {}},
        {"runner length", {}, "Command9", -1, {{"Text34", "7.554049"}}, {}},
        {"runner length for power", {}, "Command28", -1, {{"Text34", "14.38461"}}, {}},
        {"header tube length", {}, "CommandF2", 0, {{"Text22", "31.21130"}}, {}},
        {"header tube length for power", {}, "CommandF2", 1, {{"Text22", "31.38461"}}, {}},
        {"header tube diameter", {}, "CommandF2", 2, {{"Text23", "1.84763"}}, {}},
        {"diameter for torque", {}, "CommandF2", 3, {{"Text23", "1.865845"}}, {}},
        {"diameter for flow", {}, "CommandF2", 4, {{"Text23", "1.825856"}}, {}},
        {"affected RPM", {}, "CommandF2", 5, {{"Text24", "7245"}}, {}},
        {"collector length", {}, "CommandF2", 6, {{"Text25", "6.505458"}}, {}},
        {"exhaust system", {}, "CommandF2", 7, {{"Text38", "3302.25"}}, {}},
        {"peak torque RPM", {}, "CommandF2", 8, {{"Text32", "5190"}}, {}},
        {"four cylinders", {{"Text29", "4"}}, "CommandF2", 0, {{"Text22", "62.42260"}}, {}},
        {"paper filter", {}, "Command14", -1, {{"Text37", "84.830"}, {"Text36", "1.929"}}, {}},
        {"foam filter", {}, "Command24", -1, {{"Text37", "74.087"}, {"Text36", "1.684"}}, {}},
        {"alcohol", {}, "Command26", -1, {{"Text39", "1498.960"}}, {}},
        {"VE", {{"Text3", "555"}}, "Command65", -1, {{"Text11", "1.125769"}}, {}},
        {"BSFC", {{"Text84", "8"}}, "Command99", -1, {{"Text10", "0.4851"}}, {}},
        {"calculate VE", {{"Text81", "3305.359"}}, "Command82", -1, {{"Text11", "0.85"}}, {}},
        {"calculate RPM", {{"Text81", "3305.359"}}, "Command88", -1, {{"Text2", "6500"}}, {}},
        {"calculate RPM of 2176.8", {}, "Command88", -1, {{"Text2", "4281"}}, {}},
        {"calculate RPM, air flow unreadable", {{"Text81", ""}, {"Text2", "6123"}}, "Command88", -1,
         {{"Text2", "6123"}}, {}},
        {"calculate VE at RPM 0 keeps the VE typed and says so", {{"Text2", "0"}, {"Text11", ".9"}}, "Command82", -1,
         {{"Text11", ".9"}},
         {"RPM must be greater than 0"}},
    };
    for (const Case& c : cases) {
        Reset_Program();
        Start_Program();
        Fresh_Window();
        rt::Script().Start();
        Type_Load_Time_Texts();
        for (const Box_Text& i : c.inputs) {
            const QString name = QString::fromLatin1(i.box);
            if (name == "Option3") w().Option3[1]->setChecked(true);
            else if (name == "Option4") w().Option4[1]->setChecked(true);
            else Typed(box(i.box), QString::fromLatin1(i.text));
        }
        press(c.button, c.index);
        for (const Box_Text& e : c.expected) EXPECT_EQ(text(e.box), e.text) << c.what << ": " << e.box;
        QStringList want;
        for (const char* m : c.warnings) want << QString::fromLatin1(m);
        EXPECT_EQ(messages(), want) << c.what;
    }
    // The estimate buttons describe themselves in the help label.
    EXPECT_EQ(w().CommandF2[7]->Description,
              "Estimate Exhaust/Muffler(s) airflow needed for no Horsepower lose using Horsepower.");
    EXPECT_EQ(w().Command99->Description, "Estimate BSFC from Comp Ratio.");
}

TEST_F(Air_Fuel_Window, BoostOfOneAtmosphereDoublesTheInjector) {
    type({{"Text4", "0"}});
    press("CommandF3", 8);
    const double plain = Num(w().Text6->Text());
    type({{"Text4", "14.69595"}});
    press("CommandF3", 8);
    EXPECT_NEAR(Num(w().Text6->Text()), 2 * plain, 0.0001);
    EXPECT_DOUBLE_EQ(Shared.Duty_Cycle, 0.85);
}

TEST_F(Air_Fuel_Window, CalculateTakesTheBSFCWhateverTheFuelFlow) {
    // An air/fuel entry of 0 is no ratio: the press is refused and commits
    // nothing it read, so the typed BSFC stays the user's text and the program
    // keeps its own.
    struct Bsfc_Case {
        const char* what;
        const char* air_fuel;
        const char* bsfc;
        double expected;
        bool refused;
    };
    const Bsfc_Case cases[] = {
        {"air/fuel 12.5", "12.5", "0.62", 0.62, false},
        {"air/fuel 0", "0", "0.62", 0.5, true},
        {"lambda 0", "0.0", "0.45", 0.5, true},
    };
    for (const Bsfc_Case& c : cases) {
        Shared.BSFC = 0.5;
        type({{"Text30", c.air_fuel}, {"Text10", c.bsfc}});
        press("Command54");
        EXPECT_DOUBLE_EQ(Shared.BSFC, c.expected) << c.what;
        // A refused press leaves the typed text the user's; a press that used it
        // shows it in the box's format.
        EXPECT_EQ(box("Text10")->Text(), c.refused ? QString::fromLatin1(c.bsfc) : Fmt_F4(c.expected)) << c.what;
        EXPECT_EQ(box("Text10")->Edited(), c.refused) << c.what;
    }
}

TEST_F(Air_Fuel_Window, MassAirReadingStopsAtTheFirstUnreadableBox) {
    Type_Load_Time_Texts();
    const airflow::Inlet_Air first = w().Read_Mass_Air_Inputs();
    EXPECT_NEAR(first.T, 313.15, 1e-9);
    type({{"Text71", "59"}, {"Text79", "x"}, {"Text1", "350"}});
    const airflow::Inlet_Air second = w().Read_Mass_Air_Inputs();
    EXPECT_DOUBLE_EQ(Shared.Cubic_Inches, 350);
    EXPECT_DOUBLE_EQ(Shared.Temperature, 59);
    EXPECT_NEAR(second.T, 288.15, 1e-9);  // read before the barometer
    EXPECT_DOUBLE_EQ(second.P, first.P);  // the barometer could not be read
    type({{"Text2", ""}, {"Text71", "100"}});
    const airflow::Inlet_Air third = w().Read_Mass_Air_Inputs();
    EXPECT_DOUBLE_EQ(third.T, second.T);  // stopped at the RPM: nothing after it changes
    EXPECT_DOUBLE_EQ(Shared.Temperature, 59);
}

TEST_F(Air_Fuel_Window, ReportBoxShowsSavesAndPrints) {
    QTemporaryDir dir;
    auto build = [] {
        Begin_Report();
        Add_Report_Line("Mass Air Flow", "_");
        Add_Report_Line("6500  3305.359");
        Add_Report_Line("", "~");
    };
    w().Show();
    build();
    w().Show_Report();
    EXPECT_TRUE(w().Text78->isVisible());
    EXPECT_TRUE(w().Text78->Text().contains("Mass Air Flow\n6500  3305.359\n"));
    EXPECT_FALSE(w().Text78->Text().contains("Flow_"));
    EXPECT_TRUE(Shared.Report_Text.contains("Mass Air Flow_\r\n"));  // the buffer keeps its markers

    const QString file = dir.filePath("airfuel.txt");
    rt::Script().Answer(file);
    QTest::keyClick(w().Text78, '.');
    EXPECT_TRUE(w().Text78->isHidden());
    EXPECT_EQ(Shared.Report_Text, "");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.contains("Mass Air Flow\r\n6500  3305.359\r\n"));

    rt::Recording_Printer rec;
    rt::Set_Test_Printer(&rec);
    build();
    w().Print_Font_Size = 9;
    w().Show_Report();
    QTest::keyClick(w().Text78, ',');
    EXPECT_EQ(rec.Jobs_Ended, 1);
    bool heading = false;
    for (const auto& t : rec.Items)
        if (t.kind == rt::Printed_Item::Text && t.text == "Mass Air Flow") heading = t.bold && t.size == 9;
    EXPECT_TRUE(heading);
    // Any other character closes the box and empties the report.
    build();
    w().Show_Report();
    QTest::keyClick(w().Text78, 'x');
    EXPECT_TRUE(w().Text78->isHidden());
    EXPECT_EQ(Shared.Report_Text, "");
    rt::Set_Test_Printer(nullptr);
}

// "Calculate" takes the engine size the program holds, every digit of it, while
// the box shows it to the eight characters of its format.
TEST_F(Air_Fuel_Window, CalculateTakesTheEngineSizeHeldNotItsFigure) {
    ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
    ASSERT_EQ(Shared.Cubic_Inches, 326.72564);
    EXPECT_EQ(text("Text1"), "326.7256");
    press("Command54");
    EXPECT_EQ(Shared.Cubic_Inches, 326.72564);
    const airflow::Inlet_Air air{airflow::Inlet_Kelvin(Shared.Temperature),
                                 airflow::Inlet_Pascals(Shared.Barometric_Pressure, Shared.Blower_Pressure)};
    const double kg_s = airflow::Mass_Air_Kg_S(326.72564, Shared.RPM, Shared.Volumetric_Efficiency, air.T, air.P);
    EXPECT_EQ(Shared.Mass_Air_Flow, airflow::Kg_S_To_Lbs_Hr(kg_s));
    EXPECT_EQ(text("Text81"), Fmt_Max8(Shared.Mass_Air_Flow).toStdString());
    // The report's header shows the size held too.
    press("Command36");
    EXPECT_TRUE(Shared.Report_Text.contains("Engine Size = 326.7256  -")) << Shared.Report_Text.left(300).toStdString();
}

// The conversions of the "Mass Air Flow" panel hold the air flow they show.
TEST_F(Air_Fuel_Window, TheAirFlowConversionsHoldTheFlowTheyShow) {
    type({{"Text80", "0.5"}});
    press("Command3");
    EXPECT_EQ(Shared.Mass_Air_Flow, airflow::Kg_S_To_Lbs_Hr(0.5));
    EXPECT_EQ(text("Text81"), Fmt_Max8(Shared.Mass_Air_Flow).toStdString());
    type({{"Text69", "200"}, {"Text30", "12.5"}});
    press("Command4");
    EXPECT_DOUBLE_EQ(Shared.Mass_Air_Flow, 2500);
    EXPECT_EQ(text("Text81"), "2500.0");
    // "Calculate VE" takes the flow held.
    press("Command82");
    EXPECT_EQ(Shared.Mass_Air_Flow, 2500);
}

// A figure a button of the window wrote stays in that button's format when the
// window is opened again, after the program is switched to metric and back, and
// after a save and a read in a new program: the main screen, the EFI and the Mach
// panels.
TEST_F(Air_Fuel_Window, ButtonFiguresKeepTheirFormatThroughReopeningSwitchAndRead) {
    ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
    press("Command8");   // "Carb Size"
    press("Command54");  // "Calculate"
    type({{"Text84", "8"}});
    press("Command99");  // "Estimate BSFC"
    type({{"Text3", "400"}});
    press("CommandF3", 0);  // "Injector Size", and the pulse width
    press("CommandF3", 7);  // "Duty Cycle"
    type({{"Text52", "4.0"}, {"Text53", "3.48"}, {"Text54", "2.02"}, {"Text55", "0.888"}, {"Text2", "6500"},
          {"Text56", "0.5"}});
    press("CommandF7", 2);  // "Lift"
    press("CommandF7", 3);  // "Valve Diameter"
    press("CommandF7", 0);  // "Mach Number"
    const auto& S = Shared;
    struct Shown {
        const char* box;
        QString text;
    };
    const std::vector<Shown> shown = {
        {"Text5", Fmt_P2(S.Carb_Size)},         {"Text81", Fmt_Max8(S.Mass_Air_Flow)},
        {"Text10", Fmt_F4(S.BSFC)},             {"Text6", Fmt_Max8(S.Lbs_Hour)},
        {"Text28", Fmt_Max8(S.Fuel_Pump_Flow)}, {"Text41", Fmt_Max8(S.Pulse_Width)},
        {"Text12", Fmt_Max8(S.Duty_Cycle)},     {"Text56", Fmt_F5(S.Mach_Number)},
        {"Text55", Fmt_F5(S.Valve_Lift)},       {"Text54", Fmt_F4(S.Mach_Valve_Diameter)},
    };
    // The figures where the format of a file's reader would show other digits.
    EXPECT_EQ(text("Text5"), "522.33");
    EXPECT_EQ(text("Text41"), "15.69230");
    EXPECT_EQ(text("Text56"), "0.50000");
    auto expect_shown = [&](const char* when) {
        for (const Shown& e : shown) EXPECT_EQ(text(e.box), e.text.toStdString()) << when << ": " << e.box;
    };
    expect_shown("after the buttons");
    press("subend");
    ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
    expect_shown("opened again");
    rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
    rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
    ASSERT_EQ(Shared.Metric_Flag, 0);
    expect_shown("switched to metric and back");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("figures.prm"));
    ASSERT_FALSE(pf::Write_Parameter_File(file).has_value());
    Reset_Program();
    Start_Program();
    rt::Script().Start();
    ASSERT_EQ(pf::Read_Parameter_File(file), pf::Read_End::Completed);
    ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
    expect_shown("read in a new program");
}

// The Mach numbers of the CSA and CD groups and the Helmholtz RPM are the values
// the program holds: a save carries the figures the boxes show.
TEST_F(Air_Fuel_Window, MachNumbersAndTheHelmholtzRPMShownAreHeld) {
    type({{"Text52", "4.0"}, {"Text53", "3.48"}, {"Text2", "6500"}, {"Text96", "3.4321"}});
    press("CommandF7", 4);
    EXPECT_NEAR(Shared.Mach_Number, 404.1835 / 1200, 1e-7);
    EXPECT_EQ(text("Text56"), Fmt_F5(Shared.Mach_Number).toStdString());
    type({{"Text54", "2.02"}, {"Text97", "0.321"}, {"Text98", "1"}});
    press("CommandF7", 6);
    EXPECT_NEAR(Shared.Mach_Number, 767.5423 / 1128, 1e-7);
    type({{"Text114", "77"}, {"Text99", "1150"}, {"Text84", "12.5"}, {"Text34", "7.55"}});
    press("CommandF7", 9);
    EXPECT_EQ(text("Text32"), "8333");
    EXPECT_NEAR(Shared.Peak_Torque_RPM, 8333, 0.5);
    EXPECT_EQ(Shared.Peak_Torque_RPM, w().Port_Work.Torque_RPM);
}

// The Mach panel's valve lift is the camshaft window's: a lift the camshaft
// window's button worked out shows there, in the panel's format, and the panel's
// buttons take it.
TEST_F(Air_Fuel_Window, TheMachPanelShowsTheValveLiftHeld) {
    ASSERT_TRUE(Run_Menu_Command("CAM_INFO"));
    Form2& cam = rt::the<Form2>();
    Typed(cam.Text12, QStringLiteral("0.4"));
    Typed(cam.Text14, QStringLiteral("1.5"));
    cam.Command4->Press();  // "&Valve Lift"
    ASSERT_NEAR(Shared.Valve_Lift, 0.6, 1e-12);
    ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
    EXPECT_EQ(text("Text55"), "0.60000");
    const double lift = Shared.Valve_Lift;
    press("CommandF7", 0);  // "&Mach Number" reads the lift
    EXPECT_EQ(Shared.Valve_Lift, lift);
    EXPECT_EQ(text("Text55"), "0.60000");
}

// Figures outside their quantities' domains that users met: each press now
// leaves the box it would have written (an input keeps its text, a result is
// left empty), keeps the value a save writes, and says once what to change.
struct Domain_Case {
    const char* what;
    std::vector<Box_Text> inputs;
    const char* button;
    int index;
    std::vector<Box_Text> expected;
    const char* message;
    // The values the press would have set: they keep what they held (a save writes them).
    std::vector<double Shared_Values::*> kept = {};
};

TEST_F(Air_Fuel_Window, FiguresOutsideTheirDomainsAreRefusedWithWhatToChange) {
    const Domain_Case cases[] = {
        {"Injector Size 2 at 0 RPM keeps the injector size and names the RPM", {{"Text2", "0"}}, "CommandF3", 8,
         {{"Text6", "18.0"}, {"Text28", ""}, {"Text7", ""}, {"Text41", "15.6923"}},
         "RPM must be greater than 0", {&Shared_Values::Lbs_Hour, &Shared_Values::Fuel_Pump_Flow}},
        {"Estimate BSFC of a compression ratio below 1 keeps the BSFC", {{"Text84", "0.000000001"}}, "Command99", -1,
         {{"Text10", ".5"}}, "Comp Ratio must be greater than 1", {&Shared_Values::BSFC}},
        {"Estimate VE of a compression ratio below 1 keeps the VE", {{"Text84", "0.000000001"}}, "Command65", -1,
         {{"Text11", ".85"}}, "Comp Ratio must be greater than 1", {&Shared_Values::Volumetric_Efficiency}},
        {"Max HP of a negative BSFC keeps the horsepower", {{"Text10", "-0.5"}}, "CommandF3", 1, {{"Text3", "1295"}},
         "BSFC must be greater than 0", {&Shared_Values::Horse_Power}},
        {"Estim Fuel Flow at 0 RPM", {{"Text2", "0"}}, "CommandF3", 4, {{"Text31", ""}},
         "RPM must be greater than 0", {&Shared_Values::Fuel_Flow}},
        {"Convert Airflow of no old air flow", {{"Text17", "0"}}, "Command1", -1, {{"Text18", ""}},
         "Old Air Flow must be greater than 0", {&Shared_Values::New_AirFlow}},
        {"Filter Size of no engine", {{"Text1", "0"}}, "Command14", -1, {{"Text36", ""}, {"Text37", ""}},
         "Engine Size must be greater than 0", {&Shared_Values::Air_Filter_Area, &Shared_Values::Air_Filter_Height}},
        {"Calculate Length of a Large End below the Small End keeps the Port Length",
         {{"Text115", "2.0"}, {"Text116", "1.0"}}, "CommandF10", 6, {{"Text118", "23.5"}, {"Text119", ""}},
         "Small End Diameter and Large End Diameter must be greater than 0, and the Taper Degrees lean as the ends do "
         "(above 0 for a Large End above the Small End): the Port Length must be greater than 0"},
        {"Calculate Large End at a taper of 95 degrees keeps the Large End", {{"Text117", "95"}}, "CommandF10", 7,
         {{"Text116", "4.0"}, {"Text119", ""}},
         "Small End Diameter and Port Length must be greater than 0, and the Taper Degrees between -90 and 90 and small "
         "enough to leave a Large End Diameter greater than 0"},
        {"Calculate CSA of a corner arc larger than the port", {{"Text105", "2"}}, "CommandF10", 0,
         {{"Text100", ""}, {"Text126", ""}},
         "Port Width and Port Height must be greater than 0, and the Arcs small enough to leave a Port CSA"},
    };
    for (const Domain_Case& c : cases) {
        Reset_Program();
        Start_Program();
        Fresh_Window();
        Type_Load_Time_Texts();
        type({{"Text10", ".5"}, {"Text11", ".85"}, {"Text6", "18.0"}});
        press("Command1");  // the figures the window held before: none refused
        const Shared_Values before = Shared;
        rt::Script().Start();
        type(c.inputs);
        press(c.button, c.index);
        for (const Box_Text& e : c.expected) {
            const QString name = QString::fromLatin1(e.box);
            rt::TextBox* b = name == "Text7" || name == "Text126" ? box(e.box, 0) : box(e.box);
            EXPECT_EQ(b->Text().toStdString(), e.text) << c.what << ": " << e.box;
        }
        EXPECT_EQ(messages(), QStringList{QString::fromLatin1(c.message)}) << c.what;
        for (double Shared_Values::*v : c.kept) EXPECT_EQ(Shared.*v, before.*v) << c.what;
    }
}

// The BSFC refused above is no figure a later button works from: "Max &HP" and
// "Estimate VE" after it give figures above 0.
TEST_F(Air_Fuel_Window, ARefusedBSFCLeavesTheLaterButtonsTheirFigures) {
    Type_Load_Time_Texts();
    type({{"Text84", "0.000000001"}});
    press("Command99");
    EXPECT_EQ(text("Text10"), "0.5000");  // the window's own figure, in its box's format
    press("CommandF3", 1);
    EXPECT_EQ(Shared.BSFC, 0.5);
    EXPECT_GT(Shared.Horse_Power, 0);
    EXPECT_GT(Num(QString::fromStdString(text("Text3"))), 0);
    type({{"Text84", "12.5"}});
    press("Command65");
    EXPECT_GT(Shared.Volumetric_Efficiency, 0);
    EXPECT_GT(Num(QString::fromStdString(text("Text11"))), 0);
}

// "Injector Size 3" as the window opens from the main menu: the pump flow takes
// the duty cycle the panel shows (held by no value until a button reads it), and
// a duty cycle that gives no pump flow is named, the injector size kept.
TEST_F(Air_Fuel_Window, InjectorSize3TakesTheDutyCycleThePanelShows) {
    const char* const no_duty = "Duty Cycle must be a fraction greater than 0, such as .85, for the Min Fuel Pump Flow";
    const Case cases[] = {
        // 327 ci at 6000 RPM, VE .85, 12.5:1, 8 injectors, 20 ms and no dead time:
        // 567.7083 CFM x .85 x 60 / (12.5 x 1 x 8 x 13.7) = 21.13366 lb/hr; the pump
        // 21.13366 x 8 / 6.2 x .85 = 23.17886.
        {"the duty cycle shown as the window opens", {}, "CommandF3", 9,
         {{"Text12", "0.85"}, {"Text6", "21.13366"}, {"Text28", "23.17886"}}, {Pulse}},
        {"a duty cycle typed", {{"Text12", "0.8"}}, "CommandF3", 9, {{"Text6", "21.13366"}, {"Text28", "21.81539"}},
         {Pulse}},
        // Refused: the injector size typed keeps its figure, no size or flow is
        // shown, and the refusal is all the press says (no warning of the pulse).
        {"a duty cycle of 0", {{"Text12", "0"}}, "CommandF3", 9,
         {{"Text6", "18.0"}, {"Text7", ""}, {"Text28", ""}}, {no_duty}},
        // No number: the duty cycle the program holds, shown again.
        {"a duty cycle of letters", {{"Text12", "abc"}}, "CommandF3", 9,
         {{"Text12", "0.85"}, {"Text6", "21.13366"}, {"Text28", "23.17886"}}, {Pulse}},
    };
    for (const Case& c : cases) {
        Reset_Program();
        Start_Program();
        Fresh_Window();
        ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
        rt::Script().Start();
        type({{"Text1", "327"}, {"Text2", "6000"}, {"Text30", "12.5"}, {"Text11", ".85"}, {"Text41", "20"},
              {"Text82", "0"}, {"Text14", "8"}, {"Text4", "0"}});
        type(c.inputs);
        press(c.button, c.index);
        for (const Box_Text& e : c.expected) {
            rt::TextBox* b = QString::fromLatin1(e.box) == "Text7" ? box("Text7", 0) : box(e.box);
            EXPECT_EQ(b->Text().toStdString(), e.text) << c.what << ": " << e.box;
        }
        QStringList want;
        for (const char* m : c.warnings) want << QString::fromLatin1(m);
        EXPECT_EQ(messages(), want) << c.what;
    }
}

// "Port Time Area" from the main menu's window refuses, naming the input, what
// gives a table of no time-area (an engine at 0 RPM, a valve of no size) or no
// rows at all (a centreline at top centre), as "Calculate" refuses; a good run
// shows no line-end marker.
TEST_F(Air_Fuel_Window, PortTimeAreaRefusesWhatGivesNoTimeArea) {
    const struct {
        const char* box;
        const char* text;
        const char* message;
    } cases[] = {
        {"Text66", "0", "RPM must be greater than 0 for a Port Time Area"},
        {"Text42", "0", "Intake Valve Size must be greater than 0 for a Port Time Area"},
        {"Text62", "0", "Number of Intake Valves must be greater than 0 for a Port Time Area"},
        {"Text67", "0", "Degrees TDC / Intake Centerline must be greater than 0 for a Port Time Area"},
        {"Text64", "-1", "Bore must be greater than 0 for a Port Time Area"},
        {"Text68", "0", "User DC must be greater than 0 for a Port Time Area"},
    };
    for (const auto& c : cases) {
        Reset_Program();
        Start_Program();
        Fresh_Window();
        ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
        rt::Script().Start();
        type({{"Text64", "4.0"}, {"Text65", "3.25"}, {"Text66", "6500"}, {"Text57", "5.7"}});
        type({{c.box, c.text}});
        press("Command52");
        EXPECT_EQ(messages(), QStringList{QString::fromLatin1(c.message)}) << c.box;
        EXPECT_TRUE(w().Text78->isHidden()) << c.box << ": no report of rows";
    }
    // The good run: 218 rows, the average line ends the table with no marker shown.
    Reset_Program();
    Start_Program();
    Fresh_Window();
    ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
    rt::Script().Start();
    type({{"Text64", "4.0"}, {"Text65", "3.25"}, {"Text66", "6500"}, {"Text57", "5.7"}});
    press("Command52");
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    ASSERT_TRUE(w().Text78->isVisible());
    const QStringList lines = w().Text78->Text().remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    int rows = 0, average = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(QRegularExpression(QStringLiteral("^[01]\\.\\d{5} +\\d+\\.00 ")))) ++rows;
        if (lines[i].startsWith(QStringLiteral("Average"))) average = i;
    }
    EXPECT_EQ(rows, 218);
    ASSERT_GE(average, 0);
    EXPECT_TRUE(lines[average].contains(QRegularExpression(QStringLiteral("\\.\\d{3}$")))) << lines[average].toStdString();
    EXPECT_FALSE(w().Text78->Text().contains(QLatin1Char('~')));
}

TEST(Air_Fuel_Window_Design, TablesHoldTheirDesignTextsBeforeAnyFile) {
    Reset_Program();
    Form4& w = rt::the<Form4>();
    EXPECT_EQ(w.Text113[0]->Text(), "0.000");
    EXPECT_EQ(w.Text113[5]->Text(), "0.050");
    EXPECT_EQ(w.Text113[27]->Text(), "1.150");
    EXPECT_EQ(w.Tables().Text48[13]->Text(), "1.00");
    EXPECT_EQ(w.Tables().Text48[29]->Text(), "1.00");
    EXPECT_EQ(w.Tables().Text49[16]->Text(), "66");
    EXPECT_EQ(w.Tables().Text58[31]->Text(), "1.000");
    EXPECT_EQ(w.Tables().Text59[16]->Text(), "300");
    EXPECT_EQ(w.Combo5->currentIndex(), -1);  // no item chosen at load
    EXPECT_EQ(w.Text53->Text(), "20.23994");
    Reset_Program();
}
