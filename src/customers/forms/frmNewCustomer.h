#pragma once

#include "customers/ContractCycle.h"
#include "customers/CustomerEntry.h"
#include "platform/Form.h"

#include <array>

class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPoint;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class CustomerFiles;
class DataChange;

// The customer form: finds, creates, edits and deletes customers, and hands the chosen one
// to the contract or appointment form. A customer is saved whenever the user leaves it.
class frmNewCustomer : public Form {
    Q_OBJECT
  public:
    explicit frmNewCustomer(App& app);
    ~frmNewCustomer() override;

    // The buttons of Command1, by index.
    enum FindButton {
        SearchCriteriaButton = 0,
        FindInNameListButton = 1,
        AccountListButton = 2,
        LocateInNameListButton = 3,
    };
    // The buttons of cmdCustomer, by index.
    enum CustomerButton { MenuButton = 0, StartRoutineButton = 1, CancelAddNewButton = 13 };
    // The buttons of cmdSaveAux, by index; 4 to 6 sit on the larger data screen.
    enum AuxButton {
        SaveHeadingsButton = 0,
        CloseAuxButton = 2,
        ReloadAuxButton = 3,
        HideBigButton = 4,
        ClearBigButton = 5,
        ReloadBigButton = 6,
        NextAccountButton = 7,
        PreviousAccountButton = 8,
    };
    // The element of Image1 that dials the customer.
    enum { DialPicture = 1 };

  private:
    // The record shown (a new customer's is one past the last) and the records in the file.
    qint64 CurrentRecord = 1;
    qint64 RecordCount = 0;
    // Contract record of the current customer, or the values of a new one.
    ContractInfoRecord ContractRec;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The address style in force (true for the USA style); set by the settings form.
    bool USAStyle = true;

    bool SaveOK = false;

    // Record routines.
    void BuildContractInfo(qint64 count);
    void BuildCycleInfo(qint64 count);
    void ResetContractCycleRecords();
    void LoadContractRecord();
    void LoadCycleRecord();
    void SaveContractRecord(DataChange& change);
    void SaveCycleRecord(DataChange& change);
    void LoadAccountList();
    void SetAccountType(const QString& type);
    void LoadCustomer();
    void SaveCustomer();
    void NewCustomer(const QString& telephone);
    void SearchCustomers(int option, const QString& criteria, bool listAll, qint64& found);
    void ShowCompleteList();
    void LoadAuxHeadings();
    void LoadAuxData();
    void SaveAuxData();
    void ClearAuxBoxes();
    void ShowAuxForRecord();
    void ClearCustomerFields();
    void ClearForNewCustomer();
    void AddCityToList(const QString& city);
    // A new customer opened by Add New and not yet left.
    bool newCustomerPending() const;

    // What the user does.
    void cmdNav_Click(int index);
    void Command1_Click(int index);
    void cmdCustomer_Click(int index);
    void cmdNew_Click();
    void cmdAcctType_Click();
    void mnuDelete_Click();
    void mnuPrint_Click();
    void mnuAux_Click();
    void mnuSelect_Click();
    void optSearch_Click(int index);
    void cmdStartSearch_Click();
    void cmdClearSearch_Click();
    void cmdHideSearch_Click();
    void cmdRetry_Click();
    void fgCustomersFound_PopUp(const QPoint& globalPos);
    QPoint ChosenCellPoint(int row, int column) const;
    void cmdSaveAux_Click(int index);
    void txtAux_DblClick(int index);
    void txtHeading_DblClick(int index);
    void ShowHeadingWhole(int index);
    void lblClear_Click(int index);
    // Item 1, the dial picture: calls the stored customer's telephone or cell.
    void Image1_Click(int index);
    void txtCustomer_GotFocus(int index);
    void txtCustomer_LostFocus(int index);
    void cboAccounts_Change();
    void cboAccounts_KeyDown(int key);
    void cboAccounts_Click(int index);
    void cboAccounts_LostFocus();

    // Cycle record of the current customer, or the values of a new one.
    CycleInfoRecord CycleRec;

