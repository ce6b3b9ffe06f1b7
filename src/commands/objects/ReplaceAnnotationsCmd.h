#pragma once

#include "commands/DocumentCmd.h"
#include "model/webinfo/HTMLAnnotationList.h"

class HTMLAnnotationListOwner;

// Gives an object other HTML code items as one undoable step: the command
// always holds the version that is not in the object, and Do, Undo and
// Redo exchange it with the object's.
class ReplaceAnnotationsCmd : public DocumentCmd
{
public:
    // Keeps a copy of the items.
    ReplaceAnnotationsCmd(HTMLAnnotationListOwner& owner, const HTMLAnnotationList& items);
    ~ReplaceAnnotationsCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    HTMLAnnotationListOwner& m_Owner;
    HTMLAnnotationList m_Items;
};
