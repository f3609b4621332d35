/*
 * Lets the user reserve or restore a run of consecutive workdays for one point of service or for
 * all of them, and lists reserved days found in a date range. Accept confirms the request, then
 * FindTeam walks the days from m_firstDay, each settled onto the work week by settledDate. A day
 * that already has a schedule file is shown in fgDaySchedule and changed only after the user
 * agrees. Reserving writes the chosen reason into every slot and saves the grid as the day's
 * schedule, restoring deletes the day's file, and either way appointments booked on a day that had
 * events are marked unscheduled. The blocked-days panel scans day files between DTStart and DTEnd
 * and lists those whose first slot holds one of the fixed reasons.
 */
#include "scheduling/forms/frmBlock.h"

#include "core/DataError.h"
#include "core/Formats.h"
#include "platform/App.h"
#include "platform/DatePicker.h"
#include "platform/FlexGrid.h"
#include "platform/FollowServiceAreas.h"
#include "platform/KeyFilter.h"
#include "platform/TabOrder.h"
#include "platform/UpDown.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/DateRules.h"
#include "scheduling/DaySchedule.h"
#include "scheduling/ScheduleFolders.h"
#include "scheduling/forms/DateControls.h"
#include "scheduling/forms/DayGrid.h"
#include "state/DataFolder.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace scheduling;

