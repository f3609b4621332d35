#pragma once

#include "core/Money.h"
#include "platform/Form.h"

#include <QDate>

#include <array>

class FlexGrid;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

// Associate sales report: the sales journal's records of a date range, for every point of
// service or one of them, with their totals; prints them and deletes the range.
class frmSales : public Form {
    Q_OBJECT
  public:
    explicit frmSales(App& app);

    void cmdIncome_Click(int index);
    void cmdSales_Click(int index);
    // The user's change of a picker (and the quick ranges' way of taking a date).
    void DTPicker1_Change(int index);
    void LoadSalesGrid();
    void PrintSalesReport();

    QDate StartDate() const { return m_start; }
    QDate EndDate() const { return m_end; }

  protected:
    void Form_Activate() override;
    void Form_Deactivate() override;

  private:
    void initialise();
    void CheckRange();
    void DeleteRange();
    void setPicker(int index, const QDate& date); // runs no handler
    bool associateSales() const;

    QDate m_start, m_end;
    bool m_setting = false;
    Money SumSubtotal, SumTax, SumDiscount, SumTotal;

    // The controls; from outside the form they are reached only by object name.
    std::array<QDateEdit*, 2> DTPicker1{};
    std::array<QPushButton*, 4> cmdIncome{};
    QComboBox* cboAssociates = nullptr;
    FlexGrid* fgSales = nullptr;
    std::array<QLabel*, 4> lblTotal{};
    std::array<QLabel*, 8> Label1{};
    std::array<QPushButton*, 4> cmdSales{};
};
