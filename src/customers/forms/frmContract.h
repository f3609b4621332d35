#pragma once

#include "customers/CustomerRecord.h"
#include "customers/RtfDocument.h"
#include "platform/Form.h"

#include <array>
#include <optional>

class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

// The contract form: fills the contract template with the chosen customer's data, the
// service, its price and the terms, and saves the customer's contract as a rich-text
// document for a word processor.
class frmContract : public Form {
    Q_OBJECT
  public:
    explicit frmContract(App& app);

    // The document the body shows; it, not the view, is what is saved.
    const std::optional<RtfDocument>& body() const { return m_body; }

  private:
    void LoadServicesList();
    // The activation steps: the date, the blocks and the cleared service boxes.
    void RefreshForm();

    void cmdGeneric_Click();
    void cmdAddServicetoBody_Click();
    void Command2_Click();
    void cmdMenu_Click();
    void mnuServices_Click();
    void mnuManual_Click();
    void Calendar1_Click(const QDate& date);
    void txtPrice_LostFocus();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void buildControls();
    // The customer the customer form handed on, as stored, and the address style in force.
    struct Customer {
        CustomerRecord record;
        bool usaStyle = true;
    };
    Customer customer() const;
    // The business's own data: name, address lines 1 and 2, city, state, postal code.
    std::array<QString, 6> business() const;
    // The contract file of the customer, or nothing (and the refusal shown) when the stored
    // account number cannot name a file.
    std::optional<QString> contractFile();
    void showBody();

    std::optional<RtfDocument> m_body;

    // The controls; from outside the form they are reached only by object name.
    QMenuBar* menuBar = nullptr;
    QMenu* mnuShow = nullptr;
    QAction* mnuServices = nullptr;
    QAction* mnuManual = nullptr;

    QGroupBox* fraStart = nullptr;
    QPlainTextEdit* txtCustomerInfo = nullptr;
    QLabel* lblCustomerName = nullptr;
    QLabel* lblCustomerTel = nullptr;
    QPlainTextEdit* txtContractor = nullptr;
    QGroupBox* fraServices = nullptr;
    QComboBox* cboServices = nullptr;
    QComboBox* cboPrices = nullptr;
    QGroupBox* fraManual = nullptr;
    QLineEdit* txtService = nullptr;
    QLineEdit* txtPrice = nullptr;
    QListWidget* lstFrequency = nullptr;
    QCalendarWidget* Calendar1 = nullptr;
    QComboBox* cboDuration = nullptr;
    QCheckBox* ckRenew = nullptr;
    QPushButton* cmdGeneric = nullptr;
    QPushButton* cmdAddServicetoBody = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdMenu = nullptr;
    QTextEdit* txtBody = nullptr;
    QLabel* lblInstructions = nullptr;
};
