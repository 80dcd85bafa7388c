/*
 * Turns a typed number and a unit option into a text listing of the quantity in other units, and
 * finds the longest line those listings give. Convert looks the option up in the unit tables
 * first, then tries the vacuum pair, and leaves the rest to the temperatures. A table quantity
 * runs through two lists of assignments that fill an array of slots, and each line of its listing
 * is computed from one slot. Arithmetic failures are exceptions caught inside the listing
 * functions, so a caller learns of them from Complete.
 */
#include "tools/unit_conversion.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <Qt>
#include <array>
#include <cmath>
#include <exception>
#include <vector>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "runtime/vb.h"
#include "tools/unit_tables.h"

namespace units {
namespace {

constexpr double Pi = 3.14159265358979;

// A value run through steps, left to right; raises when a step fails or gives
// no finite number.
double Apply(double x, const Step (&steps)[Max_Steps]) {
    for (const Step& s : steps) {
        switch (s.Op) {
        case '*': x = rt::Finite(x * s.K); break;
        case '/': x = rt::Div(x, s.K); break;
        case 'c': {
            // The diameter of a circle of area x, twice the square root of x / Pi: an area of
            // 12.566 gives r = 2 and a result of 4.
            const double r = rt::Pow(x / Pi, 0.5);  // a negative area has no circle
            x = rt::Finite(r + r);
            break;
        }
        // Any other operation ends the run, and the steps after it are not applied; a list that
        // uses all Max_Steps entries leaves through the loop's end.
        default: return x;
        }
    }
    return x;
}

using Slots = std::array<double, Slot_Count>;
using Set_Slots = std::array<bool, Slot_Count>;

// Carries out the assignments in list order, so one may build on a slot filled by an earlier one;
// a slot read before it is filled gives the caller's starting 0. Targets marked in skip keep the
// value they have.
void Run(const Assign_List& list, Slots& slot, Set_Slots& set, double value, const Set_Slots* skip) {
    for (int i = 0; i < list.Count; ++i) {
        const Assign& a = list.Items[i];
        if (skip && (*skip)[size_t(a.Target)]) continue;
        const double from = a.Source == From_Value ? value : slot[size_t(a.Source)];
        slot[size_t(a.Target)] = Apply(from, a.Steps);
        set[size_t(a.Target)] = true;
    }
}

// A quantity's listing: its heading, a blank line, one line per unit.
Listing List_Quantity(const Unit_Entry& e, double value) {
    Listing out;
    const QString& CR_LF = Shared.CR_LF;
    try {
        Slots slot{};
        Set_Slots set{};
        Run(e.Entry, slot, set, value, nullptr);
        // A copy, because Run marks set as it goes: with set itself as the skip list, a slot the
        // chain assigns twice would keep its first value.
        const Set_Slots by_entry = set;
        // Without Whole_Chain the slots the entry filled stand and the chain fills the others;
        // with it the chain may overwrite them too.
        Run(e.Chain, slot, set, value, e.Whole_Chain ? nullptr : &by_entry);

        const Category& c = *e.Of;
        out.Text = QString::fromLatin1(c.Heading) + CR_LF + CR_LF;
        for (int i = 0; i < c.Line_Count; ++i) {
            const Listing_Line& line = c.Lines[i];
            // A slot that neither list filled would otherwise be listed as a believable 0.
            if (!set[size_t(line.Slot)]) rt::Raise(rt::Err_Invalid_Call);
            out.Text += Fmt_Unit_Line(Apply(slot[size_t(line.Slot)], line.Steps), QString::fromLatin1(line.Unit));
            // Sub_Heading_After counts lines written: 3 puts the sub-heading after the line with i
            // = 2, and 0 matches no line.
            if (i + 1 == c.Sub_Heading_After) out.Text += CR_LF + QString::fromLatin1(c.Sub_Heading) + CR_LF;
        }
        out.Complete = true;
    } catch (const std::exception&) {
        // The lines written before the failure stay in Text, unlike the other two listings, which
        // come back empty.
        out.Complete = false;
    }
    return out;
}

// The four temperatures: the typed one and one computed, each in its two scales.
Listing List_Temperature(int option, double v) {
    Listing out;
    try {
        auto line = [](double x, const char* unit) { return Fmt_Unit_Line(rt::Finite(x), QString::fromLatin1(unit)); };
        // The last line names its unit without the two leading spaces; the line writes them.
        auto last = [](double x, const char* unit) {
            return Fmt_Max11(rt::Finite(x)) + QStringLiteral("  ") + QString::fromLatin1(unit) + Shared.CR_LF;
        };
        switch (option) {
        case Option_Fahrenheit: {
            // 212 gives C = 180 * 5/9 = 100, listed with 671.67 Rankine and 373.15 Kelvin. The
            // factor needs its decimal points, since 5 / 9 in integers is 0.
            const double C = (v - 32) * (5.0 / 9.0);
            out.Text = line(v + 459.67, "  Rankine") + line(C + 273.15, "  Kelvin") + line(v, "  Fahrenheit") +
                       last(C, "Celsius");
            break;
        }
        case Option_Celsius: {
            const double F = (9.0 / 5.0) * v + 32;
            out.Text = line(v + 273.15, "  Kelvin") + line(F + 459.67, "  Rankine") + line(v, "  Celsius") +
                       last(F, "Fahrenheit");
            break;
        }
        case Option_Rankine: {
            const double C = (v - 459.67 - 32) * (5.0 / 9.0);
            out.Text = line(v, "  Rankine") + line(C + 273.15, "  Kelvin") + line(C, "  Celsius") +
                       last(v - 459.67, "Fahrenheit");
            break;
        }
        case Option_Kelvin: {
            const double F = (v - 273.15) * (9.0 / 5.0) + 32;
            out.Text = line(F + 459.67, "  Rankine") + line(v, "  Kelvin") + line(F, "  Fahrenheit") +
                       last(v - 273.15, "Celsius");
            break;
        }
        // An unknown option gives an empty listing with Complete not set by this function.
        default: return out;
        }
        out.Complete = true;
    } catch (const std::exception&) {
        out = Listing{};
    }
    return out;
}

// Lists only the converted figure, not the typed one. Vacuum is measured down from the atmosphere:
// 0 inches gives Atmosphere_PSI, and an absolute pressure above the atmosphere gives a negative
// vacuum.
Listing List_Vacuum(int option, double v) {
    Listing out;
    try {
        const bool vacuum = option == Option_Inches_Of_Vacuum;
        const double x = rt::Finite(vacuum ? Atmosphere_PSI - v * PSI_Per_InHg : Atmosphere_InHg - v / PSI_Per_InHg);
        out.Text = Fmt_Max11(x) + QStringLiteral("  ") +
                   (vacuum ? QStringLiteral("Absolute PSI") : QStringLiteral("Inches of Vacuum")) + Shared.CR_LF;
        out.Complete = true;
    } catch (const std::exception&) {
        out = Listing{};
    }
    return out;
}

}  // namespace

bool Is_Unit_Option(int option) {
    return Entry_Of_Option(option) || option == Option_Fahrenheit || option == Option_Celsius ||
           option == Option_Rankine || option == Option_Kelvin || option == Option_Inches_Of_Vacuum ||
           option == Option_Absolute_PSI;
}

Listing Convert(int option, double value) {
    if (const Unit_Entry* e = Entry_Of_Option(option)) return List_Quantity(*e, value);
    if (option == Option_Inches_Of_Vacuum || option == Option_Absolute_PSI) return List_Vacuum(option, value);
    // Takes every option not matched above, so one that Is_Unit_Option rejects ends in the empty
    // listing.
    return List_Temperature(option, value);
}

}  // namespace units

