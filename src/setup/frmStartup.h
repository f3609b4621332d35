#pragma once

#include "platform/Form.h"

#include <array>

class PictureBox;
class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

// The main menu: thirteen routines, the Files menu and the order-forms menu.
class frmStartup : public Form {
    Q_OBJECT
  public:
    explicit frmStartup(App& app);

    // The element of Image1: the logo that opens the settings.
    enum { SetupPicture = 1 };

  private:
    // Opens routine `index`: records it as the menu mode, hides the menu, shows its form.
    void optMainMenuSub_DblClick(int index);
    void cmdGoto_Click();
    void Image1_Click(int index);
    void mnuCreate_Click();
    void mnuExit_Click();
    void mnuAddress_Click();
    void mnuPPaper_Click();
    void mnuPPPaper_Click();
    void mnuLabels_Click();
    void mnuProposalSets_Click();
    void mnuChecks_Click();

    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void orderPage(int order);

    bool m_movingByArrow = false; // an arrow key is being passed on to the routine's button

    // The controls; from outside the form they are reached only by object name.
    std::array<QRadioButton*, 13> optMainMenuSub{};
    QPushButton* cmdGoto = nullptr;
    std::array<PictureBox*, SetupPicture + 1> Image1{};
    QMenuBar* menuBar = nullptr;
    QMenu* mnuFiles = nullptr;
    QAction* mnuCreate = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuOrder = nullptr;
    QMenu* mnuBusinessForms = nullptr;
    QAction* mnuChecks = nullptr;
    QAction* mnuSlips = nullptr;
    QAction* mnuPPaper = nullptr;
    QAction* mnuPPPaper = nullptr;
    QAction* mnuProposalSets = nullptr;
    QAction* mnuAddress = nullptr;
    QAction* mnuLabels = nullptr;
};
