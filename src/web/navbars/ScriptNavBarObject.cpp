/*
 * Implements a navigation bar object that is drawn as a picture of its script's output and takes
 * its content and look from two shared assets, a tree and a style. One attribute table lists the
 * settings and drives copying, storing and reading alike, with small handlers for the values that
 * need their own file form. A picture is either fresh or stored: invalidating demotes the fresh
 * one, regenerating puts the bar in the preview queue, and drawing falls back from fresh to stored
 * to a placeholder. Two flags record which assets count the bar as a user, and they must be kept
 * in step whenever an asset is replaced, the bar enters or leaves a document, or it is destroyed.
 */
#include "web/navbars/ScriptNavBarObject.h"

#include <QImage>
#include <QVector>

#include "document/DornelDoc.h"
#include "document/web/DocAssetManager.h"
#include "model/ModelServices.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/site/HyperlinkTree.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/WebObjectPreviewDrawing.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IDocument.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/StringFormat.h"
#include "platform/common/VCAttributesMgr.h"
#include "model/shapes/ToolClasses.h"
#include "web/navbars/NavBarPreviewQueue.h"
#include "web/navbars/ScriptNavBarLegacyStyle.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavBarStyleNaming.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

IMPLEMENT_SERIAL(ScriptNavBarObject, NavBarObject, VERSIONABLE_SCHEMA | 10)
TESSARY_VISIT_ACCEPT(ScriptNavBarObject)

namespace {
constexpr UINT kDescription = 5381;
constexpr int kAssetChangeDelay = 250;
constexpr int kScaleDelay = 2000;
constexpr int kScratchDocumentMode = 5;
constexpr const char16_t* kOtherResourceKey = u"OtherResource";

// Without application attributes previews count as on.
bool PreviewsOn()
{
    bool on = true;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Previews NavBars"), on);
    return on;
}

// Null when the node has no session or the session's document is of another class, so callers must
// cope with reading outside a document.
DornelDoc* ReaderDocument(IClassProperty* node)
{
    VCClassPropertySession* session = node->GetSession();
    return session ? dynamic_cast<DornelDoc*>(session->GetDocument()) : nullptr;
}

// A script resource; files without the key named the script by its file
// in the types folder (the older form).
struct ScriptFile : ScriptNavBarRows::Resource
{
    // Key of the older form, set per table row, because the script and the no-script script kept
    // their file names under different keys.
    const char16_t* fileKey = nullptr;

    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value& def) const
    {
        IClassProperty* node = ex.GetNode();
        // Storing takes the first branch whatever the node holds, so the older form is only ever
        // read, never written back.
        if (ex.IsStoring() || node->FindChild(key))
            return Resource::Exchange(ex, key, value, def);
        // Cleared first, so that a file with neither key leaves no script instead of the one held
        // before the read.
        value = nullptr;
        CString fileName;
        if (ReadStringValue(node, fileKey, fileName))
            value = LoadNavBarResource(static_cast<IDornelDoc*>(ReaderDocument(node)), fileName, nullptr, false);
        return true;
    }
};

// Always written; a file without it reads as no category.
struct CategoryId : Attr::Int
{
    // The default passed in is ignored. The table's row gives -1, yet a file without the key reads
    // as 0, so a stored -1 has to be written out to come back as -1.
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int&) const
    {
        if (ex.IsStoring())
            WriteIntProperty(ex.GetNode(), key, value);
        else if (!CP_GetInt(ex.GetNode(), key, value))
            value = 0;
        return true;
    }
};

// The names of the other files the bar publishes, each in a child of the
// key of its own.
struct FileNames : Attr::PlainValue<std::vector<CString>>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            // The key serves twice, for the child and for the value inside it: two names give two
            // OtherResource children, each with one OtherResource value. An empty list writes
            // nothing.
            for (const CString& name : value)
                node->AddChild(key)->SetValue(key, CVariant(name));
            return true;
        }
        QVector<IClassProperty*> children;
        node->GetChildren(key, children);
        // A read replaces the list; without this, reading into a bar that already has names would
        // append to them.
        value.clear();
        for (IClassProperty* child : children) {
            CString name;
            ReadStringValue(child, key, name);
            // Added even when the child holds no readable value, so the list has one entry per
            // child, possibly an empty one.
            value.push_back(name);
        }
        return true;
    }
    // One entry longer than the default, so it differs from it whatever text the seed gives.
    Value Other(const Value& def, int seed) const
    {
        Value other = def;
        other.push_back(Attr::OtherText(CString(u"file.gif"), seed));
        return other;
    }
};

