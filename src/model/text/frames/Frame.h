#pragma once

#include <vector>

#include "model/text/TextObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"
#include "platform/story/layout/CLayPos.h"

class ColumnProxy;
class FrameLayout;
class PropertyExchange;
namespace Story {
class CRoot;
class CWrapShape;
} // namespace Story

// The rectangular text frame: a story laid out in columns side by side
// inside the frame. Frames showing one story form a chain through their
// layout, and the text flows from the columns of one into the next.
class Frame : public TextObject
{
    DECLARE_SERIAL(Frame)
    friend class FrameObjectPosition;

public:
    // 500 hundredths of a millimetre.
    static const int kDefaultColumnGap;
    // Columns a frame may hold (and a stored frame may name).
    static constexpr int kMaxStoredColumns = 64;
    // The archive form written.
    static constexpr int kSchema = 8;
    // Least height a frame keeps whatever its insets.
    static constexpr int kMinimumHeight = 10000;

    Frame();
    ~Frame() override;

    using WrapShapes = std::vector<Kernel::CPtr<Story::CWrapShape>>;
    using Columns = std::vector<Kernel::CPtr<ColumnProxy>>;
    using NoteColumns = std::vector<Kernel::CPtr<Story::CColumn>>;

    // Joins the story of the layout (appended to it), or a new story of the
    // root in a new layout when none is given.
    void AttachStoryLayout(Story::CRoot* root, FrameLayout* layout);
    FrameLayout* GetFrameLayout() const { return m_pLayout; }
    // Called by the layout when the frame joins or leaves it.
    void SetLayout(FrameLayout* layout);
    bool IsChained() const;
    Frame* GetNextFrame() const;
    Frame* GetPrevFrame() const;
    // Puts the columns into the layout after those of the frames before
    // this one, and takes them out again.
    virtual void AttachColumnsToLayout();
    virtual void DetachColumnsFromLayout();

    // The flag, copied into the story when it is a program story.
    void SetStoryProxyFlag(bool html);
    void SetComposeTarget(int target);
    int GetTextAutoFit() const;
    void SetTextAutoFit(int mode);
    virtual int GetVAlignment() const { return m_nVAlign; }
    void SetVAlignment(int align) { m_nVAlign = align; }
    int GetLeftMargin() const { return m_nLeftMargin; }
    int GetRightMargin() const { return m_nRightMargin; }
    // The caller lays the columns out again.
    void SetLeftMargin(int margin) { m_nLeftMargin = margin; }
    void SetRightMargin(int margin) { m_nRightMargin = margin; }
    int GetColumnGap() const { return m_nColumnGap; }
    void SetColumnGap(int gap);
    bool GetTextWrap() const { return m_bTextWrap; }
    void SetTextWrap(bool on) { m_bTextWrap = on; }
    const CRect& GetPadding() const { return m_rcPadding; }
    void SetPadding(const CRect& padding) { m_rcPadding = padding; }
    int GetHtmlTextOverflowOption() const { return m_nHtmlOverflow; }
    void SetHtmlTextOverflowOption(int option) { m_nHtmlOverflow = option; }

    // Columns: at least one once the frame is set up, at most
    // kMaxStoredColumns.
    const Columns& GetTextColumns() const { return m_columns; }
    const NoteColumns& GetNoteColumns() const { return m_noteColumns; }
    void SetColumnCount(int count);
    void AddColumns(int count);
    void RemoveLastColumns(int count);
    void LayoutColumns();
    CRect GetColumnFlowBox(int index) const;
    void SetColumnFlowBox(int index, const CRect& box);
    Story::CColumn* GetFirstColumn() const;
    Story::CColumn* GetLastColumn() const;
    Story::CColumn* GetNextFramesFirstColumn() const;
    Story::CColumn* GetPreviousFramesLastColumn() const;
    bool HasNoColumns() const { return m_columns.empty(); }
    void GetFirstColumnFlowBox(CRect& box) const;
    bool HasUniformColumnInsets() const;
    void ApplyFirstColumnInsets();
    // The boxes the columns would get with those margins (a negative one
    // keeps the current), in column order; the columns stay as they are.
    void ComputeColumnBoxes(std::vector<CRect>& boxes, int leftMargin, int rightMargin) const;
    int GetTextWidth() const;
    int GetMinimumHeight() const;
    void ClampSize(const V2DLtGeneral& transform, CSize& size) const;

    Story::CLayPos GetTextStart() const;
    Story::CLayPos GetTextEnd() const;
    Story::CLayPos HitTestText(const CPoint& point, bool extending, int strictness, int option);

    // Wrap shapes.
    const WrapShapes& GetWrapShapes() const { return m_wrapShapes; }
    void ResetWrapShapes(bool defer);
    void AddWrapShapeOf(DrawObject* other, const CPoint* translation);
    void UpdateColumnWrapShapes();
    bool HasColumnWrapShapes() const;
    virtual void AddOutlineWrapShape() {}

