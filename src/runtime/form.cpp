#include "runtime/form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QShowEvent>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <Qt>
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

#include "runtime/menu_rows.h"
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <map>

namespace rt {

// ------------------------------------------------------------ Grid_Builder

TextBox* Grid_Builder::box(const QString& label_name, const QString& caption, const QString& box_name,
                           const QString& text, Label** label_out) {
    auto* l = new Label(label_name, caption, host_);
    auto* b = new TextBox(box_name, host_);
    b->setText(text);
    l->setBuddy(b);
    grid_->addWidget(l, row_, col_);
    grid_->addWidget(b, row_, col_ + 1);
    ++row_;
    if (label_out) *label_out = l;
    return b;
}

TextBox* Grid_Builder::box(const QString& box_name, const QString& text) {
    auto* b = new TextBox(box_name, host_);
    b->setText(text);
    place(b);
    return b;
}

TextArea* Grid_Builder::area(const QString& name, int rows) {
    auto* a = new TextArea(name, host_);
    a->setMinimumHeight(rows * a->fontMetrics().lineSpacing() + 8);
    place(a);
    return a;
}

Label* Grid_Builder::label(const QString& name, const QString& caption) {
    auto* l = new Label(name, caption, host_);
    place(l);
    return l;
}

CommandButton* Grid_Builder::button(const QString& name, const QString& caption, const QString& description,
                                    Event click) {
    auto* b = new CommandButton(name, caption, host_);
    b->Description = description;
    b->Click = std::move(click);
    place(b);
    return b;
}

CheckBox* Grid_Builder::check(const QString& name, const QString& caption, Event click) {
    auto* c = new CheckBox(name, caption, host_);
    c->Click = std::move(click);
    place(c);
    return c;
}

OptionButton* Grid_Builder::option(const QString& name, const QString& caption, Event click) {
    auto* o = new OptionButton(name, caption, host_);
    o->Click = std::move(click);
    place(o);
    return o;
}

ComboBox* Grid_Builder::combo(const QString& name, bool editable) {
    auto* c = new ComboBox(name, editable, host_);
    place(c);
    return c;
}

ListBox* Grid_Builder::list(const QString& name) {
    auto* l = new ListBox(name, host_);
    place(l);
    return l;
}

Image* Grid_Builder::image(const QString& name) {
    auto* i = new Image(name, host_);
    place(i);
    return i;
}

Grid_Builder Grid_Builder::frame(const QString& name, const QString& caption, Frame** frame_out) {
    auto* f = new Frame(name, caption, host_);
    auto* g = new QGridLayout(f);
    g->setContentsMargins(6, 6, 6, 6);
    g->setVerticalSpacing(2);
    place(f);
    if (frame_out) *frame_out = f;
    return Grid_Builder(f, g);
}

void Grid_Builder::place(QWidget* w, int column_span) {
    grid_->addWidget(w, row_, col_, 1, column_span);
    ++row_;
}

void Grid_Builder::next_column() {
    col_ += 2;
    row_ = 0;
}

// ------------------------------------------------------------ Form

std::function<void(Form&)>& Screenshot_Handler() {
    static std::function<void(Form&)> handler;
    return handler;
}

Form::Form(const QString& name, const QString& caption, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(name);
    setWindowTitle(caption);
    Screenshot_Name = name;
    root_ = new QVBoxLayout(this);
    root_->setContentsMargins(6, 6, 6, 6);
    auto* host = new QWidget(this);
    grid_ = new QGridLayout(host);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setVerticalSpacing(2);
    root_->addWidget(host);
    body_ = Grid_Builder(host, grid_);
    auto* shot = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_J), this);
    shot->setContext(Qt::WindowShortcut);
    screenshot_key_ = shot;
    connect(shot, &QShortcut::activated, this, [this] {
        if (Screenshot_Handler()) Guard([this] { Screenshot_Handler()(*this); });
    });
}

Form::~Form() = default;

void Form::Settle_Screenshot_Key() {
    const QKeySequence alt_j(Qt::ALT | Qt::Key_J);
    bool claimed = false;
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->shortcut() == alt_j) claimed = true;
    screenshot_key_->setEnabled(!claimed);
}

void Form::showEvent(QShowEvent* e) {
    Settle_Screenshot_Key();
    QWidget::showEvent(e);
}

