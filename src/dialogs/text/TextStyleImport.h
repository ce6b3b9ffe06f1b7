#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CCheckListBox;

namespace Story {
class CStyleSheet;
}

// "Import Styles": the styles of another site's sheet, ticked to be
// brought over.
class TextStyleImport : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20487,
        IDC_LIST = 25241,
        IDC_SELECT_ALL = 26624,
    };

    TextStyleImport(const Story::CStyleSheet* source, QWidget* parent = nullptr);

    // After IDOK: the ticked names in list order.
    const std::vector<CString>& GetChosenNames() const { return m_chosen; }
    CCheckListBox* GetList() const { return m_pList; }
    void SelectAll();

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    const Story::CStyleSheet* m_pSource;
    std::vector<CString> m_chosen;
    CCheckListBox* m_pList = nullptr;
};
