/*
 * Inserts imported text: the data is imported once, in the constructor, and a clone is made from
 * the same story, so repeating needs no data object.
 */
#include "platform/story/cmds/CCmdPaste.h"

#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CImportFormat.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdPaste, CCmdInsertStory)

CCmdPaste::CCmdPaste(const CImportFormat& format, const COleDataObject& data) : CCmdPaste(format.Import(data).get())
{
}

CCmdPaste::CCmdPaste(CStory* text) : CCmdInsertStory(text), m_pText(text), m_bHasText(text != nullptr) {}

CCmd* CCmdPaste::BaseClone() const
{
    return new CCmdPaste(m_pText.get());
}

} // namespace Story
