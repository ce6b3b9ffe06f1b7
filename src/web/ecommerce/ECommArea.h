#pragma once

class DrawObject;
class ECommActionInfo;
class ECommFormLayoutMgr;
class NameValueList;

// What e-commerce forms and repeating forms share, for code that does not
// ask which of the two it holds: the fields that go to the provider, the
// action record, the layout manager and the drawable itself.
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
    // The manager that arranges the area's generated objects, or null.
    virtual const ECommFormLayoutMgr* GetLayoutMgr() const = 0;
    virtual ECommFormLayoutMgr* GetLayoutMgr() = 0;
    // Installs the manager (or none) and hands back the one held before:
    // ownership passes both ways.
    [[nodiscard]] virtual ECommFormLayoutMgr* SwapLayoutMgr(ECommFormLayoutMgr* manager) = 0;
};
