#pragma once

#include <memory>
#include <vector>

#include "model/text/arttext/ArtTextObject.h"
#include "platform/kernel/CPtr.h"

class PathTextCurve;
namespace PathTextHelper {
class PathTextStyle;
}
class V2DPolyCurve;

// Artistic text laid along a path: the object owns the path (sub-curves in
// object coordinates) and the runs of text, each on one sub-curve. The
// base's own story, column and layout stay empty. An object made by its
// class name holds an empty path until one is read.
//
// Stored forms: docs/formats.md "Path text".
class PathTextObject : public ArtTextObject
{
    DECLARE_SERIAL(PathTextObject)
public:
    static constexpr int kSchema = 0;

    // Without a source: an empty path. With one, the path is traced from
    // it and, for a click on the path, a text run starts there.
    PathTextObject();
    explicit PathTextObject(DrawObject* source, const CPoint* click = nullptr);
    explicit PathTextObject(const V2DPolyCurve& path);
    PathTextObject(const PathTextObject&) = delete;
    PathTextObject& operator=(const PathTextObject&) = delete;
    ~PathTextObject() override;

    // Never null.
    const V2DPolyCurve* GetPath() const { return m_path.get(); }
    Story::CRoot* GetStoryRootCache() const { return m_pStoryRootCache; }
    // The story root of the object's document, where new text joins; null
    // outside a document.
    static Story::CRoot* StoryRootOf(DrawObject* object);
    // Where an object standing inline at the position goes: from its own
    // geometry (its local transform undone), lifted by the glyph's ascent,
    // turned with the curve, scaled and moved to its place on the curve.
    // False when the position's column runs on no curve or has no place.
    bool PlaceGlyphObject(const Story::CLayPos& pos, const DrawObject& object, int ascent, int advance, double scale,
                          V2DLtGeneral& change) const;
    void SetStoryRootCache(Story::CRoot* root) { m_pStoryRootCache = root; }
    int GetStyleID() const { return m_styleID; }

    // The existing curve of that sub-curve, else a new one; null for a
    // sub-curve the path does not have. With a style ID, the new run takes
    // the style's settings for its sub-curve (the given style, else the
    // preset of that ID); without them the style ID is dropped.
    PathTextCurve* CreateCurve(int curveIndex, const PathTextHelper::PathTextStyle* style = nullptr);
    void SetStyleID(int id) { m_styleID = id; }
    PathTextCurve* FindCurve(int curveIndex) const;
    PathTextCurve* GetCurve(int listIndex) const;
    int GetCurveCount() const { return int(m_curves.size()); }
    // Every curve takes its sub-curve from the path again and re-flows.
    void UpdateAllPaths();
    // By curve index; nothing, or 0, when no curve runs on that sub-curve.
    double GetCurveStart(int curveIndex) const;
    double GetCurveEnd(int curveIndex) const;
    double GetCurveVerticalAdjust(int curveIndex) const;
    void SetCurveStart(int curveIndex, double fraction);
    void SetCurveEnd(int curveIndex, double fraction);
    void SetCurveVerticalAdjust(int curveIndex, double value);
    int GetCurveCapHeight(int curveIndex) const;
    bool HasCurveText(int listIndex) const;
    void RefreshCurve(int curveIndex);
    void UpdateCurveFlowBoxes();
    // The start, end or lift where the curve passes nearest the point (in
    // the object's coordinates); the lift is kept as found, read clamped.
    void MoveStartTo(int curveIndex, const CPoint& point);
    void MoveEndTo(int curveIndex, const CPoint& point);
    void MoveVerticalOffsetTo(int curveIndex, const CPoint& point);
    // Where a glyph of that curve's column lands; false without the curve.
    bool PositionOnPath(int curveIndex, CPoint* point, double* angle, double distance, double offset, double width,
                        double height) const;
    bool GetCurveStartPoint(int curveIndex, CPoint* point, double* angle) const;
    bool GetCurveEndPoint(int curveIndex, CPoint* point, double* angle) const;
    bool GetCurveDistanceAtPoint(int curveIndex, double* distance, const CPoint& point) const;
    // Positions in the curve list; GetCurveCount() when none.
    int FindCurveOfColumn(const Story::CColumn* column) const;
    int FindCurveOfLayout(const Story::CLayout* layout) const;

