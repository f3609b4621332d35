// The terms and disclaimer form: generic texts, the two custom text files and what the
// work-order form takes from them.
#include "Controls.h"
#include "OpenRoutine.h"
#include "TestApp.h"
#include "UserActions.h"

#include "core/KeyFilters.h"
#include "printing/forms/frmTerms.h"
#include "printing/forms/frmWorkOrders.h"
#include "setup/frmStartup.h"
#include "state/DataFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using useractions::press;

namespace {
// Both names are data-folder paths with a leading slash, and each file's backup copy is the same
// name under "/Backup", which gives paths such as "/Backup/CustomTerms.txt".
const QString kTerms = "/CustomTerms.txt";
const QString kDisclaimer = "/CustomDisclaimer.txt";

// The main menu's settings files, so start-up goes as far as the menu.
struct Started {
    // Each name and bytes pair is written into the test data folder before start-up, so the app
    // finds the files as it starts. A failed QVERIFY here returns only from the constructor: the
    // failure is recorded, but the calling test goes on.
    explicit Started(const QList<std::pair<QString, QByteArray>>& files = {}) {
        for (const auto& [name, bytes] : files)
            t.data.put(name, bytes);
        QVERIFY(t.start());
    }
    // The terms form, opened from the main menu unless it shows.
    frmTerms& terms() {
        // The form is opened through the menu only when it is not already visible, so repeated
        // calls return the same open form. A failed open ends the whole run with qFatal, because
        // every caller goes straight on to use the form's controls.
        if (!t.app.form<frmTerms>().isVisible() && !openRoutine(t.app, 1))
            qFatal("the terms form cannot be opened from the main menu");
        return t.app.form<frmTerms>();
    }
    // index picks one member of the form's "Command1" control array. terms() is called first, so
    // the form is open before the button is looked up.
    QPushButton* button(frmTerms::TermsButton index) {
        return control<QPushButton>(terms(), "Command1", index);
    }
    // Holds the app under test together with its data folder, message recorder (prompter) and
    // quitCalled flag, which the tests read directly.
    TestApp t;
};
} // namespace

class TestTerms : public QObject {
    Q_OBJECT
  private slots:
    // The strings are compared exactly, including the double space in both save tooltips, so any
    // change to a caption or tooltip must be copied here.
    void genericTextsAndCaptions() {
        Started s;
        frmTerms& f = s.terms();
        QCOMPARE(f.windowTitle(), QString("Custom Terms and Disclaimer Creation Screen"));
        QCOMPARE(
            control<QLabel>(f, "Label1", frmTerms::GenericTermsLabel)->text(),
            QString(
                "All material is guaranteed to be as specified, and the work to be performed in accordance "
                "with the drawings and specifications submitted for above work and completed in "
                "substantial workmanlike manner"));
        QCOMPARE(
            control<QLabel>(f, "Label1", frmTerms::GenericDisclaimerLabel)->text(),
            QString("Any alteration or deviation from above specifications involving extra costs, will be "
                    "executed only upon written orders, and will become an extra charge over and above the "
                    "Proposed Price. All agreements contingent upon strikes, accidents or delays beyond our "
                    "control. Owner to carry fire, tornado and other necessary insurance upon above work. "
                    "Workmen's Compensation and Public Liability Insurance on above work to be provided by: "
                    "__________________________"));
        QCOMPARE(control<QPushButton>(f, "Command1", frmTerms::SaveTermsButton)->toolTip(),
                 QString("Saves the Data above to the  file"));
        QCOMPARE(control<QPushButton>(f, "Command1", frmTerms::SaveDisclaimerButton)->toolTip(),
                 QString("Saves the Data above to the  file"));
        QCOMPARE(control<QPushButton>(f, "Command1", frmTerms::DeleteDisclaimerButton)->text(),
                 QString("Delete Custom Disclaimer"));
        QCOMPARE(control<QLabel>(f, "Label1", frmTerms::NoteCaption)->text(),
                 QString("NOTE: When creating a Work Order, you can choose to use either Custom "
                         "or Generic Terms and Disclaimers."));
        // No custom files: nothing found, the work-order options left unset.
        QVERIFY(control<QPlainTextEdit>(f, "Text1", frmTerms::TermsBox)->toPlainText().isEmpty());
        QVERIFY(control<QPlainTextEdit>(f, "Text1", frmTerms::DisclaimerBox)->toPlainText().isEmpty());
        QVERIFY(!control<QCheckBox>(f, "ckTerms")->isChecked());
        QVERIFY(!control<QCheckBox>(f, "ckDisclaimer")->isChecked());
        // The work-order form is only fetched, never shown. None of its four Generic or Custom
        // options is checked when neither custom file exists.
        frmWorkOrders& w = s.t.app.form<frmWorkOrders>();
        for (QRadioButton* o : {control<QRadioButton>(w, "optTerms", frmWorkOrders::Generic),
                                control<QRadioButton>(w, "optTerms", frmWorkOrders::Custom),
                                control<QRadioButton>(w, "optDisclaimer", frmWorkOrders::Generic),
                                control<QRadioButton>(w, "optDisclaimer", frmWorkOrders::Custom)})
            QVERIFY(!o->isChecked());
    }

