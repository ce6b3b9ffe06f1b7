#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/DrawAttributes.h"
#include "model/DrawEffect.h"
#include "model/Tree.h"
#include "model/WrapOutline.h"
#include "model/connect/Connectable.h"
#include "platform/common/threads/VCCriticalSection.h"
#include "platform/common/VCRect.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"

class AnchorInfo;
template <typename Owner> class AttributeTable;
class Border;
class DrawObjectAnnotations;
class Hyperlink;
class IDornelDoc;
class IDornelView;
struct KindCapabilities;
class MergeObject;
class ObjectPosition;
class ObStyle;
class PropertyExchange;
class ResourceManager;
class V2DPolyCurveD;
class V2DPolyPolyCurve;
class VCAttributesMgr;
class WebExportInfo;
class WebFormObjectInfo;

namespace Story {
class CGlyphPlaceHolder;
class CMailMergeProvider;
class CSelection;
} // namespace Story

namespace VorelGDI {
class BitmapResource;
class CFill;
class CLineStyle;
class CMargins;
class CRenderContextStack;
class DocResource;
} // namespace VorelGDI

// The base of everything placed on a page: frames, text kinds, pictures,
// curves, shapes, groups, web objects, layers and spreads. It is a node of
// the object tree and adds the state every drawable shares (cached boxes,
// transform and scale, pen and brush attributes, border and decorations,
// wrap outline and clip area, web-export and merge settings, frame fitting,
// ports and layer effects) and the protocol through which tools, commands,
// visitors and the exporter deal with any object.
//
// The object owns every attribute pointer, its children and its chain of
// hidden objects; it shares its object style; the inline-anchor glyph
// belongs to the story.
class DrawObject : public Tree, public DrawEffect, public Connectable
{
    DECLARE_SERIAL(DrawObject)

public:
    // The delay almost every change passes to the invalidation.
    static constexpr int InvalidateDelay = 250;

    DrawObject();
    DrawObject(const DrawObject& other);
    DrawObject& operator=(const DrawObject&) = delete;
    ~DrawObject() override;

    // CObject and Tree operations.
    void Serialize(CArchive& ar) override;
    // Visits the object as a drawable; a null visitor gives 2.
    int Accept(VisitorObject* visitor) override;
    // As Tree, then takes an inline anchor's glyph out of its story.
    void Unlink() override;
    // Detaches the object into a Connection record.
    TreeConnection* Disconnect() override;

    // The object whose content a kind shows; the object itself here.
    virtual DrawObject* GetContentObject();
    virtual const DrawObject* GetContentObject() const;

    // Ask-the-parent lookups: each forwards to the parent drawable (null
    // without one); the class named answers for itself by overriding.
    virtual DrawObject* GetSpread();
    virtual const DrawObject* GetSpread() const;
    virtual DrawObject* GetMergeArea();
    virtual const DrawObject* GetMergeArea() const;
    virtual DrawObject* GetInnerSpread();
    virtual const DrawObject* GetInnerSpread() const;
    virtual DrawObject* GetWebFormObject();
    virtual const DrawObject* GetWebFormObject() const;
    virtual DrawObject* GetLayer();
    virtual const DrawObject* GetLayer() const;
    // Null; merge areas and merge fragments answer their merge part.
    virtual MergeObject* GetMergeObject();
    virtual const MergeObject* GetMergeObject() const;
    // The document of the object's spread, else null.
    virtual IDornelDoc* GetDocument();
    virtual const IDornelDoc* GetDocument() const;

    // Boxes, in the parent's coordinates before the object's transform.
    virtual CRect GetWorldBBox();
    virtual CRect GetViewBBox(const IDornelView* view);
    // Recomputes the boxes first when they are not valid.
    virtual VCRect GetBBox(bool normalise = false);
    virtual VCRect GetPathBBox(bool normalise = false);
    virtual VCRect GetVisibleBBox(bool normalise = false);
    virtual VCRect GetSymmetricVisibleBBox();
    virtual VCRect GetBaseBBox(bool normalise = false);
    virtual DrawObject* UpdatePreviewIfDue();
    // Marks the boxes stale here and up the parent chain, and the previews
    // not to be rebuilt before the delay (milliseconds) has passed.
    virtual void InvalidateBounds(int delay);
    virtual void InvalidateOwnBounds();

