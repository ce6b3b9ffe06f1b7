#pragma once

#include "platform/mfc/CString.h"

class CView;
class StoryNavigator;
namespace Story {
class CSelection;
} // namespace Story

// The index entry dialog, made as "InsertIndexDlg": the entry's main and
// sub entry, the text it refers to and two options of its look.
class IInsertIndexDlg
{
public:
    virtual ~IInsertIndexDlg() = default;

    // The navigator is null outside the story editor.
    virtual void SetContext(CView* view, StoryNavigator* navigator, Story::CSelection* selection) = 0;
    virtual bool Run(CView* parent) = 0;
    virtual CString GetMainEntry() const = 0;
    virtual CString GetSubEntry() const = 0;
    virtual CString GetReference() const = 0;
    virtual bool GetFirstOption() const = 0;
    virtual bool GetSecondOption() const = 0;
};
