// One libFuzzer target; TORVEL_FUZZ_TARGET names the entry of fuzz_entries.h it
// drives (the build makes one program per entry).
#include <QByteArray>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

#include "fuzz_entries.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Entry* entry = fuzz::Find(TORVEL_FUZZ_TARGET);
    if (!entry) __builtin_trap();
    entry->run(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
