/*
 * Draws composed text onto a render context stack, walking a frame or layout by column, line and
 * run. Characters and shaped glyph ids are gathered into a pending run that starts at the pen, and
 * Flush draws it and moves the pen past it. The attribute setters flush before they change the
 * font, a fill or a style, so a pending run has one look throughout. Column and line state, such
 * as the snapshot, the pen, the clip box and the underline cache, is set up by VisitColumn and
 * RenderLine and read by the glyph visitors. Paragraph rules and spelling marks follow a line's
 * text.
 */
#include "model/text/TextRenderer.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "model/ColourScheme.h"
#include "model/IDornelDoc.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/IStoryRootDocument.h"
#include "model/text/attributes/LineAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fonts/CGDIFont.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/render/CTransformSession.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/fonts/V2DOutlineTextScaled.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CColorAtt.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/glyphs/CGlyphEop.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/glyphs/CGlyphTab.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CNotePlacer.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/FontTypes.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

using namespace Story;
using VorelGDI::CFill;
using VorelGDI::CFillSolid;

namespace {

// Invisible unless a line breaks at it: AddGlyph drops one without width, and VisitChar turns one
// that ends a hyphenated line into a real hyphen.
constexpr char32_t kSoftHyphen = 0xAD;
constexpr DWORD kBlack = VorelGDI::MakeColourWord(0, 0, 0);
// Upper bound of a zigzag step in text units, and the step taken at a device scale of 0, where two
// pixels have no size in units.
constexpr int kMaxSpellingStep = 2000;

// Null attributes answer false, so callers need not test for a run that has none.
bool Bool(const CGlyphAtts* atts, int which)
{
    return atts && atts->Get(GlyphBool::Type(which));
}

// Marked text: special characters and generated text not meant to stay.
bool IsMarkedText(const CGlyphAtts* atts)
{
    // Flag 11 marks the text unless one of 12 to 14 is set with it, while SpecialCharacter marks
    // it whatever the others say.
    return Bool(atts, GlyphBool::SpecialCharacter) ||
           (Bool(atts, 11) && !Bool(atts, 12) && !Bool(atts, 13) && !Bool(atts, 14));
}

// The slant is held in tenths of a degree, as 1800 units make pi: a slant of 120 is 12 degrees and
// gives a tangent of about 0.21. Without attributes the slant is 0 and the tangent exactly 0,
// which callers test for to leave out the shear.
double SlantTangent(const CGlyphAtts* atts)
{
    const int slant = atts ? atts->Get(GlyphInt::Slant) : 0;
    return std::tan(slant * std::numbers::pi / 1800.0);
}

// Shears along x about the baseline y: what stands above it leans right.
V2DLtGeneral Shear(double tangent, int baseline)
{
    // With a tangent of 0.2 and the baseline at 1000, a point at y 900 moves right by 0.2 * 100 =
    // 20, and a point on the baseline stays where it is.
    return V2DLtGeneral(1, -tangent, 0, 1, tangent * baseline, 0);
}

// What a character shows as when special characters are shown.
char32_t GetDisplayChar(char32_t c, bool show)
{
    if (!show)
        return c;
    switch (c) {
    case U' ':
        return U'\u00B7';
    case U'\u00A0':
        return U'\u00B0';
    default:
        return c;
    }
}

// A link attribute of type None counts as no link, so callers need only test the pointer.
const CHyperLinkAtt* HyperLinkOf(const CGlyphAtts* atts)
{
    const auto* link = atts ? dynamic_cast<const CHyperLinkAtt*>(atts->Get(GlyphAtt::HyperLink)) : nullptr;
    return link && link->GetType() != GlyphHyperLink::None ? link : nullptr;
}

// A ColourAtt gives its tinted colour. One without a colour is still tried as a CColorAtt, and a
// null attribute fails both casts and ends as no value.
std::optional<DWORD> ColourOf(const CAtt* att)
{
    if (const auto* colour = dynamic_cast<const ColourAtt*>(att); colour && colour->GetColour())
        return colour->GetColour()->GetTintedRGB();
    if (const auto* plain = dynamic_cast<const CColorAtt*>(att))
        return plain->GetRGB();
    return std::nullopt;
}

// Callers add in 64 bits and bring the sum back here, so an extreme coordinate stops at the limit
// instead of overflowing an int, which is undefined: 2147483647 + 10 stays 2147483647.
int ClampInt(long long v)
{
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

} // namespace

// Held while a renderer off the application's thread draws: the lines it
// reads point into paragraphs that only change under the document's lock.
class TextRenderer::RenderingLock
{
public:
    RenderingLock(TextRenderer& renderer, const CLayout* layout) : m_renderer(renderer)
    {
        // The depth goes up even when no lock is taken, because the destructor lowers it in every
        // case. Guards nest: RenderFrame, RenderColumn and VisitColumn each make one, and the
        // inner two find depths 1 and 2 and leave the locking to the outermost.
        if (m_renderer.m_nLockDepth++ > 0 || IsApplicationThread())
            return;
        // Any link from the layout to its root document may be missing; then m_pDoc stays null and
        // the text is drawn without a lock.
        CStory* story = layout ? layout->GetStory() : nullptr;
        const auto* root = story ? dynamic_cast<const IStoryRootDocument*>(story->GetRoot()) : nullptr;
        m_pDoc = root ? root->GetRootDocument() : nullptr;
        if (m_pDoc)
            m_pDoc->LockRendering();
    }
    ~RenderingLock()
    {
        // m_pDoc is set just in the guard that took the lock, so the unlock pairs with that one
        // lock. Inner guards end first, which keeps the document locked until the outermost is
        // gone.
        --m_renderer.m_nLockDepth;
        if (m_pDoc)
            m_pDoc->UnlockRendering();
    }
    // A copy would lower the depth and unlock the document a second time.
    RenderingLock(const RenderingLock&) = delete;
    RenderingLock& operator=(const RenderingLock&) = delete;

