// The flow bench of the air / fuel window driven through its buttons: calculate,
// clear, text reports, graphs with Graph Plus, export and read back.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "airflow/flowbench/flow_graphs.h"
#include "app/menu_commands.h"
#include "app/program.h"
#include "common/number_text.h"
#include "grapher/grapher_window.h"
#include "runtime/picture_box.h"
#include "test_support.h"

namespace {

class Flow_Bench_Window : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Open();
    }
    // A program started afresh, the window opened from the main menu and its
    // flow bench shown.
    void Open() {
        Reset_Program();
        rt::Script().Start();
        Start_Program();
        rt::Unload<Form4>();
        rt::Flush_Unloaded();
        rt::Script().Start();
        ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
        press("Command35", 9);  // "Analyze Flow Data"
    }
    Form4& w() { return rt::the<Form4>(); }
    void press(const char* name, int index = -1) {
        for (rt::CommandButton* b : w().findChildren<rt::CommandButton*>(QString::fromLatin1(name)))
            if (b->Index == index) return b->Press();
        ADD_FAILURE() << "no button " << name << " " << index;
    }
    std::string cell(std::array<rt::TextBox*, 32> Form4::Table_Columns::*column, int row) {
        return (w().Tables().*column)[size_t(row)]->Text().toStdString();
    }
    std::string heading(int element) {
        auto* l = rt::Control_Element<rt::Label>(&w(), "Label1", element);
        return l ? l->Caption().toStdString() : std::string("none");
    }
    QStringList messages() const { return rt::Script().Messages(); }
};

TEST_F(Flow_Bench_Window, Result_Cells_And_Headings_Before_The_First_Calculate) {
    // Both result columns of both tables show "-"; the first result heading names
    // the velocity the first calculation gives.
    for (int row = 0; row < 32; ++row)
        for (auto column : {&Form4::Table_Columns::Text50, &Form4::Table_Columns::Text51,
                            &Form4::Table_Columns::Text60, &Form4::Table_Columns::Text61})
            EXPECT_EQ(cell(column, row), "-") << row;
    for (int element : {50, 55}) EXPECT_EQ(heading(element), "Velocity @ Throat") << element;
    for (int element : {51, 56}) EXPECT_EQ(heading(element), "Discharge Coefficient") << element;
}

TEST_F(Flow_Bench_Window, Calculate_By_Mode_And_Clear) {
    EXPECT_TRUE(w().Frame11->isVisible());
    press("Command33");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text50, 0), "79.618");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text51, 0), "0.917681");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text50, 13), ".000");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text51, 13), "0.0");
    EXPECT_EQ(heading(50), "Velocity @ Throat fps");
    EXPECT_NEAR(w().Ideal_Flow_Per_Sq_In, 145.9573, 5e-5);
    // Two intake valves halve the intake results only.
    w().Text62->Set_Text("2");
    const std::string exhaust_before = cell(&Form4::Table_Columns::Text50, 16);
    press("Command33");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text50, 0), "39.809");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text50, 16), exhaust_before);
    w().Text62->Set_Text("1");
    // Flow per square inch: both headings change; "Original" puts the coefficient back.
    w().Option2[4]->Set_Value(true);
    press("Command33");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text50, 0), "33.174");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text51, 0), "26.523");
    EXPECT_EQ(heading(55), "CFM per Sq In @ Throat");
    EXPECT_EQ(heading(56), "CFM per Sq In @ Valve");
    w().Option2[0]->Set_Value(true);
    press("Command33");
    EXPECT_EQ(heading(56), "Discharge Coefficient");
    // Clear: every row reset, the headings stay.
    w().Option2[1]->Set_Value(true);
    press("Command33");
    press("Command66");
    for (int row = 0; row < 32; ++row) {
        EXPECT_EQ(cell(&Form4::Table_Columns::Text48, row), "0.000");
        EXPECT_EQ(cell(&Form4::Table_Columns::Text49, row), "0.0");
        EXPECT_EQ(cell(&Form4::Table_Columns::Text50, row), "-");
        EXPECT_EQ(cell(&Form4::Table_Columns::Text51, row), "-");
    }
    EXPECT_EQ(heading(50), "Velocity @ Curtain fps");
    // A curtain of no lift gives no speed or coefficient: the cells are empty.
    press("Command33");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text50, 0), "");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text51, 0), "");
    EXPECT_EQ(w().Option2[3]->property("Description").toString().toStdString(),
              "This does Velocity and Discharge Coefficient at Valve Area.");
}

