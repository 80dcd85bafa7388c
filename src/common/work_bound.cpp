#include "common/work_bound.h"

#include <cmath>

#include "runtime/vb.h"

namespace work {

double Range_Rows(double Start, double End, double Step) {
    if (!(Step > 0) || !std::isfinite(Start) || !std::isfinite(End) || End < Start) return 0;
    // A tiny tolerance keeps a last value that lands on End by rounding.
    return std::floor((End - Start) / Step + 1e-9) + 1;
}

bool Range_Within_Bound(double Start, double End, double Step, long Most) {
    return Range_Rows(Start, End, Step) <= double(Most);
}

QString Most_Rows_Text(long Most) { return rt::Format(double(Most), QStringLiteral("#,##0")); }

}  // namespace work
