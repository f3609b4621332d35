#pragma once

#include "invoicing/CompletedInvoice.h"
#include "platform/Form.h"

#include <QHash>
#include <QMap>

#include <array>

class FlexGrid;
class QAction;
class DatePicker;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Completed invoices: the list of posted invoices, one shown in detail, reprinted or printed
// as a report, and the deletion of those before a date. Unloaded at every return to the menu.
class frmReprint : public Form {
    Q_OBJECT
  public:
    explicit frmReprint(App& app);

    // Hidden column of the list: the file a row was read from.
    static constexpr int kFileColumn = 6;

    // The labels of Label1 that show the invoice's fields and the captions the form sets, by index.
    enum DetailLabel {
        TaxCaption = 1,
        ReferenceLabel = 9,
        AccountNumberLabel = 17,
        CreationDateLabel = 19,
        AttentionCaption = 20,
        SecondTaxCaption = 22,
        InvoiceNumberLabel = 27,
        ShipViaLabel = 32,
        ShipDateLabel = 33,
    };
    // The amounts of lblInvoice, by index.
    enum TotalLabel {
        SubTotalAmount = 0,
        TaxAmount = 1,
        GrandTotalAmount = 2,
        ShippingAmount = 4,
        HandlingAmount = 5,
        DiscountAmount = 6,
        SecondTaxAmount = 9,
    };
    // The lines of an address block (lblBillTo, lblShipTo) that the address style changes.
    enum AddressLine { StateLine = 4, ZipLine = 5 };
    // The options of optCol and optSort, by index.
    enum SortColumnOption { ByNumberOption = 0, ByDateOption = 1, ByNameOption = 2 };
    enum SortOrderOption { AscendingOption = 0, DescendingOption = 1 };
    // The two Menu buttons of cmdExit.
    enum ExitButton { ListMenuButton = 0, DetailMenuButton = 1 };

  protected:
    void Form_Activate() override;
    void Form_QueryUnload(bool byUser) override;
    void Form_Unload() override;

  private:
    // One invoice listed: the texts its row shows and the day its date text reads (invalid for a
    // file that is not whole, which is never deleted by date).
    struct ListedInvoice {
        completedinvoice::Listed texts;
        QDate date;
    };

    // Shows the invoice of the list's row.
    void fgReceivables_Click(int row);
    void cmdHide_Click();
    void mnuSort_Click();
    void cmdMode_Click();
    void cmdKill_Click();
    void cmdMemo_Click();
    void cmdPrint_Click();
    void cmdReport_Click();
    void cmdExit_Click();
    void DTPicker1_Change();

    void InitReprint();
    bool LoadCompletedInvoices();
    void DeleteOldInvoices();
    QString taxHeading(int which) const;
    bool usaStyle() const;

    int LineCount = 0;
    // The invoices listed, by the file each was read from (the list's hidden column).
    QHash<QString, ListedInvoice> m_listed;
    // The invoice shown in detail, as its file holds it: what a reprint prints.
    completedinvoice::Invoice m_shown;

    // The controls; from outside the form they are reached only by object name.
    QMap<int, QLabel*> Label1;
    QMap<int, QLabel*> lblInvoice;

    // List view.
    // The list view's captions above the grid and its controls below it: the details cover them.
    QWidget* m_listHeading = nullptr;
    QWidget* m_listControls = nullptr;
    // The sort options were open when the details covered them.
    bool m_sortWasOpen = false;
    // The captions, the grid and the controls of the list view, which the details cover.
    std::array<QWidget*, 3> listView() const;
    FlexGrid* fgReceivables = nullptr;
    DatePicker* DTPicker1 = nullptr;
    QPushButton* cmdKill = nullptr;
    QPushButton* cmdReport = nullptr;
    std::array<QPushButton*, DetailMenuButton + 1> cmdExit{};
    QAction* mnuSort = nullptr;
    QGroupBox* fraSort = nullptr;
    std::array<QRadioButton*, ByNameOption + 1> optCol{};
    std::array<QRadioButton*, DescendingOption + 1> optSort{};
    QPushButton* cmdMode = nullptr;
    // Detail view.
    QGroupBox* fraInvoice = nullptr;

    std::array<QLabel*, 6> lblBillTo{};
    std::array<QLabel*, 6> lblShipTo{};
    QLineEdit* txtAttn = nullptr;
    FlexGrid* fgItems = nullptr;

    QPlainTextEdit* txtMemo = nullptr;
    QPushButton* cmdMemo = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdHide = nullptr;
};
