#pragma once

#include <functional>
#include <map>

#include "platform/mfc/CString.h"
#include "platform/story/text/CLogPos.h"

class CmdTransaction;
class DornelDoc;
class DrawObject;
class Hyperlink;
class HyperLinkAttProxy;
class WebExportInfo;
class WebFormObject;
namespace Story {
class CSelection;
class CStory;
} // namespace Story

// The changes that both the site checker's and the layout checker's fixes
// make, each through undoable commands of the transaction.

// "index." and the site's page extension.
CString IndexFileName(DornelDoc* document);
// The home page takes the index file name in the site's root; nothing
// without a home page.
void GiveHomePageIndexFileName(CmdTransaction& transaction, DornelDoc* document);
// Sets the link of the object (or of a marquee's message, index 0 up).
void ApplyObjectLink(CmdTransaction& transaction, DrawObject* object, int messageIndex, Hyperlink* link);
// Sets the link of the text range (the transaction takes the link).
void ApplyTextLink(CmdTransaction& transaction, const Story::CLogPos& start, const Story::CLogPos& end,
                   HyperLinkAttProxy* link);
// Removes the object's link (or its message's), or the link of the text
// range when there is no object.
void RemoveLink(CmdTransaction& transaction, DrawObject* object, int messageIndex, const Story::CLogPos& start,
                const Story::CLogPos& end);
// The next id of the document's id allocator.
void GiveUniqueHtmlId(CmdTransaction& transaction, DornelDoc* document, DrawObject* object);
// A copy of the object's export settings (default ones when it has none),
// changed and set through the transaction.
void ChangeExportInfo(CmdTransaction& transaction, DrawObject& object,
                      const std::function<void(WebExportInfo&)>& change);
// The control takes the first "FormElem_<n>" name, n from firstNumber to
// 999, that no control of the form has; nothing when all are taken.
void RenameRepeatedControl(CmdTransaction& transaction, DrawObject* control, WebFormObject* form,
                           int firstNumber = 1);
// The range gets the face, when it is an installed one.
void ApplyFontToRange(CmdTransaction& transaction, Story::CSelection& range, const CString& face);
// Every run of the story whose font is a key of the map, and whose face is
// installed, gets the mapped face.
void ReplaceFontsInStory(CmdTransaction& transaction, Story::CStory& story,
                         const std::map<CString, CString>& replacements);
void ReplaceFontsInObject(CmdTransaction& transaction, DrawObject& object,
                          const std::map<CString, CString>& replacements);
