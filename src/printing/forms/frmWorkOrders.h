#pragma once

#include "platform/Form.h"
#include "printing/WorkOrderPrint.h"
#include "printrun/PrintRun.h"
#include "scheduling/AppointmentFiles.h"

#include <QDate>

#include <array>
#include <functional>
#include <optional>

class DatePicker;
class FlexGrid;
class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// Work orders: lists the appointments of a date, a point of service or both, shows an
// overview of every appointment on file, loads the ticked appointments, adds catalogue
// services to the one loaded last, hands it to the invoice form and purges appointments
// scheduled before today.
class frmWorkOrders : public Form {
    Q_OBJECT
  public:
    // The buttons of cmdWorkOrders, by index.
    enum WorkOrderButton {
        MenuButton = 0,
        LoadAppointmentsButton = 1,
        PrintDocumentsButton = 2,
        SaveButton = 3,
        CompletedButton = 4,
        LoadButton = 5,
        AddServicesButton = 6,
        HandOverButton = 7,
        PurgeButton = 8,
        PrepareButton = 9,
        StartOverButton = 10,
        ExitPartsButton = 11,
        ViewPartsButton = 12,
        ExitPrintButton = 13,
        ExitOverviewButton = 14,
    };
    // The search options of optFindBy, by index.
    enum FindBy { ByDate = 0, ByPointOfService = 1, ByDateAndPointOfService = 2 };
    // optTerms and optDisclaimer: the program's own text or the user's.
    enum TermsChoice { Generic = 0, Custom = 1 };
    // The labels of Label1 there are, by index.
    enum Label {
        PointOfServiceLabel = 0,
        FoundLabel = 1,
        TickLabel = 2,
        AddServicesLabel = 3,
        ServicesLabel = 4,
        PrintWithLabel = 8,
        OldPartsLabel = 9,
        OverviewLabel = 12,
    };
    // The pointers of imgSave: beside the save button, below the appointments found.
    enum Pointer { SavePointer = 0, ListPointer = 1 };

    // Selects the custom disclaimer (the terms form does when one is on file).
    void SelectCustomDisclaimer();
    explicit frmWorkOrders(App& app);

    // The appointment record read last: lines 1 to 6 as its header was read, lines 7 to 15
    // as its details were (the listing sets the account number and customer name from each
    // file it reads). Its key names the appointment the services grid shows, the one that
    // added services, the hand-over and the work order's own services go to; the sample work
    // order prints its customer's name and address.
    const scheduling::AppointmentRecord& appointment() const { return m_appointment; }

    // A sample work order with today's date, "12345678" and "WO # 12345", the address and
    // services the form holds and its options as they stand; asks nothing.
    void PrintSample();

    // Slots to "h:mm".
    static QString BuildTime(int slotCount);

  protected:
    void Form_Activate() override;
    void Form_Deactivate() override;

  private:
    // The overview has been built since the form was last activated.
    bool GridLoaded = false;
    // The next listing lists every appointment (during a purge).
    bool Purge = false;

    // Lists the appointments the search finds (every one during a purge), and fills the overview
    // once after each activation.
    void LoadWorkorders();

    // The printed documents. The work orders: one per ticked entry, each from its own files
    // (the appointment loaded last with the services grid as it stands), after one printer
    // dialog. The pick list and the summary: the current entry's appointment.
    void PrintWorkorders();
    void PrintPicklist();
    void PrintSummaryReport();

    // The user's actions.
    void cmdWorkOrders_Click(int index);
    void optFindBy_Click(int index);
    void fgOverview_Click(int row);
    void lstWorkorders_Click();
    void mnuOverview_Click();
    void mnuInstructions_Click();

    void ResetScreen();
    void FillAddServices();
    void buildControls();
    // Each panel of the form, built by its own routine.
    void buildMenus();
    void buildButtons();
    QLabel* makeLabel(int index, const QString& text, QWidget* parent);
    QVBoxLayout* buildCommandColumn();
    QGroupBox* buildFindBy();
    QGroupBox* buildDate();
    QGroupBox* buildAssignmentList();
    QGroupBox* buildOverview();
    QGroupBox* buildInstructions();
    QVBoxLayout* buildServices();
    QGroupBox* buildAddServices();
    QGroupBox* buildPicklist();
    QGroupBox* buildTerms();
    QGroupBox* buildTermsandDis();
    void setTabOrderAsLaidOut();
    void resetScreen(bool keepSearch);
    void DisableWorkOrderButtons();
    int searchOption() const;
    int selectedAssignment() const;
    QList<int> tickedEntries() const;
    void addWorkorder(const QString& key);
    QStringList overviewRow(const scheduling::AppointmentRecord& rec) const;
    void LoadAppointments();
    void Load();
    void LoadSelectedWorkorders();
    int FindOverviewRow(const QString& key) const;
    // The appointment key an entry of lstWorkorders stands for.
    static QString entryKey(const QListWidgetItem* entry);
    std::optional<scheduling::AppointmentRecord> ReadAppointmentHeader(const QString& key);
    void ReadAppointmentDetails(const scheduling::AppointmentRecord& rec);
    void LoadServices(const QString& key);
    void LoadSoldItems(const QString& key);
    // Adds the service of the add-services grid's current row.
    void AddSelectedService();
    void SaveAddedServices();
    void PurgeExpiredAppointments();
    void PurgeAppointments();
    void HandOver();
    void emptyItemsAdded();
    // A row of the services grid, or of the added services: the texts it shows and prints, and
    // its slot count (none on the empty row of a grid without services).
    struct ServiceRow {
        QString description, time, price;
        std::optional<int> slotCount;
    };
    // The services grid as it stands after it is emptied: one empty row.
    void clearServices();
    void showServices();
    void showItemsAdded();

