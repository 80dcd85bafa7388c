// Every input kept for the fuzz targets (the seed corpora and each finding, in
// tests/data/fuzz/<target>/) goes through its reader again: nothing crashes,
// hangs or trips a check, with or without the sanitizers.
#include <QDir>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <string>

#include "fuzz_entries.h"
#include "runtime/files.h"
#include "test_support.h"

namespace {

class Fuzz_Replay : public Fresh_Program {};

TEST_F(Fuzz_Replay, EveryKeptInputOfEveryTargetReadsWithoutFailing) {
    for (const fuzz::Entry& e : fuzz::Entries()) {
        const QDir dir(QStringLiteral(TORVEL_TEST_DATA "/fuzz/") + QString::fromLatin1(e.name));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        EXPECT_FALSE(files.isEmpty()) << e.name << ": no seed inputs";
        for (const QString& f : files) {
            SCOPED_TRACE(std::string(e.name) + "/" + f.toStdString());
            const auto bytes = rt::Read_File(dir.filePath(f));
            ASSERT_TRUE(bytes.has_value());
            e.run(*bytes);
        }
        Reset_Program();
        Use_Decimal_Comma(false);
    }
}

TEST_F(Fuzz_Replay, EveryTargetIsFoundByItsName) {
    EXPECT_EQ(fuzz::Entries().size(), 11u);
    for (const fuzz::Entry& e : fuzz::Entries()) EXPECT_EQ(fuzz::Find(e.name), &e);
    EXPECT_EQ(fuzz::Find("no such target"), nullptr);
}

}  // namespace
