// The window base and the window registry. Every window of the program is one
// instance, created the first time it is used (its Form_Load runs then), hidden by
// its Quit button, unloaded by a close from its title bar (its next use builds it
// afresh), and all of them are unloaded by one call at exit or between tests.
#pragma once

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QMargins>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QPixmap>
#include <QRect>
#include <QShortcut>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <Qt>
#include <functional>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/controls.h"

class QMenu;
class QMenuBar;

namespace rt {

class Covering;
class Form;
class Menu_Rows;

// Lays controls out in a grid: rows of a caption and a box, buttons, checks and
// frames, flowing down a column; next_column() starts another column.
class Grid_Builder {
public:
    Grid_Builder() = default;
    Grid_Builder(QWidget* host, QGridLayout* grid) : host_(host), grid_(grid) {}

    // A caption label and an input box on one row.
    TextBox* box(const QString& label_name, const QString& caption, const QString& box_name,
                 const QString& text = QString(), Label** label_out = nullptr);
    // A box on its own row (no caption).
    TextBox* box(const QString& box_name, const QString& text = QString());
    TextArea* area(const QString& name, int rows = 8);
    Label* label(const QString& name, const QString& caption = QString());
    CommandButton* button(const QString& name, const QString& caption, const QString& description,
                          Event click = {});
    CheckBox* check(const QString& name, const QString& caption, Event click = {});
    OptionButton* option(const QString& name, const QString& caption, Event click = {});
    ComboBox* combo(const QString& name, bool editable = false);
    ListBox* list(const QString& name);
    Image* image(const QString& name);
    // A frame whose own controls are laid out by the returned builder.
    Grid_Builder frame(const QString& name, const QString& caption, Frame** frame_out = nullptr);
    // Any widget on the next row, across both columns.
    void place(QWidget* w, int column_span = 2);
    void next_column();
    QWidget* host() const { return host_; }
    QGridLayout* grid() const { return grid_; }

private:
    QWidget* host_ = nullptr;
    QGridLayout* grid_ = nullptr;
    int row_ = 0;
    int col_ = 0;  // first grid column of the current flow column
};

class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& name, const QString& caption, QWidget* parent = nullptr);
    ~Form() override;

    // Runs once when the window is created, after its controls exist.
    virtual void Form_Load() {}
    // Runs when the window is unloaded; setting Cancel to non-zero keeps it.
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    // Runs when the window is closed from its title bar: the Quit steps, then
    // what Close_Rule says (unload by default).
    virtual void Title_Bar_Close();
    // A window may build some of its controls only when they are first needed;
    // here it builds them all. Code that goes over every control of a window
    // calls it first, so it never misses one; a look-up by name calls it when
    // Builds_Later says the name is one of those.
    virtual void Build_Deferred() {}
    virtual bool Builds_Later(const QString& Name) const {
        (void)Name;
        return false;
    }
    // Whether some of those controls are not built yet. While any is not, a
    // setting of the window's look given through Apply_Look reaches the controls
    // that stand and is kept: the parts built later take the kept settings in
    // their order (Parts_Built), so they look as if they had stood from the start.
    virtual bool Has_Unbuilt_Parts() const { return false; }
    // Runs a look setting over the window without building its parts for it.
    // `sizes`: the setting may change what the controls need (a font), and the
    // window is laid out afresh at its next fit; a colour changes no size.
    void Apply_Look(const std::function<void(Form&)>& action, bool sizes = true);
    // True while a look setting runs over the window (its parts wait).
    bool Applying_Look() const { return applying_look_; }
    // The controls a look setting reaches: empty for the whole window, else the
    // parts just built, while they take the kept settings.
    const std::vector<QWidget*>& Look_Scope() const { return look_scope_; }

    // What a close from the title bar does after the Quit steps.
    enum class Close_Rule { Unload, Hide };
    Close_Rule Title_Bar_Rule = Close_Rule::Unload;
    // Steps that run first at Quit and at a title-bar close (the unit switch
    // clears the window's ticked "Metric" box here).
    std::vector<std::function<void()>> Quit_Steps;
    // The Quit button: the Quit steps, then the window hides (it stays loaded).
    void Quit();
    // What runs around every event of the window's controls, its load and its
    // title-bar close (the unit switch puts the window's own units here); empty:
    // the events run as they are.
    std::function<void(const std::function<void()>&)> Around_Events;
    // What every window does at load: centres itself, takes the main window's
    // icon, and shows the program's logo in Logo when one is given.
    void Standard_Load(QLabel* Logo = nullptr);

    QString Name() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void Set_Caption(const QString& c) { setWindowTitle(c); }
    void Show();
    void Hide() { hide(); }
    bool Visible() const { return isVisible(); }
    // Centres the window within the screen's available area once its size is
    // known: now, and again when it is first shown (controls added or resized
    // after Form_Load count). A body larger than the screen scrolls.
    void Centre();
    // Sizes the window to its layout, bounded to the available screen (the body
    // scrolls where the layout needs more), and keeps it on the screen.
    void Fit_To_Screen(bool centre);
    // Gives the window a size of its own (the grapher the room of its plot, the
    // screen modes an enlarged window): the fits keep at least that size, after
    // a font set and set back or a read too.
    void Set_Own_Size(const QSize& s);
    // Whether the window has shown and taken its size: from then on it holds
    // still, and its boxes and labels keep the room they were laid out with.
    bool Shown_Once() const { return shown_once_; }
    // Whether the body has been put in a scroll area because it needs more than
    // the screen.
    bool Body_Scrolls() const { return scroll_ != nullptr; }
    // The surface that the window's controls placed by hand lie on: the window
    // itself, or the scrolled body once the body scrolls (they move onto it then).
    QWidget* Surface();

    // The help line: the label that shows the description of the button or check
    // box under the mouse (their Description). A description shows it; the mouse
    // over a surface named by Hide_Help_Over hides it. The window builds, places
    // and colours it and names it here; the base owns its size: it wraps its
    // words, its text never widens the window, it keeps its place while hidden,
    // and it is as high as the window's longest description needs at its width,
    // so that no description moves a control or resizes the window.
    QLabel* Help_Box = nullptr;
    // Takes the line in hand and puts it at the bottom of the window, across its
    // width, outside the body (and outside the scroll area once the body scrolls).
    void Set_Help_Line(QLabel* line);
    // The descriptions the window shows on its help line besides those of its
    // buttons, check boxes and options (and the "Description" property of its
    // controls): the help line is high enough for them too.
    QStringList Other_Descriptions;
    void Show_Help(const QString& text);
    void Hide_Help();
    // The mouse moving over w (the window itself, a frame) hides the help line:
    // over its own background, not over a control within it.
    void Hide_Help_Over(QWidget* w);
    // The height of the surface that a part laid over the controls (a screen)
    // may cover: down to the help line where the line lies on the surface.
    int Height_Above_Help();

    // The name that the window passes to the screenshot writer (Alt+J).
    QString Screenshot_Name;
    // Alt+J is one action per window: the window's own screenshot key, unless a
    // button of the window has Alt+J as its access key ("PrtSC &JPG"); then the
    // key presses that button. Checked when the window is shown.
    void Settle_Screenshot_Key();

    // The window's body builder and its root layout; Main adds a menu bar.
    Grid_Builder& body() { return body_; }
    QVBoxLayout* root() const { return root_; }
    // The bar that holds the window's menus and items; the rows shown wrap them
    // onto as many rows as the width needs (Menu_Rows).
    QMenuBar* Menu_Bar();
    Menu_Rows* Menu_Rows_Shown() const { return menu_rows_; }

    // Timers of this window (disabled at exit).
    std::vector<Timer*> Timers() const;

    // The parts of the window that lie over its controls when they show (panels,
    // screens, tables, report boxes), and the groups of controls covered together
    // (a table with its headings): what a shown part covers is out of reach until
    // it hides (runtime/covering.h).
    void Declare_Part(QWidget* part);
    void Declare_Group(const std::vector<QWidget*>& members);
    Covering* Parts_Covering() const { return covering_; }
    // The pages of the window: frames that share one place and show one at a
    // time (a page button shows its page). A page that shows while the window
    // shows takes the cursor to its first box (runtime/keyboard.h).
    void Declare_Page(QWidget* page);
    bool Is_Page(const QWidget* w) const;

    // The control the window gave the focus to as it opened, while it was not
    // yet the active window: the focus reaches it with the window's activation,
    // and that counts as the control's own arrival (a box runs its GotFocus and
    // selects its figure), not as a return from another window. Taken once.
    void Note_Opening_Focus(QWidget* w) { opening_focus_ = w; }
    bool Take_Opening_Focus(const QWidget* w);

    // Unloads this window now: Form_Unload, then removal and destruction.
    // Returns false when Form_Unload cancelled.
    bool Unload();

