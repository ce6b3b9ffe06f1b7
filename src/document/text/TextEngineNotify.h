#pragma once

#include "platform/common/VCRect.h"

class TextUiClient;

namespace Story {
class CColumn;
class CLayout;
class CLayPos;
class CSelection;
class CStory;
} // namespace Story

// A tool or window that follows the text engine's events; it registers
// with the document's router, which becomes its owner while it is listed.
// Every event has an empty default, so a listener overrides what it needs.
class TextEngineNotify
{
public:
    TextEngineNotify() = default;
    TextEngineNotify(const TextEngineNotify&) = delete;
    TextEngineNotify& operator=(const TextEngineNotify&) = delete;
    // A listener that dies while listed leaves the router first.
    virtual ~TextEngineNotify();

    // A column was composed (main thread only, never a hidden column).
    virtual void OnComposed(Story::CColumn*) {}
    // The area (engine units) of the column must be drawn.
    virtual void OnDraw(Story::CColumn*, const VCRect&, Story::CLayout*) {}
    // The caret must be shown or hidden; the position is null until laid out.
    virtual void OnShowCaret(const Story::CLayPos*, bool) {}
    virtual void OnChangeCaret(Story::CSelection*) {}
    // The selection is the one the change was made through, or null.
    virtual void OnChangeStory(Story::CStory*, Story::CSelection*) {}
    virtual void OnRemoveStory(Story::CStory*) {}

    TextUiClient* GetOwner() const { return m_pOwner; }
    void SetOwner(TextUiClient* owner) { m_pOwner = owner; }

private:
    TextUiClient* m_pOwner = nullptr;
};
