// The boxes that a window's command on the main menu fills from the shared
// values: for each window, every such box with the shared value it shows and the
// text it shows of it. The command fills them all (unless Clear All emptied the
// windows); a completed read of a parameter file fills, in every loaded window,
// those whose value it set, so that a window open during the read shows the
// file's figures and its next button computes with them, not with older texts.
// The commands register their windows' lists here, so the reader needs nothing
// of the main window.
#pragma once

#include <QString>
#include <functional>
#include <typeindex>
#include <vector>

#include "runtime/controls.h"

struct Box_Fill {
    std::function<rt::TextBox*()> Box;  // the box (its window is created on first use)
    const void* Value = nullptr;         // the shared value it shows, by its place in Shared
    std::function<QString()> Text;      // the text the box shows of the value
    // The value's figure in the program's units, read and set (the binding of
    // boxes to values, common/box_binding.h, keeps box and value in step).
    std::function<double()> Get;
    std::function<void(double)> Set;
    QString (*Format)(double) = nullptr;  // the text of a figure
};

struct Window_Fill {
    std::type_index Window = typeid(void);
    std::function<bool()> Loaded;  // whether the window exists now (without creating it)
    // The window's boxes hold US units whatever the program's unit switch says.
    bool US_Boxes = false;
    std::vector<Box_Fill> Boxes;
};

// Registers a window's list (the last one registered for a window holds).
void Register_Window_Fill(Window_Fill fill);
// Every window's list.
std::vector<const Window_Fill*> Window_Fills();
// The list of a window; nullptr when it has none.
const Window_Fill* Window_Fill_Of(std::type_index window);
// Fills every box of the window's list (creating the window).
void Fill_Window_Boxes(std::type_index window);
// In every loaded window, fills the boxes of its list whose shared value `shows`
// names (a box that shows its value's 0 keeps its text).
void Fill_Loaded_Boxes(const std::function<bool(const void* value)>& shows);
