// Files from other programs, and the program's own, through the converters of the
// "Tools" menu and the readers of the windows: no record is made of a line that
// holds no digits, what a converter skips is said once, every reader stops at the
// first record past its bound (or refuses a file larger than any of its kind
// before reading it), and a reversed graph file plots inside its limits.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QLatin1Char>
#include <QLatin1String>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <Qt>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "cam/cam_card.h"
#include "cam/camshaft_window.h"
#include "cam/lift_profile.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "grapher/graph_command_file.h"
#include "grapher/grapher_window.h"
#include "paramfile/param_file.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "test_support.h"
#include "tools/file_tools/cam_lift_convert.h"
#include "tools/file_tools/dyno_log.h"
#include "vehicle/dyno_sheet.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace files_from_other_programs {

// ------------------------------------------------------------------ the files

bool Has_Digit(const QString& s) {
    for (const QChar c : s)
        if (c.isDigit()) return true;
    return false;
}

// Whether a line a tool made is a record of which a field holds no digit: the
// fields of an acceleration record, of a point line, of an "x = " or "y = " line.
bool Record_Without_Digits(const QString& line) {
    QStringList fields;
    if (line.startsWith(QLatin1String("Acceleration = ")) || line.startsWith(QLatin1String("Accelerat HP = ")))
        fields = line.mid(15).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    else if (line.startsWith(QLatin1String("line to = "), Qt::CaseInsensitive))
        fields = line.mid(10).split(QLatin1Char(','));
    else if (line.startsWith(QLatin1String("line = "), Qt::CaseInsensitive))
        fields = line.mid(7).split(QLatin1Char(','));
    else if (line.startsWith(QLatin1String("x = "), Qt::CaseInsensitive) ||
             line.startsWith(QLatin1String("y = "), Qt::CaseInsensitive))
        fields = QStringList{line.mid(4)};
    else
        return false;
    if (fields.isEmpty()) return true;
    for (const QString& f : fields)
        if (!Has_Digit(f)) return true;
    return false;
}

QString Write(const QString& path, const QByteArray& bytes) {
    EXPECT_FALSE(rt::Write_File_Whole(path, bytes)) << path.toStdString();
    return path;
}
QString Write(const QString& path, const QStringList& lines) {
    EXPECT_FALSE(rt::Write_Lines_Whole(path, lines)) << path.toStdString();
    return path;
}
// A file of that many bytes that holds nothing: made at once, none of it written.
QString Sized(const QString& path, qint64 bytes) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_TRUE(f.resize(bytes));
    return path;
}

// The files a converter is given: the program's own outputs and files of no data.
enum class Input { Dyno_Sheet, Parameter_File, Lift_File, Graph_File, Blank_Lines, Binary, Header_Only };

const char* Input_Name(Input i) {
    switch (i) {
    case Input::Dyno_Sheet: return "DynoSheet";
    case Input::Parameter_File: return "ParameterFile";
    case Input::Lift_File: return "LiftFile";
    case Input::Graph_File: return "GraphFile";
    case Input::Blank_Lines: return "BlankLines";
    case Input::Binary: return "Binary";
    case Input::Header_Only: return "HeaderOnly";
    }
    return "";
}

