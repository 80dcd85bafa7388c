#include "app/default_file.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLatin1String>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>
#include <QtGlobal>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "appearance/window_names.h"
#include "common/box_binding.h"
#include "common/shared_values.h"
#include "paramfile/key_builders.h"
#include "paramfile/key_registry.h"
#include "paramfile/param_file.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/form.h"
#include "runtime/look.h"
#include "runtime/vb.h"

namespace {

// What a control shows: its text (or tick), its colours and its font.
QString Look_Of(QWidget* w) {
    QString s = w->objectName() + QStringLiteral("(") + QString::number(rt::Index_Of(w)) + QStringLiteral(")");
    if (auto* t = qobject_cast<rt::TextBox*>(w)) s += QStringLiteral(" text=") + t->Text();
    else if (auto* a = qobject_cast<QPlainTextEdit*>(w)) s += QStringLiteral(" text=") + a->toPlainText();
    else if (auto* l = qobject_cast<QLabel*>(w)) s += QStringLiteral(" text=") + l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        s += QStringLiteral(" text=") + b->text() + QStringLiteral(" checked=") + QString::number(b->isChecked());
    else if (auto* g = qobject_cast<QGroupBox*>(w)) s += QStringLiteral(" text=") + g->title();
    else if (auto* c = qobject_cast<QComboBox*>(w)) s += QStringLiteral(" text=") + c->currentText();
    rt::Try([&] { s += QStringLiteral(" fore=") + QString::number(rt::Fore_Color(w)); });
    rt::Try([&] { s += QStringLiteral(" back=") + QString::number(rt::Back_Color(w)); });
    s += QStringLiteral(" fill=") + QString::number(w->autoFillBackground());
    const QFont f = w->font();
    s += QStringLiteral(" font=") + f.family() + QStringLiteral("/") + QString::number(f.pointSizeF()) +
         QStringLiteral("/") + QString::number(f.bold()) + QStringLiteral("/") + QString::number(f.italic());
    return s;
}

// The key that reads a line of the file (nullptr for a comment).
const pf::Key* Key_Of(const QString& line) {
    const bool road = line.startsWith(QStringLiteral("ROad")) || line.startsWith(QStringLiteral("Road"));
    return pf::Registry::Get().Find(road ? line : line.toLower());
}

// Lines that stand or fall together: a positional run (the k-th line of a table
// fills row k - 1, so a line left out would move every later one up a row) and
// the four lines of a font, which restore it only together.
QString Unit_Of(const pf::Key* k) {
    if (!k) return QString();
    if (k->Counter_Start >= 0) return k->Name;
    for (const char* part : {" Font Name", " Font Size", " Font Bold", " Font Italic"})
        if (k->Name.endsWith(QLatin1String(part))) return k->Name.left(k->Name.size() - qsizetype(qstrlen(part)));
    return QString();
}

// The entries of the file in units: runs of entries of one unit, every other entry alone.
std::vector<std::vector<qsizetype>> Units(const QStringList& entries) {
    std::vector<std::vector<qsizetype>> units;
    QString last;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString unit = Unit_Of(Key_Of(entries[i].split(QStringLiteral("\r\n")).first()));
        if (!unit.isEmpty() && unit == last) units.back().push_back(i);
        else units.push_back({i});
        last = unit;
    }
    return units;
}

// Whether every box bound to a value the read just set shows that value: a value
// that a window shows with a figure of its own (the grapher's sample power over
// the program's start-up power) would show the value instead in a window created
// after a start with the file, so it stays out of the file.
bool Every_Bound_Box_Shows_What_It_Read() {
    for (const binding::Bound_Box& b : binding::Bound_Boxes()) {
        if (!b.Value || !pf::Read_Set_Value(b.Value)) continue;
        const rt::TextBox* box = binding::Loaded_Box(b);
        if (box && !binding::Shows_Value(b, box)) return false;
    }
    return true;
}

