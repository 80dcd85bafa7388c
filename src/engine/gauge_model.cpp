// The compression-gauge window's cranking-pressure model: the boxes read into the
// shared values, the vapour and inlet pressures, the volumes at intake closing,
// the gauge reading from the compression ratio and the ratio from a gauge
// reading, each with its octane estimate; and the "Metric" box through the unit
// switch. Every statement runs with errors ignored; a result that cannot be
// computed leaves its box empty.
#include <QString>
#include <utility>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/unit_switch.h"
#include "engine/compression_gauge_window.h"
#include "engine/engine_geometry.h"

using namespace cg;

namespace {
bool Metric() { return Shared.Metric_Flag == 1; }
}  // namespace

cg::Engine Form12::Engine_Now() const {
    return {Shared.Bore, Shared.Stroke, Shared.Rod_Length, Shared.Wrist_Pin_Offset};
}

void Form12::Read_Inputs() {
    auto& S = Shared;
    Set(S.Bore, Text1);
    Set(S.Stroke, Text3);
    if (S.Stroke <= 0) S.Stroke = engine::Least_Stroke;
    Set(S.Rod_Length, Text4);
    Set(S.Wrist_Pin_Offset, Text22);
    Set(S.Barometric_Pressure, Text30);
    Set(S.Temperature, Text31);
    Set(S.Humidity, Text32);
    Set(S.Vapor_Pressure, Text33);
    Set(S.Dew_Point, Text34);
    Set(S.Compression_Gauge, Text35);
    Set(S.Saturation_Vapor_Pressure, Text37);
}

// A humidity below 0 gives a vapour pressure below 0 and a temperature far below
// freezing one too small to show: neither is kept.
bool Form12::Calc_Vapor_Pressure() {
    auto& S = Shared;
    Result_Step step(QStringLiteral("Humidity must not be less than 0"));
    Vapor v;
    bool ok = rt::Try([&] { v = Vapor_Pressure(S.Temperature, S.Humidity, Metric()); });
    ok = Show_Result(Text33, ok, v.Pressure) && ok;
    {
        const Result_Step cold(QStringLiteral("Temperature is too low for a Vapor Pressure"));
        ok = Show_Result(Text37, ok, v.Saturation) && ok;
    }
    if (!ok) {
        Text33->Set_Text(QString());
        if (!step.Refused()) step.Refuse();
        return false;
    }
    S.Saturation_Vapor_Pressure = v.Saturation;
    S.Humidity = v.Humidity;
    S.Vapor_Pressure = v.Pressure;
    return true;
}

void Form12::Calc_Inlet_Pressure() {
    auto& S = Shared;
    // The DOS variant's inlet pressure is of dry air: a humidity that gives no
    // vapour pressure gives none either.
    if (DOS_Flag == 1 && !Calc_Vapor_Pressure()) {
        Inlet_Ok_ = false;
        return;
    }
    Inlet_Ok_ = Set(Inlet_Pressure,
                    [&] { return cg::Inlet_Pressure(S.Barometric_Pressure, S.Vapor_Pressure, DOS_Flag == 1, Metric()); });
}

bool Form12::Inlet_Above_Zero() const {
    if (Inlet_Ok_ && Inlet_Pressure > 0) return true;
    return Refuse_Step(DOS_Flag == 1 ? QStringLiteral("Barometric Pressure must be greater than the Vapor Pressure")
                                     : QStringLiteral("Barometric Pressure must be greater than 0"));
}

void Form12::Calc_IVC_Volume() {
    auto& S = Shared;
    Read_Inputs();
    Set(S.Intake_Close, Text36);
    Crank_Radius = S.Stroke / 2;
    const Crank c = Crank_Of(S.Stroke, S.Rod_Length, S.Wrist_Pin_Offset);
    const bool angle_ok = Set(IVC_Crank_Angle, [&] { return cg::IVC_Crank_Angle(c, S.Intake_Close); });
    bool x_ok = angle_ok && Set(Dynamic_Stroke, [&] { return Piston_Travel(c, IVC_Crank_Angle); });
    x_ok = Show_Result(Text8, x_ok, Dynamic_Stroke) && x_ok;
    const bool area_ok = Set(S.Piston_Area, [&] { return cg::Piston_Area(S.Bore); });
    bool s_ok = Set(Actual_Stroke, [&] { return Effective_Stroke(c); });
    s_ok = Show_Result(Text9, s_ok, Actual_Stroke) && s_ok;
    Swept_Ok_ = area_ok && s_ok && Set(Swept_Volume, [&] { return Volume_CC(S.Piston_Area, Actual_Stroke); });
    const double swept_shown = Metric() ? Swept_Volume * CI_Per_CC / 1000 : Swept_Volume;
    Swept_Ok_ = Show_Result(Text12, Swept_Ok_, swept_shown) && Swept_Ok_;
    // The volume at intake closing is a part of the cylinder: without a cylinder
    // to show (a bore of 0, or one too small for its box) there is none either.
    IVC_Ok_ = Swept_Ok_ && x_ok && Set(IVC_Volume, [&] { return Volume_CC(S.Piston_Area, Dynamic_Stroke); });
}

void Form12::Show_Octane(double Gauge) {
    const Result_Step step(QStringLiteral("Running Inlet Air Temperature and Water Temperature are too low for an "
                                          "Octane estimate: enter higher temperatures"));
    double Ta = 0, Tw = 0, O = 0;
    const bool ok = Set(Ta, Text6) && Set(Tw, Text2) && Set(O, [&] { return Octane(Gauge, Ta, Tw, Metric()); });
    Show_Result(Text5, ok, O);
}