// Writes the input into the folder; its file name ends as such a file's does.
QString Make_Input(Input which, const QDir& dir, const QString& program_folder) {
    switch (which) {
    case Input::Dyno_Sheet: {
        // The acceleration window's dyno sheet with fuel, BSFC and A/F, saved by its
        // report box as the "." key saves it.
        std::vector<double> rpm{3000, 4000, 5000}, torque{380, 400, 390}, fuel{120, 150, 170}, bsfc{0.5, 0.5, 0.52},
            af{12.8, 12.6, 12.5}, scfm(3, 0.0);
        Dyno_Table t{rpm.data(), torque.data(), fuel.data(), bsfc.data(), af.data(), scfm.data(), 3};
        Dyno_Inputs in;
        in.Cubic_Inches = 350;
        in.Baro = 29.92;
        in.Vapor = 0.45;
        in.Temperature = 77;
        in.Report_Header = Shared.Report_Header;
        Dyno_Row_Values carried;
        QString report = Build_Dyno_Sheet(t, in, carried).Report;
        const QString path = dir.filePath(QStringLiteral("dyno_sheet.txt"));
        rt::Script().Start();
        rt::Script().Answer(path);
        Report_Box_Setup setup;
        setup.Form_Name = QStringLiteral("Form13");
        EXPECT_TRUE(Save_Report_Text(setup, report));
        rt::Script().Start();
        return path;
    }
    case Input::Parameter_File: {
        // The default parameter file that the program's own writer wrote beside it.
        const QString path = dir.filePath(QStringLiteral("program.prm"));
        const std::optional<QByteArray> bytes = rt::Read_File(QDir(program_folder).filePath(pf::Default_File_Name));
        EXPECT_TRUE(bytes && bytes->contains("Bore = "));
        return Write(path, bytes.value_or(QByteArray()));
    }
    case Input::Lift_File:
        return Write(dir.filePath(QStringLiteral("lobe.cmm")),
                     file_tools::Step2_Cam_Lift_Lines({QStringLiteral(";  Test lobe")}, {0, 0.1, 0.3, 0.1, 0},
                                                      std::vector<double>{0, 0.2, 0}));
    case Input::Graph_File: {
        file_tools::Dyno_Log_Options o;
        o.Convert_Mode = file_tools::Mode_Graph;
        o.Record_Prefix = QStringLiteral("Line To = ");
        o.Output_Separator = QStringLiteral(",");
        const file_tools::Dyno_Log_Read r = file_tools::Convert_Dyno_Log({"2000,300", "2500,320", "3000,310"}, o);
        return Write(dir.filePath(QStringLiteral("curve.prm")),
                     file_tools::Dyno_Log_File(o, r, QStringLiteral("color = red")).Lines);
    }
    case Input::Blank_Lines: {
        QByteArray b;
        for (int i = 0; i < 2000; ++i) b += "\r\n";
        return Write(dir.filePath(QStringLiteral("blank.txt")), b);
    }
    case Input::Binary: {
        // 64 KB of bytes of every value, the same for every run.
        QByteArray b(64 * 1024, Qt::Uninitialized);
        quint32 x = 12345;
        for (char& c : b) {
            x = x * 1103515245u + 12345u;
            c = char(x >> 23);
        }
        return Write(dir.filePath(QStringLiteral("binary.bin")), b);
    }
    case Input::Header_Only:
        return Write(dir.filePath(QStringLiteral("header.csv")),
                     QStringList{"Dyno Run 12", "RPM,Torque,HP,FuelA,FuelB,BSFC,AFR",
                                 "       STPPwr  STPTrq   BMEP     Fuel   BSFC", "  RPM   Horse   lb-ft    PSI_",
                                 "RPM  HP  TQ"});
    }
    return QString();
}

// ------------------------------------------------------------------ the converters

enum class Tool { Graph, Torque, HP, Sheet, Sheet_AB, Sheet_AFR, Lift_Change, S96, Axis, Dyno_File, Cam_Doctor };

struct Tool_Info {
    Tool tool;
    const char* name;
    const char* item;  // the menu item
    int before_save;   // the messages a read that goes well shows before the save dialog
};
const Tool_Info Tools[] = {
    {Tool::Graph, "Graph", "CheckTORVEL", 1},          {Tool::Torque, "Torque", "CheckT", 1},
    {Tool::HP, "HP", "CheckH", 1},                     {Tool::Sheet, "Sheet", "CheckT_All", 1},
    {Tool::Sheet_AB, "SheetAB", "CheckT_All_AB", 1},   {Tool::Sheet_AFR, "SheetAFR", "CheckT_All_AFR", 1},
    {Tool::Lift_Change, "LiftChange", "CMM_Inches_MM", 1}, {Tool::S96, "S96", "S96_File", 2},
    {Tool::Axis, "Axis", "CheckAxis", 1},              {Tool::Dyno_File, "DynoFile", "CheckCQU", 1},
    {Tool::Cam_Doctor, "CamDoctor", "Cx_File", 1},
};

bool Delimited(Tool t) { return t <= Tool::Sheet_AFR; }

struct Converter_Case {
    Tool_Info tool;
    Input input;
};
void PrintTo(const Converter_Case& c, std::ostream* os) { *os << c.tool.name << "_" << Input_Name(c.input); }

