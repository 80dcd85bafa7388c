// The appearance commands of the main window: the font and colour dialogs, the
// three lists, and the procedures that carry a setting to every window of its
// list. A window of the list that is not loaded yet takes the setting when it is
// first loaded, and keeps it for the rest of the run.
#include <QFont>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/main_window.h"
#include "appearance/appearance_rules.h"
#include "appearance/window_names.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "grapher/graph_options.h"
#include "runtime/dialogs.h"
#include "runtime/look.h"
#include "runtime/vb.h"

namespace {

using appearance::Setting;

// Color_Pick as a colour Long: raises when it is no whole number of that size or
// no colour, before anything is changed.
int32_t Pick_Color() {
    const int32_t c = rt::CLng(rt::CDbl(Shared.Color_Pick));
    rt::Color_Of(c);
    return c;
}

// Color_Pick as a number, for the same-value tests.
double Pick_Number() { return rt::CDbl(Shared.Color_Pick); }

}  // namespace

// ------------------------------------------------------------ dialogs

void Main::Get_Font() {
    // The dialog starts from the font of its last use.
    static QFont last;
    std::optional<QFont> f = rt::Font_Dialog(last);
    if (!f) {
        rt::MsgBox(QStringLiteral("No Font Selected"), rt::vbExclamation, Shared.App_Title);
        Font_Cancelled = 1;
        return;
    }
    last = *f;
    Font_Name_Choice = f->family();
    Font_Size_Choice = rt::Str_Locale(double(float(f->pointSizeF())));
    Font_Bold_Choice = f->bold() ? -1 : 0;
    Font_Italic_Choice = f->italic();
    Font_Cancelled = 0;
}

void Main::Get_Color() { ::Get_Color(); }

// ------------------------------------------------------------ menu commands

namespace {

void Font_Command(Main& m, void (Main::*apply)()) {
    rt::Try([&] {
        m.Get_Font();
        if (m.Font_Cancelled == 0) (m.*apply)();
    });
}

void Color_Command(Main& m, void (Main::*apply)()) {
    Shared.Color_Pick.clear();
    m.Get_Color();
    if (!Shared.Color_Pick.isEmpty()) (m.*apply)();
}

// The first character of the picked item, as a whole number.
int16_t Picked_Value(const rt::ComboBox* list) {
    return rt::CInt(rt::Fix(rt::CDbl(Num_Text(rt::Left(list->Text(), 1)))));
}

}  // namespace

void Main::Fonts_Click() { Font_Command(*this, &Main::Set_Help_Font); }
void Main::EntryFont_Click() { Font_Command(*this, &Main::Set_Entry_Font_All); }
void Main::LabelFont_Click() { Font_Command(*this, &Main::Set_Label_Font_All); }
void Main::CommandFont_Click() { Font_Command(*this, &Main::Set_Command_Font_All); }

void Main::BoxFColor_Click() { Color_Command(*this, &Main::Set_Help_Fore_Color); }
void Main::BoxColor_Click() { Color_Command(*this, &Main::Set_Help_Back_Color); }
void Main::LabelColor_Click() { Color_Command(*this, &Main::Set_Label_Color_All); }
void Main::FrameColor_Click() { Color_Command(*this, &Main::Set_Frame_Color); }
void Main::QuitColor_Click() { Color_Command(*this, &Main::Set_Quit_Color); }

void Main::EntryAlig_Click() { Combo3()->setVisible(true); }
void Main::T_B_Style_Click() { Combo4()->setVisible(true); }
void Main::O_C_Style_Click() { Combo5()->setVisible(true); }

namespace {

// A pick in one of the lists: the member takes the item's value, the list hides
// and the setting goes to every window of its list.
void List_Pick(Main& m, rt::ComboBox* list, int16_t Main::*member, void (Main::*apply)()) {
    rt::Try([&] {
        m.*member = Picked_Value(list);
        list->setVisible(false);
        (m.*apply)();
    });
}

}  // namespace

void Main::Combo3_Click() { List_Pick(*this, Combo3(), &Main::Entry_Alignment, &Main::Set_Entry_Alignment_All); }
void Main::Combo4_Click() { List_Pick(*this, Combo4(), &Main::Box_Style, &Main::Set_Entry_Style_All); }
void Main::Combo5_Click() { List_Pick(*this, Combo5(), &Main::Box_Style, &Main::Set_Option_Style_All); }

void Main::Classic_Lab_Click() {
    rt::Busy_Pointer busy(*this);
    for (const QString& name : appearance::Windows_Of(Setting::Classic_Label))
        For_Window(name, [](rt::Form& f) { appearance::Classic_Label_Font(f); });
}

void Main::Classic_Comm_Click() {
    rt::Busy_Pointer busy(*this);
    for (const QString& name : appearance::Windows_Of(Setting::Classic_Command))
        For_Window(name, [](rt::Form& f) { appearance::Classic_Command_Font(f); });
}

// ------------------------------------------------------------ the walks

namespace {

appearance::Font_Choice Choice(const Main& m) {
    return {m.Font_Name_Choice, m.Font_Size_Choice, m.Font_Bold_Choice, m.Font_Italic_Choice};
}

// A same-value test first (when it holds or cannot be made, nothing happens),
// then the hourglass and every window of the setting's list. `per_window` holds
// the setting as it is now: a window not loaded yet takes it when it loads.
// `sizes`: the setting may change what controls need (not so a colour).
void Walk(Main& m, Setting s, const std::function<bool()>& already_so,
          const std::function<void(rt::Form&)>& per_window, bool sizes = true) {
    if (already_so) {
        bool same = true;
        if (!rt::Try([&] { same = already_so(); }) || same) return;
    }
    rt::Busy_Pointer busy(m);
    for (const QString& name : appearance::Windows_Of(s)) For_Window(name, per_window, sizes);
}

}  // namespace

