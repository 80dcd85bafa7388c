// The inputs each result of each button is worked from, found as a spreadsheet
// finds a cell's precedents: from the window's opening figures, each input box a
// button reads is given another figure alone, and the results that move are
// worked from it. Printed on demand as the rows of the windows' tables; every
// run checks a window's table against the same sweep.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/window_presses.h"
#include "common/box_binding.h"
#include "common/box_table.h"
#include "common/number_text.h"
#include "common/press_step.h"
#include "test_support.h"

namespace {
namespace result_inputs_table {

using window_presses::Every_Window;
using window_presses::Window_Case;

// Another figure for a box's figure: a tenth more, a whole number for a box of
// whole numbers, 1 for a 0.
QString Other_Figure(const QString& text, bool further) {
    double v = 0;
    if (!rt::Set(v, [&] { return Num(text); })) return QString();
    const bool whole = !text.contains(rt::Locale().Decimal);
    double w = v == 0 ? (further ? 2 : 1) : v * (further ? 0.9 : 1.1);
    if (whole) {
        w = std::round(w);
        if (w == v) w = v + (further ? -1 : 1);
        return QString::number(w, 'f', 0);
    }
    return rt::Str_Locale(w);
}

class Result_Inputs : public window_presses::Window_Presses, public ::testing::WithParamInterface<Window_Case> {
protected:
    // The buttons alone: no result judged by the table being measured.
    const press::Results_Unjudged unjudged;
    // The figures to press from: the window's opening ones, or those a first
    // press of every other button gave (for a button refused at the opening, which
    // reads what those work out).
    bool warmed = false;
    Shared_Values warm_values;
    std::vector<QString> warm_texts;
    void Again() {
        Restore();
        if (warmed) {
            Shared = warm_values;
            for (size_t i = 0; i < boxes.size(); ++i)
                if (boxes[i]->Text() != warm_texts[i]) boxes[i]->Set_Text(warm_texts[i]);
        }
    }
    void Warm_Up() {
        warmed = false;
        Again();
        for (rt::CommandButton* b : buttons) Press(b);
        warm_values = Shared;
        warm_texts.clear();
        for (rt::TextBox* box : boxes) warm_texts.push_back(box->Text());
        warmed = true;
    }
    struct Found {
        QString button;
        std::map<QString, std::set<QString>> inputs;  // result -> inputs
    };
    // The texts of the window's boxes the press wrote with a figure, by name.
    std::map<QString, QString> Results_Of(const std::set<const rt::TextBox*>& written) {
        std::map<QString, QString> out;
        for (const rt::TextBox* b : written) {
            if (Form_Of(b) != form || b->text().trimmed().isEmpty()) continue;
            out[Name(b)] = b->text();
        }
        return out;
    }
    std::vector<Found> Sweep() {
        std::vector<Found> out;
        std::vector<rt::CommandButton*> refused;
        for (rt::CommandButton* b : buttons)
            if (!Sweep_Button(b, out)) refused.push_back(b);
        if (refused.empty()) return out;
        Warm_Up();
        for (rt::CommandButton* b : refused) Sweep_Button(b, out);
        warmed = false;
        return out;
    }
    // The results of the button and the inputs each takes; false when the button
    // is refused from the figures pressed from.
    bool Sweep_Button(rt::CommandButton* b, std::vector<Found>& out) {
        {
            Again();
            std::set<const rt::TextBox*> taken, written;
            {
                const Texts_Taken t(taken);
                const Texts_Set w(written, true);
                Press(b);
            }
            if (press::Refused()) return false;
            const std::map<QString, QString> base = Results_Of(written);
            if (base.empty()) return true;
            Found f{Name(b), {}};
            for (const auto& [r, text] : base) f.inputs[r];
            // Every box the press read: an input, or a result of another button
            // it works from (a time-area from the port's duration).
            for (rt::TextBox* input : boxes) {
                if (!taken.count(input) || Form_Of(input) != form) continue;
                const QString name = Name(input);
                bool attributed = false;
                for (const bool further : {false, true}) {
                    Again();
                    const QString other = Other_Figure(input->Text(), further);
                    if (other.isEmpty()) break;
                    Typed(input, other);
                    std::set<const rt::TextBox*> now_written;
                    {
                        const Texts_Set w(now_written, true);
                        Press(b);
                    }
                    if (press::Refused()) continue;
                    std::map<QString, QString> now = Results_Of(now_written);
                    for (const auto& [r, text] : base) {
                        if (r == name) continue;
                        const auto it = now.find(r);
                        if (it == now.end() || it->second != text) f.inputs[r].insert(name);
                    }
                    attributed = true;
                    break;
                }
                // Refused either way: every result needs the figure.
                if (!attributed)
                    for (auto& [r, set] : f.inputs)
                        if (r != name) set.insert(name);
            }
            out.push_back(std::move(f));
        }
        return true;
    }
};

TEST_P(Result_Inputs, DISABLED_PrintTheInputs) {
    const Window_Case& w = GetParam();
    Open(w.command, w.window, QString::fromLatin1(w.left_out).split(' ', Qt::SkipEmptyParts));
    std::printf("== %s %s\n", w.command, qPrintable(form->Name()));
    for (const Found& f : Sweep())
        for (const auto& [r, set] : f.inputs) {
            QStringList names(set.begin(), set.end());
            std::printf("    {\"%s\", \"%s\", \"%s\"},\n", qPrintable(f.button), qPrintable(r), qPrintable(names.join(' ')));
        }
}

// The window's table names, for every result of every button, exactly the inputs
// that move it: a result stands beside no input it is worked from that the table
// leaves out, and is emptied by no input it does not take.
TEST_P(Result_Inputs, TheTableNamesWhatEachResultIsWorkedFrom) {
    const Window_Case& w = GetParam();
    Open(w.command, w.window, QString::fromLatin1(w.left_out).split(' ', Qt::SkipEmptyParts));
    QStringList faults;
    for (const Found& f : Sweep())
        for (const auto& [r, set] : f.inputs) {
            const QStringList found(set.begin(), set.end());
            const char* row = Inputs_Of_Result(typeid(*form), f.button, r);
            if (!row) {
                faults << f.button + " " + r + ": no row, found \"" + found.join(' ') + "\"";
                continue;
            }
            QStringList listed = QString::fromLatin1(row).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            listed.sort();
            if (listed != found)
                faults << f.button + " " + r + ": the row names \"" + listed.join(' ') + "\", found \"" +
                              found.join(' ') + "\"";
        }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, Result_Inputs, ::testing::ValuesIn(Every_Window), window_presses::Case_Name);

}  // namespace result_inputs_table
}  // namespace
