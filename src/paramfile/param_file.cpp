#include "paramfile/param_file.h"

#include <QApplication>
#include <QByteArray>
#include <QChar>
#include <QCursor>
#include <QFileInfo>
#include <QLatin1Char>
#include <QSet>
#include <QString>
#include <cmath>
#include <QStringList>
#include <QStringLiteral>
#include <Qt>
#include <QtGlobal>
#include <algorithm>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/box_binding.h"
#include "common/press_step.h"
#include "common/file_size.h"
#include "common/reading_frame.h"
#include "common/menu_fills.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "paramfile/key_builders.h"
#include "paramfile/key_registry.h"
#include "paramfile/notes_window.h"
#include "paramfile/param_lines.h"
#include "paramfile/records.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/form.h"
#include "runtime/vb.h"

namespace pf {

namespace {

// The hourglass while the file is read or written.
struct Wait_Cursor {
    Wait_Cursor() {
        if (QApplication::instance()) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Wait_Cursor() {
        if (QApplication::instance()) QApplication::restoreOverrideCursor();
    }
};

// The main window's line that names the current parameter file.
void Show_File_Name(const QString& path) {
    Shared.Parameter_File_Name = path;
    if (Main* m = rt::Find_Loaded<Main>())
        if (auto* l = rt::Control<rt::Label>(m, QStringLiteral("Label8")))
            l->Set_Caption(QStringLiteral("Parameter File -- ") + path);
}

// The record read last, as the messages name it: its number and its text quoted.
QString Invalid_Record_Message() {
    return QStringLiteral("Invalid Input Record # - ") + Fmt_Thousands(Shared.Records_Read) +
           QStringLiteral("   Data --> ") + files::Quoted(Shared.Report_Text);
}

// The two messages of a failure while a line is read. Cancel on the first one
// ends the read (false); the second then is not shown.
void Show_Error_Mail() {
    rt::MsgBox(QStringLiteral("Error Reading Parameter File --- If you have Not edited it, email ") + Support_Email,
               rt::vbOKOnly | rt::vbExclamation, Shared.App_Title);
}

bool Show_Read_Error() {
    if (rt::MsgBox(Invalid_Record_Message(), rt::vbOKCancel, Error_Title) == rt::vbCancel) return false;
    Show_Error_Mail();
    return true;
}

bool Starts_Road(const QString& line) {
    return line.startsWith(QStringLiteral("ROad")) || line.startsWith(QStringLiteral("Road"));
}

// The file's lines as Line Input reads them: Latin-1, each ended by CR LF, LF or
// CR, a byte-order mark at the start passed over; a last line without an end
// counts when it holds anything, and `unended` then says so. Nothing when the
// file cannot be opened or read, or holds more than File_Most_Bytes: `failed`
// then holds the frame's file, whose Refusal names it and why. The lines past
// the first record beyond Most_Records are not split: the read stops there.
std::optional<QStringList> File_Lines(const QString& path, bool* unended = nullptr,
                                      files::Opened_File* failed = nullptr) {
    files::Opened_File file = files::Open_File(path, File_Most_Bytes, QStringLiteral("a Parameter File"));
    if (!file.Read()) {
        if (failed) *failed = std::move(file);
        return std::nullopt;
    }
    rt::Text_Lines text = file.Lines(Most_Records);
    QStringList lines;
    QString line;
    while (text.Next(line)) lines << line;
    // The line past the bound is kept: the reader stops on it.
    if (text.Past_Bound()) lines << line;
    if (unended) *unended = !text.Past_Bound() && text.Last_Line_Unended();
    return lines;
}

// The lines as the file's bytes: Latin-1 (other characters become "?"), CR LF after each.
QByteArray File_Bytes(const QStringList& lines) {
    qsizetype size = 0;
    for (const QString& l : lines) size += l.size() + 2;
    QByteArray out(size, Qt::Uninitialized);
    char* o = out.data();
    for (const QString& l : lines) {
        for (const QChar c : l) *o++ = c.unicode() <= 0xFF ? char(c.unicode()) : '?';
        *o++ = '\r';
        *o++ = '\n';
    }
    return out;
}

// Position of the key's "=" in a prepared line.
int Equals_Of(const Key& k, const QString& key_line) {
    if (k.How == Match::Word_Prefix) return int(key_line.indexOf('=', k.Name.size()));
    return int(k.Name.size()) + 1;
}

}  // namespace

namespace {

// A line that passed the check, kept to be applied when the whole file has passed.
struct Staged_Line {
    const Key* key = nullptr;
    QString key_line;
    QString text;
    int equals = 0;
    int16_t record = 0;
};

// The check of a key that has none of its own: a number must be a number.
void Default_Check(const Key& k, Read_Line& l) {
    if (k.What == Kind::Number || k.What == Kind::Whole) l.Number();
}

// Whether every line of the key counts: the rows of a table (their order is the
// row number) and the records of the read's own tables. Any other key counts
// with its last line.
bool Every_Line_Counts(const Key& k) {
    return k.Counter_Start >= 0 || k.What == Kind::Row || k.What == Kind::Record;
}

// Of the lines staged, those that count: every line of a table, and of any other
// key its last line, in file order. A key matched by its first words (the gear
// lines "T Gear 3 = ...", "Shift RPM 1-2 = ...") is one key for each text before
// its "=", blanks aside.
std::vector<const Staged_Line*> Lines_That_Count(const std::vector<Staged_Line>& staged) {
    std::vector<const Staged_Line*> out;
    out.reserve(staged.size());
    std::unordered_set<const Key*> seen;
    QSet<QString> seen_words;
    for (auto s = staged.rbegin(); s != staged.rend(); ++s) {
        const Key& k = *s->key;
        if (!Every_Line_Counts(k)) {
            if (k.How == Match::Word_Prefix) {
                QString words = s->equals >= 0 ? s->key_line.left(s->equals) : s->key_line;
                words.remove(QLatin1Char(' '));
                if (seen_words.contains(words)) continue;
                seen_words.insert(words);
            } else if (!seen.insert(&k).second) {
                continue;
            }
        }
        out.push_back(&*s);
    }
    std::reverse(out.begin(), out.end());
    return out;
}

void Reset_Counters(const Registry& reg, Read_Context& ctx) {
    for (const auto& s : reg.Sections())
        for (const auto& k : s.Keys)
            if (k.Counter_Start >= 0) ctx.Counters[&k] = k.Counter_Start;
}

}  // namespace

Read_End Read_Parameter_Lines(const QStringList& lines, const Registry& reg, bool last_line_unended) {
    Wait_Cursor hourglass;
    const int modified_before = Shared.Data_Modified;
    Shared.Records_Read = 0;
    Shared.Delimiter = QStringLiteral(" ");
    auto ctx = std::make_unique<Read_Context>();
    Reset_Counters(reg, *ctx);

    QString notes;
    bool notes_mode = false;
    bool any_key = false;
    std::vector<Staged_Line> staged;
    // The records left out (no key, or a value of the second group that does not
    // read): asked about once, when the whole file has been checked.
    files::Skipped_Lines skipped;
    bool skipped_error = false;  // one of them is a value that does not read
    // A last line without its end that does not read whole: perhaps cut short.
    std::optional<files::Read_Stop> cut_last;
    Read_End end = Read_End::Completed;
    const bool comma = Shared.Decimal_Comma == 1;

    // First the whole file is read and every line checked; nothing is set yet.
    for (const QString& line : lines) {
        if (Shared.Records_Read == Most_Records) {  // the count is a 16-bit number
            rt::MsgBox(Invalid_Record_Message() + Shared.CR_LF + Shared.CR_LF + QStringLiteral("More than ") +
                           Fmt_Thousands(Most_Records) +
                           QStringLiteral(" Records -- a Parameter File is Read with at most ") +
                           Fmt_Thousands(Most_Records),
                       rt::vbOKOnly | rt::vbExclamation, Error_Title);
            end = Read_End::Stopped_On_Error;
            break;
        }
        ++Shared.Records_Read;
        Shared.Report_Text = line;
        // Many editors end no last line: such a line is taken when it reads whole.
        // One that holds no key, nothing after its "=" or a value that does not
        // read may be a line cut short, and is asked about when the whole file
        // has been checked.
        const bool last_unended = last_line_unended && Shared.Records_Read == lines.size();
        // Every line after "notes =" belongs to the notes, kept as it was typed.
        if (notes_mode) {
            notes += Shared.CR_LF + line;
            continue;
        }
        QString key_line = Starts_Road(line) ? line : Lower(line);
        // An empty value reads as 0: "bore =" becomes "bore =0", "bore = " "bore = 0".
        const int first_eq = Key_End(key_line);
        const bool notes_line = key_line.startsWith(u"notes =");
        bool empty_value = false;
        if (first_eq >= 0 && key_line.size() - (first_eq + 2) <= 1 && !notes_line) {
            key_line += '0';
            empty_value = true;
        }
        if (notes_line) {
            notes_mode = true;
            any_key = true;
            notes = line.size() > 8 ? line.mid(8) : QString();
            continue;
        }
        const Key* k = reg.Find(key_line, first_eq);
        if (!k) {
            if (key_line.startsWith(';')) continue;
            if (last_unended) cut_last = files::Read_Stop{Shared.Records_Read, line};
            else skipped.Skip(Shared.Records_Read, line);
            continue;
        }
        any_key = true;
        if (last_unended && empty_value) {
            cut_last = files::Read_Stop{Shared.Records_Read, line};
            continue;
        }
        // Decimal-comma mode: the first period of the value becomes a comma. The key
        // was matched before, so a key with a period in it still matches.
        const int eq = Equals_Of(*k, key_line);
        if (comma) {
            const int dot = int(key_line.indexOf(Shared.Period, std::max(eq, 0)));
            if (dot >= 0) key_line.replace(dot, 1, Shared.Comma);
        }
        try {
            Read_Line rl{*k, key_line, line, eq, *ctx};
            // Records fill the read's own tables, which are handed over at the end.
            if (k->What == Kind::Record) k->Read(rl);
            else if (k->Check) k->Check(rl);
            else Default_Check(*k, rl);
            // A count takes a whole number only: a fraction its box would show
            // rounded while the buttons computed with it is refused with its line.
            if (k->Whole_Only) {
                const double n = rl.Number();
                if (std::isfinite(n) && std::floor(n) != n) rt::Raise(rt::Err_Type_Mismatch);
            }
        } catch (const std::exception&) {
            if (last_unended) {
                cut_last = files::Read_Stop{Shared.Records_Read, line};
                continue;
            }
            if (reg.Group_Of(*k) == Error_Group::First) {
                // A value of the first group ends the read.
                if (Show_Read_Error()) end = Read_End::Stopped_On_Error;
                else end = Read_End::Cancelled;
                break;
            }
            skipped.Skip(Shared.Records_Read, line);  // the line is left out
            skipped_error = true;
            continue;
        }
        if (k->What != Kind::Record) staged.push_back({k, key_line, line, eq, Shared.Records_Read});
    }
    // A file of which no line is a key holds no parameters: nothing is asked, and
    // Records_Read and Report_Text name its first line that is no key (none: 0).
    if (end == Read_End::Completed && !any_key) {
        end = Read_End::No_Parameters;
        const std::optional<files::Read_Stop> first = skipped.Any() ? skipped.First() : cut_last;
        Shared.Records_Read = first ? int16_t(first->Line) : int16_t(0);
        Shared.Report_Text = first ? first->Text : QString();
    }
    // A last line that may have been cut short is asked about once, with what OK
    // and Cancel do.
    if (end == Read_End::Completed && cut_last) {
        const int16_t total = Shared.Records_Read;
        const QString total_text = Shared.Report_Text;
        Shared.Records_Read = int16_t(cut_last->Line);
        Shared.Report_Text = cut_last->Text;
        if (rt::MsgBox(Invalid_Record_Message() + Shared.CR_LF + Shared.CR_LF + Unended_Line_Text, rt::vbOKCancel,
                       Error_Title) == rt::vbCancel) {
            end = Read_End::Cancelled;  // Records_Read and Report_Text name the line
        } else {
            Shared.Records_Read = total;
            Shared.Report_Text = total_text;
        }
    }
    // The records left out are asked about once: the first is named, and how many
    // there are. OK reads the file without them, Cancel reads nothing.
    if (end == Read_End::Completed && skipped.Any()) {
        const int16_t total = Shared.Records_Read;
        const QString total_text = Shared.Report_Text;
        Shared.Records_Read = int16_t(skipped.First()->Line);
        Shared.Report_Text = skipped.First()->Text;
        QString question = Invalid_Record_Message();
        if (skipped.Count() > 1)
            question += Shared.CR_LF + Shared.CR_LF + Fmt_Thousands(skipped.Count()) +
                        QStringLiteral(" Invalid Records in the File -- OK Reads it without them, Cancel Reads "
                                       "Nothing");
        if (rt::MsgBox(question, rt::vbOKCancel, Error_Title) == rt::vbCancel) {
            end = Read_End::Cancelled;  // Records_Read and Report_Text name the first
        } else {
            if (skipped_error) Show_Error_Mail();
            Shared.Records_Read = total;
            Shared.Report_Text = total_text;
        }
    }
    if (end != Read_End::Completed) {
        // Nothing was set: the program keeps what it had.
        Shared.Data_Modified = modified_before;
        return end;
    }

    // Records passed by: one message for each reason, whatever their number.
    ctx->Tell_Bypassed();
    // Records past a full table: one message for each table, whatever their number.
    for (const auto& [left_out, table] : {std::pair{ctx->Torque_Left_Out, "Acceleration"},
                                          std::pair{ctx->Road_MPH_Left_Out, "Road HP (MPH)"},
                                          std::pair{ctx->Road_RPM_Left_Out, "ROad HP (RPM)"}})
        if (left_out > 0)
            rt::MsgBox(Fmt_Thousands(left_out) + QStringLiteral(" ") + QString::fromLatin1(table) +
                           QStringLiteral(" Records Left Out -- The Table holds ") + Fmt_Thousands(Table_Rows) +
                           QStringLiteral(" Rows"),
                       rt::vbOKOnly | rt::vbExclamation, Shared.App_Title);

    // The whole file passed: its values are set in file order. They are in US
    // units: the program takes them in US units, and goes to
    // metric afterwards when the file says so.
    const int16_t program_flag = Shared.Metric_Flag;
    units::Switch_To(0);
    const int16_t total = Shared.Records_Read;
    Reset_Counters(reg, *ctx);
    Start_Read_Notes();
    // The results the windows show belong to the figures before the read.
    press::Read_Begins();
    {
        // Values for the controls of windows that are not loaded wait for the window.
        const Deferral_Scope deferral(Read_Deferral() == Deferral::None ? Deferral::Boxes : Read_Deferral());
        // The boxes the read fills show the file's figures: no handler's figures,
        // and the texts the program holds.
        const binding::Quiet_Scope quiet;
        std::optional<binding::Holding_Scope> holding;
        holding.emplace();
        // A key on many lines is set once, by its last line.
        bool told = false;
        for (const Staged_Line* s : Lines_That_Count(staged)) {
            Shared.Records_Read = s->record;
            Shared.Report_Text = s->text;
            try {
                Read_Line rl{*s->key, s->key_line, s->text, s->equals, *ctx};
                s->key->Read(rl);
            } catch (const std::exception&) {
                // A value the check let through; the other lines still go in, and
                // the first such line is the one told.
                if (!told) Show_Read_Error();
                told = true;
            }
        }
        Shared.Records_Read = total;
        // A torque table without records in the file stays as it was. The logged
        // runs are the file's own data: a read replaces them with those the file
        // holds, none when it holds none (the default file carries the program's
        // sample runs), so the runs of an earlier file never pass for this one's.
        if (ctx->Torque.Count > 0) Store_Torque_Table(ctx->Torque);
        Store_Road_Run_MPH(ctx->Road_MPH);
        Store_Road_Run_RPM(ctx->Road_RPM);
        Set_Control([] { rt::Reach<Notes_Window>(); }, [notes] { rt::the<Notes_Window>().Set_Notes(notes); });
        // A loaded window shows every value the read set in the boxes its menu
        // command fills, so that its next button takes the file's figures and
        // not the texts it showed before (a window not loaded is filled when it
        // is opened). The start-up's read of the default file changes no control:
        // the windows it finds loaded are filled when they are opened.
        if (Read_Deferral() != Deferral::Boxes_And_Clicks)
            Fill_Loaded_Boxes([](const void* value) { return Read_Set_Value(value); });
        // Every loaded box bound to a value the read set shows it in its format (a
        // value two keys set shows the later key's figure in both boxes).
        binding::Show_Loaded([](const void* value) { return Read_Set_Value(value); });
        // What the read showed is what the program holds; a result of inputs the
        // read gave other figures is then left empty, unless the file carries it.
        holding.reset();
        press::Read_Ends([](const void* value) { return Read_Set_Value(value); });
    }
    // A completed read ends the Clear All state: the menu commands fill their
    // windows again, with what was read.
    if (Main* m = rt::Find_Loaded<Main>()) m->Data_Cleared = 0;
    // A file that does not say leaves the program in the units it had.
    units::Switch_After_Read(ctx->Metric_Mode ? (*ctx->Metric_Mode ? 1 : 0) : program_flag);
    return Read_End::Completed;
}

Read_End Read_Parameter_File(const QString& path, QString* refusal) {
    Shared.File_Name = path;
    bool unended = false;
    files::Opened_File failed;
    auto lines = File_Lines(path, &unended, &failed);
    if (!lines) {
        // Nothing was read: one message, the caller's, names the file and why.
        Shared.Records_Read = 0;
        if (refusal) *refusal = failed.Refusal();
        if (failed.Too_Large()) return Read_End::Too_Large;
        return failed.End == files::Opened_File::End::Not_Read ? Read_End::Not_Read : Read_End::Not_Opened;
    }
    return Read_Parameter_Lines(*lines, Registry::Get(), unended);
}

QString Read_Failure_Text(Read_End end, const QString& path, const QString& refusal) {
    switch (end) {
    case Read_End::Completed: return QString();
    case Read_End::Not_Opened:
        return refusal.isEmpty() ? path + Shared.CR_LF + QStringLiteral("The File could not be Opened") : refusal;
    case Read_End::Not_Read:
        return refusal.isEmpty() ? path + Shared.CR_LF + QStringLiteral("The File could not be Read") : refusal;
    case Read_End::No_Parameters:
        // The first line that is no key, when the file has one.
        return QStringLiteral("The file holds no parameters: ") + path +
               (Shared.Records_Read > 0 ? Shared.CR_LF + files::Line_Text(Shared.Records_Read, Shared.Report_Text)
                                        : QString());
    case Read_End::Too_Large: {
        if (!refusal.isEmpty()) return refusal;
        rt::Bounded_File file;
        file.End = rt::Bounded_File::End::Too_Large;
        file.Size = QFileInfo(path).size();
        return path + Shared.CR_LF + files::Too_Large_Text(file, File_Most_Bytes, QStringLiteral("a Parameter File"));
    }
    case Read_End::Cancelled:
    case Read_End::Stopped_On_Error: break;
    }
    return QStringLiteral("Nothing has been changed. The file stopped at Record # - ") +
           Fmt_Thousands(Shared.Records_Read) + QStringLiteral("   Data --> ") + files::Quoted(Shared.Report_Text);
}

void Read_Click() {
    if (Shared.Data_Modified == 1) {
        const int a = rt::MsgBox(QStringLiteral("Do you want to Save Your Data before Reading in New Data?"), rt::vbYesNo,
                                 Shared.App_Title);
        // Esc (neither answer) reads nothing; a save that is cancelled or fails
        // keeps the data: nothing is read over it.
        if (a != rt::vbYes && a != rt::vbNo) return;
        if (a == rt::vbYes && !Write_Click()) return;
    }
    const QString not_read = QStringLiteral("Parameter File has Not been Read");
    auto path = rt::Open_File_Dialog(QStringLiteral("Open"), File_Filter, rt::App_Path(), QString(), 3);
    if (!path) {
        rt::MsgBox(not_read, rt::vbOKOnly | rt::vbExclamation, Shared.App_Title);
        return;
    }
    QString refusal;
    const Read_End end = Read_Parameter_File(*path, &refusal);
    if (end != Read_End::Completed) {
        // The values, the file name shown and Data_Modified stay as they were.
        rt::MsgBox(not_read + Shared.CR_LF + Shared.CR_LF + Read_Failure_Text(end, *path, refusal),
                   rt::vbOKOnly | rt::vbExclamation, Shared.App_Title);
        return;
    }
    Show_File_Name(*path);
    Shared.Data_Modified = 0;
    rt::MsgBox(Fmt_Thousands(Shared.Records_Read) + QStringLiteral(" Records Read"), rt::vbOKOnly, Shared.App_Title);
}

// ---------------------------------------------------------------- writer

Write_Result Build_Parameter_File(const Registry& reg) {
    // The writer converts to US units from the program's units.
    units::Program_Units program;
    // It takes the boxes' texts as they stand: no button uses them.
    const binding::Quiet_Scope quiet;
    Write_Result r;
    Line_Writer w;
    w.Lines.reserve(1400);
    try {
        for (const char* c : {"; A ';' in the first position of a line means that line is a comment", ";",
                              "; The following parameters maybe in any order", ";",
                              "; If for some reason a parameter is in the list more than once then the",
                              ";   last one will be used", ";"})
            w.Lines << QString::fromLatin1(c);
        w.Count(8);
        for (const Section& s : reg.Sections()) {
            r.Failed_Key = s.Title;
            if (s.When && !s.When()) continue;
            for (const QString& c : s.Comments) w.WriteIText(c);
            for (const Key& k : s.Keys) {
                if (!k.Write) continue;
                r.Failed_Key = k.Name.isEmpty() ? s.Title : k.Name;
                k.Write(w, k);
            }
        }
    } catch (const std::exception&) {
        r.Lines = w.Lines;
        r.Records_Written = w.Records_Written;
        return r;
    }
    r.Ok = true;
    r.Failed_Key.clear();
    r.Lines = std::move(w.Lines);
    r.Records_Written = w.Records_Written;
    return r;
}

std::optional<QString> Write_Parameter_File(const QString& path, int16_t* records_written) {
    const Write_Result r = Build_Parameter_File();
    if (!r.Ok)
        return QStringLiteral("The value of \"") + r.Failed_Key + QStringLiteral("\" could not be written.");
    if (auto err = files::Write_File(path, File_Bytes(r.Lines), File_Bounds)) return rt::Not_Written_Text(path, *err);
    Shared.Records_Written = r.Records_Written;
    if (records_written) *records_written = r.Records_Written;
    return std::nullopt;
}

bool Write_Click() {
    Wait_Cursor hourglass;
    Shared.Records_Written = 0;
    // The file in use (the one read or written last) is offered, in its folder.
    const QFileInfo in_use(Shared.Parameter_File_Name);
    const bool known = !Shared.Parameter_File_Name.isEmpty();
    auto path = rt::Save_File_Dialog(QStringLiteral("Save As"), File_Filter, known ? in_use.absolutePath() : rt::App_Path(),
                                     known ? in_use.fileName() : QString(), 3);
    const QString failed = QStringLiteral("Parameter File has NOT been Saved");
    if (!path) {
        rt::MsgBox(failed, rt::vbOKOnly | rt::vbExclamation, Shared.App_Title);
        return false;
    }
    Shared.File_Name = *path;
    if (auto err = Write_Parameter_File(*path)) {
        rt::MsgBox(failed + Shared.CR_LF + Shared.CR_LF + *err, rt::vbOKOnly | rt::vbExclamation, Shared.App_Title);
        return false;
    }
    Show_File_Name(*path);
    Shared.Data_Modified = 0;
    rt::MsgBox(Fmt_Thousands(Shared.Records_Written) + QStringLiteral(" Records Written"), rt::vbOKOnly,
               Shared.App_Title);
    return true;
}

}  // namespace pf

bool Read_Default_Parameter_File(const QString& path) {
    // A default file that cannot be opened is skipped without a message.
    bool unended = false;
    auto lines = pf::File_Lines(path, &unended);
    if (!lines) return false;
    Shared.File_Name = path;
    // The default file changes no control (it holds the program's own defaults), so
    // its ticks and option choices wait for their windows too: the windows load
    // when they are first used.
    const pf::Read_End end = [&] {
        const pf::Deferral_Scope deferral(pf::Deferral::Boxes_And_Clicks);
        // Its values are the program's start-up figures.
        const Start_Up_Setting start_up;
        return pf::Read_Parameter_Lines(*lines, pf::Registry::Get(), unended);
    }();
    if (end == pf::Read_End::Completed) Shared.Data_Modified = 0;
    return true;
}

bool Write_Parameter_File_Interactive() { return pf::Write_Click(); }

namespace pf {
namespace {

// The registry names the boxes that show the values its keys' reads set, and
// the boxes every key's line takes its figure from, for the binding of boxes to
// values (common/box_binding.h).
const bool key_boxes_given = [] {
    binding::Set_Key_Boxes([] {
        std::vector<binding::Bound_Box> out;
        for (const Section& s : Registry::Get().Sections())
            for (const Key& k : s.Keys)
                for (const Key_Box& kb : k.Boxes) {
                    if (!kb.Value.Where || !kb.Box || !kb.Format || !kb.Value.Get || !kb.Value.Set) continue;
                    binding::Bound_Box b;
                    const Box_Ref box = kb.Box;
                    const Value_Ref v = kb.Value;
                    b.Box = [box] { return box(); };
                    b.Value = v.Where;
                    // In the program's units: a value with a unit as it stands.
                    b.Get = [v] {
                        const auto* d = static_cast<const double*>(v.Where);
                        return units::Kind_Of(d) ? *d : v.Get();
                    };
                    b.Set = [v](double x) { v.Set(x); };
                    if (v.Start) b.Start_In_US = v.Start;
                    b.Format = kb.Format;
                    out.push_back(std::move(b));
                }
        return out;
    });
    return true;
}();

}  // namespace
}  // namespace pf

static void Read_Menu() { pf::Read_Click(); }
static void Write_Menu() { pf::Write_Click(); }
TORVEL_MENU_COMMAND(Read, Read_Menu);
TORVEL_MENU_COMMAND(Write, Write_Menu);
