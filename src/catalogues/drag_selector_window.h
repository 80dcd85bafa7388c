// The drag-coefficient and frontal-area selector: the American list and the list
// of other makes, both hidden until a menu command shows one of them
// (app/catalogue_menus.cpp).
#pragma once

#include "runtime/form.h"

class Form20 : public rt::Form {
    Q_OBJECT
public:
    Form20();
    void Form_Load() override;

    rt::Frame* Frame1 = nullptr;          // "CD / Frontal Area Finder"
    rt::ComboBox* Combo1 = nullptr;       // American vehicles
    rt::ComboBox* Combo2 = nullptr;       // other vehicles
    rt::CommandButton* subend = nullptr;  // "&O K"

    // The text of the row last picked in either list.
    QString Drag_Row;

    // Hides the window and both lists.
    void subend_Click();
};
