// Every writer of the program, driven through the command or button that writes
// its file, aimed at every kind of place a user can choose: a name under a plain
// file (no user can write into a plain file), a named pipe, a device (a node
// of the null device's numbers in the test's folder), a folder, a link to each, a read-only file, another
// user's file and a folder the user may not write (these three as a user whom
// permissions stop: a test that runs as root becomes "nobody" for the write), a
// name typed without its ending, and such a name that names a pipe, a device or
// a folder (refused as it was typed, never given the ending). Each refusal is one message that names the
// file and says why, no success is said, and everything in the folder (the
// target, what a link points to) stays exactly as it was; a name without its
// ending is written with the ending of the dialog's type, and its own reader
// takes it back whole in a new program.
//
// Then the writers at their readers' bounds: a file its reader would refuse is
// refused before anything is written, saying which bound; a file at the bound is
// written and read back whole.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "airflow/flowbench/flow_files.h"
#include "app/company_panel.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "cam/lift_file_write.h"
#include "cam/lift_profile.h"
#include "common/company_info.h"
#include "common/print_job.h"
#include "common/reading_frame.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "grapher/graph_command_file.h"
#include "grapher/graph_options.h"
#include "grapher/grapher_window.h"
#include "grapher/picture_files.h"
#include "ordinary_user.h"
#include "paramfile/notes_window.h"
#include "paramfile/param_file.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/printer.h"
#include "test_support.h"
#include "vehicle/et_window.h"

