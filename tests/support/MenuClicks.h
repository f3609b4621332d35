#pragma once

#include "Keyboard.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>

namespace mouse {

// Chooses an entry of a form's menu bar as the user does with the mouse: the mouse moved onto
// and clicked on the menu's title, on each submenu on the way, then on the entry. False when the entry cannot
// be chosen (hidden, disabled, or not under a menu bar shown) or a menu does not open or shut.
[[nodiscard]] inline bool chooseAction(QAction* entry) {
    if (!entry || !entry->isVisible() || !entry->isEnabled()) return false;
    QList<QMenu*> menus; // from the bar's menu down to the one that holds the entry
    QMenuBar* bar = nullptr;
    for (QAction* step = entry; !bar && menus.size() < 8;) {
        QMenu* menu = nullptr;
        for (QObject* o : step->associatedObjects()) {
            if (auto* b = qobject_cast<QMenuBar*>(o)) bar = b;
            if (auto* m = qobject_cast<QMenu*>(o)) menu = m;
        }
        if (bar) break;
        if (!menu) return false;
        menus.prepend(menu);
        step = menu->menuAction();
    }
    if (!bar || !bar->isVisible() || !keyboard::activate(bar)) return false;
    QWidget* from = bar;
    for (QMenu* menu : menus) {
        const QRect title = from == bar ? bar->actionGeometry(menu->menuAction())
                                        : static_cast<QMenu*>(from)->actionGeometry(menu->menuAction());
        // The hand comes over the place before it clicks: a submenu takes a click only then.
        QTest::mouseMove(from, title.center());
        QTest::mouseClick(from, Qt::LeftButton, {}, title.center());
        if (!QTest::qWaitForWindowExposed(menu)) return false;
        from = menu;
    }
    const QRect place =
        from == bar ? bar->actionGeometry(entry) : static_cast<QMenu*>(from)->actionGeometry(entry);
    QTest::mouseMove(from, place.center());
    QTest::mouseClick(from, Qt::LeftButton, {}, place.center());
    return QTest::qWaitFor(
        [&menus] {
            return std::none_of(menus.begin(), menus.end(), [](QMenu* m) { return m->isVisible(); });
        },
        2000);
}

// Chooses an entry of a menu that is open (a context menu, say) with the mouse: the mouse moved
// onto the entry and clicked. False, clicking nothing, when the menu is not shown or the entry is
// not in it, hidden or disabled.
[[nodiscard]] inline bool chooseInMenu(QMenu* menu, QAction* entry) {
    if (!menu || !entry || !menu->isVisible() || !menu->actions().contains(entry) || !entry->isVisible() ||
        !entry->isEnabled())
        return false;
    const QRect place = menu->actionGeometry(entry);
    if (!place.isValid() || !menu->rect().contains(place.center())) return false;
    QTest::mouseMove(menu, place.center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
    return true;
}

} // namespace mouse
