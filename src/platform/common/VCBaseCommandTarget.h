#pragma once

#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/Types.h"

class CDocument;
class CView;

// A command target that knows the document and the view it serves. Neither
// is owned; both are set by Init and read afresh on every call.
class VCBaseCommandTarget : public CCmdTarget
{
    DECLARE_DYNAMIC(VCBaseCommandTarget)

public:
    VCBaseCommandTarget() = default;
    ~VCBaseCommandTarget() override = default;

    // Stores the document and the view, then runs the Init hook.
    void Init(CDocument* document, CView* view);
    // A document update hint; the default ignores it.
    virtual void OnUpdate(CView* sender, LONG hint, CObject* hintObject);

    CDocument* GetDocument() const { return m_pDocument; }
    CView* GetView() const { return m_pView; }
    // Counts the calls of Init, so that what a subclass derives from the
    // view (its interfaces) can tell when the view was given anew.
    unsigned GetInitCount() const { return m_nInitCount; }

protected:
    // Runs after the document and view are set; the default does nothing.
    virtual void Init();

private:
    CDocument* m_pDocument = nullptr;
    CView* m_pView = nullptr;
    unsigned m_nInitCount = 0;
};
