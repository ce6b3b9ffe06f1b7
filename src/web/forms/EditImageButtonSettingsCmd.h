#pragma once

#include "commands/DocumentCmd.h"

class DrawObject;

// Whether an object acts as a button of its form, what it does, and its
// onclick code. One exchange each time.
class EditImageButtonSettingsCmd : public DocumentCmd
{
public:
    enum : UINT
    {
        IdsDescription = 1584,
    };
    // The object's code the exporter writes as its onclick attribute.
    static constexpr int kOnClickPlacement = 9791;

    EditImageButtonSettingsCmd() = default;
    ~EditImageButtonSettingsCmd() override;

    void Set(DrawObject* object, bool imageButton, int action, const CString& onClick);

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override { Do(); }
    void Redo() override { Do(); }

private:
    DrawObject* m_pObject = nullptr;
    bool m_bImageButton = false;
    int m_nAction = 0;
    CString m_strOnClick;
};
