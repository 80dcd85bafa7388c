// The controls of a window, each a standard Qt widget carrying the program's name
// as its object name, with the properties and events the windows rely on.
// Events are plain std::function members, connected where the control is built;
// every event runs inside the last-resort guard (see Guard in form.h).
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMargins>
#include <QMimeData>
#include <QMouseEvent>
#include <QObject>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>
#include <QRadioButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace rt {

// Runs an event handler; an error that escapes it is shown in a message box and
// the program goes on.
void Guard(const std::function<void()>& handler);

// What runs around every event of the program as a whole: before the outermost
// guarded handler starts and after it has ended (an event's handler that runs
// another's, a button pressed by program, is part of the one event). Set by the
// binding of boxes to values (src/common); nullptr: nothing.
using Event_Hook = void (*)();
extern Event_Hook Event_Starts;
extern Event_Hook Event_Ends;
// Told when the last-resort catch of an event took an error that escaped its
// handler (the event's step failed as a whole); nullptr: nobody.
extern Event_Hook Event_Caught;
// Asked once the outermost event has started: true when the event is refused
// before its handler runs (the binding checks the figures a press takes first);
// its handler then does not run, and the event ends as a refused one.
extern bool (*Event_Refused_At_Start)();
// The control (or window) whose event is the outermost one running now, or
// nullptr (no event, or one that named no control).
const QObject* Event_Source();
// While a window loads, its handlers are no event of their own: a load that a
// handler starts belongs to that handler's event, any other to none.
class Not_An_Event {
public:
    Not_An_Event();
    ~Not_An_Event();
    Not_An_Event(const Not_An_Event&) = delete;
    Not_An_Event& operator=(const Not_An_Event&) = delete;
};
// The same for an event of a control (or a window): the handler runs inside what
// the window of the source sets around its events (Form::Around_Events).
void Guard(const QObject* source, const std::function<void()>& handler);

using Event = std::function<void()>;

class TextBox;
// Watches of the program's own use of box texts: every Text() the program takes
// and every Set_Text (also one that leaves the text as it was). Set by the
// binding of boxes to values; nullptr: nothing watches.
using Box_Watch = void (*)(const TextBox*);
extern Box_Watch Text_Taken;
extern Box_Watch Text_Set;
// Told after the program set a box's text (Text_Set is told before).
extern Box_Watch Text_Was_Set;
// Told when the program shows or hands over something besides its boxes: a
// drawing on a picture, a report box's text, a printout ended, a file written.
// Set by the binding (what a press showed is a result of it); nullptr: nothing
// watches.
extern void (*Something_Shown)();
inline void Tell_Shown() {
    if (Something_Shown) Something_Shown();
}
// While one lives, nothing watches: a window's load shows its own texts, no
// handler's use of them.
class Unwatched {
public:
    Unwatched() : taken_(Text_Taken), set_(Text_Set), was_set_(Text_Was_Set) {
        Text_Taken = Text_Set = Text_Was_Set = nullptr;
    }
    ~Unwatched() {
        Text_Taken = taken_;
        Text_Set = set_;
        Text_Was_Set = was_set_;
    }
    Unwatched(const Unwatched&) = delete;
    Unwatched& operator=(const Unwatched&) = delete;

private:
    Box_Watch taken_, set_, was_set_;
};

using Key_Event = std::function<void(int& KeyAscii)>;
using Key_Down_Event = std::function<void(int& KeyCode, int Shift)>;

// The character code a key press delivers to a KeyPress handler: printable
// characters, backspace 8, enter 13, escape 27, Ctrl+letter 1..26; -1 for keys
// that deliver no character (arrows, function keys, Alt combinations).
int Key_Ascii(const class QKeyEvent* e);

// Whether the window that holds w has shown: from then on its boxes and labels
// keep the room they were laid out with.
bool Keeps_Room(const QWidget* w);

// The text a control keeps room for (a label's caption, a button's caption):
// the text it holds until its window has shown, the text it held then from
// that time on; with the sizes measured for it (invalid: measure again).
class Text_Room {
public:
    // The text whose room w keeps now, w's text being `now`.
    const QString& Text_For(const QWidget* w, const QString& now);
    // The sizes wait to be measured again (the font or the style changed).
    void Forget() { hint = least = QSize(); }
    QSize hint, least;

private:
    QString text_;
    bool measured_ = false;
    bool kept_ = false;
};

// The text that stays in a line edit beside what is typed or pasted into it
// now: its text without the selection, which the key or the paste replaces. A
// filter judges a key or a paste against this text, so a figure selected as the
// box takes the focus (a separator or a minus sign in it) never refuses the
// first key typed over it.
QString Text_Kept(const QLineEdit* edit);

// What a paste filter does: gets the text that stays in the box (the selection
// is replaced) and the text to insert, returns what is inserted.
using Paste_Filter_Event = std::function<QString(const QString& kept, const QString& inserted)>;

