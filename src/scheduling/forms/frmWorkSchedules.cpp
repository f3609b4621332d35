/*
 * Lets the user pick a date and a work area, build that day's schedule in a grid and print it, and
 * beside it lists the booked appointments within a start and end date. The appointment records are
 * read once per activation into m_listed, which both the overview and the day's list of
 * appointment numbers filter. The day view is held in m_day, one name and one text per slot;
 * ShowDay copies it into fgSchedule and PrintWorkSchedule reads it. m_telephoneRows maps the
 * second row of each booking to its record, so a context request on that row opens the dialer.
 * Load Day disables Print, and LoadWorkorders enables it again only when the chosen area and date
 * have appointments; a confirmed print clears the day.
 */
#include "scheduling/forms/frmWorkSchedules.h"

#include "core/Formats.h"
#include "dialer/frmDialer.h"
#include "platform/App.h"
#include "platform/DatePicker.h"
#include "platform/FlexGrid.h"
#include "platform/FollowServiceAreas.h"
#include "platform/ItemChoice.h"
#include "platform/ListWidth.h"
#include "platform/TabOrder.h"
#include "printing/PrintOptionsFromSettings.h"
#include "printing/SchedulePrint.h"
#include "printrun/PrintRun.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/Booking.h"
#include "scheduling/BookingLayout.h"
#include "scheduling/DateRules.h"
#include "scheduling/DaySchedule.h"
#include "scheduling/forms/DateControls.h"
#include "scheduling/forms/DayGrid.h"
#include "state/DataFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace scheduling;

namespace {
// Goes before the customer's telephone on the second row of a booking that has two or more rows;
// fgSchedule_MouseUp finds that row through m_telephoneRows, not by this text.
const QString kTelPrefix = QStringLiteral("Tel.  ");

// A booked appointment has its place in the day from its start slot on.
bool isPlaced(const AppointmentRecord& r) {
    // Only scheduled or invoiced records count, and only with a start slot from 1 to kSlots - 1,
    // so a booking always has a next row within the day for its telephone.
    return (r.Status == kStatusScheduled || r.Status == kStatusInvoiced) && r.StartRow >= 1 &&
           r.StartRow <= DaySchedule::kSlots - 1;
}
} // namespace

