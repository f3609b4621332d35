/*
 * In the Appointments form, the user chooses a routine, and the appointment records that fit it
 * are listed in fgAppointments, row n holding m_listed[n - 1]. A click on a row reads that record
 * again into m_selected. When schedulingRoutine() holds, the day grid shows the picked date at the
 * record's point of service without its own booking (m_day). A slot click sets NewStartRow once
 * the booking fits, the routine's button previews the booking, and cmdService saves it through
 * SaveBooking. The invoice routine hands the key to the invoice form. Delete unschedules a
 * scheduled appointment before deleting its slip files.
 */
#include "scheduling/forms/frmAppointments.h"

#include "core/DataError.h"
#include "core/Formats.h"
#include "platform/App.h"
#include "platform/DatePicker.h"
#include "platform/FlexGrid.h"
#include "platform/FollowServiceAreas.h"
#include "platform/ItemChoice.h"
#include "platform/ScreenWidth.h"
#include "platform/TabOrder.h"
#include "scheduling/Booking.h"
#include "scheduling/BookingLayout.h"
#include "scheduling/Rescheduling.h"
#include "scheduling/forms/DateControls.h"
#include "scheduling/forms/DayGrid.h"
#include "scheduling/forms/InvoiceHandOver.h"
#include "state/DataFolder.h"
#include "state/MainMenu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace scheduling;

namespace {

// Shown in the chosen start slot during Re-Schedule, on a copy of the day.
const QString kMarker = QStringLiteral("Schedule Here - Click Re-Schedule");
const QString kDayHeading = QStringLiteral("Scheduled Appointments for ");

// Indexed from ScheduleRoutine to DeleteRoutine, so the order must match those values.
const std::array<const char*, 4> kRoutineCaptions{"Schedule an Appointment", "Re-Schedule an Appointment",
                                                  "Invoice an Appointment", "Delete an Appointment"};
// Indexed from ScheduleButton to MenuButton; routineButton also indexes this row by the routine's
// number.
const std::array<const char*, 5> kButtonCaptions{"S&chedule", "&Re-Schedule", "&Create Invoice", "&Delete",
                                                 "&Menu"};
// One instruction per routine, shown one at a time as lblRoutine.
const std::array<const char*, 4> kInstructions{
    "Click an Appointment in the Grid to Select it. Click the Calendar to Select a Date. The Day Schedule "
    "will "
    "display the Day you Selected. Click on a Time where you wish to Schedule the Appointment",
    "Click an Appointment in the Grid to Select it. Follow Next Instructions",
    "Click an Appointment in the Grid to Select it. Click Create Invoice",
    "Click an Appointment in the Grid to Select it. Click Delete Appointment"};

} // namespace

frmAppointments::frmAppointments(App& app) : Form(app, QStringLiteral("frmAppointments")) {
    // The controls must exist first: lstAssignments is filled next, and the tab order is read from
    // the finished layout.
    buildControls();
    FollowServiceAreas(app, lstAssignments);
    // Tab follows the layout.
    SetTabOrderFromLayout(this);
}