namespace {
// The reasons offered in lstReason. cmdSearch_Click lists a day as blocked only when its first
// slot equals one of these, so a day reserved under a reason typed into the editable box is not
// listed.
const QStringList kReasons{QStringLiteral("Vacation"), QStringLiteral("Holiday"),
                           QStringLiteral("Personal Day"), QStringLiteral("Sick Day")};
// Upper bound of the day count, shared by the up-down's range and by the cap in txtTimeReq_Click.
constexpr int kMaxDays = 30;

// Shows the hourglass while it lives.
struct WaitCursor {
    // The override is undone in the destructor, so the cursor comes back however the enclosing
    // scope is left, including by a return or an exception.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Builds three columns (calendar and help, the request controls, and the day schedule above the
// blocked-days panel), then wires the handlers.
frmBlock::frmBlock(App& app) : Form(app, QStringLiteral("frmBlock")) {
    setWindowTitle(QStringLiteral("Holiday and Vacation Days"));
    auto* root = new QGridLayout(this);
    auto* menuBar = named(new QMenuBar(this), QStringLiteral("menuBar"));
    root->setMenuBar(menuBar);
    mnuBlocked =
        named(menuBar->addAction(QStringLiteral("Toggle &Blocked Days Grid")), QStringLiteral("mnuBlocked"));

    // Left: the first day and the help.
    auto* left = new QVBoxLayout();
    root->addLayout(left, 0, 0);
    Calender = named(new QCalendarWidget(this), QStringLiteral("Calender"));
    Calender->setAccessibleName(QStringLiteral("First day"));
    Calender->setFirstDayOfWeek(Qt::Sunday);
    left->addWidget(Calender);
    fraInstructions = named(new QGroupBox(QStringLiteral("Reserving / Restoring Days"), this),
                            QStringLiteral("fraInstructions"));
    auto* help = new QVBoxLayout(fraInstructions);
    for (const QString& line :
         {QStringLiteral("Click  the 1st day from the calendar where work will not be performed"),
          QStringLiteral("Select a single assignment or all assignments from the list"),
          QStringLiteral("Select an Action button, Reserve Days or Restore Days"),
          QStringLiteral("Enter the number of Workdays to Reserve in the Days Box"),
          QStringLiteral("Select a Reason for Reserving Days from the drop down Reason Box."),
          QStringLiteral("Click Accept"),
          QStringLiteral(
              "The Restoring procedure is identical to Reserving. Select the Restore Button and proceed "
              "as above.")}) {
        auto* label = new QLabel(line, fraInstructions);
        label->setWordWrap(true);
        help->addWidget(label);
    }
    left->addWidget(fraInstructions);
    left->addStretch();

    // Middle: the request.
    auto* middle = new QVBoxLayout();
    root->addLayout(middle, 0, 1);
    lstAssignto = named(new QListWidget(this), QStringLiteral("lstAssignto"));
    middle->addWidget(labelFor(QStringLiteral("Assignment (s)"), lstAssignto, this));
    lstAssignto->setAccessibleName(QStringLiteral("Assignments"));
    middle->addWidget(lstAssignto);
    auto* action = new QLabel(QStringLiteral("Action"), this);
    middle->addWidget(action);
    const QStringList actions{QStringLiteral("Reserve Days (Prevents work Scheduling)"),
                              QStringLiteral("Restore Days (Clears previous Blocks)")};
    // ReserveOption and RestoreOption index both optAction and the captions in actions, so the
    // loop relies on them being consecutive indices into that two-entry list.
    for (int i = ReserveOption; i <= RestoreOption; ++i) {
        optAction[size_t(i)] =
            named(new QRadioButton(actions[i], this), controlName(QStringLiteral("optAction"), i));
        middle->addWidget(optAction[size_t(i)]);
        connect(optAction[size_t(i)], &QRadioButton::clicked, this, [this, i] { optAction_Click(i); });
    }
    lstReason = named(new QComboBox(this), QStringLiteral("lstReason"));
    // Editable, so a reason other than the four listed may be typed; cmdAccept_Click refuses only
    // an empty one.
    lstReason->setEditable(true);
    middle->addWidget(labelFor(QStringLiteral("Reason"), lstReason, this));
    middle->addWidget(lstReason);
    auto* days = new QGroupBox(QStringLiteral("Days"), this);
    auto* daysLayout = new QHBoxLayout(days);
    txtTimeReq = named(new QLineEdit(days), QStringLiteral("txtTimeReq"));
    // Read-only: the count changes through sldTimeReq, or through a click on this box, which
    // eventFilter turns into one step up.
    txtTimeReq->setReadOnly(true);
    txtTimeReq->setAccessibleName(QStringLiteral("Days"));
    txtTimeReq->setMaximumWidth(50);
    // Its up arrow raises the count, its down arrow lowers it.
    sldTimeReq = named(new UpDown(Qt::Vertical, days), QStringLiteral("sldTimeReq"));
    sldTimeReq->setRange(1, kMaxDays);
    sldTimeReq->setFixedSize(20, txtTimeReq->sizeHint().height() + 8);
    sldTimeReq->setAccessibleName(QStringLiteral("More or Fewer Days"));
    sldTimeReq->setToolTip(QStringLiteral("Days"));
    daysLayout->addWidget(txtTimeReq);
    daysLayout->addWidget(sldTimeReq);
    daysLayout->addStretch();
    middle->addWidget(days);
    cmdAccept = named(new QPushButton(QStringLiteral("&Accept"), this), QStringLiteral("cmdAccept"));
    cmdCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("cmdCancel"));
    cmdExit = named(new QPushButton(QStringLiteral("&Menu"), this), QStringLiteral("cmdExit"));
    middle->addWidget(cmdAccept);
    middle->addWidget(cmdCancel);
    middle->addStretch();
    middle->addWidget(cmdExit);

    // Right: the day about to change, and the blocked days (beneath it when both show).
    auto* right = new QVBoxLayout();
    root->addLayout(right, 0, 2);
    fraSchedule = named(new QGroupBox(QStringLiteral("Day Schedule "), this), QStringLiteral("fraSchedule"));
    auto* schedule = new QVBoxLayout(fraSchedule);
    fgDaySchedule = named(new FlexGrid(fraSchedule), QStringLiteral("fgDaySchedule"));
    fgDaySchedule->setFormatString(QStringLiteral(">Time|<Scheduled Appointments"));
    fgDaySchedule->setAccessibleName(QStringLiteral("Day Schedule"));
    fgDaySchedule->horizontalHeader()->setStretchLastSection(true);
    fgDaySchedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgDaySchedule->setColumnWidth(0, 60);
    fgDaySchedule->setMinimumWidth(320);
    EnterAtFirstFreeSlot(*fgDaySchedule);
    schedule->addWidget(fgDaySchedule);
    auto* note =
        new QLabel(QStringLiteral("These Events will be overwritten if you selected Reserve Days or the Day "
                                  "Schedule will be  DELETED if you selected Restore Days"),
                   fraSchedule);
    note->setWordWrap(true);
    schedule->addWidget(note);
    right->addWidget(fraSchedule);
    // Starts hidden and is shown only while FindTeam presents a day that already has events.
    fraSchedule->hide();

