// The drag-coefficient and frontal-area selector: the American list and the list
// of other makes, both hidden until a menu command shows one of them
// (app/catalogue_menus.cpp). A pick sets the program's drag coefficient and, when
// the row gives one, its frontal area.
#pragma once

#include <QObject>
#include <QString>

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
    rt::Image* Image1 = nullptr;          // the program's logo

    // The text of the row last picked in either list.
    QString Drag_Row;

    // Makes one list visible; the other one hides.
    void Show_List(rt::ComboBox* List);

    void Combo1_Click();
    void Combo2_Click();
    // Hides the window and both lists.
    void subend_Click();

private:
    // Reads Drag_Row into the drag coefficient and frontal area.
    void Get_CD_FA();
};
