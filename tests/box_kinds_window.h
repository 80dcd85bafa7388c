// A window with an input box of every kind, wired as the program's windows wire
// them, for the tests of keys and pastes; and the messages those boxes say, as
// the program's start sets them in either separator mode.
#pragma once

#include <QString>
#include <QStringList>

#include "cam/smoothing.h"
#include "common/input_box.h"
#include "common/shared_values.h"
#include "runtime/form.h"

// A first box the Tab key leaves, one box of each filter, a box of the
// smoothing codes (as the camshaft and acceleration windows have), a result
// box, and two boxes for words: one wired with no filter, one made as a box
// alone with a typing limit of its own.
class Box_Kinds_Window : public rt::Form {
public:
    rt::TextBox* Start;
    rt::TextBox* Decimal;
    rt::TextBox* Signed;
    rt::TextBox* Whole;
    rt::TextBox* Signed_Whole;
    rt::TextBox* Code;
    rt::TextBox* Result;
    rt::TextBox* Words;
    rt::TextBox* Plain;
    Box_Kinds_Window() : rt::Form("Box_Kinds_Window", "Boxes") {
        Start = body().box("Label1", "Start", "Text1");
        Decimal = body().box("Label2", "Decimal", "Text2");
        Signed = body().box("Label3", "Signed", "Text3");
        Whole = body().box("Label4", "Whole", "Text4");
        Signed_Whole = body().box("Label5", "Signed whole", "Text5");
        Code = body().box("Label6", "Code", "Text6");
        Result = body().box("Label7", "Result", "Text7");
        Words = body().box("Label8", "Words", "Text8");
        Wire_Input(Start, Key_Filter::Decimal);
        Wire_Input(Decimal, Key_Filter::Decimal);
        Wire_Input(Signed, Key_Filter::Signed_Decimal);
        Wire_Input(Whole, Key_Filter::Digits);
        Wire_Input(Signed_Whole, Key_Filter::Signed_Digits);
        Code->MaxLength = 2;
        Code->setMaxLength(2);
        Wire_Code_Box(Code, cam::Mode_Words());
        Wire_Input(Result, Key_Filter::Output_Only);
        Wire_Input(Words, Key_Filter::None);
        Plain = new rt::TextBox(QStringLiteral("Text9"), Words->parentWidget());
        Plain->MaxLength = 4;
        Plain->setMaxLength(4);
    }
};

// The messages of the program's start in decimal-point or decimal-comma mode.
inline void Set_Box_Messages(bool comma) {
    Shared.App_Title = QStringLiteral("TORVEL-Math-Formula-Calculator");
    Shared.Msg_Numbers_Only = QStringLiteral("NOTE: This field only accepts Numbers");
    const QString separator = comma ? QStringLiteral("comma") : QStringLiteral("period");
    Shared.Msg_One_Decimal = Shared.Msg_Numbers_Only + "\r\nand one " + separator + " (Decimal Point)!";
    Shared.Msg_One_Decimal_Minus =
        Shared.Msg_Numbers_Only + "\r\none " + separator + " (Decimal Point) and one Minus Sign!";
}
