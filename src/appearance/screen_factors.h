// The arithmetic of the screen modes: the scale factors of the windows and the
// place of a window on the screen. The windows are designed for an 800 x 600
// screen at 96 pixels per inch.
#pragma once

#include <QPoint>

namespace appearance {

// The horizontal, vertical and font-size factors of a rescale.
struct Scale_Factors {
    double X = 1.0;
    double Y = 1.0;
    double Font = 1.0;
};

// Large-screen mode: one set of factors for every window, the target size
// against the design screen. Each factor that cannot be computed (no pixels per
// inch) keeps its value.
void Large_Screen_Factors(Scale_Factors& f, double target_width, double target_height, double dpi);

// Full-screen mode: factors that take a window of the given size in pixels to
// the target size. Each factor that cannot be computed keeps its value.
void Full_Screen_Factors(Scale_Factors& f, double target_width, double target_height, double window_width_px,
                         double window_height_px, double dpi);

// The factors for one window of the given size in pixels: those given, all
// reduced alike where they would take the window past the target size, but
// never below 1 (a window is never made smaller than it is). No target (0)
// limits nothing. With `text_counts`, the window's controls are taken to grow
// with their text where the font's factor is the larger (a window of rows of
// captions and boxes grows by the font's factor, not by the window's), and
// that growth stays within the target too.
Scale_Factors Within_Target(const Scale_Factors& f, double window_width_px, double window_height_px,
                            double target_width, double target_height, bool text_counts = false);

// Where a window of the given size goes on the screen (pixels from the screen's
// top-left corner): centred across; down, centred when the margin above and
// below would be more than 25 pixels, otherwise at the top.
QPoint Centred_Place(int screen_width_px, int screen_height_px, int window_width_px, int window_height_px,
                     double twips_per_pixel);

}  // namespace appearance
