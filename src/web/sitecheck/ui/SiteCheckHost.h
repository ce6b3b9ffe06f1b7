#pragma once

#include "web/sitecheck/ISiteCheckHost.h"

// The checker's questions through the program's message boxes, and the
// Replace Fonts dialog; installed at start-up.
class SiteCheckHost : public ISiteCheckHost
{
public:
    int Ask(UINT stringId, const CString& text, UINT type) override;
    bool ReplaceFonts(const std::vector<CString>& fonts, std::map<CString, CString>& replacements) override;

    static void Install();
};