// Gives the line edit of another control (an editable list) the typing of a
// filtered box: each typed character passes KeyPress (which may refuse it or
// change it), and every paste (Ctrl+V, Shift+Insert, the context menu, a drop,
// the middle button) passes Paste; copy, cut and select-all work.
void Filter_Typing(QLineEdit* edit, Key_Event KeyPress, Paste_Filter_Event Paste);

// Makes w element Index of its control array: its Index and its Qt property
// "Index", by which the appearance settings, the parameter file and the tests
// find element n of an array by name and index (rt::Control_Element).
template <class W>
void Set_Index(W* w, int index) {
    w->Index = index;
    w->setProperty("Index", index);
}

// A one-line input or output box. A text the program gives it (its design text
// too) that is a figure alone shows in the user's decimal separator, whatever
// wrote it (rt::Figure_In_Locale).
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(const QString& name, QWidget* parent = nullptr);
    // A box that holds text from the start: as if the text were set after it was
    // made, without the text-change work that nothing listens to yet.
    TextBox(const QString& name, QWidget* parent, const QString& text);

    QString Text() const {
        if (Text_Taken) Text_Taken(this);
        return text();
    }
    // Sets the text as the program does: never cut by MaxLength; runs Change.
    // The box then shows the program's text, no user's edit (also when the text
    // was already so).
    void Set_Text(const QString& t);
    // Whether the user has edited the box (typed, pasted, dropped, cut) since the
    // program last set its text.
    bool Edited() const { return isModified(); }
    // Counts every change of the box's text, by the user or the program: what a
    // step remembers of a box holds while the count is the one it saw.
    unsigned Revision() const { return revision_; }
    // Typing limit; 0 means none. Text set by the program is never cut.
    int MaxLength = 0;
    void Set_Locked(bool locked) { setReadOnly(locked); }
    bool Locked() const { return isReadOnly(); }
    int Index = -1;  // position in a control array, -1 for a single control

    Key_Event KeyPress;
    Key_Down_Event KeyDown;
    Event GotFocus, LostFocus, Change, MouseDown, MouseUp, DblClick;

    // Inserts text as if typed: each character passes the KeyPress filter.
    void Type_Text(const QString& s);
    // Filters a whole pasted or dropped text at once: gets the text that stays in
    // the box (the selection is replaced) and the text to insert, returns what is
    // inserted. Boxes without it pass pasted text through KeyPress one character
    // at a time; a box with neither takes any key, and a paste as typing: every
    // character but the control ones (a line end, a tab), which typing puts into
    // no box.
    Paste_Filter_Event Paste_Filter;
    // Paste and drop go through the box's filter; the text is inserted in one step.
    // Every paste of every box comes here: Ctrl+V, Shift+Insert, the context menu,
    // a drop, and the window system's paste of its selection (the middle button).
    void Paste_Filtered();
    void Insert_Filtered(const QString& s);
    // Cut: the selection goes to the clipboard and leaves the box as Backspace
    // takes it (through the filter, so the change counts as typing).
    void Cut_Filtered();

    // At least an 8-digit figure of the box's font fits, and the text it holds
    // (up to 24 digits' width) until its window has shown: the box keeps that
    // room from then on, whatever text it comes to hold (a longer one scrolls
    // within it), so that no value moves a control or widens the window.
    // Measured once and kept until the font, the style, the frame or the margins
    // change (the kept room is measured again in the new font).
    QSize minimumSizeHint() const override;
    // A box asks for no more than that: its width comes from its figure and its
    // text, and it does not stretch across a wider column (a window that wants a
    // box to fill its room gives it another size policy).
    QSize sizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    // Applies one character code: filter, MaxLength, then insertion.
    bool Apply_Key(int ascii);
    // The width the room's text takes, up to 24 digits' width (measured when unknown).
    int Text_Need() const;
    // Takes the text held as the one the box keeps room for, until the room is kept.
    void Take_Room() const;
    // Whether the text held fits the box's room.
    bool Fits() const;
    bool mouse_down_sent_ = false;
    bool programmatic_ = false;
    bool edited_ = false;  // the text change under way is an edit, not a text set
    unsigned revision_ = 0;
    // The minimum size last measured, with the frame and text margins it was
    // measured with (invalid: measure again), and the width of the room's text
    // (-1: measure again).
    mutable QSize hint_;
    mutable QMargins hint_margins_;
    mutable bool hint_frame_ = true;
    mutable int text_width_ = -1;
    // The text the box keeps room for, whether it has been measured, and whether
    // the room is kept for good (its window has shown).
    mutable QString room_text_;
    mutable bool room_measured_ = false;
    mutable bool room_kept_ = false;
};

