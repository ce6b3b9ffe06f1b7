#pragma once

#include "platform/story/events/CEventRouter.h"

class DornelDoc;

// The router between the text engine and the document's windows: the story
// root raises its events on it.
class TextUiClient : public Story::CEventRouter
{
public:
    explicit TextUiClient(DornelDoc* document) : m_pDocument(document) {}

    DornelDoc* GetDocument() const { return m_pDocument; }

private:
    DornelDoc* m_pDocument;
};
