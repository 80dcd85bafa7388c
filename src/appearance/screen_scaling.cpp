// The screen modes of the main window: every window but the grapher enlarged
// once per run to a screen larger than the 800 x 600 the windows are designed
// for, and the screen's size and resolution shown on request.
//
// The windows are laid out by their layouts, so a rescale scales the window's
// size and every control's font and lets the layouts place the controls; a
// control that stands at a fixed place (not in a layout) has its place and size
// scaled as well, and a control of fixed size gets its size scaled.
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLayout>
#include <QLayoutItem>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/about_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "appearance/screen_factors.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "catalogues/drag_selector_window.h"
#include "catalogues/engine_selector_window.h"
#include "catalogues/trans_selector_window.h"
#include "common/shared_values.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/form.h"
#include "runtime/look.h"
#include "runtime/menu_rows.h"
#include "runtime/picture_box.h"
#include "runtime/vb.h"
#include "tools/equivalence_window.h"
#include "tools/unit_conversion_window.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"
#include "vehicle/springs_window.h"

namespace {

// A factor that a size can take.
bool Usable(double f) { return std::isfinite(f) && f > 0 && f < 1000; }

int Scaled(int v, double f) { return int(std::lround(v * f)); }

// Whether the layout, or one nested in it, places the widget.
bool In_Layout(QLayout* l, const QWidget* w) {
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == w) return true;
        if (item->layout() && In_Layout(item->layout(), w)) return true;
    }
    return false;
}

bool Laid_Out(const QWidget* w) {
    QWidget* parent = w->parentWidget();
    return parent && parent->layout() && In_Layout(parent->layout(), w);
}

// Controls that hold other controls of the window: panels, frames, picture boxes.
bool Holds_Controls(const QWidget* w) {
    if (dynamic_cast<const QGroupBox*>(w) || dynamic_cast<const rt::PictureBox*>(w)) return true;
    const char* cls = w->metaObject()->className();
    return qstrcmp(cls, "QWidget") == 0 || qstrcmp(cls, "QFrame") == 0;
}

// The menus are no controls: they keep the desktop's look.
bool Is_Menu(const QWidget* w) {
    return dynamic_cast<const QMenuBar*>(w) || dynamic_cast<const QMenu*>(w) || dynamic_cast<const rt::Menu_Rows*>(w);
}

// The controls of a window in their order, those inside panels and frames included.
void Collect_Controls(QWidget* host, std::vector<QWidget*>& out) {
    for (QObject* o : host->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || Is_Menu(w)) continue;
        out.push_back(w);
        if (Holds_Controls(w)) Collect_Controls(w, out);
    }
}

// What a control had before the rescale (a panel's font reaches the controls
// in it, so every font is read before any is set).
struct Control_Before {
    QWidget* w;
    QRect geometry;
    QSize minimum, maximum;
    bool placed_by_layout;
    double point_size;
    int pixel_size;
};

// A size limit set on the control (0 and the largest size are no limits).
int Scaled_Limit(int v, double f) { return v > 0 && v < QWIDGETSIZE_MAX ? std::max(1, Scaled(v, f)) : v; }

void Scale_Controls(QWidget& window, double sx, double sy, double sf) {
    std::vector<QWidget*> controls;
    if (auto* f = qobject_cast<rt::Form*>(&window)) f->Build_Deferred();
    Collect_Controls(&window, controls);
    std::vector<Control_Before> before;
    before.reserve(controls.size());
    for (QWidget* w : controls) {
        const QFont f = w->font();
        before.push_back(
            {w, w->geometry(), w->minimumSize(), w->maximumSize(), Laid_Out(w), f.pointSizeF(), f.pixelSize()});
    }
    if (!Usable(sx)) sx = 1;
    if (!Usable(sy)) sy = 1;
    for (const Control_Before& c : before) {
        QWidget* w = c.w;
        const QRect g = c.geometry;
        const int top = Scaled(g.y(), sy), height = std::max(1, Scaled(g.height(), sy));
        const int left = Scaled(g.x(), sx), width = std::max(1, Scaled(g.width(), sx));
        // The size limits set on the control (its design size where a layout
        // places it); a picture box of fixed size keeps its picture.
        auto* picture = dynamic_cast<rt::PictureBox*>(w);
        if (picture && c.minimum == c.maximum) {
            picture->Set_Size(width, height);
        } else {
            w->setMinimumSize(0, 0);
            w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            w->setMinimumSize(Scaled_Limit(c.minimum.width(), sx), Scaled_Limit(c.minimum.height(), sy));
            w->setMaximumSize(Scaled_Limit(c.maximum.width(), sx), Scaled_Limit(c.maximum.height(), sy));
        }
        if (!c.placed_by_layout) w->setGeometry(left, top, width, height);
        // A size that no font can take leaves the font as it is.
        if (Usable(sf)) rt::Try([&] {
            QFont f = w->font();
            if (c.point_size > 0) f.setPointSizeF(rt::Checked_Font_Size(c.point_size * sf));
            else if (c.pixel_size > 0) f.setPixelSize(std::max(1, Scaled(c.pixel_size, sf)));
            w->setFont(f);
        });
    }
}

// The window's size once its layout has settled (a window never shown has the
// size that showing it would give).
QSize Settled_Size(rt::Form& F) {
    if (!F.testAttribute(Qt::WA_Resized)) F.adjustSize();
    if (QLayout* l = F.layout()) l->activate();
    return F.size().expandedTo(F.minimumSize());
}


template <class... W>
void Each_Window(const std::function<void(rt::Form&)>& rescale) {
    (rescale(rt::the<W>()), ...);
}

appearance::Scale_Factors Shared_Factors() { return {Shared.Scale_X, Shared.Scale_Y, Shared.Scale_Font}; }

