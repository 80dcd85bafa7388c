#include "runtime/controls.h"

#include <QAction>
#include <QApplication>
#include <QChar>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLabel>
#include <QLatin1String>
#include <QLineEdit>
#include <QListWidget>
#include <QMargins>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <QStringLiteral>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <Qt>
#include <QtGlobal>
#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "runtime/dialogs.h"
#include "runtime/form.h"
#include "runtime/vb.h"

namespace rt {

Event_Hook Event_Starts = nullptr;
Event_Hook Event_Ends = nullptr;
Event_Hook Event_Caught = nullptr;
bool (*Event_Refused_At_Start)() = nullptr;
Box_Watch Text_Taken = nullptr;
Box_Watch Text_Set = nullptr;
Box_Watch Text_Was_Set = nullptr;
void (*Something_Shown)() = nullptr;

namespace {
// How many guarded handlers run now, one inside another.
int event_depth = 0;
// The control of the outermost event, while it runs.
QPointer<const QObject> event_source;
}  // namespace

const QObject* Event_Source() { return event_source.data(); }

Not_An_Event::Not_An_Event() { ++event_depth; }
Not_An_Event::~Not_An_Event() { --event_depth; }

namespace {
// The handler, with the last-resort catch of an event.
void Run_Caught(const std::function<void()>& handler) {
    const Not_An_Event inside;
    try {
        handler();
    } catch (const Run_Error& e) {
        if (Event_Caught) Event_Caught();
        MsgBox(QStringLiteral("Run-time error '%1':\n\n%2").arg(e.Number).arg(e.Description()), vbCritical,
               QStringLiteral("TORVEL-Math-Formula-Calculator"));
    } catch (const std::exception& e) {
        if (Event_Caught) Event_Caught();
        MsgBox(QString::fromStdString(e.what()), vbCritical, QStringLiteral("TORVEL-Math-Formula-Calculator"));
    }
}
}  // namespace

void Guard(const std::function<void()>& handler) {
    if (!handler) return;
    const bool outermost = event_depth == 0;
    if (outermost && Event_Starts) Event_Starts();
    if (!(outermost && Event_Refused_At_Start && Event_Refused_At_Start())) Run_Caught(handler);
    if (outermost && Event_Ends) Event_Ends();
}

void Guard(const QObject* source, const std::function<void()>& handler) {
    if (!handler) return;
    // The outermost event's control: a press is the step of its button.
    const QPointer<const QObject> outer_source = event_source;
    if (event_depth == 0) event_source = source;
    struct Source_Back {
        const QPointer<const QObject>& back;
        ~Source_Back() {
            if (event_depth == 0) event_source = back;
        }
    } source_back{outer_source};
    const Form* form = nullptr;
    for (const QObject* o = source; o && !form; o = o->parent()) form = qobject_cast<const Form*>(o);
    if (!form || !form->Around_Events) {
        Guard(handler);
        return;
    }
    // A copy: the handler may unload the window.
    const auto around = form->Around_Events;
    Guard([&] { around(handler); });
}

int Key_Ascii(const QKeyEvent* e) {
    const auto mods = e->modifiers();
    if (mods & Qt::AltModifier) return -1;
    const int key = e->key();
    if (key == Qt::Key_Backspace) return 8;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    if (key == Qt::Key_Escape) return 27;
    if ((mods & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
    if (mods & Qt::ControlModifier) return -1;
    const QString t = e->text();
    if (t.isEmpty()) return -1;
    const ushort c = t.at(0).unicode();
    if (c < 32 && c != 8 && c != 13 && c != 27) return -1;
    if (c == 127) return -1;
    return c;
}

// ------------------------------------------------------------ TextBox

// Focus that moves only because another window (a message box, a menu, another
// program) became active is no move between the window's controls.
static bool Window_Switch(const QFocusEvent* e) {
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

namespace {

// The widths of an 8-digit figure and of one digit in a font, measured once per
// font and screen resolution and shared by every box that uses the font (a
// window's boxes mostly share one or two fonts).
struct Box_Figure_Widths {
    QFont font;
    qreal dpi = 0;
    int figure = 0;
    int digit = 0;
};

const Box_Figure_Widths& Box_Figure_Widths_Of(const QFont& font, const QFontMetrics& fm) {
    static std::vector<Box_Figure_Widths> known;
    const qreal dpi = fm.fontDpi();
    for (const Box_Figure_Widths& w : known)
        if (w.dpi == dpi && w.font == font) return w;
    // A few fonts are in use at a time; an old one may be measured again.
    constexpr size_t Kept = 16;
    if (known.size() >= Kept) known.erase(known.begin());
    known.push_back({font, dpi, fm.horizontalAdvance(QStringLiteral("00000000")), fm.horizontalAdvance(QLatin1Char('0'))});
    return known.back();
}

}  // namespace

TextBox::TextBox(const QString& name, QWidget* parent) : TextBox(name, parent, QString()) {}

TextBox::TextBox(const QString& name, QWidget* parent, const QString& text)
    : QLineEdit(Figure_In_Locale(text), parent) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Maximum, sizePolicy().verticalPolicy());
    connect(this, &QLineEdit::textChanged, this, [this] {
        // Until its window has shown, the box's room follows its text; from then
        // on it keeps the room it was laid out with, and a longer text scrolls
        // within it: a figure the program sets there shows from its start.
        if (!room_kept_ && room_measured_ && Keeps_Room(this)) room_kept_ = true;
        if (!room_kept_ && hint_.isValid()) {
            hint_ = QSize();
            updateGeometry();
        }
        if (!edited_ && !hasFocus() && room_kept_ && !Fits()) setCursorPosition(0);
        edited_ = false;
        ++revision_;
        if (Change) Guard(this, Change);
    });
    // Typed, pasted or inserted text comes with textEdited before textChanged.
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

bool Keeps_Room(const QWidget* w) {
    const QWidget* top = w->window();
    if (auto* f = qobject_cast<const Form*>(top)) return f->Shown_Once();
    return top->isVisible();
}

bool TextBox::Fits() const {
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    const QMargins m = textMargins();
    return fontMetrics().horizontalAdvance(text()) <= r.width() - m.left() - m.right() - 2 * 2;
}

void TextBox::Take_Room() const {
    if (room_kept_) return;
    if (room_measured_ && Keeps_Room(this)) {
        room_kept_ = true;
        return;
    }
    room_measured_ = true;
    if (room_text_ != text()) {
        room_text_ = text();
        text_width_ = -1;
    }
}

int TextBox::Text_Need() const {
    const QFontMetrics fm = fontMetrics();
    if (text_width_ < 0) text_width_ = fm.horizontalAdvance(room_text_);
    return std::min(text_width_, 24 * Box_Figure_Widths_Of(font(), fm).digit);
}

bool TextBox::event(QEvent* e) {
    switch (e->type()) {
    // What the measured size depends on: the font, the style and its state.
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::Polish:
    case QEvent::ContentsRectChange:
    case QEvent::EnabledChange:
    case QEvent::ReadOnlyChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        text_width_ = -1;
        hint_ = QSize();
        break;
    default:
        break;
    }
    return QLineEdit::event(e);
}

QSize TextBox::minimumSizeHint() const {
    ensurePolished();
    const QMargins m = textMargins();
    if (hint_.isValid() && hint_margins_ == m && hint_frame_ == hasFrame()) return hint_;
    Take_Room();
    const QFontMetrics fm = fontMetrics();
    const int figure = Box_Figure_Widths_Of(font(), fm).figure;
    const int shown = Text_Need();
    // The line edit's own inner margin (2 px a side) plus the cursor's pixel.
    const int content = std::max(figure, shown) + m.left() + m.right() + 2 * 2 + 1;
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QSize base = QLineEdit::minimumSizeHint();
    const QSize full = style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(content, base.height()), this);
    hint_ = QSize(std::max(base.width(), full.width()), base.height());
    hint_margins_ = m;
    hint_frame_ = hasFrame();
    return hint_;
}

QSize TextBox::sizeHint() const {
    const QSize least = minimumSizeHint();
    return QSize(least.width(), std::max(least.height(), QLineEdit::sizeHint().height()));
}

void TextBox::Set_Text(const QString& t) {
    if (Text_Set) Text_Set(this);
    const QString shown = Figure_In_Locale(t);
    if (shown == text()) {
        setModified(false);
    } else {
        setText(shown);  // textChanged runs Change; the text is no user's edit
    }
    if (Text_Was_Set) Text_Was_Set(this);
}

bool TextBox::Apply_Key(int ascii) {
    int k = ascii;
    if (KeyPress) Guard(this, [&] { KeyPress(k); });
    if (k == 0) return false;
    if (isReadOnly()) return false;
    if (k == 8) {
        backspace();
        return true;
    }
    if (k < 32) return k == 13;  // enter and other controls insert nothing
    if (MaxLength > 0 && text().size() - selectedText().size() >= MaxLength) return false;
    insert(QString(QChar(k)));
    return true;
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    if (KeyDown) {
        int code = e->key();
        const int shift = ((e->modifiers() & Qt::ShiftModifier) ? 1 : 0) | ((e->modifiers() & Qt::ControlModifier) ? 2 : 0) |
                          ((e->modifiers() & Qt::AltModifier) ? 4 : 0);
        Guard(this, [&] { KeyDown(code, shift); });
        if (code == 0) { e->accept(); return; }
    }
    // A paste (Ctrl+V, Shift+Insert) goes through the box's filter, whatever the
    // box takes.
    if (e->matches(QKeySequence::Paste)) {
        Paste_Filtered();
        e->accept();
        return;
    }
    if (KeyPress) {
        // The other editing keys of a filtered box: a cut deletes as Backspace does,
        // copy and select-all are the line edit's own.
        if (e->matches(QKeySequence::Cut)) {
            Cut_Filtered();
            e->accept();
            return;
        }
        if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll)) {
            QLineEdit::keyPressEvent(e);
            return;
        }
    }
    const int ascii = Key_Ascii(e);
    if (ascii < 0) {
        if (e->modifiers() & Qt::AltModifier) { e->ignore(); return; }
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (!KeyPress) {
        // Unfiltered: the box behaves as a plain line edit, apart from MaxLength.
        if (ascii >= 32 && MaxLength > 0 && text().size() - selectedText().size() >= MaxLength) { e->accept(); return; }
        if (ascii == 13 || ascii == 27) { e->ignore(); return; }
        QLineEdit::keyPressEvent(e);
        return;
    }
    Apply_Key(ascii);
    e->accept();
}

void TextBox::Type_Text(const QString& s) {
    for (QChar c : s) Apply_Key(c.unicode());
}

void TextBox::Paste_Filtered() { Insert_Filtered(QApplication::clipboard()->text()); }

void TextBox::Cut_Filtered() {
    if (!KeyPress) { cut(); return; }
    if (!hasSelectedText() || echoMode() != QLineEdit::Normal) return;
    copy();
    if (!isReadOnly()) Apply_Key(8);  // the selection goes as Backspace takes it, through the filter
}

QString Text_Kept(const QLineEdit* edit) {
    QString kept = edit->text();
    if (edit->hasSelectedText()) kept.remove(edit->selectionStart(), edit->selectedText().size());
    return kept;
}

void TextBox::Insert_Filtered(const QString& s) {
    if (!Paste_Filter && KeyPress) { Type_Text(s); return; }
    if (isReadOnly()) return;
    const QString kept = Text_Kept(this);
    QString add;
    if (Paste_Filter) {
        add = Paste_Filter(kept, s);
    } else {
        // A box that takes any key takes a paste as it takes typing: every
        // character but the control ones (a line end, a tab), which typing puts
        // into no box of one line.
        for (QChar c : s)
            if (c.category() != QChar::Other_Control) add += c;
    }
    if (MaxLength > 0) add.truncate(std::max<qsizetype>(0, MaxLength - kept.size()));
    if (!add.isEmpty()) insert(add);
}

namespace {

// Whether `a`, an item of a line edit's standard context menu, is its Paste
// (else its Cut): by the name the toolkit gives the item, or by its text.
bool Is_Paste_Item(const QAction* a) {
    return a->objectName() == QLatin1String("edit-paste") ||
           a->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
}
bool Is_Cut_Item(const QAction* a) {
    return a->objectName() == QLatin1String("edit-cut") ||
           a->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("Cu&t");
}

// Puts `paste` and `cut` in place of the standard menu's Paste and Cut.
void Replace_Paste_And_Cut(QMenu* menu, QObject* owner, const std::function<void()>& paste,
                           const std::function<void()>& cut) {
    for (QAction* a : menu->actions()) {
        const bool is_paste = Is_Paste_Item(a);
        if (!is_paste && !Is_Cut_Item(a)) continue;
        QAction* filtered = new QAction(a->text(), menu);
        filtered->setObjectName(is_paste ? QStringLiteral("edit-paste") : QStringLiteral("edit-cut"));
        filtered->setEnabled(a->isEnabled());
        QObject::connect(filtered, &QAction::triggered, owner, is_paste ? paste : cut);
        menu->insertAction(a, filtered);
        menu->removeAction(a);
    }
}

}  // namespace

void TextBox::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createStandardContextMenu();
    // Paste and cut through the box's own filter instead of the line edit's.
    Replace_Paste_And_Cut(menu, this, [this] { Paste_Filtered(); }, [this] { Cut_Filtered(); });
    menu->exec(e->globalPos());
    delete menu;
}

