/*
 * Stores and loads a list of entries by handing each one to WebFormComboItem's own methods, in
 * list order. Both readers append, so a caller wanting a replacement must clear the array first.
 */
#include "model/forms/WebFormComboItemArray.h"

#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace {

constexpr int kItemsSchema = 1;

} // namespace

// Values "a" and "b" give "a;b;", and an empty array gives an empty string.
CString WebFormComboItemArray::GetValueList() const
{
    CString list;
    for (const WebFormComboItem& item : *this) {
        list += item.m_strValue;
        list += u';';
    }
    return list;
}

void WebFormComboItemArray::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kItemsSchema);
    // When loading, this size is only a starting value that the archived count replaces.
    LONG count = static_cast<LONG>(size());
    VCFF::Serialize(ar, count);
    if (ar.IsStoring()) {
        for (WebFormComboItem& item : *this)
            item.Serialize(ar);
        return;
    }
    // A negative count would otherwise pass the loop silently as an empty list.
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    for (LONG i = 0; i < count; ++i) {
        WebFormComboItem item;
        item.Serialize(ar);
        push_back(item);
    }
}

bool WebFormComboItemArray::GetProperties(IClassProperty* node) const
{
    for (const WebFormComboItem& item : *this) {
        IClassProperty* child = node->AddChild(u"_item");
        if (!child || !item.GetProperties(child))
            return false;
    }
    return true;
}

// Stops at the first entry that fails; those before it stay appended.
bool WebFormComboItemArray::SetProperties(IClassProperty* node)
{
    QVector<IClassProperty*> children;
    node->GetChildren(u"_item", children);
    for (IClassProperty* child : children) {
        WebFormComboItem item;
        if (!item.SetProperties(child))
            return false;
        push_back(item);
    }
    return true;
}