// A counted object written under the key when there is one; a read takes
// the derived handler's Read of the key, none when the file holds none.
template <typename T, typename Self> struct WrittenWhenHeld : Attr::PlainValue<Kernel::CPtr<T>>
{
    using Value = Kernel::CPtr<T>;

    // A null value leaves no trace in the file, and the missing key reads back as null, so the two
    // directions agree. Self is the derived handler itself, which lets its static Read be called
    // without a virtual function.
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (value)
                WriteObjectProperty(node, key, value.get());
            return true;
        }
        value = Self::Read(node, key);
        return true;
    }
    // Compares contents, not pointers: two separately read but equal objects count as equal. Two
    // nulls are equal, a null and an object are not. The type's own IsEqual is used where it has
    // one, operator== otherwise.
    bool Equal(const Value& a, const Value& b) const
    {
        if (!a || !b)
            return !a && !b;
        if constexpr (requires { a->IsEqual(*b); })
            return a->IsEqual(*b);
        else
            return *a == *b;
    }
};

// A shared asset: the one read, or the reading document's equal one in its
// place. Copies share it.
template <typename Asset, typename Self> struct SharedAsset : WrittenWhenHeld<Asset, Self>
{
    using Value = Kernel::CPtr<Asset>;

    // The result may be an object other than the one just read. Only when no equal asset is found
    // does the one read get the document, and without an asset manager it is returned with no
    // document set.
    static Value Read(IClassProperty* node, const char16_t* key)
    {
        Asset* read = nullptr;
        if (!ReadObjectProperty(node, key, read) || !read)
            return nullptr;
        Value asset(read);
        DornelDoc* document = ReaderDocument(node);
        if (DocAssetManager* manager = DocAssetManager::Of(document)) {
            // Equal assets are shared, so pasted bars with one style keep one.
            if (auto* equal = dynamic_cast<Asset*>(manager->FindEqual(asset.get())))
                return Value(equal);
            asset->SetDocument(document);
        }
        return asset;
    }
};

struct TreeAsset : SharedAsset<NavTreeDocAsset, TreeAsset>
{
    Value Other(const Value&, int seed) const
    {
        const std::unique_ptr<HyperlinkTree> links(new HyperlinkTree);
        links->SetTitle(Attr::OtherText(CString(u"Home"), seed));
        Value asset(new NavTreeDocAsset);
        asset->SetNavTree(new NavTree(links.get()), true);
        return asset;
    }
};

struct StyleAsset : SharedAsset<NavBarStyleDocAsset, StyleAsset>
{
    Value Other(const Value&, int seed) const
    {
        auto* style = new NavBarStyle;
        style->SetName(Attr::OtherText(CString(u"style"), seed));
        Value asset(new NavBarStyleDocAsset);
        asset->SetStyle(style, true);
        return asset;
    }
};

// Source of sample values for the option tree's table row: a tree with a single option made from
// the seed. The list takes over the released option.
std::unique_ptr<ScriptNavBarOptionTreeRoot> OtherOptions(int seed)
{
    auto tree = std::make_unique<ScriptNavBarOptionTreeRoot>();
    tree->GetOptionList().Append(ScriptNavBarRows::Options::OtherOption(seed).release());
    return tree;
}

// The bar's option values, a deep copy for a copy, written when there are
// any.
struct OptionTree : ScriptNavBarRows::HeldObject<ScriptNavBarOptionTreeRoot>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        if (ex.IsStoring()) {
            if (value)
                WriteObjectProperty(ex.GetNode(), key, value.get());
        } else {
            ReadHeldObjectProperty(ex.GetNode(), key, value);
        }
        return true;
    }
};