namespace {
namespace every_writer {

Main& M() { return rt::the<Main>(); }

QString Tools_Fixture(const char* name) { return QStringLiteral(TORVEL_TEST_DATA "/tools/") + QString::fromLatin1(name); }

// ------------------------------------------------------------------ reading back

files::Opened_File Opened(const QString& path) { return files::Open_File(path, qint64(1) << 30, QStringLiteral("a File")); }

// A parameter file read into a fresh program, with no question and no message.
bool Parameter_File_Reads_Back(const QString& path) {
    Reset_Program();
    M();
    rt::Script().Start();
    const pf::Read_End end = pf::Read_Parameter_File(path);
    return end == pf::Read_End::Completed && rt::Script().shown.empty();
}
bool Company_File_Reads_Back(const QString& path) {
    const Company_File_Read r = Read_Company_File(Opened(path).Lines());
    return !r.Stop && r.Records_Read == 5;
}
bool Lift_File_Reads_Back(const QString& path) {
    return cam::Parse_Cam_Lift_File(path, Opened(path).Lines(), cam::Lift_Read_Setup{}).End == cam::Lift_Read_End::Read;
}
bool Graph_File_Reads_Back(const QString& path) {
    const Graph_File_Check c = Check_Graph_Command_File(Opened(path).Lines(), 0);
    return c.Why == Graph_File_Check::Stop_Kind::None && !c.Invalid.Any() && c.Usable;
}
bool Flow_File_Reads_Back(const QString& path) {
    return airflow::Read_Flow_File(Opened(path).Bytes, path).Result == airflow::Flow_Read_Result::Outcome::Read;
}
bool Picture_Reads_Back(const QString& path) { return !Read_Picture_File(path).Picture.isNull(); }
bool Pdf_Reads_Back(const QString& path) { return Opened(path).Bytes.startsWith("%PDF-"); }

// ------------------------------------------------------------------ the writers

void Write_Log(const QString& folder) {
    QFile f(QDir(folder).filePath(QStringLiteral("log.csv")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2500,310.5\r\n2600,315.2\r\n");
}

// The tools' panel set for comma-separated RPM and torque.
void Show_Converter(const char* item) {
    M().Show();
    Run_Menu_Command(QString::fromLatin1(item));
    rt::Control<rt::TextBox>(&M(), QStringLiteral("Text13"))->Set_Text(QStringLiteral("1"));
    rt::Control<rt::TextBox>(&M(), QStringLiteral("Text12"))->Set_Text(QStringLiteral("2"));
    rt::Control<rt::TextBox>(&M(), QStringLiteral("Text11"))->Set_Text(QStringLiteral(","));
}

struct Writer {
    const char* name;
    const char* ending;  // what its save dialog gives a name typed without one
    // Writes to `target` (the name the save dialog is answered with; for the
    // writers that name their own file in the program folder, that folder holds it).
    std::function<void(const QString& target, const QString& folder)> run;
    bool in_program_folder = false;
    std::function<bool(const QString& path)> reads_back = {};  // its own reader (none: a report, read by people)
    std::function<void(const QString& folder)> prepare = {};    // what it reads, made before the write
};

std::vector<Writer> Writers() {
    const auto ok = [] { rt::Script().Answer(int(rt::vbOK)); };
    return {
        {"ParameterFile", ".prm",
         [](const QString& target, const QString&) {
             M().Show();
             rt::Script().Answer(target);
             Run_Menu_Command(QStringLiteral("Write"));
         },
         false, &Parameter_File_Reads_Back},
        // The save offered before a read: a failed save reads nothing.
        {"ParameterFileBeforeRead", ".prm",
         [](const QString& target, const QString&) {
             M().Show();
             Shared.Data_Modified = 1;
             rt::Script().Answer(int(rt::vbYes));
             rt::Script().Answer(target);
             Run_Menu_Command(QStringLiteral("Read"));
         },
         false, &Parameter_File_Reads_Back},
        // The save offered at exit: a failed save keeps the program open.
        {"ParameterFileAtExit", ".prm",
         [](const QString& target, const QString&) {
             M().Show();
             Shared.Data_Modified = 1;
             rt::Script().Answer(int(rt::vbYes));
             rt::Script().Answer(target);
             M().Exit_Click();
         },
         false, &Parameter_File_Reads_Back},
        {"CompanyFile", ".dcn",
         [](const QString& target, const QString&) {
             M();
             rt::Script().Answer(target);
             Save_Co_Name_Click();
         },
         false, &Company_File_Reads_Back},
        {"ReportBox", ".prt",
         [](const QString& target, const QString&) {
             Form3& et = rt::the<Form3>();
             Shared.Report_Text = QStringLiteral("Engine Size\r\nBore 4.000");
             rt::Script().Answer(target);
             Save_Report(*Report_Box_Setup_Of(et.Text38));
         }},
        // The acceleration chart is a parameter file.
        {"AccelerationChart", ".prm",
         [](const QString& target, const QString&) {
             Form3& et = rt::the<Form3>();
             et.Check3->Set_Value(1);
             Shared.Report_Text = QStringLiteral("Acceleration = 2500 310.5\r\nAcceleration = 2600 315.2");
             rt::Script().Answer(target);
             Save_Report(*Report_Box_Setup_Of(et.Text38));
         },
         false, &Parameter_File_Reads_Back},
        {"ConvertedDynoLog", ".prm",
         [ok](const QString& target, const QString& folder) {
             Show_Converter("CheckT");
             rt::Script().Answer(QDir(folder).filePath(QStringLiteral("log.csv")));
             ok();  // the read's message
             rt::Script().Answer(target);
             rt::Control<rt::CommandButton>(&M(), QStringLiteral("Command6"))->Press();
         },
         false, &Parameter_File_Reads_Back, &Write_Log},
        {"ConvertedDynoFile", ".prm",
         [](const QString& target, const QString&) {
             M().Show();
             rt::Script().Answer(Tools_Fixture("run.dyn"));
             rt::Script().Answer(int(rt::vbOK));  // the read's message
             rt::Script().Answer(target);
             Run_Menu_Command(QStringLiteral("CheckCQU"));
         },
         false, &Parameter_File_Reads_Back},
        {"GraphAxisSwap", ".prm",
         [ok](const QString& target, const QString&) {
             M().Show();
             rt::Script().Answer(Tools_Fixture("torque_curve.prm"));
             ok();
             rt::Script().Answer(target);
             Run_Menu_Command(QStringLiteral("CheckAxis"));
         },
         false, &Graph_File_Reads_Back},
        {"CamLiftInMillimetres", ".cmm",
         [ok](const QString& target, const QString&) {
             M().Show();
             rt::Script().Answer(Tools_Fixture("lift.cmm"));
             ok();
             rt::Script().Answer(target);
             Run_Menu_Command(QStringLiteral("CMM_Inches_MM"));
         },
         false, &Lift_File_Reads_Back},
        {"CamDoctorToCamLift", ".cmm",
         [ok](const QString& target, const QString&) {
             M().Show();
             rt::Script().Answer(Tools_Fixture("summary.c1"));
             ok();
             rt::Script().Answer(target);
             Run_Menu_Command(QStringLiteral("Cx_File"));
         },
         false, &Lift_File_Reads_Back},
        {"S96ToCamLift", ".cmm",
         [ok](const QString& target, const QString&) {
             M().Show();
             rt::Script().Answer(Tools_Fixture("intake.s96"));
             ok();
             rt::Script().Answer(QString());  // no exhaust file
             ok();
             rt::Script().Answer(target);
             Run_Menu_Command(QStringLiteral("S96_File"));
         },
         false, &Lift_File_Reads_Back},
        {"CamGeneratorLiftFile", ".cmm",
         [](const QString& target, const QString&) {
             rt::Script().Answer(target);
             Write_WorkString(QStringLiteral(";  Test\r\nevery x degrees = 2.0\r\nintake\r\n0.1\r\n0.2\r\n0.0"), false, 1.0);
         },
         false, &Lift_File_Reads_Back},
        {"FlowBenchExport", ".dfw",
         [](const QString& target, const QString&) {
             Form4& w = rt::the<Form4>();
             w.Text70->Set_Text(QStringLiteral("25"));
             rt::Script().Answer(target);
             rt::Control<rt::CommandButton>(&w, QStringLiteral("Export_Flow_Data"))->Press();
         },
         false, &Flow_File_Reads_Back},
        {"GrapherSaveAsBmp", ".bmp",
         [](const QString& target, const QString&) {
             rt::Script().Answer(target);
             rt::the<Form8>().Command3->Press();
         },
         false, &Picture_Reads_Back},
        // Printing with no printer: the pages go to a PDF file.
        {"PrintToPdf", ".pdf",
         [](const QString& target, const QString&) {
             rt::Set_Printers_Available_For_Test(0);
             rt::Script().Answer(target);
             Run_Print_Job([] { rt::Printer().Print(QStringLiteral("one page")); });
             rt::Set_Printers_Available_For_Test(-1);
         },
         false, &Pdf_Reads_Back},
        {"GrapherDatedJpg", ".jpg",
         [](const QString&, const QString&) { rt::the<Form8>().Save_Picture_Image->Press(); }, true},
        {"GrapherScreenshotJpg", ".jpg",
         [](const QString&, const QString&) { rt::the<Form8>().Save_Form_JPG->Press(); }, true},
        {"GrapherPrint", ".bmp",
         [](const QString&, const QString&) { rt::the<Form8>().Print_Picture_Image->Press(); }, true},
    };
}

// ------------------------------------------------------------------ the places

enum class Place {
    Under_A_Plain_File,  // a name whose folder is a plain file
    Named_Pipe,
    Link_To_A_Pipe,
    Device,            // a device node in the folder (the null device's)
    Link_To_A_Device,  // a link to one
    Folder,
    Link_To_A_Folder,
    Read_Only_File,          // as an ordinary user
    Link_To_A_Read_Only_File,  // as an ordinary user
    Another_Users_File,      // root's file in a folder the ordinary user may write
    Read_Only_Folder,        // a folder the ordinary user may not write
    No_Ending,               // "run1" typed
    // Names typed without an ending that name an entry there that is no file:
    // refused as they are, never given the type's ending.
    Named_Pipe_No_Ending,        // "mypipe"
    Device_No_Ending,            // "null", a device node in the folder
    Link_To_A_Device_No_Ending,  // "null", a link to one
    Folder_No_Ending,            // "run1", a folder
    System_Device_No_Ending,     // "/dev/null" itself, as an ordinary user
};

const char* Place_Name(Place p) {
    switch (p) {
    case Place::Under_A_Plain_File: return "UnderAPlainFile";
    case Place::Named_Pipe: return "NamedPipe";
    case Place::Link_To_A_Pipe: return "LinkToANamedPipe";
    case Place::Device: return "Device";
    case Place::Link_To_A_Device: return "LinkToADevice";
    case Place::Folder: return "Folder";
    case Place::Link_To_A_Folder: return "LinkToAFolder";
    case Place::Read_Only_File: return "ReadOnlyFile";
    case Place::Link_To_A_Read_Only_File: return "LinkToAReadOnlyFile";
    case Place::Another_Users_File: return "AnotherUsersFile";
    case Place::Read_Only_Folder: return "ReadOnlyFolder";
    case Place::No_Ending: return "NoEnding";
    case Place::Named_Pipe_No_Ending: return "NamedPipeNoEnding";
    case Place::Device_No_Ending: return "DeviceNoEnding";
    case Place::Link_To_A_Device_No_Ending: return "LinkToADeviceNoEnding";
    case Place::Folder_No_Ending: return "FolderNoEnding";
    case Place::System_Device_No_Ending: return "SystemDeviceNoEnding";
    }
    return "";
}

bool As_Ordinary_User_Place(Place p) {
    return p == Place::Read_Only_File || p == Place::Link_To_A_Read_Only_File || p == Place::Another_Users_File ||
           p == Place::Read_Only_Folder || p == Place::System_Device_No_Ending;
}

bool Without_Ending(Place p) {
    return p == Place::Named_Pipe_No_Ending || p == Place::Device_No_Ending || p == Place::Link_To_A_Device_No_Ending ||
           p == Place::Folder_No_Ending || p == Place::System_Device_No_Ending;
}

struct Row {
    Writer writer;
    Place place;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.writer.name << "_" << Place_Name(r.place); }

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const Writer& w : Writers()) {
        // A writer that names its own file can only be given a folder it cannot write in.
        const std::vector<Place> places =
            w.in_program_folder
                ? std::vector<Place>{Place::Under_A_Plain_File, Place::Read_Only_Folder}
                : std::vector<Place>{Place::Under_A_Plain_File, Place::Named_Pipe,     Place::Link_To_A_Pipe,
                                     Place::Device,             Place::Link_To_A_Device,
                                     Place::Folder,             Place::Link_To_A_Folder,
                                     Place::Read_Only_File,     Place::Link_To_A_Read_Only_File,
                                     Place::Another_Users_File, Place::Read_Only_Folder, Place::No_Ending,
                                     Place::Named_Pipe_No_Ending, Place::Device_No_Ending,
                                     Place::Link_To_A_Device_No_Ending, Place::Folder_No_Ending,
                                     Place::System_Device_No_Ending};
        for (Place p : places) rows.push_back({w, p});
    }
    return rows;
}

const QByteArray Old_Bytes = "an old file\r\n";
const QString Permission_Denied = QString::fromLocal8Bit(std::strerror(EACCES));

// What the folder holds, entry by entry (links as links, through sub-folders):
// kind, node, size, rights, owner and a regular file's bytes.
QMap<QString, QString> Snapshot(const QString& folder) {
    QMap<QString, QString> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) continue;
        QString node = QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(st.st_mode, 0, 8)
                           .arg(qulonglong(st.st_ino))
                           .arg(qlonglong(st.st_size))
                           .arg(st.st_uid)
                           .arg(st.st_gid);
        if (S_ISREG(st.st_mode)) node += QLatin1Char(' ') + QString::fromLatin1(rt::Read_File(path).value_or("?").toHex());
        if (S_ISLNK(st.st_mode)) node += QLatin1Char(' ') + QFileInfo(path).symLinkTarget();
        out.insert(QDir(folder).relativeFilePath(path), node);
    }
    return out;
}