void TextBox::dropEvent(QDropEvent* e) {
    // A move of the box's own text within it brings no new character.
    if (e->source() == this) { QLineEdit::dropEvent(e); return; }
    if (e->mimeData()->hasText() && !isReadOnly()) {
        setFocus(Qt::MouseFocusReason);
        deselect();
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        Insert_Filtered(e->mimeData()->text());
    }
    e->acceptProposedAction();
}

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
    if (!KeyPress) { QLineEdit::inputMethodEvent(e); return; }
    // What an input method composes is typed when it is committed: each
    // character passes the filter, as a key does.
    const QString committed = e->commitString();
    e->accept();
    Type_Text(committed);
}

void TextBox::focusInEvent(QFocusEvent* e) {
    // A click gives the focus before the press reaches the box: the program sees
    // the mouse going down first, so its GotFocus knows the focus came by mouse.
    if (e->reason() == Qt::MouseFocusReason && (QApplication::mouseButtons() & Qt::LeftButton) && MouseDown) {
        mouse_down_sent_ = true;
        Guard(this, MouseDown);
    }
    QLineEdit::focusInEvent(e);
    // A return from another window is no arrival, but the focus the window gave
    // the box as it opened is, though it comes with the window's activation: it
    // comes by the keyboard's path, so a box without a GotFocus of its own takes
    // it as Tab brings it, with its text selected.
    bool opening = false;
    if (Window_Switch(e))
        if (auto* f = qobject_cast<Form*>(window())) opening = f->Take_Opening_Focus(this);
    if (opening && !GotFocus) selectAll();
    if (GotFocus && (opening || !Window_Switch(e))) Guard(this, GotFocus);
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (LostFocus && !Window_Switch(e)) Guard(this, LostFocus);
}

