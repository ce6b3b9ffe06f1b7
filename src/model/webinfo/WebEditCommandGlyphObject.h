#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to an object in text: goes to its place; a picture there (not a
// picture field) can take another picture.
class WebEditCommandGlyphObject : public WebEditCommand
{
public:
    explicit WebEditCommandGlyphObject(const Story::CLogPos& position);

    WebEditCommandGlyphObject* Clone() const override;
    void AddOutputFiles(WebFileVisitor& visitor) override;
    void Display(StoryNavigator* navigator) override;
    bool CanEdit() const override;
    void Edit(StoryNavigator* navigator) override;
    bool CanEditResource() const override;

    const Story::CLogPos& GetPosition() const { return m_position; }
    // The object that the glyph at the position holds; null when the glyph
    // there is no object.
    DrawObject* GetInlineObject() const;

protected:
    WebEditCommandGlyphObject(const WebEditCommandGlyphObject&) = default;

private:
    bool TakesAnotherPicture() const;

    Story::CLogPos m_position;
};
