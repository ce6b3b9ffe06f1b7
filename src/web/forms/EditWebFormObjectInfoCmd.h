#pragma once

#include "commands/DocumentCmd.h"
#include "model/forms/WebFormObjectInfo.h"

class DrawObject;

// An object's whole form record (label, image button, e-commerce role).
// One exchange each time; an object without a record gets an empty one.
class EditWebFormObjectInfoCmd : public DocumentCmd
{
public:
    EditWebFormObjectInfoCmd(DrawObject& object, const WebFormObjectInfo& info);
    ~EditWebFormObjectInfoCmd() override;

    void Do() override;
    void Undo() override { Do(); }
    void Redo() override { Do(); }

private:
    DrawObject& m_Object;
    WebFormObjectInfo m_Info;
};
