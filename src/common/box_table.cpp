/*
 * Keeps tables, keyed by a window's type, of what each window declares about its controls: box
 * formats, the results and feeds of its buttons, worked-out figures, and the inputs behind each
 * result; menu commands have one flat table of their own. Registration calls fill the tables, and
 * lookups go from a control up to its form, take the form's runtime type and find the row there.
 * Rows name controls as text, so they are resolved against the controls standing in the form at
 * the time of the call. The file also builds and colours the boxes themselves.
 */
#include "common/box_table.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <Qt>
#include <QStringList>
#include <map>
#include <memory>

#include "runtime/controls.h"

namespace {
const QColor Light_Green(192, 255, 192);
const QColor Light_Yellow(255, 255, 192);
const QColor Light_Red(255, 192, 192);
}  // namespace

// Walks back over the trailing digits and converts what follows: "Text12" stops at i = 4 and gives
// 12. A name without trailing digits leaves an empty string, whose conversion fails, so it gives
// -1, as does a number too large for int.
int Box_Number(const QString& name) {
    int i = int(name.size());
    while (i > 0 && name[i - 1].isDigit()) --i;
    bool ok = false;
    const int n = name.mid(i).toInt(&ok);
    return ok ? n : -1;
}

// Result does more than colour: it also makes the box result-only and takes it out of the Tab
// order, as ClickFocus lets only a mouse click focus it. Plain returns before the palette is
// touched, so the box keeps the look it has.
void Apply_Box_Colour(rt::TextBox* box, Box_Colour colour) {
    QColor c;
    switch (colour) {
    case Box_Colour::Plain: return;
    case Box_Colour::Input: c = Light_Green; break;
    case Box_Colour::Optional: c = Light_Yellow; break;
    case Box_Colour::Result:
        c = Light_Red;
        Make_Result_Only(box);
        box->setFocusPolicy(Qt::ClickFocus);
        break;
    }
    // Works on a copy of the box's palette and changes the Base role alone, so text and the other
    // colours stay as they were.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, c);
    box->setPalette(p);
}

rt::TextBox* Build_Box(rt::Grid_Builder& g, const char* name, const char* caption, Key_Filter filter,
                       const char* text, Box_Colour colour, const QString& caption_array, int caption_index) {
    const QString box_name = QString::fromLatin1(name);
    rt::Label* label = nullptr;
    rt::TextBox* b = g.box(caption_array, QString::fromLatin1(caption), box_name, QString::fromLatin1(text), &label);
    // A negative caption_index means the label takes the number at the end of the box's name:
    // "Text7" gives its label index 7. When the name has no number either, n is -1 and the label's
    // index is left alone.
    const int n = caption_index >= 0 ? caption_index : Box_Number(box_name);
    if (label && n >= 0) rt::Set_Index(label, n);
    if (filter == Key_Filter::Output_Only) Make_Result_Only(b);
    else if (filter != Key_Filter::None) Wire_Input(b, filter);
    Apply_Box_Colour(b, colour);
    return b;
}

namespace {
// The table is a local static, built on the first call, so a registrar that runs during static
// initialisation in another file finds it ready whatever the order of the files. The other tables
// here follow the same pattern.
std::map<std::type_index, std::vector<Box_Format>>& Format_Tables() {
    static std::map<std::type_index, std::vector<Box_Format>> tables;
    return tables;
}
}  // namespace

// Rows are appended, so a window may register in several calls. Declared_Format hands out pointers
// into this vector, and a later registration for the same window can move its rows, so register
// everything before keeping such a pointer.
void Register_Box_Formats(std::type_index window, std::initializer_list<Box_Format> formats) {
    auto& rows = Format_Tables()[window];
    rows.insert(rows.end(), formats.begin(), formats.end());
}

