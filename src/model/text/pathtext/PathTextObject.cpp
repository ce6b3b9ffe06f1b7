/*
 * Keeps a path and the runs of text on its sub-curves in step through editing, copying, measuring,
 * drawing and storage. A curve object finds its sub-curve by index, while the list of curves has
 * an order of its own, so lookups come in two kinds. Each curve is also given the address of its
 * sub-curve inside the path, so a change to the path must be followed by a refresh or a new
 * attachment of the curves. Text is composed before its ink is measured, and the boxes built from
 * that ink serve until the bounds are invalidated.
 */
#include "model/text/pathtext/PathTextObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/ColourScheme.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/commands/PathTextConnection.h"
#include "model/settings/PathTextStyles.h"
#include "model/shapes/ToolClasses.h"
#include "model/text/ITextLoadContext.h"
#include "model/text/pathtext/PathTextAccept.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextHitTest.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObjectPosition.h"
#include "model/text/pathtext/PathTextPathCreator.h"
#include "model/text/pathtext/PathTextPointSizeScaler.h"
#include "model/text/pathtext/PathTextRenderer.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/ExtentUnion.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyCurveMetrics.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"

IMPLEMENT_SERIAL(PathTextObject, ArtTextObject, VERSIONABLE_SCHEMA | 10)
TESSARY_VISIT_ACCEPT(PathTextObject)

namespace {
constexpr int kDescription = 1969;
// Below this size in either direction a scaling leaves the path alone.
constexpr double kSmallestSide = 1000;
// A scale factor this close to 1 counts as no scaling, and a factor this close to 0 is not used to
// size text.
constexpr double kUnitTolerance = 0.000001;
// The context flag that leaves the text out.
constexpr DWORD kNoTextFlag = 8;
// The least an archived curve takes: its schema, owner tag, three doubles,
// a rectangle, three flags, the index and two object tags.
constexpr ULONGLONG kLeastCurveBytes = 2 + 2 + 3 * 8 + 4 * 4 + 3 + 4 + 2 + 2;

// Curves read from a file run on the sub-curve their index picks, held
// within the path; each index is set to that sub-curve so that lookups by
// index find what is drawn. False when two curves then share a sub-curve.
bool NormaliseCurveIndexes(const V2DPolyCurve& path, const std::vector<Kernel::CPtr<PathTextCurve>>& curves)
{
    // With no sub-curves the upper bound for the clamp would be -1, below its lower bound of 0, so
    // the indexes stay as they were read.
    if (path.GetCount() == 0)
        return true;
    std::vector<bool> taken(size_t(path.GetCount()), false);
    for (const auto& curve : curves) {
        // With three sub-curves an index of 7 becomes 2 and -1 becomes 0. Curves stored with 2 and
        // 7 therefore meet on sub-curve 2, and the whole set is refused.
        const int index = std::clamp(curve->GetCurveIndex(), 0, path.GetCount() - 1);
        if (taken[size_t(index)])
            return false;
        taken[size_t(index)] = true;
        curve->SetCurveIndex(index);
    }
    return true;
}
} // namespace

Story::CRoot* PathTextObject::StoryRootOf(DrawObject* object)
{
    IDornelDoc* document = object ? object->GetDocument() : nullptr;
    if (!document)
        return nullptr;
    if (Story::CRoot* root = document->GetStoryRoot())
        return root;
    // While a document is being read its own root may still be null; the loading context, where
    // the document offers one, then supplies the root.
    auto* context = dynamic_cast<ITextLoadContext*>(document);
    return context ? context->GetLoadingStoryRoot() : nullptr;
}

