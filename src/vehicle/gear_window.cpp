#include "vehicle/gear_window.h"

#include "common/input_box.h"
#include "common/report_box.h"
#include "common/shared_values.h"

Form5::Form5() : rt::Form("Form5", "Gear / Tire / Speed Information Calculator") {
    Screenshot_Name = QStringLiteral("Gear");
    auto details = body().frame("Frame1", "Rear / Tire Details");
    Text1 = details.box("Label1", "MPH", "Text1", "42.50");
    Text17 = details.box("Label1", "RPM", "Text17", "6500");
    Text19 = details.box("Label1", "Peak Torque RPM", "Text19", "5900");
    Text20 = details.box("Label1", "Horsepower", "Text20", "1295");
    Text21 = details.box("Label1", "Tire Diameter", "Text21", "28.4");
    Text73 = details.box("Label1", "Tire Radius", "Text73", "14.2");
    Text33 = details.box("Label1", "Skid Pad G's Lateral Acell", "Text33", "3.25000");
    Text33->Set_Locked(true);
    for (rt::TextBox* b : {Text1, Text20, Text21, Text73}) Wire_Input(b, Key_Filter::Decimal);
    Wire_Input(Text17, Key_Filter::Digits);
    Wire_Input(Text19, Key_Filter::Digits);

    auto final_drive = details.frame("Frame7", "Final Drive");
    Text18 = final_drive.box("Label1", "Rear Gear Ratio", "Text18", "4.10");
    Wire_Input(Text18, Key_Filter::Decimal);

    details.next_column();
    auto shift = details.frame("Frame4", "Shift - RPM - After");
    const char* pairs[] = {"1 - 2", "2 - 3", "3 - 4", "4 - 5", "5 - 6", "6 - 7", "7 - 8", "8 - 9", "9 - 10"};
    for (int i = 0; i < 9; ++i) {
        shift.label("Label1", pairs[i]);
        Label2[size_t(50 + i)] = shift.label("Label2", "5777");
    }
    auto speed = details.frame("Frame3", "MPH in Gear", &Frame3);
    const char* gears[] = {"1st Gear", "2nd Gear", "3rd Gear", "4th Gear", "5th Gear",
                           "6th Gear", "7th Gear", "8th Gear", "9th Gear", "10th Gear"};
    for (int i = 0; i < 10; ++i) {
        speed.label("Label1", gears[i]);
        Label2[size_t(30 + i)] = speed.label("Label2", QString::number(13.25 + 10 * i, 'f', 2));
    }

    details.next_column();
    auto trans = details.frame("Frame2", "Trans Ratio");
    const char* ratios[] = {"3.25", "2.25", "1.25", "1.00", "0.87", "0.0", "0.0", "0.0", "0.0", "0.0"};
    for (int i = 0; i < 10; ++i) {
        Text2[size_t(i)] = trans.box("Text2", ratios[i]);
        rt::Set_Index(Text2[size_t(i)], i);
        Wire_Input(Text2[size_t(i)], Key_Filter::Decimal);
    }
    auto overall = details.frame("Frame5", "Overall Ratio");
    const char* overall_ratios[] = {"14.7", "12.6", "10.5", "8.4", "6.3", "4.2", "2.1", "1.5", "1.2", "1.0"};
    for (int i = 0; i < 10; ++i) Label2[size_t(13 + i)] = overall.label("Label2", overall_ratios[i]);
    auto primary = details.frame("Frame6", "Primary Drive");
    Text62 = primary.box("Label1", "Primary Gear Ratio", "Text62", "2.00");
    Text62->Set_Locked(true);

    for (size_t i = 0; i < Label2.size(); ++i)
        if (Label2[i]) rt::Set_Index(Label2[i], int(i));

    Check2 = body().check("Check2", "Primary Drive");
    Check1 = body().check("Check1", "Metric", [this] { Check1_Click(); });
    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });
    Text58 = body().area("Text58", 20);
    Wire_Report_Box(Text58, {.Form_Name = QStringLiteral("Form5"), .Print_Text_Key = false, .Empty_Report = false});
}

void Form5::Form_Load() { Centre(); }

// The window's own conversion comes with its calculations; the switch already
// keeps the program's unit system in step with its tick.
void Form5::Check1_Click() { Shared.Metric_Flag = Check1->Value() == 1 ? 1 : 0; }

void Form5::subend_Click() {
    if (Check1->Value() != 0) Check1->Set_Value(0);
    Hide();
}

void Form5::Title_Bar_Close() {
    if (Check1->Value() != 0) Check1->Set_Value(0);
    rt::Form::Title_Bar_Close();
}
