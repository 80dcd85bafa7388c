/*
 * Lays out the chart buttons in three columns and shows the text of the chart whose button is
 * clicked. A click carries its button's number to Command_Click, which puts the chart text in
 * Shared.Report_Text; Show_Chart then sets the print instruction in front of it and passes the box
 * on for display. Form_Load fills Tables, from which the charts are built, so it has to run before
 * a click. The chart box is outside the layout, so its place is worked out from a top and height
 * kept in twips, again at each resize.
 */
#include "tools/equivalence_window.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <algorithm>

#include "common/report_box.h"
#include "common/shared_values.h"
#include "runtime/files.h"
#include "runtime/vb.h"

namespace {

// The number is the index in Command, the N given to Command_Click and the figure in the object
// name. A button can move within the columns freely, but its number must stay unique and within 1
// to 32.
struct Chart_Button {
    int number;
    const char* caption;
};

// The buttons in their three columns, top to bottom.
constexpr Chart_Button Column1[] = {
    {1, "Decimal <---> Fraction"},
    {2, "Number Drill Sizes in Decimal"},
    {3, "Alpha Drill Sizes in Decimal"},
    {30, "All Drill Sizes in Decimal"},
    {4, "Decimal .001 Inches ---> Metric (MM)"},
    {5, "Decimal .01 Inches ---> Metric (MM)"},
    {6, "Decimal .1 Inches ---> Metric (MM)"},
    {7, "Decimal  Inches ---> Metric (MM)"},
    {8, "Metric .001 MM ---> Decimal Inches"},
    {9, "Metric .01 MM ---> Decimal Inches"},
    {10, "Metric .1 MM ---> Decimal Inches"},
    {11, "Metric 1 MM ---> Decimal Inches"},
    {12, "Metric 10 MM ---> Decimal Inches"},
};
constexpr Chart_Button Column2[] = {
    {13, ".1 PSI ---> kPa"},
    {14, "1 PSI ---> kPa"},
    {15, ".1 kPa ---> PSI"},
    {16, "1 kPa ---> PSI"},
    {17, "10 kPa ---> PSI"},
    {21, "1 Lb Ft ---> N-M (Newton - Meter)"},
    {22, "10 Lb Ft ---> N-M (Newton - Meter)"},
    {23, "1 N-M (Newton - Meter) ---> LbFt"},
    {24, "10 N-M (Newton - Meter) ---> LbFt"},
    {25, ".01 Oz ---> Grams"},
    {26, "Oz ---> Grams"},
    {27, ".1 Grams ---> Oz"},
    {28, "Grams ---> Oz"},
};
constexpr Chart_Button Column3[] = {
    {29, "10 Grams ---> Oz"},
    {18, "Tap ---> Drill Size"},
    {19, "Pipe Tap ---> Drill Size"},
    {20, "Metric Tap ---> Drill Size"},
    {31, "Basic Numbering System - SAE Steels"},
    {32, "AN Dash Size"},
};

}  // namespace

Form10::Form10() : rt::Form("Form10", "Equivalence Charts") {
    Screenshot_Name = QStringLiteral("EquivalenceCharts");
    // Generic because the columns are arrays of different lengths. The click handler copies the
    // number, since b no longer exists when the click comes.
    auto place = [this](const auto& column) {
        for (const Chart_Button& b : column)
            Command[b.number] = body().button(QStringLiteral("Command%1").arg(b.number), b.caption, QString(),
                                              [this, n = b.number] { Command_Click(n); });
    };
    place(Column1);
    body().next_column();
    place(Column2);
    body().next_column();
    place(Column3);
    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });
    Image1 = body().image("Image1");

    // The chart box lies over the buttons (not in the layout), hidden until a chart is shown.
    Text38 = new rt::TextArea("Text38", this);
    Text38->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Wire_Report_Box(Text38, {.Form_Name = QStringLiteral("Form10"),
                             .Save_Key = false,
                             .Empty_Report = false,
                             .Back_Color = QColor(192, 255, 255)});
    Text38->hide();
}

void Form10::Form_Load() {
    Standard_Load(Image1);
    Tables = charts::Build_Chart_Tables();
    // The same figures as the members' defaults, so a resize before loading places the box alike;
    // this call also sets the window's minimum size.
    Place_Chart_Box(30, 7900);
}

void Form10::Command_Click(int N) {
    Shared.Report_Text = charts::Chart_Text(N, Tables);
    Show_Chart();
}

// Closing the window ends as Quit does, by hiding it; Cancel is left as it came.
void Form10::Form_Unload(int& Cancel) {
    (void)Cancel;
    subend_Click();
}

void Form10::Place_Chart_Box(int top_twips, int height_twips) {
    chart_top_ = top_twips;
    chart_height_ = height_twips;
    const double tpp = rt::Twips_Per_Pixel();
    // With 15 twips to the pixel, 11655 / 15 gives a width of 777 and 7930 / 15 a height of 528,
    // the fraction being cut off.
    setMinimumSize(int((120 + 11535) / tpp), int((top_twips + height_twips) / tpp));
    Place_Chart_Box();
}

void Form10::Place_Chart_Box() {
    // Over the whole button area: the width of the surface the buttons lie on,
    // from the top given down to the bottom (at least the height given).
    const double tpp = rt::Twips_Per_Pixel();
    const QWidget* s = Surface();
    const int top = int(chart_top_ / tpp);
    // With 15 twips to the pixel the top is 2 and the least height 526: a surface 600 high gives
    // 598, one 400 high still gives 526.
    Text38->setGeometry(0, top, s->width(), std::max(int(chart_height_ / tpp), s->height() - top));
    Text38->raise();
}

void Form10::Surface_Resized() { Place_Chart_Box(); }

// Adds to whatever Report_Text holds, so the chart text must be assigned first, as Command_Click
// does.
void Form10::Show_Chart() {
    Shared.Report_Text = rt::Space(15) + QStringLiteral("Please press , To Print this Chart") + Shared.CR_LF +
                         Shared.CR_LF + Shared.Report_Text;
    Show_Report_Box(Text38);  // appends Report_Trailer, shows the text without markers, gives it the focus
}

void Form10::subend_Click() { Hide(); }