protected:
    // Runs whenever the surface changes size: a window that lays a panel or a
    // report box over its controls places it here.
    virtual void Surface_Resized() {}
    // A window calls this once it has built parts after Form_Load: they take the
    // look settings kept for them, their controls are measured as the window's
    // are (now when shown, else when they first show), and Alt+J is settled again.
    void Parts_Built(const std::vector<QWidget*>& parts);

    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;

public:
    void setVisible(bool visible) override;

private:
    // Puts everything below the menu bar in a scroll area, and back.
    void Make_Body_Scroll();
    void Drop_Body_Scroll();
    QMargins body_margins_;  // the window's margins around its body before it scrolled
    // Fits the window to the screen again, after the event under way, when it
    // is larger than the screen or runs off it (or always, with grow: its
    // scrolled body asks for more room).
    void Refit_Later(bool centre = false, bool grow = false);
    // Lifts the minimums of the controls under a hidden control that has just
    // been shown (Fit_To_Screen leaves hidden controls until then).
    void Lift_Shown(QWidget* shown);
    // Gives the controls that Lift_Or_Watch lifted the limits the window set.
    void Drop_Lifts();
    // Works out again the layouts of hidden controls that keep their places.
    void Measure_Hidden_Parts(const QList<QWidget*>& controls);
    // Moves the help line to its row at the bottom of the window.
    void Place_Help_Line();
    // Whether the pointer at `at` on w is over w's own background.
    bool Over_Background(QWidget* w, const QPoint& at);
    // Gives the help line its fixed height for the window's longest description
    // at `width` (its own width when none is given); true when the height changed.
    bool Settle_Help_Line(int width = -1);
    // The scrolled body's position when the first of the window's parts shows is
    // given back once the last of them hides (the focus leaving a hidden part, or
    // a layout that changes with it, may have scrolled the body meanwhile).
    void Keep_Scroll_Across(QWidget* part);
    void Scroll_Part_Event(QEvent::Type type);
    // Lifts the minimums of the shown controls among `controls` and watches the
    // hidden ones until they show. `laid_out`: the layout-managed widgets.
    void Lift_Or_Watch(const QList<QWidget*>& controls,
                       const std::unordered_map<const QWidget*, const QWidget*>& laid_out);
    std::vector<std::function<void(Form&)>> kept_looks_;
    std::vector<QWidget*> look_scope_;
    bool applying_look_ = false;
    QScrollArea* scroll_ = nullptr;
    std::unordered_set<const QObject*> lift_when_shown_;
    // The controls whose limits a fit lifted: the limits the window had set, and
    // those the lift gave.
    struct Lifted {
        QPointer<QWidget> control;
        QSize designed_min, designed_max, lifted_min, lifted_max;
    };
    std::unordered_map<const QWidget*, Lifted> lifted_;
    bool centre_on_show_ = false;
    bool fitting_ = false;
    bool refit_pending_ = false;
    bool recentre_ = false;  // centred at this show: again once the frame is known
    QMargins fitted_frame_;  // the window system's frame the last fit knew of
    bool centred_ = false;   // the last fit centred the window
    bool fit_afresh_ = false;  // the next fit lays the window out afresh (a look changed)
    bool shown_once_ = false;  // the window has shown and taken its size
    QSize fit_gave_;           // the size the last fit that resized the window gave it
    QSize own_size_;  // the size the window gave itself (Set_Own_Size)
    // Where the last fit placed the window (its position and size) and where its
    // centre belongs, the screen's edges aside.
    std::optional<QPointF> home_centre_;
    QPoint placed_at_;
    QSize placed_size_;
    QVBoxLayout* root_;
    QGridLayout* grid_;
    Grid_Builder body_;
    QMenuBar* menu_bar_ = nullptr;
    Menu_Rows* menu_rows_ = nullptr;
    class QShortcut* screenshot_key_ = nullptr;
    bool unloading_ = false;
    bool help_hides_over_window_ = false;
    QLabel* settled_help_ = nullptr;  // the help line the base has taken in hand
    QVBoxLayout* help_row_ = nullptr;  // the row at the bottom that holds it
    std::vector<QWidget*> scroll_parts_;
    std::optional<QPoint> scroll_kept_;  // across, down
    std::vector<QObject*> help_hiders_;
    Covering* covering_ = nullptr;
    std::vector<QPointer<QWidget>> pages_;
    QPointer<QWidget> opening_focus_;
};

