/*
 * Lists the document's master pages as icons and lets the user add, copy, delete, view and edit
 * them, or assign one to site pages. Each action works on the document at once, so closing has
 * nothing left to apply. Rows in the list equal master indices, and rows in the master combo are
 * one higher because "(none)" comes first. FillList rebuilds both after a change and drops the
 * selection, so handlers that want one set it again afterwards. GetSelection, UpdateButtons and
 * UpdateMasterCombo then bring the rest of the dialog in line.
 */
#include "web/sitemanager/sheets/WebMasterPageMgrDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/DeleteMasterPageCmd.h"
#include "commands/pages/InsertMasterPageCmd.h"
#include "commands/pages/UpdatePageBkgndCmd.h"
#include "dialogs/WebMasterDeleteDlg.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/CView.h"
#include "platform/ui/services/DialogService.h"
#include "web/sitemanager/sheets/SiteTreeCombo.h"
#include "web/sitemanager/sheets/WebMasterCopyDlg.h"
#include "web/sitemanager/sheets/WebMasterPagePropertySheet.h"

namespace {

constexpr int kMasterRole = Qt::UserRole + 1;

// Gives null when the master, its page properties or its background is absent, so callers need
// just one test. The record still belongs to the page properties.
const WebBackgroundInfo* BackgroundOf(Spread* master)
{
    WebPageProperties* properties = master ? master->GetPageProperties() : nullptr;
    return properties ? properties->GetBackgroundInfo() : nullptr;
}

// The page picture both icons start from: a sheet with a folded corner.
QImage BasePage()
{
    QImage image(WebMasterPageMgrDlg::kIconSize, WebMasterPageMgrDlg::kIconSize, QImage::Format_ARGB32);
    // The area around the sheet stays at alpha 0, which is how MakeIcon tells it from the paper
    // and leaves it uncoloured.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygonF sheet({QPointF(6, 2), QPointF(21, 2), QPointF(27, 8), QPointF(27, 30), QPointF(6, 30)});
    QLinearGradient shade(0, 0, 32, 32);
    shade.setColorAt(0, QColor(255, 255, 255));
    shade.setColorAt(1, QColor(200, 200, 200));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.drawPolygon(sheet);
    painter.drawPolyline(QPolygonF({QPointF(21, 2), QPointF(21, 8), QPointF(27, 8)}));
    return image;
}

} // namespace

bool WebMasterPageMgrDlg::IsTinted(const WebBackgroundInfo* background)
{
    if (!background || !background->GetInUse())
        return false;
    const DWORD colour = background->GetColour();
    // Adds the three colour bytes, at most 765, and treats near-white as no tint: 255, 255 and 192
    // make 702 and stay plain, while three times 230 makes 690 and is tinted.
    return int(colour & 0xFF) + int((colour >> 8) & 0xFF) + int((colour >> 16) & 0xFF) < 700;
}

