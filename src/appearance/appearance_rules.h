// What each appearance setting does inside one window: which controls of which
// kind take it and which keep their own look, and the lists of windows and
// controls that each setting reaches. Every assignment stands on its own: one
// that a control refuses keeps that property as it was and the rest go on.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

class QWidget;
namespace rt {
class Form;
}

namespace appearance {

// A font as the main window's font commands leave it: the size is text.
struct Font_Choice {
    QString Name;
    QString Size;
    int16_t Bold = 0;  // any value other than 0 is bold
    bool Italic = false;
};

// Name, size, bold and italic, each set on its own (an empty name or a size that
// is no number changes that property only).
void Apply_Font(QWidget* w, const Font_Choice& c);

// ---- the reference controls: the look that the same-value tests compare with
// and the parameter file writes. The displacement window's bore box, "Bore"
// label, "&Engine Size" button, help box, "Engine Details" frame and element 1
// of its option array; the About window's OK button. Each creates its window
// when needed and raises when the control is missing.
QWidget* Entry_Reference();
QWidget* Label_Reference();
QWidget* Command_Reference();
QWidget* Help_Reference();
QWidget* Frame_Reference();
QWidget* Option_Reference();
QWidget* Quit_Reference();

// ---- the per-window rules
void Entry_Font(rt::Form& F, const Font_Choice& c);
void Entry_Alignment(rt::Form& F, int alignment);
void Entry_Style(rt::Form& F, int style);
void Option_Style(rt::Form& F, int style);
void Label_Font(rt::Form& F, const Font_Choice& c);
void Label_Color(rt::Form& F, int32_t color);
void Command_Font(rt::Form& F, const Font_Choice& c);
void Classic_Label_Font(rt::Form& F);
void Classic_Command_Font(rt::Form& F);

// Whether a control keeps its font when the label font is applied, keeps its
// text colour when the label colour is, or is a value label (a label that shows
// a result and takes the entry-box font and alignment).
bool Keeps_Label_Font(const QString& window, const QWidget* w);
// Whether a heading takes the label font but stays bold.
bool Is_Bold_Heading(const QString& window, const QWidget* w);
bool Keeps_Label_Color(const QString& window, const QWidget* w);
bool Is_Value_Label(const QString& window, const QWidget* w);

// ---- the windows each setting visits, in visiting order
enum class Setting {
    Entry_Font,
    Alignment,
    Border_Style,
    Option_Style,
    Label_Font,
    Label_Color,
    Command_Font,
    Classic_Label,
    Classic_Command,
};
QStringList Windows_Of(Setting s);
// The windows whose help box (Label7) the help font and the help colours reach.
QStringList Help_Font_Windows();
QStringList Help_Color_Windows();

// The controls that the Quit/Done colour and the background colour reach, window
// by window; "window" stands for the window's own background.
struct Listed_Controls {
    QString Window;
    QStringList Items;  // "Name", "Name:0-23" (a range of elements), "Name:0,1" (elements)
};
const std::vector<Listed_Controls>& Quit_Buttons();
const std::vector<Listed_Controls>& Background_Controls();
// The controls of one window that an item names (the window itself for "window").
std::vector<QWidget*> Controls_Named(rt::Form& F, const QString& item);

}  // namespace appearance
