/*
 * Draws a page in layers and stores its bounds, layout and link to a master spread. DrawPage lays
 * down shadow and paper, with the colour scheme's background picture if there is one, then the
 * margins and guides; masters are drawn by a separate call. The page owns its Layout but only
 * points at the master, which belongs to the document. The archive form links the master by a back
 * reference, the property form by an index that stays pending until ResolveMasterSpread turns it
 * into a pointer.
 */
#include "model/Page.h"

#include "model/ColourScheme.h"
#include "model/IDornelDoc.h"
#include "model/ModelServices.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/resources/ResourceHelpers.h"
#include "model/settings/Layout.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/visitors/Visitor.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

#include <QtGlobal>

#include <cmath>

IMPLEMENT_SERIAL(Page, VCObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kPageSchema = 1;
constexpr DWORD kShadowColour = 0x000000;
constexpr DWORD kPaperColour = 0xFFFFFF;
constexpr DWORD kMarginColour = 0xFF8000;
constexpr DWORD kDefaultGuideColour = 255;
constexpr LONG kShadowPixels = 3;
constexpr int kUserRegistry = 0;
constexpr const char16_t* kMasterIndexKey = u"MasterIndex";

// Hundredths of a millimetre to document units, rounded.
LONG FromHundredthsOfMm(LONG value)
{
    // Worked in 64 bits because the product passes 32 bits above 29826 hundredths. Adding half the
    // divisor rounds a positive value to the nearest unit: 21000 gives 595275.59 and so 595276.
    constexpr long long kUnitsPerInch = 72000;
    constexpr long long kHundredthsPerInch = 2540;
    const long long scaled = static_cast<long long>(value) * kUnitsPerInch;
    return static_cast<LONG>((scaled + kHundredthsPerInch / 2) / kHundredthsPerInch);
}

// The value passed in is the default and comes back unchanged when no attribute manager is
// installed; its type also fixes the type the setting is read as.
template <typename T> T AppSetting(const char16_t* key, T value)
{
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(key), value);
    return value;
}

// Fills without an outline, unless keepPen leaves the caller's pen in force to draw the edge. Each
// push has its pop, so the context's stacks end as they began.
void FillSolid(VorelGDI::CRenderContextStack& context, const CRect& rect, DWORD colour, bool keepPen)
{
    if (!keepPen)
        context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Null, 0, colour));
    context.PushBrush(VorelGDI::CSurfaceBrush(colour));
    context.Rectangle(rect);
    context.PopBrush();
    if (!keepPen)
        context.PopPen();
}

LONG PixelsToUnits(LONG pixels)
{
    return static_cast<LONG>(std::lround(VCUnit(pixels, VCUnit::Pixels).GetValue(VCUnit::DocumentUnits)));
}

// A linked background picture whose file has gone is looked for in the
// folder of the site's web images, under its own name.
void RelinkFromWebImages(VorelGDI::DocResource& picture)
{
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(kUserRegistry);
    const CString folder = registry ? registry->GetString(u"Directories", u"WebImagesDir") : CString();
    if (folder.IsEmpty() || picture.GetFileName().IsEmpty())
        return;
    const CString candidate = VCFileName::BuildFileName(folder, VCFileName::GetFileTitle(picture.GetFileName()));
    // Without a file of that name in the folder the picture keeps its old link, and the caller
    // goes on with whatever bitmap it can still get.
    if (VCFileName::Exists(candidate))
        picture.LinkFile(candidate, nullptr);
}

// Set while a master spread renders under a page, so that masters drawn
// inside it keep the outer page's context.
bool g_bDrawingMaster = false;

} // namespace

// Starts as a page of 210 by 297 mm, which comes to 595276 by 841890 document units.
Page::Page()
    : m_Rect(0, 0, FromHundredthsOfMm(21000), FromHundredthsOfMm(29700)), m_pLayout(std::make_unique<Layout>())
{
}

Page::Page(int left, int top, int right, int bottom) : m_pLayout(std::make_unique<Layout>())
{
    SetBounds(left, top, right, bottom);
}

Page::Page(const CRect& rect) : Page(rect.left, rect.top, rect.right, rect.bottom)
{
}

Page::Page(CSize size) : Page(0, 0, size.cx, size.cy)
{
}

Page::~Page() = default;

