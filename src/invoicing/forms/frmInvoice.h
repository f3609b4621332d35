#pragma once

#include "catalogue/Catalogue.h"
#include "core/Money.h"
#include "invoicing/InvoiceDocument.h"
#include "invoicing/InvoicePosting.h"
#include "invoicing/InvoiceTotals.h"
#include "platform/Form.h"
#include "scheduling/AppointmentFiles.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

class DatePicker;
class FlexGrid;
class Settings;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class UpDown;
namespace printing {
class Printout;
}

// Turns the appointment handed over in "/FileToPrint.txt" into an invoice: its customer, its
// lines, the invoice number, the totals and taxes, the terms and a pre-payment. Every
// activation starts a fresh invoice from the handed-over appointment.
class frmInvoice : public Form {
    Q_OBJECT
  public:
    explicit frmInvoice(App& app);

    // The lines an invoice holds at most: grid rows 1 to 100.
    static constexpr int kMaxLines = InvoiceDocument::kMaxLines;

    // The invoice being edited: what the form shows, prints and posts.
    InvoiceDocument& document() { return m_invoice; }
    const InvoiceDocument& document() const { return m_invoice; }

    // The number of lines, as the document holds it.
    int LineCount() const { return m_invoice.lineCount(); }
    // The appointment the invoice is made from, as read at activation; empty (no key) when
    // none was handed over. Clearing the invoice leaves it: the posting rewrites it as
    // "Invoiced" from what it holds, and the posting's end may delete its files.
    const scheduling::AppointmentRecord& appointment() const { return m_appointment; }

    // The buttons of cmdInvoice, by index.
    enum InvoiceButton {
        ContinueButton = 0,
        MenuButton = 1,
        ReloadNumberButton = 2,
        DiscountInstructionsButton = 3,
        ResetChargeButton = 4,
        FinalizeButton = 9,
        PrintingInstructionsButton = 10,
    };
    // The kinds of line posted: the index of each panel's cmdPost, and the kind whose taxes apply.
    enum PostKind { ServicesPost = 0, ItemsPost = 1, CustomItemsPost = 3, LaborPost = 4 };
    // The panels of fraInstructions, by index.
    enum InstructionPanel {
        SetupInstructions = 0,
        InvoiceInstructions = 1,
        TotalsInstructions = 2,
        DiscountInstructions = 5,
        ItemsInstructions = 6,
        LaborInstructions = 8,
        ServicesInstructions = 9,
        CustomItemsInstructions = 11,
    };
    // The description and price lists of the line panels (cboDescription, cboPrice), by index.
    enum LineList { ServicesList = 0, ItemsList = 1, CustomItemsList = 2 };
    // The buttons of cmdLabor, by index.
    enum LaborButton { TabulateButton = 0, PostLaborButton = 1, ClearLaborButton = 2 };
    // The labels of lblCustomer: the six sold-to lines of the creation view from 0, those of the
    // setup panel from 6, then the telephone.
    enum CustomerLabel { ViewSoldToLabel = 0, SetupSoldToLabel = 6, TelephoneLabel = 12 };
    // The element of txtShipto that holds the attention line.
    enum { AttentionLine = 6 };
    // The line of lblLaborHeading and lblLaborCharge below the three categories: the total.
    enum { LaborTotalLine = 3 };
    // The buttons of cmdPrepaid, by index.
    enum PrepaidButton { AcceptPrepaidButton = 0, CancelPrepaidButton = 1 };
    // The payment kinds of cboPrepaid, by index; cash needs no number.
    enum PaymentKind { CheckPayment = 0, CreditCardPayment = 1, CashPayment = 2 };

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The invoice number in the form YYYYNNNN: the next one loaded, or the one typed and taken.
    qint32 InvoiceCounter = 0;
    bool TaxStatus = false;