// The day choices go on the left, and the overview group and the day grid share the right;
// showDayView keeps just one of the two visible, the overview first.
frmWorkSchedules::frmWorkSchedules(App& app) : Form(app, QStringLiteral("frmWorkSchedules")) {
    setWindowTitle(QStringLiteral("Print Work Schedules"));
    auto* root = new QHBoxLayout(this);
    auto* menuBar = named(new QMenuBar(this), QStringLiteral("menuBar"));
    root->setMenuBar(menuBar);
    // Switches the right side between the overview and the day view (mnuToggle_Click).
    mnuToggle = named(menuBar->addAction(QStringLiteral("Toggle &Grids")), QStringLiteral("mnuToggle"));

    // Left: the day view's choices.
    auto* left = new QVBoxLayout();
    root->addLayout(left);
    DTPicker1 = named(new DatePicker(this), QStringLiteral("DTPicker1"));
    left->addWidget(labelFor(QStringLiteral("Select Date"), DTPicker1, this));
    left->addWidget(DTPicker1);
    // The row of an entry plus one is the assignment number of a point of service, in
    // LoadOverview, LoadDayFile, LoadWorkorders and fgOverview_Click alike.
    lstAssociates = named(new QListWidget(this), QStringLiteral("lstAssociates"));
    // A work area's name shows whole where the screen has room for it.
    FitListToEntries(lstAssociates);
    // Kept as Label1[0] because Form_Activate rewrites its caption from the settings.
    Label1[0] = named(labelFor(QStringLiteral("Select Work Area"), lstAssociates, this),
                      controlName(QStringLiteral("Label1"), 0));
    left->addWidget(Label1[0]);
    lstAssociates->setAccessibleName(QStringLiteral("Work Area"));
    left->addWidget(lstAssociates);
    lstWorkorders = named(new QListWidget(this), QStringLiteral("lstWorkorders"));
    left->addWidget(labelFor(QStringLiteral("Appointments this  Date"), lstWorkorders, this));
    lstWorkorders->setAccessibleName(QStringLiteral("Appointments this Date"));
    left->addWidget(lstWorkorders);
    auto* lamp = new QHBoxLayout();
    left->addLayout(lamp);
    shpFound = named(new QFrame(this), QStringLiteral("shpFound"));
    shpFound->setFixedSize(18, 18);
    shpFound->setFrameShape(QFrame::Box);
    lblFound = named(new QLabel(this), QStringLiteral("lblFound"));
    lamp->addWidget(shpFound);
    lamp->addWidget(lblFound, 1);
    shpFound->hide();
    lblFound->hide();
    // The loop below indexes this array by button, so it holds one caption for each index from
    // MenuButton to LoadOverviewButton.
    const std::array<QString, 4> captions{QStringLiteral("Menu"), QStringLiteral("Load"),
                                          QStringLiteral("Print"), QStringLiteral("Load")};
    for (int i = MenuButton; i <= LoadOverviewButton; ++i) {
        // Made without a parent; each button takes one when its layout adds it, and the overview's
        // Load button is given fraOverview explicitly below.
        cmdWorkSchedules[size_t(i)] =
            named(new QPushButton(captions[size_t(i)]), controlName(QStringLiteral("cmdWorkSchedules"), i));
        connect(cmdWorkSchedules[size_t(i)], &QPushButton::clicked, this,
                [this, i] { cmdWorkSchedules_Click(i); });
    }
    left->addWidget(cmdWorkSchedules[LoadDayButton]);
    left->addWidget(cmdWorkSchedules[PrintButton]);
    left->addStretch();
    left->addWidget(cmdWorkSchedules[MenuButton]);
    // The two "Load" buttons say what each loads.
    cmdWorkSchedules[LoadDayButton]->setAccessibleName(QStringLiteral("Load Day Schedule"));
    cmdWorkSchedules[LoadOverviewButton]->setAccessibleName(QStringLiteral("Load Overview"));
    // Choosing a work area or a date enables Load; loaded appointments enable Print.
    cmdWorkSchedules[LoadDayButton]->setEnabled(false);
    cmdWorkSchedules[PrintButton]->setEnabled(false);

    // Right: the overview, or the day view in its place.
    auto* right = new QVBoxLayout();
    root->addLayout(right, 1);
    fraOverview =
        named(new QGroupBox(QStringLiteral("Scheduled Appointments"), this), QStringLiteral("fraOverview"));
    auto* overview = new QGridLayout(fraOverview);
    DTStart = named(new DatePicker(fraOverview), QStringLiteral("DTStart"));
    DTEnd = named(new DatePicker(fraOverview), QStringLiteral("DTEnd"));
    overview->addWidget(new QLabel(QStringLiteral("Click a Start and End Date"), fraOverview), 0, 0, 1, 2);
    overview->addWidget(labelFor(QStringLiteral("Start Date"), DTStart, fraOverview), 1, 0);
    overview->addWidget(DTStart, 2, 0);
    overview->addWidget(labelFor(QStringLiteral("End Date"), DTEnd, fraOverview), 1, 1);
    overview->addWidget(DTEnd, 2, 1);
    cmdWorkSchedules[LoadOverviewButton]->setParent(fraOverview);
    overview->addWidget(labelFor(QStringLiteral("Click to Load Date Range"),
                                 cmdWorkSchedules[LoadOverviewButton], fraOverview),
                        1, 2);
    overview->addWidget(cmdWorkSchedules[LoadOverviewButton], 2, 2);
    fgOverview = named(new FlexGrid(fraOverview), QStringLiteral("fgOverview"));
    fgOverview->setAccessibleName(QStringLiteral("Scheduled Appointments"));
    fgOverview->setFormatString(QStringLiteral("<Scheduled|<Account No|<Customer|<Service Point"));
    // The customers' names take the room the other columns leave, and give way first where it is
    // short; the grid wishes for a whole row.
    FitGridColumns(*fgOverview, 2, StretchColumn::GivesWay);
    fgOverview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    overview->addWidget(fgOverview, 3, 0, 1, 3);
    right->addWidget(fraOverview);
    fgSchedule = named(new FlexGrid(this), QStringLiteral("fgSchedule"));
    fgSchedule->setFormatString(QStringLiteral(">Time|<Acct Name|<Service"));
    FitGridColumns(*fgSchedule, 2, StretchColumn::GivesWay);
    fgSchedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // From the keyboard the day is entered at its first slot.
    fgSchedule->setKeyboardEntryRow([](const FlexGrid&) { return 1; });
    right->addWidget(fgSchedule);
    // The overview is the first view shown.
    fgSchedule->hide();

    connect(mnuToggle, &QAction::triggered, this, &frmWorkSchedules::mnuToggle_Click);
    connect(DTPicker1, &DatePicker::dateCommitted, this, [this] { DTPicker1_Change(); });
    connect(DTStart, &DatePicker::dateCommitted, this, [this] { DTStart_Change(); });
    connect(DTEnd, &DatePicker::dateCommitted, this, [this] { DTEnd_Change(); });
    // Chosen by a move of the current entry, and again by a click, Enter or Space on it.
    onItemChosen(lstAssociates, this, [this](int) { lstAssociates_Click(); }, {.moveChooses = true});
    connect(fgOverview, &FlexGrid::rowChosen, this, [this] { fgOverview_Click(); });
    connect(fgSchedule, &FlexGrid::contextRequested, this, [this](int row) { fgSchedule_MouseUp(row); });
    FollowServiceAreas(app, lstAssociates);
    // Tab follows the layout.
    SetTabOrderFromLayout(this);
}

