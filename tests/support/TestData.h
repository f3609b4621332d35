#pragma once

#include "core/DataStore.h"
#include "core/Formats.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// Gives this test process settings (window layouts) of its own, in a folder removed at its end,
// so that tests running at the same time never share a settings file.
inline void UsePrivateSettings() {
    static QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder.path());
}

// A temporary data folder, removed at the end of the test; or a folder `below` it, made here.
class TempDataFolder {
  public:
    explicit TempDataFolder(const QString& below = QString())
        : m_path(below.isEmpty() ? m_dir.path() : m_dir.filePath(below)), m_store(m_path) {
        formats::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QDir().mkpath(m_path);
    }
    const DataStore& store() const { return m_store; }
    QString path() const { return m_path; }
    QString full(const QString& rel) const { return m_store.fullPath(rel); }
    bool exists(const QString& rel) const { return QFile::exists(full(rel)); }
    bool isDir(const QString& rel) const { return QDir(full(rel)).exists(); }
    QByteArray bytes(const QString& rel) const {
        QFile f(full(rel));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes a file of the folder, with the folders it is in; a file that cannot be written stops
    // the test program with a message naming it, as the test would go on from a folder it did not
    // make.
    void put(const QString& rel, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(full(rel)).absolutePath());
        QFile f(full(rel));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
            qFatal("TempDataFolder::put: cannot write %s: %s", qPrintable(full(rel)),
                   qPrintable(f.errorString()));
    }
    void mkdir(const QString& rel) const { QDir().mkpath(full(rel)); }

  private:
    QTemporaryDir m_dir;
    QString m_path;
    DataStore m_store;
};
