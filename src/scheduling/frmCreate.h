/*
 * Declares the create-appointment form: its public assignment list, plus the catalogue lists and
 * boxes that are filled from outside it.
 */
#pragma once

#include "platform/Form.h"
class QComboBox;
class QListWidget;

class frmCreate : public Form {
    Q_OBJECT
public:
    explicit frmCreate(App& app);

    QListWidget* lstAssignments = nullptr;
    // Catalogue lists, filled by the catalogue form.
    QListWidget* lstServices = nullptr;
    QComboBox* cboServicesCost = nullptr;
    QComboBox* cboTime = nullptr;
    QListWidget* lstCategories = nullptr;
    QComboBox* cboItems = nullptr;
    QComboBox* cboItemPrices = nullptr;
};