// An exact index wins over a row for the whole array, wherever the two stand in the table. With
// rows Text2/-1 and Text2/3, index 3 gets the second row and index 5 falls back to the first.
// Among several array rows the last one serves as the fallback.
const Box_Format* Declared_Format(std::type_index window, const QString& name, int index) {
    const auto it = Format_Tables().find(window);
    if (it == Format_Tables().end()) return nullptr;
    const Box_Format* array_row = nullptr;
    for (const Box_Format& f : it->second) {
        if (name != QLatin1String(f.name)) continue;
        if (f.index == index) return &f;
        if (f.index < 0) array_row = &f;
    }
    return array_row;
}

std::vector<std::type_index> Windows_With_Formats() {
    std::vector<std::type_index> out;
    for (const auto& [window, rows] : Format_Tables()) out.push_back(window);
    return out;
}

namespace {
std::map<std::type_index, std::vector<Button_Results>>& Result_Tables() {
    static std::map<std::type_index, std::vector<Button_Results>> tables;
    return tables;
}

// The search starts at the object itself, so a form given here is its own answer; null gives null.
const rt::Form* Form_Of_Control(const QObject* o) {
    for (; o; o = o->parent())
        if (const auto* f = qobject_cast<const rt::Form*>(o)) return f;
    return nullptr;
}

// "Text2(3)" as its name and index; "Text2" has index -1, "Text2()" (every
// element of the array) -2.
std::pair<QString, int> Name_And_Index(const QString& name) {
    // For "Text2(3)" open is 5 and the size 8, so one character from position 6 is read, giving 3.
    // Brackets around something that is no number give the bare name with index -1.
    const int open = int(name.indexOf(QLatin1Char('(')));
    if (open < 0 || !name.endsWith(QLatin1Char(')'))) return {name, -1};
    if (open == name.size() - 2) return {name.left(open), -2};
    bool ok = false;
    const int index = name.mid(open + 1, name.size() - open - 2).toInt(&ok);
    return {name.left(open), ok ? index : -1};
}

// Spells a control as the rows do, the reverse of Name_And_Index: element 3 of Text2 becomes
// "Text2(3)", and a control without an index, or with a negative one, goes by its object name.
// Button rows are matched against this spelling, so it must stay the same on both sides.
QString Control_Name(const QObject* o) {
    const QVariant index = o->property("Index");
    const int i = index.isValid() ? index.toInt() : -1;
    return i >= 0 ? QStringLiteral("%1(%2)").arg(o->objectName()).arg(i) : o->objectName();
}

// The standing controls of the kind that a row names in the window.
template <class Control>
void Add_Controls(const rt::Form& form, const char* controls, std::vector<Control*>& out) {
    const QStringList names = QString::fromLatin1(controls).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& n : names) {
        const auto [name, index] = Name_And_Index(n);
        // Array elements share one object name, so the index decides which of them match. The
        // check against out keeps a control once even when several rows name it, since callers
        // pass the same vector for row after row.
        for (Control* c : form.findChildren<Control*>(name))
            if ((c->Index == index || (index == -2 && c->Index >= 0)) &&
                std::find(out.begin(), out.end(), c) == out.end())
                out.push_back(c);
    }
}
void Add_Boxes(const rt::Form& form, const char* boxes, std::vector<rt::TextBox*>& out) {
    Add_Controls(form, boxes, out);
}

// What each window names as worked out by its buttons: its controls' rows and
// the held values.
struct Worked_Out_Table {
    // Only the pointers are kept, so the strings must live as long as the table, as literals do.
    std::vector<const char*> names;
    std::vector<double*> values;
};
std::map<std::type_index, Worked_Out_Table>& Worked_Out_Tables() {
    static std::map<std::type_index, Worked_Out_Table> tables;
    return tables;
}
const Worked_Out_Table* Worked_Out_Of(const rt::Form& form) {
    // typeid on the reference gives the form's runtime class, so a window is found only under the
    // exact type it registered with, not under a base class.
    const auto it = Worked_Out_Tables().find(typeid(form));
    return it != Worked_Out_Tables().end() ? &it->second : nullptr;
}
// The standing controls of the kind that the window names so.
template <class Control>
std::vector<Control*> Worked_Out_Controls(const rt::Form& form) {
    std::vector<Control*> out;
    if (const Worked_Out_Table* t = Worked_Out_Of(form))
        for (const char* names : t->names) Add_Controls(form, names, out);
    return out;
}
}  // namespace

