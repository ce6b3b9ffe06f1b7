#pragma once

#include <memory>

#include "commands/objects/LineStateSnapshots.h"
#include "commands/styles/ObjectStyleDetacher.h"
#include "commands/SelectionCmd.h"
#include "platform/mfc/CRect.h"

namespace VorelGDI {
class CFill;
class CLineStyle;
} // namespace VorelGDI

// Gives the selected objects a line style built from a template and a mask
// of the properties to take, optionally with a new line fill or shade.
// Width-only changes of one selection merge into one step.
class LineStyleSelectionCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(LineStyleSelectionCmd)

public:
    enum Mask : unsigned
    {
        Width = 0x1,
        BehindContents = 0x2,
        StartLineEnd = 0x4,
        FinishLineEnd = 0x8,
        Corner = 0x10,
        FromTemplate = 0x20,
        ScaleWithObject = 0x40,
        InternalEnds = 0x80,
        LineEndScale = 0x100,
        Cap = 0x200,
        Calligraphic = 0x400, // takes nothing from the template
        Alignment = 0x800,
        TakeFill = 0x1000,
        TakeShade = 0x2000,
    };

    // The reference rectangle counts only for a template that scales with
    // the object.
    LineStyleSelectionCmd(const VorelGDI::CLineStyle& lineStyle, const VorelGDI::CFill* fill, unsigned mask,
                          const CRect* reference, bool applyToAll);
    ~LineStyleSelectionCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Merge(VCCmd* other) override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // The style the mask builds from the template, the object's own style
    // and its alternative (the style kept to turn the line back on).
    static VorelGDI::CLineStyle* Combine(const VorelGDI::CLineStyle& templateStyle, unsigned mask,
                                         const VorelGDI::CLineStyle& own, const VorelGDI::CLineStyle* alternative);

protected:
    bool CanMergeWith(const SelectionCmd& other) const override;

private:
    void Apply(DrawObject& object);
    bool WidthChanged() const;

    unsigned m_nMask;
    LineStateSnapshots m_Saved;
    // Taken by Undo: a redo gives back the lines as the last merged step
    // left them, not as one step of the merged template would make them.
    LineStateSnapshots m_After;
    bool m_bUndone = false;
    std::unique_ptr<VorelGDI::CLineStyle> m_pLineStyle;
    std::unique_ptr<VorelGDI::CFill> m_pFill;
    CRect m_rcReference{0, 0, 0, 0};
    bool m_bApplyToAll;
    ObjectStyleDetacher m_Detacher;
};
