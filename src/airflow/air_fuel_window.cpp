#include "airflow/air_fuel_window.h"

#include "common/input_box.h"
#include "common/report_box.h"

Form4::Form4() : rt::Form("Form4", "Air / Fuel / Exhaust Calculator") {
    Screenshot_Name = QStringLiteral("AirFuel");
    auto main = body().frame("Frame1", "Air Fuel Flow Details");
    Text1 = main.box("Label1", "Engine Size", "Text1", "327");
    Text2 = main.box("Label1", "RPM", "Text2", "6500");
    Text3 = main.box("Label1", "Horsepower", "Text3", "1295");
    Text4 = main.box("Label1", "Blower Pressure", "Text4", "7.5");
    Text84 = main.box("Label1", "Comp Ratio", "Text84", "12.5");
    Text11 = main.box("Label1", "Volumetric Efficiency", "Text11", ".85");
    Text29 = main.box("Label1", "Number of Cylinders", "Text29", "8");
    Text33 = main.box("Label1", "Port Diam", "Text33", "2.25");
    Text32 = main.box("Label1", "Peak Torque RPM", "Text32", "5900");
    for (rt::TextBox* b : {Text1, Text3, Text4, Text11, Text33}) Wire_Input(b, Key_Filter::Decimal);
    for (rt::TextBox* b : {Text2, Text29, Text32}) Wire_Input(b, Key_Filter::Digits);
    Wire_Input(Text84, Key_Filter::Decimal, Leave_Check::Not_Zero);

    auto mach = body().frame("Frame7", "Valve Mach Sizing / Helmholtz Tuning", &Frame7);
    Text52 = mach.box("Label1", "Bore", "Text52", "4.0");
    Text53 = mach.box("Label1", "Stroke", "Text53", "20.23994");
    auto cam = body().frame("Frame12", "Valve - Cam Details", &Frame12);
    Text64 = cam.box("Label1", "Bore", "Text64", "4.0");
    Text65 = cam.box("Label1", "Stroke", "Text65", "3.25");
    Text66 = cam.box("Label1", "RPM", "Text66", "6500");
    Text57 = cam.box("Label1", "Rod Lenght", "Text57", "5.7");
    auto mass = body().frame("Frame13", "Mass Air Flow", &Frame13);
    Text71 = mass.box("Label1", "Inlet Temperature", "Text71", "104.0");
    Text79 = mass.box("Label1", "Barometric Pressure", "Text79", "29.53");
    auto port = body().frame("Frame9", "Port Time Area", &Frame9);
    Text72 = port.box("Label1", "Intake Rocker Arm Ratio", "Text72", "1.50");
    Text73 = port.box("Label1", "Intake Lash", "Text73", "0.024");
    Text75 = port.box("Label1", "Exhaust Rocker Arm Ratio", "Text75", "1.50");
    Text76 = port.box("Label1", "Exhaust Lash", "Text76", "0.030");
    Check1[4] = port.check("Check1", "Metric");
    rt::Set_Index(Check1[4], 4);
    for (rt::TextBox* b : {Text52, Text53, Text64, Text65, Text57, Text71, Text79, Text72, Text75})
        Wire_Input(b, Key_Filter::Decimal, Leave_Check::Not_Zero);
    Wire_Input(Text66, Key_Filter::Digits, Leave_Check::Not_Zero);
    Wire_Input(Text73, Key_Filter::Decimal, Leave_Check::Blank);
    Wire_Input(Text76, Key_Filter::Decimal, Leave_Check::Blank);
    for (rt::Frame* f : {Frame7, Frame12, Frame13, Frame9}) f->hide();

    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });
    Text78 = body().area("Text78", 20);
    Wire_Report_Box(Text78, {.Form_Name = QStringLiteral("Form4"), .Font_Size = [this] { return Print_Font_Size; }});
}

void Form4::Form_Load() {
    Centre();
    Print_Font_Size = 10;
}

void Form4::subend_Click() { Hide(); }
