/*
 * Gives a drawable its default behaviour, which kinds override where they differ. Many yes-or-no
 * questions are answered from the capability table of the object's runtime class, while questions
 * about its surroundings climb the parent chain until an ancestor answers. The object owns a chain
 * of hidden objects outside the page tree, and its geometry, attributes, effects and links can be
 * recorded in an ObjectPosition and put back in a set order. Resources are matched to object kinds
 * by class name, and a merge field's picture comes either from bytes in the data source or from a
 * file that the field names.
 */
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/text/IInlineObjectOwner.h"

#include "platform/raster/CLayerEffects.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "model/Border.h"
#include "model/DrawObjectInternal.h"
#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/IFilterManager.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/TreeChanges.h"
#include "model/commands/Connection.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/ResourcePrompts.h"
#include "model/settings/ObjectPosition.h"
#include "model/styles/ObStyle.h"
#include "model/text/IStoryRootDocument.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

IMPLEMENT_SERIAL(DrawObject, Tree, VERSIONABLE_SCHEMA | 10)

using DrawObjectInternal::AsDrawObject;

namespace {

// The HTML code positions every drawable offers, in this order.
constexpr int kAnnotationPlacements[] = {6830, 6831, 6832, 6833, 6834, 6835, 6836,
                                         6837, 9806, 6838, 6851, 9791, 5872};

constexpr UINT kUnnamedLabelId = 1904;
constexpr UINT kObjectTypeNameId = 3856;
constexpr UINT kExportPrefixId = 3235;
// Two inches, at 72000 document units to the inch.
constexpr LONG kDefaultSide = 144000;

// Embedded pictures of some data sources start with a header block that
// names the marker and the header's own length in its second word.
constexpr unsigned kEmbeddedHeaderMarker = 7189;
// "The picture %s from the data source is embedded in the document."
constexpr UINT IdsMergePictureEmbedded = 52400;

// Loaded at the first call and kept for the life of the program.
const CString& UnnamedLabel()
{
    static const CString text = LoadResString(kUnnamedLabelId);
    return text;
}

// Compares radians without wrapping at a full turn, so the caller first brings the angle into one
// turn, as MapStickiness does.
bool NearAngle(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

// Edge bits of a stickiness set after a quarter turn: 1 to 8, 2 to 4, 4 to
// 1, 8 to 2, and 16 and 32 swap. Other bits are no edges and stay.
BYTE QuarterTurn(BYTE set)
{
    // Start with the bits outside the six edges and add the turned edges one by one. For example
    // 17 (1 and 16) becomes 40 (8 and 32). Bit 1 passes through 8, 2 and 4 and is back at 1 after
    // four turns.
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

// The answers of a plain drawable; each kind names where it differs. Rotation,
// flipping, unrotated content and the effects object are worked out from the
// object unless a kind answers them.
TESSARY_KIND_CAPABILITIES(DrawObject, .CanCrop = No, .IsClosedShape = No, .ExportsAsGraphic = Yes,
                          .CanHaveLayerEffects = Yes, .SuitsFixedGraphic = Yes, .CapabilityC = Yes,
                          .CanHaveFill = Yes, .CanHaveTransparency = Yes, .IsGroup = No,
                          .IsDeletedWhenEmpty = No, .CapabilityE = No, .CanHaveHyperlink = No,
                          .CanStoreDefaults = No, .IsEmbeddedWebObject = No, .CanHaveLineAndBorder = Yes,
                          .CanHaveBorder = Yes, .CanHaveLineStyle = Yes, .CapabilityN = Yes,
                          .ScalesChildren = Yes, .DisablesFillControls = No,
                          .ExportPrefixId = kExportPrefixId);

// The annotations hold on to this object from the start, so each drawable makes its own and they
// cannot be taken over from another.
DrawObject::DrawObject() : m_pAnnotations(std::make_unique<DrawObjectAnnotations>(*this))
{
    MarkAsDrawObject(true);
    m_strLabel = UnnamedLabel();
    AddDefaultAnnotations();
}

// The effects and connection parts start empty instead of being copied; DrawEffect has no copy
// constructor. The call to CopyFrom is qualified because a derived kind is not constructed yet at
// this point: this copies the drawable's share, and the kind must copy its own members.
DrawObject::DrawObject(const DrawObject& other)
    : Tree(other), DrawEffect(), Connectable(), m_pAnnotations(std::make_unique<DrawObjectAnnotations>(*this))
{
    MarkAsDrawObject(true);
    // CopyFrom takes every attribute but the extra fill and transparency,
    // which keep those of a new object.
    AddDefaultAnnotations();
    DrawObject::CopyFrom(&other);
}

// The text owner is told first, while the object still has its members. The hidden chain is owned
// and goes with the object.
DrawObject::~DrawObject()
{
    if (m_pInlineAnchor)
        IInlineObjectOwner::NotifyDeleted(this);
    DeleteHiddenChain();
    // After this body only the base parts remain, so the node must no longer be marked as a
    // drawable.
    MarkAsDrawObject(false);
}

void DrawObject::AddDefaultAnnotations()
{
    m_pAnnotations->SetDefaultAnnotations(kAnnotationPlacements);
}

void DrawObject::DeleteHiddenChain()
{
    // Last node first: each node then leaves the chain alone when it goes,
    // and a long chain costs no recursion.
    DrawObject* first = std::exchange(m_pHiddenObject, nullptr);
    if (!first)
        return;
    // A chain A, B, C is deleted as C, B, A. The previous node is read before the delete, and the
    // walk ends at the recorded head. The member was cleared beforehand, so code that runs during
    // the deletes sees no chain.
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

// An object anchored in text has two ties, one to its parent and one to the story, and leaving the
// tree has to undo both.
void DrawObject::Unlink()
{
    Tree::Unlink();
    if (m_pInlineAnchor)
        m_pInlineAnchor->RemoveFromStory();
}

// Takes the object as the last child. The wrap update comes after the append, when the object
// already has its place under the spread; noTextWrap skips only that step, and the bounds are
// invalidated either way. A null object is ignored.
void DrawObject::AppendObject(DrawObject* object, bool noTextWrap)
{
    if (!object)
        return;
    AppendChild(object);
    if (!noTextWrap)
        if (auto* spread = dynamic_cast<Spread*>(GetSpread()))
            spread->UpdateTextWrap(object);
    object->InvalidateBounds(InvalidateDelay);
}

// The connection has already carried out the disconnection when it is returned, and the caller
// owns it.
TreeConnection* DrawObject::Disconnect()
{
    auto* connection = new Connection(this, false);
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

// Null at the root and also when the direct parent is not a drawable. The lookups below go through
// this method, so such a parent ends their climb even if drawables lie above it.
DrawObject* DrawObject::GetParentDrawObject()
{
    return AsDrawObject(GetParent());
}

const DrawObject* DrawObject::GetParentDrawObject() const
{
    return AsDrawObject(GetParent());
}

// Only passes the question upwards. The climb ends when an ancestor's override answers, or with
// null when the drawables run out. The merge area, inner spread, web form and layer lookups below
// work the same way.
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
    // A spread answers its own document; an object in text that is on no
    // spread reaches it through the story it is anchored in.
    DrawObject* spread = GetSpread();
    // The test against this stops endless recursion: a spread that did not override GetDocument()
    // would otherwise keep asking itself.
    if (spread && spread != this)
        return spread->GetDocument();
    return IStoryRootDocument::FromPlaceHolder(GetAnchorPlaceHolder());
}

const IDornelDoc* DrawObject::GetDocument() const
{
    const DrawObject* spread = GetSpread();
    if (spread && spread != this)
        return spread->GetDocument();
    return IStoryRootDocument::FromPlaceHolder(GetAnchorPlaceHolder());
}

// Compares names up the chain of runtime classes, so a derived kind also matches the name of its
// base. This lets the model ask about kinds whose headers it does not include. The spelling must
// match exactly, including case.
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

// Answers the nearest anchor, beginning with the object's own. A member of a group that sits in
// text therefore finds the anchor of the group.
Story::CGlyphPlaceHolder* DrawObject::GetAnchorPlaceHolder() const
{
    for (const DrawObject* object = this; object; object = object->GetParentDrawObject()) {
        if (object->m_pInlineAnchor)
            return object->m_pInlineAnchor;
    }
    return nullptr;
}

// Climbs from the parent and lets each further group replace the last, so the highest one below
// the ancestor wins. With the object in group A, and A in group B, the answer is B; with B given
// as the ancestor it is A. A null ancestor means the climb goes to the root, and the object itself
// never counts.
DrawObject* DrawObject::GetOutermostGroup(const Tree* ancestor) const
{
    DrawObject* group = nullptr;
    for (Tree* node = const_cast<Tree*>(GetParent()); node && node != ancestor; node = node->GetParent()) {
        if (IsKindOfNamed(node, "GroupObject"))
            group = AsDrawObject(node);
    }
    return group;
}

// The first group on the way up. Parents that are no groups, or no drawables at all, are passed
// over rather than ending the search.
DrawObject* DrawObject::GetParentGroup() const
{
    for (Tree* node = const_cast<Tree*>(GetParent()); node; node = node->GetParent()) {
        if (IsKindOfNamed(node, "GroupObject"))
            return AsDrawObject(node);
    }
    return nullptr;
}

// 0 stands for an object that is on no layer.
DWORD DrawObject::GetLayerColour() const
{
    const auto* layer = dynamic_cast<const Layer*>(GetLayer());
    return layer ? layer->GetInfo()->m_Colour : 0;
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

// Goes through the virtual call, so a kind that changes only its default size changes its natural
// size too.
CSize DrawObject::GetNaturalSize() const
{
    return GetDefaultSize();
}

bool DrawObject::CanCrop() const
{
    return IsYes(GetKindCapabilities().CanCrop);
}

bool DrawObject::IsClosedShape(bool) const
{
    return IsYes(GetKindCapabilities().IsClosedShape);
}

bool DrawObject::ExportsAsGraphic() const
{
    return IsYes(GetKindCapabilities().ExportsAsGraphic);
}

bool DrawObject::CanHaveLayerEffects() const
{
    return IsYes(GetKindCapabilities().CanHaveLayerEffects);
}

// Here a kind may leave the question open. With Inherit the object itself decides, by whether it
// currently holds an effects set, even one with no effect turned on.
bool DrawObject::HasLayerEffectsObject() const
{
    const KindAnswer own = GetKindCapabilities().HasLayerEffectsObject;
    return own == KindAnswer::Inherit ? HasEffectsObject() : IsYes(own);
}

bool DrawObject::IsEmpty() const
{
    return false;
}

bool DrawObject::SuitsFixedGraphic() const
{
    return IsYes(GetKindCapabilities().SuitsFixedGraphic);
}

bool DrawObject::CapabilityC() const
{
    return IsYes(GetKindCapabilities().CapabilityC);
}

bool DrawObject::HasText() const
{
    return false;
}

bool DrawObject::CanHaveFill() const
{
    return IsYes(GetKindCapabilities().CanHaveFill);
}

bool DrawObject::CanHaveTransparency() const
{
    return IsYes(GetKindCapabilities().CanHaveTransparency);
}

// A group is HTML text when it has at least one drawable child and all its drawable children are
// HTML text themselves, nested groups included. Children that are no drawables are skipped, and an
// empty group answers false.
bool DrawObject::IsHtmlText() const
{
    if (!IsGroup())
        return false;
    bool any = false;
    for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        const auto* drawable = dynamic_cast<const DrawObject*>(child);
        if (!drawable)
            continue;
        if (!drawable->IsHtmlText())
            return false;
        any = true;
    }
    return any;
}

// One child that is rotated, or that cannot resize freely itself, is enough to refuse. Rotation is
// compared with exactly zero, so even a tiny angle counts. The object's own rotation is not looked
// at, and an object without children answers true.
bool DrawObject::CanResizeFreely()
{
    for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* drawable = dynamic_cast<DrawObject*>(child);
        if (drawable && (!drawable->CanResizeFreely() || drawable->GetLocalTransform().GetRotation() != 0.0))
            return false;
    }
    return true;
}

bool DrawObject::PrefersProportionalResize(CSize&) const
{
    return false;
}

bool DrawObject::AcceptsStrokeSettings() const
{
    return true;
}

bool DrawObject::IsGroup() const
{
    return IsYes(GetKindCapabilities().IsGroup);
}

bool DrawObject::IsDeletedWhenEmpty() const
{
    return IsYes(GetKindCapabilities().IsDeletedWhenEmpty);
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
    return m_pHyperlink.get();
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
    return IsYes(GetKindCapabilities().CapabilityE);
}

// The factor that takes the default size to the present box. A box of 288000 by 72000 against the
// default 144000 by 144000 gives 2 across and 0.5 down.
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

// Takes ownership of the new link. Fetch the old one with GetHyperlink() before the call, because
// nothing points to it afterwards. Letting go before the reset also means that passing the link
// already held does not delete it.
void DrawObject::SetHyperlink(Hyperlink* hyperlink)
{
    // The old one is the caller's to dispose of.
    (void)m_pHyperlink.release();
    m_pHyperlink.reset(hyperlink);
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
    return IsYes(GetKindCapabilities().CanHaveHyperlink);
}

bool DrawObject::ExportsHyperlink() const
{
    return true;
}

bool DrawObject::CanStoreDefaults() const
{
    return IsYes(GetKindCapabilities().CanStoreDefaults);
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
    return IsYes(GetKindCapabilities().IsEmbeddedWebObject);
}

bool DrawObject::CanHaveLineAndBorder() const
{
    return IsYes(GetKindCapabilities().CanHaveLineAndBorder);
}

bool DrawObject::CanHaveBorder() const
{
    return IsYes(GetKindCapabilities().CanHaveBorder);
}

bool DrawObject::CanHaveLineStyle() const
{
    return IsYes(GetKindCapabilities().CanHaveLineStyle);
}

bool DrawObject::CapabilityN() const
{
    return IsYes(GetKindCapabilities().CapabilityN);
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
    return IsYes(GetKindCapabilities().ScalesChildren);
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
    return GetKindCapabilities().ExportPrefixId;
}

// Looked up by the most derived runtime class, so one base method serves each kind that only
// differs in its table. A kind therefore needs its own runtime class for its answers to be found.
const KindCapabilities& DrawObject::GetKindCapabilities() const
{
    return KindCapabilities::Of(GetRuntimeClass());
}

bool DrawObject::DisablesFillControls() const
{
    return IsYes(GetKindCapabilities().DisablesFillControls);
}

const CRuntimeClass* DrawObject::GetEditToolClass() const
{
    // Tools live above the model; null until they are registered.
    return CRuntimeClass::FromName("SelectTool");
}

// Any mode but 0 asks for the full record. The caller owns the result.
ObjectPosition* DrawObject::CreatePosition(int mode)
{
    return new ObjectPosition(this, mode != 0);
}

// A light record holds the transform, the links and the attributes marked Snapshot. A full one
// adds size, boxes, scale, rotation centre, paint attributes, effects, clip area and the
// attributes marked SnapshotFull. A new member that must survive a restore has to be added here
// and in RestorePosition, or be marked in the attribute table.
void DrawObject::RecordPosition(ObjectPosition& position)
{
    position.m_Transform = m_Transform;
    CopyLinksTo(position.m_Links);
    const auto& table = GetAttributeTable();
    position.m_Kept = Attributes::Record(table, *this, Attr::Snapshot);
    if (!position.m_bFull)
        return;
    position.m_Size = m_Size;
    position.m_rcBBox = GetBBox();
    position.m_rcBaseBBox = GetBaseBBox();
    position.m_rcVisibleBBox = GetVisibleBBox();
    position.m_Scale = m_Scale;
    position.m_bHasRotationCentre = m_bHasRotationCentre;
    // Read only when a centre was set. Otherwise GetRotationCentre() would answer the middle of
    // the path box, and the record would hold a computed point as if it had been chosen.
    if (m_bHasRotationCentre)
        position.m_ptRotationCentre = GetRotationCentre();
    position.m_pAttributes = std::make_unique<DrawAttributes>();
    position.m_pAttributes->CopyFrom(m_Attributes, nullptr);
    // A copy of its own, so later edits to the object's effects do not reach the record.
    if (const CLayerEffects* effects = GetEffects())
        position.m_pEffects = std::make_unique<CLayerEffects>(*effects);
    position.m_ClipArea = m_ClipArea;
    position.m_bClipFromWrap = m_bClipFromWrap;
    position.m_KeptFull = Attributes::Record(table, *this, Attr::SnapshotFull);
}

// Puts back what RecordPosition took, in an order where later steps overwrite side effects of
// earlier ones. With a full record, refresh also runs the object's Transform once.
void DrawObject::RestorePosition(const ObjectPosition& position, bool refresh)
{
    SetTransform(position.m_Transform);
    if (position.m_bFull) {
        // A full record without attributes restores those of a new drawable, so no paint of the
        // present state stays behind.
        if (position.m_pAttributes)
            RestoreAttributes(*position.m_pAttributes);
        else
            RestoreAttributes(DrawAttributes());
        if (position.m_bHasRotationCentre)
            SetRotationCentre(position.m_ptRotationCentre);
        else
            ClearRotationCentre();
        if (position.m_pEffects)
            GetEffects(true)->SetEffects(*position.m_pEffects);
        SetClipArea(position.m_ClipArea, position.m_bClipFromWrap);
        Attributes::Restore(GetAttributeTable(), *this, position.m_KeptFull, Attr::SnapshotFull);
        // Scale, size and boxes follow the attributes and clip area, so the recorded values stand
        // whatever those setters did to the geometry.
        SetScale(position.m_Scale);
        SetSize(position.m_Size);
        SetBounds(position.m_rcBBox, position.m_rcBaseBBox, position.m_rcVisibleBBox);
        // A scale of 1 by 1 moves nothing; it is run for the work that a kind's Transform does
        // besides moving.
        if (refresh)
            Transform(V2DLtGeneral(V2DLtScale(1, 1)));
    }
    // These come last so that the refresh above cannot leave links or Snapshot attributes
    // different from the record.
    SetLinks(position.m_Links);
    Attributes::Restore(GetAttributeTable(), *this, position.m_Kept, Attr::Snapshot);
}

bool DrawObject::IsLocked() const
{
    return m_bLocked;
}

// Answers the previous state, so a caller can unlock the object for a while and then put back what
// it found.
bool DrawObject::SetLocked(bool locked)
{
    return std::exchange(m_bLocked, locked);
}

// Stores the matrix and notes the change, nothing more. Children are not moved and no bounds are
// invalidated here, so a caller that needs either must do it.
void DrawObject::SetTransform(const V2DLtGeneral& transform)
{
    TreeChanges::Note();
    m_Transform = transform;
}

void DrawObject::SetScale(const V2DLtScale& scale)
{
    TreeChanges::Note();
    m_Scale = scale;
}

void DrawObject::SetSize(const CSize& size)
{
    m_Size = size;
}

// An unchanged offset returns early and spares the bounds update.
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

// The "no style" style is kept as null, so other code has a single case to test for an object
// without a style.
void DrawObject::SetObjectStyle(ObStyle* style)
{
    if (!style || style->IsNoStyle())
        m_pObjectStyle = nullptr;
    else
        m_pObjectStyle = style;
}

// Takes ownership of the chain and deletes the one held before; null just deletes it.
void DrawObject::SetHiddenObject(DrawObject* first)
{
    // Without this test, passing the present head would delete the chain and then keep a pointer
    // to it.
    if (first == m_pHiddenObject)
        return;
    // An object still under a parent is taken out alone and its siblings stay in the tree. For a
    // loose object its whole chain is taken, whichever member was passed.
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

// Takes ownership. The object first leaves its present place, a story included, since a node can
// have only one set of neighbours. The object itself is refused, as it would then own and delete
// itself.
void DrawObject::AppendHiddenObject(DrawObject* object)
{
    if (!object || object == this)
        return;
    object->Unlink();
    if (!m_pHiddenObject)
        m_pHiddenObject = object;
    else
        m_pHiddenObject->GetLastSibling()->AppendSibling(object);
}

// Hands an object of the hidden chain back to the caller, who owns it from then on. False means it
// was not in the chain and nothing changed; null gives false too.
bool DrawObject::TakeHiddenObject(DrawObject* object)
{
    for (Tree* node = m_pHiddenObject; node; node = node->GetNextSibling()) {
        if (node != object)
            continue;
        // The head moves on before the unlink, because afterwards the node no longer knows its
        // next sibling and the rest of the chain would be lost.
        if (node == m_pHiddenObject)
            m_pHiddenObject = AsDrawObject(node->GetNextSibling());
        node->Unlink();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- fit flags

void DrawObject::SetFitFlag(bool DrawObject::*flag, bool on)
{
    // At most one of the four fit flags is on. Turning one on clears the others, while turning one
    // off touches only itself: with stretch on, SetNoScale(false) leaves stretch as it is, but
    // SetNoScale(true) ends it. Setting a flag member directly would break this rule.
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

// Turns a set of edges from the object's own axes to those of the page. This works only for whole
// quarter turns, where each edge lands on another edge. At -90 degrees the angle becomes 270,
// three quarter turns are applied, and bit 1 goes through 8 and 2 to 4.
BYTE DrawObject::MapStickiness(BYTE set) const
{
    constexpr double pi = std::numbers::pi;
    double angle = GetWorldTransform().GetRotation();
    // The range ends slightly below a full turn, so an angle just short of 360 degrees comes out
    // near 0 and matches the first test instead of falling through.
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
    // At a slanted angle no edge lies along a page edge, so the whole set is dropped, including
    // bits that are no edges.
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

// Without a set centre the middle of the path box is worked out at each call, so it follows the
// object as it moves or changes shape. A set centre is a stored point.
CPoint DrawObject::GetRotationCentre()
{
    return m_bHasRotationCentre ? m_ptRotationCentre : GetPathBBox(true).CenterPoint();
}

bool DrawObject::HasRotationCentre() const
{
    return m_bHasRotationCentre;
}

// The stored point stays but is no longer read, because the flag alone decides.
void DrawObject::ClearRotationCentre()
{
    m_bHasRotationCentre = false;
}

// ---------------------------------------------------------------- resources

namespace {

// The object kinds are known by class name: most of them live in layers
// above this one or come later.
struct ResourceKind
{
    std::string objectClass;
    const CRuntimeClass* resourceClass;
};

// Built at the first call, so registrations made during start-up find the built-in rows in place
// whichever source file runs first. The list is returned by reference because RegisterResourceKind
// adds to it. A class may have several rows, as MetaFileObject has for two resource classes.
std::vector<ResourceKind>& ResourceKinds()
{
    static std::vector<ResourceKind> kinds = {
        {"BitmapObject", RUNTIME_CLASS(VorelGDI::BitmapResource)},
        {"MetaFileObject", RUNTIME_CLASS(VorelGDI::MetafileResource)},
        {"MetaFileObject", RUNTIME_CLASS(VorelGDI::EnhMetafileResource)},
        {"SMetaFileObject", RUNTIME_CLASS(VorelGDI::SMetaFileResource)},
        {"EPSObject", RUNTIME_CLASS(VorelGDI::EPSResource)},
        {"AnimatedGIFObject", RUNTIME_CLASS(AnimatedGIFResource)},
    };
    return kinds;
}

} // namespace

// A pair already listed is not added twice, so repeated registration does no harm. Both classes
// must match to count as a duplicate, which leaves room for further resource classes for the same
// object class. Null on either side is ignored.
void DrawObject::RegisterResourceKind(const CRuntimeClass* objectClass, const CRuntimeClass* resourceClass)
{
    if (!objectClass || !resourceClass)
        return;
    std::vector<ResourceKind>& kinds = ResourceKinds();
    for (const ResourceKind& kind : kinds) {
        if (kind.objectClass == objectClass->m_lpszClassName && kind.resourceClass == resourceClass)
            return;
    }
    kinds.push_back({objectClass->m_lpszClassName, resourceClass});
}

// Derived classes match on both sides: the object by the names of its bases, the resource through
// IsKindOf. One matching row is enough.
bool DrawObject::CanAcceptResource(const VorelGDI::DocResource* resource) const
{
    if (!resource)
        return false;
    for (const ResourceKind& kind : ResourceKinds()) {
        if (IsKindOfNamed(this, kind.objectClass.c_str()) && resource->IsKindOf(kind.resourceClass))
            return true;
    }
    return false;
}

// Brings in the picture that the current record holds for this object's merge field. A binary
// field is the picture itself; any other field is read as a file name. Null means there is no
// picture to show, whether the source is closed, the field is empty or the content is refused.
Kernel::CPtr<VorelGDI::DocResource> DrawObject::ImportMergeFieldPicture(ResourceManager* resources,
                                                                        Story::CMailMergeProvider* source)
{
    IFilterManager* filters = ModelServices::GetFilterManager();
    if (!source || !filters || !source->IsOpen() || m_strMergeField.IsEmpty())
        return nullptr;

    // A binary field ends inside this block: bytes that cannot be read are never tried as a file
    // name.
    if (Story::CMailMergeProvider::IsBinaryFieldType(source->GetFieldType(m_strMergeField))) {
        QByteArray data = source->GetFieldData(m_strMergeField);
        // The marker and the length take two bytes each, so shorter data cannot have a header and
        // is passed on as it is.
        if (data.size() >= 4) {
            // Goes through unsigned char, because a plain char above 127 may be negative and would
            // spoil the number put together from it.
            const auto byte = [&data](int i) {
                return static_cast<unsigned>(static_cast<unsigned char>(data[i]));
            };
            // Low byte first: the bytes 21 and 28 give 21 + 28 * 256 = 7189. If 84 and 0 follow,
            // the header is 84 bytes long and the picture starts after them.
            if ((byte(0) | byte(1) << 8) == kEmbeddedHeaderMarker) {
                const unsigned headerSize = byte(2) | byte(3) << 8;
                // A header longer than the data cannot be right. One exactly as long leaves
                // nothing, which the test for empty data below turns into null.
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
    // Not embedded, unless the application's attributes say otherwise.
    bool embed = false;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Picture Import Embed"), embed);

    // A full path names the user's own file. A relative one is taken in the
    // data source's folder and never leads out of it.
    QString path;
    if (QFileInfo(name).isAbsolute()) {
        path = QDir::cleanPath(name);
    } else {
        const CString& sourceFile = source->GetFilename();
        if (sourceFile.IsEmpty())
            return nullptr;
        // Both sides are cleaned before they are compared, so steps such as ".." are already
        // resolved. With the source in /data, "img/a.png" becomes /data/img/a.png and passes,
        // while "../a.png" becomes /a.png and is refused. The slash at the end of the prefix
        // matters: without it, "../data2/a.png" would pass as well.
        const QString folder = QDir::cleanPath(QFileInfo(sourceFile.ToQString()).absolutePath());
        path = QDir::cleanPath(folder + u'/' + name);
        if (!path.startsWith(folder + u'/'))
            return nullptr;
    }
    // The field names a picture and nothing else: a file that no picture
    // filter reads by its content is not taken, whatever it is called.
    const VorelGDI::FilterManager* pictures = VorelGDI::FilterManager::GetInstance();
    // Tested before the import, so a folder, a missing file or a file no filter can read ends here
    // without a prompt.
    if (!pictures || !QFileInfo(path).isFile() || !pictures->FindReadingFilter(CString(path)))
        return nullptr;
    Kernel::CPtr<VorelGDI::DocResource> resource = filters->ImportResource(CString(path), resources, embed);
    // A data source can name any picture on the disk; the user sees which
    // one went into the document.
    if (resource && resource->IsEmbedded()) {
        // Shows the absolute path, not the text of the field, which may be relative. A picture
        // that is only linked brings no message.
        CString message;
        message.Format(LoadResString(IdsMergePictureEmbedded), CString(QFileInfo(path).absoluteFilePath()));
        IResourcePrompts::Show(IdsMergePictureEmbedded, message, MB_OK | MB_ICONINFORMATION);
    }
    return resource;
}
