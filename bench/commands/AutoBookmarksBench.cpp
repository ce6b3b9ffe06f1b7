/*
 * Times the making of automatic bookmarks for a long run of headings, once with a shared first
 * word and once with distinct ones. HeadingSite builds a fresh document for each pass,
 * RunAutoBookmarks times only the replacement of the bookmark tree, and the two benchmarks differ
 * only in the flag they pass. The result is counted afterwards, so a run that makes too few or too
 * many bookmarks reports an error rather than a time.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include <QString>

#include "commands/pages/BookmarkAutoVisitor.h"
#include "commands/CmdTransaction.h"
#include "commands/DornelCmdStack.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/BookmarkManager.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace {

constexpr int kHeadings = 1000;

// A site whose first page holds a frame of 1,000 "Heading 1" paragraphs,
// each starting with "Intro" or each with a word of its own.
std::unique_ptr<DornelDoc> HeadingSite(bool sameWord)
{
    // Installed before the document is created, so that the document is built with this kind of
    // command stack.
    DornelCmdStack::InstallAsDocumentStack();
    auto document = std::make_unique<DornelDoc>();
    document->OnNewDocument();
    auto* frame = new Frame;
    frame->AttachStoryLayout(document->GetStoryRoot(), nullptr);
    frame->SetSize(CSize(400000, 400000));
    document->GetSpreadOfPage(0)->GetNextLayer()->AddObject(frame, true);
    QString text;
    for (int i = 0; i < kHeadings; ++i) {
        // The break goes between headings only, so the text does not end in an empty paragraph
        // that would carry the heading style too.
        if (i)
            text += QLatin1Char('\n');
        text += sameWord ? QStringLiteral("Intro part %1").arg(i) : QStringLiteral("Word%1 part").arg(i);
    }
    frame->SetText(CString(text));
    Story::CStory* story = frame->GetStory(0);
    Story::CParaAttsDelta delta;
    delta.Add(Story::ParaString::StyleName, CString(u"Heading 1"));
    for (int i = 0; i < story->GetParagraphCount(); ++i) {
        Story::CParagraph* paragraph = story->GetParagraph(i);
        // The delta is applied to a copy of the paragraph's attributes, which keeps its other
        // attributes and changes just the style name.
        paragraph->SetAtts(paragraph->GetAtts()->ApplyToCopy(delta));
    }
    // The key must stay the same string as the style name in the delta above, as it ties the
    // headings to automatic bookmarks.
    document->GetBookmarkManager().GetAutoBookmarkStyles()[CString(u"Heading 1")] = 1;
    return document;
}

void RunAutoBookmarks(benchmark::State& state, bool sameWord)
{
    for (auto _ : state) {
        // Replacing the tree changes the document, so each pass needs a new one; building it is
        // kept out of the time.
        state.PauseTiming();
        std::unique_ptr<DornelDoc> document = HeadingSite(sameWord);
        state.ResumeTiming();
        {
            CmdTransaction transaction(document.get(), CString(u"Modify Bookmarks"));
            BookmarkAutoVisitor::ReplaceBookmarkTree(*document, transaction, nullptr);
        }
        state.PauseTiming();
        int made = 0;
        // Walks the top level only: a bookmark nested under another is not counted and would make
        // the check fail.
        for (Tree* node = document->GetBookmarkManager().GetFirstChild(); node; node = node->GetNextSibling())
            ++made;
        if (made != kHeadings)
            state.SkipWithError("not every heading became a bookmark");
        // Destroyed while the timer is paused, as freeing a document of 1,000 paragraphs is not
        // part of the measurement.
        document.reset();
        // The timer has to be running again here, because the next pass begins by pausing it.
        state.ResumeTiming();
    }
}

// 1,000 headings that all start with "Intro" (anchors Intro, Intro1, ...)
// against 1,000 with distinct first words, in the same run; aim: at most
// three times as long.
void BM_AutoBookmarks1000SameWord(benchmark::State& state)
{
    RunAutoBookmarks(state, true);
}
void BM_AutoBookmarks1000Distinct(benchmark::State& state)
{
    RunAutoBookmarks(state, false);
}
// No ratio is computed for this pair; the aim is judged by comparing the two reported times.
BENCHMARK(BM_AutoBookmarks1000SameWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoBookmarks1000Distinct)->Unit(benchmark::kMillisecond);

} // namespace
