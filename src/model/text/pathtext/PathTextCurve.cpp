#include "model/text/pathtext/PathTextCurve.h"

#include "platform/kernel/CheckedNumbers.h"

#include <algorithm>
#include <cmath>

#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/text/ITextLoadContext.h"
#include "model/text/pathtext/PathTextBBox.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/TextStoryFactory.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/IDocument.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DCurveMetrics.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/V2DStraightLine.h"
#include "platform/geom/V2DVector.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_SERIAL(PathTextCurve, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr double kQuarterTurn = 1.5707963267948966;

double Clamp01(double value)
{
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

V2DDblPoint ToDbl(const CPoint& point)
{
    return V2DDblPoint{double(point.x), double(point.y)};
}

// A counted object read from the child of the key; null when there is none.
template <typename T> Kernel::CPtr<T> TakeCounted(IClassProperty* node, const char16_t* key)
{
    T* object = nullptr;
    ReadObjectProperty(node, key, object);
    return Kernel::CPtr<T>(object);
}

// The root of the document a property pass reads into.
Story::CRoot* LoadingRoot(IClassProperty* node)
{
    VCClassPropertySession* session = node ? node->GetSession() : nullptr;
    auto* context = dynamic_cast<ITextLoadContext*>(session ? session->GetDocument() : nullptr);
    return context ? context->GetLoadingStoryRoot() : nullptr;
}

} // namespace

PathTextCurve::PathTextCurve() = default;

PathTextCurve::PathTextCurve(PathTextObject* owner) : m_pOwner(owner)
{
    Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
    Story::CRoot* root = owner ? owner->GetStoryRootCache() : nullptr;
    if (!root)
        root = PathTextObject::StoryRootOf(owner);
    if (story && root) {
        root->Append(story);
        InitStory(story);
    }
}

PathTextCurve::PathTextCurve(const PathTextCurve& other)
    : VCObject(other), Kernel::CRefCount(other), Story::CFrame(other), m_pOwner(other.m_pOwner),
      m_metrics(other.m_metrics ? other.m_metrics->Clone() : nullptr), m_curveIndex(other.m_curveIndex),
      m_start(other.m_start), m_end(other.m_end), m_verticalAdjust(other.m_verticalAdjust),
      m_metricsSet(other.m_metricsSet), m_reverse(other.m_reverse), m_inkBoxValid(other.m_inkBoxValid),
      m_inkBox(other.m_inkBox)
{
    // The engine's story keeps no layouts: the copy's text gets a layout
    // and column of its own, set up as the original's were.
    if (other.m_story) {
        Kernel::CPtr<Story::CStory> story = other.m_story->Clone();
        if (Story::CRoot* root = other.m_story->GetRoot())
            root->Append(story);
        InitStory(story);
        if (m_layout && other.m_layout)
            m_layout->SetArtisticAlignType(other.m_layout->GetArtisticAlignType());
        UpdateFlowBox();
    }
}

PathTextCurve::~PathTextCurve()
{
    ReleaseText();
    m_pOwner = nullptr;
    m_curveIndex = -1;
}

void PathTextCurve::ReleaseText()
{
    if (m_layout) {
        if (Story::CColumn* column = GetColumn(); column && column->GetFrame() == this)
            column->SetFrame(nullptr);
        m_layout->SetStory(nullptr);
    }
    m_layout = nullptr;
    m_story = nullptr;
}

Story::CColumn* PathTextCurve::GetColumn() const
{
    return m_layout && m_layout->GetColumnCount() > 0 ? m_layout->GetColumn(0) : nullptr;
}

// ---------------------------------------------------------------- slots

bool PathTextCurve::HasText() const
{
    return m_story && !m_story->IsClientEmpty();
}

void PathTextCurve::UpdateFlowBox()
{
    Story::CColumn* column = GetColumn();
    if (!column)
        return;
    double width = GetEndDistance() - GetStartDistance();
    // An end before the start wraps once round the curve.
    if (m_metrics) {
        const double step = std::max(GetLength(), kEpsilon);
        while (width < kEpsilon)
            width += step;
    }
    const CRect& box = column->GetFlowBox();
    // A stored curve can be far longer than any int measure.
    column->SetFlowBox(CRect(0, box.top, Kernel::ClampToInt(std::floor(width + 0.5)), box.bottom));
}

void PathTextCurve::SetCurve(const V2DCurve* curve)
{
    if (!curve || !m_pOwner || m_metricsSet)
        return;
    m_metrics = std::make_unique<V2DCurveMetrics>(*curve, false);
    m_metricsSet = true;
}

