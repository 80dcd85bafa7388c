// The look of a control as the program reads and sets it: its kind, its colours
// as packed Long values, its font, the alignment and border of entry boxes and
// the flat or raised look of check boxes and option buttons.
//
// Colours are Longs: an RGB colour 0 to 16777215 (red in the low byte), or a
// system colour with the high bit set (&H8000000F is the button face). A colour
// set on a control is kept with it as that Long, so a system colour shows as the
// palette's colour of its role and is read back unchanged. A control whose colour
// was never set reads as the colour its palette shows.
//
// A setter that the control's kind lacks, or that gets a value the control
// cannot take, raises a run-time error and changes nothing; callers that ignore
// errors just skip that one assignment.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class QWidget;

namespace rt {

enum class Control_Kind {
    Other,
    Text_Box,        // a one-line entry box
    Report_Box,      // a multi-line box that shows a fixed-pitch report, chart or listing
    Combo_Box,
    Label,
    Command_Button,
    Check_Box,
    Option_Button,
    Frame,
    Line,
};

Control_Kind Kind_Of(const QWidget* w);
// A report box counts as a text box where kinds are asked for by the program's names.
inline bool Is_Text_Box(Control_Kind k) { return k == Control_Kind::Text_Box || k == Control_Kind::Report_Box; }
// The element number of a control array, -1 for a single control.
int Index_Of(const QWidget* w);
// Every control of a window, those inside frames and panels too, in the
// window's control order (the order they were made).
std::vector<QWidget*> Controls_Of(QWidget* window);

// ---- colours
inline constexpr int32_t System_Button_Face = int32_t(0x8000000F);
// The colour a Long stands for; raises Invalid property value for a Long that
// is neither an RGB colour nor a known system colour.
QColor Color_Of(int32_t value);
int32_t Back_Color(const QWidget* w);
void Set_Back_Color(QWidget* w, int32_t value);
// The text colour (labels, buttons, boxes, check boxes, options, frame captions).
int32_t Fore_Color(const QWidget* w);
void Set_Fore_Color(QWidget* w, int32_t value);
// The colour of a line control.
int32_t Line_Color(const QWidget* w);
void Set_Line_Color(QWidget* w, int32_t value);

// ---- font
QString Font_Name(const QWidget* w);
double Font_Size(const QWidget* w);
bool Font_Bold(const QWidget* w);
bool Font_Italic(const QWidget* w);
// An empty name is refused; a size must be above 0 and at most 2048 points.
// Setting a font the control already has changes nothing.
void Set_Font(QWidget* w, const QFont& f);
void Set_Font_Name(QWidget* w, const QString& name);
// The family a font name gives next to the current font (its own spelling when
// only the case differs); raises for an empty name.
QString Family_Named(const QFont& current, const QString& name);
// The size itself; raises for one that no font can take.
double Checked_Font_Size(double points);
void Set_Font_Size(QWidget* w, double points);
void Set_Font_Bold(QWidget* w, bool bold);
void Set_Font_Italic(QWidget* w, bool italic);

// ---- entry boxes and value labels: 0 left, 1 right, 2 centre
int Alignment(const QWidget* w);
void Set_Alignment(QWidget* w, int value);
// Text boxes (report boxes too): 0 no border, 1 fixed single border.
int Border_Style(const QWidget* w);
void Set_Border_Style(QWidget* w, int value);
// Check boxes and option buttons: 0 flat, 1 three-dimensional (the design look).
// The application's style: the desktop's own, with the icons every menu bar asks
// for made once. Start-up installs it before the first window.
void Install_Program_Style();

int Appearance(const QWidget* w);
void Set_Appearance(QWidget* w, int value);

}  // namespace rt