    static bool IsApplicationThread()
    {
        const QCoreApplication* app = QCoreApplication::instance();
        // Without an application object there is no thread to tell apart, so the caller counts as
        // being on the application's thread and takes no lock.
        return !app || QThread::currentThread() == app->thread();
    }

private:
    TextRenderer& m_renderer;
    IDornelDoc* m_pDoc = nullptr;
};

// The starting values are those the setters fall back to for a run without attributes: black text,
// no transparency and no outline. They are set from the start because the setters compare against
// them by value before the first run is drawn.
TextRenderer::TextRenderer(VorelGDI::CRenderContextStack* stack, const Kernel::CPtr<ColourScheme>& colourScheme)
    : stack(stack), colourScheme(colourScheme), textFill(new CFillSolid(kBlack)),
      transparency(new VorelGDI::CTransparencyNone), lineStyle(new VorelGDI::CLineStyleNone),
      lineFill(new VorelGDI::CFillNone), highlightFill(new CFillSolid(kBlack))
{
    // The ranges are cleared for each line but the vector keeps its room, so drawing many lines
    // seldom allocates.
    spellingRanges.reserve(40);
}

TextRenderer::~TextRenderer() = default;

// Hands back the old setting, so a caller can change it for one drawing and restore it afterwards.
bool TextRenderer::SetAllowGradientText(bool allow)
{
    return std::exchange(allowGradientText, allow);
}

// Hands back the old setting too. Switching the marks off in the middle of a line drops the ranges
// already gathered for it, since DrawSpellingMarks then clears them undrawn.
bool TextRenderer::SetSpellingMarks(bool on)
{
    return std::exchange(spellingMarks, on);
}

// Without a stack each flag reads as off, so a walk without a context shows no special characters
// or marks.
bool TextRenderer::GetRCFlag(DWORD flag) const
{
    return stack && stack->GetRCFlag(flag);
}

// ---- entry points and the layout visit

void TextRenderer::RenderFrame(Frame& frame)
{
    const auto& columns = frame.GetTextColumns();
    const RenderingLock lock(*this, columns.empty() ? nullptr : columns.front()->GetLayout());
    // GetOversetClip and DrawSpellingMarks take the frame's box through this pointer. It is reset
    // at the end so that columns drawn later without a frame are not cut at this one's edges.
    currentFrame = &frame;
    for (const auto& column : frame.GetTextColumns())
        RenderColumn(*column);
    for (const auto& column : frame.GetNoteColumns())
        RenderColumn(*column);
    currentFrame = nullptr;
}

void TextRenderer::RenderColumn(CColumn& column)
{
    if (column.IsHidden() || column.IsEmpty())
        return;
    const RenderingLock lock(*this, column.GetLayout());
    if (column.GetLayout() && column.GetLayout()->GetStory() &&
        !column.GetLayout()->GetStory()->IsSpellCheckEnabled())
        spellingMarks = false;
    if (!IsVisible(column.GetBBox()))
        return;
    VisitColumn(column);
    // Comes after the lines and takes a snapshot of its own, still under the guard made above.
    DrawNoteSeparator(column);
}

void TextRenderer::VisitLayout(CLayout& layout)
{
    const RenderingLock lock(*this, &layout);
    // The loop over the notes runs up to and including GetColumnCount(), because that index stands
    // for the overflow column: with 2 columns, 0 and 1 are the columns and 2 is the overflow.
    CVisitorLayout::VisitLayout(layout);
    // The footnotes, which a frame draws through its note columns.
    for (int c = 0; c <= layout.GetColumnCount(); ++c)
        if (const CNotePlacer* placer = layout.GetColumnOrOverflow(c)->GetNotePlacer())
            for (int n = 0; n < placer->GetNoteCount(); ++n)
                RenderColumn(*placer->GetNoteColumn(n));
}

void TextRenderer::VisitColumn(CColumn& column)
{
    // One snapshot for the whole column, whatever the UI thread publishes
    // meanwhile; taken under the lock, and none while an edit has left the
    // lines pointing into text that may be gone.
    const RenderingLock lock(*this, column.GetLayout());
    const auto snapshot = column.GetCurrentComposed();
    if (!snapshot)
        return;
    CColumn* const previousColumn = std::exchange(currentColumn, &column);
    // Held in a member because VisitPlaceHolder finds a line's index by its address in this
    // snapshot and DrawParagraphRule measures a paragraph over its lines. The previous column and
    // snapshot come back at the end, so a nested visit leaves the outer one as it was.
    auto previous = std::exchange(composed, snapshot);
    for (const CLinePart& line : snapshot->lines)
        CVisitorLayout::VisitLine(line);
    composed = std::move(previous);
    currentColumn = previousColumn;
}

void TextRenderer::VisitLine(const CLinePart& line, int first, int end)
{
    RenderLine(line, first, end);
}

// Without a stack everything counts as visible, so the walk leaves nothing out.
bool TextRenderer::IsVisible(const CRect& rect)
{
    return !stack || stack->RectVisible(rect);
}

void TextRenderer::RenderLine(const CLinePart& line, int first, int end)
{
    // The paragraph is tested here once; the run and glyph visitors called below dereference it
    // without asking again.
    if (!IsVisible(line.GetLineRect()) || !line.GetParagraph())
        return;
    pen = CPoint(line.GetX(), line.GetBaseline());
    currentLine = &line;
    lineRect = line.GetLineRect();
    contentRect = line.GetContentRect();
    // 0 means not worked out yet; LineNeedsDrawnUnderline stores 1 for no and 2 for yes. It must
    // be reset before the new line's first SetFont, whose choice of underline depends on it.
    underlineCache = 0;
    overflowClip.clear();
    // Remembered in a member so that the pop at the end of the line is made under the same
    // condition as the push.
    overflowClipPushed = GetOversetClip(overflowClip);
    if (overflowClipPushed && stack)
        stack->PushClipArea(overflowClip.data(), int(overflowClip.size()));

    RenderGenerated(line);
    // The qualified name calls the base class's walk; an unqualified call would come back through
    // VisitLine to this method without end.
    CVisitorLayout::VisitLine(line, first, end);

    // A line broken inside a word shows the hyphen composition made room
    // for; a soft hyphen there stands in for it (see VisitChar).
    const CParagraph& paragraph = *line.GetParagraph();
    // The hyphen is added just when the part drawn reaches the line's real end, and the line must
    // hold a glyph because its last one is looked up next.
    if (line.IsHyphenated() && end >= line.GetEnd() && line.GetEnd() > line.GetFirst()) {
        const CGlyph* last = paragraph[line.GetEnd() - 1].GetGlyph();
        if (!(last && last->IsChar() && last->Get() == kSoftHyphen))
            AddGlyph(U'-', CharWidth(U'-'));
    }
    Flush();
    // Null attributes count as not misspelt, so a range still open is closed at the pen, which now
    // stands at the end of the line's text.
    TrackSpellingRange(nullptr);
    DrawSpellingMarks();
    if (drawText)
        DrawParagraphRules(line);
    if (overflowClipPushed && stack)
        stack->PopClipArea();
    overflowClipPushed = false;
    // The pointer leads into lines owned by a snapshot, which may be gone once the column has been
    // visited.
    currentLine = nullptr;
}

void TextRenderer::RenderGenerated(const CLinePart& line)
{
    if (line.GetGenerated().empty())
        return;
    // A list marker stands in the indent, left of the line's box, which
    // clips the text drawn: widen the clip over the marker while it is drawn.
    const CRect clip = lineRect;
    // A line box that starts at 1000 with a marker at 600 clips from 600 while the marker is drawn
    // and from 1000 again for the text.
    for (int x : line.GetGeneratedX())
        lineRect.left = std::min<LONG>(lineRect.left, x);
    RenderGeneratedGlyphs(line);
    // The marker has to be out before the box narrows again, because DrawTextRun reads lineRect at
    // the moment it draws.
    Flush();
    lineRect = clip;
}

void TextRenderer::RenderGeneratedGlyphs(const CLinePart& line)
{
    const auto& generated = line.GetGenerated();
    const auto isChar = [&](size_t k) { return generated[k].GetGlyph() && generated[k].GetGlyph()->IsChar(); };
    // Unshaped generated text goes one character after another in logical order, each at the place
    // composition gave it.
    if (!line.HasShapedGenerated()) {
        for (size_t k = 0; k < generated.size(); ++k) {
            if (!isChar(k))
                continue;
            SetAttributes(generated[k].GetAtts());
            const int x = line.GetGeneratedX()[k];
            // The pen plus the pending width is where the next glyph would land. If composition
            // put it elsewhere, the run so far is drawn and the pen jumps there.
            if (pen.x + pendingWidth != x) {
                Flush();
                pen.x = x;
            }
            // The composed advance where the next generated glyph shows it.
            const int next = k + 1 < generated.size() ? line.GetGeneratedX()[k + 1] : x;
            // A glyph at 100 whose successor stands at 160 gets an advance of 60. The last one, or
            // one whose successor does not stand to its right, takes the font's own width.
            AddGlyph(generated[k].GetGlyph()->Get(), next > x ? next - x : CharWidth(generated[k].GetGlyph()->Get()));
        }
        return;
    }
    // Shaped as the text is: left to right as it shows, clusters by their
    // glyph ids where the current font has them.
    const std::vector<int>& xs = line.GetGeneratedX();
    const std::vector<int>& advances = line.GetGeneratedAdvances();
    std::vector<std::pair<int, size_t>> order;
    for (size_t k = 0; k < generated.size(); ++k)
        if (isChar(k))
            order.emplace_back(xs[k], k);
    // Sorted by place alone; the stable sort keeps glyphs that share a place in their logical
    // order.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const CLinePart::Cluster* drawn = nullptr;
    for (const auto& [at, k] : order) {
        const CLinePart::Cluster* cluster = line.GetGeneratedCluster(k);
        // A cluster drawn by its glyph ids went out whole at the first member met, so its other
        // members are passed over.
        if (cluster && cluster == drawn)
            continue;
        // Has to come before the test below, which compares the cluster with the font now set and
        // its members with currentAtts.
        SetAttributes(generated[k].GetAtts());
        // Glyph ids mean something in their own face only, so the face must be known and be the
        // current one. One member that is no character or has other attributes sends the cluster
        // by its characters instead.
        bool byId = cluster && cluster->face != 0 && cluster->face == GetGDIFont().GetFace().GetSerial();
        for (int m = cluster ? cluster->first : 0; byId && m < cluster->end; ++m)
            byId = isChar(size_t(m)) && generated[size_t(m)].GetAtts() == currentAtts;
        int x = at;
        long long width = advances[k];
        if (byId) {
            width = 0;
            for (int m = cluster->first; m < cluster->end; ++m) {
                // The cluster starts at its leftmost member and is as wide as all together:
                // members at 300 and 340 with advances 40 and 60 give x 300 and width 100.
                x = std::min(x, xs[size_t(m)]);
                width += advances[size_t(m)];
            }
        }
        if (pen.x + pendingWidth != x) {
            Flush();
            pen.x = x;
        }
        if (byId) {
            AddClusterGlyphs(line.GetClusterGlyphs(*cluster), ClampInt(width));
            drawn = cluster;
        } else {
            AddGlyph(generated[k].GetGlyph()->Get(), advances[k]);
        }
    }
}

// Answers whether the line needs a clip and appends its four corners to polygon, which the caller
// must pass empty.
bool TextRenderer::GetOversetClip(std::vector<POINT>& polygon)
{
    // The composition's flag, safe to read from any thread.
    const CLayout* layout = currentColumn ? currentColumn->GetLayout() : nullptr;
    if (!layout || !currentFrame || currentColumn->IsArtistic() || layout->IsArtistic() || !layout->IsOverset())
        return false;
    // The glyphs too: a word wider than its stretch sticks out of the band.
    CRect extent = lineRect;
    extent |= contentRect;
    const CRect box = currentFrame->GetBBox(true);
    // Just the right and bottom edges count, since the clip leaves text that sticks out at the
    // left or top whole.
    if (box.right >= extent.right && box.bottom >= extent.bottom)
        return false;
    // The clip reaches out to the text at the left and top and stops at the frame's box at the
    // right and bottom: in a box from 1000 to 5000, text from 900 to 5400 shows from 900 to 5000.
    const CRect clip(std::min(box.left, extent.left), std::min(box.top, extent.top), box.right, box.bottom);
    polygon.push_back({clip.left, clip.top});
    polygon.push_back({clip.right, clip.top});
    polygon.push_back({clip.right, clip.bottom});
    polygon.push_back({clip.left, clip.bottom});
    return true;
}

void TextRenderer::VisitRun(const CLinePart& line, int first, int end)
{
    const CParagraph& paragraph = *line.GetParagraph();
    if (first >= end)
        return;
    const int x = line.GetGlyphX(first);
    // Runs that meet at the pen can share one pending run; SetAttributes splits it if their looks
    // differ.
    if (pen.x + pendingWidth != x || pen.y != line.GetBaseline()) {
        Flush();
        pen = CPoint(x, line.GetBaseline());
    }
    // The run takes the look of its first glyph. VisitChar deals with a character whose attributes
    // are not the same object.
    SetAttributes(DrawnAtts(line, paragraph[first]));
    bool visual = false;
    for (int i = first; i < end && !visual; ++i)
        visual = line.IsRightToLeft(i) || line.GetCluster(i);
    if (!visual) {
        for (int i = first; i < end; ++i) {
            // Set before the visit, because the visitors find the glyph's advance, tab leader and
            // layout position through this index.
            currentGlyph = i;
            paragraph[i].Accept(*this);
        }
        return;
    }
    // Text set right to left or shaped into clusters goes left to right as
    // it shows, so that a run is drawn in one call; each glyph where
    // composition put it.
    std::vector<std::pair<std::pair<int, int>, int>> order;
    // Glyphs are ordered by place and, where they share one, by logical order, reversed for
    // right-to-left text: glyphs 4 and 5 at the same x get the keys -4 and -5, so 5 goes first.
    for (int i = first; i < end; ++i)
        order.push_back({{line.GetGlyphX(i), line.IsRightToLeft(i) ? -i : i}, i});
    std::sort(order.begin(), order.end());
    const CLinePart::Cluster* drawn = nullptr;
    for (const auto& [key, i] : order) {
        const CLinePart::Cluster* cluster = line.GetCluster(i);
        if (cluster && cluster == drawn)
            continue;
        // The rest go by their characters, each where it was placed.
        if (cluster && (cluster->first < first || cluster->end > end || !DrawsById(line, *cluster)))
            cluster = nullptr;
        // A cluster that reaches out of this run or cannot go by glyph ids has been set to null by
        // now, and its members are placed one by one.
        const int x = cluster ? line.GetClusterLeft(*cluster) : line.GetGlyphX(i);
        if (pen.x + pendingWidth != x) {
            Flush();
            pen.x = x;
        }
        currentGlyph = i;
        if (cluster) {
            AddCluster(line, *cluster);
            drawn = cluster;
        } else {
            paragraph[i].Accept(*this);
        }
    }
}

// The attributes of a drop cap, where the line has them, stand in for those of each glyph. Text
// has to be compared with currentAtts through this method, or the letters of a drop cap would seem
// to differ from the run they are in.
const CGlyphAtts* TextRenderer::DrawnAtts(const CLinePart& line, const CLogGlyphState& state)
{
    return line.GetDropCapAtts() ? line.GetDropCapAtts() : state.GetAtts();
}

bool TextRenderer::DrawsById(const CLinePart& line, const CLinePart::Cluster& cluster)
{
    const CParagraph& paragraph = *line.GetParagraph();
    // Must run after SetAttributes: the ids are good for the current font alone, so its face
    // serial has to match the cluster's. A cluster face of 0 is refused.
    if (DrawnAtts(line, paragraph[cluster.first]) != currentAtts || cluster.face == 0 ||
        cluster.face != GetGDIFont().GetFace().GetSerial())
        return false;
    for (int k = cluster.first; k < cluster.end; ++k) {
        const CGlyph* glyph = paragraph[k].GetGlyph();
        if (!glyph || !glyph->IsChar() ||
            (GetRCFlag(kShowSpecialCharacters) && GetDisplayChar(glyph->Get(), true) != glyph->Get()))
            return false;
    }
    return true;
}

void TextRenderer::AddCluster(const CLinePart& line, const CLinePart::Cluster& cluster)
{
    const CGlyphAtts* atts = DrawnAtts(line, (*line.GetParagraph())[cluster.first]);
    const int width = line.GetClusterWidth(cluster);
    // Hidden text is not drawn but keeps the width composition gave it. The pending run goes out
    // first, since it starts at the pen that is about to move.
    if (atts && atts->Get(GlyphBool::Hidden)) {
        Flush();
        pen.x = ClampInt((long long)pen.x + width);
        return;
    }
    AddClusterGlyphs(line.GetClusterGlyphs(cluster), width);
}

void TextRenderer::AddClusterGlyphs(std::span<const CLinePart::ShapedGlyph> glyphs, int width)
{
    // x is how much of the cluster's width is used up. Glyphs at 5 and 30 in a width of 80 get
    // leads of 5 and 0 and advances of 25 and 50, which together make up the 80.
    int x = 0;
    for (size_t j = 0; j < glyphs.size(); ++j) {
        const int next = j + 1 < glyphs.size() ? glyphs[j + 1].x : width;
        AddGlyphId(glyphs[j].id, glyphs[j].x - x, next - glyphs[j].x, glyphs[j].rise);
        x = next;
    }
}

// ---- collecting glyphs

void TextRenderer::AddGlyph(char32_t character, int advance)
{
    if (character == kSoftHyphen && advance == 0)
        return;
    // Characters go by their codes, clusters composition shaped by glyph
    // id (AddGlyphId): the run splits where that changes.
    if (glyphIndexRun) {
        Flush();
        glyphIndexRun = false;
    }
    const QString units = QString::fromUcs4(&character, 1);
    pendingText += CString(units);
    pendingAdvances.push_back(advance);
    // There must be one advance for each UTF-16 unit. A character above U+FFFF makes two units, so
    // an advance of 600 is stored as 600 and 0.
    for (qsizetype u = 1; u < units.size(); ++u)
        pendingAdvances.push_back(0);
    pendingWidth = ClampInt((long long)pendingWidth + advance);
    ++pendingCount;
}

void TextRenderer::AddGlyphId(std::uint32_t glyph, int lead, int advance, int rise)
{
    if (!glyphIndexRun) {
        Flush();
        glyphIndexRun = true;
    }
    // A lead moves this glyph to the right. With nothing pending the pen itself can move;
    // otherwise the gap goes onto the advance of the glyph before, so an advance of 40 followed by
    // a lead of 5 becomes 45.
    if (lead != 0 && pendingCount == 0) {
        pen.x = ClampInt((long long)pen.x + lead);
    } else if (lead != 0) {
        pendingAdvances.back() = ClampInt((long long)pendingAdvances.back() + lead);
        pendingWidth = ClampInt((long long)pendingWidth + lead);
    }
    // Glyph ids of a font fit one code unit.
    pendingText += char16_t(std::min<std::uint32_t>(glyph, 0xFFFF));
    pendingAdvances.push_back(advance);
    // Runs parallel to the advances in a run of glyph ids; DrawTextRun uses the rises only when
    // both have the same length.
    pendingRises.push_back(rise);
    pendingWidth = ClampInt((long long)pendingWidth + advance);
    ++pendingCount;
}

void TextRenderer::AddGlyphCentred(char32_t character, int advance)
{
    const int natural = CharWidth(character);
    // An advance of 100 for a glyph 40 wide gives 30 before it and 30 after. A glyph too wide for
    // its room gets no margin, and the space after it is negative: advance 30 and width 40 leave
    // -10, so the next glyph still stands where composition put it.
    const int margin = std::max((advance - natural) / 2, 0);
    AddSpace(margin);
    AddGlyph(character, natural);
    // A glyph that was given no room is drawn before the negative space that follows takes its
    // whole width back.
    if (advance == 0)
        Flush();
    AddSpace(advance - margin - natural);
}

void TextRenderer::AddGlyphWithAtts(char32_t character, int advance, const CGlyphAtts* atts)
{
    // The look of the surrounding run is put back after the one glyph. Each of the two changes
    // flushes if the looks really differ, so neighbours are not drawn in the wrong one.
    const CGlyphAtts* remembered = currentAtts;
    SetAttributes(atts);
    AddGlyphCentred(character, advance);
    SetAttributes(remembered);
}

// Up to where composition put the next glyph: on a line snapped to the
// screen's pixels the glyphs stand at their snapped places.
int TextRenderer::GlyphAdvance() const
{
    const int next = currentGlyph + 1;
    // In right-to-left text the next glyph stands on the left, so the distance to it would not be
    // this glyph's width. There, and at the line's end, the composed advance is taken.
    if (next < currentLine->GetEnd() && !currentLine->IsRightToLeft(currentGlyph) && !currentLine->IsRightToLeft(next))
        return currentLine->GetGlyphX(next) - currentLine->GetGlyphX(currentGlyph);
    return currentLine->GetGlyphAdvance(currentGlyph);
}

// The drawing font's measure: it is what the mark is drawn in, and unlike
// composition's provider it may be asked from any thread.
int TextRenderer::CharWidth(char32_t character)
{
    return GetGDIFont().GetCharAdvance(character);
}

void TextRenderer::VisitChar(const CGlyphChar& glyph, const CLogGlyphState& state)
{
    const int advance = GlyphAdvance();
    const CGlyphAtts* atts = currentLine ? DrawnAtts(*currentLine, state) : state.GetAtts();
    if (atts && atts->Get(GlyphBool::Hidden)) {
        Flush();
        pen.x += advance;
        return;
    }
    char32_t c = GetDisplayChar(glyph.Get(), GetRCFlag(kShowSpecialCharacters));
    int width = advance;
    if (c == kSoftHyphen && currentLine->IsHyphenated() && currentGlyph == currentLine->GetEnd() - 1) {
        // The soft hyphen that ends a hyphenated line: composition counted
        // a hyphen's width past the glyph.
        c = U'-';
        width = CharWidth(U'-');
    }
    // The same pointer means the look is set already. Any other attributes are put on for this one
    // character, which is then centred in its advance.
    if (atts == currentAtts)
        AddGlyph(c, width);
    else
        AddGlyphWithAtts(c, width, atts);
}

void TextRenderer::VisitGlyph(const CGlyph& glyph, const CLogGlyphState& state)
{
    const int advance = GlyphAdvance();
    // Has nothing to draw and just moves the pen. The pending run starts at the pen, so it must be
    // drawn before the pen moves.
    if (advance != 0) {
        Flush();
        pen.x = ClampInt((long long)pen.x + advance);
    }
}

void TextRenderer::VisitEop(const CGlyphEop& glyph, const CLogGlyphState& state)
{
    // The mark gets its own width from the drawing font; when marks are off, the pen and the
    // pending run are left alone.
    if (GetRCFlag(kShowSpecialMarks))
        AddGlyphWithAtts(U'\u00B6', CharWidth(U'\u00B6'), state.GetAtts());
}

void TextRenderer::VisitBreak(const CGlyphBreak& glyph, const CLogGlyphState& state)
{
    if (GetRCFlag(kShowSpecialMarks)) {
        const char32_t mark = glyph.GetBreakType() == Break::Line ? U'\u21B5' : U'\u00A7';
        AddGlyphWithAtts(mark, CharWidth(mark), state.GetAtts());
    }
}

void TextRenderer::VisitTab(const CGlyphTab& glyph, const CLogGlyphState& state)
{
    const int advance = GlyphAdvance();
    // The stop composition set the tab to, and the leader it gave it.
    const CParaAtts* paraAtts = currentLine->GetParagraph()->GetAtts();
    const auto* stops = paraAtts ? dynamic_cast<const CTabStops*>(paraAtts->Get(ParaAtt::TabStops)) : nullptr;
    const int columnLeft = currentColumn ? currentColumn->GetFlowBox().left : 0;
    // The stop is looked for relative to the column's left edge: with the pen at 1500, 300 pending
    // and a column that starts at 1000, it is the one after 800.
    const CTabStop* stop = stops ? stops->FindAfter(ClampInt((long long)pen.x + pendingWidth - columnLeft)) : nullptr;
    WORD leaderChar = 0;
    for (const auto& [index, ch] : currentLine->GetLeaders())
        if (index == currentGlyph)
            leaderChar = ch;
    // The stop's own leader decides. Without a stop, a character recorded by composition means a
    // character leader (1) and none recorded means no leader (0).
    const int kind = stop ? stop->leader : (leaderChar ? 1 : 0);
    if (kind == 1) {
        // Composition's character comes first, then the stop's, then a full stop. If there is no
        // stop, leaderChar is set, or the kind would not be 1, so the null stop is not read.
        DrawCharLeader(leaderChar ? leaderChar : (stop->leaderChar ? stop->leaderChar : WORD(u'.')), state);
    } else if (kind == 0 || !stop) {
        if (GetRCFlag(kShowSpecialCharacters))
            AddGlyphWithAtts(U'\u2192', advance, state.GetAtts());
        else
            AddSpace(advance);
    } else {
        DrawLineLeader(*stop, state);
    }
}

void TextRenderer::DrawCharLeader(WORD character, const CLogGlyphState& state)
{
    int width = GlyphAdvance();
    const int charWidth = CharWidth(character);
    // A leader character without width would never fill the tab.
    if (charWidth <= 0) {
        AddSpace(width);
        return;
    }
    // Shares the rounding out so that the characters fill the tab exactly: a width of 100 with
    // characters 30 wide gives three steps, 33, 33 and 34.
    for (int n = width / charWidth; n > 0; --n) {
        const int step = width / n;
        AddGlyph(character, step);
        width -= step;
    }
    // Something is left just when not one character fitted, since the last step takes all that
    // remains.
    if (width != 0)
        AddSpace(width);
}

void TextRenderer::DrawLineLeader(const CTabStop& stop, const CLogGlyphState& state)
{
    const auto& metrics = GetGDIFont().GetMetrics();
    switch (stop.leader) {
    case 2:
        DrawLeaderLine(metrics.underlineThickness, metrics.underlinePosition, state);
        break;
    case 3:
        // With an offset of 0 the top of the stroke lies on the baseline, so this leader hangs
        // below it at twice the underline's thickness.
        DrawLeaderLine(2 * metrics.underlineThickness, 0, state);
        break;
    case 4:
        DrawLeaderLine(metrics.strikeoutThickness, metrics.strikeoutPosition, state);
        break;
    default:
        AddSpace(GlyphAdvance());
        break;
    }
}

void TextRenderer::DrawLeaderLine(int thickness, int offset, const CLogGlyphState& state)
{
    // Brings pen.x to where the tab starts; before this it still stands at the start of the
    // pending run.
    Flush();
    const int advance = GlyphAdvance();
    if (stack && thickness > 0) {
        // Offsets run upwards from the baseline to the top of the stroke.
        const int y = pen.y - offset + thickness / 2;
        // y is the middle of the stroke: with the pen at 1000, an offset of -20 and a thickness of
        // 10 it is 1025, for a stroke from 1020 to 1030.
        const POINT points[2] = {{pen.x, y}, {ClampInt((long long)pen.x + advance), y}};
        stack->PushPen(*textFill, *transparency, VorelGDI::CLineStyleSolid(thickness));
        stack->Polyline(points, 2);
        stack->PopPen();
    }
    // The tab takes up its room even when no line could be drawn.
    AddSpace(advance);
}

void TextRenderer::VisitPlaceHolder(CGlyphPlaceHolder& glyph, const CLogGlyphState& state)
{
    Flush();
    const int advance = GlyphAdvance();
    if (drawHighlights)
        DrawHighlightBox(pen.x, advance);
    CLayout* layout = currentColumn ? currentColumn->GetLayout() : nullptr;
    if (stack && layout && composed) {
        const int column = currentColumn->IsOverflow() ? layout->GetColumnCount() : layout->Find(currentColumn);
        const auto* lines = composed->lines.data();
        // The line may have been passed in from elsewhere and not be one of the snapshot's. It
        // then has no index to build a position from, and the object is not drawn.
        const bool inLines = currentLine >= lines && currentLine < lines + composed->lines.size();
        const int lineIndex = inLines ? int(currentLine - lines) : -1;
        if (inLines)
            glyph.Draw(*stack, CLayPos(layout, column, lineIndex, currentGlyph));
    }
    // The object is no text that a font could underline, so a box with the current font's
    // underline metrics is drawn under it, except in a layout composed for the screen.
    if (stack && IsUnderlined(state.GetAtts()) && layout && layout->GetComposeTarget() != ComposeTarget::Screen) {
        const auto& metrics = GetGDIFont().GetMetrics();
        const int top = pen.y - metrics.underlinePosition;
        stack->PushPen(*lineFill, *transparency, *lineStyle);
        stack->PushBrush(*textFill, *transparency);
        stack->Rectangle(CRect(pen.x, top, ClampInt((long long)pen.x + advance), top + metrics.underlineThickness));
        stack->PopBrush();
        stack->PopPen();
    }
    pen.x = ClampInt((long long)pen.x + advance);
}

// ---- drawing the pending run

void TextRenderer::Flush()
{
    if (pendingCount == 0)
        return;
    // The highlight goes first, or it would cover the text.
    if (drawHighlights)
        DrawHighlightBox(pen.x, pendingWidth);
    if (drawText)
        DrawTextRun(pen, pendingText, pendingAdvances);
    // The pen takes over the width that is then set to 0, so their sum, where the next glyph
    // lands, stays the same. That is why callers may flush at any point without shifting what
    // follows.
    pen.x = ClampInt((long long)pen.x + pendingWidth);
    pendingText = CString();
    pendingAdvances.clear();
    pendingRises.clear();
    pendingWidth = 0;
    pendingCount = 0;
}

void TextRenderer::DrawHighlightBox(int x, int width)
{
    if (!highlightOn || !stack || !currentLine || width == 0)
        return;
    const int baseline = currentLine->GetBaseline();
    // Spans the ascent and descent of the line, not of the run, so highlights beside each other
    // are equally high whatever their font sizes.
    const CRect box(x, baseline - currentLine->GetAscent(), ClampInt((long long)x + width),
                    baseline + currentLine->GetDescent());
    const double tangent = SlantTangent(currentAtts);
    // Upright text gets no transform at all; for slanted text the box leans like the letters, and
    // the shear holds until the function returns.
    std::optional<VorelGDI::CTransformSession> shear;
    if (tangent != 0)
        shear.emplace(*stack, Shear(tangent, baseline));
    stack->PushPen(CFill::GetNull(), VorelGDI::CTransparencyNone(), VorelGDI::CLineStyleNone());
    stack->PushBrush(*highlightFill);
    stack->Rectangle(box);
    stack->PopBrush();
    stack->PopPen();
}

// Made on first use and thrown away by SetFont when the font changes, so a reference to it or its
// metrics must not be kept across SetAttributes.
const VorelGDI::CGDIFont& TextRenderer::GetGDIFont()
{
    if (!m_gdiFont)
        m_gdiFont = std::make_unique<VorelGDI::CGDIFont>(font);
    return *m_gdiFont;
}

void TextRenderer::DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances)
{
    if (!stack)
        return;
    const double tangent = SlantTangent(currentAtts);
    std::optional<VorelGDI::CTransformSession> shear;
    if (tangent != 0)
        shear.emplace(*stack, Shear(tangent, point.y));
    const int count = int(advances.size());
    // Glyphs raised off the baseline go as pairs of advance and rise.
    const bool risen = glyphIndexRun && pendingRises.size() == advances.size() &&
                       std::any_of(pendingRises.begin(), pendingRises.end(), [](int r) { return r != 0; });
    std::vector<int> pairs;
    if (risen)
        for (size_t k = 0; k < advances.size(); ++k) {
            // Advances 50 and 60 with rises 0 and 12 become 50, 0, 60, 12, which is why 2 * count
            // numbers are passed for them below.
            pairs.push_back(advances[k]);
            pairs.push_back(pendingRises[k]);
        }
    // Outlined text without a line style or line fill of its own has nothing to show its contours
    // with, so they are drawn in the text's fill.
    const bool hollow = Bool(currentAtts, GlyphBool::Outline) && (lineStyle->IsNone() || lineFill->IsNone());
    stack->PushFont(font);
    if (hollow) {
        // The contour is a fortieth of the font's height: a height of -800 gives 20 units.
        const int width = int(std::lround(std::abs(double(font.lfHeight)) / 40));
        stack->PushPen(*textFill, *transparency, VorelGDI::CLineStyleSolid(width));
        stack->DrawOutline(VorelGDI::V2DOutlineTextScaled(GetGDIFont(), point, text, advances.data(), count,
                                                          glyphIndexRun, risen ? pendingRises.data() : nullptr));
        stack->PopPen();
    } else {
        stack->PushPen(*lineFill, *transparency, *lineStyle);
        stack->PushBrush(*textFill, *transparency);
        // Rises come with glyph ids only, so this call passes true outright, while the other
        // passes whichever kind the run is.
        if (risen)
            stack->ExtTextOut(point, text, pairs.data(), 2 * count, &lineRect,
                              kTextOptions | VorelGDI::CRenderContextStack::TextGlyphRises, true);
        else
            stack->ExtTextOut(point, text, advances.data(), count, &lineRect, kTextOptions, glyphIndexRun);
        stack->PopBrush();
        stack->PopPen();
    }
    // SetFont turns the font's own underline off on just those lines where this test holds, so a
    // run is not underlined twice.
    if (IsUnderlined(currentAtts) && LineNeedsDrawnUnderline()) {
        long long sum = 0;
        for (int a : advances)
            sum += a;
        const auto& metrics = GetGDIFont().GetMetrics();
        const int top = point.y - metrics.underlinePosition;
        stack->PushPen(hollow ? CFill::GetNull() : *lineFill, *transparency, *lineStyle);
        stack->PushBrush(*textFill, *transparency);
        // At least one unit thick, so that the underline of a very small font does not vanish.
        stack->Rectangle(CRect(point.x, top, ClampInt(point.x + sum), top + std::max(metrics.underlineThickness, 1)));
        stack->PopBrush();
        stack->PopPen();
    }
    stack->PopFont();
}

