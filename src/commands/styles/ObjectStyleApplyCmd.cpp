/*
 * Applies an object style by handing it to a SelectionAttributes object built on the selection
 * passed to Do, with the mode from the constructor.
 */
#include "commands/styles/ObjectStyleApplyCmd.h"

#include "commands/SelectionAttributes.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(ObjectStyleApplyCmd, SelectionCmd)

namespace {
constexpr UINT IDS_APPLY_OBJECT_STYLE = 1525;
} // namespace

ObjectStyleApplyCmd::ObjectStyleApplyCmd(ObStyle* style, void* context, BYTE attributeMode)
    : m_pStyle(style), m_pContext(context), m_nAttributeMode(attributeMode)
{
}

ObjectStyleApplyCmd::~ObjectStyleApplyCmd() = default;

CString ObjectStyleApplyCmd::GetDescription(int) const
{
    return LoadResString(IDS_APPLY_OBJECT_STYLE);
}

void ObjectStyleApplyCmd::Do(Selection* selection)
{
    // A null selection does not fall back to the stored one: Do returns before it touches the
    // command's selection or applies anything.
    if (!m_pStyle || !selection)
        return;
    SetSelection(*selection);
    SelectionAttributes attributes(*selection, m_nAttributeMode);
    attributes.ApplyObjectStyle(m_pStyle.get());
}

void ObjectStyleApplyCmd::Undo() {}

void ObjectStyleApplyCmd::Redo() {}