    fraBlockedDays =
        named(new QGroupBox(QStringLiteral("Blocked Days"), this), QStringLiteral("fraBlockedDays"));
    auto* blocked = new QGridLayout(fraBlockedDays);
    DTStart = named(new DatePicker(fraBlockedDays), QStringLiteral("DTStart"));
    DTEnd = named(new DatePicker(fraBlockedDays), QStringLiteral("DTEnd"));
    blocked->addWidget(labelFor(QStringLiteral("Select a Search Start Date"), DTStart, fraBlockedDays), 0, 0);
    blocked->addWidget(DTStart, 1, 0);
    blocked->addWidget(labelFor(QStringLiteral("Select a Search End Date"), DTEnd, fraBlockedDays), 0, 1);
    blocked->addWidget(DTEnd, 1, 1);
    cmdSearch =
        named(new QPushButton(QStringLiteral("&Load Grid"), fraBlockedDays), QStringLiteral("cmdSearch"));
    cmdClearGrid =
        named(new QPushButton(QStringLiteral("&Clear Grid"), fraBlockedDays), QStringLiteral("cmdClearGrid"));
    cmdHideGrid =
        named(new QPushButton(QStringLiteral("&Hide Grid"), fraBlockedDays), QStringLiteral("cmdHideGrid"));
    blocked->addWidget(cmdSearch, 2, 0);
    blocked->addWidget(cmdClearGrid, 2, 1);
    blocked->addWidget(cmdHideGrid, 2, 2);
    fgBlocked = named(new FlexGrid(fraBlockedDays), QStringLiteral("fgBlocked"));
    fgBlocked->setFormatString(QStringLiteral("<Team|<Date|<Reason"));
    fgBlocked->setAccessibleName(QStringLiteral("Blocked Days"));
    fgBlocked->horizontalHeader()->setStretchLastSection(true);
    fgBlocked->setEditTriggers(QAbstractItemView::NoEditTriggers);
    blocked->addWidget(fgBlocked, 3, 0, 1, 3);
    right->addWidget(fraBlockedDays);
    // Starts hidden; the menu item toggles it.
    fraBlockedDays->hide();

    connect(mnuBlocked, &QAction::triggered, this, &frmBlock::mnuBlocked_Click);
    connect(Calender, &QCalendarWidget::clicked, this, [this] { Calender_DateClick(); });
    // From the keyboard a day is clicked by Enter on it.
    connect(Calender, &QCalendarWidget::activated, this, [this] { Calender_DateClick(); });
    connect(lstReason, &QComboBox::textActivated, this, [this] { cmdAccept->setFocus(); });
    // Keeps the box in step with the arrows. setCount blocks this signal, so a count set in code
    // does not move the focus.
    connect(sldTimeReq, &UpDown::valueChanged, this, [this](int value) {
        txtTimeReq->setText(QString::number(value));
        cmdAccept->setFocus();
    });
    txtTimeReq->installEventFilter(this);
    connect(cmdAccept, &QPushButton::clicked, this, &frmBlock::cmdAccept_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBlock::InitForm);
    connect(cmdExit, &QPushButton::clicked, this, &frmBlock::ReturnToMenu);
    connect(cmdSearch, &QPushButton::clicked, this, &frmBlock::cmdSearch_Click);
    connect(cmdClearGrid, &QPushButton::clicked, this, [this] { ClearGrid(*fgBlocked); });
    connect(cmdHideGrid, &QPushButton::clicked, fraBlockedDays, &QWidget::hide);
    // The search range is checked on the date the user commits, as on a click on the picker.
    connect(DTStart, &DatePicker::dateCommitted, this, &frmBlock::DTStart_Click);
    connect(DTEnd, &DatePicker::dateCommitted, this, &frmBlock::DTEnd_Click);
    // Fills lstAssignto from the service areas plus an "All Assignments" entry; cmdAccept_Click
    // treats the row at index pointsOfService() as all of them.
    FollowServiceAreas(app, lstAssignto, QStringLiteral("All Assignments"));
    // Tab follows the layout.
    SetTabOrderFromLayout(this);
}

// Catches a mouse release on the read-only count box, then still hands every event on to Form's
// filter, so nothing is swallowed.
bool frmBlock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtTimeReq && event->type() == QEvent::MouseButtonRelease) txtTimeReq_Click();
    return Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Settings

