#pragma once

#include "platform/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

// Answers the modal windows the code under test opens (message boxes, questions and dialogs shown
// through the real Qt services, modal forms) as the user does, one answer per window, in order.
// An answer is given only once the window is the active one and a control in it has the focus
// (or, for a window with no control that takes the focus, once it is active);
// a window that gets no answer within the time limit, or one for which no answer is left, fails
// the test and is closed, so that the test goes on instead of waiting for ever. An answer still
// left when the answers go fails the test too: the window it was meant for never came.
//
//     ModalAnswers answers({ModalAnswers::key(Qt::Key_Return)});
//     QTest::mouseClick(button, Qt::LeftButton); // opens the question, which Enter answers
//     QCOMPARE(answers.titles(), QStringList{"Delete Sales Records"});
class ModalAnswers {
  public:
    // What is done to a window once it has the focus.
    using Answer = std::function<void(QWidget* modal)>;

    // A key pressed and released on the control that has the focus.
    static Answer key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [key, modifiers](QWidget*) {
            // The keypad's Enter comes with the keypad's modifier, as the keyboard sends it.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus, "no control has the focus");
            QTest::keyClick(focus, key, key == Qt::Key_Enter ? modifiers | Qt::KeypadModifier : modifiers);
        };
    }
    // A left click on a message box's button.
    static Answer click(QMessageBox::StandardButton button) {
        return [button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY2(box && box->button(button), "the window has no such button");
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        };
    }

    explicit ModalAnswers(QList<Answer> answers, int limitMs = 10000)
        : m_answers(std::move(answers)), m_limitMs(limitMs) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(10);
    }
    ~ModalAnswers() {
        if (!m_answers.isEmpty() && !QTest::currentTestFailed())
            QTest::qFail(qPrintable(QStringLiteral("%1 answer(s) left for a modal window that never came; "
                                                   "answered: \"%2\"")
                                        .arg(m_answers.size())
                                        .arg(m_titles.join(QLatin1String("\", \"")))),
                         __FILE__, __LINE__);
    }
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;

    // The titles of the windows answered, in order.
    const QStringList& titles() const { return m_titles; }
    // Answers not given yet.
    int left() const { return int(m_answers.size()); }

  private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != m_current) m_current = nullptr; // gone or hidden: shown again, it is new
        if (!modal) return;
        if (!m_current) {
            // A new window: its time starts now.
            m_current = modal;
            m_given = false;
            m_deadline.setRemainingTime(m_limitMs);
        }
        if (m_given) {
            if (m_deadline.hasExpired()) giveUp(modal, "a modal window still open after its answer");
            return;
        }
        if (m_answers.isEmpty()) {
            giveUp(modal, "a modal window for which the test has no answer");
            return;
        }
        QWidget* focus = QApplication::focusWidget();
        const bool focused = focus ? modal->isAncestorOf(focus) : !takesFocus(modal);
        if (QApplication::activeWindow() != modal || !focused) {
            if (m_deadline.hasExpired()) giveUp(modal, "a modal window that did not take the focus in time");
            return;
        }
        m_given = true;
        m_deadline.setRemainingTime(m_limitMs);
        m_titles << modal->windowTitle();
        // Given from an event of its own, so that a window the answer opens is answered too.
        QTimer::singleShot(0, modal, [modal, answer = m_answers.takeFirst()] { answer(modal); });
    }

    // Whether the window or a control it shows can take the focus: a bare form has none, and is
    // answered once it is the active window.
    static bool takesFocus(QWidget* modal) {
        if (modal->focusPolicy() != Qt::NoFocus) return true;
        const auto children = modal->findChildren<QWidget*>();
        return std::any_of(children.begin(), children.end(), [modal](QWidget* w) {
            return w->focusPolicy() != Qt::NoFocus && w->isEnabled() && w->isVisibleTo(modal);
        });
    }

    void giveUp(QWidget* modal, const char* what) {
        m_given = true;
        QTest::qFail(qPrintable(QStringLiteral("%1: \"%2\"").arg(QLatin1String(what), modal->windowTitle())),
                     __FILE__, __LINE__);
        if (auto* form = qobject_cast<Form*>(modal))
            form->Hide();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QList<Answer> m_answers;
    int m_limitMs;
    QTimer m_timer;
    QPointer<QWidget> m_current; // the modal window last seen
    bool m_given = false;        // m_current has had its answer (or was given up)
    QDeadlineTimer m_deadline;
    QStringList m_titles;
};
