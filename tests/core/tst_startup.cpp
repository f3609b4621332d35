/*
 * An empty test that only checks a Qt test application builds and runs.
 */
#include <QtTest>

class T : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(T)
#include "tst_startup.moc"