void frmAppointments::buildControls() {
    setWindowTitle(QStringLiteral("Appointments"));
    auto* root = new QGridLayout(this);

    // Above the appointments found: the routines and, beside them, the points of service (in
    // a column of their own to the left, they would make the window wider than the screen).
    auto* listing = new QVBoxLayout();
    root->addLayout(listing, 0, 0);
    auto* choices = new QHBoxLayout();
    listing->addLayout(choices);
    auto* routines = new QVBoxLayout();
    choices->addLayout(routines);
    routines->addWidget(new QLabel(QStringLiteral("Select a Routine"), this));
    for (int i = ScheduleRoutine; i <= DeleteRoutine; ++i) {
        auto* opt = named(new QRadioButton(QString::fromLatin1(kRoutineCaptions[size_t(i)]), this),
                          controlName(QStringLiteral("optRoutine"), i));
        // Used as buttons: none stays selected.
        opt->setAutoExclusive(false);
        optRoutine[size_t(i)] = opt;
        routines->addWidget(opt);
        // i is captured by value, so each option reports its own routine.
        connect(opt, &QRadioButton::clicked, this, [this, i] { optRoutine_Click(i); });
    }
    routines->addStretch();
    choices->addSpacing(12);
    auto* points = new QVBoxLayout();
    // A stretch of 1 lets the points of service take the width the routines leave.
    choices->addLayout(points, 1);
    points->addWidget(new QLabel(QStringLiteral("IMPORTANT: Select a Point of Service"), this));
    auto* assignLabel = new QLabel(QStringLiteral("Assign Appointmnet to:"), this);
    points->addWidget(assignLabel);
    lstAssignments = named(new QListWidget(this), QStringLiteral("lstAssignments"));
    assignLabel->setBuddy(lstAssignments);
    lstAssignments->setAccessibleName(QStringLiteral("Assign Appointment to"));
    points->addWidget(lstAssignments);

    // Then the appointments found, the instruction and the buttons.
    fgAppointments = named(new FlexGrid(this), QStringLiteral("fgAppointments"));
    fgAppointments->setFormatString(QStringLiteral("<Scheduled|<Account|<Appt No.|<Status|<Sort"));
    fgAppointments->setAccessibleName(QStringLiteral("Appointments found"));
    FitGridColumns(*fgAppointments, 1);
    // Wide enough for a whole row: a date, a name filling its field, a slip number, a status.
    FitGridWidthTo(*fgAppointments, {formats::shortDate(QDate(2024, 12, 31)),
                                     QString(AppointmentCustomer::kNameWidth, QLatin1Char('n')),
                                     QStringLiteral("8 - 366-99"), QStringLiteral("Unscheduled")});
    // On a screen too narrow for that beside the day schedule, the list scrolls sideways.
    BoundWidthToScreen(fgAppointments, fgAppointments->minimumWidth(), fgAppointments->minimumWidth() / 2);
    listing->addWidget(fgAppointments, 1);
    for (int i = ScheduleRoutine; i <= DeleteRoutine; ++i) {
        auto* label = named(new QLabel(QString::fromLatin1(kInstructions[size_t(i)]), this),
                            controlName(QStringLiteral("lblRoutine"), i));
        label->setWordWrap(true);
        lblRoutine[size_t(i)] = label;
        listing->addWidget(label);
    }
    auto* buttons = new QHBoxLayout();
    listing->addLayout(buttons);
    // Buttons are created in index order, so cmdAppointments[i] holds the caption
    // kButtonCaptions[i].
    for (int i = ScheduleButton; i <= MenuButton; ++i) {
        auto* b = named(new QPushButton(QString::fromLatin1(kButtonCaptions[size_t(i)]), this),
                        controlName(QStringLiteral("cmdAppointments"), i));
        cmdAppointments[size_t(i)] = b;
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdAppointments_Click(i); });
    }

    // Right: the date and the day schedule.
    auto* right = new QVBoxLayout();
    root->addLayout(right, 0, 1);
    fraCalendar = named(new QGroupBox(this), QStringLiteral("fraCalendar"));
    auto* calendarLayout = new QVBoxLayout(fraCalendar);
    auto* calendarLabel =
        new QLabel(QStringLiteral("Click on the Calendar to Select a New Date"), fraCalendar);
    calendarLayout->addWidget(calendarLabel);
    DTPicker1 = named(new DatePicker(fraCalendar), QStringLiteral("DTPicker1"));
    calendarLabel->setBuddy(DTPicker1);
    calendarLayout->addWidget(DTPicker1);
    right->addWidget(fraCalendar);

    fraSchedule = named(new QGroupBox(QStringLiteral("Day Schedule "), this), QStringLiteral("fraSchedule"));
    auto* scheduleLayout = new QVBoxLayout(fraSchedule);
    auto* startLabel = new QLabel(QStringLiteral("Click Starting Time for Service Required"), fraSchedule);
    scheduleLayout->addWidget(startLabel);
    fgDaySchedule = named(new FlexGrid(fraSchedule), QStringLiteral("fgDaySchedule"));
    // Column 0 holds the centred times, column 1 the slot texts aligned left.
    fgDaySchedule->setFormatString(QStringLiteral("^Time|<Scheduled Appointments"));
    fgDaySchedule->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for the heading of any day, also in the bold it takes while the grid has the
    // focus (the heading's size hint is measured in bold).
    fgDaySchedule->setTextMatrix(0, 1, kDayHeading + formats::shortDate(QDate(2024, 12, 28)));
    // The grid's frame, time column, heading and vertical scroll bar all fit, with 380 as the
    // floor.
    fgDaySchedule->setMinimumWidth(qMax(380, 2 * fgDaySchedule->frameWidth() + fgDaySchedule->columnWidth(0) +
                                                 fgDaySchedule->horizontalHeader()->sectionSizeHint(1) +
                                                 fgDaySchedule->verticalScrollBar()->sizeHint().width()));
    startLabel->setBuddy(fgDaySchedule);
    fgDaySchedule->setAccessibleName(QStringLiteral("Day Schedule"));
    scheduleLayout->addWidget(fgDaySchedule, 1);
    auto* gridLabel = new QLabel(
        QStringLiteral("Grid Shows all Services Scheduled for this date, and this Point of Service"),
        fraSchedule);
    gridLabel->setWordWrap(true);
    scheduleLayout->addWidget(gridLabel);
    cmdService = named(new QPushButton(QStringLiteral("Schedule Service    Save Day Schedule"), fraSchedule),
                       QStringLiteral("cmdService"));
    scheduleLayout->addWidget(cmdService);
    right->addWidget(fraSchedule, 1);
    root->setColumnStretch(0, 1);

    // Chosen by a move of the current entry, and again by a click, Enter or Space on it.
    onItemChosen(lstAssignments, this, [this](int row) { lstAssignments_Click(row); }, {.moveChooses = true});
    connect(fgAppointments, &FlexGrid::rowChosen, this, [this] { fgAppointments_Click(); });
    connect(fgDaySchedule, &FlexGrid::rowChosen, this, [this] { fgDaySchedule_Click(); });
    // The entry row is chosen when the grid is reached, so it follows whatever day is shown then.
    EnterAtFirstFreeSlot(*fgDaySchedule);
    connect(DTPicker1, &DatePicker::dateCommitted, this, [this] { DTPicker1_Change(); });
    connect(cmdService, &QPushButton::clicked, this, &frmAppointments::cmdService_Click);
}

