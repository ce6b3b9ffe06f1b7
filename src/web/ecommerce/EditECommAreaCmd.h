#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"

class ECommArea;

// An e-commerce area's action settings and provider fields, each only when
// set. Do, Undo and Redo are one exchange with the area.
class EditECommAreaCmd : public DocumentCmd
{
public:
    enum : unsigned
    {
        ChangeActionInfo = 1,
        ChangeHiddenFields = 2,
    };

    explicit EditECommAreaCmd(ECommArea& area);
    ~EditECommAreaCmd() override;

    void SetActionInfo(const ECommActionInfo& action);
    void SetHiddenFields(const NameValueList& values);
    unsigned GetFlags() const { return m_nFlags; }

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override { Do(); }
    void Redo() override { Do(); }

private:
    ECommArea& m_Area;
    unsigned m_nFlags = 0;
    std::unique_ptr<NameValueList> m_pHiddenFields;
    std::unique_ptr<ECommActionInfo> m_pActionInfo;
};
