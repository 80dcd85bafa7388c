#include "common/input_box.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <Qt>

#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/keyboard.h"
#include "runtime/vb.h"

using rt::MsgBox;

void Select_All(rt::TextBox* Box) {
    if (Shared.Mouse_Down != 0 || Box->text().isEmpty()) return;
    Box->setSelection(0, int(Box->text().size()));
}

static QString Strip_Signs(QString s) {
    s.remove(Shared.Minus_Sign);
    s.remove(Shared.Period);
    s.remove(Shared.Comma);
    return s;
}

// A check that gives the focus back shows its message once; the focus moves
// it causes (to the box, to the message box and back) run no further checks, so
// two failing boxes never pass the focus between them for ever.
static bool& In_Check() {
    static bool busy = false;
    return busy;
}

// The box keeps the focus with its message; a click that was taking the focus
// to another control does nothing there (rt::Focus_Kept).
static void Refuse_Leave(rt::TextBox* Box, const QString& message) {
    In_Check() = true;
    Box->setFocus(Qt::OtherFocusReason);
    MsgBox(message, rt::vbExclamation | rt::vbOKOnly);
    In_Check() = false;
    rt::Focus_Kept(Box);
}

void Check_Blank(rt::TextBox* Box) {
    if (In_Check()) return;
    if (Box->text().size() < 1) Refuse_Leave(Box, Shared.Msg_Not_Blank);
}

void Check_Blank_Num(rt::TextBox* Box) {
    if (In_Check()) return;
    if (Strip_Signs(Box->text()).isEmpty()) Refuse_Leave(Box, Shared.Msg_Not_Blank);
}

void Check_Not_Zero(rt::TextBox* Box) {
    if (In_Check()) return;
    const QString rest = Strip_Signs(Box->text());
    bool zero = true;
    if (!rest.isEmpty()) {
        try {
            zero = rt::CDbl(rest) == 0.0;
        } catch (const rt::Run_Error&) {
            zero = true;
        }
    }
    if (zero) Refuse_Leave(Box, Shared.Msg_Not_Zero);
}

int Is_Blank_Num(const QString& S) {
    if (!Strip_Signs(S).isEmpty()) return 0;
    MsgBox(Shared.Msg_Not_Blank, rt::vbExclamation | rt::vbOKOnly);
    return 1;
}

static void Mark_Modified() {
    if (Shared.Ignore_Data_Modified != 1) Shared.Data_Modified = 1;
}

static bool Is_Digit(int k) { return k >= 48 && k <= 57; }
static bool Is_Control(int k) { return k >= 8 && k <= 13; }
// A decimal separator of either mode: the point or the comma.
static bool Is_Separator(int k) { return k == 44 || k == 46; }

static void Numbers_Only_Message() {
    MsgBox(Shared.Msg_Numbers_Only, rt::vbExclamation | rt::vbOKOnly, Shared.App_Title);
}

void Key_Output_Only(int& KeyAscii) {
    if (!Is_Control(KeyAscii)) KeyAscii = 0;
    Mark_Modified();
}

// A whole-number box refuses a point or a comma with its message: the digits
// typed after it would otherwise make a figure ten or a hundred times too large.
void Key_Digits(int& KeyAscii) {
    const bool separator = Is_Separator(KeyAscii);
    if (!Is_Digit(KeyAscii) && !Is_Control(KeyAscii)) KeyAscii = 0;
    if (separator) Numbers_Only_Message();
    Mark_Modified();
}

void Key_Signed_Digits(const QString& Text, int& KeyAscii) {
    const bool separator = Is_Separator(KeyAscii);
    if (!Is_Digit(KeyAscii) && !Is_Control(KeyAscii) && KeyAscii != 45) KeyAscii = 0;
    if (KeyAscii == 45 && Text.contains(Shared.Minus_Sign)) KeyAscii = 0;
    if (separator) Numbers_Only_Message();
    Mark_Modified();
}

