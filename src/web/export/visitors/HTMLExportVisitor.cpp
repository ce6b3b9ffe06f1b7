/*
 * Drives the writing of one page at a time and supplies the small helpers the object writers
 * share. WalkPage takes the process-wide drawing lock, then visits each layer's master and the
 * layer; the visits here mostly write a source comment, copy the object's code files, write its
 * markup and step the progress. Slow work such as encoding goes through RunOutsideDrawingLock,
 * which may leave the lock let go, so VisitNode and the layer loop take it again before touching
 * another object. Whenever the lock is regained the walked page's heights are applied again,
 * because another page may have changed the shared masters meanwhile.
 */
#include "web/export/visitors/HTMLExportVisitor.h"

#include <utility>

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/merge/MergeArea.h"
#include "model/resources/ResourceHelpers.h"
#include "model/shapes/GroupObject.h"
#include "model/text/frames/ShapedFrame.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/webinfo/WebEditCommandExportOptions.h"
#include "model/webinfo/WebEditCommandGlyphObjectExportOptions.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/ExportUnits.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"
#include "web/export/text/HtmlTextHelpers.h"

namespace {

constexpr UINT kMergeAreaWarning = 6728;
constexpr int kWarningMergeArea = 7;

// Bordered sides: left, top, right, bottom.
constexpr int kSideLeft = 1, kSideTop = 2, kSideRight = 4, kSideBottom = 8, kAllSides = 15;

} // namespace

// The exporter is read at once for its document, so it must not be null. Document, exporter and
// form are plain pointers that this object never deletes, so they must outlive it.
HTMLExportVisitor::HTMLExportVisitor(HTMLExport* exporter, int optimisation, DrawObject* form, bool forCache)
    : m_pDocument(exporter->GetDocument()), m_pExporter(exporter), m_nOptimisation(optimisation),
      m_pForm(form), m_bForCache(forCache)
{
}

HTMLExportVisitor::~HTMLExportVisitor() = default;

// ---------------------------------------------------------------- the walk

SpinningRecursiveMutex& HTMLExportVisitor::GetDrawingLock()
{
    // One lock for the whole process, not one for each visitor: pages written by different
    // visitors share the same masters and resources. C++ makes the first initialisation of a local
    // static thread-safe.
    static SpinningRecursiveMutex lock;
    return lock;
}

int HTMLExportVisitor::GetSiteOptimisation(DornelDoc* document)
{
    int optimisation = 1;
    if (document)
        document->GetAttributes().Get(CString(u"WebSiteOptimise"), optimisation);
    return optimisation;
}

int HTMLExportVisitor::WalkPage(Spread* page)
{
    // Reading objects fills their caches (bounds, decoded pictures), and
    // pages share objects (masters, resources): one page's objects at a
    // time, while the rest of each page is written in parallel.
    std::unique_lock<SpinningRecursiveMutex> drawing(GetDrawingLock());
    // Declared after the lock, so it is destroyed before it: the members go back to their former
    // values while the lock object still exists, on every way out including a Stop or an
    // exception. Keeping the former values lets a walk started inside another one hand the outer
    // walk's hold and page back.
    struct Hold
    {
        HTMLExportVisitor& visitor;
        std::unique_lock<SpinningRecursiveMutex>* previous;
        Spread* previousPage;
        ~Hold()
        {
            visitor.m_pDrawingHold = previous;
            visitor.m_pWalkedPage = previousPage;
        }
    } hold{*this, std::exchange(m_pDrawingHold, &drawing), std::exchange(m_pWalkedPage, page)};
    // Script names and remembered text decisions hold for one page only, so they are dropped
    // before anything is written, and even when the page is null.
    ClearPageNames();
    if (!page)
        return Visitor::Continue;
    // Needs both the lock and m_pWalkedPage, which the lines above have set; without the page it
    // would do nothing.
    ApplyWalkedPageHeights();
    for (Layer* layer = page->GetNextLayer(); layer; layer = page->GetNextLayer(layer)) {
        // The last object of the previous layer may have left the lock let go, and the layer's
        // master is read before any VisitNode could take it again.
        EnsureDrawingLock();
        if (Spread* master = layer->GetMasterSpreadCount() > 0 ? layer->GetMasterSpread(0) : nullptr)
            if (VisitSpread(master) == Visitor::Stop)
                return Visitor::Stop;
        if (WalkSubtree(layer) == Visitor::Stop)
            return Visitor::Stop;
    }
    return Visitor::Continue;
}

