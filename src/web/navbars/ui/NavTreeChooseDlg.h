/*
 * Declares a modal chooser whose caller runs it and, after OK, reads the picked asset from
 * GetChosen.
 */
#pragma once

#include <QString>

#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class NavTreeDocAsset;
class QListWidget;

// "Choose Navigation Tree": one of the document's trees, to copy from.
class NavTreeChooseDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20641,
        IDC_LIST = 25425,
    };

    explicit NavTreeChooseDlg(DornelDoc* document, QWidget* parent = nullptr);
    ~NavTreeChooseDlg() override;

    // Null until OnOK has accepted a selected row.
    NavTreeDocAsset* GetChosen() const { return m_pChosen.get(); }
    QListWidget* GetList() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    DornelDoc* m_pDocument;
    QListWidget* m_pList = nullptr;
    // Runs parallel to the rows of m_pList: same order, one entry for each row.
    std::vector<Kernel::CPtr<NavTreeDocAsset>> m_Assets;
    Kernel::CPtr<NavTreeDocAsset> m_pChosen;
};
