// A press says one message: once a step of it has said what to change, no
// question, notice or warning of a later step shows (the press commits nothing,
// so what it would ask goes nowhere), and the last-resort error box of an error
// after it shows neither. A press that is not refused says all it has to say.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "common/show_result.h"
#include "runtime/dialogs.h"
#include "runtime/form.h"
#include "runtime/vb.h"
#include "test_support.h"

namespace {
namespace press_says_once {

class Asking_Window : public rt::Form {
public:
    Asking_Window() : rt::Form("Asking_Window", "Asking") {
        Refuse_Then_Ask = body().button("Command1", "Refuse", QString(), [this] {
            Refuse_Step(QStringLiteral("Bore must be greater than 0"));
            answer = rt::MsgBox(QStringLiteral("Is Head Gasket Bore Size Correct?"), rt::vbYesNo | rt::vbQuestion);
            rt::MsgBox(QStringLiteral("Top Ring Land Diameter Greater Than Bore -- 0.99 * Bore Size Used"));
        });
        Refuse_Then_Fail = body().button("Command2", "Fail", QString(), [] {
            Refuse_Step(QStringLiteral("Stroke must be greater than 0"));
            rt::Raise(rt::Err_Overflow);
        });
        Tell_Twice = body().button("Command3", "Tell", QString(), [] {
            rt::MsgBox(QStringLiteral("Warning! Duty Cycle is Greater Than 95%"));
            rt::MsgBox(QStringLiteral("Launch RPM to High -- Not Used"));
        });
    }
    rt::CommandButton *Refuse_Then_Ask, *Refuse_Then_Fail, *Tell_Twice;
    int answer = -1;
};

class Press_Says_Once : public Fresh_Program {};

TEST_F(Press_Says_Once, NothingShowsAfterTheRefusal) {
    Asking_Window w;
    rt::Script().Answer(rt::vbYes);
    w.Refuse_Then_Ask->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Bore must be greater than 0"});
    EXPECT_EQ(w.answer, rt::vbCancel) << "a question held back answers as Esc does";
    rt::Script().Start();
    w.Refuse_Then_Fail->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Stroke must be greater than 0"});
}

TEST_F(Press_Says_Once, APressThatIsNotRefusedSaysEverything) {
    Asking_Window w;
    w.Tell_Twice->Press();
    EXPECT_EQ(rt::Script().Messages(),
              (QStringList{"Warning! Duty Cycle is Greater Than 95%", "Launch RPM to High -- Not Used"}));
    // And the next press says its own refusal again.
    rt::Script().Start();
    w.Refuse_Then_Ask->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Bore must be greater than 0"});
}

}  // namespace press_says_once
}  // namespace
