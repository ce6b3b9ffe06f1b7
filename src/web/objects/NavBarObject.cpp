#include "web/objects/NavBarObject.h"

#include "model/GeneratedChildrenAside.h"

#include <cmath>
#include <vector>

#include "document/DornelDoc.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/kinds/KindCapabilities.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIterator.h"
#include "model/site/HyperlinkTreeIteratorFactoryInterface.h"
#include "model/site/WebSiteDocPage.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/NavBarObjectPosition.h"
#include "web/objects/NavBarShownLinks.h"

IMPLEMENT_DYNAMIC(NavBarObject, DrawObject)

namespace {

constexpr UINT kHomeWord = 3896;
constexpr UINT kPreviousWord = 3903;
constexpr UINT kNextWord = 3902;
constexpr UINT kUpWord = 3922;
constexpr UINT kBackWord = 3876;
constexpr UINT kExportPrefix = 3270;
constexpr int kHighestTargetKind = 6;

constexpr Kernel::EnumName kFactoryTypeNames[] = {
    {0, u"TopLevel"},   {1, u"ParentLevel"}, {2, u"SameLevel"}, {3, u"PreviousAndNext"},
    {4, u"ChildLevel"}, {5, u"Home"},        {6, u"Previous"},  {7, u"Next"},
    {8, u"Up"},         {9, u"Back"},        {10, u"Custom"},   {11, u"Breadcrumb"},
    {12, u"Anchor"},    {13, u"MultiLevel"},
};

constexpr Kernel::EnumName kAnchorPointNames[] = {
    {0, u"Top"},      {1, u"Bottom"},     {2, u"Left"},        {3, u"Right"},  {4, u"TopLeft"},
    {5, u"TopRight"}, {6, u"BottomLeft"}, {7, u"BottomRight"}, {8, u"Center"},
};

constexpr const char16_t* kCustomTreeKey = u"CustomTree";

CString WordOr(const CString& custom, UINT word)
{
    return custom.IsEmpty() ? LoadResString(word) : custom;
}

void SerializeLong(CArchive& ar, int& value)
{
    LONG stored = value;
    VCFF::Serialize(ar, stored);
    value = stored;
}

} // namespace

