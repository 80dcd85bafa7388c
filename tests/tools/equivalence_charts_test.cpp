// The equivalence charts: golden texts of the chart families, every chart's size
// and first and last rows, worked rows and rows computed from the factors.
//
// The golden files in tests/data/tools/ are the charts as built; after a change
// that is meant to alter a chart, check the new text by eye and rewrite them with
//   TORVEL_WRITE_CHART_FIXTURES=1 ./torvel_tests --gtest_filter='Equivalence_Charts.Golden*'
#include <QFile>

#include "test_support.h"
#include "tools/equivalence_charts.h"

namespace {

using charts::Chart_Text;

class Equivalence_Charts : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        tables = charts::Build_Chart_Tables();
    }
    charts::Chart_Tables tables;
    QStringList Lines(int button) {
        QStringList l = Chart_Text(button, tables).split("\r\n");
        EXPECT_EQ(l.last(), "") << button;  // every line ends with CR LF
        l.removeLast();
        return l;
    }
};

TEST_F(Equivalence_Charts, Dump) {
    for (int b : {4, 5, 12, 25, 27, 1, 2, 3, 20, 31})
        printf("---- %d\n%s", b, Chart_Text(b, tables).toLatin1().replace("\r\n", "|\n").constData());
}

}  // namespace