// Makes every window take the given frame as the window system's frame around
// it (a test stands in for a window manager); nothing: the real frame.
void Set_Window_Frame_For_Test(std::optional<QMargins> frame);

// Whether w is a plain holder of other controls (a frame, a panel, a window, a
// scroll area's body), whose controls are seen one by one.
bool Holds_Controls(const QWidget* w);

// Shows the hourglass over a window while it lives (a long run of a button or
// a command).
class Busy_Pointer {
public:
    explicit Busy_Pointer(QWidget& w) : w_(w) { w_.setCursor(Qt::WaitCursor); }
    ~Busy_Pointer() { w_.unsetCursor(); }
    Busy_Pointer(const Busy_Pointer&) = delete;
    Busy_Pointer& operator=(const Busy_Pointer&) = delete;

private:
    QWidget& w_;
};

// What runs when a window has been created and loaded and has taken what was
// kept for it (Defer_Until_Loaded), and when a window is about to be unloaded
// (its Form_Unload did not cancel; its controls still stand). Set by the binding
// of boxes to values; nullptr: nothing.
using Window_Hook = void (*)(Form&);
extern Window_Hook Window_Created;
// Told when a window has been created and loaded, before it takes what was kept
// for it: its controls show its own figures.
extern Window_Hook Window_Loaded;
extern Window_Hook Window_Unloading;