void PathTextCurve::Refresh()
{
    const V2DPolyCurve* path = m_pOwner ? m_pOwner->GetPath() : nullptr;
    if (!path || m_curveIndex < 0 || m_curveIndex >= path->GetCount())
        return;
    ResetMetrics();
    m_inkBoxValid = false;
    SetCurve(&path->GetCurve(m_curveIndex));
    UpdateFlowBox();
}

void PathTextCurve::RemoveStoryFromRoot()
{
    if (m_story)
        m_story->RemoveFromRoot();
}

void PathTextCurve::Detach()
{
    if (!m_layout)
        return;
    if (m_story)
        m_story->RemoveFromRoot();
    m_layout->SetStory(nullptr);
    if (Story::CColumn* column = GetColumn())
        m_layout->Remove(column);
}

void PathTextCurve::InitStory(const Kernel::CPtr<Story::CStory>& story)
{
    Kernel::CPtr<PathTextLayout> layout(new PathTextLayout(m_pOwner));
    Kernel::CPtr<Story::CColumn> column = GetTextStoryFactory()->NewColumn();
    m_story = story;
    if (!m_pOwner || !column || !story)
        return;
    layout->SetIsArtistic(true);
    layout->SetArtisticAlignOveridesPara(true);
    // The flow box is the stretch between start and end, kept through
    // composing.
    layout->SetColumnWrapping(0);
    layout->AttachToStory(story.get());
    column->SetFrame(this);
    column->SetArtisticOriginNoUncompose(CPoint(0, 0));
    layout->Insert(0, column.get());
    m_layout = std::move(layout);
}

// ---------------------------------------------------------------- measures

double PathTextCurve::GetStart() const
{
    return Clamp01(m_start);
}

double PathTextCurve::GetEnd() const
{
    return Clamp01(m_end);
}

double PathTextCurve::GetVerticalAdjust() const
{
    return Clamp01(m_verticalAdjust);
}

double PathTextCurve::GetLength() const
{
    return m_metrics ? m_metrics->GetLength() : 0.0;
}

bool PathTextCurve::IsClosed() const
{
    return m_metrics && m_metrics->IsClosed();
}

void PathTextCurve::SetEnd(double fraction)
{
    m_end = Clamp01(fraction);
    UpdateFlowBox();
}

void PathTextCurve::SetStart(double fraction)
{
    m_start = Clamp01(fraction);
    // Text on a closed curve runs once round it, back to its start.
    if (IsClosed())
        SetEnd(fraction);
    else
        UpdateFlowBox();
}

void PathTextCurve::SetStartDistance(double distance)
{
    if (GetLength() > kEpsilon)
        SetStart(distance / GetLength());
}

void PathTextCurve::SetEndDistance(double distance)
{
    if (GetLength() > kEpsilon)
        SetEnd(distance / GetLength());
}

bool PathTextCurve::GetDistanceAtPoint(double* distance, const CPoint& point) const
{
    if (!m_metrics || !distance)
        return false;
    return m_metrics->GetDistanceAtPoint(distance, point, nullptr, -1, -1);
}

int PathTextCurve::GetCapHeight() const
{
    Story::CColumn* column = GetColumn();
    const auto composed = column ? column->GetComposed() : nullptr;
    if (!composed || composed->lines.empty())
        return 0;
    const Story::CLinePart& line = composed->lines.front();
    return line.GetAscent() - line.GetInternalLeading();
}

bool PathTextCurve::PlaceOnCurve(CPoint* point, double* angle, double distance, double halfWidth,
                                 double height) const
{
    const double length = GetLength();
    // A curve of no length has nowhere to put anything, and wrapping on it
    // would never end.
    if (!m_metrics || length <= kEpsilon || (!point && !angle))
        return false;
    const double lift = GetVerticalAdjust();
    const bool shift = point && std::fabs(halfWidth) >= kEpsilon;
    const bool lifts = point && std::fabs(lift) >= kEpsilon && std::fabs(height) >= kEpsilon;
    double tangent = 0;
    double p = distance + halfWidth;
    // Past the end wraps to the beginning; before the start is the
    // measure's to decide.
    if (p > length)
        p = std::fmod(p, length);
    V2DDblPoint at;
    if (!m_metrics->GetDataAtDistance(&at, &tangent, p, true))
        return false;
    if (lifts) {
        const V2DVector up = V2DVector::FromAngleAndLength(tangent - kQuarterTurn, lift * height);
        at = V2DDblPoint{at.x + up.GetX(), at.y + up.GetY()};
    }
    if (shift) {
        const V2DVector back = V2DVector::FromAngleAndLength(tangent, -halfWidth);
        at = V2DDblPoint{at.x + back.GetX(), at.y + back.GetY()};
    }
    if (point)
        *point = V2DVector::ToCPoint(at);
    if (angle)
        *angle = tangent;
    return true;
}

