/*
 * Runs the property sheet that creates or edits a navigation bar, working on a private copy, so
 * the edited bar itself is not changed here. SetWorkingBar makes that copy, the four pages reach
 * it through the sheet, and CreateBar and CommitPages hand the outcome to the caller. RebuildPages
 * keeps the options page in step with the working bar. For the preview, UpdatePreview copies the
 * working bar once more into a scratch document, exports it to a temporary folder and shows the
 * file in the page's browser.
 */
#include "web/navbars/ui/ScriptNavBarPropSheet.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QProgressBar>
#include <QUrl>

#include <algorithm>

#include "document/DornelDoc.h"
#include "document/web/DocAsset.h"
#include "document/web/DocAssetManager.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/ui/ScriptNavBarNavOptionsPage.h"
#include "web/navbars/ui/ScriptNavBarNavTreePage.h"
#include "web/navbars/ui/ScriptNavBarScratchPage.h"
#include "web/navbars/ui/ScriptNavBarStylePage.h"
#include "web/navbars/ui/ScriptNavBarTypePage.h"

namespace {
constexpr int kUnitsPerPixel = 750;
// The preview leaves room for the browser's vertical scroll bar.
constexpr int kScrollBarWidth = 25;
} // namespace

// Does nothing for a null asset or one the document's manager does not list, so it can be called
// again after a removal.
void RemoveAssetIfListed(DornelDoc* document, DocAsset* asset)
{
    DocAssetManager* manager = DocAssetManager::Of(document);
    if (manager && asset && manager->Contains(asset))
        manager->Remove(asset);
}

ScriptNavBarPropSheet::ScriptNavBarPropSheet(DornelDoc* document, DrawObject* targetObject, QWidget* parent,
                                             ScriptNavBarObject* editedBar)
    : VUIPropSheet(LoadResString(IDS_CAPTION), parent),
      m_pDocument(document),
      m_pTargetObject(targetObject),
      m_pEditedBar(editedBar)
{
    // Done before the pages are built, so that they can already reach the working bar through the
    // sheet.
    if (editedBar)
        SetWorkingBar(editedBar);
    m_pTypePage = std::make_unique<ScriptNavBarTypePage>(this);
    m_pNavTreePage = std::make_unique<ScriptNavBarNavTreePage>(this);
    m_pOptionsPage = std::make_unique<ScriptNavBarNavOptionsPage>(this);
    m_pStylePage = std::make_unique<ScriptNavBarStylePage>(this);
    AddPage(m_pTypePage.get());
    AddPage(m_pNavTreePage.get());
    AddPage(m_pOptionsPage.get());
    AddPage(m_pStylePage.get());
    // An existing bar opens on the second page, the navigation tree, instead of on the type page.
    if (editedBar)
        SetActivePage(1);
    SetHelpId(kHelpContext);
}

ScriptNavBarPropSheet::~ScriptNavBarPropSheet()
{
    // The pages go first: they let go of the assets the bar holds.
    while (GetPageCount() > 0)
        RemovePage(0);
    m_pStylePage.reset();
    m_pOptionsPage.reset();
    m_pNavTreePage.reset();
    m_pTypePage.reset();
    m_pWorkingBar.reset();
    for (const CString& folder : m_PreviewFolders)
        QDir(folder.ToQString()).removeRecursively();
}

// Shared by all sheets while the program runs; a null rectangle until a sheet has closed.
QRect& ScriptNavBarPropSheet::RememberedRect()
{
    static QRect rect;
    return rect;
}

BOOL ScriptNavBarPropSheet::OnInitDialog()
{
    HideButtons(false, true, false);
    const BOOL answer = VUIPropSheet::OnInitDialog();
    setSizeGripEnabled(true);
    m_pProgress = new QProgressBar(this);
    m_pProgress->setObjectName(QString::number(IDC_PROGRESS));
    m_pProgress->setTextVisible(false);
    m_pProgress->setFixedSize(80, 13);
    m_pProgress->hide();
    if (QBoxLayout* layout = GetSheetLayout())
        layout->addWidget(m_pProgress, 0, Qt::AlignLeft | Qt::AlignBottom);
    RzAddControl(m_pProgress, FollowBottom);
    RzLoadPosition(this, RememberedRect());
    m_bProgressCreated = true;
    // The constructor added the options page unconditionally; this drops it again when there are
    // no options to show.
    RebuildPages();
    return answer;
}

void ScriptNavBarPropSheet::OnSheetClosing(int result)
{
    RememberedRect() = RzSavePosition(this);
    VUIPropSheet::OnSheetClosing(result);
}

// Pages not yet initialised are passed over, whereas CommitPages calls them as well.
void ScriptNavBarPropSheet::ForEachOpenPage(void (ScriptNavBarPropPage::*call)())
{
    for (ScriptNavBarPropPage* page : std::initializer_list<ScriptNavBarPropPage*>{
             m_pTypePage.get(), m_pNavTreePage.get(), m_pOptionsPage.get(), m_pStylePage.get()})
        if (page && page->IsInitialised())
            (page->*call)();
}