int frmBlock::workWeek() const {
    return app().data().settings().workWeek();
}

int frmBlock::pointsOfService() const {
    // The number of points of service, which is also the highest team number and the list index of
    // the all-assignments row.
    return app().data().shared().serviceAreaCount();
}

// ---------------------------------------------------------------------------------------------
// Loading, activating and resetting

void frmBlock::Form_Load() {
    lstReason->addItems(kReasons);
    const QDate today = app().today();
    {
        // Blocked so that raising the minimum cannot run DTStart_Click while the form loads.
        const QSignalBlocker block(DTStart);
        DTStart->setMinimumDate(today);
    }
    // The calendar accepts days from today up to 700 days ahead.
    Calender->setDateRange(today, today.addDays(700));
    // The time column is filled once; the reserve writes in FindTeam touch only column 1.
    FillTimeColumn(*fgDaySchedule);
}

void frmBlock::Form_Activate() {
    // Runs on each activation, so the form always opens on a fresh request; the wheel hook set
    // here is released in Form_Deactivate.
    InitForm();
    HookGridWheel(this, fgDaySchedule);
}

void frmBlock::Form_Deactivate() {
    UnhookGridWheel();
}

// Resets the request: first reason, first assignment, the first schedule date moved onto the work
// week, Reserve, one day and a month-long search range. It is also the Cancel handler and the path
// taken when the confirmation is declined.
void frmBlock::InitForm() {
    lstReason->setEnabled(true);
    lstReason->setCurrentIndex(0);
    lstAssignto->setCurrentRow(0);
    Calender->setSelectedDate(AdjustToWorkWeek(GetFirstScheduleDate(app().clock().now()), workWeek()));
    optAction[ReserveOption]->setChecked(true);
    setCount(1);
    resetSearchRange();
    fraBlockedDays->hide();
}

void frmBlock::setCount(int count) {
    // Blocking the up-down keeps its valueChanged handler from running, so the text is set here
    // and the focus stays where it is.
    const QSignalBlocker block(sldTimeReq);
    sldTimeReq->setValue(count);
    txtTimeReq->setText(QString::number(count));
}

void frmBlock::resetSearchRange() {
    // Both pickers are blocked while their dates change, so DTStart_Click and DTEnd_Click do not
    // check a range that is only half reset. The range runs from today to one month on.
    const QSignalBlocker blockStart(DTStart);
    const QSignalBlocker blockEnd(DTEnd);
    DTStart->setDate(app().today());
    DTEnd->setDate(app().today().addMonths(1));
}

// ---------------------------------------------------------------------------------------------
// The request

QDate frmBlock::settledDate(const QDate& date) {
    // A past date is replaced by GetFirstScheduleDate of the current time and returned as is; any
    // other date is moved onto the work week by AdjustToWorkWeek.
    const QDate today = app().today();
    if (date < today) return GetFirstScheduleDate(app().clock().now());
    const QDate day = AdjustToWorkWeek(date, workWeek());
    // A day in a later year than today's first gets its year, team and day folders created for
    // every point of service.
    if (day.year() > today.year()) {
        schedulefolders::CreateYearTeamFolders(app().store(), QString::number(day.year()), pointsOfService());
        schedulefolders::CreateDayScheduleFolders(app().store(), day, pointsOfService());
    }
    return day;
}

void frmBlock::Calender_DateClick() {
    // Whether the click was on a past day is taken before the selection is replaced; only a day
    // that was not past moves the focus on to Accept.
    const bool past = Calender->selectedDate() < app().today();
    Calender->setSelectedDate(settledDate(Calender->selectedDate()));
    if (!past) cmdAccept->setFocus();
}

