/*
 * Shows a document's summary on a property page and copies edits back on request. OnInitDialog
 * builds the controls and fills them from the summary; ApplyChanges later compares the two edits
 * with it and stores them. The page does not own the summary, which must stay alive as long as the
 * page uses it.
 */
#include "platform/ui/VUISummaryStatsPg.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/common/files/VCFFSummaryInfo.h"

VUISummaryStatsPg::VUISummaryStatsPg(VCFFSummaryInfo* summary) : CPropertyPage(IDD), m_pSummary(summary)
{
    // Without this flag the sheet would not use pszTitle.
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Summary");
}

BOOL VUISummaryStatsPg::OnInitDialog()
{
    auto* form = new QFormLayout(this);
    m_pTitle = new QLineEdit(this);
    m_pTitle->setObjectName(QString::number(IDC_TITLE));
    m_pAuthor = new QLineEdit(this);
    m_pAuthor->setObjectName(QString::number(IDC_AUTHOR));
    form->addRow(QStringLiteral("&Title:"), m_pTitle);
    form->addRow(QStringLiteral("&Author:"), m_pAuthor);
    // With no summary the page still opens, showing two empty edits and no facts.
    if (!m_pSummary)
        return TRUE;
    m_pTitle->setText(m_pSummary->GetTitle().ToQString());
    m_pAuthor->setText(m_pSummary->GetAuthor().ToQString());
    auto fact = [this, form](const QString& label, const QString& value) {
        form->addRow(label, new QLabel(value, this));
    };
    fact(QStringLiteral("Last saved by:"), m_pSummary->GetLastAuthor().ToQString());
    fact(QStringLiteral("Revision number:"), QString::number(m_pSummary->GetRevisionNumber()));
    fact(QStringLiteral("Application:"), m_pSummary->GetApplicationName().ToQString());
    fact(QStringLiteral("Pages:"), QString::number(m_pSummary->GetNumPages()));
    fact(QStringLiteral("Created:"), m_pSummary->GetCreateTime().Format().ToQString());
    fact(QStringLiteral("Last saved:"), m_pSummary->GetLastSaveTime().Format().ToQString());
    return TRUE;
}

bool VUISummaryStatsPg::ApplyChanges()
{
    // The edits exist only once OnInitDialog has run, so a page that was never shown applies
    // nothing.
    if (!m_pSummary || !m_pTitle)
        return false;
    const CString title(m_pTitle->text());
    const CString author(m_pAuthor->text());
    // The summary is touched only when something differs; one changed field is enough to store
    // both.
    if (title == m_pSummary->GetTitle() && author == m_pSummary->GetAuthor())
        return false;
    m_pSummary->SetTitle(title);
    m_pSummary->SetAuthor(author);
    return true;
}