bool PathTextCurve::GetPlacement(CPoint* point, double* angle, double distance, double offset, double width,
                                 double height) const
{
    if (!PlaceOnCurve(point, angle, distance, width * 0.5, height))
        return false;
    if (!point || std::fabs(offset) < kEpsilon || m_metrics->IsClosed())
        return true;
    CPoint start, end;
    if (!PlaceOnCurve(&start, nullptr, 0, 0, 0) || !PlaceOnCurve(&end, nullptr, GetLength(), 0, 0))
        return false;
    V2DVector direction = start == end ? V2DVector(1, 0) : V2DVector(ToDbl(start), ToDbl(end));
    V2DVector across = direction.ACPerpendicular();
    across.Normalise();
    *point = across.Project(*point, offset);
    return true;
}

V2DLtGeneral PathTextCurve::GetGlyphTransform(const Story::CLayPos& pos) const
{
    const CPoint at = pos.GetPos();
    const Story::CLinePart* line = pos.GetLine();
    const int glyph = pos.GetGlyph();
    const bool atEnd = !line || glyph < line->GetFirst() || glyph >= line->GetEnd() ||
                       (line->EndsParagraph() && glyph == line->GetEnd() - 1 && m_story &&
                        pos.GetLogPos() == m_story->ToLogPos(int(m_story->size()) - 1));
    const double width = atEnd ? 0.0 : double(line->GetGlyphAdvance(glyph));
    CPoint placed;
    double angle = 0;
    if (!GetPlacement(&placed, &angle, GetStartDistance() + at.x, at.y, width, GetCapHeight()))
        return V2DLtGeneral();
    V2DLtGeneral transform(V2DLtTranslate(-at.x, -at.y));
    transform += V2DLtRotate(angle);
    transform += V2DLtTranslate(placed.x, placed.y);
    return transform;
}

void PathTextCurve::SetVerticalAdjustFromPoint(const CPoint& point)
{
    const int height = GetCapHeight();
    CPoint base;
    double angle = 0;
    if (!GetPlacement(&base, &angle, GetStartDistance(), 0, 0, 0))
        return;
    const V2DVector up = V2DVector::FromAngleAndLength(angle - kQuarterTurn, height);
    const V2DDblPoint from = ToDbl(base);
    const V2DStraightLine line(from, V2DDblPoint{from.x + up.GetX(), from.y + up.GetY()});
    m_verticalAdjust = line.GetParametricValue(line.ClosestPointOnLine(ToDbl(point)));
}

bool PathTextCurve::GetDecorationBand(double d0, double d1, double offset, double height,
                                      V2DPolyPolygon& out) const
{
    const double length = GetLength();
    if (!m_metrics || length <= kEpsilon)
        return false;
    auto wrap = [length](double d) { return d > length ? std::fmod(d, length) : d; };
    d0 = wrap(d0 + GetStartDistance());
    d1 = wrap(d1 + GetStartDistance());
    const bool crosses = d1 < d0;
    auto place = [&](double d, CPoint& point) { return GetPlacement(&point, nullptr, d, offset, 0, height); };
    auto addSamples = [&](V2DArrayPoint& line, int from, int to) {
        for (int i = from; i < to; ++i) {
            CPoint point;
            if (place(m_metrics->GetSample(i).distance, point))
                line.Add(point);
        }
    };
    auto finish = [&](const V2DArrayPoint& line) {
        if (line.GetSize() > 1)
            out += line;
    };
    V2DArrayPoint line;
    CPoint point;
    if (!place(d0, point))
        return false;
    line.Add(point);
    const int count = m_metrics->GetSampleCount();
    if (crosses) {
        // Samples from d0 to the end, then from the start to d1; a range
        // with no sample between its ends goes the same way.
        addSamples(line, m_metrics->FindSampleAtOrAfter(d0), count);
        if (place(length, point))
            line.Add(point);
        finish(line);
        line = V2DArrayPoint();
        if (place(0, point))
            line.Add(point);
        addSamples(line, 0, m_metrics->FindSampleAfter(d1));
    } else {
        addSamples(line, m_metrics->FindSampleAtOrAfter(d0), m_metrics->FindSampleAfter(d1));
    }
    if (!place(d1, point))
        return false;
    line.Add(point);
    finish(line);
    return true;
}

