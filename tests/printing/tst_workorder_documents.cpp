// The documents printed from the work-order form: summary, pick list and work orders in one
// command, their questions, cancels and print errors, and the settings form's sample.
#include "Controls.h"
#include "FormByHand.h"
#include "RecordedJobs.h"
#include "TestApp.h"
#include "UserActions.h"
#include "WorkOrderFixture.h"

#include "catalogue/CatalogueRecords.h"
#include "core/ServiceAreaFile.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/FlexGrid.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/AppointmentFiles.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace scheduling;
using workorderfixture::Fixture;
using workorderfixture::printSample;

namespace {
// A job whose end fails, as a printer that went away or a file that cannot be written.
class FailingEnd : public RecordingPrinter {
  public:
    void endDoc() override { throw PrintError("cannot end"); }
};

// A job on which every drawing of one text fails, as a printer that refuses a drawing.
class FailingText : public RecordingPrinter {
  public:
    explicit FailingText(const QString& failing) : m_failing(failing) {}

  protected:
    void drawText(double x, double y, const QString& text) override {
        if (text == m_failing) throw PrintError("cannot draw");
        RecordingPrinter::drawText(x, y, text);
    }

  private:
    QString m_failing;
};

// The texts of a job, trailing blanks of the stored fields cut.
QStringList texts(RecordingPrinter& job) {
    QStringList out;
    for (const QString& t : job.texts())
        out << t.trimmed();
    return out;
}

const QString kWoPrinted = "? Was the Work Order Printed Correctly | Printing Confirmation";
const QString kWoReprint = "? Would you like to Reprint this Work Order | Print Retry";
const QString kPickPrinted = "? Was the Picklist printed Correctly? | Print Confirmation";
const QString kPrintError = "! A Print Error has occurred | Print Error";
} // namespace

class TestWorkOrderDocuments : public QObject {
    Q_OBJECT
  private slots:
    void printDocuments();
    void reprintQuestions_data();
    void reprintQuestions();
    void cancels_data();
    void cancels();
    void failures_data();
    void failures();
    void partNotDrawn();
    void sample_data();
    void sample();
    void sampleAfterListing();
};

