#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a program writes to its standard output; empty when it fails or does not end in 20 s.
inline QString runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF file as pdftotext (poppler-utils) reads it, in reading order; empty when it
// cannot be read.
inline QString pdfText(const QString& file) {
    return runTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
}
