#pragma once

#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CObject.h"

// A CObject that reads and writes itself as named properties. IPropHandler
// is a virtual base so that classes reaching it through several bases share
// one handler.
class VCObject : public CObject, public virtual IPropHandler
{
    DECLARE_DYNAMIC(VCObject)

public:
    ~VCObject() override = default;

    // The name of the object's run-time class.
    const char* GetRuntimeClassName() const override;

protected:
    VCObject() = default;
    VCObject(const VCObject&) = default;
    VCObject& operator=(const VCObject&) = default;
};
