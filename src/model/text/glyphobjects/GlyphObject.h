#pragma once

#include <vector>

#include "model/text/glyphobjects/GlyphObjectSettings.h"
#include "model/text/IInlineObjectOwner.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/layout/CLayPos.h"

template <typename Owner> class AttributeTable;
class DrawObject;
class IDornelDoc;
class IObjectMoveQueue;
class TextObject;
class V2DLtGeneral;
namespace Story {
class CLayout;
class CSelection;
class CWrapShape;
} // namespace Story
namespace VorelGDI {
class CRenderContextStack;
}

// A draw object standing inside a story: the story's placeholder glyph
// that owns the object and says where it goes, inline on its line like a
// large character or floating against an area with text wrapping round it.
// The object stays a node of the object tree; composition works out where
// it belongs and hands the move to the document's move queue.
class GlyphObject : public Story::CGlyphPlaceHolder, public IInlineObjectOwner
{
    DECLARE_SERIAL(GlyphObject)
public:
    static const AttributeTable<GlyphObject>& GetAttributeTable();
    static constexpr int kFloatingMask = 0x300001;
    static constexpr int kInlineMask = 0x310001;

    // How the object stands in the text.
    enum class Anchoring
    {
        Inline,
        Floating
    };

    GlyphObject();
    GlyphObject(DrawObject* object, IDornelDoc* document);
    // Default settings but the anchoring; the document is the object's.
    GlyphObject(DrawObject* object, Anchoring anchoring);
    // The object is duplicated through the source document's selection;
    // throws CInvalidArgException when the duplicate comes back empty.
    GlyphObject(const GlyphObject& other);
    GlyphObject& operator=(const GlyphObject&) = delete;
    // Takes the object out of its tree at once and deletes it.
    ~GlyphObject() override;

    // The attached object the text selection stands on: the selection is
    // that one placeholder, or (with caretToo) a caret just before it.
    static GlyphObject* FromTextSelection(const Story::CSelection* selection, bool caretToo);

    DrawObject* GetDrawObject() const { return m_pObject; }
    // The previous object loses its back pointer but is not deleted.
    DrawObject* SetDrawObject(DrawObject* object);
    IDornelDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(IDornelDoc* document) { m_pDocument = document; }

    // Links to the object tree; nothing without a document or queue.
    IObjectMoveQueue* GetMoveQueue() const;
    void OnObjectTransformed(TextObject* textObject, const V2DLtGeneral& transform);
    void QueueDetach();
    void OnAttachmentChanged();
    TextObject* GetHostTextObject() const;

    // Text position. The logical one is found in the glyph's story.
    Story::CLogPos GetLogPos() const;
    Story::CLayPos GetLayPos() const;
    TextObject* GetFrameObject() const;
    void UncomposeText();
    void MarkForSpellCheck();
    void ComposeInAllLayouts();

    // Settings.
    const GlyphObjectSettings& GetSettings() const { return m_settings; }
    Anchoring GetAnchoring() const { return m_settings.isFloating ? Anchoring::Floating : Anchoring::Inline; }
    void SetSettings(const GlyphObjectSettings& settings) { m_settings = settings; }
    void CopySettingsFrom(const GlyphObject& glyph) { m_settings = glyph.m_settings; }
    // The settings and the object's wrap style, side and margins.
    void CopyPlaceHolderSettings(const GlyphObject& glyph);
    void SetInline(InlineAlign align);
    void SetLegacyAlign(int type);
    void ApplyLegacyPlacement(int type, int indent, const CRect& margins);

    // Identity.
    int GetGlyphMask() const { return m_settings.isFloating ? kFloatingMask : kInlineMask; }
    size_t GetHash() const override { return m_settings.GetHash(); }
    bool operator==(const Story::CGlyph& other) const override;
    bool CanBeDropCap() const { return !m_settings.isFloating && m_settings.isInlineScale; }
    Kernel::CPtr<Story::CGlyph> BaseClone() const override;

    // Metrics and placing, asked by composition.
    int GetAscent(const Story::CGlyphAtts& atts) const override;
    int GetDescent(const Story::CGlyphAtts& atts) const override;
    Story::CABCWidths GetABCWidths(const Story::CGlyphAtts& atts) const override;
    int OnPlaced(const Story::CLayPos& pos) override;
    void AddBBox(CRect& rect, const Story::CLayPos& pos);
    void Draw(VorelGDI::CRenderContextStack& stack, const Story::CLayPos& pos);

