/*
 * Decides which controls of a window take an appearance setting and puts it on them. Each rule
 * walks the window's controls, picks them by kind and passes over those in the exception tables,
 * which are matched by window name, control name and element index. The reference getters supply
 * the controls from which the present look is read back. The lists further down say which windows
 * and controls a setting visits, and Controls_Named turns their text items into widgets. Most
 * setters run one by one inside rt::Try, so that a value one control refuses does not keep the
 * rest from changing.
 */
#include "appearance/appearance_rules.h"

#include <QFont>
#include <QLabel>
#include <QLatin1Char>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

#include "appearance/window_names.h"
#include "runtime/form.h"
#include "runtime/look.h"
#include "runtime/vb.h"

namespace appearance {

namespace {

using rt::Control_Kind;

// A control of a window by name and, for an array, a range of its elements
// (From -1: every element, or the single control of that name).
struct Member {
    // Both names are kept as bare pointers, so an entry needs string literals or other text that
    // lives as long as the static tables.
    const char* Window;
    const char* Name;
    int From = -1;
    // Read only when From is 0 or more; a single element is written with both equal, as 62 to 62.
    int To = -1;
};

// Names must be equal in full and in case. The range includes both ends: {"Form5", "Label1", 1, 7}
// takes elements 1 and 7 but neither 0 nor 8.
bool Matches(const Member& m, const QString& window, const QWidget* w) {
    if (window != QLatin1String(m.Window) || w->objectName() != QLatin1String(m.Name)) return false;
    // An entry without a range is settled before the index is asked for, so it also fits a control
    // that belongs to no array.
    if (m.From < 0) return true;
    const int i = rt::Index_Of(w);
    return i >= m.From && i <= m.To;
}

// One matching entry is enough, so entries may overlap or repeat without harm; an empty set
// matches nothing.
bool In(const std::vector<Member>& set, const QString& window, const QWidget* w) {
    for (const Member& m : set)
        if (Matches(m, window, w)) return true;
    return false;
}

// The labels of the title animation on the main window keep their look.
#define TITLE_LABELS                                                                                         \
    {"Main", "Label1"}, {"Main", "Label2"}, {"Main", "Label3"}, {"Main", "Label4"}, {"Main", "Label5"},      \
        {"Main", "Label6"}, {"Main", "Label21"}, {"Main", "Label22"}

// The labels that show results on the two-stroke exhaust and the gear windows.
#define VALUE_LABELS                                                                                          \
    {"Form11", "Label82"}, {"Form11", "Label85"}, {"Form11", "Label86"}, {"Form11", "Label87"},              \
        {"Form11", "Label88"}, {"Form11", "Label89"}, {"Form11", "Label90"}, {"Form11", "Label91"},          \
        {"Form11", "Label92"}, {"Form11", "Label93"}, {"Form11", "Label94"}, {"Form11", "Label95"},          \
        {"Form11", "Label97"}, {"Form5", "Label2"}

// The same macro also feeds Label_Font_Keepers. These labels take the entry font, so the label
// font has to pass them by; otherwise whichever of the two was applied last would win.
const std::vector<Member>& Value_Labels() {
    static const std::vector<Member> set = {VALUE_LABELS};
    return set;
}

// Headings, warnings and value labels that keep their font under a new label font.
const std::vector<Member>& Label_Font_Keepers() {
    // Built once, on the first call, because scattered element numbers need one entry each: 62
    // becomes the range 62 to 62.
    static const std::vector<Member> set = [] {
        std::vector<Member> s = {VALUE_LABELS, TITLE_LABELS};
        auto add = [&s](const char* window, const char* name, std::initializer_list<int> elements) {
            for (int e : elements) s.push_back({window, name, e, e});
        };
        add("Form4", "Label1", {62});
        add("Form6", "Label1", {1, 78, 79, 80, 93, 98, 103, 108, 113, 114, 116, 138});
        add("Form7", "Label1", {8});
        // No range here: every element of Label1 on Form9 keeps its font.
        s.push_back({"Form9", "Label1"});
        add("Form11", "Label1", {41, 48, 53, 56});
        add("Form13", "Label1", {68});
        add("Form14", "Label1", {6, 27, 30});
        return s;
    }();
    return set;
}

// Headings that take the label font and stay bold: the nitrous window's "Stage
// II" and "Warning" (it numbers its notes from 100 on, after its boxes'
// captions; its notes take the label font as its captions do, so they grow with
// them and the headings still stand out).
const std::vector<Member>& Bold_Headings() {
    // The range covers just elements 101 and 102. They are absent from Label_Font_Keepers, which
    // Label_Font asks first; an entry there would stop them from taking the new font at all.
    static const std::vector<Member> set = {{"Form17", "Label1", 101, 102}};
    return set;
}

// Labels that keep their text colour: the gear window's value and per-gear
// labels, the dimension labels of the expansion-chamber drawings, the title.
const std::vector<Member>& Label_Color_Keepers() {
    // The gaps between the ranges still take the colour: elements 37 to 63 of Form11's Label1 do,
    // and so do 8 to 12 of Form5's unless Is_Gear_Label knows them by their caption.
    static const std::vector<Member> set = {
        {"Form5", "Label2"},       {"Form5", "Label1", 1, 7},   {"Form5", "Label1", 13, 19},
        {"Form5", "Label1", 37, 44}, {"Form11", "Label1", 0, 36}, {"Form11", "Label1", 64, 79},
        TITLE_LABELS,
    };
    return set;
}

// Asked by Label_Color alone, for the colour of a frame's caption. The same frames are also left
// out of Background_Controls, so a frame added here probably needs a look there too.
const std::vector<Member>& Frame_Color_Keepers() {
    static const std::vector<Member> set = {
        {"Form5", "Frame2"},  {"Form5", "Frame3"},  {"Form5", "Frame4"},  {"Form5", "Frame5"},
        {"Form5", "Frame6"},  {"Form11", "Frame1"}, {"Form11", "Frame3"}, {"Form11", "Frame4"},
        {"Form11", "Frame5"},
    };
    return set;
}

#undef TITLE_LABELS
#undef VALUE_LABELS

// Hands over every control whatever its kind, so each rule has to filter for itself. The rule runs
// before this returns, which is why callers can capture their locals by reference.
void Each(rt::Form& F, const std::function<void(QWidget*, Control_Kind)>& rule) {
    for (QWidget* w : rt::Controls_Of(&F)) rule(w, rt::Kind_Of(w));
}

// Changes only controls that still have exactly Tahoma at 9 points, so a font chosen by the user
// stays. A control once changed no longer passes the test, and a second run leaves it alone.
void Classic(rt::Form& F, Control_Kind kind) {
    Each(F, [kind](QWidget* w, Control_Kind k) {
        if (k != kind) return;
        if (rt::Font_Name(w) != QLatin1String("Tahoma") || rt::Font_Size(w) != 9.0) return;
        // Name and size are tried apart: if the name is refused, the size still goes to 8.25.
        rt::Try([w] { rt::Set_Font_Name(w, QStringLiteral("MS Sans Serif")); });
        rt::Try([w] { rt::Set_Font_Size(w, 8.25); });
    });
}

}  // namespace

namespace {

// A negative index asks for a single control, any other for that element of an array. A window
// that is not found ends in the same error as a control that is not found, so callers need no null
// test.
QWidget* Control_Of(const char* window, const char* name, int index = -1) {
    rt::Form* f = Reference_Window(QLatin1String(window));
    QWidget* w = !f ? nullptr
                 : index < 0 ? rt::Control<QWidget>(f, QLatin1String(name))
                             : rt::Control_Element<QWidget>(f, QLatin1String(name), index);
    if (!w) rt::Raise(rt::Err_Invalid_Call);
    return w;
}

}  // namespace

// One control stands for all in reading a setting back. Form1 suits this because it is in every
// column of Windows_Of and both help lists, while no keeper table names it: its controls follow
// each setting.
QWidget* Entry_Reference() { return Control_Of("Form1", "Text1"); }
QWidget* Label_Reference() { return Control_Of("Form1", "Label1", 1); }
QWidget* Command_Reference() { return Control_Of("Form1", "Command1"); }
QWidget* Help_Reference() { return Control_Of("Form1", "Label7"); }
// Listed under Form1 in Background_Controls; without that entry a new background colour would not
// show up when it is read back from here.
QWidget* Frame_Reference() { return Control_Of("Form1", "Frame1"); }
QWidget* Option_Reference() { return Control_Of("Form1", "Option1", 1); }
// Form15 is in no list of Windows_Of; its button follows the quit colour through its entry in
// Quit_Buttons.
QWidget* Quit_Reference() { return Control_Of("Form15", "subend"); }

void Apply_Font(QWidget* w, const Font_Choice& c) {
    // The four parts are set one by one on a copy and given to the control at
    // once: a part the control refuses keeps its value, the others still change.
    QFont f = w->font();
    // The family is looked up with the copy as it stands, before size, bold and italic are
    // changed.
    rt::Try([&] { f.setFamily(rt::Family_Named(f, c.Name)); });
    // The size is rounded to single precision and widened again, so 8.1 arrives as about
    // 8.1000004, while 8.25 stays exact. Text that is no number raises inside the Try and leaves
    // the old size.
    rt::Try([&] { f.setPointSizeF(rt::Checked_Font_Size(double(float(rt::CDbl(c.Size))))); });
    // Any value but 0 means bold, so the -1 that stands for true works as well as 1.
    f.setBold(c.Bold != 0);
    f.setItalic(c.Italic);
    rt::Try([&] { rt::Set_Font(w, f); });
}

bool Keeps_Label_Font(const QString& window, const QWidget* w) { return In(Label_Font_Keepers(), window, w); }
bool Is_Bold_Heading(const QString& window, const QWidget* w) { return In(Bold_Headings(), window, w); }
// The gear window numbers its caption arrays its own way: its per-gear labels are
// known by their captions.
bool Is_Gear_Label(const QString& window, const QWidget* w) {
    // The kind test also guards the cast below, which is valid only for a label.
    if (window != QLatin1String("Form5") || rt::Kind_Of(w) != Control_Kind::Label) return false;
    static const QStringList captions = {
        "Front Sprocket", "Rear Sprocket", "Primary Gear Ratio", "1st Gear", "2nd Gear", "3rd Gear", "4th Gear",
        "5th Gear",       "6th Gear",      "7th Gear",           "8th Gear", "9th Gear", "10th Gear", "1 - 2",
        "2 - 3",          "3 - 4",         "4 - 5",              "5 - 6",    "6 - 7",    "7 - 8",     "8 - 9",
        "9 - 10"};
    // Compares the caption shown at this moment, in full and in case. Changing one of these
    // captions on the window, or translating it, means changing the list as well, or the label
    // starts to take the label colour.
    return captions.contains(static_cast<const QLabel*>(w)->text());
}

// Either test is enough: the table goes by element number, the caption test catches per-gear
// labels outside its ranges.
bool Keeps_Label_Color(const QString& window, const QWidget* w) {
    return In(Label_Color_Keepers(), window, w) || Is_Gear_Label(window, w);
}
bool Is_Value_Label(const QString& window, const QWidget* w) { return In(Value_Labels(), window, w); }

// Value labels count as entries here, so that results are shown in the same font as the boxes.
void Entry_Font(rt::Form& F, const Font_Choice& c) {
    const QString win = F.Name();
    Each(F, [&](QWidget* w, Control_Kind k) {
        if (k == Control_Kind::Combo_Box || k == Control_Kind::Text_Box ||
            (k == Control_Kind::Label && Is_Value_Label(win, w)))
            Apply_Font(w, c);
    });
}

// Combo boxes are left out, unlike in Entry_Font; value labels are aligned along with the text
// boxes.
void Entry_Alignment(rt::Form& F, int alignment) {
    const QString win = F.Name();
    Each(F, [&](QWidget* w, Control_Kind k) {
        if (k == Control_Kind::Text_Box || (k == Control_Kind::Label && Is_Value_Label(win, w)))
            rt::Try([&] { rt::Set_Alignment(w, alignment); });
    });
}

void Entry_Style(rt::Form& F, int style) {
    Each(F, [&](QWidget* w, Control_Kind k) {
        if (rt::Is_Text_Box(k)) rt::Try([&] { rt::Set_Border_Style(w, style); });
    });
}

// The background goes to the system button face along with the style, replacing whatever colour
// the box had. It is tried on its own, so it is set even if the style is refused.
void Option_Style(rt::Form& F, int style) {
    Each(F, [&](QWidget* w, Control_Kind k) {
        if (k != Control_Kind::Check_Box && k != Control_Kind::Option_Button) return;
        rt::Try([&] { rt::Set_Appearance(w, style); });
        rt::Try([&] { rt::Set_Back_Color(w, rt::System_Button_Face); });
    });
}

void Label_Font(rt::Form& F, const Font_Choice& c) {
    const QString win = F.Name();
    Font_Choice bold = c;
    // Only the bold part differs from the choice. With a plain 10-point choice, elements 101 and
    // 102 of Form17's Label1 become 10-point bold and the captions around them 10-point plain.
    bold.Bold = -1;
    Each(F, [&](QWidget* w, Control_Kind k) {
        // The keeper test comes first and ends the matter for a label. Check boxes and option
        // buttons have no exceptions.
        if (k == Control_Kind::Label && !Keeps_Label_Font(win, w)) Apply_Font(w, Is_Bold_Heading(win, w) ? bold : c);
        else if (k == Control_Kind::Check_Box || k == Control_Kind::Option_Button) Apply_Font(w, c);
    });
}

// Reaches further than labels: check boxes, option buttons, lines and frame captions follow too,
// each kind with its own exceptions. Kinds not named in the switch keep their colour.
void Label_Color(rt::Form& F, int32_t color) {
    const QString win = F.Name();
    Each(F, [&](QWidget* w, Control_Kind k) {
        switch (k) {
        case Control_Kind::Label:
            if (!Keeps_Label_Color(win, w)) rt::Try([&] { rt::Set_Fore_Color(w, color); });
            break;
        case Control_Kind::Check_Box:
        case Control_Kind::Option_Button:
            // One check box, Check2 on Form5, keeps its text colour.
            if (!(win == QLatin1String("Form5") && w->objectName() == QLatin1String("Check2")))
                rt::Try([&] { rt::Set_Fore_Color(w, color); });
            break;
        case Control_Kind::Line:
            // Lines are exempted by whole window, not one by one: a line added to Form8 or Form11
            // keeps its own colour.
            if (win != QLatin1String("Form8") && win != QLatin1String("Form11"))
                rt::Try([&] { rt::Set_Line_Color(w, color); });
            break;
        case Control_Kind::Frame:
            if (!In(Frame_Color_Keepers(), win, w)) rt::Try([&] { rt::Set_Fore_Color(w, color); });
            break;
        default: break;
        }
    });
}

void Command_Font(rt::Form& F, const Font_Choice& c) {
    Each(F, [&](QWidget* w, Control_Kind k) {
        if (k == Control_Kind::Command_Button) Apply_Font(w, c);
    });
}

void Classic_Label_Font(rt::Form& F) { Classic(F, Control_Kind::Label); }
void Classic_Command_Font(rt::Form& F) { Classic(F, Control_Kind::Command_Button); }

// ------------------------------------------------------------ window lists

QStringList Windows_Of(Setting s) {
    // One row per window in visiting order; a column per setting, in the order of
    // Setting (entry font, alignment, border, option style, label font, label
    // colour, button font, classic label, classic button).
    struct Row {
        const char* window;
        // Each position is one setting, picked by its number in Setting, so a new setting has to
        // be added at the same position in every row.
        const char* columns;
    };
    // Form8's "x.xxxxxxx" has a dot at position 1, so the alignment passes it by; Form10's
    // "......x.." lets only the button font in. The order of the rows is the order of the result.
    static const Row rows[] = {
        {"Form4", "xxxxxxxxx"},  {"Form2", "xxxxxxxxx"},  {"Form8", "x.xxxxxxx"},  {"Form12", "xxxxxxxxx"},
        {"Form1", "xxxxxxxxx"},  {"Form1CR", "xxxxxxxxx"}, {"Form10", "......x.."}, {"Form5", "xxxxxxxxx"},
        {"Main", "x...x.x.."},   {"Form9", "..x.xxx.."},  {"Form7", "xxxxxxxxx"},  {"Form13", "xxxxxxxxx"},
        {"Form14", "xxxxxxxxx"}, {"Form33", "xxxxxxxxx"}, {"Form6", "xxx.xxxxx"},  {"Form3", "xxxxxxxxx"},
        {"Form11", "xxxxxxxxx"}, {"Form17", "xxxxxxxxx"}, {"Form16", "xxx.xxxxx"}, {"Form18", "xxxxxxxxx"},
    };
    // The classic fonts visit their windows in an order of their own.
    const auto classic = [](bool labels) {
        QStringList l = {"Form8", "Form4", "Form2", "Form12", "Form1", "Form1CR", "Form5", "Form7", "Form33"};
        // Form17 and Form3 change places between the two lists; the windows before and after them
        // are the same for both.
        l << (labels ? QStringList{"Form17", "Form3"} : QStringList{"Form3", "Form17"});
        l << QStringList{"Form13", "Form14", "Form6", "Form11", "Form16", "Form18"};
        // The engine list has no caption of its own; its "O K" is a button in
        // Tahoma 9 as the camshaft window's are.
        if (!labels) l << QStringLiteral("Form21");
        return l;
    };
    // The classic settings are answered from their own lists, before the table is consulted.
    if (s == Setting::Classic_Label) return classic(true);
    if (s == Setting::Classic_Command) return classic(false);
    QStringList out;
    for (const Row& r : rows)
        if (r.columns[int(s)] == 'x') out << QLatin1String(r.window);
    return out;
}

// One_Help_Font compares Label7 on each of these windows with the reference. A window added here
// with a differing help font keeps the help font keys from being written until a help font is
// applied to all.
QStringList Help_Font_Windows() {
    return {"Form1", "Form1CR", "Form2", "Form3", "Form12", "Form14", "Form4",
            "Form5", "Form13",  "Form6", "Form16", "Form17", "Form7",  "Form18"};
}

// The same fourteen windows as in Help_Font_Windows, in another visiting order; a window with a
// new help box belongs in both.
QStringList Help_Color_Windows() {
    return {"Form1", "Form1CR", "Form2", "Form12", "Form4", "Form5", "Form7",
            "Form3", "Form6",   "Form13", "Form14", "Form16", "Form17", "Form18"};
}

// Items have the form that Controls_Named reads: a plain name takes every control so named, and
// "Command91:0-10" takes eleven elements of an array.
const std::vector<Listed_Controls>& Quit_Buttons() {
    static const std::vector<Listed_Controls> list = {
        {"Main", {"Command2", "Command6", "Command7", "Command95", "Exit_Sel_Co_Name"}},
        {"Form1", {"subend"}},
        {"Form1CR", {"subend"}},
        {"Form2", {"subend"}},
        {"Form4", {"subend", "Command53", "Command92", "Command91:0-10"}},
        {"Form5", {"subend", "Command28"}},
        {"Form7", {"subend"}},
        {"Form8", {"Command1"}},
        {"Form9", {"subend"}},
        {"Form10", {"subend"}},
        {"Form12", {"subend"}},
        {"Form15", {"subend"}},
        {"Form19", {"subend"}},
        {"Form21", {"subend"}},
        {"Form3", {"subend"}},
        {"Form6", {"subend"}},
        {"Form11", {"subend"}},
        {"Form13", {"subend", "Command9", "Command16", "Command22"}},
        {"Form14", {"Command23", "Command26", "subend"}},
        {"Form16", {"subend"}},
        {"Form17", {"subend"}},
        {"Form18", {"subend"}},
        {"Form20", {"subend"}},
        {"Form33", {"subend"}},
    };
    return list;
}

// The item "window" stands for the window's own background. Main has no such item, so this list
// offers only two of its frames.
const std::vector<Listed_Controls>& Background_Controls() {
    static const std::vector<Listed_Controls> list = {
        {"Main", {"Frame8", "Frame9"}},
        {"Form1", {"window", "Check1", "Check2", "Check3", "Check4", "Frame1", "Option1:0-23", "Option2:0-2"}},
        {"Form1CR", {"window", "Check1", "Check2", "Check3", "Frame1", "Frame2"}},
        {"Form2",
         {"window", "Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7", "Option1:0,1", "Frame1",
          "Frame2", "Frame3", "Frame4", "Option2:0-10"}},
        {"Form3", {"window", "Check1", "Check2", "Check3", "Frame1", "Frame3"}},
        {"Form12", {"window", "Check1", "Check2", "Check3", "Frame1", "Option1:0-14"}},
        {"Form14",
         {"window", "Check1", "Check2", "Check3", "Check4", "Check5", "Frame1", "Frame2", "Frame3", "Option1:0-8"}},
        {"Form4",
         {"window",       "Frame1",       "Frame2",       "Frame3",       "Frame4",       "Frame5",
          "Frame6",       "Frame7",       "Frame8",       "Option1:0-2",  "Frame9",       "Frame10",
          "Frame11",      "Frame12",      "Frame13",      "Option2:0-4",  "Option8:0-5",  "Frame14",
          "Option3:0,1",  "Option4:0,1",  "Frame15",      "Option5:0-11", "Frame16",      "Option6:0-14",
          "Check1:0-7",   "Frame17",      "Frame18",      "Option7:0-6",  "Frame19",      "Option9:0,1"}},
        {"Form5", {"window", "Check1", "Frame1", "Frame7", "Frame8"}},
        {"Form13",
         {"window", "Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7", "Check8", "Check9",
          "Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6", "Frame7", "Frame8", "Frame10", "Frame11"}},
        {"Form6",
         {"window", "Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame8", "Frame9", "Frame10", "Frame11"}},
        {"Form16", {"window", "Frame1", "Frame4", "Frame5", "Frame6", "Frame7", "Option1:0,1"}},
        {"Form17", {"window", "Option1:0-5", "Frame1"}},
        {"Form33", {"window", "Check1", "Check2", "Check3", "Option1:0-5", "Frame2", "Option2:0-2"}},
        {"Form7", {"window", "Check1", "Frame1", "Option1:0,1"}},
        {"Form8", {"window", "Check1", "Frame1", "Frame2"}},
        {"Form9", {"window", "Option1:0-63"}},
        {"Form10", {"window"}},
        {"Form11", {"window", "Check1", "Check3", "Frame2"}},
        {"Form18", {"window", "Check1", "Frame1"}},
        {"Form19", {"window", "Frame1"}},
        {"Form20", {"window", "Frame1"}},
        {"Form21", {"window", "Frame1"}},
    };
    return list;
}

// Turns one list item into widgets. An item is "window", a plain name, or a name with elements,
// given either as one range ("0-10") or separated by commas ("0,1"), not both mixed. A name that
// is not found gives an empty result, not an error.
std::vector<QWidget*> Controls_Named(rt::Form& F, const QString& item) {
    // Parts built later take a kept setting: the window itself had it already.
    const std::vector<QWidget*>& scope = F.Look_Scope();
    // An empty scope means the whole window is being set; otherwise only the parts in the scope
    // are, and the window is not among them.
    if (item == QLatin1String("window")) return scope.empty() ? std::vector<QWidget*>{&F} : std::vector<QWidget*>{};
    const int colon = int(item.indexOf(QLatin1Char(':')));
    const QString name = colon < 0 ? item : item.left(colon);
    std::vector<QWidget*> out;
    // Has to come before the search, since controls not yet built could not be found and would
    // miss the setting.
    if (F.Builds_Later(name)) F.Build_Deferred();
    QList<QWidget*> named;
    if (scope.empty()) {
        named = F.findChildren<QWidget*>(name);
    } else {
        for (QWidget* part : scope) {
            // findChildren looks only below a widget, so the part itself is tested separately.
            if (part->objectName() == name) named << part;
            named << part->findChildren<QWidget*>(name);
        }
    }
    if (colon < 0) {
        for (QWidget* w : named) out.push_back(w);
        return out;
    }
    // The elements in the order the item lists them.
    std::vector<int> elements;
    const QString listed = item.mid(colon + 1);
    if (listed.contains(QLatin1Char('-'))) {
        // Both ends count: "0-10" gives the elements 0 to 10. A range whose end lies below its
        // start gives none.
        const int from = listed.section(QLatin1Char('-'), 0, 0).toInt();
        const int to = listed.section(QLatin1Char('-'), 1, 1).toInt();
        for (int e = from; e <= to; ++e) elements.push_back(e);
    } else {
        for (const QString& e : listed.split(QLatin1Char(','))) elements.push_back(e.toInt());
    }
    // Going by element first keeps the order of the item, whatever order the search found the
    // widgets in. An element that does not exist is passed over.
    for (int e : elements)
        for (QWidget* w : named)
            if (rt::Index_Of(w) == e) {
                out.push_back(w);
                // At most one widget per listed element: the first one found with that index.
                break;
            }
    return out;
}

}  // namespace appearance
