#include "app/CMainFrame.h"

#include <QToolBar>

#include <iterator>
#include <memory>

#include "app/DNXTPControlBrowserList.h"
#include "app/DornelApp.h"
#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/CXTPCommandBar.h"
#include "platform/ui/VUICommandBars.h"

namespace {

// Buttons of each toolbar in order; 0 is a separator.
constexpr UINT kStandardButtons[] = {57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 34079, 35462, 0, 57643, 57644};
// The Publish drop-down of the Standard bar and its popup's items.
constexpr UINT kPublishDropDown = 35462;
constexpr UINT kPublishItems[] = {35463, 35464, 35465, 34376, 34349, 0, 34341};
// The Preview drop-down: the browsers for a page, then for the whole site.
constexpr UINT kPreviewDropDown = 34079;
constexpr UINT kPreviewItems[] = {DNXTPControlBrowserList::ID_PREVIEW_PAGE, DNXTPControlBrowserList::ID_PREVIEW_SITE};
// A drop-down on a toolbar: user flag 4 makes it adopt the item last chosen.
constexpr DWORD kToolbarDropDownFlags = 1 | 4;
// The Preview button keeps its own command, which repeats the last preview.
constexpr DWORD kKeepsOwnCommandFlags = 1;
constexpr UINT kArrangeButtons[] = {34053, 34048, 34063, 34049, 0, 34045, 34064};
constexpr UINT kViewButtons[] = {35444, 34614, 35443, 0, 35446, 34910, 0, 35438, 35447, 35445, 35450};
constexpr UINT kWebPropertiesButtons[] = {34646, 34703, 34266, 34311, 35356};
constexpr UINT kToolsButtons[] = {34993, 35220, 34391, 35279, 34315, 34588};
constexpr UINT kStandardObjectsButtons[] = {34544, 34068, 34569, 34607, 35225, 35153};
constexpr UINT kContextButtons[] = {57605, 34360, 34353, 34355, 35307, 34354, 35265, 35254};
constexpr UINT kTableButtons[] = {35082, 35083, 38332, 35081, 0, 35085, 35078, 35086, 35077, 35084, 35080, 35079, 0, 35069};

constexpr UINT kECommerceFlyout = 34204;
constexpr UINT kSmartObjectTool = 35234;
constexpr UINT kWebObjectsButtons[] = {34808, 34660, 35355, kECommerceFlyout, kSmartObjectTool, 35222, 34642, 35143};

template <std::size_t N> bool Fill(VUICommandBars& bars, QToolBar* bar, const UINT (&ids)[N])
{
    return bar && bars.SetButtons(*bar, ids, static_cast<int>(N));
}

} // namespace

std::vector<UINT> CMainFrame::GetWebObjectsButtons() const
{
    const bool ecommerce = DornelApp::IsEcommEnabled();
    const bool smart = DornelApp::IsSmartObjectEnabled();
    std::vector<UINT> ids;
    for (UINT id : kWebObjectsButtons) {
        if ((id == kECommerceFlyout && !ecommerce) || (id == kSmartObjectTool && !smart))
            continue;
        ids.push_back(id);
    }
    return ids;
}

int CMainFrame::BuildCommandBars()
{
    if (!m_pCommandBars)
        return -1;
    VUICommandBars& bars = *m_pCommandBars;
    bars.SetControlFactory([](UINT id, CXTPCommandBar& bar) -> std::unique_ptr<CXTPControl> {
        if (DNXTPControlBrowserList::IsListId(id))
            return std::make_unique<DNXTPControlBrowserList>(id, &bar);
        return nullptr;
    });
    if (!bars.SetMenu(LoadResString(3748), kMenuBarResource))
        return -1;
    if (!bars.SetMenuDropDown(kPreviewDropDown, kPreviewItems, static_cast<int>(std::size(kPreviewItems))))
        return -1;

    QToolBar* standard = bars.Add(LoadResString(5508), VUICommandBars::Top, kStandardBar);
    if (!Fill(bars, standard, kStandardButtons))
        return -1;
    if (!bars.SetDropDown(*standard, kPublishDropDown, kPublishItems, static_cast<int>(std::size(kPublishItems)),
                          kToolbarDropDownFlags))
        return -1;
    if (!bars.SetDropDown(*standard, kPreviewDropDown, kPreviewItems, static_cast<int>(std::size(kPreviewItems)),
                          kKeepsOwnCommandFlags))
        return -1;
    QToolBar* arrange = bars.Add(LoadResString(1286), VUICommandBars::Top, kArrangeBar);
    if (!Fill(bars, arrange, kArrangeButtons))
        return -1;
    bars.DockRightOf(*arrange, *standard);
    QToolBar* view = bars.Add(LoadResString(5989), VUICommandBars::Top, kViewBar);
    if (!Fill(bars, view, kViewButtons))
        return -1;
    bars.DockRightOf(*view, *arrange);
    QToolBar* webProperties = bars.Add(LoadResString(6980), VUICommandBars::Floating, kWebPropertiesBar);
    if (!Fill(bars, webProperties, kWebPropertiesButtons))
        return -1;
    bars.DockRightOf(*webProperties, *view);

    QToolBar* tools = bars.Add(LoadResString(5881), VUICommandBars::Left, kToolsBar);
    if (!Fill(bars, tools, kToolsButtons))
        return -1;
    QToolBar* objects = bars.Add(LoadResString(5506), VUICommandBars::Left, kStandardObjectsBar);
    if (!Fill(bars, objects, kStandardObjectsButtons))
        return -1;
    bars.DockRightOf(*objects, *tools);
    QToolBar* webObjects = bars.Add(LoadResString(6323), VUICommandBars::Left, kWebObjectsBar);
    const std::vector<UINT> webIds = GetWebObjectsButtons();
    if (!webObjects || !bars.SetButtons(*webObjects, webIds.data(), static_cast<int>(webIds.size())))
        return -1;
    bars.DockRightOf(*webObjects, *objects);

    // The context bar belongs to the current tool, which fills it.
    QToolBar* context = bars.Add(LoadResString(1832), VUICommandBars::Top, kContextBar);
    if (!Fill(bars, context, kContextButtons))
        return -1;
    context->setMovable(false);
    // The current tool may make controls of its own for its bar.
    bars.SetToolBarSite(*context, this);

    QToolBar* table = bars.Add(LoadResString(5646), VUICommandBars::Floating, kTableBar);
    if (!Fill(bars, table, kTableButtons))
        return -1;
    // What the user left at the last exit replaces the defaults; without a
    // readable store the defaults stay.
    bars.LoadCommandBars(CString(kCommandBarsProfile));
    return 1;
}

long CMainFrame::OnBeforeCreateControl(ContextControlCreate& record)
{
    Tool* tool = DornelView::GetLastContextToolbarTool();
    return tool && tool->CreateContextControl(&record) ? 1 : 0;
}

void CMainFrame::OnAfterCreateControl(ContextControlCreate& record)
{
    if (Tool* tool = DornelView::GetLastContextToolbarTool())
        tool->OnContextControlCreated(&record);
}