QIcon WebMasterPageMgrDlg::MakeIcon(const WebBackgroundInfo* background)
{
    QImage image = BasePage();
    // IsTinted is false for null, so the background can be used freely inside this branch.
    if (IsTinted(background)) {
        // Each pixel keeps its shading and takes the colour's hue.
        const DWORD colour = background->GetColour();
        const QColor tint(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 0)
                    continue;
                // The brightness, from 0 to 1, scales the tint, so the gradient and the outline
                // survive. An outline pixel of grey 90 gives about 0.35 and turns a tint red of
                // 200 into 70. The alpha is kept for smooth edges.
                const double light = pixel.valueF();
                image.setPixelColor(x, y, QColor(int(tint.red() * light), int(tint.green() * light),
                                                 int(tint.blue() * light), pixel.alpha()));
            }
        if (background->GetImage()) {
            QPainter painter(&image);
            painter.drawPixmap(QRect(15, 15, 16, 16), QIcon::fromTheme(QStringLiteral("image-x-generic")).pixmap(16, 16));
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

WebMasterPageMgrDlg::WebMasterPageMgrDlg(DornelDoc* document, CView* view, int preselect, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pView(view), m_nPreselect(preselect)
{
    setObjectName(QStringLiteral("WebMasterPageMgrDlg"));
    setWindowTitle(QStringLiteral("Master Page Manager"));
}

// Finds a button by the id stored as its object name. Only buttons put into m_Buttons are found,
// so Close isn't, and an unknown id gives null.
QPushButton* WebMasterPageMgrDlg::GetButton(UINT id) const
{
    for (QPushButton* button : m_Buttons)
        if (button->objectName() == QString::number(id))
            return button;
    return nullptr;
}

BOOL WebMasterPageMgrDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setViewMode(QListView::IconMode);
    m_pList->setIconSize(QSize(kIconSize, kIconSize));
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setMovement(QListView::Static);
    top->addWidget(m_pList, 1);
    auto* buttons = new QVBoxLayout;
    // One row per button ties caption, id and handler together; a further button in this column
    // needs just another row.
    struct Button
    {
        const char* text;
        UINT id;
        void (WebMasterPageMgrDlg::*handler)();
    };
    const Button list[] = {{"&Add...", IDC_ADD, &WebMasterPageMgrDlg::OnAdd},
                           {"&Copy...", IDC_COPY, &WebMasterPageMgrDlg::OnCopy},
                           {"&Delete...", IDC_DELETE, &WebMasterPageMgrDlg::OnDelete},
                           {"&View", IDC_VIEW, &WebMasterPageMgrDlg::OnView},
                           {"&Properties", IDC_PROPERTIES, &WebMasterPageMgrDlg::OnProperties}};
    for (const Button& entry : list) {
        auto* button = new QPushButton(QString::fromLatin1(entry.text), this);
        button->setObjectName(QString::number(entry.id));
        // The entry is captured by value because the table is local to this function, while the
        // connection lives as long as the button.
        connect(button, &QPushButton::clicked, this, [this, entry] { (this->*entry.handler)(); });
        m_Buttons.push_back(button);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    top->addLayout(buttons);
    layout->addLayout(top, 1);
    auto* masters = new QGroupBox(QStringLiteral("Set Page Masters"), this);
    auto* grid = new QGridLayout(masters);
    m_pPages = new SiteTreeCombo(masters);
    m_pPages->setObjectName(QString::number(IDC_PAGES));
    m_pMaster = new QComboBox(masters);
    m_pMaster->setObjectName(QString::number(IDC_MASTER));
    auto* set = new QPushButton(QStringLiteral("&Set"), masters);
    set->setObjectName(QString::number(IDC_SET));
    m_Buttons.push_back(set);
    connect(set, &QPushButton::clicked, this, [this] { OnSet(); });
    grid->addWidget(new QLabel(QStringLiteral("&Site page(s):"), masters), 0, 0);
    grid->addWidget(m_pPages, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("&Uses master page:"), masters), 1, 0);
    grid->addWidget(m_pMaster, 1, 1);
    grid->addWidget(set, 1, 2);
    layout->addWidget(masters);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QString::number(IDCANCEL));
    // Ends with IDCANCEL because the actions have already been carried out; there is no OK path
    // that would apply them.
    connect(close, &QPushButton::clicked, this, [this] { EndDialog(IDCANCEL); });
    layout->addWidget(close, 0, Qt::AlignRight);

    m_pPages->Fill(m_pDocument, false, QStringLiteral("All Pages"));
    m_pPages->setCurrentIndex(0);
    // Connected after the page combo has been filled, so UpdateMasterCombo doesn't run while the
    // master combo is still empty. FillList below makes the first call itself.
    connect(m_pPages, &QComboBox::currentIndexChanged, this, [this] { UpdateMasterCombo(); });
    connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // UpdateButtons uses its buttons without a null test, so they all have to exist before the
    // list is filled.
    FillList();
    if (m_nPreselect >= 0)
        SelectOnly(m_nPreselect);
    UpdateButtons();
    return TRUE;
}

// Rebuilds the list and the master combo together so that their rows keep matching the document's
// indices. Without a document only "(none)" remains.
void WebMasterPageMgrDlg::FillList()
{
    m_pList->clear();
    m_pMaster->clear();
    m_pMaster->addItem(QStringLiteral("(none)"));
    if (!m_pDocument)
        return;
    std::vector<CString> names;
    m_pDocument->GetPageNames(names, true);
    for (int i = 0; i < m_pDocument->GetMasterSpreadCount(); ++i) {
        Spread* master = m_pDocument->GetMasterSpread(i);
        // A master beyond the end of the names gets an empty caption rather than being left out,
        // since a missing row would shift the ones after it.
        const QString name = i < int(names.size()) ? names[size_t(i)].ToQString() : QString();
        // Passing the list as parent appends the item, so no separate add is needed and the list
        // owns it.
        auto* item = new QListWidgetItem(MakeIcon(BackgroundOf(master)), name, m_pList);
        item->setData(kMasterRole, i);
        m_pMaster->addItem(name);
    }
    UpdateMasterCombo();
    UpdateButtons();
}

// Walks the rows from top to bottom, so the indices come out in ascending order whatever order the
// user clicked in. OnDelete depends on that.
std::vector<int> WebMasterPageMgrDlg::GetSelection() const
{
    std::vector<int> selected;
    for (int row = 0; row < m_pList->count(); ++row)
        if (m_pList->item(row)->isSelected())
            selected.push_back(row);
    return selected;
}

void WebMasterPageMgrDlg::UpdateButtons()
{
    const size_t selected = GetSelection().size();
    // Copy, Delete and Properties accept several masters as a selection, but only one can be shown
    // at a time, so View asks for exactly one.
    GetButton(IDC_COPY)->setEnabled(selected >= 1);
    GetButton(IDC_DELETE)->setEnabled(selected >= 1);
    GetButton(IDC_PROPERTIES)->setEnabled(selected >= 1);
    GetButton(IDC_VIEW)->setEnabled(selected == 1);
}

void WebMasterPageMgrDlg::UpdateMasterCombo()
{
    if (!m_pDocument)
        return;
    // Turns a page into a row of the master combo: 0, "(none)", for a page without a master,
    // otherwise the master's index plus one.
    auto indexOf = [this](Spread* page) {
        Spread* master = page ? page->GetMaster() : nullptr;
        return master ? m_pDocument->GetMasterIndex(master) + 1 : 0;
    };
    if (!m_pPages->IsAllPagesSelected()) {
        // With no single page to show, -1 leaves the combo blank.
        m_pMaster->setCurrentIndex(m_pPages->GetSelectedPage() ? indexOf(m_pPages->GetSelectedPage()) : -1);
        return;
    }
    // Here -2 means no page looked at yet and -1 means the pages differ. Rows 1, 1, 2 take it from
    // -2 to 1, 1 and then -1, where it stays, since no row matches -1. A document without pages
    // ends at -2, which is shown as blank too.
    int shared = -2;
    for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i) {
        const int index = indexOf(m_pDocument->GetSpread(i));
        shared = shared == -2 || shared == index ? index : -1;
    }
    m_pMaster->setCurrentIndex(shared < 0 ? -1 : shared);
}

