#pragma once

#include "platform/Form.h"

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

    // 0 generic disclaimer, 1 generic terms, 2 to 7 fixed captions.
    std::array<QLabel*, 8> Label1{};
    // 0 custom terms, 1 custom disclaimer.
    std::array<QPlainTextEdit*, 2> Text1{};
    // What was found at start-up.
    QCheckBox* ckTerms = nullptr;
    QCheckBox* ckDisclaimer = nullptr;
    std::array<QPushButton*, 9> Command1{};

    void Command1_Click(int index);

    static const QString kTermsFile;
    static const QString kDisclaimerFile;
    static QString GenericTerms();
    static QString GenericDisclaimer();

  protected:
    void Form_Load() override;

  private:
    void LoadText(const QString& name, QPlainTextEdit* box);
    void SaveText(const QString& name, QPlainTextEdit* box);
    void ClearNotice(const QString& name);
};
