/*
 * Builds the preferences dialog, runs it modally and passes OK and Cancel on to its pages.
 * BuildPageTree creates the pages once, stacks them in one grid cell and hangs a pointer to each
 * on a tree item. A selection then goes through OnSelChanging, which asks the pages and swaps
 * them, and OnSelChanged, which sets the title band and records the page in g_lastPage. That
 * static outlives the dialog and gives the next one its first page when the caller names none.
 * Bars and studio tabs must be set before OnInitDialog, since the tree is built there from what is
 * present.
 */
#include "dialogs/options/OptionsManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QPointer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/options/OptionsManager3DEffects.h"
#include "dialogs/options/OptionsManagerAutoCorrect.h"
#include "dialogs/options/OptionsCustomizeMenu.h"
#include "dialogs/options/OptionsManagerCustomizeCommands.h"
#include "dialogs/options/OptionsManagerCustomizeToolBars.h"
#include "dialogs/options/OptionsManagerDictionary.h"
#include "dialogs/options/OptionsManagerEffects.h"
#include "dialogs/options/OptionsManagerFlashSecurity.h"
#include "dialogs/options/OptionsManagerGeneral.h"
#include "dialogs/options/OptionsManagerRulers.h"
#include "dialogs/options/OptionsManagerSnap.h"
#include "dialogs/options/OptionsManagerTextImport.h"
#include "dialogs/options/OptionsManagerView.h"
#include "dialogs/options/OptionsStudioPage.h"
#include "dialogs/options/OptionsUIPage.h"
#include "dialogs/options/IOptionsAppHost.h"
#include "dialogs/text/TextStyleTitleBand.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUICustomizeMode.h"
#include "platform/ui/grids/VUIPageTree.h"

namespace {

// The page shown last; lives for the run of the program.
UINT g_lastPage = OptionsManager::IDD_GENERAL;

// An item with a page of its own carries the pointer under this role; headings and the root carry
// nothing, which is how PageOfItem tells them apart.
constexpr int kPageRole = Qt::UserRole + 1;

} // namespace

UINT OptionsManager::GetLastPage()
{
    return g_lastPage;
}

void OptionsManager::SetLastPage(UINT id)
{
    g_lastPage = id;
}

OptionsManager::OptionsManager(DornelDoc* document, RulerMan* rulers, UINT initialPage, QWidget* owner)
    : VCResourceDialog(IDD, owner), m_pDocument(document), m_pRulers(rulers),
      m_nInitialPage(initialPage ? initialPage : g_lastPage), m_pOwner(owner), m_pTree(new VUIPageTree(this)),
      m_pBand(new TextStyleTitleBand(this)), m_pPageArea(new QWidget(this)),
      m_pApplyToNew(new QCheckBox(LoadResStringWithPlaceholders(IDC_APPLY_TO_NEW).ToQString(), this))
{
    setObjectName(QStringLiteral("OptionsManager"));
    setWindowTitle(LoadResString(IDD).ToQString());
    m_pTree->setObjectName(QString::number(IDC_TREE));
    m_pPageArea->setObjectName(QString::number(IDC_PLACEHOLDER));
    m_pApplyToNew->setObjectName(QString::number(IDC_APPLY_TO_NEW));
    m_pTree->setMinimumWidth(150);
    auto* pageLayout = new QGridLayout(m_pPageArea);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    auto* right = new QVBoxLayout;
    right->addWidget(m_pBand);
    right->addWidget(m_pPageArea, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_pTree);
    top->addLayout(right, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName(QString::number(IDC_HELP));
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QString::number(IDCANCEL));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    connect(help, &QPushButton::clicked, this, [] {
        if (CWinApp* app = CWinApp::Get())
            app->WinHelpInternal(kHelpContext, 1);
    });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pApplyToNew);
    bottom->addStretch(1);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    m_pTree->SetSelChanging(
        [this](QTreeWidgetItem* from, QTreeWidgetItem* to) { return OnSelChanging(from, to); });
    connect(m_pTree, &VUIPageTree::SelChanged, this, [this](QTreeWidgetItem* item) { OnSelChanged(item); });
}

// The tree is a child widget and outlives this body, so its callback and signal are cut before the
// pages go: a selection change during the teardown would otherwise reach the handlers with deleted
// pages. Deleting a page here takes it out of its Qt parent, so it is not deleted twice.
OptionsManager::~OptionsManager()
{
    // The mode goes before the menu because its context menu handler uses m_pCustomizeMenu.
    m_pCustomize.reset();
    m_pCustomizeMenu.reset();
    m_pTree->SetSelChanging({});
    disconnect(m_pTree, nullptr, this, nullptr);
    for (OptionsManagerPage* page : m_pages)
        delete page;
    m_pages.clear();
}

