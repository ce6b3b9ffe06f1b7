#pragma once

#include <memory>

#include "commands/objects/ExchangeSelectionCmd.h"

class Hyperlink;

// Sets or clears the hyperlink of the single selected object. Do, Undo and
// Redo are one exchange of the command's link and the object's.
class HyperlinkCmd : public ExchangeSelectionCmd
{
    DECLARE_DYNAMIC(HyperlinkCmd)

public:
    // The command takes the link; null clears the object's.
    explicit HyperlinkCmd(Hyperlink* link);
    ~HyperlinkCmd() override;

    // "Insert Hyperlink".
    CString GetDescription(int maxLength) const override;

protected:
    // Hint 6, the exchange, hint 7; nothing without a single object.
    void Exchange() override;

private:
    std::unique_ptr<Hyperlink> m_pLink;
};
