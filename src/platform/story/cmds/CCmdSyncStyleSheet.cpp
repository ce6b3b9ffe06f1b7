/*
 * Replaces the root's sheet with a private copy of the source taken at construction, so later
 * changes to the source do not matter.
 */
#include "platform/story/cmds/CCmdSyncStyleSheet.h"

#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdSyncStyleSheet, CCmdStyleSheetChange)

CCmdSyncStyleSheet::CCmdSyncStyleSheet(const CStyleSheet& source, CRoot* root)
    : CCmdStyleSheetChange(root), m_source(std::make_unique<CStyleSheet>())
{
    m_source->CopyFrom(source);
}

// Defined here because unique_ptr needs the complete CStyleSheet to delete it.
CCmdSyncStyleSheet::~CCmdSyncStyleSheet() = default;

void CCmdSyncStyleSheet::ChangeSheet(CStyleSheet& sheet, CSelection*)
{
    sheet.CopyFrom(*m_source);
}

} // namespace Story