// The picture the bar last showed, written when there is one; a read
// replaces it, none when the file holds none.
struct Preview : WrittenWhenHeld<VorelGDI::BitmapResource, Preview>
{
    static Value Read(IClassProperty* node, const char16_t* key)
    {
        VorelGDI::BitmapResource* read = nullptr;
        if (ReadObjectProperty(node, key, read) && read)
            return Value(read);
        return nullptr;
    }
    Value Other(const Value&, int seed) const
    {
        // Only the height depends on the seed: seeds 0, 1 and 2 give pictures 1, 2 and 3 pixels
        // high, and seed 3 gives the first one again.
        QImage image(2, 1 + seed % 3, QImage::Format_ARGB32);
        image.fill(qRgba(30, 60, 90, 255));
        Value preview(new VorelGDI::BitmapResource());
        preview->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), false);
        return preview;
    }
};
} // namespace

DWORD ScriptNavBarObject::PlaceholderColour()
{
    return VorelGDI::MakeColourWord(152, 0, 255);
}

ScriptNavBarObject::ScriptNavBarObject()
{
    // Fitting the natural rectangle to itself gives a new bar its natural size at the origin.
    FitToRect(CRect(0, 0, kNaturalWidth, kNaturalHeight), false);
}

// The bases copy their own parts; the members of this class are filled by CopyScriptNavBar, so
// that the assets pass through the setters and the user flags are worked out for this bar rather
// than taken from the other.
ScriptNavBarObject::ScriptNavBarObject(const ScriptNavBarObject& other) : NavBarObject(other), DocAssetUser(other)
{
    CopyScriptNavBar(other);
}

ScriptNavBarObject::~ScriptNavBarObject()
{
    // The queue holds a plain pointer to the bar, and a later rendering at idle time would
    // otherwise use a destroyed object.
    NavBarPreviewQueue::Get().Remove(this);
    // An asset outlives the bars that leave it: it must not keep a user
    // that is gone.
    UnregisterFromAssets();
}

// Built on the first call and shared by all bars. It continues the base class's table, and a
// setting added here is copied, stored and read without further code elsewhere.
const AttributeTable<ScriptNavBarObject>& ScriptNavBarObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarObject;
    // For rows that are both stored and copied. The preview's row at the end has Property alone,
    // so the picture goes into the file but a copied bar does not take it over.
    constexpr unsigned kSettings = Property | Copied;
    // In the script rows the empty braces stand for the Resource base and the string after them
    // sets fileKey.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarObject), &NavBarObject::GetAttributeTable(),
        Field(&Self::m_bIncludeChildren, u"IncludeChildren", Bool{}, true, kSettings),
        Field(&Self::m_strScriptName, u"ScriptName", String{}, CString(), kSettings),
        Field(&Self::m_strNavBarDescription, u"NavBarDescription", String{}, CString(), kSettings),
        Field(&Self::m_strCategory, u"Category", String{}, CString(), kSettings),
        Field(&Self::m_nCategoryId, u"CategoryId", CategoryId{}, -1, kSettings),
        Field(&Self::m_strCategoryPriority, u"CategoryPriority", String{}, CString(), kSettings),
        Field(&Self::m_pScript, u"Script", ScriptFile{{}, u"ScriptFileName"}, nullptr, kSettings),
        Field(&Self::m_strEntryPoint, u"EntryPoint", String{}, CString(), kSettings),
        Field(&Self::m_pNoScriptScript, u"NoScriptScript", ScriptFile{{}, u"NoScriptScriptFileName"}, nullptr,
              kSettings),
        Field(&Self::m_strNoScriptEntryPoint, u"NoScriptEntryPoint", String{}, CString(), kSettings),
        Accessor(&Self::GetOtherResourceNames, &Self::SetOtherResourceNames, kOtherResourceKey, FileNames{},
                 std::vector<CString>(), kSettings),
        // Through the setters, which keep the bar registered with the assets.
        Accessor(&Self::GetHeldNavTree, &Self::SetHeldNavTree, u"NavTreeDocAsset", TreeAsset{},
                 Kernel::CPtr<NavTreeDocAsset>(), kSettings),
        Accessor(&Self::GetHeldStyle, &Self::SetHeldStyle, u"NavBarStyleDocAsset", StyleAsset{},
                 Kernel::CPtr<NavBarStyleDocAsset>(), kSettings),
        Field(&Self::m_pOptionTree, u"NavBarOptionTree", OptionTree{{&OtherOptions}}, nullptr, kSettings),
        Accessor(&Self::GetShownPreview, &Self::SetStoredPreview, u"Preview", Preview{},
                 Kernel::CPtr<VorelGDI::BitmapResource>(), Property));
    return table;
}