// The old working bar is replaced only once a copy has been made; on failure it stays. No page is
// told of the change here.
void ScriptNavBarPropSheet::SetWorkingBar(ScriptNavBarObject* source)
{
    if (!source || !m_pDocument)
        return;
    Selection original(source->GetDocument(), source);
    Selection copies(m_pDocument);
    original.DuplicateInto(copies);
    auto* copy = copies.GetCount() > 0 ? dynamic_cast<ScriptNavBarObject*>(copies.GetAt(0)) : nullptr;
    // Copies other than the first would be nobody's.
    for (int i = copies.GetCount() - 1; i >= 0; --i)
        if (copies.GetAt(i) != copy)
            delete copies.GetAt(i);
    if (!copy)
        return;
    copy->SetObjectID(CString());
    const auto matrix = copy->GetTransform().GetMatrix();
    // Takes out only the offset and leaves scale and rotation alone: an offset of (3000, -1500) is
    // met by a move of (-3000, 1500).
    if (matrix.dx != 0 || matrix.dy != 0)
        copy->ApplyTransform(V2DLtGeneral(1, 0, 0, 1, -matrix.dx, -matrix.dy), 0);
    m_pWorkingBar.reset(copy);
}

void ScriptNavBarPropSheet::ClearWorkingBar()
{
    ForEachOpenPage(&ScriptNavBarPropPage::OnBarChanging);
    // The old bar outlives both rounds of calls: in OnBarChanged the pages already get null from
    // GetWorkingBar, yet pointers they still hold into the old bar remain valid until this method
    // returns.
    std::unique_ptr<ScriptNavBarObject> old = std::move(m_pWorkingBar);
    ForEachOpenPage(&ScriptNavBarPropPage::OnBarChanged);
    RebuildPages();
}

void ScriptNavBarPropSheet::RebuildPages()
{
    // The first two pages stay in place. The rest are removed and added again, so that the style
    // page always comes last, behind the options page if there is one.
    while (GetPageCount() > 2)
        RemovePage(2);
    if (m_pOptionsPage && m_pOptionsPage->HasOptions())
        AddPage(m_pOptionsPage.get());
    if (m_pStylePage)
        AddPage(m_pStylePage.get());
}

// The caller owns the new bar; null when there is no working bar.
ScriptNavBarObject* ScriptNavBarPropSheet::CreateBar() const
{
    return m_pWorkingBar ? new ScriptNavBarObject(*m_pWorkingBar) : nullptr;
}

void ScriptNavBarPropSheet::CommitPages(CmdTransaction& transaction, ScriptNavBarObject* newBar)
{
    for (ScriptNavBarPropPage* page : std::initializer_list<ScriptNavBarPropPage*>{
             m_pTypePage.get(), m_pNavTreePage.get(), m_pOptionsPage.get(), m_pStylePage.get()})
        if (page)
            page->OnCommit(transaction, newBar);
}

void ScriptNavBarPropSheet::DeletePreviewFile(CWebBrowser* browser)
{
    if (m_strPreviewFile.IsEmpty())
        return;
    // The browser leaves the page before its files are deleted.
    if (browser)
        browser->Navigate(QUrl(QStringLiteral("about:blank")));
    for (const CString& folder : m_PreviewFolders)
        QDir(folder.ToQString()).removeRecursively();
    m_PreviewFolders.clear();
    m_strPreviewFile = CString();
}

void ScriptNavBarPropSheet::UpdatePreview(CWebBrowser* browser)
{
    DeletePreviewFile(browser);
    if (!browser || !m_pWorkingBar)
        return;
    // The page is sized to fill the browser: 425 by 200 pixels give (425 - 25) * 750 = 300000 by
    // 150000 units. The lower bound of 1 covers a browser narrower than the scroll bar.
    const int width = std::max(1, (browser->width() - kScrollBarWidth) * kUnitsPerPixel);
    const int height = std::max(1, browser->height() * kUnitsPerPixel);
    // The bar is published from a private copy: the user's document and
    // its scratch spread (which the catalogue's thread uses) stay alone.
    std::unique_ptr<DornelDoc> scratch = MakeNavBarScratchDocument();
    Spread* spread = scratch->GetSpread(0);
    Page* page = spread ? spread->GetPage(0) : nullptr;
    Layer* layer = spread ? spread->GetNextLayer() : nullptr;
    ScriptNavBarObject* bar = page && layer ? CopyNavBarInto(*m_pWorkingBar, scratch.get()) : nullptr;
    if (!bar)
        return;
    page->SetRect(CRect(0, 0, width, height));
    layer->AddObject(bar, true);
    bar->OnReturnedToDocument();
    bar->SetObjectID(CString());
    if (HtmlIdAllocator* ids = scratch->GetHtmlIds())
        ids->AssignId(bar);
    // A bar that may scale is stretched over the whole page; one that may not keeps its own size
    // and is only moved to the top left corner.
    if (!GetTreeBoolOption(bar->GetOptionTree(), CString(u"_DoesNotScale"), false)) {
        bar->FitToRect(CRect(0, 0, width, height), false);
    } else {
        const VCRect box = bar->GetBBox(true);
        bar->FitToRect(CRect(0, 0, int(box.Width()), int(box.Height())), false);
    }
    m_strPreviewFile = ExportNavBarScratchPage(scratch.get(), m_PreviewFolders);
    // The bar leaves the layer before it is deleted, and both happen while the scratch document
    // still exists.
    bar->Unlink();
    bar->OnRemovedFromDocument();
    delete bar;
    if (m_strPreviewFile.IsEmpty())
        return;
    // Set before Navigate, so that the browser already knows the new file's folder when loading
    // begins.
    browser->SetAllowedFolder(QFileInfo(m_strPreviewFile.ToQString()).absolutePath());
    browser->Navigate(m_strPreviewFile.ToQString());
}
