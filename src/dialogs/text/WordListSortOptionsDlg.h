/*
 * Joins the shared sort page to the interface through which a sort command shows the options and
 * then reads them back; the getters give the confirmed direction and forward the rest to the page.
 */
#pragma once

#include "dialogs/SortOptionsPage.h"
#include "platform/mfc/CObject.h"
#include "text/commands/IWordListSortOptionsDlg.h"

class QRadioButton;

// The "Options" page of the Sort sheet for a story's selected paragraphs:
// the shared options and the direction.
class WordListSortOptionsDlg : public SortOptionsPage, public CObject, public IWordListSortOptionsDlg
{
    Q_OBJECT
    DECLARE_DYNCREATE(WordListSortOptionsDlg)

public:
    enum : UINT
    {
        IDD = 20748,
        IDC_ASCENDING = 26722,
        IDC_DESCENDING = 26246,
        IDC_ORDER = 27611,
        IDS_ASCENDING = 26738,
        IDS_DESCENDING = 26739,
        // Same number as IDC_ORDER: one is a control id, the other a string id.
        IDS_ORDER_LABEL = 27611,
    };

    WordListSortOptionsDlg();

    bool RunSheet(const CString& title, CView* parent) override;
    bool IsAscending() const override { return m_nDirection == 0; }
    // The qualified name is needed: an unqualified call would find this override and recurse
    // without end.
    bool IsCaseSensitive() const override { return SortOptionsPage::IsCaseSensitive(); }
    bool IsNumbersAsText() const override { return SortOptionsPage::IsNumbersAsText(); }
    CString GetSortOrder() const override { return GetOrder(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QRadioButton* m_pAscending;
    QRadioButton* m_pDescending;
    // 0 is ascending, 1 descending.
    int m_nDirection = 0;
};