// Summary, pick list and both work orders, then the hand-over.
void TestWorkOrderDocuments::printDocuments() {
    Fixture x([](TestApp& t) { QVERIFY(byhand::tick(t.app.form<frmSetup>(), "ckColor", false)); });
    frmWorkOrders& f = *x.f;
    QVERIFY(control<QGroupBox>(f, "fraTerms")->isVisible());
    QCOMPARE(f.appointment().ApptNo, QString("2 - 31-2"));
    QVERIFY(useractions::setTicked(control<QCheckBox>(f, "ckCompletion"), true));
    QVERIFY(useractions::setTicked(control<QCheckBox>(f, "ckPick"), true));
    QVERIFY(useractions::setTicked(control<QCheckBox>(f, "ckPrintInvoice"), true));
    RecordedJobs jobs;
    // Pick list Yes; first work order No, Yes (again), then Yes; second Yes.
    x.t.prompter.answers << true << false << true << true << true;
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::PrintDocumentsButton)));
    QCOMPARE(x.questions(), (QStringList{kPickPrinted, kWoPrinted, kWoReprint, kWoPrinted, kWoPrinted}));
    QCOMPARE(x.t.dialogs.printerDialogs, 2); // pick list and work orders; the summary needs none
    // Each dialog and each job carries the name of what it prints.
    QCOMPARE(x.t.dialogs.docNames, (QStringList{"Pick List 1 - 31-1", "Work Order 1 - 31-1"}));
    QCOMPARE(jobs.size(), 5);
    const QStringList names{"Work Order Summary 1 - 31-1", "Pick List 1 - 31-1", "Work Order 1 - 31-1",
                            "Work Order 1 - 31-1", "Work Order 2 - 31-2"};
    for (int i = 0; i < jobs.size(); ++i)
        QCOMPARE(jobs[i].name, names[i]);
    for (int i = 0; i < jobs.size(); ++i) {
        QVERIFY(jobs[i].ended);
        QVERIFY(!jobs[i].landscape);
    }
    QVERIFY(!jobs[0].color); // the summary set up as the colour setting says
    QVERIFY(jobs[1].color);  // the pick list in colour mode whatever the setting

    // Summary and pick list: the current entry's appointment and files.
    const QStringList summary = jobs[0].texts();
    QVERIFY(summary.contains("List any Anomalies prior to Commencement"));
    QVERIFY(summary.contains("WO No. 1 - 31-1"));
    QVERIFY(summary.contains("Date 1/31/2024"));
    QVERIFY(summary.contains("Ann Lee"));
    QVERIFY(!summary.contains("Bob Stone"));
    const QStringList pick = texts(jobs[1]);
    for (const char* s : {"For Work Order No 1 - 31-1", "Scheduled Date 1/31/2024", "Customer AcctNo 1001",
                          "Ann Lee", "12 Elm St", "Gate 31-1", "Filter"})
        QVERIFY2(pick.contains(s), s);
    QVERIFY(!pick.contains("Gasket"));

    // Each work order from its own files; the added service on the last loaded only.
    struct Expected {
        QString number, date, acct, name, address;
        QStringList services;
    };
    const Expected first{"1 - 31-1", "1/31/2024", "1001", "Ann Lee", "12 Elm St", {"_____   Wash"}};
    const Expected second{"2 - 31-2",  "1/31/2024", "2002",
                          "Bob Stone", "9 Oak Ave", {"_____   Oil Change", "_____   Rotate Tires"}};
    const QList<Expected> expected{first, first, second};
    for (int i = 0; i < 3; ++i) {
        const Expected& e = expected[i];
        const QStringList t = texts(jobs[i + 2]);
        for (const QString& s : QStringList{"Work Order No " + e.number, "Scheduled Date " + e.date,
                                            "Customer AcctNo " + e.acct, e.name, e.address})
            QVERIFY2(t.contains(s), qPrintable(s));
        QStringList rows = t.filter("_____   ");
        QCOMPARE(rows, e.services);
        QVERIFY(!t.contains(i < 2 ? "Bob Stone" : "Ann Lee"));
    }
    QVERIFY(jobs[4].texts().contains("$15.00"));

    QCOMPARE(x.t.data.bytes("/FileToPrint.txt"), QByteArray("\"2 - 31-2\"\r\n"));
    QCOMPARE(x.t.app.activeForm(), &x.t.app.form<frmInvoice>());
}

// After each work order: printed correctly? and, on No, reprint? No and No goes on.
void TestWorkOrderDocuments::reprintQuestions_data() {
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("yes, yes") << QList<bool>{true, true} << QStringList{kWoPrinted, kWoPrinted}
                              << QStringList{"1 - 31-1", "2 - 31-2"};
    QTest::newRow("no and no goes on")
        << QList<bool>{false, false, true} << QStringList{kWoPrinted, kWoReprint, kWoPrinted}
        << QStringList{"1 - 31-1", "2 - 31-2"};
    QTest::newRow("last: no, yes, yes")
        << QList<bool>{true, false, true, true} << QStringList{kWoPrinted, kWoPrinted, kWoReprint, kWoPrinted}
        << QStringList{"1 - 31-1", "2 - 31-2", "2 - 31-2"};
}

void TestWorkOrderDocuments::reprintQuestions() {
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, numbers);
    Fixture x;
    RecordedJobs jobs;
    for (bool a : answers)
        x.t.prompter.answers << a;
    QVERIFY(x.printDocuments());
    QCOMPARE(x.questions(), asked);
    QCOMPARE(jobs.size(), numbers.size());
    for (int i = 0; i < jobs.size(); ++i)
        QVERIFY(jobs[i].texts().contains("Work Order No " + numbers[i]));
}

