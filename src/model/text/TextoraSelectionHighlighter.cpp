/*
 * Narrows the base highlighter, here always filled, to the columns that belong to one pane.
 */
#include "model/text/TextoraSelectionHighlighter.h"

#include "model/text/NoteLayout.h"
#include "platform/story/layout/CColumn.h"

TextoraSelectionHighlighter::TextoraSelectionHighlighter(VorelGDI::CRenderContextStack& stack, bool notesPane)
    : SimpleTextSelectionHighlighter(stack, true), m_bNotesPane(notesPane)
{
}

void TextoraSelectionHighlighter::VisitColumnRange(Story::CColumn& column, int firstLine, int first, int lastLine,
                                                   int end)
{
    const bool noteColumn = dynamic_cast<NoteLayout*>(column.GetLayout()) != nullptr;
    // True with true draws notes, false with false draws main text; a mixed pair draws nothing. A
    // column without a layout counts as main text.
    if (noteColumn == m_bNotesPane)
        SimpleTextSelectionHighlighter::VisitColumnRange(column, firstLine, first, lastLine, end);
}
