#include <benchmark/benchmark.h>

#include <QString>

#include "platform/common/VCCmdStack.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {

// The given number of words in paragraphs of a hundred.
void FillStory(Story::CStory& story, int words)
{
    static const char* const lorem[] = {"lorem", "ipsum",       "dolor",      "sit",
                                        "amet",  "consectetur", "adipiscing", "elit"};
    QString text;
    for (int i = 0; i < words; ++i) {
        text += QString::fromLatin1(lorem[i % 8]);
        text += (i % 100 == 99 && i != words - 1) ? u'\n' : u' ';
    }
    story.SetText(CString(text));
}

// A root with the story, a selection and an undo stack.
struct Text
{
    explicit Text(int words = 10000) : story(new Story::CStory), stack(10), selection(&root)
    {
        root.Append(story);
        FillStory(*story, words);
    }
    // Out of line, so that callgrind can count what one command costs
    // (--toggle-collect='*Text::Run*').
    [[gnu::noinline]] void Run(Story::CCmd* command)
    {
        stack.Open(CString());
        stack.AddDo(&selection, Kernel::CPtr<VCCmd>(command));
        stack.Close();
    }

    Story::CRoot root;
    Kernel::CPtr<Story::CStory> story;
    VCCmdStack stack;
    Story::CSelection selection;
};

// Select all, then bold (or, every other time, not bold) through the command
// on the undo stack.
void BM_BoldOver10000Words(benchmark::State& state)
{
    Text text;
    text.selection.SetCaret(text.story->begin());
    const Kernel::CPtr<Story::CGlyphAttsDelta> on = Story::Delta(Story::GlyphBool::Bold, true);
    const Kernel::CPtr<Story::CGlyphAttsDelta> off = Story::Delta(Story::GlyphBool::Bold, false);
    bool bold = false;
    for (auto _ : state) {
        bold = !bold;
        text.selection.SelectAll();
        text.Run(new Story::CCmdApplyGlyphDelta(bold ? on.get() : off.get()));
    }
    state.counters["glyphs"] = text.story->size();
}
BENCHMARK(BM_BoldOver10000Words)->Unit(benchmark::kMillisecond);

// One typed character in the middle of the story: the command, its undo
// record and the model change (no layout). Characters typed one after the
// other merge into one undo step, as they do for the user; every 64 the
// step is undone, untimed, so that the text stays the same size. The
// argument is the story's length in words: the cost should hardly grow.
void BM_TypeOneCharacter(benchmark::State& state)
{
    Text text(int(state.range(0)));
    const int middle = text.story->size() / 2;
    text.selection.SetCaret(text.story->ToLogPos(middle));
    int typed = 0;
    for (auto _ : state) {
        text.Run(new Story::CCmdInsertText(char32_t(U'a' + typed % 26)));
        if (++typed % 64 == 0) {
            state.PauseTiming();
            text.stack.Undo();
            text.stack.Clear();
            text.selection.SetCaret(text.story->ToLogPos(middle));
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TypeOneCharacter)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
