#pragma once

#include <vector>

#include "commands/SelectionCmd.h"
#include "model/styles/ObStyle.h"

// Gives the one selected object a style (null for none) as one step of
// applying a style; Undo and Redo swap the object's style and the held one
// again. A selection of zero or several objects is left alone, unless the
// command is made for every object: then each selected object takes the
// style, and Undo gives each back its own.
class ObStyleCmd : public SelectionCmd
{
public:
    enum Targets { SingleObject, EveryObject };

    explicit ObStyleCmd(ObStyle* style, Targets targets = SingleObject);
    ~ObStyleCmd() override;

    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // The style the next swap gives the object; for every object, the
    // style the command gives.
    ObStyle* GetStyle() const { return m_pStyle.get(); }

private:
    void Swap();

    ObStylePtr m_pStyle;
    Targets m_Targets;
    // For every object: each one's style before Do, in selection order.
    std::vector<ObStylePtr> m_Previous;
};
