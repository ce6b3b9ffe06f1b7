#pragma once

#include "model/webinfo/WebEditCommandDrawObject.h"

class DornelDoc;

// Leads to a picture's export settings: shows and selects the picture and
// opens the picture page of its options on a copy, applied as one step.
class WebEditCommandImageExportInfo : public WebEditCommandDrawObject
{
public:
    WebEditCommandImageExportInfo(DornelDoc* document, DrawObject* object);

    WebEditCommandImageExportInfo* Clone() const override;
    void Edit(StoryNavigator* navigator) override;

    DornelDoc* GetDocument() const { return m_pDocument; }

protected:
    WebEditCommandImageExportInfo(const WebEditCommandImageExportInfo&) = default;

private:
    DornelDoc* m_pDocument;
};
