#pragma once

// The value handlers the e-commerce areas' attribute tables share: the
// action record and the hidden fields as children of their own, and the
// layout manager the areas own.

#include "model/AttributeRows.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "web/ecommerce/ECommFormLayoutMgr.h"
#include "web/ecommerce/ECommFormLayoutMgrBigPic.h"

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

struct LayoutManagerTraits
{
    static bool Equal(const ECommFormLayoutMgr& a, const ECommFormLayoutMgr& b) { return a.IsEqual(b); }
    static ECommFormLayoutMgr* Clone(const ECommFormLayoutMgr& manager) { return manager.Clone(); }
    static ECommFormLayoutMgr* Other(int seed)
    {
        auto* manager = new ECommFormLayoutMgrBigPic;
        manager->SetReformatAfterMerge(seed % 2 == 0);
        return manager;
    }
};

// The area's own layout manager, an object by class or null. A read takes
// only a manager made for it: another class, or a reference back to
// anything read before (which has an owner already), is refused before
// anything is made.
struct LayoutManager : Attr::Owned<Kernel::ClonePtr<ECommFormLayoutMgr>, LayoutManagerTraits>
{
    void Serialize(CArchive& ar, Kernel::ClonePtr<ECommFormLayoutMgr>& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteObject(value.get());
            return;
        }
        value.reset(static_cast<ECommFormLayoutMgr*>(ar.ReadNewObject(RUNTIME_CLASS(ECommFormLayoutMgr))));
    }
};

// The held manager handed back, the given one held in its place.
[[nodiscard]] inline ECommFormLayoutMgr* SwapHeld(Kernel::ClonePtr<ECommFormLayoutMgr>& held,
                                                  ECommFormLayoutMgr* manager)
{
    ECommFormLayoutMgr* former = held.release();
    held.reset(manager);
    return former;
}

} // namespace ECommRows
