#pragma once

#include <QObject>

class QLineEdit;

// Limits what the user can type, paste (by key or through the box's menu) or drop into a box without ever
// cutting a text the program put there (a box's maximum length would cut it). A limit of 0 means none.
class TypingLimit : public QObject {
  public:
    TypingLimit(QLineEdit* box, int limit);
    void setLimit(int limit) { m_limit = limit; }
    int limit() const { return m_limit; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Inserts as much of the text as there is room for, in place of the selection.
    void insertLimited(const QString& text);

    QLineEdit* m_box;
    int m_limit;
};
