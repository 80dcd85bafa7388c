#include "fuzz_entries.h"

#include <QApplication>
#include <QByteArray>
#include <QChar>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "airflow/flowbench/flow_files.h"
#include "cam/cam_card.h"
#include "cam/lift_profile.h"
#include "catalogues/engine_tables.h"
#include "common/company_info.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "grapher/graph_command_file.h"
#include "grapher/grapher_window.h"
#include "grapher/picture_files.h"
#include "paramfile/param_file.h"
#include "paramfile/records.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/form.h"
#include "runtime/look.h"
#include "runtime/vb.h"
#include "tools/file_tools/tool_text.h"

namespace fuzz {

namespace {

// Message boxes are answered OK this many times per input, then Cancel, so a
// read goes on past its first invalid line and still ends.
constexpr int Ok_Answers = 24;

void Answer_Boxes() {
    rt::Script().Start();
    for (int i = 0; i < Ok_Answers; ++i) rt::Script().Answer(rt::vbOK);
}

// The lines of the bytes as every reader takes them (a byte-order mark passed over).
QStringList Lines_Of(const QByteArray& bytes) {
    QStringList lines;
    rt::Text_Lines text(bytes);
    QString line;
    while (text.Next(line)) lines << line;
    return lines;
}

// A message a reader shows quotes no line at more than its cut length: no
// message is longer than its texts, a path and a few quoted lines.
void Check_Messages() {
    for (const QString& m : rt::Script().Messages())
        if (m.size() > 2000) __builtin_trap();
}

void Use_Comma(bool comma) {
    rt::Locale().Decimal = comma ? QChar(',') : QChar('.');
    rt::Locale().Group = comma ? QChar('.') : QChar(',');
    Shared.Decimal_Comma = comma ? 1 : 0;
}

void Parameter_File(const QByteArray& bytes, bool comma) {
    Prepare();
    Answer_Boxes();
    Use_Comma(comma);
    pf::Read_Parameter_Lines(Lines_Of(bytes));
    Check_Messages();
    // What was read is written again (the writer never fails on what it holds).
    const pf::Write_Result w = pf::Build_Parameter_File();
    if (!w.Ok) __builtin_trap();
    Use_Comma(false);
}

}  // namespace

void Prepare() {
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "torvel_fuzz";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        rt::Install_Program_Style();
        QImageReader::setAllocationLimit(64);  // megabytes: no picture larger than that is decoded
    }
    rt::Script().Start();
    if (!rt::Is_Loaded<Main>()) rt::the<Main>();
}

void Parameter_File_Point(const QByteArray& bytes) { Parameter_File(bytes, false); }
void Parameter_File_Comma(const QByteArray& bytes) { Parameter_File(bytes, true); }

void Graph_Command_File(const QByteArray& bytes) {
    Prepare();
    Answer_Boxes();
    Form8& grapher = rt::the<Form8>();
    grapher.Read_Mode = 0;
    // The check of the whole file finds every line it skips, and stops where the read stops.
    const Graph_File_Check check = Check_Graph_Command_File(rt::Text_Lines(bytes), Read_New_Graph);
    if (check.Invalid.Count() > check.Lines || (check.Stop && check.Stop->Line != check.Lines)) __builtin_trap();
    grapher.Read_Graph_Command_File(rt::Text_Lines(bytes));
    Check_Messages();
}

void User_Engine_List(const QByteArray& bytes) {
    // The list is taken whole, within its bound of rows, or not at all.
    const ::User_Engine_List list = Read_User_Engine_List(rt::Text_Lines(bytes));
    if (list.rows.size() > User_Engine_Most_Rows || (!list.loaded && !list.rows.isEmpty())) __builtin_trap();
    for (const QString& line : list.rows) {
        const Engine_Row row = Parse_Engine_Row(line);
        if (row.count < 0 || row.count > 4) __builtin_trap();
        if (row.ok())
            for (int i = 0; i < row.count; ++i)
                if (!std::isfinite(row.value[size_t(i)])) __builtin_trap();
    }
}

