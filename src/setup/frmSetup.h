#pragma once

#include "core/BusinessData.h"
#include "core/PrintSettings.h"
#include "core/ProgramSettings.h"
#include "core/TaxSettings.h"
#include "platform/Form.h"

#include <QString>

#include <array>

class PictureBox;
struct PhoneFound;
class TypingLimit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class UpDown;

// The settings form: the editor of the settings. It stays loaded for the whole run, shows the
// settings read when the data folder was opened and hands every change to them at once; the
// other forms read the settings, never this form.
class frmSetup : public Form {
    Q_OBJECT
  public:
    explicit frmSetup(App& app);

    // The phone page shows what the modem probe and the phone files found (start-up).
    void ShowPhone(const PhoneFound& found);

    // Picks the page and the Options page's tab to show. The form's activation shows Business
    // Info again whatever was picked; the Options tab stays.
    void selectPages(int page, int optionsPage);

    // Pages of tabInfo, of SSTab2 (Options) and of SSTab1 (Operations).
    enum InfoPage {
        BusinessPage = 0,
        HelpPage = 1,
        OptionsPage = 2,
        LogoPage = 3,
        PointsOfServicePage = 4,
        OperationsPage = 5,
    };
    enum OptionsTab { WorkOrdersTab = 0, InvoiceOptionsTab = 1, WorkDaySchedulingTab = 2 };
    enum OperationsTab { PrintingTab = 0, TaxationTab = 1, PhoneTab = 2, AssistanceTab = 3 };
    // The pictures of Image1 that step a tab control to its next page; 4 and 5 do nothing.
    enum StepPicture { StepInfoPicture = 0, StepOptionsPicture = 1, StepOperationsPicture = 3 };
    // The two logos of Image1 on the points-of-service page, which only decorate it.
    enum LogoPicture { FirstLogoPicture = 4, SecondLogoPicture = 5 };
    // The options of optBusinessType.
    enum BusinessType { ShopRepairOption = 0, AssociateSalesOption = 1 };
    // The buttons of cmdGraduatedTax, of cmdLogo, of cmdChange and of cmdReturn, by index.
    enum GraduatedTaxButton { ShowGraduatedButton = 0, SaveGraduatedButton = 1, ClearGraduatedButton = 2 };
    // The boxes of txtGradulated: the most the first rate applies to, and the surcharge beyond it.
    enum GraduatedBox { GraduatedLimitBox = 0, GraduatedSurchargeBox = 1 };
    enum LogoButton { FindLogoButton = 0, StoreLogoButton = 1, ClearLogoButton = 2, PrintSampleButton = 5 };
    enum ChangeButton { BorderColorButton = 0, TextColorButton = 1, FontButton = 2, ServiceAreaButton = 3 };
    enum ReturnButton { SaveInstructionsButton = 0, ReloadInstructionsButton = 1 };
    // The element of Label3 that holds the tip for a shop.
    enum { ShopTipLabel = 10 };
    // The element of Label2 that shows the business name beside the logo.
    enum { LogoNameLabel = 2 };

    // The document colours (0x00BBGGRR) shown by the two swatches.
    qint32 BorderColor() const { return m_borderColor; }
    qint32 TextColor() const { return m_textColor; }

  private:
    // The entry of the points of service last picked in the list, which Change replaces.
    int AssignmentIndex = 0;

