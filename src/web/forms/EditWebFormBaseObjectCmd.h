#pragma once

#include "commands/DocumentCmd.h"

class WebFormBaseObject;

// A control's name, given by the site and layout checkers so that no two
// controls share one. Do, Undo and Redo are one exchange.
class EditWebFormBaseObjectCmd : public DocumentCmd
{
public:
    enum : BYTE
    {
        ChangeName = 1,
    };

    explicit EditWebFormBaseObjectCmd(WebFormBaseObject& control);
    ~EditWebFormBaseObjectCmd() override;

    void SetName(const CString& name);

    void Do() override;
    void Undo() override { Do(); }
    void Redo() override { Do(); }

private:
    WebFormBaseObject& m_Control;
    BYTE m_nFlags = 0;
    CString m_strName;
};
