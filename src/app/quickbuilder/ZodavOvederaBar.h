#pragma once

#include <QPixmap>
#include <QPointer>

#include <array>
#include <memory>

#include "platform/ui/grids/CGridCtrl.h"
#include "ui/panels/DNDockDialogBase.h"

class DornelView;
class QLabel;
class ZodavOvederaCommand;
class ZodavOvederaGrid;

// The "Quick Builder" tab: tiles the user drags onto the page, each
// placing its kind of object where it lands (or opening its dialog first).
// Drops go to the page view last made active; without one, a drag shows
// no drop cursor and a drop does nothing.
class ZodavOvederaBar : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(ZodavOvederaBar)

public:
    static constexpr UINT IDD = 20408;
    static constexpr UINT kCommandId = 38014;
    enum : UINT
    {
        IDC_GRID = 31177,
        IDC_DRAG_CURSOR = 17037,
        IDS_PROMPT = 4804,
    };
    enum Tile
    {
        TextFrame,
        Image,
        Flash,
        NavigationBar,
        Page,
        PhotoGallery,
        SmartObject,
        TileCount
    };

    ZodavOvederaBar();
    ~ZodavOvederaBar() override;

    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    void OnHint(int, CObject*) override {}
    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;

    ZodavOvederaGrid* GetGrid() const { return m_pGrid; }
    DornelView* GetDropTarget() const;
    ZodavOvederaCommand* GetTileCommand(Tile tile) const { return m_commands[tile].get(); }
    // Replaces a tile's command (before the tiles are made).
    void SetTileCommand(Tile tile, std::unique_ptr<ZodavOvederaCommand> command);

protected:
    BOOL OnInitDialog() override;

private:
    long OnGridNotify(const VorelUiGdi::CGridCtrl::Notify& notify);
    // The drop target's window when the screen point lies inside it.
    QWidget* WindowUnder(const QPoint& screen) const;

    std::array<QPixmap, TileCount> m_pictures;
    std::array<std::unique_ptr<ZodavOvederaCommand>, TileCount> m_commands;
    ZodavOvederaGrid* m_pGrid = nullptr;
    QLabel* m_pPrompt = nullptr;
    QPointer<QWidget> m_pTargetWindow;
    DornelView* m_pTarget = nullptr;
};