// A cancelled printer dialog: its message, nothing printed, the next document runs.
void TestWorkOrderDocuments::cancels_data() {
    QTest::addColumn<bool>("pick");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("printed");
    QTest::newRow("pick list and work orders")
        << true
        << QStringList{"! The Picklist will not be Printed | ", "! The Work Order will not be Printed | "}
        << 1;
    QTest::newRow("work orders") << false << QStringList{"! The Work Order will not be Printed | "} << 1;
}

void TestWorkOrderDocuments::cancels() {
    QFETCH(bool, pick);
    QFETCH(QStringList, shown);
    QFETCH(int, printed);
    Fixture x;
    frmWorkOrders& f = *x.f;
    QVERIFY(useractions::setTicked(control<QCheckBox>(f, "ckCompletion"), true));
    QVERIFY(useractions::setTicked(control<QCheckBox>(f, "ckPick"), pick));
    RecordedJobs jobs;
    x.t.dialogs.printOk = false;
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::PrintDocumentsButton)));
    QCOMPARE(x.questions(), shown);
    QCOMPARE(jobs.size(), printed); // the summary, which shows no dialog
    QVERIFY(jobs[0].texts().contains("List any Anomalies prior to Commencement"));
    QVERIFY(!x.t.data.exists("/FileToPrint.txt"));
    QCOMPARE(x.t.app.activeForm(), &f);
    QVERIFY(!control<QGroupBox>(f, "fraTerms")->isVisible());
}

// A summary that cannot end is reported and the work orders still print; a ticked record
// that cannot be read is reported with its file and place (once), and ends the work-order run
// with the print error and no question.
void TestWorkOrderDocuments::failures_data() {
    QTest::addColumn<bool>("summaryFails");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<bool>>("ended");
    QTest::newRow("summary job cannot end")
        << true << QStringList{kPrintError, kWoPrinted, kWoPrinted} << QList<bool>{false, true, true};
    QTest::newRow("first ticked record unreadable")
        << false
        << QStringList{"! The file {data}/Appointments/1 - 31-1.txt is damaged: it ends before item 2. | "
                       "File Error",
                       kPrintError, kPrintError}
        << QList<bool>{false, false};
}

void TestWorkOrderDocuments::failures() {
    QFETCH(bool, summaryFails);
    QFETCH(QStringList, shown);
    QFETCH(QList<bool>, ended);
    Fixture x;
    frmWorkOrders& f = *x.f;
    QVERIFY(useractions::setTicked(control<QCheckBox>(f, "ckCompletion"), true));
    std::vector<std::shared_ptr<RecordingPrinter>> jobs;
    printing::setJobFactory([&]() -> std::shared_ptr<PrintContext> {
        auto job = summaryFails && jobs.empty() ? std::make_shared<FailingEnd>()
                                                : std::make_shared<RecordingPrinter>();
        jobs.push_back(job);
        return job;
    });
    if (!summaryFails) x.t.data.put("/Appointments/1 - 31-1.txt", "damaged\r\n");
    // Each work order printed asks whether it printed correctly; an unreadable record asks nothing.
    if (summaryFails) x.t.prompter.answers << true << true;
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::PrintDocumentsButton)));
    printing::setJobFactory({});
    shown.replaceInStrings("{data}", x.t.data.path());
    QCOMPARE(x.questions(), shown);
    QCOMPARE(int(jobs.size()), ended.size());
    for (int i = 0; i < ended.size(); ++i) {
        QCOMPARE(jobs[size_t(i)]->ended, ended[i]);
        QCOMPARE(jobs[size_t(i)]->killed, !ended[i]);
    }
}