    virtual void FitToRect(const CRect& rect, bool applyDefaults);
    virtual void SelectResourceFrame(int index);
    // Two inches square.
    virtual CSize GetDefaultSize() const;
    virtual CSize GetNaturalSize() const;
    virtual bool CanCrop() const;
    virtual bool IsClosedShape(bool allowThreeD) const;
    virtual bool ExportsAsGraphic() const;
    virtual bool CanHaveLayerEffects() const;
    bool HasLayerEffectsObject() const;
    virtual bool IsEmpty() const;
    virtual bool SuitsFixedGraphic() const;
    // Asked of each member, with the above, when a group is exported as one graphic; web objects say no.
    virtual bool CapabilityC() const;
    virtual bool HasText() const;
    bool CanHaveFill() const;
    bool CanHaveTransparency() const;
    // Text whose content is HTML; a group when all its members are.
    virtual bool IsHtmlText() const;
    // False when a drawable child refuses or is rotated in its parent.
    virtual bool CanResizeFreely();
    // True when the object keeps its aspect ratio, which it gives in size.
    virtual bool PrefersProportionalResize(CSize& size) const;
    virtual bool AcceptsStrokeSettings() const;
    bool IsGroup() const;
    // A container that goes with its last child when that child is deleted.
    bool IsDeletedWhenEmpty() const;
    virtual CString GetText() const;
    virtual const VorelGDI::CMargins& GetMargins() const;
    virtual Hyperlink* GetHyperlink() const;
    virtual CObject* GetAttachedData(int index) const;
    virtual VorelGDI::BitmapResource* GetDecorationResource() const;
    virtual CString GetDescription() const;
    virtual bool HasVisibleAttributes() const;
    // True for the picture kinds (bitmaps, metafiles, EPS, PDF, calendars) and art text.
    bool CapabilityE() const;
    // Width of the box over the default width, height over the default height.
    virtual V2DLtScale GetScaleFromDefaultSize();