class Converter_Over_A_File : public Fresh_Program_In_Empty_Folder,
                              public ::testing::WithParamInterface<Converter_Case> {
protected:
    Main& m() { return rt::the<Main>(); }
    rt::TextBox* box(const char* name) { return rt::Control<rt::TextBox>(&m(), QString::fromLatin1(name)); }
    QStringList messages() const { return rt::Script().Messages(); }
};

// Each converter over each file: it makes no record of a line without digits,
// shows a few messages whatever the file holds (never one a line), and what it
// writes reads back.
TEST_P(Converter_Over_A_File, MakesNoRecordWithoutDigitsAndSaysWhatItSkipsOnce) {
    const Converter_Case c = GetParam();
    const QDir folder(dir.path());
    const QString in = Make_Input(c.input, folder, saved_path);
    const QString out = folder.filePath(QStringLiteral("out.prm"));
    m().Show();
    m().Converted_Records = QStringList{"kept"};
    rt::Script().Start();
    if (Delimited(c.tool.tool)) {
        ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(c.tool.item)));
        // X and Y from the first two fields, a blank between fields (as a dyno
        // sheet's columns are); the dyno-sheet items take fuel, BSFC and A/F from
        // the next ones.
        const std::vector<std::pair<const char*, const char*>> fields = {
            {"Text13", "1"}, {"Text12", "2"}, {"Text11", " "}, {"Text15", "4"},
            {"Text16", "5"}, {"Text17", "6"}, {"Text19", "4"}, {"Text20", "6"}};
        for (const auto& [name, text] : fields) box(name)->Set_Text(QString::fromLatin1(text));
    }
    rt::Script().Answer(in);
    for (int i = 0; i < c.tool.before_save; ++i) rt::Script().Answer(int(rt::vbOK));
    if (c.tool.tool == Tool::S96) rt::Script().Answer(QString());  // no exhaust file
    rt::Script().Answer(out);
    if (Delimited(c.tool.tool)) rt::Control<rt::CommandButton>(&m(), QStringLiteral("Command6"))->Press();
    else ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(c.tool.item)));

    // A few messages, none of them one of a line skipped.
    EXPECT_LE(messages().size(), 3) << messages().join(" | ").toStdString();
    for (const QString& msg : messages()) EXPECT_FALSE(msg.startsWith("Record Skipped")) << msg.toStdString();
    // No record of a line without digits, kept or written.
    for (const QString& r : m().Converted_Records) EXPECT_FALSE(Record_Without_Digits(r)) << r.toStdString();
    const std::optional<QStringList> written = rt::Read_Lines(out);
    if (written) {
        for (const QString& l : *written) EXPECT_FALSE(Record_Without_Digits(l)) << l.toStdString();
    }

    if (Delimited(c.tool.tool)) {
        // The read message says how many lines were skipped, once, and names the first.
        EXPECT_TRUE(messages()[0].contains(" Records Skipped")) << messages()[0].toStdString();
        EXPECT_EQ(messages().filter(" Records Skipped").size(), 1);
        const bool no_data = c.input == Input::Blank_Lines || c.input == Input::Header_Only ||
                             c.input == Input::Parameter_File || c.input == Input::Lift_File ||
                             c.input == Input::Graph_File || c.input == Input::Binary;
        if (no_data) {
            // A file of which no record is made says so in its one message, asks for
            // no file to write and writes none; the records of the last tool stay.
            ASSERT_EQ(messages().size(), 1) << messages().join(" | ").toStdString();
            EXPECT_EQ(m().Converted_Records, QStringList{"kept"});
            EXPECT_TRUE(messages()[0].startsWith("0 Records Read -- ")) << messages()[0].toStdString();
            EXPECT_TRUE(messages()[0].contains(" -- the First: Line 1")) << messages()[0].toStdString();
            EXPECT_TRUE(messages()[0].endsWith("\r\n\r\nNo Data Found in the File -- No File is Written"))
                << messages()[0].toStdString();
            EXPECT_FALSE(written);
            EXPECT_EQ(rt::Script().shown.size(), size_t(1 + messages().size()));  // the open dialog and the message
            return;
        }
        ASSERT_EQ(messages().size(), 2) << messages().join(" | ").toStdString();
        if (c.input == Input::Dyno_Sheet) {
            // The sheet's rows become records; its headings do not (the sheet holds
            // no figure 0, which a heading read as numbers would give).
            EXPECT_FALSE(m().Converted_Records.isEmpty());
            for (const QString& r : m().Converted_Records) {
                const QString values = r.mid(r.indexOf(QLatin1Char('=')) + 1);
                for (const QString& f : values.split(QRegularExpression("[ ,]"), Qt::SkipEmptyParts))
                    EXPECT_NE(f, "0") << r.toStdString();
            }
        }
        ASSERT_TRUE(written);
        if (c.tool.tool == Tool::Graph) {
            for (const QString& l : *written) {
                const Graph_Op op = Parse_Graph_Command(l, Read_New_Graph).Op;
                EXPECT_TRUE(op != Graph_Op::Invalid && op != Graph_Op::Bad_Number) << l.toStdString();
            }
        } else {
            // The parameter file reads back with no message.
            rt::Script().Start();
            const pf::Read_End end = pf::Read_Parameter_Lines(*written);
            EXPECT_TRUE(end == pf::Read_End::Completed || end == pf::Read_End::No_Parameters);
            EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join(" | ").toStdString();
        }
    }
}