    // What is displayed.
    bool ShowsMarker(const Story::CGlyphAtts* atts) const;
    bool IsInlineDisplayed(const Story::CGlyphAtts* atts) const;
    bool IsFloatingDisplayed(const Story::CLayPos& pos) const;
    bool IsDisplayed(const Story::CLayPos& pos) const;

    // Object geometry.
    CRect GetObjectBounds() const;
    CRect GetMarginBox(const Story::CGlyphAtts* atts) const;
    double InlineScaleFactor(const Story::CGlyphAtts* atts, double height) const;
    double DisplayHeight(const Story::CGlyphAtts* atts) const;
    CRect ScaledMargins(const Story::CLayPos& pos) const;
    CPoint PlacedPosition(const Story::CLayPos& pos) const;
    CRect GetPlacedBounds(const Story::CLayPos& pos) const;

    // Placement from the settings.
    CRect GetArea(const Story::CLayPos& pos, AnchorArea area, bool widen) const;
    CRect KeepWithinRect(const Story::CLayPos& pos, AnchorArea area, AnchorAlign align, bool keep) const;
    bool IsNormalComposition(const Story::CLayPos& pos) const;
    bool IsMirrored(const Story::CLayPos& pos) const;
    AnchorAlign EffectiveHAlign(const Story::CLayPos& pos) const;
    AnchorAlign EffectiveVAlign(const Story::CLayPos& pos) const;
    int ComputeX(const Story::CLayPos& pos, const CRect& bounds) const;
    int ComputeY(const Story::CLayPos& pos, const CRect& bounds) const;
    bool IncludeInUsedWidth(const Story::CLayPos& pos) const;
    bool IncludeInUsedHeight(const Story::CLayPos& pos) const;
    int PlaceInline(const Story::CLayPos& pos);
    int PlaceFloating(const Story::CLayPos& pos);
    bool TryFit(const Story::CLayPos& pos, Story::CWrapShape& shape) const;
    // The rectangle TryFit keeps a shape within: its sides from the two
    // keep-within rules.
    CRect KeepWithinBounds(const Story::CLayPos& pos) const;

    // Helpers for commands: the largest scale (at most 1) at which the
    // object fits where the text range would put it.
    double MaxScaleToFit(const Story::CLogRange& range) const;
    double MaxScaleToFit(const Story::CSelection& selection) const;
    // Whether a floating object placed at the position stays within its
    // line's text area, as the web export needs; the second form at the
    // glyph's own position.
    bool FitsInLineArea(const Story::CLayPos& pos) const;
    bool FitsInLineArea() const { return FitsInLineArea(GetLayPos()); }

    // The text engine's ascent and descent of the text the glyph stands in.
    static void GetTextMetrics(const Story::CGlyphAtts& atts, const Story::CStory* story, int& ascent,
                               int& descent);

    // Schema 1: the placeholder, the object, then the legacy alignment code,
    // indent and margins the named-property writer would give.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetOutputRuntimeClassName() const override { return "GlyphObject"; }

    void OnObjectDeleted(DrawObject* object) override;

protected:
    // Text object services the placement rests on; overridable so that the
    // facing-page rule can be shown without a page tree.
    virtual bool IsOnLeftHandPage(const TextObject* textObject) const;
    // Puts the object's bounds' top-left at (x, y), scaled by `scale` about
    // that corner, through the text object showing the position.
    virtual bool PlaceObject(const Story::CLayPos& pos, int x, int y, double scale);

private:
    // The legacy code, indent and margins the settings stand for.
    int LegacyAlignCode() const;
    // Deletes the object this glyph owns, if any.
    void DeleteDrawObject();
    const Story::CGlyphAtts* AttsAt(const Story::CLayPos& pos) const;
    Story::CStory* GetStoryOfGlyph() const { return GetOwnerStory(); }
    Kernel::CPtr<Story::CWrapShape> BuildWrapShape() const;
    void DrawMarker(VorelGDI::CRenderContextStack& stack, const Story::CLayPos& pos, const Story::CGlyphAtts* atts);

    DrawObject* m_pObject = nullptr;
    IDornelDoc* m_pDocument = nullptr;
    GlyphObjectSettings m_settings;
};

// The text object that shows the position's column, or null.
TextObject* GetPositionTextObject(const Story::CLayPos& pos);