void TextBox::mousePressEvent(QMouseEvent* e) {
    if (!mouse_down_sent_ && MouseDown) Guard(this, MouseDown);
    mouse_down_sent_ = false;
    QLineEdit::mousePressEvent(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QClipboard* clipboard = QApplication::clipboard();
    if (e->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        // The window system's paste of its selection goes through the filter too.
        if (!isReadOnly()) {
            deselect();
            Insert_Filtered(clipboard->text(QClipboard::Selection));
        }
        e->accept();
    } else {
        QLineEdit::mouseReleaseEvent(e);
    }
    if (MouseUp) Guard(this, MouseUp);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    if (DblClick) Guard(this, DblClick);
}

// ------------------------------------------------------------ a filtered line edit

namespace {

class Typing_Filter : public QObject {
public:
    Typing_Filter(QLineEdit* edit, Key_Event key, Paste_Filter_Event paste)
        : QObject(edit), edit_(edit), key_(std::move(key)), paste_(std::move(paste)) {
        setObjectName(QStringLiteral("Typing_Filter"));
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != edit_) return false;
        switch (e->type()) {
        case QEvent::KeyPress: return Key(static_cast<QKeyEvent*>(e));
        case QEvent::ContextMenu: Menu(static_cast<QContextMenuEvent*>(e)); return true;
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            if (d->source() == edit_) return false;  // a move within the line brings nothing new
            if (d->mimeData()->hasText()) {
                edit_->deselect();
                edit_->setCursorPosition(edit_->cursorPositionAt(d->position().toPoint()));
                Insert(d->mimeData()->text());
            }
            d->acceptProposedAction();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection()) return false;
            edit_->deselect();
            Insert(QApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        case QEvent::InputMethod: {
            for (QChar c : static_cast<QInputMethodEvent*>(e)->commitString()) Type(c.unicode());
            e->accept();
            return true;
        }
        default: return false;
        }
    }

private:
    bool Key(QKeyEvent* e) {
        if (e->matches(QKeySequence::Paste)) {
            Insert(QApplication::clipboard()->text());
            return true;
        }
        if (e->matches(QKeySequence::Cut)) {
            Cut();
            return true;
        }
        if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll)) return false;
        const int ascii = Key_Ascii(e);
        if (ascii <= 0) return false;
        int k = ascii;
        Guard(edit_, [&] { key_(k); });
        if (k == ascii) return false;  // the line edit takes the key as it is
        Type_Taken(k);
        return true;
    }
    // One character as typed: through the filter, then into the line.
    void Type(int ascii) {
        int k = ascii;
        Guard(edit_, [&] { key_(k); });
        Type_Taken(k);
    }
    void Type_Taken(int k) {
        if (edit_->isReadOnly()) return;
        if (k == 8) edit_->backspace();
        else if (k >= 32) edit_->insert(QString(QChar(k)));
    }
    void Insert(const QString& s) {
        if (edit_->isReadOnly()) return;
        const QString kept = Text_Kept(edit_);
        QString add;
        Guard(edit_, [&] { add = paste_(kept, s); });
        if (!add.isEmpty()) edit_->insert(add);
    }
    void Cut() {
        if (!edit_->hasSelectedText()) return;
        edit_->copy();
        Type(8);
    }
    void Menu(QContextMenuEvent* e) {
        QMenu* menu = edit_->createStandardContextMenu();
        Replace_Paste_And_Cut(menu, this, [this] { Insert(QApplication::clipboard()->text()); }, [this] { Cut(); });
        menu->exec(e->globalPos());
        delete menu;
    }

    QLineEdit* edit_;
    Key_Event key_;
    Paste_Filter_Event paste_;
};

}  // namespace

