#include "runtime/look.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPlainTextEdit>
#include <QPointF>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRectF>
#include <QString>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>
#include <Qt>
#include <cmath>
#include <vector>

#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/form.h"
#include "runtime/vb.h"

namespace rt {

namespace {

const char* const Back_Property = "BackColor";
const char* const Fore_Property = "ForeColor";
const char* const Line_Property = "BorderColor";
const char* const Appearance_Property = "Appearance";

bool Is_Line(const QWidget* w) {
    if (w->metaObject() != &QFrame::staticMetaObject) return false;
    const auto shape = static_cast<const QFrame*>(w)->frameShape();
    return shape == QFrame::HLine || shape == QFrame::VLine;
}

// The palette role of each system colour, by its number (the low byte).
QPalette::ColorRole System_Role(int index) {
    static const QPalette::ColorRole roles[] = {
        QPalette::Mid,              // scroll bars
        QPalette::Dark,             // desktop
        QPalette::Highlight,        // active caption
        QPalette::Mid,              // inactive caption
        QPalette::Window,           // menu bar
        QPalette::Base,             // window background
        QPalette::Shadow,           // window frame
        QPalette::WindowText,       // menu text
        QPalette::Text,             // window text
        QPalette::HighlightedText,  // caption text
        QPalette::Mid,              // active border
        QPalette::Mid,              // inactive border
        QPalette::Dark,             // application workspace
        QPalette::Highlight,        // highlight
        QPalette::HighlightedText,  // highlighted text
        QPalette::Button,           // button face
        QPalette::Dark,             // button shadow
        QPalette::PlaceholderText,  // grey text
        QPalette::ButtonText,       // button text
        QPalette::Text,             // inactive caption text
        QPalette::Light,            // 3D highlight
        QPalette::Shadow,           // 3D dark shadow
        QPalette::Midlight,         // 3D light
        QPalette::ToolTipText,      // tip text
        QPalette::ToolTipBase,      // tip background
    };
    return roles[index];
}

// The palette roles that show a control's background and its text. A control
// fills its background with its own background role (buttons, check boxes and
// option buttons the button colour, boxes the base colour).
std::vector<QPalette::ColorRole> Back_Roles(const QWidget* w) {
    if (w->isWindow()) return {QPalette::Window};
    switch (Kind_Of(w)) {
    case Control_Kind::Text_Box:
    case Control_Kind::Report_Box: return {QPalette::Base};
    case Control_Kind::Combo_Box: return {QPalette::Base, QPalette::Button};
    case Control_Kind::Command_Button:
    case Control_Kind::Label:
    case Control_Kind::Check_Box:
    case Control_Kind::Option_Button:
    case Control_Kind::Frame: return {w->backgroundRole()};
    default: return {};
    }
}

std::vector<QPalette::ColorRole> Fore_Roles(const QWidget* w) {
    if (w->isWindow()) return {QPalette::WindowText};
    switch (Kind_Of(w)) {
    case Control_Kind::Command_Button: return {QPalette::ButtonText};
    case Control_Kind::Text_Box:
    case Control_Kind::Report_Box: return {QPalette::Text};
    case Control_Kind::Combo_Box: return {QPalette::Text, QPalette::ButtonText};
    case Control_Kind::Label:
    case Control_Kind::Check_Box:
    case Control_Kind::Option_Button:
    case Control_Kind::Frame: return {QPalette::WindowText};
    default: return {};
    }
}

int32_t Read_Color(const QWidget* w, const char* property, const std::vector<QPalette::ColorRole>& roles) {
    if (roles.empty()) Raise(Err_No_Property);
    const QVariant kept = w->property(property);
    if (kept.isValid()) return kept.toInt();
    return Pack_Color(w->palette().color(roles.front()));
}

void Write_Color(QWidget* w, const char* property, const std::vector<QPalette::ColorRole>& roles, int32_t value,
                 bool fill) {
    if (roles.empty()) Raise(Err_No_Property);
    const QColor c = Color_Of(value);
    QPalette p = w->palette();
    for (QPalette::ColorRole r : roles) p.setColor(r, c);
    w->setPalette(p);
    if (fill && !w->isWindow()) w->setAutoFillBackground(true);
    w->setProperty(property, value);
}

QFont Font_Of(const QWidget* w) { return w->font(); }

void Require_Font(const QWidget* w) {
    if (Kind_Of(w) == Control_Kind::Other && !w->isWindow()) Raise(Err_No_Property);
}

}  // namespace

Control_Kind Kind_Of(const QWidget* w) {
    if (!w) return Control_Kind::Other;
    if (qobject_cast<const TextBox*>(w)) return Control_Kind::Text_Box;
    if (qobject_cast<const TextArea*>(w)) return Control_Kind::Report_Box;
    if (qobject_cast<const QComboBox*>(w)) return Control_Kind::Combo_Box;
    if (qobject_cast<const Image*>(w)) return Control_Kind::Other;
    if (qobject_cast<const QLabel*>(w)) return Control_Kind::Label;
    if (qobject_cast<const QPushButton*>(w)) return Control_Kind::Command_Button;
    if (qobject_cast<const QCheckBox*>(w)) return Control_Kind::Check_Box;
    if (qobject_cast<const QRadioButton*>(w)) return Control_Kind::Option_Button;
    if (qobject_cast<const QGroupBox*>(w)) return Control_Kind::Frame;
    if (Is_Line(w)) return Control_Kind::Line;
    return Control_Kind::Other;
}

int Index_Of(const QWidget* w) {
    const QVariant v = w->property("Index");
    return v.isValid() ? v.toInt() : -1;
}

std::vector<QWidget*> Controls_Of(QWidget* window) {
    std::vector<QWidget*> out;
    QList<QWidget*> all;
    auto* f = qobject_cast<Form*>(window);
    if (f) f->Build_Deferred();
    if (f && !f->Look_Scope().empty()) {
        // The parts a kept look setting is given to, and nothing else.
        for (QWidget* part : f->Look_Scope()) {
            all << part;
            all << part->findChildren<QWidget*>();
        }
    } else {
        all = window->findChildren<QWidget*>();
    }
    for (QWidget* w : all) {
        if (w->isWindow()) continue;  // a window of its own (a dialog parented here)
        // The parts that a combo box or a multi-line box is made of are not controls.
        const QWidget* p = w->parentWidget();
        bool inner = false;
        for (; p && p != window; p = p->parentWidget())
            if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QPlainTextEdit*>(p) ||
                qobject_cast<const QLineEdit*>(p)) {
                inner = true;
                break;
            }
        if (!inner && Kind_Of(w) != Control_Kind::Other) out.push_back(w);
    }
    return out;
}

