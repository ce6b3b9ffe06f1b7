#pragma once

#include <memory>

#include "platform/story/cmds/CCmdStyleSheetChange.h"

namespace Story {

class CStyleSheet;

// Makes the root's sheet a copy of another (styles, default names, note
// settings); text follows.
class CCmdSyncStyleSheet : public CCmdStyleSheetChange
{
    DECLARE_DYNAMIC(CCmdSyncStyleSheet)

public:
    explicit CCmdSyncStyleSheet(const CStyleSheet& source, CRoot* root = nullptr);
    ~CCmdSyncStyleSheet() override;

protected:
    void ChangeSheet(CStyleSheet& sheet, CSelection* selection) override;

private:
    std::unique_ptr<CStyleSheet> m_source;
};

} // namespace Story
