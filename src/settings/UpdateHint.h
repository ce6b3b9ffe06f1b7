#pragma once

#include "platform/mfc/CObject.h"

class CView;

// An update hint for every open document at once, carried to the
// application as the extra information of command 31322.
class UpdateHint : public CObject
{
public:
    static constexpr UINT kCommandId = 31322;

    UpdateHint(CView* view, int hint, CObject* object) : m_pView(view), m_nHint(hint), m_pObject(object) {}

    CView* GetView() const { return m_pView; }
    int GetHint() const { return m_nHint; }
    CObject* GetObject() const { return m_pObject; }

private:
    CView* m_pView;
    int m_nHint;
    CObject* m_pObject;
};

// The application object, as far as global hints need it: it hands the
// hint to every open document. Null until the application installs one.
class IUpdateHintTarget
{
public:
    virtual ~IUpdateHintTarget() = default;
    // False when the command is not handled.
    virtual bool OnCmdMsg(UINT id, int code, void* extra) = 0;
};

void SetUpdateHintTarget(IUpdateHintTarget* target);
IUpdateHintTarget* GetUpdateHintTarget();

// Tells every open document (UpdateAllViews with these values); nothing
// when no documents are open.
void UpdateAllDocuments(CView* view, int hint, CObject* object);
