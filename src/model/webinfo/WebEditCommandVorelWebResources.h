#pragma once

#include "model/webinfo/WebEditCommandDrawObject.h"

class DornelDoc;

// Leads to an object of the web-resources service: shows and selects it
// and opens the service's dialog; a change refreshes the object's preview.
class WebEditCommandVorelWebResources : public WebEditCommandDrawObject
{
public:
    WebEditCommandVorelWebResources(DornelDoc* document, DrawObject* object);

    WebEditCommandVorelWebResources* Clone() const override;
    void Edit(StoryNavigator* navigator) override;

    DornelDoc* GetDocument() const { return m_pDocument; }

protected:
    WebEditCommandVorelWebResources(const WebEditCommandVorelWebResources&) = default;

private:
    DornelDoc* m_pDocument;
};
