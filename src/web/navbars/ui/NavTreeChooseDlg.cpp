/*
 * Lists the names of the document's navigation trees and remembers the asset behind the selected
 * one. OnInitDialog fills the list and m_Assets side by side, and OnOK uses the row number to look
 * up the choice. Assets that are not navigation trees, or hold no tree, are left out.
 */
#include "web/navbars/ui/NavTreeChooseDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "document/web/DocAssetManager.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"

NavTreeChooseDlg::NavTreeChooseDlg(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document)
{
}

NavTreeChooseDlg::~NavTreeChooseDlg() = default;

BOOL NavTreeChooseDlg::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(QStringLiteral("Choose Navigation Tree"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select a navigation tree to copy:"), this));
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    layout->addWidget(m_pList, 1);
    if (DocAssetManager* manager = DocAssetManager::Of(m_pDocument))
        for (const auto& asset : manager->GetAssets())
            if (auto* tree = dynamic_cast<NavTreeDocAsset*>(asset.get()); tree && tree->GetNavTree()) {
                // Added in step, so row n is entry n of m_Assets; sorting the list alone would
                // break the lookup in OnOK.
                m_Assets.emplace_back(tree);
                m_pList->addItem(tree->GetNavTree()->GetName().ToQString());
            }
    m_pList->setCurrentRow(0);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    layout->addWidget(buttons);
    return answer;
}

void NavTreeChooseDlg::OnOK()
{
    const int row = m_pList->currentRow();
    // The row is -1 in an empty list, and a current item can be deselected; neither reaches the
    // base OnOK.
    if (row < 0 || !m_pList->currentItem()->isSelected())
        return;
    m_pChosen = m_Assets[static_cast<size_t>(row)];
    VCResourceDialog::OnOK();
}