    // A disclaimer on file at start-up is loaded, ticked and offered to the work orders.
    void customTextsAtStartUp() {
        // Each file holds one quoted item and ends in CR LF. The CR LF inside the quotes comes
        // back as a single "\n" in the box, and the quotes and the trailing CR LF are dropped.
        Started s({{kDisclaimer, "\"Line one\r\nLine two\"\r\n"}, {kTerms, "\"Net 30\"\r\n"}});
        frmTerms& f = s.terms();
        QCOMPARE(control<QPlainTextEdit>(f, "Text1", frmTerms::DisclaimerBox)->toPlainText(),
                 QString("Line one\nLine two"));
        QCOMPARE(control<QPlainTextEdit>(f, "Text1", frmTerms::TermsBox)->toPlainText(), QString("Net 30"));
        QVERIFY(control<QCheckBox>(f, "ckDisclaimer")->isChecked());
        QVERIFY(control<QCheckBox>(f, "ckTerms")->isChecked());
        frmWorkOrders& w = s.t.app.form<frmWorkOrders>();
        QVERIFY(control<QRadioButton>(w, "optDisclaimer", frmWorkOrders::Custom)->isChecked());
        QVERIFY(!control<QRadioButton>(w, "optTerms", frmWorkOrders::Custom)
                     ->isChecked()); // custom terms set no option
    }

    // The custom texts are read when the data folder opens: the work-order form offers them
    // where the terms form was never loaded.
    void customTextsReadWithoutTheForm_data() {
        QTest::addColumn<QByteArray>("terms"); // a null array: no such file
        QTest::addColumn<QByteArray>("disclaimer");
        // The four rows cover every combination of the two files being present or absent.
        QTest::newRow("none") << QByteArray() << QByteArray();
        QTest::newRow("terms only") << QByteArray("\"Net 30\"\r\n") << QByteArray();
        QTest::newRow("disclaimer only") << QByteArray() << QByteArray("\"As is\"\r\n");
        QTest::newRow("both") << QByteArray("\"Net 30\"\r\n") << QByteArray("\"As is\"\r\n");
    }
    void customTextsReadWithoutTheForm() {
        QFETCH(QByteArray, terms);
        QFETCH(QByteArray, disclaimer);
        // A bare TestApp is used, not Started, so neither the main menu nor frmTerms is created.
        // Only opening the data folder reads the files.
        TestApp t;
        if (!terms.isNull()) t.data.put(kTerms, terms);
        if (!disclaimer.isNull()) t.data.put(kDisclaimer, disclaimer);
        t.app.data().open("appointments");
        frmWorkOrders& w = t.app.form<frmWorkOrders>();
        w.Show();
        // Each Custom option is enabled exactly when its file was written.
        QCOMPARE(control<QRadioButton>(w, "optTerms", frmWorkOrders::Custom)->isEnabled(), !terms.isNull());
        QCOMPARE(control<QRadioButton>(w, "optDisclaimer", frmWorkOrders::Custom)->isEnabled(),
                 !disclaimer.isNull());
        // The stored terms are the unquoted text, "Net 30", or a null string when there is no
        // file.
        QCOMPARE(t.app.data().terms().customTerms, terms.isNull() ? QString() : QString("Net 30"));
        QVERIFY(!t.app.isLoaded<frmTerms>());
    }

