// The bound of a button's work. A loop or a table whose length comes from a
// typed or read value (a speed, a growth, a range, a step) stops at a bound the
// window can show and says so once: no input makes a press run on or take more
// memory than its report can hold. One bound serves every report, list and
// table a press builds; a listing counts its rows through Row_Bound, and a range
// is checked before its loop runs with Range_Rows.
#pragma once

#include <QString>

namespace work {

// The most rows one listing of a press holds (report rows, list entries, table
// rows). Ten thousand rows of a report are about a megabyte of text, which the
// report box shows, saves and prints at once.
inline constexpr long Most_Rows = 10000;

// Counts the rows of one listing. Take() answers whether one more row may be
// listed and counts it; once the bound is reached it answers false, and
// First_Refusal() is true exactly once, for the listing to say so.
class Row_Bound {
public:
    explicit Row_Bound(long Most = Most_Rows) : most_(Most) {}
    bool Take() {
        if (taken_ < most_) {
            ++taken_;
            return true;
        }
        ++refused_;
        return false;
    }
    bool Reached() const { return refused_ > 0; }
    bool First_Refusal() const { return refused_ == 1; }
    long Taken() const { return taken_; }
    long Most() const { return most_; }

private:
    long most_;
    long taken_ = 0;
    long refused_ = 0;
};

// How many values a loop from Start by Step reaches without passing End (Start
// itself counted): 0 when the step is not positive, a value is not finite or End
// is below Start. A count above the bound comes back as it is (as a double, so
// it never overflows).
double Range_Rows(double Start, double End, double Step);
// True when such a loop lists no more than Most rows.
bool Range_Within_Bound(double Start, double End, double Step, long Most = Most_Rows);

// The bound as the program writes it: "10,000".
QString Most_Rows_Text(long Most = Most_Rows);

}  // namespace work
