// The title animation of the main window: the letters of the name fall one after
// another to their resting line, each starting when the one before is half-way
// down, then the two overlaid name labels fall a little further. One move per
// tick (two when a letter drags the next one along); the timer stops itself.
#include <array>
#include <cstddef>

#include "app/main_window.h"

namespace {
// Shows a letter or name the first time with the size its caption takes.
void Bring_In(rt::Label* l) {
    if (!l->isHidden()) return;
    l->adjustSize();
    l->show();
}
}  // namespace

void Main::Timer2_Timer() {
    const std::array<rt::Label*, 6> letters = {Label1, Label2, Label3, Label4, Label5, Label6};

    // A falling letter; once it has passed the threshold it brings in the next.
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
        rt::Label* letter = letters[i];
        if (Top(letter) < Title_Limit) {
            Set_Top(letter, Top(letter) + Title_Step);
            if (Top(letter) >= Title_Threshold) {
                rt::Label* next = letters[i + 1];
                Bring_In(next);
                Set_Top(next, Top(next) + Title_Step);
            }
            return;
        }
    }
    if (Top(Label6) < Title_Limit) {
        Set_Top(Label6, Top(Label6) + Title_Step);
        Bring_In(Label21);
        Bring_In(Label22);
        return;
    }
    if (Top(Label21) < Title_Limit + 550) {
        Set_Top(Label21, Top(Label21) + Title_Step);
        Set_Top(Label22, Top(Label22) + Title_Step);
        return;
    }
    Timer2->Set_Enabled(false);
}
