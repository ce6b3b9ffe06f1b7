/*
 * Wraps the modal thesaurus dialog behind the interface the commands use. Setup stores the input,
 * Run builds and shows the dialog, and the getters then read the results from it.
 */
#include "text/ui/ThesaurusCommandDlg.h"

#include "platform/ui/CView.h"
#include "text/ui/ThesaurusDlg.h"

IMPLEMENT_DYNCREATE(ThesaurusCommandDlg, CObject)

ThesaurusCommandDlg::ThesaurusCommandDlg() = default;

ThesaurusCommandDlg::~ThesaurusCommandDlg() = default;

void ThesaurusCommandDlg::Setup(const Thesaurus* thesaurus, const CString& selectedText)
{
    m_pThesaurus = thesaurus;
    m_strText = selectedText;
}

bool ThesaurusCommandDlg::Run(CView* parent)
{
    // The dialog stays alive after it closes, because the getters read from it.
    m_pDialog = std::make_unique<ThesaurusDlg>(m_strText, m_pThesaurus, parent ? parent->GetWidget() : nullptr);
    return m_pDialog->DoModal() == IDOK;
}

CString ThesaurusCommandDlg::GetReplacement() const
{
    // Before the first Run there is no dialog, and the getters give empty, zero or false.
    return m_pDialog ? m_pDialog->GetReplacement() : CString();
}

int ThesaurusCommandDlg::GetWordOffset() const
{
    return m_pDialog ? m_pDialog->GetWordOffset() : 0;
}

int ThesaurusCommandDlg::GetWordLength() const
{
    return m_pDialog ? m_pDialog->GetWordLength() : 0;
}

bool ThesaurusCommandDlg::IsWordPresent() const
{
    return m_pDialog && m_pDialog->IsWordPresent();
}
