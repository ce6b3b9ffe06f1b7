#pragma once

#include "platform/mfc/CString.h"

class CView;

// The text export file dialog, made as "TextExportDlg": a save dialog with
// the exporter's file filter that asks before overwriting, hides the
// read-only box and offers to export only the selected text.
class ITextExportDlg
{
public:
    virtual ~ITextExportDlg() = default;

    virtual void Setup(const CString& filter, const CString& defaultName, bool selectionOnlyEnabled) = 0;
    // True for OK.
    virtual bool Run(CView* parent) = 0;
    virtual CString GetPathName() const = 0;
    // The chosen filter, from 1.
    virtual int GetFilterIndex() const = 0;
    virtual bool IsSelectionOnly() const = 0;
};
