#pragma once

#include <QAbstractItemModel>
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

    // Asks for the work whenever what `model` holds changes, its headings included.
    void askWhenChanged(QAbstractItemModel* model) {
        const auto ask = [this] { this->ask(); };
        for (auto moved : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                           &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
            QObject::connect(model, moved, m_context, ask);
        QObject::connect(model, &QAbstractItemModel::dataChanged, m_context, ask);
        QObject::connect(model, &QAbstractItemModel::modelReset, m_context, ask);
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, m_context, ask);
    }

  private:
    QObject* m_context;
    std::function<void()> m_work;
    bool m_pending = false;
};
