// Every writer of the program, driven through the command or button that writes
// its file, to a place that cannot be written: a file name whose folder is a
// plain file (the tests may run as a user whom no permission stops, and no user
// can write into a plain file). Each failure is one message that names the file
// and says why, and the old file, where there is one, stays as it was.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/company_panel.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "cam/lift_file_write.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "grapher/grapher_window.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "test_support.h"
#include "vehicle/et_window.h"

namespace {
namespace every_writer {

Main& M() { return rt::the<Main>(); }

struct Writer {
    const char* name;
    // Writes to `target` (the path the save dialog is answered with; for the
    // writers that name their own file in the program folder, that folder is
    // the plain file `target` names).
    std::function<void(const QString& target, const QString& folder)> run;
    bool in_program_folder;  // the writer names its own file there
};
void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }

std::vector<Writer> Writers() {
    return {
        {"ParameterFile",
         [](const QString& target, const QString&) {
             M().Show();
             rt::Script().Answer(target);
             Run_Menu_Command(QStringLiteral("Write"));
         },
         false},
        {"CompanyFile",
         [](const QString& target, const QString&) {
             M();
             rt::Script().Answer(target);
             Save_Co_Name_Click();
         },
         false},
        {"ReportBox",
         [](const QString& target, const QString&) {
             Form3& et = rt::the<Form3>();
             Shared.Report_Text = QStringLiteral("Engine Size\r\nBore 4.000");
             rt::Script().Answer(target);
             Save_Report(*Report_Box_Setup_Of(et.Text38));
         },
         false},
        {"ConvertedDynoLog",
         [](const QString& target, const QString& folder) {
             M().Show();
             Run_Menu_Command(QStringLiteral("CheckT"));
             rt::Control<rt::TextBox>(&M(), QStringLiteral("Text13"))->Set_Text(QStringLiteral("1"));
             rt::Control<rt::TextBox>(&M(), QStringLiteral("Text12"))->Set_Text(QStringLiteral("2"));
             rt::Control<rt::TextBox>(&M(), QStringLiteral("Text11"))->Set_Text(QStringLiteral(","));
             const QString log = QDir(folder).filePath(QStringLiteral("log.csv"));
             QFile f(log);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("2500,310.5\r\n2600,315.2\r\n");
             f.close();
             rt::Script().Answer(log);
             rt::Script().Answer(int(rt::vbOK));  // the read's message
             rt::Script().Answer(target);
             rt::Control<rt::CommandButton>(&M(), QStringLiteral("Command6"))->Press();
         },
         false},
        {"CamLiftFile",
         [](const QString& target, const QString&) {
             rt::Script().Answer(target);
             Write_WorkString(QStringLiteral(";  Test\r\nevery x degrees = 2.0\r\nintake\r\n0.1\r\n0.2"), false, 1.0);
         },
         false},
        {"FlowBenchExport",
         [](const QString& target, const QString&) {
             Form4& w = rt::the<Form4>();
             w.Text70->Set_Text(QStringLiteral("25"));
             rt::Script().Answer(target);
             rt::Control<rt::CommandButton>(&w, QStringLiteral("Export_Flow_Data"))->Press();
         },
         false},
        {"GrapherSaveAsBmp",
         [](const QString& target, const QString&) {
             rt::Script().Answer(target);
             rt::the<Form8>().Command3->Press();
         },
         false},
        {"GrapherDatedJpg",
         [](const QString&, const QString&) { rt::the<Form8>().Save_Picture_Image->Press(); }, true},
        {"GrapherScreenshotJpg",
         [](const QString&, const QString&) { rt::the<Form8>().Save_Form_JPG->Press(); }, true},
        {"GrapherPrint",
         [](const QString&, const QString&) { rt::the<Form8>().Print_Picture_Image->Press(); }, true},
    };
}

class Every_Writer : public Fresh_Program_In_Empty_Folder, public ::testing::WithParamInterface<Writer> {};

TEST_P(Every_Writer, AFailedWriteNamesItsFileAndWhyAndKeepsTheOldFile) {
    const Writer& w = GetParam();
    // A plain file where a folder should be.
    const QString plain = QDir(dir.path()).filePath(QStringLiteral("plain"));
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a file, no folder");
    }
    const QString target = QDir(plain).filePath(QStringLiteral("out.prm"));
    if (w.in_program_folder) rt::Set_App_Path(plain);
    w.run(target, dir.path());
    rt::Set_App_Path(dir.path());

    const QStringList messages = rt::Script().Messages();
    const QString named = w.in_program_folder ? plain + QStringLiteral("/") : target;
    int naming = 0;
    for (const QString& m : messages)
        if (m.contains(named) && m.contains(QStringLiteral("Not a directory"))) ++naming;
    EXPECT_EQ(naming, 1) << messages.join(" | ").toStdString();
    // Nothing was written anywhere, and the plain file is as it was.
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a file, no folder"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              (w.name == std::string("ConvertedDynoLog") ? QStringList{"log.csv", "plain"} : QStringList{"plain"}));
}

INSTANTIATE_TEST_SUITE_P(Writers, Every_Writer, ::testing::ValuesIn(Writers()),
                         [](const ::testing::TestParamInfo<Writer>& i) { return std::string(i.param.name); });

}  // namespace every_writer
}  // namespace