void Filter_Typing(QLineEdit* edit, Key_Event KeyPress, Paste_Filter_Event Paste) {
    if (!edit || !KeyPress || !Paste) return;
    delete edit->findChild<QObject*>(QStringLiteral("Typing_Filter"), Qt::FindDirectChildrenOnly);
    new Typing_Filter(edit, std::move(KeyPress), std::move(Paste));
}

// ------------------------------------------------------------ TextArea

TextArea::TextArea(const QString& name, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(name);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (Change) Guard(this, Change);
    });
}

void TextArea::Set_Text(const QString& t) {
    Tell_Shown();
    QString s = t;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(s);
}

void TextArea::keyPressEvent(QKeyEvent* e) {
    if (KeyDown) {
        int code = e->key();
        const int shift = ((e->modifiers() & Qt::ShiftModifier) ? 1 : 0) | ((e->modifiers() & Qt::ControlModifier) ? 2 : 0) |
                          ((e->modifiers() & Qt::AltModifier) ? 4 : 0);
        Guard(this, [&] { KeyDown(code, shift); });
        if (code == 0) { e->accept(); return; }
    }
    // A box that Tab moves on from never takes a tab character: Tab reaches
    // here only when no other control can take the focus (or with Ctrl), and
    // then does nothing.
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (tab && tabChangesFocus() && !(e->modifiers() & Qt::AltModifier)) {
        e->accept();
        return;
    }
    int ascii = Key_Ascii(e);
    // In a box with a key handler the other paste and cut keys (Shift+Insert,
    // Shift+Delete) are Ctrl+V and Ctrl+X: the handler decides what they do.
    if (KeyPress && e->matches(QKeySequence::Paste)) ascii = 22;
    if (KeyPress && e->matches(QKeySequence::Cut)) ascii = 24;
    if (ascii >= 0 && KeyPress) {
        int k = ascii;
        Guard(this, [&] { KeyPress(k); });
        if (k == 0) { e->accept(); return; }
    }
    if (e->modifiers() & Qt::AltModifier) { e->ignore(); return; }
    QPlainTextEdit::keyPressEvent(e);
}

