// The transmission-ratio selector: one drop-down list holding one built-in list of
// gearboxes at a time. The main window's gear-ratio menu commands call one loading
// procedure and then show the window (app/catalogue_menus.cpp). Picking a gearbox
// hands its ratios to the acceleration window, its kind (automatic or manual) to
// the acceleration and ET windows, and a motorcycle's drive data to the gear window.
#pragma once

#include <QObject>
#include <QString>

#include "runtime/form.h"

class Form19 : public rt::Form {
    Q_OBJECT
public:
    Form19();
    void Form_Load() override;

    rt::Frame* Frame1 = nullptr;          // "Trans Ratio Finder"
    rt::ComboBox* Combo1 = nullptr;       // the gearbox list: picked, never typed into
    rt::CommandButton* subend = nullptr;  // "&O K"
    rt::Image* Image1 = nullptr;          // the program's logo

    // "A" while an automatic list is shown, "M" for any other list.
    QString Trans_List_Type;
    // The text of the row last picked.
    QString Trans_Row;
    // The loader that filled the list last ("Load_Auto", ...; empty before any).
    QString Trans_List_Name;

    // ---- loading: each sets the list type, empties the list and fills it
    void Load_Auto();
    void Load_Auto_GM();
    void Load_Quaife();
    void Load_3_4_Speed();
    void Load_5_6_7_Speed();
    void Load_Tremec();
    void Load_Motorcycle();

    // A pick: applies the row to the shared values and the other windows.
    void Combo1_Click();
    void subend_Click();

private:
    void Start_List(const QString& type, const QString& name);
};
