#pragma once

#include "platform/Form.h"
class FlexGrid;
class QCheckBox;
class QListWidget;

class frmWorkOrders : public Form {
    Q_OBJECT
public:
    explicit frmWorkOrders(App& app);

    QListWidget* lstAssignments = nullptr;
    // The catalogue services that can be added, filled by the catalogue form.
    FlexGrid* fgAddServices = nullptr;
    // A work order carries the return-parts instructions when ticked (set by the settings form).
    QCheckBox* ckInstructions = nullptr;

  private:
    bool m_printReturnParts = true;
};
