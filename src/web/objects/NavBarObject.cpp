/*
 * Holds a navigation bar's settings and decides when its generated children have to be built
 * again. UpdateGenerated asks IsUpToDate, which compares the page, counts and links recorded by
 * MarkUpToDate with the document's present state, and regenerates on a difference. The links come
 * from an iterator made for the bar's kind. One attribute table drives copying, the archive and
 * the property form; after a copy of settings or a load, ResetGenerated drops the children and the
 * record, so that the next check builds anew.
 */
#include "web/objects/NavBarObject.h"

#include "model/GeneratedChildrenAside.h"

#include <cmath>
#include <vector>

#include "document/DornelDoc.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "model/AttributeRows.h"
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
#include "platform/kernel/AttributeTable.h"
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
    // Empty means not customised, so a bar cannot be given an empty word: it shows the resource
    // text instead.
    return custom.IsEmpty() ? LoadResString(word) : custom;
}

// The bar's link target: the property form always holds it, and a form
// without it reads as the same window.
struct TargetValue : Attr::PlainValue<HyperlinkTarget>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, HyperlinkTarget& value, const HyperlinkTarget&) const
    {
        if (ex.IsStoring()) {
            ExchangeEmbedded(ex, key, &value);
            return true;
        }
        // Cleared before the lookup, so a bar that had a target does not keep it when the form has
        // none. A missing entry counts as success; one that is there but cannot be read fails the
        // row.
        value = HyperlinkTarget();
        return !ex.GetNode()->FindChild(key) || ExchangeEmbedded(ex, key, &value);
    }
    void Serialize(CArchive& ar, HyperlinkTarget& value) const { value.Serialize(ar); }
    bool Equal(const HyperlinkTarget& a, const HyperlinkTarget& b) const { return a.IsEqual(b); }
    HyperlinkTarget Other(const HyperlinkTarget&, int seed) const
    {
        return HyperlinkTarget(HyperlinkTarget::Named, Attr::OtherText(u"frame", seed).GetString());
    }
};

// A custom list of links, owned by the bar.
struct TreeValue
{
    using Value = std::unique_ptr<HyperlinkTree>;
    // Two missing lists are equal, a missing one never equals a present one, and two present lists
    // are compared by content instead of by pointer.
    bool Equal(const Value& a, const Value& b) const { return a && b ? a->IsEqualList(b.get()) : !a && !b; }
    // Each bar deletes its own list, so a copy needs a list of its own; sharing the pointer would
    // delete it twice.
    Value Clone(const Value& value) const { return Value(value ? value->Clone() : nullptr); }
    Value Other(const Value&, int seed) const
    {
        auto first = std::make_unique<HyperlinkTree>();
        first->SetTitle(Attr::OtherText(u"Entry", seed));
        auto* child = new HyperlinkTree;
        child->SetTitle(u"Below");
        first->AppendChild(child);
        return first;
    }
};

// The bar's kind. The archive holds a custom bar without a list as the
// home link it shows, as readers turn it into one.
class KindRow final : public Attr::ValueAttribute<NavBarObject, Attr::Enum, KindRow>
{
    using Base = Attr::ValueAttribute<NavBarObject, Attr::Enum, KindRow>;

public:
    explicit KindRow(Attr::Enum names)
        : Base(u"FactoryType", std::move(names), NavBarObject::TopLevel, Attr::Stored, nullptr)
    {
    }

    int Get(const NavBarObject& bar) const { return bar.GetFactoryType(); }
    void Set(NavBarObject& bar, int kind) const { bar.SetFactoryType(kind); }

    bool Exchange(PropertyExchange& ex, NavBarObject& bar) const override
    {
        int kind = bar.GetFactoryType();
        // The handler's answer is dropped: a kind that cannot be read does not fail the whole bar.
        Handler().Exchange(ex, Key(), kind, Default());
        bar.SetFactoryType(kind);
        return true;
    }
    void Serialize(CArchive& ar, NavBarObject& bar) const override
    {
        // A custom bar without a list is written as Home, which is 5 instead of 10, and the bar
        // itself takes that kind below. On loading, the handler replaces this starting value with
        // the archive's. Either way the bar has its final kind before the list's row runs, and
        // that row depends on it.
        int kind = bar.GetFactoryType() == NavBarObject::Custom && !bar.GetCustomTree() ? int(NavBarObject::Home)
                                                                                        : bar.GetFactoryType();
        Handler().Serialize(ar, kind);
        bar.SetFactoryType(kind);
    }
};

