#include "model/DrawObject.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <utility>

#include "model/Border.h"
#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/IDornelView.h"
#include "model/IFilterManager.h"
#include "model/ModelClock.h"
#include "model/ModelServices.h"
#include "model/commands/Connection.h"
#include "model/connect/Port.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/settings/ObjectPosition.h"
#include "model/styles/ObStyle.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/CFillNone.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CLineStyleNone.h"
#include "platform/gdi/CLineStyleSolid.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/CTransparencyNone.h"
#include "platform/gdi/DocResource.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurveD.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

IMPLEMENT_SERIAL(DrawObject, Tree, VERSIONABLE_SCHEMA | 10)

namespace {

// The HTML code positions every drawable offers, in this order.
constexpr int kAnnotationPlacements[] = {6830, 6831, 6832, 6833, 6834, 6835, 6836,
                                         6837, 9806, 6838, 6851, 9791, 5872};
constexpr int kFormLabelAnnotation = 9791;

constexpr UINT kUnnamedLabelId = 1904;
constexpr UINT kObjectTypeNameId = 3856;
constexpr UINT kExportPrefixId = 3235;
constexpr int kDefaultLineWidth = 750;
constexpr LONG kDefaultSide = 144000;

// Export type of a group written as one graphic; form role of a stand-alone
// shop button; link kind of a shop action.
constexpr int kGroupAsGraphic = WebExportInfo::TreeSingleGraphic;
constexpr int kFormStandaloneButton = WebFormObjectInfo::ECommStandaloneButton;
constexpr int kLinkECommerce = Hyperlink::ECommerce;

// Embedded pictures of some data sources start with a header block that
// names the marker and the header's own length in its second word.
constexpr unsigned kEmbeddedHeaderMarker = 7189;

DrawObject* AsDrawObject(Tree* node)
{
    return node && node->IsKindOf(RUNTIME_CLASS(DrawObject)) ? static_cast<DrawObject*>(node) : nullptr;
}

const DrawObject* AsDrawObject(const Tree* node)
{
    return node && node->IsKindOf(RUNTIME_CLASS(DrawObject)) ? static_cast<const DrawObject*>(node) : nullptr;
}

// Calls f on each child drawable; the next sibling is taken first, so f may
// delete or move the child it is given.
template <typename F> void ForEachChildDrawObject(Tree* node, F&& f)
{
    for (Tree* child = node->GetFirstChild(); child;) {
        Tree* next = child->GetNextSibling();
        if (DrawObject* object = AsDrawObject(child))
            f(object);
        child = next;
    }
}

template <typename F> bool AllChildDrawObjects(const Tree* node, F&& f)
{
    for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (const DrawObject* object = AsDrawObject(child)) {
            if (!f(object))
                return false;
        }
    }
    return true;
}

const CString& UnnamedLabel()
{
    static const CString text = LoadResString(kUnnamedLabelId);
    return text;
}

V2DCurve RectCurve(const RECT& rect)
{
    V2DCurve curve;
    curve.AddRect(rect);
    return curve;
}

// Holds a clone of the fill, or of the none kind for null.
VorelGDI::CFill* CloneFill(const VorelGDI::CFill* fill, bool transparency)
{
    if (fill)
        return fill->Clone();
    if (transparency)
        return new VorelGDI::CTransparencyNone;
    return new VorelGDI::CFillNone;
}

bool IsVisible(const VorelGDI::CFill* fill)
{
    return fill && !fill->IsNone();
}

bool IsVisible(const VorelGDI::CLineStyle* lineStyle)
{
    return lineStyle && !lineStyle->IsNone();
}

bool NearAngle(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

// Edge bits of a stickiness set after a quarter turn: 1 to 8, 2 to 4, 4 to
// 1, 8 to 2, and 16 and 32 swap. Other bits are no edges and stay.
BYTE QuarterTurn(BYTE set)
{
    BYTE out = set & ~BYTE(0x3F);
    if (set & 1)
        out |= 8;
    if (set & 2)
        out |= 4;
    if (set & 4)
        out |= 1;
    if (set & 8)
        out |= 2;
    if (set & 16)
        out |= 32;
    if (set & 32)
        out |= 16;
    return out;
}

} // namespace

DrawObject::DrawObject()
{
    m_strLabel = UnnamedLabel();
    m_pBrushFill = new VorelGDI::CFillNone;
    m_pBrushTransparency = new VorelGDI::CTransparencyNone;
    m_pPenFill = new VorelGDI::CFillNone;
    m_pSavedPenFill = new VorelGDI::CFillSolid(0, CString(), 255);
    m_pPenTransparency = new VorelGDI::CTransparencyNone;
    m_pExtraFill = new VorelGDI::CFillNone;
    m_pExtraTransparency = new VorelGDI::CTransparencyNone;
    m_pLineStyle = new VorelGDI::CLineStyleSolid(kDefaultLineWidth);
    m_pSavedLineStyle = new VorelGDI::CLineStyleSolid(kDefaultLineWidth);
    AddDefaultAnnotations();
    m_pLineStyle->SetWidth(kDefaultLineWidth);
}

DrawObject::DrawObject(const DrawObject& other)
    : Tree(other), DrawEffect(), HTMLAnnotationListOwner(), Connectable()
{
    // Every owned pointer starts null and CopyFrom fills them; the extra
    // fill and transparency are not copied, so they take their defaults.
    m_pExtraFill = new VorelGDI::CFillNone;
    m_pExtraTransparency = new VorelGDI::CTransparencyNone;
    AddDefaultAnnotations();
    DrawObject::CopyFrom(&other);
}

DrawObject::~DrawObject()
{
    delete m_pWebExportInfo;
    delete m_pAnchorInfo;
    delete m_pBrushFill;
    delete m_pBrushTransparency;
    delete m_pPenFill;
    delete m_pSavedPenFill;
    delete m_pPenTransparency;
    delete m_pExtraFill;
    delete m_pExtraTransparency;
    delete m_pLineStyle;
    delete m_pSavedLineStyle;
    delete m_pBorder;
    delete m_pFrontDecoration;
    delete m_pBackDecoration;
    delete m_pHyperlink;
    DeleteHiddenChain();
    delete m_pWebFormObjectInfo;
}

void DrawObject::AddDefaultAnnotations()
{
    ClearAnnotations();
    for (int placement : kAnnotationPlacements)
        AddAnnotation(placement);
}