// Shared by the copy constructor and CopyFrom. The assets themselves are not duplicated: both bars
// end up pointing to the same tree and style, while the option tree becomes a copy of its own.
void ScriptNavBarObject::CopyScriptNavBar(const ScriptNavBarObject& other)
{
    if (&other == this)
        return;
    CopyNavBarSettings(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

// The table works with vectors while the member is an MFC array; this and its setter convert
// between the two.
std::vector<CString> ScriptNavBarObject::GetOtherResourceNames() const
{
    std::vector<CString> names;
    for (INT_PTR i = 0; i < m_OtherResources.GetSize(); ++i)
        names.push_back(m_OtherResources[i]);
    return names;
}

void ScriptNavBarObject::SetOtherResourceNames(std::vector<CString> names)
{
    m_OtherResources.RemoveAll();
    for (const CString& name : names)
        m_OtherResources.Add(name);
}

Kernel::CPtr<VorelGDI::BitmapResource> ScriptNavBarObject::GetShownPreview() const
{
    // SetPreview empties the stored picture and DropFreshPreview the fresh one, so after either
    // call at most one of the two is held, and that one is written.
    return m_pStoredPreview ? m_pStoredPreview : m_pFreshPreview;
}

void ScriptNavBarObject::SetStoredPreview(Kernel::CPtr<VorelGDI::BitmapResource> preview)
{
    m_pStoredPreview = std::move(preview);
}

Kernel::CPtr<NavTreeDocAsset> ScriptNavBarObject::GetHeldNavTree() const
{
    return m_pNavTree;
}

void ScriptNavBarObject::SetHeldNavTree(Kernel::CPtr<NavTreeDocAsset> asset)
{
    SetNavTreeDocAsset(asset.get());
}

Kernel::CPtr<NavBarStyleDocAsset> ScriptNavBarObject::GetHeldStyle() const
{
    return m_pStyle;
}

void ScriptNavBarObject::SetHeldStyle(Kernel::CPtr<NavBarStyleDocAsset> asset)
{
    SetNavBarStyleDocAsset(asset.get());
}

void ScriptNavBarObject::SetOtherResources(const CStringArray& names)
{
    if (&names != &m_OtherResources)
        m_OtherResources.Copy(names);
}

void ScriptNavBarObject::SetNavTreeDocAsset(NavTreeDocAsset* asset)
{
    // Setting the same asset again must not touch the registration, or the bar would be removed
    // and added for nothing.
    if (asset == m_pNavTree.get())
        return;
    // Done before the assignment, which may release the last reference to the old asset.
    if (m_bNavTreeRegistered && m_pNavTree)
        m_pNavTree->RemoveUser(this);
    m_pNavTree = asset;
    // A bar outside a document holds the tree without being its user; RegisterWithAssets makes up
    // for that when the bar comes into one.
    m_bNavTreeRegistered = GetDocument() && asset;
    if (m_bNavTreeRegistered)
        asset->AddUser(this);
}

void ScriptNavBarObject::SetNavBarStyleDocAsset(NavBarStyleDocAsset* asset)
{
    if (asset == m_pStyle.get())
        return;
    // As with the tree, the old style must lose its user while the bar still holds a reference to
    // it.
    if (m_bStyleRegistered && m_pStyle)
        m_pStyle->RemoveUser(this);
    m_pStyle = asset;
    if (m_bStyleRegistered) {
        if (asset)
            asset->AddUser(this);
        else
            m_bStyleRegistered = false;
    }
}

NavTree* ScriptNavBarObject::GetNavTree() const
{
    return m_pNavTree ? m_pNavTree->GetNavTree() : nullptr;
}

// Null both without an asset and when the asset has no style, so callers have one test to make.
NavBarStyle* ScriptNavBarObject::GetNavBarStyle() const
{
    return m_pStyle ? m_pStyle->GetStyle() : nullptr;
}

// There is no stored flag for this: a bar is a Flash bar when its style has a resource file
// option, and one without a style is not.
bool ScriptNavBarObject::IsFlash() const
{
    const NavBarStyle* style = GetNavBarStyle();
    return style && style->HasResourceFileOption();
}

// The bar owns a clone, so the caller keeps its tree and may change or delete it afterwards. Null
// drops the options.
void ScriptNavBarObject::SetOptionTree(const ScriptNavBarOptionTreeRoot* tree)
{
    if (tree == m_pOptionTree.get())
        return;
    m_pOptionTree.reset(tree ? static_cast<ScriptNavBarOptionTreeRoot*>(tree->Clone()) : nullptr);
}

void ScriptNavBarObject::SetPreview(VorelGDI::BitmapResource* preview)
{
    m_pFreshPreview = preview;
    m_pStoredPreview = nullptr;
}

// May be called repeatedly: Invalidate and then Regenerate both come here, and the second call
// finds no fresh picture and must leave the stored one as it is.
void ScriptNavBarObject::DropFreshPreview()
{
    // The last picture goes on standing for the bar until the new one is
    // made: a bar moved or restyled is never a bare placeholder meanwhile.
    if (m_pFreshPreview)
        m_pStoredPreview = m_pFreshPreview;
    m_pFreshPreview = nullptr;
}

void ScriptNavBarObject::Invalidate()
{
    DropFreshPreview();
    // A queued bar counts as up to date in IsUpToDate, so an entry left behind would keep
    // EnsureUpToDate from asking for a new picture.
    NavBarPreviewQueue::Get().Remove(this);
    // Must name the base class: this class's ResetGenerated calls Invalidate, and an unqualified
    // call would recurse without end.
    NavBarObject::ResetGenerated();
}

void ScriptNavBarObject::ResetGenerated()
{
    Invalidate();
}

bool ScriptNavBarObject::EnsureUpToDate()
{
    if (!PreviewsOn() || IsUpToDate())
        return true;
    return Regenerate();
}

// Only requests a picture; the queue makes it later. Every path returns true, also those that
// queue nothing, so the result does not tell whether a picture will come.
bool ScriptNavBarObject::Regenerate()
{
    DropFreshPreview();
    DrawObject* page = GetSpread();
    IDornelDoc* document = GetDocument();
    if (!document || !page)
        return true;
    // Bars of scratch documents (type files being read) make no previews.
    if (document->GetDocumentMode() == kScratchDocumentMode)
        return true;
    // Marked when the picture is requested, not when it arrives. Until then IsUpToDate goes by the
    // queue, and afterwards it asks the base class.
    MarkUpToDate();
    if (!PreviewsOn() || m_bPreviewBusy)
        return true;
    // A Flash bar's picture needs the movie player, which this platform
    // does not have: it keeps its stored preview or placeholder.
    if (IsFlash())
        return true;
    NavBarPreviewQueue::Get().Queue(this, page);
    return true;
}

// For callers that cannot wait for idle time. As Regenerate's result does not show whether it
// queued the bar, the queue itself is asked: a Flash bar or one without a document is skipped.
bool ScriptNavBarObject::RegenerateNow()
{
    const bool done = Regenerate();
    // Without a renderer the bar stays queued for idle time.
    if (NavBarPreviewQueue::Get().IsQueued(this))
        NavBarPreviewQueue::Get().RenderNow(this);
    return done;
}

// With previews off there is nothing to wait for. With a fresh picture, or while one is being
// made, the base class's mark decides; otherwise the bar is up to date only if its request is
// already queued, which prevents repeated requests.
bool ScriptNavBarObject::IsUpToDate()
{
    if (!PreviewsOn())
        return true;
    if (m_bPreviewBusy || m_pFreshPreview)
        return NavBarObject::IsUpToDate();
    return NavBarPreviewQueue::Get().IsQueued(this);
}

bool ScriptNavBarObject::DependsOnCurrentPage() const
{
    return true;
}

bool ScriptNavBarObject::DependsOnRefresh() const
{
    return true;
}

void ScriptNavBarObject::FitToRect(const CRect& rect, bool)
{
    // The old transform and scale go first, because the new mapping is applied on top of what is
    // there: a second fit would otherwise add to the first.
    SetTransform(V2DLtGeneral());
    ResetScale();
    CRect target = rect;
    // A rectangle dragged from right to left, such as (200, 50, 0, 0), becomes (0, 0, 200, 50);
    // unsorted edges would mirror the bar.
    target.NormalizeRect();
    ApplyTransform(V2DLtGeneral(target, CRect(0, 0, kNaturalWidth, kNaturalHeight)), 0);
}

CSize ScriptNavBarObject::GetDefaultSize() const
{
    return CSize(kNaturalWidth, kNaturalHeight);
}

CSize ScriptNavBarObject::GetNaturalSize() const
{
    return CSize(kNaturalWidth, kNaturalHeight);
}

CString ScriptNavBarObject::GetDescription() const
{
    CString text;
    text.Format(LoadResString(kDescription), m_strNavBarDescription);
    return text;
}

void ScriptNavBarObject::InvalidatePreview(int delay)
{
    Invalidate();
    NavBarObject::InvalidatePreview(delay);
}

DrawObject* ScriptNavBarObject::UpdatePreview(int resolution, bool force)
{
    if (!m_pFreshPreview && !WebObjectPreviewDrawing::IsCurrentToolBusy()) {
        // While a picture is being made no second one is requested, but the views are still
        // refreshed. Since Regenerate only queues, what is drawn meanwhile is the stored picture
        // or the placeholder.
        if (!m_bPreviewBusy)
            Regenerate();
        if (IDornelDoc* document = GetDocument())
            document->UpdateAllViews(nullptr, 0, nullptr);
    }
    return NavBarObject::UpdatePreview(resolution, force);
}

void ScriptNavBarObject::CopyFrom(const DrawObject* other)
{
    NavBarObject::CopyFrom(other);
    // A source of another class hands over just what the base class understands.
    if (const auto* bar = dynamic_cast<const ScriptNavBarObject*>(other))
        CopyScriptNavBar(*bar);
}

void ScriptNavBarObject::SetScale(const V2DLtScale& scale)
{
    Invalidate();
    // Names DrawObject to pass by this class's own InvalidatePreview, which would run Invalidate a
    // second time.
    DrawObject::InvalidatePreview(kScaleDelay);
    NavBarObject::SetScale(scale);
}

int ScriptNavBarObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (m_pFreshPreview)
        WebObjectPreviewDrawing::DrawPreviewResource(context, *this, m_pFreshPreview);
    else if (m_pStoredPreview)
        WebObjectPreviewDrawing::DrawPreviewResource(context, *this, m_pStoredPreview);
    else
        WebObjectPreviewDrawing::DrawWebPlaceholder(*this, context, PlaceholderColour(), PlaceholderColour(),
                                                    GetDescription());
    // Drawn last, so that it lies on top of the picture or the placeholder.
    RenderFormMarker(context);
    return 0;
}

void ScriptNavBarObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    // The bounds come from the natural size and the scale alone, not from the picture, so they
    // hold before any preview exists. A negative scale turns the edges round: a horizontal factor
    // of -1 puts the right edge left of the origin, and Normalized swaps them back.
    RECT box{0, 0, kNaturalWidth, kNaturalHeight};
    GetScale().ApplyTo(box);
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = VCRect(box).Normalized();
    m_bBoundsValid = true;
}

