#include "platform/story/cmds/CCmdCopy.h"

#include <memory>

#include "platform/common/clipboard/COleDataSource.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/transfer/CExporter.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdCopy, CCmd)

void CCmdCopy::Do(CSelection* selection)
{
    m_bCopied = false;
    if (!selection || !m_pExporter || selection->IsEmpty())
        return;
    auto source = std::make_unique<COleDataSource>();
    m_pExporter->CacheData(*source, *selection);
    // Nothing exported leaves the clipboard as it was.
    if (source->GetFormats().empty())
        return;
    source.release()->SetClipboard();
    m_bCopied = true;
}

} // namespace Story
