#pragma once

#include "platform/ui/CPropertyPage.h"

class CmdTransaction;
class DornelDoc;
class DrawObject;
class WebExportInfo;
class WebObjectPropSheet;

// A page of the web export options sheet: it reads the object's settings
// when it is made, checks its controls when the user leaves it, and writes
// only what changed into the record the sheet prepares.
class WebObjectBasePage : public CPropertyPage
{
    Q_OBJECT

public:
    WebObjectBasePage(UINT templateId, WebObjectPropSheet* sheet, DornelDoc* document, DrawObject* object,
                      int kind);
    ~WebObjectBasePage() override;

    // Writes the page's values into the record; changed tells whether any
    // differed from what was read.
    virtual void Apply(WebExportInfo& settings, bool& changed) = 0;
    // Before the record is applied: folders the page's path needs.
    virtual bool Prepare(CmdTransaction& transaction);
    // After it: commands of the page's own.
    virtual void Finish(CmdTransaction& transaction);
    // The sheet is about to open.
    virtual void BeforeShow();

    int GetKind() const { return m_nKind; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    DrawObject* GetObject() const { return m_pObject; }
    WebObjectPropSheet* GetObjectSheet() const { return m_pSheet; }
    // A page the sheet leaves out (the ALT page of a group not drawn as one
    // picture) is greyed.
    void SetPageEnabled(bool enabled);
    bool IsPageEnabled() const { return m_bPageEnabled; }

    BOOL OnSetActive() override;
    void OnHelp() override;

protected:
    virtual void OnPageEnabled() {}

private:
    WebObjectPropSheet* m_pSheet;
    DornelDoc* m_pDocument;
    DrawObject* m_pObject;
    int m_nKind;
    bool m_bPageEnabled = true;
};
