#include "common/report_box.h"

#include <QByteArray>
#include <QChar>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringLiteral>
#include <Qt>
#include <utility>

#include "common/reading_frame.h"
#include "common/report_print.h"
#include "common/report_text.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/form.h"
#include "runtime/printer.h"
#include "runtime/vb.h"

namespace {

// What a wired report box keeps: its window's set-up and the marked report it shows.
class Report_Box_State : public QObject {
public:
    Report_Box_State(QObject* parent, Report_Box_Setup setup) : QObject(parent), Setup(std::move(setup)) {
        setObjectName(QStringLiteral("Report_Box_State"));
    }
    Report_Box_Setup Setup;
    QString Marked;
};

Report_Box_State* State_Of(const rt::TextArea* Box) {
    if (!Box) return nullptr;
    for (QObject* c : Box->children())
        if (auto* s = dynamic_cast<Report_Box_State*>(c)) return s;
    return nullptr;
}

// Box text uses "\n"; the printing procedures take CR LF line ends.
QString With_CR_LF(QString s) {
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\n'), QStringLiteral("\r\n"));
    return s;
}

int16_t Font_Size_Of(const Report_Box_Setup& setup) { return setup.Font_Size ? setup.Font_Size() : int16_t(10); }

void Report_Box_KeyPress(rt::TextArea* Box, int& KeyAscii) {
    Report_Box_State* state = State_Of(Box);
    if (!state) return;
    const Report_Box_Setup& setup = state->Setup;
    const int key = KeyAscii;
    KeyAscii = 0;  // the key only acts; it never edits the report
    rt::Guard([&] {
        if (key == '.' && setup.Save_Key) {
            QString text = state->Marked;
            const bool same_as_buffer = text == Shared.Report_Text;
            if (Save_Report_Text(setup, text)) {
                state->Marked = text;
                if (same_as_buffer) Shared.Report_Text = text;
            }
        } else if (key == ',' && setup.Print_Key) {
            const int16_t size = Font_Size_Of(setup);
            // Print_Report prints the report buffer: lend it this box's report.
            const QString kept = Shared.Report_Text;
            Shared.Report_Text = state->Marked;
            struct Restore {
                const QString& kept;
                ~Restore() { Shared.Report_Text = kept; }
            } restore{kept};
            Print_Report(size);
        } else if (key == '/' && setup.Print_Text_Key) {
            Print_Text(Font_Size_Of(setup), With_CR_LF(Box->Text()));
        }
    });
    Box->hide();
    if (setup.Empty_Box) {
        Box->Set_Text(QString());
        state->Marked.clear();
    }
    if (setup.Empty_Report) Shared.Report_Text.clear();
}

}  // namespace

QFont Report_Box_Font(double points) {
    // The family printing uses too, so a report keeps one face on the screen and
    // on the page.
    QFont f(rt::Fixed_Pitch_Family());
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(points);
    return f;
}

void Report_Box_Look(rt::TextArea* Box, double points, const QColor& back) {
    if (!Box) return;
    Box->setFont(Report_Box_Font(points));
    if (!back.isValid()) return;
    QPalette p = Box->palette();
    p.setColor(QPalette::Base, back);
    Box->setPalette(p);
}

void Wire_Report_Box(rt::TextArea* Box, Report_Box_Setup Setup) {
    if (!Box) return;
    Report_Box_Look(Box, Setup.Font_Points, Setup.Back_Color);
    if (Report_Box_State* old = State_Of(Box)) delete old;
    new Report_Box_State(Box, std::move(Setup));
    // Tab moves the focus on, as in every other control; it never types a tab
    // character into the report.
    Box->setTabChangesFocus(true);
    Box->KeyPress = [Box](int& KeyAscii) { Report_Box_KeyPress(Box, KeyAscii); };
    // The report is the program's: a paste (the menu's, a drop, the middle
    // button's) puts nothing into it.
    Box->Paste_Filter = [](const QString&, const QString&) { return QString(); };
    Box->hide();
    // While it shows, what it lies over is out of reach.
    if (auto* window = qobject_cast<rt::Form*>(Box->window())) window->Declare_Part(Box);
}

void Show_Report_Box(rt::TextArea* Box, const QString& Text) {
    if (!Box) return;
    if (Report_Box_State* state = State_Of(Box)) state->Marked = Text;
    Box->Set_Text(Strip_Report_Markers(Text));
    Box->show();
    Box->raise();
    Box->setFocus(Qt::OtherFocusReason);
}

void Show_Report_Box(rt::TextArea* Box) {
    Shared.Report_Text += Shared.Report_Trailer;
    Show_Report_Box(Box, Shared.Report_Text);
}

QString Report_Box_Text(const rt::TextArea* Box) {
    const Report_Box_State* state = State_Of(Box);
    return state ? state->Marked : QString();
}

// ---------------------------------------------------------------- saving

const Report_Box_Setup* Report_Box_Setup_Of(const rt::TextArea* Box) {
    const Report_Box_State* state = State_Of(Box);
    return state ? &state->Setup : nullptr;
}

static bool Chart_File_Chosen(const Report_Box_Setup& Setup) { return Setup.Chart_File && Setup.Chart_File(); }

QString Report_File_Filter(const Report_Box_Setup& Setup) {
    QString filter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|Printer Files (*.prt)|*.prt");
    if (Setup.Parameter_Files) filter += QStringLiteral("|Parameter Files (*.prm)|*.prm");
    return filter;
}

int Report_Filter_Index(const Report_Box_Setup& Setup) { return Chart_File_Chosen(Setup) ? 4 : 3; }

void Save_Report(const Report_Box_Setup& Setup) { Save_Report_Text(Setup, Shared.Report_Text); }

bool Save_Report_Text(const Report_Box_Setup& Setup, QString& Text) {
    bool saved = false;
    QString failure;  // the file and why it was not written
    rt::Try([&] {
        const auto chosen = rt::Save_File_Dialog(QString(), Report_File_Filter(Setup), rt::App_Path(), QString(),
                                                 Report_Filter_Index(Setup));
        if (!chosen) return;
        // A name typed without an ending has the chosen type's (the dialog's
        // rule): the acceleration chart, a parameter file, takes ".prm", so File >
        // Read's dialog lists it.
        Shared.File_Name = *chosen;
        QString out = Text;
        // The acceleration chart file is a parameter file: no key-hint lines.
        if (Chart_File_Chosen(Setup) && out.startsWith(Shared.Report_Header))
            out = out.mid(Shared.Report_Header.size());
        out = Strip_Report_Markers(out);
        // The chart is read back by the parameter file's reader, and within its bounds.
        const QByteArray bytes = rt::To_Latin1(out + Shared.CR_LF);
        const auto err = Chart_File_Chosen(Setup) ? files::Write_File(Shared.File_Name, bytes, files::Parameter_File_Bounds)
                                                  : rt::Write_File_Whole(Shared.File_Name, bytes);
        if (err) {
            failure = rt::Not_Written_Text(Shared.File_Name, *err);
            return;
        }
        Text = out;
        saved = true;
    });
    if (!saved)
        rt::MsgBox(failure.isEmpty() ? QStringLiteral("File Not Saved")
                                     : QStringLiteral("File Not Saved") + Shared.CR_LF + Shared.CR_LF + failure,
                   rt::vbExclamation, Shared.App_Title);
    return saved;
}
