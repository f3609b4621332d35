#include "platform/TypingLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

TypingLimit::TypingLimit(QLineEdit* box, int limit) : QObject(box), m_box(box), m_limit(limit) {
    box->installEventFilter(this);
}

bool TypingLimit::eventFilter(QObject*, QEvent* event) {
    if (m_limit <= 0 || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const qsizetype kept = m_box->text().size() - m_box->selectedText().size();
    if (key->matches(QKeySequence::Paste)) {
        const qsizetype room = m_limit - kept;
        if (room > 0) m_box->insert(QApplication::clipboard()->text().left(room));
        return true;
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    return kept + text.size() > m_limit;
}