void Keep_Factors(const appearance::Scale_Factors& f) {
    Shared.Scale_X = f.X;
    Shared.Scale_Y = f.Y;
    Shared.Scale_Font = f.Font;
}

void Screen_Mode(Main& m, int16_t mode) {
    if (m.Screen_Scaled == 1) return;
    if (m.Target_Width < 100 || m.Target_Height < 100) m.Get_Large_Screen_Size();
    m.Full_Screen_Mode = mode;
    m.Scale_All_Windows();
    m.LrgScrRes->setEnabled(false);
    m.FullScrRes->setEnabled(false);
}

}  // namespace

void Main::LrgScrRes_Click() { Screen_Mode(*this, 0); }

void Main::FullScrRes_Click() { Screen_Mode(*this, 1); }

void Main::Scale_All_Windows() {
    rt::Busy_Pointer busy(*this);
    Screen_Scaled = 1;
    if (rt::Screen_Width_Px() < 1020 || rt::Screen_Height_Px() < 700) return;

    appearance::Scale_Factors f = Shared_Factors();
    appearance::Large_Screen_Factors(f, Target_Width, Target_Height, Shared.Screen_DPI);
    Keep_Factors(f);

    const auto same = [this](rt::Form& F) { Scale_Window(F); };
    const auto own = [this](rt::Form& F) { Scale_Window_Full(F); };
    Each_Window<Main, Form15, Form19, Form20, Form21>(same);
    if (Full_Screen_Mode == 1) {
        Each_Window<Form4, Form2, Form12, Form1, Form1CR, Form10, Form5, Form9, Form7, Form13, Form14, Form3, Form11,
                    Form33, Form6, Form17, Form16, Form18>(own);
    } else {
        // The cam-lift generator takes the factors of the list like the others.
        Each_Window<Form4, Form2, Form12, Form1, Form1CR, Form10, Form5, Form9, Form7, Form13, Form14, Form33, Form6,
                    Form3, Form11, Form17, Form16, Form18>(same);
    }
}

void Main::Scale_Window(rt::Form& F) {
    const QSize design = Settled_Size(F);
    // Our windows may be larger than the 800 x 600 design: none is enlarged past
    // the target size. In the large-screen mode that holds for the window as its
    // larger text lays it out (the full-screen mode stretches each window to the
    // target, and its text may take a little more).
    const appearance::Scale_Factors f = appearance::Within_Target(Shared_Factors(), design.width(), design.height(),
                                                                  Target_Width, Target_Height, Full_Screen_Mode == 0);
    double sx = f.X, sy = f.Y, sf = f.Font;
    Scale_Controls(F, sx, sy, sf);
    // The window itself; its layout then places the controls at their new fonts.
    // In the large-screen mode it is measured as it will open, its controls given
    // the room their new fonts need.
    const bool large = Full_Screen_Mode == 0;
    const auto resize = [&F, design, large](double x, double y) {
        F.Set_Own_Size(QSize(Usable(x) ? Scaled(design.width(), x) : design.width(),
                             Usable(y) ? Scaled(design.height(), y) : design.height()));
        if (large) F.Fit_To_Screen(false);
        return Settled_Size(F);
    };
    QSize size = resize(sx, sy);
    // In the large-screen mode, a window whose text still takes it past the
    // target (a font's size does not grow quite in proportion) is taken back:
    // its text and its size are reduced alike, never below the design.
    for (int pass = 0; pass < 3 && large; ++pass) {
        double r = 1;
        if (Target_Width > 0 && size.width() > Target_Width && size.width() > design.width())
            r = std::min(r, Target_Width / size.width());
        if (Target_Height > 0 && size.height() > Target_Height && size.height() > design.height())
            r = std::min(r, Target_Height / size.height());
        if (!(r < 1)) break;
        // Each factor comes down by r, but not below 1 where it was above it.
        const auto down = [r](double v) { return v > 1 ? std::max(r, 1 / v) : 1.0; };
        const double gx = down(sx), gy = down(sy), gf = down(sf);
        if (gx == 1 && gy == 1 && gf == 1) break;
        Scale_Controls(F, gx, gy, gf);
        sx *= gx;
        sy *= gy;
        sf *= gf;
        size = resize(sx, sy);
    }
    const QPoint place = appearance::Centred_Place(rt::Screen_Width_Px(), rt::Screen_Height_Px(), size.width(),
                                                   size.height(), rt::Twips_Per_Pixel());
    F.move(rt::Screen_Origin() + place);
}

void Main::Scale_Window_Full(rt::Form& F) {
    const QSize size = Settled_Size(F);
    appearance::Scale_Factors f = Shared_Factors();
    appearance::Full_Screen_Factors(f, Target_Width, Target_Height, size.width(), size.height(), Shared.Screen_DPI);
    Keep_Factors(f);
    Scale_Window(F);
}

void Main::ScrRes_Click() {
    rt::MsgBox_Untitled(QStringLiteral("Screen Resolution: ") + QString::number(rt::Screen_Width_Px()) +
                            QStringLiteral(" X ") + QString::number(rt::Screen_Height_Px()) +
                            QStringLiteral("   <-->   Screen DPI: ") + QString::number(rt::Screen_DPI_Measured()),
                        rt::vbInformation);
}

namespace {
void LrgScrRes_Click() { rt::the<Main>().LrgScrRes_Click(); }
void FullScrRes_Click() { rt::the<Main>().FullScrRes_Click(); }
void ScrRes_Click() { rt::the<Main>().ScrRes_Click(); }
}  // namespace

TORVEL_MENU_COMMAND(LrgScrRes, LrgScrRes_Click);
TORVEL_MENU_COMMAND(FullScrRes, FullScrRes_Click);
TORVEL_MENU_COMMAND(ScrRes, ScrRes_Click);