// ---------------------------------------------------------------------------------------------
// Settings

int frmWorkSchedules::workWeek() const {
    return app().data().settings().workWeek();
}

// The opposite of the shop repair setting; it only picks the caption of Label1[0].
bool frmWorkSchedules::associateSales() const {
    return !app().data().settings().shopRepair();
}

printing::PrintOptions frmWorkSchedules::printOptions() const {
    printing::PrintOptions options = printing::PrintOptionsFromSettings(app().data().settings());
    options.Letterhead = false; // a day schedule has none
    return options;
}

// ---------------------------------------------------------------------------------------------
// Loading and activating

void frmWorkSchedules::Form_Load() {
    FillTimeColumn(*fgSchedule);
}

void frmWorkSchedules::Form_Activate() {
    // Hooked on each activation and unhooked in Form_Deactivate.
    HookGridWheel(this, fgSchedule);
    Label1[0]->setText(associateSales() ? QStringLiteral("Select Associate")
                                        : QStringLiteral("Select Work Area"));
    const QDate today = app().today();
    // No picker offers a day before today.
    for (DatePicker* picker : {DTEnd, DTPicker1, DTStart})
        picker->setMinimumDate(today);
    ClearScheduleGrid(*fgSchedule);
    // The records are read only here, so appointments saved while the form stays active show after
    // its next activation.
    ListAppointmentFiles();
    const QDate first = nextWorkingDay(today);
    DTPicker1->setDate(first);
    DTStart->setDate(first);
    // The end is six days after the first working day and is not itself moved onto the work week
    // here.
    DTEnd->setDate(first.addDays(6));
    ClearGrid(*fgOverview);
    LoadOverview();
    // Each opening starts on the first control of the tab order, not on the "Menu" left last.
    DTPicker1->setFocus(Qt::TabFocusReason);
}

void frmWorkSchedules::Form_Deactivate() {
    UnhookGridWheel();
}

void frmWorkSchedules::ListAppointmentFiles() {
    m_listed = LoadAppointmentRecords(app().store());
}

QDate frmWorkSchedules::nextWorkingDay(const QDate& date) const {
    return AdjustToWorkWeek(NextWorkingDay(app().store(), date, workWeek()), workWeek());
}

// ---------------------------------------------------------------------------------------------
// The overview

