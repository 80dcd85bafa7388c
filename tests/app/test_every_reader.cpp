// Every reader of the program, driven through the menu command or button of the
// window that reads it, over every kind of file other programs and people make: a
// byte-order mark at the start, a line much longer than any message quotes, a
// file past the reader's size bound, 5,000 junk lines, a junk line after good
// records, a file with nothing usable, and a read cancelled at its first question.
// Each read shows a few messages, none twice and none longer than its texts and a
// few quoted lines, and leaves what the program holds (values, boxes, tables,
// graph, file names) as it was unless it took the whole file.
//
// The dialogs are answered with the file to read only: every later question takes
// its Cancel (OK where it has none), and a save dialog is cancelled, so a
// converter that took a file shows its save dialog and one that did not shows none.
#include <QBuffer>
#include <QColor>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QLatin1String>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QRegularExpression>
#include <QStringLiteral>
#include <QtGlobal>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/company_panel.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "cam/cam_card.h"
#include "cam/camshaft_window.h"
#include "cam/lift_profile.h"
#include "catalogues/engine_selector_window.h"
#include "catalogues/engine_tables.h"
#include "common/company_info.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "airflow/flowbench/flow_files.h"
#include "grapher/graph_command_file.h"
#include "grapher/graph_options.h"
#include "grapher/grapher_window.h"
#include "grapher/picture_files.h"
#include "paramfile/param_file.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "test_support.h"
#include "tools/file_tools/tool_text.h"
#include "vehicle/et_window.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace every_reader {

const QByteArray BOM("\xEF\xBB\xBF");

QByteArray Lines(const QStringList& lines) {
    QByteArray b;
    for (const QString& l : lines) b += l.toLatin1() + "\r\n";
    return b;
}

QString Hash(const QImage& image) {
    if (image.isNull()) return QStringLiteral("no picture");
    const QByteArray bits(reinterpret_cast<const char*>(image.constBits()), qsizetype(image.sizeInBytes()));
    return QString::fromLatin1(QCryptographicHash::hash(bits, QCryptographicHash::Md5).toHex());
}

