#pragma once

#include <QStringList>

#include <memory>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class IPasteView;
class PictureImportDlg;
class QWidget;
namespace Story {
class CSelection;
} // namespace Story

// Pictures chosen in the picture import dialog and handed to the paste,
// which puts them into the text at a caret or onto the page. The page's
// Import Picture and the story editor's share it.
class PictureFileImport
{
public:
    PictureFileImport(DornelDoc* document, QWidget* parent) : m_pDocument(document), m_pParent(parent) {}

    // The dialog under the import's title; several files where several can
    // be placed at once.
    static std::unique_ptr<PictureImportDlg> MakeDialog(bool severalFiles);
    // Runs the dialog. False on Cancel or without a file; the flags gain
    // the link bit when the user links the pictures.
    bool Choose(PictureImportDlg& dialog, DWORD& flags, QStringList& files) const;
    // The files pasted with the flags: into the text at the caret (the
    // target's, or the active one when null) with the text bit, else by
    // the target. A file no filter places is named in a message; a
    // picture the user declines to shrink into the text is not. True when
    // placed. With the point bit the pictures go at the point, in the
    // target's client pixels.
    bool Place(const PictureImportDlg& dialog, const QStringList& files, IPasteView* target, DWORD flags,
               Story::CSelection* caret = nullptr, const CPoint& point = CPoint()) const;

private:
    DornelDoc* m_pDocument;
    QWidget* m_pParent;
};
