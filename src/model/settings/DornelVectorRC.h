#pragma once

#include "platform/gdi/render/CVectorRC.h"

class IDornelDoc;

// The program's recording context: what is drawn into it is kept as shapes
// in drawing order, each with the brush it was painted with. Text maps its
// fonts through the document's font map when there is a document; a
// bitmap becomes a picture fill of 8, 24 or 32 bits per pixel.
class DornelVectorRC : public VorelGDI::CVectorRC
{
public:
    explicit DornelVectorRC(IDornelDoc* document = nullptr);

protected:
    void RecordBitmap(const VorelGDI::CLtBitmap& bitmap, const RECT& rect) override;
};
