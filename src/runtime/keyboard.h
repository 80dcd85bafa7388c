// Where the keyboard goes in the program's windows, watched once for all of them:
//
//  - a control that hides while it holds the focus hands it on: to the window's
//    first stop, or to the window itself when it has none (a part declared to
//    the covering gives it back to its opener, runtime/covering.h);
//  - a key sent to a control that its window does not show does nothing (the
//    focus goes to the window's first stop instead);
//  - a window that opens, first or again, takes the focus to its first box (or
//    keeps it in a part of it that shows, runtime/covering.h); a page of it
//    that shows (Form::Declare_Page) takes it to the page's first box;
//  - a click that would take the focus from a box whose leave check keeps it
//    (Focus_Kept) presses, ticks or picks nothing: the box keeps the focus with
//    its message, as it does when Tab would leave it;
//  - a key that moves the focus (Tab, an access key, a program's choice) into a
//    scrolled body brings the focused control into view; a click does not scroll,
//    nor does the focus a page or panel takes in its first stop as it shows (the
//    body stays where the user scrolled it).
#pragma once

#include <QWidget>

namespace rt {

// Starts the watch (once; every window's base calls it).
void Watch_Keyboard();

// The first stop of a window: the first control of its Tab order that takes the
// focus by Tab and is shown and enabled; nullptr when it has none.
QWidget* First_Stop(QWidget* window);

// The first box of a window: the first stop of its Tab order where typing goes
// (a box that is not locked, a list, a list to pick from); the first stop when
// it has none; nullptr when it has no stop at all.
QWidget* First_Box(QWidget* window);

// Whether typing goes to w: a box that takes text (not locked) or a list.
bool Takes_Typing(const QWidget* w);

// The first stop of a part laid over a window: of its shown and enabled controls
// that take the focus by Tab, the one met first reading it (top, then left),
// whatever order they were built in; the part itself when it is such a control;
// nullptr when it has none.
QWidget* First_Stop_Of_Part(QWidget* part, QWidget* window);

// Gives `w` the focus for `why` without scrolling its body to it.
void Focus_In_Place(QWidget* w, Qt::FocusReason why);

// Gives the focus to the window's first box (First_Box), or to the window
// itself; with `in_place`, without scrolling the body to it.
void Focus_Window(QWidget* window, bool in_place = false);

// The first box of a page of a window: the first stop of the window's Tab order
// inside the page where typing goes; the page's first stop when it has none;
// nullptr when it has no stop at all.
QWidget* First_Box_Of(QWidget* page, QWidget* window);

// Told by a leave check that took the focus back into its box (its figure
// refused, its message shown): until the event loop runs again, a click in the
// box's window that was taking the focus elsewhere reaches nothing.
void Focus_Kept(QWidget* keeper);

// Moves the focus to `to` as a click on it does, out of the control that has it
// (whose leave check runs), and says whether it went: false when that control
// kept it (a box whose leave check refused its figure). A `to` that takes no
// focus gets none: the focus only leaves the control that has it.
bool Focus_Moves_To(QWidget* to);

}  // namespace rt
