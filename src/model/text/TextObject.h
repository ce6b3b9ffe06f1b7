#pragma once

#include "model/DrawObject.h"
#include "platform/story/layout/CFrame.h"

namespace Story {
class CColumn;
class CLayout;
class CStory;
} // namespace Story

// A drawable whose content is text laid out by the text engine. Its
// Story::CFrame part is what the engine's columns point at.
class TextObject : public DrawObject, public Story::CFrame
{
    DECLARE_DYNAMIC(TextObject)
public:
    TextObject() = default;
    TextObject(const TextObject& other) : DrawObject(other), Story::CFrame() {}
    ~TextObject() override = default;

    // The stories and layouts the object shows, by index; null past the end.
    virtual Story::CStory* GetStory(int index) const { return nullptr; }
    virtual Story::CLayout* GetLayout(int index) const { return nullptr; }
    // Text columns first, then note columns.
    virtual int GetColumnCount() const { return 0; }
    virtual Story::CColumn* GetColumn(int index) const { return nullptr; }
};

// The text object that shows a column: the column's frame or the first of
// that frame's parent frames that is a text object; null when none is.
TextObject* GetColumnTextObject(const Story::CColumn* column);
