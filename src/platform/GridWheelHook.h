#pragma once

#include <QPointer>
#include <QWidget>

class FlexGrid;

// One grid at a time scrolls by pages with the mouse wheel: the one its form hooked last.
// The application owns the one hook (App::wheelHook()); forms hook and unhook their grids
// through Form::HookGridWheel and Form::UnhookGridWheel.
class GridWheelHook {
  public:
    GridWheelHook() = default;
    GridWheelHook(const GridWheelHook&) = delete;
    GridWheelHook& operator=(const GridWheelHook&) = delete;
    ~GridWheelHook() { unhook(); }

    // The grid pages from now on, in place of the one hooked before.
    void hook(QWidget* form, FlexGrid* grid);
    void unhook();
    // The grid that pages, while its form is there; none otherwise.
    FlexGrid* grid() const;

  private:
    QPointer<QWidget> m_form;
    QPointer<FlexGrid> m_grid;
};
