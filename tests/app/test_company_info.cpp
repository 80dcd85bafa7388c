// The company information panel and its .dcn file: save, load, bad records, cancel.
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "app/company_panel.h"
#include "common/company_info.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "runtime/files.h"
#include "test_support.h"

namespace {

// GoogleTest builds a new fixture for each test, so each has its own temporary folder, deleted
// with the fixture.
class Company : public Fresh_Program {
protected:
    QTemporaryDir dir;
    // The index order is that of the file's keys: 0 name, 1 address, 2 city, 3 phone, 4 web site.
    std::array<rt::TextBox*, 5> Boxes() { return Company_Panel_Of(rt::the<Main>()).Boxes; }
    // Opened without the Text flag, so the bytes reach the disk exactly as given, line ends
    // included. The QFile closes when the function returns, which flushes the data before the
    // caller loads the path. A second call in one test would replace the first file.
    QString Write(const QByteArray& bytes) {
        const QString path = dir.filePath("co.dcn");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    QStringList Texts() {
        QStringList out;
        for (auto* b : Boxes()) out << b->Text();
        return out;
    }
};

}  // namespace

// The result is the box index, or -1 for a line that is no record. The blank after the equals sign
// belongs to the key: "Company City = " is key 2 with an empty value, while "Company Name =" is
// refused.
TEST(Company_File, Keys_Match_Exactly_At_The_Start_Of_The_Line) {
    struct Case { QString line; int key; };
    const std::vector<Case> cases = {
        {"Company Name = Acme", 0},       {"Company Address = 1 Main St", 1},
        {"Company City = ", 2},           {"Company Phone = 555", 3},
        {"Company WebSite = x", 4},       {"company name = Acme", -1},
        {"Company Name=Acme", -1},        {"", -1},
        {"Company Name =", -1},           {" Company Name = Acme", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(Company_Line_Key(c.line), c.key) << c.line.toStdString();
}

TEST(Company_File, The_Writer_Writes_Five_Keyed_Lines_In_Order) {
    // Line breaks inside a value are dropped, since a break left in the city would put "Two" on a
    // line of its own, without a key.
    const QStringList lines = Company_File_Lines({"Acme", "", "Town\r\nTwo", "555", "w"});
    EXPECT_EQ(lines, (QStringList{"Company Name = Acme", "Company Address = ", "Company City = TownTwo",
                                  "Company Phone = 555", "Company WebSite = w"}));
}

TEST_F(Company, Menu_Shows_The_Panel_And_Exit_Hides_It) {
    Main& M = rt::the<Main>();
    // Qt reports a child as visible only while its window is shown, so the panel checks below need
    // the main window on screen first.
    M.Show();
    auto panel = Company_Panel_Of(M);
    ASSERT_NE(panel.Frame96, nullptr);
    EXPECT_FALSE(panel.Frame96->isVisible());
    ASSERT_TRUE(Run_Menu_Command("Co_Name"));
    EXPECT_TRUE(panel.Frame96->isVisible());
    EXPECT_EQ(panel.Frame96->title(), "Company Information");
    panel.Command95->Press();
    EXPECT_FALSE(panel.Frame96->isVisible());
}

TEST_F(Company, Save_Then_Load_Gives_The_Same_Five_Texts_Empty_Ones_Included) {
    const QStringList texts = {"Acme Racing", "", " 12 Pit Lane ", "555-0100, fax 555-0101", "www.acme.test"};
    for (int i = 0; i < 5; ++i) Boxes()[size_t(i)]->Set_Text(texts[i]);
    const QString path = dir.filePath("acme.dcn");
    // The answer is queued before the press, because the file dialog takes it while the click is
    // being handled.
    rt::Script().Answer(path);
    Company_Panel_Of(rt::the<Main>()).Save_Co_Name->Press();
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_EQ(Shared.Records_Written, 5);
    // No message followed the save, so the last entry shown is the file dialog itself.
    EXPECT_EQ(rt::Script().shown.back().filter_index, 2);
    auto bytes = rt::Read_File(path);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->startsWith("Company Name = Acme Racing\r\nCompany Address = \r\n"));

    // Old text in every box proves that the load fills all five, the empty address included.
    for (auto* b : Boxes()) b->Set_Text("old");
    rt::Script().Answer(path);
    ASSERT_TRUE(Run_Menu_Command("Load_Co_Name"));
    EXPECT_EQ(Texts(), texts);
    EXPECT_EQ(Shared.Records_Read, 5);
    EXPECT_FALSE(Company_Panel_Of(rt::the<Main>()).Frame96->isVisible());  // loading does not show the panel
    EXPECT_EQ(Company_Texts()[2], " 12 Pit Lane ");
}

TEST_F(Company, Load_Changes_Only_The_Boxes_The_File_Holds) {
    for (auto* b : Boxes()) b->Set_Text("keep");
    // A repeated key takes its last value, so the name ends as Last, and an empty value clears the
    // city. Address and web site have no line and keep their text. The record count is 4 because
    // it counts lines, not the three boxes changed.
    const QString path =
        Write("Company Phone = 555\r\nCompany Name = First\r\nCompany City = \r\nCompany Name = Last\r\n");
    rt::Script().Answer(path);
    Load_Co_Name_Click();
    EXPECT_EQ(Texts(), (QStringList{"Last", "keep", "", "555", "keep"}));
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_EQ(Shared.Records_Read, 4);
}

// A company file holds its five lines and nothing else: a line that is no record
// of it refuses the whole file with one message, and no box changes.
TEST_F(Company, A_Bad_Record_Refuses_The_Whole_File_Once) {
    for (auto* b : Boxes()) b->Set_Text("keep");
    // The bad line comes second, after a good one, so the phone number already read must not reach
    // its box either.
    const QString path =
        Write("Company Phone = 555\r\ncompany name = wrong case\r\n\r\nCompany Name = First\r\nCompany City = \r\n"
              "Company Name = Last\r\n");
    rt::Script().Answer(path);
    Load_Co_Name_Click();
    EXPECT_EQ(Texts(), (QStringList{"keep", "keep", "keep", "keep", "keep"}));
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Company Name Data File has Not been Loaded\r\n\r\nBad or Invalid "
                                                   "Record Read #2 ->>> company name = wrong case"});
    // Entry 0 is the file dialog, entry 1 the message.
    EXPECT_EQ(rt::Script().shown[1].style, rt::vbExclamation);
    EXPECT_EQ(rt::Script().shown[1].title, "TORVEL");
    // The good phone line and the bad one are counted; the four lines after them are not.
    EXPECT_EQ(Shared.Records_Read, 2);
}