void DrawObject::DeleteHiddenChain()
{
    // Last node first: each node then leaves the chain alone when it goes,
    // and a long chain costs no recursion.
    DrawObject* first = std::exchange(m_pHiddenObject, nullptr);
    if (!first)
        return;
    Tree* node = first->GetLastSibling();
    while (node) {
        Tree* previous = node->GetPreviousSibling();
        delete node;
        if (node == first)
            break;
        node = previous;
    }
}

// ---------------------------------------------------------------- Tree part

int DrawObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitDrawObject(this) : 2;
}

void DrawObject::Unlink()
{
    Tree::Unlink();
    if (m_pInlineAnchor)
        m_pInlineAnchor->RemoveFromStory();
}

TreeConnection* DrawObject::Disconnect()
{
    auto* connection = new Connection(this);
    connection->Disconnect();
    return connection;
}

// ---------------------------------------------------------------- lookups

DrawObject* DrawObject::GetContentObject()
{
    return this;
}

const DrawObject* DrawObject::GetContentObject() const
{
    return this;
}

DrawObject* DrawObject::GetParentDrawObject()
{
    return AsDrawObject(GetParent());
}

const DrawObject* DrawObject::GetParentDrawObject() const
{
    return AsDrawObject(GetParent());
}

DrawObject* DrawObject::GetSpread()
{
    DrawObject* parent = GetParentDrawObject();
    return parent ? parent->GetSpread() : nullptr;
}

const DrawObject* DrawObject::GetSpread() const
{
    const DrawObject* parent = GetParentDrawObject();
    return parent ? parent->GetSpread() : nullptr;
}

DrawObject* DrawObject::GetMergeArea()
{
    DrawObject* parent = GetParentDrawObject();
    return parent ? parent->GetMergeArea() : nullptr;
}

const DrawObject* DrawObject::GetMergeArea() const
{
    const DrawObject* parent = GetParentDrawObject();
    return parent ? parent->GetMergeArea() : nullptr;
}

DrawObject* DrawObject::GetInnerSpread()
{
    DrawObject* parent = GetParentDrawObject();
    return parent ? parent->GetInnerSpread() : nullptr;
}

const DrawObject* DrawObject::GetInnerSpread() const
{
    const DrawObject* parent = GetParentDrawObject();
    return parent ? parent->GetInnerSpread() : nullptr;
}

DrawObject* DrawObject::GetWebFormObject()
{
    DrawObject* parent = GetParentDrawObject();
    return parent ? parent->GetWebFormObject() : nullptr;
}

const DrawObject* DrawObject::GetWebFormObject() const
{
    const DrawObject* parent = GetParentDrawObject();
    return parent ? parent->GetWebFormObject() : nullptr;
}

DrawObject* DrawObject::GetLayer()
{
    DrawObject* parent = GetParentDrawObject();
    return parent ? parent->GetLayer() : nullptr;
}

const DrawObject* DrawObject::GetLayer() const
{
    const DrawObject* parent = GetParentDrawObject();
    return parent ? parent->GetLayer() : nullptr;
}

MergeObject* DrawObject::GetMergeObject()
{
    return nullptr;
}

const MergeObject* DrawObject::GetMergeObject() const
{
    return nullptr;
}

IDornelDoc* DrawObject::GetDocument()
{
    // A spread answers its own document; the document of the story an
    // inline object is anchored in is reached once stories know theirs.
    DrawObject* spread = GetSpread();
    return spread && spread != this ? spread->GetDocument() : nullptr;
}

const IDornelDoc* DrawObject::GetDocument() const
{
    const DrawObject* spread = GetSpread();
    return spread && spread != this ? spread->GetDocument() : nullptr;
}

bool DrawObject::IsKindOfNamed(const CObject* node, const char* className)
{
    if (!node)
        return false;
    for (const CRuntimeClass* cls = node->GetRuntimeClass(); cls; cls = cls->GetBaseClass()) {
        if (std::strcmp(cls->m_lpszClassName, className) == 0)
            return true;
    }
    return false;
}

bool DrawObject::IsKindOfNamed(const char* className) const
{
    return IsKindOfNamed(this, className);
}

Story::CGlyphPlaceHolder* DrawObject::GetAnchorPlaceHolder() const
{
    for (const DrawObject* object = this; object; object = object->GetParentDrawObject()) {
        if (object->m_pInlineAnchor)
            return object->m_pInlineAnchor;
    }
    return nullptr;
}

DrawObject* DrawObject::GetOutermostGroup(const Tree* ancestor) const
{
    DrawObject* group = nullptr;
    for (Tree* node = const_cast<Tree*>(GetParent()); node && node != ancestor; node = node->GetParent()) {
        if (IsKindOfNamed(node, "GroupObject"))
            group = AsDrawObject(node);
    }
    return group;
}

DrawObject* DrawObject::GetParentGroup() const
{
    for (Tree* node = const_cast<Tree*>(GetParent()); node; node = node->GetParent()) {
        if (IsKindOfNamed(node, "GroupObject"))
            return AsDrawObject(node);
    }
    return nullptr;
}

DWORD DrawObject::GetLayerColour() const
{
    // The colour is the layer's setting, asked once layers exist.
    return 0;
}

// ---------------------------------------------------------------- boxes

CRect DrawObject::GetWorldBBox()
{
    RECT box = GetBBox(true);
    GetWorldTransform().ApplyTo(box);
    return VCRect(box).Normalized();
}

CRect DrawObject::GetViewBBox(const IDornelView* view)
{
    RECT box = GetBBox(true);
    GetLocalTransform().ApplyTo(box);
    return view ? view->DocToView(CRect(box)) : CRect(box);
}

VCRect DrawObject::GetBBox(bool normalise)
{
    VCCriticalSectionLocker lock(m_Lock);
    if (!m_bBoundsValid) {
        RecalcBoundingBoxes();
        RebuildPorts();
        if (m_rcPathBBox.Normalized().IsRectEmpty())
            m_rcPathBBox = m_rcBBox;
        if (m_rcBaseBBox.Normalized().IsRectEmpty())
            m_rcBaseBBox = m_rcBBox;
        if (m_rcVisibleBBox.Normalized().IsRectEmpty())
            m_rcVisibleBBox = GetEffectBounds(m_rcBaseBBox);
        else if (HasEnabledEffects())
            m_rcVisibleBBox.Union(GetEffectBounds(m_rcBaseBBox));
    }
    return normalise ? m_rcBBox.Normalized() : m_rcBBox;
}

VCRect DrawObject::GetPathBBox(bool normalise)
{
    if (!m_bBoundsValid)
        GetBBox(false);
    return normalise ? m_rcPathBBox.Normalized() : m_rcPathBBox;
}

