/*
 * Makes the sheet a copy of another. The source is copied at construction, so that changes made to
 * the caller's sheet before the command runs have no effect.
 */
#include "platform/story/CCmdSyncStyleSheet.h"

#include "platform/story/CChangeSession.h"
#include "platform/story/CGlyphAttsRange.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CParaAttsRange.h"
#include "platform/story/CParagraph.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/SelectedRuns.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdSyncStyleSheet, CCmdStyleSheetChange)

CCmdSyncStyleSheet::CCmdSyncStyleSheet(const CStyleSheet& source, CRoot* root)
    : CCmdStyleSheetChange(root), m_source(std::make_unique<CStyleSheet>())
{
    m_source->CopyFrom(source);
}

// Defined here, where CStyleSheet is a complete type, because unique_ptr needs that to delete it.
CCmdSyncStyleSheet::~CCmdSyncStyleSheet() = default;

void CCmdSyncStyleSheet::ChangeSheet(CStyleSheet& sheet, CSelection*)
{
    sheet.CopyFrom(*m_source);
}

} // namespace Story