// The custom list: stored only for a custom bar, and read wherever a form
// holds one (the archive holds one only after a custom kind). Giving it
// another value makes the bar custom, so that it is stored.
class CustomTreeRow final : public Attr::ValueAttribute<NavBarObject, TreeValue, CustomTreeRow>
{
    using Base = Attr::ValueAttribute<NavBarObject, TreeValue, CustomTreeRow>;
    using List = std::unique_ptr<HyperlinkTree>;

public:
    explicit CustomTreeRow(List NavBarObject::*tree)
        : Base(u"CustomTree", TreeValue{}, nullptr, Attr::Stored, nullptr), m_tree(tree)
    {
    }

    const List& Get(const NavBarObject& bar) const { return bar.*m_tree; }
    void Set(NavBarObject& bar, List tree) const { bar.*m_tree = std::move(tree); }

    bool Exchange(PropertyExchange& ex, NavBarObject& bar) const override
    {
        IClassProperty* node = ex.GetNode();
        // The entry is added only for a list that is kept, as the test before it ends the
        // expression. A bar with nothing to keep stores no entry and still succeeds.
        if (ex.IsStoring())
            return !Kept(bar) || (bar.*m_tree)->GetProperties(node->AddChild(Key()));
        (bar.*m_tree).reset();
        IClassProperty* child = node->FindChild(Key());
        if (!child)
            return true;
        // The list is read aside and handed over only once it is complete. If reading fails, the
        // bar is left with no list, since the former one is already gone.
        auto read = std::make_unique<HyperlinkTree>();
        if (!read->SetProperties(child))
            return false;
        bar.*m_tree = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, NavBarObject& bar) const override
    {
        if (ar.IsStoring()) {
            if (Kept(bar))
                (bar.*m_tree)->Serialize(ar);
            return;
        }
        // The archive has no mark of its own for the list; the kind read earlier tells whether one
        // follows. Reading one for another kind would take the bytes of the rows behind it.
        if (bar.GetFactoryType() != NavBarObject::Custom)
            return;
        auto read = std::make_unique<HyperlinkTree>();
        read->Serialize(ar);
        bar.*m_tree = std::move(read);
    }
    void Copy(NavBarObject& to, const NavBarObject& from) const override
    {
        to.*m_tree = Handler().Clone(from.*m_tree);
    }
    void SetOther(NavBarObject& bar, int seed) const override
    {
        bar.SetFactoryType(NavBarObject::Custom);
        Base::SetOther(bar, seed);
    }

private:
    bool Kept(const NavBarObject& bar) const
    {
        // A list the bar still owns after changing to another kind stays in memory but goes into
        // neither stored form.
        return bar.GetFactoryType() == NavBarObject::Custom && bar.*m_tree;
    }

    List NavBarObject::*m_tree;
};

} // namespace

// The rows stand in property order, while ArchivedAt gives their order in the archive: kind,
// parent, home, horizontal, named, hide current, list, anchors, old target, target, anchor point.
// Stored(n) names the schema a row begins with, so a schema 5 archive ends with the old target and
// a schema 3 archive with the anchors flag. Moving a place or changing a schema number makes
// existing archives unreadable. The five custom texts are copied and held in the property form but
// not in the archive.
const AttributeTable<NavBarObject>& NavBarObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = NavBarObject;
    Enum kinds;
    kinds.names = kFactoryTypeNames;
    kinds.missingIsDefault = true;
    Enum anchors;
    anchors.names = kAnchorPointNames;
    anchors.missingIsDefault = true;
    // Not chained to the drawable's table: see the header.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(NavBarObject), nullptr, ArchiveByPlace{}, KindRow(kinds).ArchivedAt(0),
        Field(&Self::m_bIncludeHome, u"IncludeHome", Bool{}, false, Stored).ArchivedAt(2),
        Field(&Self::m_bIncludeParent, u"IncludeParent", Bool{}, false, Stored).ArchivedAt(1),
        Field(&Self::m_bIncludeAnchors, u"IncludeAnchors", Bool{}, false, Stored).Stored(3).ArchivedAt(7),
        Field(&Self::m_bHideCurrent, u"HideCurrent", Bool{}, false, Stored).Stored(2).ArchivedAt(5),
        Field(&Self::m_bNamed, u"Named", Bool{}, false, Stored).Stored(1).ArchivedAt(4),
        // A missing "Horizontal" is a horizontal bar: the writer leaves it out then.
        Field(&Self::m_bHorizontal, u"Horizontal", Bool{}, true, Stored).ArchivedAt(3),
        Field(&Self::m_nAnchorPoint, u"AnchorPoint", anchors, int(AnchorTopLeft), Stored).Stored(7).ArchivedAt(10),
        Field(&Self::m_Target, u"Target", TargetValue{}, HyperlinkTarget(), Stored).Stored(6).ArchivedAt(9),
        Step<Self>(u"OldTarget", 4, 6, &Self::SerializeOldTarget).ArchivedAt(8),
        CustomTreeRow(&Self::m_pCustomTree).Stored(2).ArchivedAt(6),
        Field(&Self::m_strCustomHomeText, u"CustomHomeText", String{}, CString(), Property | Copied),
        Field(&Self::m_strCustomPrevText, u"CustomPrevText", String{}, CString(), Property | Copied),
        Field(&Self::m_strCustomNextText, u"CustomNextText", String{}, CString(), Property | Copied),
        Field(&Self::m_strCustomUpText, u"CustomUpText", String{}, CString(), Property | Copied),
        Field(&Self::m_strCustomBackText, u"CustomBackText", String{}, CString(), Property | Copied));
    return table;
}

