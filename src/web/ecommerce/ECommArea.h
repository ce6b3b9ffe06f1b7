#pragma once

class DrawObject;
class ECommActionInfo;
class NameValueList;

// What e-commerce forms and repeating forms share, for code that does not
// ask which of the two it holds: the fields that go to the provider, the
// action record and the drawable itself.
class ECommArea
{
public:
    virtual ~ECommArea() = default;

    virtual const NameValueList& GetNameValueList() const = 0;
    virtual NameValueList& GetNameValueList() = 0;
    // The fields become a copy of the list.
    virtual void SetNameValueList(const NameValueList& values) = 0;
    virtual const ECommActionInfo& GetECommActionInfo() const = 0;
    virtual ECommActionInfo& GetECommActionInfo() = 0;
    virtual const DrawObject* GetDrawObject() const = 0;
    virtual DrawObject* GetDrawObject() = 0;
};
