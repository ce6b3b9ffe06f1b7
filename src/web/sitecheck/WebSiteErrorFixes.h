#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QtGlobal>

#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/story/text/CLogPos.h"

class CmdTransaction;
class DornelDoc;
class DrawObject;
class Hyperlink;
class Spread;
class WebEditCommand;
class WebExportInfo;
class WebFormObject;

// The changes the problems' fixes make, each through undoable commands.

// "index." and the site's page extension.
CString IndexFileName(DornelDoc* document);
// The home page takes the index file name; nothing without a home page.
void GiveHomePageIndexFileName(CmdTransaction& transaction, DornelDoc* document);
// Every other page and HTML page that uses the index file name in the root
// gets a name of its own, made from its page name.
void RenameIndexPages(DornelDoc* document, CmdTransaction& transaction);
// The edit action that opens the home page's properties.
WebEditCommand* MakeHomePageEditor(DornelDoc* document);

// The link of a marquee message (index 0 up), or the object's own (-1).
const Hyperlink* CurrentLink(DrawObject* object, int messageIndex, const Story::CLogPos& start);
// Removes the object's link (or its message's), or the link of the text
// range when there is no object.
void RemoveLink(CmdTransaction& transaction, DrawObject* object, int messageIndex, const Story::CLogPos& start,
                const Story::CLogPos& end);
// An anchor link made a link to the page its anchor was on.
void PointLinkAtAnchorPage(CmdTransaction& transaction, DrawObject* object, int messageIndex,
                           const Story::CLogPos& start, const Story::CLogPos& end);
// The link keeps its target type; the frame it names is cleared.
void ClearLinkFrameTarget(CmdTransaction& transaction, DrawObject* object, int messageIndex,
                          const Story::CLogPos& start, const Story::CLogPos& end);
// The editor of a link: a marquee's message, an object's link, a text range's.
WebEditCommand* MakeLinkEditor(DornelDoc* document, Spread* spread, DrawObject* object, int messageIndex,
                               const Story::CLogPos& start, const Story::CLogPos& end);

void GiveUniqueHtmlId(CmdTransaction& transaction, DornelDoc* document, DrawObject* object);
bool IsRssFeedObject(const DrawObject* object);
void DeleteObject(CmdTransaction& transaction, DrawObject* object);
// A copy of the object's export settings (default ones when it has none),
// changed and set through the transaction.
void ChangeExportInfo(CmdTransaction& transaction, DrawObject& object,
                      const std::function<void(WebExportInfo&)>& change);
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

CString ControlName(const DrawObject* control);
void RenameRepeatedControl(CmdTransaction& transaction, DrawObject* control, WebFormObject* form);
void KeepFirstConfirmationTarget(CmdTransaction& transaction, WebFormObject* form);
// Sets the object's image-button and form-label flags.
void ChangeFormObjectInfo(CmdTransaction& transaction, DrawObject* object, bool imageButton, bool label);
void SwitchPayPalToLive(CmdTransaction& transaction, DornelDoc* document);

void ReplaceFontsInObject(CmdTransaction& transaction, DrawObject& object,
                          const std::map<CString, CString>& replacements);
