// The buttons of the displacement and compression-ratio windows: each press
// reads the boxes, computes and writes its results (and reports or graphs).
#include <QString>
#include <QStringLiteral>
#include <QTest>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

#include "app/program.h"
#include "common/shared_values.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "runtime/dialogs.h"

namespace {

// Opens one window under the script, then in each pass types the inputs, presses one button and
// closes a report left showing. The benchmark's argument is an index into a list of button names,
// so one function covers a whole window and the label tells which button a result belongs to. A
// missing button skips the loop but still reaches the script's stop and the program reset.
template <class F>
void Press_Each(benchmark::State& state, const std::vector<const char*>& buttons,
                const std::vector<std::pair<const char*, const char*>>& inputs) {
    rt::Script().Start();  // any message is answered, never shown
    // The graph options as start-up leaves them.
    Shared.Grid_Lines_X = Shared.Grid_Lines_Y = 10;
    Shared.Grid_Switch = 1;
    Shared.Solid_Switch = 1;
    Shared.Grid_RGB = 16777215;
    F& w = rt::the<F>();
    w.Show();
    const char* name = buttons[size_t(state.range(0))];
    auto* button = rt::Control<rt::CommandButton>(&w, QString::fromLatin1(name));
    if (!button) {
        state.SkipWithError("no such button");
    } else {
        for (auto _ : state) {
            // Retyped before every press, within the measured time, so a press that overwrites one
            // of these boxes does not change the next pass's input. A name that finds no text box
            // is passed over silently.
            for (const auto& [box, text] : inputs)
                if (auto* b = rt::Control<rt::TextBox>(&w, QString::fromLatin1(box))) b->Set_Text(QString::fromLatin1(text));
            button->Press();
            // Closing the report is not part of the button's cost, and an open one would carry
            // over into the next press.
            state.PauseTiming();
            if (auto* report = rt::Control<rt::TextArea>(&w, QStringLiteral("Text38")); report && report->isVisible())
                QTest::keyClick(report, 'x');  // any key closes the report
            state.ResumeTiming();
        }
    }
    state.SetLabel(name);
    rt::Script().Stop();
    Reset_Program();
}

const std::vector<const char*> Displacement_Buttons = {"Command1", "Command4", "Command25", "Command24", "Command10"};
const std::vector<const char*> CR_Buttons = {"Command10", "Command11", "Command12", "Command13", "Command14",
                                             "Command15", "Command17", "Command20", "Command2",  "Command3",
                                             "Command5",  "Command1",  "Command4",  "Command7",  "Command6",
                                             "Command8",  "Command9",  "Command18", "Command19"};

void BM_Displacement_Button(benchmark::State& state) {
    Press_Each<Form1>(state, Displacement_Buttons, {{"Text32", "0.04"}, {"Text6", "350"}, {"Text11", "1.2"}});
}
// DenseRange includes its upper end, hence the minus one: five buttons give arguments 0 to 4. The
// list must stay defined above this line, as its size is read during static initialisation.
BENCHMARK(BM_Displacement_Button)->DenseRange(0, int(Displacement_Buttons.size()) - 1)->Unit(benchmark::kMillisecond);

void BM_Compression_Ratio_Button(benchmark::State& state) { Press_Each<Form1CR>(state, CR_Buttons, {}); }
BENCHMARK(BM_Compression_Ratio_Button)->DenseRange(0, int(CR_Buttons.size()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
