// The appearance commands of the main window: fonts, alignment, border and
// option styles, colours and the classic fonts, carried to their windows.
#include <QColor>
#include <QFont>
#include <QLatin1String>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <typeinfo>

#include <deque>
#include <string>
#include <vector>

#include "app/about_window.h"
#include "app/main_window.h"
#include "appearance/appearance_rules.h"
#include "appearance/window_names.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "runtime/form.h"
#include "engine/displacement_window.h"
#include "runtime/files.h"
#include "runtime/look.h"
#include "runtime/printer.h"
#include "test_support.h"
#include "catalogues/engine_selector_window.h"
#include "tools/equivalence_window.h"
#include "tools/unit_conversion_window.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/gear_window.h"
#include "vehicle/springs_window.h"

namespace {

// Whether a walk over the windows reached window F: loaded, or holding a setting
// for when it loads.
template <class F>
bool Walked() {
    return rt::Is_Loaded<F>() || rt::Has_Deferred(typeid(F));
}

// A started program whose folder holds no parameter file, so that it starts
// with the windows' own look and creates only the windows start-up needs.
class Appearance : public Fresh_Program_In_Empty_Folder {
protected:
    Main& m() { return rt::the<Main>(); }
    void SetUp() override {
        Fresh_Program_In_Empty_Folder::SetUp();
        Start_Program();
    }
    static QWidget* Control(const char* window, const char* name, int index = -1) {
        rt::Form* f = Window_Named(QString::fromLatin1(window));
        QWidget* w = index < 0 ? rt::Control<QWidget>(f, QString::fromLatin1(name))
                               : rt::Control_Element<QWidget>(f, QString::fromLatin1(name), index);
        EXPECT_NE(w, nullptr) << window << "." << name << "(" << index << ")";
        return w;
    }
    void Pick(rt::ComboBox* list, int item) {
        list->setCurrentIndex(item);
        list->Click();
    }
    static QFont Font(const char* family, double size, bool bold = false, bool italic = false) {
        QFont f(QString::fromLatin1(family));
        f.setPointSizeF(size);
        f.setBold(bold);
        f.setItalic(italic);
        return f;
    }
};

TEST_F(Appearance, MenuItemsAreBuiltAndTheListsHoldTheirChoices) {
    const QStringList items = {"Fonts",     "BoxFColor",  "BoxColor",  "Classic_Lab", "Classic_Comm",
                               "EntryFont", "EntryAlig",  "T_B_Style", "O_C_Style",   "LabelFont",
                               "LabelColor", "CommandFont", "FrameColor", "QuitColor"};
    for (const QString& item : items) EXPECT_NE(m().Item(item), nullptr) << item.toStdString();
    EXPECT_EQ(m().Combo3()->List(2), "2 - Center (Default)");
    EXPECT_EQ(m().Combo4()->List(1), "1 - 3d Fixed (Default)");
    EXPECT_EQ(m().Combo5()->List(0), "0 - Flat");
    EXPECT_FALSE(m().Combo3()->isVisibleTo(&m()));
    m().Menu_Click("EntryAlig");
    EXPECT_TRUE(m().Combo3()->isVisibleTo(&m()));
    Pick(m().Combo3(), 1);
    EXPECT_FALSE(m().Combo3()->isVisibleTo(&m()));
    EXPECT_EQ(m().Entry_Alignment, 1);
}

TEST_F(Appearance, LabelFontSparesHeadingsAndValueLabelsButReachesChecksAndOptions) {
    rt::Script().Answer(Font("Arial", 12, true));
    m().Menu_Click("LabelFont");
    EXPECT_EQ(m().Font_Size_Choice, "12");
    EXPECT_EQ(m().Font_Bold_Choice, -1);
    QWidget* bore = Control("Form1", "Label1", 1);
    EXPECT_EQ(rt::Font_Name(bore), "Arial");
    EXPECT_EQ(rt::Font_Size(bore), 12.0);
    EXPECT_TRUE(rt::Font_Bold(bore));
    EXPECT_EQ(rt::Font_Name(Control("Form1", "Check2")), "Arial");
    // Kept: a chassis section heading, the exhaust window's results, the gear
    // window's value labels, the title letters of the main window.
    for (QWidget* kept : {Control("Form6", "Label1", 93), Control("Form11", "Label82"), Control("Main", "Label1")})
        EXPECT_NE(rt::Font_Name(kept), "Arial") << kept->objectName().toStdString();
    for (rt::Label* l : rt::the<Form5>().Label2)
        if (l) {
            EXPECT_NE(rt::Font_Name(l), "Arial");
        }
}

TEST_F(Appearance, CancelledFontDialogChangesNothingAndALaterChoiceAppliesItsOwnFont) {
    m().Menu_Click("LabelFont");  // no answer queued: the dialog is cancelled
    EXPECT_EQ(rt::Script().Messages(), QStringList{"No Font Selected"});
    EXPECT_EQ(m().Font_Cancelled, 1);
    EXPECT_FALSE(Walked<Form16>());

    rt::Script().Answer(Font("Courier", 10, false, true));
    m().Menu_Click("EntryFont");
    rt::TextBox* box = rt::the<Form13>().findChild<rt::TextBox*>();
    EXPECT_EQ(rt::Font_Name(box), "Courier");
    EXPECT_EQ(rt::Font_Size(box), 10.0);
    EXPECT_TRUE(rt::Font_Italic(box));
    // The report box keeps its font; the unit converter is not in the list.
    EXPECT_NE(rt::Font_Size(Control("Form13", "Text58")), 10.0);
    EXPECT_FALSE(Walked<Form9>());
    // The exhaust window's result labels take the entry font.
    EXPECT_EQ(rt::Font_Name(Control("Form11", "Label82")), "Courier");
}

TEST_F(Appearance, AlignmentSkipsAValueAlreadyInPlaceAndOtherwiseAlignsEveryEntryBox) {
    const int now = rt::Alignment(Control("Form1", "Text1"));
    m().Entry_Alignment = int16_t(now);
    m().Set_Entry_Alignment_All();
    EXPECT_FALSE(Walked<Form16>());  // the same value walks no window

    m().Menu_Click("EntryAlig");
    Pick(m().Combo3(), now == 2 ? 0 : 2);
    const int chosen = now == 2 ? 0 : 2;
    EXPECT_EQ(rt::Alignment(Control("Form13", "Text1")), chosen);
    EXPECT_EQ(rt::Alignment(Control("Form11", "Label82")), chosen);
    EXPECT_EQ(rt::Alignment(Control("Form18", "Text1")), chosen);
    EXPECT_FALSE(Walked<Form9>());

    // 3 walks and changes no box; 7 does nothing.
    m().Entry_Alignment = 3;
    m().Set_Entry_Alignment_All();
    EXPECT_EQ(rt::Alignment(Control("Form13", "Text1")), chosen);
    EXPECT_TRUE(Walked<Form16>());
}

TEST_F(Appearance, BorderStyleReachesReportBoxesAndTheUnitConverter) {
    m().Menu_Click("T_B_Style");
    Pick(m().Combo4(), 0);
    EXPECT_EQ(m().Box_Style, 0);
    for (QWidget* w : {Control("Form1", "Text1"), Control("Form13", "Text58"), Control("Form9", "Text1")})
        EXPECT_EQ(rt::Border_Style(w), 0) << w->objectName().toStdString();
    // The report box keeps its font and alignment all the same.
    EXPECT_EQ(rt::Font_Name(Control("Form1", "Text38")), rt::Fixed_Pitch_Family());
}

TEST_F(Appearance, OptionStyleResetsBackgroundsUntilABackgroundColourIsChosenAgain) {
    const int32_t blue = rt::Pack_RGB(0, 0, 255);
    rt::Script().Answer(QColor(0, 0, 255));
    m().Menu_Click("FrameColor");
    QWidget* check = Control("Form1", "Check1");
    EXPECT_EQ(rt::Back_Color(check), blue);
    EXPECT_EQ(rt::Back_Color(Control("Main", "Frame8")), blue);
    EXPECT_NE(rt::Back_Color(&m()), blue);  // the main window's own background stays

    m().Menu_Click("O_C_Style");
    Pick(m().Combo5(), 0);
    EXPECT_EQ(rt::Appearance(Control("Form1", "Option1", 1)), 0);
    EXPECT_EQ(rt::Back_Color(check), rt::System_Button_Face);
    EXPECT_EQ(rt::Appearance(Control("Form13", "Check1")), 0);

    // Flat again: nothing to do. A new background colours the boxes again.
    rt::Set_Back_Color(check, blue);
    m().Set_Option_Style_All();
    EXPECT_EQ(rt::Back_Color(check), blue);
    const int32_t green = rt::Pack_RGB(0, 255, 0);
    Shared.Color_Pick = QString::number(green);
    m().Set_Frame_Color();
    EXPECT_EQ(rt::Back_Color(check), green);
}

TEST_F(Appearance, BackgroundColourEqualToTheEngineDetailsFrameChangesNothing) {
    const int32_t now = rt::Back_Color(Control("Form1", "Frame1"));
    rt::Script().Answer(rt::Unpack_RGB(now));
    m().Menu_Click("FrameColor");
    EXPECT_FALSE(rt::Is_Loaded<Form6>());
    EXPECT_FALSE(rt::Is_Loaded<Form21>());
}

TEST_F(Appearance, LabelColourReachesCaptionsFramesAndLinesButNotTheKeptOnes) {
    const int32_t red = rt::Pack_RGB(255, 0, 0);
    rt::Script().Answer(QColor(255, 0, 0));
    m().Menu_Click("LabelColor");
    EXPECT_EQ(rt::Fore_Color(Control("Form1", "Label1", 1)), red);
    EXPECT_EQ(rt::Fore_Color(Control("Form1", "Frame1")), red);
    EXPECT_EQ(rt::Fore_Color(Control("Form11", "Label82")), red);
    // Kept: the gear window's per-gear labels and its "Primary Drive" box, the
    // exhaust drawing's dimension labels.
    for (QWidget* kept : {Control("Form5", "Check2"), Control("Form11", "Label1", 65)})
        EXPECT_NE(rt::Fore_Color(kept), red) << kept->objectName().toStdString();
    int gear_labels = 0;
    for (rt::Label* l : rt::the<Form5>().findChildren<rt::Label*>())
        if (l->text() == "2nd Gear") {
            EXPECT_NE(rt::Fore_Color(l), red) << l->objectName().toStdString() << rt::Index_Of(l);
            ++gear_labels;
        }
    EXPECT_GT(gear_labels, 0);
    // The lines of a calculator window take it.
    bool line_seen = false;
    for (QWidget* w : rt::Controls_Of(&rt::the<Form16>()))
        if (rt::Kind_Of(w) == rt::Control_Kind::Line) {
            EXPECT_EQ(rt::Line_Color(w), red);
            line_seen = true;
        }
    EXPECT_TRUE(line_seen);
}

TEST_F(Appearance, LabelColourEqualToTheBoreLabelDoesNothingElsewhere) {
    Shared.Color_Pick = QString::number(rt::Fore_Color(Control("Form1", "Label1", 1)));
    m().Set_Label_Color_All();
    EXPECT_FALSE(rt::Is_Loaded<Form6>());
    // A colour that is no number ends it quietly.
    Shared.Color_Pick = "blue";
    m().Set_Label_Color_All();
    EXPECT_FALSE(rt::Is_Loaded<Form6>());
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(Appearance, QuitColourReachesEveryListedButtonAndTheAboutWindow) {
    const int32_t orange = rt::Pack_RGB(255, 128, 0);
    rt::Script().Answer(QColor(255, 128, 0));
    m().Menu_Click("QuitColor");
    for (QWidget* b : {Control("Form15", "subend"), Control("Form4", "Command91", 10), Control("Form13", "Command22"),
                       Control("Main", "Exit_Sel_Co_Name"), Control("Form20", "subend"), Control("Form8", "Command1")})
        EXPECT_EQ(rt::Back_Color(b), orange) << b->parentWidget()->window()->objectName().toStdString() << "."
                                             << b->objectName().toStdString();
    // Cancelled: "No Color Selected" and no change.
    m().Menu_Click("QuitColor");
    EXPECT_EQ(rt::Script().Messages().last(), "No Color Selected");
    EXPECT_EQ(rt::Back_Color(Control("Form15", "subend")), orange);
}

TEST_F(Appearance, HelpBoxColoursAndFontReachTheFourteenHelpLines) {
    rt::Script().Answer(QColor(0, 0, 128));
    m().Menu_Click("BoxFColor");
    rt::Script().Answer(QColor(255, 255, 192));
    m().Menu_Click("BoxColor");
    rt::Script().Answer(Font("Arial", 11));
    m().Menu_Click("Fonts");
    for (const char* w : {"Form1", "Form1CR", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "Form12", "Form13",
                          "Form14", "Form16", "Form17", "Form18"}) {
        QWidget* help = Control(w, "Label7");
        EXPECT_EQ(rt::Fore_Color(help), rt::Pack_RGB(0, 0, 128)) << w;
        EXPECT_EQ(rt::Back_Color(help), rt::Pack_RGB(255, 255, 192)) << w;
        EXPECT_EQ(rt::Font_Name(help), "Arial") << w;
        EXPECT_EQ(rt::Font_Size(help), 11.0) << w;
    }
    // A size that is no number leaves the size and sets the rest.
    m().Font_Name_Choice = "Courier";
    m().Font_Size_Choice = "big";
    m().Font_Bold_Choice = -1;
    m().Set_Help_Font();
    QWidget* help = Control("Form1", "Label7");
    EXPECT_EQ(rt::Font_Name(help), "Courier");
    EXPECT_EQ(rt::Font_Size(help), 11.0);
    EXPECT_TRUE(rt::Font_Bold(help));
}

TEST_F(Appearance, ClassicFontsReplaceOnlyTahomaNine) {
    QWidget* bore = Control("Form1", "Label1", 1);
    QWidget* stroke = Control("Form1", "Label1", 2);
    QWidget* button = Control("Form1", "Command1");
    const auto set = [](QWidget* w, const char* family, double size) {
        rt::Set_Font_Name(w, family);
        rt::Set_Font_Size(w, size);
    };
    set(bore, "Tahoma", 9);
    set(stroke, "Tahoma", 10);
    set(button, "Tahoma", 9);
    rt::Set_Font_Bold(bore, true);
    m().Menu_Click("Classic_Lab");
    EXPECT_EQ(rt::Font_Name(bore), "MS Sans Serif");
    EXPECT_EQ(rt::Font_Size(bore), 8.25);
    EXPECT_TRUE(rt::Font_Bold(bore));  // bold is not touched
    EXPECT_EQ(rt::Font_Size(stroke), 10.0);
    EXPECT_EQ(rt::Font_Name(button), "Tahoma");  // labels only
    m().Menu_Click("Classic_Lab");  // a second run changes nothing more
    EXPECT_EQ(rt::Font_Size(bore), 8.25);
    m().Menu_Click("Classic_Comm");
    EXPECT_EQ(rt::Font_Name(button), "MS Sans Serif");
}

// The labels of a window that show the given caption (a caption may stand twice).
// A caption given by its start: "By changing Fuel Pressure..." for the whole note.
const char* Note_Start(const char* start) {
    static std::deque<std::string> kept;  // its texts stay where they are
    kept.push_back(std::string(start) + "...");
    return kept.back().c_str();
}

std::vector<rt::Label*> Labels_Captioned(const char* window, const char* caption) {
    std::vector<rt::Label*> found;
    const QString wanted = QString::fromLatin1(caption);
    const bool start = wanted.endsWith(QLatin1String("..."));
    if (rt::Form* f = Window_Named(QString::fromLatin1(window)))
        for (rt::Label* l : f->findChildren<rt::Label*>())
            if (start ? l->text().startsWith(wanted.chopped(3)) : l->text() == wanted) found.push_back(l);
    EXPECT_FALSE(found.empty()) << window << " \"" << caption << "\"";
    return found;
}

TEST_F(Appearance, ExhaustWindowCaptionsTakeTheLabelColourAndItsResultCaptionsKeepTheirs) {
    const int32_t red = rt::Pack_RGB(255, 0, 0);
    rt::Script().Answer(QColor(255, 0, 0));
    m().Menu_Click("LabelColor");
    // The engine details' captions and headings take the colour.
    for (const char* caption : {"Bore", "Stroke", "RPM", "Power-KW", "Duration ", "Port Width", "Port Height",
                                "Gas Temp   C", "Speed of Sound", "Number of Cylinders", "Horn Coeff  (1 - 2)",
                                "K0 (0.6 - 0.7)", "K1 (1.05 - 1.125)", "K2 (2.125 - 3.250)", "D1 (10 - 15%)",
                                "D3 (.58 - .62)", "Angle 1 (7 - 10)", "Angle 2 (14 - 20)", "L3 (6 - 11)", "L7 (12)",
                                "BMEP - Bars", "Horse Power", "Cylinder Size - cc", "Exhaust", "2 - 3 Stage",
                                "Single Stage", "Single / One Stage"})
        for (rt::Label* l : Labels_Captioned("Form11", caption)) EXPECT_EQ(rt::Fore_Color(l), red) << caption;
    // The row captions of the results column keep theirs.
    for (const char* caption : {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "LT", "D1", "D2", "D3", "D4", "D5"})
        for (rt::Label* l : Labels_Captioned("Form11", caption)) EXPECT_NE(rt::Fore_Color(l), red) << caption;
}

// A label font and whether each caption keeps its own font under it.
struct Kept_Font_Case {
    const char* window;
    const char* caption;
    bool keeps;
};

TEST_F(Appearance, ExhaustWindowHeadingsKeepTheirFontUnderALabelFont) {
    rt::Script().Answer(Font("Arial", 12, true));
    m().Menu_Click("LabelFont");
    const Kept_Font_Case cases[] = {
        {"Form11", "Exhaust", true},      {"Form11", "2 - 3 Stage", true}, {"Form11", "Single Stage", true},
        {"Form11", "Single / One Stage", true}, {"Form11", "Bore", false},    {"Form11", "Gas Temp   C", false},
    };
    for (const Kept_Font_Case& c : cases)
        for (rt::Label* l : Labels_Captioned(c.window, c.caption))
            EXPECT_EQ(rt::Font_Name(l) == "Arial", !c.keeps) << c.window << " " << c.caption;
}

// The nitrous window's notes take the label font as the captions of its boxes
// do: its note on fuel pressure, "Warning" and its three warnings, the baseline
// note and the "Stage II" heading; the two headings stay bold.
TEST_F(Appearance, NitrousNotesTakeTheLabelFontAsItsBoxCaptionsDo) {
    const double design = rt::Font_Size(Labels_Captioned("Form17", "Warning").at(0));
    rt::Script().Answer(Font("Arial", 12));
    m().Menu_Click("LabelFont");
    const struct {
        const char* caption;
        bool bold;
    } cases[] = {
        {"Number of Cylinders", false},
        {"Number of Fuel Jets", false},
        {"Flow / Fuel Jet Size", false},
        {"Fuel (Gas) Jet Size", false},
        {"Methanol Jet Size", false},
        {Note_Start("By changing Fuel Pressure"), false},
        {"Warning", true},
        {"Always read and follow the instructions that came with your nitrous kit.", false},
        {Note_Start("This is a starting point"), false},
        {Note_Start("It is up to the user"), false},
        {Note_Start("Baseline calculations at 950 psi"), false},
        {"Stage II", true},
    };
    ASSERT_NE(design, 12.0);
    for (const auto& c : cases)
        for (rt::Label* l : Labels_Captioned("Form17", c.caption)) {
            EXPECT_EQ(rt::Font_Name(l), "Arial") << c.caption;
            EXPECT_EQ(rt::Font_Size(l), 12.0) << c.caption;
            EXPECT_EQ(rt::Font_Bold(l), c.bold) << c.caption;
        }
    // The headings are the elements the rules name.
    EXPECT_EQ(qobject_cast<rt::Label*>(Control("Form17", "Label1", 101))->text(), "Stage II");
    EXPECT_EQ(qobject_cast<rt::Label*>(Control("Form17", "Label1", 102))->text(), "Warning");
}

TEST_F(Appearance, ElementsNamedByTheRulesHoldTheirCaptions) {
    rt::the<Form11>();
    rt::the<Form7>();
    const struct {
        const char* window;
        int element;
        const char* caption;
    } cases[] = {
        {"Form11", 37, "Bore"},         {"Form11", 41, "Exhaust"},          {"Form11", 44, "Gas Temp   C"},
        {"Form11", 46, "Speed of Sound"}, {"Form11", 48, "2 - 3 Stage"},    {"Form11", 53, "Single Stage"},
        {"Form11", 56, "Single / One Stage"}, {"Form11", 63, "Cylinder Size - cc"}, {"Form11", 65, "L1"},
        {"Form11", 71, "L7"},           {"Form11", 79, "D5"},               {"Form7", 8, "Accessory Drive Ratio"},
    };
    for (const auto& c : cases) {
        auto* l = qobject_cast<rt::Label*>(Control(c.window, "Label1", c.element));
        ASSERT_NE(l, nullptr) << c.window << " " << c.element;
        EXPECT_EQ(l->text(), c.caption) << c.window << " " << c.element;
    }
    // No caption of the exhaust window's engine details is numbered among the kept ones.
    for (rt::Label* l : rt::the<Form11>().Frame2->findChildren<rt::Label*>())
        if (l->objectName() == "Label1") {
            EXPECT_GE(rt::Index_Of(l), 37) << l->text().toStdString();
            EXPECT_LE(rt::Index_Of(l), 63) << l->text().toStdString();
        }
}

TEST_F(Appearance, WeatherWindowKeepsTheFontOfItsAccessoryDriveHeadingNotOfTheAltitude) {
    rt::Script().Answer(Font("Arial", 12, true));
    m().Menu_Click("LabelFont");
    const Kept_Font_Case cases[] = {
        {"Form7", "Accessory Drive Ratio", true}, {"Form7", "Altitude", false}, {"Form7", "Crank", false},
    };
    for (const Kept_Font_Case& c : cases)
        for (rt::Label* l : Labels_Captioned(c.window, c.caption))
            EXPECT_EQ(rt::Font_Name(l) == "Arial", !c.keeps) << c.window << " " << c.caption;
}

}  // namespace

// A label colour given to a frame is its caption's: a box inside keeps its own
// colours, the enabled one and the disabled one, whether the box was switched off
// before the colour came (the grapher after "CI") or after (a colour read before
// the grapher existed, given to it as it was built).
TEST_F(Appearance, ALabelColourKeepsTheEnabledAndDisabledLooksOfTheBoxesInAFrame) {
    const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    const QPalette::ColorRole roles[] = {QPalette::Text, QPalette::WindowText, QPalette::ButtonText};
    const char* const boxes[] = {"Text4", "Text5", "Text6"};
    // The colours of each box, group by group, in the grapher as built.
    const auto colours = [&](rt::Form& f) {
        QStringList out;
        for (const char* b : boxes) {
            const QWidget* w = rt::Control<QWidget>(&f, QString::fromLatin1(b));
            EXPECT_NE(w, nullptr) << b;
            if (!w) continue;
            for (QPalette::ColorGroup g : groups)
                for (QPalette::ColorRole r : roles)
                    out << QString::fromLatin1(b) + " " + QString::number(int(g)) + " " + QString::number(int(r)) +
                               " " + w->palette().color(g, r).name();
        }
        return out;
    };
    rt::Unload<Form8>();
    rt::Flush_Unloaded();
    const QStringList own = colours(rt::the<Form8>());
    // The disabled look differs from the enabled one, or the test would prove nothing.
    ASSERT_NE(rt::Control<QWidget>(&rt::the<Form8>(), "Text4")->palette().color(QPalette::Disabled, QPalette::Text),
              rt::Control<QWidget>(&rt::the<Form8>(), "Text4")->palette().color(QPalette::Active, QPalette::Text));
    for (bool colour_first : {false, true}) {
        rt::Unload<Form8>();
        rt::Flush_Unloaded();
        Form8& f = rt::the<Form8>();
        if (colour_first) appearance::Label_Color(f, 255);
        Grapher_Controls_Off(f);
        if (!colour_first) appearance::Label_Color(f, 255);
        EXPECT_EQ(colours(f), own) << (colour_first ? "colour first" : "boxes off first");
        EXPECT_FALSE(rt::Control<QWidget>(&f, "Text4")->isEnabled());
        // The frame itself shows the colour as its caption's.
        EXPECT_EQ(rt::Fore_Color(f.Frame2), 255);
        Grapher_Controls_On(f);
        EXPECT_EQ(colours(f), own) << (colour_first ? "colour first" : "boxes off first") << ", on again";
    }
}