void TextArea::inputMethodEvent(QInputMethodEvent* e) {
    if (!KeyPress) { QPlainTextEdit::inputMethodEvent(e); return; }
    // What an input method commits is typed: each character passes the key
    // handler, as a key does.
    const QString committed = e->commitString();
    e->accept();
    for (QChar c : committed) {
        int k = c.unicode();
        Guard(this, [&] { KeyPress(k); });
        if (k >= 32 && !isReadOnly()) insertPlainText(QString(QChar(k)));
    }
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (!Paste_Filter) { QPlainTextEdit::insertFromMimeData(source); return; }
    if (!source || !source->hasText() || isReadOnly()) return;
    QString kept = toPlainText();
    const QTextCursor at = textCursor();
    kept.remove(at.selectionStart(), at.selectionEnd() - at.selectionStart());
    QString add;
    Guard(this, [&] { add = Paste_Filter(kept, source->text()); });
    if (!add.isEmpty()) insertPlainText(add);
}

void TextArea::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    if (GotFocus) Guard(this, GotFocus);
}

void TextArea::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    if (LostFocus) Guard(this, LostFocus);
}

// ------------------------------------------------------------ Label, Image

Label::Label(const QString& name, const QString& caption, QWidget* parent)
    : QLabel(Caption_In_Locale(caption), parent) {
    setObjectName(name);
}

