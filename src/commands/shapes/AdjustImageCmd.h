#pragma once

#include <memory>
#include <vector>

#include "commands/SelectionCmd.h"
#include "platform/kernel/CPtr.h"

class BitmapObject;
class CFilterParams;

namespace VorelGDI {
class BitmapResource;
} // namespace VorelGDI

// Gives the selected bitmaps a set of image adjustments ("Image
// Adjustment"); other selected objects are left alone. Undo gives every
// bitmap its own previous adjustments back, none to one that had none.
class AdjustImageCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(AdjustImageCmd)

public:
    // Null params remove the adjustments. The filtered picture is one the
    // caller already computed for them, or null.
    AdjustImageCmd(const CFilterParams* params, VorelGDI::BitmapResource* filtered);
    ~AdjustImageCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    const CFilterParams* GetParams() const { return m_pParams.get(); }

private:
    // The bitmaps of the stored selection, spread by spread.
    std::vector<BitmapObject*> Bitmaps() const;
    // Between the hints, with background work held: bitmap k takes the
    // params that paramsOf(k) answers.
    template <typename ParamsOf>
    void GiveParams(ParamsOf paramsOf, VorelGDI::BitmapResource* filtered);

    std::unique_ptr<CFilterParams> m_pParams;
    Kernel::CPtr<VorelGDI::BitmapResource> m_pFiltered;
    std::vector<std::unique_ptr<CFilterParams>> m_Saved;
};