QColor Color_Of(int32_t value) {
    if (value >= 0) {
        if (value > 0xFFFFFF) Raise(Err_Invalid_Property);
        return Unpack_RGB(value);
    }
    const uint32_t u = uint32_t(value);
    const uint32_t index = u & 0x7FFFFFFFu;
    if (index > 0x18) Raise(Err_Invalid_Property);
    return QApplication::palette().color(System_Role(int(index)));
}

int32_t Back_Color(const QWidget* w) { return Read_Color(w, Back_Property, Back_Roles(w)); }
void Set_Back_Color(QWidget* w, int32_t value) { Write_Color(w, Back_Property, Back_Roles(w), value, true); }

int32_t Fore_Color(const QWidget* w) { return Read_Color(w, Fore_Property, Fore_Roles(w)); }
void Set_Fore_Color(QWidget* w, int32_t value) {
    const std::vector<QPalette::ColorRole> roles = Fore_Roles(w);
    if (Kind_Of(w) == Control_Kind::Frame && !roles.empty()) {
        // A frame's text colour is its caption's only: the controls inside keep
        // the colours they have instead of taking the frame's, each state its own
        // (an enabled and a disabled control keep looking so).
        Color_Of(value);  // a bad colour changes nothing
        if (auto* f = qobject_cast<Form*>(w->window())) f->Build_Deferred();
        for (QWidget* inner : w->findChildren<QWidget*>()) {
            QPalette p = inner->palette();
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    p.setColor(g, r, p.color(g, r));
            inner->setPalette(p);
        }
    }
    Write_Color(w, Fore_Property, roles, value, false);
}