void Label::Set_Caption(const QString& c) { setText(Caption_In_Locale(c)); }

const QString& Text_Room::Text_For(const QWidget* w, const QString& now) {
    if (!kept_) {
        if (measured_ && Keeps_Room(w)) {
            kept_ = true;
        } else if (!measured_ || text_ != now) {
            measured_ = true;
            text_ = now;
            Forget();
        }
    }
    return text_;
}

namespace {

// A probe that measures a text for w: it takes w's style where w has its own.
void Like(QWidget& probe, const QWidget* w) {
    if (w->style() != QApplication::style()) probe.setStyle(w->style());
    probe.setFont(w->font());
}

}  // namespace

bool Label::Keeps_Caption_Room() const {
    return !wordWrap() && pixmap().isNull() && textFormat() != Qt::RichText && !Qt::mightBeRichText(text());
}

void Label::Measure_Room() const {
    const QString& kept = room_.Text_For(this, text());
    if (room_.hint.isValid()) return;
    if (kept == text()) {
        room_.hint = QLabel::sizeHint();
        room_.least = QLabel::minimumSizeHint();
        return;
    }
    // The kept caption measured on a label like this one, so that its own text
    // and layout stay untouched.
    QLabel probe;
    Like(probe, this);
    probe.setTextFormat(textFormat());
    probe.setAlignment(alignment());
    probe.setFrameStyle(frameStyle());
    probe.setLineWidth(lineWidth());
    probe.setMidLineWidth(midLineWidth());
    probe.setMargin(margin());
    probe.setIndent(indent());
    probe.setContentsMargins(contentsMargins());
    probe.setText(kept);
    room_.hint = probe.sizeHint();
    room_.least = probe.minimumSizeHint();
}

