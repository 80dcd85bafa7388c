// The built-in type curves: the shapes, their plot window, and the grapher's
// "&Graph", "-" and "+" buttons that draw and zoom them.
#include "grapher/type_curves.h"

#include <QString>
#include <QStringLiteral>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "grapher/grapher_busy.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "runtime/vb.h"

namespace {

// Index 0 is the reference shape, 1 to 8 the shapes of the box.
constexpr std::array<Type_Curve_Shape, 9> Shapes = {{
    {945, 1, 9250, 1, 7000, 10650},
    {1200, 0.999, 8450, 0.98, 6200, 10000},
    {1187.5, 0.995, 8300, 0.98, 5200, 10000},
    {1187, 0.999, 8300, 0.99, 6200, 10000},
    {1188.3, 0.999, 8300, 0.99, 6400, 10000},
    {454.4, 1, 5500, 1, 2700, 6300},
    {454.4, 1, 5500, 1, 2700, 6200},
    {454.4, 1, 5500, 1, 2700, 6200},
    {607.5, 1, 6300, 1, 2700, 7000},
}};

// Coefficients c0 to c6 of the sixth-degree shapes 6, 7, 8 and the reference.
constexpr double Poly_6[7] = {-332.91625, 1.098885859, -0.00099424077, 4.4949464e-07,
                              -1.0343154e-10, 1.1877344e-14, -5.4540345e-19};
constexpr double Poly_7[7] = {1409.03095, -1.35742759, 0.00039221351, 5.0823535e-08,
                              -4.2383156e-11, 7.2358098e-15, -4.1345892e-19};
constexpr double Poly_8[7] = {-1495.9221, 2.14563149, -0.0012780671, 4.2071523e-07,
                              -7.4536106e-11, 6.7631764e-15, -2.4934621e-19};
constexpr double Poly_Reference[7] = {668831.27, -483.07043, 0.14434746, -2.2835705e-05,
                                      2.0182187e-09, -9.4487038e-14, 1.8302308e-18};

double Poly(const double (&c)[7], double r) {
    double sum = 0, p = 1;
    for (double k : c) {
        sum += k * p;
        p *= r;
    }
    return sum;
}

// Light green and light blue for the shape, red and yellow for the reference.
struct Curve_Colors {
    int hp[3], torque[3];
};
constexpr Curve_Colors Shape_Colors = {{128, 255, 128}, {128, 128, 255}};
constexpr Curve_Colors Reference_Colors = {{255, 0, 0}, {255, 255, 0}};

const QString Msg_Shape_Range = QStringLiteral("Type of Curve may only be 1 Thru 8.");

}  // namespace

const Type_Curve_Shape& Type_Shape(int shape) {
    if (shape < 0 || shape > 8) rt::Raise(rt::Err_Subscript);
    return Shapes[size_t(shape)];
}

double Type_Shape_Power(int shape, double r) {
    switch (shape) {
    case 1: return 3627.16248366368 - 0.19029397547758 * r - 58515120000.0 / (r * r);
    case 2: return 1 / (0.004031132866486 - 7.61061847e-07 * r + 4.5371e-11 * r * r);
    case 3: return -4506.7698 + 1.3835755 * r - 8.4052988e-05 * r * r;
    case 4: return 1027.7167 + 161.171967610618 * std::cos(0.0011114925 * r - 2.8517494);
    case 5:
        return 286.60334 - 0.24040659 * r + 0.0001199107 * r * r - 1.5638329e-08 * r * r * r +
               5.0442717e-13 * r * r * r * r;
    case 6: return Poly(Poly_6, r);
    case 7: return Poly(Poly_7, r);
    case 8: return Poly(Poly_8, r);
    case Reference_Shape: return Poly(Poly_Reference, r);
    default: rt::Raise(rt::Err_Subscript);
    }
}

bool Is_Type_Curve_Shape(double Type_Curve) {
    return Type_Curve >= 1 && Type_Curve <= 8 && Type_Curve == std::floor(Type_Curve);
}

