#include "web/sitecheck/visitors/WebSiteErrorFixVisitor.h"

#include <QString>

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "platform/mfc/StringFormat.h"
#include "document/DornelDoc.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebOutputFile.h"
#include "web/export/commands/ModifyHtmlPageCmd.h"
#include "web/export/checks/PublishProblemFixes.h"

namespace {
constexpr UINT IdsSetPageFileName = 1739;

bool IsIndexName(const CString& name, const QString& index)
{
    return name.ToQString().compare(index, Qt::CaseInsensitive) == 0;
}

// The base name of a renamed page: its name in lower case without blanks.
CString RenameBase(const CString& name)
{
    QString base = name.ToQString().toLower();
    base.remove(u' ');
    return CString(base);
}

// The first name that differs from the page's own; a name that is still
// the home page's file name in another letter case would leave two pages
// writing one file on a server that ignores case.
CString RenameCandidate(const CString& base, const CString& current, const CString& extension, const QString& index)
{
    for (int i = 0; i < 100; ++i)
    {
        CString candidate;
        if (i == 0)
            candidate.Format(u"%s.%s", base, extension);
        else
            candidate.Format(u"%s_%d.%s", base, i, extension);
        if (candidate != current && !IsIndexName(candidate, index))
            return candidate;
    }
    return current;
}
} // namespace

WebSiteErrorFixVisitor::WebSiteErrorFixVisitor(DornelDoc* document, CmdTransaction& transaction)
    : m_pDocument(document), m_Transaction(transaction)
{
}

void WebSiteErrorFixVisitor::Collect()
{
    m_Fixes.clear();
    const QString index = IndexFileName(m_pDocument).ToQString();
    std::vector<WebTreeHtmlPage*> nodes;
    m_pDocument->GetHtmlPageNodes(nodes);
    for (WebTreeHtmlPage* node : nodes)
        if (IsIndexName(node->GetFileName(), index))
            m_Fixes.push_back({node->GetFileName(), nullptr, -1, node});
    const int home = m_pDocument->GetHomePageIndex();
    for (int page = 0; page < m_pDocument->GetPageCount(); ++page)
        if (page != home && IsIndexName(m_pDocument->GetPageFileName(page), index))
            m_Fixes.push_back({m_pDocument->GetPageFileName(page), m_pDocument->GetSpreadOfPage(page), page, nullptr});
}

void WebSiteErrorFixVisitor::RenameIndexPages()
{
    if (!m_pDocument)
        return;
    // Every page is found before any is renamed, so a new name never
    // makes another page a candidate.
    Collect();
    const QString index = IndexFileName(m_pDocument).ToQString();
    const CString extension(index.mid(index.indexOf(u'.') + 1));
    for (const FixData& fix : m_Fixes)
    {
        if (fix.node)
        {
            Kernel::CPtr<ModifyHtmlPageCmd> command(new ModifyHtmlPageCmd(*m_pDocument, *fix.node));
            WebOutputFile* file = command->NewOutputFile();
            *file = fix.node->GetOutputFile();
            file->SetFileName(CString(), RenameCandidate(RenameBase(fix.node->GetTitle()), fix.fileName, extension, index));
            m_Transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
            continue;
        }
        Kernel::CPtr<WebPagePropertiesCmd> command(new WebPagePropertiesCmd(*m_pDocument, fix.page, IdsSetPageFileName));
        command->SetFileName(
            RenameCandidate(RenameBase(m_pDocument->GetPageName(fix.page)), fix.fileName, extension, index));
        m_Transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    }
}