// A device node of the null device's numbers at the path. Only root may make
// one; the tests never aim a write at the system's own device as root (a writer
// that did not refuse it would replace it for every program).
bool Device_Node(const QString& at) {
    return ::geteuid() == 0 && ::mknod(QFile::encodeName(at).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}
const char* const Why_No_Device_Node =
    "only root may make a device node here; the link to the null device stands for a device";

bool Link(const QString& to, const QString& at) {
    return ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()) == 0;
}

class Every_Writer : public Fresh_Program_In_Empty_Folder, public ::testing::WithParamInterface<Row> {};

TEST_P(Every_Writer, ARefusedWriteNamesItsFileAndWhyAndChangesNothing) {
    const Writer& w = GetParam().writer;
    const Place place = GetParam().place;
    const QString folder = dir.path();
    const QDir d(folder);
    // Anyone may make files in the folder: only the place chosen refuses.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    if (w.prepare) w.prepare(folder);

    const QString file = QStringLiteral("out") + QString::fromLatin1(w.ending);
    QString target = d.filePath(file);
    QString program_folder = folder;
    QString why;
    switch (place) {
    case Place::Under_A_Plain_File: {
        const QString plain = d.filePath(QStringLiteral("plain"));
        ASSERT_FALSE(rt::Write_File_Whole(plain, "a file, no folder").has_value());
        target = QDir(plain).filePath(file);
        program_folder = plain;
        why = QString::fromLocal8Bit(std::strerror(ENOTDIR));
        break;
    }
    case Place::Named_Pipe:
        ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0666), 0);
        why = QStringLiteral("It is a Named Pipe, Not a File");
        break;
    case Place::Link_To_A_Pipe:
        ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath(QStringLiteral("pipe"))).constData(), 0666), 0);
        ASSERT_TRUE(Link(QStringLiteral("pipe"), target));
        why = QStringLiteral("It is a Named Pipe, Not a File");
        break;
    case Place::Device:
        if (!Device_Node(target)) GTEST_SKIP() << Why_No_Device_Node;
        why = QStringLiteral("It is a Device, Not a File");
        break;
    case Place::Link_To_A_Device: {
        // The system's null device only where the user may not write beside it.
        const bool node = Device_Node(d.filePath(QStringLiteral("dev")));
        if (!node && ::geteuid() == 0) GTEST_SKIP() << "root may not make a device node here";
        ASSERT_TRUE(Link(node ? QStringLiteral("dev") : QStringLiteral("/dev/null"), target));
        why = QStringLiteral("It is a Device, Not a File");
        break;
    }
    case Place::Folder:
        ASSERT_TRUE(d.mkdir(file));
        why = QStringLiteral("It is a Folder, Not a File");
        break;
    case Place::Link_To_A_Folder:
        ASSERT_TRUE(d.mkdir(QStringLiteral("sub")));
        ASSERT_TRUE(Link(QStringLiteral("sub"), target));
        why = QStringLiteral("It is a Folder, Not a File");
        break;
    case Place::Read_Only_File:
    case Place::Another_Users_File:
        ASSERT_FALSE(rt::Write_File_Whole(target, Old_Bytes).has_value());
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), place == Place::Read_Only_File ? 0444 : 0644), 0);
        why = Permission_Denied;
        break;
    case Place::Link_To_A_Read_Only_File:
        ASSERT_FALSE(rt::Write_File_Whole(d.filePath(QStringLiteral("real")), Old_Bytes).has_value());
        ASSERT_EQ(::chmod(QFile::encodeName(d.filePath(QStringLiteral("real"))).constData(), 0444), 0);
        ASSERT_TRUE(Link(QStringLiteral("real"), target));
        why = Permission_Denied;
        break;
    case Place::Read_Only_Folder: {
        const QString locked = d.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(d.mkdir(QStringLiteral("locked")));
        ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
        target = QDir(locked).filePath(file);
        program_folder = locked;
        why = Permission_Denied;
        break;
    }
    case Place::No_Ending: target = d.filePath(QStringLiteral("run1")); break;
    case Place::Named_Pipe_No_Ending:
        target = d.filePath(QStringLiteral("mypipe"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0666), 0);
        why = QStringLiteral("It is a Named Pipe, Not a File");
        break;
    case Place::Device_No_Ending:
        target = d.filePath(QStringLiteral("null"));
        if (!Device_Node(target)) GTEST_SKIP() << Why_No_Device_Node;
        why = QStringLiteral("It is a Device, Not a File");
        break;
    case Place::Link_To_A_Device_No_Ending: {
        target = d.filePath(QStringLiteral("null"));
        const bool node = Device_Node(d.filePath(QStringLiteral("dev")));
        if (!node && ::geteuid() == 0) GTEST_SKIP() << "root may not make a device node here";
        ASSERT_TRUE(Link(node ? QStringLiteral("dev") : QStringLiteral("/dev/null"), target));
        why = QStringLiteral("It is a Device, Not a File");
        break;
    }
    case Place::Folder_No_Ending:
        target = d.filePath(QStringLiteral("run1"));
        ASSERT_TRUE(d.mkdir(QStringLiteral("run1")));
        why = QStringLiteral("It is a Folder, Not a File");
        break;
    case Place::System_Device_No_Ending:
        // The system's null device, named as it is, by a user who may not write
        // beside it: the refusal names the device, not a file of its name with
        // the type's ending in the devices' folder.
        target = QStringLiteral("/dev/null");
        why = QStringLiteral("It is a Device, Not a File");
        break;
    }
    if (place == Place::Another_Users_File && ::geteuid() != 0)
        GTEST_SKIP() << "the tests do not run as root: no other user's file can be made here";

    const QMap<QString, QString> before = Snapshot(folder);
    {
        std::optional<As_Ordinary_User> user;
        if (As_Ordinary_User_Place(place)) {
            user.emplace();
            if (!user->Ready()) GTEST_SKIP() << user->Why();
        }
        if (w.in_program_folder) rt::Set_App_Path(program_folder);
        w.run(target, folder);
        rt::Set_App_Path(folder);
    }
    const QStringList messages = rt::Script().Messages();
    const std::string all = messages.join(" | ").toStdString();
    if (place == Place::No_Ending) {
        for (const QString& m : messages) EXPECT_FALSE(m.contains(QStringLiteral("could not be written"))) << all;
        // Written under the name with the type's ending, and nothing under the bare name.
        const QString written = target + QString::fromLatin1(w.ending);
        EXPECT_FALSE(QFileInfo::exists(target)) << all;
        ASSERT_TRUE(QFileInfo(written).isFile()) << all;
        EXPECT_GT(QFileInfo(written).size(), 0);
        if (w.reads_back) {
            EXPECT_TRUE(w.reads_back(written)) << rt::Script().Messages().join(" | ").toStdString();
        }
        return;
    }
    // A refusal says no success.
    for (const QString& m : messages) EXPECT_FALSE(m.contains(QStringLiteral("Records Written"))) << all;
    const QString named = w.in_program_folder ? program_folder + QStringLiteral("/") : target;
    int naming = 0;
    for (const QString& m : messages)
        if (m.contains(named) && m.contains(why)) ++naming;
    EXPECT_EQ(naming, 1) << all;
    if (Without_Ending(place)) {
        // The entry itself is named, as it was typed, and nothing of its name
        // with the type's ending was made anywhere.
        int whole = 0;
        for (const QString& m : messages)
            if (m.contains(rt::Not_Written_Text(target, why))) ++whole;
        EXPECT_EQ(whole, 1) << all;
        EXPECT_FALSE(QFileInfo::exists(target + QString::fromLatin1(w.ending))) << all;
    }
    // Nothing was written anywhere: every entry of the folder is as it was.
    EXPECT_EQ(Snapshot(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Writers, Every_Writer, ::testing::ValuesIn(Rows()), [](const ::testing::TestParamInfo<Row>& i) {
    return std::string(i.param.writer.name) + "_" + Place_Name(i.param.place);
});

// ------------------------------------------------------------------ the readers' bounds

class Writer_Bounds : public Fresh_Program_In_Empty_Folder {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // File > Write to the path; the messages it showed.
    QStringList Write(const QString& path) {
        rt::Script().Start();
        M().Show();
        rt::Script().Answer(path);
        Run_Menu_Command(QStringLiteral("Write"));
        return rt::Script().Messages();
    }
    // File > Read of the path in a new program; the messages it showed.
    QStringList Read_In_New_Program(const QString& path) {
        Reset_Program();
        rt::Script().Start();
        M().Show();
        rt::Script().Answer(path);
        Run_Menu_Command(QStringLiteral("Read"));
        return rt::Script().Messages();
    }
    // Notes of `count` lines, each of `width` characters and its number.
    static QString Notes(int count, int width = 10) {
        QStringList lines;
        for (int i = 0; i < count; ++i) lines << QString(width, QLatin1Char('n')) + QString::number(i);
        return lines.join(QStringLiteral("\r\n"));
    }
};

// The parameter file's reader takes 32,767 lines: notes that make the file
// exactly that long are written and read back whole in a new program; one line more, or notes past the reader's
// 16 MB, are refused before anything is written, saying which bound, and the
// old file stays as it was.
TEST_F(Writer_Bounds, AParameterFileIsWrittenOnlyWithinItsReadersBounds) {
    M();
    Notes_Text() = QStringLiteral("one line");
    const int lines_with_one_note_line = int(pf::Build_Parameter_File().Lines.size());
    ASSERT_LT(lines_with_one_note_line, pf::Most_Records);
    const int at_bound = pf::Most_Records - lines_with_one_note_line + 1;

    Notes_Text() = Notes(at_bound);
    ASSERT_EQ(pf::Build_Parameter_File().Lines.size(), pf::Most_Records);
    const QString whole = Path("whole.prm");
    const QStringList written = Write(whole);
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written[0].endsWith(QStringLiteral(" Records Written"))) << written[0].toStdString();
    const QByteArray bytes = rt::Read_File(whole).value_or(QByteArray());
    ASSERT_EQ(rt::Split_Lines(QString::fromLatin1(bytes)).size(), pf::Most_Records);
    const QStringList read = Read_In_New_Program(whole);
    ASSERT_EQ(read.size(), 1);
    EXPECT_TRUE(read[0].endsWith(QStringLiteral(" Records Read"))) << read[0].toStdString();
    EXPECT_EQ(Notes_Text(), Notes(at_bound));

    struct Past {
        const char* name;
        QString notes;
        QString bound;  // what the refusal says
    };
    const Past past[] = {
        {"one line past the records", Notes(at_bound + 1),
         QStringLiteral("The File would hold 32,768 Records -- a Parameter File is Read with at most 32,767 Records")},
        {"past the bytes", Notes(17, 1024 * 1024), QStringLiteral(" Bytes -- a Parameter File is Read only up to 16,777,216 Bytes")},
    };
    for (const Past& p : past) {
        SCOPED_TRACE(p.name);
        Reset_Program();
        M();
        Notes_Text() = p.notes;
        Shared.Data_Modified = 1;
        const QStringList refused = Write(whole);
        ASSERT_EQ(refused.size(), 1);
        EXPECT_EQ(refused[0], QStringLiteral("Parameter File has NOT been Saved\r\n\r\n") +
                                  rt::Not_Written_Text(whole, refused[0].mid(refused[0].indexOf(QStringLiteral(": ")) + 2)));
        EXPECT_TRUE(refused[0].contains(p.bound)) << refused[0].left(300).toStdString();
        EXPECT_EQ(Shared.Data_Modified, 1);
        EXPECT_EQ(rt::Read_File(whole).value_or(QByteArray()), bytes);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"whole.prm"});
    }
}

