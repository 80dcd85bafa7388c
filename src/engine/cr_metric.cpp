// The compression-ratio window's "Metric" box: it switches the program's unit
// system through the unit switch. The window lists its lengths (inch and mm) and
// powers (HP and kW); volumes in cc stay as they are.
#include <utility>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "engine/compression_ratio_window.h"

using namespace cr;

void Form1CR::Attach_Units() {
    auto& S = Shared;
    units::Window_Units w;
    w.metric_box = Check1;
    w.boxes = {
        {Text1, &units::Length, &S.Bore},
        {Text3, &units::Length, &S.Stroke},
        {Text10, &units::Length, &S.Deck_Clearance},
        {Text14, &units::Length, &S.Head_Gasket},
        {Text18, &units::Length, &S.Head_Gasket_Bore},
        {Text19, &units::Length, &S.Depth_First_Ring},
        {Text20, &units::Length, &S.Top_Land_Diameter},
        {Text22, &units::Length, &S.Piston_Depth},
        {Text27, &units::Power, &S.Horse_Power},
        {Text28, &units::Power, &S.Horse_Power_Increase},
        {Text2, &units::Length},  // quench: the box's own figure; the next calculation recomputes it
        {Text6, &units::Length, &S.Dish_Depth},
        {Text5, &units::Length, &S.Dish_Bore},
        {Text8, &units::Length, &S.Dish_Radius},
        {Text4, &units::Volume},  // the swept volume: cubic inches or cc
    };
    w.read_boxes = [this] { Read_Inputs(); };
    units::Attach(*this, std::move(w));
}

void Form1CR::Check1_Click() { units::Metric_Box_Click(*this); }

