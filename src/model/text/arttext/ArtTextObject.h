#pragma once

#include "model/text/TextObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CPoint.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/VAlignTypes.h"

class ArtTextLayout;
class PropertyExchange;
namespace Story {
class CGlyphAttsDelta;
class CRoot;
} // namespace Story

// Artistic text: one column of text that belongs to the object and whose
// glyphs grow and shrink with it. A scaling of the object becomes a change
// of the point sizes where it can; what is left (the non-uniform part, or
// all of it when the sizes would get too small) stays in the Scale, by
// which the text is drawn stretched.
class ArtTextObject : public TextObject
{
    DECLARE_SERIAL(ArtTextObject)
public:
    // The archive form written.
    static constexpr int kSchema = 2;

    ArtTextObject();
    // Shares story, column and layout with the original.
    ArtTextObject(const ArtTextObject& other);
    // The object the layout points back to takes its column out of the
    // layout and its story out of the root; a sharing copy only lets go.
    ~ArtTextObject() override;

    // The object's own layout, column and story. Path text keeps none of
    // its own: its read-only forms answer none, the modifiable ones its
    // first curve's.
    virtual const ArtTextLayout* GetArtLayout() const { return m_layout.get(); }
    virtual ArtTextLayout* GetArtLayout() { return m_layout.get(); }
    virtual const Story::CColumn* GetArtColumn() const { return m_column.get(); }
    virtual Story::CColumn* GetArtColumn() { return m_column.get(); }
    virtual const Story::CStory* GetArtStory() const { return m_story.get(); }
    virtual Story::CStory* GetArtStory() { return m_story.get(); }
    const CPoint& GetOrigin() const { return m_origin; }
    virtual Story::VAlign::Type GetVAlign() const { return m_vAlign; }
    // For each story of the object, then composes.
    virtual void ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta);
    // In internal units, 1000 per point.
    virtual void SetTextSize(int size);
    virtual void SetVAlign(Story::VAlign::Type align) { m_vAlign = align; }
    virtual void SetComposeTarget(Story::ComposeTarget::Type target);
    virtual void RenderTextOnly(VorelGDI::CRenderContextStack& context);
    // A new story of the root with its column and artistic layout.
    virtual void CreateStory(Story::CRoot* root);
    virtual bool AlwaysAccepts(int, int, int) { return true; }
    virtual void RenderText(VorelGDI::CRenderContextStack& context, bool draw, bool direct);
    // The box over two positions of the layout (the object's own when
    // null); an end without a composed position takes the bounding box's
    // corner.
    virtual CRect GetRangeRect(const Story::CLogPos& start, const Story::CLogPos& end, Story::CLayout* layout);

    // The text object.
    bool IsComposed() const override;
    Story::CStory* GetStory(int index) const override;
    Story::CLayout* GetLayout(int index) const override;
    int GetColumnCount() const override { return 1; }
    Story::CColumn* GetColumn(int index) const override;
    CRect GetTextRect(const Story::CLayPos& pos, int kind, bool indented) override;
    void Compose() override;
    void Uncompose() override;
    Story::CLayPos HitTestText(const CPoint& point, bool extending, int strictness, int option);
    int GetVAlignType() const override { return m_vAlign; }

    // The drawable.
    int Accept(VisitorObject* visitor) override;
    TreeConnection* Disconnect() override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    bool IsEmpty() const override { return !HasText(); }
    bool HasText() const override;
    CString GetDescription() const override;
    bool HasVisibleAttributes() const override;
    V2DLtScale GetScaleFromDefaultSize() override { return GetScale(); }
    void SetBrushTransparency(const VorelGDI::CFill* transparency) override;
    CString GetTypeName() const override;
    bool CanHaveHyperlink() const override;
    void StoreDefaultAttributes(VCAttributesMgr* attributes) override;
    void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect) override;
    // The rows of what new artistic text takes from the application's
    // defaults (its stories' formatting is not a row: each story keeps it).
    static const AttributeTable<ArtTextObject>& GetAttributeTable();
    bool HasWidth() override;
    bool GetContentSize(CSize& size) const override;
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    bool DrawFeedbackOutline(VorelGDI::CRenderContextStack&) override { return false; }
    ObjectPosition* CreatePosition(int mode) override;
    const CRuntimeClass* GetEditToolClass() const override;
    void OnTextHook1(int, int) override {}
    void OnTextHook2(int, int) override {}
    void OnTextHook3(int, int) override {}
    void AddTextToSelection(Story::CSelection* selection, int flags) override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void CreatePorts(PortArray& ports) override;

    // Persistence.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // Used by the point-size scaler and the position snapshot.
    // The column takes it too.
    void SetOrigin(const CPoint& origin);

protected:
    // Origin, alignment, and the other's story, column and layout shared as
    // a copy shares them; this object's own are let go first.
    void CopyArtTextData(const ArtTextObject& other);

private:
    // Connects what was read: story without style sizes, the column's frame
    // and, with all three, the layout's owner and its column.
    void Reconnect(bool attachColumn);
    // Lets go of story, column and layout, detaching them when this is the
    // object the layout points back to.
    void Release();

    CPoint m_origin;
    Story::VAlign::Type m_vAlign = Story::VAlign::Top;
    Kernel::CPtr<Story::CStory> m_story;
    Kernel::CPtr<Story::CColumn> m_column;
    Kernel::CPtr<ArtTextLayout> m_layout;
};
