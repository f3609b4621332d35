#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>

// Runs a piece of work once on the next turn of the event loop, however often it is asked for
// before then: a fit that many signals call for is made once, when they are all in.
class NextTurn {
  public:
    NextTurn(QObject* context, std::function<void()> work) : m_context(context), m_work(std::move(work)) {}

    void ask() {
        if (m_pending) return;
        m_pending = true;
        QMetaObject::invokeMethod(
            m_context,
            [this] {
                m_pending = false;
                m_work();
            },
            Qt::QueuedConnection);
    }

  private:
    QObject* m_context;
    std::function<void()> m_work;
    bool m_pending = false;
};