VCRect DrawObject::GetBaseBBox(bool normalise)
{
    if (!m_bBoundsValid)
        GetBBox(false);
    return normalise ? m_rcBaseBBox.Normalized() : m_rcBaseBBox;
}

VCRect DrawObject::GetVisibleBBox(bool normalise)
{
    if (!m_bBoundsValid)
        GetBBox(false);
    if (m_nFormNumber >= 1) {
        VCRect box = m_rcVisibleBBox;
        box.Union(m_rcFormMarker);
        return box;
    }
    return normalise ? m_rcVisibleBBox.Normalized() : m_rcVisibleBBox;
}

VCRect DrawObject::GetSymmetricVisibleBBox()
{
    const VCRect b = GetBBox(true);
    const VCRect v = GetVisibleBBox(true);
    const LONG left = b.left - v.left;
    const LONG right = v.right - b.right;
    const LONG top = b.top - v.top;
    const LONG bottom = v.bottom - b.bottom;
    VCRect result = v;
    if (left > right)
        result.right = b.right + left;
    else if (left < right)
        result.left = b.left - right;
    if (top > bottom)
        result.bottom = b.bottom + top;
    else if (top < bottom)
        result.top = b.top - bottom;
    return result;
}

void DrawObject::RecalcBoundingBoxes()
{
    m_rcBBox = m_rcPathBBox = m_rcVisibleBBox = m_rcBaseBBox = VCRect(0, 0, 0, 0);
    ForEachChildDrawObject(this, [this](DrawObject* child) {
        const V2DLtGeneral transform = child->GetLocalTransform();
        auto mapped = [&transform](RECT box) {
            transform.ApplyTo(box);
            return VCRect(box).Normalized();
        };
        m_rcBBox.Union(mapped(child->GetBBox(true)));
        m_rcPathBBox.Union(mapped(child->GetPathBBox(true)));
        m_rcVisibleBBox.Union(mapped(child->GetVisibleBBox(true)));
        m_rcBaseBBox.Union(mapped(child->GetBaseBBox(true)));
        child->RecalcPortBounds();
    });
    m_bBoundsValid = true;
}

void DrawObject::SetBounds(const VCRect& bounding, const VCRect& base, const VCRect& visible)
{
    m_rcBBox = bounding;
    m_rcBaseBBox = base;
    m_rcVisibleBBox = visible;
    m_bBoundsValid = true;
}

void DrawObject::InvalidateBounds(int delay)
{
    m_bBoundsValid = false;
    InvalidatePreview(delay);
    if (DrawObject* parent = GetParentDrawObject())
        parent->InvalidateBounds(delay);
}

void DrawObject::InvalidateOwnBounds()
{
    m_bBoundsValid = false;
    InvalidateEffects(false);
    if (DrawObject* parent = GetParentDrawObject())
        parent->InvalidateEffects(false);
}

void DrawObject::InvalidatePreview(int delay)
{
    m_bPreviewUpToDate = false;
    m_nPreviewNotBefore = ModelClock::Now() + static_cast<std::uint64_t>(std::max(delay, 0));
    InvalidateEffects(false);
    if (m_pBackDecoration)
        m_pBackDecoration->InvalidatePreview(delay);
    if (m_pFrontDecoration)
        m_pFrontDecoration->InvalidatePreview(delay);
    if (DrawObject* parent = GetParentDrawObject())
        parent->InvalidatePreview(delay);
}

DrawObject* DrawObject::UpdatePreviewIfDue()
{
    return UpdatePreview(GetResolution(), false);
}

V2DLtGeneral DrawObject::GetLocalTransform() const
{
    V2DLtGeneral transform = m_Transform;
    if (m_bAttachedToBottom && m_nBottomOffset != 0) {
        const DrawObject* parent = GetParentDrawObject();
        if (parent && IsKindOfNamed(parent, "Layer") && !parent->GetInnerSpread())
            transform += V2DLtTranslate(0, m_nBottomOffset);
    }
    return transform;
}

V2DLtGeneral DrawObject::GetWorldTransform() const
{
    V2DLtGeneral transform = GetLocalTransform();
    for (const Tree* node = GetParent(); node; node = node->GetParent()) {
        if (const DrawObject* ancestor = AsDrawObject(node))
            transform += ancestor->GetLocalTransform();
    }
    return transform;
}

// ---------------------------------------------------------------- fixed answers

void DrawObject::FitToRect(const CRect&, bool)
{
}

void DrawObject::SelectResourceFrame(int)
{
}

CSize DrawObject::GetDefaultSize() const
{
    return CSize(kDefaultSide, kDefaultSide);
}

CSize DrawObject::GetNaturalSize() const
{
    return GetDefaultSize();
}

bool DrawObject::CanCrop() const
{
    return false;
}

bool DrawObject::IsClosedShape(bool) const
{
    return false;
}

bool DrawObject::ExportsAsGraphic() const
{
    return true;
}

bool DrawObject::CanHaveLayerEffects() const
{
    return true;
}

bool DrawObject::HasLayerEffectsObject() const
{
    return HasEffectsObject();
}

bool DrawObject::IsEmpty() const
{
    return false;
}

bool DrawObject::SuitsFixedGraphic() const
{
    return true;
}

bool DrawObject::CapabilityC() const
{
    return true;
}

bool DrawObject::HasText() const
{
    return false;
}

bool DrawObject::CanHaveFill() const
{
    return true;
}

bool DrawObject::AcceptsStrokeSettings() const
{
    return true;
}

bool DrawObject::IsGroup() const
{
    return false;
}

CString DrawObject::GetText() const
{
    return CString();
}

const VorelGDI::CMargins& DrawObject::GetMargins() const
{
    return VorelGDI::CMargins::GetNull();
}

Hyperlink* DrawObject::GetHyperlink() const
{
    return m_pHyperlink;
}

CObject* DrawObject::GetAttachedData(int) const
{
    return nullptr;
}

VorelGDI::BitmapResource* DrawObject::GetDecorationResource() const
{
    return nullptr;
}

CString DrawObject::GetDescription() const
{
    return CString();
}

bool DrawObject::CapabilityE() const
{
    return false;
}

V2DLtScale DrawObject::GetScaleFromDefaultSize()
{
    const VCRect box = GetBBox(true);
    const CSize size = GetDefaultSize();
    // A kind without a default extent on an axis leaves that axis unscaled.
    const double x = size.cx != 0 ? double(box.Width()) / size.cx : 1.0;
    const double y = size.cy != 0 ? double(box.Height()) / size.cy : 1.0;
    return V2DLtScale(x, y);
}

