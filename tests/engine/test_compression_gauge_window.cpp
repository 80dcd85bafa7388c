// The compression-gauge window as far as it is built: load, design texts, Quit.
#include "engine/compression_gauge_window.h"
#include "test_support.h"

using Compression_Gauge_Window = Fresh_Program;

TEST_F(Compression_Gauge_Window, LoadAndDesign) {
    Form12& f = rt::the<Form12>();
    EXPECT_EQ(f.windowTitle(), "Compression Gauge / Octane Requirements");
    EXPECT_EQ(f.Screenshot_Name, "CompGaug");
    EXPECT_DOUBLE_EQ(f.Base_Exponent, 0.0) << "start-up sets it, not the window";
    QStringList exps;
    for (int i = 0; i < f.Combo1->ListCount(); ++i) exps << f.Combo1->List(i);
    EXPECT_EQ(exps, (QStringList{"1.00", "1.05", "1.10", "1.15", "1.20", "1.25", "1.30", "1.35", "1.40", "1.45",
                                 "1.48", "1.50"}));
    const std::pair<rt::TextBox*, const char*> boxes[] = {
        {f.Text1, "4.000"}, {f.Text3, "3.25"}, {f.Text4, "5.7"},   {f.Text22, "0.0"},   {f.Text17, "13.5"},
        {f.Text36, "95.5"}, {f.Text30, "29.92"}, {f.Text31, "80"}, {f.Text32, "5.0"},   {f.Text45, "7.432"},
        {f.Text10, "10"},   {f.Text13, "74.32"}, {f.Text35, "165.5"}, {f.Text11, "21.40772"},
    };
    for (auto [box, text] : boxes) EXPECT_EQ(box->Text(), text) << box->objectName().toStdString();
    EXPECT_EQ(f.Option1[14]->text(), "Octane Req.");
    EXPECT_EQ(f.Command18->Description.left(38), "Estimate the Compression Gauge from th");
}

TEST_F(Compression_Gauge_Window, QuitClearsMetricAndHides) {
    Form12& f = rt::the<Form12>();
    f.Show();
    f.Check1->Set_Value(1);
    f.subend->Press();
    EXPECT_EQ(f.Check1->Value(), 0);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(rt::Is_Loaded<Form12>());
}