CRect PathTextCurve::GetCurveBBox() const
{
    const V2DCurve* curve = ChooseCurve();
    return curve ? curve->GetBBox() : CRect();
}

CRect PathTextCurve::GetInkBox()
{
    Story::CColumn* column = GetColumn();
    if (!column || !HasText())
        return CRect();
    if (m_inkBoxValid || !m_pOwner)
        return m_inkBox;
    PathTextBBox measure(m_pOwner);
    measure.RenderCurve(*this);
    SetInkBox(measure.GetBox());
    return m_inkBox;
}

void PathTextCurve::SetInkBox(const CRect& box)
{
    m_inkBox = box;
    m_inkBox.NormalizeRect();
    m_inkBoxValid = true;
}

void PathTextCurve::UncomposeText()
{
    if (m_layout)
        m_layout->Uncompose(true);
}

void PathTextCurve::ComposeText(bool all)
{
    if (m_layout)
        m_layout->Compose(all);
}

PathTextLayout* PathTextCurve::ApplyGlyphDeltaToAll(const Story::CGlyphAttsDelta& delta)
{
    if (!m_layout)
        return nullptr;
    Story::CStory* story = m_layout->GetStory();
    if (!story)
        return m_layout.get();
    // Through the engine's command, so that a character style is resolved
    // through the style sheet as in any other text.
    Story::CSelection selection(story->begin(), story->begin());
    selection.SelectAll();
    Story::CCmdApplyGlyphDelta command(&delta);
    command.Do(&selection);
    // The whole story stops short of its last paragraph end, which would
    // otherwise keep the old size: the last line would keep its old height
    // and text typed into an emptied run would come back in the old size.
    // An empty story had its end changed by the command already.
    if (story->size() > 1) {
        Story::CParagraph& last = *story->GetParagraph(story->GetParagraphCount() - 1);
        command.MergeAtts(last, last.size() - 1, last.size());
    }
    return m_layout.get();
}

Story::CFrame* PathTextCurve::GetParentFrame() const
{
    return m_pOwner;
}

// ---------------------------------------------------------------- persistence

const V2DCurve* PathTextCurve::ChooseCurve() const
{
    const V2DPolyCurve* path = m_pOwner ? m_pOwner->GetPath() : nullptr;
    if (!path || path->GetCount() == 0)
        return nullptr;
    return &path->GetCurve(std::clamp(m_curveIndex, 0, path->GetCount() - 1));
}

void PathTextCurve::Remeasure()
{
    if (m_layout)
        m_layout->SetOwner(m_pOwner);
    ResetMetrics();
    SetCurve(ChooseCurve());
    UpdateFlowBox();
}

void PathTextCurve::AttachToOwner(PathTextObject* owner)
{
    m_pOwner = owner;
    Remeasure();
}

void PathTextCurve::TakeText(Kernel::CPtr<Story::CStory> story, Kernel::CPtr<PathTextLayout> layout,
                             Story::CColumn* column)
{
    m_story = std::move(story);
    m_layout = std::move(layout);
    // Path text sizes come from its styles too.
    if (m_story)
        m_story->SetDoesStyleExcludeSize(false);
    if (m_layout) {
        if (m_story && m_layout->GetStory() != m_story.get())
            m_layout->AttachToStory(m_story.get());
        if (column)
            m_layout->ClientAppend(column);
        // A column's stored forms do not say it is artistic: it becomes the
        // curve's artistic column again, as a new curve's is, and the text
        // is laid out on it anew.
        if (Story::CColumn* own = GetColumn()) {
            own->SetFrame(this);
            own->SetArtisticOriginNoUncompose(CPoint(0, 0));
        }
        m_layout->Uncompose();
    }
    Remeasure();
}

