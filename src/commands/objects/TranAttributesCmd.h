#pragma once

#include <memory>

#include "commands/SelectionCmd.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"

// Sets the transparent colour (or palette index) of the single selected
// picture.
class TranAttributesCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(TranAttributesCmd)

public:
    explicit TranAttributesCmd(const VorelGDI::CTransparencyAttributes& attributes);
    // A colour when isColour, else a palette index.
    TranAttributesCmd(int value, bool isColour);
    ~TranAttributesCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    VorelGDI::CTransparencyAttributes m_New;
    // Null when the picture had none.
    std::unique_ptr<VorelGDI::CTransparencyAttributes> m_pOld;
};
