/*
 * Lets the user arrange the slides of a show in a list that holds its own copies, so adding,
 * moving, pasting and editing leave the document alone until OnApply writes the list back. Reset
 * is the exception and changes the document immediately. Commands act on the selected row and
 * finish by selecting the row they affected, which also refreshes the buttons. UpdateButtons and
 * IsCommandEnabled hold the matching rules for the buttons and the context menu, so a change to
 * one usually belongs in the other.
 */
#include "pdf/ui/PublishPdfSlideshowDlgPages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "document/print/PDFPageSettings.h"
#include "document/print/PublishPDFPageSettings.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/SlideshowDetails.h"
#include "pdf/ui/CSelectPagesListBox.h"
#include "pdf/ui/PublishPdfSlideshowDlgSelectPage.h"
#include "pdf/ui/PublishPdfSlideshowDlgSlideSettings.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"
#include "platform/ui/commandbars/VUIMenuResource.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// Copying, pasting and the check for the menu all take the type from here, so they agree on what
// counts as a slide.
QString SlideMimeType()
{
    return ClipboardFormats::MimeType(ClipboardFormats::Register(CString(SlideshowDetails::kFormatName)));
}

bool ClipboardHoldsSlide()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasFormat(SlideMimeType());
}

QPushButton* MakeButton(QWidget* parent, UINT id, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    return button;
}

} // namespace

PublishPdfSlideshowDlgPages::PublishPdfSlideshowDlgPages(DornelDoc* document, PublishPDFSettings& settings)
    : CPropertyPage(IDD), m_pDocument(document), m_rSettings(settings)
{
    setObjectName(QStringLiteral("PublishPdfSlideshowDlgPages"));
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Pages");
    // What stands when the page is never shown: the document's slides.
    m_rSettings.m_PageList.clear();
    const PDFPageSettings* slides = document ? document->GetPDFPageSettings() : nullptr;
    // m_nPage counts from 0 and m_PageList from 1, so a slide on page 0 is listed as 1. Without a
    // document the list stays empty and the total is 0.
    for (int i = 0; slides && i < slides->GetCount(); ++i)
        m_rSettings.m_PageList.push_back(slides->GetAt(i)->m_nPage + 1);
    m_rSettings.m_nTotalPageCount = int(m_rSettings.m_PageList.size());
}

PublishPdfSlideshowDlgPages::~PublishPdfSlideshowDlgPages() = default;

