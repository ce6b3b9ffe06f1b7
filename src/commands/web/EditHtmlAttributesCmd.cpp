/*
 * Changes one HTML setting of a drawing object by swapping it with a value the command holds. A
 * setter picks the kind and stores the new value, and has to run before Do. Each later call of
 * Swap then leaves the opposite state in the command, so Do, Undo and Redo need no code of their
 * own. With no kind or no object nothing happens.
 */
#include "commands/web/EditHtmlAttributesCmd.h"

#include <utility>

#include "model/DrawObject.h"
#include "model/forms/WebFormObjectInfo.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_EDIT_OBJECT_ID = 1581;
constexpr UINT IDS_SET_FORM_LABEL = 1582;
} // namespace

EditHtmlAttributesCmd::EditHtmlAttributesCmd() = default;

EditHtmlAttributesCmd::~EditHtmlAttributesCmd() = default;

void EditHtmlAttributesCmd::SetObjectId(DrawObject* object, const CString& id)
{
    m_nKind = ObjectId;
    m_pObject = object;
    m_strId = id;
}

void EditHtmlAttributesCmd::SetFormLabel(DrawObject* object, bool label)
{
    m_nKind = FormLabel;
    m_pObject = object;
    m_bLabel = label;
}

void EditHtmlAttributesCmd::SetWriteIds(DrawObject* object, LONG object_, LONG column, LONG row, LONG cell)
{
    m_nKind = WriteIds;
    m_pObject = object;
    m_WriteIds[0] = object_;
    m_WriteIds[1] = column;
    m_WriteIds[2] = row;
    m_WriteIds[3] = cell;
}

CString EditHtmlAttributesCmd::GetDescription(int) const
{
    switch (m_nKind) {
    case ObjectId:
        return LoadResString(IDS_EDIT_OBJECT_ID);
    case FormLabel:
        return LoadResString(IDS_SET_FORM_LABEL);
    default:
        return CString();
    }
}

void EditHtmlAttributesCmd::Do()
{
    Swap();
}

void EditHtmlAttributesCmd::Undo()
{
    Swap();
}

void EditHtmlAttributesCmd::Redo()
{
    Swap();
}

void EditHtmlAttributesCmd::Swap()
{
    if (!m_pObject)
        return;
    switch (m_nKind) {
    case ObjectId: {
        // With id "a" on the object and "b" held, the first swap leaves "b" on the object and "a"
        // here, and the next one turns that round.
        const CString current = m_pObject->GetObjectID();
        m_pObject->SetObjectID(m_strId);
        m_strId = current;
        break;
    }
    case FormLabel: {
        // The whole settings record changes places, so that an object
        // without one has none again after Undo.
        if (!m_bFormInfoMade) {
            // The new record starts as a copy of the present one, so that only the label flag
            // differs.
            const WebFormObjectInfo* current = m_pObject->GetWebFormObjectInfo(false);
            m_pFormInfo = current ? std::make_unique<WebFormObjectInfo>(*current) : std::make_unique<WebFormObjectInfo>();
            m_pFormInfo->SetLabelNextWebFormItem(m_bLabel);
            m_bFormInfoMade = true;
        }
        // Ownership crosses both ways: the object takes the released record and its former one is
        // kept here. For an object without a record null comes back, and Undo hands that null over
        // again. m_bFormInfoMade stops Redo from taking that null for a record still to be built.
        m_pFormInfo.reset(m_pObject->ExchangeWebFormObjectInfo(m_pFormInfo.release()));
        break;
    }
    case WriteIds: {
        // The present four values are read before they are overwritten, then kept for the next
        // swap.
        LONG current[4] = {};
        m_pObject->GetWriteIds(current[0], current[1], current[2], current[3]);
        m_pObject->SetWriteIds(m_WriteIds[0], m_WriteIds[1], m_WriteIds[2], m_WriteIds[3]);
        std::copy(std::begin(current), std::end(current), std::begin(m_WriteIds));
        break;
    }
    default:
        break;
    }
}
