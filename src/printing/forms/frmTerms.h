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
    explicit frmTerms(App& app);

    void Command1_Click(int index);

    static QString GenericTerms();
    static QString GenericDisclaimer();

  protected:
    void Form_Load() override;

  private:
    // The custom text of the box's kind from its file into the box (a missing file leaves it),
    // and the box's text to the file.
    void LoadText(WorkOrderTerms::Kind kind, QPlainTextEdit* box);
    void SaveText(WorkOrderTerms::Kind kind);
    void ClearNotice(const QString& name);

    // The controls; from outside the form they are reached only by object name.

    // 0 generic disclaimer, 1 generic terms, 2 to 7 fixed captions.
    std::array<QLabel*, 8> Label1{};
    // 0 custom terms, 1 custom disclaimer.
    std::array<QPlainTextEdit*, 2> Text1{};
    // What was found at start-up.
    QCheckBox* ckTerms = nullptr;
    QCheckBox* ckDisclaimer = nullptr;
    std::array<QPushButton*, 9> Command1{};
};