void frmWorkSchedules::LoadOverview() {
    const QDate from = DTStart->date();
    const QDate to = DTEnd->date();
    // m_overview is kept parallel to the grid: grid row n (row 0 being the heading) shows
    // m_overview[n - 1], which fgOverview_Click relies on.
    QList<QStringList> rows;
    m_overview.clear();
    for (const ListedAppointment& a : m_listed) {
        const AppointmentRecord& r = a.record;
        if (r.AppointmentDate < from || r.AppointmentDate > to) continue;
        // An assignment outside the list gives a null item and so an empty Service Point cell;
        // rows keep the order of m_listed.
        const QListWidgetItem* point = lstAssociates->item(r.Assignment - 1);
        rows.append({formats::shortDate(r.AppointmentDate), r.Customer.AcctNo.trimmed(),
                     r.Customer.CustomerName.trimmed(), point ? point->text().trimmed() : QString()});
        m_overview.append(r);
    }
    fgOverview->setAllRowTexts(rows);
}

void frmWorkSchedules::fgOverview_Click() {
    const int row = fgOverview->Row();
    // A click on the heading or on a row past the records does nothing.
    if (row < 1 || row > int(m_overview.size())) return;
    const AppointmentRecord& chosen = m_overview[row - 1];
    DTPicker1->setDate(chosen.AppointmentDate);
    // A point of service no longer in the list changes the date only.
    if (chosen.Assignment < 1 || chosen.Assignment > lstAssociates->count()) return;
    {
        // Blocked so that moving the current row does not choose the area through onItemChosen;
        // the single lstAssociates_Click below does that once.
        const QSignalBlocker block(lstAssociates);
        lstAssociates->setCurrentRow(chosen.Assignment - 1);
    }
    lstAssociates_Click();
    showDayView(true);
    // Builds the day of the chosen appointment as if Load Day had been pressed.
    cmdWorkSchedules_Click(LoadDayButton);
}

// ---------------------------------------------------------------------------------------------
// Buttons, lists and dates

void frmWorkSchedules::cmdWorkSchedules_Click(int index) {
    switch (index) {
    case MenuButton:
        ReturnToMenu();
        break;
    case LoadDayButton:
        showDayView(true);
        // The first clear empties m_day for LoadDayFile; when the day has listed appointments the
        // second clear discards the day file's texts and the view is rebuilt from the records, so
        // the day file shows only on a day without them.
        ClearScheduleGrid(*fgSchedule);
        cmdWorkSchedules[PrintButton]->setEnabled(false);
        LoadDayFile();
        LoadWorkorders();
        if (lstWorkorders->count() > 0) {
            ClearScheduleGrid(*fgSchedule);
            FillScheduleFromAppointments();
            SetFoundLamp(true);
        } else {
            SetFoundLamp(false);
        }
        break;
    case PrintButton:
        // Both stay disabled after printing; choosing a work area or a date enables Load Day
        // again.
        cmdWorkSchedules[LoadDayButton]->setEnabled(false);
        cmdWorkSchedules[PrintButton]->setEnabled(false);
        PrintWorkSchedule();
        break;
    case LoadOverviewButton:
        ClearGrid(*fgOverview);
        LoadOverview();
        break;
    default:
        break;
    }
}

void frmWorkSchedules::showDayView(bool dayView) {
    fraOverview->setVisible(!dayView);
    fgSchedule->setVisible(dayView);
}

void frmWorkSchedules::mnuToggle_Click() {
    // Example: with the overview visible, isHidden is false, so showDayView(true) shows the day
    // view; with it hidden, the overview comes back.
    showDayView(!fraOverview->isHidden());
}

void frmWorkSchedules::lstAssociates_Click() {
    cmdWorkSchedules[LoadDayButton]->setEnabled(true);
    shpFound->hide();
    lblFound->hide();
}

