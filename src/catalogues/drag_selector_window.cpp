#include "catalogues/drag_selector_window.h"

#include <QFont>
#include <QHBoxLayout>
#include <QSizePolicy>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>

#include "catalogues/catalogue_rows.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"

Form20::Form20() : rt::Form("Form20", "Select Coefficient of Drag - Frontal Area") {
    rt::Grid_Builder& body = this->body();
    auto finder = body.frame("Frame1", "CD / Frontal Area Finder", &Frame1);
    QFont bold = Frame1->font();
    bold.setBold(true);
    Frame1->setFont(bold);
    // The two lists lie at the same place; at most one of them is visible.
    Combo1 = finder.combo("Combo1");
    Combo2 = new rt::ComboBox("Combo2", false, Frame1);
    finder.grid()->addWidget(Combo2, 0, 0, 1, 2);
    for (rt::ComboBox* c : {Combo1, Combo2}) {
        c->setFont(QFont());
        c->setMinimumWidth(640);
        c->setMaxVisibleItems(20);
        QSizePolicy keep = c->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        c->setSizePolicy(keep);
        c->hide();
    }
    Combo1->Click = [this] { Combo1_Click(); };
    Combo2->Click = [this] { Combo2_Click(); };
    finder.grid()->setRowStretch(1, 1);

    // The logo at the lower left, "&O K" at the lower right.
    auto* bottom = new QWidget(body.host());
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 4, 0, 0);
    Image1 = new rt::Image("Image1", bottom);
    subend = new rt::CommandButton("subend", "&O K", bottom);
    subend->setMinimumWidth(113);
    subend->Click = [this] { subend_Click(); };
    row->addWidget(Image1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(subend, 0, Qt::AlignRight | Qt::AlignVCenter);
    body.place(bottom);
}

void Form20::Form_Load() {
    Standard_Load(Image1);
    for (const QString& r : Drag_Table(Drag_List::American)) Combo1->AddItem(r);
    for (const QString& r : Drag_Table(Drag_List::Other)) Combo2->AddItem(r);
    // No row is chosen, and both lists stay hidden until an opening command.
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    Combo1->hide();
    Combo2->hide();
}

void Form20::Show_List(rt::ComboBox* List) {
    rt::ComboBox* other = List == Combo1 ? Combo2 : Combo1;
    // Shown first: the cursor, in the list that goes, goes on to this one.
    List->show();
    other->hide();
}

void Form20::Combo1_Click() {
    Drag_Row = Combo1->Text();
    Get_CD_FA();
}

void Form20::Combo2_Click() {
    Drag_Row = Combo2->Text();
    Get_CD_FA();
}

void Form20::Get_CD_FA() {
    Shared.Delimiter = QStringLiteral(" ");
    const Drag_Row_Fields r = Parse_Drag_Row(Drag_Row);
    // Blank, heading and group rows change nothing.
    if (!r.has_bar) return;
    if (r.drag) Shared.Coefficient_of_Drag = *r.drag;
    // The table's areas are square feet: stored through the unit table.
    if (r.area_given && r.frontal_area) units::Set_From_US(Shared.Frontal_Area, *r.frontal_area);
}

void Form20::subend_Click() {
    Hide();
    Combo1->hide();
    Combo2->hide();
}
