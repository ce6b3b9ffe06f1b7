#include "model/Page.h"

#include "model/ModelServices.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/settings/Layout.h"
#include "model/visitors/Visitor.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/CRenderContextStack.h"
#include "platform/gdi/CSurfaceBrush.h"
#include "platform/gdi/CSurfacePen.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(Page, VCObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kPageSchema = 1;
constexpr DWORD kShadowColour = 0x000000;
constexpr DWORD kPaperColour = 0xFFFFFF;
constexpr DWORD kMarginColour = 0xFF8000;
constexpr DWORD kDefaultGuideColour = 255;
constexpr LONG kShadowPixels = 3;

// Hundredths of a millimetre to document units, rounded.
LONG FromHundredthsOfMm(LONG value)
{
    constexpr long long kUnitsPerInch = 72000;
    constexpr long long kHundredthsPerInch = 2540;
    const long long scaled = static_cast<long long>(value) * kUnitsPerInch;
    return static_cast<LONG>((scaled + kHundredthsPerInch / 2) / kHundredthsPerInch);
}

template <typename T> T AppSetting(const char16_t* key, T value)
{
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(key), value);
    return value;
}

// Set while a master spread renders under a page, so that masters drawn
// inside it keep the outer page's context.
bool g_bDrawingMaster = false;

} // namespace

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

void Page::SetBounds(int left, int top, int right, int bottom)
{
    m_Rect = CRect(left, top, right, bottom);
    if (m_Rect.right < m_Rect.left + MinimumSide)
        m_Rect.right = m_Rect.left + MinimumSide;
    if (m_Rect.bottom < m_Rect.top + MinimumSide)
        m_Rect.bottom = m_Rect.top + MinimumSide;
    m_pMasterSpread = nullptr;
}

void Page::SetLayout(const Layout& layout)
{
    *m_pLayout = layout;
}

CRect Page::GetMarginRect() const
{
    const CRect& margins = m_pLayout->GetMargins();
    return CRect(m_Rect.left + margins.left, m_Rect.top + margins.top, m_Rect.right - margins.right,
                 m_Rect.bottom - margins.bottom);
}

int Page::Accept(Visitor* visitor)
{
    if (!visitor)
        return 2;
    return visitor->VisitPage(this) == Visitor::Stop ? 2 : 0;
}

void Page::DrawPage(VorelGDI::CRenderContextStack& context)
{
    DrawPaper(context, m_Rect);
    if (AppSetting(u"Guides Visible", true)) {
        DrawMargins(context);
        DrawGridGuides(context);
    }
}

void Page::DrawPaper(VorelGDI::CRenderContextStack& context, const CRect& rect)
{
    const CRect paper = rect.IsRectEmpty() ? m_Rect : rect;
    if (AppSetting(u"Pasteboard Show Shadow", true)) {
        const CSize offset = context.DPtoLP(CSize(kShadowPixels, kShadowPixels));
        CRect shadow = paper;
        shadow.OffsetRect(offset.cx, offset.cy);
        context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 0, kShadowColour));
        context.PushBrush(VorelGDI::CSurfaceBrush(kShadowColour));
        context.Rectangle(shadow);
        context.PopBrush();
        context.PopPen();
    }
    context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Null, 0, kPaperColour));
    context.PushBrush(VorelGDI::CSurfaceBrush(kPaperColour));
    context.Rectangle(paper);
    context.PopBrush();
    context.PopPen();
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

void Page::DrawMaster(VorelGDI::CRenderContextStack& context, Spread* master, int pageSpreadNumber, int pageIndex)
{
    if (!master)
        return;
    const bool setContext = pageIndex != -1 && !g_bDrawingMaster;
    if (setContext) {
        master->SetMasterContext(pageSpreadNumber, pageIndex, true);
        master->RefreshPageNumberFields(nullptr);
    }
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

void Page::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kPageSchema);
    VCFF::Serialize(ar, static_cast<RECT&>(m_Rect));
    m_pLayout->Serialize(ar);
    bool hasMaster = true;
    if (schema >= 1)
        VCFF::Serialize(ar, hasMaster);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pMasterSpread);
        return;
    }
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
    return true;
}

bool Page::SetProperties(IClassProperty* node)
{
    ReadEmbeddedProperties(node, m_pLayout.get(), u"Layout");
    static constexpr RECT empty{0, 0, 0, 0};
    ReadRectProperty(node, u"Rect", m_Rect, empty);
    return true;
}
