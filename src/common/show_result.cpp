#include "common/show_result.h"

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QVariant>
#include <cmath>
#include <utility>

#include "common/box_binding.h"
#include "common/number_text.h"
#include "common/press_step.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"

namespace {

const char* const Domain_Mark = "Result_Domain";
const char* const Caption_Mark = "Result_Caption";
const char* const Input_Caption_Mark = "Input_Caption";

Result_Step* current_step = nullptr;

// What the figures of a domain must be, as a message ends it.
QString Domain_Words(Result_Domain Domain) {
    switch (Domain) {
    case Result_Domain::Any:
    case Result_Domain::Undeclared: break;
    case Result_Domain::Above_Zero: return QStringLiteral("it must be greater than 0");
    case Result_Domain::Zero_Or_Above: return QStringLiteral("it must not be less than 0");
    case Result_Domain::Above_One: return QStringLiteral("it must be greater than 1");
    case Result_Domain::Within_Stroke: return QStringLiteral("it must lie within the Stroke");
    }
    return QStringLiteral("it must be a number");
}

}  // namespace

void Declare_Domain(rt::TextBox* Box, Result_Domain Domain, const QString& Caption) {
    if (!Box || Domain == Result_Domain::Undeclared) return;
    Box->setProperty(Domain_Mark, int(Domain));
    Box->setProperty(Caption_Mark, Caption);
}

Result_Domain Domain_Of(const rt::TextBox* Box) {
    if (!Box) return Result_Domain::Undeclared;
    const QVariant v = Box->property(Domain_Mark);
    return v.isValid() ? Result_Domain(v.toInt()) : Result_Domain::Undeclared;
}

bool Domain_Declared(const rt::TextBox* Box) { return Domain_Of(Box) != Result_Domain::Undeclared; }

QString Domain_Caption(const rt::TextBox* Box) {
    if (!Box) return QString();
    const QString caption = Box->property(Caption_Mark).toString();
    return caption.isEmpty() ? Box->objectName() : caption;
}

void Declare_Caption(rt::TextBox* Box, const QString& Caption) {
    if (Box) Box->setProperty(Input_Caption_Mark, Caption);
}

QString Box_Caption(const rt::TextBox* Box) {
    if (!Box) return QString();
    const QString declared = Box->property(Input_Caption_Mark).toString();
    if (!declared.isEmpty()) return declared;
    // The caption beside the box, as read aloud: no access-key mark, single blanks.
    if (const QWidget* parent = Box->parentWidget())
        for (const QLabel* l : parent->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->buddy() == Box) {
                // "&&" is an ampersand shown; a single "&" marks the access key.
                QStringList parts = l->text().split(QStringLiteral("&&"));
                for (QString& p : parts) p.remove(QLatin1Char('&'));
                const QString words = parts.join(QLatin1Char('&')).simplified();
                if (!words.isEmpty()) return words;
            }
    // A result box that other buttons read names itself by the caption it declared.
    return Box->property(Caption_Mark).toString();
}

QString Too_Large_Change(const QString& Caption, double Figure) {
    if (Figure < 0)
        return Caption + QStringLiteral(" is too far below 0: enter a ") + Caption + QStringLiteral(" nearer 0");
    return Caption + QStringLiteral(" is too large: enter a smaller ") + Caption;
}

QString No_Number_Change(const QString& Caption) {
    return QStringLiteral("Enter a number in the ") + Caption + QStringLiteral(" box");
}

bool Read_Needed(double& Target, const rt::TextBox* Box, const QString& Caption) {
    if (!Box) return false;
    if (Set(Target, Box)) return true;
    const QString words = Caption.isEmpty() ? Box_Caption(Box) : Caption;
    // A number no figure holds (309 nines) is too large, not missing.
    const QString text = Box->Text().trimmed();
    if (Written_As_Number(text)) return Refuse_Step(Too_Large_Change(words, text.startsWith(QLatin1Char('-')) ? -1 : 1));
    if (const std::optional<double> held = binding::Held_Figure(Box)) {
        Target = *held;
        return true;
    }
    return Refuse_Step(No_Number_Change(words));
}

double Stroke_Bound() {
    const auto& S = Shared;
    const double r = S.Stroke / 2, L = S.Rod_Length, e = S.Wrist_Pin_Offset;
    if (!(r > 0) || !(L > r + std::fabs(e))) return std::nan("");
    const double top = std::sqrt((L + r) * (L + r) - e * e), bottom = std::sqrt((L - r) * (L - r) - e * e);
    const double travel = top - bottom;
    return std::isfinite(travel) ? travel : std::nan("");
}