// ---------------------------------------------------------------------------------------------
// Settings read here

bool frmAppointments::showPrompts() const {
    return app().data().settings().showPrompts();
}

void frmAppointments::alarm() {
    app().Beep();
}

bool frmAppointments::openedForInvoicing() const {
    // True when the main menu opened this form for its invoice item.
    return app().data().shared().MenuMode == mainmenu::kInvoiceAppointment;
}

// ---------------------------------------------------------------------------------------------
// Loading and activation

void frmAppointments::Form_Load() {
    // Rows and time labels are set up once here; later resets only clear column 1.
    FillTimeColumn(*fgDaySchedule);
    ClearScheduleColumn(*fgDaySchedule);
    ClearGrid(*fgAppointments);
}

void frmAppointments::Form_Activate() {
    // Each activation starts from a clean form. When opened for invoicing, the invoice routine is
    // listed at once, as if it had been clicked.
    InitForm();
    HookGridWheel(this, fgDaySchedule);
    if (openedForInvoicing()) optRoutine_Click(InvoiceRoutine);
}

void frmAppointments::Form_Deactivate() {
    // The shown day is dropped on leaving, so a return shows the day afresh from its file.
    ClearScheduleColumn(*fgDaySchedule);
    UnhookGridWheel();
}

void frmAppointments::InitForm() {
    // Bookings start from today, the earliest date (DTPicker1_Change): a day before it would be
    // purged with the past days at the next start.
    DTPicker1->setDate(app().today());
    // DayOfYear follows the picker and is set again at each date change.
    DayOfYear = DTPicker1->date().dayOfYear();
    fraCalendar->hide();
    fraSchedule->hide();
    ClearRoutineOptions();
    ClearGrid(*fgAppointments);
    m_listed.clear();
    ClearScheduleColumn(*fgDaySchedule);
    setDayHeading();
    for (QLabel* label : lblRoutine)
        label->hide();
    // With nothing listed or selected, no routine button has anything to act on.
    disableRoutineButtons();
    dropSelection();
}