int32_t Line_Color(const QWidget* w) {
    if (Kind_Of(w) != Control_Kind::Line) Raise(Err_No_Property);
    return Read_Color(w, Line_Property, {QPalette::WindowText});
}
void Set_Line_Color(QWidget* w, int32_t value) {
    if (Kind_Of(w) != Control_Kind::Line) Raise(Err_No_Property);
    // A plain line is drawn in the foreground colour.
    static_cast<QFrame*>(w)->setFrameShadow(QFrame::Plain);
    Write_Color(w, Line_Property, {QPalette::WindowText}, value, false);
}

QString Font_Name(const QWidget* w) { return Font_Of(w).family(); }
double Font_Size(const QWidget* w) { return Font_Of(w).pointSizeF(); }
bool Font_Bold(const QWidget* w) { return Font_Of(w).bold(); }
bool Font_Italic(const QWidget* w) { return Font_Of(w).italic(); }

QString Family_Named(const QFont& current, const QString& name) {
    if (name.trimmed().isEmpty()) Raise(Err_Invalid_Property);
    // A name in another case names the same font: it takes the font's own
    // spelling, as a font installed under that name gives it.
    if (current.family().compare(name, Qt::CaseInsensitive) == 0) return current.family();
    static QHash<QString, QString> installed_names;
    auto it = installed_names.constFind(name);
    if (it != installed_names.constEnd()) return *it;
    QString family = name;
    for (const QString& installed : QFontDatabase::families())
        if (installed.compare(name, Qt::CaseInsensitive) == 0) {
            family = installed;
            break;
        }
    installed_names.insert(name, family);
    return family;
}

double Checked_Font_Size(double points) {
    if (!std::isfinite(points) || points <= 0 || points > 2048) Raise(Err_Invalid_Property);
    return points;
}

void Set_Font(QWidget* w, const QFont& f) {
    Require_Font(w);
    if (f != w->font()) w->setFont(f);
}

void Set_Font_Name(QWidget* w, const QString& name) {
    QFont f = w->font();
    f.setFamily(Family_Named(f, name));
    Set_Font(w, f);
}

void Set_Font_Size(QWidget* w, double points) {
    QFont f = w->font();
    f.setPointSizeF(Checked_Font_Size(points));
    Set_Font(w, f);
}

void Set_Font_Bold(QWidget* w, bool bold) {
    QFont f = w->font();
    f.setBold(bold);
    Set_Font(w, f);
}

void Set_Font_Italic(QWidget* w, bool italic) {
    QFont f = w->font();
    f.setItalic(italic);
    Set_Font(w, f);
}

namespace {

int Alignment_Value(Qt::Alignment a) {
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignHCenter) return 2;
    return 0;
}

Qt::Alignment Alignment_Flags(int value, Qt::Alignment vertical) {
    switch (value) {
    case 0: return Qt::AlignLeft | vertical;
    case 1: return Qt::AlignRight | vertical;
    case 2: return Qt::AlignHCenter | vertical;
    default: Raise(Err_Invalid_Property);
    }
}

}  // namespace

int Alignment(const QWidget* w) {
    if (auto* b = qobject_cast<const QLineEdit*>(w)) return Alignment_Value(b->alignment());
    if (auto* l = qobject_cast<const QLabel*>(w); l && Kind_Of(w) == Control_Kind::Label)
        return Alignment_Value(l->alignment());
    Raise(Err_No_Property);
}

void Set_Alignment(QWidget* w, int value) {
    if (auto* b = qobject_cast<QLineEdit*>(w)) {
        b->setAlignment(Alignment_Flags(value, b->alignment() & Qt::AlignVertical_Mask));
        return;
    }
    if (auto* l = qobject_cast<QLabel*>(w); l && Kind_Of(w) == Control_Kind::Label) {
        l->setAlignment(Alignment_Flags(value, l->alignment() & Qt::AlignVertical_Mask));
        return;
    }
    Raise(Err_No_Property);
}

int Border_Style(const QWidget* w) {
    if (auto* b = qobject_cast<const QLineEdit*>(w)) return b->hasFrame() ? 1 : 0;
    if (auto* a = qobject_cast<const QPlainTextEdit*>(w)) return a->frameShape() == QFrame::NoFrame ? 0 : 1;
    Raise(Err_No_Property);
}