// The decimal part of both decimal filters; returns false when the key was
// refused as a separator (a second one, or the comma in decimal-point mode):
// its message is then shown by the caller.
static bool Decimal_Test(const QString& Text, int& KeyAscii, bool allow_minus) {
    const int D = Shared.Decimal_Comma != 0 ? 44 : 46;
    // In decimal-comma mode a point (the main key, the keypad's key or a pasted
    // one) is the decimal key too: it goes in as the comma, as the reader of a box
    // takes a point for the comma, so no typed figure silently loses its separator.
    if (Shared.Decimal_Comma != 0 && KeyAscii == 46) KeyAscii = 44;
    // In decimal-point mode the comma is no separator: it is refused with the
    // message that names the point, never dropped silently into a larger figure.
    if (Is_Separator(KeyAscii) && KeyAscii != D) {
        KeyAscii = 0;
        return false;
    }
    if (!Is_Digit(KeyAscii) && !Is_Control(KeyAscii) && KeyAscii != D && !(allow_minus && KeyAscii == 45)) {
        KeyAscii = 0;
        return true;
    }
    if (KeyAscii == D) {
        const bool has = Shared.Decimal_Comma != 0 ? (Text.contains(Shared.Comma) || Text.contains(Shared.Period))
                                                   : Text.contains(Shared.Period);
        if (has) {
            KeyAscii = 0;
            return false;
        }
    }
    return true;
}

void Key_Decimal(const QString& Text, int& KeyAscii) {
    if (!Decimal_Test(Text, KeyAscii, false))
        MsgBox(Shared.Msg_One_Decimal, rt::vbExclamation | rt::vbOKOnly, Shared.App_Title);
    Mark_Modified();
}

void Key_Signed_Decimal(const QString& Text, int& KeyAscii) {
    if (!Decimal_Test(Text, KeyAscii, true))
        MsgBox(Shared.Msg_One_Decimal_Minus, rt::vbExclamation | rt::vbOKOnly, Shared.App_Title);
    if (KeyAscii == 45 && Text.contains(Shared.Minus_Sign)) {
        KeyAscii = 0;
        MsgBox(Shared.Msg_One_Decimal_Minus, rt::vbExclamation | rt::vbOKOnly, Shared.App_Title);
    }
    Mark_Modified();
}

QString Filter_Pasted(Key_Filter filter, const QString& kept, const QString& pasted) {
    if (filter == Key_Filter::None) return pasted;
    Mark_Modified();
    // A figure copied from a line or a cell may bring blanks and a line end
    // around it: they go. Within it, every character must be one the box takes.
    const QString figure = pasted.trimmed();
    // The filters look only at whether the text holds a separator or a minus sign:
    // a short text of those stands in for the box's text as it grows.
    QString signs;
    for (QChar c : {Shared.Minus_Sign.at(0), Shared.Period.at(0), Shared.Comma.at(0)})
        if (kept.contains(c)) signs += c;
    QString out;
    out.reserve(figure.size());
    bool refused = false;
    for (QChar c : figure) {
        int k = c.unicode();
        switch (filter) {
        case Key_Filter::None: break;
        case Key_Filter::Output_Only: k = 0; break;  // a result box takes no character
        case Key_Filter::Digits: if (!Is_Digit(k)) k = 0; break;
        case Key_Filter::Signed_Digits:
            if (!Is_Digit(k) && k != 45) k = 0;
            if (k == 45 && signs.contains(Shared.Minus_Sign)) k = 0;
            break;
        case Key_Filter::Decimal:
        case Key_Filter::Signed_Decimal: {
            const bool minus = filter == Key_Filter::Signed_Decimal;
            Decimal_Test(signs, k, minus);
            if (minus && k == 45 && signs.contains(Shared.Minus_Sign)) k = 0;
            break;
        }
        }
        if (k < 32) {  // refused, or a control character (a line end between digits)
            refused = true;
            break;
        }
        out += QChar(k);
        if ((k == 45 || k == 46 || k == 44) && !signs.contains(QChar(k))) signs += QChar(k);
    }
    if (!refused) return out;
    // Letters, blanks or a line end between the digits, a separator or a sign the
    // box refuses: leaving them out would make a figure the user did not write
    // ("1e5" would be 15, two lines "4" and "5" 45). The paste is refused whole,
    // with the box's message; a result box refuses it as it refuses every key.
    switch (filter) {
    case Key_Filter::None:
    case Key_Filter::Output_Only: break;
    case Key_Filter::Digits:
    case Key_Filter::Signed_Digits: Numbers_Only_Message(); break;
    case Key_Filter::Decimal: MsgBox(Shared.Msg_One_Decimal, rt::vbExclamation | rt::vbOKOnly, Shared.App_Title); break;
    case Key_Filter::Signed_Decimal:
        MsgBox(Shared.Msg_One_Decimal_Minus, rt::vbExclamation | rt::vbOKOnly, Shared.App_Title);
        break;
    }
    return QString();
}