// ---- underlines

bool TextRenderer::IsUnderlined(const CGlyphAtts* atts)
{
    if (!atts)
        return false;
    if (atts->Get(GlyphInt::Underline) != 0)
        return true;
    // A hyperlink can ask for an underline by itself, without the underline attribute.
    const CHyperLinkAtt* link = HyperLinkOf(atts);
    return link && link->IsUnderlined();
}

bool TextRenderer::LineNeedsDrawnUnderline()
{
    if (underlineCache == 1 || underlineCache == 2)
        return underlineCache == 2;
    // Stored as no before the search, so each way out below leaves a valid answer in the cache.
    underlineCache = 1;
    if (!currentLine || !currentLine->GetParagraph())
        return false;
    const CParagraph& paragraph = *currentLine->GetParagraph();
    for (int i = currentLine->GetFirst(); i < currentLine->GetEnd(); ++i) {
        const CLogGlyphState& state = paragraph[i];
        const CGlyphAtts* atts = state.GetAtts();
        // One underlined glyph of these kinds is enough to switch the whole line to drawn
        // underlines.
        const bool drawn = Bool(atts, GlyphBool::SmallCaps) || Bool(atts, GlyphBool::Outline) ||
                           (state.GetGlyph() && state.GetGlyph()->AsPlaceHolder());
        if (drawn && IsUnderlined(atts)) {
            underlineCache = 2;
            break;
        }
    }
    return underlineCache == 2;
}