int OptionsManager::RunModalLoop()
{
    if (IsEnded())
        return GetEndResult();
    // Only windows that were enabled are noted, so one already disabled stays so afterwards; the
    // QPointer drops a window destroyed while the loop runs.
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && window->isEnabled() && !window->isAncestorOf(this)) {
            window->setEnabled(false);
            disabled.emplace_back(window);
        }
    setWindowModality(Qt::NonModal);
    QEventLoop loop;
    const QMetaObject::Connection ended = connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    // Showing can already end the dialog, and a quit sent to a loop not yet running is lost;
    // without this test exec would wait for a finish that had already happened.
    if (!IsEnded() && isVisible())
        loop.exec();
    disconnect(ended);
    LeaveCustomizeMode();
    for (const QPointer<QWidget>& window : disabled)
        if (window)
            window->setEnabled(true);
    return GetEndResult();
}

BOOL OptionsManager::OnInitDialog()
{
    VCResourceDialog::OnInitDialog();
    if (!m_pOwner)
        m_pOwner = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    BuildPageTree();
    // BuildPageTree has just selected the first page, which may overwrite g_lastPage;
    // m_nInitialPage was fixed in the constructor and is not touched by that. If no page has the
    // wanted id, as when Rulers was shown last and m_pRulers is now null, the first page stays
    // selected.
    for (OptionsManagerPage* page : m_pages) {
        if (page->GetID() == m_nInitialPage)
            m_pTree->SelectItem(page->GetTreeItem());
    }
    return TRUE;
}

void OptionsManager::BuildPageTree()
{
    auto* root = new QTreeWidgetItem(QStringList(windowTitle()));
    m_pTree->addTopLevelItem(root);
    AddPage(new OptionsManagerGeneral(m_pDocument, this), root);
    QTreeWidgetItem* layout = AddHeading(IDS_LAYOUT);
    AddPage(new OptionsManagerView(m_pDocument, this), layout);
    AddPage(new OptionsManagerSnap(m_pDocument, this), layout);
    if (m_pRulers)
        AddPage(new OptionsManagerRulers(m_pDocument, m_pRulers, this), layout);
    QTreeWidgetItem* quality = AddHeading(IDS_DRAWING_QUALITY);
    AddPage(new OptionsManagerEffects(m_pDocument, this), quality);
    AddPage(new OptionsManager3DEffects(m_pDocument, this), quality);
    QTreeWidgetItem* text = AddHeading(IDS_TEXT);
    AddPage(new OptionsManagerAutoCorrect(m_pDocument, this), text);
    AddPage(new OptionsManagerDictionary(m_pDocument, this), text);
    AddPage(new OptionsManagerTextImport(m_pDocument, this), text);
    QTreeWidgetItem* ui = AddHeading(IDS_USER_INTERFACE);
    AddPage(new OptionsUIPage(m_pDocument, this), ui);
    AddPage(new OptionsStudioPage(m_pDocument, GetStudioTabs(), this), ui);
    if (VUICommandBars* bars = GetCommandBars()) {
        AddPage(new OptionsManagerCustomizeToolBars(m_pDocument, *bars, this), ui);
        // The categories are drawn from this menu, so an id of 0 leaves the Commands page out
        // altogether.
        if (bars->GetMenuId() != 0) {
            auto* commands = new OptionsManagerCustomizeCommands(m_pDocument, *bars, this);
            commands->AddMenuCategories(bars->GetMenuId());
            commands->AddAllCommandsCategory(OptionsManagerCustomizeCommands::IDS_ALL_COMMANDS);
            commands->AddBuiltInMenusCategory(bars->GetMenuId(), OptionsManagerCustomizeCommands::IDS_BUILT_IN_MENUS);
            commands->AddNewMenuCategory(OptionsManagerCustomizeCommands::IDS_NEW_MENU);
            AddPage(commands, ui);
        }
    }
    AddPage(new OptionsManagerFlashSecurity(m_pDocument, this), nullptr);
    m_pTree->expandAll();
    // The pages are kept in creation order, so this is the General page; the band and the page
    // area have something to show before the user picks an item.
    m_pTree->SelectItem(m_pages.front()->GetTreeItem());
}

QTreeWidgetItem* OptionsManager::AddHeading(UINT textId)
{
    auto* item = new QTreeWidgetItem(QStringList(LoadResString(textId).ToQString()));
    m_pTree->addTopLevelItem(item);
    return item;
}

