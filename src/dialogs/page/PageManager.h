#pragma once

#include <QStringList>

#include <optional>

#include "dialogs/WebTreeComboEx.h"
#include "platform/ui/CPropertySheet.h"

class CView;
class DornelDoc;
class IDornelView;
class QComboBox;

// The page manager: a sheet of up to six pages, chosen by a flag set, that
// insert, delete, visit and set the masters of pages or, in master mode,
// of master pages. Only the active page acts on OK, in one undo step.
class PageManager : public CPropertySheet
{
    Q_OBJECT

public:
    // The flag of each page.
    enum : int
    {
        ShowInsertPage = 1,
        ShowInsertMasterPage = 2,
        ShowDeletePage = 4,
        ShowGotoPage = 8,
        ShowSetMasterPage = 16,
        // Only when the document has a design-template document.
        ShowAddPageWizard = 32,
    };
    static constexpr UINT IdsMasterCaption = 3723;
    static constexpr DWORD HelpTopic = 91;
    static constexpr UINT IdsNone = 5435;

    PageManager(int flags, CView* view, bool master, QWidget* parent = nullptr);

    INT_PTR DoModal() override;

    // Document-wide, of pages or of masters by the mode; -1 for none.
    int m_nTargetPage = -1;

    int GetFlags() const { return m_nFlags; }
    bool IsMasterMode() const { return m_bMaster; }
    CView* GetView() const { return m_pView; }
    IDornelView* GetPageView() const;
    DornelDoc* GetDocument() const;

    // The names of the pages or masters in index order, the first chosen.
    void FillPageNameCombo(QComboBox* combo, bool master) const;
    // "(none)", then the master pages' names.
    void FillMasterChoiceCombo(QComboBox* combo) const;
    // Master names, or the site's pages as its tree lists them.
    void FillPageComboEx(QComboBox* combo, bool master) const;
    // The index of the page or master with the name (any letter case); a
    // number N above 0 stands for the name of page N. -1 when none.
    int FindPageIndex(const CString& text, bool master) const;
    // One idle pass of the application, so that menus and bars follow.
    static void RunIdlePass();

protected:
    void OnHelp() override;

private:
    // The names of the pages or masters, read from the document once while
    // the sheet is open: every combo of every page shows them.
    const QStringList& Names(bool master) const;
    // Drops the names and entries read, for a document that may change.
    void ForgetNames();

    int m_nFlags;
    CView* m_pView;
    bool m_bMaster;
    mutable QStringList m_Names[2];
    mutable bool m_bNamesRead[2] = {false, false};
    // The site tree's entries, walked once for every combo that lists them.
    mutable std::optional<WebTreeComboEx::SiteEntries> m_SiteEntries;
};