std::vector<Type_Curve_Point> Type_Curve_Points(int shape, double Horse_Power, double RPM) {
    const Type_Curve_Shape& s = Type_Shape(shape);
    std::vector<Type_Curve_Point> out;
    // The raw speed is counted in whole steps of 5, both ends included.
    const int steps = (s.R_To - s.R_From) / 5;
    out.reserve(size_t(steps + 1));
    for (int k = 0; k <= steps; ++k) {
        const double r = s.R_From + 5.0 * k;
        Type_Curve_Point p;
        p.RPM = r * (RPM / s.Divisor_RPM) * s.Factor_RPM;
        p.HP = Type_Shape_Power(shape, r) * (Horse_Power / s.Divisor_HP) * s.Factor_HP;
        p.Torque = p.RPM != 0 ? p.HP * 5252 / p.RPM : std::numeric_limits<double>::quiet_NaN();
        out.push_back(p);
    }
    return out;
}

double Type_Curve_Margin(double RPM) {
    if (RPM > 14000) return 1900;
    if (RPM > 12000) return 1700;
    if (RPM > 10000) return 1500;
    if (RPM > 8000) return 1300;
    if (RPM > 6000) return 1100;
    return 900;
}

Type_Curve_Window Type_Curve_Axes(double Horse_Power, double RPM) {
    const double XTop = RPM + Type_Curve_Margin(RPM);
    Type_Curve_Window w{};
    // Right ends 16000 down to 6000 for tops above 14975 down to above 4975; else 5000.
    if (XTop > 14975) w = {9000, 16000, 0, 0};
    else if (XTop > 4975) {
        const double high = std::ceil((XTop - 4975) / 1000) * 1000 + 5000;
        w = {high - 6000, high, 0, 0};
    } else w = {0, 5000, 0, 0};

    const double YTop = XTop > 6400 ? Horse_Power : Horse_Power + 100;
    if (YTop > 999) {
        w.YHigh = rt::Int((YTop - 2) / 100) * 100 + 100;
        w.YLow = w.YHigh - (rt::Int(YTop / 500) * 200 + 500);
    } else if (YTop > 990) w = {w.XLow, w.XHigh, 200, 1100};
    else if (YTop > 890) w = {w.XLow, w.XHigh, 100, 1000};
    else if (YTop > 390) w.YHigh = std::ceil((YTop - 390) / 100) * 100 + 400;
    else if (w.XHigh <= 7000) w.YHigh = 400;
    else if (YTop > 290) w.YHigh = 400;
    else if (YTop > 190) w.YHigh = 300;
    else w.YHigh = rt::Int(YTop / 10) * 10 + 10;
    return w;
}

// ------------------------------------------------------------ the grapher's buttons