// The file is announced first, then the lock is let go, then the guard is built, so the guard
// undoes only what has really been done. The result of the work is returned unchanged. Inside the
// work nothing that other pages may change can be read, unless the work takes the lock again
// itself.
bool HTMLExportVisitor::RunOutsideDrawingLock(const CString& writtenPath, const std::function<bool()>& work)
{
    // Undone in this order even when the work throws: pages waiting for the
    // file must not wait for ever.
    struct Outside
    {
        HTMLExport& exporter;
        const CString& path;
        std::unique_lock<SpinningRecursiveMutex>* hold;
        HTMLExportVisitor& visitor;
        ~Outside()
        {
            if (!path.IsEmpty())
                exporter.EndFileWrite(path);
            // Work that walked objects may have taken it again already.
            if (hold && !hold->owns_lock()) {
                hold->lock();
                // While the lock was free another page may have moved the shared masters' objects
                // to its own height.
                visitor.ApplyWalkedPageHeights();
            }
        }
    };
    if (!writtenPath.IsEmpty())
        m_pExporter->BeginFileWrite(writtenPath);
    // False outside a walk and when earlier work has already left the lock let go; unlocking a
    // unique_lock that owns nothing would throw.
    const bool release = m_pDrawingHold && m_pDrawingHold->owns_lock();
    if (release)
        m_pDrawingHold->unlock();
    // With m_bRelockLater set the guard gets a null hold: it still ends the file write but leaves
    // the lock free, and EnsureDrawingLock takes it later.
    const Outside outside{*m_pExporter, writtenPath, release && !m_bRelockLater ? m_pDrawingHold : nullptr, *this};
    return work();
}

void HTMLExportVisitor::EnsureDrawingLock()
{
    // Does nothing outside a walk or while the lock is held, so it can be called before any step
    // that reads shared objects.
    if (m_pDrawingHold && !m_pDrawingHold->owns_lock()) {
        m_pDrawingHold->lock();
        ApplyWalkedPageHeights();
    }
}

void HTMLExportVisitor::ApplyWalkedPageHeights()
{
    // Masters are shared by the pages written at once: each page moves
    // their bottom objects to its own height whenever it holds the lock.
    if (!m_pWalkedPage)
        return;
    if (m_pWalkedPage->IsMasterSpread())
        m_pWalkedPage->ApplyPageHeightToMaster(nullptr);
    else
        m_pWalkedPage->ApplyMasterHeights();
}

bool HTMLExportVisitor::IsOnOwnPage(const DrawObject* object) const
{
    // Asks the exporter for its page rather than m_pWalkedPage. When a master itself is being
    // written the answer is false even for its own objects, since other pages show them too.
    const Spread* page = m_pExporter->GetCurrentPage();
    return object && page && !page->IsMasterSpread() && object->GetSpread() == page;
}

bool HTMLExportVisitor::SaveBitmapOutsideLock(const VorelGDI::CLtBitmap& bitmap, const CString& path,
                                              const QUuid& format, int jpegCompression)
{
    // Encoding reads nothing that pages share; the bitmap is this page's.
    return RunOutsideDrawingLock(path, [&] { return SaveBitmap(bitmap, path, format, jpegCompression); });
}

int HTMLExportVisitor::VisitNode(Tree* node)
{
    // Must come before the base visit, which goes on to read the node.
    EnsureDrawingLock();
    return Visitor::VisitNode(node);
}

// ---------------------------------------------------------------- visits

int HTMLExportVisitor::VisitDrawObject(DrawObject* object)
{
    WriteObjectComment(DrawObjectAnnotations::Of(object));
    PrepareObjectCode(object);
    // The null QUuid asks for no format override and 0 sets no flags. Like the other visits that
    // write a whole object, this one returns SkipChildren so that its children are not written a
    // second time.
    WritePicture(object, QUuid(), 0);
    EndObject();
    return Visitor::SkipChildren;
}

