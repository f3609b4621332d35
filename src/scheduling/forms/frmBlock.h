#pragma once

#include "platform/Form.h"

#include <QDate>
#include <QString>

#include <array>

class FlexGrid;
class QAction;
class QCalendarWidget;
class QComboBox;
class DatePicker;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class UpDown;

// Days off: whole working days taken out of scheduling for one point of service or all of
// them (every slot holds the reason), and given back (the day schedule deleted).
class frmBlock : public Form {
    Q_OBJECT
  public:
    explicit frmBlock(App& app);

    // The options of optAction: days reserved against scheduling, or their blocks cleared.
    enum ActionOption { ReserveOption = 0, RestoreOption = 1 };

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The form's starting state (also Cancel's whole work).
    void InitForm();
    // The request for every point of service in turn, or for one.
    void FindAllTeams();
    // False when a day could not be changed: the request stops there.
    bool FindTeam(const QString& pointOfService);

    // What the user does.
    void Calender_DateClick();
    void cmdAccept_Click();
    void cmdSearch_Click();
    void DTStart_Click();
    void DTEnd_Click();
    void optAction_Click(int index);
    void txtTimeReq_Click();
    void mnuBlocked_Click();

    // Settings, each read in one place.
    int workWeek() const;
    int pointsOfService() const;

    void LoadDaySchedule(const QDate& date, int pointOfService);
    void UnscheduleAppointments(const QDate& date, int pointOfService);
    void resetSearchRange();
    void setCount(int count);
    // The calendar click's rules applied to a date: a past date becomes the first schedule date,
    // any other the next working day, and a later year's folders are made.
    QDate settledDate(const QDate& date);

    QDate m_startDate;
    // The first day of the running request, settled. A request steps through dates, not through
    // the calendar, whose range ends 700 days ahead: days past its end are changed like any other.
    QDate m_firstDay;
    int m_dayCounter = 0;

    // The controls; from outside the form they are reached only by object name.
    QCalendarWidget* Calender = nullptr;
    QListWidget* lstAssignto = nullptr;
    std::array<QRadioButton*, RestoreOption + 1> optAction{};
    QComboBox* lstReason = nullptr;
    UpDown* sldTimeReq = nullptr;
    QLineEdit* txtTimeReq = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;
    QGroupBox* fraSchedule = nullptr;
    FlexGrid* fgDaySchedule = nullptr;
    QGroupBox* fraBlockedDays = nullptr;
    DatePicker* DTStart = nullptr;
    DatePicker* DTEnd = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdClearGrid = nullptr;
    QPushButton* cmdHideGrid = nullptr;
    FlexGrid* fgBlocked = nullptr;
    QGroupBox* fraInstructions = nullptr;
    QAction* mnuBlocked = nullptr;
};