namespace {

// The three boxes into their shared values. A box that holds no number refuses
// the press and names the box; the values keep what they had. A box that shows
// the value the program holds gives that value, every digit of it.
bool Read_Type_Curve_Boxes(Form8& f) {
    double shape = 0, hp = 0, rpm = 0;
    const auto read = [](rt::TextBox* box, double& v, const char* caption) {
        return rt::Set(v, [box] { return rt::Finite(Box_Read_Figure(box)); }) ||
               Refuse_Step(QStringLiteral("Enter a number in the %1 box").arg(QLatin1String(caption)));
    };
    if (!read(f.Text6, shape, "Type Curve") || !read(f.Text4, hp, "Horsepower") || !read(f.Text5, rpm, "RPM"))
        return false;
    // A power or an engine speed beyond any engine's draws no curve: its axis
    // labels would be figures of hundreds of digits written across the graph.
    for (const auto& [v, caption] : {std::pair{hp, "Horsepower"}, std::pair{rpm, "RPM"}})
        if (std::fabs(v) > Largest_Plain_Figure) return Refuse_Step(Too_Large_Change(QLatin1String(caption), v));
    Shared.Type_Curve = shape;
    Shared.Horse_Power = hp;
    Shared.RPM = rpm;
    return true;
}

void Clear_For_Type_Curve() {
    Shared.Graph_File_Name.clear();
    Clear_Plot_With_Grid();
}

void Draw_Points(const std::vector<Type_Curve_Point>& points, const Curve_Colors& colors) {
    Curve hp(colors.hp[0], colors.hp[1], colors.hp[2]);
    for (const Type_Curve_Point& p : points) hp.Point(p.RPM, p.HP);
    Curve torque(colors.torque[0], colors.torque[1], colors.torque[2]);
    for (const Type_Curve_Point& p : points) torque.Point(p.RPM, p.Torque);
}

void Zoom_Type_Curve(Form8& f, bool zoom_in) {
    Busy_Pointer busy(f);
    Clear_For_Type_Curve();
    if (!Read_Type_Curve_Boxes(f)) return;
    if (Shared.Graph_YHigh == f.Base_YLow) {
        f.No_Graph_To_Zoom();
        return;
    }
    if (!Is_Type_Curve_Shape(Shared.Type_Curve)) {
        Refuse_Step(Msg_Shape_Range, Shared.App_Title);
        return;
    }
    if (!Zoom_Lower_Limits(f, zoom_in, QStringLiteral("The Zoom"))) return;
    Shared.Type_Curve_Zoom = 1;
    f.Draw_Type_Curve();
}

}  // namespace

void Form8::Command2_Click() {
    Busy_Pointer busy(*this);
    Clear_For_Type_Curve();
    if (!Read_Type_Curve_Boxes(*this)) return;
    if (!Is_Type_Curve_Shape(Shared.Type_Curve)) {
        Refuse_Step(Msg_Shape_Range, Shared.App_Title);
        return;
    }
    Label3->Set_Caption(QStringLiteral("<--- RPM"));
    Label9->Set_Caption(QStringLiteral("RPM"));
    Label4->Set_Caption(QStringLiteral("<--- Horse Power"));
    Label8->Set_Caption(QStringLiteral("Horsepower Torque"));
    Shared.Type_Curve_Zoom = 0;
    Draw_Type_Curve();
    Base_YLow = Shared.Graph_YLow;
    Base_XLow = Shared.Graph_XLow;
}

void Form8::Command4_Click() { Zoom_Type_Curve(*this, false); }

void Form8::Command6_Click() { Zoom_Type_Curve(*this, true); }

void Form8::Draw_Type_Curve() {
    Set_Type_Curve_Axes();  // the curves below keep their fixed colours
    if (Is_Type_Curve_Shape(Shared.Type_Curve))
        Draw_Points(Type_Curve_Points(int(Shared.Type_Curve), Shared.Horse_Power, Shared.RPM), Shape_Colors);
    Draw_Points(Type_Curve_Points(Reference_Shape, Shared.Horse_Power, Shared.RPM), Reference_Colors);
}

void Form8::Set_Type_Curve_Axes() {
    if (Shared.Type_Curve_Zoom == 0) {
        const Type_Curve_Window w = Type_Curve_Axes(Shared.Horse_Power, Shared.RPM);
        Shared.Graph_XLow = w.XLow;
        Shared.Graph_XHigh = w.XHigh;
        Shared.Graph_YLow = w.YLow;
        Shared.Graph_YHigh = w.YHigh;
    }
    Set_Graph_Scales();
    Shared.Graph_Title = QStringLiteral("Torque");
    rt::Try([this] { Draw_Axis_Labels(*Picture1); });
}

// A zoom with nothing to zoom is refused: the press commits nothing.
void Form8::No_Graph_To_Zoom(const QString& Why) {
    const QString message = QStringLiteral("User Error No Graph to Zoom!!!!");
    Refuse_Step(Why.isEmpty() ? message : message + Shared.CR_LF + Shared.CR_LF + Why, Shared.App_Title);
}