// What Alt+J does in any window (set by the screenshot writer).
std::function<void(Form&)>& Screenshot_Handler();
// The program's logo for the windows' logo boxes and the main window's icon
// (set by the program at start, so the runtime knows no window).
std::function<QPixmap()>& Logo_Hook();
std::function<QIcon()>& Icon_Hook();

// ------------------------------------------------------------ registry

// A window that is not loaded: its type and how to load it.
struct Unloaded_Window {
    std::type_index Type;
    Form& (*Load)();
};

namespace detail {
Form* Find(std::type_index t);
void Add(std::type_index t, Form* f);
void Run_Load(Form* f);
// Runs what was kept for the window until it loaded (Defer_Until_Loaded).
void Run_Deferred(std::type_index t);
// True while Unloaded_Window_Of runs its accessor.
bool Holding_Back();
// Runs `create` (which creates, loads and hands window t what was kept for it),
// in the units its kept settings were given in (Kept_Units_Loader) when it has any.
void Create(std::type_index t, const std::function<void()>& create);
}  // namespace detail

template <class T>
T& the();

namespace detail {
template <class T>
Form& Load_Form() {
    return the<T>();
}
}  // namespace detail

// The one instance of window T, created and loaded on first use. What was kept
// for it while it was not loaded runs right after its Form_Load.
template <class T>
T& the() {
    static_assert(std::is_base_of_v<Form, T>);
    if (Form* f = detail::Find(typeid(T))) return *static_cast<T*>(f);
    if (detail::Holding_Back()) throw Unloaded_Window{typeid(T), &detail::Load_Form<T>};
    T* f = nullptr;
    detail::Create(typeid(T), [&f] {
        f = new T();
        detail::Add(typeid(T), f);
        detail::Run_Load(f);
        detail::Run_Deferred(typeid(T));
    });
    return *f;
}

// Runs `access`, a function that reaches a control of a window through the<>(),
// without creating any window: returns the first window it would have created
// (access then stops there), or nothing when every window it reached is loaded.
std::optional<Unloaded_Window> Unloaded_Window_Of(const std::function<void()>& access);
// The same for an access that only reaches its control and uses nothing of it
// (where a read's setting goes): an accessor of a control that has no stand-in
// then gives nullptr at a window not loaded (Stops_At) instead of stopping the
// access with an exception, which costs far more than the access.
std::optional<Unloaded_Window> Window_Reached(const std::function<void()>& reach);

namespace detail {
void Note_Reached(const Unloaded_Window& w);
// True while Window_Reached runs its access.
bool Reaching_Only();
}  // namespace detail