const AttributeTable<PathTextCurve>& PathTextCurve::GetAttributeTable()
{
    using namespace Attr;
    using Self = PathTextCurve;
    constexpr unsigned kArchiveOnly = Archive;
    // In the order of the property form; the archive holds the end before
    // the start and the ink box amid the flags.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(PathTextCurve), nullptr, ArchiveByPlace{},
        Field(&Self::m_start, u"Start", FiniteReal{}, 0.0, Stored).ArchivedAt(1),
        Field(&Self::m_end, u"End", FiniteReal{}, 1.0, Stored).ArchivedAt(0),
        Field(&Self::m_verticalAdjust, u"VerticalAdjust", FiniteReal{}, 0.0, Stored).ArchivedAt(2),
        Field(&Self::m_reverse, u"Reverse", Bool{}, false, Stored).ArchivedAt(4),
        // A new curve's index is -1; the property form's default is 0.
        Field(&Self::m_curveIndex, u"CurveIndex", Int{}, 0, Stored).ArchivedAt(7),
        Field(&Self::m_inkBox, u"InkBox", Rect{}, CRect(), kArchiveOnly).ArchivedAt(3),
        // Read and dropped: the curve is measured again after reading.
        Step<Self>(u"MetricsSet", 0,
                   [](CArchive& ar, Self& curve, int) {
                       bool set = curve.m_metricsSet;
                       VCFF::SerializeAsBool(ar, set);
                   })
            .ArchivedAt(5),
        Field(&Self::m_inkBoxValid, u"InkBoxValid", Bool{}, false, kArchiveOnly).ArchivedAt(6));
    return table;
}

void PathTextCurve::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    const AttributeTable<PathTextCurve>& table = GetAttributeTable();
    if (ar.IsStoring()) {
        ar.WriteObject(m_pOwner);
        Attributes::Serialize(table, ar, *this, schema);
        ar.WriteObject(m_story.get());
        // The stored layout points back to the object stored with it.
        PathTextObject* layoutOwner = m_layout ? m_layout->GetOwner() : nullptr;
        if (m_layout)
            m_layout->SetOwner(m_pOwner);
        try {
            ar.WriteObject(m_layout.get());
        } catch (...) {
            if (m_layout)
                m_layout->SetOwner(layoutOwner);
            throw;
        }
        if (m_layout)
            m_layout->SetOwner(layoutOwner);
        return;
    }
    // The owner is the object whose reading reached this curve: only a
    // reference back to it, never a new object.
    auto* owner = static_cast<PathTextObject*>(ar.ReadBackReference(RUNTIME_CLASS(PathTextObject), true));
    // A read that fails leaves the curve's values as they were.
    const Attributes::Snapshot kept = Attributes::Record(table, *this, Attr::Archive);
    Kernel::CPtr<Story::CStory> story;
    Kernel::CPtr<PathTextLayout> layout;
    try {
        Attributes::Serialize(table, ar, *this, schema);
        story = Kernel::CPtr<Story::CStory>(static_cast<Story::CStory*>(ar.ReadObject(RUNTIME_CLASS(Story::CStory))));
        layout = Kernel::CPtr<PathTextLayout>(
            static_cast<PathTextLayout*>(ar.ReadObject(RUNTIME_CLASS(PathTextLayout))));
        if (layout && layout->GetOwner() && layout->GetOwner() != owner)
            throw CArchiveException(CArchiveException::badIndex);
    } catch (...) {
        Attributes::Restore(table, *this, kept, Attr::Archive);
        throw;
    }
    ReleaseText();
    m_pOwner = owner;
    TakeText(std::move(story), std::move(layout), nullptr);
}

bool PathTextCurve::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // The owner is the object whose properties hold this curve: writing it
    // here again would never end. Its reader attaches the curves it reads.
    WriteObjectProperty(node, u"Story", m_story.get());
    WriteObjectProperty(node, u"Layout", m_layout.get());
    WriteObjectProperty(node, u"Column", GetColumn());
    return true;
}

bool PathTextCurve::SetProperties(IClassProperty* node)
{
    Kernel::CPtr<Story::CStory> story = TakeCounted<Story::CStory>(node, u"Story");
    Kernel::CPtr<PathTextLayout> layout = TakeCounted<PathTextLayout>(node, u"Layout");
    Kernel::CPtr<Story::CColumn> column = TakeCounted<Story::CColumn>(node, u"Column");
    ReleaseText();
    // A key left out reads as its default.
    const AttributeTable<PathTextCurve>& table = GetAttributeTable();
    Attributes::Reset(table, *this);
    PropertyExchange ex(node, PropertyExchange::Load);
    Attributes::Exchange(table, ex, *this);
    m_inkBoxValid = false;
    if (!story && layout)
        story = Kernel::CPtr<Story::CStory>(layout->GetStory());
    if (story && !story->GetRoot())
        if (Story::CRoot* root = LoadingRoot(node))
            root->Append(story);
    if (!story && layout) {
        layout->EnsureStory(node);
        story = Kernel::CPtr<Story::CStory>(layout->GetStory());
    }
    // A layout read with columns of its own shows only this curve's.
    if (layout && layout->GetColumnCount() > 0)
        layout->Remove(0, layout->GetColumnCount());
    TakeText(std::move(story), std::move(layout), column.get());
    return true;
}