    void saveWritesOneQuotedItem_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Each row gives the text typed and the exact bytes expected in the file. The text is
        // saved as one quoted item plus CR LF: an empty box still writes the two quotes, and a
        // line break becomes CR LF inside the quotes.
        QTest::newRow("terms") << int(frmTerms::TermsBox) << "abc" << QByteArray("\"abc\"\r\n");
        QTest::newRow("empty") << int(frmTerms::TermsBox) << "" << QByteArray("\"\"\r\n");
        QTest::newRow("two lines") << int(frmTerms::DisclaimerBox) << "First line\nSecond, line"
                                   << QByteArray("\"First line\r\nSecond, line\"\r\n");
    }
    void saveWritesOneQuotedItem() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QString file = box == frmTerms::TermsBox ? kTerms : kDisclaimer;
        // The file and its backup both start as "old", so the test can show that the save replaces
        // the file and removes the backup.
        Started s({{file, "\"old\"\r\n"}, {"/Backup" + file, "\"old\"\r\n"}});
        QPlainTextEdit* editor = control<QPlainTextEdit>(s.terms(), "Text1", box);
        const auto typeOver = [editor](const QString& typed) {
            // Ctrl+A and then Delete empty the box through key events, so the form's key handling
            // sees the edit just as it would from a user.
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Delete);
            // Line by line, Return between the lines.
            const QStringList lines = typed.split('\n');
            for (int i = 0; i < lines.size(); ++i) {
                if (i > 0) QTest::keyClick(editor, Qt::Key_Return);
                QTest::keyClicks(editor, lines[i]);
            }
        };
        typeOver(text);
        // The typed text is checked before saving, so a typing problem is not mistaken for a save
        // problem.
        QCOMPARE(editor->toPlainText(), text);
        QVERIFY(press(s.button(box == frmTerms::TermsBox ? frmTerms::SaveTermsButton
                                                         : frmTerms::SaveDisclaimerButton)));
        // For example, "First line\nSecond, line" must be stored as "\"First line\r\nSecond,
        // line\"\r\n": the comma stays inside the quotes.
        QCOMPARE(s.t.data.bytes(file), bytes);
        QVERIFY(!s.t.data.exists("/Backup" + file));
        // Loaded back as written.
        typeOver("changed");
        QVERIFY(press(s.button(box == frmTerms::TermsBox ? frmTerms::LoadTermsButton
                                                         : frmTerms::LoadDisclaimerButton)));
        QCOMPARE(editor->toPlainText(), text);
    }

    // Delete takes the backup copy too, so the text does not come back at the next start.
    void deleteWithBackupCopy() {
        // The terms file and its backup both exist before Delete is pressed.
        Started s({{kTerms, "\"Net 30\"\r\n"}, {"/Backup" + kTerms, "\"Net 30\"\r\n"}});
        QVERIFY(press(s.button(frmTerms::DeleteTermsButton)));
        QVERIFY(!s.t.data.exists(kTerms));
        QVERIFY(!s.t.data.exists("/Backup" + kTerms));
        // After both presses prompter.shown is still empty, so neither delete showed a message.
        QVERIFY(press(s.button(frmTerms::DeleteDisclaimerButton))); // nothing to delete: silent
        QVERIFY(s.t.prompter.shown.isEmpty());
        QCOMPARE(control<QPlainTextEdit>(s.terms(), "Text1", frmTerms::TermsBox)->toPlainText(),
                 QString("Net 30")); // the box keeps its text
        // The next start finds no text.
        QList<std::pair<QString, QByteArray>> left;
        // Whatever files remain are copied into a new Started to act as the next start. Here none
        // remain, so the next start has no terms file.
        for (const QString& name : {kTerms, "/Backup" + kTerms})
            if (s.t.data.exists(name)) left.append({name, s.t.data.bytes(name)});
        Started next(left);
        QVERIFY(control<QPlainTextEdit>(next.terms(), "Text1", frmTerms::TermsBox)->toPlainText().isEmpty());
        QVERIFY(!control<QCheckBox>(next.terms(), "ckTerms")->isChecked());
    }

    void clearKeepsTheFile() {
        Started s({{kTerms, "\"Net 30\"\r\n"}});
        // Clear empties the box only: the file keeps its bytes, and exactly one message with the
        // caption "Input Box Cleared" is shown.
        QVERIFY(press(s.button(frmTerms::ClearTermsButton)));
        QVERIFY(control<QPlainTextEdit>(s.terms(), "Text1", frmTerms::TermsBox)->toPlainText().isEmpty());
        QCOMPARE(s.t.data.bytes(kTerms), QByteArray("\"Net 30\"\r\n"));
        QCOMPARE(s.t.prompter.shown.size(), 1);
        QCOMPARE(s.t.prompter.shown[0].text, QString("The Custom Terms input box has been Cleared\n"
                                                     "The file Custom Terms has not been Deleted"));
        QCOMPARE(s.t.prompter.shown[0].title, QString("Input Box Cleared"));
    }

    // A double quote would end the stored text at the next load: refused in both boxes.
    void quoteRefused() {
        Started s;
        frmTerms& f = s.terms();
        // The test runs once for each "Text1" box on the form.
        for (QPlainTextEdit* box : controls<QPlainTextEdit>(f, "Text1")) {
            // The message list is cleared for each box, so the count of one applies to that box
            // alone.
            s.t.prompter.shown.clear();
            // Of the three keys a, " and b, the quote is dropped, leaving "ab", and one message
            // from keyfilters::invalidKeyMessage('"') is recorded.
            QTest::keyClicks(box, "a\"b");
            QCOMPARE(box->toPlainText(), QString("ab"));
            QCOMPARE(s.t.prompter.shown.size(), 1);
            QCOMPARE(s.t.prompter.shown[0].text, keyfilters::invalidKeyMessage('"'));
        }
    }

    void menuAndCloseBox() {
        Started s;
        frmTerms& f = s.terms();
        QCOMPARE(s.t.app.activeForm(), &f);
        // Menu hides the form and makes frmStartup the active form.
        QVERIFY(press(s.button(frmTerms::MenuButton)));
        QVERIFY(!f.isVisible());
        QCOMPARE(s.t.app.activeForm(), &s.t.app.form<frmStartup>());
        // The form is shown again before close(), because Menu hid it. Closing the form through
        // its window then sets quitCalled.
        f.Show();
        f.close();
        QVERIFY(s.t.quitCalled);
    }
};

QTEST_MAIN(TestTerms)
#include "tst_terms.moc"
