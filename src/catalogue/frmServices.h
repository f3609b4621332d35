#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueRecords.h"
#include "platform/Form.h"

#include <QVariant>

#include <array>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// The catalogue: services, inventoried sales items, custom items and labor rates. Its grids
// are the working copy of the catalogue while the program runs; SaveCatalog writes the files
// from them and reads them again, and the forms offering catalogue entries refill their lists.
class frmServices : public Form {
    Q_OBJECT
  public:
    explicit frmServices(App& app);

    // Adds an entry to a list that keeps itself sorted regardless of case, without changing
    // the text of its box.
    static void addSorted(QComboBox* box, const QString& text, const QVariant& data = {});

    // Pages of tabServices.
    enum Page { ItemsPage = 0, CustomPage = 1, ServicesPage = 2, LaborPage = 3, InstructionsPage = 4 };

    QTabWidget* tabServices = nullptr;
    FlexGrid* fgServices = nullptr;
    FlexGrid* fgItems = nullptr;
    FlexGrid* fgCustom = nullptr;
    QListWidget* lstTime = nullptr;
    QComboBox* cboCategory = nullptr;
    QCheckBox* ckClearItem = nullptr;
    std::array<QLineEdit*, 3> txtDescription{};
    std::array<QLineEdit*, 5> txtCharge{};
    QLineEdit* txtCost = nullptr;
    QLineEdit* txtOnHand = nullptr;
    QLineEdit* txtDiscountQty = nullptr;
    QLineEdit* txtReorderAmount = nullptr;
    QLineEdit* txtReorderAt = nullptr;
    QLineEdit* txtCustomDiscItems = nullptr;
    std::array<QLineEdit*, 3> txtLabor{};
    std::array<QLineEdit*, 3> txtLaborRate{};
    // Indices 0 to 25; there is no button 6.
    std::array<QPushButton*, 26> cmdServices{};
    QLabel* Image1 = nullptr;

    // False after an Add New, true after a Modify Item.
    bool Modifying = false;

    void cmdServices_Click(int index);

    void SaveCatalog();
    void LoadServices();
    void LoadAdditionalItems();
    void LoadCustomItems();
    void AddCategory(const QString& category);
    void LoadOfferingForms(bool workOrders);

    void LoadLabor();
    void SaveLabor();
    void ClearLabor();
    // The labor categories the invoice may offer, as the labor boxes show them now.
    using LaborCategory = Catalogue::LaborCategory;
    QList<LaborCategory> LaborCategories() const;

    void EnableEditor(int which);
    void DisableEditor(int which);
    // Editors named by their first price box: 0 services, 1 inventoried items, 3 custom items.
    void ClearEditor(int which);

    void FocusTab();
    void tabServices_Click();
    void Image1_Click();

    // Grid events: which = 0 services, 1 items, 2 custom items.
    void grid_GotFocus(int which);
    void grid_LostFocus(int which);
    void grid_Click(int which);

    // Entry-box events.
    void txtCharge_KeyDown(int index);
    void txtCharge_LostFocus(int index);
    void txtCost_LostFocus();
    void txtDiscountQty_LostFocus();
    void txtLaborRate_KeyDown(int index);
    void txtLaborRate_LostFocus(int index);

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_QueryUnload(bool byUser) override;

  private:
    enum class EditorMode { Locked, Adding, Modifying };

    void buildItemsPage(QWidget* page);
    void buildCustomPage(QWidget* page);
    void buildServicesPage(QWidget* page);
    void buildLaborPage(QWidget* page);
    void buildInstructionsPage(QWidget* page);
    QPushButton* makeButton(int index, const QString& caption);
    QLineEdit* makeBox(const QString& name);
    void setLocked(int index, bool locked);

    void AddNew(int editor);
    bool FullList(const FlexGrid* grid);
    void Modify(int editor);
    void SaveService();
    void SaveItem();
    void SaveCustomItem();
    bool Refuse(QWidget* box);
    void Delete(int editor);
    void Cancel(int editor);
    bool CheckLaborRates();
    void ReloadCatalog();
    void ForgetServices();
    void PublishRows();
    void PublishLabor();
    void ForgetItems();
    void ForgetCustomItems();
    FlexGrid* grid(int editor) const;
    bool anyModifying() const;
    void TakeFocusBack(QWidget* box);

    template <class F> F* other();

    std::array<EditorMode, 3> m_mode{EditorMode::Locked, EditorMode::Locked, EditorMode::Locked};
    // The items last loaded, in record order, for the appointment form's item lists.
    QList<InventoriedItemRecord> m_items;
    QList<CustomItemRecord> m_customItems;
    bool m_takingFocusBack = false;
};
