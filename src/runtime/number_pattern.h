// Format for the plain digit patterns ("0", "00", "0.0####", ".000"), with the
// pattern read once instead of at every call and the text built in a character
// buffer: the writers and the boxes format many thousand numbers this way. The
// text is the one rt::Format writes for the same pattern, character for character.
#pragma once

#include <QString>

namespace rt {

// A number pattern of '0' and '#' digits around an optional '.', read as
// rt::Format reads it.
struct Number_Pattern {
    const char* Text = "";
    int Min_Int = 0;       // zeros before the point
    int Min_Frac = 0;      // zeros after it
    int Max_Frac = 0;      // zeros and #s after it
    bool Dot = false;      // the pattern has a point
    bool Grouping = false; // a ',' before the point

    static constexpr Number_Pattern Of(const char* text) {
        Number_Pattern p;
        p.Text = text;
        bool after = false;
        for (const char* c = text; *c; ++c) {
            if (*c == '.' && !after) {
                after = p.Dot = true;
            } else if (*c == '0') {
                ++(after ? p.Min_Frac : p.Min_Int);
                if (after) ++p.Max_Frac;
            } else if (*c == '#') {
                if (after) ++p.Max_Frac;
            } else if (*c == ',' && !after) {
                p.Grouping = true;
            }
        }
        return p;
    }
    // The patterns the character writer below takes: no grouping, a few decimals.
    constexpr bool Plain() const { return !Grouping && Min_Int <= 20 && Max_Frac <= 40; }
};

// Room Format_To needs for any double.
inline constexpr int Format_To_Max = 420;

// The text of Format(Value, P.Text) with Decimal as the decimal separator, into
// Out; returns its length. P must be Plain(); a value that is not a finite number
// gives the empty text, as Format does.
int Format_To(char* Out, double Value, const Number_Pattern& P, char Decimal);

// |Value| rounded half away from zero to Decimals places (0 to 47), on its
// shortest round-trip digits: the whole part without leading zeros into Whole
// (room for 340 digits; the count is returned, 0 for a value below 1) and the
// Decimals digits after the point into Frac.
int Round_Digits(double Value, int Decimals, char* Whole, char* Frac);

// Format(Value, P.Text) with the locale's separators.
QString Format(double Value, const Number_Pattern& P);

}  // namespace rt
