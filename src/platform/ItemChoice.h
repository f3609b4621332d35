#pragma once

#include <QPoint>

#include <functional>

class QAbstractItemView;
class QObject;
class QWidget;

// One way for the mouse and the keyboard to reach what a list or a control does, so that a form
// wires an action once. (A FlexGrid has the same as signals: rowChosen, contextRequested.)
// `receiver` bounds the wiring: once it is gone, nothing is called.

// `chosen` runs with the item's row for a left click on an item, and for Enter or Space on the
// current item while the view has the focus (those keys then do nothing else there).
void onItemChosen(QAbstractItemView* view, QObject* receiver, std::function<void(int row)> chosen);

// `requested` runs for what the right button does: the right button released over the widget
// (in an item view, its press has made the item under the mouse current), or the context-menu
// key or Shift+F10 while the widget has the focus. globalPos is where a menu goes: the mouse, or
// for a key the middle of an item view's current item or of the widget.
void onContextRequested(QWidget* widget, QObject* receiver,
                        std::function<void(const QPoint& globalPos)> requested);
