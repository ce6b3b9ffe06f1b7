#include "model/visitors/ResourceVisitor.h"

#include <algorithm>

#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "model/pictures/PictureObject.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSItem.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/NodeAnnotations.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/gdi/DocResource.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"

namespace {
constexpr int kDiskFileLink = 4;
} // namespace

ResourceVisitor::ResourceVisitor(bool countUses, bool includeDocumentResources)
    : CountUses(countUses), IncludeDocumentResources(includeDocumentResources)
{
}

ResourceVisitor::~ResourceVisitor()
{
    ClearLinks();
}

void ResourceVisitor::ClearLinks()
{
    m_Links.clear();
}

int ResourceVisitor::VisitResource(DrawObject* object, VorelGDI::DocResource* resource)
{
    if (!resource)
        return 0;
    auto link = std::make_unique<ResourceLink>();
    link->Object = object;
    link->Resource = resource;
    link->PlaceHolder = CurrentPlaceHolder;
    if (CountUses)
        for (const auto& other : m_Links)
            if (other->Resource == resource) {
                ++other->UseCount;
                ++link->UseCount;
            }
    m_Links.push_back(std::move(link));
    return 0;
}

int ResourceVisitor::VisitAnnotationResources(DrawObject* object, const HTMLAnnotationListOwner& owner)
{
    for (int i = 0; i < owner.GetResourceCount(); ++i)
        if (const ResourceOutputPair* pair = owner.GetResource(i))
            if (const int result = VisitResource(object, pair->GetResource().get()))
                return result;
    return 0;
}

int ResourceVisitor::VisitDrawObject(DrawObject* object)
{
    if (const int result = VisitObject(object))
        return result;
    if (!object)
        return 0;
    if (const Hyperlink* link = object->GetHyperlink(); link && link->GetType() == kDiskFileLink)
        if (const int result = VisitResource(object, link->GetLinkFile()))
            return result;
    return VisitAnnotationResources(object, object->GetAnnotationPart());
}

namespace {

ResourceVisitor::KindReporter g_reporters[int(ResourceVisitor::Kind::Count)] = {};
ResourceVisitor::DocumentReporter g_documentReporter = nullptr;

} // namespace

void ResourceVisitor::SetDocumentReporter(DocumentReporter reporter)
{
    g_documentReporter = reporter;
}

void ResourceVisitor::SetKindReporter(Kind kind, KindReporter reporter)
{
    g_reporters[int(kind)] = reporter;
}

int ResourceVisitor::VisitKind(Kind kind, DrawObject* object, bool drawableReports)
{
    if (drawableReports)
        if (const int result = VisitDrawObject(object))
            return result;
    const KindReporter reporter = g_reporters[int(kind)];
    return reporter && object ? reporter(object, *this) : 0;
}

int ResourceVisitor::VisitJavaAppletObject(JavaAppletObject* object)
{
    return VisitKind(Kind::JavaApplet, VisitAsParent<DrawObject>(object));
}

int ResourceVisitor::VisitScriptNavBarObject(ScriptNavBarObject* object)
{
    if (const int result = VisitKind(Kind::ScriptNavBar, VisitAsParent<DrawObject>(object), false))
        return result;
    return VisitNavBarObject(VisitAsParent<NavBarObject>(object));
}

int ResourceVisitor::VisitSoundObject(SoundObject* object)
{
    return VisitKind(Kind::Sound, VisitAsParent<DrawObject>(object));
}

int ResourceVisitor::VisitAnimatedGIFObject(AnimatedGIFObject* object)
{
    return VisitKind(Kind::AnimatedGIF, VisitAsParent<DrawObject>(object));
}

int ResourceVisitor::VisitVideoObject(VideoObject* object)
{
    return VisitKind(Kind::Video, VisitAsParent<DrawObject>(object));
}

int ResourceVisitor::VisitRolloverObject(RolloverObject* object)
{
    return VisitKind(Kind::Rollover, VisitAsParent<DrawObject>(object));
}

int ResourceVisitor::VisitPVRolloverObject(PVRolloverObject* object)
{
    // Its list holds all it shows: the drawable's own reports are not made.
    VisitKind(Kind::PVRollover, VisitAsParent<DrawObject>(object), false);
    return 0;
}

int ResourceVisitor::VisitPopupRolloverObject(PopupRolloverObject* object)
{
    return VisitKind(Kind::PopupRollover, VisitAsParent<DrawObject>(object));
}

int ResourceVisitor::VisitPictureObject(PictureObject* object)
{
    if (const int result = VisitDrawObject(object))
        return result;
    return object ? VisitResource(object, object->GetResource()) : 0;
}

int ResourceVisitor::VisitTableObject(TableObject* table)
{
    if (table && table->GetTable()) {
        m_pTable = table;
        VisitTable(*table->GetTable());
        m_pTable = nullptr;
    }
    return VisitDrawObject(table);
}