std::vector<Converter_Case> Converter_Cases() {
    std::vector<Converter_Case> v;
    for (const Tool_Info& t : Tools)
        for (Input i : {Input::Dyno_Sheet, Input::Parameter_File, Input::Lift_File, Input::Graph_File,
                        Input::Blank_Lines, Input::Binary, Input::Header_Only})
            v.push_back({t, i});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Tools, Converter_Over_A_File, ::testing::ValuesIn(Converter_Cases()),
                         [](const ::testing::TestParamInfo<Converter_Case>& i) {
                             return std::string(i.param.tool.name) + "_" + Input_Name(i.param.input);
                         });

// ------------------------------------------------------------------ the readers at their bounds

enum class Reader {
    Log_Graph, Log_Torque, Dyno_File, Lift_Change, S96, Axis, Param_Read, Grapher, Lift_Read, Cam_Card, Flow
};
// The file: one record past the bound, ten times the bound, or larger than any
// file of its kind.
enum class Size { Bound_Plus_One, Ten_Times, Too_Large };

struct Reader_Info {
    Reader reader;
    const char* name;
    int bound;         // the records it takes
    qint64 most;       // the bytes of the largest file it reads
    const char* file;  // the file's name
    const char* kind;  // what its too-large message calls it
};
const Reader_Info Readers[] = {
    {Reader::Log_Graph, "LogGraph", 7202, 8 << 20, "log.csv", "a Dyno Log"},
    {Reader::Log_Torque, "LogTorque", 961, 8 << 20, "log.csv", "a Dyno Log"},
    {Reader::Dyno_File, "DynoFile", 961, 8 << 20, "run.dyn", "a Dyno File"},
    {Reader::Lift_Change, "LiftChange", 3601, 2 << 20, "lobe.cmm", "a Cam Lift File"},
    {Reader::S96, "S96", 3599, 2 << 20, "lobe.s96", "an S96 File"},
    {Reader::Axis, "AxisSwap", 7202, 2 << 20, "curve.prm", "a Graph File"},
    {Reader::Param_Read, "FileRead", 32767, 16 << 20, "big.prm", "a Parameter File"},
    {Reader::Grapher, "GrapherRead", 7202, 2 << 20, "curve.txt", "a Graph File"},
    {Reader::Lift_Read, "CamLiftRead", 3601, 2 << 20, "lobe.cmm", "a Lift File"},
    {Reader::Cam_Card, "CamCardRead", 100, 2 << 20, "card.cqu", "a Cam File"},
    {Reader::Flow, "FlowBenchRead", 16, 2 << 20, "flow.dfw", "a Flow File"},
};

