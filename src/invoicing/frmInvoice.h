#pragma once

#include "platform/Form.h"

#include <array>
class QComboBox;
class QListWidget;

class frmInvoice : public Form {
    Q_OBJECT
public:
    explicit frmInvoice(App& app);

    QComboBox* cboAssignments = nullptr;
    // Catalogue lists, filled by the catalogue form: 0 services, 1 inventoried items,
    // 2 custom items (descriptions sorted, each carrying the position of its price).
    std::array<QComboBox*, 3> cboDescription{};
    std::array<QComboBox*, 3> cboPrice{};
    QListWidget* lstCategories = nullptr;
};
