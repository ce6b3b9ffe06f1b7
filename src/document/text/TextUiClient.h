#pragma once

#include <vector>

#include "platform/story/events/CEventRouter.h"

class DornelDoc;
class TextEngineNotify;

// The router between the text engine and the document's windows: the story
// root raises its events on it, the engine's own router runs first, then
// every listener in the order it registered. Windows live on the main
// thread, so an event a worker raises is carried over to it and delivered
// there later; a composition a worker makes is its own business and is
// not reported at all.
class TextUiClient : public Story::CEventRouter
{
    DECLARE_DYNAMIC(TextUiClient)
public:
    explicit TextUiClient(DornelDoc* document) : m_pDocument(document) {}
    ~TextUiClient() override;

    DornelDoc* GetDocument() const { return m_pDocument; }

    // Listed once however often added; the listener's owner becomes this
    // router, and is cleared when it is removed (also when it was not
    // listed).
    void AddNotify(TextEngineNotify* listener);
    void RemoveNotify(TextEngineNotify* listener);
    using Story::CEventRouter::RemoveListener;
    void RemoveListener(TextEngineNotify* listener) { RemoveNotify(listener); }
    const std::vector<TextEngineNotify*>& GetNotifies() const { return m_notifies; }

    void OnComposed(Story::CColumn* column) override;
    void Draw(const Story::CDrawEvent& event) override;
    void ShowCaret(const Story::CShowCaretEvent& event) override;
    void OnChangeCaret(Story::CSelection* selection) override;
    void OnChangeStory(const Story::CChangeStoryEvent& event) override;
    void OnRemoveStory(Story::CStory* story) override;

    // Whether the calling thread is the application's main thread (true
    // when there is no application object yet).
    static bool IsMainThread();

private:
    // Runs the delivery now on the main thread, else queues it there, the
    // router kept alive until it has run.
    template <typename Deliver> void OnMainThread(Deliver&& deliver);
    // A copy, so that a listener may leave while it is told.
    template <typename Call> void TellListeners(Call&& call);

    DornelDoc* m_pDocument;
    std::vector<TextEngineNotify*> m_notifies;
};