void Company_File(const QByteArray& bytes) {
    // A file is taken whole or not at all: a stop gives no text.
    const Company_File_Read read = Read_Company_File(rt::Text_Lines(bytes));
    Company_Lines texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (read.Stop && read.Texts[i]) __builtin_trap();
        if (read.Texts[i]) texts[i] = *read.Texts[i];
    }
    // Written and read again, the texts come back (line breaks cannot be in them).
    const QStringList again = Company_File_Lines(texts);
    for (int i = 0; i < 5; ++i)
        if (Company_Line_Key(again[i]) != i) __builtin_trap();
}

void Picture(const QByteArray& bytes) {
    Prepare();
    const QImage image = Picture_From_Bytes(bytes);
    if (!image.isNull() && (image.width() <= 0 || image.height() <= 0)) __builtin_trap();
    (void)Bmp_Data_Complete(bytes);
    // A file cut short is never shown.
    if (!image.isNull() && (Jpeg_Cut_Short(bytes) || Gif_Cut_Short(bytes))) __builtin_trap();
}

void Number_Text(const QByteArray& bytes) {
    const QString text = QString::fromLatin1(bytes);
    for (bool comma : {false, true}) {
        Use_Comma(comma);
        double v = 0;
        if (rt::Try([&] { v = Num(text); }) && !std::isfinite(v)) __builtin_trap();
        if (rt::Try([&] { v = rt::CDbl(text); }) && !std::isfinite(v)) __builtin_trap();
        int count = 0;
        rt::Try([&] { pf::Record_Fields(QStringLiteral("acceleration = ") + text, 16, 7, count); });
        if (count < 0 || count > 7) __builtin_trap();
    }
    Use_Comma(false);
}

// A cam-lift file under the names that choose its layout (own, Cam Doctor).
void Cam_Lift_File(const QByteArray& bytes) {
    cam::Fuzz_Cam_Lift_File(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

// A cam card of every kind, with and without its 0.050 block.
void Cam_Card(const QByteArray& bytes) {
    cam::Fuzz_Cam_Card(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

// A flow file under every kind its name can give; what reads whole writes back
// and reads again the same.
void Flow_File(const QByteArray& bytes) {
    for (const char* name : {"f.flw", "f.dfw", "f.dyn", "f.cqu", "f.dym"}) {
        const airflow::Flow_Read_Result r = airflow::Read_Flow_File(bytes, QString::fromLatin1(name));
        if (r.Result != airflow::Flow_Read_Result::Outcome::Read) continue;
        if (r.Data.Intake.size() > 16 || r.Data.Exhaust.size() > 16) __builtin_trap();
        const QByteArray back = airflow::Write_DFW(r.Data, QStringLiteral("TORVEL"));
        if (airflow::Read_Flow_File(back, QStringLiteral("back.dfw")).Result != airflow::Flow_Read_Result::Outcome::Read)
            __builtin_trap();
    }
}

// The readers of the main window's file tools (dyno logs, cam-lift copies, S96
// lists, graph files, dyno result files).
void File_Tools(const QByteArray& bytes) {
    file_tools::Fuzz_File_Tools(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"parameter_file_point", Parameter_File_Point},
        {"parameter_file_comma", Parameter_File_Comma},
        {"graph_command_file", Graph_Command_File},
        {"user_engine_list", User_Engine_List},
        {"company_file", Company_File},
        {"picture", Picture},
        {"number_text", Number_Text},
        {"cam_lift_file", Cam_Lift_File},
        {"cam_card", Cam_Card},
        {"flow_file", Flow_File},
        {"file_tools", File_Tools},
    };
    return entries;
}

const Entry* Find(const char* name) {
    for (const Entry& e : Entries())
        if (std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

}  // namespace fuzz