TESSARY_KIND_CAPABILITIES(NavBarObject, .CanCrop = No, .CanHaveLayerEffects = No, .CanHaveFill = No,
                          .CanHaveTransparency = No, .CanRotate = No, .CanHaveLineAndBorder = No,
                          .CanHaveBorder = No, .CanHaveLineStyle = No, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(NavBarObject)

NavBarObject::NavBarObject() = default;

NavBarObject::NavBarObject(int factoryType, bool includeHome, bool includeParent, bool includeAnchors,
                           bool hideCurrent, bool named, bool horizontal, int anchorPoint,
                           HyperlinkTree* customTree, const HyperlinkTarget& target)
    : m_nFactoryType(factoryType), m_bIncludeHome(includeHome), m_bIncludeParent(includeParent),
      m_bIncludeAnchors(includeAnchors), m_bHorizontal(horizontal), m_bNamed(named),
      m_bHideCurrent(hideCurrent), m_nAnchorPoint(anchorPoint), m_pCustomTree(customTree), m_Target(target)
{
}

NavBarObject::NavBarObject(const NavBarObject& other)
    : DrawObject(other), m_nFactoryType(other.m_nFactoryType), m_bIncludeHome(other.m_bIncludeHome),
      m_bIncludeParent(other.m_bIncludeParent), m_bIncludeAnchors(other.m_bIncludeAnchors),
      m_bHorizontal(other.m_bHorizontal), m_bNamed(other.m_bNamed), m_bHideCurrent(other.m_bHideCurrent),
      m_nAnchorPoint(other.m_nAnchorPoint),
      m_pCustomTree(other.m_pCustomTree ? other.m_pCustomTree->Clone() : nullptr), m_Target(other.m_Target),
      m_strCustomHomeText(other.m_strCustomHomeText), m_strCustomPrevText(other.m_strCustomPrevText),
      m_strCustomNextText(other.m_strCustomNextText), m_strCustomUpText(other.m_strCustomUpText),
      m_strCustomBackText(other.m_strCustomBackText)
{
    // The drawable copy brings no children of a bar: they are generated.
    DeleteChildren();
}

NavBarObject::~NavBarObject() = default;

void NavBarObject::SetCustomTree(HyperlinkTree* tree)
{
    m_pCustomTree.reset(tree);
}

CString NavBarObject::GetHomeText() const
{
    return WordOr(m_strCustomHomeText, kHomeWord);
}

CString NavBarObject::GetPrevText() const
{
    return WordOr(m_strCustomPrevText, kPreviousWord);
}

CString NavBarObject::GetNextText() const
{
    return WordOr(m_strCustomNextText, kNextWord);
}

CString NavBarObject::GetUpText() const
{
    return WordOr(m_strCustomUpText, kUpWord);
}

CString NavBarObject::GetBackText() const
{
    return WordOr(m_strCustomBackText, kBackWord);
}

void NavBarObject::CopyNavBarSettings(const NavBarObject& other)
{
    if (&other != this) {
        m_nFactoryType = other.m_nFactoryType;
        m_bIncludeHome = other.m_bIncludeHome;
        m_bIncludeParent = other.m_bIncludeParent;
        m_bIncludeAnchors = other.m_bIncludeAnchors;
        m_bHorizontal = other.m_bHorizontal;
        m_bNamed = other.m_bNamed;
        m_bHideCurrent = other.m_bHideCurrent;
        m_nAnchorPoint = other.m_nAnchorPoint;
        m_pCustomTree.reset(other.m_pCustomTree ? other.m_pCustomTree->Clone() : nullptr);
        m_Target = other.m_Target;
        m_strCustomHomeText = other.m_strCustomHomeText;
        m_strCustomPrevText = other.m_strCustomPrevText;
        m_strCustomNextText = other.m_strCustomNextText;
        m_strCustomUpText = other.m_strCustomUpText;
        m_strCustomBackText = other.m_strCustomBackText;
    }
    ResetGenerated();
}

void NavBarObject::DeleteChildren()
{
    while (Tree* child = GetFirstChild()) {
        child->Unlink();
        if (auto* object = dynamic_cast<DrawObject*>(child))
            object->NotifyRemovedFromDocument();
        delete child;
    }
}

void NavBarObject::ResetGenerated()
{
    DeleteChildren();
    m_pBuiltForPage = nullptr;
    m_nBuiltSiteCount = -1;
    m_pBuiltLinks.reset();
    m_Pending = {};
}

bool NavBarObject::UpdateGenerated()
{
    if (IsUpToDate())
        return true;
    return Regenerate();
}

bool NavBarObject::IsUpToDate()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return false;
    if (DependsOnCurrentPage() && GetCurrentPageSpread() != m_pBuiltForPage)
        return false;
    const GeneratedObjectUpdateMgr* manager = document->GetGeneratedObjectUpdateMgr();
    if (!manager)
        return m_nBuiltSiteCount >= 0;
    if (DependsOnRefresh() && m_nBuiltRefreshCount != manager->GetRefreshCount())
        return false;
    if (DependsOnAnchors() && m_nBuiltAnchorCount != manager->GetAnchorCount())
        return false;
    if (m_nBuiltSiteCount == manager->GetSiteCount())
        return true;
    // A change of the site that leaves the bar's links showing what they
    // showed leaves the bar as it was: a rename rebuilds only the bars that
    // show the renamed page.
    if (m_nBuiltSiteCount < 0 || !m_pBuiltLinks)
        return false;
    std::shared_ptr<const NavBarShownLinks> now = ShowLinks();
    if (!now || !(*now == *m_pBuiltLinks)) {
        // The rebuild that follows builds for what was just read.
        m_Pending = {std::move(now), manager->GetSiteCount(), manager->GetAnchorCount(), GetCurrentPageSpread()};
        return false;
    }
    m_nBuiltSiteCount = manager->GetSiteCount();
    return true;
}

