// The program-wide shared values: every calculator reads its inputs into them and
// writes its results back, so that a value entered once reaches every window.
// One instance, `Shared`; members keep the program's names and types
// (Integer as int16_t, Long as int32_t, Double as double, String as QString,
// fixed arrays as std::array sized by their bounds: 0 To 960 is 961 elements).
// Before start-up every number is 0 and every text empty, except the few fixed
// texts below that the number text relies on from the first statement on
// (Period, Comma, Minus_Sign, App_Title, CR_LF), which start-up sets to the
// very same values.
#pragma once

#include <QString>
#include <QStringLiteral>
#include <array>
#include <set>
#include <cstddef>
#include <cstdint>
#include <variant>

// One element of a Variant array: empty, a Double, or the text of a number as
// a file held it. Every reader converts the element before use: an empty
// element reads as 0, a text through the number text of the boxes.
class Variant_Value {
public:
    Variant_Value() = default;
    Variant_Value(double d) : v_(d) {}
    Variant_Value(const QString& s) : v_(s) {}

    bool Is_Empty() const { return std::holds_alternative<std::monostate>(v_); }
    bool Is_Number() const { return std::holds_alternative<double>(v_); }
    bool Is_Text() const { return std::holds_alternative<QString>(v_); }
    void Clear() { v_ = std::monostate{}; }

    // The element as a Double: empty 0, a number as held, a text through Num
    // (raises Type mismatch when the text is no number).
    double To_Double() const;
    // The element as box text: empty "", a number in the locale's writing, a text as held.
    QString To_Text() const;

    bool operator==(const Variant_Value& o) const = default;

private:
    std::variant<std::monostate, double, QString> v_;
};

template <std::size_t N>
using Double_Array = std::array<double, N>;
template <std::size_t N>
using Variant_Array = std::array<Variant_Value, N>;

struct Shared_Values {
    // ---- program state, windows and files
    int32_t Screen_DPI = 0;
    int16_t Mouse_Down = 0;
    QString Form_Key;
    int16_t File_Num = 0;
    int16_t Records_Read = 0;
    int16_t Records_Written = 0;
    QString Delimiter;
    QString File_Name;
    QString Graph_File_Name;
    QString Parameter_File_Name;
    int32_t Shell_Result = 0;
    QString Link_Target;
    int16_t Data_Modified = 0;
    int16_t Ignore_Data_Modified = 0;
    int16_t Program_Exiting = 0;
    double Scale_X = 0, Scale_Y = 0, Scale_Font = 0;

    // ---- number text and units
    int16_t Decimal_Comma = 0;
    QString Minus_Sign = QStringLiteral("-");
    QString Period = QStringLiteral(".");
    QString Comma = QStringLiteral(",");
    int16_t Metric_Flag = 0;
    double Metric_Factor = 0;

    // ---- fixed texts and messages (set by start-up)
    QString CR_LF = QStringLiteral("\r\n");
    QString App_Title = QStringLiteral("TORVEL-Math-Formula-Calculator");
    QString Msg_Numbers_Only;
    QString Msg_One_Decimal;
    QString Msg_One_Decimal_Minus;
    QString Msg_Output_Only;
    QString Msg_Metric_Warning;
    QString Msg_Not_Blank;
    QString Msg_Not_Zero;
    QString Msg_Too_Many_Lines;
    QString Version_Text;
    QString Version_Line;
    QString Report_Header;
    QString Report_Trailer;

    // ---- report building and printing
    QString Report_Text;
    QString Field_Text;
    QString Line_Text;
    QString Number_Text;
    int16_t Print_Heads = 0;
    int16_t Page_Width = 0;
    int16_t Page_Number = 0;
    std::array<QString, 11> Section_Heads{};  // 0 To 10
    int16_t Section_Head_Count = 0;
    double Balancer_Diameter = 0;

