#pragma once

#include <QPointer>

#include <vector>

#include "ui/controls/DNSwatchWnd.h"

#include <QMenu>

namespace VorelGDI {
class CFill;
}

// What the fill and transparency swatch grids share: cells made from
// fills, replaced and found by fill, and a context menu of their own.
class FillOrTranSwatch : public DNSwatchWnd
{
    Q_OBJECT

public:
    // Command ids of the swatch menus.
    enum : UINT
    {
        ID_ADD = 34395,
        ID_DELETE = 34404,
        ID_EDIT = 34405,
    };

    explicit FillOrTranSwatch(QWidget* parent = nullptr);
    ~FillOrTranSwatch() override;

    // 0 when the old cell could not be deleted.
    virtual int ReplaceCell(int position, VUISwatchCell* cell);
    virtual int AddFill(int position, const VorelGDI::CFill& fill);
    virtual void ShowContextMenu(const QPoint& client, const QPoint& screen) = 0;
    // The first cell whose fill, by its own equality, equals the fill; -1
    // for none.
    virtual int FindFill(const VorelGDI::CFill& fill) const;
    virtual VUISwatchCell* CreateCell(int index, const VorelGDI::CFill& fill) const = 0;

    // The cells after a deleted one take their new positions as indices.
    int DelCell(int position) override;
    void ShowContextMenuAt(const QPoint& client, const QPoint& screen) override { ShowContextMenu(client, screen); }
    // Swatches have no border.
    void PaintBorder(QPainter& painter, const QRect& rect, VUISwatchCell& cell) override;

    // Tells the main window's command target of the code with the fill
    // (the grid keeps it); the result is what the handler left there.
    void SendSwatchNotify(int code, const VorelGDI::CFill* fill, long* result) const;
    // The last menu shown (until the next one; for tests).
    QMenu* GetShownMenu() const { return m_pShownMenu.data(); }

protected:
    // Fills and transparencies start without a drag mask or the window's
    // own broadcast.
    void InitSwatch();
    void OnContextMenu(const QPoint& client, const QPoint& screen) override;
    // The named menu with the commands greyed; nothing without it.
    void TrackMenu(const char16_t* name, const std::vector<UINT>& greyed, const QPoint& screen);
    // The cell's fill (null for a cell of another kind) and its index.
    virtual const VorelGDI::CFill* FillOf(const VUISwatchCell* cell) const = 0;
    virtual void SetCellIndex(VUISwatchCell& cell, int index) const = 0;

private:
    QPointer<QMenu> m_pShownMenu;
};
