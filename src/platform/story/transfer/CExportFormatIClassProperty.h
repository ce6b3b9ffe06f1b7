#pragma once

#include "platform/story/transfer/CExportFormat.h"

class IClassProperty;

namespace Story {

// The copied text in the engine's named-property form, every attribute
// kept; the program pastes it back as it was.
class CExportFormatIClassProperty : public CExportFormat
{
    DECLARE_DYNAMIC(CExportFormatIClassProperty)

public:
    // With a property target (not owned) the story is written there too.
    explicit CExportFormatIClassProperty(IClassProperty* target = nullptr) : m_pTarget(target) {}

    CString GetDescription() const override;
    CLIPFORMAT GetClipboardFormat() const override;
    bool Export(CSelection& selection) override;
    CExportFormat* Clone() const override { return new CExportFormatIClassProperty(*this); }

private:
    IClassProperty* m_pTarget;
};

} // namespace Story