// Keeps the top left corner and moves the right or bottom edge out when a side is shorter than
// MinimumSide. Reversed edges are caught the same way: left 100 and right 50 give a right edge of
// 100 plus MinimumSide.
void Page::SetBounds(int left, int top, int right, int bottom)
{
    m_Rect = CRect(left, top, right, bottom);
    if (m_Rect.right < m_Rect.left + MinimumSide)
        m_Rect.right = m_Rect.left + MinimumSide;
    if (m_Rect.bottom < m_Rect.top + MinimumSide)
        m_Rect.bottom = m_Rect.top + MinimumSide;
    // New bounds drop the link to the master, so a caller that wants one must set it after this
    // call.
    m_pMasterSpread = nullptr;
}

void Page::SetLayout(const Layout& layout)
{
    *m_pLayout = layout;
}

// The layout's margins are distances inward from each edge, not coordinates: on a page from 0 to
// 1000, a left margin of 100 and a right one of 150 leave 100 to 850.
CRect Page::GetMarginRect() const
{
    const CRect& margins = m_pLayout->GetMargins();
    return CRect(m_Rect.left + margins.left, m_Rect.top + margins.top, m_Rect.right - margins.right,
                 m_Rect.bottom - margins.bottom);
}

// Answers 2 when the visitor asks to stop and also when there is no visitor; 0 lets the walk go
// on.
int Page::Accept(Visitor* visitor)
{
    if (!visitor)
        return 2;
    return visitor->VisitPage(this) == Visitor::Stop ? 2 : 0;
}

void Page::DrawPage(VorelGDI::CRenderContextStack& context, const ColourScheme* scheme)
{
    DrawPaper(context, scheme, m_Rect);
    if (AppSetting(u"Guides Visible", true)) {
        DrawMargins(context);
        DrawGridGuides(context);
    }
}

void Page::DrawPaper(VorelGDI::CRenderContextStack& context, const ColourScheme* scheme, const CRect& rect)
{
    const CRect paper = rect.IsRectEmpty() ? m_Rect : rect;
    // The shadow sets the page off the pasteboard on screen; printed, it
    // would be black ink beside the page.
    const int mode = context.GetDrawMode();
    const bool printing = mode == VorelGDI::CRenderContext::DrawModePrint || mode == 3;
    if (!printing && AppSetting(u"Pasteboard Show Shadow", true)) {
        // Converted from device pixels, so the shadow stays three pixels wide on screen at any
        // zoom.
        const CSize offset = context.DPtoLP(CSize(kShadowPixels, kShadowPixels));
        CRect shadow = paper;
        shadow.OffsetRect(offset.cx, offset.cy);
        FillSolid(context, shadow, kShadowColour, false);
    }
    if (scheme)
        DrawBackgroundFill(context, *scheme, false);
    else
        FillSolid(context, paper, kPaperColour, false);
}

DWORD Page::GetBackgroundColour(const ColourScheme& scheme)
{
    // A page set as transparent takes the scheme's Background colour instead of its
    // PageBackground; a scheme without the chosen colour gives white paper.
    const UINT index =
        scheme.GetTransparentPageBackground() ? ColourScheme::Background : ColourScheme::PageBackground;
    const VorelGDI::CColour* colour = scheme.GetColour(index);
    return colour ? colour->GetRGB() : kPaperColour;
}

void Page::DrawBackgroundFill(VorelGDI::CRenderContextStack& context, const ColourScheme& scheme, bool keepPen)
{
    FillSolid(context, m_Rect, GetBackgroundColour(scheme), keepPen);
    DrawBackground(context, scheme, true, m_Rect);
}

