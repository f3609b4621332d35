#pragma once

#include "platform/Form.h"
#include "state/WorkOrderTerms.h"

#include <array>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The terms and the disclaimer printed on work orders: the program's generic texts and the
// custom texts the user writes and keeps in "/CustomTerms.txt" and "/CustomDisclaimer.txt".
class frmTerms : public Form {
    Q_OBJECT
  public:
    // The buttons of Command1, by index.
    enum TermsButton {
        MenuButton = 0,
        SaveTermsButton = 1,
        SaveDisclaimerButton = 2,
        ClearTermsButton = 3,
        ClearDisclaimerButton = 4,
        LoadTermsButton = 5,
        LoadDisclaimerButton = 6,
        DeleteTermsButton = 7,
        DeleteDisclaimerButton = 8,
    };
    // The boxes of Text1: the custom terms and the custom disclaimer.
    enum TextBox { TermsBox = 0, DisclaimerBox = 1 };
    // The labels of Label1: the generic texts, then the fixed captions.
    enum Label {
        GenericDisclaimerLabel = 0,
        GenericTermsLabel = 1,
        GenericTermsCaption = 2,
        GenericDisclaimerCaption = 3,
        CustomDisclaimerCaption = 4,
        CustomTermsCaption = 5,
        IntroCaption = 6,
        NoteCaption = 7,
    };

    explicit frmTerms(App& app);

    static QString GenericTerms();
    static QString GenericDisclaimer();

  protected:
    void Form_Load() override;

  private:
    void Command1_Click(int index);
    // The custom text of the box's kind from its file into the box (a missing file leaves it),
    // and the box's text to the file.
    void LoadText(WorkOrderTerms::Kind kind, QPlainTextEdit* box);
    void SaveText(WorkOrderTerms::Kind kind);
    void ClearNotice(const QString& name);

    // The controls; from outside the form they are reached only by object name.

    std::array<QLabel*, NoteCaption + 1> Label1{};
    std::array<QPlainTextEdit*, DisclaimerBox + 1> Text1{};
    // What was found at start-up.
    QCheckBox* ckTerms = nullptr;
    QCheckBox* ckDisclaimer = nullptr;
    std::array<QPushButton*, DeleteDisclaimerButton + 1> Command1{};
};
