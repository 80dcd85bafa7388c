#include "common/start_figures.h"

#include <cstring>
#include <unordered_set>
#include <vector>

#include "common/shared_values.h"

namespace {

std::vector<Start_Figure>& Listed() {
    static std::vector<Start_Figure> figures;
    return figures;
}

}  // namespace

Start_Figures::Start_Figures(std::initializer_list<Start_Figure> figures) {
    Listed().insert(Listed().end(), figures.begin(), figures.end());
}

void Give_Start_Figures() {
    const Shared_Values& fresh = Fresh_Values();
    for (const Start_Figure& f : Listed()) {
        // The defaults gave the value a figure of their own: that one holds.
        const auto* at = reinterpret_cast<const unsigned char*>(f.value) -
                         reinterpret_cast<const unsigned char*>(&Shared) + reinterpret_cast<const unsigned char*>(&fresh);
        if (std::memcmp(f.value, at, sizeof(double)) != 0) continue;
        *f.value = f.figure;
    }
}

bool Has_Start_Figure(const void* value) {
    // Asked for every bound box at the end of every event: the places once.
    static const std::unordered_set<const void*> places = [] {
        std::unordered_set<const void*> out;
        for (const Start_Figure& f : Listed()) out.insert(f.value);
        return out;
    }();
    return places.count(value) > 0;
}
