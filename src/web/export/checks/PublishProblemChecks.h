#pragma once

#include <vector>

#include "platform/mfc/CString.h"

class DornelDoc;
class DrawObject;
class Spread;
class WebFormObject;

// The yes-or-no tests that both the site checker and the layout checker
// make of a site's objects before it is published.

// Every object of the spread, those in groups and forms included.
std::vector<DrawObject*> CollectSpreadObjects(Spread* spread);
// The first master of each layer of the spread, each once, in layer order.
std::vector<Spread*> CollectFirstMasters(Spread* spread);
// The object takes part in the id test: it has an id and writes it.
bool WritesHtmlId(const DrawObject* object, DornelDoc* document);
// An anchor link's text ("<page>#<name>") names no anchor of the site: no
// object and no text of that page, nor of its masters, has that anchor.
bool IsAnchorMissing(DornelDoc* document, const CString& linkText);
// An object of the spread, or a text anchor in the text its frames show,
// has that anchor name.
bool AnchorOn(Spread* spread, const CString& name);
// A fix has marked the object's text to be published as a picture.
bool HasObjectWebErrorAction(DrawObject* object);
// A group published as one picture holds objects a picture cannot keep.
bool IsBadlyOptimisedGroup(DrawObject* object);
// The fonts of the text that are not web-safe, in order of first use.
std::vector<CString> FindUnsafeFonts(DrawObject* object);
// The form's controls (the form's own objects, in tree order).
std::vector<DrawObject*> ListFormControls(WebFormObject* form);
// Some control of the form submits it (of its controls, when the caller
// has listed them).
bool HasSubmitControl(WebFormObject* form);
bool HasSubmitControl(const std::vector<DrawObject*>& controls);
// The object submits its form: a submit button, or an image button whose
// action submits.
bool IsSubmitControl(DrawObject* object);
bool IsSubmittingImageButton(DrawObject* object);
// The named controls that repeat a name, in the form's order: radio
// buttons share theirs by design, any other control named like one of them
// or like a control before it is listed.
std::vector<DrawObject*> FindRepeatedControlNames(WebFormObject* form);
std::vector<DrawObject*> FindRepeatedControlNames(const std::vector<DrawObject*>& controls);
// The form that holds the object; null when none does.
WebFormObject* FindOwningForm(DrawObject* object);
// The name a form control is submitted under (empty for other objects).
CString ControlName(const DrawObject* control);
