#include "catalogues/trans_selector_window.h"

Form19::Form19() : rt::Form("Form19", "Select Trans Ratios") {
    auto finder = body().frame("Frame1", "Trans Ratio Finder", &Frame1);
    Combo1 = finder.combo("Combo1");
    Combo1->setMinimumWidth(700);
    subend = body().button("subend", "&O K", QString(), [this] { subend_Click(); });
}

void Form19::Form_Load() { Centre(); }

void Form19::Start_List(const QString& type, const QString& name) {
    Trans_List_Type = type;
    Trans_List_Name = name;
    Combo1->Clear();
}

void Form19::Load_Auto() { Start_List("A", "Load_Auto"); }
void Form19::Load_Auto_GM() { Start_List("A", "Load_Auto_GM"); }
void Form19::Load_Quaife() { Start_List("M", "Load_Quaife"); }
void Form19::Load_3_4_Speed() { Start_List("M", "Load_3_4_Speed"); }
void Form19::Load_5_6_7_Speed() { Start_List("M", "Load_5_6_7_Speed"); }
void Form19::Load_Tremec() { Start_List("M", "Load_Tremec"); }
void Form19::Load_Motorcycle() { Start_List("M", "Load_Motorcycle"); }

void Form19::subend_Click() { Hide(); }
