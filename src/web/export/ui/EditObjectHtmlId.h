#pragma once

class DornelDoc;
class DrawObject;
class QWidget;

// Lets the user set the object's HTML id and id-writing choices in the id
// dialog; the change is one undo step. An object without id gets one first,
// which stays even when the dialog is cancelled. True for OK.
bool EditObjectHtmlId(DornelDoc* document, DrawObject* object, QWidget* parent = nullptr);
