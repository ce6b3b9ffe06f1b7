#pragma once

#include "platform/ui/CPropertyPage.h"

class PageManager;
class QCheckBox;
class QLineEdit;
class WebTreeComboEx;

// The page manager's "Delete" page: pages from the chosen one, or in master
// mode master pages, removed in one step.
class DeletePage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20320,
        IDC_PAGE = 25966,
        IDC_REMOVE_ANCHOR_LINKS = 26321,
        IDC_COUNT = 25967,
    };

    explicit DeletePage(PageManager* sheet);

    void OnOK() override;

    WebTreeComboEx* GetPageCombo() const { return m_pPage; }
    QCheckBox* GetAnchorBox() const { return m_pAnchors; }
    QLineEdit* GetCountEdit() const { return m_pCount; }

protected:
    BOOL OnInitDialog() override;

private:
    // The document-wide index of the chosen entry, -1 for none.
    int GetChosenIndex() const;

    PageManager* m_pManager;
    WebTreeComboEx* m_pPage = nullptr;
    QCheckBox* m_pAnchors = nullptr;
    QLineEdit* m_pCount = nullptr;
};
