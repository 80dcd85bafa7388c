#include "tools/weather.h"

#include <QStringList>
#include <QStringLiteral>
#include <cmath>
#include <exception>
#include <optional>

#include "common/number_text.h"
#include "common/unit_factors.h"
#include "runtime/vb.h"

namespace weather {
namespace {

// One step of a calculation: its value, or empty when the arithmetic fails or
// gives no finite number.
template <class F>
Figure Step(F&& expr) {
    try {
        return rt::Finite(static_cast<double>(expr()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A step that needs an earlier figure: empty when that one is.
double Need(const Figure& f) {
    if (!f) rt::Raise(rt::Err_Invalid_Call);
    return *f;
}

double Log10(double x) { return rt::Div(rt::Log(x), std::log(10.0)); }

// Keeps a figure in a shared value when there is one.
void Keep(double& target, const Figure& f) {
    if (f) target = *f;
}

}  // namespace

double Celsius_Of(double Fahrenheit) { return (Fahrenheit - 32) * 5 / 9; }
double Fahrenheit_Of(double Celsius) { return Celsius * 9 / 5 + 32; }

double Metric_Of(Unit u, double us) {
    switch (u) {
    case Unit::Power: return us * KW_Per_HP;
    case Unit::Pressure: return us * Millibar_Per_InHg;
    case Unit::Temperature: return Celsius_Of(us);
    case Unit::Altitude: return us * Metres_Per_Foot;
    case Unit::Length: return us * units::factor::MM_Per_Inch;
    case Unit::Density: return us * Kg_M3_Per_Lb_Ft3;
    case Unit::None: break;
    }
    return us;
}

double US_Of(Unit u, double metric) {
    switch (u) {
    case Unit::Power: return metric / KW_Per_HP;
    case Unit::Pressure: return metric / Millibar_Per_InHg;
    case Unit::Temperature: return Fahrenheit_Of(metric);
    case Unit::Altitude: return metric / Metres_Per_Foot;
    case Unit::Length: return metric * (1 / units::factor::MM_Per_Inch);
    case Unit::Density: return metric / Kg_M3_Per_Lb_Ft3;
    case Unit::None: break;
    }
    return metric;
}

// ---------------------------------------------------------------- vapour pressure

Vapor Vapor_Pressure(double Celsius, double Humidity) {
    Vapor v;
    v.Saturation = 237.7 + Celsius > 0 ? 6.112 * std::pow(10.0, 7.5 * Celsius / (237.7 + Celsius)) / 33.8653
                                       : std::nan("");
    v.Humidity = Humidity == 0 ? 1e-33 : Humidity;
    v.Pressure = v.Humidity / 100 * v.Saturation;
    return v;
}

Figure Dew_Point(double Vapor_Pressure) {
    return Step([&] {
        const double x = Log10(Vapor_Pressure * 33.8653 / 6.112);
        return rt::Div(237.7 * x, 7.5 - x) * 9 / 5 + 32;
    });
}

// ---------------------------------------------------------------- "&VP DP DC"

bool Has_Dry_Air(double Barometer, double Vapor_Pressure) { return Barometer > Vapor_Pressure; }

namespace {

// The vapour pressures of the state's temperature and humidity, into the state.
bool Calc_Vapor(Air_State& s, Weather_Figures& out) {
    const Figure es = Step([&] { return Vapor_Pressure(Celsius_Of(s.Temperature), s.Humidity).Saturation; });
    if (!es) return false;
    if (s.Humidity == 0) s.Humidity = 1e-33;
    s.Saturation_Vapor_Pressure = *es;
    s.Vapor_Pressure = s.Humidity / 100 * *es;
    out.Saturation_Vapor_Pressure = s.Saturation_Vapor_Pressure;
    out.Vapor_Pressure = s.Vapor_Pressure;
    return true;
}

Figure Moist_Air_Density(const Air_State& s) {
    return Step([&] {
        const double P = s.Barometric_Pressure, e = s.Vapor_Pressure;
        const double Tk = (s.Temperature - 32) * 5 / 9 + 273;
        const double Tv = rt::Div(Tk, 1 - rt::Div(e * units::factor::Millibar_Per_Inch_Mercury, P * units::factor::Millibar_Per_Inch_Mercury) * (1 - 0.622));
        const double rho = rt::Div(P * units::factor::Pascals_Per_Inch_Mercury, 287 * Tv);
        return rho / Kg_M3_Per_Lb_Ft3;
    });
}

Figure Super_Flow_Air_Density(const Air_State& s) {
    return Step([&] {
        const double r = rt::Div(29.92, s.Barometric_Pressure - s.Vapor_Pressure);
        const double theta = (s.Temperature + 460) / (60 + 460);
        return rt::Div(0.0763, theta * r);
    });
}

}  // namespace

Weather_Figures Weather_Report(Air_State& s, double Ps, double Ts) {
    Weather_Figures f;
    // Every figure but the pressure altitude needs the vapour pressures: when the
    // temperature gives none, they are all empty (never figures of the pressures
    // an earlier run left).
    const bool vapor_ok = Calc_Vapor(s, f);
    const double P = s.Barometric_Pressure, T = s.Temperature;
    const double e = vapor_ok ? s.Vapor_Pressure : std::nan("");
    const double es = vapor_ok ? s.Saturation_Vapor_Pressure : std::nan("");

    f.Dew_Point = vapor_ok ? Dew_Point(e) : std::nullopt;
    Keep(s.Dew_Point, f.Dew_Point);
    // A barometer at or below the vapour pressure (0 among them) is no air the
    // figures below can weigh: none of them is computed.
    if (!Has_Dry_Air(P, vapor_ok ? e : 0)) {
        f.No_Dry_Air = true;
        return f;
    }

    const double Pd = P - e;
    const Figure r = Step([&] { return rt::Div(29.92, Pd); });
    const double theta = (T + 460) / (60 + 460);
    auto factor = [&](Figure& box, auto expr) {
        box = Step(expr);
        Keep(s.Dyno_Correction, box);
    };
    factor(f.J816, [&] { return Need(r) * theta; });
    factor(f.J607_Ford, [&] { return rt::Pow(Need(r), 1.2) * rt::Pow(theta, 0.6); });
    factor(f.J607_DTS, [&] { return rt::Pow(theta, 0.5) * Need(r); });
    factor(f.J1349_No_Root, [&] { return rt::Div(29.23, Pd) * (T + 460) / (77 + 460); });
    f.SF_J607_DTS = Step([&] { return rt::Pow((T + 459.7) / (60 + 459.7), 0.5) * Need(r); });
    factor(f.J1349, [&] { return 1.18 * rt::Div(29.31, Pd) * rt::Pow((T + 460) / (77 + 460), 0.5) - 0.18; });
    factor(f.SAE_Jun90, [&] { return 1.18 * rt::Div(29.235, Pd) * rt::Pow((T + 460) / (77 + 460), 0.5) - 0.18; });
    f.SF_J1349 = Step([&] { return rt::Pow((T + 459.7) / (77 + 459.7), 0.5) * rt::Div(29.23, Pd); });
    // The cube root of the SAE factor just computed.
    f.ET_Factor = Step([&] { return std::exp(rt::Log(Need(f.SAE_Jun90)) / 3); });

    f.Air_Density_Percent = Step([&] { return rt::Div(100, Need(r) * (T + 460) / (Ts + 460)); });
    Keep(s.Air_Density_Percent, f.Air_Density_Percent);

    if (vapor_ok) {
        f.SF_Air_Density = Super_Flow_Air_Density(s);
        f.Air_Density = Moist_Air_Density(s);
    }
    Keep(s.Air_Density, f.Air_Density);

    // Density altitude of moist air, with the vapour pressure at the dew point.
    f.Density_Altitude = Step([&] {
        const double TK = (T - 32) * 5 / 9 + 273.15;
        const double Td = (Need(f.Dew_Point) - 32) * 5 / 9 + 273.15;
        const double Pmb = rt::Div(1013.777, Ps) * P;
        const double ed = std::pow(10.0, 23.832241 - 5.02808 * Log10(Td) -
                                             1.3816e-7 * std::pow(10.0, 11.344 - 0.0303998 * Td) +
                                             0.0081328 * std::pow(10.0, 3.49149 - rt::Div(1302.8833, Td)) -
                                             rt::Div(2949.076, Td));
        const double Tv = rt::Div(TK, 1 - rt::Div(ed, Pmb) * 0.379);
        return (459.67 + Ts) / 0.00356616 * (1 - rt::Pow(0.28424 * rt::Div(Pmb, Tv), 0.235));
    });
    Keep(s.Density_Altitude, f.Density_Altitude);

    f.Corrected_Barometer = Step([&] { return Pd; });
    f.Pressure_Altitude =
        Step([&] { return (Ts + 459.67) / 0.00356616 * (1 - rt::Pow(rt::Div(P, Ps), 1 / 5.256)); });
    f.Density_Altitude_Dry = Step([&] {
        return (Ts + 459.67) / 0.00356616 *
               (1 - rt::Pow(rt::Div(Ts + 459.67, Ps) * rt::Div(Pd, T + 459.67), 1 / 4.256));
    });
    f.Density_Altitude_Moist = Step([&] {
        return (Ts + 459.67) / 0.00356616 *
               (1 - rt::Pow(rt::Div(Ts + 459.67, Ps) * rt::Div(P - 0.378 * e, T + 459.67), 1 / 4.256));
    });
    const double RH = s.Humidity;
    // Both pressures in psi, by the one factor of the unit table.
    f.SF_Grains = Step([&] {
        const double psi = units::factor::PSI_Per_Inch_Mercury;
        return 18.02 / 28.85 * 7000 * rt::Div(es * psi, P * psi - es * psi) * RH / 100;
    });
    f.Grains = Step([&] { return 0.622 * rt::Div(e, Pd) * 7000; });
    f.Virtual_Temp_Dry = Step([&] { return rt::Div(459.67 + T, 1 - rt::Div(e, P)) - 459.67; });
    f.Virtual_Temp_Moist = Step([&] { return rt::Div(459.67 + T, 1 - 0.378 * rt::Div(e, P)) - 459.67; });
    f.SF_Density_Altitude = Step([&] {
        return rt::Div(((460 + T) - 17.34782 * P + 6.582028 * e) * 148300,
                       4.956534 * (460 + T) - 17.34782 * P + 6.582028 * e);
    });
    return f;
}

Weather_Figures Air_Density_Only(Air_State& s) {
    Weather_Figures f;
    if (!Calc_Vapor(s, f)) return f;
    if (!Has_Dry_Air(s.Barometric_Pressure, s.Vapor_Pressure)) {
        f.No_Dry_Air = true;
        return f;
    }
    f.SF_Air_Density = Super_Flow_Air_Density(s);
    f.Air_Density = Moist_Air_Density(s);
    Keep(s.Air_Density, f.Air_Density);
    return f;
}

// ---------------------------------------------------------------- horsepower change

Figure HP_Change_Temperature(double HP, double T, double Tn) {
    return Step([&] { return HP * rt::Div(T + 460, Tn + 460) - HP; });
}

Figure HP_Change_Humidity(double HP, double RH, double RHn) {
    return Step([&] { return (RH - RHn) / 2500 * HP; });
}

Figure HP_Change_Barometer(double HP, double P, double Pn) {
    return Step([&] { return rt::Div(Pn, P) * HP - HP; });
}

Figure HP_Change_Altitude(double HP, double A, double An) {
    return Step([&] { return (A - An) / 1000 * HP * 0.035; });
}

Figure Barometer_At_Altitude(double Ps, double Ts, double Altitude) {
    return Step([&] { return Ps * rt::Pow(1 - 0.00356616 * rt::Div(Altitude, 459.67 + Ts), 5.256); });
}

// ---------------------------------------------------------------- what air can be

double Top_Of_Air(double Ts) { return (459.67 + Ts) / 0.00356616; }

bool Is_Sea_Level_Barometer(double Barometer) {
    return Barometer >= Std_Barometer_Lowest && Barometer <= Std_Barometer_Highest;
}

// ---------------------------------------------------------------- pulley ratio

std::optional<Pulley_Ratio> Pulley_Ratios(double Crank, double Accessory, double New_Crank, double New_Accessory) {
    // No pulley may be 0: a new crank pulley of 0 would drive nothing (a ratio of
    // 0, a change of 100 %).
    if (Crank == 0 || Accessory == 0 || New_Crank == 0 || New_Accessory == 0) return std::nullopt;
    Pulley_Ratio p;
    p.Original = Crank / Accessory;
    p.New = New_Crank / New_Accessory;
    p.Change = (p.Original - p.New) / p.Original * 100;
    if (!std::isfinite(p.Original) || !std::isfinite(p.New) || !std::isfinite(p.Change)) return std::nullopt;
    return p;
}

// ---------------------------------------------------------------- jets

Figure Density_Ratio(double P, double e, double Pn, double en, double T, double Tn) {
    if (!Has_Dry_Air(P, e) || !Has_Dry_Air(Pn, en)) return std::nullopt;
    return Step([&] { return rt::Div(Pn - en, P - e) * rt::Div(T + 460, Tn + 460); });
}

namespace {
double Area(double d) { return Pi * (d / 2) * (d / 2); }
double Diameter(double area) { return 2 * rt::Sqr(area / Pi); }
}  // namespace

Figure Jet_Size_New(double Jet, double k) {
    return Step([&] { return Diameter(Area(Jet) * k); });
}

Figure Bypass_Jet_Size_New(double Jet, double k) {
    return Step([&] { return Diameter(Area(Jet) * rt::Div(1, k)); });
}

Figure Metering_Rod_Size_New(double Jet, double Rod, double k) {
    return Step([&] {
        const double Aj = Area(Jet);
        return Diameter(Aj - k * (Aj - Area(Rod)));
    });
}

Figure Jet_Size_With_Rod(double Jet, double Rod, double k) {
    return Step([&] {
        const double Ar = Area(Rod);
        return Diameter((Area(Jet) - Ar) * k + Ar);
    });
}

namespace {
// The first candidate and the number of candidates of the jet report.
double First_Candidate(double Jet) { return rt::Int(Jet * 0.7 * 1000) / 1000; }
double Candidate_Count(double Jet) {
    // Counted, not found by adding 0.001 to a running value, so that the
    // candidate at 1.3 x jet is never lost to rounding.
    return std::floor((Jet * 1.3 - First_Candidate(Jet)) / 0.001 + 1e-9) + 1;
}
}  // namespace

Jet_Report_Check Check_Jet_Report(double Jet) {
    if (!(Jet > 0) || !std::isfinite(Jet)) return Jet_Report_Check::Jet_Not_Positive;
    if (Candidate_Count(Jet) > Jet_Report_Max_Rows) return Jet_Report_Check::Too_Many_Rows;
    return Jet_Report_Check::Ok;
}

QStringList Jet_Report_Rows(double Jet, double Rod, double k) {
    QStringList rows;
    if (Check_Jet_Report(Jet) != Jet_Report_Check::Ok || !std::isfinite(k)) return rows;
    const double X = (Area(Jet) - Area(Rod)) * k;  // the open area the new air needs
    // No rod size can be found for no open area: a rod as large as its jet, or
    // larger, leaves none (every candidate would list a rod larger than itself).
    if (!std::isfinite(X) || !(X > 0)) return rows;
    const double start = First_Candidate(Jet);
    const int count = int(Candidate_Count(Jet));
    for (int i = 0; i < count; ++i) {
        const double j = start + i * 0.001;
        const double A = Area(j);
        if (A > X) rows << Fmt_F4(j) + QStringLiteral(" - ") + Fmt_F5(2 * std::sqrt((A - X) / Pi));
    }
    return rows;
}

}  // namespace weather
