#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class DrawObject;
class ECommFormLayoutMgr;
class Spread;
struct ECommButtonChoice;
struct ECommVisitorItem;
class ObjectLocation;

// Makes the button a cart form or link shows, as the button image page
// chose it, and puts it in place of the form's button.
class ECommButtonBuilder
{
public:
    enum : UINT
    {
        IDS_FAILED_TO_LOAD = 2381,
    };

    // A standard picture without a size of its own, in pixels.
    static constexpr int kDefaultPictureWidth = 100;
    static constexpr int kDefaultPictureHeight = 50;

    // The new button, which takes over the old one's settings and place
    // where it is of the same kind; null when its picture does not load,
    // with the name that failed. isFormButton: a push button or a loaded
    // picture (not a standard picture).
    static DrawObject* Build(DornelDoc* document, const ECommButtonChoice& choice, const DrawObject* old,
                             bool& isFormButton, CString& failedFile);
    // The form's submit button: e-commerce type 1, an image button that
    // submits.
    static void MarkFormButton(DrawObject& button);
    // The built button replaces the one at the location (or joins the form
    // when it has none) through the layout manager; false, and nothing
    // changed, when it could not be built.
    static bool ReplaceFormButton(ECommFormLayoutMgr& layout, const ObjectLocation& current, DrawObject* button);
    // Both: the form's button rebuilt as chosen; a picture that does not
    // load leaves the one there and is named in failedFile.
    static void UpdateFormButton(DornelDoc* document, ECommFormLayoutMgr& layout, const ObjectLocation& current,
                                 const ECommButtonChoice& choice, CString* failedFile);

private:
    static DrawObject* BuildStandardPicture(DornelDoc* document, const ECommButtonChoice& choice,
                                            const DrawObject* old, CString& failedFile);
    static DrawObject* BuildLoadedPicture(DornelDoc* document, const ECommButtonChoice& choice,
                                          const DrawObject* old, CString& failedFile);
};
