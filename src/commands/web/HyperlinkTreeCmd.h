#pragma once

#include <memory>

#include "commands/objects/ExchangeSelectionCmd.h"

class Hyperlink;

// Replaces a hyperlink held by value inside a navigation item: the live
// link and the command's exchange their values.
class HyperlinkTreeCmd : public ExchangeSelectionCmd
{
    DECLARE_DYNAMIC(HyperlinkTreeCmd)

public:
    // The live link stays its holder's; the command takes the link (null
    // clears the live one).
    HyperlinkTreeCmd(Hyperlink* liveLink, Hyperlink* link);
    ~HyperlinkTreeCmd() override;

    // "Insert Hyperlink".
    CString GetDescription(int maxLength) const override;

protected:
    // Hint 6, the exchange, hint 7.
    void Exchange() override;

private:
    Hyperlink* m_pLiveLink;
    std::unique_ptr<Hyperlink> m_pLink;
};