QString Codes_Message(const QStringList& codes) {
    return QStringLiteral("NOTE: This field only accepts one of these: ") + codes.join(QLatin1Char(' '));
}

QString Filter_Pasted_Code(const QStringList& codes, const QString& kept, const QString& pasted) {
    const QString code = pasted.trimmed();
    // The code pasted must be the box's whole text: beside a character the box
    // keeps it would make a word that is no code (or be cut to the box's limit).
    if (kept.isEmpty() && codes.contains(code, Qt::CaseInsensitive)) return code;
    MsgBox(Codes_Message(codes), rt::vbExclamation | rt::vbOKOnly, Shared.App_Title);
    return QString();
}

void Wire_Code_Box(rt::TextBox* Box, const QStringList& codes) {
    Box->Paste_Filter = [codes](const QString& kept, const QString& pasted) {
        return Filter_Pasted_Code(codes, kept, pasted);
    };
}

void Make_Result_Only(rt::TextBox* box) {
    box->KeyPress = nullptr;
    box->Paste_Filter = nullptr;
    box->Set_Locked(true);
}

void Wire_Input(rt::TextBox* Box, Key_Filter filter, Leave_Check check) {
    Box->MouseDown = [] { Shared.Mouse_Down = 1; };
    Box->MouseUp = [] { Shared.Mouse_Down = 0; };
    Box->GotFocus = [Box] { Select_All(Box); };
    Wire_Key_Filter(Box, filter);
    switch (check) {
    case Leave_Check::None: break;
    case Leave_Check::Blank: Box->LostFocus = [Box] { Check_Blank(Box); }; break;
    case Leave_Check::Blank_Num: Box->LostFocus = [Box] { Check_Blank_Num(Box); }; break;
    case Leave_Check::Not_Zero: Box->LostFocus = [Box] { Check_Not_Zero(Box); }; break;
    }
}

void Wire_Key_Filter(rt::TextBox* Box, Key_Filter filter) {
    switch (filter) {
    case Key_Filter::None: Box->KeyPress = nullptr; break;
    case Key_Filter::Output_Only: Box->KeyPress = [](int& k) { Key_Output_Only(k); }; break;
    case Key_Filter::Digits: Box->KeyPress = [](int& k) { Key_Digits(k); }; break;
    case Key_Filter::Signed_Digits: Box->KeyPress = [Box](int& k) { Key_Signed_Digits(rt::Text_Kept(Box), k); }; break;
    case Key_Filter::Decimal: Box->KeyPress = [Box](int& k) { Key_Decimal(rt::Text_Kept(Box), k); }; break;
    case Key_Filter::Signed_Decimal: Box->KeyPress = [Box](int& k) { Key_Signed_Decimal(rt::Text_Kept(Box), k); }; break;
    }
    // Pasted and dropped text is filtered as a whole and inserted in one step.
    if (filter == Key_Filter::None) Box->Paste_Filter = nullptr;
    else
        Box->Paste_Filter = [filter](const QString& kept, const QString& pasted) {
            return Filter_Pasted(filter, kept, pasted);
        };
}

void Wire_Panel_Input(rt::TextBox* Box, Key_Filter filter) {
    Wire_Input(Box, filter);
    Box->GotFocus = [Box] {
        Select_All(Box);
        Shared.Ignore_Data_Modified = 1;
    };
    Box->LostFocus = [Box] {
        Shared.Ignore_Data_Modified = 0;
        Check_Not_Zero(Box);
    };
}
