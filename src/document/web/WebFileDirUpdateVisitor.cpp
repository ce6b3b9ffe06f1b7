#include "document/web/WebFileDirUpdateVisitor.h"

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/TextObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"

namespace {

void UpdateResources(const WebFileDirUpdateVisitor& visitor, ResourceOutputPairList& list)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (ResourceOutputPair* pair = list[i])
            visitor.UpdateOutputFile(pair->GetOutputFile());
}

// A link's output file is read and given back: the link keeps its own.
void UpdateLinkFile(const WebFileDirUpdateVisitor& visitor, Hyperlink* link)
{
    if (!link)
        return;
    WebOutputFile file(link->GetOutputFile());
    const CString before = file.GetSavedPath();
    visitor.UpdateOutputFile(file);
    if (file.GetSavedPath() != before)
        link->SetOutputFile(file);
}

void UpdateSiteTree(const WebFileDirUpdateVisitor& visitor, Tree* node)
{
    for (; node; node = node->GetNextSibling()) {
        if (auto* external = dynamic_cast<WebTreeExternalLink*>(node))
            UpdateLinkFile(visitor, external->GetHyperlink());
        UpdateSiteTree(visitor, node->GetFirstChild());
    }
}

const HyperLinkAttProxy* FileLinkAt(Story::CStory& story, int offset)
{
    const Story::CGlyphAtts* atts = story.GetState(offset).GetAtts();
    const auto* link = atts ? dynamic_cast<const HyperLinkAttProxy*>(atts->Get(Story::GlyphAtt::HyperLink)) : nullptr;
    return link && link->GetType() == Story::GlyphHyperLink::File ? link : nullptr;
}

} // namespace

WebFileDirUpdateVisitor::WebFileDirUpdateVisitor(DornelDoc& document, const CString& oldPath, const CString& newPath)
    : m_Document(document), m_strOldPath(oldPath), m_strNewPath(newPath)
{
    SetSkipNonPrintingLayers(false);
}

void WebFileDirUpdateVisitor::UpdateOutputFile(WebSiteDirectoryConnection& file) const
{
    const CString& saved = file.GetSavedPath();
    if (m_strOldPath.IsEmpty() || saved.GetLength() < m_strOldPath.GetLength() ||
        saved.Left(m_strOldPath.GetLength()) != m_strOldPath)
        return;
    file.SetSavedPath(m_strNewPath + saved.Mid(m_strOldPath.GetLength()));
    ++m_nUpdated;
}

void WebFileDirUpdateVisitor::Run()
{
    if (ResourceOutputPair* icon = m_Document.GetFavIcon())
        UpdateOutputFile(icon->GetOutputFile());
    if (ResourceOutputPairList* resources = m_Document.GetSiteResources())
        UpdateResources(*this, *resources);
    if (WebOutputFile* sitemap = m_Document.GetSitemapOutputFile())
        UpdateOutputFile(*sitemap);
    if (WebOutputFile* navTree = m_Document.GetGlobalNavTreeOutputFile())
        UpdateOutputFile(*navTree);
    if (WebSiteProperties* site = m_Document.GetWebSiteProperties())
        UpdateSiteTree(*this, site->GetRoot());
    for (int i = 0; i < m_Document.GetSpreadCount(); ++i) {
        Spread* spread = m_Document.GetSpread(i);
        if (WebPageProperties* page = spread ? spread->GetPageProperties() : nullptr) {
            UpdateOutputFile(page->GetDirectoryConnection());
            ResourceOutputPair sound(page->GetSound());
            const CString before = sound.GetOutputFile().GetSavedPath();
            UpdateOutputFile(sound.GetOutputFile());
            if (sound.GetOutputFile().GetSavedPath() != before)
                page->SetSound(sound);
            UpdateLinkFile(*this, page->GetRedirectLink());
        }
    }
    VisitDocument(&m_Document);
}

int WebFileDirUpdateVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    UpdateLinkFile(*this, object->GetHyperlink());
    for (int i = 0; i < object->GetResourceCount(); ++i)
        if (ResourceOutputPair* pair = object->GetResource(i))
            UpdateOutputFile(pair->GetOutputFile());
    // The user's output file names the object's picture only while the
    // settings say so; otherwise it is a leftover that publishes nothing.
    WebExportInfo* info = object->GetWebExportInfo(false);
    if (info && info->GetWebPictureOption() == WebExportInfo::PictureUserName)
        UpdateOutputFile(info->GetUserOutputFile());
    return 0;
}

int WebFileDirUpdateVisitor::VisitTextObject(TextObject* object)
{
    VisitDrawObject(object);
    if (object)
        for (int i = 0; Story::CStory* story = object->GetStory(i); ++i)
            if (m_Stories.insert(story).second)
                UpdateTextLinks(*story);
    return 0;
}

void WebFileDirUpdateVisitor::UpdateTextLinks(Story::CStory& story)
{
    // Text link attributes are shared values: a changed copy goes onto the
    // link's run.
    for (int offset = 0; offset < story.size();) {
        const HyperLinkAttProxy* link = FileLinkAt(story, offset);
        if (!link) {
            ++offset;
            continue;
        }
        int end = offset + 1;
        while (end < story.size() && FileLinkAt(story, end) == link)
            ++end;
        ResourceOutputPair target(link->GetTargetFile());
        const CString before = target.GetOutputFile().GetSavedPath();
        UpdateOutputFile(target.GetOutputFile());
        if (target.GetOutputFile().GetSavedPath() != before) {
            auto* copy = new HyperLinkAttProxy(*link);
            copy->SetTargetFile(target);
            Story::CGlyphAttsDelta delta;
            delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(copy));
            Story::CSelection selection(story.ToLogPos(offset), story.ToLogPos(end));
            Story::CCmdApplyGlyphDelta command(&delta);
            command.Do(&selection);
        }
        offset = end;
    }
}