void frmBlock::cmdAccept_Click() {
    const bool reserve = optAction[ReserveOption]->isChecked();
    // Slots given an empty reason stay free: the day would not be reserved.
    if (reserve && lstReason->currentText().isEmpty()) {
        app().Beep();
        app().MsgBox(QStringLiteral("Select a Reason for Reserving Days from the drop down Reason Box."));
        lstReason->setFocus();
        return;
    }
    // m_startDate keeps the raw selection, which FindTeam puts back on the calendar when it ends;
    // m_firstDay is where the run of days begins.
    m_startDate = Calender->selectedDate();
    Calender_DateClick();
    m_firstDay = settledDate(m_startDate);
    const QListWidgetItem* entry = lstAssignto->currentItem();
    // %2 gets a leading space from the QLatin1Char: reserving 3 days reads "of  3 Consecutive
    // WORKDAYS".
    const QString text =
        QStringLiteral("You have Selected to\n%1\nof %2 Consecutive WORKDAYS\nStarting on %3\nfor %4")
            .arg(reserve ? QStringLiteral("Prevent Work Scheduling")
                         : QStringLiteral("Clear Previous Blocked Days"),
                 QLatin1Char(' ') + QString::number(sldTimeReq->value()), formats::shortDate(m_firstDay),
                 entry ? entry->text() : QString());
    if (!app().Ask(text, QStringLiteral("Action Selection"))) {
        InitForm();
        return;
    }
    // Rows 0 to pointsOfService()-1 stand for teams 1 upward, so row 0 gives team "1". The row at
    // pointsOfService() runs every team, and no selection does nothing.
    const int position = lstAssignto->currentRow();
    if (position < 0) return;
    if (position == pointsOfService()) {
        FindAllTeams();
    } else {
        const WaitCursor wait;
        FindTeam(QString::number(position + 1));
    }
}

// Runs FindTeam for teams 1 upward under one wait cursor and stops at the first team whose files
// fail, so later teams are left untouched.
void frmBlock::FindAllTeams() {
    const WaitCursor wait;
    for (int t = 1; t <= pointsOfService(); ++t)
        if (!FindTeam(QString::number(t))) return;
}

// Applies the request to count consecutive workdays of one team, returning false when a file error
// stopped it.
bool frmBlock::FindTeam(const QString& pointOfService) {
    const int team = pointOfService.toInt();
    const bool reserve = optAction[ReserveOption]->isChecked();
    const int count = sldTimeReq->value();
    bool ok = true;
    QDate next = m_firstDay;
    // m_dayCounter counts days offered, not days changed: a day whose events the user keeps is
    // skipped by continue yet still counted. Example: with 3 days and the second declined, only
    // the first and third change.
    for (m_dayCounter = 0; m_dayCounter < count; ++m_dayCounter) {
        try {
            const QDate day = settledDate(next);
            // next is worked out before any file is touched, so a day skipped by continue still
            // moves the run on to the following workday.
            next = AdjustToWorkWeek(day.addDays(1), workWeek());
            const QString file = dayScheduleFile(day, team);
            const bool hadEvents = app().store().DataFileExists(file);
            if (hadEvents) {
                fraSchedule->show();
                LoadDaySchedule(day, team);
                // The existing events are shown before the question so the user sees what would be
                // lost; declining hides the panel and leaves the day and its appointments as they
                // were.
                if (!app().AskBeforeLoss(
                        QStringLiteral("Events are Scheduled for %1\nDo you want to DELETE these Events)")
                            .arg(formats::shortDate(day)),
                        QStringLiteral("Verify Change"))) {
                    fraSchedule->hide();
                    continue;
                }
            }
            if (reserve) {
                // Every slot gets the reason, overwriting whatever the grid held, and the grid is
                // then saved as the day's schedule.
                for (int r = 1; r <= DaySchedule::kSlots; ++r)
                    fgDaySchedule->setTextMatrix(r, 1, lstReason->currentText());
                SaveDaySchedule(app().store(), day, team, ScheduleFromGrid(*fgDaySchedule));
            } else {
                // Restoring removes the day file outright, whether or not it held a reservation.
                app().store().KillIfExists(file);
            }
            // Only a day that had a file can have bookings to undo; this runs after the write, so
            // appointments are freed only once the day has changed.
            if (hadEvents) UnscheduleAppointments(day, team);
        } catch (const DataError& e) {
            app().ShowFileError(e);
            ok = false;
            break;
        }
    }
    // Puts the calendar back on the date as the user picked it, replacing the settled date
    // cmdAccept_Click left there.
    Calender->setSelectedDate(m_startDate);
    return ok;
}

