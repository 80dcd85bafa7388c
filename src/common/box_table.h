// A window's boxes as one table: each row names the box, its caption, its key
// filter, its design text, its colour, its place in the tab order and the
// figures it can show as a result (common/show_result.h). The caption
// of box TextN is element N of the window's caption array (Label1 by default), so
// the parameter file, the appearance settings and the tests find it by name and
// index: rt::Control_Element<rt::Label>(form, "Label1", 1) is the caption of Text1.
#pragma once

#include <QColor>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <typeindex>
#include <vector>

#include "common/input_box.h"
#include "common/show_result.h"
#include "runtime/form.h"

// The colours of the boxes: inputs, optional inputs and results. A Result box is
// also only a result (Make_Result_Only, common/input_box.h) and takes the focus
// only from a click.
enum class Box_Colour { Plain, Input, Optional, Result };

template <class Form_T>
struct Box_Design {
    rt::TextBox* Form_T::*member;
    const char* name;     // "Text1"
    const char* caption;  // "Bore"
    Key_Filter filter;    // None: a box with no key handlers at all
    const char* text;     // design text
    Box_Colour colour = Box_Colour::Plain;
    int tab = -1;         // place in the tab order; -1 keeps the order of building
    Result_Domain domain = Result_Domain::Undeclared;  // the figures it can show as a result
};

// The number of a box name ("Text17" gives 17), -1 when it has none.
int Box_Number(const QString& name);
// Paints a box in its colour and locks a result box.
void Apply_Box_Colour(rt::TextBox* box, Box_Colour colour);
// Builds one box and its caption into g (a row of caption and box).
// The caption is element Caption_Index of the caption array (-1: the box's number).
rt::TextBox* Build_Box(rt::Grid_Builder& g, const char* name, const char* caption, Key_Filter filter,
                       const char* text, Box_Colour colour, const QString& caption_array = QStringLiteral("Label1"),
                       int caption_index = -1);

template <class Form_T>
rt::TextBox* Build_Box(Form_T& form, rt::Grid_Builder& g, const Box_Design<Form_T>& d,
                       const QString& caption_array = QStringLiteral("Label1")) {
    rt::TextBox* b = Build_Box(g, d.name, d.caption, d.filter, d.text, d.colour, caption_array);
    if (d.domain != Result_Domain::Undeclared) Declare_Domain(b, d.domain, QString::fromLatin1(d.caption));
    form.*d.member = b;
    return b;
}

// The figure format of a box bound to a value (common/box_binding.h), in each
// unit system: the format its own button writes the figure in (a box that several
// buttons write takes its main one's). Whatever set the value, the box shows it in
// this format, unless the user has edited the box. A window lists its bound boxes
// in one table beside its box table; an element of a control array takes its
// array's row unless a row names its index.
using Figure_Format = QString (*)(double);
// What a button makes of a figure typed into the box.
enum class Typed_Figure {
    Value,      // the value: a press commits the figure typed, whatever its steps did after
    Converted,  // the figure in a unit the window picks (mm or inches, a lambda or a ratio):
                // the value is what the button makes of it
};
struct Box_Format {
    const char* name;               // "Text11"
    Figure_Format us;               // the format in US units
    Figure_Format metric = nullptr; // in metric units; none: the US format
    int index = -1;                 // one element of an array; -1: every element
    Typed_Figure typed = Typed_Figure::Value;
};
// Registers the table of a window (a static registrar of the window's source).
void Register_Box_Formats(std::type_index window, std::initializer_list<Box_Format> formats);
struct Box_Formats {
    Box_Formats(std::type_index window, std::initializer_list<Box_Format> formats) {
        Register_Box_Formats(window, formats);
    }
};
// The row a window declares for its box (name and element), or nullptr.
const Box_Format* Declared_Format(std::type_index window, const QString& name, int index);
// Every window that declares formats, and how many rows.
std::vector<std::type_index> Windows_With_Formats();

// The result boxes each button of a window writes (its row: the button's name and
// the names of the boxes, blank-separated; an element of a control array is
// "Text2(3)", every element of it "Text2()"). A press that is refused leaves empty those it did not write, and a
// read that set the window's inputs leaves them empty until their button is
// pressed again (common/press_step.h). A window lists them in one table beside
// its box table; a box it names that does not stand (a part not yet built) is
// passed over.
// A row may also name the values the button feeds to other windows (the values
// its window's description hands on, such as a design's bore and stroke): a
// press that is not refused keeps what it set of them. Every other value a good
// press changed goes back (common/press_step.h).
struct Button_Results {
    const char* button;  // "Command1", "Command1(2)"
    const char* boxes;   // "Text5 Text6 Text7(2)"
    std::vector<const void*> feeds = {};  // &Shared.Bore, ...
};
void Register_Button_Results(std::type_index window, std::initializer_list<Button_Results> rows);
struct Button_Results_Table {
    Button_Results_Table(std::type_index window, std::initializer_list<Button_Results> rows) {
        Register_Button_Results(window, rows);
    }
};
// The result boxes the button's row names in the button's window (standing ones).
// A row may name any control whose event is a command (a list a pick is made
// from, a tick), as a button's.
std::vector<rt::TextBox*> Results_Of_Button(const QObject* button);
// The values the button's row says it feeds to other windows.
std::vector<const void*> Feeds_Of_Button(const QObject* button);
// Whether the control has a row of its own in its window's table.
bool Has_Row(const QObject* control);

