// The chassis figures without widgets: corner weights and percentages, their
// sprung equivalents, the centre of gravity and roll-over angles, weight
// transfer, ballast, wheel rates, suspension frequencies and roll stiffness.
//
// Every function works on plain numbers. A figure that cannot be formed (a
// division by zero, the root of a negative) comes back as NaN and so does every
// figure built on it: the window then stores nothing for it and leaves its box
// empty. Weights are in pounds, lengths in inches.
#pragma once

#include <QString>
#include <array>

namespace chassis {

// a / b, NaN when b is 0.
double Quotient(double a, double b);
// x ^ 0.5, NaN for a negative x.
double Root(double x);
// Whether every figure is a finite number.
bool Finite(double v);

// Four figures in the order left front, right front, left rear, right rear.
struct Corners {
    double LF = 0, RF = 0, LR = 0, RR = 0;
};

// ---- corner weights and percentages

// The four corner percentages must add up to 100 within 99.996 to 100.004 (both ends pass).
bool Percent_Total_Ok(const Corners& percent);
// "&Weight": corner weight = percent x total / 100.
Corners Weights_From_Percents(const Corners& percent, double total);
// "&Percent": the total of the corner weights.
double Total_Of(const Corners& weight);
// Corner percent = weight / total x 100 (divided first).
Corners Percents_From_Weights(const Corners& weight, double total);
// "W&eight": corner weights from the wanted left, rear and cross percentages.
Corners Weights_From_Sides(double total, double left, double rear, double cross);

// Side, cross and wedge figures of the corner weights and percentages.
struct Totals {
    double Cross_Weight = 0, Percent_Cross_Weight = 0;
    double Percent_Front = 0, Percent_Rear = 0, Percent_Left = 0, Percent_Right = 0;
    double Front = 0, Rear = 0, Left = 0, Right = 0;
    double Left_Rear_Wedge = 0;
};
Totals Calc_Totals(const Corners& weight, const Corners& percent);

// The same figures for the sprung mass (corner weight less unsprung weight).
struct Sprung {
    double Weight = 0;        // sprung vehicle weight
    Corners Corner;           // sprung corner weights
    double Left = 0, Right = 0, Front = 0, Rear = 0;
    Corners Percent;          // of the sprung weight
    double Cross = 0, Cross_Percent = 0;
    double Percent_Front = 0, Percent_Rear = 0, Percent_Left = 0, Percent_Right = 0;
};
Sprung Calc_Sprung(double total, const Corners& weight, const Corners& unsprung);

// ---- centre of gravity and roll-over angles

struct CG_Input {
    double Total = 0, Front = 0, Right = 0;
    double Wheel_Base = 0, Front_Hub = 0, Rear_Height = 0, Raised_Front = 0, Track = 0;
    Corners Unsprung;
    // 2: Rear_Height is the height of the raised rear hub (the lift is that less
    // the front hub height); any other: Rear_Height is the lift itself.
    int Mode = 1;
};
struct CG_Result {
    double Horizontal = 0, Sprung_Horizontal = 0;
    double Vertical = 0;        // NaN when it cannot be formed
    bool Root_Failed = false;   // the lift is larger than the wheelbase
    double Lateral = 0, Sprung_Lateral = 0;
    double Front_Angle = 0, Rear_Angle = 0, Left_Angle = 0, Right_Angle = 0;
};
// Vertical_Before is the height of the centre of gravity from an earlier
// calculation: when the lift exceeds the wheelbase the height is not formed and
// the angles use the earlier one.
CG_Result Calc_CG(const CG_Input& in, double Vertical_Before);

// ---- weight transfer

struct Transfer_Input {
    double Long_Gs = 0, Lateral_Gs = 0;
    double Vertical_CG = 0, Wheel_Base = 0, Track = 0;
    double Front_Roll_Center = 0, Rear_Roll_Center = 0;
    double Total = 0, Front = 0, Rear = 0, Percent_Rear = 0;
    Corners Weight;      // the corner weights of the last corner calculation
    Corners Unsprung;
    Corners Wheel_Rate;  // spring wheel rates
    double Front_Roll_Stiffness = 0, Rear_Roll_Stiffness = 0;
    double Front_Track = 0, Rear_Track = 0;
};
struct Transfer_Result {
    double Long_Transfer = 0, Front_Load = 0, Front_Percent = 0, Rear_Load = 0, Rear_Percent = 0;
    double Sprung_Long_Transfer = 0, Sprung_Front_Load = 0, Sprung_Front_Percent = 0, Sprung_Rear_Load = 0,
           Sprung_Rear_Percent = 0;
    double Roll_Axis_Height = 0, Roll_Axis_To_CG = 0, Weight_Transfer = 0, Roll_Moment = 0, Roll_Angle = 0;
    double Front_Rolling = 0, Rear_Rolling = 0, Front_Non_Rolling = 0, Rear_Non_Rolling = 0;
    double Front_Total = 0, Rear_Total = 0, Front_Share = 0, Rear_Share = 0;
    Corners Wheel_Load, Wheel_Travel;
};
Transfer_Result Calc_Transfer(const Transfer_Input& in);

// ---- ballast

// The eight lines of the ballast report (without its trailer): an empty line,
// "Ballast", then the shares on front, rear, left, right and each wheel.
QString Ballast_Report(double ballast, double x, double y, double wheel_base, double track);
// Whether every share and weight of that report is a finite number (a wheelbase
// or track of 0, or figures too large, give none).
bool Ballast_Shares_Finite(double ballast, double x, double y, double wheel_base, double track);
// Where to put ballast so that the distribution stays: X from the rear axle,
// Y from the right-hand wheels.
double Ballast_X_For(double wheel_base, double percent_rear);
double Ballast_Y_For(double track, double percent_right);

// ---- springs, wheel rates, frequencies, roll stiffness

struct Spring_Input {
    Corners Sprung_Weight;   // sprung corner weights of the corner page
    Corners Weight, Unsprung;
    Corners Spring_Rate, Spring_Move, Bar_Move;
    double Front_Bar_Rate = 0, Rear_Bar_Rate = 0;
    double Front_Track = 0, Rear_Track = 0;
};
struct Spring_Result {
    Corners Wheel_Rate, Deflection, CPM, Hz, Bar_Wheel_Rate;
    double Front_Stiffness = 0, Rear_Stiffness = 0, Total_Stiffness = 0, Front_Percent = 0, Rear_Percent = 0;
};
Spring_Result Calc_Springs(const Spring_Input& in);
// Wheel rate from a wanted frequency (CPM) and the sprung corner weight.
double Wheel_Rate_From_CPM(double cpm, double sprung_weight);
// Spring rate from a wheel rate and the spring's motion ratio.
double Spring_Rate_From_Wheel_Rate(double wheel_rate, double motion_ratio);
// Motion ratio of a spring at an angle (degrees) on an arm: (L1 / L2) x sin(angle).
double Motion_Ratio(double length1, double length2, double angle);

}  // namespace chassis
