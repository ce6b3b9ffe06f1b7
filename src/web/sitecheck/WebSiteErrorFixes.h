#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QtGlobal>

#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/story/text/CLogPos.h"
#include "web/export/checks/PublishProblemFixes.h"

class CmdTransaction;
class DornelDoc;
class DrawObject;
class Hyperlink;
class Spread;
class WebEditCommand;
class WebExportInfo;
class WebFormObject;
namespace Story {
class CHyperLinkAtt;
} // namespace Story

// The changes the problems' fixes make, each through undoable commands.

// The edit action that opens the home page's properties.
WebEditCommand* MakeHomePageEditor(DornelDoc* document);

// The link of the text at the position; null when it has none.
const Story::CHyperLinkAtt* CurrentTextLink(const Story::CLogPos& position);
// The link of a marquee message (index 0 up), or the object's own (-1).
const Hyperlink* CurrentLink(DrawObject* object, int messageIndex, const Story::CLogPos& start);
// An anchor link made a link to the page its anchor was on.
void PointLinkAtAnchorPage(CmdTransaction& transaction, DrawObject* object, int messageIndex,
                           const Story::CLogPos& start, const Story::CLogPos& end);
// The editor of a link: a marquee's message, an object's link, a text range's.
WebEditCommand* MakeLinkEditor(DornelDoc* document, Spread* spread, DrawObject* object, int messageIndex,
                               const Story::CLogPos& start, const Story::CLogPos& end);

bool IsRssFeedObject(const DrawObject* object);
void DeleteObject(CmdTransaction& transaction, DrawObject* object);
// Bring To Front, as an undo step of its own.
void BringToFront(DrawObject& object);
// Moves and shrinks the object into its spread's first page less a margin.
void FitIntoPage(CmdTransaction& transaction, DrawObject& object);
// The box the object gets from FitIntoPage.
CRect FitBoxIntoPage(const CRect& box, const CRect& page);
// Turns the object back to no rotation, as an undo step of its own.
void RotateBack(DrawObject& object);
// The angle that turns an object of that rotation back (hundredths of a degree).
int RotateBackAngle(int angle);
// Removes the object's crop, as an undo step of its own.
void RemoveCrop(DrawObject& object);
CString FormatKBSize(qint64 bytes);

void KeepFirstConfirmationTarget(CmdTransaction& transaction, WebFormObject* form);
// Sets the object's image-button and form-label flags.
void ChangeFormObjectInfo(CmdTransaction& transaction, DrawObject* object, bool imageButton, bool label);
void SwitchPayPalToLive(CmdTransaction& transaction, DornelDoc* document);

