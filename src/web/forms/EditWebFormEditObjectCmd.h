#pragma once

#include "commands/DocumentCmd.h"

class WebFormEditObject;

// Whether a text field is the form's confirmation address; the site
// checker leaves the flag on one field only. One exchange each time.
class EditWebFormEditObjectCmd : public DocumentCmd
{
public:
    enum : UINT
    {
        IdsDescription = 1586,
    };

    explicit EditWebFormEditObjectCmd(WebFormEditObject& field);
    ~EditWebFormEditObjectCmd() override;

    void SetConfTargetEmail(bool target) { m_bConfTargetEmail = target; }

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override { Do(); }
    void Redo() override { Do(); }

private:
    WebFormEditObject& m_Field;
    bool m_bConfTargetEmail = false;
};
