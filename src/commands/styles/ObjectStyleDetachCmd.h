#pragma once

#include "commands/styles/ObjectStyleDetacher.h"
#include "commands/SelectionCmd.h"

// Detaches the selected objects (and the objects inside them) from their
// object styles as an undoable step; Undo gives every object its own style
// back. Sends no view hints: the attribute commands of the same step do.
class ObjectStyleDetachCmd : public SelectionCmd
{
public:
    explicit ObjectStyleDetachCmd(bool detachAll);
    explicit ObjectStyleDetachCmd(int kind);
    explicit ObjectStyleDetachCmd(const ObStyleAttBools& kinds);
    ~ObjectStyleDetachCmd() override;

    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    const ObjectStyleDetacher& GetDetacher() const { return m_Detacher; }

private:
    ObjectStyleDetacher m_Detacher;
};