// A file of `n` records for the reader (the bound is on its records, not its lines).
QByteArray Records_File(Reader r, int n) {
    QByteArray b;
    auto line = [&b](const QByteArray& l) { b += l + "\r\n"; };
    auto number = [](long v) { return QByteArray::number(qlonglong(v)); };
    switch (r) {
    case Reader::Log_Graph:
    case Reader::Log_Torque:
        line("RPM,Torque");
        for (int i = 0; i < n; ++i) line(number(1000 + (r == Reader::Log_Graph ? 1 : 10) * long(i)) + ",300");
        break;
    case Reader::Dyno_File:
        line("19");
        for (int i = 0; i < n; ++i) line(number(1000 + 10 * long(i)) + "  1  300");
        break;
    case Reader::Lift_Change:
    case Reader::Lift_Read:
        line("every x degrees = 2");
        line("intake");
        for (int i = 0; i < n; ++i) line("0.1");
        break;
    case Reader::S96:
        for (int i = 0; i < n; ++i) line("0.1");
        break;
    case Reader::Axis:
        line("xlow = 0");
        for (int i = 1; i <= n; ++i) line("Line To = " + number(i) + ",300");
        break;
    case Reader::Param_Read:
        line("bore = 5");
        for (int i = 1; i < n; ++i) line(";");
        break;
    case Reader::Grapher:
        for (const char* l : {"xlow = 0", "xhigh = 80000", "ylow = 0", "yhigh = 600"}) line(l);
        for (int i = 1; i <= n; ++i) line("line to = " + number(i) + ",300");
        break;
    case Reader::Cam_Card:
        // A CamQuest card read on to its 0.050 block: a timing block is eleven lines.
        line("Roller");
        for (int i = 0; i < n; ++i)
            for (const char* l : {"0.500-L", "", "", "", " 0.5", " 0.5", "", " 20", " 50", " 50", " 20"}) line(l);
        break;
    case Reader::Flow:
        // A DFW file whose counts say n points a side.
        for (const QByteArray& l : {QByteArray("5.00"), QByteArray("Title"), QByteArray("0"), number(n), number(n)})
            line(l);
        for (int i = 0; i < 2 * n + 4; ++i) line("1 0.1");
        break;
    }
    return b;
}

struct Reader_Case {
    Reader_Info reader;
    Size size;
};

class Reader_At_Its_Bound : public Fresh_Program_In_Empty_Folder, public ::testing::WithParamInterface<Reader_Case> {
protected:
    Main& m() { return rt::the<Main>(); }
    QStringList messages() const { return rt::Script().Messages(); }
};

