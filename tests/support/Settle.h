#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

// Runs the events already queued, and those they queue in turn, until none is left (at most a
// hundred rounds, so that a timer that never stops cannot hold the test): what has not happened
// then does not follow from what the test did before. A test settles an absence so, not by a
// short sleep, which passes when the thing is merely late.
inline void settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 100; ++round) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher || !dispatcher->processEvents(QEventLoop::AllEvents)) break;
    }
}
