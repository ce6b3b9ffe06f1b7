#pragma once

#include "platform/mfc/CString.h"

// The document's output profile for a commercial print service: the
// product ordered, its page limit, how the output is made and the
// pre-press warnings wanted.
class BrevantPrintInfo
{
public:
    BrevantPrintInfo() = default;
    bool operator==(const BrevantPrintInfo& other) const = default;

    CString m_strProductId;
    int m_nMaxPages = 1;
    bool m_bBlackBack = false;
    bool m_bImposePages = false;
    CString m_strOutputType = u"PDF";
    int m_nOutputResolution = 300;
    CString m_strProfileName = u"PressReady Euroscale";
    int m_nMinResolutionWarning = 225;
    bool m_bAspectRatioWarnings = false;
    bool m_bBleedWarnings = false;
};
