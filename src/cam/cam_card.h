// The cam-card reader: the summary of one camshaft as cam and dyno programs of
// other makers write it (".cam", ".dyn", ".dym" Dynomation, ".cqu" CamQuest6).
//
// A card names the lifter type on a line beginning "Roller", "Solid" or "Hyd" and
// starts its timing block with a line beginning "0.500-L", "0.050-L" or "Seat-To"
// (the basis of the events). After it come (".cqu"/".dym" cards one unused line
// more) two unused lines, the intake and exhaust valve lift, one unused line and
// the four events: intake open BTDC, intake close ABDC, exhaust open BBDC, exhaust
// close ATDC. A ".cqu"/".dym" card may hold a later 0.050 block: a line beginning
// "0.050-", one unused line and four events. When that block is asked for, the
// scan goes on past the timing block: every later timing line starts another
// timing block, each filling the window in turn, until the 0.050 block or the end
// of the file. A value stands after a blank in its line's first column, with "."
// decimals; a value written without the blank (".650", "20") is read whole, and a
// line that begins with anything else stops the read.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <vector>

#include "common/file_size.h"
#include "runtime/files.h"

namespace cam {

// The most bytes a card is read with (a card, or the dyno program's file that
// holds one, some kilobytes): a larger file is refused before it is read. And the
// most timing blocks a card read on to its 0.050 block goes through (each fills
// the window in turn): the first timing line past them stops the read.
inline constexpr qint64 Cam_Card_Most_Bytes = 2 * files::MB;
inline constexpr int Cam_Card_Most_Blocks = 100;

// One block of a card: what it writes into the window, in the order it does.
struct Card_Block {
    bool Has_Lifts = false;                 // the timing block gives the valve lifts; the 0.050 block does not
    double Intake_Valve_Lift = 0, Exhaust_Valve_Lift = 0;
    double Events[4] = {0, 0, 0, 0};        // intake open, intake close, exhaust open, exhaust close
    QString Type_Label;                     // the type label after the block
};

enum class Card_Read_End {
    Read,      // one or two blocks
    No_Info,   // "NO Cam Infomation Found!!!"
    Problem,   // "Problem Reading Cam File -- May Not have all needed Information"
};

struct Cam_Card_Read {
    Card_Read_End End = Card_Read_End::No_Info;
    std::vector<Card_Block> Blocks;
    int Records_Read = 0;
    int Stop_Line = 0;   // the line that stopped the read (1-based); 0 at the end of the file
    QString Stop_Text;
    bool Too_Many = false;  // the stop is a timing line past Cam_Card_Most_Blocks
};

// Whether the card is a ".cqu" or ".dym" card (its name's last three characters).
bool Is_Timing_050_Card(const QString& File_Name);

// Reads the lines of a card. With Use_050 (the window's "0.050 - CQU or DYM File")
// a ".cqu"/".dym" card goes on past its timing block to its 0.050 block.
Cam_Card_Read Parse_Cam_Card(const QString& File_Name, rt::Text_Lines Lines, bool Use_050);
// The same for a card's text (Latin-1).
Cam_Card_Read Parse_Cam_Card(const QString& File_Name, const QString& Text, bool Use_050);

// The fuzz entry: reads any bytes as a card of each kind, with and without the
// 0.050 block. Never crashes or hangs, and gives only the blocks the card holds.
int Fuzz_Cam_Card(const uint8_t* Data, size_t Size);

}  // namespace cam
