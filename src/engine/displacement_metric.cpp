// The "Metric" box of the displacement window: it switches the program between
// US units (inch, cubic inch, ft/min, HP, ft/s) and metric units (mm, cc, m/min,
// kW, m/s) through the unit switch; the window lists its boxes and their kind of
// unit, and converts the boxes recomputed from the converted values itself.
#include <utility>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "engine/displacement_window.h"
#include "engine/engine_geometry.h"

using rt::Set;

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
        // In the window whose box was ticked these are computed again from the
        // converted values (Convert_Units), which sets their values too; elsewhere
        // they show their converted value.
        {.box = Text6, .kind = &units::Volume, .value = &S.Cubic_Inches, .recomputed = true},
        {.box = Text13, .kind = &units::Speed, .value = &S.Average_Piston_Speed, .recomputed = true},
        {.box = Text24, .kind = &units::Area, .value = &S.Piston_Area, .recomputed = true},
        {.box = Text48, .kind = &units::Length, .value = &S.Piston_Travel, .recomputed = true},
        {.box = Text33, .kind = &units::Length, .value = &S.Journal_Diameter, .recomputed = true},
    };
    w.read_boxes = [this] { Read_Inputs(); };
    w.convert_more = [this](const units::Change& c) { Convert_Units(c); };
    units::Attach(*this, std::move(w));
}

// The box follows the program's unit system: the switch converts only when the
// tick changes Metric_Flag.
void Form1::Check1_Click() { units::Metric_Box_Click(*this); }

// The boxes that are no plain conversion in the window whose box was ticked:
// recomputed from the converted values (as they would be by a calculation). In
// another window the switch converts them as any box. A box that still shows
// what the last switch wrote gets its text back, and its value its figure (the
// switch there and back changes nothing); an empty box stays empty.
void Form1::Convert_Units(const units::Change& c) {
    auto& S = Shared;
    const double F = S.Metric_Factor;
    if (!c.origin) return;
    // A recomputed value, into its box. A value the switch gave back exactly
    // (nothing changed it in the other units) keeps its figure.
    auto show = [&c](rt::TextBox* box, double* value, auto expr) {
        if (units::Give_Back(box, c, value) || box->Text().trimmed().isEmpty()) return;
        double v = 0;
        if (value && units::Came_Back(*value)) v = *value;
        else if (!Set(v, expr)) return;
        units::Show_Switched(box, c, v, value);
    };
    show(Text6, &S.Cubic_Inches, [&] {
        double size = engine::Engine_Size(S.Bore, S.Stroke, S.Number_of_Cylinders);
        if (S.Metric_Flag == 1) size = size / 1000;
        return size;
    });
    // The ratios have no unit: one the program holds (a button computed it or read
    // its box) keeps its value, in either unit system, and its box its figure; so a
    // ratio a button set in the other units is not given back for the figure it had
    // before the switch. A ratio it holds none for shows its window's text again.
    auto ratio = [&show](rt::TextBox* box, double* value, auto expr) {
        if (Was_Set(value) || Given_At_Start_Up(value)) return;
        show(box, value, expr);
    };
    ratio(Text11, &S.Bore_Stroke_Ratio, [&] { return rt::Div(S.Bore, S.Stroke); });
    ratio(Text16, &S.Stroke_Bore_Ratio, [&] { return rt::Div(S.Stroke, S.Bore); });
    ratio(Text12, &S.Rod_Stroke_Ratio, [&] { return rt::Div(S.Rod_Length, S.Stroke); });
    show(Text7, nullptr, [&] { return 2 * S.Rod_Stroke_Ratio; });
    show(Text13, &S.Average_Piston_Speed, [&] { return engine::Mean_Piston_Speed(S.Stroke, S.RPM, S.Metric_Flag == 1); });
    show(Text24, &S.Piston_Area, [&] { return engine::Piston_Area(S.Bore); });

    // The piston travel and the journal take the figures their boxes show; a value
    // the switch gave back exactly keeps its figure when its box shows it.
    auto from_box = [F, &c](rt::TextBox* box, double& value) {
        if (units::Give_Back(box, c, &value)) return;
        double figure = 0, v = 0;
        if (!Set(figure, box) || !Set(v, [&] { return figure * F; })) return;
        if (units::Came_Back(value) && Fmt_Max8(v) == Fmt_Max8(value)) v = value;
        units::Show_Switched(box, c, v, &value);
    };
    from_box(Text48, S.Piston_Travel);
    from_box(Text33, S.Journal_Diameter);
}
