// A find pattern compiled, then matched at every start of a small story.
// The first byte holds the options (bit 0 match case, bit 1 whole word,
// bit 2 a bold find format); the pattern runs to the first NUL and the
// rest is the story's text, where byte 1 stands for a date field.

#include "FuzzSupport.h"

#include <cstdlib>

#include "model/text/fields/GlyphFieldDateTime.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "text/find/FindRegExp.h"
#include "text/find/FindReplaceTool.h"

namespace {

constexpr qsizetype kMaxPattern = 64;
constexpr int kMaxStory = 160;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int options = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype split = bytes.indexOf('\0');
    const QString pattern = QString::fromUtf8(split < 0 ? bytes : bytes.left(split)).left(kMaxPattern);
    const QString text = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1)).left(kMaxStory);

    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(CString(QString(text).replace(QChar(1), QChar(u'#'))));
    for (int i = 0; i < text.size() && i < story->size(); ++i) {
        if (text[i] != QChar(1) || story->GetState(i).GetGlyph()->Get() != U'#')
            continue;
        const Kernel::CPtr<const Story::CGlyphAtts> atts = story->GetState(i).GetAttsPtr();
        story->Delete(i, 1);
        story->Insert(i, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new GlyphFieldDateTime(101)), atts)});
    }
    Kernel::CPtr<Story::CGlyphAttsDelta> bold(new Story::CGlyphAttsDelta);
    bold->Add(Story::GlyphBool::Bold, true);
    const Story::CGlyphAttsDelta* format = (options & 4) ? bold.get() : nullptr;

    FindRegExp compiled;
    FindRegExp::Error error;
    if (!compiled.Compile(CString(pattern), &error)) {
        if (error.stringId < 2511 || error.stringId > 2520 || error.text.IsEmpty())
            std::abort();
        return 0;
    }
    const int storySize = story->size();
    for (int start = 0; start < storySize; ++start) {
        int end = -1;
        if (compiled.Match(*story, start, storySize, format, nullptr, options & 1, options & 2, end) &&
            (end <= start || end > storySize))
            std::abort();
    }
    // The same pattern through the engine's search of a range, both ways.
    FindReplaceTool tool;
    if (!tool.SetFindText(CString(pattern), true))
        std::abort();
    tool.SetMatchCase(options & 1);
    tool.SetWholeWord(options & 2);
    tool.SetFindFormat(format, nullptr, 0);
    for (const bool backward : {false, true}) {
        FindRange match;
        const FindRange all{story.get(), 0, storySize};
        if (tool.SearchRange(FindReplaceTool::AllStories, backward, all, match) &&
            (match.story != story.get() || match.begin < 0 || match.end <= match.begin || match.end > storySize))
            std::abort();
    }
    return 0;
}