bool PathTextObject::PlaceGlyphObject(const Story::CLayPos& pos, const DrawObject& object, int ascent, int advance,
                                      double scale, V2DLtGeneral& change) const
{
    Story::CLayout* layout = pos.GetLayout();
    Story::CColumn* column = layout && pos.HasPosition() ? layout->GetColumnOrOverflow(pos.GetColumnIndex()) : nullptr;
    // A column on no curve yields the curve count as its position, which GetCurve answers with
    // null, so one test covers a missing layout, position, column or curve.
    const PathTextCurve* curve = GetCurve(FindCurveOfColumn(column));
    if (!curve)
        return false;
    // The column is set straight, so its x becomes a distance along the curve: with a start
    // distance of 300, an x of 120 is placed at 420.
    const CPoint at = pos.GetPos();
    CPoint placed;
    double angle = 0;
    if (!curve->GetPlacement(&placed, &angle, curve->GetStartDistance() + at.x, at.y, advance, curve->GetCapHeight()))
        return false;
    // Each step is applied after the ones before it, so the order matters. The turn and the
    // scaling work about the origin, where the lift has put the glyph's baseline, and the move to
    // the curve must come last. With an ascent of 200, a scale of 2 and no turn, the object's
    // origin ends 400 units above the placed point.
    change = object.GetLocalTransform().GetInverse();
    change += V2DLtTranslate(0, -ascent);
    change += V2DLtRotate(angle);
    change += V2DLtScale(scale);
    change += V2DLtTranslate(placed.x, placed.y);
    return true;
}

PathTextObject::PathTextObject() : m_path(std::make_unique<V2DPolyCurve>()) {}

PathTextObject::PathTextObject(DrawObject* source, const CPoint* click) : m_path(std::make_unique<V2DPolyCurve>())
{
    Initialise(source, click);
}

void PathTextObject::Initialise(DrawObject* source, const CPoint* click)
{
    m_textBox = CRect();
    m_curves.clear();
    m_styleID = -1;
    m_pStoryRootCache = nullptr;
    // The path must be built before the click is used, because this also sets the transform that
    // the click is taken back through.
    BuildPath(source);
    // The source's root is cached only while the clicked curve is made, since this object may not
    // stand in a document yet; it is null again on return.
    m_pStoryRootCache = StoryRootOf(source);
    if (click) {
        POINT local = *click;
        // The click comes in the source's coordinates and the path is stored from its own corner.
        // For a path whose box began at (500, 200), a click at (650, 260) becomes (150, 60).
        GetLocalTransform().GetInverse().ApplyTo(local);
        double distance = 0;
        int index = -1;
        if (GetPathDistanceAtPoint(&distance, &index, CPoint(local)))
            if (PathTextCurve* curve = CreateCurve(index))
                curve->SetStartDistance(distance);
    }
    m_pStoryRootCache = nullptr;
}

void PathTextObject::BuildPath(DrawObject* source)
{
    if (!source)
        return;
    // The curves go first, as they were given addresses inside the path that the next line
    // destroys.
    m_curves.clear();
    m_path = std::make_unique<V2DPolyCurve>();
    PathTextPathCreator creator(m_path.get());
    source->WalkVisitor(&creator, true);
    // The path is moved so that its box starts at the origin, and the transform carries the offset
    // instead: a box at (500, 200) shifts the path by (-500, -200) and sets a translation of (500,
    // 200), so the text path stays over its source.
    const CRect box = m_path->GetBBox();
    m_path->Transform(V2DLtTranslate(-box.left, -box.top));
    SetTransform(V2DLtGeneral(V2DLtTranslate(box.left, box.top)));
}

bool PathTextObject::GetPathDistanceAtPoint(double* distance, int* curveIndex, const CPoint& point) const
{
    if (!distance || !curveIndex)
        return false;
    return V2DPolyCurveMetrics(*m_path).GetDistanceAtPoint(distance, curveIndex, point);
}

Story::CLayPos PathTextObject::HitTestText(const CPoint& point, bool extending, int strictness, int option)
{
    PathTextHitTest hit(point, extending, this);
    hit.SetStrictness(strictness);
    hit.SetPlaceholderHits(option != 0);
    hit.HitTestPathColumns();
    // A default position, holding no place in the text, tells the caller that nothing was hit.
    return hit.HadHit() ? hit.GetResult() : Story::CLayPos();
}

TreeConnection* PathTextObject::Disconnect()
{
    // The record carries out the disconnection itself and is then handed to the caller.
    auto* record = new PathTextConnection(this);
    record->Disconnect();
    return record;
}

