#pragma once

#include <vector>

#include "platform/story/events/CEventRouter.h"

class DornelDoc;
class TextEngineNotify;

// The router between the text engine and the document's windows: the story
// root raises its events on it.
class TextUiClient : public Story::CEventRouter
{
public:
    explicit TextUiClient(DornelDoc* document) : m_pDocument(document) {}

    DornelDoc* GetDocument() const { return m_pDocument; }

    // Listed once however often added; the listener's owner becomes this
    // router, and is cleared when it is removed.
    void AddNotify(TextEngineNotify* listener);
    void RemoveNotify(TextEngineNotify* listener);
    const std::vector<TextEngineNotify*>& GetNotifies() const { return m_notifies; }

private:
    DornelDoc* m_pDocument;
    std::vector<TextEngineNotify*> m_notifies;
};