    // Menus and buttons.
    void mnuSetup_Click();
    void mnuCreate_Click();
    void mnuPrint_Click();
    void mnuItems_Click();
    void mnuServices_Click();
    void mnuCItems_Click();
    void mnuLabor_Click();
    void mnuClose_Click();
    void cmdInvoice_Click(int index);
    void cmdRedo_Click();
    void cmdExit_Click();
    void cmdCancelPrint_Click();
    void cmdItemscomplete_Click();
    void cmdPrint_Click();
    void cmdReadyPrint_Click();
    void cboPrepaid_Click(int index);
    void cmdPrepaid_Click(int index);
    // Lines from the catalogue panels (0 services, 1 inventoried items, 3 custom items) and
    // from the labor panel.
    void cmdPost_Click(int index);
    void ResetEntry(int index);
    // The description and price lists a post button of a catalogue panel reads; none for others.
    static std::optional<size_t> linesListOf(int post);
    void cboDescription_Click(int index);
    // Type-ahead: completes the typed text from the box's list.
    void cboDescription_Change(int index);
    void cboPrice_LostFocus(int index);
    void txtUnits_LostFocus();
    void lstCategories_Click(int row);
    void txtHours_LostFocus(int index);
    void cmdLabor_Click(int index);
    // Editing lines in the grid.
    void fgInvoice_Click(int col);
    void FollowCurrentLine();
    // Opens the popup for the current line, where it has a description.
    void fgInvoice_MouseUp(const QPoint& globalPos);
    void fgInvoice_KeyPress(QChar key);
    void fgInvoice_Enter();
    void mnuDeleteItem_Click();
    void DeleteInvoiceLine();
    void DTPicker1_CloseUp(const QDate& picked);
    void cmdResetDate_Click();
    void UpDown1_UpClick();
    void UpDown1_DownClick();
    // Printing and posting come later: true when the invoice is finalized and would print.
    bool cmdInvoiceContinue_Click();
    // Draws one copy of the invoice; the print run ends the document.
    void PrintInvoice(printing::Printout& p);
    // What posting reads besides the invoice.
    posting::Context PostingContext() const;
    // Posts the invoice (all or nothing); false, with the failure shown, when it was not posted.
    bool PostInvoice();

    // Clearing.
    void ClearInvoice();
    void ClearInvoiceGrid();
    void ClearAddOns();
    void ClearAdditionalCharge();
    void ClearLabor();
    void ClearEntryFields();
    void ClearTotals();
    void SetPostPrintButtons(bool flag);
    void ResetInvoiceOptions();
    void RequireFinalize();
    void FillEmptyTotals();

    // Totals.
    void CalculateTotals();
    void ShowTotals();
    void ShowTaxLabels();
    void LoadLaborHeadings();

    void LoadInvoiceNumber();
    // Deletes the appointment's record, services file and sold-items file.
    void RemoveAppointmentFiles(const QString& key);

    const Settings& settings() const;
    void FillServiceLists();
    void FillItemLists();
    void FillCategoryList();
    void FillCustomLists();
    void buildControls();
    QGroupBox* buildSetupPanel();
    QGroupBox* buildLinePanels(QWidget* parent);
    QGroupBox* buildLaborPanel();
    QGroupBox* buildPrintPanel();
    void buildInstructions(QWidget* parent, class QVBoxLayout* into);
    QPushButton* makeInvoiceButton(int index, const QString& caption, QWidget* parent);

    // Activation.
    bool LoadAppointmentInvoice();
    void ForgetAppointment();
    void InitInvoiceSetup();
    void LoadTermsList();
    void SelectDefaultTerms();
    void LoadPaymentKinds();
    // Hides the panels, all but `keep`.
    void HideSubWindows(const QGroupBox* keep = nullptr);
    void ShowInstructions(int n);
    bool CheckInvoiceNumber();
    void ReturnToMenu(bool saveSettings);

    void txtInvoiceNo_LostFocus();
    void txtReference_LostFocus();
    void txtMisc_GotFocus();
    void txtMisc_LostFocus();
    void txtPrepaid_LostFocus();

    // The settings and catalogue values the invoice reads, each in one place.
    bool taxesKind(int kind) const; // kind: a PostKind
    bool applySecondTax() const;
    invoicetotals::TaxSettings taxSettings() const;
    QString taxHeading(int which) const;
    bool remittancePaper() const;
    // The labor categories the catalogue offers, as its labor boxes show them now (saved or
    // not): a heading with a readable rate.
    QList<InvoiceDocument::LaborOffer> laborOffers() const;
    void saveSettings();

    // Refuses a post at a box: a beep and the focus there.
    void refuseAt(QWidget* box);
    // Draws what the document holds: the sold-to blocks, the lines, the summary and whether
    // the invoice may print.
    void ShowInvoice();
    void EnablePostButtons();
    // "The Invoice is full", with a beep.
    void InvoiceFull();
    // The volume price of the entry picked in price box k (a typed price has none).
    std::optional<InvoiceDocument::VolumePrice> volumeOffer(int k) const;

    InvoiceDocument m_invoice;
    scheduling::AppointmentRecord m_appointment;
    // Stops the next completion: set by Delete or Backspace in a description box.
    bool SuppressCompletion = false;
    // Volume data of the items listed under a category filter, at positions from 1.
    bool m_categoryFiltered = false;
    QList<Money> m_filteredDiscountPrice{Money()};
    QList<qint32> m_filteredDiscountQty{0};

