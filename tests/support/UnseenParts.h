#pragma once

// What of a window the user does not see without scrolling, measured as the user meets it.

#include "platform/FlexGrid.h"
#include "platform/PanelColumn.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

namespace unseen {

inline QScreen* screenNamed(const QString& name) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name) return s;
    return nullptr;
}

// Puts a window on the named screen, near the top left of its available area, to show there; a
// missing screen ends the test program.
inline QScreen* placeOn(QWidget& window, const QString& screenName) {
    QScreen* screen = screenNamed(screenName);
    if (!screen) qFatal("no screen named %s", qPrintable(screenName));
    window.setScreen(screen);
    window.move(screen->availableGeometry().topLeft() + QPoint(20, 20));
    return screen;
}

// Where FIT_SHOTS names a folder, saves a picture of the window there as `name`.png, to look at
// what a check measured.
inline void saveShot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("FIT_SHOTS");
    if (!folder.isEmpty()) window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

inline QString where(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return QLatin1Char('"') + label->text() + QLatin1Char('"');
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return QLatin1Char('"') + button->text() + QLatin1Char('"');
    return QString::fromLatin1(w->metaObject()->className());
}

inline bool insideItemView(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
}

// What of the window the user does not see without scrolling: the window past its screen's
// available area (with a title bar's room above it), a column of panels that scrolls, a control
// or text outside what holds it, a grid column outside its grid, a list that scrolls sideways.
inline QStringList parts(QWidget& window) {
    QStringList out;
    QRect area = window.screen()->availableGeometry();
    QRect outer = window.frameGeometry();
    outer.setTop(qMin(outer.top(), window.geometry().top() - 24));
    if (!area.contains(outer)) out << QStringLiteral("window %1 outside %2").arg(where(outer), where(area));
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || insideItemView(w)) continue;
        if (auto* column = qobject_cast<PanelColumn*>(w); column && column->verticalScrollBar()->isVisible())
            out << QStringLiteral("the column of panels scrolls");
        if (auto* list = qobject_cast<QListWidget*>(w); list && list->horizontalScrollBar()->isVisible())
            out << QStringLiteral("%1 scrolls sideways").arg(nameOf(w));
        if (auto* grid = qobject_cast<FlexGrid*>(w)) {
            const QHeaderView* header = grid->horizontalHeader();
            for (int c = 0; c < grid->Cols(); ++c)
                if (header->sectionViewportPosition(c) < 0 ||
                    header->sectionViewportPosition(c) + header->sectionSize(c) > grid->viewport()->width())
                    out << QStringLiteral("%1 column \"%2\" outside the grid")
                               .arg(nameOf(w), grid->TextMatrix(0, c).trimmed());
        }
        const bool text = qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->text().isEmpty();
        if (!text && !(w->focusPolicy() & Qt::ClickFocus) && !qobject_cast<QAbstractButton*>(w)) continue;
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        for (QWidget* holder = w->parentWidget(); holder; holder = holder->parentWidget()) {
            const QRect seen(holder->mapTo(&window, QPoint(0, 0)), holder->size());
            if (!seen.contains(r)) {
                out << QStringLiteral("%1 %2 outside %3 %4")
                           .arg(nameOf(w), where(r), nameOf(holder), where(seen));
                break;
            }
            if (holder == &window) break;
        }
    }
    return out;
}

// The grids that leave room of the window empty beside them: nothing shows to a grid's right, yet
// it ends more than `margin` pixels short of the window's right edge.
inline QStringList roomLeftBeside(QWidget& window, int margin = 30) {
    QStringList out;
    for (FlexGrid* grid : window.findChildren<FlexGrid*>()) {
        if (!grid->isVisibleTo(&window)) continue;
        const QRect r(grid->mapTo(&window, QPoint(0, 0)), grid->size());
        const QRect right(r.right() + 1, r.top(), window.width() - r.right() - 1, r.height());
        bool beside = false;
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&window) || w->isAncestorOf(grid) || grid->isAncestorOf(w) || w == grid)
                continue;
            if (QRect(w->mapTo(&window, QPoint(0, 0)), w->size()).intersects(right)) {
                beside = true;
                break;
            }
        }
        if (!beside && right.width() > margin)
            out << QStringLiteral("%1 leaves %2 px beside it").arg(grid->objectName()).arg(right.width());
    }
    return out;
}

} // namespace unseen
