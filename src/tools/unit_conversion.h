// The unit conversion: one typed value in the unit of an option button, listed in
// every unit of its quantity (from the tables of unit_tables.h), and the
// temperature and vacuum conversions. Every line is the value as an 11-character
// field (Fmt_Max11), the unit text and CR LF.
#pragma once

#include <QString>

namespace units {

struct Listing {
    QString Text;          // the lines built (all of them when Complete)
    bool Complete = false; // false: a step failed and the listing stopped there
};

// The listing of `value` typed with option button `option`: a quantity's listing,
// the four temperatures, or the one line of the vacuum pair. An option that
// converts nothing gives an empty, incomplete listing.
Listing Convert(int option, double value);

// Whether an option button converts anything.
bool Is_Unit_Option(int option);

// The largest value the listings are laid out for: 11 figures, as many as a
// listing's figure field holds.
inline constexpr double Largest_Listed_Value = 99999999999.0;

// The longest line any listing can hold (its figure at the full 11 characters,
// and the longer figures of the values up to Largest_Listed_Value in every unit),
// for sizing the box that shows the listings.
QString Longest_Line();

}  // namespace units
