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

// The names of the pages or masters, in index order, to put in at once: one
// by one, a long list is laid out again for every entry.
QStringList NameTexts(DornelDoc& document, bool master)
{
    std::vector<CString> names;
    document.GetPageNames(names, master);
    QStringList texts;
    texts.reserve(int(names.size()));
    for (const CString& name : names)
        texts << name.ToQString();
    return texts;
}


} // namespace

PageManager::PageManager(int flags, CView* view, bool master, QWidget* parent)
    : CPropertySheet(CString(), parent), m_nFlags(flags), m_pView(view), m_bMaster(master)
{
    setObjectName(QStringLiteral("PageManager"));
    // The page-mode caption's string number is taken by another text here.
    SetTitle(master ? CString(DialogText(IdsMasterCaption)) : CString(u"Page Manager"));
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

IDornelView* PageManager::GetPageView() const
{
    return dynamic_cast<IDornelView*>(m_pView);
}

DornelDoc* PageManager::GetDocument() const
{
    return m_pView ? dynamic_cast<DornelDoc*>(m_pView->GetDocument()) : nullptr;
}

INT_PTR PageManager::DoModal()
{
    InsertMasterPage insertMaster(this);
    InsertPage insert(this);
    DeletePage remove(this);
    SetMasterPage setMaster(this);
    GotoPage gotoPage(this);
    AddPageWizard fromTemplate(this);
    DornelDoc* document = GetDocument();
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
        if (entry.flag == ShowAddPageWizard && (!document || !document->GetWizardDocument()))
            continue;
        AddPage(entry.page);
    }
    if (GetPageCount() == 0)
        return IDCANCEL;
    SetActivePage(GetPageCount() - 1);
    const INT_PTR result = CPropertySheet::DoModal();
    while (GetPageCount() > 0)
        RemovePage(0);
    return result;
}

void PageManager::FillPageNameCombo(QComboBox* combo, bool master) const
{
    combo->clear();
    if (DornelDoc* document = GetDocument())
        combo->addItems(NameTexts(*document, master));
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void PageManager::FillMasterChoiceCombo(QComboBox* combo) const
{
    combo->clear();
    combo->addItem(LoadResString(IdsNone).ToQString());
    if (DornelDoc* document = GetDocument())
        combo->addItems(NameTexts(*document, true));
}

void PageManager::FillPageComboEx(QComboBox* combo, bool master) const
{
    DornelDoc* document = GetDocument();
    if (!master)
        if (auto* tree = dynamic_cast<WebTreeComboEx*>(combo)) {
            tree->Populate(document);
            return;
        }
    FillPageNameCombo(combo, master);
}

int PageManager::FindPageIndex(const CString& text, bool master) const
{
    DornelDoc* document = GetDocument();
    if (!document)
        return -1;
    QString wanted = text.ToQString().trimmed();
    std::vector<CString> names;
    document->GetPageNames(names, master);
    // A number stands for the name of that page, as the document names it.
    bool number = false;
    const int n = wanted.toInt(&number);
    if (number && n > 0 && n <= static_cast<int>(names.size()))
        wanted = names[static_cast<size_t>(n - 1)].ToQString();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].ToQString().compare(wanted, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void PageManager::RunIdlePass()
{
    if (CWinApp* app = CWinApp::Get())
        app->OnIdle(0);
}

void PageManager::OnHelp()
{
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(HelpTopic, kHelpContext);
}
