// The nitrous window: its build, loading, Quit and the close from the title bar.
// The six calculation buttons are in nitrous_calculations.cpp.
#include "poweradders/nitrous_window.h"

#include <QColor>

#include "common/input_box.h"
#include "common/shared_values.h"
#include "poweradders/nitrous_jets.h"

namespace {

// Input boxes light yellow, results light red (locked, no Tab stop), boxes that
// are typed into and also filled by a calculation light green.
enum class Role { Input, Result, Both };

struct Box_Design {
    rt::TextBox* Form17::*member;
    const char* name;
    const char* caption;
    Key_Filter filter;
    const char* text;
    Role role;
    int column;  // 0 left, 1 middle, 2 right
};

using F = Key_Filter;
// In the order of the columns, top to bottom; rows line up across the columns.
const Box_Design Box_Designs[] = {
    {&Form17::Text6, "Text6", "Specific Gravity of Gas", F::Decimal, "0.740", Role::Input, 0},
    {&Form17::Text5, "Text5", "Number of Cylinders", F::Digits, "8", Role::Input, 0},
    {&Form17::Text11, "Text11", "Timing Retard Degrees", F::None, "0.0", Role::Result, 0},
    {&Form17::Text18, "Text18", "Horse Power", F::Decimal, "0.0", Role::Both, 0},
    {&Form17::Text7, "Text7", "Number of Fuel Jets", F::Digits, "8", Role::Input, 0},
    {&Form17::Text9, "Text9", "Number of Fuel Jets", F::Digits, "2", Role::Input, 0},
    {&Form17::Text1, "Text1", "Fuel Pressure", F::Decimal, "6.0", Role::Both, 1},
    {&Form17::Text2, "Text2", "Nitrous Pressure", F::Decimal, "950", Role::Input, 1},
    {&Form17::Text3, "Text3", "Nitrous Jet Size", F::Decimal, "0.024", Role::Input, 1},
    {&Form17::Text4, "Text4", "Number of NO Jets", F::Digits, "8", Role::Input, 1},
    {&Form17::Text16, "Text16", "Plug Heat Range Colder", F::None, "0.0", Role::Result, 1},
    {&Form17::Text19, "Text19", "Fuel (Gas) Jet Size", F::Decimal, "0.0", Role::Both, 1},
    {&Form17::Text8, "Text8", "Flow / Fuel Jet Size", F::None, "0.0", Role::Result, 1},
    {&Form17::Text10, "Text10", "Fuel (Gas) Jet Size", F::Decimal, "0.048", Role::Input, 1},
    {&Form17::Text20, "Text20", "Methanol Jet Size", F::None, "0.0", Role::Result, 2},
    {&Form17::Text21, "Text21", "Ethanol Jet Size", F::None, "0.0", Role::Result, 2},
    {&Form17::Text12, "Text12", "Specific Gravity of Methanol", F::Decimal, "0.790", Role::Input, 2},
    {&Form17::Text13, "Text13", "Specific Gravity of Ethanol", F::Decimal, "0.790", Role::Input, 2},
    {&Form17::Text14, "Text14", "E85 Jet Size", F::None, "0.0", Role::Result, 2},
    {&Form17::Text15, "Text15", "Specific Gravity of E85", F::Decimal, "0.780", Role::Input, 2},
};

// The fixed texts of the window (the first elements of the Label1 array).
const char* const Note_Fuel_Pressure =
    "By changing Fuel Pressure this will work for both a Carb (low pressure) and EFI (high pressure) setup.";
const char* const Warning_Texts[5] = {
    "Warning",
    "Always read and follow the instructions that came with your nitrous kit.",
    "This is a starting point and final tuning has to be done using an oxygen sensor, or EGT exhaust gas temperature "
    "or reading your spark plugs.",
    "It is up to the user to ensure that no damage will result from as a result of following these instructions.",
    "Baseline calculations at 950 psi bottle pressure and fuel specific gravity of .740 and pressure at 6 psi.",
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

void Colour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

}  // namespace

Form17::Form17() : rt::Form("Form17", "Nitrous Jet Size / HP") {
    Screenshot_Name = QStringLiteral("Nitrous");
    Build();
}

void Form17::Build() {
    rt::Grid_Builder& body = this->body();
    rt::Grid_Builder frame = body.frame("Frame1", QString(), &Frame1);
    int label_index = 0;
    auto fixed_text = [&](rt::Grid_Builder& g, const char* text, bool bold) {
        rt::Label* l = g.label("Label1", QString::fromLatin1(text));
        l->Index = label_index++;
        l->setWordWrap(true);
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
    };

    int column = 0;
    fixed_text(frame, Note_Fuel_Pressure, false);
    for (const Box_Design& d : Box_Designs) {
        while (d.column > column) {
            frame.next_column();
            ++column;
            if (column == 2)
                for (int i = 0; i < 5; ++i) fixed_text(frame, Warning_Texts[i], i == 0);
        }
        if (d.member == &Form17::Text9) fixed_text(frame, "Stage II", true);
        rt::Label* caption = nullptr;
        rt::TextBox* box = frame.box("Label1", QString::fromLatin1(d.caption), QString::fromLatin1(d.name),
                                     QString::fromLatin1(d.text), &caption);
        caption->Index = label_index++;
        box->setAlignment(Qt::AlignCenter);
        if (d.filter != Key_Filter::None) Wire_Input(box, d.filter);
        switch (d.role) {
        case Role::Input: Colour(box, QColor(255, 255, 192)); break;
        case Role::Both: Colour(box, QColor(192, 255, 192)); break;
        case Role::Result:
            Colour(box, QColor(255, 192, 192));
            box->Set_Locked(true);
            box->setFocusPolicy(Qt::ClickFocus);
            break;
        }
        this->*d.member = box;
    }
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
        Option1[i]->Index = int(i);
        if (const char* text = Option_Descriptions[i]) {
            const QString description = QString::fromLatin1(text);
            Option1[i]->setProperty("Description", description);
        }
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
    Help_Box = Label7;
    Label7->hide();

    // Tab order of the inputs, then the first three buttons; the rest follow.
    QWidget* order[] = {Text1, Text2, Text3, Text4, Text6, Text5, Text7, Text19, Command1, Command2, Command6,
                        Text9, Text10, Text12, Text13, Text15, Command3, Command4, Command5, subend};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void Form17::Form_Load() { Centre(); }

void Form17::subend_Click() { Hide(); }

void Form17::Form_Unload(int& Cancel) {
    if (Shared.Program_Exiting == 0) Cancel = 1;
    subend_Click();
}