// ---- attributes

void TextRenderer::SetAttributes(const CGlyphAtts* atts)
{
    // The slant is part of neither the font nor a fill, so none of the setters below would flush
    // for a change of it alone.
    if (SlantTangent(atts) != SlantTangent(currentAtts))
        Flush();
    SetFont(atts);
    SetHighlight(atts);
    SetTextFill(atts);
    SetLineStyle(atts);
    SetLineFill(atts);
    SetTransparency(atts);
    TrackSpellingRange(atts);
    // Comes last: a flush in one of the setters above draws the old run, which reads its slant,
    // outline and underline from the old attributes.
    currentAtts = atts;
}

void TextRenderer::SetFont(const CGlyphAtts* atts)
{
    // Without attributes the font last set stays in use.
    if (!atts)
        return;
    const CLayout* layout = currentColumn ? currentColumn->GetLayout() : nullptr;
    const double scale = layout ? layout->GetAutoFitScale() : 1.0;
    const FontRequest request = FontRequest::FromAtts(*atts);
    LOGFONT next;
    // A negative LOGFONT height asks for the size of the characters, not of the cell. It is kept
    // at 1 or more because 0 would ask for a default size. A size of 1000 at a scale of 0.85 gives
    // -850.
    next.lfHeight = -LONG(std::max(1L, std::lround(request.size * scale)));
    next.lfWeight = request.weight;
    next.lfItalic = request.italic ? 1 : 0;
    next.lfStrikeOut = atts->Get(GlyphBool::Strikeout) ? 1 : 0;
    next.lfFaceName = CString(request.face);
    // A line takes its underlines all from the font or all as rectangles.
    const CGlyphAtts* const previous = std::exchange(currentAtts, atts);
    next.lfUnderline = IsUnderlined(atts) && !LineNeedsDrawnUnderline() ? 1 : 0;
    currentAtts = previous;
    // The outline and underline states are compared as well, because DrawTextRun acts on them
    // where the LOGFONT is the same: on a line with drawn underlines, lfUnderline is 0 for
    // underlined and plain runs alike.
    if (next.lfHeight == font.lfHeight && next.lfWeight == font.lfWeight && next.lfItalic == font.lfItalic &&
        next.lfUnderline == font.lfUnderline && next.lfStrikeOut == font.lfStrikeOut &&
        next.lfFaceName == font.lfFaceName && Bool(atts, GlyphBool::Outline) == m_bHollowFont &&
        IsUnderlined(atts) == m_bUnderlinedFont)
        return;
    // The pending run belongs to the old font, so it is drawn before the font is replaced.
    Flush();
    font = next;
    m_bHollowFont = Bool(atts, GlyphBool::Outline);
    m_bUnderlinedFont = IsUnderlined(atts);
    m_gdiFont.reset();
}

