/*
 * Carries the text engine's events to the registered listeners. Handlers other than OnComposed
 * wrap their work in OnMainThread, which runs it at once on the main thread or posts it there; the
 * work calls the base router first and then TellListeners. Router and listeners hold plain
 * pointers to each other, so whichever is destroyed first clears the link held by the other.
 */
#include "document/text/TextUiClient.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <algorithm>

#include "document/text/TextEngineNotify.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CDrawEvent.h"
#include "platform/story/events/CShowCaretEvent.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayPos.h"

IMPLEMENT_DYNAMIC(TextUiClient, Story::CEventRouter)

TextEngineNotify::~TextEngineNotify()
{
    if (m_pOwner)
        m_pOwner->RemoveListener(this);
}

TextUiClient::~TextUiClient()
{
    // A listener may outlive the router. With its owner cleared, its own destructor skips
    // RemoveListener instead of calling into a destroyed object.
    for (TextEngineNotify* listener : m_notifies)
        listener->SetOwner(nullptr);
}

void TextUiClient::AddNotify(TextEngineNotify* listener)
{
    if (!listener || std::find(m_notifies.begin(), m_notifies.end(), listener) != m_notifies.end())
        return;
    listener->SetOwner(this);
    m_notifies.push_back(listener);
}

void TextUiClient::RemoveNotify(TextEngineNotify* listener)
{
    if (!listener)
        return;
    const auto found = std::find(m_notifies.begin(), m_notifies.end(), listener);
    // A listener that was not listed leaves the vector untouched, but its owner is still cleared
    // below.
    if (found != m_notifies.end())
        m_notifies.erase(found);
    listener->SetOwner(nullptr);
}

bool TextUiClient::IsMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    // Without an application object there is no event loop to post to, so the answer is true and
    // OnMainThread delivers directly, never reaching invokeMethod with a null instance.
    return !application || QThread::currentThread() == application->thread();
}

template <typename Deliver> void TextUiClient::OnMainThread(Deliver&& deliver)
{
    if (IsMainThread()) {
        deliver();
        return;
    }
    // The delivery captures a plain this. The counted reference travels in the queued closure
    // beside it, so the router cannot be deleted before the closure has run.
    Kernel::CPtr<TextUiClient> keep(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [keep, deliver = std::forward<Deliver>(deliver)]() { deliver(); },
        Qt::QueuedConnection);
}

template <typename Call> void TextUiClient::TellListeners(Call&& call)
{
    const std::vector<TextEngineNotify*> listeners = m_notifies;
    // The copy is walked but the live list decides. With A, B and C listed, if A's handler removes
    // B, the search fails for B and only C is called next; B's pointer is compared, not followed,
    // so B may already be deleted. A listener added during the walk hears from the next event on.
    for (TextEngineNotify* listener : listeners)
        if (std::find(m_notifies.begin(), m_notifies.end(), listener) != m_notifies.end())
            call(*listener);
}

void TextUiClient::OnComposed(Story::CColumn* column)
{
    // Off the main thread this returns before the base router too. On it, a hidden column still
    // reaches the base router but not the listeners, while a null column reaches both.
    if (!IsMainThread())
        return;
    Story::CEventRouter::OnComposed(column);
    if (column && column->IsHidden())
        return;
    TellListeners([column](TextEngineNotify& listener) { listener.OnComposed(column); });
}

void TextUiClient::Draw(const Story::CDrawEvent& event)
{
    // The event is captured by value because a queued delivery runs after the raiser's reference
    // may have ended.
    OnMainThread([this, event]() {
        Story::CEventRouter::Draw(event);
        TellListeners([&event](TextEngineNotify& listener) {
            listener.OnDraw(event.GetColumn(), event.GetRect(), event.GetLayout());
        });
    });
}

void TextUiClient::ShowCaret(const Story::CShowCaretEvent& event)
{
    // The position may be the raiser's temporary: a queued event keeps a copy.
    const bool hasPos = event.GetPos() != nullptr;
    const Story::CLayPos pos = hasPos ? *event.GetPos() : Story::CLayPos();
    Story::CSelection* selection = event.GetSelection();
    const bool show = event.IsShow();
    OnMainThread([this, hasPos, pos, selection, show]() {
        // The event is rebuilt inside the delivery so that its pointer refers to the closure's own
        // pos. An event raised without a position stays null here and does not turn into a default
        // CLayPos.
        const Story::CShowCaretEvent copy(selection, hasPos ? &pos : nullptr, show);
        Story::CEventRouter::ShowCaret(copy);
        TellListeners([&copy](TextEngineNotify& listener) { listener.OnShowCaret(copy.GetPos(), copy.IsShow()); });
    });
}

void TextUiClient::OnChangeCaret(Story::CSelection* selection)
{
    OnMainThread([this, selection]() {
        Story::CEventRouter::OnChangeCaret(selection);
        TellListeners([selection](TextEngineNotify& listener) { listener.OnChangeCaret(selection); });
    });
}

void TextUiClient::OnChangeStory(const Story::CChangeStoryEvent& event)
{
    OnMainThread([this, event]() {
        Story::CEventRouter::OnChangeStory(event);
        TellListeners([&event](TextEngineNotify& listener) {
            listener.OnChangeStory(event.GetStory(), event.GetSelection());
        });
    });
}

void TextUiClient::OnRemoveStory(Story::CStory* story)
{
    OnMainThread([this, story]() {
        Story::CEventRouter::OnRemoveStory(story);
        TellListeners([story](TextEngineNotify& listener) { listener.OnRemoveStory(story); });
    });
}