void frmBlock::LoadDaySchedule(const QDate& date, int pointOfService) {
    // Shows one day's saved schedule for one team in fgDaySchedule, the grid that a reserve then
    // overwrites and saves.
    ShowSchedule(*fgDaySchedule, scheduling::LoadDaySchedule(app().store(), date, pointOfService));
}

// The day's bookings are gone: their appointments wait to be booked again.
void frmBlock::UnscheduleAppointments(const QDate& date, int pointOfService) {
    // Every appointment record on file is read, but only those scheduled on exactly this date at
    // this assignment are changed, with their start row cleared to 0.
    for (ListedAppointment& a : LoadAppointmentRecords(app().store())) {
        AppointmentRecord& r = a.record;
        if (r.Status != kStatusScheduled || r.AppointmentDate != date || r.Assignment != pointOfService)
            continue;
        r.Status = kStatusUnscheduled;
        r.StartRow = 0;
        WriteAppointmentFile(app().store(), r);
    }
}

// ---------------------------------------------------------------------------------------------
// Blocked days

void frmBlock::cmdSearch_Click() {
    // Scans every point of service over each date from DTStart to DTEnd inclusive, opening only
    // days that have a schedule file; a day counts as blocked when its first slot holds one of
    // kReasons.
    ClearGrid(*fgBlocked);
    QList<QStringList> rows;
    const QStringList& areas = app().data().shared().ServiceAreas;
    for (int n = 1; n <= pointsOfService(); ++n) {
        for (QDate d = DTStart->date(); d <= DTEnd->date(); d = d.addDays(1)) {
            if (!app().store().DataFileExists(dayScheduleFile(d, n))) continue;
            const QString first = scheduling::LoadDaySchedule(app().store(), d, n).slot(1);
            // Each row holds the area name (areas indexed by team number n), the date and the
            // reason.
            if (kReasons.contains(first)) rows.append({areas.value(n), formats::shortDate(d), first});
        }
    }
    // Row 0 is the header and rows 1 to n hold the results, leaving one empty row after them that
    // becomes the current row. Example: 4 blocked days give 6 rows, with row 5 current.
    fgBlocked->setRows(int(rows.size()) + 2);
    for (int i = 0; i < int(rows.size()); ++i)
        fgBlocked->setRowTexts(i + 1, rows[i]);
    fgBlocked->setRow(int(rows.size()) + 1);
}

void frmBlock::DTStart_Click() {
    // A start earlier than today is refused, and both dates go back to today and a month on.
    if (DTStart->date() >= app().today()) return;
    app().Beep();
    ShowInvalidCalendarSelection(app());
    resetSearchRange();
    DTStart->setFocus();
}

void frmBlock::DTEnd_Click() {
    // An end before the start is refused the same way; an end equal to the start is accepted.
    if (DTEnd->date() >= DTStart->date()) return;
    app().Beep();
    ShowInvalidCalendarSelection(app());
    resetSearchRange();
    DTEnd->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Small handlers

void frmBlock::optAction_Click(int index) {
    // Choosing Reserve again puts back the first listed reason. Restoring needs no reason, so the
    // box shows "No Events" and is locked.
    if (index == ReserveOption) {
        lstReason->setCurrentIndex(0);
        lstReason->setEnabled(true);
    } else {
        lstReason->setEditText(QStringLiteral("No Events"));
        lstReason->setEnabled(false);
    }
}

void frmBlock::txtTimeReq_Click() {
    bool number = false;
    const int shown = txtTimeReq->text().toInt(&number);
    // Each click adds one day while the shown count is between 1 and kMaxDays - 1: 5 becomes 6,
    // while 30 stays 30.
    if (number && shown >= 1 && shown < kMaxDays) setCount(shown + 1);
}

// Toggles the blocked-days panel; opening it empties the grid so no earlier search is shown.
void frmBlock::mnuBlocked_Click() {
    if (!fraBlockedDays->isHidden()) {
        fraBlockedDays->hide();
    } else {
        fraBlockedDays->show();
        ClearGrid(*fgBlocked);
    }
}