// May be called again without harm, since the flags keep the bar from being added twice as a user.
void ScriptNavBarObject::RegisterWithAssets()
{
    DornelDoc* document = GetDornelDoc();
    if (m_pNavTree) {
        m_pNavTree->SetDocument(document);
        if (!m_bNavTreeRegistered)
            m_pNavTree->AddUser(this);
        m_bNavTreeRegistered = true;
    }
    if (m_pStyle) {
        if (NavBarStyle* style = m_pStyle->GetStyle()) {
            NavBarStyleAssets styles;
            // The bar's own asset is handed over to be left out; if it were in the list, its id
            // would match itself and count as a clash.
            CollectStylesOfType(document, style->GetType(), styles, m_pStyle.get());
            // Only a clash is renamed: a style the document lists already
            // keeps its id.
            bool clash = style->GetId().IsEmpty();
            // An empty id counts as a clash from the start, so such a style gets one. Otherwise
            // only styles of the same type are compared: beside "a" and "b", an incoming "a" is
            // renamed and a "c" is kept.
            for (const auto& other : styles)
                clash = clash || (other->GetStyle() && other->GetStyle()->GetId() == style->GetId());
            if (clash)
                MakeUniqueStyleId(styles, m_pStyle.get());
        }
        m_pStyle->SetDocument(document);
        if (!m_bStyleRegistered)
            m_pStyle->AddUser(this);
        m_bStyleRegistered = true;
    }
}