bool In_Domain(Result_Domain Domain, double Value, const QString& Shown) {
    if (!std::isfinite(Value)) return false;
    if (Domain == Result_Domain::Any || Domain == Result_Domain::Undeclared) return true;
    // A text the number reader does not take back (grouped thousands) is judged
    // by its value.
    double shown = Value;
    if (!Shown.isEmpty()) rt::Set(shown, [&] { return Num(Shown); });
    switch (Domain) {
    case Result_Domain::Any:
    case Result_Domain::Undeclared: return true;
    case Result_Domain::Above_Zero: return Value > 0 && shown > 0;
    case Result_Domain::Zero_Or_Above: return Value >= 0 && shown >= 0;
    case Result_Domain::Above_One: return Value > 1 && shown > 1;
    case Result_Domain::Within_Stroke: {
        // A travel a rounding away from either end is at that end.
        const double bound = Stroke_Bound();
        if (!std::isfinite(bound)) return false;
        const double slack = bound * 1e-9;
        return Value >= -slack && Value <= bound + slack;
    }
    }
    return true;
}

bool Box_Can_Show(const rt::TextBox* Box, double Value, QString (*Fmt)(double)) {
    if (!std::isfinite(Value)) return false;
    return In_Domain(Domain_Of(Box), Value, Format_Of(Box, Fmt)(Value));
}

QString (*Format_Of(const rt::TextBox* Box, QString (*Fmt)(double)))(double) {
    // A box bound to a value shows it in the format it declares.
    if (QString (*declared)(double) = binding::Format_Of_Box(Box)) return declared;
    return Fmt ? Fmt : Fmt_Max8;
}

Result_Step::Result_Step(QString Change, QString Title)
    : change_(std::move(Change)), title_(std::move(Title)), outer_(current_step) {
    if (title_.isEmpty()) title_ = Shared.App_Title;
    current_step = this;
}

Result_Step::~Result_Step() { current_step = outer_; }

Result_Step* Result_Step::Current() { return current_step; }

namespace {

// What a refusal of the running press says: a figure too large for any formula
// that the press read names its box; else the step's words.
QString Refusal_Words(const QString& Change) {
    double figure = 0;
    const rt::TextBox* box = binding::Read_Beyond(Largest_Plain_Figure, &figure);
    if (!box) return Change;
    const QString caption = Box_Caption(box);
    // A cell of a table the step names in its own words; a step that says already
    // that the box's figure is too large ("Piston Weight is too large for the
    // Crankpin Forces") says it in the window's words.
    if (caption.isEmpty()) return Change;
    if (Change.contains(caption, Qt::CaseInsensitive) &&
        (Change.contains(QLatin1String("too large")) || Change.contains(QLatin1String("beyond every figure"))))
        return Change;
    return Too_Large_Change(caption, figure);
}

void Say_Refusal(const QString& Change, const QString& Title) {
    rt::MsgBox(Refusal_Words(Change), rt::vbExclamation | rt::vbOKOnly, Title);
    press::Said();
}

}  // namespace

bool Result_Step::Refuse() {
    press::Refuse();
    Result_Step* top = this;
    for (Result_Step* s = this; s; s = s->outer_) {
        s->refused_ = true;
        top = s;
    }
    if (!top->said_) {
        top->said_ = true;
        if (press::First_Word()) Say_Refusal(change_, title_);
    }
    return false;
}

bool Refuse_Step(const QString& Change, const QString& Title) {
    Result_Step step(Change, Title);
    return step.Refuse();
}

bool Refuse_Alone(const rt::TextBox* Box, const QString& Change, const QString& Title) {
    press::Refuse_Alone(Box);
    return Refuse_Step(Change, Title);
}

void Refuse_Figure(const rt::TextBox* Box) {
    press::Refuse();
    if (Result_Step* step = Result_Step::Current()) {
        step->Refuse();
        return;
    }
    if (!press::First_Word()) return;
    Say_Refusal(QStringLiteral("No ") + Domain_Caption(Box) + QStringLiteral(" for these figures: ") +
                    Domain_Words(Domain_Of(Box)) + QStringLiteral("."),
                Shared.App_Title);
}

namespace {

// The text of the figure when the box can show it; nothing when the formula
// failed or the figure is not finite; a refusal (said) when it lies outside the
// box's domain.
bool Shown_Text(rt::TextBox* Box, bool Ok, double Value, QString (*Fmt)(double), QString& Text) {
    if (!Ok || !std::isfinite(Value)) return false;
    Text = Format_Of(Box, Fmt)(Value);
    if (Text.isEmpty()) return false;
    if (In_Domain(Domain_Of(Box), Value, Text)) return true;
    Refuse_Figure(Box);
    return false;
}

}  // namespace

bool Show_Result(rt::TextBox* Box, bool Ok, const double& Value, QString (*Fmt)(double)) {
    if (!Box) return false;
    QString text;
    const bool shown = Shown_Text(Box, Ok, Value, Fmt, text);
    Box->Set_Text(shown ? text : QString());
    return shown;
}

bool Show_Input_Result(rt::TextBox* Box, bool Ok, const double& Value, QString (*Fmt)(double)) {
    if (!Box) return false;
    QString text;
    if (!Shown_Text(Box, Ok, Value, Fmt, text)) return false;
    Box->Set_Text(text);
    press::Solved(Box);
    return true;
}
