// A value that boxes of several windows show has one figure from the start:
// every window and panel open, from an empty folder and beside the shipped
// default file, the boxes bound to a value the program holds none for (each
// showing its window's own figure) agree on that figure. Where two windows'
// own figures differed (the camshaft window's valve lift 0.6 and the Mach
// sizing's 0.888), the file carried one of them and a read showed it in both.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "common/box_binding.h"
#include "common/number_text.h"
#include "common/unit_switch.h"
#include "test_support.h"

namespace {
namespace one_figure_at_start {

class One_Figure_At_Start : public Program_As_User, public ::testing::WithParamInterface<bool> {};

// A box's figure in the program's units: a window that keeps its boxes in metric
// units whatever the switch (the two-stroke exhaust window's millimetres) shows
// the value converted. The figure the box's format shows of the value, so that a
// conversion there and back compares as the same figure.
double In_Program_Units(const rt::TextBox* box, const void* value, double figure) {
    const units::Kind* kind = units::Kind_Of(static_cast<const double*>(value));
    const rt::Form* f = Form_Of(box);
    if (!kind || !f || units::Boxes_Of(*f) != units::Box_Units::Metric || Shared.Metric_Flag == 1) return figure;
    const double held = *static_cast<const double*>(value);
    return Num(binding::Format_Of_Box(box)(kind->to_metric(held))) == figure ? held : kind->to_us(figure);
}

TEST_P(One_Figure_At_Start, BoxesOfOneValueShowOneFigure) {
    if (GetParam()) {
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/zxqvwu00.prm"),
                                dir.filePath(QStringLiteral("zxqvwu00.prm"))));
    }
    Start();
    for (const char* c : {"CubicInch", "CompRatio", "ET_MPH", "CAM_INFO", "CompGauge", "Blowers", "SRKEXH", "GEAR",
                          "CHASSIS", "SPRINGS", "WEATHER", "SRKVAL", "Nitrous", "Cam_Gen", "GRAPHER", "ACCELERATION",
                          "AIRFUEL"})
        Menu(c);
    // The air/fuel window's panels build their boxes when they first show.
    Form4& f = rt::the<Form4>();
    for (rt::CommandButton* b : f.Command35)
        if (b) Press(b);
    // What every loaded box of each value shows, by value.
    std::map<const void*, std::vector<const rt::TextBox*>> shown;
    for (const binding::Bound_Box& b : binding::Bound_Boxes())
        if (rt::TextBox* box = b.Value ? binding::Loaded_Box(b) : nullptr) shown[b.Value].push_back(box);
    QStringList differ;
    for (const auto& [value, boxes] : shown) {
        std::set<double> figures;
        QString names;
        for (const rt::TextBox* box : boxes) {
            double v = 0;
            if (!rt::Set(v, [&] { return Num(box->Text()); })) continue;
            figures.insert(In_Program_Units(box, value, v));
            names += Box_Name(box) + " \"" + box->Text() + "\" ";
        }
        if (figures.size() > 1) differ << names;
    }
    EXPECT_TRUE(differ.isEmpty()) << differ.join('\n').toStdString();
    EXPECT_EQ(f.Text55->Text(), rt::Figure_In_Locale(binding::Format_Of_Box(f.Text55)(0.6)));
    EXPECT_EQ(Saved(QStringLiteral("Mach Valve Lift")), QStringLiteral("0.6"));
}

INSTANTIATE_TEST_SUITE_P(EmptyFolderAndBesideTheDefaultFile, One_Figure_At_Start, ::testing::Bool());

}  // namespace one_figure_at_start
}  // namespace
