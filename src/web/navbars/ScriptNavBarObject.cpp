#include "web/navbars/ScriptNavBarObject.h"

#include <QVector>

#include "document/DornelDoc.h"
#include "document/web/DocAssetManager.h"
#include "model/ModelServices.h"
#include "model/PropertyFunctions.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/WebObjectPreviewDrawing.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/gdi/colour/CColour.h"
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
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

IMPLEMENT_SERIAL(ScriptNavBarObject, NavBarObject, VERSIONABLE_SCHEMA | 10)
TESSARY_VISIT_ACCEPT(ScriptNavBarObject)

namespace {
constexpr UINT kDescription = 5381;
constexpr int kAssetChangeDelay = 250;
constexpr int kScaleDelay = 2000;
constexpr int kScratchDocumentMode = 5;
constexpr const char16_t* kOtherResourceKey = u"OtherResource";

bool PreviewsOn()
{
    bool on = true;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Previews NavBars"), on);
    return on;
}

DornelDoc* ReaderDocument(IClassProperty* node)
{
    VCClassPropertySession* session = node->GetSession();
    return session ? dynamic_cast<DornelDoc*>(session->GetDocument()) : nullptr;
}

// A script named by its file in the types folder (the older form).
void ReadScript(IClassProperty* node, const char16_t* key, const char16_t* fileKey,
                Kernel::CPtr<VorelGDI::DocResource>& script)
{
    if (node->FindChild(key)) {
        if (!ReadResourceProperty(node, key, script))
            script = nullptr;
        return;
    }
    script = nullptr;
    CString fileName;
    if (ReadStringValue(node, fileKey, fileName))
        script = LoadNavBarResource(static_cast<IDornelDoc*>(ReaderDocument(node)), fileName, nullptr, false);
}
} // namespace

DWORD ScriptNavBarObject::PlaceholderColour()
{
    return VorelGDI::MakeColourWord(152, 0, 255);
}

ScriptNavBarObject::ScriptNavBarObject()
{
    FitToRect(CRect(0, 0, kNaturalWidth, kNaturalHeight), false);
}

ScriptNavBarObject::ScriptNavBarObject(const ScriptNavBarObject& other) : NavBarObject(other), DocAssetUser(other)
{
    CopyScriptNavBar(other);
}

ScriptNavBarObject::~ScriptNavBarObject()
{
    NavBarPreviewQueue::Get().Remove(this);
    // An asset outlives the bars that leave it: it must not keep a user
    // that is gone.
    UnregisterFromAssets();
}

void ScriptNavBarObject::CopyScriptNavBar(const ScriptNavBarObject& other)
{
    if (&other == this)
        return;
    CopyNavBarSettings(other);
    m_bIncludeChildren = other.m_bIncludeChildren;
    m_strScriptName = other.m_strScriptName;
    m_strNavBarDescription = other.m_strNavBarDescription;
    m_strCategory = other.m_strCategory;
    m_nCategoryId = other.m_nCategoryId;
    m_strCategoryPriority = other.m_strCategoryPriority;
    m_pScript = other.m_pScript;
    m_strEntryPoint = other.m_strEntryPoint;
    m_pNoScriptScript = other.m_pNoScriptScript;
    m_strNoScriptEntryPoint = other.m_strNoScriptEntryPoint;
    SetOtherResources(other.m_OtherResources);
    SetNavTreeDocAsset(other.m_pNavTree.get());
    SetNavBarStyleDocAsset(other.m_pStyle.get());
    SetOptionTree(other.m_pOptionTree.get());
}

void ScriptNavBarObject::SetOtherResources(const CStringArray& names)
{
    if (&names != &m_OtherResources)
        m_OtherResources.Copy(names);
}

void ScriptNavBarObject::SetNavTreeDocAsset(NavTreeDocAsset* asset)
{
    if (asset == m_pNavTree.get())
        return;
    if (m_bNavTreeRegistered && m_pNavTree)
        m_pNavTree->RemoveUser(this);
    m_pNavTree = asset;
    m_bNavTreeRegistered = GetDocument() && asset;
    if (m_bNavTreeRegistered)
        asset->AddUser(this);
}

void ScriptNavBarObject::SetNavBarStyleDocAsset(NavBarStyleDocAsset* asset)
{
    if (asset == m_pStyle.get())
        return;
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

NavBarStyle* ScriptNavBarObject::GetNavBarStyle() const
{
    return m_pStyle ? m_pStyle->GetStyle() : nullptr;
}

bool ScriptNavBarObject::IsFlash() const
{
    const NavBarStyle* style = GetNavBarStyle();
    return style && style->HasResourceFileOption();
}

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
    NavBarPreviewQueue::Get().Remove(this);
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

bool ScriptNavBarObject::RegenerateNow()
{
    const bool done = Regenerate();
    // Without a renderer the bar stays queued for idle time.
    if (NavBarPreviewQueue::Get().IsQueued(this))
        NavBarPreviewQueue::Get().RenderNow(this);
    return done;
}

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
    SetTransform(V2DLtGeneral());
    ResetScale();
    CRect target = rect;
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
    if (const auto* bar = dynamic_cast<const ScriptNavBarObject*>(other))
        CopyScriptNavBar(*bar);
}

void ScriptNavBarObject::SetScale(const V2DLtScale& scale)
{
    Invalidate();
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
    RenderFormMarker(context);
    return 0;
}

void ScriptNavBarObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    RECT box{0, 0, kNaturalWidth, kNaturalHeight};
    GetScale().ApplyTo(box);
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = VCRect(box).Normalized();
    m_bBoundsValid = true;
}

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
            CollectStylesOfType(document, style->GetType(), styles, m_pStyle.get());
            // Only a clash is renamed: a style the document lists already
            // keeps its id.
            bool clash = style->GetId().IsEmpty();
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

void ScriptNavBarObject::OnDocAssetChanged(DocAsset*)
{
    Invalidate();
    InvalidateBounds(kAssetChangeDelay);
}

void ScriptNavBarObject::Serialize(CArchive&)
{
}

template <typename Asset> Kernel::CPtr<Asset> ScriptNavBarObject::ReadAsset(IClassProperty* node, const char16_t* key)
{
    Asset* read = nullptr;
    if (!ReadObjectProperty(node, key, read) || !read)
        return nullptr;
    Kernel::CPtr<Asset> asset(read);
    DornelDoc* document = ReaderDocument(node);
    if (DocAssetManager* manager = DocAssetManager::Of(document)) {
        // Equal assets are shared, so pasted bars with one style keep one.
        if (auto* equal = dynamic_cast<Asset*>(manager->FindEqual(asset.get())))
            return Kernel::CPtr<Asset>(equal);
        asset->SetDocument(document);
    }
    return asset;
}

bool ScriptNavBarObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!NavBarObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        Exchange(ex, u"IncludeChildren", m_bIncludeChildren, true);
        Exchange(ex, u"ScriptName", m_strScriptName);
        Exchange(ex, u"NavBarDescription", m_strNavBarDescription);
        Exchange(ex, u"Category", m_strCategory);
        WriteIntProperty(node, u"CategoryId", m_nCategoryId);
        Exchange(ex, u"CategoryPriority", m_strCategoryPriority);
        if (m_pScript)
            WriteResourceProperty(node, u"Script", m_pScript.get());
        Exchange(ex, u"EntryPoint", m_strEntryPoint);
        if (m_pNoScriptScript)
            WriteResourceProperty(node, u"NoScriptScript", m_pNoScriptScript.get());
        Exchange(ex, u"NoScriptEntryPoint", m_strNoScriptEntryPoint);
        for (INT_PTR i = 0; i < m_OtherResources.GetSize(); ++i)
            node->AddChild(kOtherResourceKey)->SetValue(kOtherResourceKey, CVariant(m_OtherResources[i]));
        if (m_pNavTree)
            WriteObjectProperty(node, u"NavTreeDocAsset", m_pNavTree.get());
        if (m_pStyle)
            WriteObjectProperty(node, u"NavBarStyleDocAsset", m_pStyle.get());
        if (m_pOptionTree)
            WriteObjectProperty(node, u"NavBarOptionTree", m_pOptionTree.get());
        if (VorelGDI::BitmapResource* preview = m_pStoredPreview ? m_pStoredPreview.get() : m_pFreshPreview.get())
            WriteObjectProperty(node, u"Preview", preview);
        return true;
    }
    Exchange(ex, u"IncludeChildren", m_bIncludeChildren, true);
    Exchange(ex, u"ScriptName", m_strScriptName);
    Exchange(ex, u"NavBarDescription", m_strNavBarDescription);
    Exchange(ex, u"Category", m_strCategory);
    if (!CP_GetInt(node, u"CategoryId", m_nCategoryId))
        m_nCategoryId = 0;
    Exchange(ex, u"CategoryPriority", m_strCategoryPriority);
    if (m_strCategory.IsEmpty())
        m_strCategory = m_strScriptName;
    ReadScript(node, u"Script", u"ScriptFileName", m_pScript);
    Exchange(ex, u"EntryPoint", m_strEntryPoint);
    ReadScript(node, u"NoScriptScript", u"NoScriptScriptFileName", m_pNoScriptScript);
    Exchange(ex, u"NoScriptEntryPoint", m_strNoScriptEntryPoint);
    QVector<IClassProperty*> others;
    node->GetChildren(kOtherResourceKey, others);
    m_OtherResources.RemoveAll();
    for (IClassProperty* other : others) {
        CString name;
        ReadStringValue(other, kOtherResourceKey, name);
        m_OtherResources.Add(name);
    }
    UnregisterFromAssets();
    m_pNavTree = ReadAsset<NavTreeDocAsset>(node, u"NavTreeDocAsset");
    m_pStyle = ReadAsset<NavBarStyleDocAsset>(node, u"NavBarStyleDocAsset");
    DornelDoc* reader = ReaderDocument(node);
    ConvertLegacyFlashStyle(reader ? reader->GetResourceManager() : nullptr);
    // Read into a document, the bar is one of its assets' users from now
    // on, so that an edited style or tree reaches it.
    if (ReaderDocument(node)) {
        if (m_pNavTree) {
            m_pNavTree->AddUser(this);
            m_bNavTreeRegistered = true;
        }
        if (m_pStyle) {
            m_pStyle->AddUser(this);
            m_bStyleRegistered = true;
        }
    }
    ReadHeldObjectProperty(node, u"NavBarOptionTree", m_pOptionTree);
    m_pStoredPreview = nullptr;
    VorelGDI::BitmapResource* preview = nullptr;
    if (ReadObjectProperty(node, u"Preview", preview) && preview)
        m_pStoredPreview = Kernel::CPtr<VorelGDI::BitmapResource>(preview);
    return true;
}
