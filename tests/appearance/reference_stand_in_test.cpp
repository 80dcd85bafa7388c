// The controls that the appearance settings compare with belong to the
// displacement window; while it is not loaded, a small window of those controls
// stands in for it. What the stand-in shows must be what the window shows once
// it loads, after any settings made while it was not loaded.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "appearance/appearance_rules.h"
#include "appearance/window_names.h"
#include "common/shared_values.h"
#include "engine/displacement_window.h"
#include "runtime/form.h"
#include "runtime/look.h"
#include "runtime/vb.h"
#include "test_support.h"

namespace {
namespace reference_stand_in_test {

// Every look property the settings read from a reference control, as text (a
// property the control has no value for reads as "-").
QString Look_Of(const QWidget* w) {
    QStringList parts;
    const auto add = [&](const std::function<QString()>& read) {
        QString v = QStringLiteral("-");
        rt::Try([&] { v = read(); });
        parts << v;
    };
    add([w] { return rt::Font_Name(w); });
    add([w] { return QString::number(rt::Font_Size(w)); });
    add([w] { return QString::number(rt::Font_Bold(w)); });
    add([w] { return QString::number(rt::Font_Italic(w)); });
    add([w] { return QString::number(rt::Fore_Color(w)); });
    add([w] { return QString::number(rt::Back_Color(w)); });
    add([w] { return QString::number(rt::Alignment(w)); });
    add([w] { return QString::number(rt::Border_Style(w)); });
    add([w] { return QString::number(rt::Appearance(w)); });
    add([w] { return QString::number(w->isVisibleTo(w->window())); });
    return parts.join(QLatin1Char('|'));
}

QStringList Reference_Looks() {
    QStringList out;
    for (QWidget* (*reference)() : {&appearance::Entry_Reference, &appearance::Label_Reference,
                                    &appearance::Command_Reference, &appearance::Help_Reference,
                                    &appearance::Frame_Reference, &appearance::Option_Reference})
        out << Look_Of(reference());
    return out;
}

struct Look_Case {
    const char* name;
    std::function<void(Main&)> set;
};

void Choose_Font(Main& m, const char* name, const char* size, int16_t bold, bool italic) {
    m.Font_Name_Choice = QString::fromLatin1(name);
    m.Font_Size_Choice = QString::fromLatin1(size);
    m.Font_Bold_Choice = bold;
    m.Font_Italic_Choice = italic;
}

const std::vector<Look_Case>& Look_Cases() {
    static const std::vector<Look_Case> cases = {
        {"nothing set", [](Main&) {}},
        {"entry font, alignment and border",
         [](Main& m) {
             Choose_Font(m, "Courier", "11", -1, true);
             m.Set_Entry_Font_All();
             m.Entry_Alignment = 0;
             m.Set_Entry_Alignment_All();
             m.Box_Style = 0;
             m.Set_Entry_Style_All();
         }},
        {"label font and colour",
         [](Main& m) {
             Choose_Font(m, "Arial", "12", -1, false);
             m.Set_Label_Font_All();
             Shared.Color_Pick = QString::number(rt::Pack_RGB(0, 128, 0));
             m.Set_Label_Color_All();
         }},
        {"button font, then the classic fonts",
         [](Main& m) {
             Choose_Font(m, "Tahoma", "9", 0, false);
             m.Set_Command_Font_All();
             m.Set_Label_Font_All();
             m.Classic_Lab_Click();
             m.Classic_Comm_Click();
         }},
        {"help font and colours",
         [](Main& m) {
             Choose_Font(m, "Times New Roman", "10", 0, true);
             m.Set_Help_Font();
             Shared.Color_Pick = QString::number(rt::Pack_RGB(128, 0, 0));
             m.Set_Help_Fore_Color();
             Shared.Color_Pick = QString::number(rt::Pack_RGB(255, 255, 192));
             m.Set_Help_Back_Color();
         }},
        {"option style and backgrounds",
         [](Main& m) {
             m.Box_Style = 0;
             m.Set_Option_Style_All();
             Shared.Color_Pick = QString::number(rt::Pack_RGB(192, 255, 255));
             m.Set_Frame_Color();
         }},
        {"a size that is no number",
         [](Main& m) {
             Choose_Font(m, "Courier", "big", -1, false);
             m.Set_Entry_Font_All();
         }},
    };
    return cases;
}

class Reference_Stand_In : public Fresh_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Fresh_Program_In_Empty_Folder::SetUp();
        Start_Program();
    }
};

