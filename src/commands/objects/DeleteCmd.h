#pragma once

#include <map>

#include "commands/SelectionCmd.h"
#include "model/commands/Connections.h"
#include "model/connect/Connectable.h"

// Takes the selected objects out of the document and can put them back
// exactly where they were, with their connector links. Groups emptied by
// the delete go with their last members.
class DeleteCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(DeleteCmd)

public:
    // With mapThreeDParts a selected face of a 3-D object stands for the
    // 3-D object.
    explicit DeleteCmd(bool mapThreeDParts = true);
    ~DeleteCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // While true the removed objects are out of the document and owned here.
    bool AreObjectsRemoved() const { return m_bObjectsRemoved; }

private:
    // Do and Redo; the first run also takes the emptied groups out.
    void Remove(bool firstRun);
    void ClearSavedLinks();

    Connections m_Connections;
    bool m_bObjectsRemoved = false;
    bool m_bMapThreeDParts;
    std::map<DrawObject*, LinkArray> m_SavedLinks;
};
