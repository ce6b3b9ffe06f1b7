#pragma once

#include "model/text/SimpleTextSelectionHighlighter.h"

// The story editor's highlight: each of its panes shows either the notes or
// the main text, and highlights only the columns of its own kind.
class TextoraSelectionHighlighter : public SimpleTextSelectionHighlighter
{
public:
    TextoraSelectionHighlighter(VorelGDI::CRenderContextStack& stack, bool notesPane);

    void VisitColumnRange(Story::CColumn& column, int firstLine, int first, int lastLine, int end) override;

private:
    bool m_bNotesPane;
};
