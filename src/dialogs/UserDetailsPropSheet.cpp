/*
 * Assembles the sheet from pages that other features supply and three pages for the user's own
 * details, runs it, and turns OK into a single command step. The two page vectors own the pages,
 * while the sheet works with the CPropertyPage that each one returns from GetPage. On OK each page
 * gives up its command through TakeCommand, and the list goes to UpdateUserDetailsCmd. The index
 * of the last page is kept between runs.
 */
#include "dialogs/UserDetailsPropSheet.h"

#include "commands/DialogByName.h"
#include "commands/DocumentCmd.h"
#include "commands/text/UpdateUserDetailsCmd.h"
#include "dialogs/IUserDetailsPage.h"
#include "dialogs/UserDetailsCustomDlg.h"
#include "dialogs/UserDetailsHomeDlg.h"
#include "dialogs/UserDetailsWorkDlg.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "document/DornelDoc.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/CPropertyPage.h"

namespace {

// The pages other features add before the user's own, by the class that
// makes each.
const char* const kPageClasses[] = {"CalendarDetailsYearRequest"};
constexpr LONG kHintRedraw = 0;
constexpr LONG kHintUserDetails = 21;
// The page the sheet last closed on, until the program ends.
int g_lastPage = 0;

std::vector<std::unique_ptr<IUserDetailsPage>> FeaturePagesFor(DornelDoc* document)
{
    std::vector<std::unique_ptr<IUserDetailsPage>> pages;
    for (const char* name : kPageClasses) {
        // A name that yields no object, or a page that doesn't apply to the document, is left out.
        std::unique_ptr<IUserDetailsPage> page(CreateDialogByName<IUserDetailsPage>(name));
        if (page && page->Applies(document))
            pages.push_back(std::move(page));
    }
    return pages;
}

// Business, Home and Custom, in the sheet's order; the first two show one
// name.
std::vector<std::unique_ptr<IUserDetailsPage>> DetailPages()
{
    // One string, held jointly by the first two pages, so a name typed on either reaches the
    // other.
    auto name = std::make_shared<CString>(GlyphFieldUserDetails::ReadDetail(UserDetailsFieldsPage::kName, false));
    std::vector<std::unique_ptr<IUserDetailsPage>> pages;
    pages.push_back(std::make_unique<UserDetailsWorkDlg>(name));
    pages.push_back(std::make_unique<UserDetailsHomeDlg>(name));
    pages.push_back(std::make_unique<UserDetailsCustomDlg>());
    return pages;
}

} // namespace

UserDetailsPropSheet::UserDetailsPropSheet(DornelDoc* document, QWidget* parent)
    : CPropertySheet(UINT(IDS_CAPTION), parent, 0), m_pDocument(document), m_pages(FeaturePagesFor(document)),
      m_detailPages(document ? DetailPages() : decltype(m_detailPages)())
{
    setObjectName(QStringLiteral("UserDetailsPropSheet"));
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~DWORD(PSH_HASHELP);
    for (const auto& page : m_pages)
        AddPage(page->GetPage(document));
    for (const auto& page : m_detailPages)
        AddPage(page->GetPage(document));
}

UserDetailsPropSheet::~UserDetailsPropSheet()
{
    // Taken out here because m_pages and m_detailPages are destroyed before the CPropertySheet
    // base, which would otherwise still list pages that are gone.
    for (const auto& page : m_pages)
        RemovePage(page->GetPage(m_pDocument));
    for (const auto& page : m_detailPages)
        RemovePage(page->GetPage(m_pDocument));
}

bool UserDetailsPropSheet::HasPagesFor(DornelDoc* document)
{
    // The user's own details are offered for every site.
    return document != nullptr;
}

bool UserDetailsPropSheet::RunAndApply()
{
    if (!m_pDocument || !HasPages())
        return false;
    // The sheet may have fewer pages than last time: a remembered index of 3 is out of range for
    // three pages, so page 0 opens instead.
    SetActivePage(g_lastPage < GetPageCount() ? g_lastPage : 0);
    const bool ok = DoModal() == IDOK;
    // Remembered after Cancel as well; a negative index is stored as 0.
    g_lastPage = std::max(0, GetActiveIndex());
    if (ok) {
        // Home, business and custom, then what the features' pages made.
        std::vector<Kernel::CPtr<DocumentCmd>> commands;
        // These are positions in DetailPages, so a change of order there must be matched here. All
        // three exist, since the document isn't null at this point. Home and Business both carry
        // detail 0, the name, and Business comes later in the list.
        for (const std::size_t at : {std::size_t(1), std::size_t(0), std::size_t(2)})
            commands.push_back(m_detailPages[at]->TakeCommand());
        for (const auto& page : m_pages)
            commands.push_back(page->TakeCommand());
        UpdateUserDetailsCmd::RunStep(*m_pDocument, commands);
    }
    // Sent after Cancel too; only the early return above skips it.
    m_pDocument->UpdateAllViews(nullptr, kHintRedraw, nullptr);
    m_pDocument->UpdateAllViews(nullptr, kHintUserDetails, nullptr);
    return ok;
}
