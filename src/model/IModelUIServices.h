#pragma once

#include <QStringList>

#include <functional>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DrawObject;
class LayerInfo;

// What the model asks of the main window and the current tool, which live
// above it; the application installs it through ModelServices.
class IModelUIServices
{
public:
    virtual ~IModelUIServices() = default;
    // Shows the transient status message "Adjusting Image" (string 4701).
    virtual void ShowAdjustingImageStatus() = 0;
    // Whether the active view's current tool is in the middle of an
    // operation.
    virtual bool IsToolBusy() = 0;
    // The active view's current layer (its primary layer), or null.
    virtual const LayerInfo* GetActiveLayerInfo() { return nullptr; }
    // Whether the object is in the active view's selection.
    virtual bool IsSelectedInActiveView(const DrawObject* object)
    {
        (void)object;
        return false;
    }
    // Opens the address in the desktop's program for it; false when it
    // could not (and always without a desktop). When that program fails
    // soon after it started, whenItFails runs later (may be empty).
    virtual bool OpenUrl(const CString& url, const std::function<void()>& whenItFails)
    {
        (void)url;
        (void)whenItFails;
        return false;
    }
    // The text of the main window's status bar, and a new one for it; none
    // without a window.
    virtual CString GetStatusText() { return CString(); }
    virtual void SetStatusText(const CString& text) { (void)text; }
    // Shows a warning box with the text (the string of that number, filled
    // in); nothing without a window.
    virtual void ShowWarning(UINT stringId, const CString& text)
    {
        (void)stringId;
        (void)text;
    }
    // Starts the program with these arguments, no shell in between, without
    // waiting; false when it could not be started. When it fails soon after
    // its start, whenItFails runs later (may be empty).
    virtual bool StartProgram(const CString& program, const QStringList& arguments,
                              const std::function<void()>& whenItFails)
    {
        (void)program;
        (void)arguments;
        (void)whenItFails;
        return false;
    }
};
