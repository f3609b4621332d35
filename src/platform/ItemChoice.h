#pragma once

#include <QPoint>
#include <qnamespace.h>

#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QObject;
class QWidget;

// One way for the mouse and the keyboard to reach what a list or a control does, so that a form
// wires an action once. (A FlexGrid has the same as signals: rowChosen, contextRequested.)
// `receiver` bounds the wiring: once it is gone, nothing is called.

// The keys' rules, for every list, grid and control that chooses or asks:
// The modifiers that change what a key means (the keypad's does not).
Qt::KeyboardModifiers keyModifiers(const QKeyEvent* key);
// Enter or the keypad's Enter, with Shift at most: the one Enter of every control (Ctrl+Enter,
// Alt+Enter are no Enter anywhere).
bool keyIsEnter(const QKeyEvent* key);
// Enter (as keyIsEnter) or Space, with Shift at most: choose the current row or entry, as a click
// on it does.
bool keyChooses(const QKeyEvent* key);
// The context-menu key alone, or Shift+F10: ask for what the right button does.
bool keyAsksForContext(const QKeyEvent* key);

// What, besides a left click on an entry and Enter on the current one, chooses an entry.
struct ItemChoiceRules {
    // The current entry moving (the arrows, a click on another entry, the list setting it while
    // its signals are not blocked) chooses it as well. Each action chooses once: a click on
    // another entry chooses it as its press makes it current, and the release adds nothing.
    bool moveChooses = false;
    // What Space does: choose the current entry; or, in a list whose entries are ticked, tick it
    // (as a click on its box does), and with TicksAndChooses choose the entry too, as every
    // change of a tick then does (a click on a box that ticks it chooses once).
    enum class Space { Chooses, Ticks, TicksAndChooses } space = Space::Chooses;
};

// `chosen` runs with the item's row for a left click on an item, for Enter (and, as the rules
// say, Space) on the current item while the view has the focus (those keys then do nothing else
// there), and for what else the rules name. A click on the item already current chooses it again.
// A left press anywhere on an item, its tick box included, makes it the current item (and the
// selected one, in a list of single selection); a click on the tick box ticks or clears it once.
void onItemChosen(QAbstractItemView* view, QObject* receiver, std::function<void(int row)> chosen,
                  ItemChoiceRules rules = {});

// `requested` runs for what the right button does: the right button released over the widget
// (in an item view, its press has made the item under the mouse current), or the context-menu
// key or Shift+F10 while the widget has the focus. globalPos is where a menu goes: the mouse, or
// for a key the middle of an item view's current item or of the widget.
void onContextRequested(QWidget* widget, QObject* receiver,
                        std::function<void(const QPoint& globalPos)> requested);

// From now on, a menu that opens while the context-menu key, Shift+F10, Enter or Space is
// answered (a form's popup on a row, a text box's own menu) opens with its first entry
// highlighted, so that Enter chooses it, as a menu opened from the keyboard does elsewhere on
// the desktop. Installed once, by the application object, which owns it (`owner`).
void highlightFirstEntryOfMenusOpenedByKey(QObject* owner);
