// The cam lift file generator: a lift/duration table or a built-in profile turned
// into a cam-lift file.
//
//   cam_generator_window.cpp    the build, loading, Quit, the step list, Metric,
//                               Asymmetrical, the tappet buttons and the table tools
//   cam_generator_buttons.cpp   the generating buttons and the writer's call
//   lift_generation.*           the computations (no widgets)
//   curve_fit.*                 the fitting numerics
//   lift_file_write.*           the cam-lift and S96 file layouts and Write_WorkString
#pragma once

#include <QObject>
#include <QString>
#include <QStringLiteral>
#include <array>
#include <vector>

#include "cam/lift_generation.h"
#include "runtime/form.h"

class Form33 : public rt::Form {
    Q_OBJECT
public:
    Form33();
    void Form_Load() override;
    // A close from the title bar only hides the window until the program exits.
    void Form_Unload(int& Cancel) override;

    // The lift/duration table.
    std::array<rt::TextBox*, 25> Text58{};  // lift; row 24 the maximum lift
    std::array<rt::TextBox*, 24> Text59{};  // duration
    std::array<rt::TextBox*, 25> Text60{};  // open; row 24 the maximum-lift position
    std::array<rt::TextBox*, 24> Text61{};  // close
    std::array<rt::TextBox*, 24> Text62{};  // cam report open
    std::array<rt::TextBox*, 24> Text63{};  // cam report close

    rt::TextBox* Text5 = nullptr;   // "Tappet / Bucket Diameter"
    rt::TextBox* Text1 = nullptr;   // "Max Velocity"
    rt::TextBox* Text20 = nullptr;  // ".000 Duration --->" of the closing side
    rt::TextBox* Text21 = nullptr;  // "M E Ratio"
    rt::ComboBox* Combo1 = nullptr;  // "Every x Degrees"
    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::CheckBox* Check2 = nullptr;  // "Asymmetrical"
    rt::CheckBox* Check3 = nullptr;  // "Output S96 File"
    std::array<rt::OptionButton*, 6> Option1{};  // lash-ramp style "V-1" .. "P-6"
    std::array<rt::OptionButton*, 3> Option2{};  // "Poly", "Spline", "Spline I"
    rt::Frame* Frame1 = nullptr;  // the lash-ramp styles
    rt::Frame* Frame2 = nullptr;  // "Data Generation Method"

    rt::CommandButton *Generate = nullptr, *Generate_OC = nullptr, *Gen_Curv = nullptr, *Gen_Curv2 = nullptr;
    // The built-in profiles, in the order of cam::Lift_Shapes.
    std::array<rt::CommandButton*, 17> Shape_Buttons{};
    rt::CommandButton *Command1 = nullptr, *Command11 = nullptr;
    rt::CommandButton *Command14 = nullptr, *Command21 = nullptr, *Command22 = nullptr;
    rt::CommandButton *Command8 = nullptr, *Command9 = nullptr, *Command24 = nullptr;
    rt::CommandButton *Command23 = nullptr, *Command25 = nullptr, *Command26 = nullptr;
    rt::CommandButton* subend = nullptr;
    rt::Label* Label7 = nullptr;  // the help line
    rt::Image* Image1 = nullptr;

    // The window's working values.
    QString Work_String;
    double Reverse_Step = -1.0;
    double Max_Lift = 0, Zero_Lift_Duration = 0, Open_Half_Duration = 0, Close_Half_Duration = 0;
    std::vector<double> Gen_Lift;  // the values of the last profile generated
    double Ramp_Order = 1;
    QString Ramp_Type = QStringLiteral("V-1");
    int16_t Curve_Output_Both = 0;

    void Combo1_Click();
    void Check1_Click();
    void Check2_Click();
    void Command9_Click();
    void Command24_Click();
    void Command8_Click();
    void Command23_Click();
    void Command25_Click();
    void Command26_Click();
    void Generate_Click();
    void Generate_OC_Click();
    void Gen_Curv_Click();
    void Gen_Curv2_Click();
    void Do_Gen_Curv();
    void Shape_Click(const cam::Lift_Shape& Shape);
    void Ramp_Type_Setup();
    void Command14_Click();
    void Command21_Click();
    void Command22_Click();
    void subend_Click();

    // The table's texts, and the table shown.
    cam::Lift_Table Table() const;
    void Show_Table(const cam::Lift_Table& T);

private:
    void Build();
    cam::Profile_Inputs Inputs() const;
    cam::Fit_Method Method() const;
    // Shows a run's messages and box texts, keeps its text and hands it to the writer.
    void Finish(const cam::Gen_Run& Run);
};
