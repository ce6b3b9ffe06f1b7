#pragma once

#include <vector>

#include "commands/DocumentCmd.h"

class LayerInfo;
class Spread;

// Puts a spread's layers into another order. Each run applies the stored
// order and keeps the one it replaced, so Do, Undo and Redo are one swap.
class LayerReorderCmd : public DocumentCmd
{
public:
    // The layers by their settings, bottom first; settings whose layer is
    // not on the spread are passed over.
    LayerReorderCmd(Spread* spread, const std::vector<LayerInfo*>& order);
    ~LayerReorderCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void ApplyOrder();

    Spread* m_pSpread;
    std::vector<LayerInfo*> m_Order;
};
