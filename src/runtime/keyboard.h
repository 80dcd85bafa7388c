// Where the keyboard goes in the program's windows, watched once for all of them:
//
//  - a control that hides while it holds the focus hands it on: to the window's
//    first stop, or to the window itself when it has none (a part declared to
//    the covering gives it back to its opener, runtime/covering.h);
//  - a key sent to a control that its window does not show does nothing (the
//    focus goes to the window's first stop instead);
//  - a window that opens, first or again, takes the focus to its first box (or
//    keeps it in a part of it that shows, runtime/covering.h);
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

}  // namespace rt