// The bar keeps its pointers and stops being a user only, so a bar taken out of the document can
// be registered again on its return. A second call, as from the destructor after a removal, does
// nothing.
void ScriptNavBarObject::UnregisterFromAssets()
{
    if (m_bNavTreeRegistered && m_pNavTree)
        m_pNavTree->RemoveUser(this);
    if (m_bStyleRegistered && m_pStyle)
        m_pStyle->RemoveUser(this);
    m_bNavTreeRegistered = false;
    m_bStyleRegistered = false;
}

void ScriptNavBarObject::OnReturnedToDocument()
{
    RegisterWithAssets();
    Invalidate();
    NavBarObject::OnReturnedToDocument();
}

void ScriptNavBarObject::OnRemovedFromDocument()
{
    UnregisterFromAssets();
    Invalidate();
    NavBarObject::OnRemovedFromDocument();
}

// Works on the shared style in place, so other bars holding the same asset get the converted tree
// too.
void ScriptNavBarObject::ConvertLegacyFlashStyle(ResourceManager* manager)
{
    if (NavBarStyle* style = GetNavBarStyle())
        ScriptNavBarLegacyStyle::Convert(*style, manager);
}

const CRuntimeClass* ScriptNavBarObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::ScriptNavBarTool);
}

DrawObject* ScriptNavBarObject::Clone() const
{
    return new ScriptNavBarObject(*this);
}