// Also makes the item the current one, which OnCopy reads as its source. An index without a row
// just clears the selection.
void WebMasterPageMgrDlg::SelectOnly(int index)
{
    m_pList->clearSelection();
    if (QListWidgetItem* item = m_pList->item(index)) {
        item->setSelected(true);
        m_pList->setCurrentItem(item);
        m_pList->scrollToItem(item);
    }
}

void WebMasterPageMgrDlg::ShowMaster(int index)
{
    // The view may be null or of a kind that can't show spreads; the cast then gives null and
    // nothing happens.
    auto* view = dynamic_cast<IDornelView*>(m_pView);
    if (Spread* master = m_pDocument ? m_pDocument->GetMasterSpread(index) : nullptr; master && view)
        view->ShowSpread(master);
}

void WebMasterPageMgrDlg::OnAdd()
{
    // No master is added to the sheet here, unlike in OnProperties, which is what sets a new page
    // apart from an edit.
    WebMasterPagePropertySheet sheet(m_pDocument, m_pView, -1, this);
    if (sheet.DoModal() != IDOK)
        return;
    // Counted only after the sheet has closed, so the index is that of the last master including
    // the one just added.
    const int last = m_pDocument->GetMasterSpreadCount() - 1;
    ShowMaster(last);
    FillList();
    SelectOnly(last);
}

