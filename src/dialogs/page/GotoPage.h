#pragma once

#include "platform/ui/CPropertyPage.h"

class PageManager;
class QComboBox;

// The page manager's "View" page: shows the page (or master page) named
// or numbered in its box.
class GotoPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20321,
        IDC_PAGE = 25970,
    };

    explicit GotoPage(PageManager* sheet);

    void OnOK() override;

    QComboBox* GetPageCombo() const { return m_pPage; }

protected:
    BOOL OnInitDialog() override;

private:
    PageManager* m_pManager;
    QComboBox* m_pPage = nullptr;
};