    // ---- graph state and graph options
    int16_t Logo_Loaded = 0;
    int32_t Draw_Line_Color = 0;
    int16_t Draw_Line_Width = 0;
    int16_t Grid_Lines_Y = 0;
    int16_t Grid_Lines_X = 0;
    int16_t Grid_Switch = 0;
    int32_t Grid_RGB = 0;
    int32_t Curve_Color = 0;
    int16_t Select_Line_Colors = 0;
    QString Color_Pick;
    int16_t Solid_Switch = 0;
    int16_t Graph_Heads = 0;
    // The graph options' boxes as the drawing reads them; the options panel keeps
    // them in step with its boxes. Caption places: 0 Top / Left, 1 Center,
    // 2 Bottom / Right, -1 none selected.
    int16_t Large_Lines = 0, Semi_Grid_Cross = 0, Semi_Grid_Box = 0;
    int16_t X_Caption_Place = 2, Y_Caption_Place = 2;
    int16_t Grid_Color_R = 0, Grid_Color_G = 0, Grid_Color_B = 0;
    int16_t Plot_Red = 0, Plot_Green = 0, Plot_Blue = 0;
    int16_t Curve_Count = 0;
    double Text_Height = 0;
    int16_t Degree_Axis = 0;
    QString Curve_Legend;
    double Scale_Size_2 = 0;
    int16_t Plot_Height_Px = 0, Plot_Width_Px = 0, Plot_Right_Px = 0, Plot_Bottom_Px = 0;
    int16_t Piston_Graph_Type = 0;
    QString Graph_Title, Graph_Title2, Graph_Title3;
    double Graph_YLow = 0, Graph_YHigh = 0, Graph_XLow = 0, Graph_XHigh = 0;
    double Graph_YScale = 0, Graph_XScale = 0, Graph_Height = 0, Graph_Width = 0;
    double Type_Curve = 0;
    int16_t Type_Curve_Zoom = 0;
    double Curve_Start_RPM = 0, Curve_End_RPM = 0;

    // ---- engine geometry, compression and piston motion
    double Cubic_Inches = 0, Stroke = 0, Bore = 0, Bore_Increase = 0, Number_of_Cylinders = 0, Rod_Length = 0,
           RPM = 0;
    double Bore_Stroke_Ratio = 0, Stroke_Bore_Ratio = 0, Rod_Stroke_Ratio = 0, Piston_Area = 0,
           Average_Piston_Speed = 0;
    double Block_Deck_Height = 0, Piston_Compression_Height = 0, Deck_Clearance = 0;
    double Head_Gasket = 0, Head_Gasket_Bore = 0, Head_Gasket_CC = 0;
    double Dish_Depth = 0, Dish_Bore = 0, Dish_CC = 0, Dish_Radius = 0;
    double Comb_Chamber_Vol = 0, Dome_Vol = 0, Total_Vol = 0, Depth_First_Ring = 0, Top_Land_Diameter = 0,
           Ring_CC = 0;
    double Compression_Ratio = 0, Effective_Compression_Ratio = 0, Dynamic_Compression_Ratio = 0;
    double Piston_Depth = 0, CCs_Poured = 0, Crank_Degrees = 0, Piston_Travel = 0, Wrist_Pin_Offset = 0;
    double Journal_Diameter = 0, Piston_Weight = 0, Rod_Weight = 0, Small_End_Rod_Weight = 0;
    double Every_X_Degrees = 0, Start_Degrees = 0, End_Degrees = 0;

    // ---- power and elapsed-time results
    double Horse_Power = 0, Horse_Power_Increase = 0, Torque = 0, BMEP = 0;
    double MPH = 0, MPH8 = 0, MPH60 = 0, ET = 0, ET8 = 0, ET60 = 0, Hook_Factor = 0, Car_Weight = 0;

    // ---- blowers, turbos and nitrous jets
    double Blower_Pressure = 0, Blower_Gear = 0, Blower_Ratio = 0, Blower_RPM = 0;
    double IC_In_Temp = 0, IC_Out_Temp = 0, IC_Pressure_Loss = 0, Pressure_Ratio = 0, Blower_Density_Ratio = 0;
    double Number_of_Turbos = 0, Crank_Gear = 0, Fuel_Pressure = 0, Nitrous_Pressure = 0;
    double Old_Density_Ratio = 0, New_Density_Ratio = 0;
    double Nitrous_Jet_Size = 0, Number_Nitrous_Jets = 0;
    double Specific_Gravity_Gas = 0, Specific_Gravity_Methanol = 0, Specific_Gravity_Ethanol = 0,
           Specific_Gravity_E85 = 0;
    double Fuel_Jet_Size = 0, Number_Fuel_Jets = 0, Fuel_Jet_Size_S2 = 0, Number_Fuel_Jets_S2 = 0;

    // ---- camshaft, valves and lift profiles
    double Intake_Open = 0, Intake_Close = 0, Intake_Duration = 0, Intake_CL = 0;
    double Exhaust_Open = 0, Exhaust_Close = 0, Exhaust_Duration = 0, Exhaust_CL = 0;
    double Lobe_Sep_Angle = 0, Advance_Retard = 0, Cam_Lift = 0, Valve_Lift = 0, Rocker_Arm_Ratio = 0;
    double Exhaust_Cam_Lift = 0, Exhaust_Valve_Lift = 0, Exhaust_Rocker_Arm_Ratio = 0;
    double Overlap = 0;  // written only by the camshaft window's timing buttons
    // The cam-lift profile (lists, counts, steps, header) is one store of its own:
    // cam::Lift_Store() in cam/lift_profile.h.
    double Calculate_Every_Lift = 0, Scale_Size = 0, Intake_Valve_Angle = 0, Exhaust_Valve_Angle = 0;
    double Intake_MCSA = 0, Exhaust_MCSA = 0;
    double Intake_Lash = 0, Exhaust_Lash = 0;

