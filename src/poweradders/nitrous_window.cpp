// The nitrous window: its build, loading, Quit and the close from the title bar.
// The six calculation buttons are in nitrous_calculations.cpp.
#include "poweradders/nitrous_window.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <utility>
#include <vector>

#include "common/box_table.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/start_figures.h"
#include "common/unit_switch.h"
#include "poweradders/nitrous_jets.h"

namespace {

// Input boxes light yellow, results light red (locked, no Tab stop), the boxes
// that are typed into and also filled by a calculation light green.
using F = Key_Filter;
using C = Box_Colour;
using D = Result_Domain;
constexpr C Typed = C::Optional, Both = C::Input, Result = C::Result;

// The boxes by column (left, middle, right), top to bottom, with their place in
// the tab order and the figures a box that a button writes can show (every
// pressure, gravity and typed jet above 0; the power and the fuel jets of the
// nitrous 0 or more, for a bottle pressure of 0 gives no flow; the advice boxes
// show a range of two figures, written only for a number of cylinders above 0);
// rows line up across the columns.
const Box_Design<Form17> Left_Boxes[] = {
    {&Form17::Text6, "Text6", "Specific Gravity of Gas", F::Decimal, "0.740", Typed, 4, D::Above_Zero},
    {&Form17::Text5, "Text5", "Number of Cylinders", F::Digits, "8", Typed, 5},
    {&Form17::Text11, "Text11", "Timing Retard Degrees", F::None, "0.0", Result, -1, D::Any},
    {&Form17::Text18, "Text18", "Horse Power", F::Decimal, "0.0", Both, -1, D::Zero_Or_Above},
    {&Form17::Text7, "Text7", "Number of Fuel Jets", F::Digits, "8", Typed, 6},
    {&Form17::Text9, "Text9", "Number of Fuel Jets", F::Digits, "2", Typed, 11},
};
const Box_Design<Form17> Middle_Boxes[] = {
    {&Form17::Text1, "Text1", "Fuel Pressure", F::Decimal, "6.0", Both, 0, D::Above_Zero},
    {&Form17::Text2, "Text2", "Nitrous Pressure", F::Decimal, "950", Typed, 1, D::Zero_Or_Above},
    {&Form17::Text3, "Text3", "Nitrous Jet Size", F::Decimal, "0.024", Typed, 2, D::Above_Zero},
    {&Form17::Text4, "Text4", "Number of NO Jets", F::Digits, "8", Typed, 3},
    {&Form17::Text16, "Text16", "Plug Heat Range Colder", F::None, "0.0", Result, -1, D::Any},
    {&Form17::Text19, "Text19", "Fuel (Gas) Jet Size", F::Decimal, "0.0", Both, 7, D::Zero_Or_Above},
    {&Form17::Text8, "Text8", "Flow / Fuel Jet Size", F::None, "0.0", Result, -1, D::Above_Zero},
    {&Form17::Text10, "Text10", "Fuel (Gas) Jet Size", F::Decimal, "0.048", Typed, 12},
};
const Box_Design<Form17> Right_Boxes[] = {
    {&Form17::Text20, "Text20", "Methanol Jet Size", F::None, "0.0", Result, -1, D::Zero_Or_Above},
    {&Form17::Text21, "Text21", "Ethanol Jet Size", F::None, "0.0", Result, -1, D::Zero_Or_Above},
    {&Form17::Text12, "Text12", "Specific Gravity of Methanol", F::Decimal, "0.790", Typed, 13, D::Above_Zero},
    {&Form17::Text13, "Text13", "Specific Gravity of Ethanol", F::Decimal, "0.790", Typed, 14, D::Above_Zero},
    {&Form17::Text14, "Text14", "E85 Jet Size", F::None, "0.0", Result, -1, D::Zero_Or_Above},
    {&Form17::Text15, "Text15", "Specific Gravity of E85", F::Decimal, "0.780", Typed, 15, D::Above_Zero},
};

// The formats of the boxes bound to values: the figure each box's own button
// writes (the window's boxes stay in US units whatever the switch); the inputs
// no button writes show the opening fill's and the reader's figure.
const Box_Formats nitrous_box_formats(typeid(Form17), {
    {"Text1", Fmt_F4},     // Fuel Pressure: "Fuel Pressure"
    {"Text2", Fmt_Value},  // Nitrous Pressure
    {"Text3", Fmt_Max8},   // Nitrous Jet Size: "Nitrous Jet Size"
    {"Text4", Fmt_F0},     // Number of NO Jets
    {"Text5", Fmt_F0},     // Number of Cylinders
    {"Text6", Fmt_Max8},   // Specific Gravity of Gas
    {"Text12", Fmt_Max8},  // Specific Gravity of Methanol
    {"Text13", Fmt_Max8},  // Specific Gravity of Ethanol
    {"Text15", Fmt_Max8},  // Specific Gravity of E85
    {"Text19", Fmt_Max8},  // Fuel (Gas) Jet Size: "Fuel Jet Size/NO HP"
    {"Text7", Fmt_F0},     // Number of Fuel Jets
    {"Text10", Fmt_Value}, // Fuel (Gas) Jet Size, stage II
    {"Text9", Fmt_F0},     // Number of Fuel Jets, stage II
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form17_button_results(typeid(Form17), {
    {"Command1", "Text11 Text14 Text16 Text18 Text19 Text20 Text21"},
    {"Command2", "Text8"},
    {"Command3", "Text8"},
    {"Command4", "Text14 Text20 Text21"},
    {"Command5", "Text1"},
    {"Command6", "Text3 Text11 Text14 Text16 Text19 Text20 Text21"},
});

// The fixed texts of the window (the first elements of the Label1 array).
const char* const Note_Fuel_Pressure =
    "By changing Fuel Pressure this will work for both a Carb (low pressure) and EFI (high pressure) setup.";
const char* const Warning_Texts[5] = {
    "Warning",
    "Always read and follow the instructions that came with your nitrous kit.",
    ("This is a starting point and final tuning has to be done using an oxygen sensor, or EGT exhaust gas temperature "
     "or reading your spark plugs."),
    "It is up to the user to ensure that no damage will result from as a result of following these instructions.",
    "Baseline calculations at 950 psi bottle pressure and fuel specific gravity of .740 and pressure at 6 psi.",
};

// A fixed text that wraps within its column. It asks for the column's width (its
// widest caption beside its widest box) and the height its own font and text
// need at that width, so the window can never be made so small that it loses a
// line; a wider column needs no more lines.
class Note : public rt::Label {
public:
    Note(const QString& text, QWidget* parent, const QGridLayout* grid, int column)
        : rt::Label(QStringLiteral("Label1"), text, parent), grid_(grid), column_(column) {
        setWordWrap(true);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    QSize minimumSizeHint() const override { return Size_At(Column_Width()); }
    QSize sizeHint() const override { return Size_At(Column_Width()); }

private:
    QSize Size_At(int width) const { return {width, heightForWidth(width)}; }
    // The width the caption and box pairs of the column ask for.
    int Column_Width() const {
        int caption = 0, box = 0;
        for (int r = 0; r < grid_->rowCount(); ++r) {
            if (const QLayoutItem* it = grid_->itemAtPosition(r, column_); it && it->widget() && !Spans(it))
                if (auto* l = qobject_cast<const QLabel*>(it->widget()); l && !l->wordWrap())
                    caption = std::max(caption, l->sizeHint().width());
            if (const QLayoutItem* it = grid_->itemAtPosition(r, column_ + 1); it && it->widget() && !Spans(it))
                box = std::max(box, it->widget()->sizeHint().width());
        }
        // Never narrower than a few words of its own font.
        return std::max(caption + std::max(0, grid_->horizontalSpacing()) + box,
                        fontMetrics().averageCharWidth() * 16);
    }
    bool Spans(const QLayoutItem* it) const {
        int row = 0, col = 0, rows = 0, cols = 0;
        grid_->getItemPosition(grid_->indexOf(it), &row, &col, &rows, &cols);
        return cols > 1;
    }
    const QGridLayout* grid_;
    int column_;
};

const char* const Option_Descriptions[6] = {
    "This will calculate values that are the same as most web calculator.",
    "This will calculate values that are like many NOS Fogger systems also Nitrous Express (NX) plate, Speedtech "
    "plate, Nitrous Pro-Flow plate and a good number of Edelbrock Dual Stage Plate kits.",
    "This will calculate values that are like many Nitrous-Oxide Systems (NOS) Cheater systems.",
    "This will calculate values that are like some Cheater systems, Nitrous Works plate and ZEX plate.",
    "This will calculate values that are Leaner than the others methods -- be VERY VERY careful about running these "
    "setups.",
    nullptr,  // "Base K-Y 5.5" has no description: the help line keeps its text
};

}  // namespace

Form17::Form17() : rt::Form("Form17", "Nitrous Jet Size / HP") {
    Screenshot_Name = QStringLiteral("Nitrous");
    Build();
    // Its boxes hold US units whatever the program's switch.
    units::Keep_US_Units(*this);
}

void Form17::Build() {
    rt::Grid_Builder& body = this->body();
    rt::Grid_Builder frame = body.frame("Frame1", QString(), &Frame1);
    // The fixed texts are elements of the caption array after the boxes' captions.
    int note_index = 100;
    int column = 0;  // the first grid column of the flow column
    auto note = [&](const char* text, bool bold) {
        auto* l = new Note(QString::fromLatin1(text), frame.host(), frame.grid(), column);
        frame.place(l);
        rt::Set_Index(l, note_index++);
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
    };
    auto boxes = [&](const auto& table) {
        for (const Box_Design<Form17>& d : table) {
            if (d.member == &Form17::Text9) note("Stage II", true);
            Build_Box(*this, frame, d)->setAlignment(Qt::AlignCenter);
        }
    };
    note(Note_Fuel_Pressure, false);
    boxes(Left_Boxes);
    frame.next_column();
    boxes(Middle_Boxes);
    frame.next_column();
    column = 4;
    for (int i = 0; i < 5; ++i) note(Warning_Texts[i], i == 0);
    boxes(Right_Boxes);
    // "Horse Power" is typed into but is no Tab stop.
    Text18->setFocusPolicy(Qt::ClickFocus);

    Command1 = body.button("Command1", "&Fuel Jet Size/NO HP",
                           "Calculate Horse Power, Timing Retard in Degrees, Plug Heat Range Change, and Fuel Jet Size "
                           "using Fuel Pressure, Nitrous Pressure, Nitrous Jet Size, and Number of Nitrous Jets used." +
                               Shared.CR_LF +
                               "NOTE: Number of Cylinders is ONLY used in Calculating Timing Retard in Degrees and Plug "
                               "Heat Range Change.",
                           [this] { Command1_Click(); });
    auto* options = new QWidget(body.host());
    auto* options_grid = new QGridLayout(options);
    options_grid->setContentsMargins(0, 0, 0, 0);
    rt::Grid_Builder option_row(options, options_grid);
    for (size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = option_row.option("Option1", QString::fromLatin1(nitrous::Methods[i].Caption));
        rt::Set_Index(Option1[i], int(i));
        if (const char* text = Option_Descriptions[i]) Option1[i]->Description = QString::fromLatin1(text);
        option_row.next_column();
    }
    Option1[0]->Set_Value(true);
    body.place(options);

    auto* row = new QWidget(body.host());
    auto* row_grid = new QGridLayout(row);
    row_grid->setContentsMargins(0, 0, 0, 0);
    rt::Grid_Builder buttons(row, row_grid);
    auto row_button = [&](const char* name, const char* caption, const QString& description, rt::Event click) {
        rt::CommandButton* b = buttons.button(name, caption, description, std::move(click));
        buttons.next_column();
        return b;
    };
    Command2 = row_button("Command2", "Flow / Fuel Jet Size ",
                          "Calculate Flow / Fuel Jet Size need to simulate the pressure at your Jets / Nozzles, using "
                          "Fuel (Gas) Jet Size and Number of Fuels Jets.",
                          [this] { Command2_Click(); });
    Command3 = row_button("Command3", "Flow Jet Size 2 Stages",
                          "Calculate Flow / Fuel Jet Size need to simulate the pressure at your Jets / Nozzles for TWO "
                          "Stages, using Fuel (Gas) Jet Size and Number of Fuels Jets, Plus 'Stage II' Fuel (Gas) Jet "
                          "Size and Number of Fuels Jets.",
                          [this] { Command3_Click(); });
    Command4 = row_button("Command4", "Convert Gas Jet Size",
                          "Convert Gas Jet Size using Specific Gravity of Gas, Specific Gravity of E85, Specific Gravity "
                          "of Ethanol, and Specific Gravity of Methanol giving E85, Ethanol, and Methanol Fuel Jet Sizes.",
                          [this] { Command4_Click(); });
    Command5 = row_button("Command5", "Fuel Pressure",
                          "Calculate Fuel Pressure using Fuel Jet Size, Nitrous Pressure, Nitrous Jet Size.",
                          [this] { Command5_Click(); });
    Command6 = row_button("Command6", "Nitrous Jet Size",
                          "Calculate Nitrous Jet Size, Timing Retard in Degrees, Plug Heat Range Change, and Fuel Jet "
                          "Size using Fuel Pressure, Nitrous Pressure, Nitrous HP, and Number of Nitrous Jets used." +
                              Shared.CR_LF +
                              "NOTE: Number of Cylinders is ONLY used in Calculating Timing Retard in Degrees and Plug "
                              "Heat Range Change.",
                          [this] { Command6_Click(); });
    Image1 = buttons.image("Image1");
    buttons.next_column();
    subend = row_button("subend", "&Quit", QString(), [this] { subend_Click(); });
    body.place(row);

    Label7 = body.label("Label7");
    Set_Help_Line(Label7);
    Label7->hide();

    Hide_Help_Over(this);
    Hide_Help_Over(options);
    Title_Bar_Rule = Close_Rule::Hide;

    // Tab order of the inputs, then the first three buttons; the rest follow.
    std::vector<Tab_Stop> others = {{Command1, 8}, {Command2, 9}, {Command6, 10}, {Command3, 16},
                                    {Command4, 17}, {Command5, 18}, {subend, 19}};
    auto add = [&](const auto& table) {
        for (const Box_Design<Form17>& d : table)
            if (d.tab >= 0) others.push_back({this->*d.member, d.tab});
    };
    add(Middle_Boxes);
    add(Right_Boxes);
    Apply_Tab_Order(*this, Left_Boxes, std::move(others));
}

void Form17::Form_Load() { Standard_Load(Image1); }

void Form17::subend_Click() { Quit(); }

void Form17::Form_Unload(int& Cancel) {
    if (Shared.Program_Exiting == 0) Cancel = 1;
    subend_Click();
}

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form17_Start_Figures({
    {&Shared.Fuel_Pressure, 6.0},  // Text1
    {&Shared.Nitrous_Pressure, 950.0},  // Text2
    {&Shared.Nitrous_Jet_Size, 0.024},  // Text3
    {&Shared.Number_Nitrous_Jets, 8.0},  // Text4
    {&Shared.Specific_Gravity_Gas, 0.74},  // Text6
    {&Shared.Number_Fuel_Jets, 8.0},  // Text7
    {&Shared.Number_Fuel_Jets_S2, 2.0},  // Text9
    {&Shared.Fuel_Jet_Size_S2, 0.048},  // Text10
    {&Shared.Specific_Gravity_Methanol, 0.79},  // Text12
    {&Shared.Specific_Gravity_Ethanol, 0.79},  // Text13
    {&Shared.Specific_Gravity_E85, 0.78},  // Text15
    {&Shared.Fuel_Jet_Size, 0.0},  // Text19
});
}  // namespace
