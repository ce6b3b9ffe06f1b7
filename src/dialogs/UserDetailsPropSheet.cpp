#include "dialogs/UserDetailsPropSheet.h"

#include "commands/DialogByName.h"
#include "commands/DocumentCmd.h"
#include "commands/UpdateUserDetailsCmd.h"
#include "dialogs/IUserDetailsPage.h"
#include "document/DornelDoc.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/CPropertyPage.h"

namespace {

// The pages in the sheet's order, by the class that makes each; the
// business, home and custom detail pages join when they are built.
const char* const kPageClasses[] = {"CalendarDetailsYearRequest"};
constexpr LONG kHintRedraw = 0;
constexpr LONG kHintUserDetails = 21;
// The page the sheet last closed on, until the program ends.
int g_lastPage = 0;

std::vector<std::unique_ptr<IUserDetailsPage>> PagesFor(DornelDoc* document)
{
    std::vector<std::unique_ptr<IUserDetailsPage>> pages;
    for (const char* name : kPageClasses) {
        std::unique_ptr<IUserDetailsPage> page(CreateDialogByName<IUserDetailsPage>(name));
        if (page && page->Applies(document))
            pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace

UserDetailsPropSheet::UserDetailsPropSheet(DornelDoc* document, QWidget* parent)
    : CPropertySheet(UINT(IDS_CAPTION), parent, 0), m_pDocument(document), m_pages(PagesFor(document))
{
    setObjectName(QStringLiteral("UserDetailsPropSheet"));
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~DWORD(PSH_HASHELP);
    for (const auto& page : m_pages)
        AddPage(page->GetPage(document));
}

UserDetailsPropSheet::~UserDetailsPropSheet()
{
    for (const auto& page : m_pages)
        RemovePage(page->GetPage(m_pDocument));
}

bool UserDetailsPropSheet::HasPagesFor(DornelDoc* document)
{
    return document && !PagesFor(document).empty();
}

bool UserDetailsPropSheet::RunAndApply()
{
    if (!m_pDocument || m_pages.empty())
        return false;
    SetActivePage(g_lastPage < GetPageCount() ? g_lastPage : 0);
    const bool ok = DoModal() == IDOK;
    g_lastPage = std::max(0, GetActiveIndex());
    if (ok) {
        std::vector<Kernel::CPtr<DocumentCmd>> commands;
        for (const auto& page : m_pages)
            commands.push_back(page->TakeCommand());
        UpdateUserDetailsCmd::RunStep(*m_pDocument, commands);
    }
    m_pDocument->UpdateAllViews(nullptr, kHintRedraw, nullptr);
    m_pDocument->UpdateAllViews(nullptr, kHintUserDetails, nullptr);
    return ok;
}
