#pragma once

#include "foundation/Callback.h"

class QKeyEvent;
class QWidget;

/// \file
/// Events for which Qt has no signal. Each handler lasts as long as its widget.
namespace ol {

/// A press of the left button that none of the widget's children has taken.
void onMouseDown(QWidget* widget, Callback<void()> handler);

/// The focus has left the widget for good: a context menu, or a switch to another window, does not count.
void onFocusLeft(QWidget* widget, Callback<void()> handler);

/// The handler comes before the widget, and says whether it has taken the key.
void onKeyPress(QWidget* widget, Callback<bool(const QKeyEvent&)> handler);

} // namespace ol