void frmWorkSchedules::DTPicker1_Change() {
    shpFound->hide();
    lblFound->hide();
    // A date before today is set back to today without enabling Load Day; a later date enables it
    // only once a work area is chosen.
    if (DTPicker1->date() < app().today()) {
        DTPicker1->setDate(app().today());
        app().Beep();
    } else if (lstAssociates->currentRow() >= 0) {
        cmdWorkSchedules[LoadDayButton]->setEnabled(true);
    }
}

void frmWorkSchedules::DTStart_Change() {
    // The start is moved onto the next working day, and the end follows it to seven days after
    // that.
    DTStart->setDate(nextWorkingDay(DTStart->date()));
    DTEnd->setDate(DTStart->date().addDays(7));
}

void frmWorkSchedules::DTEnd_Change() {
    // An end before the start is reset to the start plus seven days, then moved onto a working
    // day.
    if (DTEnd->date() < DTStart->date()) {
        app().Beep();
        DTEnd->setDate(DTStart->date().addDays(7));
    }
    DTEnd->setDate(nextWorkingDay(DTEnd->date()));
}

// ---------------------------------------------------------------------------------------------
// The day view

void frmWorkSchedules::ClearScheduleGrid(FlexGrid& grid) {
    // The slots and the telephone rows are reset together, so no row of an earlier day can open
    // the dialer.
    m_day = {};
    m_telephoneRows.clear();
    ShowDay(grid);
}

frmWorkSchedules::DayRow* frmWorkSchedules::dayRow(int row) {
    // Grid rows 1 to kSlots map to m_day indexes 0 to kSlots - 1; any other row gives null.
    return row >= 1 && row <= DaySchedule::kSlots ? &m_day[size_t(row - 1)] : nullptr;
}

void frmWorkSchedules::ShowDay(FlexGrid& grid) {
    // Redraw is off while the cells are set, so the grid repaints once.
    grid.setRedraw(false);
    // Row 0 is the heading; a grid with fewer rows than slots fills only the rows it has.
    for (int r = 1; r <= DaySchedule::kSlots && r < grid.Rows(); ++r) {
        grid.setTextMatrix(r, 1, m_day[size_t(r - 1)].name);
        grid.setTextMatrix(r, 2, m_day[size_t(r - 1)].text);
    }
    grid.setRedraw(true);
}

void frmWorkSchedules::LoadDayFile() {
    const int point = lstAssociates->currentRow() + 1;
    // No current work area gives row -1, so point 0, and nothing is loaded.
    if (point < 1) return;
    const QString file = dayScheduleFile(DTPicker1->date(), point);
    if (!app().store().DataFileExists(file)) return;
    const DaySchedule day = LoadDaySchedule(app().store(), DTPicker1->date(), point);
    // Only the text column comes from the day file; the names stay as cleared.
    for (int r = 1; r <= DaySchedule::kSlots; ++r)
        dayRow(r)->text = day.slot(r);
    ShowDay(*fgSchedule);
}

void frmWorkSchedules::LoadWorkorders() {
    lstWorkorders->clear();
    const int position = lstAssociates->currentRow();
    const QDate date = DTPicker1->date();
    for (const ListedAppointment& a : m_listed) {
        // A negative position means no work area is chosen, so no record matches.
        if (a.record.Assignment - 1 != position || position < 0 || a.record.AppointmentDate != date) continue;
        lstWorkorders->addItem(a.record.ApptNo);
        cmdWorkSchedules[LoadDayButton]->setEnabled(true);
        cmdWorkSchedules[PrintButton]->setEnabled(true);
    }
}

void frmWorkSchedules::FillScheduleFromAppointments() {
    QList<AppointmentRecord> placed;
    for (int i = 0; i < lstWorkorders->count(); ++i) {
        // A record that cannot be read, or is not placed, is left out.
        const auto record = ReadAppointmentFile(app().store(), lstWorkorders->item(i)->text());
        if (record && isPlaced(*record)) placed.append(*record);
    }
    for (const AppointmentRecord& r : placed) {
        // Its own rows end before the next booking of the day starts.
        int last = std::min(r.StartRow + r.TotalSlots - 1, int(DaySchedule::kSlots));
        for (const AppointmentRecord& other : placed)
            if (other.StartRow > r.StartRow) last = std::min(last, other.StartRow - 1);
        PlaceAppointment(r, last);
    }
    ShowDay(*fgSchedule);
}

