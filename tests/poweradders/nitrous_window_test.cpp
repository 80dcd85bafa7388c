// The nitrous window driven through its boxes, options and buttons, and its keys
// in the parameter file.
#include <QCoreApplication>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "appearance/readable_support.h"
#include "app/menu_commands.h"
#include "paramfile/param_test_support.h"
#include "poweradders/nitrous_window.h"
#include "runtime/look.h"

namespace {

class Nitrous_Window : public Param_File_Test {
protected:
    Form17* f = nullptr;
    void SetUp() override {
        Param_File_Test::SetUp();
        f = &rt::the<Form17>();
    }
    QStringList Results() const {
        return {f->Text18->Text(), f->Text11->Text(), f->Text16->Text(), f->Text19->Text(),
                f->Text20->Text(), f->Text21->Text(), f->Text14->Text()};
    }
};

TEST_F(Nitrous_Window, StartsWithTheDesignTextsAndStandard) {
    const QStringList inputs = {f->Text1->Text(), f->Text2->Text(),  f->Text3->Text(),  f->Text4->Text(),
                                f->Text6->Text(), f->Text7->Text(),  f->Text9->Text(),  f->Text10->Text(),
                                f->Text12->Text(), f->Text13->Text(), f->Text15->Text(), f->Text18->Text()};
    // The window's own figures of the values the program holds none for, in their
    // boxes' formats.
    EXPECT_EQ(inputs, QStringList({"6.0000", "950.0", "0.024", "8", "0.74", "8", "2", "0.048", "0.79", "0.79", "0.78",
                                   "0.0"}));
    EXPECT_TRUE(f->Option1[0]->Value());
    EXPECT_EQ(f->Option1[5]->text(), "Base K-Y 5.5");
    EXPECT_TRUE(f->Text11->Locked());
    EXPECT_FALSE(f->Text19->Locked());
}

TEST_F(Nitrous_Window, HorsepowerAndJetsForEachMethod) {
    struct Case {
        int method;
        QStringList expected;
    } cases[] = {
        {0, {"208.1", "5.5 - 8.3", "1.4 - 2.1", "0.022768", "0.034153", "0.029423", "0.026998"}},
        {1, {"177.3", "4.7 - 7.1", "1.2 - 1.8", "0.024", "0.036", "0.031015", "0.028458"}},
        {4, {"153.8", "6.2 - 7.7", ".9 - 1.1", "0.018435", "0.027652", "0.023823", "0.021859"}},
    };
    for (const Case& c : cases) {
        f->Option1[size_t(c.method)]->Set_Value(true);
        f->Command1->Press();
        EXPECT_EQ(Results(), c.expected) << c.method;
    }
    f->Option1[5]->Set_Value(true);
    f->Command1->Press();
    EXPECT_EQ(f->Text18->Text(), "153.8");
    EXPECT_EQ(f->Text19->Text(), "0.018038");
    EXPECT_EQ(f->Base_Fuel_Pressure, 5.5);
}

// The gas jet shown is the jet held, every digit of it: the buttons that read its
// box take that jet, so the fuel pressure comes back as it was and the converted
// jets are those of the jet-size button.
TEST_F(Nitrous_Window, FollowOnButtons) {
    f->Command1->Press();
    ASSERT_EQ(f->Text19->Text(), "0.022768");
    EXPECT_NE(Shared.Fuel_Jet_Size, 0.022768);
    EXPECT_NEAR(Shared.Fuel_Jet_Size, 0.022768, 5e-7);
    const double gas = Shared.Fuel_Jet_Size;
    f->Command5->Press();
    EXPECT_EQ(f->Text1->Text(), "6.0000");
    EXPECT_EQ(Shared.Fuel_Jet_Size, gas);
    f->Command2->Press();
    EXPECT_EQ(f->Text8->Text(), "0.0644");
    f->Command3->Press();
    EXPECT_EQ(f->Text8->Text(), "0.0936");
    f->Command4->Press();
    EXPECT_EQ(f->Text20->Text(), "0.034153");
    EXPECT_EQ(f->Text21->Text(), "0.029423");
    EXPECT_EQ(f->Text14->Text(), "0.026998");
    // A jet typed is the jet read.
    Typed(f->Text19, "0.022768");
    f->Command4->Press();
    EXPECT_EQ(f->Text20->Text(), "0.034152");
    EXPECT_EQ(f->Text14->Text(), "0.026997");
    f->Command5->Press();
    EXPECT_EQ(f->Text1->Text(), "6.0004");
}

TEST_F(Nitrous_Window, JetSizeFromHorsepower) {
    Typed(f->Text18, "208.1");
    Typed(f->Text3, "0.030");
    f->Command6->Press();
    EXPECT_EQ(f->Text3->Text(), "0.024");
    EXPECT_EQ(f->Text11->Text(), "5.5 - 8.3");

    // No power, no jet: the press says so, the jet and gas jet boxes (read by
    // other buttons) keep their texts, the advice and alcohol jets are empty.
    Typed(f->Text18, "0.0");
    rt::Script().Start();
    f->Command6->Press();
    EXPECT_EQ(Results(), QStringList({"0.0", "", "", "0.022768", "", "", ""}));
    EXPECT_EQ(f->Text3->Text(), "0.024");
    EXPECT_EQ(rt::Script().Messages(), QStringList({"Horse Power must be greater than 0"}));

    // A target that is no number changes nothing.
    Typed(f->Text3, "0.024");
    Typed(f->Text18, "");
    const QStringList before = Results();
    f->Command6->Press();
    EXPECT_EQ(Results(), before);
    EXPECT_EQ(f->Text3->Text(), "0.024");
}

TEST_F(Nitrous_Window, ResultsThatCannotBeComputedAreEmpty) {
    f->Command1->Press();
    // No cylinders and no gasoline gravity: the press is refused and shows none
    // of its figures; the boxes other buttons read keep theirs.
    Typed(f->Text5, "0");
    Typed(f->Text6, "0");
    f->Command1->Press();
    EXPECT_EQ(f->Text18->Text(), "208.1");
    EXPECT_EQ(f->Text11->Text(), "");
    EXPECT_EQ(f->Text16->Text(), "");
    EXPECT_EQ(f->Text19->Text(), "0.022768") << "an input of the flow buttons: kept";
    EXPECT_EQ(f->Text20->Text(), "");

    // Fuel pressure with no nitrous jet keeps the pressure it had and its text.
    Typed(f->Text3, "0");
    Typed(f->Text19, "0.0228");
    Typed(f->Text1, "7");
    Shared.Fuel_Pressure = 7;
    f->Command5->Press();
    EXPECT_EQ(f->Text1->Text(), "7");
    EXPECT_EQ(Shared.Fuel_Pressure, 7);
}

// The gas jet and power boxes are typed into and read by other buttons: a press
// that cannot compute them leaves their text as it was; the jets that depend on
// the failed step are empty.
TEST_F(Nitrous_Window, AFailedJetSizeKeepsTheBoxesOtherButtonsRead) {
    const struct {
        const char* box;
        const char* text;
        bool power_fails;
    } cases[] = {
        {"Text6", "0", false}, {"Text1", "0", false}, {"Text1", "-6", false}, {"Text2", "-950", true},
    };
    for (const auto& c : cases) {
        Restart();
        f = &rt::the<Form17>();
        f->Command1->Press();
        const QString power = f->Text18->Text(), gas = f->Text19->Text();
        ASSERT_EQ(gas, "0.022768");
        const double held = Shared.Fuel_Jet_Size;
        Typed(rt::Control<rt::TextBox>(f, c.box), c.text);
        f->Command1->Press();
        EXPECT_EQ(f->Text19->Text(), gas) << c.box << c.text;
        EXPECT_EQ(f->Text18->Text(), power) << c.box << c.text;
        EXPECT_EQ(Shared.Fuel_Jet_Size, held) << c.box << c.text;
        if (c.power_fails) {
            EXPECT_EQ(f->Text11->Text(), "") << c.box << c.text;
        }
        // The flow button reads the kept size.
        f->Command2->Press();
        EXPECT_EQ(f->Text8->Text(), "0.0644") << c.box << c.text;
    }
}

// A typed 0 (or a figure that gives none above 0) says once which input to
// change: the results of the press that need it are left empty, the boxes other
// buttons read keep their texts, in both unit systems (the window keeps US
// units). The window is opened by its command.
TEST_F(Nitrous_Window, ATypedZeroSaysWhatToChange) {
    struct Case {
        Box_Text typed;
        rt::CommandButton* Form17::*button;
        std::vector<const char*> kept;   // boxes other buttons read
        std::vector<const char*> empty;  // results left empty
        const char* message;
    };
    const std::vector<const char*> jets = {"Text20", "Text21", "Text14"};
    const std::vector<const char*> all = {"Text11", "Text16", "Text20", "Text21", "Text14"};
    const std::vector<Case> cases = {
        {{"Text3", "0"}, &Form17::Command1, {"Text18", "Text19"}, all, "Nitrous Jet Size must be greater than 0"},
        {{"Text4", "0"}, &Form17::Command1, {"Text18", "Text19"}, all, "Number of NO Jets must be greater than 0"},
        {{"Text2", "0"}, &Form17::Command6, {"Text3", "Text19"}, all, "Nitrous Pressure must be greater than 0"},
        {{"Text2", "0"}, &Form17::Command5, {"Text1"}, {}, "Nitrous Pressure must be greater than 0"},
        {{"Text5", "0"}, &Form17::Command1, {}, {"Text11", "Text16"}, "Number of Cylinders must be greater than 0"},
        {{"Text1", "0"}, &Form17::Command1, {"Text19"}, jets, "Fuel Pressure must be greater than 0"},
        {{"Text6", "0"}, &Form17::Command1, {"Text19"}, {}, "Specific Gravity of Gas must be greater than 0"},
        {{"Text12", "0"}, &Form17::Command1, {}, {"Text20"}, "Specific Gravity of Methanol must be greater than 0"},
        {{"Text18", "0"}, &Form17::Command6, {"Text3", "Text19"}, all, "Horse Power must be greater than 0"},
        {{"Text4", "0"}, &Form17::Command6, {"Text3", "Text19"}, all, "Number of NO Jets must be greater than 0"},
        {{"Text19", "0"}, &Form17::Command4, {}, jets, "Fuel (Gas) Jet Size must be greater than 0"},
        {{"Text6", "0"}, &Form17::Command4, {}, jets, "Specific Gravity of Gas must be greater than 0"},
        {{"Text13", "0"}, &Form17::Command4, {}, {"Text21"}, "Specific Gravity of Ethanol must be greater than 0"},
        {{"Text7", "0"}, &Form17::Command2, {}, {"Text8"}, "Number of Fuel Jets must be greater than 0"},
        {{"Text19", "0"}, &Form17::Command3, {}, {"Text8"}, "Fuel (Gas) Jet Size must be greater than 0"},
        {{"Text19", "0"}, &Form17::Command5, {"Text1"}, {}, "Fuel (Gas) Jet Size must be greater than 0"},
    };
    for (const bool metric : {false, true}) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.typed.box) + "=" + c.typed.text + (metric ? " metric" : " US");
            Restart();
            if (metric) rt::the<Main>().Set_Metric_Mode(true);
            rt::Script().Start();
            ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Nitrous")));
            f = &rt::the<Form17>();
            // The target of "Nitrous Jet Size", and the results of an earlier press.
            Typed(f->Text18, "208.1");
            Typed(f->Text19, "0.022768");
            for (const char* e : c.empty) rt::Control<rt::TextBox>(f, e)->Set_Text(QStringLiteral("0.5"));
            Typed(rt::Control<rt::TextBox>(f, c.typed.box), c.typed.text);
            std::vector<QString> before;
            for (const char* k : c.kept) before.push_back(rt::Control<rt::TextBox>(f, k)->Text());
            rt::Script().Start();
            (f->*c.button)->Press();
            EXPECT_EQ(rt::Script().Messages(), QStringList({QString::fromLatin1(c.message)})) << what;
            for (size_t i = 0; i < c.kept.size(); ++i)
                EXPECT_EQ(rt::Control<rt::TextBox>(f, c.kept[i])->Text(), before[i]) << what << " " << c.kept[i];
            for (const char* e : c.empty) EXPECT_EQ(rt::Control<rt::TextBox>(f, e)->Text(), "") << what << " " << e;
        }
    }
}

