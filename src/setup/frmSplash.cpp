/*
 * Shows the start-up splash window while the program loads, then sends the user to the main menu
 * or to the setup form. A 100 ms timer fills the progress bar and hides it once full, and
 * ShowProgress shows status lines below it. Each change to what is visible calls FitToContent, so
 * the window keeps the size of its content. Clicks on Continue or either logo before
 * StartupFinished are not acted on: the first one is stored in m_pressedEarly and replayed once
 * start-up is done.
 */
#include "setup/frmSplash.h"

#include "core/DataError.h"
#include "core/ProgramSettings.h"
#include "platform/App.h"
#include "platform/LayoutStore.h"
#include "platform/PictureBox.h"
#include "setup/frmSetup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QVersionNumber>

#include <utility>

frmSplash::frmSplash(App& app) : Form(app, QStringLiteral("frmSplash")) {
    setLayoutKeys({LayoutStore::kSplash, QString(), LayoutStore::kSplash});
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    Image1[HeadingLogo] = new PictureBox(this);
    Image1[HeadingLogo]->setObjectName(controlName(QStringLiteral("Image1"), HeadingLogo));
    Image1[HeadingLogo]->setToolTip(QStringLiteral("Shows the Setup Screen"));
    Image1[HeadingLogo]->setPicture(ProductLogo(96));
    top->addWidget(Image1[HeadingLogo]);
    auto* names = new QVBoxLayout;
    // Only entries 1 to 3 are created here; Form_Load later puts the program title in 2 and 3, and
    // 2 gets the enlarged bold font.
    for (int i = 1; i <= 3; ++i) {
        lblProductName[i] = new QLabel(this);
        lblProductName[i]->setObjectName(controlName(QStringLiteral("lblProductName"), i));
        names->addWidget(lblProductName[i]);
    }
    lblProductName[1]->setText(QStringLiteral("Velmarsoft's"));
    QFont big = lblProductName[2]->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    lblProductName[2]->setFont(big);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    names->addWidget(lblVersion);
    top->addLayout(names, 1);
    layout->addLayout(top);

    auto* progress = new QHBoxLayout;
    lblLoading = new QLabel(QStringLiteral("Loading........."), this);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    progress->addWidget(lblLoading);
    progress->addWidget(ProgressBar1, 1);
    layout->addLayout(progress);
    // Stays hidden until ShowProgress gets a non-empty line, so an idle splash keeps no empty row.
    lblProgress = named(new QLabel(this), QStringLiteral("lblProgress"));
    lblProgress->hide();
    layout->addWidget(lblProgress);

    const QStringList running{QStringLiteral("Velmarsoft Programs share files."),
                              QStringLiteral("Exit all other Velmarsoft Programs"),
                              QStringLiteral("before continuing....")};
    for (int i = 0; i < 3; ++i) {
        lblRunning[i] = new QLabel(running[i], this);
        lblRunning[i]->setObjectName(controlName(QStringLiteral("lblRunning"), i));
        lblRunning[i]->setAlignment(Qt::AlignCenter);
        layout->addWidget(lblRunning[i]);
    }

    cmdContinue[0] = new QPushButton(QStringLiteral("Continue"), this);
    cmdContinue[0]->setObjectName(controlName(QStringLiteral("cmdContinue"), 0));
    cmdContinue[0]->setToolTip(QStringLiteral("Starts the Program"));
    layout->addWidget(cmdContinue[0], 0, Qt::AlignHCenter);

    fraWelcome = new QGroupBox(this);
    fraWelcome->setObjectName(QStringLiteral("fraWelcome"));
    auto* welcome = new QGridLayout(fraWelcome);
    const QStringList lines{
        QStringLiteral("The Setup Screen will be displayed when you click our LOGO."),
        QStringLiteral("It has a series of File Folders where information the program requires is stored."),
        QStringLiteral("Enter the information for each Folder."),
        QStringLiteral("When you're completed, click on the Menu Button. That's it!"),
        QStringLiteral("The program will start.(Unless you forgot something)"),
        QStringLiteral("You may return to the Setup Screen at any time and make changes by Selecting Files | "
                       "Create/Modify from the Main Menu Screen."),
        QStringLiteral("If you see this screen after initial Setup, one of your files is missing."),
        QStringLiteral("An unsuccessful attempt was made to restore it from the Backup Folder. You need to "
                       "recreate it."),
    };
    for (int i = 0; i < lines.size(); ++i) {
        auto* label = new QLabel(lines[i], fraWelcome);
        label->setWordWrap(true);
        welcome->addWidget(label, i, 0, 1, 2);
    }
    welcome->addWidget(new QLabel(QStringLiteral("LOGO >"), fraWelcome), int(lines.size()), 0,
                       Qt::AlignRight | Qt::AlignVCenter);
    Image1[WelcomeLogo] = new PictureBox(fraWelcome);
    Image1[WelcomeLogo]->setObjectName(controlName(QStringLiteral("Image1"), WelcomeLogo));
    Image1[WelcomeLogo]->setToolTip(QStringLiteral("Yes me, I'm the LOGO"));
    Image1[WelcomeLogo]->setPicture(ProductLogo(48));
    welcome->addWidget(Image1[WelcomeLogo], int(lines.size()), 1);
    // Revealed only when Continue finds the setup files missing, to tell a new user to click the
    // logo.
    fraWelcome->hide();
    layout->addWidget(fraWelcome);

    // Drives the progress animation from construction on; Form_Load puts the bar back to its
    // minimum, so the count starts over when the form loads.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1->start();

    // Both logos and Continue go through the click handlers, which also record a click made before
    // start-up has finished.
    connect(cmdContinue[0], &QPushButton::clicked, this, [this] { cmdContinue_Click(0); });
    connect(Image1[HeadingLogo], &PictureBox::clicked, this, [this] { Image1_Click(HeadingLogo); });
    connect(Image1[WelcomeLogo], &PictureBox::clicked, this, [this] { Image1_Click(WelcomeLogo); });
}

