#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class QLineEdit;
class VCFFSummaryInfo;

// "Summary": a document's title and author to edit, and what it records
// of itself (revision, pages, when it was made and saved) to read.
class VUISummaryStatsPg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 51080,
        IDC_TITLE = 51081,
        IDC_AUTHOR = 51082,
    };

    explicit VUISummaryStatsPg(VCFFSummaryInfo* summary);

    // Writes the edits into the summary; true when any differed.
    bool ApplyChanges();

    QLineEdit* GetTitleEdit() const { return m_pTitle; }
    QLineEdit* GetAuthorEdit() const { return m_pAuthor; }

protected:
    BOOL OnInitDialog() override;

private:
    VCFFSummaryInfo* m_pSummary;
    QLineEdit* m_pTitle = nullptr;
    QLineEdit* m_pAuthor = nullptr;
};
