/*
 * Saves the generator's work text, either whole or as its lift list alone in the S96 layout.
 * Write_WorkString first lets Write_Refusal test the step and the number of lifts, then asks for
 * the path, builds the bytes in memory and hands them to the file writer in one call. The layout
 * functions touch no shared value; the writer sets File_Name once a path is chosen, and
 * Report_Text before it builds the S96 bytes.
 */
#include "cam/lift_file_write.h"

#include <QByteArray>
#include <QString>
#include <QStringLiteral>
#include <QtGlobal>
#include <optional>

#include "cam/lift_profile.h"
#include "common/number_text.h"
#include "common/reading_frame.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"

namespace cam {

QByteArray Cam_Lift_File_Bytes(const QString& Work_String) {
    return rt::To_Latin1(Work_String + QString::fromLatin1(rt::CR_LF_Bytes));
}

QString Lift_List_Of(const QString& Work_String) {
    const qsizetype p = Work_String.indexOf(QStringLiteral("intake"));
    if (p < 0) return QString();
    // Skips the six letters of "intake" and the two bytes of its line end: from "intake", a line
    // end and "0.001" the list is "0.001". Lines after that keep their own line ends.
    return Work_String.mid(p + 8);
}

std::optional<QByteArray> S96_File_Bytes(const QString& Work_String) {
    const QString list = Lift_List_Of(Work_String);
    const QString end = QString::fromLatin1(rt::CR_LF_Bytes);
    int n = 0, m = 0;
    double largest = 0;
    if (!list.isEmpty()) {
        for (const QString& line : list.split(end)) {
            const std::optional<double> v = File_Number(line);
            if (!v) return std::nullopt;
            // The strict comparison keeps the first of several equal peaks. m counts from 1 and
            // stays 0 when no lift is above zero.
            if (*v > largest) {
                largest = *v;
                m = n + 1;
            }
            ++n;
        }
    }
    QString out;
    const QString pad = QString::fromLatin1(S96_Pad) + end;
    for (int k = 1; k <= S96_Peak_Line - m; ++k) out += pad;
    if (n > 0) out += list + end;
    for (int k = 1; k <= S96_Lines - ((S96_Peak_Line - m) + n); ++k) out += pad;
    return rt::To_Latin1(out);
}

int S96_Values_Of(const QString& Work_String) {
    const QString list = Lift_List_Of(Work_String);
    if (list.isEmpty()) return 0;
    int n = 0;
    for (const QString& line : list.split(QString::fromLatin1(rt::CR_LF_Bytes))) {
        const std::optional<double> v = File_Number(line);
        // Zeros are left out because the S96 reader passes them over, so they take no room in its
        // list.
        if (v && *v != 0) ++n;
    }
    return n;
}

}  // namespace cam

namespace {
const QString Writer_Title = QStringLiteral("Cam File Generator");
const QString Save_Filter = QStringLiteral(
    "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|Cam Files (*.cmm)|*.cmm|Printer Files (*.prt)|*.prt|S96 Files "
    "(*.S96)|*.S96");

cam::Write_End Not_Saved(const QString& detail = QString()) {
    rt::MsgBox(detail.isEmpty() ? QStringLiteral("File Not Saved") : QStringLiteral("File Not Saved") + Shared.CR_LF + detail,
               rt::vbExclamation, Writer_Title);
    return cam::Write_End::Not_Saved;
}
}  // namespace

std::optional<QString> cam::Write_Refusal(const QString& Work_String, bool Output_S96, double Step) {
    if (!Output_S96) return std::nullopt;
    if (Step != 2.0) return QStringLiteral("For S96 Files - Every x Degree 'MUST BE 2' File can not be Generated");
    // S96 has its step fixed at 2 degrees: only a shorter lift curve, or a
    // cam-lift file instead, gives a file that reads back.
    const int values = cam::S96_Values_Of(Work_String);
    if (values > cam::S96_Most_Values)
        return QStringLiteral("File Not Saved") + Shared.CR_LF + Fmt_Thousands(values) +
               QStringLiteral(" Lift Values -- an S96 File is Read Back with at most ") +
               Fmt_Thousands(cam::S96_Most_Values) +
               QStringLiteral(" -- Please use a shorter .000 Duration, or untick Output S96 File, and Rerun.");
    return std::nullopt;
}

cam::Write_End Write_WorkString(const QString& Work_String, bool Output_S96, double Step) {
    if (const std::optional<QString> refusal = cam::Write_Refusal(Work_String, Output_S96, Step)) {
        rt::MsgBox(*refusal, rt::vbExclamation, Writer_Title);
        // A refusal comes just for S96 output, and the step is tested there first, so the same
        // test here tells which of the two reasons it was.
        return Step != 2.0 ? cam::Write_End::Wrong_Step : cam::Write_End::Not_Saved;
    }
    // The filter number counts from 1 in Save_Filter: 5 is the S96 pair and 3 the *.cmm pair.
    const std::optional<QString> path =
        rt::Save_File_Dialog(QString(), Save_Filter, rt::App_Path(), QString(), Output_S96 ? 5 : 3);
    if (!path || path->isEmpty()) return Not_Saved();
    Shared.File_Name = *path;
    QByteArray bytes;
    if (Output_S96) {
        Shared.Report_Text = cam::Lift_List_Of(Work_String);
        const std::optional<QByteArray> s96 = cam::S96_File_Bytes(Work_String);
        // Nothing has been written yet, so an existing file at the path stays whole.
        if (!s96) return Not_Saved();
        bytes = *s96;
    } else {
        bytes = cam::Cam_Lift_File_Bytes(Work_String);
    }
    if (const std::optional<QString> error = files::Write_File(*path, bytes, cam::Lift_File_Bounds))
        return Not_Saved(rt::Not_Written_Text(*path, *error));
    return cam::Write_End::Written;
}