    // ---- air, fuel, flow and exhaust
    double Old_Depression = 0, New_Depression = 0, Old_AirFlow = 0, BSFC = 0, Mass_Air_Flow = 0;
    double Number_Injectors = 0, Duty_Cycle = 0, Pulse_Width = 0, Lbs_Hour = 0, New_Lbs_Hour = 0;
    double Old_Fuel_Pressure = 0, New_Fuel_Pressure = 0, Fuel_Pump_Flow = 0, Injector_Dead_Time = 0;
    double Intake_Flow = 0, Exhaust_Flow = 0, Intake_Exhaust_Ratio = 0;
    double Number_of_Intake_Valves = 0, Number_of_Exhaust_Valves = 0, RPM_Max_Horse_Power = 0;
    // Left by the valve header for the port time-area analysis: pi / 180, the crank
    // radius, the crank radius plus the rod length, the swept volume of one cylinder (cc).
    double Scratch_8 = 0, Scratch_9 = 0, Scratch_10 = 0, Scratch_13 = 0;
    double Air_Fuel_Ratio = 0, Volumetric_Efficiency = 0, Fuel_Flow = 0, Carb_Size = 0, Jet_Size = 0,
           Metering_Rod_Size = 0;
    double Peak_Torque_RPM = 0, Port_Diameter = 0, Tube_Length = 0, Tube_Diameter = 0, Affected_RPM = 0;
    double Collector_Length = 0, Collector_Diameter = 0, Air_Filter_Diameter = 0, Mach_Number = 0,
           Mach_Valve_Diameter = 0;
    double New_AirFlow = 0, Intake_Runner_Length = 0, Exhaust_System_Flow = 0, Air_Filter_Area = 0,
           Air_Filter_Height = 0;

    // ---- weather, pulleys and correction
    double Barometric_Pressure = 0, Barometric_Pressure_New = 0, Temperature = 0, Temperature_New = 0;
    double Humidity = 0, Humidity_New = 0, Vapor_Pressure = 0, Saturation_Vapor_Pressure = 0, Dew_Point = 0;
    double Altitude = 0, Altitude_New = 0, Compression_Gauge = 0, Dyno_Correction = 0;
    double Crank_Pulley = 0, Accessory_Pulley = 0, New_Crank_Pulley = 0, New_Accessory_Pulley = 0;
    double Jet_Size_New = 0, Metering_Rod_Size_New = 0, Vapor_Pressure_New = 0, Saturation_Vapor_Pressure_New = 0;
    double Air_Density = 0, Air_Density_Percent = 0, Density_Altitude = 0, Pressure_Altitude = 0;

    // ---- drivetrain, tires, gearing and track
    double Primary_Drive = 0, Front_Sprocket = 0, Rear_Sprocket = 0, Rear_Gear_Ratio = 0;
    double Ring_Gear = 0, Pinion_Gear = 0, New_Rear_Gear_Ratio = 0;
    double New_RPM = 0;  // engine speed with the new rear gear ratio (gear window)
    double Tire_Diameter = 0, New_Tire_Diameter = 0, Tire_Width = 0, Wheel_Diameter = 0, Aspect_Ratio = 0;
    Variant_Array<19> Trans_Ratios{};  // 0 To 18, element i = gear i+1
    Variant_Array<19> Shift_RPM{};     // 0 To 18
    Variant_Array<19> Shift_Time{};    // 0 To 18
    Variant_Array<19> Tire_Growth{};   // 0 To 18
    Variant_Array<19> Power_Loss{};    // 0 To 18
    double Track_Size = 0, Track_Time = 0, Turn_Radius = 0, Skid_Pad_Gs = 0, Long_Acel_Gs = 0;
    double Every_X_Seconds = 0, Start_Seconds = 0, End_Seconds = 0;

