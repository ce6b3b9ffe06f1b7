/*
 * Turns the replacement's bytes into a story for the base insert command and brackets that
 * command's undo with a caret keeper.
 */
#include "text/autocorrect/CmdAtCorrectFormatted.h"

#include "platform/common/ResourceStrings.h"
#include "platform/story/text/CStory.h"
#include "text/autocorrect/AtFormattedText.h"
#include "text/autocorrect/AutoCorrectCaret.h"

IMPLEMENT_DYNAMIC(CmdAtCorrectFormatted, Story::CCmdInsertStory)

namespace {

constexpr UINT kAutoCorrectDescription = 1530;

// Gives the base constructor a new empty story when the bytes yield none, so it does not receive
// null.
Kernel::CPtr<Story::CStory> StoryOf(const QByteArray& formatted)
{
    Kernel::CPtr<Story::CStory> story = AtFormattedText::ReadStory(formatted);
    return story ? story : Kernel::CPtr<Story::CStory>(new Story::CStory);
}

} // namespace

CmdAtCorrectFormatted::CmdAtCorrectFormatted(const QByteArray& formatted) : Story::CCmdInsertStory(StoryOf(formatted).get())
{
}

CString CmdAtCorrectFormatted::GetDescription(int) const
{
    return LoadResString(kAutoCorrectDescription);
}

Story::CCmd* CmdAtCorrectFormatted::BaseClone() const
{
    return new CmdAtCorrectFormatted(QByteArray());
}

void CmdAtCorrectFormatted::Unapply()
{
    // Has to be declared before the base call: its destructor then restores the caret after the
    // undo has moved it.
    AutoCorrectCaret kept(GetRoot());
    Story::CCmdInsertStory::Unapply();
}
