#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/story/layout/CFrame.h"

class PathTextLayout;
template <typename Owner> class AttributeTable;
class PathTextObject;
class V2DCurve;
class V2DCurveMetrics;
class V2DLtGeneral;
class V2DPolyPolygon;
namespace Story {
class CColumn;
class CGlyphAttsDelta;
class CLayPos;
class CLayout;
class CStory;
} // namespace Story

// One run of text along one sub-curve of a path text object's path. The
// engine sets the text in a straight column as wide as the stretch of curve
// between start and end; the placement operations map each glyph of that
// column onto the curve. Start and end are fractions of the curve's length,
// the vertical adjust lifts the baseline by a fraction of the cap height.
//
// Stored forms: docs/formats.md "Path text".
class PathTextCurve : public VCObject, public Kernel::CRefCount, public Story::CFrame
{
    DECLARE_SERIAL(PathTextCurve)
public:
    static const AttributeTable<PathTextCurve>& GetAttributeTable();
    static constexpr int kSchema = 0;
    // Below this a length or width counts as none.
    static constexpr double kEpsilon = 0.00001;

    PathTextCurve();
    // With a new story of the owner's root, its layout and column.
    explicit PathTextCurve(PathTextObject* owner);
    // The story is copied; the copy has its own layout and column.
    PathTextCurve(const PathTextCurve& other);
    PathTextCurve& operator=(const PathTextCurve&) = delete;
    ~PathTextCurve() override;

    virtual bool HasText() const;
    virtual void UpdateFlowBox();
    // Measures the curve unless the measure is already made.
    virtual void SetCurve(const V2DCurve* curve);
    // Measures the owner's sub-curve at the curve index again.
    virtual void Refresh();
    virtual void RemoveStoryFromRoot();
    virtual void Detach();
    virtual void InitStory(const Kernel::CPtr<Story::CStory>& story);
    virtual void ResetMetrics() { m_metricsSet = false; }

    PathTextObject* GetOwner() const { return m_pOwner; }
    void SetOwner(PathTextObject* owner) { m_pOwner = owner; }
    // For a curve read before its owner: takes the owner and measures the
    // owner's sub-curve at the stored index, held within the path.
    void AttachToOwner(PathTextObject* owner);
    int GetCurveIndex() const { return m_curveIndex; }
    void SetCurveIndex(int index) { m_curveIndex = index; }
    bool IsReverse() const { return m_reverse; }
    void SetReverse(bool reverse) { m_reverse = reverse; }
    const V2DCurveMetrics* GetMetrics() const { return m_metrics.get(); }
    Story::CStory* GetStory() const { return m_story.get(); }
    PathTextLayout* GetFirstLayout() const { return m_layout.get(); }
    Story::CColumn* GetColumn() const;

    // Fractions, read limited to 0..1.
    double GetStart() const;
    double GetEnd() const;
    double GetVerticalAdjust() const;
    // Distances in the owner's object coordinates; 0 without a measure.
    double GetLength() const;
    // Whether the curve the text runs on is closed.
    bool IsClosed() const;
    double GetStartDistance() const { return GetStart() * GetLength(); }
    double GetEndDistance() const { return GetEnd() * GetLength(); }
    void SetStart(double fraction);
    void SetEnd(double fraction);
    // Nothing on a curve of no length.
    void SetStartDistance(double distance);
    void SetEndDistance(double distance);
    void SetVerticalAdjust(double value) { m_verticalAdjust = value; }
    // Projects the point onto the lift direction at the text start.
    void SetVerticalAdjustFromPoint(const CPoint& point);

    bool GetDistanceAtPoint(double* distance, const CPoint& point) const;
    // The first line's ascent less its internal leading; 0 without lines.
    int GetCapHeight() const;
    // Where a glyph of the column lands: the point of its left edge and
    // the tangent angle (radians, +x towards +y) for a glyph at distance
    // along the curve, offset from it and of the given width and height.
    // Either output may be null, not both. False on a curve of no length.
    bool GetPlacement(CPoint* point, double* angle, double distance, double offset, double width,
                      double height) const;
    // From the column to the object's coordinates for the glyph at the
    // position; the identity when it cannot be placed.
    V2DLtGeneral GetGlyphTransform(const Story::CLayPos& pos) const;
    // The polylines along which a line decoration of the text from d0 to
    // d1 (from the text start) is drawn; false when an end cannot be placed.
    bool GetDecorationBand(double d0, double d1, double offset, double height, V2DPolyPolygon& out) const;

    // The bounds of the drawn glyphs in object coordinates, measured when
    // the cache is out of date; empty without text.
    // The box of the sub-curve the text runs on; empty without one.
    CRect GetCurveBBox() const;
    CRect GetInkBox();
    void InvalidateInkBox() { m_inkBoxValid = false; }
    void SetInkBox(const CRect& box);
    bool IsInkBoxValid() const { return m_inkBoxValid; }

    void UncomposeText();
    void ComposeText(bool all);
    PathTextLayout* ApplyGlyphDeltaToAll(const Story::CGlyphAttsDelta& delta);

    // The engine's frame.
    Story::CFrame* GetParentFrame() const override;

    // Persistence.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    // The point on the curve at distance, lifted and shifted back from the
    // glyph's middle by half its width, without the chord offset.
    bool PlaceOnCurve(CPoint* point, double* angle, double distance, double halfWidth, double height) const;
    // The owner's sub-curve at the index, held within its curves.
    const V2DCurve* ChooseCurve() const;
    // After reading: measure again and give the column its width.
    void Remeasure();
    // What was read becomes the curve's text, joined up: the layout on the
    // story, the column (when given) in the layout, this curve its frame.
    void TakeText(Kernel::CPtr<Story::CStory> story, Kernel::CPtr<PathTextLayout> layout, Story::CColumn* column);
    void ReleaseText();

    PathTextObject* m_pOwner = nullptr;
    std::unique_ptr<V2DCurveMetrics> m_metrics;
    int m_curveIndex = -1;
    double m_start = 0.0;
    double m_end = 1.0;
    double m_verticalAdjust = 0.0;
    bool m_metricsSet = false;
    bool m_reverse = false;
    bool m_inkBoxValid = false;
    CRect m_inkBox;
    Kernel::CPtr<Story::CStory> m_story;
    Kernel::CPtr<PathTextLayout> m_layout;
};