    // Attribute setters. Each keeps its own copy; a null fill or line style
    // counts as none. The pen fill and the line style stay in step: turning
    // one off turns the other off and keeps the visible value to restore.
    virtual void SetPenFill(const VorelGDI::CFill* fill);
    virtual void SetPenTransparency(const VorelGDI::CFill* transparency);
    virtual void SetBrushFill(const VorelGDI::CFill* fill);
    virtual void SetBrushTransparency(const VorelGDI::CFill* transparency);
    virtual void SetExtraFill(const VorelGDI::CFill* fill);
    virtual void SetExtraTransparency(const VorelGDI::CFill* transparency);
    virtual void SetLineStyle(const VorelGDI::CLineStyle* lineStyle);
    // Puts back a recorded pen and line state exactly, saved values included,
    // without the coupling of SetPenFill and SetLineStyle (undo records use it:
    // a recorded state may have a line without a pen, as a fresh object has).
    void RestorePenAndLine(const VorelGDI::CFill* penFill, const VorelGDI::CFill* savedPenFill,
                           const VorelGDI::CLineStyle* lineStyle, const VorelGDI::CLineStyle* savedLineStyle);
    // The same from values held elsewhere, shared rather than copied.
    void RestoreSharedPenAndLine(const Kernel::CowPtr<VorelGDI::CFill>& penFill,
                                 const Kernel::CowPtr<VorelGDI::CFill>& savedPenFill,
                                 const Kernel::CowPtr<VorelGDI::CLineStyle>& lineStyle,
                                 const Kernel::CowPtr<VorelGDI::CLineStyle>& savedLineStyle);
    virtual void SetBorder(const Border* border);
    // Keep a duplicate of the given object (null clears).
    virtual void SetFrontDecoration(const DrawObject* decoration);
    virtual void SetBackDecoration(const DrawObject* decoration);
    virtual void SetText(const CString& text);
    // "Object"; kinds answer their own text.
    virtual CString GetTypeName() const;
    // Stores the pointer as it is: the caller disposes of the old one.
    virtual void SetHyperlink(Hyperlink* hyperlink);
    // The numbered links some kinds carry besides their own (a marquee's
    // messages, a form's action); a plain drawable has none.
    virtual int GetIndexedHyperlinkCount() const { return 0; }
    virtual Hyperlink* GetIndexedHyperlink(int index) const { return (void)index, nullptr; }
    // Takes the link (null for none) at that number and answers true; with
    // deleteFormer false the caller has taken the former one. False, with
    // the link left to the caller, for a number the object does not have.
    virtual bool SetIndexedHyperlink(int index, Hyperlink* link, bool deleteFormer)
    {
        return (void)index, (void)link, (void)deleteFormer, false;
    }
    virtual void SetAttachedData(int index, CObject* data);
    virtual int HasAttachedData() const;
    virtual bool CanHaveHyperlink() const;
    virtual bool ExportsHyperlink() const;
    bool CanStoreDefaults() const;
    virtual void StoreDefaultAttributes(VCAttributesMgr* attributes);
    // Whether the object's attributes can become the document's defaults,
    // and writing them there: the two operations above.
    bool CanUpdateDefaults() const { return CanStoreDefaults(); }
    void WriteDefaults(VCAttributesMgr& attributes) { StoreDefaultAttributes(&attributes); }
    virtual void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect);
    virtual void SetClipAreaFromDoubleCurve(const V2DPolyCurveD& curve, bool fromWrap);
    virtual void SetClipArea(const V2DPolyCurve& curve, bool fromWrap);
    virtual void SetClipFeather(int feather);
    virtual bool IsClipFromWrap() const;
    // Appends each child drawable's outline in this object's coordinates.
    virtual void GetOutline(V2DPolyPolyCurve& outline);
    virtual bool TakeResource(VorelGDI::DocResource* resource);
    virtual void InvalidatePreview(int delay);
    virtual DrawObject* UpdatePreview(int resolution, bool force);
    virtual bool UpdateDecorationPreviews(int resolution, bool force);
    // Passes the record on to each child drawable; answers the object that
    // stands in this one's place afterwards.
    virtual DrawObject* ApplyMergeRecord(bool notify);
    bool HasOnlyUnrotatedContent();
    virtual bool CanRotate();
    // Whether the object may be flipped (the Arrange flips ask); as CanRotate unless the kind says.
    virtual bool CapabilityI();
    // The normalised path box is more than one unit wide (high).
    virtual bool HasWidth();
    virtual bool HasHeight();
    virtual void CopyFrom(const DrawObject* other);
    // False for every kind.
    bool CapabilityJ() const;
    // Whether the object's kind takes resources of the given kind (see
    // RegisterResourceKind).
    virtual bool CanAcceptResource(const VorelGDI::DocResource* resource) const;
    virtual DrawObject* ReplaceResource(VorelGDI::DocResource* resource);
    virtual DrawObject* TransferPlacement(DrawObject* newObject);
    // Twice the effective line width in both directions; false without a line.
    virtual bool GetPenExtent(CSize& extent) const;
    virtual bool GetContentSize(CSize& size) const;
    virtual bool IsLocked() const;
    virtual void SetTransform(const V2DLtGeneral& transform);
    virtual void SetScale(const V2DLtScale& scale);
    virtual void SetSize(const CSize& size);
    // Answers the previous value.
    virtual bool SetLocked(bool locked);
    virtual void ApplyTransform(const V2DLtGeneral& transform, int flags);
    virtual void Transform(const V2DLtGeneral& transform);
    // Fills, transparencies, line, border and decorations follow the transform.
    virtual void TransformAttributes(const V2DLtGeneral& transform);
    // Moves a custom rotation centre with the box's top-left corner.
    void TransformRotationCentre(const V2DLtGeneral& transform);
    void ResetScale();
    void ApplyScale(const V2DLtScale& scale);
    // Grows (or shrinks) the rectangle by the drawn line width on every side,
    // without normalising it.
    void InflateForPen(RECT& rect, bool grow) const;
    virtual bool NeedsRender(VorelGDI::CRenderContextStack& context);
    virtual bool FindSnapPoint(const CPoint& point, int limit, int& kind, CPoint& snapped);
    virtual bool HitTestRect(const CRect& rect, int param1, int param2, int* result);
    virtual bool HitTest(const CPoint& point, int tolerance, int flags);
    // A vertex of the object within the tolerance of the point: its index
    // and place. Objects without vertices answer false.
    virtual bool HitTestVertex(const CPoint& point, int tolerance, int& index, CPoint& vertex);
    // Sets the wrap rectangle, style and side; style 0 drops the custom
    // outline. Then recomputes the outline.
    virtual void SetWrapOutlineRect(const CRect& rect, LONG wrapStyle, LONG wrapToSide);
    // Appends the normalised bounding box as a rectangle; shapes append
    // their outlines.
    virtual void GetOutlineCurves(V2DPolyCurve& curves);
    virtual int Render(VorelGDI::CRenderContextStack& context);
    // Draws the kind's own content with whatever brush and pen are current.
    virtual int RenderContent(VorelGDI::CRenderContextStack& context);
    // The object's brush (its brush fill at the brush transparency) and pen
    // (the effective line fill at the pen transparency, with the effective
    // line style) made current, and put away again. Kinds draw with them
    // rather than pushing their own.
    void PushAttributes(VorelGDI::CRenderContextStack& context) const;
    void PopAttributes(VorelGDI::CRenderContextStack& context) const;
    // RenderContent between the two.
    int RenderAttributedContent(VorelGDI::CRenderContextStack& context);
    virtual void RenderFrameGuide(VorelGDI::CRenderContextStack& context);
    virtual bool DrawFeedbackOutline(VorelGDI::CRenderContextStack& context);
    virtual void RenderHighlight(VorelGDI::CRenderContextStack& context);
    virtual void RenderEditorMarker(VorelGDI::CRenderContextStack& context);
    virtual void RenderOutline(VorelGDI::CRenderContextStack& context);
    // The numbered marker of a web-form item, drawn on screen after the item.
    void MeasureFormMarker(VorelGDI::CRenderContextStack& context);
    void RenderFormMarker(VorelGDI::CRenderContextStack& context);
    // A new snapshot of the object's placement, owned by the caller.
    virtual ObjectPosition* CreatePosition(int mode);
    // What a snapshot needs to put the object back, and putting it back
    // (the place in the tree is the snapshot's own). Kinds with state of
    // their own extend both.
    virtual void RecordPosition(ObjectPosition& position);
    virtual void RestorePosition(const ObjectPosition& position, bool refresh);
    // Whether RestorePosition puts the members of a full snapshot back too.
    virtual bool RestoresMemberPositions() const { return false; }
    // The tool that edits the object; null until the tools exist.
    virtual const CRuntimeClass* GetEditToolClass() const;
    // Replaces the curves by one rectangle: the normalised base box.
    virtual void GetCurves(V2DPolyCurve& curves);
    // Replaces the info. With deleteOld the old one is deleted and null
    // answered, else the old one is handed back; the same pointer gives null.
    virtual WebExportInfo* SetWebExportInfo(WebExportInfo* info, bool deleteOld);
    virtual const CString& GetAnchorName() const;
    virtual void SetAnchorName(const CString& name);
    virtual void ClearAnchorName();
    virtual AnchorInfo* GetAnchorInfo() const;
    // With create, a default info is made when there is none.
    virtual AnchorInfo* GetAnchorInfo(bool create);
    virtual AnchorInfo* SetAnchorInfo(AnchorInfo* info, bool deleteOld);
    // Hooks of the text kinds.
    virtual void OnTextHook1(int param1, int param2);
    virtual void OnTextHook2(int param1, int param2);
    virtual void OnTextHook3(int param1, int param2);
    // Stores the three boxes and marks the bounds valid (the path box stays).
    virtual void SetBounds(const VCRect& bounding, const VCRect& base, const VCRect& visible);
    virtual void OnReturnedToDocument();
    virtual void FixWebDirectories();
    virtual void OnRemovedFromDocument();
    virtual void OnDetachedFromDocument();
    // Hooks of the whole-subtree walks (navigation bars override them).
    virtual void OnPrepareSubtree();
    virtual void OnFinishSubtree();
    virtual void OnWalkSubtree();
    virtual bool IsMergeField() const;
    virtual void SetIsMergeField(bool isMergeField);
    virtual const CString& GetMergeField() const;
    virtual void SetMergeField(const CString& field);
    virtual bool IsFrameObject() const;
    virtual void SetIsFrameObject(bool isFrameObject);
    // The four fit flags are exclusive: setting one true clears the others.
    virtual bool GetNoScale() const;
    virtual void SetNoScale(bool on);
    virtual bool GetStretchToFit() const;
    virtual void SetStretchToFit(bool on);
    virtual bool GetScaleToFitMin() const;
    virtual void SetScaleToFitMin(bool on);
    virtual bool GetScaleToFitMax() const;
    virtual void SetScaleToFitMax(bool on);
    bool IsEmbeddedWebObject() const;
    // Adds the object's text to a text selection (text kinds).
    virtual void AddTextToSelection(Story::CSelection* selection, int flags);
    virtual int GetFrameAlignment() const;
    virtual void SetFrameAlignment(int alignment);
    // Sides of the frame outline that are drawn: 1 left, 2 top, 4 right, 8 bottom.
    virtual void SetOutlineApply(int sides);
    virtual int GetOutlineApply() const;
    virtual int GetOutlineApply();
    bool CanHaveLineAndBorder() const;
    bool CanHaveBorder() const;
    virtual bool CanHaveLineStyle() const;
    // With the three above, whether the line and border commands apply (web objects answer false).
    virtual bool CapabilityN() const;
    virtual bool IsInPhotoEditor() const;
    virtual BYTE GetPossStickiness() const;
    virtual void SetPossStickiness(BYTE stickiness);
    virtual BYTE GetStickiness() const;
    virtual void SetStickiness(BYTE stickiness);
    virtual void SetRotationCentre(const CPoint& centre);
    // The custom centre, else the centre of the normalised path box.
    virtual CPoint GetRotationCentre();
    virtual bool HasRotationCentre() const;
    virtual void ClearRotationCentre();
    virtual CString GetClassLabel() const;
    // A new object of the receiver's class copied from it.
    virtual DrawObject* Clone() const;
    bool ScalesChildren() const;
    virtual void RecalcBoundingBoxes();
    // Appends the kind's connection ports; none here.
    virtual void CreatePorts(PortArray& ports);
    virtual bool CanBeFormLabel();
    virtual bool CanBeImageButton();
    // True for HTML frames, HTML tables and groups of only those: Line/Border shows no line attributes.
    virtual bool CapabilityO() const;
    // String-table number of the prefix of export names ("obj_").
    virtual UINT GetExportPrefixId() const;
    // True for kinds the fill controls cannot colour (the panel shows them
    // disabled).
    bool DisablesFillControls() const;

    // The constant answers of the object's kind, which the capability
    // questions above read.
    const KindCapabilities& GetKindCapabilities() const;

    // The owner of the effects and connection parts.
    const DrawObject* GetOwner() const override { return this; }
    DrawObject* GetOwner() override { return this; }

    // The HTML code-item part, which the web exporter writes around the
    // object. It asks the three below: the description followed by the
    // object ID, the object ID, and the id of the web form around the object.
    DrawObjectAnnotations& GetAnnotationPart() { return *m_pAnnotations; }
    const DrawObjectAnnotations& GetAnnotationPart() const { return *m_pAnnotations; }
    virtual void GetAnnotationOwnerDescription(CString& text) const;
    virtual bool GetAnnotationOwnerId(CString& id) const;
    virtual bool GetAnnotationParentId(CString& id) const;

    // The connection part.
    void TransformPorts(const V2DLtGeneral& transform) override;
    void RebuildPorts() override;
    // One port at the middle of each side of the normalised path box: top,
    // bottom, left, right.
    void AddDefaultPorts(PortArray& ports) override;

    // The drawable's properties in the exchange's direction: the children,
    // effects, annotations and ports, then its own keys and, on reading,
    // the steps that follow them. A kind overrides it, calling its base's
    // where its own keys stand among them; false when a read is refused.
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The drawable's declared state: the plain rows that CopyFrom copies and
    // the property form's runs of plain keys.
    static const AttributeTable<DrawObject>& GetAttributeTable();

    // Plain accessors.
    // The brush fill for changing in place: a fill shared with other
    // objects is cloned first, so this writes even when nothing is changed.
    // Readers, and code that may run on several threads, use GetBrushFill.
    VorelGDI::CFill* WriteBrushFill();
    const VorelGDI::CFill* GetBrushFill() const { return m_Attributes.m_pBrushFill.get(); }
    const VorelGDI::CFill* GetBrushTransparency() const { return m_Attributes.m_pBrushTransparency.get(); }
    const VorelGDI::CFill* GetPenFill() const { return m_Attributes.m_pPenFill.get(); }
    const VorelGDI::CFill* GetSavedPenFill() const { return m_Attributes.m_pSavedPenFill.get(); }
    const VorelGDI::CFill* GetPenTransparency() const { return m_Attributes.m_pPenTransparency.get(); }
    const VorelGDI::CFill* GetExtraFill() const { return m_Attributes.m_pExtraFill.get(); }
    const VorelGDI::CFill* GetExtraTransparency() const { return m_Attributes.m_pExtraTransparency.get(); }
    const VorelGDI::CLineStyle* GetLineStyle() const { return m_Attributes.m_pLineStyle.get(); }
    const VorelGDI::CLineStyle* GetSavedLineStyle() const { return m_Attributes.m_pSavedLineStyle.get(); }
    // The painting attributes as held, for records that keep them: a copy
    // of one of their pointers shares the value until either side writes.
    const DrawAttributes& GetDrawAttributes() const { return m_Attributes; }
    const V2DPolyCurve& GetClipArea() const { return m_ClipArea; }
    int GetClipFeather() const { return m_nClipFeather; }
    Border* GetBorder() const { return m_Attributes.m_pBorder.get(); }
    DrawObject* GetFrontDecoration() const { return m_Attributes.m_pFrontDecoration.get(); }
    DrawObject* GetBackDecoration() const { return m_Attributes.m_pBackDecoration.get(); }
    const CString& GetLabel() const { return m_strLabel; }
    void SetLabel(const CString& label) { m_strLabel = label; }
    const V2DLtGeneral& GetTransform() const { return m_Transform; }
    const V2DLtScale& GetScale() const { return m_Scale; }
    const CSize& GetSize() const { return m_Size; }
    const WrapOutline& GetWrapOutline() const { return m_WrapOutline; }
    bool IsCustomWrapOutline() const { return m_bCustomWrapOutline; }
    ObStyle* GetObjectStyle() const { return m_pObjectStyle.get(); }
    bool AreBoundsValid() const { return m_bBoundsValid; }
    bool IsPreviewUpToDate() const { return m_bPreviewUpToDate; }
    // The earliest ModelClock time at which previews may be rebuilt; 0 means now.
    std::uint64_t GetPreviewNotBefore() const { return m_nPreviewNotBefore; }
    const CString& GetObjectID() const { return m_strObjectID; }
    void SetObjectID(const CString& id) { m_strObjectID = id; }
    void GetWriteIds(LONG& object, LONG& column, LONG& row, LONG& cell) const;
    void SetWriteIds(LONG object, LONG column, LONG row, LONG cell);
    bool IsAttachedToBottom() const { return m_bAttachedToBottom; }
    void SetAttachedToBottom(bool attached) { m_bAttachedToBottom = attached; }
    int GetFormNumber() const { return m_nFormNumber; }
    void SetFormNumber(int number) { m_nFormNumber = number; }
    bool IsDropHighlight() const { return m_bDropHighlight; }
    void SetDropHighlight(bool on) { m_bDropHighlight = on; }
    void SetInPhotoEditor(bool on) { m_bInPhotoEditor = on; }
    // The first object of the hidden chain (kept with this one outside the
    // page tree); setting a chain deletes the old one.
    DrawObject* GetHiddenObject() const { return m_pHiddenObject; }
    void SetHiddenObject(DrawObject* first);
    // Parks the object (taken out of any tree) at the end of the hidden
    // chain; removed 3-D and warp wrappers wait there to be put back.
    void AppendHiddenObject(DrawObject* object);
    // Takes the object out of the hidden chain without deleting it; false
    // when it is not in the chain.
    bool TakeHiddenObject(DrawObject* object);
    Story::CGlyphPlaceHolder* GetInlineAnchor() const { return m_pInlineAnchor; }
    void SetInlineAnchor(Story::CGlyphPlaceHolder* glyph) { m_pInlineAnchor = glyph; }

    // The brush transparency, or null when it is none.
    const VorelGDI::CFill* GetVisibleBrushTransparency() const;
    // The pen fill, or the null fill when there is no visible line style.
    const VorelGDI::CFill& GetEffectiveLineFill() const;
    // The line style, or the null line style when there is no visible pen fill.
    const VorelGDI::CLineStyle& GetEffectiveLineStyle() const;
    // Some curve of the clip area has a point.
    bool HasClipArea() const;
    void SetCropToWrap(bool on);
    bool IsCropToWrap() const { return m_bCropToWrap; }
    // Refills the wrap outline from the object unless it is custom.
    void RecalcWrapOutline();
    void SetCustomWrapOutline(const WrapOutline& outline);
    // The outline, and whether it was set explicitly (a recomputation
    // leaves a custom outline alone).
    void SetWrapOutline(const WrapOutline& outline, bool custom);
    // Replaces the outline, custom or not as it was.
    void SetWrapOutline(const WrapOutline& outline);
    // The inline-anchor glyph of the nearest of the object and its
    // ancestors that has one.
    Story::CGlyphPlaceHolder* GetAnchorPlaceHolder() const;
    // From the parent up to (not including) the ancestor, the last group met.
    DrawObject* GetOutermostGroup(const Tree* ancestor) const;
    DrawObject* GetParentGroup() const;
    WebExportInfo* GetWebExportInfo(bool create);
    WebFormObjectInfo* GetWebFormObjectInfo(bool create);
    // Gives the object the settings (null: none) and answers the former
    // ones, which the caller then owns.
    WebFormObjectInfo* ExchangeWebFormObjectInfo(WebFormObjectInfo* info);
    bool IsFormImageSubmit() const;
    void CopyWebFormSettingsFrom(const DrawObject* other, bool copyLabel, bool copyButton);
    DWORD GetLayerColour() const;
    // A null style, or the no-style record, clears the reference.
    void SetObjectStyle(ObStyle* style);
    // The stickiness sets as seen after the world rotation.
    BYTE GetWorldPossStickiness() const;
    BYTE GetWorldStickiness() const;
    void SetBottomOffset(int offset);
    int GetBottomOffset() const { return m_nBottomOffset; }
    // Move the decorations between the object and page coordinates.
    void DetachDecorations(DrawObject*& front, DrawObject*& back);
    void AttachDecorations(DrawObject* front, DrawObject* back);
    void ExtractDecorationCopies(DrawObject*& front, DrawObject*& back);
    void RestoreDecorations(DrawObject* front, DrawObject* back);
    // Depth first, deletes every child drawable that is empty once its own
    // children were cleaned.
    void RemoveEmptyChildren();
    void NotifyReturnedToDocument();
    void NotifyRemovedFromDocument();
    void NotifyDetachedFromDocument();
    void ConvertBorderToDecoration();
    // The picture of the object's merge field in the current record, or null.
    Kernel::CPtr<VorelGDI::DocResource> ImportMergeFieldPicture(ResourceManager* resources,
                                                                Story::CMailMergeProvider* source);

    // Moves the content by (x, y) of the object's coordinates while the
    // frame (clip area, wrap outline, rotation centre, decorations) stays.
    void OffsetContent(LONG x, LONG y);
    // The same for any mapping of the object's coordinates: the content is
    // mapped by it, the frame by its inverse.
    void TransformContent(const V2DLtGeneral& move);

    // The local transform (with the bottom offset of a bottom-attached
    // object on a page layer) and that followed by every ancestor's.
    V2DLtGeneral GetLocalTransform() const;
    V2DLtGeneral GetWorldTransform() const;

    // A copy of the same class: the kind's Clone, or a new object of the
    // class that copies it when the kind did not override Clone.
    static DrawObject* Duplicate(const DrawObject* object);
    // A copy made through the property form of a pass over the document
    // (the object's own when null); null for a null object or without a
    // document. A copy that reads back nothing throws CInvalidArgException.
    static DrawObject* DuplicateThroughDocument(IDornelDoc* document, const DrawObject* object);
    // A copy of a decoration through the document's property form, or by
    // class (Duplicate) without a document or when the form cannot carry
    // it; null for null.
    static DrawObject* CopyDecoration(IDornelDoc* document, const DrawObject* decoration);
    // The picture object for a document resource, made by the picture kind
    // that shows that kind of resource; null for a null resource, a
    // resource no picture kind shows, or a kind not registered.
    static DrawObject* CreatePictureObjectForResource(VorelGDI::DocResource* resource);
    // A picture object of the resource's kind (an empty picture without
    // one) that carries this object's state and then takes the resource.
    DrawObject* MakePictureObjectForResource(VorelGDI::DocResource* resource);

    // The kinds of resource each drawable kind takes; each kind adds its
    // pairs when it is registered. Adding a pair twice keeps one.
    static void RegisterResourceKind(const CRuntimeClass* objectClass, const CRuntimeClass* resourceClass);

    // Whether the object's class or a base of it has that name (for kinds
    // that live in layers above this one).
    static bool IsKindOfNamed(const CObject* node, const char* className);

    // The parent when it is a drawable, else null.
    DrawObject* GetParentDrawObject();
    const DrawObject* GetParentDrawObject() const;