void Set_Border_Style(QWidget* w, int value) {
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w)) Raise(Err_No_Property);
    if (value != 0 && value != 1) Raise(Err_Invalid_Property);
    if (auto* b = qobject_cast<QLineEdit*>(w)) b->setFrame(value == 1);
    if (auto* a = qobject_cast<QPlainTextEdit*>(w)) a->setFrameShape(value == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
}

int Appearance(const QWidget* w) {
    const Control_Kind k = Kind_Of(w);
    if (k != Control_Kind::Check_Box && k != Control_Kind::Option_Button) Raise(Err_No_Property);
    const QVariant v = w->property(Appearance_Property);
    return v.isValid() ? v.toInt() : 1;
}

namespace {

// Draws the box of a check box and the circle of an option button flat: a plain
// one-pixel outline on the box colour, without the raised bevel.
class Flat_Indicator_Style : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
        if (pe != PE_IndicatorCheckBox && pe != PE_IndicatorRadioButton) {
            QProxyStyle::drawPrimitive(pe, opt, p, w);
            return;
        }
        p->save();
        p->setRenderHint(QPainter::Antialiasing, pe == PE_IndicatorRadioButton);
        const QRectF r = QRectF(opt->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor ink = opt->palette.color(QPalette::Text);
        p->setPen(QPen(ink, 1));
        p->setBrush(opt->palette.color(QPalette::Base));
        if (pe == PE_IndicatorCheckBox) {
            p->drawRect(r);
            if (opt->state & State_On) {
                p->setPen(QPen(ink, 2));
                const QRectF m = r.adjusted(3, 3, -3, -3);
                p->drawLine(QPointF(m.left(), m.center().y()), QPointF(m.center().x(), m.bottom()));
                p->drawLine(QPointF(m.center().x(), m.bottom()), QPointF(m.right(), m.top()));
            } else if (opt->state & State_NoChange) {
                p->fillRect(r.adjusted(3, 3, -3, -3), opt->palette.color(QPalette::Mid));
            }
        } else {
            p->drawEllipse(r);
            if (opt->state & State_On) {
                p->setBrush(ink);
                p->setPen(Qt::NoPen);
                p->drawEllipse(r.adjusted(3.5, 3.5, -3.5, -3.5));
            }
        }
        p->restore();
    }
};

// The program's style: the desktop's own (QProxyStyle without a base takes the
// style the application would have), whose extension arrow of a menu bar is made
// once. Every menu bar asks for that icon as it is created, and each time its
// pictures are read and decoded again; the main window's menus are a bar a row.
class Program_Style : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (option || (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton))
            return QProxyStyle::standardIcon(which, option, widget);
        // The arrow points the other way from right to left.
        const int key = int(which) * 2 + (QGuiApplication::isRightToLeft() ? 1 : 0);
        QIcon& kept = arrows_[key];
        if (kept.isNull()) kept = QProxyStyle::standardIcon(which, option, widget);
        return kept;
    }

private:
    mutable QHash<int, QIcon> arrows_;
};

// The style a control's own style wraps: the desktop's, under the program's.
QString Desktop_Style_Name() {
    QStyle* style = QApplication::style();
    if (auto* p = qobject_cast<QProxyStyle*>(style)) style = p->baseStyle();
    return style->name();
}

QStyle* Flat_Style() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new Flat_Indicator_Style(QStyleFactory::create(Desktop_Style_Name()));
        style->setParent(qApp);  // goes with the application
    }
    return style;
}

}  // namespace

void Install_Program_Style() {
    // Once for each application, before its first window (a later one would
    // have every widget polished again); the application owns the style.
    static QPointer<QStyle> installed;
    if (installed || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    installed = new Program_Style;
    QApplication::setStyle(installed);
}

void Set_Appearance(QWidget* w, int value) {
    const Control_Kind k = Kind_Of(w);
    if (k != Control_Kind::Check_Box && k != Control_Kind::Option_Button) Raise(Err_No_Property);
    if (value != 0 && value != 1) Raise(Err_Invalid_Property);
    if (Appearance(w) == value) return;
    w->setProperty(Appearance_Property, value);
    w->setStyle(value == 0 ? Flat_Style() : nullptr);
}

}  // namespace rt