std::shared_ptr<const NavBarShownLinks> NavBarObject::ShowLinks()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return nullptr;
    const std::unique_ptr<HyperlinkTreeIterator> links(BuildLinkTree(document, GetCurrentSitePage(), false));
    if (!links)
        return nullptr;
    return std::make_shared<const NavBarShownLinks>(*links);
}

bool NavBarObject::DependsOnCurrentPage() const
{
    return m_bHideCurrent || (m_nFactoryType != TopLevel && m_nFactoryType != Home && m_nFactoryType != Back);
}

bool NavBarObject::DependsOnAnchors() const
{
    return m_bIncludeAnchors || m_nFactoryType == Anchor;
}

bool NavBarObject::DependsOnRefresh() const
{
    return false;
}

DornelDoc* NavBarObject::GetDornelDoc()
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

Spread* NavBarObject::GetCurrentPageSpread()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return nullptr;
    auto* spread = dynamic_cast<Spread*>(GetSpread());
    if (spread && spread->GetSpreadNumber() != -1) {
        bool master = false;
        const int page = document->GetPageIndexOfObject(this, &master);
        if (page >= 0) {
            if (!master)
                return document->GetSpreadOfPage(page);
            // A master shows the links of the page it is drawn or exported for.
            const int shownFor = spread->GetMasterContext().pageIndex;
            return shownFor < 0 ? nullptr : document->GetSpreadOfPage(shownFor);
        }
    }
    // Off the pages: the site's first page; a site without page spreads has
    // no current page (the kinds then list what they give without one).
    return document->GetSpreadCount() > 0 ? document->GetSpread(0) : nullptr;
}

WebSiteDocPage* NavBarObject::GetCurrentSitePage()
{
    DornelDoc* document = GetDornelDoc();
    Spread* spread = document ? GetCurrentPageSpread() : nullptr;
    return spread ? document->FindSitePage(spread) : nullptr;
}

HyperlinkTreeIterator* NavBarObject::BuildLinkTree(DornelDoc* document, WebSiteDocPage* page, bool forExport)
{
    return BuildLinkTreeOfKind(document, page, forExport, m_nFactoryType);
}

HyperlinkTreeIterator* NavBarObject::BuildLinkTreeOfKind(DornelDoc* document, WebSiteDocPage* page,
                                                         bool forExport, int kind)
{
    std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> factory(CreateHyperlinkTreeIteratorFactory(kind));
    HyperlinkTreeIterator::Options options;
    options.includeHome = m_bIncludeHome;
    options.includeParent = m_bIncludeParent;
    options.includeAnchors = m_bIncludeAnchors;
    options.hideCurrent = m_bHideCurrent;
    options.named = m_bNamed;
    return factory->CreateIterator(document, page, m_pCustomTree.get(), forExport, options);
}

void NavBarObject::MarkUpToDate()
{
    DeleteChildren();
    ++m_nRegenerateCount;
    m_pBuiltForPage = GetCurrentPageSpread();
    DornelDoc* document = GetDornelDoc();
    const GeneratedObjectUpdateMgr* manager = document ? document->GetGeneratedObjectUpdateMgr() : nullptr;
    m_nBuiltSiteCount = manager ? manager->GetSiteCount() : 0;
    m_nBuiltAnchorCount = manager ? manager->GetAnchorCount() : 0;
    m_nBuiltRefreshCount = manager ? manager->GetRefreshCount() : 0;
    const bool pendingHolds = m_Pending.links && manager && m_Pending.siteCount == m_nBuiltSiteCount &&
                              m_Pending.anchorCount == m_nBuiltAnchorCount && m_Pending.page == m_pBuiltForPage;
    m_pBuiltLinks = pendingHolds ? std::move(m_Pending.links) : ShowLinks();
    m_Pending = {};
}