// For an accessor that knows its window's type: true, with T noted as the window
// reached, when Unloaded_Window_Of runs it and T is not loaded. The accessor then
// returns without reaching the control, and no exception is thrown for it.
template <class T>
bool Held_Back_At() {
    if (!detail::Holding_Back() || detail::Find(typeid(T))) return false;
    detail::Note_Reached({typeid(T), &detail::Load_Form<T>});
    return true;
}
// For an accessor of a control that has no stand-in (a check box, an option
// button, a list): true when T is not loaded under Window_Reached, with T noted
// as the window reached; the accessor then returns nullptr. Under
// Unloaded_Window_Of, whose access may use the control, the access stops at T.
template <class T>
bool Stops_At() {
    if (!Held_Back_At<T>()) return false;
    if (detail::Reaching_Only()) return true;
    throw Unloaded_Window{typeid(T), &detail::Load_Form<T>};
}
// Reaches window T: the<T>(), or a note of T under Unloaded_Window_Of.
template <class T>
void Reach() {
    if (!Held_Back_At<T>()) the<T>();
}
// Keeps `action` (a setting of the window's own controls) until window w is first
// loaded; the actions kept for a window run in the order they were kept. `units`,
// when given, are the program's units the setting is in (a figure read from a
// file): the window then loads in those units and is brought to the program's
// units afterwards, as if it had been loaded when the setting was kept. Settings
// in other units than those kept before for the window load it at once.
void Defer_Until_Loaded(const Unloaded_Window& w, std::function<void()> action,
                        std::optional<int> units = std::nullopt);
// How a window whose kept settings are in `units` is created: `create` runs in
// those units, and the window (and any other it created) then goes to the
// program's units. Set by the program's unit switch; the runtime knows no units.
using Units_Loader = void (*)(int units, const std::function<void()>& create);
Units_Loader& Kept_Units_Loader();
// Runs `action` on window T now when it is loaded, else right after it is first
// loaded (the same order as loading it now and running the action).
template <class T>
void When_Loaded(std::function<void(T&)> action) {
    if (Form* f = detail::Find(typeid(T))) {
        action(*static_cast<T*>(f));
        return;
    }
    Defer_Until_Loaded({typeid(T), &detail::Load_Form<T>}, [action = std::move(action)] { action(the<T>()); });
}
// Whether anything is kept for a window of that type.
bool Has_Deferred(std::type_index t);
// A number that changes whenever what is kept for window t is run (the window
// loads) or dropped (a fresh start): a record of what was kept is stale once it
// differs from the number the record was started at.
unsigned Deferred_Epoch(std::type_index t);

// The look settings the program holds for the windows of one type: every one
// given since the fresh start, in order. The first window of the type takes
// those given before it loaded with what else was kept for it; a window created
// again (closed by its title bar, then needed) takes them all right after its
// load, so it shows the look the program holds, not its design look.
void Hold_Look(std::type_index t, std::function<void(Form&)> action, bool sizes);
// The settings held for windows of type t, in the order they were given.
std::vector<std::function<void(Form&)>> Held_Looks(std::type_index t);
// Whether a window of type t was created since the fresh start (it may have been
// unloaded since).
bool Created_Since_Start(std::type_index t);

// Whether window T exists now (without creating it).
template <class T>
bool Is_Loaded() {
    return detail::Find(typeid(T)) != nullptr;
}

template <class T>
T* Find_Loaded() {
    return static_cast<T*>(detail::Find(typeid(T)));
}

// Unloads window T if it exists.
template <class T>
void Unload() {
    if (Form* f = detail::Find(typeid(T))) f->Unload();
}

// The windows that exist, in the order they were created.
std::vector<Form*> Loaded_Forms();
// Unloads every window without asking (Form_Unload runs, its Cancel is ignored);
// what was kept for windows not loaded is dropped.
void Unload_All();
// Destroys the windows unloaded so far (the event loop does it by itself).
void Flush_Unloaded();

// Every control of type W on a window, those it builds later included (they are
// built first).
template <class W>
QList<W*> All_Of(Form& form) {
    form.Build_Deferred();
    return form.findChildren<W*>();
}

// Finds a named control of a window (object name), or nullptr.
template <class W>
W* Control(QWidget* form, const QString& name) {
    if (auto* f = qobject_cast<Form*>(form); f && f->Builds_Later(name)) f->Build_Deferred();
    return form->findChild<W*>(name);
}

// Element Index of the control array Name of a window (its Qt property "Index"),
// or nullptr.
template <class W>
W* Control_Element(QWidget* form, const QString& name, int index) {
    if (auto* f = qobject_cast<Form*>(form); f && f->Builds_Later(name)) f->Build_Deferred();
    for (W* w : form->findChildren<W*>(name))
        if (w->property("Index").toInt() == index && w->property("Index").isValid()) return w;
    return nullptr;
}

}  // namespace rt
