// Shared test helpers: a fresh program per test, scripted dialogs, locales.
#pragma once

#include <gtest/gtest.h>

#include "app/program.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/form.h"
#include "runtime/vb.h"

// Puts the number locale to "." or "," decimals, with Decimal_Comma to match.
inline void Use_Decimal_Comma(bool comma) {
    rt::Locale().Decimal = comma ? QChar(',') : QChar('.');
    rt::Locale().Group = comma ? QChar('.') : QChar(',');
    Shared.Decimal_Comma = comma ? 1 : 0;
}

// Every test starts from a fresh program (no windows, default shared values, a
// point locale) with message boxes and dialogs answered by the script.
class Fresh_Program : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Program();
        Use_Decimal_Comma(false);
        rt::Script().Start();
    }
    void TearDown() override {
        rt::Script().Stop();
        Reset_Program();
        Use_Decimal_Comma(false);
    }
};
