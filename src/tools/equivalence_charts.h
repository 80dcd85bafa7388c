// The equivalence charts: printable reference tables as fixed-pitch text (the
// stepped inch, pressure, torque and weight conversions, fractions and drill
// sizes, tap drills, SAE steel numbers and AN sizes). Every line ends with CR LF;
// titles, column headings and rules end with the heading marker "_" so that a
// printout repeats them on every page.
#pragma once

#include <QString>
#include <array>

namespace charts {

// The texts and tables the equivalence window builds when it loads.
struct Chart_Tables {
    QString Chart_Rule;  // the rule under the stepped and number-drill headings
    QString Decimal_To_Metric_Header, Metric_To_Decimal_Header, PSI_To_kPa_Header, kPa_To_PSI_Header,
        LbFt_To_NM_Header, NM_To_LbFt_Header, Oz_To_Grams_Header, Grams_To_Oz_Header;
    std::array<QString, 65> Fraction_Text{};     // 0 To 64: k/64 inch in lowest terms, 5 characters
    std::array<double, 64> Fraction_Value{};     // 0 To 63: (i + 1) / 64
    std::array<QString, 81> Number_Drill_Size{}; // 1 To 80: "0.2280" ...
    std::array<QString, 27> Letter_Drill_Size{}; // 1 To 26: A to Z
};

// Builds the tables (with the current CR LF).
Chart_Tables Build_Chart_Tables();

// The chart of button n (1 to 32), without the instruction line and the trailer;
// empty for a number that has no chart.
QString Chart_Text(int button, const Chart_Tables& t);

// The charts by family.
QString Stepped_Chart(int button, const Chart_Tables& t);  // 4-17, 21-29
QString Fraction_Chart(const Chart_Tables& t);              // 1
QString Number_Drill_Chart(const Chart_Tables& t);          // 2
QString Alpha_Drill_Chart(const Chart_Tables& t);           // 3
QString All_Drill_Chart(const Chart_Tables& t);             // 30
QString Fixed_Chart(int button);                            // 18, 19, 20, 31, 32

// A number in a pattern, right-justified to Width (a longer text is kept whole).
QString Cell(double value, const char* pattern, int width);

}  // namespace charts
