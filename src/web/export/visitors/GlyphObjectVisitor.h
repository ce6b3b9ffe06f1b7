#pragma once

#include "model/visitors/Visitor.h"
#include "web/export/ObjectLocation.h"

class HTMLFragmentObject;
class WebFormBaseObject;

// Reaches every object of what it walks, those on the page and those
// placed in the text of frames, artistic text and table cells, each with
// where it was found. Each web form control kind, HTML fragments and
// e-commerce placeholders have a hook of their own; all fall back to the
// generic one.
class GlyphObjectVisitor : public Visitor
{
public:
    explicit GlyphObjectVisitor(int flags = 0) : m_nFlags(flags) {}

    int VisitDrawObject(DrawObject* object) override;
    int VisitTextObject(TextObject* object) override;

    int GetFlags() const { return m_nFlags; }

protected:
    // Every object met; 0 goes on.
    virtual int OnObject(DrawObject* object, const ObjectLocation& location);
    virtual int OnEditField(DrawObject* object, const ObjectLocation& location) { return OnObject(object, location); }
    virtual int OnCaptcha(DrawObject* object, const ObjectLocation& location) { return OnObject(object, location); }
    virtual int OnCheckBox(DrawObject* object, const ObjectLocation& location) { return OnObject(object, location); }
    virtual int OnRadioButton(DrawObject* object, const ObjectLocation& location) { return OnObject(object, location); }
    virtual int OnComboBox(DrawObject* object, const ObjectLocation& location) { return OnObject(object, location); }
    virtual int OnTextArea(DrawObject* object, const ObjectLocation& location) { return OnObject(object, location); }
    virtual int OnButton(DrawObject* object, const ObjectLocation& location) { return OnObject(object, location); }
    virtual int OnFileField(DrawObject* object, const ObjectLocation& location) { return OnObject(object, location); }
    virtual int OnHtmlFragment(DrawObject* object, const ObjectLocation& location) { return OnObject(object, location); }
    virtual int OnECommPlaceholder(DrawObject* object, const ObjectLocation& location)
    {
        return OnObject(object, location);
    }
    // Whether the stories of the text object are walked (all by default).
    virtual bool WalksTextOf(TextObject* object) const;

private:
    // Hands the object to the hook of its class.
    int Dispatch(DrawObject* object, const ObjectLocation& location);
    // The same for a form control.
    int DispatchControl(DrawObject* object, const ObjectLocation& location);
    int WalkText(TextObject* object);

    int m_nFlags;
};
