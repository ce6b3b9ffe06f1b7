#pragma once

#include <vector>

#include "commands/DocumentCmd.h"
#include "model/themegraphics/ThemeGraphicParams.h"

class DornelDoc;
class ThemeGraphicUser;

// Puts new parameter values in place at one level (an object, a definition,
// a set) and regenerates the users they reach. Do swaps the values, so the
// same step undoes and redoes it.
class ReplaceThemeGraphicParamsBaseCmd : public DocumentCmd
{
public:
    ReplaceThemeGraphicParamsBaseCmd(DornelDoc* document, const ThemeGraphicParams& params);
    ~ReplaceThemeGraphicParamsBaseCmd() override;

    void Do() override;
    void Undo() override;
    void Redo() override;

    // The values the command holds: the new ones before it ran, the
    // replaced ones after.
    const ThemeGraphicParams& GetParams() const { return m_params; }

protected:
    virtual void GetAffectedUsers(std::vector<ThemeGraphicUser*>& users) = 0;
    virtual ThemeGraphicParams& GetTargetParams() = 0;
    DornelDoc* GetDocument() const { return m_pDocument; }

private:
    DornelDoc* m_pDocument;
    ThemeGraphicParams m_params;
};