    // The controls; from outside the form they are reached only by object name.

    // Menus.
    QMenuBar* menuBar = nullptr;
    QMenu* mmuWindow = nullptr;
    QAction* mnuSetup = nullptr;
    QAction* mnuCreate = nullptr;
    QAction* mnuPrint = nullptr;
    QMenu* mnuToggle = nullptr;
    QAction* mnuItems = nullptr;
    QAction* mnuServices = nullptr;
    QAction* mnuCItems = nullptr;
    QAction* mnuLabor = nullptr;
    QAction* mnuClose = nullptr;
    QMenu* mnupopup = nullptr;
    QAction* mnuDeleteItem = nullptr;

    // The creation view.
    FlexGrid* fgInvoice = nullptr;
    std::array<QLabel*, TelephoneLabel + 1> lblCustomer{};
    QLabel* lblAcct = nullptr;
    QLabel* lblAcctNo = nullptr;
    DatePicker* DTPicker1 = nullptr;
    QPushButton* cmdResetDate = nullptr;
    UpDown* UpDown1 = nullptr;
    QPushButton* cmdRedo = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;

    // The setup panel.
    QGroupBox* fraSetup = nullptr;
    std::array<QLineEdit*, AttentionLine + 1> txtShipto{};
    QLineEdit* txtReference = nullptr;
    QLineEdit* txtInvoiceNo = nullptr;
    QLabel* lblInvoiceNo = nullptr;
    QCheckBox* ckExempt = nullptr;
    QCheckBox* ck2ndTax = nullptr;
    QCheckBox* ckApplyVolumeDiscount = nullptr;
    QCheckBox* ckPrepaid = nullptr;
    QComboBox* cboAssignments = nullptr;
    QLineEdit* txtAppointment = nullptr;
    std::array<QPushButton*, PrintingInstructionsButton + 1> cmdInvoice{};

    // The line panels. Catalogue lists, filled from the catalogue model: 0 services,
    // 1 inventoried items, 2 custom items (descriptions sorted, each carrying the position of
    // its price).
    QGroupBox* fraServices = nullptr;
    QGroupBox* fraItems = nullptr;
    QGroupBox* fraCItems = nullptr;
    std::array<QComboBox*, CustomItemsList + 1> cboDescription{};
    std::array<QComboBox*, CustomItemsList + 1> cboPrice{};
    QListWidget* lstCategories = nullptr;
    QLineEdit* txtUnits = nullptr;
    QLineEdit* txtCUnits = nullptr;
    std::array<QPushButton*, CustomItemsPost + 1> cmdPost{};
    QPushButton* cmdItemscomplete = nullptr;
    QLabel* lblVolumeNote = nullptr; // Label4(42)

    // The labor panel.
    QGroupBox* fraLabor = nullptr;
    std::array<QLabel*, LaborTotalLine + 1> lblLaborHeading{};
    std::array<QLineEdit*, LaborTotalLine> txtHours{};
    std::array<QLabel*, LaborTotalLine + 1> lblLaborCharge{};
    std::array<QPushButton*, ClearLaborButton + 1> cmdLabor{};

    // The print-setup panel.
    QGroupBox* fraPrintReady = nullptr;
    QGroupBox* fraTotals = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLineEdit* txtTax = nullptr;
    QLineEdit* txtTax2 = nullptr;
    QLineEdit* txtMisc = nullptr;
    QLineEdit* txtGrandTotal = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblTax1 = nullptr; // Label1(2): the first tax heading
    QLabel* lblTax2 = nullptr; // Label1(0): the second tax heading or "Tax Surcharge"
    QLabel* lblGrandTotal = nullptr;
    QPushButton* cmdInvoiceContinue = nullptr;
    QComboBox* cboTerms = nullptr;
    QPushButton* cmdReadyPrint = nullptr;
    QPushButton* cmdCancelPrint = nullptr;
    QLabel* lblPerfedEdge = nullptr; // Label2(6)
    // The small picture of the printed page, whose place the pre-payment takes.
    QWidget* m_pagePicture = nullptr;
    QGroupBox* fraPrePaid = nullptr;
    QComboBox* cboPrepaid = nullptr;
    QLineEdit* txtPrepaid = nullptr;
    QLabel* lblPrepaidHint = nullptr; // Label2(88)
    std::array<QPushButton*, CancelPrepaidButton + 1> cmdPrepaid{};

    // Instruction panels 0, 1, 2, 5, 6, 8, 9 and 11.
    std::array<QGroupBox*, CustomItemsInstructions + 1> fraInstructions{};
};
