/*
 * Declares the undoable change of one asset in a document's list, whose direction the caller picks
 * with SetAdd or SetRemove before Do.
 */
#pragma once

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"

class DocAsset;
class DornelDoc;

// Adds an asset to the document's list or removes it, undoably.
class DocAssetCmd : public DocumentCmd
{
public:
    enum Kind
    {
        None = 0,
        AddAsset = 1,
        RemoveAsset = 2
    };

    DocAssetCmd(DornelDoc* document, UINT description);
    ~DocAssetCmd() override;

    void SetAdd(DocAsset* asset);
    void SetRemove(DocAsset* asset);
    int GetKind() const { return m_nKind; }

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Apply(bool add);

    UINT m_nDescription;
    // While this is None, Do, Undo and Redo change nothing.
    int m_nKind = None;
    DornelDoc* m_pDocument;
    Kernel::CPtr<DocAsset> m_pAsset;
};