// Every reader at one record past its bound and at ten times it stops at the
// first record past it, keeps what it takes (a converter the records before it, a
// window's reader nothing at all) and says so once; a file larger than any of its
// kind is refused before it is read.
TEST_P(Reader_At_Its_Bound, StopsAtTheFirstRecordPastItOrRefusesTheFile) {
    const Reader_Case c = GetParam();
    const Reader r = c.reader.reader;
    const QString path = dir.filePath(QString::fromLatin1(c.reader.file));
    const qint64 too_large = c.reader.most + 1000;
    if (c.size == Size::Too_Large) Sized(path, too_large);
    else Write(path, Records_File(r, c.size == Size::Ten_Times ? 10 * c.reader.bound : c.reader.bound + 1));
    const QString refused = path + Shared.CR_LF + QStringLiteral("The File holds ") + Fmt_Thousands(double(too_large)) +
                            QStringLiteral(" Bytes -- ") + QString::fromLatin1(c.reader.kind) +
                            QStringLiteral(" is Read only up to ") + Fmt_Thousands(double(c.reader.most)) +
                            QStringLiteral(" Bytes");
    const bool big = c.size == Size::Too_Large;
    const QString out = dir.filePath(QStringLiteral("out.prm"));
    m().Converted_Records = QStringList{"kept"};
    rt::Script().Start();

    switch (r) {
    case Reader::Log_Graph:
    case Reader::Log_Torque: {
        m().Show();
        ASSERT_TRUE(Run_Menu_Command(r == Reader::Log_Graph ? "CheckTORVEL" : "CheckT"));
        rt::Control<rt::TextBox>(&m(), "Text13")->Set_Text("1");
        rt::Control<rt::TextBox>(&m(), "Text12")->Set_Text("2");
        rt::Control<rt::TextBox>(&m(), "Text11")->Set_Text(",");
        rt::Script().Answer(path);
        rt::Script().Answer(int(rt::vbOK));
        rt::Script().Answer(out);
        rt::Control<rt::CommandButton>(&m(), "Command6")->Press();
        if (big) {
            EXPECT_EQ(messages(), (QStringList{"Problem Reading File -- May Not have all needed Information\r\n\r\n" +
                                                   refused,
                                               "0 Records Read"}));
            EXPECT_EQ(m().Converted_Records, QStringList{"kept"});
            break;
        }
        const QString read = QStringLiteral(" Records Read -- 1 Records Skipped -- the First: Line 1: RPM,Torque\r\n\r\n");
        if (r == Reader::Log_Graph)
            EXPECT_EQ(messages(), (QStringList{"7,203" + read + "More than 7,202 Records -- Only the first 7,202 Records "
                                                                "are Kept -- Reading Stopped at Line 7204: 8202,300",
                                               "7,210 Records Written"}));
        else
            EXPECT_EQ(messages(), (QStringList{"962" + read + "More than 961 Rows for the Acceleration Table -- Only the "
                                                              "first 961 Records are Kept -- Reading Stopped at Line 963: "
                                                              "10610,300",
                                               "961 Records Written"}));
        EXPECT_EQ(m().Converted_Records.size(), c.reader.bound);
        break;
    }
    case Reader::Dyno_File:
        rt::Script().Answer(path);
        rt::Script().Answer(int(rt::vbOK));
        rt::Script().Answer(out);
        ASSERT_TRUE(Run_Menu_Command("CheckCQU"));
        if (big) {
            EXPECT_EQ(messages(), QStringList{"Problem Reading DYN / CQU File -- May Not have all needed "
                                              "Information\r\n\r\n" + refused});
            EXPECT_EQ(m().Converted_Records, QStringList{"kept"});
            break;
        }
        EXPECT_EQ(messages(), (QStringList{"962 Records Read\r\n\r\nMore than 961 Rows for the Acceleration Table -- "
                                           "Only the first 961 Records are Kept -- Reading Stopped at Line 963: 10610  1  "
                                           "300",
                                           "961 Records Written"}));
        EXPECT_EQ(m().Converted_Records.size(), 961);
        EXPECT_EQ(rt::Read_Lines(out).value_or(QStringList()).size(), 961);
        break;
    case Reader::Lift_Change:
        rt::Script().Answer(path);
        ASSERT_TRUE(Run_Menu_Command("CMM_Inches_MM"));
        EXPECT_EQ(messages(), QStringList{"CMM File has NOT been Opened\r\n\r\n" +
                                          (big ? refused
                                               : QStringLiteral("Line 3604: 0.1\r\nMore than 3,601 Lift Values in a List"))});
        EXPECT_EQ(m().Converted_Records, QStringList{"kept"});
        break;
    case Reader::S96:
        rt::Script().Answer(path);
        ASSERT_TRUE(Run_Menu_Command("S96_File"));
        EXPECT_EQ(messages(), QStringList{"Input Lift S96 File has Not been Read -- Nothing Saved\r\n\r\n" +
                                          (big ? refused : QStringLiteral("Line 3600: 0.1\r\nMore than 3,599 Lift Values"))});
        break;
    case Reader::Axis:
        rt::Script().Answer(path);
        ASSERT_TRUE(Run_Menu_Command("CheckAxis"));
        if (big)
            EXPECT_EQ(messages(), (QStringList{"Problem Reading PRM File\r\n\r\n" + refused, "0 Records Read"}));
        else
            EXPECT_EQ(messages(), (QStringList{"Problem Reading PRM File\r\n\r\nLine 7204: Line To = 7203,300\r\nMore "
                                               "than 7,202 Points -- the Grapher Reads a Graph File of at most 7,202",
                                               "7,203 Records Read"}));
        EXPECT_EQ(m().Converted_Records, QStringList{"kept"});
        EXPECT_EQ(rt::Script().shown.size(), size_t(1 + messages().size()));  // no save dialog
        break;
    case Reader::Param_Read: {
        const double bore = Shared.Bore;
        rt::Script().Answer(path);
        pf::Read_Click();
        if (big)
            EXPECT_EQ(messages(), QStringList{"Parameter File has Not been Read\r\n\r\n" + refused});
        else
            EXPECT_EQ(messages(), (QStringList{"Invalid Input Record # - 32,767   Data --> ;\r\n\r\nMore than 32,767 "
                                               "Records -- a Parameter File is Read with at most 32,767",
                                               "Parameter File has Not been Read\r\n\r\nNothing has been changed. The "
                                               "file stopped at Record # - 32,767   Data --> ;"}));
        EXPECT_EQ(Shared.Bore, bore);  // nothing of the file is set
        break;
    }
    case Reader::Grapher: {
        Form8& g = rt::the<Form8>();
        g.Resize_Plot(600, 600, std::nullopt);
        Shared.Graph_Width = 600;
        Shared.Graph_Height = 600;
        Shared.Graph_XLow = 0;
        Shared.Graph_XHigh = 10;
        Shared.Graph_File_Name = QStringLiteral("shown.txt");
        rt::Script().Answer(path);
        g.Read->Press();
        EXPECT_EQ(messages(), QStringList{big ? "Graph File has Not been Read\r\n\r\n" + refused
                                              : QStringLiteral("Graph File Line 7207: More than 7,202 Points -- a Graph "
                                                               "File is Read with at most 7,202 -- the previous Graph is "
                                                               "kept")});
        // The graph shown before stays, and so does its file.
        EXPECT_EQ(Shared.Graph_XHigh, 10);
        EXPECT_EQ(Shared.Graph_File_Name, "shown.txt");
        break;
    }
    case Reader::Lift_Read:
        rt::Script().Answer(path);
        EXPECT_FALSE(Read_Cam_Lift_File());
        if (big)
            EXPECT_EQ(messages(), QStringList{"Problem Reading Lift File -- May Not have all needed Information\r\n\r\n" +
                                              refused});
        else
            EXPECT_EQ(messages(), (QStringList{"Problem Reading Lift File -- May Not have all needed "
                                               "Information\r\n\r\nLine 3604: 0.1\r\nMore than 3,601 Lift Values in a "
                                               "List",
                                               "3,604 Records Read"}));
        EXPECT_EQ(cam::Lift_Store(), cam::Lift_Profile());
        break;
    case Reader::Cam_Card: {
        Form2& w = rt::the<Form2>();
        w.Check2->Set_Value(1);  // on to the 0.050 block
        const QString events = w.Text1->Text();
        rt::Script().Start();
        rt::Script().Answer(path);
        w.Read->Press();
        if (big)
            EXPECT_EQ(messages(), QStringList{"Problem Reading Cam File -- May Not have all needed Information\r\n\r\n" +
                                              refused});
        else
            EXPECT_EQ(messages(), (QStringList{"Problem Reading Cam File -- May Not have all needed "
                                               "Information\r\n\r\nLine 1102: 0.500-L\r\nMore than 100 Timing Blocks",
                                               "1,102 Records Read"}));
        EXPECT_EQ(w.Text1->Text(), events);
        break;
    }
    case Reader::Flow: {
        Form4& w = rt::the<Form4>();
        const QString dia = w.Text42->Text();
        rt::Script().Start();
        rt::Script().Answer(path);
        w.Read->Press();
        if (big)
            EXPECT_EQ(messages(), QStringList{"Problem Reading Flow File -- May Not have all needed Information\r\n\r\n" +
                                              refused});
        else
            EXPECT_EQ(messages(),
                      (QStringList{"Problem Reading Flow File -- May Not have all needed Information\r\n\r\nLine 4: " +
                                       QString::number(c.size == Size::Ten_Times ? 160 : 17) +
                                       "\r\nMore than 16 Points a Side",
                                   "4 Records Read"}));
        EXPECT_EQ(w.Text42->Text(), dia);
        break;
    }
    }
}

