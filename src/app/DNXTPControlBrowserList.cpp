/*
 * Expands a placeholder control into one button per preview browser each time its bar is laid out.
 * Every layout first removes the buttons of the one before, then reads the browser list afresh and
 * inserts new buttons right after the placeholder. The placeholder's own id decides both the id
 * range and the caption format.
 */
#include "app/DNXTPControlBrowserList.h"

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "web/export/publish/BrowserPreviewList.h"

namespace {
constexpr UINT kPagePreviewCaption = 1359;
constexpr UINT kSitePreviewCaption = 1362;
} // namespace

CString DNXTPControlBrowserList::GetCaption(const CString& browserName) const
{
    CString name = browserName;
    name.Replace(CString(u"&"), CString(u"&&"));
    CString caption;
    caption.Format(LoadResString(GetID() == ID_PREVIEW_SITE ? kSitePreviewCaption : kPagePreviewCaption), name);
    return caption;
}

void DNXTPControlBrowserList::OnCalcDynamicSize()
{
    CXTPCommandBar* bar = GetParent();
    const int index = bar ? bar->IndexOf(*this) : -1;
    if (index < 0)
        return;
    // The buttons of the last layout go first: every id of the list's
    // range, so that a shorter list leaves none of the longer one behind.
    for (CXTPControl* next = bar->GetAt(index + 1);
         next && next->GetID() >= GetID() && next->GetID() < GetID() + kMaxBrowsers; next = bar->GetAt(index + 1))
        bar->Remove(index + 1);

    const std::vector<BrowserPreviewList::Entry>& browsers = GetBrowserPreviewList().GetEntries();
    if (browsers.empty()) {
        SetHidden(false);
        return;
    }
    SetHidden(true);
    const int count = std::min(static_cast<int>(browsers.size()), kMaxBrowsers);
    // Ids run up from the placeholder's: three page browsers get 38521 to 38523, and an eleventh
    // browser gets no button.
    for (int i = 0; i < count; ++i)
        bar->InsertButton(index + 1 + i, GetID() + static_cast<UINT>(i),
                          GetCaption(browsers[static_cast<std::size_t>(i)].first).ToQString(), i == 0 && index > 0);
}