void Main::Set_Entry_Font_All() {
    Walk(*this, Setting::Entry_Font, {}, [c = Choice(*this)](rt::Form& f) { appearance::Entry_Font(f, c); });
}

void Main::Set_Entry_Alignment_All() {
    Walk(
        *this, Setting::Alignment,
        [this] {
            return Entry_Alignment == rt::Alignment(appearance::Entry_Reference()) || Entry_Alignment < 0 ||
                   Entry_Alignment > 3;
        },
        [a = Entry_Alignment](rt::Form& f) { appearance::Entry_Alignment(f, a); });
}

void Main::Set_Entry_Style_All() {
    Walk(
        *this, Setting::Border_Style,
        [this] { return Box_Style == rt::Border_Style(appearance::Entry_Reference()); },
        [style = Box_Style](rt::Form& f) { appearance::Entry_Style(f, style); });
}

void Main::Set_Option_Style_All() {
    Walk(
        *this, Setting::Option_Style,
        [this] { return Box_Style == rt::Appearance(appearance::Option_Reference()); },
        [style = Box_Style](rt::Form& f) { appearance::Option_Style(f, style); });
}

void Main::Set_Label_Font_All() {
    Walk(*this, Setting::Label_Font, {}, [c = Choice(*this)](rt::Form& f) { appearance::Label_Font(f, c); });
}

void Main::Set_Label_Color_All() {
    // A pick that is no colour reaches every window and changes none.
    int32_t c = 0;
    const bool ok = rt::Try([&] { c = Pick_Color(); });
    Walk(
        *this, Setting::Label_Color,
        [] { return Pick_Number() == double(rt::Fore_Color(appearance::Label_Reference())); },
        [ok, c](rt::Form& f) {
            if (ok) appearance::Label_Color(f, c);
        },
        false);
}

void Main::Set_Command_Font_All() {
    Walk(*this, Setting::Command_Font, {}, [c = Choice(*this)](rt::Form& f) { appearance::Command_Font(f, c); });
}

// ------------------------------------------------------------ one window

void Main::Set_Entry_Font(rt::Form& Frm) { appearance::Entry_Font(Frm, Choice(*this)); }
void Main::Set_Entry_Alignment(rt::Form& Frm) { appearance::Entry_Alignment(Frm, Entry_Alignment); }
void Main::Set_Entry_Style(rt::Form& Frm) { appearance::Entry_Style(Frm, Box_Style); }
void Main::Set_Option_Style(rt::Form& Frm) { appearance::Option_Style(Frm, Box_Style); }
void Main::Set_Label_Font(rt::Form& Frm) { appearance::Label_Font(Frm, Choice(*this)); }
void Main::Set_Command_Font(rt::Form& Frm) { appearance::Command_Font(Frm, Choice(*this)); }
void Main::Classic_Label_Font(rt::Form& Frm) { appearance::Classic_Label_Font(Frm); }
void Main::Classic_Command_Font(rt::Form& Frm) { appearance::Classic_Command_Font(Frm); }

void Main::Set_Label_Color(rt::Form& Frm) {
    int32_t c = 0;
    if (rt::Try([&] { c = Pick_Color(); })) appearance::Label_Color(Frm, c);
}

// ------------------------------------------------------------ help boxes, Quit/Done, backgrounds

namespace {

QWidget* Help_Label(rt::Form& f) { return rt::Control<QWidget>(&f, QStringLiteral("Label7")); }

// Sets a colour on listed controls, window by window; the colour is checked
// before the first window is touched, so a bad one changes nothing.
void Color_Listed(const std::vector<appearance::Listed_Controls>& list, void (*set)(QWidget*, int32_t)) {
    const int32_t c = Pick_Color();
    for (const appearance::Listed_Controls& l : list)
        For_Window(
            l.Window,
            [items = l.Items, set, c](rt::Form& f) {
                for (const QString& item : items)
                    for (QWidget* w : appearance::Controls_Named(f, item)) rt::Try([&] { set(w, c); });
            },
            false);
}

void Color_Help(void (*set)(QWidget*, int32_t)) {
    const int32_t c = Pick_Color();
    for (const QString& window : appearance::Help_Color_Windows())
        For_Window(
            window,
            [set, c](rt::Form& f) {
                if (QWidget* l = Help_Label(f)) rt::Try([&] { set(l, c); });
            },
            false);
}

}  // namespace

void Main::Set_Help_Font() {
    const appearance::Font_Choice c = Choice(*this);
    for (const QString& window : appearance::Help_Font_Windows())
        For_Window(window, [c](rt::Form& f) {
            if (QWidget* l = Help_Label(f)) appearance::Apply_Font(l, c);
        });
}

void Main::Set_Help_Fore_Color() { Color_Help(&rt::Set_Fore_Color); }
void Main::Set_Help_Back_Color() { Color_Help(&rt::Set_Back_Color); }

void Main::Set_Quit_Color() { Color_Listed(appearance::Quit_Buttons(), &rt::Set_Back_Color); }

void Main::Set_Frame_Color() {
    const int32_t now = rt::Back_Color(appearance::Frame_Reference());
    if (Pick_Number() == double(now)) return;
    Color_Listed(appearance::Background_Controls(), &rt::Set_Back_Color);
}
