#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "platform/mfc/CString.h"

class DrawObject;
class WebFormObjectInfo;

// Changes an object's HTML identity: its exported id, its form-label flag
// or its four id-writing settings. Do, Undo and Redo are one exchange.
class EditHtmlAttributesCmd : public DocumentCmd
{
public:
    enum Kind
    {
        None = 0,
        ObjectId = 1,
        FormLabel = 2,
        WriteIds = 3
    };

    // No kind until one of the setters.
    EditHtmlAttributesCmd();
    ~EditHtmlAttributesCmd() override;

    void SetObjectId(DrawObject* object, const CString& id);
    void SetFormLabel(DrawObject* object, bool label);
    void SetWriteIds(DrawObject* object, LONG object_, LONG column, LONG row, LONG cell);

    // "Edit Object ID", "Set form label flag"; empty for the others.
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Swap();

    int m_nKind = None;
    DrawObject* m_pObject = nullptr;
    CString m_strId;
    LONG m_WriteIds[4] = {};
    bool m_bLabel = false;
    // Kind 2: the object's form settings of the other state, once the
    // first exchange has made them (none when the object had none).
    std::unique_ptr<WebFormObjectInfo> m_pFormInfo;
    bool m_bFormInfoMade = false;
};
