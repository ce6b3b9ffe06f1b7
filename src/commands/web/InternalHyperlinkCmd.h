#pragma once

#include <memory>

#include "commands/objects/ExchangeSelectionCmd.h"

class Hyperlink;

// Sets one of the numbered links the single selected object carries
// besides its own (a marquee's messages); sends no hints.
class InternalHyperlinkCmd : public ExchangeSelectionCmd
{
    DECLARE_DYNAMIC(InternalHyperlinkCmd)

public:
    // The command takes the link; null leaves the number without one.
    InternalHyperlinkCmd(int index, Hyperlink* link);
    ~InternalHyperlinkCmd() override;

    // "Insert Hyperlink".
    CString GetDescription(int maxLength) const override;

protected:
    void Exchange() override;

private:
    int m_nIndex;
    std::unique_ptr<Hyperlink> m_pLink;
};