std::vector<Reader_Case> Reader_Cases() {
    std::vector<Reader_Case> v;
    for (const Reader_Info& r : Readers)
        for (Size s : {Size::Bound_Plus_One, Size::Ten_Times, Size::Too_Large}) v.push_back({r, s});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Readers, Reader_At_Its_Bound, ::testing::ValuesIn(Reader_Cases()),
                         [](const ::testing::TestParamInfo<Reader_Case>& i) {
                             const char* size = i.param.size == Size::Bound_Plus_One ? "BoundPlusOne"
                                                : i.param.size == Size::Ten_Times    ? "TenTimes"
                                                                                     : "TooLarge";
                             return std::string(i.param.reader.name) + "_" + size;
                         });

// ------------------------------------------------------------------ Reverse Axis

class Reverse_Axis : public Fresh_Program_In_Empty_Folder {};

// Every point of a reversed file lies inside the reversed file's limits. The x of
// a "y = " line is the "x = " line before it (the swap writes them in pairs).
void Expect_Points_Inside_Limits(const QStringList& file) {
    double xlow = 0, xhigh = 0, ylow = 0, yhigh = 0, x = 0;
    auto inside = [&](double px, double py, const QString& l) {
        EXPECT_TRUE(px >= xlow && px <= xhigh && py >= ylow && py <= yhigh) << l.toStdString();
    };
    for (const QString& l : file) {
        const QString lower = l.toLower();
        const auto v = [&](int from) {
            QList<double> out;
            for (const QString& f : l.mid(from).split(QLatin1Char(','))) out << f.toDouble();
            return out;
        };
        if (lower.startsWith("xlow = ")) xlow = v(7)[0];
        else if (lower.startsWith("xhigh = ")) xhigh = v(8)[0];
        else if (lower.startsWith("ylow = ")) ylow = v(7)[0];
        else if (lower.startsWith("yhigh = ")) yhigh = v(8)[0];
        else if (lower.startsWith("x = ")) x = v(4)[0];
        else if (lower.startsWith("y = ")) inside(x, v(4)[0], l);
        else if (lower.startsWith("line to = ")) inside(v(10)[0], v(10)[1], l);
        else if (lower.startsWith("line = ")) {
            inside(v(7)[0], v(7)[1], l);
            inside(v(7)[2], v(7)[3], l);
        } else if (lower.startsWith("circle = ")) inside(v(9)[0], v(9)[1], l);
    }
}

