// The two-stroke exhaust window: expansion-chamber lengths and diameters from
// the engine's details. It works in millimetres, cc, kW and bar whatever the
// program's unit system; the shared engine values it writes follow that system.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>

#include "runtime/form.h"
#include "twostroke/expansion_chamber.h"

class Form11 : public rt::Form {
    Q_OBJECT
public:
    Form11();
    void Form_Load() override;

    // ---- frame "Engine Details - Metric": inputs
    rt::TextBox *Text1 = nullptr, *Text11 = nullptr, *Text5 = nullptr, *Text6 = nullptr, *Text2 = nullptr,
                *Text3 = nullptr, *Text4 = nullptr, *Text15 = nullptr, *Text7 = nullptr, *Text36 = nullptr,
                *Text14 = nullptr, *Text26 = nullptr, *Text28 = nullptr, *Text29 = nullptr, *Text32 = nullptr,
                *Text33 = nullptr, *Text30 = nullptr, *Text31 = nullptr, *Text34 = nullptr, *Text35 = nullptr;
    // ---- results of the engine details: BMEP, horsepower, cylinder size
    rt::TextBox *Text9 = nullptr, *Text12 = nullptr, *Text10 = nullptr;

    // ---- results column: section lengths, tuned length, inside diameters
    rt::Label *Label85 = nullptr, *Label86 = nullptr, *Label87 = nullptr, *Label88 = nullptr, *Label89 = nullptr;
    rt::Label *Label90 = nullptr, *Label91 = nullptr, *Label82 = nullptr;
    rt::Label *Label92 = nullptr, *Label93 = nullptr, *Label94 = nullptr, *Label95 = nullptr, *Label97 = nullptr;

    rt::Frame *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr;
    rt::CommandButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
    rt::CommandButton* subend = nullptr;
    rt::CheckBox* Check3 = nullptr;  // "Calc Speed of Sound"
    rt::CheckBox* Check1 = nullptr;  // "Calc Exh Temp"
    rt::Image* Image1 = nullptr;

    // D0: the diameter of a circle with the exhaust port's area (mm).
    double Equivalent_Port_Diameter = 0;
    // LT: the tuned length (mm).
    double Tuned_Length = 0;
    // The section lengths and diameters of the last design.
    twostroke::Chamber Design;

    // False when the boxes give no tuned length or port diameter to design from
    // (said once for the press; the dimension rows are then empty).
    bool Read_Engine_Details();
    void Empty_Dimensions();
    void Show_Dimensions(int Diameters = 4);
    // The lengths of both single-stage designs; Chamber says what to change when
    // they cannot be worked out.
    void Single_Stage_Lengths(const QString& Chamber);

    void Command1_Click();  // "&2 Stage"
    void Command2_Click();  // "&3 Stage"
    void Command3_Click();  // "&Single"
    void Command4_Click();  // "&One"
    void Check1_Click();
    void Check3_Click();
    void subend_Click();

private:
    // Reads a box of the frame into Value, or refuses the press naming the box.
    bool Read_Box(const rt::TextBox* Box, double& Value);
    // A design starts with none of its figures worked out.
    void Begin_Design();
    bool Design_Worked_Out(size_t Last_Length, size_t Last_Diameter) const;
    // Enables or disables a results row with its caption (element of Label1).
    void Enable_Row(rt::Label* value, int caption_element, bool enabled);
    void Show_Diameter(rt::Label* row, double d);
    void Show_Length(rt::Label* row, double v);
};