V2DLtGeneral PathTextObject::GetTextTransform(const Story::CLayPos& pos) const
{
    const Story::CColumn* column = pos.GetColumn();
    for (const auto& curve : m_curves)
        if (column && curve->GetColumn() == column)
            return curve->GetGlyphTransform(pos);
    // A position whose column runs on none of the curves gets a default transform.
    return V2DLtGeneral();
}

const CRuntimeClass* PathTextObject::GetEditToolClass() const
{
    return ToolClasses::Find("PathTextEditTool");
}

ObjectPosition* PathTextObject::CreatePosition(int mode)
{
    return new PathTextObjectPosition(this, mode);
}

bool PathTextObject::CanTakePathText(DrawObject* object)
{
    if (!object)
        return false;
    PathTextAccept accept;
    object->WalkVisitor(&accept, true);
    return accept.accepted;
}

void PathTextObject::Transform(const V2DLtGeneral& transform)
{
    // Only the two diagonal factors reach the path and the text; the full transform still goes to
    // the base at the end, on either branch.
    const V2DLtGeneral::Matrix m = transform.GetMatrix();
    const double sx = m.m11, sy = m.m22;
    const VCRect box = VCRect(GetBBox()).Normalized();
    // Both scaled sides must reach the limit. A box of 4000 by 3000 scaled by 0.5 and 0.25 would
    // be 2000 by 750, so the path keeps its size. The absolute values let a mirrored box pass the
    // same test.
    if (std::fabs(box.Width() * sx) >= kSmallestSide && std::fabs(box.Height() * sy) >= kSmallestSide) {
        m_path->Transform(V2DLtScale(sx, sy));
        UpdateAllPaths();
        // Text has one size for both directions, so the smaller factor is taken: scaling by 2 and
        // 3 doubles the point sizes. Scaling by 2 and 1 stretches the path alone and leaves the
        // sizes as they are.
        const double f = std::min(std::fabs(sx), std::fabs(sy));
        auto differs = [](double v) { return std::fabs(std::fabs(v) - 1.0) > kUnitTolerance; };
        if (f > kUnitTolerance && differs(sx) && differs(sy)) {
            PathTextPointSizeScaler(f).Scale(*this);
        } else if (f > kUnitTolerance) {
            // Only the path changed; the other curves are set when the
            // bounds are measured.
            if (ArtTextLayout* layout = GetArtLayout(); layout && !layout->IsComposed())
                layout->Compose(true);
        }
    } else {
        UpdateAllPaths();
    }
    DrawObject::Transform(transform);
}

PathTextObject::PathTextObject(const V2DPolyCurve& path) : m_path(std::make_unique<V2DPolyCurve>(path)) {}

PathTextObject::~PathTextObject()
{
    // The curves are let go one by one, last first, while the path and the rest of the object are
    // still whole.
    while (!m_curves.empty())
        m_curves.pop_back();
}

// Looks up by sub-curve index, which is not the place in the list: if runs were made on sub-curves
// 2 and then 0, index 2 finds the first entry. At most one curve is expected for each index;
// CreateCurve and both readers hold to that.
PathTextCurve* PathTextObject::FindCurve(int curveIndex) const
{
    for (const auto& curve : m_curves)
        if (curve->GetCurveIndex() == curveIndex)
            return curve.get();
    return nullptr;
}

PathTextCurve* PathTextObject::GetCurve(int listIndex) const
{
    // The curve count, which the column and layout searches return for no match, is out of range
    // here and gives null.
    return listIndex >= 0 && listIndex < GetCurveCount() ? m_curves[size_t(listIndex)].get() : nullptr;
}

