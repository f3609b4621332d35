#pragma once

#include "core/Money.h"
#include "platform/Form.h"

#include <QDate>

#include <array>

class FlexGrid;
class QComboBox;
class DatePicker;
class QLabel;
class QPushButton;

// Associate sales report: the sales journal's records of a date range, for every point of
// service or one of them, with their totals; prints them and deletes the range.
class frmSales : public Form {
    Q_OBJECT
  public:
    explicit frmSales(App& app);

    // The pickers of DTPicker1, by index.
    enum Picker { StartPicker = 0, EndPicker = 1 };
    // The quick ranges of cmdIncome, by index.
    enum QuickRange { LastMonthButton = 0, MonthToDateButton = 1, YearToDateButton = 2, EternityButton = 3 };
    // The buttons of cmdSales, by index.
    enum SalesButton { MenuButton = 0, LoadGridButton = 1, DeleteRecordsButton = 2, PrintReportButton = 3 };
    // The totals of lblTotal, by index.
    enum Total { SubTotal = 0, DiscountTotal = 1, TaxTotal = 2, RevenueTotal = 3 };
    // The labels of Label1, by index.
    enum Caption {
        StartCaption = 0,
        EndCaption = 1,
        SubTotalCaption = 2,
        DiscountCaption = 3,
        TaxCaption = 4,
        RevenueCaption = 5,
        AssociateCaption = 6,
        DeleteNote = 7,
    };

  protected:
    void Form_Activate() override;
    void Form_Deactivate() override;

  private:
    void cmdIncome_Click(int index);
    void cmdSales_Click(int index);
    // The user's change of a picker (and the quick ranges' way of taking a date).
    void DTPicker1_Change(int index);
    void LoadSalesGrid();
    void PrintSalesReport();
    void initialise();
    void CheckRange();
    void DeleteRange();
    void setPicker(int index, const QDate& date); // runs no handler: the user's date alone does
    bool associateSales() const;

    QDate m_start, m_end;
    Money SumSubtotal, SumTax, SumDiscount, SumTotal;

    // The controls; from outside the form they are reached only by object name.
    std::array<DatePicker*, EndPicker + 1> DTPicker1{};
    std::array<QPushButton*, EternityButton + 1> cmdIncome{};
    QComboBox* cboAssociates = nullptr;
    FlexGrid* fgSales = nullptr;
    std::array<QLabel*, RevenueTotal + 1> lblTotal{};
    std::array<QLabel*, DeleteNote + 1> Label1{};
    std::array<QPushButton*, PrintReportButton + 1> cmdSales{};
};
