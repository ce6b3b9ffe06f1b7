#pragma once

#include "platform/common/VCObject.h"

// Base of the attributes an object style holds: each carries one kind of
// value, identified by its kind id (0 for none).
class ObStyleAtt : public VCObject
{
    DECLARE_DYNAMIC(ObStyleAtt)

public:
    ~ObStyleAtt() override = default;

    int GetKindId() const { return m_nKindId; }
    virtual ObStyleAtt* Clone() const = 0;

protected:
    explicit ObStyleAtt(int kindId = 0) : m_nKindId(kindId) {}
    ObStyleAtt(const ObStyleAtt&) = default;
    ObStyleAtt& operator=(const ObStyleAtt&) = default;

    int m_nKindId;
};
