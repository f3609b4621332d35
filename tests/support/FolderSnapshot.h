#pragma once

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <map>

// Every file and folder below `folder` by its relative name, with a file's bytes ("<folder>"
// for a folder): what a change left behind, to compare with the folder before or after it.
inline std::map<QString, QByteArray> snapshot(const QString& folder) {
    std::map<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        QFile f(it.filePath());
        out[it.filePath().mid(folder.size())] =
            it.fileInfo().isDir() ? QByteArray("<folder>") : (f.open(QIODevice::ReadOnly) ? f.readAll() : "");
    }
    return out;
}

// The names in which two snapshots differ, for a failure message.
inline QString describe(const std::map<QString, QByteArray>& a, const std::map<QString, QByteArray>& b) {
    QStringList out;
    for (const auto& [name, bytes] : a)
        if (!b.count(name) || b.at(name) != bytes) out << name;
    for (const auto& [name, bytes] : b)
        if (!a.count(name)) out << name;
    return out.join(", ");
}
