#pragma once

class CmdTransaction;
class DornelDoc;
class StoryNavigator;

// After the feeds were changed in the transaction: when a subscribe button
// or a feed link (of an object or of text) names a feed the document no
// longer holds, asks (5246) whether to remove every such reference, and on
// Yes removes them in the same transaction, so that one undo brings back
// the feeds and the references together. The navigator finds the text
// objects of linked text; it may be null.
void RemoveDeletedFeedReferences(DornelDoc* document, StoryNavigator* navigator, CmdTransaction& transaction);
