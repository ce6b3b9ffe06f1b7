#pragma once

#include "commands/pages/LayerCmd.h"
#include "model/Selection.h"
#include "platform/kernel/CPtr.h"

class DeleteCmd;

// The layer commands of the Objects panel. An added layer always goes to
// the bottom; a delete takes out the layers of the panel's selection and
// deletes its other objects in a step of their own.
class ObjectBrowserCmd : public LayerCmd
{
public:
    // Add (the index is not used) or edit, as LayerCmd.
    ObjectBrowserCmd(Spread* spread, int kind, int index, const LayerInfo* settings);
    ObjectBrowserCmd(Spread* spread, int kind, LayerInfo* currentInfo, const LayerInfo& newSettings);
    // Delete: the layers and objects selected in the panel.
    ObjectBrowserCmd(Spread* spread, const Selection& selection);
    ~ObjectBrowserCmd() override;

    CString GetDescription(int maxLength) const override;

    // The delete of the selected objects that the first Do ran, or null.
    DeleteCmd* GetDeleteCmd() const { return m_pDeleteCmd.get(); }

protected:
    void InsertNewLayer() override;
    void RemoveLayers() override;

private:
    Selection m_Selection;
    Kernel::CPtr<DeleteCmd> m_pDeleteCmd;
};
