// The graph option keys and the main window's switches: what a read hands to the
// options panel's handlers, and the lines the writer takes from the panel.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>

#include "grapher/graph_options.h"
#include "grapher/grapher_window.h"
#include "param_test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace test_sections_graph_options {

namespace {

using pf::Read_End;

// Hands graph option lines to the reader and follows their effect into Shared, the options panel,
// Form8 and the main window, then checks the lines that pf::Build_Parameter_File makes from that
// state. The panel is reached through Find_Graph_Options and depends on the main window being
// loaded. An option that cannot be applied is reported and the read goes on, so the Read helper
// expects Completed even for lines with bad values.
class Graph_Option_Keys : public Param_File_Test {
protected:
    // The pointer is dereferenced without a check, so call this only while the panel exists. It is
    // looked up again at each call, and no reference outlives a panel between calls.
    Graph_Options& o() { return *Find_Graph_Options(); }
    // A failed ASSERT_EQ returns from this helper only: the failure is recorded, but the calling
    // test carries on with its next statement.
    void Read(const QStringList& lines) { ASSERT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Completed); }
};

// The second message of a reported error, shown after OK is answered to the one that names the
// record.
const QString Error_Mail =
    QStringLiteral("Error Reading Parameter File --- If you have Not edited it, email ") + pf::Support_Email;

