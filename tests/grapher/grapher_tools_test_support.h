// Helpers of the tests of the grapher's own tools (type curves, graph command
// files, picture files, dyno sheets): the program folder in a temporary folder,
// no grid, a 600 x 600 plot, and colour probes that allow for a line's rounding.
#pragma once

#include <QColor>
#include <QImage>
#include <QLatin1String>
#include <QString>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#include "grapher_test_support.h"
#include "runtime/files.h"

class Grapher_Tools_Test : public Grapher_Test {
protected:
    void SetUp() override {
        Grapher_Test::SetUp();
        saved_app_path = rt::App_Path();
        ASSERT_TRUE(dir.isValid());
        rt::Set_App_Path(dir.path());
        Shared.Grid_Switch = 0;  // probes see the curves only
        Set_Plot(600, 600);
    }
    void TearDown() override {
        rt::Set_App_Path(saved_app_path);
        rt::Set_Now(std::nullopt);
        Grapher_Test::TearDown();
    }

    // Whether a pixel within r pixels of (x, y) has the colour.
    bool Near(double x, double y, const QColor& c, int r = 2) const {
        const QImage& img = pic->Image();
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int px = int(x) + dx, py = int(y) + dy;
                if (px >= 0 && py >= 0 && px < img.width() && py < img.height() && QColor(img.pixel(px, py)) == c)
                    return true;
            }
        return false;
    }
    // Whether any pixel of the plot has the colour.
    bool Anywhere(const QColor& c) const {
        const QImage& img = pic->Image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (QColor(img.pixel(x, y)) == c) return true;
        return false;
    }
    // Near, for a point in data coordinates of the plot window.
    bool Near_Data(double x, double y, const QColor& c, int r = 2) const {
        return Near(Pixel_X(x), Pixel_Y(y), c, r);
    }

    static QString Data(const char* name) { return QStringLiteral(TORVEL_TEST_DATA "/grapher/") + QLatin1String(name); }

    QTemporaryDir dir;
    QString saved_app_path;
};
