/*
 * Collects new values for an HTML page and swaps them with the page's own. Each setter stores a
 * value and marks its bit in m_nPageChanges; Exchange handles the marked groups and keeps the
 * page's former values in the same members, so running it again restores them. The setters
 * therefore have to be called before the command first runs.
 */
#include "web/export/commands/ModifyHtmlPageCmd.h"

#include <utility>

#include "document/DornelDoc.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_EDIT_HTML_PAGE = 1647;
} // namespace

ModifyHtmlPageCmd::ModifyHtmlPageCmd(DornelDoc& document, WebTreeHtmlPage& page)
    : WebTreeCmd(document, page), m_Page(page)
{
}

// Defined here because the unique_ptr needs the full WebOutputFile type, which the header only
// declares.
ModifyHtmlPageCmd::~ModifyHtmlPageCmd() = default;

void ModifyHtmlPageCmd::SetName(const CString& name)
{
    m_nPageChanges |= PageName;
    m_strName = name;
}

WebOutputFile* ModifyHtmlPageCmd::NewOutputFile()
{
    m_nPageChanges |= OutputFile;
    // A second call frees the record handed out by the first, so the earlier pointer must not be
    // used any more.
    m_pOutputFile = std::make_unique<WebOutputFile>(GetDocument().GetWebRootDir());
    return m_pOutputFile.get();
}

void ModifyHtmlPageCmd::SetSearchEngine(int flags, int frequency, int priority)
{
    m_nPageChanges |= SearchEngine;
    m_nSearchEngineFlags = flags;
    m_nSitemapFrequency = frequency;
    m_nSitemapPriority = priority;
}

void ModifyHtmlPageCmd::SetTarget(const HyperlinkTarget& target)
{
    m_nPageChanges |= Target;
    m_Target = target;
}

CString ModifyHtmlPageCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_HTML_PAGE);
}

bool ModifyHtmlPageCmd::HasChanges() const
{
    return m_nPageChanges != 0 || WebTreeCmd::HasChanges();
}

bool ModifyHtmlPageCmd::Exchange()
{
    // The base class result is kept, so a change made there is still reported when no bit is set
    // here.
    bool tell = WebTreeCmd::Exchange();
    if (m_nPageChanges & PageName) {
        CString was = m_Page.GetTitle();
        m_Page.SetTitle(m_strName);
        m_strName = std::move(was);
        tell = true;
    }
    if ((m_nPageChanges & OutputFile) && m_pOutputFile) {
        WebOutputFile was(m_Page.GetOutputFile());
        // Contents are copied both ways; the page's record and the command's each stay the same
        // object.
        m_Page.GetOutputFile() = *m_pOutputFile;
        *m_pOutputFile = was;
        tell = true;
    }
    if (m_nPageChanges & SearchEngine) {
        const int flags = m_Page.GetSearchEngineFlags();
        const int frequency = m_Page.GetSitemapFrequency();
        const int priority = m_Page.GetSitemapPriority();
        m_Page.SetSearchEngineFlags(m_nSearchEngineFlags);
        m_Page.SetSitemapFrequency(m_nSitemapFrequency);
        m_Page.SetSitemapPriority(m_nSitemapPriority);
        m_nSearchEngineFlags = flags;
        m_nSitemapFrequency = frequency;
        m_nSitemapPriority = priority;
        tell = true;
    }
    if (m_nPageChanges & Target) {
        const HyperlinkTarget was(m_Page.GetTarget());
        m_Page.GetTarget() = m_Target;
        m_Target = was;
    }
    return tell;
}
