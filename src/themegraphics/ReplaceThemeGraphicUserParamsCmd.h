/*
 * Declares the command that takes its target parameters and its affected list from one object.
 */
#pragma once

#include "themegraphics/ReplaceThemeGraphicParamsBaseCmd.h"

class ThemeGraphicUser;

// New values for one object (or bar), which alone is regenerated.
class ReplaceThemeGraphicUserParamsCmd : public ReplaceThemeGraphicParamsBaseCmd
{
public:
    ReplaceThemeGraphicUserParamsCmd(DornelDoc* document, const ThemeGraphicParams& params, ThemeGraphicUser* target);
    ~ReplaceThemeGraphicUserParamsCmd() override;

    CString GetDescription(int maxLength) const override;

protected:
    void GetAffectedUsers(std::vector<ThemeGraphicUser*>& users) override;
    ThemeGraphicParams& GetTargetParams() override;

private:
    // Held but not owned: the destructor is defaulted and deletes nothing, so the object must
    // outlive the command.
    ThemeGraphicUser* m_pTarget;
};