    void buildControls();
    // Each panel of the form, built by its own routine.
    void buildMenus();
    QGridLayout* buildCustomerBoxes();
    QGroupBox* buildUSAddress();
    QGroupBox* buildIntAddress();
    QVBoxLayout* buildNavigation();
    QGroupBox* buildSearch();
    QGroupBox* buildCustomersFound();
    QGroupBox* buildAux();
    QGroupBox* buildBig();
    CustomerEntry entry() const;
    void showEntry(const CustomerEntry& e);
    void setNavigationEnabled(bool on);
    void setCustomerMenus(bool on);
    void CancelAddNew();
    void fillAccountList(const QStringList& names, const QList<qint64>& records);
    QString ShowAccountHeading() const;
    void ShowAccountName();
    // The larger data screen's caption for data box `index`.
    QString EditingCaption(int index) const;
    void setBoxVisible(int item, bool visible);
    // Runs a user action; a failure of the file system is shown and ends the action.
    template <class Fn> void guarded(Fn fn);

    CustomerFiles* m_files = nullptr;
    std::array<QLabel*, 12> m_boxLabel{};
    QLabel* m_titleLabel = nullptr;
    // The six headings and data boxes, whose place the big editor takes.
    QWidget* m_auxBoxes = nullptr;
    // The data screen's place in the column of panels, which it leaves to the search and what
    // it found while they show.
    QWidget* m_auxPlace = nullptr;
    bool m_skipTypeAhead = false;
    bool m_fillingAccounts = false;
    int m_bigBox = 0;
    // The record number whose own contract and cycle records ContractRec and CycleRec hold
    // (0: the values of a new customer).
    qint64 m_contractFor = 0;

    // The controls; from outside the form they are reached only by object name.

    // Customer boxes: account number, name, address 1 and 2, -, postal code, telephone,
    // e-mail, first name, initial, last name, cell (item 4 does not exist).
    std::array<QLineEdit*, 12> txtCustomer{};
    QLabel* lbLType = nullptr;
    QPushButton* cmdAcctType = nullptr;
    QComboBox* cboTitle = nullptr;
    QGroupBox* fraUSAddress = nullptr;
    QComboBox* cboCity = nullptr;
    QComboBox* cboStates = nullptr;
    QGroupBox* fraIntAddress = nullptr;
    QLineEdit* txtAdd3 = nullptr;
    QLineEdit* txtAdd4 = nullptr;
    QComboBox* cboAssignments = nullptr;
    QComboBox* cboAccounts = nullptr;

    std::array<QPushButton*, 7> cmdNav{};
    std::array<QPushButton*, LocateInNameListButton + 1> Command1{};
    std::array<QPushButton*, CancelAddNewButton + 1> cmdCustomer{};
    QPushButton* cmdNew = nullptr;
    std::array<QLabel*, DialPicture + 1> Image1{};

    QMenuBar* menuBar = nullptr;
    QMenu* mnuCust = nullptr;
    QAction* mnuAdd = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuAux = nullptr;
    QMenu* mnupopup = nullptr;
    QAction* mnuSelect = nullptr;

    // Search and found customers.
    QGroupBox* fraSearch = nullptr;
    QLineEdit* txtSearchfor = nullptr;
    std::array<QRadioButton*, 9> optSearch{};
    QPushButton* cmdStartSearch = nullptr;
    QPushButton* cmdClearSearch = nullptr;
    QPushButton* cmdHideSearch = nullptr;
    QGroupBox* fraCustomersFound = nullptr;
    FlexGrid* fgCustomersFound = nullptr;
    QPushButton* cmdRetry = nullptr;

    // Auxiliary data screen.
    QGroupBox* fraAux = nullptr;
    std::array<QLineEdit*, 6> txtHeading{};
    std::array<QPlainTextEdit*, 6> txtAux{};
    std::array<QLabel*, 6> lblClear{};
    QLabel* lblAccount = nullptr;
    QCheckBox* ckSaveAux = nullptr;
    std::array<QPushButton*, PreviousAccountButton + 1> cmdSaveAux{};
    QGroupBox* fraBig = nullptr;
    QPlainTextEdit* txtBig = nullptr;
    QLabel* lblEditing = nullptr;
};