void TextRenderer::SetHighlight(const CGlyphAtts* atts)
{
    const std::optional<DWORD> colour = GetHighlightColour(atts);
    if (colour) {
        const CFillSolid next(*colour);
        if (!highlightOn || !(next == *highlightFill)) {
            // The pending run's box is drawn with highlightFill and highlightOn as they stand, so
            // both change after the flush.
            Flush();
            highlightFill = std::make_unique<CFillSolid>(next);
        }
        highlightOn = true;
    } else if (highlightOn) {
        Flush();
        highlightOn = false;
    }
}

void TextRenderer::SetTextFill(const CGlyphAtts* atts)
{
    std::unique_ptr<CFill> fill;
    // The first source that has a colour wins: an override, the fill of a ColourAtt, a plain
    // colour, and black when there is none.
    if (const std::optional<DWORD> override = GetOverrideTextColour(atts)) {
        fill = std::make_unique<CFillSolid>(*override);
    } else if (const auto* colour = atts ? dynamic_cast<const ColourAtt*>(atts->Get(GlyphAtt::Colour)) : nullptr;
               colour && colour->GetFill()) {
        // A gradient where it cannot be published shows its base colour.
        if (colour->GetFill()->GetKind() != CFill::Kind::Solid && !allowGradientText)
            fill = std::make_unique<CFillSolid>(colour->GetRGB());
        else
            fill.reset(colour->GetFill()->Clone());
    } else if (const std::optional<DWORD> plain = ColourOf(atts ? atts->Get(GlyphAtt::Colour) : nullptr)) {
        fill = std::make_unique<CFillSolid>(*plain);
    } else {
        fill = std::make_unique<CFillSolid>(kBlack);
    }
    // Has the last word over the fill chosen above; null leaves that one in place.
    if (auto replacement = OverrideTextFill(*fill))
        fill = std::move(replacement);
    // Compared by value, so runs with separate but equal attributes stay in one pending run.
    if (*fill == *textFill)
        return;
    Flush();
    textFill = std::move(fill);
}

