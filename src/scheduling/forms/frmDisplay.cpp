#include "scheduling/forms/frmDisplay.h"

#include "core/Formats.h"
#include "core/ServiceAreaFile.h"
#include "platform/App.h"
#include "platform/Captions.h"
#include "platform/DatePicker.h"
#include "platform/FlexGrid.h"
#include "platform/ItemChoice.h"
#include "platform/TabOrder.h"
#include "platform/UpDown.h"
#include "scheduling/DateRules.h"
#include "scheduling/DaySchedule.h"
#include "scheduling/forms/DateControls.h"
#include "scheduling/forms/DayGrid.h"
#include "state/DataFolder.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace scheduling;

namespace {
const QStringList kRanges{QStringLiteral("Points 1-4"), QStringLiteral("Points 5-8"),
                          QStringLiteral("Points 9-12")};

// A day's grid as a screen reader names it: by its place and the point of service above it.
QString gridName(int column, const QString& pointOfService) {
    return QStringLiteral("Schedule %1 %2").arg(column).arg(pointOfService).trimmed();
}
} // namespace

frmDisplay::frmDisplay(App& app) : Form(app, QStringLiteral("frmDisplay")) {
    setWindowTitle(QStringLiteral("Work Schedules"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    root->addLayout(top);

    lstTeams = named(new QListWidget(this), QStringLiteral("lstTeams"));
    lstTeams->setMaximumHeight(70);
    lstTeams->setMaximumWidth(200);
    lstTeams->setAccessibleName(QStringLiteral("Select Team Range"));
    lblTeam[RangeLabel] = named(new QLabel(QStringLiteral("Select Team Range"), this),
                                controlName(QStringLiteral("lblTeam"), RangeLabel));
    lblTeam[RangeLabel]->setBuddy(lstTeams);
    auto* range = new QVBoxLayout();
    range->addWidget(lblTeam[RangeLabel]);
    range->addWidget(lstTeams);
    top->addLayout(range);

    DTPicker1 = named(new DatePicker(this), QStringLiteral("DTPicker1"));
    lblTeam[DateLabel] = named(new QLabel(QStringLiteral("Select Date to View"), this),
                               controlName(QStringLiteral("lblTeam"), DateLabel));
    lblTeam[DateLabel]->setBuddy(DTPicker1);
    // Its up arrow is the day after, its down arrow the day before.
    UpDown1 = named(new UpDown(Qt::Vertical, this), QStringLiteral("UpDown1"));
    UpDown1->setAccessibleName(QStringLiteral("One day"));
    UpDown1->setToolTip(QStringLiteral("One day"));
    UpDown1->setFixedSize(20, DTPicker1->sizeHint().height() + 8);
    auto* date = new QVBoxLayout();
    date->addWidget(lblTeam[DateLabel]);
    auto* dateRow = new QHBoxLayout();
    dateRow->addWidget(DTPicker1);
    dateRow->addWidget(UpDown1);
    date->addLayout(dateRow);
    top->addLayout(date);
    top->addStretch();
    cmdMenu = named(new QPushButton(QStringLiteral("Return to &Menu"), this), QStringLiteral("cmdMenu"));
    top->addWidget(cmdMenu, 0, Qt::AlignBottom);

    auto* grids = new QGridLayout();
    root->addLayout(grids, 1);
    for (int i = 1; i <= 4; ++i) {
        lblTeam[size_t(i)] = named(new QLabel(QStringLiteral("No Point of Service"), this),
                                   controlName(QStringLiteral("lblTeam"), i));
        // The name takes its grid's width, not the grid the name's: a long name is cut to its
        // column (showTeamName), so that four of them leave the window within the screen.
        lblTeam[size_t(i)]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        lblTeam[size_t(i)]->installEventFilter(this);
        m_teamNames[size_t(i)] = lblTeam[size_t(i)]->text();
        auto* grid = named(new FlexGrid(this), controlName(QStringLiteral("fgHours"), i));
        grid->setFormatString(QStringLiteral(">Time|<Event"));
        FitSlotsToWidth(*grid);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setToolTip(QStringLiteral("Displays Appointments for this Date, this Point of Service"));
        grid->setMinimumSize(220, 420);
        grid->installEventFilter(this);
        EnterAtFirstFreeSlot(*grid);
        lblTeam[size_t(i)]->setBuddy(grid);
        grid->setAccessibleName(gridName(i, lblTeam[size_t(i)]->text()));
        fgHours[size_t(i)] = grid;
        grids->addWidget(lblTeam[size_t(i)], 0, i - 1);
        grids->addWidget(grid, 1, i - 1);
    }

    connect(cmdMenu, &QPushButton::clicked, this, &frmDisplay::cmdMenu_Click);
    // A range is chosen by a click, or by Enter or Space on the current one.
    onItemChosen(lstTeams, this, [this](int) { lstTeams_Click(); });
    connect(DTPicker1, &DatePicker::dateCommitted, this, [this] { DTPicker1_Change(); });
    connect(UpDown1, &UpDown::UpClick, this, [this] { UpDown1_Change(true); });
    connect(UpDown1, &UpDown::DownClick, this, [this] { UpDown1_Change(false); });
    // As wide as the screen lets it be, so that the four grids show as much of each booking as
    // they can; the window is fitted to the screen it opens on.
    resize(QSize(1600, sizeHint().height()));
    // Tab follows the layout.
    SetTabOrderFromLayout(this);
}

bool frmDisplay::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 1; i <= 4; ++i) {
        if (watched == lblTeam[size_t(i)] && event->type() == QEvent::Resize) showTeamName(i);
        if (watched != fgHours[size_t(i)]) continue;
        if (event->type() == QEvent::FocusIn) HookGridWheel(this, fgHours[size_t(i)]);
        if (event->type() == QEvent::FocusOut) UnhookGridWheel();
    }
    return Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Settings

bool frmDisplay::showPrompts() const {
    return app().data().settings().showPrompts();
}

int frmDisplay::pointsOfService() const {
    return app().data().shared().serviceAreaCount();
}

int frmDisplay::workWeek() const {
    return app().data().settings().workWeek();
}

// ---------------------------------------------------------------------------------------------
// Loading and activating

void frmDisplay::Form_Load() {
    if (!app().store().DataFileExists(serviceareafile::kName)) {
        app().Beep();
        if (showPrompts()) app().MsgBox(QStringLiteral("No assignments Found"));
        cmdMenu_Click();
        m_leftAtLoad = true;
    }
    for (int i = 1; i <= 4; ++i)
        FillTimeColumn(*fgHours[size_t(i)]);
}

void frmDisplay::Form_Activate() {
    // The menu shows the form right after the load that went back to it.
    if (m_leftAtLoad) {
        m_leftAtLoad = false;
        cmdMenu_Click();
        return;
    }
    setDate(app().today());
    LoadTeamRanges();
    ShowRange();
    UnhookGridWheel();
}

void frmDisplay::Form_Deactivate() {
    UnhookGridWheel();
}

void frmDisplay::cmdMenu_Click() {
    ReturnToMenu();
}

void frmDisplay::setDate(const QDate& date) {
    DTPicker1->setDate(date);
}

void frmDisplay::LoadTeamRanges() {
    if (!app().store().DataFileExists(serviceareafile::kName)) return;
    lstTeams->clear();
    // The shared list holds the names of that file, read at start-up and at each change.
    for (int first = 1, r = 0; r < int(kRanges.size()) && first <= pointsOfService(); first += 4, ++r)
        lstTeams->addItem(kRanges[r]);
    if (lstTeams->count() == 0) return;
    lstTeams->setCurrentRow(0);
    lstTeams_Click();
}

// ---------------------------------------------------------------------------------------------
// Range and date

void frmDisplay::lstTeams_Click() {
    m_rangeEnd = (lstTeams->currentRow() + 1) * 4;
    clearEvents();
    const QStringList& areas = app().data().shared().ServiceAreas;
    for (int i = 1; i <= 4; ++i) {
        const int k = m_rangeEnd - 4 + i;
        const bool shown = k >= 1 && k <= pointsOfService();
        m_teamNames[size_t(i)] = shown ? areas.value(k) : QString();
        showTeamName(i);
        fgHours[size_t(i)]->setAccessibleName(gridName(i, m_teamNames[size_t(i)]));
    }
    DTPicker1_Change();
}

// The name whole where its column has room for it; else its start, with "…", and the whole name
// as the label's tooltip.
void frmDisplay::showTeamName(int i) {
    QLabel* label = lblTeam[size_t(i)];
    const QString& name = m_teamNames[size_t(i)];
    const int room = label->contentsRect().width() - 2 * label->margin();
    const QString shown = label->fontMetrics().horizontalAdvance(name) <= room
                              ? name
                              : label->fontMetrics().elidedText(name, Qt::ElideRight, std::max(room, 0));
    label->setText(asCaption(shown));
    label->setToolTip(shown == name ? QString() : name);
}

void frmDisplay::DTPicker1_Change() {
    const QDate today = app().today();
    if (DTPicker1->date() < today) {
        app().Beep();
        if (showPrompts()) app().MsgBox(QStringLiteral("Date selection cannot be before today"));
        setDate(today);
    }
    setDate(AdjustToWorkWeek(NextWorkingDay(app().store(), DTPicker1->date(), workWeek()), workWeek()));
    clearEvents();
    ShowRange();
}

void frmDisplay::UpDown1_Change(bool up) {
    setDate(DTPicker1->date().addDays(up ? 1 : -1));
    DTPicker1_Change();
}

void frmDisplay::clearEvents() {
    for (int i = 1; i <= 4; ++i)
        ClearScheduleColumn(*fgHours[size_t(i)]);
}

void frmDisplay::ShowRange() {
    clearEvents();
    for (int k = m_rangeEnd - 3; k <= m_rangeEnd; ++k) {
        if (k > pointsOfService()) break;
        if (k < 1) continue;
        const QDate date = DTPicker1->date();
        if (!app().store().DataFileExists(dayScheduleFile(date, k))) continue;
        ShowSchedule(*fgHours[size_t((k - 1) % 4 + 1)], LoadDaySchedule(app().store(), date, k));
    }
}
