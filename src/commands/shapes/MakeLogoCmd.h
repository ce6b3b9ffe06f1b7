#pragma once

#include <vector>

#include "commands/SelectionCmd.h"
#include "model/settings/ObjectPositions.h"

class GroupObject;
class LogoObject;

// Turns the selection into logos: a single selected group becomes a logo in
// its place, keeping its look and children (the emptied group leaves the
// tree); any other selection is wrapped, spread by spread, in new logos.
// Redo gives back the same logos.
class MakeLogoCmd : public SelectionCmd
{
public:
    // "Convert To Logo".
    static constexpr UINT IdsDescription = 1245;

    MakeLogoCmd();
    ~MakeLogoCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    // Cannot be repeated.
    bool CanClone() const override;
    Story::CCmd* BaseClone() const override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    const std::vector<LogoObject*>& GetLogos() const { return m_Logos; }
    bool OwnsLogos() const { return m_bOwnsLogos; }

private:
    void ConvertGroup(GroupObject* group);
    void WrapSelection(Selection& stored);
    void SelectLogos();

    bool m_bOwnsLogos = false;
    std::vector<LogoObject*> m_Logos;
    // The positions of the logos, recorded at undo time.
    ObjectPositions m_RedoPositions;
    // The selected objects before the change.
    ObjectPositions m_StartPositions;
    // The group a logo was made of, out of the tree while the command is
    // done (the command owns it then).
    GroupObject* m_pConvertedGroup = nullptr;
};
