/*
 * Keeps a grid of fill cells in order and links it to the main window. The kind of cell is left to
 * subclasses: CreateCell makes it, FillOf reads its fill and SetCellIndex renumbers it, so adding,
 * deleting and searching can be shared. Codes leave through SendSwatchNotify, and a subclass shows
 * its context menu through TrackMenu.
 */
#include "ui/controls/FillOrTranSwatch.h"

#include <QMenu>

#include <algorithm>

#include "platform/gdi/fills/CFill.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"
#include "platform/ui/swatches/VUISwatchCell.h"
#include "ui/controls/SwatchNotify.h"

FillOrTranSwatch::FillOrTranSwatch(QWidget* parent) : DNSwatchWnd(parent)
{
}

FillOrTranSwatch::~FillOrTranSwatch() = default;

// The caller gives up the new cell: if the old one can't be removed, the new one is deleted here,
// so its pointer must not be used after a 0.
int FillOrTranSwatch::ReplaceCell(int position, VUISwatchCell* cell)
{
    if (!DelCell(position)) {
        delete cell;
        return 0;
    }
    return AddCell(position, cell);
}

int FillOrTranSwatch::AddFill(int position, const VorelGDI::CFill& fill)
{
    return AddCell(position, CreateCell(position, fill));
}

void FillOrTranSwatch::InitSwatch()
{
    SetMaskMode(0);
    SetVUIBroadcast(0);
}

void FillOrTranSwatch::PaintBorder(QPainter&, const QRect&, VUISwatchCell&)
{
}

void FillOrTranSwatch::OnContextMenu(const QPoint& client, const QPoint& screen)
{
    ShowContextMenu(client, screen);
}

int FillOrTranSwatch::DelCell(int position)
{
    if (!DNSwatchWnd::DelCell(position))
        return 0;
    // The cells behind the gap have moved down by one: after deleting 1 out of 0 to 3, the old
    // cells 2 and 3 become 1 and 2.
    for (int i = position; i < GetCellCount(); ++i)
        if (VUISwatchCell* cell = CellFromIndex(i))
            SetCellIndex(*cell, i);
    return 1;
}

int FillOrTranSwatch::FindFill(const VorelGDI::CFill& fill) const
{
    for (int i = 0; i < GetCellCount(); ++i)
        if (const VorelGDI::CFill* own = FillOf(CellFromIndex(i)); own && *own == fill)
            return i;
    return -1;
}

void FillOrTranSwatch::SendSwatchNotify(int code, const VorelGDI::CFill* fill, long* result) const
{
    VUICommandBars* bars = VUICommandBars::GetMain();
    if (!bars)
        return;
    SwatchNotify record{nullptr, GetControlId(), code, fill};
    CmdNotifyInfo info;
    info.m_pData = &record;
    // The caller's value goes in as the default and comes back unchanged when no handler sets a
    // result. The record is a local, so a handler must not keep its address.
    info.m_lResult = result ? *result : 0;
    bars->GetTarget().OnCmdMsg(GetControlId(), code, &info);
    if (result)
        *result = info.m_lResult;
}

void FillOrTranSwatch::TrackMenu(const char16_t* name, const std::vector<UINT>& greyed, const QPoint& screen)
{
    VUICommandBars* bars = VUICommandBars::GetMain();
    QMenu* menu = bars ? VUIMenuMgr::Instance()->GetDefaultMenuWithGarbageCollect(CString(name), *bars, this)
                       : nullptr;
    if (!menu)
        return;
    // Captures by value, because the connection below keeps the lambda as long as the menu lives,
    // which is beyond this call.
    auto grey = [menu, greyed] {
        for (QAction* action : menu->actions()) {
            bool ok = false;
            const UINT id = action->data().toUInt(&ok);
            // An action without a numeric id, such as a separator, is passed over.
            if (ok && std::find(greyed.begin(), greyed.end(), id) != greyed.end())
                action->setEnabled(false);
        }
    };
    grey();
    // The bars bring the items up to date as the menu opens: grey after them.
    connect(menu, &QMenu::aboutToShow, menu, grey);
    // The QPointer is null if the menu has been destroyed meanwhile, and deleting null does
    // nothing.
    delete m_pShownMenu.data();
    m_pShownMenu = menu;
    menu->popup(screen);
}
