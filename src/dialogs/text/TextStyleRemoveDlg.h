#pragma once

#include <memory>
#include <vector>

#include "commands/text/ITextStyleRemoveDlg.h"
#include "platform/mfc/CObject.h"
#include "platform/ui/services/VCResourceDialog.h"

class CCheckListBox;
class UsedStylesVisitor;

namespace Story {
class CStyleSheet;
}

// "Remove Text Styles": the styles the sheet lets go, ticked as the user
// chooses them; the preselected style comes ticked with the styles based
// on it, and "Select &Unused" ticks exactly what no text or default text
// uses.
class TextStyleRemoveDlg : public VCResourceDialog, public CObject, public ITextStyleRemoveDlg
{
    Q_OBJECT
    DECLARE_DYNCREATE(TextStyleRemoveDlg)

public:
    enum : UINT
    {
        IDD = 20482,
        IDC_LIST = 25241,
        IDC_SELECT_ALL = 26624,
        IDC_SELECT_UNUSED = 26623,
    };

    TextStyleRemoveDlg();
    TextStyleRemoveDlg(DornelDoc* document, QWidget* parent, const CString& preselected);
    ~TextStyleRemoveDlg() override;

    void SetContext(DornelDoc* document, const CString& preselected) override;
    bool Run(QWidget* parent) override;
    const std::vector<CString>& GetChosenNames() const override { return m_chosen; }
    bool IsUsed(const CString& name) const override;
    std::vector<std::pair<CString, CString>> RemoveChosen(CmdTransaction& transaction,
                                                          Story::CSelection* target) override;

    const std::vector<CString>& GetUsedNames() const;
    CCheckListBox* GetList() const { return m_pList; }
    void SelectAll();
    void SelectUnused();

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    Story::CStyleSheet* GetStyleSheet() const;
    void CollectUsedNames();

    DornelDoc* m_pDocument = nullptr;
    CString m_strPreselected;
    std::unique_ptr<UsedStylesVisitor> m_pUsed;
    std::vector<CString> m_chosen;
    CCheckListBox* m_pList = nullptr;
};
