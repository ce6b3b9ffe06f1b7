/*
 * Runs a property sheet with the pages chosen by flags and does the lookups those pages share: the
 * document and view, the filling of combos, and the way back from a text to an index. DoModal
 * creates the pages as locals, adds the wanted ones, runs the sheet and takes them out again. Page
 * names, master names and site entries are read on first use and kept. DoModal drops them before
 * and after each run, so that no run works with an earlier one's names.
 */
#include "dialogs/page/PageManager.h"

#include <QComboBox>

#include <memory>
#include <vector>

#include "dialogs/WebTreeComboEx.h"
#include "dialogs/page/AddPageWizard.h"
#include "dialogs/page/DeletePage.h"
#include "dialogs/page/GotoPage.h"
#include "dialogs/page/InsertMasterPage.h"
#include "dialogs/page/InsertPage.h"
#include "dialogs/page/SetMasterPage.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/CView.h"
#include "platform/ui/services/DialogText.h"

namespace {

constexpr UINT kHelpContext = 1;

} // namespace

PageManager::PageManager(int flags, CView* view, bool master, QWidget* parent)
    : CPropertySheet(CString(), parent), m_nFlags(flags), m_pView(view), m_bMaster(master)
{
    setObjectName(QStringLiteral("PageManager"));
    // The page-mode caption's string number is taken by another text here.
    SetTitle(master ? CString(DialogText(IdsMasterCaption)) : CString(u"Page Manager"));
    // Asks for a sheet without an Apply button.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

IDornelView* PageManager::GetPageView() const
{
    // A cast across to an interface: the result is null when there is no view or when the view
    // doesn't implement it, so callers have to test it.
    return dynamic_cast<IDornelView*>(m_pView);
}

DornelDoc* PageManager::GetDocument() const
{
    return m_pView ? dynamic_cast<DornelDoc*>(m_pView->GetDocument()) : nullptr;
}

INT_PTR PageManager::DoModal()
{
    ForgetNames();
    InsertMasterPage insertMaster(this);
    InsertPage insert(this);
    DeletePage remove(this);
    SetMasterPage setMaster(this);
    GotoPage gotoPage(this);
    AddPageWizard fromTemplate(this);
    DornelDoc* document = GetDocument();
    // The order here is the order in which pages are added, and so decides which one opens in
    // front. With the flags for insert (1) and go to (8), a value of 9, both are added and the go
    // to page is active.
    const struct
    {
        int flag;
        CPropertyPage* page;
    } pages[] = {{ShowInsertMasterPage, &insertMaster}, {ShowInsertPage, &insert},
                 {ShowDeletePage, &remove},             {ShowSetMasterPage, &setMaster},
                 {ShowGotoPage, &gotoPage},             {ShowAddPageWizard, &fromTemplate}};
    for (const auto& entry : pages) {
        if (!(m_nFlags & entry.flag))
            continue;
        // The flag alone isn't enough for the wizard: without a template document it is left out
        // even when asked for.
        if (entry.flag == ShowAddPageWizard && (!document || !document->GetWizardDocument()))
            continue;
        AddPage(entry.page);
    }
    if (GetPageCount() == 0)
        return IDCANCEL;
    // The page added last opens in front; the early return above makes sure that there is one.
    SetActivePage(GetPageCount() - 1);
    const INT_PTR result = CPropertySheet::DoModal();
    // The pages are locals and end with this method, while the sheet lives on. They must leave it
    // first, or it would keep pointers to destroyed pages.
    while (GetPageCount() > 0)
        RemovePage(0);
    ForgetNames();
    return result;
}

// Returns a reference into the cache; ForgetNames empties the list behind it. Pages and masters
// have separate lists, at 0 and 1.
const QStringList& PageManager::Names(bool master) const
{
    const int which = master ? 1 : 0;
    if (!m_bNamesRead[which]) {
        // Set even when there is no document, so an empty list is kept as well until ForgetNames
        // clears the flag.
        m_bNamesRead[which] = true;
        m_Names[which].clear();
        if (DornelDoc* document = GetDocument()) {
            std::vector<CString> names;
            document->GetPageNames(names, master);
            m_Names[which].reserve(int(names.size()));
            for (const CString& name : names)
                m_Names[which] << name.ToQString();
        }
    }
    return m_Names[which];
}

void PageManager::ForgetNames()
{
    for (int which = 0; which < 2; ++which) {
        m_Names[which].clear();
        m_bNamesRead[which] = false;
    }
    m_SiteEntries.reset();
}

void PageManager::FillPageNameCombo(QComboBox* combo, bool master) const
{
    combo->clear();
    // All at once: one by one, a long list is laid out again for every entry.
    combo->addItems(Names(master));
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

// The extra first row puts each master one row below its index: master 0 is in row 1. A row can't
// be used as a master index here, so InsertPage::OnOK looks the text up.
void PageManager::FillMasterChoiceCombo(QComboBox* combo) const
{
    combo->clear();
    combo->addItem(LoadResString(IdsNone).ToQString());
    combo->addItems(Names(true));
}

void PageManager::FillPageComboEx(QComboBox* combo, bool master) const
{
    DornelDoc* document = GetDocument();
    if (!master)
        if (auto* tree = dynamic_cast<WebTreeComboEx*>(combo)) {
            // Read for the first tree combo and reused for later ones. It is always filled here
            // when there is a document, which the dereference below relies on.
            if (document && !m_SiteEntries)
                m_SiteEntries = WebTreeComboEx::ReadSiteEntries(*document, &Names(false));
            tree->Populate(document, document ? *m_SiteEntries : WebTreeComboEx::SiteEntries());
            return;
        }
    FillPageNameCombo(combo, master);
}

int PageManager::FindPageIndex(const CString& text, bool master) const
{
    if (!GetDocument())
        return -1;
    QString wanted = text.ToQString().trimmed();
    const QStringList& names = Names(master);
    // A number stands for the name of that page, as the document names it.
    bool number = false;
    const int n = wanted.toInt(&number);
    // With 5 pages, "3" is replaced by names[2], even if another page is called "3". "12" is out
    // of range, stays as it is and can still match a page of that name.
    if (number && n > 0 && n <= names.size())
        wanted = names[n - 1];
    // The first match wins, so of several pages with the same name only the one with the lowest
    // index can be found.
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void PageManager::RunIdlePass()
{
    // Without an application object the call does nothing, so callers need no test of their own.
    if (CWinApp* app = CWinApp::Get())
        app->OnIdle(0);
}

void PageManager::OnHelp()
{
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(HelpTopic, kHelpContext);
}