QSize Label::sizeHint() const {
    if (!Keeps_Caption_Room()) return QLabel::sizeHint();
    Measure_Room();
    return room_.hint;
}

QSize Label::minimumSizeHint() const {
    if (!Keeps_Caption_Room()) return QLabel::minimumSizeHint();
    Measure_Room();
    return room_.least;
}

// What a kept room's size depends on.
static bool Changes_Room(QEvent::Type t) {
    switch (t) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::ScreenChangeInternal:
        return true;
    default:
        return false;
    }
}

bool Label::event(QEvent* e) {
    if (Changes_Room(e->type())) room_.Forget();
    return QLabel::event(e);
}

void Label::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    if (Click) Guard(this, Click);
}

Image::Image(const QString& name, QWidget* parent) : QLabel(parent) { setObjectName(name); }

void Image::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    if (Click) Guard(this, Click);
}

// ------------------------------------------------------------ CommandButton

void CommandButton::Set_Caption(const QString& c) { setText(Caption_In_Locale(c)); }

CommandButton::CommandButton(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(Caption_In_Locale(caption), parent) {
    setObjectName(name);
    setAutoDefault(false);
    setMouseTracking(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Click) Guard(this, Click);
    });
}

QSize CommandButton::sizeHint() const {
    const QString& kept = room_.Text_For(this, text());
    if (!room_.hint.isValid()) {
        if (kept == text()) {
            room_.hint = QPushButton::sizeHint();
        } else {
            QPushButton probe(kept);
            Like(probe, this);
            probe.setIcon(icon());
            probe.setIconSize(iconSize());
            probe.setFlat(isFlat());
            probe.setAutoDefault(autoDefault());
            probe.setDefault(isDefault());
            room_.hint = probe.sizeHint();
        }
    }
    return room_.hint;
}

QSize CommandButton::minimumSizeHint() const { return sizeHint(); }

void CommandButton::Press() {
    if (isEnabled() && Click) Guard(this, Click);
}

void CommandButton::Show_Description() {
    if (Form* f = qobject_cast<Form*>(window())) f->Show_Help(Description);
    if (MouseMove) Guard(this, MouseMove);
}

bool CommandButton::event(QEvent* e) {
    if (Changes_Room(e->type())) room_.Forget();
    if (e->type() == QEvent::Shortcut) {
        auto* se = static_cast<QShortcutEvent*>(e);
        if (!se->isAmbiguous() && isEnabled() && isVisible()) {
            setFocus(Qt::ShortcutFocusReason);
            Press();
            return true;
        }
    }
    return QPushButton::event(e);
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!e->isAutoRepeat() && isEnabled() && isVisible()) Press();
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void CommandButton::enterEvent(QEnterEvent* e) {
    QPushButton::enterEvent(e);
    Show_Description();
}

void CommandButton::mouseMoveEvent(QMouseEvent* e) {
    QPushButton::mouseMoveEvent(e);
    if (MouseMove) Guard(this, MouseMove);
}

// ------------------------------------------------------------ CheckBox, OptionButton

CheckBox::CheckBox(const QString& name, const QString& caption, QWidget* parent)
    : QCheckBox(Caption_In_Locale(caption), parent) {
    setObjectName(name);
    connect(this, &QCheckBox::clicked, this, [this] {
        if (Click) Guard(this, Click);
    });
}

void CheckBox::enterEvent(QEnterEvent* e) {
    QCheckBox::enterEvent(e);
    if (!Description.isEmpty())
        if (Form* f = qobject_cast<Form*>(window())) f->Show_Help(Description);
}

