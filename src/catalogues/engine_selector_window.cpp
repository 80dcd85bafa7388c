// The engine selector window: its build, the loading of the tables and of the
// user's list, and the applying of a chosen engine row.
#include "catalogues/engine_selector_window.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLatin1String>
#include <QLayout>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>

#include "common/box_table.h"
#include "common/number_text.h"
#include "common/reading_frame.h"
#include "common/shared_values.h"
#include "common/unit_factors.h"
#include "engine/displacement_window.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"

namespace {

// Sizes of the window in pixels (15 twips each): the list is 9540 twips wide,
// the frame around it 3135 twips high.
constexpr int List_Width_Px = 636;
constexpr int Frame_Height_Px = 209;

constexpr double Millimetres_Per_Inch = units::factor::MM_Per_Inch;

// The names of the four fields, for the message about a row that cannot be read.
const char* const Field_Names[4] = {"bore", "stroke", "rod length", "number of cylinders"};

}  // namespace

// ------------------------------------------------------------------ build

Form21::Form21() : Form("Form21", "Select Engine - Bore - Stroke - Rod Length - Number of Cylinders") {
    Build();
}

void Form21::Build() {
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(9);
    setFont(tahoma);

    rt::Grid_Builder& body = this->body();
    rt::Grid_Builder finder = body.frame("Frame1", "Engine Size Finder", &Frame1);
    QFont frame_font(QStringLiteral("MS Sans Serif"));
    frame_font.setPointSizeF(9.75);
    frame_font.setBold(true);
    Frame1->setFont(frame_font);
    Frame1->setMinimumHeight(Frame_Height_Px);

    Combo1 = finder.combo("Combo1", false);
    Combo1->setFont(tahoma);
    Combo1->setMinimumWidth(List_Width_Px);
    // The list keeps its width whatever rows it holds (a user's list may hold a
    // long one): the window holds still, and a row wider than the list shows cut.
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo1->setMinimumContentsLength(1);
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
    // A fixed dialog border: the window keeps the size of its contents.
    root()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form21::Form_Load() {
    Standard_Load(Image1);
}

// ------------------------------------------------------------------ loading

void Form21::Fill_List(const QStringList& rows) {
    Combo1->Clear();
    Combo1->addItems(rows);
    // No row is chosen after loading, and loading raises no click.
    Combo1->setCurrentIndex(-1);
}

void Form21::Load_Table(Engine_Make make) { Fill_List(Engine_Table(make)); }

void Form21::Load_AMC() { Load_Table(Engine_Make::AMC); }
void Form21::Load_Buick() { Load_Table(Engine_Make::Buick); }
void Form21::Load_Cadillac() { Load_Table(Engine_Make::Cadillac); }
void Form21::Load_Chevy_SB() { Load_Table(Engine_Make::Chevy_SB); }
void Form21::Load_Chevy_BB() { Load_Table(Engine_Make::Chevy_BB); }
void Form21::Load_Chevy_All() { Load_Table(Engine_Make::Chevy_All); }
void Form21::Load_Chrysler_SB() { Load_Table(Engine_Make::Chrysler_SB); }
void Form21::Load_Chrysler_BB() { Load_Table(Engine_Make::Chrysler_BB); }
void Form21::Load_Chrysler_All() { Load_Table(Engine_Make::Chrysler_All); }
void Form21::Load_Cummins() { Load_Table(Engine_Make::Cummins); }
void Form21::Load_Ford_SB() { Load_Table(Engine_Make::Ford_SB); }
void Form21::Load_Ford_BB() { Load_Table(Engine_Make::Ford_BB); }
void Form21::Load_Ford_All() { Load_Table(Engine_Make::Ford_All); }
void Form21::Load_Olds() { Load_Table(Engine_Make::Olds); }
void Form21::Load_Packard() { Load_Table(Engine_Make::Packard); }
void Form21::Load_Pontiac() { Load_Table(Engine_Make::Pontiac); }
void Form21::Load_Studebaker() { Load_Table(Engine_Make::Studebaker); }
void Form21::Load_BMW() { Load_Table(Engine_Make::BMW); }
void Form21::Load_Ferrari() { Load_Table(Engine_Make::Ferrari); }
void Form21::Load_Honda() { Load_Table(Engine_Make::Honda); }
void Form21::Load_Maserati() { Load_Table(Engine_Make::Maserati); }
void Form21::Load_Mazda() { Load_Table(Engine_Make::Mazda); }
void Form21::Load_Mercedes() { Load_Table(Engine_Make::Mercedes); }
void Form21::Load_Nissan() { Load_Table(Engine_Make::Nissan); }
void Form21::Load_Porsche() { Load_Table(Engine_Make::Porsche); }
void Form21::Load_Toyota() { Load_Table(Engine_Make::Toyota); }
void Form21::Load_VW() { Load_Table(Engine_Make::VW); }
void Form21::Load_For_Other() { Load_Table(Engine_Make::For_Other); }
void Form21::Load_Arctic_Cat() { Load_Table(Engine_Make::Arctic_Cat); }
void Form21::Load_BMWW() { Load_Table(Engine_Make::BMWW); }
void Form21::Load_Harley_Davidson() { Load_Table(Engine_Make::Harley_Davidson); }
void Form21::Load_Hondaa() { Load_Table(Engine_Make::Hondaa); }
void Form21::Load_Kawasaki() { Load_Table(Engine_Make::Kawasaki); }
void Form21::Load_Ski_Doo() { Load_Table(Engine_Make::Ski_Doo); }
void Form21::Load_Suzuki() { Load_Table(Engine_Make::Suzuki); }
void Form21::Load_Yamaha() { Load_Table(Engine_Make::Yamaha); }
void Form21::Load_Motor_Cyc() { Load_Table(Engine_Make::Motor_Cyc); }
void Form21::Load_AirCraft() { Load_Table(Engine_Make::AirCraft); }

void Form21::Load_User_BSR() {
    Combo1->Clear();
    Shared.File_Name = rt::App_File(QLatin1String(User_Engine_File_Name));
    const User_Engine_List list = Read_User_Engine_List(Shared.File_Name);
    // A list is taken whole: a file that cannot be read whole lists nothing.
    if (!list.loaded) {
        const QString message = QStringLiteral("User Bore Stroke Rod File can't be loaded!");
        rt::MsgBox(list.refusal.isEmpty() ? message : message + Shared.CR_LF + Shared.CR_LF + list.refusal,
                   rt::vbExclamation, Shared.App_Title);
        return;
    }
    Fill_List(list.rows);
}

// ------------------------------------------------------------------ choosing a row

void Form21::Combo1_Click() {
    Engine_Row_Text = Combo1->Text();
    Shared.Delimiter = QStringLiteral(" ");
    const Engine_Row row = Parse_Engine_Row(Engine_Row_Text);
    if (!row.has_bar) {  // section headers, blank rows: nothing to apply
        Engine_Row_Text.clear();
        return;
    }
    if (!row.ok()) {
        // A row of the user's list with a field that is no number fills nothing.
        rt::MsgBox(QStringLiteral("Row %1 of the engine list could not be read: its %2 is not a number.")
                           .arg(Combo1->ListIndex() + 1)
                           .arg(QLatin1String(Field_Names[row.bad_field])) +
                       Shared.CR_LF + Shared.CR_LF + files::Quoted(Engine_Row_Text),
                   rt::vbExclamation, Shared.App_Title);
        Engine_Row_Text.clear();
        return;
    }

    // The rows give inches; the displacement window in metric units works in millimetres.
    const double length_factor = Shared.Metric_Flag == 1 ? Millimetres_Per_Inch : 1.0;
    Form1& F = rt::the<Form1>();
    // Until its menu command has opened it, the window's boxes hold only their
    // sample texts, which "Engine Size" would read back over the shared values: they
    // take the shared values first, once, as that command gives them.
    if (!F.Boxes_Filled) F.Fill_From_Shared();
    double* const target[4] = {&Shared.Bore, &Shared.Stroke, &Shared.Rod_Length, &Shared.Number_of_Cylinders};
    rt::TextBox* const box[4] = {F.Text1, F.Text3, F.Text4, F.Text2};
    // In the order of the row: each value stored, then its box written. Fields a short
    // row lacks leave their values and boxes as they were.
    for (int k = 0; k < row.count; ++k) {
        // A value that becomes too large in millimetres is not taken: the value keeps
        // what it held, and its box shows that.
        rt::Set(*target[k], [&] { return k < 3 ? row.value[k] * length_factor : row.value[k]; });
        box[k]->Set_Text(Fmt_F5(*target[k]));
    }
    F.Command1_Click();
    Engine_Row_Text.clear();
}

void Form21::subend_Click() { Hide(); }

namespace {
// A pick from the list commits the engine it gives (bore, stroke, rod length and
// cylinders) and what the displacement window's "Engine Size" works out from
// them; any other figure that step read from a box stays as the program held it.
const Button_Results_Table Form21_Results(typeid(Form21),
                                          {{"Combo1", "",
                                            {&Shared.Bore, &Shared.Stroke, &Shared.Rod_Length,
                                             &Shared.Number_of_Cylinders}}});
}  // namespace