PathTextCurve* PathTextObject::CreateCurve(int curveIndex, const PathTextHelper::PathTextStyle* style)
{
    // A curve already there is returned untouched, even when a style is given.
    if (PathTextCurve* existing = FindCurve(curveIndex))
        return existing;
    if (curveIndex < 0 || curveIndex >= m_path->GetCount())
        return nullptr;
    Kernel::CPtr<PathTextCurve> curve(new PathTextCurve(this));
    curve->SetCurveIndex(curveIndex);
    // This is an address inside the path, valid only until the path is replaced or assigned; the
    // curve needs it before its flow box can be worked out.
    curve->SetCurve(&m_path->GetCurve(curveIndex));
    curve->UpdateFlowBox();
    m_curves.push_back(curve);
    // A style passed in counts only while a style ID is set. With an ID of -1 the run keeps its
    // own defaults.
    if (m_styleID != -1) {
        if (!style)
            style = PathTextHelper::PathTextStyles::Instance().Get(m_styleID);
        const PathTextHelper::PathTextCurveData* data = style ? style->GetCurveData(curveIndex) : nullptr;
        if (data) {
            curve->SetStart(data->start);
            curve->SetEnd(data->end);
            curve->SetVerticalAdjust(data->verticalAdjust);
            if (PathTextLayout* layout = curve->GetFirstLayout())
                layout->SetArtisticAlignType(data->alignment);
        } else {
            // The style says nothing about this sub-curve, so the object as a whole no longer
            // matches it and drops the ID.
            m_styleID = -1;
        }
    }
    return curve.get();
}

void PathTextObject::UpdateAllPaths()
{
    for (const auto& curve : m_curves)
        curve->Refresh();
}

double PathTextObject::GetCurveStart(int curveIndex) const
{
    const PathTextCurve* curve = FindCurve(curveIndex);
    // A result of 0 can mean a start at the very beginning or no curve on that sub-curve;
    // FindCurve tells the two apart.
    return curve ? curve->GetStart() : 0.0;
}

double PathTextObject::GetCurveEnd(int curveIndex) const
{
    const PathTextCurve* curve = FindCurve(curveIndex);
    return curve ? curve->GetEnd() : 0.0;
}

double PathTextObject::GetCurveVerticalAdjust(int curveIndex) const
{
    const PathTextCurve* curve = FindCurve(curveIndex);
    return curve ? curve->GetVerticalAdjust() : 0.0;
}

void PathTextObject::SetCurveStart(int curveIndex, double fraction)
{
    if (PathTextCurve* curve = FindCurve(curveIndex))
        curve->SetStart(fraction);
}

void PathTextObject::SetCurveEnd(int curveIndex, double fraction)
{
    if (PathTextCurve* curve = FindCurve(curveIndex))
        curve->SetEnd(fraction);
}

void PathTextObject::SetCurveVerticalAdjust(int curveIndex, double value)
{
    if (PathTextCurve* curve = FindCurve(curveIndex))
        curve->SetVerticalAdjust(value);
}

int PathTextObject::GetCurveCapHeight(int curveIndex) const
{
    const PathTextCurve* curve = FindCurve(curveIndex);
    return curve ? curve->GetCapHeight() : 0;
}

bool PathTextObject::HasCurveText(int listIndex) const
{
    // Takes a place in the list, unlike the calls around it, which take a sub-curve index.
    const PathTextCurve* curve = GetCurve(listIndex);
    return curve && curve->HasText();
}

void PathTextObject::RefreshCurve(int curveIndex)
{
    if (PathTextCurve* curve = FindCurve(curveIndex))
        curve->Refresh();
}

void PathTextObject::UpdateCurveFlowBoxes()
{
    for (const auto& curve : m_curves)
        curve->UpdateFlowBox();
}

void PathTextObject::MoveStartTo(int curveIndex, const CPoint& point)
{
    double distance = 0;
    // When no distance can be found for the point the start stays where it was, rather than
    // jumping to 0.
    if (PathTextCurve* curve = FindCurve(curveIndex); curve && curve->GetDistanceAtPoint(&distance, point))
        curve->SetStartDistance(distance);
}

void PathTextObject::MoveEndTo(int curveIndex, const CPoint& point)
{
    double distance = 0;
    if (PathTextCurve* curve = FindCurve(curveIndex); curve && curve->GetDistanceAtPoint(&distance, point))
        curve->SetEndDistance(distance);
}

void PathTextObject::MoveVerticalOffsetTo(int curveIndex, const CPoint& point)
{
    if (PathTextCurve* curve = FindCurve(curveIndex))
        curve->SetVerticalAdjustFromPoint(point);
}

bool PathTextObject::PositionOnPath(int curveIndex, CPoint* point, double* angle, double distance, double offset,
                                    double width, double height) const
{
    const PathTextCurve* curve = FindCurve(curveIndex);
    return curve && curve->GetPlacement(point, angle, distance, offset, width, height);
}