void Form12::Calc_Cranking_Pressure() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Bore and Stroke must be greater than 0"));
    // A refused press leaves its own results empty: none of an earlier press
    // stands beside a reading that has none.
    for (rt::TextBox* b : {Text8, Text9, Text12, Text46, Text7, Text11, Text5}) b->Set_Text(QString());
    Read_Inputs();
    if (!Rod_Turns()) return;
    // A ratio box that holds no number leaves the ratio held, which is used.
    Set(S.Compression_Ratio, Text17);
    Crank_Radius = S.Stroke / 2;
    Calc_Inlet_Pressure();
    Calc_IVC_Volume();
    // What the piston leaves at intake closing needs no ratio: the share of the
    // cylinder and the volume in cc and cubic inches, in both unit systems.
    double share = 0;
    Show_Result(Text46, IVC_Ok_ && Swept_Ok_ && Set(share, [&] { return rt::Div(IVC_Volume, Swept_Volume) * 100; }),
                share);
    const double cc = Metric() ? IVC_Volume * CI_Per_CC / 1000 : IVC_Volume;
    const double ci = cc * CI_Per_CC;
    IVC_Ok_ = Show_Result(Text7, IVC_Ok_, cc) && IVC_Ok_;
    Show_Result(Text11, IVC_Ok_, ci);
    // A ratio not above 1 has no clearance volume above 0, and an inlet pressure
    // not above 0 (no barometer, or in the DOS variant no dry air) nothing to
    // compress: the reading and the dynamic ratio (inputs of other buttons) keep
    // their text and values, the octane is no result.
    if (!Ratio_Above_One(S.Compression_Ratio) || !Inlet_Above_Zero()) {
        Text5->Set_Text(QString());
        return;
    }
    const bool vc_ok =
        Swept_Ok_ && Set(Clearance_Volume, [&] { return rt::Div(Swept_Volume, S.Compression_Ratio - 1); });
    double D = 0;
    bool d_ok = vc_ok && IVC_Ok_ && Set(D, [&] { return rt::Div(Clearance_Volume + IVC_Volume, Clearance_Volume); });
    // The dynamic ratio and the reading are inputs of other buttons too. A closing
    // with the piston at the top compresses nothing: no reading.
    {
        const Result_Step top(QStringLiteral("Intake Closes ABDC must leave the piston below TDC"));
        d_ok = Show_Input_Result(Text45, d_ok, D) && d_ok;
    }
    const bool g_ok = d_ok && Set_Input_Result(Text35, S.Compression_Gauge, [&] {
                          return Cranking_Pressure(D, Inlet_Pressure, DOS_Flag == 1);
                      });
    if (g_ok) Show_Octane(S.Compression_Gauge);
    else Text5->Set_Text(QString());
}

void Form12::Calc_CR_From_Gauge() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Bore and Stroke must be greater than 0"));
    for (rt::TextBox* b : {Text8, Text9, Text12, Text5}) b->Set_Text(QString());
    Read_Inputs();
    if (!Rod_Turns()) return;
    Crank_Radius = S.Stroke / 2;
    Calc_Inlet_Pressure();
    Calc_IVC_Volume();
    // A reading box that holds no number leaves the reading held, which is used.
    // A reading not above the inlet pressure has no ratio (nor one held from no
    // reading at all): the ratio box keeps its text and value, the octane of that
    // reading is no result.
    if (!Reading_Reachable(S.Compression_Gauge, "Compression Ratio")) {
        Text5->Set_Text(QString());
        return;
    }
    if (Inlet_Ok_ && Swept_Ok_ && IVC_Ok_) {
        const Result_Step top(QStringLiteral("Intake Closes ABDC must leave the piston below TDC"));
        Set_Input_Result(Text17, S.Compression_Ratio, [&] {
            return Ratio_From_Gauge(S.Compression_Gauge, Inlet_Pressure, DOS_Flag == 1, Swept_Volume, IVC_Volume);
        });
    }
    Show_Octane(S.Compression_Gauge);
}

void Form12::Combo1_Click() { Set(Base_Exponent, [&] { return Num(Combo1->Text()); }); }

// ------------------------------------------------------------------ metric

void Form12::Attach_Units() {
    auto& S = Shared;
    units::Window_Units w;
    w.metric_box = Check1;
    w.boxes = {
        {Text1, &units::Length, &S.Bore},
        {Text3, &units::Length, &S.Stroke},
        {Text4, &units::Length, &S.Rod_Length},
        {Text22, &units::Length, &S.Wrist_Pin_Offset, Fmt_Max11},
        {Text8, &units::Length},  // the dynamic stroke: the box's own figure
        {Text9, &units::Length},  // the actual piston stroke
        {Text30, &units::Barometer, &S.Barometric_Pressure},
        {Text31, &units::Temperature, &S.Temperature},
        {Text33, &units::Barometer, &S.Vapor_Pressure},
        {Text34, &units::Temperature, &S.Dew_Point},
        {Text35, &units::Gauge_Pressure, &S.Compression_Gauge},
        {Text37, &units::Barometer, &S.Saturation_Vapor_Pressure},
        {Text6, &units::Temperature},  // running inlet air
        {Text2, &units::Temperature},  // water
    };
    // (The piston area converts with the unit table; the calculations compute it afresh.)
    w.read_boxes = [this] { Read_Inputs(); };
    units::Attach(*this, std::move(w));
}

void Form12::Check1_Click() { units::Metric_Box_Click(*this); }
