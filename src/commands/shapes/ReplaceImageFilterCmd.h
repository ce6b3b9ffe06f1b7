#pragma once

#include <memory>

#include "commands/SelectionCmd.h"
#include "platform/kernel/CPtr.h"

class AdjustImageCmd;
class CFilterParams;

// Adds one image filter to the selected bitmap's filters, or replaces the
// filters of its type there ("Bitmap Attributes"); an image adjustment
// command built by Do carries the change and its undo. Anything but one
// selected bitmap is left alone.
class ReplaceImageFilterCmd : public SelectionCmd
{
public:
    // Takes the filter.
    explicit ReplaceImageFilterCmd(CFilterParams* filter);
    ~ReplaceImageFilterCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // The filters the bitmap gets from its current ones: the filter itself
    // when there are none; every filter of its type, at any depth of
    // composites, replaced by a copy of it; else a copy of the current ones
    // with a copy of it appended (a composite of both when the current one
    // is a single filter). Caller owns the result.
    static CFilterParams* BuildStack(const CFilterParams* current, const CFilterParams& filter);

private:
    std::unique_ptr<CFilterParams> m_pFilter;
    Kernel::CPtr<AdjustImageCmd> m_pAdjustment;
};