bool PathTextObject::GetCurveStartPoint(int curveIndex, CPoint* point, double* angle) const
{
    const PathTextCurve* curve = FindCurve(curveIndex);
    // A probe without lift, width or height gives the point for the start distance itself, not for
    // a glyph standing there.
    return curve && curve->GetPlacement(point, angle, curve->GetStartDistance(), 0, 0, 0);
}

bool PathTextObject::GetCurveEndPoint(int curveIndex, CPoint* point, double* angle) const
{
    const PathTextCurve* curve = FindCurve(curveIndex);
    return curve && curve->GetPlacement(point, angle, curve->GetEndDistance(), 0, 0, 0);
}

bool PathTextObject::GetCurveDistanceAtPoint(int curveIndex, double* distance, const CPoint& point) const
{
    const PathTextCurve* curve = FindCurve(curveIndex);
    return curve && curve->GetDistanceAtPoint(distance, point);
}

int PathTextObject::FindCurveOfColumn(const Story::CColumn* column) const
{
    for (int i = 0; i < GetCurveCount(); ++i)
        if (column && m_curves[size_t(i)]->GetColumn() == column)
            return i;
    return GetCurveCount();
}

int PathTextObject::FindCurveOfLayout(const Story::CLayout* layout) const
{
    // A run has a single column, so the layout's first one is enough to identify its curve.
    return layout && layout->GetColumnCount() > 0 ? FindCurveOfColumn(layout->GetColumn(0)) : GetCurveCount();
}

ArtTextLayout* PathTextObject::GetArtLayout()
{
    return dynamic_cast<ArtTextLayout*>(GetLayout(0));
}

void PathTextObject::ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta)
{
    // The attributes change in every run before anything is composed, and the bounds are
    // invalidated last, so the next measuring sees the new text.
    for (const auto& curve : m_curves)
        curve->ApplyGlyphDeltaToAll(delta);
    Compose();
    InvalidateBounds(InvalidateDelay);
}

void PathTextObject::StoreDefaultAttributes(VCAttributesMgr* attributes)
{
    if (!attributes)
        return;
    ArtTextObject::StoreDefaultAttributes(attributes);
    // With no curves the base's attributes are still stored, and the auto-fit entry is left as it
    // was.
    if (PathTextLayout* layout = m_curves.empty() ? nullptr : m_curves.front()->GetFirstLayout())
        attributes->Set(CString(u"DefaultPathTextAutoFit"), int(layout->GetTextAutoFit()));
}

void PathTextObject::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect)
{
    if (!attributes)
        return;
    ArtTextObject::ApplyDefaultAttributes(attributes, rect);
    int fit = 0;
    // A missing entry, a negative number or one above BestFit all become 0, and that 0 is then set
    // on every run, replacing whatever fit it had.
    if (!attributes->Get(CString(u"DefaultPathTextAutoFit"), fit) || fit < 0 || fit > Story::TextAutoFit::BestFit)
        fit = 0;
    for (const auto& curve : m_curves)
        if (PathTextLayout* layout = curve->GetFirstLayout())
            layout->SetTextAutoFit(Story::TextAutoFit::Type(fit), 1.0);
}

void PathTextObject::AddTextToSelection(Story::CSelection* selection, int flags)
{
    if (!selection || !(flags & 1))
        return;
    for (const auto& curve : m_curves) {
        if (!curve->GetStory() || !curve->GetFirstLayout())
            continue;
        // A selection has one layout, so the first usable run supplies it, and only if the caller
        // has not set one. The stories of later runs are added as further ranges.
        if (!selection->GetLayout())
            selection->SetLayout(curve->GetFirstLayout());
        selection->AddRange(curve->GetStory()->GetAll());
    }
}

void PathTextObject::SetComposeTarget(Story::ComposeTarget::Type target)
{
    for (const auto& curve : m_curves)
        if (PathTextLayout* layout = curve->GetFirstLayout())
            layout->SetComposeTarget(target, 0);
}

