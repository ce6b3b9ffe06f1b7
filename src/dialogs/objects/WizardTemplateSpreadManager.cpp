/*
 * Fills a grid with one checkable cell per spread of the document and writes the ticks back to the
 * spreads on OK. The constructor lays out the controls and their resize rules; OnInitDialog
 * creates the cells, each starting from its spread's include-by-default flag. Until OnOK runs, the
 * ticks live in the cells alone, so closing the dialog another way changes no spread. The cells
 * are given this dialog as their listener, and the destructor stops their threads before it
 * removes them.
 */
#include "dialogs/objects/WizardTemplateSpreadManager.h"

#include <QHideEvent>
#include <QPushButton>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"

using VorelUiGdi::CGridCategoryCtrl;

// Starts as a null rectangle, which is not valid, so the first dialog of a run keeps its default
// place.
QRect WizardTemplateSpreadManager::s_lastPlace;

namespace {

constexpr int kMargin = 7;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;

} // namespace

WizardTemplateSpreadManager::WizardTemplateSpreadManager(DornelDoc& document, QWidget* parent)
    : VUIResizeDlg(IDD, parent), m_document(document)
{
    setWindowTitle(QStringLiteral("Wizard Template Default Spread"));
    resize(520, 420);
    m_pGrid = new CGridCategoryCtrl(this);
    m_pGrid->setObjectName(QString::number(IDC_GRID));
    // At the initial height of 420 the grid gets 420 - 21 - 25 = 374 pixels and ends at 381, one
    // margin above the buttons at 388.
    m_pGrid->setGeometry(kMargin, kMargin, width() - 2 * kMargin, height() - 3 * kMargin - kButtonHeight);
    const int buttonsTop = height() - kMargin - kButtonHeight;
    auto makeButton = [this, buttonsTop](const QString& text, UINT id, int left) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::number(id));
        button->setGeometry(left, buttonsTop, kButtonWidth, kButtonHeight);
        return button;
    };
    QPushButton* all = makeButton(QStringLiteral("Select All"), IDC_SELECT_ALL, kMargin);
    QPushButton* none = makeButton(QStringLiteral("Select None"), IDC_SELECT_NONE, 2 * kMargin + kButtonWidth);
    QPushButton* cancel = makeButton(QStringLiteral("Cancel"), IDCANCEL, width() - kMargin - kButtonWidth);
    // At the initial width of 520, OK spans 326 to 416 and Cancel starts at 423, one margin
    // further right.
    QPushButton* ok = makeButton(QStringLiteral("OK"), IDOK, width() - 2 * (kMargin + kButtonWidth));
    ok->setDefault(true);
    connect(all, &QPushButton::clicked, this, [this] { TickAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { TickAll(false); });
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    // OK and Cancel keep to the bottom right corner, the choices to the
    // bottom edge; the grid grows both ways.
    RzAddControl(ok, RzMove);
    RzAddControl(cancel, RzMove);
    RzAddControl(all, RzMoveY);
    RzAddControl(none, RzMoveY);
    RzAddControl(m_pGrid, RzSize);
}

WizardTemplateSpreadManager::~WizardTemplateSpreadManager()
{
    // The grid is a child widget and goes only in the base class destructor, so it can still be
    // used here.
    ClearGrid();
}

BOOL WizardTemplateSpreadManager::OnInitDialog()
{
    if (s_lastPlace.isValid())
        setGeometry(s_lastPlace);
    const int section = m_pGrid->AddSection(LoadResString(IDS_PAGES).ToQString());
    m_pGrid->SetCellStyle(1);
    m_pGrid->SetCellSize(kCellSize, kCellSize);
    // The cast holds because OnInitDialog adds no other kind of cell to the grid.
    m_pGrid->SetNotifyHandler([](CGridCategoryCtrl&, const CGridCategoryCtrl::Notify& notify) -> long {
        if (notify.code == CGridCategoryCtrl::GCN_CELLCLICK && notify.pCell)
            static_cast<WebTemplateSpreadCell*>(notify.pCell)->OnLButtonDown();
        return 0;
    });
    // A missing spread gets no cell, so a cell's index can be lower than its spread's. Code that
    // starts from a cell must ask it for its spread, as OnOK does, and not use the index on the
    // document.
    for (int i = 0; i < m_document.GetSpreadCount(); ++i) {
        Spread* spread = m_document.GetSpread(i);
        if (!spread)
            continue;
        auto* cell = new WebTemplateSpreadCell(spread, this, true);
        cell->SetChecked(spread->GetIncludeByDefault());
        cell->SetName(m_document.GetPageName(i).ToQString());
        m_pGrid->AddCell(section, cell);
    }
    return TRUE;
}

int WizardTemplateSpreadManager::GetCellCount() const
{
    // Before OnInitDialog has added the section there is nothing to ask the grid about, and the
    // count is 0.
    return m_pGrid->GetSectionCount() ? m_pGrid->GetCellCount(0) : 0;
}

WebTemplateSpreadCell* WizardTemplateSpreadManager::GetCell(int index) const
{
    return index >= 0 && index < GetCellCount() ? static_cast<WebTemplateSpreadCell*>(m_pGrid->GetCell(0, index))
                                                : nullptr;
}

void WizardTemplateSpreadManager::TickAll(bool ticked)
{
    for (int i = 0; i < GetCellCount(); ++i)
        GetCell(i)->SetChecked(ticked);
    m_pGrid->viewport()->update();
    m_pGrid->update();
}

void WizardTemplateSpreadManager::OnSpreadPreviewReady(WebTemplateSpreadCell* cell)
{
    m_pGrid->InvalidateCell(cell);
}

void WizardTemplateSpreadManager::OnOK()
{
    bool changed = false;
    for (int i = 0; i < GetCellCount(); ++i) {
        WebTemplateSpreadCell* cell = GetCell(i);
        // Only real differences are written, so OK without a change leaves the document's modified
        // flag as it was.
        if (cell->GetSpread()->GetIncludeByDefault() != cell->IsChecked()) {
            cell->GetSpread()->SetIncludeByDefault(cell->IsChecked());
            changed = true;
        }
    }
    if (changed)
        m_document.SetModifiedFlag(true);
    EndDialog(IDOK);
}

void WizardTemplateSpreadManager::hideEvent(QHideEvent* event)
{
    // Hiding comes with every way of closing the dialog, so the place is kept after Cancel as well
    // as after OK.
    s_lastPlace = geometry();
    VUIResizeDlg::hideEvent(event);
}

void WizardTemplateSpreadManager::ClearGrid()
{
    for (int i = 0; i < GetCellCount(); ++i)
        GetCell(i)->StopThread();
    m_pGrid->RemoveAll();
}
