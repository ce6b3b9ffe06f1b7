#pragma once

#include <memory>
#include <vector>

#include "model/visitors/RSSFeedVisitor.h"
#include "model/visitors/ResourceLink.h"
#include "model/visitors/Visitor.h"
#include "platform/story/visitors/CVisitorLogical.h"
#include "platform/table/CVisitorLayout.h"

class HTMLAnnotationListOwner;

// Finds every reference to a document resource: those of objects (with the
// object) and, when asked, the document's, its feeds' and pages' own
// (without one).
// Every reference arrives at VisitResource, which by default records it as
// a link, with use counts when asked.
class ResourceVisitor : public Visitor,
                        public Table::CVisitorLayout,
                        public Story::CVisitorLogical,
                        public RSSFeedVisitor
{
public:
    ResourceVisitor(bool countUses, bool includeDocumentResources);
    ~ResourceVisitor() override;

    int VisitDrawObject(DrawObject* object) override;
    int VisitPictureObject(PictureObject* object) override;
    int VisitTableObject(TableObject* table) override;
    int VisitJavaAppletObject(JavaAppletObject* object) override;
    int VisitSoundObject(SoundObject* object) override;
    int VisitAnimatedGIFObject(AnimatedGIFObject* object) override;
    int VisitVideoObject(VideoObject* object) override;
    int VisitRolloverObject(RolloverObject* object) override;
    int VisitPVRolloverObject(PVRolloverObject* object) override;
    int VisitPopupRolloverObject(PopupRolloverObject* object) override;
    int VisitThreeDObject(ThreeDObject* object) override;
    // The bar's own resources, then the bar as a drawable; its contents are
    // generated and not entered.
    int VisitScriptNavBarObject(ScriptNavBarObject* object) override;
    int VisitWarpObject(WarpObject* object) override;
    int VisitDocument(IDornelDoc* document) override;
    int VisitSpread(Spread* spread) override;
    // The files behind a channel's site link and image and an item's link
    // and enclosure, when they are disk-file links.
    int VisitChannel(RSSChannel& channel) override;
    int VisitItem(RSSItem& item) override;

    // The web objects live above this library: theirs report their own
    // resources (through VisitResource) by the function their library
    // installs for the kind; a kind without one reports none of its own.
    enum class Kind
    {
        JavaApplet,
        Sound,
        AnimatedGIF,
        Video,
        Rollover,
        PVRollover,
        PopupRollover,
        ScriptNavBar,
        Count
    };
    using KindReporter = int (*)(DrawObject* object, ResourceVisitor& visitor);
    static void SetKindReporter(Kind kind, KindReporter reporter);
    // The site's own files (its icon, its resource list) are the document
    // library's: it installs their report, made without an object when
    // document resources are included.
    using DocumentReporter = int (*)(IDornelDoc* document, ResourceVisitor& visitor);
    static void SetDocumentReporter(DocumentReporter reporter);

    // Deletes every link.
    virtual void ClearLinks();
    // The one place references arrive (a null resource is ignored).
    virtual int VisitResource(DrawObject* object, VorelGDI::DocResource* resource);

    // Inline objects of the story text: each one not in the object tree is
    // visited with its place holder noted.
    using Story::CVisitorLogical::VisitParagraph;
    void VisitParagraph(Story::CParagraph& paragraph, int first, int last) override;
    void VisitCell(Table::CCell& cell) override;

    // The first link to a resource equal to this one; a resource without a
    // file name matches none. Null when none.
    ResourceLink* FindLinkByResource(const VorelGDI::DocResource* resource) const;
    // The link's index, -1 when it is not this visitor's.
    int FindLink(const ResourceLink* link) const;
    void SetLinkObject(ResourceLink* link, DrawObject* object);
    void SetLinkResource(ResourceLink* link, VorelGDI::DocResource* resource);
    // Deletes the link (nothing when it is not this visitor's).
    void RemoveLink(const ResourceLink* link);

    const std::vector<std::unique_ptr<ResourceLink>>& GetLinks() const { return m_Links; }

    bool CountUses;
    bool IncludeDocumentResources;
    Story::CGlyphPlaceHolder* CurrentPlaceHolder = nullptr;

private:
    // Every link's count from the links sharing its resource pointer.
    void Recount();
    // The drawable's reports, then the kind's own.
    int VisitKind(Kind kind, DrawObject* object, bool drawableReports = true);
    // The resources of the owner's HTML code items; the first non-zero
    // result stops.
    int VisitAnnotationResources(DrawObject* object, const HTMLAnnotationListOwner& owner);

    std::vector<std::unique_ptr<ResourceLink>> m_Links;
    TableObject* m_pTable = nullptr;
};