// The commands of the main menu that commit only what they declare, as a
// button's row does (a file tool writes a file and loads nothing: a figure its
// steps leave in a value goes back). A command with no row commits what it set
// (a read, Clear All, the unit switch, a window opened).
struct Command_Results {
    const char* command;                  // the menu item ("CheckCQU")
    std::vector<const void*> feeds = {};  // the values it sets for the program
};
void Register_Command_Results(std::initializer_list<Command_Results> rows);
struct Command_Results_Table {
    explicit Command_Results_Table(std::initializer_list<Command_Results> rows) { Register_Command_Results(rows); }
};
// The object that stands for a menu command as the source of its event, and the
// row of the command an event source stands for (nullptr: none).
const QObject* Command_Source(const QString& command);
const Command_Results* Command_Row(const QObject* source);
// Whether the button's window lists the results of its buttons.
bool Window_Lists_Results(const rt::CommandButton* button);
// Every result box that a row of the window's table names (standing ones).
std::vector<rt::TextBox*> Results_Of_Window(rt::Form& form);
// Every window that lists the results of its buttons.
std::vector<std::type_index> Windows_With_Button_Results();
// The names a window's row gives for a button ("Command1", "Command1(2)"), or
// nullptr when the window has no row for it.
const char* Button_Results_Row(std::type_index window, const QString& button);

// What a read leaves empty in a window besides the result boxes of its rows
// (common/press_step.h): the input boxes that show a figure one of its buttons
// works out from other inputs of the window (the compressor's outlet
// temperature, a wheel rate: typed into too, since other buttons read them), and
// the labels that show its buttons' results. A read that gives the window's
// inputs other figures leaves them empty until their buttons are pressed again,
// unless the file carries them, so that no button takes a figure of the inputs
// before the read as its own input. A box the user types a figure of his own
// into (a bore, a spring rate) is never named here. The names are a row's
// ("Text15", "Text2(3)", "Label2()"). The values named are figures its buttons
// work out and hold for other buttons of the window, shown in a result box the
// read empties and carried by no line of the file (a roll stiffness): the read
// gives them back their start-up figure of 0, as a new program reading the file
// holds, so that no button takes them as figures of the inputs read.
struct Worked_Out_Figures {
    Worked_Out_Figures(std::type_index window, const char* names, std::vector<double*> values = {});
};
// The standing input boxes the window names so.
std::vector<rt::TextBox*> Worked_Out_Boxes(rt::Form& form);
// The standing labels the window names so.
std::vector<rt::Label*> Worked_Out_Labels(rt::Form& form);
// The held values the window names so.
std::vector<double*> Worked_Out_Values(const rt::Form& form);
// Every window that names worked-out figures.
std::vector<std::type_index> Windows_With_Worked_Out_Figures();

// A control with its place in the tab order.
struct Tab_Stop {
    QWidget* control;
    int tab;
};
// Sets the window's tab order: the table's boxes and the other stops, by place.
template <class Form_T, size_t N>
void Apply_Tab_Order(Form_T& form, const Box_Design<Form_T> (&table)[N], std::vector<Tab_Stop> others = {}) {
    for (const auto& d : table)
        if (d.tab >= 0) others.push_back({form.*d.member, d.tab});
    std::stable_sort(others.begin(), others.end(), [](const Tab_Stop& a, const Tab_Stop& b) { return a.tab < b.tab; });
    for (size_t i = 1; i < others.size(); ++i) QWidget::setTabOrder(others[i - 1].control, others[i].control);
}

// What each result a button writes is worked from, as a spreadsheet cell knows
// its precedents: the input boxes of the button's window whose figures the
// result takes ("Text1 Text2 Text3"; an element of a control array "Text2(3)").
// A result stands while each of them holds the figure it held when the press
// worked the result out (common/press_step.h); a window lists them in one table
// beside its box table, found by the sweep that gives each input another figure
// alone and sees which results move (a result no row names is worked from every
// input box its press read).
struct Result_Inputs {
    const char* button;  // "Command1"
    const char* result;  // "Text6"
    const char* inputs;  // "Text1 Text2 Text3"
};
void Register_Result_Inputs(std::type_index window, std::initializer_list<Result_Inputs> rows);
struct Result_Inputs_Table {
    Result_Inputs_Table(std::type_index window, std::initializer_list<Result_Inputs> rows) {
        Register_Result_Inputs(window, rows);
    }
};
// The inputs a row names for the button's result, or nullptr when no row names
// that result of that button.
const char* Inputs_Of_Result(std::type_index window, const QString& button, const QString& result);
// The inputs each row of the window names for the result, one list per button
// that writes it, in the table's order.
std::vector<QStringList> Inputs_Of_Result_Each_Button(std::type_index window, const QString& result);
// Every row of the window for the button: each result it writes with its inputs.
std::vector<std::pair<QString, QStringList>> Results_And_Inputs_Of_Button(std::type_index window, const QString& button);
// Every window that lists the inputs of its results.
std::vector<std::type_index> Windows_With_Result_Inputs();