void DrawObject::SetText(const CString&)
{
}

CString DrawObject::GetTypeName() const
{
    static const CString text = LoadResString(kObjectTypeNameId);
    return text;
}

void DrawObject::SetHyperlink(Hyperlink* hyperlink)
{
    m_pHyperlink = hyperlink;
}

void DrawObject::SetAttachedData(int, CObject*)
{
}

int DrawObject::HasAttachedData() const
{
    return 0;
}

bool DrawObject::CanHaveHyperlink() const
{
    return false;
}

bool DrawObject::ExportsHyperlink() const
{
    return true;
}

bool DrawObject::CanStoreDefaults() const
{
    return false;
}

void DrawObject::StoreDefaultAttributes(VCAttributesMgr*)
{
}

void DrawObject::ApplyDefaultAttributes(VCAttributesMgr*, const CRect&)
{
}

bool DrawObject::TakeResource(VorelGDI::DocResource*)
{
    return false;
}

bool DrawObject::CapabilityJ() const
{
    return false;
}

bool DrawObject::GetContentSize(CSize&) const
{
    return false;
}

bool DrawObject::IsEmbeddedWebObject() const
{
    return false;
}

bool DrawObject::CanHaveLineAndBorder() const
{
    return true;
}

bool DrawObject::CanHaveBorder() const
{
    return true;
}

bool DrawObject::CanHaveLineStyle() const
{
    return true;
}

bool DrawObject::CapabilityN() const
{
    return true;
}

bool DrawObject::IsInPhotoEditor() const
{
    return m_bInPhotoEditor;
}

CString DrawObject::GetClassLabel() const
{
    return CString(u"Unknown Object");
}

bool DrawObject::ScalesChildren() const
{
    return true;
}

void DrawObject::CreatePorts(PortArray&)
{
}

bool DrawObject::CapabilityO() const
{
    return false;
}

UINT DrawObject::GetExportPrefixId() const
{
    return kExportPrefixId;
}

const CRuntimeClass* DrawObject::GetEditToolClass() const
{
    // Tools live above the model; null until they are registered.
    return CRuntimeClass::FromName("SelectTool");
}

ObjectPosition* DrawObject::CreatePosition(int mode)
{
    return new ObjectPosition(this, mode != 0);
}

// ---------------------------------------------------------------- children

void DrawObject::GetOutline(V2DPolyPolyCurve&)
{
    // Gathering the children's outlines needs poly-poly-curves, which the
    // geometry layer does not offer yet.
}

DrawObject* DrawObject::ApplyMergeRecord(bool notify)
{
    ForEachChildDrawObject(this, [notify](DrawObject* child) { child->ApplyMergeRecord(notify); });
    return this;
}

bool DrawObject::HasOnlyUnrotatedContent()
{
    bool result = true;
    ForEachChildDrawObject(this, [&result](DrawObject* child) {
        if (result && (!child->HasOnlyUnrotatedContent() || child->GetLocalTransform().GetRotation() != 0))
            result = false;
    });
    return result;
}

bool DrawObject::CanRotate()
{
    bool result = true;
    ForEachChildDrawObject(this, [&result](DrawObject* child) {
        if (result && !child->CanRotate())
            result = false;
    });
    return result;
}

bool DrawObject::CapabilityI()
{
    return CanRotate();
}

bool DrawObject::HasWidth()
{
    return GetPathBBox(true).Width() > 1;
}

bool DrawObject::HasHeight()
{
    return GetPathBBox(true).Height() > 1;
}

void DrawObject::RemoveEmptyChildren()
{
    ForEachChildDrawObject(this, [](DrawObject* child) {
        child->RemoveEmptyChildren();
        if (child->IsEmpty())
            child->DisconnectAndDelete();
    });
}

void DrawObject::WalkHook(void (DrawObject::*hook)())
{
    (this->*hook)();
    ForEachChildDrawObject(this, [hook](DrawObject* child) { child->WalkHook(hook); });
}

void DrawObject::RelinkWalk()
{
    RelinkChildren();
    ForEachChildDrawObject(this, [](DrawObject* child) { child->RelinkWalk(); });
    FixWebDirectories();
}

void DrawObject::NotifyReturnedToDocument()
{
    WalkHook(&DrawObject::OnReturnedToDocument);
    RelinkWalk();
}

void DrawObject::NotifyRemovedFromDocument()
{
    WalkHook(&DrawObject::OnRemovedFromDocument);
}

void DrawObject::NotifyDetachedFromDocument()
{
    WalkHook(&DrawObject::OnDetachedFromDocument);
}

void DrawObject::OnReturnedToDocument()
{
}

void DrawObject::OnRemovedFromDocument()
{
}

void DrawObject::OnDetachedFromDocument()
{
}

void DrawObject::FixWebDirectories()
{
    if (IDornelDoc* document = GetDocument())
        document->RepairWebDirectories(this);
}

void DrawObject::OnPrepareSubtree()
{
}

void DrawObject::OnFinishSubtree()
{
}

void DrawObject::OnWalkSubtree()
{
}

void DrawObject::OnTextHook1(int, int)
{
}

void DrawObject::OnTextHook2(int, int)
{
}

void DrawObject::OnTextHook3(int, int)
{
}

void DrawObject::AddTextToSelection(Story::CSelection*, int)
{
}

// ---------------------------------------------------------------- attributes

const VorelGDI::CFill* DrawObject::GetVisibleBrushTransparency() const
{
    return IsVisible(m_pBrushTransparency) ? m_pBrushTransparency : nullptr;
}

const VorelGDI::CFill& DrawObject::GetEffectiveLineFill() const
{
    if (!IsVisible(m_pLineStyle) || !m_pPenFill)
        return VorelGDI::CFill::GetNull();
    return *m_pPenFill;
}

const VorelGDI::CLineStyle& DrawObject::GetEffectiveLineStyle() const
{
    if (!IsVisible(m_pPenFill) || !m_pLineStyle)
        return VorelGDI::CLineStyle::GetNull();
    return *m_pLineStyle;
}

bool DrawObject::HasVisibleAttributes() const
{
    if (IsVisible(m_pBrushFill))
        return true;
    const VorelGDI::CLineStyle& line = GetEffectiveLineStyle();
    if (!GetEffectiveLineFill().IsNone() && !line.IsNone() && line.GetWidth() > 0)
        return true;
    if (m_pBorder && m_pBorder->IsVisible())
        return true;
    return m_pFrontDecoration || m_pBackDecoration;
}