void PathTextObject::CopyPathData(const PathTextObject& other)
{
    // Copying onto itself would clear the very curves it is about to read.
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    CopyArtTextData(other);
    *m_path = *other.m_path;
    m_textBox = other.m_textBox;
    m_styleID = other.m_styleID;
    m_pStoryRootCache = other.m_pStoryRootCache;
    // Curves shared with the other would keep it as their owner, and a
    // copy kept for undo would change with every edit of the original.
    m_curves.clear();
    for (const auto& curve : other.m_curves) {
        Kernel::CPtr<PathTextCurve> copy(new PathTextCurve(*curve));
        // The copy still refers to the other object until this call. The path has been copied by
        // now, so the curve can attach to this object's own sub-curves.
        copy->AttachToOwner(this);
        m_curves.push_back(std::move(copy));
    }
    InvalidateBounds(InvalidateDelay);
}

void PathTextObject::SwapPathData(PathTextObject& other)
{
    if (&other == this)
        return;
    // The path pointers change hands together with the curves, so each curve stays with the path
    // it was laid on. What remains wrong is the owner, which both loops below put right. The
    // transforms and the cached story roots are not exchanged.
    std::swap(m_path, other.m_path);
    std::swap(m_curves, other.m_curves);
    std::swap(m_textBox, other.m_textBox);
    std::swap(m_styleID, other.m_styleID);
    for (const auto& curve : m_curves)
        curve->AttachToOwner(this);
    for (const auto& curve : other.m_curves)
        curve->AttachToOwner(&other);
    InvalidateBounds(InvalidateDelay);
    other.InvalidateBounds(InvalidateDelay);
}

void PathTextObject::SetPath(const V2DPolyCurve& path)
{
    *m_path = path;
    // The assignment may have moved or dropped the sub-curves that the curves were given, so each
    // must fetch its own again before it is measured.
    UpdateAllPaths();
    InvalidateBounds(InvalidateDelay);
}

void PathTextObject::RemoveSubCurve(int curveIndex, const V2DPolyCurve& path)
{
    std::vector<Kernel::CPtr<PathTextCurve>> kept;
    for (const auto& curve : m_curves) {
        // With runs on sub-curves 0, 1 and 2, removing 1 takes that run's story out of the root,
        // leaves 0 alone and renumbers 2 to 1.
        if (curve->GetCurveIndex() == curveIndex) {
            curve->RemoveStoryFromRoot();
            continue;
        }
        if (curve->GetCurveIndex() > curveIndex)
            curve->SetCurveIndex(curve->GetCurveIndex() - 1);
        kept.push_back(curve);
    }
    m_curves = std::move(kept);
    *m_path = path;
    // A curve left past the end of the new path has nothing to run on.
    std::erase_if(m_curves, [this](const Kernel::CPtr<PathTextCurve>& curve) {
        if (curve->GetCurveIndex() < m_path->GetCount())
            return false;
        curve->RemoveStoryFromRoot();
        return true;
    });
    // The refresh goes by index into the path, so it has to wait until the indexes and the path
    // both have their final state.
    UpdateAllPaths();
    InvalidateBounds(InvalidateDelay);
}

Story::CStory* PathTextObject::GetStory(int index) const
{
    PathTextCurve* curve = GetCurve(index);
    return curve ? curve->GetStory() : nullptr;
}

Story::CLayout* PathTextObject::GetLayout(int index) const
{
    PathTextCurve* curve = GetCurve(index);
    return curve ? curve->GetFirstLayout() : nullptr;
}

Story::CColumn* PathTextObject::GetColumn(int index) const
{
    PathTextCurve* curve = GetCurve(index);
    return curve ? curve->GetColumn() : nullptr;
}

bool PathTextObject::HasText() const
{
    for (const auto& curve : m_curves)
        if (curve->HasText())
            return true;
    return false;
}

CString PathTextObject::GetDescription() const
{
    return LoadResString(kDescription);
}

bool PathTextObject::IsComposed() const
{
    // A curve without a layout does not count against the object, and an object with no curves is
    // composed.
    for (const auto& curve : m_curves)
        if (PathTextLayout* layout = curve->GetFirstLayout(); layout && !layout->IsComposed())
            return false;
    return true;
}

