// The cam-card reader on a card of each kind and damaged cards.
#include <QString>
#include <QStringLiteral>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include "cam/cam_card.h"
#include "runtime/files.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace cam_card_test {

namespace {

using cam::Card_Read_End;

QString Fixture(const char* name) { return QStringLiteral(TORVEL_TEST_DATA "/cam/") + QString::fromLatin1(name); }

cam::Cam_Card_Read Parse(const char* name, bool use_050) {
    const auto bytes = rt::Read_File(Fixture(name));
    EXPECT_TRUE(bytes.has_value()) << name;
    return cam::Parse_Cam_Card(Fixture(name), bytes ? QString::fromLatin1(*bytes) : QString(), use_050);
}

void Expect_Events(const cam::Card_Block& b, double io, double ic, double eo, double ec) {
    EXPECT_EQ(b.Events[0], io);
    EXPECT_EQ(b.Events[1], ic);
    EXPECT_EQ(b.Events[2], eo);
    EXPECT_EQ(b.Events[3], ec);
}

TEST(Cam_Card, CamAndDymCards) {
    for (const char* name : {"roller.cam", "roller.dym"}) {
        const auto r = Parse(name, true);
        ASSERT_EQ(r.End, Card_Read_End::Read) << name;
        ASSERT_EQ(r.Blocks.size(), 1u) << name;
        const cam::Card_Block& b = r.Blocks[0];
        EXPECT_EQ(b.Type_Label, "Roller - 0.050-L") << name;
        EXPECT_TRUE(b.Has_Lifts);
        EXPECT_EQ(b.Intake_Valve_Lift, 0.510);
        EXPECT_EQ(b.Exhaust_Valve_Lift, 0.495);
        Expect_Events(b, 18, 46, 54, 14);
    }
    // The scan ends after the timing block of a .cam card: the trailing line is not read.
    EXPECT_EQ(Parse("roller.cam", true).Records_Read, 12);
}

TEST(Cam_Card, CquCardWithAndWithoutTheBlockAt050) {
    const auto with = Parse("hyd.cqu", true);
    ASSERT_EQ(with.End, Card_Read_End::Read);
    ASSERT_EQ(with.Blocks.size(), 2u);
    EXPECT_EQ(with.Blocks[0].Type_Label, "Hydraulic flat tappet - Seat-To");
    Expect_Events(with.Blocks[0], 50, 80, 86, 44);
    EXPECT_EQ(with.Blocks[1].Type_Label, "Hydraulic flat tappet - 0.050-In Timing");
    EXPECT_FALSE(with.Blocks[1].Has_Lifts);
    Expect_Events(with.Blocks[1], 10, 40, 46, 4);
    const auto without = Parse("hyd.cqu", false);
    ASSERT_EQ(without.Blocks.size(), 1u);
    EXPECT_EQ(without.Blocks[0].Intake_Valve_Lift, 0.480);
    // Read as a .cam card, the block has no extra line: the intake lift is taken
    // from a line one earlier, which holds no number.
    const auto bytes = rt::Read_File(Fixture("hyd.cqu"));
    const auto as_cam = cam::Parse_Cam_Card("hyd.cam", QString::fromLatin1(*bytes), true);
    EXPECT_EQ(as_cam.End, Card_Read_End::Problem);
    EXPECT_EQ(as_cam.Stop_Line, 6);
}

// With the 0.050 block asked for, the scan goes on past the timing block, and a
// second timing line starts a second timing block before the 0.050 block: three
// blocks, filling the window in turn. (A fuzz finding, kept in the corpus.)
TEST(Cam_Card, ASecondTimingBlockBeforeThe050Block) {
    const auto bytes = rt::Read_File(QStringLiteral(TORVEL_TEST_DATA "/fuzz/cam_card/second_timing_block.cqu"));
    ASSERT_TRUE(bytes.has_value());
    const auto with = cam::Parse_Cam_Card("second_timing_block.cqu", QString::fromLatin1(*bytes), true);
    ASSERT_EQ(with.End, Card_Read_End::Read);
    ASSERT_EQ(with.Blocks.size(), 3u);
    EXPECT_EQ(with.Blocks[0].Type_Label, "Hydraulic flat tappet - Seat-To");
    Expect_Events(with.Blocks[0], 50, 80, 86, 44);
    EXPECT_EQ(with.Blocks[1].Type_Label, "Roller - Seat-To");
    EXPECT_EQ(with.Blocks[1].Intake_Valve_Lift, 0.520);
    EXPECT_EQ(with.Blocks[1].Exhaust_Valve_Lift, 0.500);
    Expect_Events(with.Blocks[1], 52, 82, 88, 46);
    EXPECT_EQ(with.Blocks[2].Type_Label, "Roller - 0.050-In Timing");
    EXPECT_FALSE(with.Blocks[2].Has_Lifts);
    Expect_Events(with.Blocks[2], 10, 40, 46, 4);
    EXPECT_EQ(with.Records_Read, 31);
    // Without it the scan ends after the first timing block.
    const auto without = cam::Parse_Cam_Card("second_timing_block.cqu", QString::fromLatin1(*bytes), false);
    ASSERT_EQ(without.Blocks.size(), 1u);
    EXPECT_EQ(without.Records_Read, 13);
    // The fuzz entry takes the card under every name, with and without the block.
    EXPECT_EQ(cam::Fuzz_Cam_Card(reinterpret_cast<const uint8_t*>(bytes->constData()), size_t(bytes->size())), 0);
}

TEST(Cam_Card, DamagedCards) {
    const auto none = Parse("none.cam", true);
    EXPECT_EQ(none.End, Card_Read_End::No_Info);
    EXPECT_EQ(none.Records_Read, 3);
    const auto shortened = Parse("short.cam", true);
    EXPECT_EQ(shortened.End, Card_Read_End::Problem);
    EXPECT_EQ(shortened.Records_Read, 9);
    EXPECT_EQ(shortened.Stop_Line, 0);
    EXPECT_TRUE(shortened.Blocks.empty());
    const auto comma = Parse("comma.dyn", true);
    EXPECT_EQ(comma.End, Card_Read_End::Problem);
    EXPECT_EQ(comma.Stop_Line, 6);
    EXPECT_EQ(comma.Stop_Text, " 0,495");
    EXPECT_TRUE(cam::Is_Timing_050_Card("A.CQU"));
    EXPECT_TRUE(cam::Is_Timing_050_Card("b.dym"));
    EXPECT_FALSE(cam::Is_Timing_050_Card("b.dyn"));
}

}  // namespace

}  // namespace cam_card_test
}  // namespace
