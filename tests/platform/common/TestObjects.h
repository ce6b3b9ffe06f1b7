#pragma once

#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/mfc/CString.h"

// Small persistent classes for the property-tree tests; each counts its
// live instances so that tests can prove what was created and deleted.

// A name, a number and owned sub-things written as an "_item" list.
class PropThing : public VCObject
{
    DECLARE_SERIAL(PropThing)

public:
    PropThing();
    PropThing(const CString& name, int count);
    ~PropThing() override;

    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

    CString m_name;
    int m_count = 0;
    std::vector<std::unique_ptr<PropThing>> m_items;

    static int s_alive;
};

// A class of its own, not derived from PropThing.
class OtherThing : public VCObject
{
    DECLARE_SERIAL(OtherThing)

public:
    OtherThing();
    ~OtherThing() override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

    static int s_alive;
};

// A creatable CObject that is no property handler.
class PlainObject : public CObject
{
    DECLARE_DYNCREATE(PlainObject)

public:
    PlainObject();
    ~PlainObject() override;

    static int s_alive;
};

// Reading always fails.
class FailingThing : public VCObject
{
    DECLARE_SERIAL(FailingThing)

public:
    FailingThing();
    ~FailingThing() override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

    static int s_alive;
};

void RegisterTestClasses();