    // The text object.
    bool IsComposed() const override;
    bool IsHtmlFrame() const override { return m_bHtmlFrame; }
    Story::CStory* GetStory(int index) const override;
    Story::CLayout* GetLayout(int index) const override;
    int GetColumnCount() const override;
    Story::CColumn* GetColumn(int index) const override;
    void Compose() override;
    void Uncompose() override;

    // The engine's questions.
    bool IsBegin(const Story::CColumn& column, int breakType) const override;
    bool IsIgnoreColumnBreakRequests() const override;
    int GetVAlignType() const override { return m_nVAlign; }
    void AddNoteColumn(Story::CColumn* column);
    void RemoveNoteColumn(Story::CColumn* column);
    void AddNoteColumn(Story::CNoteContainer& container, Story::CColumn& column) override { AddNoteColumn(&column); }
    void RemoveNoteColumn(Story::CNoteContainer& container, Story::CColumn& column) override
    {
        RemoveNoteColumn(&column);
    }

    // The drawable.
    int Accept(VisitorObject* visitor) override;
    TreeConnection* Disconnect() override;
    bool CanCrop() const override { return !m_bHtmlFrame; }
    bool ExportsAsGraphic() const override { return !m_bHtmlFrame; }
    bool CanHaveLayerEffects() const override { return !m_bHtmlFrame; }
    bool SuitsFixedGraphic() const override { return !m_bHtmlFrame; }
    bool AcceptsStrokeSettings() const override { return !m_bHtmlFrame; }
    bool CanRotate() override { return !m_bHtmlFrame; }
    bool CapabilityI() override { return !m_bHtmlFrame; }
    bool CanHaveLineStyle() const override { return !m_bHtmlFrame; }
    bool CapabilityN() const override { return !m_bHtmlFrame; }
    bool CapabilityO() const override { return m_bHtmlFrame; }
    bool HasText() const override;
    CString GetDescription() const override;
    CString GetTypeName() const override;
    void StoreDefaultAttributes(VCAttributesMgr* attributes) override;
    void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect) override;
    // The rows of what a new frame takes from the application's defaults.
    static const AttributeTable<Frame>& GetAttributeTable();
    bool IsLocked() const override;
    bool SetLocked(bool locked) override;
    const CRuntimeClass* GetEditToolClass() const override;
    void AddTextToSelection(Story::CSelection* selection, int flags) override;
    DrawObject* Clone() const override;
    void CreatePorts(PortArray& ports) override;

    // Geometry and drawing.
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    void Transform(const V2DLtGeneral& transform) override;
    void RecalcBoundingBoxes() override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    void RenderFrameGuide(VorelGDI::CRenderContextStack& context) override;
    void RenderOutline(VorelGDI::CRenderContextStack& context) override;
    ObjectPosition* CreatePosition(int mode) override;
    virtual void RenderFrame(VorelGDI::CRenderContextStack& context, int unused) { Render(context); }
    virtual void RenderBackground(VorelGDI::CRenderContextStack& context);
    virtual void RenderText(VorelGDI::CRenderContextStack& context);
    void RenderColumnGuides(VorelGDI::CRenderContextStack& context);
    void RenderTextPasses(VorelGDI::CRenderContextStack& context);

    // Persistence.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // The outline a curve or a shape gives the frame's text, as its one
    // column shape: an earlier one goes (none only takes it away).
    void ReplaceOutlineWrapShape(Story::CWrapShape* shape);
    // With the bounding and path boxes set: the base box takes the text's,
    // the visible box the effects'.
    void FinishTextBounds();

private:
    bool ExchangeFrameProperties(PropertyExchange& ex);
    void SetLayoutFromProperties(IClassProperty* node);
    void AttachColumn(ColumnProxy* column, int at);
    void ReleaseColumns();
    // Where the frame's next column goes in the layout.
    int LayoutInsertionPoint() const;
    // The box inflated for an HTML frame's outline.
    CRect HtmlOutlineBox() const;
    int HtmlOutlineInflation() const;
    // The text of the columns through the text renderer.
    void DrawColumnsText(VorelGDI::CRenderContextStack& context, bool firstPass, bool alternative);
    void ClearBrushTransparencyForHtml();
    // Holds the layout when no story root keeps it.
    void KeepLayout(FrameLayout* layout);

    WrapShapes m_wrapShapes;
    int m_nLeftMargin = 0;
    int m_nRightMargin = 0;
    CRect m_rcPadding{0, 0, 0, 0};
    Columns m_columns;
    NoteColumns m_noteColumns;
    FrameLayout* m_pLayout = nullptr;
    Kernel::CPtr<FrameLayout> m_keptLayout;
    int m_nFrameIndex = -1;
    int m_nColumnGap;
    bool m_bTextWrap = true;
    int m_nVAlign = 0;
    int m_nAutoFit = 0;
    bool m_bHtmlFrame = false;
    int m_nHtmlOverflow = 0;
};
