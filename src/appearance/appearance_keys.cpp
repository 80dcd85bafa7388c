// The appearance keys of the parameter file (";   User Selected GUI Options --
// Keep This Order"): the writer reads the look back from a handful of reference
// controls, and the reader hands each value to the same procedure that the
// appearance commands run, so reading a file restores the look of every window.
// The font keys share one font choice: a group's four lines (name, size, bold,
// italic) restore their target only in that order.
#include <QLatin1String>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "appearance/appearance_rules.h"
#include "appearance/window_names.h"
#include "paramfile/key_builders.h"
#include "runtime/form.h"
#include "runtime/look.h"

namespace pf {
namespace {

using appearance::Command_Reference;
using appearance::Entry_Reference;
using appearance::Frame_Reference;
using appearance::Help_Reference;
using appearance::Label_Reference;
using appearance::Option_Reference;
using appearance::Quit_Reference;

// "-1" and "0", or "true" and "false", as a truth value.
bool Truth(const QString& text) {
    const QString t = rt::Trim(text);
    if (t == QLatin1String("true")) return true;
    if (t == QLatin1String("false")) return false;
    return rt::CDbl(t) != 0;
}

// `check` raises where `r` would, before anything is set (the reader's check pass);
// every key needs the main window.
Key Make(const QString& name, Writer w, std::function<void(Read_Line&)> r,
         std::function<void(const Read_Line&)> check = {}) {
    Key k;
    k.Name = name;
    k.What = Kind::Other;
    k.Value_Start = 2;
    k.Write = std::move(w);
    k.Read = std::move(r);
    k.Check = [check = std::move(check)](Read_Line& l) {
        Main_Window();
        if (check) check(l);
    };
    return k;
}

// The look is saved in whole numbers: a font of 8.25 points comes back at 8.
Key Whole_Line(const QString& name, std::function<double()> get, std::function<void(Read_Line&)> r,
               std::function<void(const Read_Line&)> check) {
    return Make(name, [get](Line_Writer& w, const Key& k) { w.Write_Line(k.Name, Fmt_F0(get())); }, std::move(r),
                std::move(check));
}

using Reference_Of = QWidget* (*)();

// A colour key: the value goes into Color_Pick as it stands, then to its procedure.
// With `shown`, the line is written only when the reference control shows the
// colour itself: a colour it only takes from what lies behind it (the window's
// or a frame's background) is no setting of its own, and reading it back would
// paint that colour on every control the procedure reaches.
Key Color_Key(const QString& name, Reference_Of reference, int32_t (*read)(const QWidget*), void (Main::*apply)(),
              bool (*shown)(const QWidget*) = nullptr) {
    Key k = Whole_Line(
        name, [reference, read] { return double(read(reference())); },
        [apply](Read_Line& l) {
            Main& m = Main_Window();
            Shared.Color_Pick = l.Value_From(1);
            (m.*apply)();
        },
        // A colour Long: an RGB colour or a system colour.
        [](const Read_Line& l) { rt::Color_Of(rt::CLng(rt::CDbl(l.Value_From(1)))); });
    k.Value_Start = 1;
    if (shown)
        k.Write = [reference, read, shown](Line_Writer& w, const Key& key) {
            const QWidget* r = reference();
            if (shown(r)) w.WriteITZZ(key.Name, double(read(r)));
        };
    return k;
}

// A 16-bit whole number from the line.
int16_t Whole16(const Read_Line& l) { return rt::CInt(l.Number()); }

// The four font keys of one target. The entry, label and button fonts are applied
// only when the line's value differs from the reference control's; the help-box
// font on every line.
std::vector<Key> Font_Keys(const QString& prefix, Reference_Of reference, void (Main::*apply)(), bool always) {
    // Runs the procedure when the value differs (or always, for the help box).
    auto then = [apply, always](Main& m, const std::function<bool()>& differs) {
        if (always || differs()) (m.*apply)();
    };
    return {
        Make(prefix + QStringLiteral(" Font Name"),
             [reference](Line_Writer& w, const Key& k) { w.Write_Line(k.Name, rt::Font_Name(reference())); },
             // The name as the file has it: a file read and written again says the
             // same name, and a name that differs in case only is the same font.
             [reference, then](Read_Line& l) {
                 Main& m = Main_Window();
                 m.Font_Name_Choice = l.Written_From(2);
                 then(m, [&] {
                     return m.Font_Name_Choice.compare(rt::Font_Name(reference()), Qt::CaseInsensitive) != 0;
                 });
             },
             [reference](const Read_Line&) { reference(); }),
        Whole_Line(
            prefix + QStringLiteral(" Font Size"), [reference] { return rt::Font_Size(reference()); },
            [reference, then](Read_Line& l) {
                Main& m = Main_Window();
                m.Font_Size_Choice = l.Value_From(2);
                then(m, [&] { return rt::CDbl(m.Font_Size_Choice) != rt::Font_Size(reference()); });
            },
            [reference](const Read_Line& l) {
                reference();
                rt::CDbl(l.Value_From(2));
            }),
        Whole_Line(
            prefix + QStringLiteral(" Font Bold"), [reference] { return rt::Font_Bold(reference()) ? -1.0 : 0.0; },
            [reference, then](Read_Line& l) {
                Main& m = Main_Window();
                m.Font_Bold_Choice = Whole16(l);
                then(m, [&] { return m.Font_Bold_Choice != (rt::Font_Bold(reference()) ? -1 : 0); });
            },
            [reference](const Read_Line& l) {
                reference();
                Whole16(l);
            }),
        Whole_Line(
            prefix + QStringLiteral(" Font Italic"), [reference] { return rt::Font_Italic(reference()) ? -1.0 : 0.0; },
            [reference, then](Read_Line& l) {
                Main& m = Main_Window();
                m.Font_Italic_Choice = Truth(l.Value_From(2));
                then(m, [&] { return m.Font_Italic_Choice != rt::Font_Italic(reference()); });
            },
            [reference](const Read_Line& l) {
                reference();
                Truth(l.Value_From(2));
            }),
    };
}

// Whether every help box shows the font of the help reference.
bool One_Help_Font() {
    const QWidget* r = Help_Reference();
    for (const QString& name : appearance::Help_Font_Windows()) {
        rt::Form* f = Window_Named(name);
        const QWidget* l = f ? rt::Control<QWidget>(f, QStringLiteral("Label7")) : nullptr;
        if (l && (rt::Font_Name(l) != rt::Font_Name(r) || rt::Font_Size(l) != rt::Font_Size(r) ||
                  rt::Font_Bold(l) != rt::Font_Bold(r) || rt::Font_Italic(l) != rt::Font_Italic(r)))
            return false;
    }
    return true;
}

// The screen modes: one record of two lines. A "yes" starts its mode unless a
// mode has already been applied in this run; anything else changes nothing.
std::vector<Key> Screen_Keys() {
    Key large = Make(
        QStringLiteral("Large Screen"),
        [](Line_Writer& w, const Key&) {
            const Main& m = Main_Window();
            const bool scaled = m.Screen_Scaled == 1;
            const bool full = scaled && m.Full_Screen_Mode == 1;
            const auto yes_no = [](bool b) { return b ? QStringLiteral("Yes") : QStringLiteral("No"); };
            Shared.Report_Text = QStringLiteral("Large Screen = ") + yes_no(scaled && !full) + Shared.CR_LF +
                                 QStringLiteral("Full Screen = ") + yes_no(full);
            w.WriteIT2();
        },
        [](Read_Line& l) {
            Main& m = Main_Window();
            if (l.Yes() && m.Screen_Scaled != 1) m.LrgScrRes_Click();
        });
    Key full = Make(QStringLiteral("Full Screen"), {}, [](Read_Line& l) {
        Main& m = Main_Window();
        if (l.Yes() && m.Screen_Scaled != 1) m.FullScrRes_Click();
    });
    return {large, full};
}

// The style and alignment keys: the member, then its procedure.
Key Style_Key(const QString& name, Reference_Of reference, int (*read)(const QWidget*), int16_t Main::*member,
              void (Main::*apply)()) {
    return Whole_Line(
        name, [reference, read] { return double(read(reference())); },
        [member, apply](Read_Line& l) {
            Main& m = Main_Window();
            m.*member = Whole16(l);
            (m.*apply)();
        },
        [](const Read_Line& l) { Whole16(l); });
}

// Before "Metric Mode", which the place's main table holds.
const Section_Registrar appearance_keys(Place::GUI_Options, -10, [] {
    std::vector<Key> keys = {
        Color_Key(QStringLiteral("Quit BackGround Color"), &Quit_Reference, &rt::Back_Color, &Main::Set_Quit_Color),
        Color_Key(QStringLiteral("BackGround Color"), &Frame_Reference, &rt::Back_Color, &Main::Set_Frame_Color),
        Style_Key(QStringLiteral("Option Check Box Style"), &Option_Reference, &rt::Appearance, &Main::Box_Style,
                  &Main::Set_Option_Style_All),
    };
    const auto add = [&keys](std::vector<Key> more) {
        for (Key& k : more) keys.push_back(std::move(k));
    };
    add(Screen_Keys());
    add(Font_Keys(QStringLiteral("Entry Box"), &Entry_Reference, &Main::Set_Entry_Font_All, false));
    keys.push_back(Style_Key(QStringLiteral("Entry Box Alignment"), &Entry_Reference, &rt::Alignment,
                             &Main::Entry_Alignment, &Main::Set_Entry_Alignment_All));
    keys.push_back(Style_Key(QStringLiteral("Entry Box Style"), &Entry_Reference, &rt::Border_Style, &Main::Box_Style,
                             &Main::Set_Entry_Style_All));
    add(Font_Keys(QStringLiteral("Label Box"), &Label_Reference, &Main::Set_Label_Font_All, false));
    keys.push_back(
        Color_Key(QStringLiteral("Label Box Color"), &Label_Reference, &rt::Fore_Color, &Main::Set_Label_Color_All));
    add(Font_Keys(QStringLiteral("Command Button"), &Command_Reference, &Main::Set_Command_Font_All, false));
    // The help font is applied to every help box on every line read, so it is
    // written only when every help box shows the reference's font: the help boxes
    // of some windows have fonts of their own until a help font is chosen.
    for (Key& k : Font_Keys(QStringLiteral("Help Box"), &Help_Reference, &Main::Set_Help_Font, true)) {
        k.Write = [write = std::move(k.Write)](Line_Writer& w, const Key& key) {
            if (One_Help_Font()) write(w, key);
        };
        keys.push_back(std::move(k));
    }
    keys.push_back(
        Color_Key(QStringLiteral("Help Box Font Color"), &Help_Reference, &rt::Fore_Color, &Main::Set_Help_Fore_Color));
    // Help boxes fill no background of their own until one is chosen for them (the
    // weather and port-timing windows' own are yellow): only a chosen one is written.
    keys.push_back(Color_Key(QStringLiteral("Help BackGround Color"), &Help_Reference, &rt::Back_Color,
                             &Main::Set_Help_Back_Color,
                             [](const QWidget* w) { return w->autoFillBackground(); }));
    return keys;
});

}  // namespace
}  // namespace pf
