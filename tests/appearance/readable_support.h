// What the readability tests share: the two screen sizes every window must be
// readable on, a fixture that puts the screen back after a test, and the room a
// value box has for its text.
#pragma once

#include <QFontMetrics>
#include <QLineEdit>
#include <QMargins>
#include <QRect>
#include <QStringLiteral>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "appearance/window_names.h"
#include "runtime/controls.h"
#include "runtime/files.h"
#include "test_support.h"

struct Screen_Size {
    int width, height;
};

// A fresh program whose screen the test sets (rt::Set_Screen); the real screen
// is back after the test.
class Program_On_Set_Screen : public Fresh_Program_In_Empty_Folder {
protected:
    // A fresh start on a screen of the given size, the title animation still;
    // returns the screen's available area.
    QRect Start_On_Screen(const Screen_Size& s) {
        Reset_Program();
        rt::Set_Screen(rt::Screen_Metrics{s.width, s.height, 96});
        Start_Program().Timer2->Set_Enabled(false);
        return rt::Available_Screen();
    }
    void TearDown() override {
        Fresh_Program_In_Empty_Folder::TearDown();
        rt::Set_Screen(std::nullopt);
    }
};

// Every window's name, as the parameter of a table of windows (the names live
// as long as the test program).
inline std::vector<const char*> Every_Window() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const QString& n : Window_Names()) out.push_back(n.toStdString());
        return out;
    }();
    std::vector<const char*> out;
    for (const std::string& n : names) out.push_back(n.c_str());
    return out;
}

inline constexpr Screen_Size Readable_Screens[] = {{1366, 768}, {1920, 1080}};

// The width a line edit has for its text: its contents less the text margins
// and the edit's own 2 px a side.
inline int Text_Room(const QLineEdit* e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.features = QStyleOptionFrame::None;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins m = e->textMargins();
    return r.width() - m.left() - m.right() - 2 * 2;
}

// The room a value box needs: its own text and an 8-character figure.
inline int Box_Need(const QLineEdit* e) {
    const QFontMetrics fm = e->fontMetrics();
    return std::max(fm.horizontalAdvance(e->text()), fm.horizontalAdvance(QStringLiteral("1234.567")));
}

// The program's font setting for entry boxes, captions and buttons (File > User
// Selectable Entry GUI Options); 9 pt is the program's own fonts.
inline void Use_Font_Size(int points) {
    if (points == 9) return;
    Main& m = rt::the<Main>();
    m.Font_Name_Choice = QStringLiteral("MS Sans Serif");
    m.Font_Size_Choice = QString::number(points);
    m.Font_Bold_Choice = 0;
    m.Font_Italic_Choice = false;
    m.Set_Entry_Font_All();
    m.Set_Label_Font_All();
    m.Set_Command_Font_All();
}
