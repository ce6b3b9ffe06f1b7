#pragma once

#include "commands/DocumentCmd.h"

class Layer;

// Adds, moves or deletes one ruler guide of a layer.
class GuideCmd : public DocumentCmd
{
public:
    enum Operation
    {
        Move = 0,
        Add = 1,
        Delete = 2
    };

    // kind 1 for vertical guides (x positions), 0 for horizontal ones. The
    // index names the guide to move or delete within its list.
    GuideCmd(int operation, int index, int newPosition, int oldPosition, int kind, Layer* layer);
    ~GuideCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void SendGuidesChanged();

    int m_nOperation;
    int m_nIndex;
    int m_nNewPosition;
    int m_nOldPosition;
    int m_nKind;
    Layer* m_pLayer;
    // An add at an occupied position adds nothing, and its Undo must then
    // leave the guide that was there.
    bool m_bAdded = false;
    // A deleted guide goes back hidden when it was hidden.
    bool m_bOldVisible = true;
    // Whether the guide is out of the list, so that an Undo of a delete
    // that never got that far puts nothing back.
    bool m_bRemoved = false;
};