bool DrawObject::GetPenExtent(CSize& extent) const
{
    const VorelGDI::CLineStyle& line = GetEffectiveLineStyle();
    if (line.IsNone())
        return false;
    const LONG width = 2 * static_cast<LONG>(line.GetWidth());
    extent = CSize(width, width);
    return true;
}

void DrawObject::InvalidatePreviewOnEffects()
{
    if (HasEnabledEffects())
        InvalidatePreview(InvalidateDelay);
}

void DrawObject::SetPenFill(const VorelGDI::CFill* fill)
{
    const VorelGDI::CFillNone none;
    if (!fill)
        fill = &none;
    if (m_pPenFill && *m_pPenFill == *fill)
        return;
    // Cloned before anything is released: the value may be our saved one.
    VorelGDI::CFill* newFill = fill->Clone();
    if (IsVisible(m_pPenFill)) {
        delete m_pSavedPenFill;
        m_pSavedPenFill = m_pPenFill;
    } else {
        delete m_pPenFill;
    }
    m_pPenFill = newFill;
    InvalidateBounds(InvalidateDelay);
    InvalidatePreviewOnEffects();

    const bool penOn = IsVisible(m_pPenFill);
    if (penOn != IsVisible(m_pLineStyle)) {
        if (!penOn) {
            const VorelGDI::CLineStyleNone noLine;
            SetLineStyle(&noLine);
        } else if (m_pSavedLineStyle) {
            SetLineStyle(m_pSavedLineStyle);
        } else {
            const VorelGDI::CLineStyleSolid line(kDefaultLineWidth);
            SetLineStyle(&line);
        }
    }
}

void DrawObject::SetLineStyle(const VorelGDI::CLineStyle* lineStyle)
{
    const VorelGDI::CLineStyleNone none;
    if (!lineStyle)
        lineStyle = &none;
    if (m_pLineStyle && *m_pLineStyle == *lineStyle)
        return;
    VorelGDI::CLineStyle* newStyle = lineStyle->Clone();
    if (IsVisible(m_pLineStyle)) {
        delete m_pSavedLineStyle;
        m_pSavedLineStyle = m_pLineStyle;
    } else {
        delete m_pLineStyle;
    }
    m_pLineStyle = newStyle;
    InvalidateBounds(InvalidateDelay);
    InvalidatePreviewOnEffects();

    const bool lineOn = IsVisible(m_pLineStyle);
    if (lineOn != IsVisible(m_pPenFill)) {
        if (!lineOn) {
            const VorelGDI::CFillNone noFill;
            SetPenFill(&noFill);
        } else if (m_pSavedPenFill) {
            SetPenFill(m_pSavedPenFill);
        } else {
            const VorelGDI::CFillSolid black(0, CString(), 255);
            SetPenFill(&black);
        }
    }
}

void DrawObject::RestorePenAndLine(const VorelGDI::CFill* penFill, const VorelGDI::CFill* savedPenFill,
                                   const VorelGDI::CLineStyle* lineStyle,
                                   const VorelGDI::CLineStyle* savedLineStyle)
{
    const VorelGDI::CLineStyleNone none;
    VorelGDI::CFill* newPen = CloneFill(penFill, false);
    VorelGDI::CFill* newSavedPen = savedPenFill ? savedPenFill->Clone() : nullptr;
    VorelGDI::CLineStyle* newLine = (lineStyle ? lineStyle : &none)->Clone();
    VorelGDI::CLineStyle* newSavedLine = savedLineStyle ? savedLineStyle->Clone() : nullptr;
    delete m_pPenFill;
    delete m_pSavedPenFill;
    delete m_pLineStyle;
    delete m_pSavedLineStyle;
    m_pPenFill = newPen;
    m_pSavedPenFill = newSavedPen;
    m_pLineStyle = newLine;
    m_pSavedLineStyle = newSavedLine;
    InvalidateBounds(InvalidateDelay);
    InvalidatePreviewOnEffects();
}

void DrawObject::ReplaceFill(VorelGDI::CFill*& field, const VorelGDI::CFill* fill, bool transparency)
{
    VorelGDI::CFill* newFill = CloneFill(fill, transparency);
    delete field;
    field = newFill;
}

void DrawObject::SetPenTransparency(const VorelGDI::CFill* transparency)
{
    ReplaceFill(m_pPenTransparency, transparency, true);
}

void DrawObject::SetBrushFill(const VorelGDI::CFill* fill)
{
    ReplaceFill(m_pBrushFill, fill, false);
}

void DrawObject::SetBrushTransparency(const VorelGDI::CFill* transparency)
{
    ReplaceFill(m_pBrushTransparency, transparency, true);
}

void DrawObject::SetExtraFill(const VorelGDI::CFill* fill)
{
    ReplaceFill(m_pExtraFill, fill, false);
}

void DrawObject::SetExtraTransparency(const VorelGDI::CFill* transparency)
{
    ReplaceFill(m_pExtraTransparency, transparency, true);
}

void DrawObject::SetBorder(const Border* border)
{
    if (border && m_pBorder && m_pBorder->IsEqual(*border))
        return;
    Border* newBorder = border ? border->Clone() : nullptr;
    delete m_pBorder;
    m_pBorder = newBorder;
    InvalidateBounds(InvalidateDelay);
}

void DrawObject::SetDecoration(DrawObject*& field, const DrawObject* decoration)
{
    if (decoration == field)
        return;
    // Duplicated first: the given object may live inside the old one.
    DrawObject* copy = Duplicate(decoration);
    delete field;
    field = copy;
    InvalidateBounds(InvalidateDelay);
}

void DrawObject::SetFrontDecoration(const DrawObject* decoration)
{
    SetDecoration(m_pFrontDecoration, decoration);
}

void DrawObject::SetBackDecoration(const DrawObject* decoration)
{
    SetDecoration(m_pBackDecoration, decoration);
}

void DrawObject::DetachDecorations(DrawObject*& front, DrawObject*& back)
{
    front = std::exchange(m_pFrontDecoration, nullptr);
    back = std::exchange(m_pBackDecoration, nullptr);
    const V2DLtGeneral world = GetWorldTransform();
    if (front)
        front->ApplyTransform(world, 0);
    if (back)
        back->ApplyTransform(world, 0);
    InvalidateBounds(InvalidateDelay);
}