// A small picture, as the bytes of a BMP file.
QByteArray Picture_Bytes() {
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The save dialogs a read showed: a converter asks for the file to write only when
// it took the file it read.
int Save_Dialogs() {
    int n = 0;
    for (const rt::Shown_Dialog& d : rt::Script().shown) n += d.kind == rt::Shown_Dialog::Save;
    return n;
}

Main& M() { return rt::the<Main>(); }

// What the converters hold after a read: their records, the lift profile the Cam
// Doctor conversion reads, the RPM and torque a dyno file gives, and whether a file
// to write was asked for.
QString Converter_State() {
    const cam::Lift_Profile& p = cam::Lift_Store();
    return M().Converted_Records.join(QLatin1Char('|')) + QStringLiteral(" # ") +
           QString::number(p.Intake_Lift_Count) + QLatin1Char(' ') + QString::number(p.Intake_Lift_Profile.At(1)) +
           QLatin1Char(' ') + p.Cam_File_Header + QStringLiteral(" # ") + QString::number(Shared.RPM) +
           QLatin1Char(' ') + QString::number(Shared.Torque) + QStringLiteral(" # saves ") +
           QString::number(Save_Dialogs());
}

// A converter's panel, set for comma-separated RPM and torque.
void Show_Converter(const char* item) {
    M().Show();
    Run_Menu_Command(QString::fromLatin1(item));
    rt::Control<rt::TextBox>(&M(), QStringLiteral("Text13"))->Set_Text(QStringLiteral("1"));
    rt::Control<rt::TextBox>(&M(), QStringLiteral("Text12"))->Set_Text(QStringLiteral("2"));
    rt::Control<rt::TextBox>(&M(), QStringLiteral("Text11"))->Set_Text(QStringLiteral(","));
}

// What a read of each kind of file does to what the program holds.
enum class Outcome {
    Taken,  // it holds what a read of the good file gives
    Kept,   // it holds what it held before
    Own,    // the reader's own (a row the list shows, a line the copy keeps): only the messages are checked
    None,   // the kind does not apply to the reader
};

enum class Kind {
    Byte_Order_Mark,
    Long_Line,
    Too_Large,
    Junk_5000,
    Junk_After,
    Nothing_Usable,
    Cancelled,
    Key_Repeated,       // a line of the good file 1,000 times over: it reads as the line once
    Row_100KB,          // the first line of the good file followed by 100,000 blanks
    Pipe,               // a named pipe of that name, with no writer
    Folder,             // a folder of that name
    Not_Opened,         // a name that cannot be opened (a link to itself)
    Not_Read,           // a file that opens and whose bytes cannot be read
    Unended_Last_Line,  // the good file without the end of its last line
    Trailing_Blanks,    // every line of the good file with blanks after it
};
constexpr int Kinds = 15;

const char* Kind_Name(Kind k) {
    switch (k) {
    case Kind::Byte_Order_Mark: return "ByteOrderMark";
    case Kind::Long_Line: return "LongLine";
    case Kind::Too_Large: return "TooLarge";
    case Kind::Junk_5000: return "Junk5000";
    case Kind::Junk_After: return "JunkAfterGoodRecords";
    case Kind::Nothing_Usable: return "NothingUsable";
    case Kind::Cancelled: return "Cancelled";
    case Kind::Key_Repeated: return "KeyRepeated1000";
    case Kind::Row_100KB: return "Row100KB";
    case Kind::Pipe: return "NamedPipe";
    case Kind::Folder: return "Folder";
    case Kind::Not_Opened: return "CannotBeOpened";
    case Kind::Not_Read: return "CannotBeRead";
    case Kind::Unended_Last_Line: return "LastLineWithoutItsEnd";
    case Kind::Trailing_Blanks: return "TrailingBlanks";
    }
    return "";
}

struct Reader {
    const char* name;
    const char* file;      // the file's name (its ending chooses a layout)
    qint64 most;           // the reader's size bound
    QByteArray good;       // a file it takes whole
    QString junk;          // a line it does not take
    QByteArray nothing;    // a file with nothing usable
    int most_messages;     // the most messages one read shows
    std::function<void()> prepare;                 // what the program shows before the read
    std::function<void(const QString&)> run;       // the read of the file (empty: the dialog cancelled)
    std::function<QString()> state;                // everything the reader loads
    Outcome outcome[Kinds];  // by Kind
    QString repeat;          // the line repeated 1,000 times (Key_Repeated)
};

std::vector<Reader> Readers() {
    const QStringList lift = {"every x degrees = 2", "intake", "0.1", "0.3", "0.1", "exhaust", "0.1", "0.2", "0.1"};
    QStringList doctor = {"108.5,106.0,110.0", "Cam Doctor summary"};
    for (int i = 0; i < 14; ++i) doctor << QStringLiteral("summary %1").arg(i);
    doctor << "0.010,0.020" << "0.100,0.150" << "0.010,0.020";
    const Outcome T = Outcome::Taken, K = Outcome::Kept, O = Outcome::Own, N = Outcome::None;
    // By kind: BOM, long, too large, 5000 junk, junk after, nothing, cancelled, then
    // a line 1,000 times, a 100 KB row, a pipe, a folder, not opened, not read,
    // no last line end, trailing blanks.
    return {
        {"ParameterFile", "read.prm", pf::File_Most_Bytes, Lines({"Bore = 4.125", "Stroke = 3.875"}),
         "This is no key", Lines({";", "; a comment"}), 2,
         [] { M().Show(); },
         [](const QString& path) {
             rt::Script().Answer(path);
             Run_Menu_Command(QStringLiteral("Read"));
         },
         [] {
             return QString::number(Shared.Bore) + QLatin1Char(' ') + QString::number(Shared.Stroke) +
                    QLatin1Char(' ') + Shared.Parameter_File_Name + QLatin1Char(' ') +
                    QString::number(Shared.Data_Modified) + QLatin1Char(' ') +
                    rt::Control<rt::Label>(&M(), QStringLiteral("Label8"))->Caption();
         },
         {T, K, K, K, K, K, K, T, T, K, K, K, K, T, T}, "Graph Logo = Yes"},
        {"GrapherReadPRM", "curve.prm", Graph_File_Most_Bytes,
         Lines({"xlow = 0", "xhigh = 100", "ylow = 0", "yhigh = 100", "caption1 = Read", "color = red",
                "line to = 50,50"}),
         "bogus = 1", QByteArray(), 2,
         [] {
             Form8& g = rt::the<Form8>();
             g.Resize_Plot(600, 600, std::nullopt);
             Shared.Graph_Width = Shared.Graph_Height = 600;
             Shared.Graph_XLow = Shared.Graph_YLow = 0;
             Shared.Graph_XHigh = Shared.Graph_YHigh = 10;
             Shared.Graph_Title = QStringLiteral("shown");
             Shared.Graph_File_Name = QStringLiteral("shown.txt");
             g.Picture1->Line(5, 5, 100, 5, QColor(255, 0, 0));
         },
         [](const QString& path) {
             rt::Script().Answer(path);
             rt::the<Form8>().Read->Press();
         },
         [] {
             return QString::number(Shared.Graph_XLow) + QLatin1Char(' ') + QString::number(Shared.Graph_XHigh) +
                    QLatin1Char(' ') + QString::number(Shared.Graph_YHigh) + QLatin1Char(' ') + Shared.Graph_Title +
                    QLatin1Char(' ') + Shared.Graph_File_Name + QLatin1Char(' ') +
                    Hash(rt::the<Form8>().Picture1->Image());
         },
         // An empty file is a graph file of no line: the axis labels are printed over the graph.
         // A caption keeps the blanks after it, as the file writes it.
         {T, K, K, K, K, O, K, T, T, K, K, K, K, T, O}, "color = red"},
        {"CompanyFile", "co.dcn", Company_File_Most_Bytes,
         Lines({"Company Name = Read Co", "Company City = Read Town"}), "no record of the file", QByteArray(), 1,
         [] {
             for (rt::TextBox* b : Company_Panel_Of(M()).Boxes) b->Set_Text(QStringLiteral("keep"));
         },
         [](const QString& path) {
             rt::Script().Answer(path);
             Run_Menu_Command(QStringLiteral("Load_Co_Name"));
         },
         [] {
             QStringList texts;
             for (rt::TextBox* b : Company_Panel_Of(M()).Boxes) texts << b->Text();
             return texts.join(QLatin1Char('|'));
         },
         {T, K, K, K, K, K, K, T, O, K, K, K, K, T, O}, "Company City = Read Town"},
        {"UserEngineList", "user_bsr.prm", User_Engine_File_Most_Bytes,
         Lines({"Mine | 4.0 3.5 6.0 8", "Yours | 4.1 3.6 6.1 8"}), "just a line of text", QByteArray(), 1, [] {},
         [](const QString& path) {
             // The list is the file of that name in the program's folder; no dialog.
             const QString list = rt::App_File(QLatin1String(User_Engine_File_Name));
             if (path != list) {
                 QFile::remove(list);
                 if (!path.isEmpty()) QFile::copy(path, list);
             }
             Run_Menu_Command(QStringLiteral("User_BSR"));
         },
         [] {
             QStringList rows;
             rt::ComboBox* list = rt::the<Form21>().Combo1;
             for (int i = 0; i < list->ListCount(); ++i) rows << list->List(i);
             return rows.join(QLatin1Char('|'));
         },
         // Every line is a row of the list: a junk line is listed as it stands.
         {T, O, K, O, O, K, N, O, K, K, K, K, K, T, O}, "Mine | 4.0 3.5 6.0 8"},
        {"GrapherReadBMP", "picture.bmp", Picture_File_Most_Bytes, Picture_Bytes(), QString(), QByteArray(), 1,
         [] {
             rt::the<Form8>().Picture1->Line(5, 5, 100, 5, QColor(255, 0, 0));
             Shared.Graph_File_Name = QStringLiteral("shown.txt");
         },
         [](const QString& path) {
             rt::Script().Answer(path);
             rt::the<Form8>().Command5->Press();
         },
         [] { return Shared.Graph_File_Name + QLatin1Char(' ') + Hash(rt::the<Form8>().Picture1->Image()); },
         {N, N, K, K, N, K, K, N, N, K, K, K, K, N, N}, QString()},
        {"GraphLogo", "logo.bmp", Picture_File_Most_Bytes, Picture_Bytes(), QString(), QByteArray(), 1,
         [] {
             M();
             rt::the<Form8>();
         },
         [](const QString& path) {
             rt::Script().Answer(path);
             Find_Graph_Options()->Graph_Logo->Press();
         },
         [] {
             const Form8& g = rt::the<Form8>();
             return QString::number(Shared.Logo_Loaded) + QLatin1Char(' ') +
                    QString::number(g.Picture2->isVisibleTo(&g)) + QLatin1Char(' ') + Hash(g.Picture2->Image());
         },
         {N, N, K, K, N, K, K, N, N, K, K, K, K, N, N}, QString()},
        {"CamCard", "card.cam", cam::Cam_Card_Most_Bytes,
         Lines({"XE274H street roller", "Roller", "0.050-Lift Timing", "not used", "not used", " 0.510", " 0.495",
                "not used", " 18.0", " 46.0", " 54.0", " 14.0"}),
         "junk", QByteArray(), 2, [] { rt::the<Form2>(); },
         [](const QString& path) {
             rt::Script().Answer(path);
             rt::the<Form2>().Read->Press();
         },
         [] {
             Form2& w = rt::the<Form2>();
             QStringList t;
             for (rt::TextBox* b : {w.Text1, w.Text2, w.Text3, w.Text4, w.Text13, w.Text21}) t << b->Text();
             return t.join(QLatin1Char('|')) + QLatin1Char(' ') + w.Label1[15]->Caption();
         },
         // The scan reads a card only up to its block: what follows it is not read.
         // The card's type line is shown as it stands, blanks and all.
         {T, T, K, K, T, K, K, T, T, K, K, K, K, T, O}, " 14.0"},
        {"LiftFile", "lobe.cmm", cam::Lift_File_Most_Bytes, Lines(lift), "junk", QByteArray(), 2, [] {},
         [](const QString& path) {
             rt::Script().Answer(path);
             Read_Cam_Lift_File();
         },
         [] {
             const cam::Lift_Profile& p = cam::Lift_Store();
             return QString::number(p.Intake_Lift_Count) + QLatin1Char(' ') +
                    QString::number(p.Intake_Lift_Profile.At(2)) + QLatin1Char(' ') + Shared.Graph_Title;
         },
         // A lift value more is a value more; the graph title keeps the blanks of its lines.
         {T, K, K, K, K, K, K, O, T, K, K, K, K, T, O}, "0.1"},
        {"FlowFile", "flow.dfw", airflow::Flow_File_Most_Bytes,
         Lines({"5.00", "Exported From elsewhere", "0", "2", "1", "1 2.1", "1 10", "1 0.3", "1 0.6", "1 100", "1 160",
                "1 1.7", "1 10", "1 0.3", "1 90", "2", "2"}),
         "junk", QByteArray(), 2, [] { rt::the<Form4>(); },
         [](const QString& path) {
             rt::Script().Answer(path);
             rt::the<Form4>().Read->Press();
         },
         [] {
             Form4& w = rt::the<Form4>();
             QStringList t = {w.Text42->Text(), w.Text45->Text(), w.Text62->Text(), w.Text63->Text()};
             for (int i = 0; i < 2; ++i) t << w.Tables().Text48[size_t(i)]->Text() << w.Tables().Text49[size_t(i)]->Text();
             return t.join(QLatin1Char('|'));
         },
         // The reader takes the lines a flow test holds: what follows them is not read.
         {T, T, K, K, T, K, K, T, T, K, K, K, K, T, T}, "2"},
        {"DynoLog", "log.csv", file_tools::Log_Most_Bytes, Lines({"2500,310.5", "2600,315.2"}), "a heading",
         Lines({"Dyno Run 12", "RPM,Torque,HP"}), 2, [] { Show_Converter("CheckT"); },
         [](const QString& path) {
             rt::Script().Answer(path);
             rt::Control<rt::CommandButton>(&M(), QStringLiteral("Command6"))->Press();
         },
         Converter_State,
         // A line of which no record is made is skipped, and said once.
         {T, T, K, K, T, K, K, O, T, K, K, K, K, T, T}, "2600,315.2"},
        {"DynoFile", "run.dyn", file_tools::Log_Most_Bytes,
         Lines({"DeskTop run", "19", "2000  150.2  394.4", "2500  190.0  399.1"}), "junk", Lines({"DeskTop run"}), 2,
         [] { M().Show(); },
         [](const QString& path) {
             rt::Script().Answer(path);
             Run_Menu_Command(QStringLiteral("CheckCQU"));
         },
         Converter_State, {T, K, K, K, K, K, K, O, T, K, K, K, K, T, T}, "2500  190.0  399.1"},
        {"LiftChange", "lobe.cmm", cam::Lift_File_Most_Bytes, Lines(lift), "junk", QByteArray(), 2,
         [] { M().Show(); },
         [](const QString& path) {
             rt::Script().Answer(path);
             Run_Menu_Command(QStringLiteral("CMM_Inches_MM"));
         },
         // The lines that are no lift value are copied as they stand.
         Converter_State, {T, K, K, K, K, K, K, O, O, K, K, K, K, T, O}, "0.1"},
        {"S96", "intake.s96", cam::Lift_File_Most_Bytes, Lines({"0.0", "0.001", "0.002", "0.0"}), "junk",
         QByteArray(), 4, [] { M().Show(); },
         [](const QString& path) {
             rt::Script().Answer(path);
             Run_Menu_Command(QStringLiteral("S96_File"));
         },
         Converter_State, {T, K, K, K, K, K, K, O, T, K, K, K, K, T, T}, "0.0"},
        {"ReverseAxis", "curve.prm", Graph_File_Most_Bytes, Lines({"xlow = 0", "xhigh = 10", "line to = 1,2"}),
         "junk", Lines({"; a comment", "caption1 = no points"}), 2, [] { M().Show(); },
         [](const QString& path) {
             rt::Script().Answer(path);
             Run_Menu_Command(QStringLiteral("CheckAxis"));
         },
         // Every line the swap does not change is copied as it stands.
         Converter_State, {T, O, K, K, O, K, K, O, O, K, K, K, K, T, O}, "line to = 1,2"},
        {"CamDoctor", "lobe.c1", cam::Lift_File_Most_Bytes, Lines(doctor), "junk", QByteArray(), 3,
         [] { M().Show(); },
         [](const QString& path) {
             rt::Script().Answer(path);
             Run_Menu_Command(QStringLiteral("Cx_File"));
         },
         // A line without a comma ends the pairs, and is said once; the summary lines
         // go into the header as they stand.
         Converter_State, {T, T, K, K, T, K, K, O, O, K, K, K, K, T, O}, "0.010,0.020"},
    };
}

struct Case {
    int reader;
    Kind kind;
};

std::vector<Case> Cases() {
    std::vector<Case> v;
    const std::vector<Reader> readers = Readers();
    for (int r = 0; r < int(readers.size()); ++r)
        for (int k = 0; k < Kinds; ++k)
            if (readers[size_t(r)].outcome[k] != Outcome::None) v.push_back({r, Kind(k)});
    return v;
}

// A fresh program in an empty folder, and the files a test writes into it.
class Reader_Files : public Fresh_Program_In_Empty_Folder {
public:
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(dir.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // A file of that many bytes that holds nothing: made at once, none of it written.
    QString Sized(const QString& name, qint64 bytes) {
        const QString path = QDir(dir.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.resize(bytes));
        return path;
    }
    // A name that is no file of bytes: a named pipe, a folder, a link to itself, a
    // link to a file whose bytes cannot be read (the process's own memory: it
    // opens, and its first byte is unreadable).
    QString Special(const QString& name, Kind kind) {
        const QString path = QDir(dir.path()).filePath(name);
        const QByteArray p = QFile::encodeName(path);
        switch (kind) {
        case Kind::Pipe: EXPECT_EQ(::mkfifo(p.constData(), 0644), 0); break;
        case Kind::Folder: EXPECT_TRUE(QDir(dir.path()).mkdir(name)); break;
        case Kind::Not_Opened: EXPECT_EQ(::symlink(p.constData(), p.constData()), 0); break;
        case Kind::Not_Read: EXPECT_EQ(::symlink("/proc/self/mem", p.constData()), 0); break;
        default: ADD_FAILURE() << "no special file of this kind";
        }
        return path;
    }
    // A fresh program again, in the same folder.
    void Restart() {
        rt::Script().Start();
        Reset_Program();
        Use_Decimal_Comma(false);
    }
};

class Every_Reader : public Reader_Files, public ::testing::WithParamInterface<Case> {};

TEST_P(Every_Reader, SaysEachThingOnceQuotesShortAndChangesNothingUnlessItTakesTheWholeFile) {
    const Reader r = Readers()[size_t(GetParam().reader)];
    const Kind kind = GetParam().kind;
    const Outcome outcome = r.outcome[int(kind)];
    const QString file = QString::fromLatin1(r.file);

    // A line 1,000 times over reads as the line once: the same values, and the
    // same messages and dialogs but for the counts they give.
    const QByteArray once = r.good + r.repeat.toLatin1() + "\r\n";
    const auto without_counts = [](QStringList messages) {
        for (QString& m : messages) m.remove(QRegularExpression(QStringLiteral("[0-9,]")));
        return messages;
    };
    QStringList once_messages;
    qsizetype once_dialogs = 0;

    // What a read of the good file of that name gives.
    QString taken;
    if (outcome == Outcome::Taken) {
        r.prepare();
        rt::Script().Start();
        r.run(Write(file, kind == Kind::Key_Repeated ? once : r.good));
        taken = r.state();
        once_messages = without_counts(rt::Script().Messages());
        once_dialogs = rt::Script().shown.size() - rt::Script().Messages().size();
        Restart();
        QFile::remove(QDir(dir.path()).filePath(file));
    }

    QString path;
    switch (kind) {
    case Kind::Byte_Order_Mark: path = Write(file, BOM + r.good); break;
    case Kind::Long_Line:
        path = Write(file, r.good + (r.junk + QString(200000, QLatin1Char('x'))).toLatin1() + "\r\n");
        break;
    case Kind::Too_Large: path = Sized(file, r.most + 1); break;
    case Kind::Junk_5000: {
        QByteArray junk;
        for (int i = 0; i < 5000; ++i) junk += r.junk.toLatin1() + ' ' + QByteArray::number(i) + "\r\n";
        path = Write(file, junk);
        break;
    }
    case Kind::Junk_After: path = Write(file, r.good + r.junk.toLatin1() + "\r\n"); break;
    case Kind::Nothing_Usable: path = Write(file, r.nothing); break;
    case Kind::Cancelled: break;
    case Kind::Key_Repeated: {
        QByteArray lines = r.good;
        for (int i = 0; i < 1000; ++i) lines += r.repeat.toLatin1() + "\r\n";
        path = Write(file, lines);
        break;
    }
    case Kind::Row_100KB: {
        const qsizetype end = r.good.indexOf("\r\n");
        path = Write(file, r.good.left(end) + QByteArray(100000, ' ') + r.good.mid(end));
        break;
    }
    case Kind::Pipe:
    case Kind::Folder:
    case Kind::Not_Opened:
    case Kind::Not_Read: path = Special(file, kind); break;
    case Kind::Unended_Last_Line: path = Write(file, r.good.left(r.good.size() - 2)); break;
    case Kind::Trailing_Blanks: path = Write(file, QByteArray(r.good).replace("\r\n", "  \r\n")); break;
    }

    r.prepare();
    rt::Script().Start();
    const QString before = r.state();
    r.run(path);
    const QString after = r.state();

    // A few messages, none said twice, none quoting more than a few cut lines.
    const QStringList messages = rt::Script().Messages();
    if (kind == Kind::Key_Repeated && outcome == Outcome::Taken) {
        EXPECT_EQ(without_counts(messages), once_messages) << messages.join(" | ").toStdString();
        EXPECT_EQ(rt::Script().shown.size() - messages.size(), once_dialogs);
    } else {
        EXPECT_LE(messages.size(), r.most_messages) << messages.join(" | ").toStdString();
    }
    QSet<QString> heads;
    for (const QString& m : messages) {
        EXPECT_LE(m.size(), 600 + path.size()) << m.left(300).toStdString();
        EXPECT_FALSE(heads.contains(m.left(30))) << "said twice: " << m.left(100).toStdString();
        heads.insert(m.left(30));
    }
    if (kind == Kind::Too_Large) {
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages.join(' ').contains(QStringLiteral(" is Read only up to ") +
                                                 Fmt_Thousands(double(r.most)) + QStringLiteral(" Bytes")))
            << messages.join(" | ").toStdString();
    }
    // A name that is no file of bytes, or cannot be opened or read: one message
    // names it and says why, and a converter asks for no file to write.
    const char* why = kind == Kind::Pipe         ? "The File could not be Opened -- It is a Named Pipe, Not a File"
                      : kind == Kind::Folder     ? "The File could not be Opened -- It is a Folder, Not a File"
                      : kind == Kind::Not_Opened ? "The File could not be Opened -- Too many levels of symbolic links"
                      : kind == Kind::Not_Read   ? "The File could not be Read -- Input/output error"
                                                 : nullptr;
    if (why) {
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages[0].contains(path + "\r\n" + QLatin1String(why))) << messages[0].toStdString();
        EXPECT_EQ(Save_Dialogs(), 0);
    }
    if (outcome == Outcome::Taken) {
        EXPECT_EQ(after.toStdString(), taken.toStdString());
    }
    if (outcome == Outcome::Kept) {
        EXPECT_EQ(after.toStdString(), before.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, Every_Reader, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return std::string(Readers()[size_t(i.param.reader)].name) + "_" +
                                    Kind_Name(i.param.kind);
                         });

// ------------------------------------------------------------------ what users met, one row each

class Reader_Repro : public Reader_Files {
public:
    QStringList messages() const { return rt::Script().Messages(); }
    // The dialogs of a kind the read showed.
    int Dialogs(rt::Shown_Dialog::Kind kind) const {
        int n = 0;
        for (const rt::Shown_Dialog& d : rt::Script().shown) n += d.kind == kind;
        return n;
    }
    // Every message short: the texts, a path and a few lines quoted cut.
    void Expect_Short_Messages() const {
        for (const QString& m : messages()) EXPECT_LE(m.size(), 700) << m.left(200).toStdString();
    }
};

struct Repro {
    const char* name;
    std::function<void(Reader_Repro&)> run;
};
void PrintTo(const Repro& r, std::ostream* os) { *os << r.name; }

std::vector<Repro> Repros() {
    return {
        // File > Read of a file of one long line shows the line cut, and nothing changes.
        // A value of two million digits is the number it writes: read, with no message quoting it.
        {"ParameterFileOfOneLongValue",
         [](Reader_Repro& t) {
             M().Show();
             Shared.Bore = 4;
             rt::Script().Answer(t.Write("long.prm", "Bore = 4." + QByteArray(2000000, '5') + "\r\n"));
             Run_Menu_Command(QStringLiteral("Read"));
             EXPECT_EQ(t.messages(), QStringList{"1 Records Read"});
             EXPECT_DOUBLE_EQ(Shared.Bore, 4 + 5.0 / 9);
         }},
        {"ParameterFileOfOneLongLine",
         [](Reader_Repro& t) {
             M().Show();
             Shared.Bore = 4;
             const QString path =
                 t.Write("long.prm", "Bore : 4." + QByteArray(2000000, '5') + "\r\n");
             rt::Script().Answer(path);
             Run_Menu_Command(QStringLiteral("Read"));
             // No line is a key: nothing is asked, and the one message names the line.
             const QString cut = QStringLiteral("Bore : 4.") + QString(91, QLatin1Char('5')) + QStringLiteral("...");
             EXPECT_EQ(t.messages(), QStringList{"Parameter File has Not been Read\r\n\r\nThe file holds no parameters: " +
                                                 path + "\r\nLine 1: " + cut});
             EXPECT_EQ(Shared.Bore, 4);
             EXPECT_TRUE(Shared.Parameter_File_Name.isEmpty());
         }},
        // The grapher's "&Read PRM" of a file of one long line: the question quotes it cut.
        {"GraphFileOfOneLongLine",
         [](Reader_Repro& t) {
             rt::the<Form8>();
             Shared.Graph_File_Name = QStringLiteral("shown.txt");
             rt::Script().Answer(t.Write("long.txt", "Bore = 4." + QByteArray(1900000, '5') + "\r\n"));
             rt::the<Form8>().Read->Press();
             ASSERT_EQ(t.messages().size(), 1);
             EXPECT_TRUE(t.messages()[0].startsWith("Invalid Input Recorder - Bore = 4.555"));
             t.Expect_Short_Messages();
             EXPECT_EQ(Shared.Graph_File_Name, "shown.txt");
         }},
        // A text file of 5,000 lines loaded as company data: one message, no box changed;
        // a good line among bad ones sets nothing either.
        {"CompanyFileOfTextLines",
         [](Reader_Repro& t) {
             Company_Panel_Of(M()).Boxes[0]->Set_Text(QStringLiteral("Acme"));
             QByteArray text = "Some notes\r\nCompany Name = Good\r\n";
             for (int i = 0; i < 5000; ++i) text += "more text " + QByteArray::number(i) + "\r\n";
             rt::Script().Answer(t.Write("notes.txt", text));
             Run_Menu_Command(QStringLiteral("Load_Co_Name"));
             EXPECT_EQ(t.messages(), QStringList{"Company Name Data File has Not been Loaded\r\n\r\nBad or Invalid "
                                                 "Record Read #1 ->>> Some notes"});
             EXPECT_EQ(Company_Panel_Of(M()).Boxes[0]->Text(), "Acme");
         }},
        // "&Read PRM" of a file of 5,000 invalid lines: one message, and the graph stays.
        // Cancel at the one question of a file with a blank line keeps the graph shown,
        // its limits, title and file: the next zoom reads that file again.
        {"GrapherCancelKeepsTheGraphAndItsZoom",
         [](Reader_Repro& t) {
             Form8& g = rt::the<Form8>();
             g.Resize_Plot(600, 600, std::nullopt);
             Shared.Graph_Width = Shared.Graph_Height = 600;
             const QString shown = t.Write("shown.txt", Lines({"xlow = 0", "xhigh = 100", "ylow = 0", "yhigh = 100",
                                                               "caption1 = Shown", "line to = 50,50"}));
             rt::Script().Answer(shown);
             g.Read->Press();
             const QImage picture = g.Picture1->Image();
             QByteArray junk;
             for (int i = 0; i < 5000; ++i) junk += "junk " + QByteArray::number(i) + "\r\n";
             rt::Script().Start();
             rt::Script().Answer(t.Write("junk.txt", junk));
             g.Read->Press();
             EXPECT_EQ(t.messages(),
                       QStringList{"Invalid Input Recorder - junk 0\r\n\r\n5,000 Invalid Lines -- the First: Line 1: "
                                   "junk 0\r\n\r\nNothing to Plot -- the previous Graph is kept"});
             rt::Script().Start();
             rt::Script().Answer(t.Write("refused.txt", Lines({"xlow = 10", "xhigh = 5000", "caption1 = Refused", "",
                                                               "line to = 20,20"})));
             g.Read->Press();  // the question takes its Cancel
             EXPECT_EQ(t.messages(), QStringList{"Invalid Input Recorder - "});
             EXPECT_EQ(Shared.Graph_XLow, 0);
             EXPECT_EQ(Shared.Graph_XHigh, 100);
             EXPECT_EQ(Shared.Graph_Title, "Shown");
             EXPECT_EQ(Shared.Graph_File_Name, shown);
             EXPECT_EQ(g.Picture1->Image(), picture);
             rt::Script().Start();
             g.Command8->Press();  // zoom in: the file shown, without a question
             EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join(" | ").toStdString();
             EXPECT_EQ(Shared.Graph_XLow, 10);
             EXPECT_EQ(Shared.Graph_XHigh, 100);
         }},
        // A card whose values are written without their leading blank reads them whole;
        // a line that begins with a letter stops the card, naming the line.
        {"CamCardValuesWithoutTheirBlank",
         [](Reader_Repro& t) {
             Form2& w = rt::the<Form2>();
             rt::Script().Answer(t.Write("card.cam", Lines({"Roller", "0.050-Lift Timing", "x", "x", ".650", "20",
                                                           "x", "20", "46", "-4", "+14"})));
             w.Read->Press();
             EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join(" | ").toStdString();
             EXPECT_EQ(w.Text13->Text(), "0.65");
             EXPECT_EQ(w.Text21->Text(), "20.0");
             EXPECT_EQ(w.Text1->Text(), "20.0");
             EXPECT_EQ(w.Text3->Text(), "-4.0");
             EXPECT_EQ(w.Text4->Text(), "14.0");
             rt::Script().Start();
             rt::Script().Answer(t.Write("letter.cam", Lines({"Roller", "0.050-Lift Timing", "x", "x", "I0.700", " 0.7",
                                                             "x", " 1", " 2", " 3", " 4"})));
             w.Read->Press();
             EXPECT_EQ(t.messages(),
                       (QStringList{"Problem Reading Cam File -- May Not have all needed Information\r\n\r\nLine 5: "
                                    "I0.700",
                                    "5 Records Read"}));
             EXPECT_EQ(w.Text13->Text(), "0.65");
         }},
        // A user engine list of more rows than the list holds is refused, with one message.
        {"UserEngineListPastItsRows",
         [](Reader_Repro& t) {
             QByteArray rows;
             for (int i = 0; i <= User_Engine_Most_Rows; ++i) rows += "Engine " + QByteArray::number(i) + " | 4 3 6 8\r\n";
             t.Write(QLatin1String(User_Engine_File_Name), rows);
             Run_Menu_Command(QStringLiteral("User_BSR"));
             EXPECT_EQ(t.messages(), QStringList{"User Bore Stroke Rod File can't be loaded!\r\n\r\n" +
                                                 rt::App_File(QLatin1String(User_Engine_File_Name)) +
                                                 "\r\nLine 10001: Engine 10000 | 4 3 6 8\r\nMore than 10,000 Rows -- "
                                                 "the List holds at most 10,000"});
             EXPECT_EQ(rt::the<Form21>().Combo1->ListCount(), 0);
         }},
        // Flow files that stop name the line that stopped them.
        {"FlowFileFailuresNameTheirLine",
         [](Reader_Repro& t) {
             struct Case {
                 QStringList file;
                 QString line;
             };
             const QStringList head = {"5.00", "title", "0"};
             const std::vector<Case> cases = {
                 {head + QStringList{"1", "1", "1 2.1", "1 0"}, "Line 7: 1 0"},            // test pressure 0
                 {head + QStringList{"1", "1", "1 2.1", "1 28", "1 0,2"}, "Line 8: 1 0,2"},  // a decimal comma
                 {head + QStringList{"1", "1", "1 2.1", "1 28", "1 .2abc"}, "Line 8: 1 .2abc"},
                 {head + QStringList{"-3"}, "Line 4: -3"},  // a count below 0
             };
             Form4& w = rt::the<Form4>();
             const QString dia = w.Text42->Text();
             for (const Case& c : cases) {
                 rt::Script().Start();
                 rt::Script().Answer(t.Write("flow.dfw", Lines(c.file)));
                 w.Read->Press();
                 ASSERT_EQ(t.messages().size(), 2) << c.line.toStdString();
                 EXPECT_EQ(t.messages()[0], "Problem Reading Flow File -- May Not have all needed Information\r\n\r\n" +
                                                c.line);
                 EXPECT_EQ(w.Text42->Text(), dia);
             }
         }},
        // Converters that find no data say so and ask for no file to write.
        {"ConvertersThatFindNoDataAskForNoFile",
         [](Reader_Repro& t) {
             M().Show();
             // A dyno file whose rows all stand before its start line.
             rt::Script().Answer(t.Write("run.dyn", Lines({"DeskTop run", "2000  150.2  394.4", "19"})));
             Run_Menu_Command(QStringLiteral("CheckCQU"));
             EXPECT_EQ(t.messages(), QStringList{"NO Horse Power Infomation Found!!!"});
             EXPECT_EQ(Save_Dialogs(), 0);
             // A Cam Doctor summary whose pairs are separated by ";".
             QStringList doctor = {"108.5,106.0,110.0", "Cam Doctor summary"};
             for (int i = 0; i < 14; ++i) doctor << QStringLiteral("s%1").arg(i);
             doctor << "0.010;0.020" << "0.100;0.150";
             rt::Script().Start();
             rt::Script().Answer(t.Write("lobe.c1", Lines(doctor)));
             Run_Menu_Command(QStringLiteral("Cx_File"));
             EXPECT_EQ(t.messages(), QStringList{"NO Intake Lift Infomation Found!!!"});
             EXPECT_EQ(Save_Dialogs(), 0);
             EXPECT_EQ(cam::Lift_Store(), cam::Lift_Profile());
         }},
        // A byte-order mark changes nothing: the converters keep the first data row.
        {"ByteOrderMarkKeepsTheFirstRow",
         [](Reader_Repro& t) {
             Show_Converter("CheckT");
             rt::Script().Answer(t.Write("log.csv", BOM + Lines({"2500,310.5", "2600,315.2"})));
             rt::Control<rt::CommandButton>(&M(), QStringLiteral("Command6"))->Press();
             EXPECT_EQ(M().Converted_Records,
                       (QStringList{"Acceleration = 2500 310.5", "Acceleration = 2600 315.2"}));
             ASSERT_FALSE(t.messages().isEmpty());
             EXPECT_EQ(t.messages()[0], "2 Records Read -- 0 Records Skipped");
         }},
        // An empty line at the end of a hand-edited lift, S96 or Cam Doctor file is named as empty.
        {"AnEmptyLastLineIsNamedEmpty",
         [](Reader_Repro& t) {
             M().Show();
             rt::Script().Answer(t.Write("lobe.cmm", Lines({"every x degrees = 2", "intake", "0.1", "0.2", ""})));
             EXPECT_FALSE(Read_Cam_Lift_File());
             EXPECT_EQ(t.messages(), (QStringList{"Problem Reading Lift File -- May Not have all needed "
                                                  "Information\r\n\r\nLine 5 is Empty",
                                                  "5 Records Read"}));
             rt::Script().Start();
             rt::Script().Answer(t.Write("intake.s96", Lines({"0.0", "0.1", ""})));
             Run_Menu_Command(QStringLiteral("S96_File"));
             EXPECT_EQ(t.messages(), QStringList{"Input Lift S96 File has Not been Read -- Nothing Saved\r\n\r\n"
                                                 "Line 3 is Empty"});
             QStringList doctor = {"108.5,106.0,110.0", "Cam Doctor summary"};
             for (int i = 0; i < 14; ++i) doctor << QStringLiteral("s%1").arg(i);
             doctor << "0.010,0.020" << "";
             rt::Script().Start();
             rt::Script().Answer(t.Write("lobe.c1", Lines(doctor)));
             EXPECT_TRUE(Read_Cam_Lift_File());
             EXPECT_EQ(t.messages(),
                       (QStringList{"INVALID Data Format Found!!!\r\n\r\nLine 18 is Empty", "18 Records Read"}));
         }},
        // Records of a parameter file passed by because their RPM does not rise: said once.
        {"RecordsPassedBySaidOnce",
         [](Reader_Repro& t) {
             M().Show();
             QStringList lines = {"Acceleration = 5000 700"};
             for (int i = 0; i < 5000; ++i) lines << "Acceleration = 4000 700";
             rt::Script().Answer(t.Write("runs.prm", Lines(lines)));
             Run_Menu_Command(QStringLiteral("Read"));
             EXPECT_EQ(t.messages(),
                       (QStringList{"RPM is Lower Than Last - Record By passed # - 2   Data --> Acceleration = 4000 "
                                    "700\r\n\r\n5,000 Records By passed for this Reason",
                                    "5,001 Records Read"}));
             EXPECT_EQ(Shared.Accel_Count, 1);
         }},
        // Junk lines of a parameter file, answered OK: the file is read without them.
        {"ParameterFileJunkAnsweredOK",
         [](Reader_Repro& t) {
             M().Show();
             QStringList lines = {"Bore = 4.125"};
             for (int i = 0; i < 5000; ++i) lines << QStringLiteral("junk %1").arg(i);
             lines << "Stroke = 3.875";
             rt::Script().Answer(t.Write("junk.prm", Lines(lines)));
             rt::Script().Answer(int(rt::vbOK));
             Run_Menu_Command(QStringLiteral("Read"));
             EXPECT_EQ(t.messages(), (QStringList{"Invalid Input Record # - 2   Data --> junk 0\r\n\r\n5,000 Invalid "
                                                  "Records in the File -- OK Reads it without them, Cancel Reads Nothing",
                                                  "5,002 Records Read"}));
             EXPECT_EQ(Shared.Bore, 4.125);
             EXPECT_EQ(Shared.Stroke, 3.875);
         }},
        // 1. A key on 1,000 lines is set once, by its last line: one question, one
        // dialog, as the key once; at start-up too.
        {"KeyOn1000LinesAsksOnce",
         [](Reader_Repro& t) {
             M().Show();
             QByteArray file = "Bore = 4.2\r\n";
             for (int i = 0; i < 1000; ++i) file += "Graph Logo = Yes\r\n";
             rt::Script().Answer(t.Write("logo.prm", file));
             Run_Menu_Command(QStringLiteral("Read"));
             EXPECT_EQ(t.messages(), (QStringList{"The Next Prompt is so that you can Select your Logo",
                                                  "No Logo File has been Seleted", "1,001 Records Read"}));
             EXPECT_EQ(t.Dialogs(rt::Shown_Dialog::Open), 2);  // File > Read's and the logo's
             EXPECT_EQ(Shared.Bore, 4.2);
             // The same file as the default file: one question before the main window shows.
             t.Write(QString::fromLatin1("zxqvwu00.prm"), file);
             t.Restart();
             Start_Program();
             EXPECT_EQ(t.messages(), (QStringList{"The Next Prompt is so that you can Select your Logo",
                                                  "No Logo File has been Seleted"}));
             EXPECT_EQ(t.Dialogs(rt::Shown_Dialog::Open), 1);
         }},
        // The last line of a key is the one that counts; the rows of a table and the
        // lines of gears each count.
        {"TheLastLineOfAKeyCountsAndEveryRowCounts",
         [](Reader_Repro& t) {
             M().Show();
             QStringList lines;
             for (int i = 0; i < 30000; ++i) lines << QStringLiteral("Quit BackGround Color = %1").arg(i);
             lines << "T Gear 1 = 3.0" << "T Gear 2 = 2.0" << "T Gear 1 = 2.9";
             for (int rpm = 2000; rpm <= 2400; rpm += 100) lines << QStringLiteral("Acceleration = %1 400").arg(rpm);
             lines << "Quit BackGround Color = 15724527";
             rt::Script().Answer(t.Write("many.prm", Lines(lines)));
             Run_Menu_Command(QStringLiteral("Read"));
             EXPECT_EQ(t.messages(), QStringList{"30,009 Records Read"});
             EXPECT_EQ(Shared.Color_Pick.trimmed(), "15724527");
             EXPECT_EQ(Shared.Trans_Ratios[0].To_Double(), 2.9);
             EXPECT_EQ(Shared.Trans_Ratios[1].To_Double(), 2.0);
             EXPECT_EQ(Shared.Accel_Count, 5);
             EXPECT_EQ(Shared.Accel_RPM[4], 2400);
         }},
        // 2. A user list of one 100 KB row is refused at that row; a long row it
        // takes leaves the selector as wide as a short one.
        {"UserEngineListRowsAreBoundedAndTheWindowKeepsItsWidth",
         [](Reader_Repro& t) {
             const QString list = QLatin1String(User_Engine_File_Name);
             t.Write(list, "Mine | 4.0 3.5 6.0 8" + QByteArray(100000, ' ') + "\r\n");
             Run_Menu_Command(QStringLiteral("User_BSR"));
             ASSERT_EQ(t.messages().size(), 1);
             EXPECT_TRUE(t.messages()[0].startsWith("User Bore Stroke Rod File can't be loaded!\r\n\r\n" +
                                                    rt::App_File(list) + "\r\nLine 1: Mine | 4.0"))
                 << t.messages()[0].left(200).toStdString();
             EXPECT_TRUE(t.messages()[0].endsWith("\r\nA Row of 100,020 Characters -- a Row of the List holds at most 255"));
             Form21& f = rt::the<Form21>();
             EXPECT_EQ(f.Combo1->ListCount(), 0);
             t.Write(list, "Mine | 4.0 3.5 6.0 8\r\n");
             rt::Script().Start();
             Run_Menu_Command(QStringLiteral("User_BSR"));
             const int width = f.width();
             t.Write(list, "Mine | 4.0 3.5 6.0 8" + QByteArray(230, ' ') + "x\r\nYours | 4.1 3.6 6.1 8\r\n");
             rt::Script().Start();
             Run_Menu_Command(QStringLiteral("User_BSR"));
             EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join(" | ").toStdString();
             EXPECT_EQ(f.Combo1->ListCount(), 2);
             EXPECT_EQ(f.width(), width);
             EXPECT_LE(f.frameGeometry().width(), 1366);
         }},
        // 3. A named pipe as the default file: start-up goes on at once, without a message.
        {"DefaultFileThatIsANamedPipe",
         [](Reader_Repro& t) {
             t.Special(QStringLiteral("zxqvwu00.prm"), Kind::Pipe);
             t.Restart();
             Start_Program();
             EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join(" | ").toStdString();
             EXPECT_EQ(Shared.Bore, Start_Shared().Bore);
         }},
        // 4. A file that cannot be opened is one message naming it and why; one
        // whose read fails after it opened changes nothing; the grapher's graph
        // keeps its file, and the next zoom reads it.
        {"FilesThatCannotBeOpenedOrReadAreNamedWithWhy",
         [](Reader_Repro& t) {
             M().Show();
             Shared.Bore = 4;
             const QString loop = t.Special(QStringLiteral("loop.prm"), Kind::Not_Opened);
             rt::Script().Answer(loop);
             Run_Menu_Command(QStringLiteral("Read"));
             EXPECT_EQ(t.messages(), QStringList{"Parameter File has Not been Read\r\n\r\n" + loop +
                                                 "\r\nThe File could not be Opened -- Too many levels of symbolic links"});
             const QString memory = t.Special(QStringLiteral("memory.prm"), Kind::Not_Read);
             rt::Script().Start();
             rt::Script().Answer(memory);
             Run_Menu_Command(QStringLiteral("Read"));
             EXPECT_EQ(t.messages(), QStringList{"Parameter File has Not been Read\r\n\r\n" + memory +
                                                 "\r\nThe File could not be Read -- Input/output error"});
             EXPECT_EQ(Shared.Bore, 4);
             EXPECT_TRUE(Shared.Parameter_File_Name.isEmpty());

             Form8& g = rt::the<Form8>();
             g.Resize_Plot(600, 600, std::nullopt);
             Shared.Graph_Width = Shared.Graph_Height = 600;
             const QString shown = t.Write("shown.txt", Lines({"xlow = 0", "xhigh = 100", "ylow = 0", "yhigh = 100",
                                                               "caption1 = Shown", "line to = 50,50"}));
             rt::Script().Start();
             rt::Script().Answer(shown);
             g.Read->Press();
             rt::Script().Start();
             rt::Script().Answer(loop);
             g.Read->Press();
             ASSERT_EQ(t.messages().size(), 1);
             EXPECT_TRUE(t.messages()[0].contains(loop + "\r\nThe File could not be Opened -- "));
             EXPECT_EQ(Shared.Graph_File_Name, shown);
             rt::Script().Start();
             g.Command8->Press();  // zoom in: the graph shown
             EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join(" | ").toStdString();
         }},
        // 5. A last line without its end, as many editors save, is taken.
        {"ALastLineWithoutItsEndIsTaken",
         [](Reader_Repro& t) {
             M().Show();
             rt::Script().Answer(t.Write("ends.prm", "Bore = 4.125\r\nStroke = 3.875"));
             Run_Menu_Command(QStringLiteral("Read"));
             EXPECT_EQ(t.messages(), QStringList{"2 Records Read"});
             EXPECT_EQ(Shared.Bore, 4.125);
             EXPECT_EQ(Shared.Stroke, 3.875);
         }},
        // 6. The lift reader takes an "exhaust" line with blanks after it, as the converters do.
        {"LiftFileExhaustLineWithTrailingBlanks",
         [](Reader_Repro& t) {
             M().Show();
             const QString lobe = t.Write("lobe.cmm", Lines({"every x degrees = 2", "intake  ", "0.1  ", "0.3", "0.1",
                                                             "exhaust  ", "0.1", "0.2", "0.1"}));
             rt::Script().Answer(lobe);
             EXPECT_TRUE(Read_Cam_Lift_File());
             EXPECT_EQ(t.messages(), QStringList{"9 Records Read"});
             EXPECT_EQ(cam::Lift_Store().Exhaust_Lift_Count, 4);
             EXPECT_EQ(cam::Lift_Store().Exhaust_Lift_Step, 2);
             EXPECT_EQ(cam::Lift_Store().Exhaust_Lift_Profile.At(2), 0.2);
             // "exhaust 5  ": the step with blanks after it.
             rt::Script().Start();
             rt::Script().Answer(t.Write("step.cmm", Lines({"every x degrees = 2", "intake", "0.1", "exhaust 5  ", "0.1"})));
             EXPECT_TRUE(Read_Cam_Lift_File());
             EXPECT_EQ(cam::Lift_Store().Exhaust_Lift_Step, 5);
             rt::Script().Start();
             rt::Script().Answer(lobe);
             Run_Menu_Command(QStringLiteral("CMM_Inches_MM"));
             EXPECT_EQ(M().Converted_Records.size(), 9);
         }},
        // 8. An empty company file says so; a default file that holds no parameter is
        // skipped without a message; a picture past the decoder's limit says why.
        {"EmptyCompanyFileAndDefaultFilesWithoutParameters",
         [](Reader_Repro& t) {
             Company_Panel_Of(M()).Boxes[0]->Set_Text(QStringLiteral("Acme"));
             const QString empty = t.Write("empty.dcn", QByteArray());
             rt::Script().Answer(empty);
             Run_Menu_Command(QStringLiteral("Load_Co_Name"));
             EXPECT_EQ(t.messages(), QStringList{"Company Name Data File has Not been Loaded\r\n\r\n" + empty +
                                                 "\r\nThe File holds No Records"});
             EXPECT_EQ(Company_Panel_Of(M()).Boxes[0]->Text(), "Acme");
             QByteArray binary;
             for (int i = 0; i < 4096; ++i) binary += char((i * 37) % 256);
             for (const QByteArray& bytes : {QByteArray("hello"), QByteArray("hello\r\n"), binary}) {
                 t.Write(QStringLiteral("zxqvwu00.prm"), bytes);
                 t.Restart();
                 Start_Program();
                 EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join(" | ").toStdString();
             }
         }},
        {"PicturePastTheDecodersLimitSaysWhy",
         [](Reader_Repro& t) {
             // A PNG of 20,000 x 20,000 pixels in 138 bytes: far more pixels than the
             // decoder takes (four bytes each, up to its limit of memory).
             const QString path = QStringLiteral(TORVEL_TEST_DATA "/grapher/huge_20000x20000.png");
             rt::the<Form8>().Picture1->Line(5, 5, 100, 5, QColor(255, 0, 0));
             const QString before = Hash(rt::the<Form8>().Picture1->Image());
             rt::Script().Answer(path);
             rt::the<Form8>().Command5->Press();
             const double most = double(QImageReader::allocationLimit()) * 1024 * 1024 / 4;
             EXPECT_EQ(t.messages(), QStringList{"Picture has Not been Loaded\r\n\r\n" + path +
                                                 "\r\nThe Picture is 20,000 x 20,000 Pixels -- a Picture is Read only "
                                                 "up to " + Fmt_Thousands(most) + " Pixels"});
             EXPECT_EQ(Hash(rt::the<Form8>().Picture1->Image()), before);
         }},
        // The camshaft window's "Graph First" of a refused lift file draws nothing.
        {"GraphFirstOfARefusedLiftFileDrawsNothing",
         [](Reader_Repro& t) {
             Form2& w = rt::the<Form2>();
             rt::Script().Answer(t.Write("lobe.cmm", Lines({"every x degrees = 2", "intake", "0.1", "0.3", "0.1", "exhaust",
                                                           "0.1", "0.2", "0.1"})));
             w.Command11->Press();
             const QString drawn = Hash(rt::the<Form8>().Picture1->Image());
             const QString title = Shared.Graph_Title;
             rt::Script().Start();
             rt::Script().Answer(t.Write("junk.cmm", Lines({"every x degrees = 2", "intake", "0.1", "junk"})));
             w.Command11->Press();
             EXPECT_EQ(t.messages(), (QStringList{"Problem Reading Lift File -- May Not have all needed "
                                                  "Information\r\n\r\nLine 4: junk",
                                                  "4 Records Read"}));
             EXPECT_EQ(Hash(rt::the<Form8>().Picture1->Image()), drawn);
             EXPECT_EQ(Shared.Graph_Title, title);
             // With no file chosen the analysis goes on with the profile held.
             rt::Script().Start();
             w.Command11->Press();
             EXPECT_EQ(t.messages(), QStringList{"No Lift File Selected"});
         }},
        // The ET window's acceleration chart saved under a name typed without an
        // ending is a parameter file: ".prm", which File > Read lists.
        {"AccelerationChartSavedWithoutAnEndingTakesPrm",
         [](Reader_Repro& t) {
             Form3& et = rt::the<Form3>();
             et.Check3->Set_Value(1);
             Shared.Report_Text = "Acceleration = 5000 400\r\nAcceleration = 5500 420";
             const QString typed = rt::App_File(QStringLiteral("torque383"));
             rt::Script().Answer(typed);
             Save_Report(*Report_Box_Setup_Of(et.Text38));
             EXPECT_TRUE(QFileInfo(typed + ".prm").isFile());
             EXPECT_FALSE(QFileInfo::exists(typed));
             rt::Script().Start();
             rt::Script().Answer(typed + ".prm");
             Run_Menu_Command(QStringLiteral("Read"));
             EXPECT_EQ(t.messages(), QStringList{"2 Records Read"});
         }},
    };
}

class Reader_Repros : public Reader_Repro, public ::testing::WithParamInterface<Repro> {};

TEST_P(Reader_Repros, EachReadSaysItOnceShortAndChangesNothingItDidNotTake) {
    GetParam().run(*this);
    Expect_Short_Messages();
}

INSTANTIATE_TEST_SUITE_P(Repros, Reader_Repros, ::testing::ValuesIn(Repros()),
                         [](const ::testing::TestParamInfo<Repro>& i) { return std::string(i.param.name); });

}  // namespace every_reader
}  // namespace
