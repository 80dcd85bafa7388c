// Input boxes: pasting a long text into a filtered box (filtered once, inserted in
// one step, so the time grows with the text's length, not its square).
#include <QChar>
#include <QString>
#include <QStringLiteral>
#include <benchmark/benchmark.h>

#include "common/input_box.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"

namespace {

void BM_Paste_Digits_Into_A_Decimal_Box(benchmark::State& state) {
    rt::Script().Start();  // any message is answered, never shown
    rt::TextBox box(QStringLiteral("Text1"));
    Wire_Input(&box, Key_Filter::Signed_Decimal);
    QString digits;
    for (int i = 0; i < state.range(0); ++i) digits += QChar('0' + i % 10);
    for (auto _ : state) {
        box.setText(QString());
        box.Insert_Filtered(digits);
        benchmark::DoNotOptimize(box.text().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Paste_Digits_Into_A_Decimal_Box)->RangeMultiplier(4)->Range(1000, 16000)->Complexity();

}  // namespace
