/*
 * Fills a dock tab with one swatch cell per colour scheme and applies the scheme of the cell the
 * user selects. Activating a view fills the grid from the document's schemes and then from the
 * application table, and marks the current one. A selection change reported by the grid runs
 * ApplyCell, which wraps a SchemeCmd in a transaction and then updates the views. m_bSelecting
 * tells selections made by code from the user's, and m_bActive keeps hints from touching the grid
 * while no view is active.
 */
#include "ui/panels/CSchemesPropertiesDlg.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>

#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "commands/styles/IColourSchemeDesignerDlg.h"
#include "commands/styles/SchemeCmd.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/ui/CView.h"
#include "platform/ui/grids/CGridCell.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "ui/panels/DockMenus.h"
#include "settings/AppColourSchemeTable.h"

IMPLEMENT_DYNCREATE(CSchemesPropertiesDlg, DNDockDialogBase)

namespace {

constexpr LONG kHintSchemeChanged = 21;
constexpr LONG kHintDocumentSchemes = 22;
constexpr LONG kHintSchemeTable = 24;
constexpr UINT kSetColourScheme = 5439;
constexpr UINT kSchemeParts = 3;

// One scheme as a swatch: its five main colours in a row over its name.
class SchemeSwatchCell : public VorelUiGdi::CGridCell
{
public:
    SchemeSwatchCell(VorelUiGdi::CGridCtrl* owner, ColourScheme* scheme, bool tall)
        : CGridCell(owner, false, true), m_pScheme(scheme), m_bTall(tall)
    {
    }
    ColourScheme* GetScheme() const { return m_pScheme.get(); }
    QString GetToolTip() const override { return m_pScheme ? m_pScheme->GetName().ToQString() : QString(); }
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override
    {
        const QPalette& colours = QApplication::palette();
        painter.fillRect(cellRect, selected ? colours.color(QPalette::Highlight) : colours.color(QPalette::Base));
        if (!m_pScheme)
            return;
        const QRect inner = cellRect.adjusted(3, 3, -3, -3);
        const int textHeight = QFontMetrics(painter.font()).height();
        const QRect strip(inner.left(), inner.top(), inner.width(),
                          m_bTall ? inner.height() - textHeight - 2 : inner.height());
        const int count = int(ColourScheme::kMainColourCount);
        for (int i = 0; i < count; ++i) {
            // Each start is computed from the full width, so rounding does not add up: with five
            // colours in a strip 52 pixels wide the swatches start at 0, 10, 20, 31 and 41, each
            // 10 wide.
            const QRect swatch(strip.left() + i * strip.width() / count, strip.top(), strip.width() / count,
                               strip.height());
            // A colour the scheme lacks is skipped and leaves the cell background showing.
            if (const VorelGDI::CColour* colour = m_pScheme->GetColour(UINT(i)))
                painter.fillRect(swatch, colour->ToQColor());
        }
        painter.setPen(QColor(0x80, 0x80, 0x80));
        // drawRect paints its outline one pixel beyond the given width and height, so the
        // rectangle is shrunk to keep the frame on the strip.
        painter.drawRect(strip.adjusted(0, 0, -1, -1));
        if (m_bTall) {
            painter.setPen(selected ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::Text));
            painter.drawText(QRect(inner.left(), strip.bottom() + 2, inner.width(), textHeight),
                             Qt::AlignCenter | Qt::TextSingleLine, m_pScheme->GetName().ToQString());
        }
    }

private:
    Kernel::CPtr<ColourScheme> m_pScheme;
    bool m_bTall;
};

} // namespace

CSchemesPropertiesDlg::CSchemesPropertiesDlg() : DNDockDialogBase(IDD), m_pGrid(new VorelUiGdi::CGridCtrl(this))
{
    setObjectName(QStringLiteral("CSchemesPropertiesDlg"));
    m_pGrid->Create(this, QRect(), IDC_GRID, VorelUiGdi::CGridCtrl::GS_CLIENTEDGE);
    m_pGrid->setObjectName(QString::number(IDC_GRID));
    m_pGrid->SetRowsCols(1, 1);
    m_pGrid->SetNotifyHandler([this](VorelUiGdi::CGridCtrl&, const VorelUiGdi::CGridCtrl::Notify& notify) -> long {
        // Selections made by SelectCurrentScheme are ignored here; otherwise merely marking the
        // current scheme would apply it to the document again.
        if (notify.code == VorelUiGdi::CGridCtrl::GN_SELCHANGE && !m_bSelecting)
            ApplyCell(notify.index);
        return 0;
    });
    // Stays disabled until OnViewActivate supplies something to work on.
    EnableAllChildren(false);
}

CSchemesPropertiesDlg::~CSchemesPropertiesDlg() = default;

BOOL CSchemesPropertiesDlg::OnInitDialog()
{
    RepositionControls();
    return TRUE;
}

void CSchemesPropertiesDlg::RepositionControls()
{
    m_pGrid->setGeometry(rect());
}

