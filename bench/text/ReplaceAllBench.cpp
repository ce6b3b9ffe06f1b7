/*
 * Times a find tool's Replace All over one generated story and compares it with a plain loop of
 * insert commands. The tool reaches the document through a windowless view that is also its
 * listener, and ranges are selected through a navigator that writes into that view's selection.
 * Each iteration restores the text and clears the undo stack before both runs, since a finished
 * run leaves nothing to correct. The comparison runs while the benchmark's clock is paused, so it
 * shows up only in the counters.
 */
#include <QElapsedTimer>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchStatistics.h"
#include "commands/CmdTransaction.h"
#include "commands/DornelCmdStack.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmd.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "text/find/FindReplaceListener.h"
#include "text/find/FindReplaceTool.h"
#include "text/find/FindReplaceView.h"

namespace {

constexpr int kWords = 100000;
constexpr int kEvery = 20; // 5,000 matches

void StartGui()
{
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so these are
    // static like the application itself.
    static int argc = 1;
    static char name[] = "bench_text";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // Has to be set before the application is constructed, which is when Qt picks its platform
        // plugin; offscreen needs no display. An application that exists already keeps the
        // platform it has.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

QString StoryText()
{
    static const char* const words[] = {"the", "garden", "was", "quiet", "when", "evening", "came", "and",
                                        "every", "window", "showed", "light", "across", "river", "houses"};
    QString text;
    for (int i = 0; i < kWords; ++i) {
        // The misspelt words stand at i = 7, 27, 47 and so on up to 99,987. None of the fifteen
        // filler words contains that spelling, so the search finds no others.
        text += i % kEvery == 7 ? QStringLiteral("recieve") : QString::fromLatin1(words[i % std::size(words)]);
        text += (i + 1) % 100 == 0 ? QLatin1Char('\n') : QLatin1Char(' ');
    }
    return text;
}

// Selects in the bench's own selection; the story is laid out nowhere.
class BenchNavigator : public StoryNavigator
{
public:
    BenchNavigator(DornelDoc& document, Story::CSelection& selection) : StoryNavigator(&document), m_selection(selection) {}
    DrawObject* GetObjectAt(const Story::CLogPos&) override { return nullptr; }
    Story::CLayout* GetStoryLayout(Story::CStory*) override { return nullptr; }
    Story::CLayout* GetCurrentLayout() override { return nullptr; }
    Spread* GetCurrentSpread() override { return nullptr; }
    bool GetCaretScreenPoints(const Story::CLayPos&, CPoint&, CPoint&) override { return false; }
    bool ShowPage(Page*) override { return true; }
    bool ShowObject(DrawObject*) override { return true; }
    bool ShowStory(Story::CStory*) override { return true; }
    // The only override with an effect: the range goes into the selection the view hands out, with
    // no layout or scrolling involved.
    bool SelectRange(const Story::CLogPos& from, const Story::CLogPos& to) override
    {
        m_selection.SetRange(from, to);
        return true;
    }
    bool IsRangeHidden(Story::CStory*, const Story::CLogPos&, const Story::CLogPos&) override { return false; }

private:
    Story::CSelection& m_selection;
};

class BenchView : public FindReplaceView, public FindReplaceListener
{
public:
    explicit BenchView(DornelDoc& document) : m_document(document), m_selection(&document.GetTextRoot()) {}
    DornelDoc* GetFindDocument() override { return &m_document; }
    Story::CSelection* GetFindTextSelection() override { return &m_selection; }
    std::unique_ptr<StoryNavigator> MakeFindNavigator() override
    {
        // Each call makes a new navigator over the same m_selection, so a range set by one is
        // still there for the next. A navigator holds a reference and must not outlive the view.
        return std::make_unique<BenchNavigator>(m_document, m_selection);
    }
    CWnd* GetWindow() override { return nullptr; }
    FindReplaceView* GetView() override { return this; }
    void ReportNoMatch(bool) override {}
    // Overwrites instead of adding up, so the counter at the end shows the count last reported,
    // not a sum over the iterations.
    void ReportReplaced(int count) override { replaced = count; }
    void ShowMessage(UINT, const CString&) override {}
    void RestoreState(const FindReplaceDialogState&) override {}
    void SaveState(FindReplaceDialogState&) override {}

    DornelDoc& m_document;
    Story::CSelection m_selection;
    int replaced = 0;
};

// Replace All of 5,000 matches to its recorded undo step, against the same
// replacements made directly through the text commands in one transaction.
void BM_ReplaceAll(benchmark::State& state)
{
    StartGui();
    // Text edits are recorded on the commands library's stack.
    DornelCmdStack::InstallAsDocumentStack();
    DornelDoc document;
    document.OnNewDocument();
    // The story in a frame on the first page, as the search finds stories.
    auto* frame = new Frame;
    frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
    frame->SetSize(CSize(400000, 400000));
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(frame, true);
    const QString text = StoryText();
    frame->SetText(CString(text));
    Story::CStory* story = frame->GetStory(0);
    std::vector<int> matches;
    // The first hit is at offset 39, after seven words and their spaces. The offsets can be taken
    // once because the correction has seven letters too, so a replacement shifts no later match.
    // indexOf answers -1 after the last one, which ends the loop.
    for (qsizetype at = text.indexOf(QStringLiteral("recieve")); at >= 0; at = text.indexOf(QStringLiteral("recieve"), at + 1))
        matches.push_back(int(at));

    FindReplaceTool tool;
    BenchView view(document);
    tool.AttachListener(&view);
    tool.SetFindText(CString(u"recieve"), false);
    tool.SetReplaceText(CString(u"receive"), nullptr, nullptr);
    tool.SetScope(FindReplaceTool::AllStories);
    std::vector<Kernel::CPtr<const Story::CGlyph>> glyphs;
    for (char16_t c : std::u16string(u"receive"))
        glyphs.push_back(Story::CGlyphFactory::GetInstance().GetChar(c));

    std::vector<double> times, reference;
    for (auto _ : state) {
        state.PauseTiming();
        story->SetText(CString(text));
        document.GetCmdStack()->Clear();
        // Each run starts from a caret at the story's beginning, whatever range the run before
        // left selected.
        view.m_selection.SetCaret(story->begin());
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        tool.ReplaceAll();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);

        state.PauseTiming();
        story->SetText(CString(text));
        document.GetCmdStack()->Clear();
        // Restarted after the reset, so restoring the text is not charged to the commands.
        timer.restart();
        {
            // The inner block destroys the transaction before the timer is read, so the work of
            // its destructor counts as part of the reference.
            CmdTransaction transaction(&document, CString(u"Replace All"));
            Story::CSelection selection(&document.GetTextRoot());
            for (int offset : matches) {
                // The end lies one past the last letter: the match at 39 is selected as 39 to 46.
                selection.SetRange(story->ToLogPos(offset), story->ToLogPos(offset + 7));
                transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertGlyphs(glyphs, true)), &selection);
            }
            transaction.FastUpdate();
        }
        reference.push_back(double(timer.nsecsElapsed()) / 1e6);
        state.ResumeTiming();
    }
    // Detached while both are alive: the view is declared after the tool and is therefore
    // destroyed first.
    tool.DetachListener(&view);
    state.counters["replaced"] = view.replaced;
    state.counters["median_ms"] = Median(times);
    state.counters["commands_ms"] = Median(reference);
    // A value of 2 means the tool takes twice as long as the bare commands; 0 stands for a
    // reference too short to measure.
    state.counters["vs_commands"] = Median(reference) > 0 ? Median(times) / Median(reference) : 0;
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
