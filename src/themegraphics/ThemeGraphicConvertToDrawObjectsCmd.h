#pragma once

#include <memory>

#include "commands/SelectionCmd.h"
#include "model/settings/ObjectPositions.h"

class ThemeGraphicObject;
class ThemeGraphicRuleList;
class TreeConnection;

// "Make Editable": the generated drawing of a theme-graphic object becomes
// ordinary objects at the same place; the emptied object leaves the page
// and its definition leaves the store when it was the last user. Undo puts
// everything back.
class ThemeGraphicConvertToDrawObjectsCmd : public SelectionCmd
{
public:
    ThemeGraphicConvertToDrawObjectsCmd();
    ~ThemeGraphicConvertToDrawObjectsCmd() override;

    CString GetDescription(int maxLength) const override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;
    void Undo() override;
    void Redo() override;

private:
    ObjectPositions m_positions;
    ThemeGraphicObject* m_pObject = nullptr;
    bool m_bDone = false;
    std::unique_ptr<TreeConnection> m_pReleasedDefinition;
    std::unique_ptr<ThemeGraphicRuleList> m_pSavedRules;
};