QMenu* CSchemesPropertiesDlg::GetTabMenu()
{
    return DockMenus::NamedMenu(CString(u"DornelDockTabSchemes"));
}

ColourScheme* CSchemesPropertiesDlg::GetSchemeAt(int index) const
{
    // No cell, or a cell of another kind, gives null, and the callers treat null as nothing to do.
    const auto* cell = dynamic_cast<const SchemeSwatchCell*>(m_pGrid->CellFromIndex(index));
    return cell ? cell->GetScheme() : nullptr;
}

void CSchemesPropertiesDlg::FillGrid()
{
    m_pGrid->RemoveAll();
    DornelDoc* document = GetDocument();
    if (!document || !GetView())
        return;
    // The site keeps no choice of small cells: every cell is tall enough
    // for the scheme's name under its colours.
    const bool tall = true;
    const int letter = QFontMetrics(QApplication::font()).boundingRect(QStringLiteral("A")).height();
    // Room for the colours and the name at the application font: a letter 9 pixels high gives
    // cells of 46.
    m_pGrid->SetCellHeight(letter * 4 + 10, false);
    // The document's own schemes must come before the application's, because SelectCurrentScheme
    // takes the first cell whose name matches.
    for (const Kernel::CPtr<ColourScheme>& scheme : document->GetSchemes())
        if (scheme)
            m_pGrid->AddItem(new SchemeSwatchCell(m_pGrid, scheme.get(), tall), false);
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    for (int i = 0; i < table.GetCount(); ++i)
        if (ColourScheme* scheme = table.GetAt(i))
            m_pGrid->AddItem(new SchemeSwatchCell(m_pGrid, scheme, tall), false);
    m_pGrid->update();
    SelectCurrentScheme();
}

void CSchemesPropertiesDlg::SelectCurrentScheme()
{
    DornelDoc* document = GetDocument();
    const ColourScheme* current = document ? document->GetColourScheme() : nullptr;
    m_bSelecting = true;
    int found = -1;
    // Schemes are compared by name, not by pointer, so a current scheme that is a separate object
    // from the listed one is still found. With no current scheme the loop does not run and found
    // stays -1.
    for (int i = 0; current && found < 0 && i < m_pGrid->GetItemCount(); ++i)
        if (const ColourScheme* scheme = GetSchemeAt(i); scheme && scheme->GetName() == current->GetName())
            found = i;
    m_pGrid->SelectItem(found);
    m_bSelecting = false;
}

void CSchemesPropertiesDlg::ApplyCell(int index)
{
    DornelDoc* document = GetDocument();
    ColourScheme* scheme = GetSchemeAt(index);
    if (!document || !scheme)
        return;
    {
        // The inner block ends the transaction before the views are updated below.
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new SchemeCmd(*document, *scheme, kSchemeParts, kSetColourScheme)));
    }
    document->UpdateAllViews(nullptr, 0, nullptr);
    // The click left the focus in the grid; it goes back to the view so that keys reach the page
    // again.
    if (auto* view = dynamic_cast<QWidget*>(GetView()))
        view->setFocus();
}

void CSchemesPropertiesDlg::OnSchemeDesigner()
{
    DornelDoc* document = GetDocument();
    if (!document || !GetView())
        return;
    std::unique_ptr<IColourSchemeDesignerDlg> designer(
        CreateDialogByName<IColourSchemeDesignerDlg>("ColourSchemeDesignerRequest"));
    if (!designer)
        return;
    designer->SetUp(document, false);
    designer->Run(this);
    // Refilled whatever Run returned, since the designer works on the document whose schemes are
    // listed here.
    FillGrid();
}

void CSchemesPropertiesDlg::OnViewActivate(CView* view)
{
    DNDockDialogBase::OnViewActivate(view);
    m_bActive = true;
    EnableAllChildren(true);
    FillGrid();
}

void CSchemesPropertiesDlg::OnViewDeactivate(CView* view)
{
    DNDockDialogBase::OnViewDeactivate(view);
    m_bActive = false;
    // Empties the grid so that no scheme of the document being left can still be clicked.
    m_pGrid->RemoveAll();
    EnableAllChildren(false);
    update();
}

void CSchemesPropertiesDlg::OnHint(int hint, CObject* object)
{
    if (!m_bActive)
        return;
    // A changed current scheme only moves the selection, while a changed scheme list needs new
    // cells. The document hint counts only when it names this panel's document; the application
    // table concerns every document, so its object is not checked.
    if (hint == kHintSchemeChanged)
        SelectCurrentScheme();
    else if (hint == kHintSchemeTable || (hint == kHintDocumentSchemes && object == GetDocument()))
        FillGrid();
}

void CSchemesPropertiesDlg::contextMenuEvent(QContextMenuEvent* event)
{
    if (!GetView())
        return;
    // The menu belongs to this function and is deleted on return, which is late enough because
    // exec blocks until the menu closes.
    std::unique_ptr<QMenu> menu(GetTabMenu());
    if (menu)
        menu->exec(event->globalPos());
}