QMenuBar* Form::Menu_Bar() {
    if (!menu_bar_) {
        menu_rows_ = new Menu_Rows(this);
        menu_bar_ = menu_rows_->Items();
        root_->setMenuBar(menu_rows_);
    }
    return menu_bar_;
}

void Form::Show() {
    show();
    raise();
    activateWindow();
}

void Form::Centre() {
    adjustSize();
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect g = s->availableGeometry();
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
}

void Form::Show_Help(const QString& text) {
    if (!Help_Box) return;
    Help_Box->setText(text);
    if (!text.isEmpty()) Help_Box->setVisible(true);
}

void Form::Hide_Help() {
    if (Help_Box) Help_Box->setVisible(false);
}

void Form::Hide_Help_Over(QWidget* w) {
    if (!w) return;
    w->setMouseTracking(true);
    if (w == this) {
        help_hides_over_window_ = true;
        if (body_.host()) body_.host()->setMouseTracking(true);  // its moves reach the window
        return;
    }
    help_hiders_.push_back(w);
    w->installEventFilter(this);
}

void Form::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
    if (help_hides_over_window_) Hide_Help();
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove &&
        std::find(help_hiders_.begin(), help_hiders_.end(), watched) != help_hiders_.end())
        Hide_Help();
    return QWidget::eventFilter(watched, e);
}

std::vector<Timer*> Form::Timers() const {
    const auto list = findChildren<Timer*>();
    return {list.begin(), list.end()};
}

void Form::Title_Bar_Close() {
    for (auto& step : std::vector(Quit_Steps)) step();
    if (Title_Bar_Rule == Close_Rule::Hide) Hide();
    else Unload();
}

void Form::Quit() {
    for (auto& step : std::vector(Quit_Steps)) step();
    Hide();
}

void Form::Standard_Load(QLabel* Logo) {
    Centre();
    if (Logo && Logo_Hook()) Logo->setPixmap(Logo_Hook()());
    if (Icon_Hook()) {
        const QIcon icon = Icon_Hook()();
        if (!icon.isNull()) setWindowIcon(icon);
    }
}

std::function<QPixmap()>& Logo_Hook() {
    static std::function<QPixmap()> hook;
    return hook;
}

std::function<QIcon()>& Icon_Hook() {
    static std::function<QIcon()> hook;
    return hook;
}

void Form::closeEvent(QCloseEvent* e) {
    if (unloading_) { e->accept(); return; }
    e->ignore();
    Guard(this, [this] { Title_Bar_Close(); });
}

// ------------------------------------------------------------ registry

namespace {
struct Entry {
    std::type_index type;
    Form* form;
};
std::vector<Entry>& Registry() {
    static std::vector<Entry> r;
    return r;
}
}  // namespace

namespace detail {
Form* Find(std::type_index t) {
    for (auto& e : Registry())
        if (e.type == t) return e.form;
    return nullptr;
}
void Add(std::type_index t, Form* f) { Registry().push_back({t, f}); }
void Run_Load(Form* f) {
    Guard(f, [f] { f->Form_Load(); });
}
}  // namespace detail

static void Remove(Form* f) {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [f](const Entry& e) { return e.form == f; }), r.end());
}

bool Form::Unload() {
    if (unloading_) return true;
    int cancel = 0;
    Guard([&] { Form_Unload(cancel); });
    if (cancel) return false;
    unloading_ = true;
    for (Timer* t : Timers()) t->Set_Enabled(false);
    Remove(this);
    hide();
    deleteLater();
    return true;
}

std::vector<Form*> Loaded_Forms() {
    std::vector<Form*> out;
    for (auto& e : Registry()) out.push_back(e.form);
    return out;
}

void Unload_All() {
    // Newest first, so windows that others created go before their creators.
    while (!Registry().empty()) {
        Form* f = Registry().back().form;
        int cancel = 0;
        Guard([&] { f->Form_Unload(cancel); });
        for (Timer* t : f->Timers()) t->Set_Enabled(false);
        Remove(f);
        f->hide();
        f->deleteLater();  // never deleted under a running handler of its own
    }
}

void Flush_Unloaded() {
    // The events still queued for the windows' controls go first: a control that is
    // destroyed with events pending searches the whole queue for them, and a queue
    // that no event loop has emptied (a script driving the windows) makes that slow.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace rt
