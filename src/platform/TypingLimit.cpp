/*
 * Caps what the user enters into a QLineEdit by filtering its events, not by a maximum length, so
 * text the program sets is never cut. The filter is a child of the box and watches it. Printable
 * key presses that would pass the limit are dropped. Paste by key or through the menu, and drops,
 * are all routed to insertLimited, which inserts only the part that fits, in place of the
 * selection. setLimit may change the limit at any time.
 */
#include "platform/TypingLimit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

TypingLimit::TypingLimit(QLineEdit* box, int limit) : QObject(box), m_box(box), m_limit(limit) {
    box->installEventFilter(this);
}

void TypingLimit::insertLimited(const QString& text) {
    // The selection counts as free room because insert replaces it: with limit 10, 8 characters
    // and 3 selected, room is 10 - 5 = 5. When program-set text already passes the limit, room is
    // negative and nothing is inserted.
    const qsizetype room = m_limit - (m_box->text().size() - m_box->selectedText().size());
    if (room > 0) m_box->insert(text.left(room));
}

bool TypingLimit::eventFilter(QObject*, QEvent* event) {
    if (m_limit <= 0) return false;
    switch (event->type()) {
    case QEvent::Drop: {
        // Dropped text is cut to the room left, like pasted text.
        auto* drop = static_cast<QDropEvent*>(event);
        // A read-only box, or a drop without text, is left to the box's own handling.
        if (m_box->isReadOnly() || !drop->mimeData()->hasText()) return false;
        m_box->setFocus();
        insertLimited(drop->mimeData()->text());
        drop->acceptProposedAction();
        return true;
    }
    case QEvent::ContextMenu: {
        // The box's own menu, with its Paste cut to the room left.
        auto* menu = m_box->createStandardContextMenu();
        // The paste action is found by its object name, or else by its translated text before the
        // tab that precedes the shortcut.
        const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* paste : menu->actions()) {
            if (paste->objectName() != QLatin1String("edit-paste") &&
                paste->text().section(QLatin1Char('\t'), 0, 0) != pasteText)
                continue;
            // The menu's own paste connection is dropped, so only the limited insert runs.
            paste->disconnect();
            connect(paste, &QAction::triggered, this,
                    [this] { insertLimited(QApplication::clipboard()->text()); });
        }
        // popup returns at once, so the filter does not block; the menu deletes itself when it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // kept is what stays once typed text replaces the selection.
    const qsizetype kept = m_box->text().size() - m_box->selectedText().size();
    if (key->matches(QKeySequence::Paste)) {
        insertLimited(QApplication::clipboard()->text());
        return true;
    }
    const QString text = key->text();
    // Keys with no printable text, such as editing and navigation keys, pass through. With limit 5
    // and 5 characters, typing one more is dropped (5 + 1 > 5). With one of them selected, it
    // passes (4 + 1).
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    return kept + text.size() > m_limit;
}
