#pragma once

#include "core/Money.h"
#include "platform/Form.h"
#include "scheduling/DaySchedule.h"
#include "scheduling/NewAppointment.h"
#include "scheduling/WorkSlipCounter.h"

#include <QDate>
#include <QHash>

#include <array>

class DatePicker;
class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// Creates one appointment for the current customer: catalogue services, a typed service,
// comments and sales items, the summary, then an unscheduled save or a booking in the day
// schedule of the chosen point of service and date and a scheduled save.
class frmCreate : public Form {
    Q_OBJECT
  public:
    explicit frmCreate(App& app);

    // The buttons of cmdService, by index.
    enum ServiceButton {
        MenuButton = 0,
        CloseWithoutSavingButton = 1,
        ScheduleButton = 2,
        ClearAddedServiceButton = 3,
        SaveUnscheduledButton = 4,
        AddToAppointmentButton = 5,
        CreateAppointmentButton = 6,
        ClearCommentsButton = 7,
        SummaryStartOverButton = 8,
        AddItemButton = 9,
        CalculateButton = 10,
        AddServiceButton = 11,
        StartOverButton = 12,
        ShowDayButton = 13,
        DifferentDateButton = 14,
        ServicesSelectedButton = 15,
    };
    // The buttons of cmdDay, by index.
    enum DayButton { DayBackButton = 0, DayForwardButton = 1, WeekBackButton = 2, WeekForwardButton = 3 };

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What the user does.
    void cmdService_Click(int index);
    void cmdDay_Click(int index);
    void DTPicker1_Change();
    void lstAssignments_Click(int row);
    void lstServices_Click();
    void lstCategories_Click(int row);
    void cboItems_Click(int index);
    void txtAdditional_GotFocus();
    void txtCost_LostFocus();
    void fgDaySchedule_Click();
    void fgServices_MouseDown();
    void fgItems_MouseDown();
    void mnuCustomer_Click();
    void mnuServices_Click();
    void mnuItems_Click();
    void mnuAddto_Click();
    void mnuInstructions_Click();

    void LoadWorkorders();
    void LoadWorkSlipCounter();
    bool TakeWorkSlipNumber();
    void LoadDaySchedule();
    void ResetForm();
    void ShowTimeRequired();

    void fitDayGridWidth(bool narrow);
    void FillServiceList();
    void FillCategoryList();
    void FillItemLists();
    // The form is built panel by panel, each by a function named after it.
    void buildControls();
    void buildMenu(QVBoxLayout* root);
    // The point of service, the catalogue's services and sales items.
    QVBoxLayout* buildChoices();
    void buildMainButtons(QGridLayout* mainButtons);
    QGroupBox* buildInstructions();
    QGroupBox* buildAccountInformation();
    QGroupBox* buildServicesSelected();
    QGroupBox* buildSelectedItems();
    QGroupBox* buildAddToAppointment();
    QGroupBox* buildAppointmentSummary();
    QGroupBox* buildDaySchedule();
    QPushButton* makeButton(int index, const QString& caption, QWidget* parent);
    void BuildTimeList();
    void UncheckServices();
    // The charge and duration texts of the service at a position of lstServices.
    QString serviceCharge(int position) const;
    QString serviceTime(int position) const;
    void AddServiceToGrid(int position);
    void AddItemToGrid();
    // The grids show the draft's services, items and summary items; `current` becomes the
    // current row (past the entries: the blank row below them).
    void showServices(int current);
    void showItems(int current);
    void showItemSummary(int current);
    void Calculate();
    void AddItem();
    void AddTypedService();
    void ClearAddedService();
    void CreateSummary();
    void ShowDay();
    void SelectDifferentDate();
    void SaveScheduled();
    void SaveUnscheduled();
    // Writes the appointment's files; false (after the message) when a write failed.
    bool SaveAppointment(bool scheduled);
    // What "Menu" does: the booking shown is dropped, then back to the main menu.
    void LeaveForMenu();
    void StartOver();
    void DiscardBooking();
    // True, after the message, when the appointment is booked and its services cannot change.
    bool refusedWhileBooked();
    void followDayCover();
    void togglePanel(QGroupBox* panel, std::initializer_list<QGroupBox*> others);
    void setAdjustedDate(const QDate& date);
    scheduling::TypedService typedService() const;

    // "<point of service> - <work-slip number>" of the appointment being created.
    QString appointmentKey() const;

    // Point-of-service number of the appointment (position in the list + 1).
    int Assignment = 0;
    // A booking has been placed in the day shown.
    bool EventScheduled = false;
    // The work-slip counter; its WorkSlipNo numbers the appointment being created.
    scheduling::WorkSlipCounter m_workSlip;
    // The appointment being created: its customer, services, items, totals and booking's start
    // slot. The grids only show it.
    scheduling::AppointmentDraft m_draft;
    // The day shown in the day grid and the key whose services file the last booking wrote.
    QDate m_dayShown;
    QString m_bookingKey;
    // The summary's controls and their focus policies while the day schedule covers them.
    QHash<QWidget*, Qt::FocusPolicy> m_coveredFocus;

    // The controls; from outside the form they are reached only by object name.
    QListWidget* lstAssignments = nullptr;
    // Catalogue lists, filled from the catalogue each time it is read.
    QListWidget* lstServices = nullptr;
    QListWidget* lstCategories = nullptr;
    QComboBox* cboItems = nullptr;
    QComboBox* cboItemPrices = nullptr;

    QMenuBar* menuBar = nullptr;
    QAction* mnuCustomer = nullptr;
    QAction* mnuServices = nullptr;
    QAction* mnuItems = nullptr;
    QAction* mnuAddto = nullptr;
    QAction* mnuInstructions = nullptr;
    QAction* mnuToggle = nullptr;

    QGroupBox* fraInstructions = nullptr;
    QLabel* lblInstructions = nullptr;
    QGroupBox* fraAccount = nullptr;
    std::array<QLabel*, 8> lblCustomer{};
    QGroupBox* fraServices = nullptr;
    FlexGrid* fgServices = nullptr;
    QGroupBox* fraItems = nullptr;
    FlexGrid* fgItems = nullptr;
    QGroupBox* fraAddTo = nullptr;
    QLineEdit* txtAdditional = nullptr;
    QLineEdit* txtCost = nullptr;
    QListWidget* lstTime = nullptr;
    QPlainTextEdit* txtComments = nullptr;
    QGroupBox* fraSummary = nullptr;
    QPlainTextEdit* txtServicesSummary = nullptr;
    FlexGrid* fgItemSummary = nullptr;
    QLabel* lblCost = nullptr;
    QLabel* lblTime = nullptr;
    DatePicker* DTPicker1 = nullptr;
    std::array<QPushButton*, WeekForwardButton + 1> cmdDay{};
    QGroupBox* fraSchedule = nullptr;
    FlexGrid* fgDaySchedule = nullptr;
    QCheckBox* ckPrintInvoice = nullptr;

    QLineEdit* txtQuantity = nullptr;
    QLabel* lblItemTotal = nullptr;
    QLabel* lblAccount = nullptr;
    std::array<QPushButton*, ServicesSelectedButton + 1> cmdService{};
    // Keys of all appointments on file.
    QListWidget* lstWorkorders = nullptr;
};