private:
    // The drawable's own named keys, each once for both directions.
    bool ExchangeOwnKeys(PropertyExchange& ex);
    void AddDefaultAnnotations();
    void DeleteHiddenChain();
    void WalkHook(void (DrawObject::*hook)());
    void ReplaceFill(Kernel::CowPtr<VorelGDI::CFill>& field, const VorelGDI::CFill* fill,
                     bool transparency);
    void SetDecoration(std::unique_ptr<DrawObject>& field, const DrawObject* decoration);
    void SetFitFlag(bool DrawObject::*flag, bool on);
    void ReapplyFitFlags();
    // The archive's parts that no row's value handler expresses, each read
    // or written as the schema holds it.
    void SerializeBounds(CArchive& ar, int schema);
    void SerializeClipArea(CArchive& ar, int schema);
    void SerializeStyleId(CArchive& ar, int schema);
    void SerializeHiddenObject(CArchive& ar);
    void SerializeWebFormInfo(CArchive& ar);
    void SerializeAnchorInfo(CArchive& ar);
    // Puts back recorded attributes through the setters, as undo does.
    void RestoreAttributes(const DrawAttributes& recorded);
    BYTE MapStickiness(BYTE set) const;
    void RelinkWalk();
    void InvalidatePreviewOnEffects();
    bool IsKindOfNamed(const char* className) const;

