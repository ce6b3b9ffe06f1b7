#pragma once

#include "platform/common/VCObject.h"
#include "platform/story/CAttsDeltaBase.h"

namespace Story {

class CListAtt;
class CTabStopsDelta;

// Changes to paragraph attributes.
class CParaAttsDelta : public VCObject, public CAttsDeltaBase
{
    DECLARE_SERIAL(CParaAttsDelta)
public:
    CParaAttsDelta() : CAttsDeltaBase(false) {}
    CParaAttsDelta(const CParaAttsDelta& other) : VCObject(other), CAttsDeltaBase(other) {}

    void Add(ParaInt::Type type, int value) { Set(type, CAttValue(value)); }
    void Add(ParaFloat::Type type, double value) { Set(type, CAttValue(value)); }
    void Add(ParaBool::Type type, bool value) { Set(type, CAttValue(value)); }
    void Add(ParaString::Type type, const CString& value) { Set(type, CAttValue(value)); }
    void Add(ParaAtt::Type type, Kernel::CPtr<const CAtt> value) { Set(type, CAttValue(std::move(value))); }
    using CAttsDeltaBase::Set;

    // Sets the list attributes (paragraph attribute 0) to one list of that
    // attribute at the level, the other levels at their defaults.
    void Add(const CListAtt* list, int level);
    // Tab stops: a tab-stop delta adds and removes single stops of what the
    // paragraph holds; null removes it from the delta.
    void SetTabStopsDelta(Kernel::CPtr<const CTabStopsDelta> tabs);
    const CTabStopsDelta* GetTabStopsDelta() const;

    // A shared, immutable copy.
    Kernel::CPtr<const CParaAttsDelta> GetImmutable() const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;
};

} // namespace Story