TESSARY_KIND_CAPABILITIES(NavBarObject, .CanCrop = No, .CanHaveLayerEffects = No, .CanHaveFill = No,
                          .CanHaveTransparency = No, .CanRotate = No, .CanHaveLineAndBorder = No,
                          .CanHaveBorder = No, .CanHaveLineStyle = No, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(NavBarObject)

NavBarObject::NavBarObject() = default;

// Takes ownership of customTree, which may be null; the caller must not delete it or give it to a
// second bar. No children are built here.
NavBarObject::NavBarObject(int factoryType, bool includeHome, bool includeParent, bool includeAnchors,
                           bool hideCurrent, bool named, bool horizontal, int anchorPoint,
                           HyperlinkTree* customTree, const HyperlinkTarget& target)
    : m_nFactoryType(factoryType), m_bIncludeHome(includeHome), m_bIncludeParent(includeParent),
      m_bIncludeAnchors(includeAnchors), m_bHorizontal(horizontal), m_bNamed(named),
      m_bHideCurrent(hideCurrent), m_nAnchorPoint(anchorPoint), m_pCustomTree(customTree), m_Target(target)
{
}

NavBarObject::NavBarObject(const NavBarObject& other) : DrawObject(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    // The drawable copy brings no children of a bar: they are generated.
    DeleteChildren();
}

NavBarObject::~NavBarObject() = default;

// Takes ownership and deletes the list held until now, so pointers into that one end here. The
// kind is left alone: unless it is Custom, the new list is not stored.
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

// The children were made from the former settings, so they go together with the record of what
// they were built for.
void NavBarObject::CopyNavBarSettings(const NavBarObject& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    ResetGenerated();
}

void NavBarObject::DeleteChildren()
{
    // Unlinking makes the next child the first one, which is what ends the loop. A drawable hears
    // of its removal while it is still whole, before the delete.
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
    // A site count of -1 means not built. IsUpToDate tests for it both with and without an update
    // manager, so the anchor and refresh counts need no reset.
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

// The cheap comparisons come first, and the links are read only when the site count alone has
// moved. A bar outside a document is never up to date. The call is not a pure question: it may
// move the recorded site count forward or keep the links it read for the rebuild.
bool NavBarObject::IsUpToDate()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return false;
    if (DependsOnCurrentPage() && GetCurrentPageSpread() != m_pBuiltForPage)
        return false;
    const GeneratedObjectUpdateMgr* manager = document->GetGeneratedObjectUpdateMgr();
    // With no manager there are no counts to compare, so one build is enough; MarkUpToDate then
    // records 0, which passes this test.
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
    // Say the bar was built at site count 7 and the site is now at 8. If the links still show the
    // same, 8 is recorded below, and the next call ends at the equality test above without reading
    // them again. If they differ, or cannot be read, the bar is rebuilt.
    std::shared_ptr<const NavBarShownLinks> now = ShowLinks();
    if (!now || !(*now == *m_pBuiltLinks)) {
        // The rebuild that follows builds for what was just read.
        m_Pending = {std::move(now), manager->GetSiteCount(), manager->GetAnchorCount(), GetCurrentPageSpread()};
        return false;
    }
    m_nBuiltSiteCount = manager->GetSiteCount();
    return true;
}

// Takes a snapshot of the links as they would be shown now, for comparing later. It is null
// without a document or an iterator, which IsUpToDate treats as a change.
std::shared_ptr<const NavBarShownLinks> NavBarObject::ShowLinks()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return nullptr;
    // The iterator belongs to this function and is deleted on return; only the snapshot goes out.
    const std::unique_ptr<HyperlinkTreeIterator> links(BuildLinkTree(document, GetCurrentSitePage(), false));
    if (!links)
        return nullptr;
    return std::make_shared<const NavBarShownLinks>(*links);
}