void frmWorkSchedules::PlaceAppointment(const AppointmentRecord& r, int lastRow) {
    // At least one row, even where lastRow falls before StartRow. StartRow is within 1 to kSlots -
    // 1 by isPlaced, and rows of 2 or more keep StartRow + 1 within kSlots, so dayRow is never
    // null on these two rows.
    const int rows = std::max(1, lastRow - r.StartRow + 1);
    const QString name = r.Customer.CustomerName.trimmed();
    dayRow(r.StartRow)->name = name;
    if (rows >= 2) {
        dayRow(r.StartRow + 1)->name = kTelPrefix + r.Customer.Telephone;
        m_telephoneRows.insert(r.StartRow + 1, r);
    }
    const QList<ServiceLine> services = ReadServicesFile(app().store(), r.ApptNo);
    QStringList texts =
        BookingRows(name, services, app().store().DataFileExists(soldItemsFile(r.ApptNo)), rows);
    // The day view shows the name in its own column.
    if (!texts.isEmpty() && texts[0].startsWith(name + QLatin1Char('-')))
        texts[0] = texts[0].mid(name.size() + 1);
    // Example: a first text "Ann Lee-Oil change" under the name "Ann Lee" has become "Oil change".
    // A text whose row falls past the last slot is dropped by the null check.
    for (int i = 0; i < int(texts.size()); ++i)
        if (DayRow* row = dayRow(r.StartRow + i)) row->text = texts[i];
}

void frmWorkSchedules::PrintWorkSchedule() {
    const printing::PrintOptions options = printOptions();
    printing::WorkSchedulePage page;
    page.Date = DTPicker1->date();
    if (const QListWidgetItem* point = lstAssociates->currentItem()) page.pointOfService = point->text();
    for (int r = 1; r <= DaySchedule::kSlots; ++r)
        page.Rows.append({TimeLabel(r), m_day[size_t(r - 1)].name, m_day[size_t(r - 1)].text});
    const auto draw = [&](printing::Printout& p) { PrintSchedulePage(p, page, options.Color ? 1 : 0); };
    // The printer dialog once; every reprint goes to the printer as chosen.
    auto dialog = printing::PrinterDialog::Show;
    // Repeats until the user confirms the printout; a cancelled or failed print returns with m_day
    // and the grid as they are.
    for (;;) {
        if (printing::PrintDocument(app(), QStringLiteral("Report"),
                                    QStringLiteral("Day Schedule ") + page.Date.toString(Qt::ISODate), dialog,
                                    options, draw) != printing::PrintResult::Printed)
            return; // the view stays
        if (app().Ask(QStringLiteral("Did the Schedule Print Correctly?"), QStringLiteral("Confirm Print")))
            break;
        dialog = printing::PrinterDialog::WhenNeeded;
    }
    // After a confirmed print the grid is emptied, so another print needs the day loaded again.
    ClearScheduleGrid(*fgSchedule);
}

void frmWorkSchedules::SetFoundLamp(bool found) {
    // Green for a day with appointments, red for one without; lblFound and shpFound both take the
    // colour and are shown.
    const QString colour = found ? QStringLiteral("rgb(0, 255, 0)") : QStringLiteral("rgb(255, 0, 0)");
    shpFound->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
    lblFound->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
    lblFound->setText(found ? QStringLiteral("Appiontments Found")
                            : QStringLiteral(" No Appiontments Found"));
    shpFound->show();
    lblFound->show();
}

void frmWorkSchedules::fgSchedule_MouseUp(int row) {
    // Only the second row of a booking of two or more rows is in the map; a request on any other
    // row does nothing.
    const auto placed = m_telephoneRows.constFind(row);
    if (placed == m_telephoneRows.constEnd()) return;
    app().Beep();
    frmDialer::Call(app(), placed->Customer.CustomerName.trimmed(), placed->Customer.Telephone.trimmed());
}