TEST_F(Company, Cancelled_Dialogs_And_Unwritable_Files_Say_So_And_Change_Nothing) {
    Boxes()[0]->Set_Text("Acme");
    Load_Co_Name_Click();  // no answer: cancelled
    Save_Co_Name_Click();
    rt::Script().Answer(dir.filePath("missing.dcn"));
    Load_Co_Name_Click();
    rt::Script().Answer(dir.filePath("no/such/folder/x.dcn"));
    Save_Co_Name_Click();
    // Four attempts, one message each, in order: load cancelled, save cancelled, file missing,
    // folder missing.
    const QStringList msgs = rt::Script().Messages();
    ASSERT_EQ(msgs.size(), 4);
    EXPECT_EQ(msgs.mid(0, 3),
              (QStringList{"Company Name Data File has Not been Loaded", "Company Information Data File has NOT been Saved",
                           "Company Name Data File has Not been Loaded\r\n\r\n" + dir.filePath("missing.dcn") +
                               "\r\nThe File could not be Opened -- No such file or directory"}));
    EXPECT_TRUE(msgs[3].startsWith("Company Information Data File has NOT been Saved\r\n\r\nThe file " +
                                   dir.filePath("no/such/folder/x.dcn") + " could not be written: "));
    EXPECT_EQ(Boxes()[0]->Text(), "Acme");
    EXPECT_EQ(Shared.Records_Written, 0);
}

TEST_F(Company, A_Save_On_A_Full_Disk_Keeps_The_Old_File) {
    const QString path = dir.filePath("old.dcn");
    // The returned optional holds a value only on failure, so an empty one means the old file is
    // in place.
    ASSERT_FALSE(rt::Write_Lines_Whole(path, {"Company Name = Old"}).has_value());
    Boxes()[0]->Set_Text("New");
    // "Company Name = New" alone is 18 characters, so the save cannot fit within 10.
    rt::Set_Write_Space_Limit(10);
    rt::Script().Answer(path);
    Save_Co_Name_Click();
    // Lifted before the checks, because a failing ASSERT returns from the test at once and would
    // leave the limit in force.
    rt::Set_Write_Space_Limit(std::nullopt);
    const QStringList msgs = rt::Script().Messages();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_TRUE(msgs[0].contains(path)) << msgs[0].toStdString();
    // The expected reason comes from strerror, so the check follows the wording of the system it
    // runs on.
    EXPECT_TRUE(msgs[0].endsWith(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << msgs[0].toStdString();
    EXPECT_EQ(rt::Read_Lines(path).value(), QStringList{"Company Name = Old"});
}

TEST_F(Company, Texts_Are_Empty_Without_A_Main_Window) {
    // Boxes() is not used in this test, since it asks for the main window that has to be absent
    // here.
    EXPECT_FALSE(rt::Is_Loaded<Main>());
    for (const auto& t : Company_Texts()) EXPECT_TRUE(t.isEmpty());
}
