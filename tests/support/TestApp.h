#pragma once

#include "TestData.h"
#include "platform/App.h"
#include "platform/QtSerialLine.h"
#include "platform/Services.h"

#include <QFileInfo>
#include <QPrinter>
#include <QQueue>
#include <QStringList>

// A message box or question the program showed.
struct Shown {
    QString text;
    QString title;
    bool question = false;
    // The answer Enter would have given the question.
    DefaultAnswer byDefault = DefaultAnswer::Yes;
};

// Records every message box; answers questions from a script. With `real` set, questions are put
// to it instead (the platform's own message boxes, answered by the test's keys). A question no
// script answers gets No, and fails the test when the application goes, as an answer still
// scripted then does (TestApp): a test scripts every question it expects, No included.
class ScriptedPrompter : public Prompter {
  public:
    void message(const QString& text, const QString& title) override { shown.append({text, title, false}); }
    bool question(const QString& text, const QString& title, DefaultAnswer byDefault) override {
        shown.append({text, title, true, byDefault});
        if (real) return real->question(text, title, byDefault);
        if (answers.isEmpty()) {
            unscripted << text;
            return false;
        }
        return answers.dequeue();
    }
    // The titles of the questions shown that Enter answers with `answer`, in order.
    QStringList questionTitles(DefaultAnswer answer) const {
        QStringList t;
        for (const Shown& s : shown)
            if (s.question && s.byDefault == answer) t << s.title;
        return t;
    }
    QStringList texts() const {
        QStringList t;
        for (const Shown& s : shown)
            t << s.text;
        return t;
    }
    QList<Shown> shown;
    QQueue<bool> answers;
    QStringList unscripted; // the questions no script answered

    Prompter* real = nullptr;
};

class FixedClock : public Clock {
  public:
    QDateTime now() const override { return current; }
    QDateTime current{QDate(2024, 1, 31), QTime(10, 0)};
};

class CountingBeeper : public Beeper {
  public:
    void beep() override { ++count; }
    int count = 0;
};

class ScriptedDialogs : public Dialogs {
  public:
    bool printerSetup(QPrinter& printer) override {
        ++printerDialogs;
        docNames << printer.docName();
        copiesOffered << printer.copyCount();
        if (real) return real->printerSetup(printer);
        if (!printOk || printerDialogs == cancelAt) return false;
        if (copies > 0) printer.setCopyCount(copies);
        if (keepOffered && printer.outputFormat() == QPrinter::PdfFormat &&
            !printer.outputFileName().isEmpty()) {
            offered << printer.outputFileName();
            if (QFileInfo::exists(printer.outputFileName())) ++overwriteQuestions;
            return true;
        }
        if (!pdfPath.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
        }
        return true;
    }
    std::optional<QColor> chooseColor(const QColor&) override { return color; }
    std::optional<QFont> chooseFont(const QFont&) override { return font; }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return openFile; }

    int printerDialogs = 0;
    // The name of the document each dialog was shown for.
    QStringList docNames;
    // The number of copies each dialog offered, and the number the user sets (0: as offered).
    QList<int> copiesOffered;
    int copies = 0;
    bool printOk = true;
    int cancelAt = 0; // the dialog (counted from 1) that is cancelled; 0 none
    QString pdfPath;
    // The user accepts the file the dialog offers, when it offers one: each offer is recorded,
    // and one of a file that exists counts as the dialog's question whether to overwrite it.
    bool keepOffered = false;
    QStringList offered;
    int overwriteQuestions = 0;
    std::optional<QColor> color;
    std::optional<QFont> font;
    QString openFile;
    // With `real` set, the printer dialog is its (the platform's own dialog, answered by the
    // test's keys and clicks).
    Dialogs* real = nullptr;
};

// Records the addresses opened in the web browser.
class RecordingBrowser : public Browser {
  public:
    void open(const QUrl& url) override { opened.append(url); }
    QList<QUrl> opened;
};

// The object names of the windows the user sees now (the shown top-level windows), sorted.
QStringList shownWindows();
// The object names of the program's forms that are loaded, shown or hidden (the forms the
// program has taken down are gone first), sorted.
QStringList loadedFormWindows();

// A whole application on a temporary data folder with scripted services.
class TestApp {
  public:
    // `folderBelow`: the data folder is that folder below the temporary one.
    explicit TestApp(const QString& folderBelow = QString());
    ~TestApp();
    // Runs the start-up sequence; false when it ended the program.
    bool start();

    TempDataFolder data;
    ScriptedPrompter prompter;
    FixedClock clock;
    CountingBeeper beeper;
    ScriptedDialogs dialogs;
    RecordingBrowser browser;
    // No port has a device unless the test gives it one (a fake modem's link).
    QtSerialLine serial{{}};
    App app;
    bool quitCalled = false;

  private:
    class SingleInstance* m_instance = nullptr;
};
