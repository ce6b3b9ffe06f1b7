#pragma once

#include "app/tile/TileSingle.h"

// Master pages: one master spread at a time.
class TileSingleMaster : public TileSingle
{
public:
    explicit TileSingleMaster(TileEngine* engine);

    const Spread* GetSpread(int index) const override;
    Spread* GetSpread(int index) override;
    int GetSpreadCount() const override;
    void GetPageLabel(CString& label, int index) override;
    bool IsHomeCurrent() override { return false; }
};