protected:
    // Appends the object as the last child; unless told not to, the text
    // wrap of the spread this lies on takes it in. Its bounds are
    // invalidated.
    void AppendObject(DrawObject* object, bool noTextWrap);
    // Told the drawable schema an archive held, after the drawable part was
    // read (kinds whose old forms read differently keep it).
    virtual void OnDrawObjectSchemaRead(int schema) { (void)schema; }
    // Boxes; kinds with geometry of their own set them in RecalcBoundingBoxes.
    VCRect m_rcBBox{0, 0, 0, 0};
    VCRect m_rcPathBBox;
    VCRect m_rcBaseBBox;
    VCRect m_rcVisibleBBox{0, 0, 0, 0};
    // Invalidation runs unlocked while another thread reads the boxes, so
    // the flag is atomic; copying it copies the value.
    class BoundsFlag
    {
    public:
        BoundsFlag() = default;
        BoundsFlag(const BoundsFlag& other) : m_value(other.m_value.load()) {}
        BoundsFlag& operator=(const BoundsFlag& other)
        {
            m_value.store(other.m_value.load());
            return *this;
        }
        BoundsFlag& operator=(bool value)
        {
            m_value.store(value);
            return *this;
        }
        operator bool() const { return m_value.load(); }
        bool load() const { return m_value.load(); }

    private:
        std::atomic<bool> m_value{false};
    };
    BoundsFlag m_bBoundsValid;
    bool m_bPreviewUpToDate = false;
    std::uint64_t m_nPreviewNotBefore = 0;
    // The members the drawable's attribute table names lie side by side:
    // copying walks a few cache lines and takes the plain ones as one block.
    // Clip, fitting, anchoring and export ids.
    int m_nClipFeather = 0;
    int m_nFrameAlignment = 4;
    int m_nOutlineApply = 15;
    int m_nBottomOffset = 0;
    LONG m_nWriteIdObject = 0;
    LONG m_nWriteIdColumn = 0;
    LONG m_nWriteIdRow = 0;
    LONG m_nWriteIdCell = 0;
    CPoint m_ptRotationCentre;
    bool m_bCustomWrapOutline = false;
    bool m_bCropToWrap = false;
    bool m_bLocked = false;
    bool m_bIsMergeField = false;
    bool m_bIsFrameObject = false;
    bool m_bNoScale = false;
    bool m_bStretchToFit = false;
    bool m_bScaleToFitMin = false;
    bool m_bScaleToFitMax = true;
    bool m_bAttachedToBottom = false;
    BYTE m_nPossStickiness = 0;
    BYTE m_nStickiness = 0;
    bool m_bClipFromWrap = false;
    bool m_bDropHighlight = false;
    bool m_bHasRotationCentre = false;
    // Web export and data merge.
    CString m_strLabel;
    CString m_strAnchorName;
    CString m_strMergeField;
    CString m_strObjectID;
    WrapOutline m_WrapOutline;
    // Clip.
    V2DPolyCurve m_ClipArea;
    Kernel::ClonePtr<WebExportInfo> m_pWebExportInfo;
    Kernel::CPtr<ObStyle> m_pObjectStyle;
    // Placement.
    V2DLtGeneral m_Transform;
    CSize m_Size;
    V2DLtScale m_Scale;
    // Fills, line, border and decorations.
    DrawAttributes m_Attributes;
    Kernel::ClonePtr<Hyperlink> m_pHyperlink;
    std::unique_ptr<AnchorInfo> m_pAnchorInfo;
    bool m_bInPhotoEditor = false;
    DrawObject* m_pHiddenObject = nullptr;
    RECT m_rcFormMarker{0, 0, 0, 0};
    int m_nFormNumber = 0;
    std::unique_ptr<WebFormObjectInfo> m_pWebFormObjectInfo;
    // Never null.
    std::unique_ptr<DrawObjectAnnotations> m_pAnnotations;
    Story::CGlyphPlaceHolder* m_pInlineAnchor = nullptr;
    VCCriticalSection m_Lock;
};