void DrawObject::AttachDecorations(DrawObject* front, DrawObject* back)
{
    const V2DLtGeneral inverse = GetWorldTransform().GetInverse();
    if (front)
        front->ApplyTransform(inverse, 0);
    if (back)
        back->ApplyTransform(inverse, 0);
    if (front != m_pFrontDecoration)
        delete std::exchange(m_pFrontDecoration, front);
    if (back != m_pBackDecoration)
        delete std::exchange(m_pBackDecoration, back);
    InvalidateBounds(InvalidateDelay);
}

void DrawObject::ExtractDecorationCopies(DrawObject*& front, DrawObject*& back)
{
    front = Duplicate(m_pFrontDecoration);
    back = Duplicate(m_pBackDecoration);
    SetBackDecoration(nullptr);
    SetFrontDecoration(nullptr);
    const V2DLtGeneral world = GetWorldTransform();
    if (front)
        front->ApplyTransform(world, 0);
    if (back)
        back->ApplyTransform(world, 0);
}

void DrawObject::RestoreDecorations(DrawObject* front, DrawObject* back)
{
    const V2DLtGeneral inverse = GetWorldTransform().GetInverse();
    if (front)
        front->ApplyTransform(inverse, 0);
    if (back)
        back->ApplyTransform(inverse, 0);
    SetFrontDecoration(front);
    SetBackDecoration(back);
    delete front;
    delete back;
}

void DrawObject::ConvertBorderToDecoration()
{
    // Rendering the border into a decoration picture needs the border
    // drawing, bitmap contexts, decorations and the PNG export, which come
    // with their own parts. Until then the border stays as it is.
}

void DrawObject::SetClipArea(const V2DPolyCurve& curve, bool fromWrap)
{
    m_ClipArea = curve;
    m_bClipFromWrap = fromWrap;
}

void DrawObject::SetClipAreaFromDoubleCurve(const V2DPolyCurveD& curve, bool fromWrap)
{
    SetClipArea(curve.ToPolyCurve(&m_Scale), fromWrap);
}

void DrawObject::SetClipFeather(int feather)
{
    m_nClipFeather = feather;
}

bool DrawObject::IsClipFromWrap() const
{
    return m_bClipFromWrap;
}

bool DrawObject::HasClipArea() const
{
    return m_ClipArea.HasPoints();
}

bool DrawObject::IsLocked() const
{
    return m_bLocked;
}

bool DrawObject::SetLocked(bool locked)
{
    return std::exchange(m_bLocked, locked);
}

void DrawObject::SetTransform(const V2DLtGeneral& transform)
{
    m_Transform = transform;
}

void DrawObject::SetScale(const V2DLtScale& scale)
{
    m_Scale = scale;
}

void DrawObject::SetSize(const CSize& size)
{
    m_Size = size;
}

void DrawObject::SetBottomOffset(int offset)
{
    if (offset == m_nBottomOffset)
        return;
    m_nBottomOffset = offset;
    InvalidateBounds(InvalidateDelay);
}

void DrawObject::GetWriteIds(LONG& object, LONG& column, LONG& row, LONG& cell) const
{
    object = m_nWriteIdObject;
    column = m_nWriteIdColumn;
    row = m_nWriteIdRow;
    cell = m_nWriteIdCell;
}

void DrawObject::SetWriteIds(LONG object, LONG column, LONG row, LONG cell)
{
    m_nWriteIdObject = object;
    m_nWriteIdColumn = column;
    m_nWriteIdRow = row;
    m_nWriteIdCell = cell;
}

void DrawObject::SetObjectStyle(ObStyle* style)
{
    if (!style || style->IsNoStyle())
        m_pObjectStyle = nullptr;
    else
        m_pObjectStyle = style;
}

void DrawObject::SetHiddenObject(DrawObject* first)
{
    if (first == m_pHiddenObject)
        return;
    if (first) {
        // A hidden chain lies outside the page tree and starts at its head.
        if (first->GetParent())
            first->Unlink();
        else if (DrawObject* head = AsDrawObject(first->GetFirstSibling()))
            first = head;
    }
    DeleteHiddenChain();
    m_pHiddenObject = first;
}

// ---------------------------------------------------------------- wrap and clip

void DrawObject::RecalcWrapOutline()
{
    if (m_bCustomWrapOutline)
        return;
    V2DPolyCurve& outline = m_WrapOutline.GetOutline();
    outline.DeleteAll();
    if (m_WrapOutline.IsNoWrap())
        return;
    if (m_pFrontDecoration || m_pBackDecoration) {
        outline.AddCurve(RectCurve(GetBBox(true)));
        return;
    }
    V2DPolyCurve curves;
    GetOutlineCurves(curves);
    if (curves.GetCount() == 0)
        outline.AddCurve(RectCurve(GetBBox(true)));
    else
        outline = curves;
}

void DrawObject::SetCustomWrapOutline(const WrapOutline& outline)
{
    m_WrapOutline = outline;
    m_bCustomWrapOutline = true;
}

void DrawObject::SetCropToWrap(bool on)
{
    m_bCropToWrap = on;
    if (on && !m_WrapOutline.IsNoWrap()) {
        m_ClipArea = m_WrapOutline.GetOutline();
        m_bClipFromWrap = true;
        InvalidateBounds(InvalidateDelay);
    }
}

void DrawObject::SetWrapOutlineRect(const CRect& rect, LONG wrapStyle, LONG wrapToSide)
{
    m_WrapOutline.SetBorders(rect);
    m_WrapOutline.SetWrapStyle(wrapStyle);
    m_WrapOutline.SetWrapToSide(wrapToSide);
    if (wrapStyle == 0)
        m_bCustomWrapOutline = false;
    RecalcWrapOutline();
}

void DrawObject::GetOutlineCurves(V2DPolyCurve& curves)
{
    curves.AddCurve(RectCurve(GetBBox(true)));
}

void DrawObject::GetCurves(V2DPolyCurve& curves)
{
    curves.DeleteAll();
    curves.AddCurve(RectCurve(GetBaseBBox(true)));
}

// ---------------------------------------------------------------- web export

WebExportInfo* DrawObject::GetWebExportInfo(bool create)
{
    if (!m_pWebExportInfo && create)
        m_pWebExportInfo = new WebExportInfo;
    return m_pWebExportInfo;
}

WebExportInfo* DrawObject::SetWebExportInfo(WebExportInfo* info, bool deleteOld)
{
    if (info == m_pWebExportInfo)
        return nullptr;
    WebExportInfo* old = std::exchange(m_pWebExportInfo, info);
    if (deleteOld) {
        delete old;
        return nullptr;
    }
    return old;
}

