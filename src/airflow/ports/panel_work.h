// The working quantities of the port panels as last read. A box that holds no
// number leaves its quantity as it was; before any reading they hold the panel's
// design values. Quantities that have a shared value (bore, stroke, engine speed,
// valve size and lift, Mach number, compression ratio) live there instead.
#pragma once

#include <cstdint>

namespace airflow::ports {

struct Panel_Work {
    // "Valve Mach Sizing / Helmholtz Tuning"
    double CSA = 3.4321, Velocity = 321, CD = 0.321, Ports = 1, Sound_Speed = 1150;
    int16_t H_Factor = 77;  // a 16-bit whole number: the text rounded, halves to even
    double Runner_Length = 7.55, Torque_RPM = 5900;
    // "Port Flow / CSA": the user's port velocity, ft/s
    double User_FPS = 280;
    // "Calculators"
    double Port_Height = 1.95, Port_Width = 1.5;
    double Top_Left = 0.15, Top_Right = 0.25, Bottom_Left = 0.375, Bottom_Right = 0;
    double Port_CC = 165.5, Port_Length = 5.168, Average_CSA = 1.9542;
    double Air_Speed = 277.33, Air_Flow = 312, Flow_CSA = 2.7;
    double Small_End = 2.0, Large_End = 4.0, Taper_Degrees = 2.436, Taper_Length = 23.5;
};

}  // namespace airflow::ports