// A multi-line box (report boxes, notes).
class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(const QString& name, QWidget* parent = nullptr);
    QString Text() const { return toPlainText(); }
    void Set_Text(const QString& t);
    void Set_Locked(bool locked) { setReadOnly(locked); }
    Key_Event KeyPress;
    Key_Down_Event KeyDown;
    Event GotFocus, LostFocus, Change;
    // Filters every paste into the box (the context menu's Paste, a drop, the
    // window system's paste of its selection with the middle button) as a box's
    // does: gets the text that stays (the selection is replaced) and the text
    // pasted, returns what is inserted. None: a paste goes in as it is.
    Paste_Filter_Event Paste_Filter;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// The figures of a caption (a design caption "0.0", a result, "cc per 0.001
// Deck") show in the user's decimal separator (Caption_In_Locale), as they do on
// every button, check box, option and frame. A label keeps a fixed room, as a text box does: until its window has shown
// it asks for the room its caption needs; from then on for the room of the
// caption it was laid out with, whatever caption or result it comes to show (a
// longer one is cut at its edge), so that no value moves a control or widens
// the window. A font or style change measures that caption again. A label that
// wraps its words or shows a picture asks for what it shows.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& name, const QString& caption = QString(), QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    // The figures of a caption show in the user's decimal separator.
    void Set_Caption(const QString& c);
    int Index = -1;
    Event Click;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // Whether the label keeps the room of its caption (plain text on one line).
    bool Keeps_Caption_Room() const;
    // Measures the room for the kept caption when it is not known.
    void Measure_Room() const;
    mutable Text_Room room_;
};

// A command button with an access key ("&Engine Size") and a one-line
// description that the window's help box shows while the mouse is over it.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& name, const QString& caption, QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void Set_Caption(const QString& c);  // its figures in the user's decimal separator
    QString Description;
    int Index = -1;
    Event Click;
    Event MouseMove;  // runs in addition to showing the description
    // Runs Click as a press of the button does (only when enabled).
    void Press();
    // The button keeps the room of the caption it was laid out with, as a
    // label does: a caption the program changes later ("-- Is ON") moves nothing.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void enterEvent(QEnterEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    // The access key presses the button at once, as a click does.
    bool event(QEvent* e) override;
    // Enter presses the button that has the focus, as Space does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Show_Description();
    mutable Text_Room room_;
};

// A check box: Value 0 cleared, 1 ticked, 2 grayed. Setting Value by program runs
// Click only when the state changes; a user's click always runs it.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString& name, const QString& caption, QWidget* parent = nullptr);
    int Value() const;
    void Set_Value(int v);
    int Index = -1;
    Event Click;
    // Shown on the window's help line while the mouse is over the box.
    QString Description;

protected:
    void enterEvent(QEnterEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// An option button; options in one container exclude each other. Setting Value
// to true by program runs Click when it was not already set.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& name, const QString& caption, QWidget* parent = nullptr);
    bool Value() const { return isChecked(); }
    void Set_Value(bool v);
    int Index = -1;
    Event Click;
    // Shown in the window's help line while the mouse is over the option.
    QString Description;

protected:
    void enterEvent(QEnterEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// A combo box: editable (style 0) or a drop-down list (style 2).
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(const QString& name, bool editable = false, QWidget* parent = nullptr);
    // An item (and a text set) that is a figure shows in the user's decimal separator.
    void AddItem(const QString& s);
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int i) const { return itemText(i); }
    int ListIndex() const { return currentIndex(); }
    // Setting ListIndex by program runs Click when it changes.
    void Set_ListIndex(int i);
    QString Text() const { return currentText(); }
    void Set_Text(const QString& s);
    Event Click;
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(const QString& name, QWidget* parent = nullptr);
    // An item that is a figure shows in the user's decimal separator.
    void AddItem(const QString& s);
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int i) const { return i >= 0 && i < count() ? item(i)->text() : QString(); }
    int ListIndex() const { return currentRow(); }
    void Set_ListIndex(int i);
    QString Text() const { return ListIndex() >= 0 ? List(ListIndex()) : QString(); }
    Event Click, DblClick;
};

// A frame: a captioned group of controls.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(const QString& name, const QString& caption, QWidget* parent = nullptr);
    QString Caption() const { return title(); }
    void Set_Caption(const QString& c);  // its figures in the user's decimal separator
};

// A picture shown at its own size (logos).
class Image : public QLabel {
    Q_OBJECT
public:
    explicit Image(const QString& name, QWidget* parent = nullptr);
    void Set_Picture(const QPixmap& p) { setPixmap(p); }
    QPixmap Picture() const { return pixmap(); }
    Event Click;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// A timer: Enabled and Interval (milliseconds) as the program sets them.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(const QString& name, QObject* parent, int interval_ms = 0);
    bool Enabled() const { return enabled_; }
    void Set_Enabled(bool on);
    int Interval() const { return interval_; }
    void Set_Interval(int ms);
    Event Tick;
    // A tick that only moves controls (the title's animation, many a second)
    // runs caught as an event is, without what runs around events (the binding's
    // look at every bound value before and after).
    bool Moves_Only = false;
    // Runs one tick by hand, as the clock would.
    void Fire();

private:
    void Update();
    QTimer timer_;
    bool enabled_ = false;
    int interval_ = 0;
};

}  // namespace rt
