// The engine selector: one drop-down list holding one engine table at a time (a
// built-in table or the user's own list from user_bsr.prm). Choosing an engine
// row puts its bore, stroke, rod length and number of cylinders into the shared
// values and the displacement window's boxes and runs that window's "&Engine Size".
//
// The main window's engine menu commands call one loading procedure and then
// show the window (catalogues/engine_menu.cpp).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "catalogues/engine_tables.h"
#include "runtime/form.h"

class Form21 : public rt::Form {
    Q_OBJECT
public:
    Form21();
    void Form_Load() override;

    rt::Frame* Frame1 = nullptr;         // "Engine Size Finder"
    rt::ComboBox* Combo1 = nullptr;      // the engine list: picked, never typed into
    rt::CommandButton* subend = nullptr;  // "&O K"
    rt::Image* Image1 = nullptr;         // the program's logo

    // The text of the row being applied; kept only while it is applied.
    QString Engine_Row_Text;

    // ---- loading: each empties the list and fills it with one table, nothing selected
    void Load_AMC();
    void Load_Buick();
    void Load_Cadillac();
    void Load_Chevy_SB();
    void Load_Chevy_BB();
    void Load_Chevy_All();
    void Load_Chrysler_SB();
    void Load_Chrysler_BB();
    void Load_Chrysler_All();
    void Load_Cummins();
    void Load_Ford_SB();
    void Load_Ford_BB();
    void Load_Ford_All();
    void Load_Olds();
    void Load_Packard();
    void Load_Pontiac();
    void Load_Studebaker();
    void Load_BMW();
    void Load_Ferrari();
    void Load_Honda();
    void Load_Maserati();
    void Load_Mazda();
    void Load_Mercedes();
    void Load_Nissan();
    void Load_Porsche();
    void Load_Toyota();
    void Load_VW();
    void Load_For_Other();
    void Load_Arctic_Cat();
    void Load_BMWW();
    void Load_Harley_Davidson();
    void Load_Hondaa();
    void Load_Kawasaki();
    void Load_Ski_Doo();
    void Load_Suzuki();
    void Load_Yamaha();
    void Load_Motor_Cyc();
    void Load_AirCraft();
    // The user's list: the lines of user_bsr.prm in the program folder, as they stand.
    void Load_User_BSR();
    // The built-in table of one make (what every Load_ procedure but Load_User_BSR does).
    void Load_Table(Engine_Make make);

    // ---- events
    // A row was chosen: apply it (section headers and blank rows change nothing).
    void Combo1_Click();
    // "&O K": hides the window; the list and its choice stay.
    void subend_Click();

private:
    void Build();
    // Empties the list, adds the rows and leaves no row chosen.
    void Fill_List(const QStringList& rows);
};