    // The base's own parts stay empty: the read-only forms answer none,
    // the modifiable ones those of the first curve.
    const ArtTextLayout* GetArtLayout() const override { return nullptr; }
    ArtTextLayout* GetArtLayout() override;
    const Story::CColumn* GetArtColumn() const override { return nullptr; }
    Story::CColumn* GetArtColumn() override { return GetColumn(0); }
    const Story::CStory* GetArtStory() const override { return nullptr; }
    Story::CStory* GetArtStory() override { return GetStory(0); }
    // Every run's text, then composed.
    void ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta) override;
    void SetComposeTarget(Story::ComposeTarget::Type target) override;
    // "DefaultPathTextAutoFit": the first run's auto-fit, given to every run.
    void StoreDefaultAttributes(VCAttributesMgr* attributes) override;
    void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect) override;
    // With flag 1, every run's whole story.
    void AddTextToSelection(Story::CSelection* selection, int flags) override;
    // The stories belong to the curves: only a redraw.
    void CreateStory(Story::CRoot*) override { InvalidateBounds(250); }

    // Replaces the path's sub-curves and measures every curve again.
    void SetPath(const V2DPolyCurve& path);
    // The path without its sub-curve at the index: that sub-curve's text
    // goes and the later curves move down by one.
    void RemoveSubCurve(int curveIndex, const V2DPolyCurve& path);
    // The sub-curve nearest to the point and the distance along it.
    bool GetPathDistanceAtPoint(double* distance, int* curveIndex, const CPoint& point) const;
    // Whether the drawable, or one inside it, can give text a path.
    static bool CanTakePathText(DrawObject* object);

    // The text object: one column for each curve.
    Story::CStory* GetStory(int index) const override;
    Story::CLayout* GetLayout(int index) const override;
    int GetColumnCount() const override { return GetCurveCount(); }
    Story::CColumn* GetColumn(int index) const override;
    bool HasText() const override;
    bool HasVisibleAttributes() const override { return HasText(); }
    CString GetDescription() const override;
    bool GetContentSize(CSize&) const override { return false; }
    bool IsComposed() const override;
    void Compose() override { ComposeAllPaths(); }
    // Every curve's layout composed.
    void ComposeAllPaths();
    void Uncompose() override;
    // Kinds 0 and 1 within the path's box, 2 and 3 the path's box.
    CRect GetTextRect(const Story::CLayPos& pos, int kind, bool indented) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;

    // Makes this object a whole copy of the other: the drawable's data, the
    // artistic text part, the path, and copies of the curves with their
    // text, which run on this object's path.
    virtual void CopyPathData(const PathTextObject& other);
    // Exchanges the path, the curves with their text, the text box and the
    // style with the other's: an undoable edit of the path keeps the other
    // state without copying any text.
    void SwapPathData(PathTextObject& other);
    // Every curve of the index (all for -1) measures its ink again.
    virtual void InvalidateCurves(int delay, int curveIndex, bool skipOwn);
    // The union of the curves' ink boxes, measured when out of date.
    CRect GetTextBox();

    int Accept(VisitorObject* visitor) override;
    // The path text edit tool.
    const CRuntimeClass* GetEditToolClass() const override;
    ObjectPosition* CreatePosition(int mode) override;
    TreeConnection* Disconnect() override;
    // The position whose caret is nearest the point along the curves.
    Story::CLayPos HitTestText(const CPoint& point, bool extending, int strictness, int option);
    // The glyph's turn onto the curve whose column holds the position.
    V2DLtGeneral GetTextTransform(const Story::CLayPos& pos) const override;
    // A scaling moves the path, and the text sizes when both directions
    // scale; nothing below 1000 units either way. The Scale stays.
    void Transform(const V2DLtGeneral& transform) override;

    // Drawing: the curves' text along the path, then the children.
    void RenderText(VorelGDI::CRenderContextStack& context, bool draw, bool direct) override;
    void InvalidateBounds(int delay) override { InvalidateCurves(delay, -1, false); }
    void RecalcBoundingBoxes() override;

    // Schema 0: the artistic text part, the path, the curve count and the
    // curves, the style ID.
    void Serialize(CArchive& ar) override;
    // "Path", "Curves" (items "_item"), "StyleID"; an object read without
    // "Path" holds an empty one.
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void Initialise(DrawObject* source, const CPoint* click);
    void BuildPath(DrawObject* source);

    Story::CRoot* m_pStoryRootCache = nullptr;
    std::unique_ptr<V2DPolyCurve> m_path;
    CRect m_textBox;
    std::vector<Kernel::CPtr<PathTextCurve>> m_curves;
    int m_styleID = -1;
};
