#pragma once

#include <vector>

#include "platform/mfc/CString.h"

class QWidget;

// The gallery's naming dialogs as the border art page asks for them: they
// live in the panels above this library and are made by run-time class
// name (kClassName). Without them a design cannot be saved.
class IDecorationGalleryNaming
{
public:
    static constexpr const char* kClassName = "DecorationGalleryNaming";

    virtual ~IDecorationGalleryNaming() = default;

    // The category to save into, chosen from the names or typed; false on
    // Cancel.
    virtual bool AskCategory(const std::vector<CString>& names, CString& category, QWidget* parent) = 0;
    // The design's name; prompt is whether to ask each time, shown and
    // read back. False on Cancel.
    virtual bool AskDesignName(CString& name, int& prompt, QWidget* parent) = 0;
};