TEST_F(Reverse_Axis, EveryKindOfPointLineTurnsAndTwiceGivesBackTheFile) {
    const QStringList file = {"; every kind of point line", "caption2 = RPM", "caption4 = Torque", "xlow = 0",
                              "xhigh = 8000", "ylow = 0", "yhigh = 600", "x = 1000", "y = 100", "X = 1500", "Y = 150",
                              "line to = 2000,200", "Line To = 3000,300", "line = 3000,300,4000,400",
                              "Line = 4000,400,5000,500", "circle = 5000,500,20", "x = 6000", "y = 550"};
    const QDir folder(dir.path());
    const QString original = Write(folder.filePath("curve.prm"), file);
    Expect_Points_Inside_Limits(file);
    rt::Script().Answer(original);
    rt::Script().Answer(int(rt::vbOK));
    rt::Script().Answer(folder.filePath("reversed.prm"));
    ASSERT_TRUE(Run_Menu_Command("CheckAxis"));
    EXPECT_EQ(rt::Script().Messages(), (QStringList{"18 Records Read", "18 Records Written"}));
    const QStringList reversed = rt::Read_Lines(folder.filePath("reversed.prm")).value_or(QStringList());
    EXPECT_EQ(reversed, (QStringList{"; every kind of point line", "caption4 = RPM", "caption2 = Torque", "ylow = 0",
                                     "yhigh = 8000", "xlow = 0", "xhigh = 600", "x = 100", "y = 1000", "X = 150",
                                     "Y = 1500", "line to = 200,2000", "Line To = 300,3000", "line = 300,3000,400,4000",
                                     "Line = 400,4000,500,5000", "circle = 500,5000,20", "x = 550", "y = 6000"}));
    Expect_Points_Inside_Limits(reversed);

    rt::Script().Start();
    rt::Script().Answer(folder.filePath("reversed.prm"));
    rt::Script().Answer(int(rt::vbOK));
    rt::Script().Answer(folder.filePath("back.prm"));
    ASSERT_TRUE(Run_Menu_Command("CheckAxis"));
    EXPECT_EQ(rt::Read_File(folder.filePath("back.prm")), rt::Read_File(original));
}

}  // namespace files_from_other_programs
}  // namespace
