#pragma once

#include "platform/Form.h"

#include <array>

class PictureBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The first window: product name and version, a short progress bar, the warning that the
// programs of the family share files, and the way on to the main menu or the settings.
class frmSplash : public Form {
    Q_OBJECT
  public:
    explicit frmSplash(App& app);

    // The pictures of Image1: the logo beside the product name, and the one in the welcome.
    enum Logo { HeadingLogo = 0, WelcomeLogo = 1 };

    void ShowProgress(const QString& line);
    // Start-up has loaded everything: the buttons act only from then on. A press made before is
    // remembered (the first one) and carried out now.
    void StartupFinished();
    bool startupDone() const { return StartupDone; }

  private:
    void Form_Load() override;
    void Form_Activate() override;

    void Timer1_Timer();
    void cmdContinue_Click(int index);
    void Image1_Click(int index);
    // Sizes the window to what it shows.
    void FitToContent();

    bool StartupDone = false;
    // The button pressed while start-up still ran: -1 none, 0 Continue, 1 and 2 the logos 0 and 1.
    int m_pressedEarly = -1;

    // The controls; from outside the form they are reached only by object name.
    QTimer* Timer1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lblLoading = nullptr;

    std::array<QPushButton*, 1> cmdContinue{};
    std::array<PictureBox*, WelcomeLogo + 1> Image1{};
    std::array<QLabel*, 3> lblRunning{};
    std::array<QLabel*, 4> lblProductName{}; // elements 1 to 3
    QLabel* lblVersion = nullptr;
    QGroupBox* fraWelcome = nullptr;

    // The line that tells what start-up is busy with; empty hides it.
    QLabel* lblProgress = nullptr;
};
