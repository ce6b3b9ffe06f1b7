#pragma once

#include "themegraphics/ReplaceThemeGraphicParamsBaseCmd.h"

class ThemeGraphicSet;

// New values for a set; every user of a definition in a set of its name is regenerated.
class ReplaceThemeGraphicSetParamsCmd : public ReplaceThemeGraphicParamsBaseCmd
{
public:
    ReplaceThemeGraphicSetParamsCmd(DornelDoc* document, const ThemeGraphicParams& params, ThemeGraphicSet* target);
    ~ReplaceThemeGraphicSetParamsCmd() override;

    CString GetDescription(int maxLength) const override;

protected:
    void GetAffectedUsers(std::vector<ThemeGraphicUser*>& users) override;
    ThemeGraphicParams& GetTargetParams() override;

private:
    ThemeGraphicSet* m_pTarget;
};