TEST_F(Reference_Stand_In, ShowsWhatTheWindowShowsOnceItLoads) {
    for (const Look_Case& c : Look_Cases()) {
        Reset_Program();
        Main& m = Start_Program();
        ASSERT_FALSE(rt::Is_Loaded<Form1>()) << c.name;
        // Read once before the settings too, so that the stand-in exists while
        // they are made (and takes them as they come) as well as after.
        const QStringList fresh = Reference_Looks();
        c.set(m);
        const QStringList before_load = Reference_Looks();
        ASSERT_FALSE(rt::Is_Loaded<Form1>()) << c.name << ": reading the look loaded the window";
        Form1& f = rt::the<Form1>();
        EXPECT_EQ(appearance::Entry_Reference(), f.Text1) << c.name;
        EXPECT_EQ(Reference_Looks(), before_load) << c.name;
        if (QString::fromLatin1(c.name) != QLatin1String("nothing set")) {
            EXPECT_NE(before_load, fresh) << c.name << ": the settings changed nothing to compare";
        }
    }
}

// A stand-in made after the settings were kept takes them all, in order.
TEST_F(Reference_Stand_In, MadeLateTakesTheSettingsKeptBeforeIt) {
    Main& m = rt::the<Main>();
    Choose_Font(m, "Courier", "11", -1, false);
    m.Set_Entry_Font_All();
    Choose_Font(m, "Arial", "9", 0, true);
    m.Set_Entry_Font_All();
    const QString entry = Look_Of(appearance::Entry_Reference());
    EXPECT_TRUE(entry.startsWith(QStringLiteral("Arial|9|0|1|"))) << entry.toStdString();
    rt::the<Form1>();
    EXPECT_EQ(Look_Of(appearance::Entry_Reference()), entry);
}

// A fresh start drops what was kept for the window, and the stand-in with it. A
// window unloaded (its title bar) and needed again shows the look the program
// holds, and so does the stand-in while it is not loaded.
TEST_F(Reference_Stand_In, StartsAfreshWhenWhatWasKeptIsGone) {
    const QString plain = Look_Of(appearance::Entry_Reference());
    Main& m = rt::the<Main>();
    Choose_Font(m, "Courier", "11", -1, false);
    m.Set_Entry_Font_All();
    ASSERT_NE(Look_Of(appearance::Entry_Reference()), plain);

    Reset_Program();
    Start_Program();
    EXPECT_EQ(Look_Of(appearance::Entry_Reference()), plain) << "after a fresh start";

    Choose_Font(rt::the<Main>(), "Courier", "11", -1, false);
    rt::the<Main>().Set_Entry_Font_All();
    const QString chosen = Look_Of(rt::the<Form1>().Text1);
    ASSERT_NE(chosen, plain);
    rt::Unload<Form1>();
    rt::Flush_Unloaded();
    ASSERT_FALSE(rt::Is_Loaded<Form1>());
    EXPECT_EQ(Look_Of(appearance::Entry_Reference()), chosen) << "the stand-in of the window unloaded";
    // A setting given while it is unloaded reaches the stand-in and the window.
    Choose_Font(rt::the<Main>(), "Courier", "13", 0, false);
    rt::the<Main>().Set_Entry_Font_All();
    const QString later = Look_Of(appearance::Entry_Reference());
    ASSERT_NE(later, chosen);
    ASSERT_FALSE(rt::Is_Loaded<Form1>());
    EXPECT_EQ(Look_Of(rt::the<Form1>().Text1), later) << "the window loaded again";
}

}  // namespace reference_stand_in_test
}  // namespace
