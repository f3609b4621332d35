#pragma once

#include "platform/Form.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/DaySchedule.h"

#include <QDate>
#include <QList>

#include <array>
#include <optional>

class DatePicker;
class FlexGrid;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// Works on appointments on file: schedules an unscheduled one (routine 0), moves a scheduled
// one (1), hands one to the invoice form (2) and deletes one (3).
//
// Nothing is written before the save: a reschedule shows the removal of the old booking in the
// day grid only, and the save writes the new day, the old day and the record together.
class frmAppointments : public Form {
    Q_OBJECT
  public:
    explicit frmAppointments(App& app);

    // The routines, by the index of optRoutine and of the list they show.
    enum AppointmentRoutine {
        ScheduleRoutine = 0,
        RescheduleRoutine = 1,
        InvoiceRoutine = 2,
        DeleteRoutine = 3
    };
    // The buttons of cmdAppointments, by index.
    enum AppointmentsButton {
        ScheduleButton = 0,
        RescheduleButton = 1,
        CreateInvoiceButton = 2,
        DeleteButton = 3,
        MenuButton = 4,
    };

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

  private:
    // What the user does.
    void optRoutine_Click(int index);
    void lstAssignments_Click(int row);
    void fgAppointments_Click();
    void fgDaySchedule_Click();
    void cmdAppointments_Click(int index);
    void cmdService_Click();
    void DTPicker1_Change();

    // Lists the appointments of routine r into fgAppointments.
    void LoadAppointments(int r);
    // Deletes the three files of "<key>.txt".
    void DeleteAppointment(const QString& fileName);
    // Routines 0 and 1 book the selected appointment into a day.
    bool schedulingRoutine() const { return Routine == ScheduleRoutine || Routine == RescheduleRoutine; }

    void buildControls();
    void InitForm();
    void ClearRoutineOptions();
    // The button of the routine chosen: element Routine of cmdAppointments.
    QPushButton* routineButton() const;
    void disableRoutineButtons();
    void dropSelection();
    bool ReadAppointmentHeader(const QString& key);
    void LoadDaySchedule();
    void showDay(int markerRow = 0);
    void setDayHeading();
    QStringList bookingRows() const;
    void PreviewBooking();
    void DeleteSelected();
    void selectPointOfService(int pointOfService);

    // The settings this form reads.
    bool showPrompts() const;
    void alarm();
    bool openedForInvoicing() const;

    int Routine = ScheduleRoutine;
    int Team = 0;
    int DayOfYear = 0;
    // The last start slot a click in the day grid had accepted; 0 for none.
    int NewStartRow = 0;

    // The appointments listed, one per grid row from row 1.
    QList<scheduling::ListedAppointment> m_listed;
    // The selected appointment's record as read when it was selected: its date, point of
    // service, slots and customer block are what the booking and the delete work from.
    std::optional<scheduling::AppointmentRecord> m_selected;
    int m_selectedRow = 0;
    // The day shown, as its file holds it (less the selected appointment's own booking).
    scheduling::DaySchedule m_day;

    // The controls; from outside the form they are reached only by object name.
    std::array<QRadioButton*, 4> optRoutine{};
    QListWidget* lstAssignments = nullptr;
    FlexGrid* fgAppointments = nullptr;
    std::array<QPushButton*, MenuButton + 1> cmdAppointments{};
    std::array<QLabel*, 4> lblRoutine{};
    QGroupBox* fraCalendar = nullptr;
    DatePicker* DTPicker1 = nullptr;
    QGroupBox* fraSchedule = nullptr;
    FlexGrid* fgDaySchedule = nullptr;
    QPushButton* cmdService = nullptr;
};