TEST_F(Flow_Bench_Window, Text_Reports_Start_With_The_Valve_Header) {
    press("Command51");
    EXPECT_TRUE(w().Text78->isVisible());
    EXPECT_TRUE(Shared.Report_Text.startsWith(Shared.Report_Header));
    const QString shown = w().Text78->toPlainText();
    EXPECT_TRUE(shown.contains("Intake Valve Lift = 0.40376 Inches"));
    EXPECT_TRUE(shown.contains(
        ".1000   85.000  321.461    .9177    .635    .582   79.618    .2273   63.656    .1817   81.973    .2340\n"));
    EXPECT_EQ(w().Print_Font_Size, 9);
    EXPECT_NEAR(Shared.Intake_MCSA, 2.4886, 5e-5);
    // The MCSA box used as typed.
    w().Text89->Set_Text("3");
    press("Command95");
    EXPECT_EQ(w().Print_Font_Size, 10);
    EXPECT_DOUBLE_EQ(Shared.Intake_MCSA, 3);
    EXPECT_TRUE(w().Text78->toPlainText().contains("Number of - Intake Valves = 1"));
    EXPECT_TRUE(w().Text78->toPlainText().contains(" 1000    38.6"));
    EXPECT_EQ(Shared.Wrist_Pin_Offset, 0);
}

TEST_F(Flow_Bench_Window, A_Box_That_Holds_No_Number_Still_Gives_A_Report) {
    // The bore box empty: the header keeps the bore last read, the report is whole.
    w().Text64->Set_Text("");
    w().Text42->Set_Text("abc");
    Shared.Bore = 3.5;
    press("Command51");
    EXPECT_TRUE(Shared.Report_Text.startsWith(Shared.Report_Header));
    EXPECT_TRUE(Shared.Report_Text.contains("Bore = 3.5     Stroke = 3.25"));
    // The valve size is 0 before any analysis read it: its quotients are blank.
    EXPECT_TRUE(Shared.Report_Text.contains(QString("Intake Valve Lift =  Inches").leftJustified(43) + "Exhaust Valve Lift = 0.4 Inches"))
        << Shared.Report_Text.toStdString();
    EXPECT_TRUE(Shared.Report_Text.contains("     Exhaust      % Step"));
    // Metric: the swept volume of a 100 by 80 mm cylinder in cubic centimetres.
    Shared.Metric_Flag = 1;
    w().Text64->Set_Text("100");
    w().Text65->Set_Text("80");
    w().Write_Valve_Header_RPM();
    EXPECT_NEAR(Shared.Scratch_13, 628.3185, 5e-5);
    EXPECT_EQ(Shared.RPM, 6500);
    Shared.Metric_Flag = 0;
}

TEST_F(Flow_Bench_Window, Graphs_And_Graph_Plus_Colours) {
    std::vector<rt::PictureBox::Printed_Text> log;
    rt::the<Form8>().Picture1->Print_Log = &log;
    Shared.Grid_Lines_X = 7;
    Shared.Grid_Lines_Y = 5;
    press("Command72", 0);
    EXPECT_DOUBLE_EQ(Shared.Graph_XLow, 0.1);
    EXPECT_DOUBLE_EQ(Shared.Graph_XHigh, 0.9);
    EXPECT_EQ(Shared.Graph_YHigh, 150);
    EXPECT_EQ(Shared.Curve_Count, 3);
    EXPECT_EQ(Shared.Graph_Title.toStdString(), "Intake Curtain   Green");
    EXPECT_EQ(w().Last_Flow_Graph, 72);
    EXPECT_NEAR(w().Graph_Throat_Area, 2.56225, 5e-6);
    EXPECT_EQ(Shared.Grid_Lines_X, 7);  // the user's counts back
    EXPECT_EQ(Shared.Grid_Lines_Y, 5);
    EXPECT_TRUE(Shared.Report_Text.isEmpty());
    press("Command64");
    EXPECT_EQ(Shared.Curve_Count, 7);
    auto printed = [&](const char* text) {
        for (const auto& p : log)
            if (p.Text == QString::fromLatin1(text)) return true;
        return false;
    };
    EXPECT_TRUE(printed("Intake Throat   Red"));
    EXPECT_TRUE(printed("Intake MCSA   Cyan"));
    EXPECT_TRUE(printed("Intake Curtain   Magenta"));
    // The flow graph: y to 450 in steps of 50; Graph Plus adds blue and cyan.
    log.clear();
    press("Command63");
    EXPECT_EQ(Shared.Graph_YHigh, 450);
    EXPECT_EQ(w().Last_Flow_Graph, 63);
    EXPECT_TRUE(printed("Exhaust CFM   Red"));
    press("Command64");
    EXPECT_TRUE(printed("Intake CFM   Blue"));
    EXPECT_TRUE(printed("Exhaust CFM   Cyan"));
    EXPECT_EQ(Shared.Curve_Count, 3);
    // Discharge coefficient and velocity graphs of the exhaust side.
    press("Command61", 1);
    EXPECT_EQ(w().Last_Flow_Graph, 161);
    EXPECT_DOUBLE_EQ(Shared.Graph_YHigh, 1.1);
    EXPECT_DOUBLE_EQ(Shared.Graph_XHigh, 0.85);
    press("Command62", 1);
    EXPECT_EQ(Shared.Graph_YHigh, 400);
    EXPECT_EQ(rt::the<Form8>().Label8->Caption().toStdString(), "fps");
    rt::the<Form8>().Picture1->Print_Log = nullptr;
}

