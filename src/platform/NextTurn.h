#pragma once

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QObject>

#include <functional>

// Runs a piece of work once on the next turn of the event loop, however often it is asked for
// before then: a fit that many signals call for is made once, when they are all in. Work asked
// for and not yet run can also be run at once, for every control of a window together
// (`runAskedWork`): a window about to show settles its fits before it reaches the screen.
class NextTurn {
  public:
    static constexpr QLatin1StringView kName{"NextTurn"};

    NextTurn(QObject* context, std::function<void()> work) : m_turn(new Turn(context, std::move(work))) {}

    void ask() {
        if (m_turn->pending) return;
        m_turn->pending = true;
        QMetaObject::invokeMethod(
            m_turn, [turn = m_turn] { turn->run(); }, Qt::QueuedConnection);
    }

    // Asks for the work whenever what `model` holds changes, its headings included.
    void askWhenChanged(QAbstractItemModel* model) {
        const auto ask = [this] { this->ask(); };
        QObject* context = m_turn->parent();
        for (auto moved : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                           &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
            QObject::connect(model, moved, context, ask);
        QObject::connect(model, &QAbstractItemModel::dataChanged, context, ask);
        QObject::connect(model, &QAbstractItemModel::modelReset, context, ask);
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, context, ask);
    }

    // Runs now the work asked for by the objects under `root` (itself included) and not run yet,
    // and what that work asks for in turn, a few rounds at most; true when any was run.
    static bool runAskedWork(QObject* root, int rounds = 4) {
        bool ran = false;
        for (int round = 0; round < rounds; ++round) {
            bool now = false;
            for (QObject* turn : root->findChildren<QObject*>(kName))
                now = static_cast<Turn*>(turn)->run() || now;
            if (!now) break;
            ran = true;
        }
        return ran;
    }

  private:
    // The work and whether it is asked for: a child of the context, so that it goes with it, and
    // a queued run left behind finds nothing to do once the work has run.
    struct Turn : QObject {
        Turn(QObject* context, std::function<void()> w) : QObject(context), work(std::move(w)) {
            setObjectName(kName);
        }
        bool run() {
            if (!pending) return false;
            pending = false;
            work();
            return true;
        }
        std::function<void()> work;
        bool pending = false;
    };
    Turn* m_turn;
};
