#pragma once

#include "platform/Form.h"
#include "printing/PrinterRoutines.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/DaySchedule.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class DatePicker;
class FlexGrid;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// The booked work in two views: an overview of the appointments of a range of dates, and
// the day view of one point of service on one date, built from the appointment records.
class frmWorkSchedules : public Form {
    Q_OBJECT
  public:
    explicit frmWorkSchedules(App& app);

    // The buttons of cmdWorkSchedules, by index.
    enum WorkSchedulesButton { MenuButton = 0, LoadDayButton = 1, PrintButton = 2, LoadOverviewButton = 3 };

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

  private:
    // What the user does.
    void cmdWorkSchedules_Click(int index);
    void fgOverview_Click();
    // The right button, the context-menu key or Shift+F10 on a row of the day view.
    void fgSchedule_MouseUp(int row);
    void DTPicker1_Change();
    void DTStart_Change();
    void DTEnd_Change();
    void lstAssociates_Click();
    void mnuToggle_Click();

    void LoadWorkorders();
    // Prints the day view until the user says it printed correctly, then empties it.
    void PrintWorkSchedule();

    // Settings, each read in one place.
    int workWeek() const;
    bool associateSales() const;
    // What the printout reads of the settings: colour printing, the document font, the
    // business data and its address style.
    printing::PrintOptions printOptions() const;

    void ListAppointmentFiles();
    void LoadOverview();
    void LoadDayFile();
    void FillScheduleFromAppointments();
    void PlaceAppointment(const scheduling::AppointmentRecord& record, int lastRow);
    void SetFoundLamp(bool found);
    void ClearScheduleGrid(FlexGrid& grid);
    // A slot of the day as the day view shows and prints it: the name column (a name, or the
    // telephone line below it) and the service column.
    struct DayRow {
        QString name, text;
    };
    // Shows the day's slots in the name and service columns.
    void ShowDay(FlexGrid& grid);
    // The day's slot 1 to 48; nullptr outside them.
    DayRow* dayRow(int row);
    void showDayView(bool dayView);
    QDate nextWorkingDay(const QDate& date) const;

    // The appointment folder as listed at activation.
    QList<scheduling::ListedAppointment> m_listed;
    // The appointments the overview lists, one per grid row from row 1: what a chosen row opens.
    QList<scheduling::AppointmentRecord> m_overview;
    // The day the day view shows and prints, slots 1 to 48.
    std::array<DayRow, scheduling::DaySchedule::kSlots> m_day;
    // The appointments whose telephone line a row of the day shows, by row: what the dialer calls.
    QHash<int, scheduling::AppointmentRecord> m_telephoneRows;

    // The controls; from outside the form they are reached only by object name.
    QGroupBox* fraOverview = nullptr;
    DatePicker* DTStart = nullptr;
    DatePicker* DTEnd = nullptr;
    FlexGrid* fgOverview = nullptr;
    DatePicker* DTPicker1 = nullptr;
    QListWidget* lstAssociates = nullptr;
    std::array<QLabel*, 1> Label1{};
    FlexGrid* fgSchedule = nullptr;
    QListWidget* lstWorkorders = nullptr;
    QFrame* shpFound = nullptr;
    QLabel* lblFound = nullptr;
    std::array<QPushButton*, 4> cmdWorkSchedules{};
    QAction* mnuToggle = nullptr;
};