    void setBorderColor(qint32 color);
    void setTextColor(qint32 color);
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The picture file chosen in this run ("Find"; the settings' found logo file), empty when none.
    const QString& foundLogoFile() const;

    // Shows the program settings.
    void LoadSettings();
    void SaveAssociates();

    // Business data and address style.
    void LoadBusiness();
    void ShowBusiness();
    void InitAddressStyle();
    void cmdAddress_Click();
    void Image4_Click();
    void Image5_Click();
    // Taxes.
    void InitTaxLists();
    void LoadTaxSettings();
    void cmdGraduatedTax_Click(int index);
    // Printing, logo, return-parts text.
    void LoadPrintColors();
    void ShowLogo();
    void LoadReturnPartsInstructions();
    void SaveReturnPartsInstructions();
    void cmdChange_Click(int index);
    void cmdLogo_Click(int index);
    void UpDown1_UpClick();
    void UpDown1_DownClick();
    void UpDown2_UpClick();
    void UpDown2_DownClick();
    void cmdReturn_Click(int index);

    // Form events.
    void cmdQuit_Click();
    void Image1_Click(int index);
    void optBusinessType_Click(int index);
    void tabInfo_Click(int previousTab);
    void cmdOops_Click();
    void cboAssignments_Click(int index);
    void cmdSave_Click();
    void cmdDelete_Click();

    void buildBusinessPage();
    void buildHelpPage();
    void buildOptionsPage();
    QTabWidget* addSubTabs(QWidget* page, const QString& name, int picture);
    void buildLogoPage();
    void buildPointsOfServicePage();
    void buildOperationsPage();
    QWidget* buildPrintingPanel();
    QWidget* buildTaxationPanel();
    QGroupBox* buildGraduatedTaxLevels(QWidget* taxation);
    QWidget* buildPhoneAndModemPanel();
    QWidget* buildAssistancePanel();
    void selectWorkWeek(int code);
    void applyLogoSize(double width, double height);
    void refreshServiceAreas();
    bool refuseBadGraduatedAmount(int box);
    bool checkBeforeSave();
    ProgramSettings ShownProgram() const;
    void PublishProgram();
    void PublishFlag(int ProgramSettings::*flag, const QCheckBox* box);
    TaxSettings ShownTaxes() const;
    PrintColors ShownPrintColors() const;
    BusinessData ShownBusiness() const;
    void PublishTaxes();
    void PublishPrintColors();
    void PublishBusiness();
    void FollowShownSettings();

    bool m_loading = false; // the pages are being filled from the settings model
    qint32 m_borderColor = 0;
    qint32 m_textColor = 0;
    std::array<TypingLimit*, 9> m_limits{}; // characters the business boxes take (0: no limit)
    int m_lastTab = 0;

    // The controls; from outside the form they are reached only by object name.
    // tabInfo pages: 0 Business Info, 1 Setup Help, 2 Options, 3 Logo, 4 Points of Service, 5 Operations
    QTabWidget* tabInfo = nullptr;
    QTabWidget* SSTab2 = nullptr; // 0 Work Orders, 1 Invoice Options, 2 Work DayScheduling
    QTabWidget* SSTab1 = nullptr; // 0 Printing, 1 Taxation, 2 Phone and Modem, 3 Assistance
    std::array<PictureBox*, SecondLogoPicture + 1> Image1{}; // StepPicture, LogoPicture
    QPushButton* cmdQuit = nullptr;

    // Business Info.
    std::array<QLineEdit*, 9> txtBusiness{};
    std::array<QLabel*, 9> lblAddress{};
    QLabel* lblPostal = nullptr;
    QPushButton* cmdAddress = nullptr;
    PictureBox* Image4 = nullptr;
    PictureBox* Image5 = nullptr;
    std::array<QRadioButton*, 2> optBusinessType{};

    // Options: work orders.
    QGroupBox* fraWorkOrders = nullptr;
    QLabel* lblNoBusinessOptions = nullptr;
    QCheckBox* ckEstimate = nullptr;
    QCheckBox* ckTerms = nullptr;
    QCheckBox* ckReturnParts = nullptr;
    QPlainTextEdit* txtReturnParts = nullptr;
    std::array<QPushButton*, 2> cmdReturn{};
    // Options: invoices.
    QGroupBox* fraInvoiceOptions = nullptr;
    QCheckBox* ckShipping = nullptr;
    QCheckBox* ckMisc = nullptr;
    QCheckBox* ckManualInvoiceNo = nullptr;
    // Options: work week.
    QGroupBox* fraWDOptions = nullptr;
    QRadioButton* optMF = nullptr;
    QRadioButton* optMS = nullptr;
    QRadioButton* optSF = nullptr;
    QRadioButton* optSS = nullptr;

    // Logo.
    PictureBox* Image2 = nullptr; // the picture as loaded
    PictureBox* Image3 = nullptr; // the picture at its print size
    std::array<QLabel*, LogoNameLabel + 1> Label2{};
    UpDown* UpDown1 = nullptr;             // height
    UpDown* UpDown2 = nullptr;             // width
    std::array<QPushButton*, 6> cmdLogo{}; // 0 Find, 1 Store, 2 Clear, 5 Print Sample Document

    // Points of Service.
    QComboBox* cboAssignments = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdOops = nullptr;
    std::array<QLabel*, ShopTipLabel + 1> Label3{};

    // Operations: printing.
    QLineEdit* txtBorders = nullptr;
    QLineEdit* txtData = nullptr;
    std::array<QPushButton*, 4> cmdChange{}; // 0 border colour, 1 text colour, 2 font, 3 point of service
    QLabel* lblFont = nullptr;
    QCheckBox* ckColor = nullptr;
    QComboBox* cboCopies = nullptr;
    QRadioButton* optPlain = nullptr;
    QRadioButton* optReturn = nullptr;
    // Operations: taxation.
    QComboBox* cboTaxHeading1 = nullptr;
    QComboBox* cboRate1 = nullptr;
    QCheckBox* ckApply1stTax = nullptr;
    QComboBox* cboTaxHeading2 = nullptr;
    QComboBox* cboRate2 = nullptr;
    QCheckBox* ckApply2ndTax = nullptr;
    QCheckBox* ckServices = nullptr;
    QCheckBox* ckSalesItems = nullptr;
    QCheckBox* ckLabor = nullptr;
    QCheckBox* ckCustom = nullptr; // on no page; stays ticked
    QCheckBox* ckApplyGraduated = nullptr;
    std::array<QPushButton*, 3> cmdGraduatedTax{};
    QGroupBox* fraGraduated = nullptr;
    std::array<QLineEdit*, GraduatedSurchargeBox + 1> txtGradulated{};
    // Operations: phone and modem.
    QCheckBox* ckPhone = nullptr;
    QLineEdit* txtModemPort = nullptr;
    QCheckBox* ckCallerID = nullptr;
    QLabel* lblCallid = nullptr;
    // Operations: assistance.
    QGroupBox* fraAlarms = nullptr;
    QCheckBox* ckPrompts = nullptr;
    QCheckBox* ckAlarms = nullptr;
};