    // ---- acceleration simulation, dyno and aerodynamics
    double RollOut = 0, Track_BP = 0;
    Double_Array<15> Nitrous_Stage_Stop{};       // 0 To 14
    Double_Array<15> Nitrous_Stage_HP{};         // 0 To 14
    Double_Array<15> Nitrous_Stage_Start{};      // 0 To 14
    Double_Array<15> Nitrous_Stage_Start_Pct{};  // 0 To 14
    Double_Array<15> Nitrous_Stage_Full{};       // 0 To 14
    Double_Array<14> Nitrous_Stage_Ramp{};       // 0 To 13
    Double_Array<15> Nitrous_Stage_Gear{};       // 0 To 14
    int16_t Accel_Count = 0, Road_HP_MPH_Count = 0, Road_HP_RPM_Count = 0;
    double Percent_Drive_Train_Power_Loss = 0, Percent_Rear_End_Power_Loss = 0;
    double Tire_Rolling_Radius = 0, Launch_RPM = 0, Trans_Gear = 0;
    Double_Array<961> Accel_RPM{};         // 0 To 960
    Double_Array<961> Accel_Torque{};      // 0 To 960
    Double_Array<961> Road_HP_MPH{};       // 0 To 960
    Double_Array<961> Road_HP_MPH_Time{};  // 0 To 960
    Double_Array<961> Road_HP_RPM{};       // 0 To 960
    Double_Array<961> Road_HP_RPM_Time{};  // 0 To 960
    Double_Array<961> Accel_Fuel{};        // 0 To 960
    Double_Array<961> Accel_BSFC{};        // 0 To 960
    Double_Array<961> Accel_AF{};          // 0 To 960
    Double_Array<961> Accel_SCFM{};        // 0 To 960
    Double_Array<961> Accel_BSAC{};        // 0 To 960
    double Prev_Velocity = 0, Prev_Time = 0, Coefficient_of_Mu = 0;
    double Converter_Slippage = 0, Converter_Stall_Speed = 0, Torque_Multiplier = 0;
    double Coefficient_of_Drag = 0, Frontal_Area = 0, Veh_Width = 0, Veh_Height = 0;

    // ---- chassis and springs
    double Spring_Wire_Diameter = 0, Number_Active_Coils = 0, Number_Coils = 0, Diameter_Coils = 0,
           Spring_Rate = 0;
    double Torsion_Bar_Diameter = 0, Torsion_Bar_Int_Diameter = 0, Torsion_Bar_Length = 0,
           Torsion_Arm_Length = 0;
    double Modulus_of_Torsion = 0, Modulus_of_Rigidity = 0, Torsion_Bar_Rate = 0;
    double Sway_Bar_Out_Diameter = 0, Sway_Bar_Int_Diameter = 0, Sway_Bar_Center_Length = 0,
           Sway_Bar_Arm_Length = 0;
    double Effective_Arm_Length = 0, New_Sway_Bar_Out_Diameter = 0;
    double Main_Leaf_Length = 0, Main_Leaf_Width = 0, Main_Leaf_Thickness = 0, Number_Leafs = 0;
    double Weight_Left_Front = 0, Weight_Left_Rear = 0, Weight_Right_Front = 0, Weight_Right_Rear = 0;
    double Percent_Weight_Left_Front = 0, Percent_Weight_Left_Rear = 0, Percent_Weight_Right_Front = 0,
           Percent_Weight_Right_Rear = 0;
    double Cross_Weight = 0, Percent_Cross_Weight = 0;
    double Weight_Front = 0, Weight_Rear = 0, Weight_Left = 0, Weight_Right = 0;
    double Percent_Weight_Front = 0, Percent_Weight_Rear = 0, Percent_Weight_Left = 0, Percent_Weight_Right = 0;
    double Wheel_Base = 0, Raised_Weight_Front = 0, Height_Front_Wheel_Hub = 0, Height_Rear_Wheel = 0;
    double Horizontal_CG = 0, Vertical_CG = 0, Track_Width = 0, Weight_Transfer = 0;
    double Ballast = 0, Ballast_X = 0, Ballast_Y = 0;
    double Unsprung_Weight_Left_Front = 0, Unsprung_Weight_Left_Rear = 0, Unsprung_Weight_Right_Front = 0,
           Unsprung_Weight_Right_Rear = 0;
    double Front_Roll_Center_Height = 0, Rear_Roll_Center_Height = 0;
    double Left_Front_Spring_Rate = 0, Right_Front_Spring_Rate = 0, Left_Rear_Spring_Rate = 0,
           Right_Rear_Spring_Rate = 0;
    double Front_Sway_Bar_Rate = 0, Rear_Sway_Bar_Rate = 0;
    double Left_Front_Spring_Move = 0, Right_Front_Spring_Move = 0, Left_Rear_Spring_Move = 0,
           Right_Rear_Spring_Move = 0;
    double Left_Front_Sway_Bar_Move = 0, Right_Front_Sway_Bar_Move = 0, Left_Rear_Sway_Bar_Move = 0,
           Right_Rear_Sway_Bar_Move = 0;
    double Front_Track_Width = 0, Rear_Track_Width = 0;
    // Set by the chassis calculations only (no default, not in the parameter file).
    double Lateral_CG = 0, Long_Weight_Transfer = 0, Roll_Axis_Height = 0, Roll_Axis_To_CG = 0, Roll_Moment = 0,
           Roll_Angle = 0, Front_Roll_Stiffness = 0, Rear_Roll_Stiffness = 0;
    double Sway_Bar_Rate = 0, Sway_Bar_Rate_Change = 0, Leaf_Spring_Rate = 0;

