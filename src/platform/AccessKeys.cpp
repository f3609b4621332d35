#include "platform/AccessKeys.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QTextEdit>

namespace {

// A control that takes a typed character as input: a box, a list box, a list or a grid (which
// moves to the entry that starts with it).
bool takesCharacters(const QObject* control) {
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
           qobject_cast<const QTextEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control) ||
           qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractItemView*>(control);
}

// Alt with a character, not AltGr (Ctrl and Alt together) and not the Ctrl keys.
bool altCharacter(const QKeyEvent* key) {
    if (!(key->modifiers() & Qt::AltModifier) || (key->modifiers() & Qt::ControlModifier)) return false;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

AccessKeys::AccessKeys(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here: the cheap test on the key comes first.
    switch (event->type()) {
    case QEvent::KeyPress:
        if (altCharacter(static_cast<QKeyEvent*>(event)) && takesCharacters(watched)) {
            // Not the control's key: it goes on to the control's parent, as one the control ignores.
            event->ignore();
            return true;
        }
        break;
    case QEvent::Shortcut: {
        // A key shared by several controls only moves the focus to the next of them; an option
        // button takes it as its own key, which selects it.
        auto* option = qobject_cast<QRadioButton*>(watched);
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (option && shortcut->isAmbiguous() && option->isEnabled() &&
            shortcut->key() == QKeySequence::mnemonic(option->text())) {
            QShortcutEvent own(shortcut->key(), shortcut->shortcutId(), false);
            QCoreApplication::sendEvent(option, &own);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}
