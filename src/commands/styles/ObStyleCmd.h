#pragma once

#include "commands/SelectionCmd.h"
#include "model/styles/ObStyle.h"

// Gives the one selected object a style (null for none) as one step of
// applying a style; Undo and Redo swap the object's style and the held one
// again. A selection of zero or several objects is left alone.
class ObStyleCmd : public SelectionCmd
{
public:
    explicit ObStyleCmd(ObStyle* style);
    ~ObStyleCmd() override;

    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // The style the next swap gives the object.
    ObStyle* GetStyle() const { return m_pStyle.get(); }

private:
    void Swap();

    ObStylePtr m_pStyle;
};