int HTMLExportVisitor::WriteObjectAsPicture(DrawObject* object)
{
    WriteObjectComment(DrawObjectAnnotations::Of(object));
    PrepareObjectCode(object);
    WriteAsPicture(object, 0);
    EndObject();
    return Visitor::SkipChildren;
}

int HTMLExportVisitor::WriteObjectAsResourcePicture(DrawObject* object)
{
    WriteObjectComment(DrawObjectAnnotations::Of(object));
    PrepareObjectCode(object);
    WriteResourcePicture(object);
    EndObject();
    return Visitor::SkipChildren;
}

int HTMLExportVisitor::VisitGroupObject(GroupObject* group)
{
    return VisitGroup(group);
}

int HTMLExportVisitor::VisitLogoObject(LogoObject* logo)
{
    return VisitGroup(VisitAsParent<DrawObject>(logo));
}

int HTMLExportVisitor::VisitPictureObject(PictureObject* picture)
{
    auto* object = VisitAsParent<DrawObject>(picture);
    // A picture object without a resource leaves nothing on the page, neither a comment nor a
    // progress step.
    if (!GetObjectResource(object))
        return Visitor::SkipChildren;
    return VisitDrawObject(object);
}

int HTMLExportVisitor::VisitBitmapObject(BitmapObject* bitmap)
{
    // Bitmaps take their own file when it serves, else they are drawn, and
    // a drawn one is kept for the next export.
    DrawObject* object = VisitAsParent<DrawObject>(bitmap);
    WriteObjectComment(DrawObjectAnnotations::Of(object));
    PrepareObjectCode(object);
    WriteCachedBitmap(bitmap);
    EndObject();
    return Visitor::SkipChildren;
}

int HTMLExportVisitor::VisitSMetaFileObject(SMetaFileObject* metafile)
{
    return WriteObjectAsResourcePicture(VisitAsParent<DrawObject>(metafile));
}

int HTMLExportVisitor::VisitMetaFileObject(MetaFileObject* metafile)
{
    return WriteObjectAsResourcePicture(VisitAsParent<DrawObject>(metafile));
}

int HTMLExportVisitor::VisitOleObject(OleObject* object)
{
    return WriteObjectAsPicture(VisitAsParent<DrawObject>(object));
}

int HTMLExportVisitor::VisitPathTextObject(PathTextObject* text)
{
    return WriteObjectAsPicture(VisitAsParent<DrawObject>(text));
}

int HTMLExportVisitor::VisitThemeGraphicObject(ThemeGraphicObject* object)
{
    return WriteObjectAsPicture(VisitAsParent<DrawObject>(object));
}

int HTMLExportVisitor::VisitQuickShape(QuickShape* shape)
{
    return WriteObjectAsPicture(VisitAsParent<DrawObject>(shape));
}

int HTMLExportVisitor::VisitThreeDObject(ThreeDObject* object)
{
    return WriteObjectAsPicture(VisitAsParent<DrawObject>(object));
}

int HTMLExportVisitor::VisitWarpObject(WarpObject* object)
{
    return WriteObjectAsPicture(VisitAsParent<DrawObject>(object));
}

int HTMLExportVisitor::VisitPolyCurveObject(PolyCurveObject* curve)
{
    return WriteObjectAsPicture(VisitAsParent<DrawObject>(curve));
}

int HTMLExportVisitor::VisitShapedFrame(ShapedFrame* frame)
{
    // A plain rectangle is a text frame; any other shape is a picture.
    if (frame->IsPlainRectangle())
        return VisitFrame(VisitAsParent<Frame>(frame));
    return VisitDrawObject(VisitAsParent<DrawObject>(frame));
}

int HTMLExportVisitor::VisitCurveFrame(CurveFrame* frame)
{
    return VisitDrawObject(VisitAsParent<DrawObject>(frame));
}

int HTMLExportVisitor::VisitMergeArea(MergeArea* area)
{
    auto* object = VisitAsParent<DrawObject>(area);
    // A merge area is not published: the only result is a warning whose action refers to the
    // object.
    m_pExporter->GetWarnings().Add(kWarningMergeArea, LoadResString(kMergeAreaWarning),
                                   new WebEditCommandDrawObject(object));
    return Visitor::SkipChildren;
}

