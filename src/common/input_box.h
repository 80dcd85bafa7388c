// The behaviour shared by every input box: select-all on keyboard focus, the key
// filters with their warnings, the checks on leaving a box, and Data_Modified.
#pragma once

#include <QString>
#include <QStringList>

#include "runtime/controls.h"

void Select_All(rt::TextBox* Box);
void Check_Blank(rt::TextBox* Box);
void Check_Blank_Num(rt::TextBox* Box);
void Check_Not_Zero(rt::TextBox* Box);
int Is_Blank_Num(const QString& S);

// The key filters. Text is what the box keeps beside the key (rt::Text_Kept: its
// text without the selection the key replaces), so a key typed over a selected
// figure is judged against the text as it will be. A separator that a box
// refuses (a point or a comma in a whole-number box, a second separator, the
// comma in decimal-point mode) is refused with the box's message; in
// decimal-comma mode a point is the comma.
void Key_Output_Only(int& KeyAscii);
void Key_Digits(int& KeyAscii);
void Key_Signed_Digits(const QString& Text, int& KeyAscii);
void Key_Decimal(const QString& Text, int& KeyAscii);
void Key_Signed_Decimal(const QString& Text, int& KeyAscii);
// The same filters under their second names.
inline void Key_Digits2(int& KeyAscii) { Key_Digits(KeyAscii); }
inline void Key_Signed_Digits2(const QString& Text, int& KeyAscii) { Key_Signed_Digits(Text, KeyAscii); }
inline void Key_Decimal2(const QString& Text, int& KeyAscii) { Key_Decimal(Text, KeyAscii); }
inline void Key_Signed_Decimal2(const QString& Text, int& KeyAscii) { Key_Signed_Decimal(Text, KeyAscii); }

enum class Key_Filter { None, Output_Only, Digits, Signed_Digits, Decimal, Signed_Decimal };
enum class Leave_Check { None, Blank, Blank_Num, Not_Zero };

// What a paste or drop of `pasted` into a box that keeps `kept` inserts: the
// figure pasted, blanks and line ends around it left out, each character as the
// filter would take it typed (the text growing as it goes). A paste holding any
// character the box refuses (a letter, a blank or a line end between digits, a
// separator or a minus sign too many) inserts nothing, and the box's message
// says why (once); a result box inserts nothing and says nothing.
QString Filter_Pasted(Key_Filter filter, const QString& kept, const QString& pasted);

// A box that takes one of a list of codes (a mode word, as the smoothing boxes
// take): typing goes in as it is, up to the box's typing limit. A paste or a
// drop is taken whole when the box then holds one of the codes alone (compared
// ignoring case, as the box's readers compare it; blanks and line ends around
// the pasted text left out); any other paste inserts nothing, and the message
// names the codes the box takes. So no paste is cut to the box's limit or joined
// from two lines into a code nobody wrote.
QString Filter_Pasted_Code(const QStringList& codes, const QString& kept, const QString& pasted);
// The message of a refused paste into a box of these codes.
QString Codes_Message(const QStringList& codes);
void Wire_Code_Box(rt::TextBox* Box, const QStringList& codes);

// The one rule of the boxes that buttons fill: a box that is only a result takes
// no typing, no paste, no cut and no drop (its figure can still be selected and
// copied); a box that is also an input, which other buttons read, goes through
// the key and paste filter of its kind (Wire_Input). A row of a box table
// (common/box_table.h) says "only a result" with the colour Result or, where the
// window keeps its boxes uncoloured, with the filter Output_Only.
void Make_Result_Only(rt::TextBox* box);

// The standard wiring of an input box: MouseDown/MouseUp follow Mouse_Down,
// GotFocus selects all, KeyPress runs the filter, LostFocus runs the check.
void Wire_Input(rt::TextBox* Box, Key_Filter filter, Leave_Check check = Leave_Check::None);
// The filter alone: KeyPress runs it, and a paste goes through Filter_Pasted of
// the same kind. A box that takes typing has both, never a key filter alone.
void Wire_Key_Filter(rt::TextBox* Box, Key_Filter filter);
// A box of a main-window tool panel: wired as above with the check for zero on
// leaving, and typing into it counts as no change of the parameters.
void Wire_Panel_Input(rt::TextBox* Box, Key_Filter filter);
