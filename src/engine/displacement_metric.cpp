// The "Metric" box of the displacement window: it switches the program between
// US units (inch, cubic inch, ft/min, HP, ft/s) and metric units (mm, cc, m/min,
// kW, m/s) through the unit switch; the window lists its boxes and their kind of
// unit; the values convert once with the program's unit table.
#include <utility>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "engine/displacement_window.h"

void Form1::Attach_Units() {
    auto& S = Shared;
    units::Window_Units w;
    w.metric_box = Check1;
    w.boxes = {
        {Text1, &units::Length, &S.Bore},
        {Text3, &units::Length, &S.Stroke},
        {Text4, &units::Length, &S.Rod_Length},
        {Text17, &units::Length, &Rod_Length_2},
        {Text8, &units::Length, &S.Block_Deck_Height},
        {Text9, &units::Length, &S.Piston_Compression_Height},
        {Text10, &units::Length, &S.Deck_Clearance},
        {Text26, &units::Length, &S.Bore_Increase},
        {Text27, &units::Power, &S.Horse_Power},
        {Text28, &units::Power, &S.Horse_Power_Increase},
        {Text34, &units::Speed},  // bearing speed, ft/s and m/s
        {Text18, &units::Length},
        {Text19, &units::Length},
        {Text32, &units::Length, &S.Wrist_Pin_Offset},
        {Text20, &units::Length, &S.Port_Diameter},
        // The results the window's buttons compute convert with their values: the
        // switch converts the values once, and the boxes show them (a ratio has no
        // unit, so the switch leaves it as it is).
        {Text6, &units::Volume, &S.Cubic_Inches},
        {Text13, &units::Speed, &S.Average_Piston_Speed},
        {Text24, &units::Area, &S.Piston_Area},
        {Text48, &units::Length, &S.Piston_Travel},
        {Text33, &units::Length, &S.Journal_Diameter},
    };
    w.read_boxes = [this] { Read_Inputs(); };
    units::Attach(*this, std::move(w));
}

// The box follows the program's unit system: the switch converts only when the
// tick changes Metric_Flag.
void Form1::Check1_Click() { units::Metric_Box_Click(*this); }
