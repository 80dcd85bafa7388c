// The equivalence-chart window: 32 buttons, each building one printable chart
// (fractions, drill sizes, stepped unit conversions, tap drills, steel numbers,
// AN sizes) as text, shown in one large fixed-pitch chart box.
#pragma once

#include <QObject>
#include <array>

#include "runtime/form.h"
#include "tools/equivalence_charts.h"

class Form10 : public rt::Form {
    Q_OBJECT
public:
    Form10();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Command1 .. Command32 (index 0 unused, so that Command[n] is CommandN).
    std::array<rt::CommandButton*, 33> Command{};
    rt::CommandButton* subend = nullptr;  // "&Quit"
    rt::Image* Image1 = nullptr;          // logo
    rt::TextArea* Text38 = nullptr;       // the chart box, over the whole button area

    // Places the chart box: Top and Height in twips; it spans the whole width of
    // the buttons and reaches down at least Height, to the bottom of the window.
    void Place_Chart_Box(int top_twips, int height_twips);
    int Chart_Box_Top() const { return chart_top_; }
    int Chart_Box_Height() const { return chart_height_; }

    // Shows the chart that a chart builder left in Report_Text: the instruction
    // line in front, the trailer behind, markers removed on screen only.
    void Show_Chart();
    void subend_Click();
    // CommandN_Click: builds chart N into Report_Text and shows it.
    void Command_Click(int N);

    // The rule, the header blocks and the fraction and drill tables, built at load.
    charts::Chart_Tables Tables;

protected:
    void Surface_Resized() override;

private:
    void Place_Chart_Box();
    int chart_top_ = 30;
    int chart_height_ = 7900;
};