// The graph options the reader corrects on its way in ("E N T E R" of the custom
// size and grid count) are written as the reader takes them back: a width or
// height of 0 as 4, a grid count of 0 entered as 2 and of 0.5 as 1. A new
// program reads them as written, and its next save writes them as they were.
TEST_F(Writer_Bounds, GraphOptionsAreWrittenAsTheReaderTakesThemBack) {
    M().Show();
    Graph_Options* o = Find_Graph_Options();
    ASSERT_NE(o, nullptr);
    struct Case {
        const char *width, *height, *grid_x, *grid_y;
        QStringList lines;
    };
    const Case cases[] = {
        {"0", "0", "0", "0.5",
         {"Custom Graph Width = 4", "Custom Graph Height = 4", "Custom Grid Line Count x = 2",
          "Custom Grid Line Count y = 1"}},
        {"64", "64", "500", "-3",
         {"Custom Graph Width = 64", "Custom Graph Height = 25", "Custom Grid Line Count x = 400",
          "Custom Grid Line Count y = 2"}},
        {"41", "40", "12", "8",
         {"Custom Graph Width = 41", "Custom Graph Height = 39", "Custom Grid Line Count x = 12",
          "Custom Grid Line Count y = 8"}},
        // An empty count box is entered as 400 lines.
        {"", "x", "", "7",
         {"Custom Graph Width = 4", "Custom Graph Height = 4", "Custom Grid Line Count x = 400",
          "Custom Grid Line Count y = 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Reset_Program();
        M().Show();
        o = Find_Graph_Options();
        ASSERT_NE(o, nullptr);
        // The grid counts typed and left without "E N T E R" are no counts of the
        // program's: the file keeps the counts the graph takes.
        o->Text3->Set_Text(QString::fromLatin1(c.grid_x));
        o->Text2->Set_Text(QString::fromLatin1(c.grid_y));
        o->Text3->setModified(true);
        o->Text2->setModified(true);
        const QStringList not_entered = pf::Build_Parameter_File().Lines;
        EXPECT_TRUE(not_entered.contains(QStringLiteral("Custom Grid Line Count x = 10")));
        EXPECT_TRUE(not_entered.contains(QStringLiteral("Custom Grid Line Count y = 10")));
        // The sizes typed, and the counts entered: the box shows the count taken.
        o->Text6->Set_Text(QString::fromLatin1(c.width));
        o->Text7->Set_Text(QString::fromLatin1(c.height));
        o->Command3->Press();
        EXPECT_EQ(o->Text3->Text(), c.lines[2].mid(c.lines[2].indexOf(QStringLiteral(" = ")) + 3));
        EXPECT_EQ(o->Text2->Text(), c.lines[3].mid(c.lines[3].indexOf(QStringLiteral(" = ")) + 3));
        const QStringList first = pf::Build_Parameter_File().Lines;
        const int at = int(first.indexOf(QStringLiteral("Custom Graph Width = ") +
                                         c.lines[0].mid(QStringLiteral("Custom Graph Width = ").size())));
        ASSERT_GE(at, 0) << first.filter(QStringLiteral("Custom G")).join(" | ").toStdString();
        EXPECT_EQ(first.mid(at, 4), c.lines);
        ASSERT_FALSE(rt::Write_Lines_Whole(Path("options.prm"), first).has_value());
        Reset_Program();
        M().Show();
        rt::Script().Start();
        ASSERT_EQ(pf::Read_Parameter_File(Path("options.prm")), pf::Read_End::Completed);
        o = Find_Graph_Options();
        ASSERT_NE(o, nullptr);
        const auto figure = [](const QString& line) { return line.mid(line.indexOf(QStringLiteral(" = ")) + 3); };
        EXPECT_EQ(o->Text6->Text(), figure(c.lines[0]));
        EXPECT_EQ(o->Text7->Text(), figure(c.lines[1]));
        EXPECT_EQ(o->Text3->Text(), figure(c.lines[2]));
        EXPECT_EQ(o->Text2->Text(), figure(c.lines[3]));
        EXPECT_EQ(Shared.Grid_Lines_X, figure(c.lines[2]).toInt());
        EXPECT_EQ(Shared.Grid_Lines_Y, figure(c.lines[3]).toInt());
        // The next save writes the same four lines.
        const QStringList again = pf::Build_Parameter_File().Lines;
        const int again_at = int(again.indexOf(c.lines[0]));
        ASSERT_GE(again_at, 0);
        EXPECT_EQ(again.mid(again_at, 4), c.lines);
    }
}

// What "E N T E R" of the custom size makes of its boxes is its own fixed point,
// so a file that holds it reads back as written whatever the boxes held before.
TEST(Graph_Size_Correction, TheCorrectedSizeIsItsOwnFixedPoint) {
    for (double w = -1; w <= 70; w += 0.5)
        for (double h = -1; h <= 500; h += 1.5) {
            const Graph_Size_Figures f = Corrected_Graph_Size(w, h);
            const Graph_Size_Figures again = Corrected_Graph_Size(f.Width, f.Height);
            ASSERT_EQ(again.Width, f.Width) << w << " x " << h;
            ASSERT_EQ(again.Height, f.Height) << w << " x " << h;
            ASSERT_GE(f.Width, 4);
            ASSERT_LE(f.Width, 64);
            ASSERT_GE(f.Height, 4);
            ASSERT_LE(f.Height, 64);
        }
    for (double n : {-5.0, 0.0, 0.5, 1.0, 7.0, 400.0, 401.0}) EXPECT_EQ(Corrected_Grid_Count(Corrected_Grid_Count(n)), Corrected_Grid_Count(n));
    EXPECT_EQ(Corrected_Grid_Count(std::nullopt), 400);
}

// The company file's five lines, each box at the most it holds (32,767
// characters): far inside its reader's bounds, written and read back whole.
TEST_F(Writer_Bounds, TheLargestCompanyFileReadsBackWhole) {
    M();
    const auto boxes = Company_Panel_Of(M()).Boxes;
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->Set_Text(QString(40000, QChar(u'a' + int(i))));
    for (rt::TextBox* b : boxes) ASSERT_EQ(b->Text().size(), 32767);
    rt::Script().Answer(Path("big.dcn"));
    Save_Co_Name_Click();
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    const Company_File_Read r = Read_Company_File(files::Open_File(Path("big.dcn"), Company_File_Most_Bytes,
                                                                   QStringLiteral("a Company File"))
                                                      .Lines());
    ASSERT_FALSE(r.Stop.has_value());
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(r.Texts[i].value_or(QString()), boxes[i]->Text()) << i;
}

// The flow table at its most, 16 points a side: exported and read back whole.
TEST_F(Writer_Bounds, TheFullFlowTableExportsAndReadsBackWhole) {
    Form4& w = rt::the<Form4>();
    w.Text70->Set_Text(QStringLiteral("28"));
    for (int row = 0; row < airflow::Flow_Rows; ++row) {
        const int k = row % airflow::Flow_Side_Rows + 1;
        w.Tables().Text48[size_t(row)]->Set_Text(QString::number(0.05 * k));
        w.Tables().Text49[size_t(row)]->Set_Text(QString::number(row < airflow::Flow_Side_Rows ? 20 * k : 15 * k));
    }
    rt::Script().Answer(Path("full.dfw"));
    rt::Control<rt::CommandButton>(&w, QStringLiteral("Export_Flow_Data"))->Press();
    const QByteArray bytes = rt::Read_File(Path("full.dfw")).value_or(QByteArray());
    const airflow::Flow_Read_Result r = airflow::Read_Flow_File(bytes, Path("full.dfw"));
    ASSERT_EQ(r.Result, airflow::Flow_Read_Result::Outcome::Read);
    ASSERT_EQ(r.Data.Intake.size(), size_t(airflow::Flow_Side_Rows));
    ASSERT_EQ(r.Data.Exhaust.size(), size_t(airflow::Flow_Side_Rows));
    for (int k = 0; k < airflow::Flow_Side_Rows; ++k) {
        EXPECT_NEAR(r.Data.Intake[size_t(k)].Lift, 0.05 * (k + 1), 1e-7) << k;
        EXPECT_NEAR(r.Data.Intake[size_t(k)].Flow, 20.0 * (k + 1), 1e-7) << k;
        EXPECT_NEAR(r.Data.Exhaust[size_t(k)].Flow, 15.0 * (k + 1), 1e-7) << k;
    }
}

// The dyno-log converter's graph file is read by the grapher, up to 2 MB: a log
// whose figures are long enough to pass that is refused before a byte is written,
// saying which bound.
TEST_F(Writer_Bounds, AConvertedGraphFilePastTheGraphersBoundIsRefused) {
    M().Show();
    Run_Menu_Command(QStringLiteral("CheckTORVEL"));
    rt::Control<rt::TextBox>(&M(), QStringLiteral("Text13"))->Set_Text(QStringLiteral("1"));
    rt::Control<rt::TextBox>(&M(), QStringLiteral("Text12"))->Set_Text(QStringLiteral("2"));
    rt::Control<rt::TextBox>(&M(), QStringLiteral("Text11"))->Set_Text(QStringLiteral(","));
    QByteArray log;
    const QByteArray digits(400, '1');
    for (int i = 0; i < 3000; ++i) log += QByteArray::number(2000 + i) + "." + digits + ",310." + digits + "\r\n";
    ASSERT_LT(log.size(), files::Other_Program_File_Most_Bytes);
    ASSERT_FALSE(rt::Write_File_Whole(Path("long.csv"), log).has_value());
    rt::Script().Answer(Path("long.csv"));
    rt::Script().Answer(int(rt::vbOK));
    rt::Script().Answer(Path("graph.prm"));
    rt::Control<rt::CommandButton>(&M(), QStringLiteral("Command6"))->Press();
    const QStringList messages = rt::Script().Messages();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Parameter File has Not been Saved\r\n\r\n") +
                                           rt::Not_Written_Text(Path("graph.prm"), QStringLiteral("The File would hold "))))
        << messages.last().toStdString();
    EXPECT_TRUE(messages.last().endsWith(QStringLiteral(" Bytes -- a Graph File is Read only up to 2,097,152 Bytes")))
        << messages.last().toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path("graph.prm")));
}

}  // namespace every_writer
}  // namespace