void PathTextObject::ComposeAllPaths()
{
    for (const auto& curve : m_curves)
        curve->ComposeText(true);
}

void PathTextObject::Uncompose()
{
    for (const auto& curve : m_curves)
        curve->UncomposeText();
}

CRect PathTextObject::GetTextRect(const Story::CLayPos& pos, int kind, bool indented)
{
    const CRect path = m_path->GetBBox();
    // An empty path, or a kind outside 0 to 3, leaves the answer to the base.
    if (m_path->GetCount() == 0 || kind < 0 || kind > 3)
        return TextObject::GetTextRect(pos, kind, indented);
    if (kind >= 2)
        return path;
    // The text's rectangle is cut to the path's box: text from 0 to 900 across a path from 100 to
    // 700 gives 100 to 700.
    CRect text = TextObject::GetTextRect(pos, kind, indented);
    text &= path;
    return text;
}

void PathTextObject::FitToRect(const CRect& rect, bool)
{
    // Only the size of the rectangle is used: one from 100 to 400 by 50 to 250 asks for 300 by
    // 200, wherever it lies.
    SetSize(CSize(rect.right - rect.left, rect.bottom - rect.top));
}

void PathTextObject::InvalidateCurves(int delay, int curveIndex, bool skipOwn)
{
    // The base is named outright because this class's own InvalidateBounds calls this method, and
    // a virtual call would never end.
    if (!skipOwn)
        DrawObject::InvalidateBounds(delay);
    for (const auto& curve : m_curves)
        if (curveIndex == -1 || curve->GetCurveIndex() == curveIndex)
            curve->InvalidateInkBox();
}

CRect PathTextObject::GetTextBox()
{
    if (!AreBoundsValid())
        RecalcBoundingBoxes();
    return m_textBox;
}

void PathTextObject::RecalcBoundingBoxes()
{
    // Ink can only be measured on composed text, so every run is composed before any box is read.
    for (const auto& curve : m_curves)
        curve->ComposeText(true);
    DrawObject::RecalcBoundingBoxes();
    const VCRect path = m_path->GetCount() > 0 ? VCRect(m_path->GetBBox()).Normalized() : VCRect();
    ExtentUnion text;
    // Empty runs are left out, so their boxes cannot stretch the union.
    for (const auto& curve : m_curves)
        if (curve->HasText())
            text.Add(VCRect(curve->GetInkBox()).Normalized());
    m_textBox = text.Get();
    // The base box covers path and ink together: a path from (0, 0) to (1000, 500) with ink from
    // (0, -200) to (900, 100) gives (0, -200) to (1000, 500).
    ExtentUnion base;
    base.Add(path);
    base.Add(VCRect(m_textBox));
    m_rcBaseBBox = base.Get();
    m_rcBBox = m_rcBaseBBox;
    // A clip replaces the outer box instead of joining it, while the base box keeps the full
    // extent. A clip from 100 to 600 with a feather of 20 gives 80 to 620.
    if (HasClipArea()) {
        VCRect clip = VCRect(GetClipArea().GetBBox()).Normalized();
        clip.InflateRect(GetClipFeather(), GetClipFeather());
        m_rcPathBBox = clip;
        m_rcBBox = clip;
    }
    // The base class has already set the visible box above; it is widened here by the text and by
    // its effects, never narrowed.
    ExtentUnion visible;
    visible.Add(m_rcVisibleBBox);
    visible.Add(m_rcBaseBBox);
    visible.Add(GetEffectBounds(m_rcBaseBBox));
    m_rcVisibleBBox = visible.Get();
    m_bBoundsValid = true;
}

void PathTextObject::RenderText(VorelGDI::CRenderContextStack& context, bool draw, bool direct)
{
    // An object without a path has no text to draw: only its children.
    const bool clipped = HasClipArea();
    if (clipped)
        context.PushClipCurveAreaFeather(GetClipArea(), GetClipFeather());
    // The flag holds back the text alone; the children are still drawn below, inside the same
    // clip.
    if (!context.GetRCFlag(kNoTextFlag)) {
        IDornelDoc* document = GetDocument();
        const Kernel::CPtr<ColourScheme> scheme(document ? document->GetColourScheme() : nullptr);
        PathTextRenderer renderer(this, &context, scheme);
        renderer.drawHighlights = draw;
        renderer.RenderAllCurves();
    }
    DrawObject::Render(context);
    if (clipped)
        context.PopClipArea();
    (void)direct;
}

