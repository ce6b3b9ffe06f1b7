/*
 * Times two costs of text set in linked frames: composing the chain again after its first frame
 * changes width, and painting a composed page. A shared fixture builds the frames, joins them to
 * one layout, fills it with the story and composes it before any timing starts. The drawing
 * benchmark sends the frames through their own renderer, while the reference takes the glyph
 * positions out of the same composed lines and paints them with Qt alone. Both fill the same size
 * of image inside the timed loop, so their times can be compared.
 */
#include <benchmark/benchmark.h>

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <vector>

#include "BenchText.h"
#include "model/ModelServices.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/StoryLayoutList.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {

// Letter page at 96 dpi; document units are thousandths of a point.
constexpr int kPageWidth = 816, kPageHeight = 1056;
// An inch is 72,000 units and 96 pixels, so a margin of 36,000 units comes to 48 pixels.
constexpr double kPixelsPerUnit = 96.0 / 72000.0;

struct LayoutKeepingRoot : Story::CRoot, IStoryLayoutOwner
{
    StoryLayoutList& GetStoryLayouts() override { return layouts; }
    StoryLayoutList layouts;
};

// Linked one-column frames of the 10,000-word story; the root's layout
// list owns the layout, which owns the frames.
struct LinkedFrames
{
    // The first frame is attached with a null layout and each later one with the layout of the
    // frame before it, which links them into one chain. The text is set after the last frame has
    // joined, so a single FullUpdate composes the whole chain.
    LinkedFrames(const std::vector<CRect>& where, bool realFonts) : places(where)
    {
        ModelServices::SetAppAttributes(&attributes);
        for (const CRect& place : places) {
            auto* frame = new Frame;
            frame->SetSize(place.Size());
            frame->AttachStoryLayout(&root, layout);
            layout = frame->GetFrameLayout();
            if (realFonts)
                layout->SetFontProvider(&real);
            else
                layout->SetFontProvider(&fonts);
            frame->SetColumnCount(1);
            // The size carries only the extent of the rectangle; this translation moves the frame
            // to its place on the page.
            frame->Transform(V2DLtGeneral(V2DLtTranslate(place.left, place.top)));
            frames.push_back(frame);
        }
        layout->GetStory()->SetText(CString(TenThousandWords()), realFonts ? DejaVuSansAtts() : nullptr);
        layout->FullUpdate();
    }
    // The body runs before the members are destroyed, so the application-wide pointer is cleared
    // while the attributes still exist. It is cleared whichever instance set it, so two of these
    // must not be alive together.
    ~LinkedFrames() { ModelServices::SetAppAttributes(nullptr); }

    // Counts the lines held by the frames' columns; a column with no composition adds nothing.
    int ComposedLines() const
    {
        int lines = 0;
        for (const Frame* frame : frames)
            for (const auto& column : frame->GetTextColumns())
                if (const auto composed = column->GetComposed())
                    lines += int(composed->lines.size());
        return lines;
    }

    // Members are destroyed in reverse order, so the attributes and both font providers, which the
    // layout points to, must stay declared before the root.
    VCAttributesMgr attributes;
    Story::FixedMetricsFontProvider fonts;
    Story::QtHarfBuzzFontProvider real;
    LayoutKeepingRoot root;
    FrameLayout* layout = nullptr;
    std::vector<Frame*> frames;
    std::vector<CRect> places;
};

// Three letter-page frames (7.5 by 10 inches) with the fixed-metrics fonts;
// the first is made narrower, then wider again, and the chain composed.
void BM_ReflowThreeFramesAfterResizingTheFirst(benchmark::State& state)
{
    const CRect page(36000, 36000, 576000, 756000);
    LinkedFrames chain({page, page, page}, false);
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        // The scales undo each other: 540,000 units become 432,000 at 0.8 and 540,000 again at
        // 1.25. After an odd number of passes the line count is that of the narrow state.
        chain.frames[0]->Transform(V2DLtGeneral(V2DLtScale(narrow ? 0.8 : 1.25, 1.0)));
        chain.layout->FullUpdate();
    }
    state.counters["lines"] = chain.ComposedLines();
}
BENCHMARK(BM_ReflowThreeFramesAfterResizingTheFirst)->Unit(benchmark::kMillisecond);

// Two frames side by side (3.5 by 10 inches) on a letter page, full of
// DejaVu Sans text.
struct LetterPage : LinkedFrames
{
    LetterPage()
        : LinkedFrames({CRect(36000, 36000, 288000, 756000), CRect(324000, 36000, 576000, 756000)}, true)
    {
    }
};

void BM_DrawLetterPageTwoFramesAt96Dpi(benchmark::State& state)
{
    LetterPage page;
    QImage image(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        VorelGDI::CRenderContextStack context(image, 96);
        for (Frame* frame : page.frames)
            frame->Render(context);
    }
    state.counters["lines"] = page.ComposedLines();
}
BENCHMARK(BM_DrawLetterPageTwoFramesAt96Dpi)->Unit(benchmark::kMillisecond);

// The reference: the glyphs of the same composed lines, at the positions
// composition gave them, drawn straight through one QPainter::drawGlyphRun
// a line.
void BM_DrawLetterPageGlyphRunReference(benchmark::State& state)
{
    // Must come before the QFont: building the page starts the GUI application that Qt fonts need.
    LetterPage page;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16); // 12 points at 96 dpi
    const QRawFont raw = QRawFont::fromFont(font);
    std::vector<QGlyphRun> runs;
    int glyphs = 0;
    for (size_t f = 0; f < page.frames.size(); ++f) {
        const Frame* frame = page.frames[f];
        const CRect& box = page.places[f];
        for (const auto& column : frame->GetTextColumns()) {
            const auto composed = column->GetComposed();
            if (!composed)
                continue;
            for (const Story::CLinePart& line : composed->lines) {
                const QString text = line.GetParagraph()->GetText().ToQString();
                QList<quint32> indexes;
                QList<QPointF> positions;
                for (int i = line.GetFirst(); i < line.GetEnd() && i < text.size(); ++i) {
                    // Looked up one UTF-16 unit at a time, without shaping, so that index i still
                    // matches GetGlyphX(i).
                    indexes += raw.glyphIndexesForString(text.mid(i, 1));
                    // Keeps both lists the same length, whatever number of glyphs the lookup
                    // returns. The frame's corner is added because line positions are relative to
                    // the frame.
                    while (positions.size() < indexes.size())
                        positions += QPointF((box.left + line.GetGlyphX(i)) * kPixelsPerUnit,
                                             (box.top + line.GetBaseline()) * kPixelsPerUnit);
                }
                QGlyphRun run;
                run.setRawFont(raw);
                run.setGlyphIndexes(indexes);
                run.setPositions(positions);
                runs.push_back(run);
                glyphs += int(indexes.size());
            }
        }
    }
    QImage image(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        // The positions are already page pixels, so the origin stays at zero.
        for (const QGlyphRun& run : runs)
            painter.drawGlyphRun(QPointF(), run);
    }
    state.counters["glyphs"] = glyphs;
}
BENCHMARK(BM_DrawLetterPageGlyphRunReference)->Unit(benchmark::kMillisecond);

} // namespace