void frmSplash::Form_Load() {
    ProgressBar1->setValue(ProgressBar1->minimum());
    setWindowTitle(app().title() + QStringLiteral(" by VELMARSOFT"));
    fraWelcome->setTitle(QStringLiteral("Welcome to ") + app().title());
    lblProductName[2]->setText(app().title());
    lblProductName[3]->setText(app().title());
    // Only the stored position is kept: the window takes the size of what it shows.
    FitToContent();
}

// The wrapped welcome lines need a height that depends on the width, which a window's
// minimum size does not follow: the window is made as tall as its content at its width
// (wider when the screen is too short), and no smaller than that.
void frmSplash::FitToContent() {
    QLayout* content = layout();
    content->activate();
    setMinimumSize(0, 0);
    // Without a screen, a 1024 by 768 area is assumed so the widening loop still has a bound.
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // The width starts at 560 pixels at least, or wider when the content asks for it.
    int width = std::max({560, sizeHint().width(), minimumSizeHint().width()});
    int height = content->totalHeightForWidth(width);
    // Widens 40 pixels at a time, never past the screen, until the wrapped text fits the screen
    // height. For example, on a 700-pixel-high screen, a height of 760 at 560 wide makes the loop
    // try 600, 640 and so on.
    while (height > screen.height() && width < screen.width()) {
        width = std::min(screen.width(), width + 40);
        height = content->totalHeightForWidth(width);
    }
    // A negative total height means the layout gave no height for this width, so the size hint's
    // height is used instead.
    if (height < 0) height = sizeHint().height();
    setMinimumSize(width, height);
    resize(width, height);
}

void frmSplash::Form_Activate() {
    // Only the first three parts of the configured version are shown; missing parts read as 0.
    const QVersionNumber v = QVersionNumber::fromString(app().config().version);
    lblVersion->setText(
        QStringLiteral("Version %1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion()));
}

void frmSplash::Timer1_Timer() {
    // Starting from 0, the bar reaches 50 on the fifth tick (about half a second), then jumps
    // straight to 100. That is the maximum, so the bar and its label are hidden, the timer stops
    // and the window shrinks to fit.
    ProgressBar1->setValue(ProgressBar1->value() + 10);
    if (ProgressBar1->value() == 50) {
        ProgressBar1->setValue(ProgressBar1->value() + 50);
        if (ProgressBar1->value() >= ProgressBar1->maximum()) {
            ProgressBar1->hide();
            lblLoading->hide();
            Timer1->stop();
            FitToContent();
        }
    }
}

void frmSplash::ShowProgress(const QString& line) {
    lblProgress->setText(line);
    // Returns without refitting when the label's visibility already matches, for example when it
    // is hidden and the line is empty; only a change between shown and hidden resizes the window.
    if (lblProgress->isHidden() == line.isEmpty()) return;
    lblProgress->setHidden(line.isEmpty());
    FitToContent();
}

void frmSplash::StartupFinished() {
    StartupDone = true;
    // Takes the stored early click and resets it to -1, so it is replayed at most once: 0 means
    // Continue, and n above 0 means logo n - 1.
    const int pressed = std::exchange(m_pressedEarly, -1);
    if (pressed == 0)
        cmdContinue_Click(0);
    else if (pressed > 0)
        Image1_Click(pressed - 1);
}

void frmSplash::cmdContinue_Click(int) {
    if (!StartupDone) {
        // Only the first early click is kept; later clicks before start-up finishes do not replace
        // it.
        if (m_pressedEarly < 0) m_pressedEarly = 0;
        return;
    }
    bool present = false;
    // Any DataError is shown to the user, and present stays false, so the welcome text appears
    // instead of the menu.
    try {
        present = SetupFilesExist(app().store(), app().config().exeName);
    } catch (const DataError& e) {
        // A backup copy that could not be put back: the file counts as missing.
        app().ShowFileError(e);
    }
    // The splash is unloaded only when the setup files are all there; otherwise it stays open with
    // the welcome frame shown.
    if (present) {
        ReturnToMenu();
        app().unload(this);
    } else {
        fraWelcome->show();
        FitToContent();
    }
}

void frmSplash::Image1_Click(int index) {
    if (!StartupDone) {
        // The index is stored plus one so that 0 stays free to mean Continue.
        if (m_pressedEarly < 0) m_pressedEarly = index + 1;
        return;
    }
    // The welcome frame is hidden only when its own logo was clicked, before the setup form is
    // shown.
    if (index == WelcomeLogo) fraWelcome->hide();
    app().form<frmSetup>().Show();
    app().unload(this);
}
