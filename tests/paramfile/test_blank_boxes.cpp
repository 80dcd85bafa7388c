// A box that holds blanks only is written as an empty box is, for every key of
// every window: the file reads back whole, with no line refused.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "appearance/window_names.h"
#include "param_test_support.h"
#include "runtime/form.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace blank_boxes_test {

std::vector<std::string> Every_Window_Name() {
    std::vector<std::string> out;
    for (const QString& n : Window_Names()) out.push_back(n.toStdString());
    return out;
}

// Sets every shared number (Double, Integer, Long) to 0, so that every key that
// writes its value when it is not 0 writes its box instead. The values of the
// pick-only lists keep theirs: they only ever hold one of their list's items.
template <class T>
void Zero(T& value) {
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t>) value = 0;
}
void Zero_Shared_Numbers() {
    const Shared_Values kept = Shared;
#define X(name) Zero(Shared.name);
#include "shared_fields.inc"
#undef X
    Shared.Decimal_Comma = kept.Decimal_Comma;
    Shared.Calculate_Every_Lift = kept.Calculate_Every_Lift;
    Shared.Scale_Size = kept.Scale_Size;
    Shared.Scale_Size_2 = kept.Scale_Size_2;
}

class Blank_Boxes : public Param_File_Test, public ::testing::WithParamInterface<std::string> {};

TEST_P(Blank_Boxes, AreWrittenAsEmptyBoxesAndReadBack) {
    rt::Form* f = Window_Named(QString::fromStdString(GetParam()));
    ASSERT_NE(f, nullptr);
    f->Build_Deferred();
    int boxes = 0;
    for (rt::TextBox* b : f->findChildren<rt::TextBox*>()) {
        // The text alone, as a box shows it: no handler runs on the way.
        const bool blocked = b->blockSignals(true);
        b->setText(QStringLiteral("   "));
        b->blockSignals(blocked);
        ++boxes;
    }
    Zero_Shared_Numbers();
    const pf::Write_Result written = pf::Build_Parameter_File();
    ASSERT_TRUE(written.Ok) << written.Failed_Key.toStdString();
    // No value of blanks: the reader takes an empty value only as "Key = ".
    for (const QString& line : written.Lines) {
        if (line.startsWith(QStringLiteral("Notes ="), Qt::CaseInsensitive)) break;  // the notes follow as typed
        if (line.startsWith(';')) continue;
        const qsizetype eq = line.indexOf(QStringLiteral(" = "));
        if (eq < 0) continue;
        const QString value = line.mid(eq + 3);
        EXPECT_FALSE(!value.isEmpty() && value.trimmed().isEmpty()) << GetParam() << ": \"" << line.toStdString() << "\"";
    }
    ASSERT_FALSE(pf::Write_Parameter_File(Path("blank.prm")).has_value());
    Restart();
    EXPECT_EQ(pf::Read_Parameter_File(Path("blank.prm")), pf::Read_End::Completed) << GetParam() << ", " << boxes
                                                                                     << " boxes";
    EXPECT_TRUE(rt::Script().shown.empty()) << GetParam() << ": " << rt::Script().Messages().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Every_Window, Blank_Boxes, ::testing::ValuesIn(Every_Window_Name()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace blank_boxes_test
}  // namespace
