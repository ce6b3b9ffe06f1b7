#pragma once

class DornelDoc;
class DrawObject;
class ECommActionInfo;
class NameValueList;
class Spread;
class ECommFormObject;
class ECommMergeForm;
class ObjectLocation;
class QWidget;

// Reopens the provider's button wizard on an e-commerce object already on
// a page: the site is first checked to be set up for the object's cart,
// and Finish changes the object as one undoable step.
class ECommObjectEditor
{
public:
    enum : unsigned
    {
        IDS_CONFIGURE_PAYPAL = 2238,
        IDS_CONFIGURE_ROMAN = 2239,
        IDS_CONFIGURE_MALS = 2240,
    };

    // False when nothing changed (no wizard, cancelled, not configured).
    static bool EditECommForm(ECommFormObject& form, QWidget* parent = nullptr);
    static bool EditECommMergeForm(ECommMergeForm& form, QWidget* parent = nullptr);
    // The object that now stands for the button: the new one on Finish, the
    // same one otherwise; null when the location holds no e-commerce button
    // or its provider has no wizard.
    static DrawObject* EditECommButton(const ObjectLocation& location, QWidget* parent = nullptr);
    // The hyperlink dialog's "Wizard...": a site without a cart is set up
    // first (nothing more unless that finishes), then the provider's wizard
    // runs link only on the list and the action; true when it finished and
    // wrote them.
    static bool EditLinkAction(DornelDoc* document, Spread* container, NameValueList& values,
                               ECommActionInfo& action, QWidget* parent = nullptr);
};
