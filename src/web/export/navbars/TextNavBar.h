#pragma once

#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class DrawObject;
class WebNavMenuProperties;

// What the text bar writer reads of a navigation bar whose buttons are
// published as text: the bar's menu look, its direction, where it and its
// buttons lie, their captions and the class its style names.
class TextNavBar
{
public:
    virtual ~TextNavBar() = default;

    // Null when the bar has no menu settings.
    virtual const WebNavMenuProperties* GetMenuProperties() const = 0;
    // Items side by side, else one below the other.
    virtual bool IsHorizontal() const = 0;
    // Document units.
    virtual CRect GetBarRect() const = 0;
    virtual int GetButtonCount() const = 0;
    virtual CRect GetButtonRect(int button) const = 0;
    // The caption as the user typed it; empty when the button has none.
    virtual CString GetCaption(int button) const = 0;
    // The class name the bar's style gives its items; empty for none.
    virtual CString GetClassName() const = 0;
    // Whose code items the box carries; null for none.
    virtual DrawObject* GetCodeItemObject() const = 0;
};

// Where the next item of a bar goes, kept by the caller from item to item;
// a fresh one starts at the bar's inner edge.
struct TextNavBarOffsets
{
    bool started = false;
    int x = 0;
    int y = 0;
};

// One item of a bar as the caller links it.
struct TextNavBarItemLink
{
    CString address;
    CString target;
    CString itemId;
    CString menuVariable;
    CString subMenuVariable;
};