int HTMLExportVisitor::VisitECommDummyObject(ECommDummyObject*)
{
    return Visitor::SkipChildren;
}

// ---------------------------------------------------------------- own slots

Story::CLogPos HTMLExportVisitor::GetTextPosition() const
{
    // A default position stands for no text position. MakeExportOptionsAction relies on this: with
    // this version an object anchored in text gets no action, while a subclass that returns a real
    // position gets one.
    return Story::CLogPos();
}

CObject* HTMLExportVisitor::GetCodeItemOwner(CObject* owner)
{
    return owner;
}

DrawObject* HTMLExportVisitor::GetHostObject(DrawObject* object)
{
    return object;
}

bool HTMLExportVisitor::PrepareObjectCode(DrawObject* object)
{
    // The result is true whatever the copying does, and the visits in this class do not look at
    // it.
    m_pExporter->CopyCodeItemResources(DrawObjectAnnotations::Of(object));
    return true;
}

bool HTMLExportVisitor::IsInlineWriter() const
{
    return false;
}

// ---------------------------------------------------------------- helpers

void HTMLExportVisitor::WriteObjectComment(const HTMLAnnotationListOwner* owner)
{
    if (!owner)
        return;
    CString text;
    owner->GetAnnotationOwnerDescription(text);
    m_pExporter->GetBodyTarget()->WriteLiteral(CString(u"\r\n\r\n<!-- ") + text + CString(u" -->\r\n\r\n"));
}

CString HTMLExportVisitor::GetWrittenId(DrawObject* object, bool force) const
{
    const CString& id = object->GetObjectID();
    if (id.IsEmpty())
        return CString();
    if (!force) {
        // GetWriteIds fills four settings, but only the first concerns the object itself. 0
        // follows the document's setting, 1 writes the id, and any other value keeps it out.
        LONG setting = 0, column = 0, row = 0, cell = 0;
        object->GetWriteIds(setting, column, row, cell);
        const bool write = setting == 0 ? m_pDocument->GetKeyValues().m_bWriteIdObject : setting == 1;
        if (!write)
            return CString();
    }
    // The result is already escaped for the page's code page, so callers put it between quotes as
    // it is; escaping it again would spoil it.
    return EscapeForContext(id, EscapeContext::Attribute, m_pExporter->GetCodePage());
}

void HTMLExportVisitor::WriteIdAttribute(DrawObject* object, bool withName, bool force)
{
    const CString escaped = GetWrittenId(object, force);
    if (escaped.IsEmpty())
        return;
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    // The leading space lets the attribute follow whatever the open tag already holds, so this
    // must be called before the tag is closed.
    body->WriteFormat(u" id=\"%s\"", escaped);
    if (withName)
        body->WriteFormat(u" name=\"%s\"", escaped);
}

void HTMLExportVisitor::WriteNameAttribute(DrawObject* object)
{
    const CString escaped = GetWrittenId(object, false);
    if (!escaped.IsEmpty())
        m_pExporter->GetBodyTarget()->WriteFormat(u" name=\"%s\"", escaped);
}

CString HTMLExportVisitor::GetBorderCss(const DrawObject* object) const
{
    // The cast is needed because GetOutlineApply is called on a non-const object; nothing is
    // changed through it here. The mask keeps just the four side bits, so other bits cannot upset
    // the comparison with kAllSides below.
    const int sides = const_cast<DrawObject*>(object)->GetOutlineApply() & kAllSides;
    if (sides == 0)
        return CString();
    const VorelGDI::CLineStyle& line = object->GetEffectiveLineStyle();
    if (line.IsNone())
        return CString();
    const int width = UnitsToPixels(line.GetWidth());
    const VorelGDI::FillCss paint = object->GetEffectiveLineFill().GetCssDescription();
    // A line that comes to no pixels, or one whose paint is not a plain colour, gives no CSS
    // border at all.
    if (width <= 0 || !paint.IsColour())
        return CString();
    // Our line styles are all solid strokes.
    CString value;
    // The colour is padded to six hex digits: a width of 2 and a value of 0xff give "2px solid
    // #0000ff".
    value.Format(u"%dpx %s #%06x", width, CString(u"solid"), ToHtmlRgb(paint.rgb));
    if (sides == kAllSides)
        return CString(u" border: ") + value + CString(u";");
    CString css;
    // Sides 5 is left plus right (1 + 4) and gives " border-left: 2px solid #0000ff; border-right:
    // 2px solid #0000ff;", while 15 has already returned the single shorthand. Each part starts
    // with a space and ends with a semicolon, so it can be appended to a style.
    const std::pair<int, const char16_t*> names[] = {{kSideLeft, u" border-left: "},
                                                     {kSideRight, u" border-right: "},
                                                     {kSideTop, u" border-top: "},
                                                     {kSideBottom, u" border-bottom: "}};
    for (const auto& [side, name] : names)
        if (sides & side)
            css += CString(name) + value + CString(u";");
    return css;
}

