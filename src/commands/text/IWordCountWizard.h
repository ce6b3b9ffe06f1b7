#pragma once

class DornelDoc;
class QWidget;

namespace Story {
class CLayout;
}

// The word count wizard, made as "WordCountWizard" by the story editor:
// it counts the words (or one word), characters and paragraphs of the
// story shown or of the whole site.
class IWordCountWizard
{
public:
    virtual ~IWordCountWizard() = default;

    // The site and the story editor's layout (null: no story shown).
    virtual void SetContext(DornelDoc* document, Story::CLayout* layout) = 0;
    virtual int Run(QWidget* parent) = 0;
};
