#pragma once

#include "model/webinfo/WebEditCommand.h"

class DornelDoc;
class DrawObject;

// Leads to text in a typeface HTML cannot show: shows the text object and
// opens the text formatting sheet at the page given (a dialog template).
class WebEditCommandFormatText : public WebEditCommand
{
public:
    WebEditCommandFormatText(DrawObject* text, UINT page, DornelDoc* document);

    WebEditCommandFormatText* Clone() const override;
    void Display(StoryNavigator* navigator) override;
    void Edit(StoryNavigator* navigator) override;

    DrawObject* GetObject() const { return m_pObject; }
    UINT GetPage() const { return m_nPage; }
    DornelDoc* GetDocument() const { return m_pDocument; }

protected:
    WebEditCommandFormatText(const WebEditCommandFormatText&) = default;

private:
    DrawObject* m_pObject;
    UINT m_nPage;
    DornelDoc* m_pDocument;
};
