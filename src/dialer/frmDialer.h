#pragma once

#include "customers/SpeedNumbers.h"
#include "platform/Form.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Dials a customer through the modem found at start-up, so that the user takes the call on
// the telephone behind the modem; keeps ten speed-dial entries.
class frmDialer : public Form {
    Q_OBJECT
  public:
    explicit frmDialer(App& app);

    // The one way to call someone: fills in the name and number and shows the dialer
    // modally. The calling form is not activated again when the dialer closes, so what was
    // typed there stays.
    static void Call(App& app, const QString& name, const QString& number);

    // True when the number may go to the modem: at least one digit, and only digits,
    // * # , W P T (either case), blanks and - ( ) . +
    static bool IsDialable(const QString& number);

    enum class State { Ready, Dialing, PickUp };
    State state() const { return m_state; }

    // The buttons of cmdSpeedDialer, by index; the delete and restore buttons lie on the form,
    // the others in the speed-dial frame.
    enum SpeedDialButton {
        SaveSpeedDialButton = 0,
        CancelSpeedDialButton = 1,
        DeleteSpeedDialButton = 2,
        RestoreRecipientButton = 3,
        LoadCurrentButton = 4,
    };
    // The boxes of txtDialer, by index.
    enum SpeedDialBox { NameBox = 0, NumberBox = 1 };
    // The element of Label2 that shows the modem's port.
    enum { PortLabel = 3 };

  private:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    void ResetDialer();
    void LoadSpeedNumbers();
    void SaveSpeedNumbers();
    void CancelDial();
    void cmdNewDial_Click();
    void cmdCancel_Click();
    void cmdHangup_Click();
    void ckDial1_Click();
    void cmdDialer_Click(int index);
    void cmdSpeedDialer_Click(int index);
    void cmdHelp_Click();

    // Form-level variables.
    std::array<QString, SpeedNumbers::kSlots> SpeedName;
    std::array<QString, SpeedNumbers::kSlots> SpeedNumber;
    int SelectedSlot = 0;
    QString SavedName;
    QString SavedNumber;
    bool CancelRequested = false;
    QString ModemReply;

    void showModemStatus();
    void HangUp();
    void MSComm1_ReadyRead();
    void MSComm1_Failed();
    void DialFailed(const QString& status);

    State m_state = State::Ready;

    // The controls; from outside the form they are reached only by object name.
    std::array<QPushButton*, SpeedNumbers::kSlots> cmdDialer{};
    QLabel* lblName = nullptr;
    QLabel* lblNumber = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdNewDial = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHangup = nullptr;
    QCheckBox* ckDial1 = nullptr;

    QGroupBox* fraSpeedDial = nullptr;
    std::array<QLineEdit*, 2> txtDialer{};
    std::array<QPushButton*, LoadCurrentButton + 1> cmdSpeedDialer{};
    QPushButton* cmdHelp = nullptr;
    QGroupBox* fraHelp = nullptr;
    QLineEdit* Text1 = nullptr;
    std::array<QLabel*, PortLabel + 1> Label2{};
    QLabel* Image2 = nullptr;
};