TEST_F(Graph_Option_Keys, SwitchesRunThePanelsHandlers) {
    ASSERT_NE(Find_Graph_Options(), nullptr);
    Read({"Graph Heads = Yes", "Move Grid Lines = Yes", "Graph Line Color = Yes", "Large Lines = Yes",
          "Semi Grid Box Lines = yes", "Draw Switch = Yes"});
    EXPECT_EQ(Shared.Graph_Heads, 1);
    EXPECT_EQ(o().Graph_Head->Caption(), "Graph Heads -- Is ON");
    EXPECT_EQ(o().Move_Grid_Lines, 1);
    EXPECT_EQ(o().Graph_Move_Grid->Caption(), "Moveable Grid Lines -- Is ON");
    EXPECT_EQ(Shared.Select_Line_Colors, 1);
    EXPECT_EQ(o().Check1->Value(), 1);
    EXPECT_EQ(o().Check3->Value(), 0);
    EXPECT_EQ(o().Check4->Value(), 1);
    EXPECT_EQ(rt::the<Form8>().Check1->Value(), 1);
    // The three switches are turned back so that both directions are covered. "off" clears a
    // switch just as "no" does.
    Read({"graph heads = no", "move grid lines = no", "graph line color = off"});
    EXPECT_EQ(Shared.Graph_Heads, 0);
    EXPECT_EQ(o().Graph_Head->Caption(), "Graph Heads -- Is OFF");
    EXPECT_EQ(o().Move_Grid_Lines, 0);
    EXPECT_EQ(Shared.Select_Line_Colors, 0);
    // Covers both reads: none of the nine lines may open a message or a dialog.
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(Graph_Option_Keys, LogoSwitchedOnAsksForTheLogoAgain) {
    Read({"Graph Logo = Yes"});
    const auto& shown = rt::Script().shown;
    // Checked with ASSERT because the lines below index the first two entries. Their order matters
    // too: the notice comes before the file dialog.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "The Next Prompt is so that you can Select your Logo");
    EXPECT_EQ(shown[0].style, rt::vbInformation);
    EXPECT_EQ(shown[1].kind, rt::Shown_Dialog::Open);  // the bitmap dialog (cancelled here)
}

TEST_F(Graph_Option_Keys, CaptionPlacesAndOptionGroups) {
    struct Case {
        const char* line;
        int element;
    };
    // Both words and numbers are accepted: "yes" selects element 0 and "no" element 2, while a
    // number names its element. Neighbouring cases select different elements, so a line that did
    // nothing would fail. The last one leaves element 2 selected, which the written "Caption Top =
    // 2" below relies on.
    const Case cases[] = {{"Caption Top = 1", 1}, {"caption top = yes", 0}, {"caption top = no", 2},
                          {"caption top = 0", 0}, {"CAPTION TOP = 2", 2}};
    for (const auto& c : cases) {
        Read({c.line});
        EXPECT_TRUE(o().Option1[size_t(c.element)]->Value()) << c.line;
    }
    Read({"Caption Side = 1", "Graph Font Size = 5", "Company Name Location = 2"});
    EXPECT_TRUE(o().Option2[1]->Value());
    EXPECT_TRUE(o().Option3[5]->Value());
    EXPECT_TRUE(rt::the<Main>().Option4[2]->Value());
    const auto w = pf::Build_Parameter_File();
    for (const char* line : {"Caption Top = 2", "Caption Side = 1", "Graph Font Size = 5", "Company Name Location = 2"})
        EXPECT_TRUE(w.Lines.contains(line)) << line;
}

TEST_F(Graph_Option_Keys, AnElementThatDoesNotExistIsReportedAndTheReadGoesOn) {
    // Four answers are queued for both reads. The first read shows two messages, and the rest are
    // there for the bad value in the second.
    for (int i = 0; i < 4; ++i) rt::Script().Answer(rt::vbOK);
    Read({"Graph Font Size = 9", "Grid Switch = 2"});
    EXPECT_EQ(rt::Script().Messages(), (QStringList{"Invalid Input Record # - 1   Data --> Graph Font Size = 9", Error_Mail}));
    EXPECT_EQ(Shared.Grid_Switch, 2);
    // The line after the bad one must still take effect, so Solid Switch is the proof that the
    // read went on.
    Read({"grid switch = abc", "Solid Switch = 3"});
    EXPECT_EQ(Shared.Solid_Switch, 3);
}

TEST_F(Graph_Option_Keys, ColoursAndWidths) {
    rt::PictureBox& pic = *rt::the<Form8>().Picture1;
    // A colour is one number with red in the lowest byte: 255 is pure red, 65280 = 255 * 256 is
    // pure green, and 16777215 is white.
    Read({"Grid Color = 16777215", "grid color r = 0", "Graph Font Color = 255", "Graph BackGround Color = 65280",
          "Graph Line Width = 3", "Draw Line Width = 2", "Draw Line Color = 99999"});
    EXPECT_EQ(Shared.Grid_RGB, 16777215);
    // Setting the red part to 0 leaves Grid_RGB at 16777215, so the part and the whole colour are
    // held separately.
    EXPECT_EQ(Shared.Grid_Color_R, 0);
    // Holds the background colour as text. The Draw Line Color read after it does not replace it.
    EXPECT_EQ(Shared.Color_Pick, "65280");
    EXPECT_EQ(pic.ForeColor, QColor(255, 0, 0));
    EXPECT_EQ(pic.BackColor, QColor(0, 255, 0));
    EXPECT_EQ(pic.DrawWidth, 3);
    EXPECT_EQ(o().Text8->Text(), "3");
    EXPECT_EQ(Shared.Draw_Line_Width, 2);
    EXPECT_EQ(o().Text1->Text(), "2");
    const auto w = pf::Build_Parameter_File();
    for (const char* line : {"Grid Color = 16777215", "Graph Font Color = 255", "Graph BackGround Color = 65280",
                             "Graph Line Width = 3", "Draw Line Width = 2", "Draw Line Color = 99999"})
        EXPECT_TRUE(w.Lines.contains(line)) << line;
    EXPECT_EQ(Line_Starting(w.Lines, "Grid Color R"), -1);  // read, never written
}

TEST_F(Graph_Option_Keys, CustomGraphSizeAppliesOnlyAChange) {
    // The box is given the size that the first line carries, so that line is no change, and the
    // width noted next must stay as it was.
    o().Text6->Set_Text("6");
    const double width = Shared.Graph_Width;
    Read({"Custom Graph Width = 6"});
    EXPECT_EQ(Shared.Graph_Width, width);  // the same size: nothing done
    // Both sizes now differ from what is held. Each unit in the file counts as 100 in Shared, so 8
    // gives 800 and 5 gives 500.
    Read({"Custom Graph Width = 8", "Custom Graph Height = 5"});
    EXPECT_EQ(o().Text6->Text(), "8");
    EXPECT_EQ(o().Text7->Text(), "5");
    EXPECT_EQ(Shared.Graph_Width, 800);
    EXPECT_EQ(Shared.Graph_Height, 500);
    Read({"Custom Grid Line Count x = 12", "Custom Grid Line Count y = 8"});
    EXPECT_EQ(o().Text3->Text(), "12");
    EXPECT_EQ(o().Text2->Text(), "8");
    const auto w = pf::Build_Parameter_File();
    const int at = int(w.Lines.indexOf(";   The following 2 parameters must be in THIS Order"));
    ASSERT_GT(at, 0);
    EXPECT_TRUE(w.Lines[at - 1].startsWith("Graph BackGround Color = "));
    // Comparing the four lines as one slice checks their order as well as their presence, which
    // the comment line written above them demands.
    EXPECT_EQ(w.Lines.mid(at + 1, 4), (QStringList{"Custom Graph Width = 8", "Custom Graph Height = 5",
                                                   "Custom Grid Line Count x = 12", "Custom Grid Line Count y = 8"}));
}

// A box that holds no number is saved as an empty box is, and as a read gives it
// back: "E N T E R" makes 4 of it (a 0 in the file would read back as 4 too).
TEST_F(Graph_Option_Keys, ACustomSizeBoxThatHoldsNoNumberIsSavedAsAnEmptyBox) {
    // A lone minus sign or period is what a half-typed number looks like. It must neither fail the
    // save nor reach the file as it stands.
    for (const char* text : {"", "-", "."}) {
        o().Text7->Set_Text(text);
        const auto w = pf::Build_Parameter_File();
        ASSERT_TRUE(w.Ok) << text;
        EXPECT_GE(w.Lines.indexOf("Custom Graph Height = 4"), 0) << text;
    }
}

TEST_F(Graph_Option_Keys, MetricModeAndPrintHeads) {
    Main& m = rt::the<Main>();
    struct Case {
        const char* line;
        bool on;
    };
    // "yes" works as "ON" does, in either letter case. The cases alternate between on and off, so
    // each must change the mode, and the last leaves it on for the caption and the written line
    // checked below.
    const Case cases[] = {{"Metric Mode = ON", true}, {"metric mode = off", false}, {"metric mode = yes", true},
                          {"Metric Mode = OFF", false}, {"metric mode = on", true}};
    for (const auto& c : cases) {
        Read({c.line});
        EXPECT_EQ(m.Metric_Mode, c.on) << c.line;
    }
    EXPECT_EQ(m.Metric->text(), "Metric Mode -- Is ON");
    Read({"Print Heads = ON"});
    EXPECT_EQ(Shared.Print_Heads, 1);
    EXPECT_EQ(m.Print_CI->text(), "Print Company Info Multi Page -- Is ON");
    auto w = pf::Build_Parameter_File();
    EXPECT_TRUE(w.Lines.contains("Metric Mode = ON"));
    EXPECT_TRUE(w.Lines.contains("Print Heads = ON"));
    // Switched off and built again, because the lines in w are those of the earlier build and do
    // not follow the change.
    Read({"print heads = off"});
    EXPECT_EQ(Shared.Print_Heads, 0);
    w = pf::Build_Parameter_File();
    EXPECT_TRUE(w.Lines.contains("Print Heads = OFF"));
}

TEST_F(Graph_Option_Keys, WithoutTheMainWindowThereAreNoOptions) {
    // The main window has to be gone before the read starts, since the options panel goes with it
    // and "Graph Heads" then has nothing to act on.
    rt::Unload<Main>();
    rt::Flush_Unloaded();
    rt::Script().Answer(rt::vbOK);
    Read({"Bore = 4.2", "Graph Heads = Yes"});  // reported; the read goes on
    EXPECT_EQ(Shared.Bore, 4.2);
    EXPECT_EQ(rt::Script().Messages().size(), 2);
    // Reading a graph option must not bring the main window back.
    EXPECT_FALSE(rt::Is_Loaded<Main>());
}

}  // namespace

}  // namespace test_sections_graph_options
}  // namespace