namespace {

// Takes the value the run's attribute holds into `current`; a run without
// the attribute goes back to the starting value `none`, an attribute of
// another class leaves the current value. Flushes before a change.
template <class Att, class Value, class Flush>
void TakeAttribute(const CGlyphAtts* atts, GlyphAtt::Type which, const Value* (Att::*get)() const,
                   const Value& none, std::unique_ptr<Value>& current, Flush flush)
{
    const CAtt* att = atts ? atts->Get(which) : nullptr;
    const auto* held = dynamic_cast<const Att*>(att);
    if (att && !held)
        return;
    // An attribute that is there but holds no value also goes back to none.
    const Value& next = held && (held->*get)() ? *(held->*get)() : none;
    if (next == *current)
        return;
    flush();
    // A copy is kept because none refers to a temporary of the caller that ends with the call.
    current.reset(next.Clone());
}

} // namespace

void TextRenderer::SetLineFill(const CGlyphAtts* atts)
{
    TakeAttribute(atts, GlyphAtt::LineColour, &ColourAtt::GetFill, static_cast<const CFill&>(VorelGDI::CFillNone()),
                  lineFill, [this] { Flush(); });
}

void TextRenderer::SetLineStyle(const CGlyphAtts* atts)
{
    TakeAttribute(atts, GlyphAtt::OutlineStyle, &LineStyleAtt::GetLineStyle,
                  static_cast<const VorelGDI::CLineStyle&>(VorelGDI::CLineStyleNone()), lineStyle,
                  [this] { Flush(); });
}

