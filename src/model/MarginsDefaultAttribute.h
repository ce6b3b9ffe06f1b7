#pragma once

// A row of a kind's table for the margins a new object of the kind takes
// from the application's defaults (a table's cell margins): read through
// the kind's setter when the key holds margins, kept as the object's.

#include "model/DefaultOnlyAttribute.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/CMargins.h"

template <typename Owner>
class MarginsDefaultAttribute final
    : public DefaultOnlyAttribute<Owner, VorelGDI::CMargins, const VorelGDI::CMargins&, const VorelGDI::CMargins&>
{
    using Margins = VorelGDI::CMargins;
    using Base = DefaultOnlyAttribute<Owner, Margins, const Margins&, const Margins&>;

public:
    using Base::Base;

    bool LoadDefault(Owner& owner, const VCAttributesMgr& attributes, const CString& key) const override
    {
        const Margins* stored = nullptr;
        if (!attributes.GetConst(key, stored) || !stored)
            return false;
        this->Set(owner, *stored);
        return true;
    }
    void StoreDefault(const Owner& owner, VCAttributesMgr& attributes, const CString& key) const override
    {
        Margins kept(this->Get(owner));
        attributes.Set(key, &kept);
    }
    void StoreOther(VCAttributesMgr& attributes, const CString& key, int seed) const override
    {
        Margins other = Other(seed);
        attributes.Set(key, &other);
    }

private:
    Margins Other(int seed) const override { return Margins(100 + seed, 200, 300 + seed, 400); }
};