// No bottle pressure, no flow: the nitrous gives no power and asks for no fuel.
// By hand: HP = (d/2)^2 x pi x jets x K x sqrt(0 / 950) = 0, so the retard
// 0 x 8 / 8 / 75 x 2 and the heat ranges are 0; the nitrous jet's area at the
// baseline is 0 x sqrt(0 / 950) = 0, so every fuel jet is 2 x sqrt(0) = 0. These
// are figures, shown in the boxes' formats (".0", "0.0"), for every method, with
// no message. The buttons that divide by the bottle pressure ("Nitrous Jet
// Size", "Fuel Pressure") still refuse 0, and no button takes a pressure below 0.
TEST_F(Nitrous_Window, NoBottlePressureGivesNoPowerAndNoFuel) {
    for (size_t method = 0; method < f->Option1.size(); ++method) {
        Restart();
        f = &rt::the<Form17>();
        f->Option1[method]->Set_Value(true);
        Typed(f->Text2, "0");
        rt::Script().Start();
        f->Command1->Press();
        EXPECT_EQ(Results(), QStringList({".0", ".0 - .0", ".0 - .0", "0.0", "0.0", "0.0", "0.0"})) << method;
        EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join(" | ").toStdString();
        EXPECT_EQ(Shared.Nitrous_Pressure, 0);
        EXPECT_EQ(Shared.Fuel_Jet_Size, 0);
    }
    // A pressure below 0 is refused, and the power and gas jet keep their texts.
    Restart();
    f = &rt::the<Form17>();
    f->Command1->Press();
    const QString power = f->Text18->Text(), gas = f->Text19->Text();
    Typed(f->Text2, "-950");
    rt::Script().Start();
    f->Command1->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList({"Nitrous Pressure must not be less than 0"}));
    EXPECT_EQ(f->Text18->Text(), power);
    EXPECT_EQ(f->Text19->Text(), gas);
    EXPECT_EQ(f->Text11->Text(), "");
}

