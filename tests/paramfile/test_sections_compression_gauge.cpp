// The compression-gauge keys with the compression-gauge window: where each value
// goes, the exponent list's text, the place after ";   Data for Compression Gauge",
// and the error group of the dynamic compression ratio.
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>

#include "engine/compression_gauge_window.h"
#include "param_test_support.h"

namespace {

using pf::Read_End;

class Gauge_Keys : public Param_File_Test {};

TEST_F(Gauge_Keys, ValuesGoToTheirSharedValuesBoxesAndTheExponent) {
    Form12& w = rt::the<Form12>();
    ASSERT_EQ(pf::Read_Parameter_Lines({"Dynamic Compression Ratio = 7.9", "COMPRESSION GAUGE = 150",
                                        "Crank Angle CG = 12.5", "Base Exponent = 1.3"}),
              Read_End::Completed);
    EXPECT_EQ(Shared.Dynamic_Compression_Ratio, 7.9);
    EXPECT_EQ(Shared.Compression_Gauge, 150);
    EXPECT_EQ(w.Text35->Text(), "150.0");
    EXPECT_EQ(w.Text10->Text(), "12.5");
    EXPECT_EQ(w.Base_Exponent, 1.3);
    // The list shows the first four characters of the figure with "00" added: cut, not rounded.
    struct Case {
        const char* value;
        double exponent;
        const char* shown;
    };
    // The figure shows in the user's decimal separator, as the list's items do.
    const Case cases[] = {{"1", 1.0, "1.00"}, {"1.3", 1.3, "1.30"}, {"1.275", 1.275, "1.27"}, {"1.48", 1.48, "1.48"}};
    for (const bool comma : {false, true}) {
        Use_Decimal_Comma(comma);
        for (const Case& c : cases) {
            ASSERT_EQ(pf::Read_Parameter_Lines({QStringLiteral("Base Exponent = ") + c.value}), Read_End::Completed);
            EXPECT_EQ(w.Base_Exponent, c.exponent) << c.value << (comma ? " comma" : "");
            const QString shown = QString::fromLatin1(c.shown);
            EXPECT_EQ(w.Combo1->Text(), comma ? QString(shown).replace('.', ',') : shown)
                << c.value << (comma ? " comma" : "");
        }
    }
    Use_Decimal_Comma(false);
    // The pressure graphs draw from the crank angle read, (180 - 12.5) / 0.1 + 1 points.
    w.Option1[8]->Set_Value(true);
    w.Command6->Press();
    ASSERT_EQ(w.Last_Curve.size(), 1676u);
    EXPECT_LT(w.Last_Curve.back().y, 150);
}

TEST_F(Gauge_Keys, WrittenInTheirPlace) {
    Form12& w = rt::the<Form12>();
    Shared.Dynamic_Compression_Ratio = 7.25;
    w.Text10->Set_Text("15");
    w.Base_Exponent = 1.45;
    const auto out = pf::Build_Parameter_File();
    ASSERT_TRUE(out.Ok);
    const int at = int(out.Lines.indexOf(";   Data for Compression Gauge"));
    ASSERT_GT(at, 0);
    const QStringList expected = {"Dynamic Compression Ratio = 7.25", "Compression Gauge = 165.5",
                                  "Crank Angle CG = 15.0", "Base Exponent = 1.45"};
    EXPECT_EQ(out.Lines.mid(at + 1, expected.size()), expected);
    EXPECT_EQ(out.Lines[at + 1 + int(expected.size())], ";   Data for Gears");
}

TEST_F(Gauge_Keys, ADynamicRatioThatIsNoNumberIsReportedAndTheReadGoesOn) {
    rt::Script().Answer(rt::vbOK);
    rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_Lines({"Dynamic Compression Ratio = x", "Compression Gauge = 140"}),
              Read_End::Completed);
    EXPECT_FALSE(rt::Script().Messages().isEmpty());
    EXPECT_EQ(Shared.Compression_Gauge, 140);
    // The other keys end the read.
    rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_Lines({"Base Exponent = abc", "Compression Gauge = 130"}),
              Read_End::Stopped_On_Error);
    EXPECT_EQ(Shared.Compression_Gauge, 140);
}

}  // namespace
