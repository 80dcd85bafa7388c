#include "catalogues/drag_selector_window.h"

Form20::Form20() : rt::Form("Form20", "Select Coefficient of Drag - Frontal Area") {
    auto finder = body().frame("Frame1", "CD / Frontal Area Finder", &Frame1);
    Combo1 = finder.combo("Combo1");
    Combo2 = finder.combo("Combo2");
    Combo1->setMinimumWidth(640);
    Combo2->setMinimumWidth(640);
    Combo1->hide();
    Combo2->hide();
    subend = body().button("subend", "&O K", QString(), [this] { subend_Click(); });
}

void Form20::Form_Load() { Centre(); }

void Form20::subend_Click() {
    Hide();
    Combo1->hide();
    Combo2->hide();
}
