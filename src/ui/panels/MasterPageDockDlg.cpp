/*
 * Runs a panel that edits the master pages of the current page. The list holds the rows and
 * carries out the edits, while this class places the controls, follows the active view and
 * supplies the document and spread. A change of view, a shown pane or a listed hint leads to
 * Refresh, which refills the list and then sets the buttons from its state. Changes come back from
 * the list through OnLayersChanged and OnLayerChecked and reach the document inside a
 * CmdTransaction.
 */
#include "ui/panels/MasterPageDockDlg.h"

#include <QLabel>
#include <QPushButton>

#include "commands/CmdTransaction.h"
#include "commands/pages/LayerCmd.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/CView.h"
#include "ui/panels/TessaryLayerList.h"

IMPLEMENT_DYNCREATE(MasterPageDockDlg, DNDockDialogBase)

namespace {

constexpr int kMargin = 4;
constexpr int kListHeight = 150;
constexpr int kButtonColumn = 66;
constexpr int kHintMinimumWidth = 192;

// The hints after which the panel reads the page again.
constexpr int kRefreshHints[] = {1, 14, 15, 58, 59, 62, 65, 72};

QPushButton* MakeButton(QWidget* parent, const QString& text, int id)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    return button;
}

} // namespace

MasterPageDockDlg::MasterPageDockDlg()
    : DNDockDialogBase(IDD),
      m_pList(new TessaryLayerList(this, true, false, this)),
      m_pAdd(MakeButton(this, tr("&Add"), IDC_ADD)),
      m_pRemove(MakeButton(this, tr("&Remove"), IDC_REMOVE)),
      m_pUp(MakeButton(this, tr("&Up"), IDC_UP)),
      m_pDown(MakeButton(this, tr("&Down"), IDC_DOWN)),
      m_pHint(new QLabel(this))
{
    setObjectName(QStringLiteral("MasterPageDockDlg"));
    m_pHint->setObjectName(QString::number(IDC_HINT));
    m_pHint->setWordWrap(true);
    m_pHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pHint->setText(tr("<b>Hint</b><br>Master pages at the top of the list appear in front of those below. They "
                        "can be re-ordered to appear in front of or behind the main content layer and each "
                        "other.<br>Uncheck master pages to hide them in the view."));
    // The buttons call the list directly and its menu commands pass through OnCommand, but both
    // end in the same list methods.
    connect(m_pAdd, &QPushButton::clicked, this, [this] { m_pList->AddMaster(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { m_pList->RemoveSelected(); });
    connect(m_pUp, &QPushButton::clicked, this, [this] { m_pList->MoveUp(); });
    connect(m_pDown, &QPushButton::clicked, this, [this] { m_pList->MoveDown(); });
    connect(m_pList, &TessaryLayerList::CommandChosen, this, [this](UINT id) { OnCommand(id); });
}

MasterPageDockDlg::~MasterPageDockDlg() = default;

BOOL MasterPageDockDlg::OnInitDialog()
{
    DNDockDialogBase::OnInitDialog();
    RepositionControls();
    UpdateButtons();
    return TRUE;
}

void MasterPageDockDlg::RepositionControls()
{
    const QRect area = rect();
    const int left = area.left() + kMargin;
    const int top = area.top() + kMargin;
    // QRect::right() is one less than the true edge, hence the + 1. A panel 260 wide puts the
    // list's right edge at 260 - 4 - 66 = 190 and the buttons from 196 to 260.
    const int listRight = area.right() + 1 - kMargin - kButtonColumn;
    // A QRect made from two corner points includes both, so a column and a row are taken off
    // again; the list is then exactly kListHeight high.
    m_pList->setGeometry(QRect(QPoint(left, top), QPoint(listRight, top + kListHeight)).adjusted(0, 0, -1, -1));
    const int buttonLeft = listRight + 6;
    const int buttonRight = listRight + 70;
    const auto place = [&](QPushButton* button, int y, int height) {
        button->setGeometry(buttonLeft, y, buttonRight - buttonLeft, height);
        return y + height;
    };
    // Each button starts from the bottom of the one above. With top at 4, Add covers 4 to 28,
    // Remove 34 to 58, Up 70 to 94 and Down 100 to 124.
    const int addBottom = place(m_pAdd, top, 24);
    const int removeBottom = place(m_pRemove, addBottom + 6, 24);
    const int upBottom = place(m_pUp, removeBottom + 12, 24);
    place(m_pDown, upBottom + 6, 24);
    const int listBottom = top + kListHeight;
    const int inner = (area.right() + 1 - kMargin) - left;
    // The hint does not shrink below its minimum: a panel 180 wide has only 172 inside the
    // margins, so the label stays 192 wide and is cut off at the panel's edge.
    const int hintRight = inner >= kHintMinimumWidth ? area.right() + 1 - kMargin : left + kHintMinimumWidth;
    m_pHint->setGeometry(left, listBottom + 6, hintRight - left, 118);
}

void MasterPageDockDlg::OnPaneShown()
{
    Refresh();
}

void MasterPageDockDlg::OnViewActivate(CView* view)
{
    m_pView = view;
    Refresh();
}

void MasterPageDockDlg::OnViewDeactivate(CView* view)
{
    // Another view's deactivation leaves the current one alone, so it does no harm when the new
    // view is activated before the old one is deactivated. A null view clears it as well.
    if (view == m_pView || !view)
        m_pView = nullptr;
    Refresh();
}

void MasterPageDockDlg::OnHint(int hint, CObject*)
{
    // A hidden tab catches up when its pane shows it again.
    if (!isVisible())
        return;
    for (const int refresh : kRefreshHints)
        if (hint == refresh) {
            Refresh();
            return;
        }
}

DornelDoc* MasterPageDockDlg::GetViewDocument() const
{
    // The cast also gives null for a document of another class, and the panel then works as if
    // there were none.
    return m_pView ? dynamic_cast<DornelDoc*>(m_pView->GetDocument()) : nullptr;
}

Spread* MasterPageDockDlg::GetCurrentPageSpread() const
{
    auto* view = dynamic_cast<IDornelView*>(m_pView);
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    // Null here tells the callers that there is no ordinary page to edit; OnLayersChanged then
    // does nothing.
    if (!spread || spread->IsMasterSpread() || spread->GetSpreadNumber() == -1)
        return nullptr;
    return spread;
}

void MasterPageDockDlg::Refresh()
{
    // A refill while the list is applying would replace the entries it is working from, so a call
    // that arrives then is dropped.
    if (m_pList->IsApplying())
        return;
    m_pList->Fill(GetViewDocument(), GetCurrentPageSpread(), 0);
    UpdateButtons();
}

void MasterPageDockDlg::UpdateButtons()
{
    const TessaryLayerList::ButtonStates states = m_pList->GetButtonStates();
    m_pList->setEnabled(states.any);
    m_pAdd->setEnabled(states.canAdd);
    m_pRemove->setEnabled(states.canRemove);
    m_pUp->setEnabled(states.canMoveUp);
    m_pDown->setEnabled(states.canMoveDown);
}

void MasterPageDockDlg::OnLayersChanged()
{
    Spread* spread = GetCurrentPageSpread();
    DornelDoc* document = GetViewDocument();
    if (!spread || !document)
        return;
    // The transaction spans the whole of Apply, so the changes it makes are grouped under one
    // name. It is still open while Refresh reads the result back.
    CmdTransaction transaction(document, LoadResString(kEditLayerOptions));
    m_pList->Apply(transaction, spread);
    Refresh();
}

void MasterPageDockDlg::OnLayerChecked(TessaryLayerList& list, int position)
{
    const auto& entries = list.GetEntries();
    if (position < 0 || position >= static_cast<int>(entries.size()))
        return;
    // The entry already holds the new tick, so it is passed on as it stands and the rows need no
    // refill.
    ChangeVisibility(position, entries[static_cast<size_t>(position)].visible, false);
}

void MasterPageDockDlg::ToggleSelectedVisible()
{
    const int position = m_pList->currentRow();
    Layer* layer = m_pList->GetLayerAt(position);
    if (!layer)
        return;
    // Here the new state is the opposite of the layer's own, and the list has not seen it yet, so
    // it is refilled to show it.
    ChangeVisibility(position, !layer->GetInfo()->m_MasterpageVisible, true);
}

void MasterPageDockDlg::ChangeVisibility(int position, bool visible, bool refill)
{
    Layer* layer = m_pList->GetLayerAt(position);
    DornelDoc* document = GetViewDocument();
    auto* view = dynamic_cast<IDornelView*>(m_pView);
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    // A master added while there was no page has no layer yet.
    if (!layer || !document || !spread)
        return;
    // The flag is set on a copy, which LayerCmd gets along with the layer's own info, so the
    // document is changed by the command and not behind its back.
    LayerInfo info(*layer->GetInfo());
    info.SetMasterpageVisible(visible);
    {
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(new LayerCmd(spread, LayerCmd::EditOptions, layer->GetInfo(), info));
        if (refill)
            m_pList->Fill(document, GetCurrentPageSpread(), 0);
        // A refill can lose the selection or shorten the list, so the row is chosen again only if
        // it still exists.
        if (position < m_pList->count())
            m_pList->setCurrentRow(position);
        UpdateButtons();
        if (QWidget* widget = m_pView->GetWidget())
            widget->update();
    }
}

void MasterPageDockDlg::OnListSelectionChanged()
{
    UpdateButtons();
}

void MasterPageDockDlg::OnCommand(UINT id)
{
    switch (id) {
    case TessaryLayerList::kAddLayer:
        m_pList->AddMaster();
        break;
    case TessaryLayerList::kRemoveLayer:
        m_pList->RemoveSelected();
        break;
    case TessaryLayerList::kMoveUp:
        m_pList->MoveUp();
        break;
    case TessaryLayerList::kMoveDown:
        m_pList->MoveDown();
        break;
    case TessaryLayerList::kLayerVisible:
        ToggleSelectedVisible();
        // ChangeVisibility updates the buttons itself after a change, so the shared update below
        // is skipped.
        return;
    default:
        return;
    }
    UpdateButtons();
}
