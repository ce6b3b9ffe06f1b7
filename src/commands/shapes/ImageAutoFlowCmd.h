#pragma once

#include <memory>

#include "commands/DocumentCmd.h"

class DornelDoc;
class IAlbum;
class PictureObject;

// "Image Auto Flow": the empty picture frames of the document take the
// album's images in document order, skipping images the document already
// uses. Each replacement is a delete and an insertion recorded in nested
// steps of the caller's transaction, so this command's own Undo and Redo
// do nothing.
class ImageAutoFlowCmd : public DocumentCmd
{
public:
    // The album is copied.
    ImageAutoFlowCmd(DornelDoc* document, const IAlbum& album);
    ~ImageAutoFlowCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override {}
    void Redo() override {}
    void Do() override;

    // After Do: images left unused (positive), or frames left empty
    // (negative); 0 when both ran out together.
    int GetLeftOver() const { return m_nLeftOver; }
    int GetFilled() const { return m_nFilled; }

private:
    // The frame gives way to a picture of the album's image; false when
    // the image could not be read or placed.
    bool ReplacePicture(PictureObject* frame, int image);

    DornelDoc* m_pDocument;
    std::unique_ptr<IAlbum> m_pAlbum;
    int m_nLeftOver = 0;
    int m_nFilled = 0;
};