namespace units {

QString Longest_Line() {
    // A figure takes its 11-character field at most; every unit text and heading
    // of every listing counts, the temperatures and the vacuum pair included.
    const QString figure(11, QChar('0'));
    QString longest;
    auto take = [&](const QString& line) {
        // Length is counted in characters, and the first of several equally long lines is kept.
        if (line.size() > longest.size()) longest = line;
    };
    int count = 0;
    const Unit_Entry* entries = Entries(count);
    for (int i = 0; i < count; ++i) {
        const Category* c = entries[i].Of;
        if (!c) continue;
        take(QString::fromLatin1(c->Heading));
        if (c->Sub_Heading) take(QString::fromLatin1(c->Sub_Heading));
        for (int k = 0; k < c->Line_Count; ++k) take(figure + QString::fromLatin1(c->Lines[k].Unit));
    }
    for (int option : {Option_Fahrenheit, Option_Celsius, Option_Rankine, Option_Kelvin, Option_Inches_Of_Vacuum,
                       Option_Absolute_PSI})
        for (const QString& line : Convert(option, 1).Text.split(Shared.CR_LF, Qt::SkipEmptyParts))
            take(figure + line.mid(line.indexOf(QStringLiteral("  "))));
    // A figure outgrows its field when its whole part has 12 digits or more: the
    // lines of the largest values of 11 figures, in every unit, count as they are.
    std::vector<int> options = {Option_Fahrenheit,       Option_Celsius,     Option_Rankine, Option_Kelvin,
                                Option_Inches_Of_Vacuum, Option_Absolute_PSI};
    for (int i = 0; i < count; ++i) options.push_back(entries[i].Option);
    // Both signs are tried because a minus sign takes a character of its own. A quantity that
    // fails part-way still contributes the lines it wrote before failing.
    for (int option : options)
        for (double value : {Largest_Listed_Value, -Largest_Listed_Value})
            for (const QString& line : Convert(option, value).Text.split(Shared.CR_LF, Qt::SkipEmptyParts)) take(line);
    return longest;
}

}  // namespace units
