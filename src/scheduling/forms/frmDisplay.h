#pragma once

#include "platform/Form.h"

#include <QString>

#include <array>

class DatePicker;
class FlexGrid;
class QLabel;
class QListWidget;
class QPushButton;
class UpDown;

// The day schedules of four points of service side by side for one date, read only.
class frmDisplay : public Form {
    Q_OBJECT
  public:
    explicit frmDisplay(App& app);

    // The labels of lblTeam that are no column heading: 1 to 4 head the day schedules.
    enum TeamLabel { RangeLabel = 0, DateLabel = 6 };

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What the user does.
    void lstTeams_Click();
    void DTPicker1_Change();

    // Settings, each read in one place.
    bool showPrompts() const;
    int pointsOfService() const;
    int workWeek() const;

    void cmdMenu_Click();
    // One day forward (up) or back.
    void UpDown1_Change(bool up);
    void LoadTeamRanges();
    void ShowRange();
    void clearEvents();
    void setDate(const QDate& date);
    // Shows the name of the point of service above grid i, cut to its column where it is wider.
    void showTeamName(int i);

    int m_rangeEnd = 0;
    // The whole names of the points of service shown above the grids, 1 to 4.
    std::array<QString, 5> m_teamNames{};
    // Set when the first load found no points of service and went back to the menu.
    bool m_leftAtLoad = false;

    // The controls; from outside the form they are reached only by object name.
    DatePicker* DTPicker1 = nullptr;
    UpDown* UpDown1 = nullptr;
    QListWidget* lstTeams = nullptr;
    std::array<QLabel*, DateLabel + 1> lblTeam{}; // RangeLabel, 1 to 4 and DateLabel
    std::array<FlexGrid*, 5> fgHours{};           // 1 to 4
    QPushButton* cmdMenu = nullptr;
};
