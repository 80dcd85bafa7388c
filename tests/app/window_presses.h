// The fixture of the tables that press every button of a window with odd values
// typed into its boxes: a fresh program in an empty folder (no default parameter
// file; printouts stay in the test), the window opened by its main-menu command,
// its boxes' texts as the window opened, and a way back to them and to the
// shared values before each press.
#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

#include "app/menu_commands.h"
#include "test_support.h"

namespace window_presses {

// A window as the tables name it: the main menu's command that opens it.
template <class F>
rt::Form& Window() {
    return rt::the<F>();
}

class Window_Presses : public Printing_Program_In_Empty_Folder {
protected:
    rt::Form* form = nullptr;
    std::vector<rt::TextBox*> boxes;   // every text box of the window
    std::vector<QString> design;       // their texts when the window opened
    std::vector<rt::TextBox*> inputs;  // the boxes that take typing
    std::vector<rt::CommandButton*> buttons;
    Shared_Values base;                // the shared values when the window opened

    // Starts the program and opens the window; `left_out` names buttons not pressed.
    void Open(const char* command, rt::Form& (*window)(), const QStringList& left_out = {}) {
        Start();
        ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(command))) << command;
        rt::Flush_Unloaded();
        form = &window();
        for (rt::TextBox* b : rt::All_Of<rt::TextBox>(*form)) {
            boxes.push_back(b);
            design.push_back(b->Text());
            if (!b->Locked()) inputs.push_back(b);
        }
        for (rt::CommandButton* b : rt::All_Of<rt::CommandButton>(*form))
            if (b->objectName() != QLatin1String("subend") && !left_out.contains(b->objectName()))
                buttons.push_back(b);
        base = Shared;
    }
    // The window's boxes and the shared values as they were when it opened.
    void Restore() {
        Shared = base;
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]->Text() != design[i]) boxes[i]->Set_Text(design[i]);
        rt::Script().Start();
    }
    static void Press(rt::CommandButton* b) {
        b->Press();
        rt::Flush_Unloaded();
    }
    // A control's name with its index in its control array.
    template <class W>
    static QString Name(const W* o) {
        return o->objectName() + (o->Index >= 0 ? QStringLiteral("(%1)").arg(o->Index) : QString());
    }
};

}  // namespace window_presses
