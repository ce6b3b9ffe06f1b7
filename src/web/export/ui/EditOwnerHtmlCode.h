#pragma once

class CObject;
class DrawObject;
class QWidget;

namespace Story {
class CLogPos;
}

// Opens the HTML code editor on a drawable of a document or a table cell
// (with its table) and applies what OK gives as one undo step. The result
// is the dialog's (IDOK for OK); 2 when the owner takes no code. changed
// tells whether code or attached files changed.
int EditOwnerHtmlCode(CObject* owner, bool& changed, QWidget* parent = nullptr);
// The same for the object placed in the text at the position; 2 when
// there is none.
int EditInlineObjectHtmlCode(DrawObject* textObject, const Story::CLogPos& position, bool& changed,
                             QWidget* parent = nullptr);
