/*
 * Builds and runs the two-page word count as a modal wizard. The pages are made on the first
 * DoModal and kept for later runs, so the document and layout must be set before that: the first
 * page's constructor already reads the layout.
 */
#include "dialogs/text/WordCountWizard.h"

#include "dialogs/text/WordCountWizardResults.h"
#include "dialogs/text/WordCountWizardType.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNCREATE(WordCountWizard, CObject)

WordCountWizard::WordCountWizard() : CPropertySheet(UINT(IDS_CAPTION), nullptr, 0)
{
    setObjectName(QStringLiteral("WordCountWizard"));
}

WordCountWizard::WordCountWizard(DornelDoc* document, Story::CLayout* layout, const CString& caption,
                                 QWidget* parent, int firstPage)
    : CPropertySheet(caption, parent, firstPage), m_pDocument(document), m_pLayout(layout)
{
    setObjectName(QStringLiteral("WordCountWizard"));
}

// The page members are destroyed before the sheet base class, so the sheet has to let go of them
// first.
WordCountWizard::~WordCountWizard()
{
    if (m_pType)
        RemovePage(m_pType.get());
    if (m_pResults)
        RemovePage(m_pResults.get());
}

void WordCountWizard::SetContext(DornelDoc* document, Story::CLayout* layout)
{
    m_pDocument = document;
    m_pLayout = layout;
}

int WordCountWizard::Run(QWidget* parent)
{
    // setParent without flags would turn the dialog into an embedded child; passing Qt::Dialog
    // keeps it a window of its own.
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    return int(DoModal());
}

INT_PTR WordCountWizard::DoModal()
{
    if (!m_pType) {
        m_pType = std::make_unique<WordCountWizardType>(this);
        m_pResults = std::make_unique<WordCountWizardResults>(this);
        AddPage(m_pType.get());
        AddPage(m_pResults.get());
    }
    SetWizardMode();
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~DWORD(PSH_HASHELP);
    return CPropertySheet::DoModal();
}