void CheckBox::mouseMoveEvent(QMouseEvent* e) {
    QCheckBox::mouseMoveEvent(e);
    if (!Description.isEmpty())
        if (Form* f = qobject_cast<Form*>(window())) f->Show_Help(Description);
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::Set_Value(int v) {
    if (v == Value()) return;
    if (v == 2) setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    if (Click) Guard(this, Click);
}

// Tab enters an option group at its chosen option: the chosen option is the
// group's one tab stop (the arrow keys move within the group). The group is the
// exclusive options of one container, as the toolkit groups them.
static void Take_Tab_Stop(QRadioButton* chosen) {
    QWidget* container = chosen->parentWidget();
    if (!container || !chosen->autoExclusive()) return;
    for (QObject* child : container->children()) {
        auto* o = qobject_cast<QRadioButton*>(child);
        if (!o || !o->autoExclusive()) continue;
        const Qt::FocusPolicy policy = o->focusPolicy();
        o->setFocusPolicy(o == chosen ? Qt::FocusPolicy(policy | Qt::TabFocus) : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

OptionButton::OptionButton(const QString& name, const QString& caption, QWidget* parent)
    : QRadioButton(Caption_In_Locale(caption), parent) {
    setObjectName(name);
    connect(this, &QRadioButton::clicked, this, [this] {
        if (Click) Guard(this, Click);
    });
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Take_Tab_Stop(this);
    });
}

void OptionButton::enterEvent(QEnterEvent* e) {
    QRadioButton::enterEvent(e);
    if (!Description.isEmpty())
        if (Form* f = qobject_cast<Form*>(window())) f->Show_Help(Description);
}

void OptionButton::mouseMoveEvent(QMouseEvent* e) {
    QRadioButton::mouseMoveEvent(e);
    if (!Description.isEmpty())
        if (Form* f = qobject_cast<Form*>(window())) f->Show_Help(Description);
}

void OptionButton::Set_Value(bool v) {
    if (v == isChecked()) return;
    setChecked(v);
    if (v && Click) Guard(this, Click);
}

// ------------------------------------------------------------ ComboBox, ListBox

ComboBox::ComboBox(const QString& name, bool editable, QWidget* parent) : QComboBox(parent) {
    setObjectName(name);
    setEditable(editable);
    connect(this, &QComboBox::activated, this, [this] {
        if (Click) Guard(this, Click);
    });
}

void ComboBox::Set_ListIndex(int i) {
    if (i == currentIndex()) return;
    setCurrentIndex(i);
    if (Click) Guard(this, Click);
}

void ComboBox::AddItem(const QString& s) { addItem(Figure_In_Locale(s)); }

void ComboBox::Set_Text(const QString& s) {
    const QString shown = Figure_In_Locale(s);
    if (isEditable()) setEditText(shown);
    else {
        const int i = findText(shown);
        if (i >= 0) setCurrentIndex(i);
    }
}

void ListBox::AddItem(const QString& s) { addItem(Figure_In_Locale(s)); }

ListBox::ListBox(const QString& name, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (Click) Guard(this, Click);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (DblClick) Guard(this, DblClick);
    });
}

void ListBox::Set_ListIndex(int i) {
    if (i == currentRow()) return;
    setCurrentRow(i);
    if (Click) Guard(this, Click);
}

// ------------------------------------------------------------ Frame, Timer

Frame::Frame(const QString& name, const QString& caption, QWidget* parent)
    : QGroupBox(Caption_In_Locale(caption), parent) {
    setObjectName(name);
}

void Frame::Set_Caption(const QString& c) { setTitle(Caption_In_Locale(c)); }

Timer::Timer(const QString& name, QObject* parent, int interval_ms) : QObject(parent), interval_(interval_ms) {
    setObjectName(name);
    connect(&timer_, &QTimer::timeout, this, [this] { Fire(); });
}

void Timer::Set_Enabled(bool on) {
    enabled_ = on;
    Update();
}

void Timer::Set_Interval(int ms) {
    interval_ = ms;
    Update();
}

void Timer::Update() {
    if (enabled_ && interval_ > 0) timer_.start(interval_);
    else timer_.stop();
}

void Timer::Fire() {
    if (!Tick) return;
    if (Moves_Only) Run_Caught(Tick);
    else Guard(this, Tick);
}

}  // namespace rt