void ResourceVisitor::VisitCell(Table::CCell& cell)
{
    if (const auto* proxy = dynamic_cast<const TableCellProxy*>(&cell))
        VisitAnnotationResources(m_pTable, proxy->GetAnnotationPart());
}

int ResourceVisitor::VisitThreeDObject(ThreeDObject*)
{
    return 0;
}

int ResourceVisitor::VisitWarpObject(WarpObject*)
{
    return 0;
}

int ResourceVisitor::VisitSpread(Spread* spread)
{
    if (spread && IncludeDocumentResources && spread->GetSpreadNumber() != -1) {
        const WebPageProperties* page = spread->GetPageProperties();
        if (page && !spread->IsMasterSpread()) {
            VisitResource(nullptr, page->GetSound().GetResource().get());
            if (const Hyperlink* link = page->GetRedirectLink(); link && link->GetType() == kDiskFileLink)
                VisitResource(nullptr, link->GetLinkFile());
        }
        if (const WebBackgroundInfo* background = page ? page->GetBackgroundInfo() : nullptr;
            background && background->GetInUse())
            VisitResource(nullptr, background->GetImage().get());
    }
    return Visitor::VisitSpread(spread);
}

int ResourceVisitor::VisitDocument(IDornelDoc* document)
{
    if (!document)
        return 0;
    if (IncludeDocumentResources) {
        if (const ColourScheme* scheme = document->GetColourScheme())
            VisitResource(nullptr, scheme->GetPictureBackground());
        VisitDocumentFeeds(document);
        if (g_documentReporter)
            g_documentReporter(document, *this);
    }
    if (Story::CRoot* root = document->GetStoryRoot())
        VisitRoot(*root);
    return Visitor::VisitDocument(document);
}

namespace {

VorelGDI::DocResource* DiskFileOf(const Hyperlink* link)
{
    return link && link->GetType() == kDiskFileLink ? link->GetLinkFile() : nullptr;
}

} // namespace

int ResourceVisitor::VisitChannel(RSSChannel& channel)
{
    VisitResource(nullptr, DiskFileOf(channel.GetSiteLink()));
    VisitResource(nullptr, DiskFileOf(channel.GetImage()));
    return RSSFeedVisitor::VisitChannel(channel);
}

int ResourceVisitor::VisitItem(RSSItem& item)
{
    VisitResource(nullptr, DiskFileOf(item.GetItemLink()));
    VisitResource(nullptr, DiskFileOf(item.GetEnclosure()));
    return 0;
}

void ResourceVisitor::VisitParagraph(Story::CParagraph& paragraph, int first, int last)
{
    const int end = std::min(last, paragraph.size());
    for (int i = std::max(first, 0); i < end; ++i) {
        const auto* glyph = dynamic_cast<const GlyphObject*>(paragraph[i].GetGlyph());
        DrawObject* inline_ = glyph ? glyph->GetDrawObject() : nullptr;
        if (!inline_)
            continue;
        CurrentPlaceHolder = const_cast<GlyphObject*>(glyph);
        if (!inline_->GetParent())
            inline_->Accept(this);
        CurrentPlaceHolder = nullptr;
    }
}

ResourceLink* ResourceVisitor::FindLinkByResource(const VorelGDI::DocResource* resource) const
{
    if (!resource || resource->GetFileName().IsEmpty())
        return nullptr;
    for (const auto& link : m_Links)
        if (link->Resource && *link->Resource == *resource)
            return link.get();
    return nullptr;
}

int ResourceVisitor::FindLink(const ResourceLink* link) const
{
    for (size_t i = 0; i < m_Links.size(); ++i)
        if (m_Links[i].get() == link)
            return int(i);
    return -1;
}

void ResourceVisitor::SetLinkObject(ResourceLink* link, DrawObject* object)
{
    if (!link)
        return;
    link->Object = object;
    if (CountUses)
        Recount();
}

void ResourceVisitor::RemoveLink(const ResourceLink* link)
{
    const int index = FindLink(link);
    if (index < 0)
        return;
    m_Links.erase(m_Links.begin() + index);
    if (CountUses)
        Recount();
}

void ResourceVisitor::SetLinkResource(ResourceLink* link, VorelGDI::DocResource* resource)
{
    if (!link)
        return;
    link->Resource = resource;
    link->UseCount = 1;
    if (CountUses)
        Recount();
}

void ResourceVisitor::Recount()
{
    for (const auto& link : m_Links)
        link->UseCount = 1;
    for (size_t i = 0; i < m_Links.size(); ++i)
        for (size_t j = i + 1; j < m_Links.size(); ++j)
            if (m_Links[i]->Resource == m_Links[j]->Resource) {
                ++m_Links[i]->UseCount;
                ++m_Links[j]->UseCount;
            }
}
