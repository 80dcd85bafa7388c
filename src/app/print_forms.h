// "Printer &Setup" and the "&Print Forms" menu: the printer that every later
// print uses, and any calculator or tool window printed as its image.
#pragma once

namespace rt {
class Form;
}

// Prints the window's client area with the current contents of its controls on
// one page, at its size on the screen (made smaller to fit the page when it is
// wider or taller). The window is neither shown nor changed.
void Print_Form(rt::Form& F);

// The printer set-up dialog; on Cancel "No Printer Selected" and the printer stays.
void Printer_Click();