// The pages all land in cell (0, 0), one over the other, and OnSelChanging decides by hide and
// show which is seen. The layout cast holds because the constructor gave m_pPageArea a
// QGridLayout.
void OptionsManager::AddPage(OptionsManagerPage* page, QTreeWidgetItem* parent)
{
    page->Create(m_pPageArea);
    static_cast<QGridLayout*>(m_pPageArea->layout())->addWidget(page, 0, 0);
    m_pages.push_back(page);
    auto* item = new QTreeWidgetItem(QStringList(page->GetTitle().ToQString()));
    // The pointer becomes void* from exactly OptionsManagerPage*, and PageOfItem must cast it back
    // to that same type; a derived class on either side could give a wrong address.
    item->setData(0, kPageRole, QVariant::fromValue(static_cast<void*>(page)));
    if (parent)
        parent->addChild(item);
    else
        m_pTree->addTopLevelItem(item);
    page->SetTreeItem(item);
}

OptionsManagerPage* OptionsManager::PageOfItem(QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    // An unset role reads as a null pointer, so the search goes on to the first child: the root
    // gives General and the Layout heading gives the View page. A childless item without a page
    // gives null.
    if (auto* page = static_cast<OptionsManagerPage*>(item->data(0, kPageRole).value<void*>()))
        return page;
    return item->childCount() ? PageOfItem(item->child(0)) : nullptr;
}

VUICommandBars* OptionsManager::GetCommandBars() const
{
    return m_pCommandBars ? m_pCommandBars : VUICommandBars::GetMain();
}

void OptionsManager::EnterCustomizeMode(QListWidget* commands)
{
    VUICommandBars* bars = GetCommandBars();
    // A second call while the mode is on changes nothing, so the list of the first call stays the
    // source.
    if (!bars || m_pCustomize)
        return;
    QWidget* owner = m_pOwner ? m_pOwner : static_cast<QWidget*>(bars->GetFrame());
    m_pCustomize = std::make_unique<VUICustomizeMode>(*bars, owner, this);
    m_pCustomize->AddCommandList(commands);
    // The menu is made once and kept when the mode ends, so it serves a later customising too.
    if (!m_pCustomizeMenu)
        m_pCustomizeMenu = std::make_unique<OptionsCustomizeMenu>(*bars, this);
    m_pCustomize->SetContextMenuHandler([this](QToolBar& bar, int index, const QPoint& global) {
        m_pCustomizeMenu->Show(bar, index, global);
    });
}

void OptionsManager::LeaveCustomizeMode()
{
    if (m_pCustomizeMenu)
        m_pCustomizeMenu->GetMenu()->close();
    m_pCustomize.reset();
}

IStudioTabs* OptionsManager::GetStudioTabs() const
{
    if (m_pStudioTabs)
        return m_pStudioTabs;
    const IOptionsAppHost* host = IOptionsAppHost::Get();
    return host ? host->GetStudioTabs() : nullptr;
}

OptionsManagerPage* OptionsManager::GetPage(UINT id) const
{
    for (OptionsManagerPage* page : m_pages) {
        if (page->GetID() == id)
            return page;
    }
    return nullptr;
}

OptionsManagerPage* OptionsManager::GetShownPage() const
{
    return PageOfItem(m_pTree->GetSelectedItem());
}

bool OptionsManager::OnSelChanging(QTreeWidgetItem* from, QTreeWidgetItem* to)
{
    OptionsManagerPage* oldPage = PageOfItem(from);
    OptionsManagerPage* newPage = PageOfItem(to);
    // Two items can stand for one page: going from the root to General, or from a heading to its
    // first child, must not have the page left and entered again.
    if (oldPage == newPage)
        return true;
    if (oldPage && !oldPage->OnKillActive())
        return false;
    if (newPage && !newPage->OnSetActive())
        return false;
    // Both pages have agreed by now; hiding the old one any earlier would leave an empty area when
    // the new one refuses.
    if (oldPage)
        oldPage->hide();
    if (newPage)
        newPage->show();
    return true;
}

void OptionsManager::OnSelChanged(QTreeWidgetItem* item)
{
    OptionsManagerPage* page = PageOfItem(item);
    m_pBand->SetTexts(page ? page->GetTitle().ToQString() : QString(),
                      page ? page->GetDescription().ToQString() : QString());
    m_pBand->repaint();
    // A heading records its first child's page, so the dialog can reopen on a real page; an item
    // without a page keeps the earlier record.
    if (page)
        g_lastPage = page->GetID();
}

// The pages are asked and committed in creation order, those never shown included, so a page must
// cope with OnKillActive and OnOK without an OnSetActive before. A refusal returns before
// EndDialog and leaves m_bApplyToNew as it was.
void OptionsManager::OnOK()
{
    for (OptionsManagerPage* page : m_pages) {
        if (!page->OnKillActive())
            return;
        page->OnOK();
    }
    m_bApplyToNew = m_pApplyToNew->isChecked();
    EndDialog(IDOK);
}

void OptionsManager::OnCancel()
{
    for (OptionsManagerPage* page : m_pages) {
        if (!page->OnKillActive())
            return;
        page->OnCancel();
    }
    EndDialog(IDCANCEL);
}