void Page::DrawBackground(VorelGDI::CRenderContextStack& context, const ColourScheme& scheme, bool fillFirst,
                          const CRect& rect)
{
    // An empty rect stands for the whole page.
    const CRect area = rect.IsRectEmpty() ? m_Rect : rect;
    if (fillFirst)
        FillSolid(context, area, GetBackgroundColour(scheme), false);
    VorelGDI::DocResource* picture = scheme.GetPictureBackground();
    // The picture belongs to the transparent background only; a page with its own background
    // colour is finished once filled.
    if (!picture || !scheme.GetTransparentPageBackground())
        return;
    // The link is repaired before the bitmap is asked for, so a picture found in the web images
    // folder shows in this same drawing.
    if (!picture->ValidateLink(false))
        RelinkFromWebImages(*picture);
    auto* bitmapResource = dynamic_cast<VorelGDI::BitmapResource*>(picture);
    if (!bitmapResource) {
        qWarning("Verify failed");
        return;
    }
    // The tile is measured from the resource's original size, not from the bitmap fetched below,
    // so both the bitmap and this size are tested before going on.
    const CSize pixels = bitmapResource->GetOriginalSize();
    if (bitmapResource->GetDelayLoad())
        bitmapResource->DelayLoad();
    else if (bitmapResource->GetSubSamplingIndex() != 0)
        bitmapResource->SetSubSamplingIndex(0, true, false, false);
    const Kernel::CPtr<VorelGDI::CBitmap> bitmap = bitmapResource->GetBitmap(true);
    if (!bitmap || pixels.cx <= 0 || pixels.cy <= 0)
        return;
    const CSize size(PixelsToUnits(pixels.cx), PixelsToUnits(pixels.cy));

    const WebBackgroundImageInfo& placing = scheme.GetPictureBackgroundInfo();
    PicturePlacement placement;
    placement.nType = placing.GetPosition();
    placement.nHorizontalDistance =
        static_cast<int>(std::lround(placing.GetPositionX().GetValue(VCUnit::DocumentUnits)));
    placement.nVerticalDistance =
        static_cast<int>(std::lround(placing.GetPositionY().GetValue(VCUnit::DocumentUnits)));
    CPoint offset;
    GetPlacementOffset(offset, size, area, placement);
    // The placement offset is counted from a picture lying in the area's top left corner. With the
    // area at 0, a width of 101 and an offset of 10, the centre is 60 and the tile runs from 10 to
    // 111: taking the right edge from the left one keeps odd sizes whole.
    const CPoint centre(area.left + size.cx / 2 + offset.x, area.top + size.cy / 2 + offset.y);
    const CRect tile(centre.x - size.cx / 2, centre.y - size.cy / 2, centre.x - size.cx / 2 + size.cx,
                     centre.y - size.cy / 2 + size.cy);

    // Clipping cuts off a picture larger than the area or moved past its edge. All early returns
    // lie above this line, so the clip is popped on each normal way out.
    context.PushClipArea(area);
    if (placing.GetRepeat() == WebBackgroundImageInfo::RepeatNone) {
        context.DrawBitmap(*bitmap, tile);
    } else {
        // The band is the part the tiles cover: one row as high as the tile for RepeatX, one
        // column as wide as it for RepeatY, and the whole area for any other repeat.
        CRect band = area;
        if (placing.GetRepeat() == WebBackgroundImageInfo::RepeatX) {
            band.top = tile.top;
            band.bottom = tile.bottom;
        } else if (placing.GetRepeat() == WebBackgroundImageInfo::RepeatY) {
            band.left = tile.left;
            band.right = tile.right;
        }
        VorelGDI::CFillBitmap fill;
        fill.SetBitmap(bitmap);
        // The three corners, lower left, lower right and upper left, fix the pattern's position
        // and size, so tiling runs outward from the placed tile and not from the area's corner.
        fill.SetControlsForTiling(CPoint(tile.left, tile.bottom), CPoint(tile.right, tile.bottom),
                                  CPoint(tile.left, tile.top));
        context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Null, 0, kPaperColour));
        context.PushBrush(fill);
        context.Rectangle(band);
        context.PopBrush();
        context.PopPen();
    }
    context.PopClipArea();
}

void Page::DrawMargins(VorelGDI::CRenderContextStack& context)
{
    const bool centre = m_pLayout->m_CentreGuides;
    const bool margins = m_pLayout->HasMargins();
    if (!centre && !margins)
        return;
    context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 1, kMarginColour));
    context.PushBrush(VorelGDI::CSurfaceBrush());
    if (centre) {
        const CPoint middle = m_Rect.CenterPoint();
        const POINT vertical[2] = {{middle.x, m_Rect.top}, {middle.x, m_Rect.bottom}};
        const POINT horizontal[2] = {{m_Rect.left, middle.y}, {m_Rect.right, middle.y}};
        context.Polyline(vertical, 2);
        context.Polyline(horizontal, 2);
    }
    if (margins)
        context.Rectangle(GetMarginRect());
    context.PopBrush();
    context.PopPen();
}

void Page::DrawGridGuides(VorelGDI::CRenderContextStack& context)
{
    // Looks for a visible guide first, so a page without one needs neither the colour setting nor
    // a pen.
    bool any = false;
    for (const CGridGuides& guide : m_pLayout->m_GridGuides)
        any = any || guide.m_Visible;
    if (!any)
        return;
    const DWORD colour = AppSetting(u"Guide Colour", kDefaultGuideColour);
    context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 1, colour));
    for (const CGridGuides& guide : m_pLayout->m_GridGuides) {
        if (guide.m_Visible)
            guide.Draw(context, m_Rect);
    }
    context.PopPen();
}