const CString& DrawObject::GetAnchorName() const
{
    return m_strAnchorName;
}

void DrawObject::SetAnchorName(const CString& name)
{
    m_strAnchorName = name;
}

void DrawObject::ClearAnchorName()
{
    m_strAnchorName.Empty();
}

AnchorInfo* DrawObject::GetAnchorInfo() const
{
    return m_pAnchorInfo;
}

AnchorInfo* DrawObject::GetAnchorInfo(bool create)
{
    if (!m_pAnchorInfo && create)
        m_pAnchorInfo = new AnchorInfo;
    return m_pAnchorInfo;
}

AnchorInfo* DrawObject::SetAnchorInfo(AnchorInfo* info, bool deleteOld)
{
    if (info == m_pAnchorInfo)
        return nullptr;
    AnchorInfo* old = std::exchange(m_pAnchorInfo, info);
    if (deleteOld) {
        delete old;
        return nullptr;
    }
    return old;
}

WebFormObjectInfo* DrawObject::GetWebFormObjectInfo(bool create)
{
    if (!m_pWebFormObjectInfo && create)
        m_pWebFormObjectInfo = new WebFormObjectInfo;
    return m_pWebFormObjectInfo;
}

bool DrawObject::IsFormImageSubmit() const
{
    const Hyperlink* link = GetHyperlink();
    return m_pWebFormObjectInfo && m_pWebFormObjectInfo->GetECommType() == kFormStandaloneButton && link &&
           link->GetType() == kLinkECommerce;
}

void DrawObject::CopyWebFormSettingsFrom(const DrawObject* other, bool copyLabel, bool copyButton)
{
    WebFormObjectInfo* info = GetWebFormObjectInfo(true);
    if (!other || other == this)
        return;
    const WebFormObjectInfo* otherInfo = other->m_pWebFormObjectInfo;
    if (copyLabel) {
        info->SetLabelNextWebFormItem(otherInfo && otherInfo->GetLabelNextWebFormItem());
        const CString* otherCode = other->FindAnnotation(kFormLabelAnnotation);
        CString* code = FindAnnotation(kFormLabelAnnotation);
        if (!code) {
            AddAnnotation(kFormLabelAnnotation);
            code = FindAnnotation(kFormLabelAnnotation);
        }
        if (code)
            *code = otherCode ? *otherCode : CString();
    }
    if (copyButton)
        info->SetImageButton(otherInfo && otherInfo->GetImageButton());
}

void DrawObject::GetAnnotationOwnerDescription(CString& text) const
{
    text = GetDescription();
    if (!m_strObjectID.IsEmpty()) {
        text += u' ';
        text += m_strObjectID;
    }
}

bool DrawObject::GetAnnotationOwnerId(CString& id) const
{
    id = m_strObjectID;
    return !id.IsEmpty();
}

bool DrawObject::GetAnnotationParentId(CString& id) const
{
    const DrawObject* form = GetWebFormObject();
    if (!form) {
        id.Empty();
        return false;
    }
    return form->GetAnnotationOwnerId(id);
}

bool DrawObject::CanBeFormLabel()
{
    // The shape-type test of quick shapes is asked once they exist.
    bool kind = IsKindOfNamed("QuickShape") || IsKindOfNamed("PictureObject") || IsKindOfNamed("Frame") ||
                IsKindOfNamed("ArtTextObject");
    if (!kind && IsKindOfNamed("GroupObject"))
        kind = m_pWebExportInfo && m_pWebExportInfo->GetTreeOutputType() == kGroupAsGraphic;
    if (!kind)
        return false;
    if (const Hyperlink* link = GetHyperlink(); link && link->GetType() != Hyperlink::NoLink)
        return false;
    if (GetWebFormObject())
        return true;
    return IsKindOfNamed(GetMergeArea(), "ECommMergeForm");
}

bool DrawObject::CanBeImageButton()
{
    // The shape-type test of quick shapes is asked once they exist. A
    // frame's CapabilityO is its HTML-frame flag.
    if (IsKindOfNamed("QuickShape") || IsKindOfNamed("RolloverObject") ||
        IsKindOfNamed("PopupRolloverObject") || IsKindOfNamed("PopupRolloverDrawObject") ||
        IsKindOfNamed("WarpObject") || IsKindOfNamed("ThreeDObject") || IsKindOfNamed("AnimatedGIFObject") ||
        IsKindOfNamed("PictureObject") || IsKindOfNamed("ArtTextObject"))
        return true;
    if (IsKindOfNamed("Frame"))
        return !CapabilityO();
    if (IsKindOfNamed("GroupObject"))
        return m_pWebExportInfo && m_pWebExportInfo->GetTreeOutputType() == kGroupAsGraphic;
    return false;
}

// ---------------------------------------------------------------- fit flags

void DrawObject::SetFitFlag(bool DrawObject::*flag, bool on)
{
    if (on)
        m_bNoScale = m_bStretchToFit = m_bScaleToFitMin = m_bScaleToFitMax = false;
    this->*flag = on;
}

bool DrawObject::GetNoScale() const
{
    return m_bNoScale;
}

void DrawObject::SetNoScale(bool on)
{
    SetFitFlag(&DrawObject::m_bNoScale, on);
}

bool DrawObject::GetStretchToFit() const
{
    return m_bStretchToFit;
}

void DrawObject::SetStretchToFit(bool on)
{
    SetFitFlag(&DrawObject::m_bStretchToFit, on);
}

bool DrawObject::GetScaleToFitMin() const
{
    return m_bScaleToFitMin;
}

void DrawObject::SetScaleToFitMin(bool on)
{
    SetFitFlag(&DrawObject::m_bScaleToFitMin, on);
}

bool DrawObject::GetScaleToFitMax() const
{
    return m_bScaleToFitMax;
}

void DrawObject::SetScaleToFitMax(bool on)
{
    SetFitFlag(&DrawObject::m_bScaleToFitMax, on);
}

bool DrawObject::IsMergeField() const
{
    return m_bIsMergeField;
}

void DrawObject::SetIsMergeField(bool isMergeField)
{
    m_bIsMergeField = isMergeField;
}

const CString& DrawObject::GetMergeField() const
{
    return m_strMergeField;
}

void DrawObject::SetMergeField(const CString& field)
{
    m_strMergeField = field;
}

bool DrawObject::IsFrameObject() const
{
    return m_bIsFrameObject;
}

void DrawObject::SetIsFrameObject(bool isFrameObject)
{
    m_bIsFrameObject = isFrameObject;
}

int DrawObject::GetFrameAlignment() const
{
    return m_nFrameAlignment;
}

