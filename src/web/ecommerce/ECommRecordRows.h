#pragma once

// The value handlers the e-commerce areas' attribute tables share: the
// action record and the hidden fields as children of their own, and the
// place of a layout manager in the archive.

#include "model/AttributeRows.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace ECommRows {

// A record with ExchangeProperties as a child of the key, in its own
// archive form.
template <typename T> struct ChildRecord : Attr::PlainValue<T>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, T& value, const T&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            PropertyExchange child = ex.Child(node->AddChild(key));
            return Write(child, value);
        }
        IClassProperty* found = node->FindChild(key);
        if (!found)
            return true;
        PropertyExchange child = ex.Child(found);
        return Read(child, value);
    }
    void Serialize(CArchive& ar, T& value) const { value.Serialize(ar); }
    bool Equal(const T& a, const T& b) const { return a.IsEqual(b); }

private:
    static bool Write(PropertyExchange& ex, T& value)
    {
        if constexpr (requires { value.ExchangeProperties(ex); })
            return value.ExchangeProperties(ex);
        else
            return value.GetProperties(ex.GetNode());
    }
    static bool Read(PropertyExchange& ex, T& value)
    {
        if constexpr (requires { value.ExchangeProperties(ex); }) {
            return value.ExchangeProperties(ex);
        } else {
            T read;
            if (!read.SetProperties(ex.GetNode()))
                return false;
            value = read;
            return true;
        }
    }
};

struct ActionRecord : ChildRecord<ECommActionInfo>
{
    ECommActionInfo Other(const ECommActionInfo&, int seed) const
    {
        ECommActionInfo other;
        other.m_nProvider = ECommActionInfo::PayPal;
        other.m_nButtonType = 2 + seed;
        return other;
    }
};

struct HiddenValues : ChildRecord<NameValueList>
{
    void Serialize(CArchive& ar, NameValueList& value) const
    {
        // The list's archive appends: a read starts empty.
        if (ar.IsLoading())
            value.RemoveAll();
        value.Serialize(ar);
    }
    NameValueList Other(const NameValueList&, int seed) const
    {
        NameValueList other;
        other.SetValue(u"item_name", CString(QString::number(seed)));
        return other;
    }
};

// No layout managers are stored yet: the null object stands in their
// place, and a stored manager is refused rather than read as something
// else.
template <typename Owner> void NoLayoutManager(CArchive& ar, Owner&, int)
{
    if (ar.IsStoring()) {
        ar.WriteObject(nullptr);
        return;
    }
    if (CObject* read = ar.ReadObject(nullptr)) {
        delete read;
        throw CArchiveException(CArchiveException::badClass);
    }
}

} // namespace ECommRows