// A part of a work order that could not be drawn is told before the question whether it
// printed correctly, which still follows.
void TestWorkOrderDocuments::partNotDrawn() {
    Fixture x;
    frmWorkOrders& f = *x.f;
    QVERIFY(useractions::setTicked(control<QCheckBox>(f, "ckCompletion"), false));
    QVERIFY(useractions::setTicked(control<QCheckBox>(f, "ckPick"), false));
    QVERIFY(useractions::setTicked(control<QCheckBox>(f, "ckPrintInvoice"), false));
    std::vector<std::shared_ptr<RecordingPrinter>> jobs;
    printing::setJobFactory([&]() -> std::shared_ptr<PrintContext> {
        auto job = std::make_shared<FailingText>("Work Order No 1 - 31-1");
        jobs.push_back(job);
        return job;
    });
    x.t.prompter.answers << false << true << true << true; // not printed correctly, reprint, Yes, Yes
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::PrintDocumentsButton)));
    printing::setJobFactory({});
    const QString told =
        "! Part of the Work Order could not be printed:\nthe work order number, date and account "
        "and what follows it on page 1 | Print Error";
    QCOMPARE(x.questions(), (QStringList{told, kWoPrinted, kWoReprint, told, kWoPrinted, kWoPrinted}));
    QCOMPARE(int(jobs.size()), 3);
    for (const auto& job : jobs)
        QVERIFY(job->ended);
    QVERIFY(texts(*jobs[2]).contains("Work Order No 2 - 31-2"));
}

// The settings form's sample: today's date, "12345678" and "WO # 12345" with what the form
// holds, and no question.
void TestWorkOrderDocuments::sample_data() {
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("color");
    QTest::newRow("settings form's button, nothing loaded, mono") << false << false;
    QTest::newRow("appointment loaded, colour") << true << true;
}

void TestWorkOrderDocuments::sample() {
    QFETCH(bool, loaded);
    QFETCH(bool, color);
    TestApp t;
    std::unique_ptr<Fixture> x;
    TestApp* app = &t;
    if (loaded) {
        x = std::make_unique<Fixture>();
        app = &x->t;
    } else {
        QVERIFY(t.start());
    }
    QVERIFY(byhand::tick(app->app.form<frmSetup>(), "ckColor", color));
    RecordedJobs jobs;
    QVERIFY(printSample(*app));
    QVERIFY(app->prompter.shown.isEmpty());
    QCOMPARE(app->dialogs.printerDialogs, 0);
    QCOMPARE(jobs.size(), 1);
    QVERIFY(jobs[0].ended);
    QCOMPARE(jobs[0].name, QString("Sample Work Order"));
    QCOMPARE(jobs[0].color, color);
    const QStringList texts = jobs[0].texts();
    for (const char* s : {"Work Order No WO # 12345", "Scheduled Date 1/31/2024", "Customer AcctNo 12345678"})
        QVERIFY2(texts.contains(s), s);
    const QStringList rows = loaded ? QStringList{"_____   Oil Change", "_____   Rotate Tires"}
                                    : QStringList{"_____   "}; // nothing loaded: the grid's one empty row
    QCOMPARE(texts.filter("_____   "), rows);
    QCOMPARE(texts.contains("Bob Stone"), loaded);
}

// A listing takes the account number and customer name of every file it reads, the last one
// staying; the address stays that of the appointment loaded last. The sample prints both.
void TestWorkOrderDocuments::sampleAfterListing() {
    Fixture x;
    workorderfixture::book(x.t.data, 2, "31-3", workorderfixture::kToday.addDays(1), "3003", "Cy Park",
                           "5 Pine Rd", {{"Wash", Money::fromCents(1000), 2}});
    // Load Appointment(s): lists the folder again.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdWorkOrders", frmWorkOrders::LoadAppointmentsButton)));
    QCOMPARE(x.f->appointment().ApptNo, QString("2 - 31-2"));
    QCOMPARE(x.f->appointment().Customer.AcctNo.trimmed(), QString("3003"));
    RecordedJobs jobs;
    QVERIFY(printSample(x.t));
    QCOMPARE(jobs.size(), 1);
    const QStringList printed = texts(jobs[0]);
    QVERIFY(printed.contains("Cy Park"));
    QVERIFY(printed.contains("9 Oak Ave"));
    QVERIFY(!printed.contains("Bob Stone"));
    QVERIFY(!printed.contains("5 Pine Rd"));
}

QTEST_MAIN(TestWorkOrderDocuments)
#include "tst_workorder_documents.moc"