// Renders the master as it should look under one page. A pageIndex of -1 draws it without a page
// context, and so does a call made while another master is rendering.
void Page::DrawMaster(VorelGDI::CRenderContextStack& context, Spread* master, int pageSpreadNumber, int pageIndex)
{
    if (!master)
        return;
    const bool setContext = pageIndex != -1 && !g_bDrawingMaster;
    if (setContext) {
        master->SetMasterContext(pageSpreadNumber, pageIndex, true);
        // Must follow SetMasterContext: the page number fields take their numbers from the context
        // just set.
        master->RefreshPageNumberFields(nullptr);
    }
    // Puts the state back on leaving the function, also when Render throws. The flag returns to
    // its earlier value, not simply to false: a nested call saved true, so the outer master still
    // counts as being drawn afterwards.
    struct Restore
    {
        Spread* master;
        bool wasDrawing;
        bool resetContext;
        ~Restore()
        {
            g_bDrawingMaster = wasDrawing;
            if (resetContext)
                master->SetMasterContext(-1, -1, false);
        }
    } restore{master, g_bDrawingMaster, setContext};
    g_bDrawingMaster = true;
    master->Render(context);
}

void Page::DrawMasterGuides(VorelGDI::CRenderContextStack& context, Spread* master, const CRect& rect)
{
    if (master)
        master->DrawGuides(context, rect);
}

void Page::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kPageSchema);
    VCFF::Serialize(ar, static_cast<RECT&>(m_Rect));
    m_pLayout->Serialize(ar);
    // Schema 0 has no flag and goes straight on to the master reference, so the flag must start as
    // true. Storing writes true even for a page without a master, whose null pointer is then
    // written as the object.
    bool hasMaster = true;
    if (schema >= 1)
        VCFF::Serialize(ar, hasMaster);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pMasterSpread);
        return;
    }
    // With a false flag no reference follows in the archive; reading one would take the bytes of
    // whatever comes next.
    if (!hasMaster)
        return;
    // The page points at a master the document owns, read before it: a
    // spread stored here for the first time would have no owner.
    m_pMasterSpread = static_cast<Spread*>(ar.ReadBackReference(RUNTIME_CLASS(Spread)));
}

bool Page::GetProperties(IClassProperty* node)
{
    WriteEmbeddedProperties(node, m_pLayout.get(), u"Layout");
    node->SetValue(u"Rect", CVariant(static_cast<const RECT&>(m_Rect)));
    // A master outside a master list (or one read but not yet resolved)
    // keeps the index it had.
    int index = m_pMasterSpread && m_pMasterSpread->IsMasterSpread() ? m_pMasterSpread->GetSpreadNumber()
                                                                     : m_nPendingMasterIndex;
    // When all values are written, a page without a master gets an empty MasterSpread child, which
    // SetProperties reads as no index.
    if (index >= 0 || node->WritesAllValues()) {
        IClassProperty* master = node->AddChild(u"MasterSpread");
        if (index >= 0)
            WriteIntProperty(master, kMasterIndexKey, index);
    }
    return true;
}

// Only notes the master's index and leaves the pointer alone, since the document's master list may
// not be complete yet; ResolveMasterSpread has to be called afterwards.
bool Page::SetProperties(IClassProperty* node)
{
    ReadEmbeddedProperties(node, m_pLayout.get(), u"Layout");
    static constexpr RECT empty{0, 0, 0, 0};
    ReadRectProperty(node, u"Rect", m_Rect, empty);
    if (IClassProperty* master = node->FindChild(u"MasterSpread")) {
        int index = -1;
        // A missing or negative index leaves an earlier pending one in place.
        if (CP_GetInt(master, kMasterIndexKey, index) && index >= 0)
            m_nPendingMasterIndex = index;
    }
    return true;
}

// To be called once the document's masters are there: a pending index of 2 becomes the pointer
// GetMasterSpread(2) answers. Without a pending index the present master stays, so calling again
// changes nothing. A null document clears the master.
void Page::ResolveMasterSpread(IDornelDoc* document)
{
    if (m_nPendingMasterIndex < 0)
        return;
    m_pMasterSpread = document ? document->GetMasterSpread(m_nPendingMasterIndex) : nullptr;
    // Marks the index as used, so it can't replace a master set later.
    m_nPendingMasterIndex = -1;
}
