/*
 * Exchanges a page's background record with the one the command holds. Each run leaves the page's
 * former record in the command, so the same code serves Do, Undo and Redo as long as they
 * alternate. If the page has A and the command B, Do leaves B on the page and A in the command,
 * and Undo turns that round.
 */
#include "commands/pages/UpdatePageBkgndCmd.h"

#include "document/DornelDoc.h"
#include "document/gallery/CExportCache.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_MASTER_PAGE_BACKGROUND = 1681;
constexpr UINT IDS_PAGE_BACKGROUND = 1682;
constexpr LONG kHintArrangement = 1;
constexpr LONG kHintBeforeBackground = 35;
// The export cache's notice that what cached pictures depend on changed.
constexpr int kNoticePictureOptions = 2;

} // namespace

UpdatePageBkgndCmd::UpdatePageBkgndCmd(DornelDoc& document, Spread* spread, const WebBackgroundInfo& background)
    : m_Document(document), m_pSpread(spread), m_pBackground(background.Clone())
{
}

UpdatePageBkgndCmd::~UpdatePageBkgndCmd() = default;

CString UpdatePageBkgndCmd::GetDescription(int) const
{
    const bool master = m_pSpread && m_pSpread->IsMasterSpread();
    return LoadResString(master ? IDS_MASTER_PAGE_BACKGROUND : IDS_PAGE_BACKGROUND);
}

void UpdatePageBkgndCmd::Redo()
{
    WebPageProperties* page = m_pSpread ? m_pSpread->GetPageProperties() : nullptr;
    if (!page || !m_pBackground)
        return;
    m_Document.UpdateAllViews(nullptr, kHintBeforeBackground, nullptr);
    // The page's present record must be cloned before SetBackgroundInfo replaces it. The release
    // hands the command's record over to the page, and the clone then takes its place in
    // m_pBackground.
    std::unique_ptr<WebBackgroundInfo> previous(page->GetBackgroundInfo()->Clone());
    page->SetBackgroundInfo(m_pBackground.release());
    m_pBackground = std::move(previous);
    m_Document.UpdateAllViews(nullptr, kHintArrangement, nullptr);
    // A master's background shows on every page that uses it.
    if (CExportCache* cache = m_Document.GetExportCache())
        cache->Notify(kNoticePictureOptions, m_pSpread->IsMasterSpread() ? nullptr : m_pSpread);
}

void UpdatePageBkgndCmd::Do()
{
    Redo();
}

void UpdatePageBkgndCmd::Undo()
{
    Redo();
}
