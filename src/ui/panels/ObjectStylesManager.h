#pragma once

#include <QVector>

#include "platform/common/VCCryptoID.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "ui/panels/ObjectStyleHelper.h"

class DocumentCmd;
class DornelDoc;
class ObjectStyleCell;
class QListWidget;
class QPushButton;

namespace VorelUiGdi {
class CGridCategoryCtrl;
}

// "Object Styles Manager": the main categories, the sub-categories of the
// chosen one and the styles of the chosen sub-category (the document's
// sheet merged with the application's). Categories are added, renamed and
// removed (each one step) and moved up and down; styles are moved within
// their category.
class ObjectStylesManager : public VCResourceDialog, public ObjectStyleHelper
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20298;
    enum : UINT
    {
        IDC_MAIN = 25437,
        IDC_SUB = 25439,
        IDC_GRID = 25077,
        IDC_MAIN_ADD = 25473,
        IDC_MAIN_REMOVE = 25477,
        IDC_MAIN_UP = 25475,
        IDC_MAIN_DOWN = 25474,
        IDC_MAIN_RENAME = 25478,
        IDC_SUB_ADD = 26963,
        IDC_SUB_REMOVE = 26966,
        IDC_SUB_UP = 26965,
        IDC_SUB_DOWN = 26964,
        IDC_SUB_RENAME = 26967,
        IDC_STYLE_UP = 26962,
        IDC_STYLE_DOWN = 26961,
    };

    ObjectStylesManager(DornelDoc* document, QWidget* parent = nullptr);
    ~ObjectStylesManager() override;

    // The buttons' work (sub: the sub-category list's).
    void AddCategory(bool sub);
    void RenameCategory(bool sub);
    void RemoveCategory(bool sub);
    void MoveCategory(bool sub, int step);
    void MoveStyle(int step);

    QListWidget* GetMainList() const { return m_pMain; }
    QListWidget* GetSubList() const { return m_pSub; }
    VorelUiGdi::CGridCategoryCtrl* GetGrid() const { return m_pGrid; }
    ObjectStyleCell* CellAt(int index) const;
    QPushButton* GetButton(UINT id) const;

protected:
    BOOL OnInitDialog() override;

private:
    ObStyleSheet* DocumentSheet() const;
    void FillMainList();
    void FillSubList();
    void OnMainSelected();
    void OnSubSelected();
    QListWidget* List(bool sub) const { return sub ? m_pSub : m_pMain; }
    // The ids from the top down to the list's chosen entry; empty when none.
    QVector<VCCryptoID> ChosenChain(bool sub) const;
    QVector<VCCryptoID> ChosenStylesChain() const;
    void RunStep(DocumentCmd* command);

    DornelDoc* m_pDocument;
    QListWidget* m_pMain;
    QListWidget* m_pSub;
    VorelUiGdi::CGridCategoryCtrl* m_pGrid;
    bool m_bFilling = false;
};