bool NavBarObject::DependsOnCurrentPage() const
{
    // The top level, home and back kinds give the same links on each page. Hiding the current
    // page's link ends that: a Home bar is kept when the page changes, but one that also hides the
    // current page is rebuilt.
    return m_bHideCurrent || (m_nFactoryType != TopLevel && m_nFactoryType != Home && m_nFactoryType != Back);
}

bool NavBarObject::DependsOnAnchors() const
{
    return m_bIncludeAnchors || m_nFactoryType == Anchor;
}

bool NavBarObject::DependsOnRefresh() const
{
    // With this answer IsUpToDate passes over the refresh count, although MarkUpToDate still
    // records it.
    return false;
}

DornelDoc* NavBarObject::GetDornelDoc()
{
    // Null both without a document and when the document is of another type, so callers need one
    // test for the two cases.
    return dynamic_cast<DornelDoc*>(GetDocument());
}

// Finds the page whose links the bar shows: its own page, or for a bar on a master the page the
// master stands in for. A bar that lies on neither falls through to the site's first spread. The
// result may be null.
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
            // A master that is not being shown for a page has no current page; it does not fall
            // back to the first one.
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

// The caller owns the iterator returned; ShowLinks puts it straight into a unique_ptr.
HyperlinkTreeIterator* NavBarObject::BuildLinkTree(DornelDoc* document, WebSiteDocPage* page, bool forExport)
{
    return BuildLinkTreeOfKind(document, page, forExport, m_nFactoryType);
}

HyperlinkTreeIterator* NavBarObject::BuildLinkTreeOfKind(DornelDoc* document, WebSiteDocPage* page,
                                                         bool forExport, int kind)
{
    // The factory is deleted on return while the iterator lives on with the caller, so an iterator
    // must not refer back to its factory. The kind is a parameter, so that links of another kind
    // can be listed with this bar's options without changing the bar.
    std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> factory(CreateHyperlinkTreeIteratorFactory(kind));
    HyperlinkTreeIterator::Options options;
    options.includeHome = m_bIncludeHome;
    options.includeParent = m_bIncludeParent;
    options.includeAnchors = m_bIncludeAnchors;
    options.hideCurrent = m_bHideCurrent;
    options.named = m_bNamed;
    // The custom list is only lent: the bar still owns it, and SetCustomTree or a load may delete
    // it.
    return factory->CreateIterator(document, page, m_pCustomTree.get(), forExport, options);
}

void NavBarObject::MarkUpToDate()
{
    // The old children go here, so this has to run before new ones are added; called afterwards,
    // it would delete them as well.
    DeleteChildren();
    ++m_nRegenerateCount;
    m_pBuiltForPage = GetCurrentPageSpread();
    DornelDoc* document = GetDornelDoc();
    const GeneratedObjectUpdateMgr* manager = document ? document->GetGeneratedObjectUpdateMgr() : nullptr;
    // Without a manager the counts become 0 and not -1, since -1 would mark the bar as not built.
    m_nBuiltSiteCount = manager ? manager->GetSiteCount() : 0;
    m_nBuiltAnchorCount = manager ? manager->GetAnchorCount() : 0;
    m_nBuiltRefreshCount = manager ? manager->GetRefreshCount() : 0;
    // The links read by IsUpToDate are used again only if the site count, the anchor count and the
    // page are still those they were read for. Otherwise they may be out of date and are read
    // afresh. This spares a second walk through the site in the usual rebuild.
    const bool pendingHolds = m_Pending.links && manager && m_Pending.siteCount == m_nBuiltSiteCount &&
                              m_Pending.anchorCount == m_nBuiltAnchorCount && m_Pending.page == m_pBuiltForPage;
    m_pBuiltLinks = pendingHolds ? std::move(m_Pending.links) : ShowLinks();
    m_Pending = {};
}

