// The lists of the appearance settings name controls of every window: each of
// them must be there, or the setting would silently miss it.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "appearance/appearance_rules.h"
#include "appearance/window_names.h"
#include "runtime/look.h"
#include "test_support.h"

namespace {

using Appearance_Lists = Fresh_Program;

// The items of a list that name no control (or fewer elements than they name).
// Frames are left out when skip_frames is set: how a window groups its boxes is
// its own layout's choice, and a window may group them without a frame.
std::string Missing(const std::vector<appearance::Listed_Controls>& list, bool skip_frames) {
    QStringList missing;
    for (const auto& l : list) {
        rt::Form* f = Window_Named(l.Window);
        if (!f) {
            missing << l.Window;
            continue;
        }
        for (const QString& item : l.Items) {
            if (skip_frames && item.startsWith("Frame")) continue;
            const auto found = appearance::Controls_Named(*f, item);
            int wanted = 1;
            if (item.contains(':')) {
                const QString elements = item.section(':', 1);
                wanted = elements.contains('-')
                             ? elements.section('-', 1).toInt() - elements.section('-', 0, 0).toInt() + 1
                             : int(elements.split(',').size());
            }
            if (int(found.size()) < wanted) missing << l.Window + "." + item;
        }
    }
    return missing.join(", ").toStdString();
}

TEST_F(Appearance_Lists, EveryListedButtonCheckBoxAndOptionExists) {
    Start_Program();
    EXPECT_EQ(Missing(appearance::Quit_Buttons(), false), "");
    EXPECT_EQ(Missing(appearance::Background_Controls(), true), "");
}

TEST_F(Appearance_Lists, WindowColumnsVisitTheirWindowsInOrder) {
    using appearance::Setting;
    struct Case {
        Setting setting;
        int count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {Setting::Entry_Font, 18, "Form4", "Form18"},   {Setting::Alignment, 16, "Form4", "Form18"},
        {Setting::Border_Style, 18, "Form4", "Form18"}, {Setting::Option_Style, 15, "Form4", "Form18"},
        {Setting::Label_Font, 19, "Form4", "Form18"},   {Setting::Label_Color, 18, "Form4", "Form18"},
        {Setting::Command_Font, 20, "Form4", "Form18"}, {Setting::Classic_Label, 17, "Form8", "Form18"},
        {Setting::Classic_Command, 18, "Form8", "Form21"},
    };
    for (const Case& c : cases) {
        const QStringList w = appearance::Windows_Of(c.setting);
        EXPECT_EQ(w.size(), c.count) << int(c.setting);
        EXPECT_EQ(w.first(), c.first) << int(c.setting);
        EXPECT_EQ(w.last(), c.last) << int(c.setting);
    }
    // The equivalence charts take only the button font; the unit converter no
    // entry font, but the border style, label font and colour and button font.
    for (Setting s : {Setting::Entry_Font, Setting::Alignment, Setting::Border_Style, Setting::Label_Font,
                      Setting::Label_Color})
        EXPECT_FALSE(appearance::Windows_Of(s).contains("Form10")) << int(s);
    EXPECT_TRUE(appearance::Windows_Of(Setting::Command_Font).contains("Form10"));
    EXPECT_FALSE(appearance::Windows_Of(Setting::Entry_Font).contains("Form9"));
    for (Setting s : {Setting::Border_Style, Setting::Label_Font, Setting::Label_Color, Setting::Command_Font})
        EXPECT_TRUE(appearance::Windows_Of(s).contains("Form9")) << int(s);
    // The label command visits the nitrous window before the ET window, the
    // button command after it.
    const QStringList labels = appearance::Windows_Of(Setting::Classic_Label);
    const QStringList buttons = appearance::Windows_Of(Setting::Classic_Command);
    EXPECT_LT(labels.indexOf("Form17"), labels.indexOf("Form3"));
    EXPECT_GT(buttons.indexOf("Form17"), buttons.indexOf("Form3"));
}

}  // namespace