int NavBarObject::AlignToAnchorPoint(const CRect& previous)
{
    if (previous.Width() == 0)
        return 0;
    const VCRect now = GetBBox(true);
    int dx = 0;
    switch (m_nAnchorPoint) {
    case AnchorTop:
    case AnchorBottom:
    case AnchorCenter:
        dx = (previous.left + previous.right) / 2 - (now.left + now.right) / 2;
        break;
    case AnchorRight:
    case AnchorTopRight:
    case AnchorBottomRight:
        dx = previous.right - now.right;
        break;
    default:
        dx = previous.left - now.left;
        break;
    }
    int dy = 0;
    switch (m_nAnchorPoint) {
    case AnchorBottom:
    case AnchorBottomLeft:
    case AnchorBottomRight:
        dy = previous.bottom - now.bottom;
        break;
    case AnchorLeft:
    case AnchorRight:
    case AnchorCenter:
        dy = (previous.top + previous.bottom) / 2 - (now.top + now.bottom) / 2;
        break;
    default:
        dy = previous.top - now.top;
        break;
    }
    if (dx != 0 || dy != 0)
        ApplyTransform(V2DLtGeneral(V2DLtTranslate(dx, dy)), 0);
    return previous.Width();
}

void NavBarObject::CopyFrom(const DrawObject* other)
{
    if (auto* bar = dynamic_cast<const NavBarObject*>(other))
        CopyNavBarSettings(*bar);
    ResetGenerated();
}

V2DLtGeneral NavBarObject::WithoutScale(const V2DLtGeneral& transform, int flags)
{
    V2DLtGeneral kept = transform;
    if (kept.GetM11() != 1.0) {
        kept.SetM11(1.0);
        if (flags)
            kept.SetDx(0);
    }
    if (kept.GetM22() != 1.0) {
        kept.SetM22(1.0);
        if (flags)
            kept.SetDy(0);
    }
    return kept;
}

void NavBarObject::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    // A bar is never mirrored.
    if (transform.GetM11() < 0 || transform.GetM22() < 0)
        return;
    DrawObject::ApplyTransform(transform, flags);
}

void NavBarObject::Transform(const V2DLtGeneral& transform)
{
    const double sx = std::hypot(transform.GetM11(), transform.GetM12());
    const double sy = std::hypot(transform.GetM21(), transform.GetM22());
    ApplyScale(V2DLtScale(sx, sy));
    DrawObject::Transform(transform);
}

int NavBarObject::Render(VorelGDI::CRenderContextStack& context)
{
    const int result = DrawObject::Render(context);
    RenderFormMarker(context);
    return result;
}

ObjectPosition* NavBarObject::CreatePosition(int mode)
{
    return new NavBarObjectPosition(this, mode != 0);
}

void NavBarObject::OnReturnedToDocument()
{
    DrawObject::OnReturnedToDocument();
    UpdateGenerated();
}

DrawObject* NavBarObject::Clone() const
{
    return nullptr;
}

void NavBarObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsStoring()) {
        const GeneratedChildrenAside aside(*this);
        DrawObject::Serialize(ar);
    } else {
        DrawObject::Serialize(ar);
    }
    // A custom bar without a list is stored as the home link it shows, as
    // readers turn it into one.
    int kind = m_nFactoryType == Custom && !m_pCustomTree ? Home : m_nFactoryType;
    SerializeLong(ar, kind);
    if (ar.IsLoading())
        m_nFactoryType = kind;
    VCFF::Serialize(ar, m_bIncludeParent);
    VCFF::Serialize(ar, m_bIncludeHome);
    VCFF::Serialize(ar, m_bHorizontal);
    if (schema >= 1)
        VCFF::Serialize(ar, m_bNamed);
    if (schema >= 2) {
        VCFF::Serialize(ar, m_bHideCurrent);
        if (kind == Custom) {
            if (ar.IsStoring()) {
                m_pCustomTree->Serialize(ar);
            } else {
                auto tree = std::make_unique<HyperlinkTree>();
                tree->Serialize(ar);
                m_pCustomTree = std::move(tree);
            }
        }
    }
    if (schema >= 3)
        VCFF::Serialize(ar, m_bIncludeAnchors);
    if (schema == 4 || schema == 5) {
        int targetKind = m_Target.GetTargetType();
        CString frame = m_Target.GetTargetName();
        SerializeLong(ar, targetKind);
        VCFF::Serialize(ar, frame);
        if (ar.IsLoading()) {
            m_Target = HyperlinkTarget();
            m_Target.SetTargetType(targetKind < 0 || targetKind > kHighestTargetKind ? 0 : targetKind);
            m_Target.SetTargetName(frame);
        }
    } else if (schema >= 6) {
        m_Target.Serialize(ar);
    }
    if (schema >= 7)
        SerializeLong(ar, m_nAnchorPoint);
    if (ar.IsLoading())
        ResetGenerated();
}

// Both directions of the settings; a missing key reads as its default
// (a missing "Horizontal" is a horizontal bar, as the writer leaves it
// out then).
void NavBarObject::ExchangeNavBarSettings(PropertyExchange& ex)
{
    ExchangeEnumOrDefault(ex, u"FactoryType", m_nFactoryType, TopLevel, kFactoryTypeNames);
    Exchange(ex, u"IncludeHome", m_bIncludeHome, false);
    Exchange(ex, u"IncludeParent", m_bIncludeParent, false);
    Exchange(ex, u"IncludeAnchors", m_bIncludeAnchors, false);
    Exchange(ex, u"HideCurrent", m_bHideCurrent, false);
    Exchange(ex, u"Named", m_bNamed, false);
    Exchange(ex, u"Horizontal", m_bHorizontal, true);
    ExchangeEnumOrDefault(ex, u"AnchorPoint", m_nAnchorPoint, AnchorTopLeft, kAnchorPointNames);
}

void NavBarObject::ExchangeCustomTexts(PropertyExchange& ex)
{
    Exchange(ex, u"CustomHomeText", m_strCustomHomeText, CString());
    Exchange(ex, u"CustomPrevText", m_strCustomPrevText, CString());
    Exchange(ex, u"CustomNextText", m_strCustomNextText, CString());
    Exchange(ex, u"CustomUpText", m_strCustomUpText, CString());
    Exchange(ex, u"CustomBackText", m_strCustomBackText, CString());
}

bool NavBarObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        ExchangeNavBarSettings(ex);
        ExchangeEmbedded(ex, u"Target", &m_Target);
        if (m_nFactoryType == Custom && m_pCustomTree) {
            if (!m_pCustomTree->GetProperties(node->AddChild(kCustomTreeKey)))
                return false;
        }
        ExchangeCustomTexts(ex);
        return true;
    }
    ExchangeNavBarSettings(ex);
    m_Target = HyperlinkTarget();
    if (node->FindChild(u"Target") && !ExchangeEmbedded(ex, u"Target", &m_Target))
        return false;
    m_pCustomTree.reset();
    if (IClassProperty* tree = node->FindChild(kCustomTreeKey)) {
        auto custom = std::make_unique<HyperlinkTree>();
        if (!custom->SetProperties(tree))
            return false;
        m_pCustomTree = std::move(custom);
    }
    ExchangeCustomTexts(ex);
    ResetGenerated();
    return true;
}

void NavBarObject::CustomWithoutTreeToHome()
{
    if (m_nFactoryType == Custom && !m_pCustomTree)
        m_nFactoryType = Home;
}
