/*
 * Declares the wizard that carries the state its two pages share. The document and layout come in
 * through the constructor or SetContext, and the first page reads them through the getters. That
 * page writes its totals into the public members, from which the second page fills its labels.
 */
#pragma once

#include <memory>

#include "commands/text/IWordCountWizard.h"
#include "platform/mfc/CObject.h"
#include "platform/ui/CPropertySheet.h"

class WordCountWizardResults;
class WordCountWizardType;

// "Word Count Wizard": the first page chooses what to count and where, the
// second shows the counts.
class WordCountWizard : public CPropertySheet, public CObject, public IWordCountWizard
{
    Q_OBJECT
    DECLARE_DYNCREATE(WordCountWizard)

public:
    enum : UINT
    {
        IDS_CAPTION = 6870,
    };

    WordCountWizard();
    WordCountWizard(DornelDoc* document, Story::CLayout* layout, const CString& caption, QWidget* parent = nullptr,
                    int firstPage = 0);
    ~WordCountWizard() override;

    void SetContext(DornelDoc* document, Story::CLayout* layout) override;
    int Run(QWidget* parent) override;
    INT_PTR DoModal() override;

    DornelDoc* GetDocument() const { return m_pDocument; }
    // Null when there is no current story to count; the first page then starts on all stories and
    // disables the other choice.
    Story::CLayout* GetLayout() const { return m_pLayout; }
    WordCountWizardType* GetTypePage() const { return m_pType.get(); }
    WordCountWizardResults* GetResultsPage() const { return m_pResults.get(); }

    // The counts, set by the first page's Next.
    int m_nWords = 0;
    int m_nCharacters = 0;
    int m_nCharactersWithoutSpaces = 0;
    int m_nParagraphs = 0;
    // Tells the results page which of its two word labels to show.
    bool m_bSpecificWord = false;

private:
    DornelDoc* m_pDocument = nullptr;
    Story::CLayout* m_pLayout = nullptr;
    // Empty until the first DoModal. The pages keep a plain pointer back to this wizard, so they
    // must not outlive it.
    std::unique_ptr<WordCountWizardType> m_pType;
    std::unique_ptr<WordCountWizardResults> m_pResults;
};
