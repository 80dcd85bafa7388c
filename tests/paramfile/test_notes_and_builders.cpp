// The notes window, and the key pieces that tables of boxes and pick-only lists use.
#include <QString>
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "paramfile/key_builders.h"
#include "paramfile/notes_window.h"
#include "param_test_support.h"

namespace {

// Checks notes text on its way between the stored string and the edit box, then feeds single lines
// to key readers bound to controls the tests create. The notes tests open the window, edit its box
// and leave by one of its exits. The key tests reach their controls through file-level pointers,
// which must be set before a line is fed.
class Notes : public Param_File_Test {};

TEST_F(Notes, MenuItemShowsTheNotesForEditing) {
    Notes_Text() = "Engine A\r\nCam B";
    ASSERT_TRUE(Run_Menu_Command("Notes"));
    auto& w = rt::the<Notes_Window>();
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Frame12->Caption(), "Update Notes");
    EXPECT_EQ(w.Command11->Caption(), "Exit / Save Notes");
    EXPECT_EQ(w.Command12->Caption(), "Exit / Don't Save Notes");
    EXPECT_EQ(w.Text22->Text(), "Engine A\nCam B");
}

// The box breaks lines with \n and the stored notes with \r\n, so a save has to convert or the two
// would never compare equal.
TEST_F(Notes, SaveKeepsTheEditAsALineChange) {
    Notes_Window::Notes_Click();
    auto& w = rt::the<Notes_Window>();
    w.Text22->Set_Text("first line\nsecond = 2.5\n");
    w.Command11->Press();
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(Notes_Text(), "first line\r\nsecond = 2.5\r\n");
    EXPECT_EQ(Shared.Data_Modified, 1);  // editing the notes is a change
    // Saving them unchanged is no change.
    Shared.Data_Modified = 0;
    Notes_Window::Notes_Click();
    w.Command11->Press();
    EXPECT_EQ(Shared.Data_Modified, 0);
}

TEST_F(Notes, DontSaveAndTitleBarCloseDropTheEdit) {
    Notes_Text() = "kept";
    auto& w = rt::the<Notes_Window>();
    Notes_Window::Notes_Click();
    w.Text22->Set_Text("typed");
    w.Command12->Press();
    EXPECT_EQ(Notes_Text(), "kept");
    Notes_Window::Notes_Click();
    EXPECT_EQ(w.Text22->Text(), "kept");  // filled again from the notes
    w.Text22->Set_Text("typed again");
    w.close();
    EXPECT_FALSE(w.Visible());
    // Closing only hides the window, so the next opening must refill the box or the dropped text
    // would reappear.
    EXPECT_TRUE(rt::Is_Loaded<Notes_Window>());
    EXPECT_EQ(Notes_Text(), "kept");
}

TEST_F(Notes, AReadWhileTheFrameIsOpenShowsTheNotesJustRead) {
    Notes_Window::Notes_Click();
    ASSERT_EQ(pf::Read_Parameter_Lines({"Notes = from the file"}), pf::Read_End::Completed);
    auto& w = rt::the<Notes_Window>();
    EXPECT_EQ(w.Text22->Text(), "from the file");
    // Saving right after the read would put the old notes back if the box still held them.
    w.Command11->Press();
    EXPECT_EQ(Notes_Text(), "from the file");
}

// ---- the pieces of key tables, on controls of their own

rt::TextBox* Rows[3];
rt::TextBox* Row_Box(int row) { return row >= 0 && row < 3 ? Rows[row] : nullptr; }
rt::ComboBox* Pick_List = nullptr;
rt::ComboBox* The_Pick_List() { return Pick_List; }

class Key_Pieces : public Param_File_Test {
protected:
    pf::Read_Context ctx;
    void Feed(const pf::Key& k, const QString& key_line) {
        // For "Lift Table" this is 10 + 1 = 11, the zero-based index of "=" in "lift table = 0.1".
        pf::Read_Line l{k, key_line, key_line, int(k.Name.size()) + 1, ctx};
        k.Read(l);
    }
};

TEST_F(Key_Pieces, RowsFillInLineOrderAndNeverBeyondTheTable) {
    rt::TextBox a("a"), b("b"), c("c");
    Rows[0] = &a, Rows[1] = &b, Rows[2] = &c;
    const pf::Key k = pf::Rows_Key("Lift Table", pf::Kind::Row, 1, 3, {},
                                   [](pf::Read_Line& l, int row) { Row_Box(row)->Set_Text(l.Value()); });
    // The counter is found by the key's address and lives in ctx, so it carries over between
    // feeds: 0.1 goes to row 1, 0.2 to row 2, and it ends at 3.
    ctx.Counters[&k] = k.Counter_Start;
    Feed(k, "lift table = 0.1");
    Feed(k, "lift table = 0.2");
    EXPECT_THROW(Feed(k, "lift table = 0.3"), rt::Run_Error);  // row 3 is not in the table
    EXPECT_EQ(a.Text(), "");
    EXPECT_EQ(b.Text(), " 0.1");
    EXPECT_EQ(c.Text(), " 0.2");
    EXPECT_EQ(ctx.Counters[&k], 3);
}

TEST_F(Key_Pieces, PickOnlyListsAreMatchedByNumber) {
    rt::ComboBox list("Combo3");
    for (const char* item : {"0.100", "0.050", "0.010", "0.005"}) list.AddItem(item);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    Pick_List = &list;
    const pf::Key k = pf::Number_Key("Calculate Every x.xx lift", {}, pf::Pick_Item(&The_Pick_List));
    // "0.05" differs from the item "0.050" as text, so only a comparison by value finds it.
    Feed(k, "calculate every x.xx lift = 0.05");
    EXPECT_EQ(list.Text(), "0.050");
    EXPECT_EQ(clicks, 1);
    Use_Decimal_Comma(true);
    Feed(k, "calculate every x.xx lift = 0,010");
    EXPECT_EQ(list.Text(), "0.010");
    EXPECT_THROW(Feed(k, "calculate every x.xx lift = 0,02"), rt::Run_Error);
    EXPECT_EQ(list.Text(), "0.010");
    // The list is a local of this test, so the pointer must not outlive it.
    Pick_List = nullptr;
}

}  // namespace
