#pragma once

#include "themegraphics/ReplaceThemeGraphicParamsBaseCmd.h"

class ThemeGraphic;

// New values for a definition; every user of its id is regenerated.
class ReplaceThemeGraphicParamsCmd : public ReplaceThemeGraphicParamsBaseCmd
{
public:
    ReplaceThemeGraphicParamsCmd(DornelDoc* document, const ThemeGraphicParams& params, ThemeGraphic* target);
    ~ReplaceThemeGraphicParamsCmd() override;

    CString GetDescription(int maxLength) const override;

protected:
    void GetAffectedUsers(std::vector<ThemeGraphicUser*>& users) override;
    ThemeGraphicParams& GetTargetParams() override;

private:
    ThemeGraphic* m_pTarget;
};
