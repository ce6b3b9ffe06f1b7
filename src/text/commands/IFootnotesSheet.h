#pragma once

#include "platform/mfc/CString.h"

class CView;
namespace Story {
class CGlyphNote;
class CNoteAtts;
class CRoot;
} // namespace Story

// The "Footnotes/Endnotes" sheet, made as "FootnotesSheet": a page for each
// kind of note (0 footnotes, 1 endnotes) with its settings and the mark of
// the note to insert or edit.
class IFootnotesSheet
{
public:
    // How the sheet ended besides OK and Cancel.
    static constexpr int kGoTo = 25074;
    static constexpr int kClose = 24452;

    virtual ~IFootnotesSheet() = default;

    // The selected note is null when a new one may be inserted.
    virtual void SetContext(CView* view, int defaultUnits, Story::CRoot* root, Story::CGlyphNote* selectedNote,
                            bool canInsert, bool editMode) = 0;
    // IDOK, IDCANCEL, kGoTo or kClose.
    virtual int Run(CView* parent) = 0;
    virtual const Story::CNoteAtts& GetNoteAtts(int kind) const = 0;
    // The page last shown: the kind of note to insert.
    virtual int GetLastActivePage() const = 0;
    // The custom mark; empty for numbered notes.
    virtual CString GetMark() const = 0;
};
