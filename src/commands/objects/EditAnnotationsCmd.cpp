#include "commands/objects/EditAnnotationsCmd.h"

#include <utility>

#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_EDIT_DOCUMENT_HTML = 2230;
} // namespace

EditAnnotationsCmd::EditAnnotationsCmd(const HTMLAnnotationList& items) : m_Items(items)
{
}

EditAnnotationsCmd::~EditAnnotationsCmd() = default;

CString EditAnnotationsCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_DOCUMENT_HTML);
}

void EditAnnotationsCmd::Do()
{
    // The owners' texts now, for the next exchange; an owner without an
    // item for the placement is left alone, so it keeps no entry either.
    HTMLAnnotationList current;
    for (const HTMLAnnotationElement& item : m_Items) {
        HTMLAnnotationListOwner* owner = item.GetOwner();
        if (const HTMLAnnotationElement* own = owner ? owner->FindAnnotationElement(item.GetPlacementId()) : nullptr)
            current.AddElement(owner, item.GetPlacementId(), own->GetText());
    }
    m_Items.StoreIntoOwners();
    m_Items = std::move(current);
}

void EditAnnotationsCmd::Undo()
{
    Do();
}

void EditAnnotationsCmd::Redo()
{
    Do();
}