void frmAppointments::ClearRoutineOptions() {
    for (QRadioButton* opt : optRoutine)
        opt->setChecked(false);
}

// No appointment selected: no slot chosen, nothing to save, the point of service free again.
void frmAppointments::dropSelection() {
    m_selected.reset();
    m_selectedRow = 0;
    NewStartRow = 0;
    cmdService->setEnabled(false);
    lstAssignments->setEnabled(true);
    // In scheduling routines the button needs a selected appointment and a chosen slot, so it goes
    // off with the selection.
    if (schedulingRoutine()) routineButton()->setEnabled(false);
    fgAppointments->clearSelection();
}

QPushButton* frmAppointments::routineButton() const {
    // The routine number doubles as a button index: routine n is served by cmdAppointments[n].
    return cmdAppointments[size_t(Routine)];
}

void frmAppointments::disableRoutineButtons() {
    for (int i = ScheduleButton; i <= DeleteButton; ++i)
        cmdAppointments[size_t(i)]->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Routines and the listing

void frmAppointments::lstAssignments_Click(int row) {
    // List row 0 is point of service 1.
    Team = row + 1;
}

void frmAppointments::optRoutine_Click(int index) {
    // A point of service is made current when none is, which, as a move of the current entry,
    // chooses it.
    if (lstAssignments->currentRow() < 0 && lstAssignments->count() > 0) lstAssignments->setCurrentRow(0);
    ClearScheduleColumn(*fgDaySchedule);
    // Only the heading changes; the rows under it always show the appointment date.
    fgAppointments->setTextMatrix(
        0, 0, index == ScheduleRoutine ? QStringLiteral("Created On") : QStringLiteral("Scheduled"));
    Routine = index;
    dropSelection();
    fraSchedule->hide();
    LoadAppointments(index);
    // The option just clicked is unchecked again, as the options act as buttons.
    ClearRoutineOptions();
}

void frmAppointments::LoadAppointments(int r) {
    for (QLabel* label : lblRoutine)
        label->hide();
    disableRoutineButtons();
    ClearGrid(*fgAppointments);
    m_listed.clear();
    QStringList names;
    QList<ListedAppointment> all;
    try {
        // A failed read shows its message and leaves the listing empty, with every routine button
        // off.
        names = ListAppointmentFiles(app().store());
        all = LoadAppointmentRecords(app().store(), names);
    } catch (const DataError& e) {
        app().ShowFileError(e);
        return;
    }
    // Without any appointment files no panels open; the prompt depends on the prompts setting, the
    // alarm does not.
    if (names.isEmpty()) {
        alarm();
        if (showPrompts()) app().MsgBox(QStringLiteral("No Appointments were Found"));
        return;
    }
    lblRoutine[size_t(r)]->show();
    // Re-Schedule opens its day panel only once an appointment is selected (fgAppointments_Click).
    if (r == ScheduleRoutine || r == RescheduleRoutine) fraCalendar->show();
    if (r == ScheduleRoutine) fraSchedule->show();

    const QDate today = app().today();
    for (const ListedAppointment& a : std::as_const(all)) {
        const AppointmentRecord& rec = a.record;
        bool listed = false;
        switch (r) {
        case ScheduleRoutine:
            // Example, with today the 10th: a Scheduled record dated the 9th is not offered for
            // Re-Schedule, but it is offered for Invoice. An Invoiced record is offered for
            // Invoice as well, and Delete offers every record.
            listed = rec.Status == kStatusUnscheduled;
            break;
        case RescheduleRoutine:
            listed = rec.Status == kStatusScheduled && rec.AppointmentDate >= today;
            break;
        case InvoiceRoutine:
            listed = rec.Status != kStatusUnscheduled && rec.AppointmentDate <= today;
            break;
        default:
            listed = true;
            break;
        }
        // m_listed keeps the grid's order, so grid row n is m_listed[n - 1].
        if (listed) m_listed.append(a);
    }
    if (m_listed.isEmpty()) {
        app().MsgBox(QStringLiteral("No Appointments meeting this Criteria were Found"));
        return;
    }
    QList<QStringList> rows;
    rows.reserve(m_listed.size());
    // Appointments share their days: each distinct date is formatted through the locale once.
    QHash<qint64, QString> dates;
    for (const ListedAppointment& a : std::as_const(m_listed)) {
        const AppointmentRecord& rec = a.record;
        auto it = dates.constFind(rec.AppointmentDate.toJulianDay());
        if (it == dates.constEnd())
            it = dates.insert(rec.AppointmentDate.toJulianDay(), formats::shortDate(rec.AppointmentDate));
        rows.append({*it, rec.Customer.CustomerName, rec.ApptNo, rec.Status});
    }
    fgAppointments->setAllRowTexts(rows); // one step, whatever the number of rows
    fgAppointments->clearSelection();
}

// Reads the selected appointment's record again: a listed one may have changed since.
bool frmAppointments::ReadAppointmentHeader(const QString& key) {
    std::optional<AppointmentRecord> rec;
    try {
        rec = ReadAppointmentFile(app().store(), key);
    } catch (const DataError& e) {
        app().ShowFileError(e);
        return false;
    }
    // A missing file, a record whose key differs, or a point of service that differs from the one
    // the key names all give false, with no message.
    if (!rec || rec->ApptNo != key || AppointmentKeyPointOfService(key) != rec->Assignment) return false;
    m_selected = rec;
    // Team follows the record, whatever the list showed before.
    Team = rec->Assignment;
    return true;
}

void frmAppointments::fgAppointments_Click() {
    const int row = fgAppointments->Row();
    // This is taken before dropSelection clears the selection.
    const bool wasSelected = m_selected.has_value();
    dropSelection();
    if (wasSelected && Routine == RescheduleRoutine) {
        // The removal was shown only: the day goes back to what its file holds.
        fraSchedule->hide();
        ClearScheduleColumn(*fgDaySchedule);
    }
    // Row 0 is the heading; rows past the listing name no appointment.
    if (row < 1 || row > m_listed.size()) return;
    const AppointmentRecord& listed = m_listed[row - 1].record;
    const QString key = listed.ApptNo;
    // For Re-Schedule, a No leaves nothing selected and the day grid untouched.
    if (Routine == RescheduleRoutine &&
        !app().AskBeforeLoss(QStringLiteral("This will Delete Appointment ") + key + QLatin1Char('\n') +
                                 QStringLiteral("from ") + formats::shortDate(listed.AppointmentDate) +
                                 QLatin1Char('\n') + QStringLiteral("Then Select a new Date"),
                             QStringLiteral("Remove Appointment Slip")))
        return;
    if (!ReadAppointmentHeader(key)) {
        dropSelection();
        return;
    }
    m_selectedRow = row;
    fgAppointments->setRow(row);
    // Invoice and Delete need only the selection to enable their button.
    if (!schedulingRoutine()) {
        routineButton()->setEnabled(true);
        return;
    }
    // The appointment keeps its point of service: the list shows it and stays on it.
    selectPointOfService(Team);
    lstAssignments->setEnabled(false);
    fraSchedule->show();
    // The day is shown without the appointment's current booking, so its old slots can be chosen
    // again.
    LoadDaySchedule();
}

void frmAppointments::selectPointOfService(int pointOfService) {
    // The signal is blocked so that setting the row here does not run lstAssignments_Click; Team
    // is already set. An out-of-range point of service leaves no row current.
    const QSignalBlocker block(lstAssignments);
    if (pointOfService >= 1 && pointOfService <= lstAssignments->count())
        lstAssignments->setCurrentRow(pointOfService - 1);
    else
        lstAssignments->setCurrentRow(-1);
}

// ---------------------------------------------------------------------------------------------
// The day grid

void frmAppointments::setDayHeading() {
    fgDaySchedule->setTextMatrix(0, 1, kDayHeading + formats::shortDate(DTPicker1->date()));
}

// A day before today, typed, stepped to or picked, is refused with the alarm: the picker shows
// today.
void frmAppointments::DTPicker1_Change() {
    if (DTPicker1->date() < app().today()) {
        alarm();
        DTPicker1->setDate(app().today());
    }
    ClearScheduleColumn(*fgDaySchedule);
    DayOfYear = DTPicker1->date().dayOfYear();
    LoadDaySchedule();
    // The heading is set after loading, as LoadDaySchedule returns early without a point of
    // service.
    setDayHeading();
}

// The day of the point of service and the picked date, as its file holds it; the selected
// appointment's own booking shows as removed. A slot chosen on another day no longer counts.
void frmAppointments::LoadDaySchedule() {
    // A start slot chosen before no longer counts, so saving and the routine button wait for a new
    // click.
    NewStartRow = 0;
    cmdService->setEnabled(false);
    if (m_selected && schedulingRoutine()) routineButton()->setEnabled(false);
    // Team 0 means no point of service is chosen yet: the grid keeps its cleared column.
    if (Team == 0) return;
    try {
        // With a selection, all records are read again so the removal spares every other booking
        // on file now.
        if (m_selected)
            m_day = DayWithoutOwnBooking(app().store(), *m_selected, DTPicker1->date(),
                                         LoadAppointmentRecords(app().store()));
        else
            m_day = scheduling::LoadDaySchedule(app().store(), DTPicker1->date(), Team);
    } catch (const DataError& e) {
        // On a read failure an empty day is shown, and clicks are checked against it.
        m_day = DaySchedule();
        app().ShowFileError(e);
    }
    showDay();
    setDayHeading();
}

void frmAppointments::showDay(int markerRow) {
    DaySchedule shown = m_day;
    // The marker goes on a copy; m_day stays as loaded, so later fit checks see the real day.
    if (markerRow > 0) shown.setSlot(markerRow, kMarker);
    ShowSchedule(*fgDaySchedule, shown);
}

void frmAppointments::fgDaySchedule_Click() {
    if (!m_selected || !schedulingRoutine()) return;
    const int row = fgDaySchedule->Row();
    // The fit is checked against m_day, the day without the appointment's own booking, for all of
    // its TotalSlots.
    if (const auto refusal = CheckSlotFits(m_day, row, m_selected->TotalSlots)) {
        app().MsgBox(refusal->text);
        alarm();
        return;
    }
    NewStartRow = row;
    // One marker or preview at a time, over the day as loaded.
    showDay(Routine == RescheduleRoutine ? row : 0);
    // Saving waits for a preview of this slot; the routine button is what shows the preview.
    cmdService->setEnabled(false);
    routineButton()->setEnabled(true);
}

QStringList frmAppointments::bookingRows() const {
    const DataStore& store = app().store();
    const QString key = m_selected->ApptNo;
    // The rows come from the customer's name, the services file and whether a sold-items file
    // exists. Both files are read here, so this can throw DataError.
    return BookingRows(m_selected->Customer.CustomerName, ReadServicesFile(store, key),
                       store.DataFileExists(soldItemsFile(key)), m_selected->TotalSlots);
}

void frmAppointments::PreviewBooking() {
    QStringList rows;
    try {
        rows = bookingRows();
    } catch (const DataError& e) {
        app().ShowFileError(e);
        return;
    }
    DaySchedule shown = m_day;
    // The rows are laid over a copy from NewStartRow; only after this preview can the day be
    // saved.
    for (int i = 0; i < rows.size(); ++i)
        shown.setSlot(NewStartRow + i, rows[i]);
    ShowSchedule(*fgDaySchedule, shown);
    cmdService->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void frmAppointments::cmdAppointments_Click(int index) {
    switch (index) {
    case ScheduleButton:
    case RescheduleButton:
        // A button only acts for its own routine, and the preview only once a slot has been
        // chosen.
        if (index == Routine && m_selected && NewStartRow > 0) PreviewBooking();
        break;
    case CreateInvoiceButton:
        if (Routine == InvoiceRoutine && m_selected) HandOverToInvoice(app(), m_selected->ApptNo);
        break;
    case DeleteButton:
        if (Routine == DeleteRoutine && m_selected) DeleteSelected();
        break;
    case MenuButton:
        ClearGrid(*fgAppointments);
        m_listed.clear();
        dropSelection();
        ReturnToMenu();
        break;
    default:
        break;
    }
}

void frmAppointments::cmdService_Click() {
    if (!m_selected || NewStartRow < 1 || !schedulingRoutine()) return;
    try {
        // The rows are read again at save time; SaveBooking reads the day again from its file too.
        const QStringList rows = bookingRows();
        if (const auto refusal =
                SaveBooking(app().store(), *m_selected, DTPicker1->date(), NewStartRow, rows)) {
            // The day changed since it was shown: show it as it is now.
            app().MsgBox(refusal->text);
            alarm();
            LoadDaySchedule();
            return;
        }
    } catch (const DataError& e) {
        app().ShowFileError(e);
        return;
    }
    // After a save the form starts over, with no routine, listing or selection.
    InitForm();
}

void frmAppointments::DeleteSelected() {
    // This is a copy, because optRoutine_Click below clears m_selected.
    const AppointmentRecord rec = *m_selected;
    const QString key = rec.ApptNo;
    const QString date = formats::shortDate(rec.AppointmentDate);
    const int row = m_selectedRow;
    try {
        // Only a Scheduled record holds slots to free. A No to either question turns Delete off
        // and changes nothing.
        if (rec.Status == kStatusScheduled) {
            if (!app().AskBeforeLoss(QStringLiteral("This will Delete Appointment ") + key +
                                         QStringLiteral(" from ") + date + QStringLiteral(" Day Schedule"),
                                     QStringLiteral("Appointment Deletion")) ||
                !app().AskBeforeLoss(QStringLiteral("Are you Sure?"), QStringLiteral("Confirm Deletion"))) {
                cmdAppointments[DeleteButton]->setEnabled(false);
                return;
            }
            // Its slots are freed and the record no longer claims them, in one change: a slip
            // kept after a No below stays a whole unscheduled appointment.
            UnscheduleAppointment(app().store(), rec);
            // The listed row is updated in place, so a slip kept after the next question shows as
            // unscheduled without a new listing.
            if (row >= 1 && row <= m_listed.size()) {
                m_listed[row - 1].record.Status = kStatusUnscheduled;
                m_listed[row - 1].record.StartRow = 0;
                fgAppointments->setTextMatrix(row, 3, kStatusUnscheduled);
            }
            app().MsgBox(QStringLiteral("The Appointment has been Removed from ") + date + QLatin1Char('\n') +
                         QStringLiteral("Now DELETE the Appointment Slip"));
        }
        // This question is asked for every status, after any unscheduling above.
        if (app().AskBeforeLoss(QStringLiteral("Delete the Appointment Slip?"),
                                QStringLiteral("Confirm Deletion"))) {
            DeleteAppointment(key + QStringLiteral(".txt"));
            // The listing is read again, so the deleted slip is gone from it.
            optRoutine_Click(DeleteRoutine);
        }
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    cmdAppointments[DeleteButton]->setEnabled(false);
    m_selected.reset();
}

void frmAppointments::DeleteAppointment(const QString& fileName) {
    if (!fileName.endsWith(QLatin1String(".txt"))) return;
    // chopped(4) drops the ".txt", leaving the key.
    const QString key = fileName.chopped(4);
    // A name whose key yields no point of service deletes nothing.
    if (!AppointmentKeyPointOfService(key)) return;
    DeleteSlipFiles(app().store(), key);
}