void PathTextObject::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    ArtTextObject::Serialize(ar);
    if (ar.IsStoring()) {
        m_path->Serialize(ar);
        ar << LONG(m_curves.size());
        for (const auto& curve : m_curves)
            ar.WriteObject(curve.get());
        ar << LONG(m_styleID);
        return;
    }
    // Path and curves are read into locals, so a refused file leaves the object's present ones in
    // place; only the base part has been read over by then.
    auto path = std::make_unique<V2DPolyCurve>();
    path->Serialize(ar);
    LONG count = 0;
    // A curve takes at least 55 bytes, so 550 bytes left allow a count of 10 and refuse 11.
    // Dividing what is left, rather than multiplying the count, cannot overflow.
    ar >> count;
    // The count comes from the file: it must fit in what is left of it.
    if (count < 0 || ULONGLONG(count) > ar.GetRemaining() / kLeastCurveBytes)
        throw CArchiveException(CArchiveException::badIndex);
    std::vector<Kernel::CPtr<PathTextCurve>> curves;
    for (LONG i = 0; i < count; ++i) {
        Kernel::CPtr<PathTextCurve> curve(
            static_cast<PathTextCurve*>(ar.ReadNewObject(RUNTIME_CLASS(PathTextCurve))));
        // A curve may name this object as its owner or none at all, since it is attached below;
        // one that belongs to another object is refused.
        if (!curve || (curve->GetOwner() && curve->GetOwner() != this))
            throw CArchiveException(CArchiveException::badIndex);
        curves.push_back(std::move(curve));
    }
    LONG style = -1;
    ar >> style;
    if (!NormaliseCurveIndexes(*path, curves))
        throw CArchiveException(CArchiveException::badIndex);
    m_path = std::move(path);
    m_curves = std::move(curves);
    m_styleID = style;
    // Attaching comes after the new path is in place, because the curves are to run on that path
    // and not on the one it replaced.
    for (const auto& curve : m_curves)
        curve->AttachToOwner(this);
    InvalidateBounds(InvalidateDelay);
}

bool PathTextObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!ArtTextObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        WriteEmbeddedProperties(node, m_path.get(), u"Path");
        IClassProperty* list = node->AddChild(CString(u"Curves"));
        for (const auto& curve : m_curves)
            WriteObjectProperty(list, u"_item", curve.get(), kWriteObjectAlways);
        WriteIntPropertyDefault(node, u"StyleID", m_styleID, -1);
        return true;
    }
    // As in Serialize, nothing of the path, curves or style is replaced until all of it has been
    // read and accepted.
    auto path = std::make_unique<V2DPolyCurve>();
    if (IClassProperty* stored = node->FindChild(CString(u"Path")))
        if (!path->SetProperties(stored))
            return false;
    std::vector<Kernel::CPtr<PathTextCurve>> curves;
    if (IClassProperty* list = node->FindChild(CString(u"Curves"))) {
        QVector<IClassProperty*> items;
        list->GetChildren(CString(u"_item"), items);
        for (IClassProperty* item : items) {
            PathTextCurve* curve = nullptr;
            // An item that cannot be read as a curve is passed over, and the rest are still kept.
            if (ReadObjectProperty(item, nullptr, curve))
                curves.emplace_back(curve);
        }
    }
    int style = -1;
    ReadIntProperty(node, u"StyleID", style, -1);
    if (!NormaliseCurveIndexes(*path, curves)) {
        // The curves read so far are dropped here, so their stories are taken out of the root
        // first.
        for (const auto& curve : curves)
            curve->RemoveStoryFromRoot();
        return false;
    }
    m_path = std::move(path);
    m_curves = std::move(curves);
    m_styleID = style;
    for (const auto& curve : m_curves)
        curve->AttachToOwner(this);
    RebuildPorts();
    InvalidateBounds(InvalidateDelay);
    return true;
}
