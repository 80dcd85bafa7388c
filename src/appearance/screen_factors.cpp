#include "appearance/screen_factors.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

#include "runtime/vb.h"

namespace appearance {

namespace {

// The font grows with the width, but never more than a tenth beyond the height.
void Font_Within_Height(Scale_Factors& f) {
    rt::Set(f.Font, [&] { return 1.1 * f.Y >= f.X ? f.X : 1.1 * f.Y; });
}

}  // namespace

void Large_Screen_Factors(Scale_Factors& f, double target_width, double target_height, double dpi) {
    rt::Set(f.X, [&] { return rt::Div(96, dpi) * (target_width / 800); });
    rt::Set(f.Y, [&] { return rt::Div(96, dpi) * (target_height / 600); });
    Font_Within_Height(f);
}

void Full_Screen_Factors(Scale_Factors& f, double target_width, double target_height, double window_width_px,
                         double window_height_px, double dpi) {
    // The window's size is taken at single precision.
    const float wpx = float(window_width_px), hpx = float(window_height_px);
    rt::Set(f.X, [&] { return rt::Div(target_width, wpx) * rt::Div(96, dpi); });
    rt::Set(f.Y, [&] { return rt::Div(target_height, hpx) * rt::Div(96, dpi); });
    // A window stretched much more in height than in width gets a little more
    // font than its width alone would give.
    rt::Set(f.Font, [&] {
        if (1.1 * f.Y < f.X) return 1.1 * f.Y;
        if (1.2 * f.X < f.Y) return 1.1 * f.X;
        if (1.1 * f.X < f.Y) return 1.05 * f.X;
        return f.X;
    });
}

Scale_Factors Within_Target(const Scale_Factors& f, double window_width_px, double window_height_px,
                            double target_width, double target_height, bool text_counts) {
    const double across = text_counts ? std::max(f.X, f.Font) : f.X;
    const double down = text_counts ? std::max(f.Y, f.Font) : f.Y;
    double r = 1;
    if (target_width > 0 && window_width_px * across > target_width) r = target_width / (window_width_px * across);
    if (target_height > 0 && window_height_px * down > target_height)
        r = std::min(r, target_height / (window_height_px * down));
    if (!std::isfinite(r) || r >= 1) return f;
    // Reduced, but not below 1 where the factor was above it.
    const auto reduce = [r](double v) { return std::max(std::min(v, 1.0), v * r); };
    return {reduce(f.X), reduce(f.Y), reduce(f.Font)};
}

QPoint Centred_Place(int screen_width_px, int screen_height_px, int window_width_px, int window_height_px,
                     double twips_per_pixel) {
    const int left = (screen_width_px - window_width_px) / 2;
    // The margin in whole twips, then in whole pixels.
    int top = 0;
    rt::Try([&] {
        const double margin_twips = (screen_height_px - window_height_px) * twips_per_pixel / 2;
        const int32_t twips_per_px = rt::CLng(twips_per_pixel);
        const int32_t margin_px = twips_per_px > 0 ? rt::CLng(margin_twips) / twips_per_px : 0;
        if (margin_px > 25) top = (screen_height_px - window_height_px) / 2;
    });
    return {left, top};
}

}  // namespace appearance
