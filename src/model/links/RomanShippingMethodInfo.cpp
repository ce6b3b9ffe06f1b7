/*
 * Moves a named list of shipping methods in and out of two stored forms, a binary archive and a
 * tree of named properties. Each form has one method that serves both saving and loading and hands
 * the fields of an entry to the entry itself. Loading replaces the entries already held, and the
 * stored order becomes the order of the list.
 */
#include "model/links/RomanShippingMethodInfo.h"

#include <QVector>

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace {

constexpr int kSchema = 2;

} // namespace

void RomanShippingMethodInfo::Serialize(CArchive& ar)
{
    // The entries receive this schema number, so it must be exchanged before the first of them.
    const int schema = VCFF::SerializeSchema(ar, 1, kSchema);
    VCFF::Serialize(ar, m_strSaveName);
    LONG count = static_cast<LONG>(size());
    VCFF::Serialize(ar, count);
    if (ar.IsStoring()) {
        for (RomanShippingMethodEntry& entry : *this)
            entry.Serialize(ar, schema);
        return;
    }
    // A negative count is rejected before the current entries are cleared.
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    clear();
    for (LONG i = 0; i < count; ++i) {
        RomanShippingMethodEntry entry;
        entry.Serialize(ar, schema);
        push_back(entry);
    }
}

bool RomanShippingMethodInfo::ExchangeProperties(PropertyExchange& ex)
{
    ::Exchange(ex, u"SaveName", m_strSaveName);
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        for (RomanShippingMethodEntry& entry : *this) {
            PropertyExchange method = ex.Child(node->AddChild(u"Method"));
            entry.ExchangeProperties(method);
        }
        return true;
    }
    // Without a "Method" child this list stays empty, and loading then leaves an empty set.
    QVector<IClassProperty*> methods;
    node->GetChildren(u"Method", methods);
    clear();
    for (IClassProperty* child : methods) {
        RomanShippingMethodEntry entry;
        PropertyExchange method = ex.Child(child);
        entry.ExchangeProperties(method);
        push_back(entry);
    }
    return true;
}