// A started program with every window created, as a start without a default file leaves it.
void Fresh_Start() {
    Reset_Program();
    rt::the<Main>();
    for (const QString& name : Window_Names()) Window_Named(name);
}

}  // namespace

QStringList Window_Looks() {
    QStringList looks;
    for (const QString& name : Window_Names()) {
        rt::Form* f = Window_Named(name);
        if (!f) continue;
        looks << name + QStringLiteral(" ") + Look_Of(f);
        for (QWidget* w : rt::Controls_Of(f)) looks << name + QStringLiteral(".") + Look_Of(w);
    }
    return looks;
}

QStringList Default_Parameter_File_Lines() {
    Reset_Program();
    rt::the<Main>();  // start-up: the defaults of the shared values
    // The torque table of the defaults is the program's own sample, kept by a
    // read without torque records; written out, the reader would fill its gaps
    // (500 RPM apart). So it stays out of the file. The sample runs go in as
    // records: a read replaces the runs with the file's, and these read back as
    // they are (their times count from their first rows, as a read counts them).
    const int16_t torque_rows = Shared.Accel_Count;
    Shared.Accel_Count = 0;
    // A first write creates every window that the file has keys for; its lines
    // carry the boxes' own sample figures where a value is 0.
    const pf::Write_Result as_shown = pf::Build_Parameter_File();
    // With 0 in every calculator box each key carries its shared value (a result
    // box that shows nothing, a result no button worked out, has no line either way).
    for (rt::Form* f : rt::Loaded_Forms()) {
        if (f == &rt::the<Main>()) continue;
        for (rt::TextBox* b : rt::All_Of<rt::TextBox>(*f)) {
            if (b->Locked() && b->text().trimmed().isEmpty()) continue;
            rt::Try([b] { b->Set_Text(QStringLiteral("0")); });
        }
    }
    const pf::Write_Result w = pf::Build_Parameter_File();
    Shared.Accel_Count = torque_rows;
    if (!as_shown.Ok || !w.Ok || w.Lines.size() != as_shown.Lines.size()) return {};

    // A key whose line differs between the two writes holds 0 and would only put
    // 0 into a box that shows its sample figure: it stays out of the file. A run
    // of lines that stand together stays out whole when any of its lines differs.
    std::vector<std::vector<qsizetype>> units;
    for (std::vector<qsizetype>& unit : Units(w.Lines)) {
        bool same = true;
        for (qsizetype i : unit) same = same && w.Lines[i] == as_shown.Lines[i];
        if (same) units.push_back(std::move(unit));
    }

    // Each unit left is read into a fresh program, alone: one that changes what a
    // control shows (a figure's format, a colour, a font), shows a message, or
    // sets a value that a box shows with another figure stays out too. The units
    // kept change nothing, so together they change nothing.
    Fresh_Start();
    QStringList before = Window_Looks();
    QStringList lines;
    for (const std::vector<qsizetype>& unit : units) {
        QStringList unit_lines;
        for (qsizetype i : unit) unit_lines += w.Lines[i].split(QStringLiteral("\r\n"));
        bool keys = false;
        for (const QString& l : unit_lines) keys = keys || Key_Of(l);
        bool keep = true;
        if (keys) {
            const std::size_t shown = rt::Script().shown.size();
            // Read as the start-up reads the file.
            const pf::Read_End end = [&] {
                const pf::Deferral_Scope start_up(pf::Deferral::Boxes_And_Clicks);
                return pf::Read_Parameter_Lines(unit_lines);
            }();
            keep = end == pf::Read_End::Completed && rt::Script().shown.size() == shown && Window_Looks() == before &&
                   Every_Bound_Box_Shows_What_It_Read();
            if (rt::Script().shown.size() > shown) rt::Script().shown.resize(shown);
            if (!keep) {
                Fresh_Start();
                before = Window_Looks();
            }
        }
        if (keep)
            for (qsizetype i : unit) lines << w.Lines[i];
    }
    Reset_Program();
    rt::the<Main>();
    return lines;
}