BOOL PublishPdfSlideshowDlgPages::OnInitDialog()
{
    auto* layout = new QHBoxLayout(this);
    m_pList = new CSelectPagesListBox(m_pDocument, m_rSettings, this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    layout->addWidget(m_pList, 1);
    auto* buttons = new QVBoxLayout;
    m_pAdd = MakeButton(this, IDC_ADD, QStringLiteral("&Add..."));
    m_pDuplicate = MakeButton(this, IDC_DUPLICATE, QStringLiteral("D&uplicate"));
    m_pDelete = MakeButton(this, IDC_DELETE, QStringLiteral("&Delete"));
    m_pMoveUp = MakeButton(this, IDC_MOVE_UP, QStringLiteral("Move &Up"));
    m_pMoveDown = MakeButton(this, IDC_MOVE_DOWN, QStringLiteral("Move Do&wn"));
    m_pProperties = MakeButton(this, IDC_PROPERTIES, QStringLiteral("P&roperties..."));
    QPushButton* reset = MakeButton(this, IDC_RESET, QStringLiteral("Re&set"));
    for (QPushButton* button : {m_pAdd, m_pDuplicate, m_pDelete, m_pMoveUp, m_pMoveDown, m_pProperties, reset})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pDuplicate, &QPushButton::clicked, this, [this] { OnDuplicate(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(m_pMoveUp, &QPushButton::clicked, this, [this] { OnMove(-1); });
    connect(m_pMoveDown, &QPushButton::clicked, this, [this] { OnMove(1); });
    connect(m_pProperties, &QPushButton::clicked, this, [this] { OnProperties(); });
    connect(reset, &QPushButton::clicked, this, [this] { OnResetSlides(); });
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(m_pList, &CSelectPagesListBox::SlidesChanged, this, [this] { UpdateButtons(); });
    connect(m_pList, &CSelectPagesListBox::RowDoubleClicked, this, [this] { OnProperties(); });
    connect(m_pList, &CSelectPagesListBox::ContextMenuAt, this, [this](const QPoint& at) { ShowContextMenu(at); });
    // Runs last because it selects a row and updates the buttons, which must exist by then.
    FillFromDocument();
    return TRUE;
}

// Drops the list's slides and clones the document's anew, so edits not yet applied are lost. Each
// clone is fitted to the document before it goes in, and the document's own slide stays unchanged.
void PublishPdfSlideshowDlgPages::FillFromDocument()
{
    m_pList->ClearSlides();
    PDFPageSettings* slides = m_pDocument ? m_pDocument->GetPDFPageSettings() : nullptr;
    for (int i = 0; slides && i < slides->GetCount(); ++i) {
        std::unique_ptr<PublishPDFPageSettings> slide(slides->GetAt(i)->Clone());
        m_pDocument->FitSlideToDocument(*slide);
        m_pList->InsertSlide(m_pList->GetSlideCount(), std::move(slide));
    }
    if (m_pList->GetSlideCount() > 0)
        Select(0);
    UpdateButtons();
}

// Gives -1 when no row is current or the list has not been created yet.
int PublishPdfSlideshowDlgPages::Selected() const
{
    return m_pList ? m_pList->currentRow() : -1;
}

void PublishPdfSlideshowDlgPages::Select(int row)
{
    m_pList->setCurrentRow(row);
    if (QListWidgetItem* item = m_pList->item(row))
        m_pList->scrollToItem(item);
    // Called directly because currentRowChanged stays silent when the row number is the same, as
    // after deleting row 0, though the number of rows may have changed.
    UpdateButtons();
}

void PublishPdfSlideshowDlgPages::UpdateButtons()
{
    // The buttons are null until OnInitDialog has made them.
    if (!m_pAdd)
        return;
    const int row = Selected();
    const int rows = m_pList->GetSlideCount();
    const bool selected = row >= 0 && row < rows;
    m_pAdd->setEnabled(selected);
    m_pDuplicate->setEnabled(selected);
    m_pProperties->setEnabled(selected);
    // Delete needs a second slide, so it cannot empty the show. With one slide both moves are off
    // as well; with three and row 0 selected, only Move Up is off.
    m_pDelete->setEnabled(selected && rows >= 2);
    m_pMoveUp->setEnabled(selected && row > 0);
    m_pMoveDown->setEnabled(selected && row + 1 < rows);
}

// Cut follows the rule for Delete, and Paste needs both a selected row and a slide on the
// clipboard. An unknown command is disabled.
bool PublishPdfSlideshowDlgPages::IsCommandEnabled(UINT command) const
{
    const int row = Selected();
    const bool selected = row >= 0 && row < m_pList->GetSlideCount();
    switch (command) {
    case ID_EDIT_COPY:
    case ID_PROPERTIES:
        return selected;
    case ID_EDIT_CUT:
        return selected && m_pList->GetSlideCount() >= 2;
    case ID_EDIT_PASTE:
        return selected && ClipboardHoldsSlide();
    case ID_RESET:
        return true;
    default:
        return false;
    }
}

void PublishPdfSlideshowDlgPages::OnAdd()
{
    PublishPdfSlideshowDlgSelectPage choose(m_pDocument, this);
    if (choose.DoModal() != IDOK)
        return;
    // The new slide takes the selected row and pushes the old one down: with row 2 selected it
    // becomes row 2 and the former one row 3. Without a selection it goes to the top.
    const int at = std::max(0, Selected());
    m_pList->InsertSlide(at, std::make_unique<PublishPDFPageSettings>(choose.GetChosenIndex()));
    Select(at);
}

void PublishPdfSlideshowDlgPages::OnDuplicate()
{
    const int row = Selected();
    const PublishPDFPageSettings* slide = m_pList->GetSlide(row);
    if (!slide)
        return;
    // The copy goes in at the original's row, so the original moves to row + 1. The scroll below
    // brings that one into view too.
    m_pList->InsertSlide(row, std::unique_ptr<PublishPDFPageSettings>(slide->Clone()));
    Select(row);
    if (QListWidgetItem* next = m_pList->item(row + 1))
        m_pList->scrollToItem(next);
}

void PublishPdfSlideshowDlgPages::OnDelete()
{
    const int row = Selected();
    if (row < 0 || m_pList->GetSlideCount() < 2)
        return;
    // TakeSlide hands over ownership, and dropping the result destroys the slide.
    m_pList->TakeSlide(row);
    // The selection goes to the slide above, from row 2 to row 1, and deleting row 0 selects the
    // new first slide.
    Select(row > 0 ? row - 1 : 0);
}

void PublishPdfSlideshowDlgPages::OnMove(int by)
{
    const int row = Selected();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= m_pList->GetSlideCount())
        return;
    // The target stays valid after the removal: moving row 1 of three down leaves two slides, and
    // inserting at 2 puts it at the end.
    std::unique_ptr<PublishPDFPageSettings> slide = m_pList->TakeSlide(row);
    m_pList->InsertSlide(to, std::move(slide));
    Select(to);
}

// The dialog works on the list's own slide by reference, so an accepted change shows up here at
// once but reaches the document only with OnApply.
void PublishPdfSlideshowDlgPages::OnProperties()
{
    PublishPDFPageSettings* slide = m_pList->GetSlide(Selected());
    if (!slide)
        return;
    PublishPdfSlideshowDlgSlideSettings dialog(m_pDocument, m_rSettings, *slide, this);
    if (dialog.DoModal() == IDOK)
        m_pList->RedrawRow(Selected());
}

void PublishPdfSlideshowDlgPages::OnResetSlides()
{
    if (MessageBoxService::Show(IDS_RESET_QUESTION, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return;
    // The document's slides change at once, before any Apply.
    if (PDFPageSettings* slides = m_pDocument ? m_pDocument->GetPDFPageSettings() : nullptr)
        slides->Reset(m_pDocument->GetPageCount());
    // The list is refilled from the document, so the reset there has to come first.
    FillFromDocument();
}

void PublishPdfSlideshowDlgPages::OnCopy()
{
    const PublishPDFPageSettings* slide = m_pList->GetSlide(Selected());
    if (!slide)
        return;
    auto* data = new QMimeData;
    data->setData(SlideMimeType(), SlideshowDetails::Write(*slide));
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(data);
}

void PublishPdfSlideshowDlgPages::OnCut()
{
    // Checked before copying; otherwise a cut of the last slide would replace the clipboard
    // content although OnDelete then refuses to remove it.
    if (!IsCommandEnabled(ID_EDIT_CUT))
        return;
    OnCopy();
    OnDelete();
}

void PublishPdfSlideshowDlgPages::OnPaste()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(SlideMimeType()))
        return;
    std::unique_ptr<PublishPDFPageSettings> slide = SlideshowDetails::Read(data->data(SlideMimeType()));
    // Data that cannot be read as a slide gives null and leaves the list unchanged.
    if (!slide)
        return;
    // A slide from another document is fitted to this one.
    if (m_pDocument)
        m_pDocument->FitSlideToDocument(*slide);
    const int at = std::max(0, Selected());
    m_pList->InsertSlide(at, std::move(slide));
    Select(at);
}

void PublishPdfSlideshowDlgPages::ShowContextMenu(const QPoint& global)
{
    VUIMenuMgr* menus = VUIMenuMgr::Instance();
    const CString name(kMenuName);
    // The menu is registered on first use only, and its source is then looked up through the
    // manager by name.
    if (!menus->IsRegistered(name))
        menus->RegisterDefaultMenu(name, kMenuId, kMenuPopup);
    UINT menuId = 0;
    int popup = 0;
    const VUIMenuResource* resource =
        menus->GetDefaultMenuSource(name, menuId, popup) ? VUIMenuResource::Find(menuId) : nullptr;
    if (!resource)
        return;
    auto* menu = new QMenu(this);
    // popup returns while the menu is still open, so the menu lives on the heap and deletes itself
    // on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    resource->FillPopup(popup, *menu, [this, menu](const VUIMenuResource::Item& item) {
        auto* action = new QAction(item.m_strText, menu);
        // The command is copied because the action fires after this callback has returned, when
        // the item reference may no longer be valid.
        const UINT command = item.m_nID;
        // Decided as the menu is built, so a new menu reflects the selection and clipboard of that
        // moment.
        action->setEnabled(IsCommandEnabled(command));
        connect(action, &QAction::triggered, this, [this, command] {
            switch (command) {
            case ID_EDIT_COPY: OnCopy(); break;
            case ID_EDIT_CUT: OnCut(); break;
            case ID_EDIT_PASTE: OnPaste(); break;
            case ID_PROPERTIES: OnProperties(); break;
            case ID_RESET: OnResetSlides(); break;
            default: break;
            }
        });
        return action;
    });
    menu->popup(global);
}

BOOL PublishPdfSlideshowDlgPages::OnApply()
{
    if (PDFPageSettings* slides = m_pDocument ? m_pDocument->GetPDFPageSettings() : nullptr) {
        // Writing row by row cannot shorten the document's list: with 5 slides there and 3 here,
        // the last two would remain. Clearing first removes them.
        if (m_pList->GetSlideCount() != slides->GetCount())
            slides->Clear();
        m_rSettings.m_nTotalPageCount = m_pList->GetSlideCount();
        m_rSettings.m_PageList.clear();
        for (int row = 0; row < m_pList->GetSlideCount(); ++row) {
            PublishPDFPageSettings* slide = m_pList->GetSlide(row);
            // Slides from OnAdd have not been fitted before, so fitting happens again here, ahead
            // of the clone and of reading m_nPage for the page list.
            m_pDocument->FitSlideToDocument(*slide);
            // The document gets a clone and the list keeps its own slide, so editing can go on
            // after Apply without touching what was stored.
            slides->SetAt(row, slide->Clone());
            m_rSettings.m_PageList.push_back(slide->m_nPage + 1);
        }
        m_pDocument->SetModifiedFlag(true);
    }
    return CPropertyPage::OnApply();
}