// Called for either asset; which one changed makes no difference, as both show in the picture.
void ScriptNavBarObject::OnDocAssetChanged(DocAsset*)
{
    Invalidate();
    InvalidateBounds(kAssetChangeDelay);
}

// Nothing goes through the archive; the settings are stored and read by ExchangeProperties.
void ScriptNavBarObject::Serialize(CArchive&)
{
}

bool ScriptNavBarObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!NavBarObject::ExchangeProperties(ex))
        return false;
    const auto& table = GetAttributeTable();
    if (ex.IsStoring())
        return Attributes::Exchange(table, ex, *this);
    // The assets read take the place of the ones held, whose user the bar
    // stops being.
    UnregisterFromAssets();
    Attributes::Exchange(table, ex, *this);
    // Bars stored without a category are filed under their script's name.
    if (m_strCategory.IsEmpty())
        m_strCategory = m_strScriptName;
    DornelDoc* reader = ReaderDocument(ex.GetNode());
    // Has to follow the table's read, which is what brings in the style to convert.
    ConvertLegacyFlashStyle(reader ? reader->GetResourceManager() : nullptr);
    // Read into a document, the bar is one of its assets' users from now
    // on, so that an edited style or tree reaches it.
    if (reader) {
        // The tree's setter has already registered the bar if it was in a document during the
        // read; the flag keeps it from being added twice.
        if (m_pNavTree && !m_bNavTreeRegistered) {
            m_pNavTree->AddUser(this);
            m_bNavTreeRegistered = true;
        }
        if (m_pStyle && !m_bStyleRegistered) {
            m_pStyle->AddUser(this);
            m_bStyleRegistered = true;
        }
    }
    return true;
}