// Returns true only if a master exists at the expected place afterwards, so the caller refreshes
// its list for a real copy alone. Cancel and a null document give false.
bool WebMasterPageMgrDlg::CopyMasterPage(DornelDoc* document, int source, QWidget* parent)
{
    if (!document)
        return false;
    WebMasterCopyDlg dialog(document, source, parent);
    if (DialogService::RunModal(dialog) != IDOK)
        return false;
    // Taken before the insertion, this count serves as the insert position and later as the index
    // of the new master: with three masters the copy lands at 3. Adding at the end also leaves the
    // source's index as it was.
    const int count = document->GetMasterSpreadCount();
    Spread* from = document->GetMasterSpread(dialog.GetSource());
    CmdTransaction transaction(document, CString());
    DocModel* model = document->GetDocModel();
    transaction.DoDocumentCmd(new InsertMasterPageCmd(document, CString(), model && model->IsDoubleMasterPage(), count,
                                                      dialog.GetSource(), dialog.GetCopyObjects(), 1,
                                                      dialog.GetCopyHtml()));
    const WebBackgroundInfo* background = BackgroundOf(from);
    Spread* made = document->GetMasterSpread(count);
    // The background needs a command of its own, run in the same transaction after the insertion
    // because it works on the new master. A source whose own background isn't in use has none to
    // hand on.
    if (dialog.GetCopyBackground() && background && background->GetInUse() && made)
        transaction.DoDocumentCmd(new UpdatePageBkgndCmd(*document, made, *background));
    return made != nullptr;
}

void WebMasterPageMgrDlg::OnCopy()
{
    // The selection mark is the source; the first master without one.
    const int mark = m_pList->currentRow() >= 0 ? m_pList->currentRow() : 0;
    if (!CopyMasterPage(m_pDocument, mark, this))
        return;
    FillList();
    SelectOnly(m_pDocument->GetMasterSpreadCount() - 1);
    ShowMaster(m_pDocument->GetMasterSpreadCount() - 1);
}

void WebMasterPageMgrDlg::OnDelete()
{
    const std::vector<int> selected = GetSelection();
    if (selected.empty())
        return;
    // A name is passed only for a single master; for several the dialog gets mode 1 and an empty
    // name.
    const CString name = selected.size() == 1 ? CString(m_pList->item(selected.front())->text()) : CString();
    WebMasterDeleteDlg dialog(selected.size() > 1 ? 1 : 0, name, this);
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    {
        CmdTransaction transaction(m_pDocument, CString());
        int deleted = 0;
        // Each deletion moves the later masters down by one, so the index is lowered by the number
        // already deleted: 1, 3 and 4 are deleted as 1, 2 and 2. This holds only because the
        // selection is ascending. The block ends the transaction before the list is read again.
        for (int index : selected)
            transaction.DoDocumentCmd(
                new DeleteMasterPageCmd(m_pDocument, index - deleted++, 1, dialog.GetRemoveAnchorLinks()));
    }
    FillList();
}

void WebMasterPageMgrDlg::OnView()
{
    const std::vector<int> selected = GetSelection();
    if (!selected.empty())
        ShowMaster(selected.front());
}

void WebMasterPageMgrDlg::OnProperties()
{
    const std::vector<int> selected = GetSelection();
    if (selected.empty())
        return;
    WebMasterPagePropertySheet sheet(m_pDocument, m_pView, -1, this);
    for (int index : selected)
        sheet.AddMaster(m_pDocument->GetMasterSpread(index));
    sheet.DoModal();
    // Refreshed whatever the sheet returned. The rebuild drops the selection, so the same rows are
    // marked again, and a row that no longer exists is skipped.
    FillList();
    for (int index : selected)
        if (QListWidgetItem* item = m_pList->item(index))
            item->setSelected(true);
}

void WebMasterPageMgrDlg::OnSet()
{
    const int chosen = m_pMaster->currentIndex();
    // A blank combo stands for differing masters or no page, so there is no choice to apply.
    if (chosen < 0 || !m_pDocument)
        return;
    // Row 0 removes the master by passing null; row 2 means master index 1.
    Spread* master = chosen == 0 ? nullptr : m_pDocument->GetMasterSpread(chosen - 1);
    std::vector<Spread*> pages;
    if (m_pPages->IsAllPagesSelected()) {
        for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i)
            pages.push_back(m_pDocument->GetSpread(i));
    } else if (Spread* page = m_pPages->GetSelectedPage()) {
        pages.push_back(page);
    }
    {
        CmdTransaction transaction(m_pDocument, CString());
        for (Spread* page : pages) {
            Layer* layer = page->GetNextLayer();
            // Pages that already use the chosen master cause no command, and a page without a
            // layer is left alone because the command reaches its page through one.
            if (layer && page->GetMaster() != master)
                transaction.DoDocumentCmd(new ChangeMasterPageCmd(m_pDocument, layer, 0, master));
        }
    }
    // Reads the assignments back from the document, so the combo shows what the pages use now
    // rather than what was asked for.
    UpdateMasterCombo();
}
