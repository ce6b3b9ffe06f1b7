#pragma once

#include "ui/panels/DNDockDialogBase.h"

// The base of the panels that show grids of swatches: it answers which of
// the swatch sizes the panel shows, for the ticks of the tab menu.
class DNDockDialogSwatches : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNAMIC(DNDockDialogSwatches)

public:
    // The kinds of the swatch-size query.
    enum SwatchSize : int
    {
        kTinySwatches = 0,
        kSmallSwatches = 1,
        kLargeSwatches = 2,
        kFullSizeSwatches = 3,
        kListView = 4,
    };

    // Whether the panel's current display is of that kind; none in the base.
    virtual bool IsSwatchSize(int kind) const;
    // The tab menu's swatch commands (sizes, new, edit, delete), forwarded
    // to the panel the menu was opened on; none enabled in the base.
    virtual bool IsSwatchCommandEnabled(UINT id) const;
    virtual void OnSwatchCommand(UINT id);

protected:
    explicit DNDockDialogSwatches(UINT templateId);

    // A category's swatch size and list flag, kept in the user's settings
    // under its two keys.
    struct CellSize
    {
        int size;
        bool list;
    };
    // Read from its keys, left as it is where a key is missing.
    static void ReadCellSize(CellSize& size, const char16_t* sizeKey, const char16_t* listKey);
    static void WriteCellSize(const CellSize& size, const char16_t* sizeKey, const char16_t* listKey);
};