void TextRenderer::SetTransparency(const CGlyphAtts* atts)
{
    TakeAttribute(atts, GlyphAtt::Transparency, &TransparencyAtt::GetTransparency,
                  static_cast<const CFill&>(VorelGDI::CTransparencyNone()), transparency, [this] { Flush(); });
}

std::optional<DWORD> TextRenderer::GetOverrideTextColour(const CGlyphAtts* atts)
{
    if (const CHyperLinkAtt* link = HyperLinkOf(atts); link && link->IsUsingHyperLinkColour()) {
        if (colourScheme)
            if (const VorelGDI::CColour* colour = colourScheme->GetColour(ColourScheme::Hyperlink))
                return colour->GetRGB();
        // Stands in when there is no colour scheme or the scheme has no hyperlink colour.
        return VorelGDI::MakeColourWord(0, 0, 128);
    }
    if (Bool(atts, GlyphBool::OverrideBlue))
        return VorelGDI::MakeColourWord(0, 0, 255);
    if (Bool(atts, GlyphBool::OverrideDarkRed))
        return VorelGDI::MakeColourWord(128, 0, 0);
    // The same condition gives the text a light highlight in GetHighlightColour, on which black
    // stays readable whatever the text's own colour is. The two tests have to stay alike.
    if (GetRCFlag(kShowSpecialMarks) && IsMarkedText(atts))
        return kBlack;
    return std::nullopt;
}

std::optional<DWORD> TextRenderer::GetHighlightColour(const CGlyphAtts* atts)
{
    if (GetRCFlag(kShowSpecialMarks) && IsMarkedText(atts))
        return VorelGDI::MakeColourWord(200, 200, 184);
    return ColourOf(atts ? atts->Get(GlyphAtt::Highlight) : nullptr);
}

// ---- paragraph rules and the note separator

void TextRenderer::DrawParagraphRules(const CLinePart& line)
{
    // A line that is its paragraph's first and last gets both rules.
    if (line.StartsParagraph())
        DrawParagraphRule(line, ParaAtt::RuleAbove);
    if (line.EndsParagraph())
        DrawParagraphRule(line, ParaAtt::RuleBelow);
}

void TextRenderer::DrawParagraphRule(const CLinePart& line, int which)
{
    const CParagraph* paragraph = line.GetParagraph();
    const CParaAtts* atts = paragraph ? paragraph->GetAtts() : nullptr;
    const auto* rule = atts ? dynamic_cast<const LineAtt*>(atts->Get(ParaAtt::Type(which))) : nullptr;
    if (!rule || !rule->IsShown() || !currentColumn)
        return;
    const CRect& box = currentColumn->GetFlowBox();
    long long left = box.left, right = box.right;
    switch (rule->GetIndentType()) {
    case LineAtt::Indent:
        // Just the rule above follows the first line's indent: with the box at 1000, a left indent
        // of 200 and a first indent of -50 it starts at 1150, the rule below at 1200.
        left = (long long)box.left + atts->Get(ParaInt::LeftIndent) +
               (which == ParaAtt::RuleAbove ? atts->Get(ParaInt::FirstIndent) : 0);
        right = (long long)box.right - atts->Get(ParaInt::RightIndent);
        break;
    case LineAtt::Text:
        // The ends start crossed, so left is still greater than right if the snapshot holds no
        // line of this paragraph, and then no rule is drawn. Otherwise they grow to the outermost
        // ends of the paragraph's lines in this column.
        left = LLONG_MAX;
        right = LLONG_MIN;
        if (composed)
            for (const CLinePart& other : composed->lines)
                if (other.GetParagraph() == paragraph) {
                    left = std::min<long long>(left, other.GetX());
                    right = std::max<long long>(right, (long long)other.GetX() + other.GetUsedWidth());
                }
        if (left > right)
            return;
        break;
    default:
        break;
    }
    const int width = rule->GetLineStyle()->GetWidth();
    // The gap is measured into the line's rectangle from its top or bottom: a bottom of 2000, a
    // gap of 30 and a width of 10 put the rule below at 1960 to 1970.
    const long long y = which == ParaAtt::RuleAbove ? (long long)line.GetLineRect().top + rule->GetGap()
                                                     : (long long)line.GetLineRect().bottom - rule->GetGap() - width;
    DrawRuleLine(*currentColumn, CRect(ClampInt(left), ClampInt(y), ClampInt(right), ClampInt(y + width)), *rule);
}