TEST_F(Nitrous_Window, MoreJetsMoreHorsepowerSameFuelJets) {
    f->Command1->Press();
    const QStringList eight = Results();
    Typed(f->Text4, "16");
    f->Command1->Press();
    EXPECT_EQ(f->Text18->Text(), "416.2");
    EXPECT_EQ(f->Text19->Text(), eight[3]);
    // The cylinder count read here reaches the shared value.
    Typed(f->Text5, "6");
    f->Command1->Press();
    EXPECT_EQ(Shared.Number_of_Cylinders, 6);
}

TEST_F(Nitrous_Window, CloseFromTheTitleBarHidesAndKeepsEverything) {
    f->Show();
    f->Option1[3]->Set_Value(true);
    Typed(f->Text2, "1000");
    f->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(rt::Is_Loaded<Form17>());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Text2->Text(), "1000");
    EXPECT_TRUE(f->Option1[3]->Value());
}

TEST_F(Nitrous_Window, SectionTravelsInTheParameterFile) {
    f->Option1[3]->Set_Value(true);
    // The figures typed and used by the buttons that read them are saved; a
    // figure typed and used by no button is not.
    Typed(f->Text1, "43.5");
    Typed(f->Text9, "4");
    f->Command1->Press();
    f->Command3->Press();
    Typed(f->Text2, "1000");
    const auto written = pf::Build_Parameter_File();
    ASSERT_TRUE(written.Ok);
    const int at = int(written.Lines.indexOf(";   Nitrous"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(written.Lines.mid(at + 1, 5),
              QStringList({"Fuel Pressure = 43.5", "Nitrous Pressure = 950.0", "Nitrous Jet Size = 0.024",
                           "Number Nitrous Jets = 8", "Nitrous Option = 3"}))
        << written.Lines.mid(at + 1, 5).join(" | ").toStdString();
    EXPECT_TRUE(written.Lines.contains("Number Fuel Jets S2 = 4"));

    f->Option1[0]->Set_Value(true);
    ASSERT_EQ(pf::Read_Parameter_Lines({"Nitrous Option = 3", "Specific Gravity Gas = 0.75", "Number Fuel Jets = 6"}),
              pf::Read_End::Completed);
    EXPECT_TRUE(f->Option1[3]->Value());
    EXPECT_EQ(Shared.Specific_Gravity_Gas, 0.75);
    EXPECT_EQ(f->Text6->Text(), "0.75");
    EXPECT_EQ(f->Text7->Text(), "6");
}

// The gas jet "Fuel Jet Size/NO HP" showed comes back as it wrote it: when the
// window's command opens it again, after the main menu's Metric there and back,
// and in a new program that read the file written.
TEST_F(Nitrous_Window, TheGasJetShownComesBackAfterASaveAndARead) {
    rt::Script().Start();
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Nitrous")));
    f->Command1->Press();
    ASSERT_EQ(f->Text19->Text(), "0.022768");
    rt::Script().Start();
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Nitrous")));
    EXPECT_EQ(f->Text19->Text(), "0.022768");
    for (int i = 0; i < 2; ++i) {
        rt::Script().Start();
        rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
    }
    ASSERT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(f->Text19->Text(), "0.022768");
    const double gas = Shared.Fuel_Jet_Size;
    const pf::Write_Result out = pf::Build_Parameter_File();
    ASSERT_TRUE(out.Ok);

    Restart();
    ASSERT_EQ(pf::Read_Parameter_Lines(out.Lines), pf::Read_End::Completed);
    EXPECT_EQ(Shared.Fuel_Jet_Size, gas);
    rt::Script().Start();
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Nitrous")));
    f = &rt::the<Form17>();
    EXPECT_EQ(f->Text19->Text(), "0.022768");
}

// ------------------------------------------------------------ at a larger font

class Nitrous_At_A_Font : public Program_On_Set_Screen, public ::testing::WithParamInterface<int> {};

// At 12 and 14 pt the window's notes ("By changing Fuel Pressure ...", "Warning"
// and its three warnings, "Baseline calculations at 950 psi ...", "Stage II")
// take the label font as its captions do, each shows whole, and the window
// stays inside a 1366x768 screen without scrolling across.
TEST_P(Nitrous_At_A_Font, ItsNotesFollowTheLabelFontAndTheWindowStaysOnTheScreen) {
    const QRect screen = Start_On_Screen({1366, 768});
    Use_Font_Size(GetParam());
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Nitrous")));
    Form17& w = rt::the<Form17>();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.isVisible());
    const double size = rt::Font_Size(rt::Control_Element<QWidget>(&w, "Label1", 1));  // "Fuel Pressure"
    ASSERT_EQ(size, double(GetParam()));
    int notes = 0;
    for (auto* l : w.findChildren<rt::Label*>(QStringLiteral("Label1"))) {
        if (rt::Index_Of(l) < 100) continue;
        ++notes;
        EXPECT_EQ(rt::Font_Size(l), size) << l->text().toStdString();
        EXPECT_TRUE(l->isVisible()) << l->text().toStdString();
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString() << " is cut";
    }
    EXPECT_EQ(notes, 7);
    EXPECT_TRUE(screen.contains(w.frameGeometry()))
        << w.frameGeometry().width() << "x" << w.frameGeometry().height() << " on " << screen.width() << "x"
        << screen.height();
    if (auto* body = w.findChild<QScrollArea*>(QStringLiteral("Body_Scroll"), Qt::FindDirectChildrenOnly)) {
        EXPECT_FALSE(body->horizontalScrollBar()->isVisibleTo(&w)) << "the window scrolls across";
    }
}

INSTANTIATE_TEST_SUITE_P(Nitrous, Nitrous_At_A_Font, ::testing::Values(12, 14),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "pt"; });

}  // namespace
