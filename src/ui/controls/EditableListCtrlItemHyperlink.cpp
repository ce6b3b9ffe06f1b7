/*
 * Keeps a private link that exists from construction on, so GetValue and GetHyperlink use it
 * without a null check.
 */
#include "ui/controls/EditableListCtrlItemHyperlink.h"

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"

EditableListCtrlItemHyperlink::EditableListCtrlItemHyperlink(const CString& label, const Hyperlink* link)
    : EditableListCtrlItemBasic(label), m_pLink(std::make_unique<Hyperlink>())
{
    if (link)
        *m_pLink = *link;
}

EditableListCtrlItemHyperlink::~EditableListCtrlItemHyperlink() = default;

CString EditableListCtrlItemHyperlink::GetValue() const
{
    CString text;
    // The document is null until the item has been added to a list.
    m_pLink->GetDescription(text, GetDocument(), false);
    return text;
}
