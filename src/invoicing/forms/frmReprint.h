#pragma once

#include "invoicing/CompletedInvoice.h"
#include "platform/Form.h"

#include <QHash>
#include <QMap>

#include <array>

class FlexGrid;
class QAction;
class QDateEdit;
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

    int LineCount = 0;

    void fgReceivables_Click();
    void cmdHide_Click();
    void mnuSort_Click();
    void cmdMode_Click();
    void cmdKill_Click();
    void cmdMemo_Click();
    void cmdPrint_Click();
    void cmdReport_Click();
    void cmdExit_Click();
    void DTPicker1_Change();

    // Hidden column of the list: the file a row was read from.
    static constexpr int kFileColumn = 6;

  protected:
    void Form_Activate() override;
    void Form_QueryUnload(bool byUser) override;
    void Form_Unload() override;

  private:
    void InitReprint();
    bool LoadCompletedInvoices();
    void DeleteOldInvoices();
    QString taxHeading(int which) const;
    bool usaStyle() const;
    bool m_setting = false;
    // The invoices listed, by the file each was read from (the list's hidden column).
    QHash<QString, completedinvoice::Listed> m_listed;
    // The invoice shown in detail, as its file holds it: what a reprint prints.
    completedinvoice::Invoice m_shown;

    // The controls; from outside the form they are reached only by object name.
    QMap<int, QLabel*> Label1;
    QMap<int, QLabel*> lblInvoice;

    // List view.
    FlexGrid* fgReceivables = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QPushButton* cmdKill = nullptr;
    QPushButton* cmdReport = nullptr;
    std::array<QPushButton*, 2> cmdExit{};
    QAction* mnuSort = nullptr;
    QGroupBox* fraSort = nullptr;
    std::array<QRadioButton*, 3> optCol{};
    std::array<QRadioButton*, 2> optSort{};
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
