// The unit conversion window: one typed value in a chosen unit listed in the
// other units of its quantity.
#pragma once

#include <QFrame>
#include <QObject>
#include <array>

#include "runtime/form.h"

class QFrame;

class Form9 : public rt::Form {
    Q_OBJECT
public:
    Form9();
    void Form_Load() override;
    // A close from the title bar runs Quit, then the window unloads.
    void Form_Unload(int& Cancel) override;

    rt::TextBox* Text1 = nullptr;   // the value to convert
    rt::TextArea* Text2 = nullptr;  // the listing
    rt::CommandButton* Command1 = nullptr;  // "&Convert Value"
    rt::CommandButton* subend = nullptr;    // "&Quit"
    rt::Image* Image1 = nullptr;            // logo
    // The unit of the typed value, by the program's index (0 to 63).
    std::array<rt::OptionButton*, 64> Option1{};
    // "Input Value" (0) and the group headings (1 to 8, 10 to 12); 9 is not used.
    std::array<rt::Label*, 13> Label1{};
    std::array<QFrame*, 9> Line1{};  // separators

    void Command1_Click();
    void Text1_KeyPress(int& KeyAscii);
    void subend_Click();

    // The index of the selected unit option, or -1.
    int Selected_Unit() const;

private:
    void Build();
    void Show_Result();
};