    // ---- two-stroke engines
    double Speed_of_Sound = 0, Exhaust_Gas_Temp = 0, Exhaust_Port_Width = 0, Exhaust_Port_Height = 0;
    double Power_KW = 0, Horn_Coeff = 0, Konstant_K0 = 0, Konstant_K1 = 0, Konstant_K2 = 0;
    double Length_3 = 0, Length_7 = 0, Diameter_1 = 0, Diameter_3 = 0, Angle_1 = 0, Angle_2 = 0;
    double Two_S_Exhaust_Distance = 0, Two_S_Boost_Distance = 0, Two_S_Transfer_Distance = 0;
    double Two_S_Exhaust_Degrees = 0, Two_S_Boost_Degrees = 0, Two_S_Transfer_Degrees = 0;

    // ---- curve smoothing and cam-lift generation
    Double_Array<3661> Smooth_Work{};  // 0 To 3660
    Double_Array<3661> Smooth_Data{};  // 0 To 3660
    int16_t SG_Table_Ready = 0;
    // 1 To 11, 0 To 13: indexed with the program's own row numbers, row 0 unused.
    std::array<std::array<int16_t, 14>, 12> SG_Table{};
    Double_Array<80> Fit_X{};  // 0 To 79
    Double_Array<80> Fit_Y{};  // 0 To 79
    int32_t Fit_Count = 0;
    Double_Array<81> Spline_X{};  // 0 To 80
    Double_Array<81> Spline_Y{};  // 0 To 80
    double Gen_Every_X_Degrees = 1.0;  // the generator's step until one is chosen
    // The spline coefficients of the fit through Spline_X / Spline_Y, one per point.
    Double_Array<81> Spline_B{};
    Double_Array<81> Spline_C{};
    Double_Array<81> Spline_D{};
};

extern Shared_Values Shared;

// Back to a fresh program's values (the state before start-up).
void Reset_Shared();

// The defaults that start-up gives the shared values and the torque and
// road-horsepower tables (the value part of Main.Set_Defaults).
void Set_Shared_Defaults();

// A fresh program's values (every number 0, every text empty but the fixed ones).
const Shared_Values& Fresh_Values();
// The values the program started with: a fresh program's, then the start-up
// defaults once they are given.
const Shared_Values& Start_Shared();

// The shared values that something set since the start, besides the start-up
// defaults: a read of a parameter file, or a window that read one of its boxes
// into the value (a typed figure). A value is known by its place in Shared
// (other places are not noted); a fresh program forgets them all.
void Note_Set(const void* value);
bool Was_Set(const void* value);
// The values noted as set, kept to be put back (a window's boxes and the shared
// values taken back to where they stood, as the tables of presses do).
struct Noted_Values {
    std::set<std::ptrdiff_t> since_start, after_start_up;
};
Noted_Values Values_Noted();
void Restore_Values_Noted(const Noted_Values& noted);
// The same for one value: noted as set as it was in `noted`.
void Restore_Value_Noted(const void* value, const Noted_Values& noted);
// Whether the start-up has given the defaults (a fresh program has not).
bool Defaults_Given();
// Whether the start-up's defaults gave the value a figure of its own (one a
// fresh program's value does not have).
bool Given_At_Start_Up(const void* value);
// Whether something set the value after the start-up: the start-up's read of the
// default file (which holds the program's own figures) does not count here.
bool Was_Set_After_Start_Up(const void* value);
// While one lives, the values noted as set are set by the start-up.
class Start_Up_Setting {
public:
    Start_Up_Setting();
    ~Start_Up_Setting();
    Start_Up_Setting(const Start_Up_Setting&) = delete;
    Start_Up_Setting& operator=(const Start_Up_Setting&) = delete;
};
// Told of every value noted as set (the binding of boxes to values shows it in
// every box bound to it); nullptr: nobody.
extern void (*Value_Noted)(const void* value);