void TextRenderer::DrawRuleLine(CColumn& column, const CRect& rect, const LineAtt& line)
{
    if (!stack)
        return;
    const CRect& box = column.GetFlowBox();
    long long x0 = (long long)rect.left + line.GetLeftIndent();
    // A length above 0 takes the place of the right indent but cannot pass the rectangle. From 0
    // to 1000 with a left indent of 100, a length of 300 gives 100 to 400, and no length with a
    // right indent of 50 gives 100 to 950.
    long long x1 = line.GetLength() > 0 ? std::min<long long>(rect.right, x0 + line.GetLength())
                                        : (long long)rect.right - line.GetRightIndent();
    // Negative indents can push the ends outside, so they are held within the column. If nothing
    // is left between them, no rule is drawn.
    x0 = std::max<long long>(x0, box.left);
    x1 = std::min<long long>(x1, box.right);
    if (x0 >= x1)
        return;
    // A line is stroked around its middle, so half its width is added to keep the upper edge at
    // the rectangle's top: a top of 1960 and a width of 10 give 1965.
    const int y = ClampInt((long long)rect.top + line.GetLineStyle()->GetWidth() / 2);
    const POINT points[2] = {{ClampInt(x0), y}, {ClampInt(x1), y}};
    const CFill& fill = line.GetLineFill() ? *line.GetLineFill() : CFill::GetNull();
    stack->PushPen(fill, VorelGDI::CTransparencyNone(), *line.GetLineStyle());
    stack->Polyline(points, 2);
    stack->PopPen();
}

void TextRenderer::DrawNoteSeparator(CColumn& column)
{
    const CNotePlacer* placer = column.GetNotePlacer();
    const auto snapshot = column.GetCurrentComposed();
    if (!placer || !snapshot || snapshot->separator.IsRectEmpty())
        return;
    const auto* rule = dynamic_cast<const LineAtt*>(placer->GetSeparator());
    if (!rule || !rule->IsShown())
        return;
    const CRect& box = column.GetFlowBox();
    // DrawRuleLine reads just the top of the rectangle, so it needs no height. It spans the whole
    // column, and the rule's own indents or length then shorten it.
    DrawRuleLine(column, CRect(box.left, snapshot->separator.top, box.right, snapshot->separator.top), *rule);
}

// ---- spelling marks

void TextRenderer::TrackSpellingRange(const CGlyphAtts* atts)
{
    if (!spellingMarks || !stack || stack->GetDrawMode() != VorelGDI::CRenderContext::DrawModeScreen)
        return;
    const bool misspelt = atts && atts->Get(GlyphInt::SpellingStatus) == 2;
    // Just a change of state matters: misspelt runs that follow each other stay in one range,
    // which keeps the descent of the run that opened it.
    if (misspelt == inMisspelling)
        return;
    // Includes the pending width, since a run not yet drawn has not moved the pen: a pen at 500
    // with 120 pending puts the change at 620.
    const int x = ClampInt((long long)pen.x + pendingWidth);
    if (misspelt) {
        // SetAttributes has set the run's font already.
        spellingRanges.push_back({x, x, GetGDIFont().GetMetrics().descent});
    } else if (!spellingRanges.empty()) {
        spellingRanges.back().end = x;
    }
    inMisspelling = misspelt;
}

void TextRenderer::DrawSpellingMarks()
{
    if (!spellingMarks || !stack || !stack->IsValid() || stack->HasActiveMesh() || spellingRanges.empty() ||
        !currentLine) {
        // The ranges hold this line's coordinates, so they are dropped even when they cannot be
        // drawn; otherwise they would turn up on the next line.
        spellingRanges.clear();
        inMisspelling = false;
        return;
    }
    // Two device pixels each way, never less than one unit: at high zoom a
    // step of 0 would never reach the range's end.
    double sx = 1, sy = 1;
    stack->GetDeviceTransform().GetScale(sx, sy);
    auto step = [](double scale) {
        // At a scale of 0.1 pixels to the unit, two pixels are 20 units; at 10 pixels to the unit
        // they are 0.2, which rounds to 0 and is raised to 1.
        const double s = scale != 0 ? std::abs(2.0 / scale) : kMaxSpellingStep;
        return std::clamp(int(std::lround(std::min<double>(s, kMaxSpellingStep))), 1, kMaxSpellingStep);
    };
    const int xStep = step(sx), yStep = step(sy);
    // Outside a frame nothing limits the marks; inside one they stop at its right and bottom
    // edges.
    long long clipRight = LLONG_MAX, clipBottom = LLONG_MAX;
    if (currentFrame) {
        const CRect box = currentFrame->GetBBox(true);
        clipRight = box.right;
        clipBottom = box.bottom;
    }
    const int baseline = currentLine->GetBaseline();
    DrawSpellingZigzags([&](const SpellingRange& range, std::vector<POINT>& points) {
        const long long y0 = (long long)baseline + range.descent / 3;
        const long long y1 = y0 + yStep;
        long long x = range.start;
        points.push_back({ClampInt(x), ClampInt(y1)});
        bool down = false;
        // The zigzag starts low and changes side at each step, stopping short of the end: from 100
        // to 170 in steps of 20 the points stand at 100, 120, 140 and 160. A range no wider than
        // one step keeps its single starting point.
        while (x < (long long)range.end - xStep && x < clipRight && y1 < clipBottom) {
            x += xStep;
            points.push_back({ClampInt(x), ClampInt(down ? y1 : y0)});
            down = !down;
        }
    });
}

void TextRenderer::DrawSpellingZigzags(
    const std::function<void(const SpellingRange& range, std::vector<POINT>& points)>& mark)
{
    std::vector<POINT> points;
    std::vector<int> counts;
    for (const SpellingRange& range : spellingRanges) {
        // Marks where this range's points begin. Fewer than two make no line and are taken out
        // again, so the counts keep matching the points that are passed on.
        const size_t begin = points.size();
        mark(range, points);
        if (points.size() - begin >= 2)
            counts.push_back(int(points.size() - begin));
        else
            points.resize(begin);
    }
    spellingRanges.clear();
    inMisspelling = false;
    if (counts.empty())
        return;
    // The zigzags of the whole line go out in one call under one pen.
    stack->PushPen(VorelGDI::CSurfacePen::Device(VorelGDI::MakeColourWord(255, 0, 0)));
    stack->PolyPolyline(points.data(), counts.data(), int(counts.size()));
    stack->PopPen();
}
