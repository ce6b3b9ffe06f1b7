#pragma once

#include <memory>

#include "commands/DocumentCmd.h"

class DocAttributesMgr;
class DornelDoc;
class DrawObject;

// Makes a selected object's attributes the document's defaults for new
// objects. The command keeps the other set of defaults: Do, Undo and Redo
// each exchange it with the document's.
class ObjectDefaultCmd : public DocumentCmd
{
public:
    // The document's defaults as the object would write them; an object
    // that cannot give defaults leaves them as they are.
    ObjectDefaultCmd(DornelDoc& document, DrawObject& object);
    // Takes the set.
    ObjectDefaultCmd(DornelDoc& document, std::unique_ptr<DocAttributesMgr> attributes);
    ~ObjectDefaultCmd() override;

    // "Update Object Default".
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

    const DocAttributesMgr& GetHeldAttributes() const { return *m_pAttributes; }

private:
    void Swap();

    DornelDoc& m_Document;
    std::unique_ptr<DocAttributesMgr> m_pAttributes;
};
