#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to the export options of an object in text: goes to its place and
// opens the options of the object there.
class WebEditCommandGlyphObjectExportOptions : public WebEditCommand
{
public:
    explicit WebEditCommandGlyphObjectExportOptions(const Story::CLogPos& position);

    WebEditCommandGlyphObjectExportOptions* Clone() const override;
    void AddOutputFiles(WebFileVisitor& visitor) override;
    void Display(StoryNavigator* navigator) override;
    void Edit(StoryNavigator* navigator) override;

    const Story::CLogPos& GetPosition() const { return m_position; }

protected:
    WebEditCommandGlyphObjectExportOptions(const WebEditCommandGlyphObjectExportOptions&) = default;

private:
    Story::CLogPos m_position;
};
