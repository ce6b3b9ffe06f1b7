/*
 * Wraps a sheet change in two full snapshots, one taken before ChangeSheet and one after, and
 * records a custom step that restores either. Undo and redo therefore never run ChangeSheet again.
 */
#include "platform/story/cmds/CCmdStyleSheetChange.h"

#include <stdexcept>

#include "platform/story/cmds/CChangeSession.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdStyleSheetChange, CCmdRecorded)

namespace {

// The sheet and the attributes of every story of a root.
struct RootAtts
{
    std::shared_ptr<CStyleSheet> sheet;
    std::vector<CUndoGlyphAtts> glyphs;
    std::vector<CUndoParaAtts> paras;

    explicit RootAtts(CRoot& root) : sheet(std::make_shared<CStyleSheet>())
    {
        sheet->CopyFrom(*root.GetStyleSheet());
        for (int i = 0; i < root.GetStoryCount(); ++i) {
            CStory* story = root.GetStory(i);
            // The glyph range excludes its end while the paragraph range includes it, hence the -1
            // only for paragraphs.
            glyphs.emplace_back().StoreRange(story, 0, story->size());
            paras.emplace_back().StoreRange(story, 0, story->GetParagraphCount() - 1);
        }
    }
    void Restore(CRoot& root) const
    {
        // The sheet goes first: text follows a sheet copy, so the stored attribute sets must be
        // put back after it to have the last word.
        root.GetStyleSheet()->CopyFrom(*sheet);
        for (const CUndoGlyphAtts& g : glyphs)
            g.RestoreRange();
        for (const CUndoParaAtts& p : paras)
            p.RestoreRange();
    }
};

} // namespace

int CCmdStyleSheetChange::GetChangeType() const
{
    return ChangeType::Styles;
}

void CCmdStyleSheetChange::Change(CSelection* selection)
{
    CRoot* root = GetRoot();
    if (!root)
        throw std::invalid_argument("a style change needs a root");
    auto before = std::make_shared<const RootAtts>(*root);
    // If this throws, nothing is recorded.
    ChangeSheet(*root->GetStyleSheet(), selection);
    auto after = std::make_shared<const RootAtts>(*root);
    // The lambdas share ownership of the snapshots but hold the root by plain pointer.
    Record().Custom([root, before] { before->Restore(*root); }, [root, after] { after->Restore(*root); });
}

} // namespace Story
