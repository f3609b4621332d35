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
// show the entries of the catalogue model (app().data().catalogue()); its editors build an
// entry from their boxes and hand it to the model. SaveCatalog has the model write the files
// and read them again, and every list built from the catalogue follows.
class frmServices : public Form {
    Q_OBJECT
  public:
    explicit frmServices(App& app);
    ~frmServices() override;

    // Pages of tabServices.
    enum Page { ItemsPage = 0, CustomPage = 1, ServicesPage = 2, LaborPage = 3, InstructionsPage = 4 };

    // The buttons of cmdServices, by index; there is no button 6.
    enum ServicesButton {
        MenuButton = 0,
        AddServiceButton = 1,
        DeleteServiceButton = 2,
        ModifyServiceButton = 3,
        SaveServiceButton = 4,
        ClearServiceButton = 5,
        CancelServiceButton = 7,
        AddItemButton = 8,
        ModifyItemButton = 9,
        DeleteItemButton = 10,
        ClearItemButton = 11,
        GeneralLaborButton = 12,
        SaveItemButton = 13,
        CancelItemButton = 14,
        ClearLaborButton = 15,
        ReloadLaborButton = 16,
        SaveLaborButton = 17,
        AddCustomButton = 18,
        ModifyCustomButton = 19,
        DeleteCustomButton = 20,
        ClearCustomButton = 21,
        SaveCustomButton = 22,
        CancelCustomButton = 23,
        ClearPricesButton = 24,
        NoDiscountButton = 25,
    };
    // The three editors, by the grid they edit.
    enum Editor { ServiceEditor = 0, ItemEditor = 1, CustomEditor = 2 };
    // ClearEditor names an editor by the index of its first price box.
    enum ClearTarget { ClearServiceEditor = 0, ClearItemEditor = 1, ClearCustomEditor = 3 };
    // The price boxes of txtCharge, by index.
    enum ChargeBox {
        ServiceCharge = 0,
        ItemPrice = 1,
        ItemDiscountPrice = 2,
        CustomPrice = 3,
        CustomDiscountPrice = 4,
    };

  private:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_QueryUnload(bool byUser) override;

    void SaveCatalog();
    void LoadServices();
    void LoadAdditionalItems();
    void LoadCustomItems();
    void AddCategory(const QString& category);

    void LoadLabor();
    void SaveLabor();
    void ClearLabor();

    void EnableEditor(int which);
    void DisableEditor(int which);
    // The editor named by its first price box (ClearTarget).
    void ClearEditor(int which);

    void FocusTab();
    void tabServices_Click();
    void Image1_Click();

    // Grid events, by the editor of the grid.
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

    void cmdServices_Click(int index);
    void setEditorEnabled(int which, bool on);

    // False after an Add New, true after a Modify Item.
    bool Modifying = false;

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
    void PublishLabor();
    void ShowLabor();
    void FillCategories();
    // Each grid drawn from the model's entries, with no row chosen.
    void DrawServices();
    void DrawItems();
    void DrawCustomItems();
    void ForgetItems();
    void ForgetCustomItems();
    FlexGrid* grid(int editor) const;
    bool anyModifying() const;
    void TakeFocusBack(QWidget* box);

    std::array<EditorMode, 3> m_mode{EditorMode::Locked, EditorMode::Locked, EditorMode::Locked};
    bool m_takingFocusBack = false;
    // The labor boxes are being filled from the model: nothing to pass back.
    bool m_showingLabor = false;

    // The controls; from outside the form they are reached only by object name.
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
    std::array<QPushButton*, NoDiscountButton + 1> cmdServices{};
    QLabel* Image1 = nullptr;
};
