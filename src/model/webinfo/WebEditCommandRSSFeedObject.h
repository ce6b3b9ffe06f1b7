#pragma once

#include "model/webinfo/WebEditCommandDrawObject.h"

class DornelDoc;

// Leads to an RSS subscribe button: shows and selects it and opens its
// settings; a changed feed or button table makes a new button in its place.
class WebEditCommandRSSFeedObject : public WebEditCommandDrawObject
{
public:
    WebEditCommandRSSFeedObject(DornelDoc* document, DrawObject* object);

    WebEditCommandRSSFeedObject* Clone() const override;
    void Edit(StoryNavigator* navigator) override;

    DornelDoc* GetDocument() const { return m_pDocument; }

protected:
    WebEditCommandRSSFeedObject(const WebEditCommandRSSFeedObject&) = default;

private:
    DornelDoc* m_pDocument;
};