void Register_Button_Results(std::type_index window, std::initializer_list<Button_Results> rows) {
    auto& table = Result_Tables()[window];
    table.insert(table.end(), rows.begin(), rows.end());
}

// The first row that matches the button wins. The returned text is the row's list of box names,
// not yet resolved to controls.
const char* Button_Results_Row(std::type_index window, const QString& button) {
    const auto it = Result_Tables().find(window);
    if (it == Result_Tables().end()) return nullptr;
    for (const Button_Results& r : it->second)
        if (button == QLatin1String(r.button)) return r.boxes;
    return nullptr;
}

std::vector<rt::TextBox*> Results_Of_Button(const QObject* button) {
    std::vector<rt::TextBox*> out;
    const rt::Form* form = button ? Form_Of_Control(button) : nullptr;
    if (!form) return out;
    if (const char* row = Button_Results_Row(typeid(*form), Control_Name(button))) Add_Boxes(*form, row, out);
    return out;
}

// Finds the button's row as Button_Results_Row does, but returns the addresses the row lists as
// feeds, not its boxes.
std::vector<const void*> Feeds_Of_Button(const QObject* button) {
    const rt::Form* form = button ? Form_Of_Control(button) : nullptr;
    if (!form) return {};
    const auto it = Result_Tables().find(typeid(*form));
    if (it == Result_Tables().end()) return {};
    const QString name = Control_Name(button);
    for (const Button_Results& r : it->second)
        if (name == QLatin1String(r.button)) return r.feeds;
    return {};
}

// A row with an empty box list still counts here, which an empty answer from Results_Of_Button
// cannot tell apart from having no row.
bool Has_Row(const QObject* control) {
    const rt::Form* form = control ? Form_Of_Control(control) : nullptr;
    return form && Button_Results_Row(typeid(*form), Control_Name(control)) != nullptr;
}

namespace {
std::vector<Command_Results>& Command_Tables() {
    static std::vector<Command_Results> rows;
    return rows;
}
// Menu commands are named so as event sources.
const QString Command_Prefix = QStringLiteral("Menu command: ");
}  // namespace

void Register_Command_Results(std::initializer_list<Command_Results> rows) {
    Command_Tables().insert(Command_Tables().end(), rows.begin(), rows.end());
}

// Each command gets one object, made on first use and kept until the program ends, so asking again
// for the same command gives the same pointer.
const QObject* Command_Source(const QString& command) {
    static std::map<QString, std::unique_ptr<QObject>> sources;
    auto& s = sources[command];
    if (!s) {
        s = std::make_unique<QObject>();
        s->setObjectName(Command_Prefix + command);
    }
    return s.get();
}

const Command_Results* Command_Row(const QObject* source) {
    if (!source || qobject_cast<const QWidget*>(source)) return nullptr;
    const QString name = source->objectName();
    if (!name.startsWith(Command_Prefix)) return nullptr;
    const QString command = name.mid(Command_Prefix.size());
    for (const Command_Results& r : Command_Tables())
        if (command == QLatin1String(r.command)) return &r;
    return nullptr;
}

// Asks about the button's window, not the button: it is true for a button without a row as soon as
// its window has registered rows.
bool Window_Lists_Results(const rt::CommandButton* button) {
    const rt::Form* form = button ? Form_Of_Control(button) : nullptr;
    return form && Result_Tables().count(typeid(*form)) > 0;
}