    // Settings and shared lists, each read in one place.
    int workWeek() const;
    bool showPrompts() const;
    bool associateSales() const;
    bool returnPartsTicked() const;
    QString pointOfServiceName(int number) const;
    bool colorPrinting() const;
    QString returnPartsText() const;
    printing::PrintOptions printOptions() const;
    printing::WorkOrderOptions workOrderOptions() const;

    // The documents' data.
    QList<std::array<QString, 3>> servicesOnForm() const;
    printing::WorkOrderData appointmentData(const QString& key) const;
    printing::WorkOrderData currentEntryData() const;
    // One document as one job named `job`; the printer dialog was shown by the caller.
    printing::PrintResult printJob(const QString& document, const QString& job,
                                   const std::function<void(printing::Printout&)>& draw);
    // A work order's job: "Work Order " and its number.
    static QString workOrderJob(const QString& number);
    // "Was it printed correctly?" and, on No, "reprint?": true to print it again.
    bool askReprint(const QString& printed, const QString& printedTitle, const QString& reprint,
                    const QString& reprintTitle);

    QButtonGroup* m_termsGroup = nullptr;
    scheduling::AppointmentRecord m_appointment;
    bool ServicesAdded = false;
    // What the overview's rows 1 to n show: the record of each appointment file listed.
    QList<scheduling::AppointmentRecord> m_overview;
    // What the add-services grid's rows 1 to n offer: the catalogue's services.
    QList<ServiceRow> m_offered;
    // The services the grid shows: those of the appointment loaded last, then those added.
    QList<ServiceRow> m_services{ServiceRow{}};
    // The services added since the load and not yet saved.
    QList<ServiceRow> m_added;
    bool m_printReturnParts = true;

    // The controls; from outside the form they are reached only by object name.
    QMenuBar* menuBar = nullptr;
    QAction* mnuOverview = nullptr;
    QAction* mnuInstructions = nullptr;

    QGroupBox* fraFindby = nullptr;
    std::array<QRadioButton*, ByDateAndPointOfService + 1> optFindBy{};
    QGroupBox* fraDate = nullptr;
    DatePicker* DTPicker1 = nullptr;
    QGroupBox* fraAssignmentList = nullptr;
    QListWidget* lstAssignments = nullptr;
    // Appointment keys with a tick box each.
    QListWidget* lstWorkorders = nullptr;
    std::array<QLabel*, OverviewLabel + 1> Label1{};
    QGroupBox* fraOverview = nullptr;
    FlexGrid* fgOverview = nullptr;
    FlexGrid* fgServices = nullptr;
    QGroupBox* fraPicklist = nullptr;
    FlexGrid* fgPicklist = nullptr;
    QGroupBox* fraAddServices = nullptr;
    // The catalogue services that can be added, filled from the catalogue model.
    FlexGrid* fgAddServices = nullptr;
    // Services added since the load and not yet saved: no heading row; description, charge, slots.
    FlexGrid* fgItemsAdded = nullptr;
    QGroupBox* fraTerms = nullptr;
    // A work order carries the return-parts instructions when ticked (follows the settings model).
    QCheckBox* ckInstructions = nullptr;
    QGroupBox* fraTermsandDis = nullptr;
    // The four options are one group.
    std::array<QRadioButton*, Custom + 1> optTerms{};
    std::array<QRadioButton*, Custom + 1> optDisclaimer{};
    QCheckBox* ckPick = nullptr;
    QCheckBox* ckCompletion = nullptr;
    QCheckBox* ckPrintInvoice = nullptr;
    QGroupBox* fraInstructions = nullptr;
    std::array<QLabel*, ListPointer + 1> imgSave{};
    std::array<QPushButton*, ExitOverviewButton + 1> cmdWorkOrders{};
};
