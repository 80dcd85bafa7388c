/*
 * Turns the lines of a cam card into blocks of lifts and events, or into a record of where the
 * reading stopped. Parse_Cam_Card drives a Card_Reader, which counts lines and notes the stop in
 * the same result that receives the blocks. A line that is missing or holds no number throws
 * Card_Stop, and the single catch drops the blocks already read, so a caller gets a complete read
 * or none. The file name's ending and Use_050 together decide whether the scan goes on after the
 * first timing block.
 */
#include "cam/cam_card.h"

#include <QChar>
#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>

#include "cam/lift_profile.h"
#include "runtime/files.h"

namespace cam {

namespace {

// Carries nothing itself: whoever throws it must first fill Stop_Line and Stop_Text in the result,
// because the catch only sets End and clears the blocks.
struct Card_Stop {};

// Keeps a reference to the result, so the result must outlive the reader.
class Card_Reader {
public:
    Card_Reader(rt::Text_Lines lines, Cam_Card_Read& r) : lines_(std::move(lines)), r_(r) {}

    bool At_End() const { return lines_.At_End(); }
    QString Line() {
        if (!lines_.Next(last_)) {
            r_.Stop_Line = 0;
            r_.Stop_Text.clear();
            throw Card_Stop{};
        }
        // Counted only after a line was really read, so the count is also the 1-based number of
        // the line in last_.
        ++r_.Records_Read;
        return last_;
    }
    void Skip(int n) {
        for (int i = 0; i < n; ++i) Line();
    }
    // The value of the next line. A card writes it after a blank in the line's
    // first column; a value written without that blank (".650", "20", "-4") is
    // read whole. A line that begins with anything else is no value of the card:
    // it stops the read, which names it.
    double Value() {
        const QString l = Line();
        // An empty line gives a null character, which matches none of the starts below, so it
        // stops the read.
        const QChar first = l.isEmpty() ? QChar() : l[0];
        const bool value_start = first == QLatin1Char(' ') || first == QLatin1Char('\t') || first.isDigit() ||
                                 first == QLatin1Char('.') || first == QLatin1Char('+') || first == QLatin1Char('-');
        const std::optional<double> v = value_start ? File_Number(l) : std::nullopt;
        if (!v) {
            r_.Stop_Line = r_.Records_Read;
            r_.Stop_Text = l;
            throw Card_Stop{};
        }
        return *v;
    }
    void Events(Card_Block& b) {
        for (double& e : b.Events) e = Value();
    }
    const QString& Last() const { return last_; }

private:
    rt::Text_Lines lines_;
    Cam_Card_Read& r_;
    QString last_;
};

bool Starts_Any(const QString& line, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (line.startsWith(QLatin1String(w))) return true;
    return false;
}

}  // namespace

bool Is_Timing_050_Card(const QString& File_Name) {
    const QString end = File_Name.right(3).toLower();
    return end == QLatin1String("cqu") || end == QLatin1String("dym");
}

Cam_Card_Read Parse_Cam_Card(const QString& File_Name, const QString& Text, bool Use_050) {
    return Parse_Cam_Card(File_Name, rt::Text_Lines(rt::To_Latin1(Text)), Use_050);
}

Cam_Card_Read Parse_Cam_Card(const QString& File_Name, rt::Text_Lines Lines, bool Use_050) {
    Cam_Card_Read r;
    Card_Reader in(std::move(Lines), r);
    const bool card_050 = Is_Timing_050_Card(File_Name);
    QString label = QStringLiteral("---");
    try {
        while (!in.At_End()) {
            const QString line = in.Line();
            if (Starts_Any(line, {"Roller", "Solid", "Hyd"})) label = line;
            if (Starts_Any(line, {"0.500-L", "0.050-L", "Seat-To"})) {
                // Tested before the block is read: with 100 blocks held, the 101st timing line
                // stops the read and the catch drops all 100.
                if (int(r.Blocks.size()) == Cam_Card_Most_Blocks) {
                    r.Stop_Line = r.Records_Read;
                    r.Stop_Text = line;
                    r.Too_Many = true;
                    throw Card_Stop{};
                }
                Card_Block b;
                // "Solid" and a "Seat-To..." line give "Solid - Seat-To". The label carries over
                // to later blocks until another lifter line replaces it.
                label = label + QStringLiteral(" - ") + line.left(7);
                if (card_050) in.Skip(1);
                in.Skip(2);
                b.Has_Lifts = true;
                b.Intake_Valve_Lift = in.Value();
                b.Exhaust_Valve_Lift = in.Value();
                in.Skip(1);
                in.Events(b);
                b.Type_Label = label;
                r.Blocks.push_back(b);
                if (!Use_050 || !card_050) break;
            }
            // Last() is used instead of line: after a timing block it is the fourth event's line,
            // so a "0.050-L" line just read as timing is not taken again here.
            if (card_050 && in.Last().startsWith(QLatin1String("0.050-"))) {
                Card_Block b;
                // Cuts at the first " - ", so "Solid - Seat-To" goes back to "Solid" before this
                // block's own line is added.
                const qsizetype dash = label.indexOf(QLatin1String(" - "));
                label = (dash < 0 ? QString() : label.left(dash)) + QStringLiteral(" - ") + in.Last();
                in.Skip(1);
                in.Events(b);
                b.Type_Label = label;
                r.Blocks.push_back(b);
                break;
            }
        }
        r.End = r.Blocks.empty() ? Card_Read_End::No_Info : Card_Read_End::Read;
    } catch (const Card_Stop&) {
        r.End = Card_Read_End::Problem;
        r.Blocks.clear();
    }
    return r;
}

int Fuzz_Cam_Card(const uint8_t* Data, size_t Size) {
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(Data), qsizetype(Size));
    for (const char* name : {"fuzz.cam", "fuzz.cqu", "fuzz.dym"})
        for (bool use_050 : {false, true}) {
            const Cam_Card_Read r = Parse_Cam_Card(QString::fromLatin1(name), text, use_050);
            // Only a ".cqu"/".dym" card read on to its 0.050 block gives more than one
            // block: a timing block for each timing line (each reads eleven lines), and
            // at most one 0.050 block, the last.
            const bool on = use_050 && Is_Timing_050_Card(QString::fromLatin1(name));
            // With 22 lines read the bound is 22 / 11 + 1 = 3: two timing blocks and one 0.050
            // block.
            const size_t most = on ? size_t(r.Records_Read / 11 + 1) : 1;
            if (r.Blocks.size() > most) __builtin_trap();
            // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
            for (size_t i = 0; i + 1 < r.Blocks.size(); ++i)
                if (!r.Blocks[i].Has_Lifts) __builtin_trap();
        }
    return 0;
}

}  // namespace cam