// A lift graph whose every curve divides by a figure of 0 (a valve of no size,
// no valves, a test at no pressure) draws nothing and names the input.
TEST_F(Flow_Bench_Window, Lift_Graphs_Refuse_What_Leaves_No_Curve) {
    const struct {
        const char* button;
        int index;
        rt::TextBox* Form4::*box;
        const char* text;
        const char* message;
    } cases[] = {
        {"Command61", 0, &Form4::Text42, "0", "Intake Valve Size must be greater than 0 for the D C graph"},
        {"Command62", 0, &Form4::Text42, "0", "Intake Valve Size must be greater than 0 for the fps graph"},
        {"Command61", 0, &Form4::Text70, "0", "Test Pressure must be greater than 0 for the D C graph"},
        {"Command62", 0, &Form4::Text70, "0", "Test Pressure must be greater than 0 for the fps graph"},
        {"Command61", 1, &Form4::Text45, "0", "Exhaust Valve Size must be greater than 0 for the D C graph"},
        {"Command62", 1, &Form4::Text63, "0", "Number of Exhaust Valves must be greater than 0 for the fps graph"},
        {"Command72", 0, &Form4::Text62, "0", "Number of Intake Valves must be greater than 0 for the CFM Sq Inch graph"},
    };
    for (const auto& c : cases) {
        Open();
        Typed(w().*c.box, QString::fromLatin1(c.text));
        press(c.button, c.index);
        EXPECT_EQ(messages(), QStringList{QString::fromLatin1(c.message)}) << c.button << c.index;
        EXPECT_EQ(w().Last_Flow_Graph, airflow::Graph_Code_None) << c.button << c.index;
        EXPECT_FALSE(rt::Is_Loaded<Form8>() && rt::the<Form8>().isVisible()) << c.button << c.index << ": no graph";
    }
    // The same graph from the table as it opens draws its curves.
    Open();
    press("Command61", 0);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(w().Last_Flow_Graph, 61);
    EXPECT_GT(Shared.Curve_Count, 0);
}

// The import opens on the file type of the last file read.
TEST_F(Flow_Bench_Window, Read_Remembers_The_File_Type) {
    rt::Script().Answer(QStringLiteral(TORVEL_TEST_DATA "/airflow/small.dyn"));
    press("Read");
    rt::Script().Answer(QStringLiteral(TORVEL_TEST_DATA "/airflow/small.cqu"));
    press("Read");
    press("Read");  // cancelled
    std::vector<int> offered;
    for (const rt::Shown_Dialog& d : rt::Script().shown)
        if (d.kind == rt::Shown_Dialog::Open) offered.push_back(d.filter_index);
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 3}));
}

TEST_F(Flow_Bench_Window, Export_And_Read_Back) {
    QTemporaryDir dir;
    const QString path = dir.filePath("head.dfw");
    // A 25-inch test of two intake and two exhaust valves.
    w().Text70->Set_Text("25");
    w().Text62->Set_Text("2");
    w().Text63->Set_Text("2");
    rt::Script().Answer(path);
    press("Export_Flow_Data");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(messages(), QStringList{"There are more than 10 Data Point. This may cause problems with some software / "
                                      "programs."});
    press("Command66");
    w().Text62->Set_Text("1");
    w().Text70->Set_Text("25");
    rt::Script().Answer(path);
    press("Read");
    EXPECT_EQ(w().Text42->Text().toStdString(), "2.020");
    EXPECT_EQ(w().Text45->Text().toStdString(), "1.600");
    EXPECT_EQ(w().Text62->Text().toStdString(), "2");
    EXPECT_EQ(w().Text63->Text().toStdString(), "2");
    EXPECT_EQ(w().Text70->Text().toStdString(), "28");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text48, 0), "0.1");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text49, 0), Fmt_Value(85 * std::sqrt(28.0 / 25)).toStdString());
    EXPECT_EQ(cell(&Form4::Table_Columns::Text48, 12), "0.9");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text48, 13), "0.000");
    EXPECT_EQ(cell(&Form4::Table_Columns::Text49, 27), Fmt_Value(291 * std::sqrt(28.0 / 25)).toStdString());
    EXPECT_EQ(cell(&Form4::Table_Columns::Text49, 28), "0.0");
    // A damaged file leaves the table alone and names its line.
    rt::Script().Start();
    rt::Script().Answer(QStringLiteral(TORVEL_TEST_DATA "/airflow/bad_value.dfw"));
    press("Read");
    EXPECT_EQ(messages(), (QStringList{"Problem Reading Flow File -- May Not have all needed Information\r\n\r\n"
                                       "Line 10: 1 1OO",
                                       "10 Records Read"}));
    EXPECT_EQ(cell(&Form4::Table_Columns::Text48, 0), "0.1");
    EXPECT_EQ(w().Text42->Text().toStdString(), "2.020");
    // Cancel; a test pressure that is no positive number.
    rt::Script().Start();
    press("Read");
    EXPECT_EQ(messages(), QStringList{"No Flow File Selected"});
    rt::Script().Start();
    w().Text70->Set_Text("0");
    rt::Script().Answer(dir.filePath("other.dfw"));
    press("Export_Flow_Data");
    EXPECT_EQ(messages(), QStringList{"Problem - DFW File was Not Saved"});
    EXPECT_FALSE(QFile::exists(dir.filePath("other.dfw")));
}

}  // namespace
