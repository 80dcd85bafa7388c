#include "vehicle/chassis_window.h"

#include "common/input_box.h"

Form6::Form6() : rt::Form("Form6", "Corner Weights - Percentages / Weight Distribution / Ballast") {
    Screenshot_Name = QStringLiteral("Chassis");
    auto corners = body().frame("Frame1", QString(), &Frame1);
    Text32 = corners.box("Label1", "Total Vehicle Weight", "Text32", "3400.0");
    Wire_Input(Text32, Key_Filter::Decimal);
    auto cg = body().frame("Frame4", "CG", &Frame4);
    Text49 = cg.box("Label1", "Skid Pad G's Lateral Accel", "Text49", "1.2");
    Wire_Input(Text49, Key_Filter::Signed_Decimal);
    Frame4->hide();

    Command1 = body().button("Command1", "&Corner Weights and Percentages", QString(), [this] { Command1_Click(); });
    Command8 = body().button("Command8", "&CG / Roll Over Angles / Weight Transfer", QString(),
                             [this] { Command8_Click(); });
    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });
}

void Form6::Form_Load() { Centre(); }

void Form6::Command1_Click() {
    Frame4->hide();
    Frame1->show();
}

void Form6::Command8_Click() {
    Frame1->hide();
    Frame4->show();
}

void Form6::subend_Click() { Hide(); }