CString HTMLExportVisitor::MakeScriptName(const CString& name)
{
    const QString base = name.IsEmpty() ? QStringLiteral("menubar") : name.ToQString();
    QString candidate = base;
    // The bare name is tried first, then 1, 2 and so on until one is free: three requests with an
    // empty name give menubar, menubar1 and menubar2. A name that was itself asked for as "nav1"
    // is skipped over when "nav" needs a number. The comparison is case-sensitive.
    for (int n = 1; m_PageNames.contains(candidate); ++n)
        candidate = base + QString::number(n);
    m_PageNames.append(candidate);
    return CString(candidate);
}

WebEditCommand* HTMLExportVisitor::MakeExportOptionsAction(DrawObject* object) const
{
    // An object anchored in text is reached through its text position instead of its pointer.
    // Callers must allow for null, which is returned when there is no position.
    if (object->GetAnchorPlaceHolder()) {
        const Story::CLogPos position = GetTextPosition();
        return position.HasPosition() ? new WebEditCommandGlyphObjectExportOptions(position) : nullptr;
    }
    return new WebEditCommandExportOptions(object, -1);
}

const CString* HTMLExportVisitor::GetCentredPageTextAlign(const DrawObject* object)
{
    // Callers get a pointer to this one shared string, so they must not delete it; null means that
    // no style is needed, as for a null object or a page that is not centred.
    static const CString kLeft(u"text-align:left;");
    const auto* spread = dynamic_cast<const Spread*>(object ? object->GetSpread() : nullptr);
    return spread && spread->IsCentred() ? &kLeft : nullptr;
}

Hyperlink* HTMLExportVisitor::GetLinkOfSelfOrAncestor(const DrawObject* object)
{
    Hyperlink* link = nullptr;
    for (const DrawObject* node = object; node; node = node->GetParentGroup())
        if (Hyperlink* own = node->GetHyperlink())
            link = own;
    return link;
}

const Hyperlink* HTMLExportVisitor::GetWrittenLink(const DrawObject* object) const
{
    // The test for a null object comes first because m_pLinkedObject is normally null too, and the
    // two would match. For the linked object the substitute is returned even if it is null,
    // without falling back to the object's own link.
    if (object && object == m_pLinkedObject)
        return m_pObjectLink;
    return object ? object->GetHyperlink() : nullptr;
}

int HTMLExportVisitor::GetJpegQuality(DrawObject* object) const
{
    // The object's own value counts only when its override is switched on; a null object or one
    // without settings gets the site's value.
    if (WebExportInfo* info = object ? object->GetWebExportInfo(false) : nullptr;
        info && info->GetOverrideJpegCompression())
        return info->GetOwnJpegCompression();
    return m_pDocument->GetWebPictureOptions()->GetJpegCompression();
}

void HTMLExportVisitor::AddUniqueFeedUrl(const CString& url)
{
    // Keeps the order in which feeds were first met. ClearPageNames does not empty this list, so
    // it goes on growing over all pages walked with the same visitor.
    if (!m_LinkedFeeds.contains(url.ToQString()))
        m_LinkedFeeds.append(url.ToQString());
}

void HTMLExportVisitor::EndObject()
{
    // Called once at the end of each written object; a visit that returns early without it, such
    // as that of a merge area, does not advance the progress.
    m_pExporter->GetProgress().Step();
}
