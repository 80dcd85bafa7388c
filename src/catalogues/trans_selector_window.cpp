#include "catalogues/trans_selector_window.h"

#include <QHBoxLayout>
#include <QLatin1String>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>

#include "catalogues/catalogue_rows.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"

Form19::Form19() : rt::Form("Form19", "Select Trans Ratios") {
    rt::Grid_Builder& body = this->body();
    auto finder = body.frame("Frame1", "Trans Ratio Finder", &Frame1);
    Combo1 = finder.combo("Combo1");
    // The rows are long: the list takes nearly the window's whole width.
    Combo1->setMinimumWidth(700);
    Combo1->setMaxVisibleItems(20);
    Combo1->Click = [this] { Combo1_Click(); };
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
    setTabOrder(Combo1, subend);
}

void Form19::Form_Load() { Standard_Load(Image1); }

void Form19::Start_List(const QString& type, const QString& name) {
    Trans_List_Type = type;
    Trans_List_Name = name;
    Combo1->Clear();
    for (const QString& r : Trans_Table(name)) Combo1->AddItem(r);
    // No row is chosen until the user picks one.
    Combo1->setCurrentIndex(-1);
}

void Form19::Load_Auto() { Start_List("A", "Load_Auto"); }
void Form19::Load_Auto_GM() { Start_List("A", "Load_Auto_GM"); }
void Form19::Load_Quaife() { Start_List("M", "Load_Quaife"); }
void Form19::Load_3_4_Speed() { Start_List("M", "Load_3_4_Speed"); }
void Form19::Load_5_6_7_Speed() { Start_List("M", "Load_5_6_7_Speed"); }
void Form19::Load_Tremec() { Start_List("M", "Load_Tremec"); }
void Form19::Load_Motorcycle() { Start_List("M", "Load_Motorcycle"); }

void Form19::Combo1_Click() {
    Trans_Row = Combo1->Text();
    Shared.Delimiter = QStringLiteral(" ");
    const Trans_Row_Fields r = Parse_Trans_Row(Trans_Row);
    // Headings and blank rows change nothing.
    if (!r.has_bar) return;

    Form5& gear = rt::the<Form5>();
    Form13& accel = rt::the<Form13>();

    // Primary drive: the marker ticks both "Primary Drive" boxes, its absence
    // clears them; a value that does not read keeps the one before.
    if (r.primary_marker) {
        if (r.primary) Shared.Primary_Drive = *r.primary;
        gear.Check2->Set_Value(1);
        accel.Check2->Set_Value(1);
    } else {
        gear.Check2->Set_Value(0);
        accel.Check2->Set_Value(0);
    }
    if (r.secondary) Shared.Rear_Gear_Ratio = *r.secondary;
    if (r.primary_teeth) {
        if (r.primary_driven) {
            Shared.Rear_Sprocket = *r.primary_driven;
            gear.Text61->Set_Text(Fmt_F0(Shared.Rear_Sprocket));
        }
        if (r.primary_driving) {
            Shared.Front_Sprocket = *r.primary_driving;
            gear.Text60->Set_Text(Fmt_F0(Shared.Front_Sprocket));
        }
    }
    if (r.secondary_teeth) {
        if (r.ring) {
            Shared.Ring_Gear = *r.ring;
            gear.Text29->Set_Text(Fmt_F0(Shared.Ring_Gear));
        }
        if (r.pinion) {
            Shared.Pinion_Gear = *r.pinion;
            gear.Text30->Set_Text(Fmt_F0(Shared.Pinion_Gear));
        }
    }

    // Every gear cleared first: gears beyond the row's last ratio stay 0.
    for (int i = 0; i < Trans_Max_Gears; ++i) {
        Shared.Trans_Ratios[size_t(i)] = 0.0;
        accel.Text2[size_t(i)]->Set_Text(Fmt_Value(0));
    }

    // The kind of list: automatic gearboxes lose more power per gear.
    Form3& et = rt::the<Form3>();
    const bool automatic = Trans_List_Type == QLatin1String("A");
    et.Check2->Set_Value(automatic ? 1 : 0);
    accel.Check1->Set_Value(automatic ? 1 : 0);
    for (rt::TextBox* loss : accel.Text13) loss->Set_Text(automatic ? QStringLiteral("10") : QStringLiteral("6"));

    for (size_t i = 0; i < r.ratios.size() && i < size_t(Trans_Max_Gears); ++i) {
        Shared.Trans_Ratios[i] = r.ratios[i];
        accel.Text2[i]->Set_Text(Fmt_Value(r.ratios[i]));
    }
}

void Form19::subend_Click() { Hide(); }