std::vector<rt::TextBox*> Results_Of_Window(rt::Form& form) {
    std::vector<rt::TextBox*> out;
    const auto it = Result_Tables().find(typeid(form));
    if (it == Result_Tables().end()) return out;
    for (const Button_Results& r : it->second) Add_Boxes(form, r.boxes, out);
    return out;
}

std::vector<std::type_index> Windows_With_Button_Results() {
    std::vector<std::type_index> out;
    for (const auto& [window, rows] : Result_Tables()) out.push_back(window);
    return out;
}

// Several of these may add to the same window. The value pointers are stored as given, repeats
// included, and must stay valid as long as the table is read.
Worked_Out_Figures::Worked_Out_Figures(std::type_index window, const char* names, std::vector<double*> values) {
    Worked_Out_Table& t = Worked_Out_Tables()[window];
    t.names.push_back(names);
    t.values.insert(t.values.end(), values.begin(), values.end());
}

// Returns the addresses, so a caller reads each figure as it stands at that moment.
std::vector<double*> Worked_Out_Values(const rt::Form& form) {
    const Worked_Out_Table* t = Worked_Out_Of(form);
    return t ? t->values : std::vector<double*>();
}

std::vector<std::type_index> Windows_With_Worked_Out_Figures() {
    std::vector<std::type_index> out;
    for (const auto& [window, table] : Worked_Out_Tables()) out.push_back(window);
    return out;
}

// Boxes and labels share the same name lists; the control type asked for picks out which of the
// named controls are returned.
std::vector<rt::TextBox*> Worked_Out_Boxes(rt::Form& form) { return Worked_Out_Controls<rt::TextBox>(form); }

std::vector<rt::Label*> Worked_Out_Labels(rt::Form& form) { return Worked_Out_Controls<rt::Label>(form); }

namespace {
std::map<std::type_index, std::vector<Result_Inputs>>& Result_Input_Tables() {
    static std::map<std::type_index, std::vector<Result_Inputs>> tables;
    return tables;
}
}  // namespace

void Register_Result_Inputs(std::type_index window, std::initializer_list<Result_Inputs> rows) {
    auto& table = Result_Input_Tables()[window];
    table.insert(table.end(), rows.begin(), rows.end());
}

// Button and result must both match as spelled in the row: asking for "Text2(3)" does not find a
// row written for "Text2()".
const char* Inputs_Of_Result(std::type_index window, const QString& button, const QString& result) {
    const auto it = Result_Input_Tables().find(window);
    if (it == Result_Input_Tables().end()) return nullptr;
    for (const Result_Inputs& r : it->second)
        if (button == QLatin1String(r.button) && result == QLatin1String(r.result)) return r.inputs;
    return nullptr;
}

// Gives one list for each row of the result, so a result that two buttons work out yields two
// lists. A row without inputs yields an empty list, while an unknown result yields no list at all.
std::vector<QStringList> Inputs_Of_Result_Each_Button(std::type_index window, const QString& result) {
    std::vector<QStringList> out;
    const auto it = Result_Input_Tables().find(window);
    if (it == Result_Input_Tables().end()) return out;
    for (const Result_Inputs& r : it->second)
        if (result == QLatin1String(r.result))
            out.push_back(QString::fromLatin1(r.inputs).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    return out;
}

// Pairs come in the order of registration, with names left as text, so no window needs to be
// loaded.
std::vector<std::pair<QString, QStringList>> Results_And_Inputs_Of_Button(std::type_index window, const QString& button) {
    std::vector<std::pair<QString, QStringList>> out;
    const auto it = Result_Input_Tables().find(window);
    if (it == Result_Input_Tables().end()) return out;
    for (const Result_Inputs& r : it->second)
        if (button == QLatin1String(r.button))
            out.emplace_back(QString::fromLatin1(r.result),
                             QString::fromLatin1(r.inputs).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    return out;
}

std::vector<std::type_index> Windows_With_Result_Inputs() {
    std::vector<std::type_index> out;
    for (const auto& [window, rows] : Result_Input_Tables()) out.push_back(window);
    return out;
}