void DrawObject::SetFrameAlignment(int alignment)
{
    m_nFrameAlignment = alignment;
}

void DrawObject::SetOutlineApply(int sides)
{
    m_nOutlineApply = sides;
}

int DrawObject::GetOutlineApply() const
{
    return m_nOutlineApply;
}

int DrawObject::GetOutlineApply()
{
    return m_nOutlineApply;
}

// ---------------------------------------------------------------- stickiness

BYTE DrawObject::GetPossStickiness() const
{
    return m_nPossStickiness;
}

void DrawObject::SetPossStickiness(BYTE stickiness)
{
    m_nPossStickiness = stickiness;
}

BYTE DrawObject::GetStickiness() const
{
    return m_nStickiness;
}

void DrawObject::SetStickiness(BYTE stickiness)
{
    m_nStickiness = stickiness;
}

BYTE DrawObject::MapStickiness(BYTE set) const
{
    constexpr double pi = std::numbers::pi;
    double angle = GetWorldTransform().GetRotation();
    while (angle < -1e-6)
        angle += 2 * pi;
    while (angle >= 2 * pi - 1e-6)
        angle -= 2 * pi;
    if (NearAngle(angle, 0))
        return set;
    if (NearAngle(angle, pi / 2))
        return QuarterTurn(set);
    if (NearAngle(angle, pi))
        return QuarterTurn(QuarterTurn(set));
    if (NearAngle(angle, 3 * pi / 2))
        return QuarterTurn(QuarterTurn(QuarterTurn(set)));
    return 0;
}

BYTE DrawObject::GetWorldPossStickiness() const
{
    return MapStickiness(GetPossStickiness());
}

BYTE DrawObject::GetWorldStickiness() const
{
    return MapStickiness(GetStickiness());
}

// ---------------------------------------------------------------- rotation centre

void DrawObject::SetRotationCentre(const CPoint& centre)
{
    m_ptRotationCentre = centre;
    m_bHasRotationCentre = true;
}

CPoint DrawObject::GetRotationCentre()
{
    return m_bHasRotationCentre ? m_ptRotationCentre : GetPathBBox(true).CenterPoint();
}

bool DrawObject::HasRotationCentre() const
{
    return m_bHasRotationCentre;
}

void DrawObject::ClearRotationCentre()
{
    m_bHasRotationCentre = false;
}

// ---------------------------------------------------------------- ports

void DrawObject::TransformPorts(const V2DLtGeneral& transform)
{
    Connectable::TransformPorts(transform);
    ForEachChildDrawObject(this, [&transform](DrawObject* child) { child->TransformPorts(transform); });
}

void DrawObject::RebuildPorts()
{
    VCCriticalSectionLocker lock(m_Lock);
    ClearDefaultPorts();
    PortArray ports;
    CreatePorts(ports);
    SetPorts(ports);
}

void DrawObject::AddDefaultPorts(PortArray& ports)
{
    const VCRect box = GetPathBBox(true);
    const CPoint centre = box.CenterPoint();
    ports.append(new Port(this, CPoint(centre.x, box.top)));
    ports.append(new Port(this, CPoint(centre.x, box.bottom)));
    ports.append(new Port(this, CPoint(box.left, centre.y)));
    ports.append(new Port(this, CPoint(box.right, centre.y)));
}

// ---------------------------------------------------------------- resources

namespace {

struct ResourceKind
{
    const CRuntimeClass* objectClass;
    const CRuntimeClass* resourceClass;
};

std::vector<ResourceKind>& ResourceKinds()
{
    static std::vector<ResourceKind> kinds;
    return kinds;
}

} // namespace

void DrawObject::RegisterResourceKind(const CRuntimeClass* objectClass, const CRuntimeClass* resourceClass)
{
    if (!objectClass || !resourceClass)
        return;
    std::vector<ResourceKind>& kinds = ResourceKinds();
    for (const ResourceKind& kind : kinds) {
        if (kind.objectClass == objectClass && kind.resourceClass == resourceClass)
            return;
    }
    kinds.push_back({objectClass, resourceClass});
}

bool DrawObject::CanAcceptResource(const VorelGDI::DocResource* resource) const
{
    if (!resource)
        return false;
    for (const ResourceKind& kind : ResourceKinds()) {
        if (IsKindOf(kind.objectClass) && resource->IsKindOf(kind.resourceClass))
            return true;
    }
    return false;
}

Kernel::CPtr<VorelGDI::DocResource> DrawObject::ImportMergeFieldPicture(ResourceManager* resources,
                                                                        Story::CMailMergeProvider* source)
{
    IFilterManager* filters = ModelServices::GetFilterManager();
    if (!source || !filters || !source->IsOpen() || m_strMergeField.IsEmpty())
        return nullptr;

    if (Story::CMailMergeProvider::IsBinaryFieldType(source->GetFieldType(m_strMergeField))) {
        QByteArray data = source->GetFieldData(m_strMergeField);
        if (data.size() >= 4) {
            const auto byte = [&data](int i) {
                return static_cast<unsigned>(static_cast<unsigned char>(data[i]));
            };
            if ((byte(0) | byte(1) << 8) == kEmbeddedHeaderMarker) {
                const unsigned headerSize = byte(2) | byte(3) << 8;
                if (headerSize > static_cast<unsigned>(data.size()))
                    return nullptr;
                data.remove(0, static_cast<qsizetype>(headerSize));
            }
        }
        return data.isEmpty() ? nullptr : filters->ImportResourceFromMemory(data, resources);
    }

    const QString name = source->GetFieldValue(m_strMergeField).ToQString();
    if (name.isEmpty())
        return nullptr;
    bool embed = false;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Picture Import Embed"), embed);

    // A full path names the user's own file. A relative one is taken in the
    // data source's folder and never leads out of it.
    if (QFileInfo(name).isAbsolute())
        return filters->ImportResource(CString(QDir::cleanPath(name)), resources, embed);
    const CString& sourceFile = source->GetFilename();
    if (sourceFile.IsEmpty())
        return nullptr;
    const QString folder = QDir::cleanPath(QFileInfo(sourceFile.ToQString()).absolutePath());
    const QString path = QDir::cleanPath(folder + u'/' + name);
    if (!path.startsWith(folder + u'/'))
        return nullptr;
    return filters->ImportResource(CString(path), resources, embed);
}

// ---------------------------------------------------------------- transforms and drawing

int DrawObject::RenderContent(VorelGDI::CRenderContextStack&)
{
    return 0;
}
