#include "platform/KeyFilter.h"

#include "platform/App.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
QString currentText(QObject* box) {
    if (auto* e = qobject_cast<QLineEdit*>(box)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(box)) return c->currentText();
    if (auto* t = qobject_cast<QPlainTextEdit*>(box)) return t->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(box)) return t->toPlainText();
    return {};
}
} // namespace

KeyFilter::KeyFilter(App& app, Kind kind, QWidget* box) : QObject(box), m_app(app), m_kind(kind) {
    box->installEventFilter(this);
    if (auto* c = qobject_cast<QComboBox*>(box); c && c->lineEdit()) c->lineEdit()->installEventFilter(this);
    if (kind == Kind::Quote) refusePastedQuotes(box);
}

// Typed quotes are refused with the message above; a quote that arrives by pasting or
// dropping text would still break the quoted items of the files, so the user's edits lose
// theirs. Text the program puts in the box is left alone.
void KeyFilter::refusePastedQuotes(QWidget* box) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(box);
    if (auto* c = qobject_cast<QComboBox*>(box)) edit = c->lineEdit();
    if (edit) {
        connect(edit, &QLineEdit::textEdited, this, [edit](const QString& text) {
            if (!text.contains(QLatin1Char('"'))) return;
            const int position = edit->cursorPosition();
            QString cleaned = text;
            cleaned.remove(QLatin1Char('"'));
            edit->setText(cleaned);
            edit->setCursorPosition(position - int(text.left(position).count(QLatin1Char('"'))));
        });
        return;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(box)) {
        connect(text, &QPlainTextEdit::textChanged, this, [text] {
            const QString before = text->toPlainText();
            if (!before.contains(QLatin1Char('"'))) return;
            const int position = text->textCursor().position();
            QString cleaned = before;
            cleaned.remove(QLatin1Char('"'));
            text->setPlainText(cleaned);
            QTextCursor cursor = text->textCursor();
            cursor.setPosition(position - int(before.left(position).count(QLatin1Char('"'))));
            text->setTextCursor(cursor);
        });
    }
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl with a key is a shortcut (Ctrl+A, Ctrl+V), never a character the box takes, even where
    // the key event carries the key's letter; AltGr (Ctrl with Alt) still types.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    QChar ch;
    if (key->key() == Qt::Key_Backspace)
        ch = keyfilters::kBackspace;
    else if (key->text().size() == 1 && key->text().at(0).isPrint())
        ch = key->text().at(0);
    else
        return false; // navigation and editing keys are not characters
    if (m_kind == Kind::Money && ch == keyfilters::kBackspace) return false;

    auto* box = qobject_cast<QWidget*>(parent());
    const QString text = currentText(box);
    keyfilters::Verdict v = keyfilters::Verdict::Pass;
    switch (m_kind) {
    case Kind::Money:
        v = keyfilters::money(ch, text);
        break;
    case Kind::Digit:
        v = keyfilters::digit(ch);
        break;
    case Kind::FileName:
        v = keyfilters::fileName(ch, text);
        break;
    case Kind::Quote:
        v = keyfilters::quote(ch);
        break;
    }
    Q_UNUSED(watched);
    switch (v) {
    case keyfilters::Verdict::Pass:
        return false;
    case keyfilters::Verdict::Refuse:
        return true;
    case keyfilters::Verdict::RefuseBeep:
        m_app.Beep();
        return true;
    case keyfilters::Verdict::RefuseMessage:
        m_app.Beep();
        m_app.MsgBox(keyfilters::invalidKeyMessage(ch), keyfilters::kInvalidKeyTitle);
        if (box) box->setFocus();
        return true;
    }
    return false;
}

void ShowInvalidCalendarSelection(App& app) {
    app.MsgBox(QStringLiteral("Your Calendar Selection is Invalid"));
}