// Moves the rebuilt bar so that its anchor point lies where it lay in the previous box. With
// previous 100 to 300 across and 50 to 90 down, and now 100 to 260 and 50 to 80, AnchorRight gives
// dx = 300 - 260 = 40 and dy = 70 - 65 = 5. Returns the previous width; 0 means that there was no
// box to align to and nothing moved.
int NavBarObject::AlignToAnchorPoint(const CRect& previous)
{
    if (previous.Width() == 0)
        return 0;
    const VCRect now = GetBBox(true);
    int dx = 0;
    // The default takes the left edge, for the left, top left and bottom left points.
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
    // The same points sorted by height: the default takes the top edge, for the top, top left and
    // top right points.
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
    // The width is returned even when the bar was already in place, so a result other than 0 does
    // not mean that it moved.
    return previous.Width();
}

void NavBarObject::CopyFrom(const DrawObject* other)
{
    // Another kind of object gives no settings, yet the children are dropped below in that case
    // too.
    if (auto* bar = dynamic_cast<const NavBarObject*>(other))
        CopyNavBarSettings(*bar);
    ResetGenerated();
}

// Sets the scale of each axis to 1 on its own and, when flags is set, clears the shift of an axis
// that was scaled. Scaling about a fixed point carries a shift: doubling about x = 100 has dx =
// -100, which would move the bar once the scale is gone. An axis with scale 1 keeps its shift, as
// that is a plain move.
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
    // The lengths of the matrix rows give the scale without the rotation: 0.6 and 0.8 give 1, and
    // 2 and 0 give 2. A length is never negative, so a mirrored matrix also gives positive factors
    // here.
    const double sx = std::hypot(transform.GetM11(), transform.GetM12());
    const double sy = std::hypot(transform.GetM21(), transform.GetM22());
    ApplyScale(V2DLtScale(sx, sy));
    DrawObject::Transform(transform);
}

int NavBarObject::Render(VorelGDI::CRenderContextStack& context)
{
    const int result = DrawObject::Render(context);
    // Drawn after the bar's own content, so that the marker lies on top of it.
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
    // The site may have changed while the bar was out of the document. The base call comes first,
    // and the check then rebuilds only when the record no longer fits.
    UpdateGenerated();
}

DrawObject* NavBarObject::Clone() const
{
    // No copy comes from here, so a caller has to be ready for null; the copy constructor is what
    // duplicates a bar.
    return nullptr;
}

// The order in the archive is fixed: the bar's schema, the drawable part, then the bar's rows,
// which need that schema to know which of them are present.
void NavBarObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsStoring()) {
        // The guard covers the drawable part alone and ends with this block, so the bar has its
        // children again when its rows are written.
        const GeneratedChildrenAside aside(*this);
        DrawObject::Serialize(ar);
    } else {
        DrawObject::Serialize(ar);
    }
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    // Children that came with the drawable part are dropped, and the bar counts as not built until
    // the next update.
    if (ar.IsLoading())
        ResetGenerated();
}

bool NavBarObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    const AttributeTable<NavBarObject>& table = GetAttributeTable();
    if (ex.IsStoring())
        return Attributes::Exchange(table, ex, *this);
    // The rows go back to their defaults first, so that a bar loaded a second time does not keep
    // settings the form leaves out.
    Attributes::Reset(table, *this);
    if (!Attributes::Exchange(table, ex, *this))
        return false;
    ResetGenerated();
    return true;
}

// Handles the target in archives of schema 4 and 5, as a number followed by a frame name; from
// schema 6 on the Target row takes over.
void NavBarObject::SerializeOldTarget(CArchive& ar, NavBarObject& bar, int)
{
    LONG kind = bar.m_Target.GetTargetType();
    CString frame = bar.m_Target.GetTargetName();
    VCFF::Serialize(ar, kind);
    VCFF::Serialize(ar, frame);
    if (ar.IsLoading()) {
        bar.m_Target = HyperlinkTarget();
        // A number outside 0 to 6 reads as 0, so 9 from a damaged archive becomes 0 and not an
        // unknown target type.
        bar.m_Target.SetTargetType(kind < 0 || kind > kHighestTargetKind ? 0 : int(kind));
        bar.m_Target.SetTargetName(frame);
    }
}

void NavBarObject::CustomWithoutTreeToHome()
{
    // The property form can leave a bar custom with no list, since its kind is kept as read and a
    // missing list is no failure. Such a bar gets the kind that the archive would write for it; a
    // custom bar with a list is left alone.
    if (m_nFactoryType == Custom && !m_pCustomTree)
        m_nFactoryType = Home;
}
