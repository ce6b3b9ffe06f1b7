#pragma once

#include <memory>

#include "platform/ui/CPropertyPage.h"

class DornelDoc;
class HyperlinkTree;
class LinkImageTreeView;
class QLabel;
class QPushButton;

// The legacy bar sheet's "Customize" page: the custom link tree of a bar
// of the "Custom" type, edited in place; for any other type a note says
// where to choose it.
class NavBarCustomDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20771,
        IDC_TREE = 31184,
        IDC_ADD = 31333,
        IDC_DELETE = 31334,
        IDC_EDIT = 31335,
        IDC_UP = 31336,
        IDC_DOWN = 31337,
        IDC_CHILD = 31338,
        IDC_PARENT = 31339,
        IDC_RESET = 31341,
        IDC_NOTE = 27849,
    };

    explicit NavBarCustomDlg(DornelDoc* document);
    ~NavBarCustomDlg() override;

    // Before the page opens: a copy of the bar's tree (none gives the
    // site's) and whether the type is "Custom".
    void Load(const HyperlinkTree* tree, bool custom);
    void SetCustom(bool custom);
    // The kept tree: the bar's at first, the view's after OK.
    const HyperlinkTree* GetTree() const { return m_pTree.get(); }

    LinkImageTreeView* GetView() const { return m_pView; }
    QPushButton* GetButton(UINT id) const;
    QLabel* GetNote() const { return m_pNote; }

    void UpdateButtons();
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ShowByType();

    DornelDoc* m_pDocument;
    std::unique_ptr<HyperlinkTree> m_pTree;
    bool m_bCustom = false;
    LinkImageTreeView* m_pView = nullptr;
    QLabel* m_pNote = nullptr;
};
