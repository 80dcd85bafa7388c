// The weather keys with the weather window: where each value goes, what is written
// for an empty value, and their place after ";   Data for Weather".
#include <QStringList>
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "param_test_support.h"
#include "tools/weather_window.h"

namespace {

using pf::Read_End;

// Reads the weather keys into Shared and the boxes of Form7, presses one of the form's buttons to
// show that it works from those figures, and checks the save in the other direction. A save writes
// fourteen lines in a fixed order between two section comments, while a read takes them in another
// order. A value that is no number stops the read.
class Weather_Keys : public Param_File_Test {};

TEST_F(Weather_Keys, ValuesGoToTheirSharedValuesAndBoxes) {
    auto& w = rt::the<Form7>();
    // Key case does not matter, and ".078" without a leading zero is accepted; its box then shows
    // "0.078".
    ASSERT_EQ(pf::Read_Parameter_Lines({"Barometric Pressure = 28.5", "TEMPERATURE = 90", "Humidity = 60",
                                        "Barometric Pressure New = 29.1", "Temperature New = 75.25",
                                        "Humidity New = 12", "Altitude = 5280", "Altitude New = 0.5",
                                        "Crank Pulley = 6", "Accessory Pulley = 7.5", "New Crank Pulley = 5.5",
                                        "New Accessory Pulley = 8", "Jet Size = .078", "Metering Rod Size = 0.041"}),
              Read_End::Completed);
    EXPECT_EQ(Shared.Barometric_Pressure, 28.5);
    EXPECT_EQ(w.Text10->Text(), "28.5");  // a loaded window shows a value kept only as a shared value too
    EXPECT_EQ(Shared.Temperature, 90);
    EXPECT_EQ(Shared.Humidity, 60);
    struct Case {
        // A pointer to member lets one loop check different fields of Shared. The box pointers
        // come from the loaded form, so the table is valid only while that form stays loaded.
        double Shared_Values::*value;
        rt::TextBox* box;
        double expected;
        const char* shown;
    };
    const Case cases[] = {
        {&Shared_Values::Barometric_Pressure_New, w.Text1, 29.1, "29.1"},
        {&Shared_Values::Temperature_New, w.Text3, 75.25, "75.25"},
        {&Shared_Values::Humidity_New, w.Text4, 12, "12.0"},
        {&Shared_Values::Altitude, w.Text8, 5280, "5280.0"},
        {&Shared_Values::Altitude_New, w.Text9, 0.5, "0.5"},
        {&Shared_Values::Crank_Pulley, w.Text26, 6, "6.0"},
        {&Shared_Values::Accessory_Pulley, w.Text27, 7.5, "7.5"},
        {&Shared_Values::New_Crank_Pulley, w.Text28, 5.5, "5.5"},
        {&Shared_Values::New_Accessory_Pulley, w.Text29, 8, "8.0"},
        {&Shared_Values::Jet_Size, w.Text19, 0.078, "0.078"},
        {&Shared_Values::Metering_Rod_Size, w.Text21, 0.041, "0.041"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shared.*c.value, c.expected) << c.box->objectName().toStdString();
        EXPECT_EQ(c.box->Text(), c.shown) << c.box->objectName().toStdString();
    }
    // The window's buttons work on what the file gave.
    w.Command9->Press();
    // 0.8 is 6 / 7.5, the Crank Pulley and Accessory Pulley just read. The new pair would give 5.5
    // / 8 = 0.6875, so mixing up the pairs would show here.
    EXPECT_EQ(w.Text30->Text(), "0.8");
}

TEST_F(Weather_Keys, WrittenInTheirPlaceAndFromTheBoxesWhenZero) {
    auto& w = rt::the<Form7>();
    // Three ways to hold a zero: Altitude with an empty box, Jet Size with a box showing "0.000",
    // and Humidity with its box left alone. Each must be written as 0.0.
    Shared.Altitude = 0;
    w.Text8->Set_Text("");
    Shared.Jet_Size = 0;
    w.Text19->Set_Text("0.000");
    Shared.Humidity = 0;
    const auto out = pf::Build_Parameter_File();
    ASSERT_TRUE(out.Ok);
    const int at = int(out.Lines.indexOf(";   Data for Weather"));
    ASSERT_GT(at, 0);
    // The order is part of the check: most values are followed by their "New" partner, unlike the
    // lines in the read test.
    const QStringList expected = {
        "Barometric Pressure = 29.92", "Barometric Pressure New = 29.62", "Temperature = 59.0",
        "Temperature New = 60.0",      "Humidity = 0.0",                  "Humidity New = 25.0",
        "Altitude = 0.0",              "Altitude New = 80.0",             "Crank Pulley = 5.25",
        "Accessory Pulley = 7.25",     "New Crank Pulley = 6.25",         "New Accessory Pulley = 7.25",
        "Jet Size = 0.0",              "Metering Rod Size = 0.033",
    };
    EXPECT_EQ(out.Lines.mid(at + 1, expected.size()), expected);
    // The next section must start right after the last expected line; an extra weather key would
    // pass the slice above but fail here.
    EXPECT_EQ(out.Lines[at + 1 + int(expected.size())], ";   Data for Compression Gauge");
}

TEST_F(Weather_Keys, AValueThatIsNoNumberEndsTheRead) {
    rt::Script().Start();
    rt::Script().Answer(rt::vbOK);  // the "Invalid Input Record" box: OK goes on to the read error
    EXPECT_EQ(pf::Read_Parameter_Lines({"Jet Size = abc", "Metering Rod Size = 0.05"}), Read_End::Stopped_On_Error);
    // This line is valid but comes after the bad one, so it must not take effect. A fresh program
    // writes 0.033 for this key, so 0.05 could only have come from the line.
    EXPECT_NE(Shared.Metering_Rod_Size, 0.05);
}

}  // namespace
