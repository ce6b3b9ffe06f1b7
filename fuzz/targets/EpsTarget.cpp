// EPS files: the bounding box, the PostScript range and the previews (TIFF
// through Qt, WMF through our reader), embedded in an EPS resource or
// wrapped in the program's own metafile (selector even: EPS resource; odd:
// wrapped). What loads makes its preview and draws it.

#include "FuzzSupport.h"

#include <QImageReader>

#include <cstdlib>

#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/SMetaFile.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"

namespace {

constexpr int kDrawSide = 40;

void Draw(const VorelGDI::CGDIMetafile* metafile, const VorelGDI::CLtBitmap* bitmap)
{
    VorelGDI::CBitmapRC rc(kDrawSide, kDrawSide, 32, true, VorelGDI::CRenderContextStack::UnitsPerInch);
    if (metafile)
        rc.PlayMetaFile(*metafile, RECT{0, 0, kDrawSide, kDrawSide});
    if (bitmap)
        rc.DrawBitmap(*bitmap, RECT{0, 0, kDrawSide, kDrawSide}, CString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    QImageReader::setAllocationLimit(64);
    const Fuzz::Input input(data, size);
    if (input.bytes.isEmpty()) {
        Fuzz::NoteRefusal("no bytes");
        return 0;
    }
    if (input.selector % 2 == 0) {
        Kernel::CPtr<VorelGDI::EPSResource> eps(new VorelGDI::EPSResource);
        if (!eps->Create(input.bytes.constData(), input.bytes.size(), nullptr)) {
            Fuzz::NoteRefusal("the EPS file was refused");
            return 0;
        }
        if (qint64(eps->GetPostScriptOffset()) + eps->GetPostScriptLength() > input.bytes.size())
            std::abort();
        eps->CreatePreview();
        Draw(eps->GetPreviewMetafile(), eps->GetPreviewBitmap().get());
        Fuzz::StoreBothForms(eps.get());
        return 0;
    }
    const QByteArray file = VorelGDI::SMetaFile::Write(CRect(0, 0, 72000, 36000), nullptr, input.bytes);
    Kernel::CPtr<VorelGDI::SMetaFileResource> wrapped(new VorelGDI::SMetaFileResource);
    if (!wrapped->Create(file.constData(), file.size(), nullptr)) {
        Fuzz::NoteRefusal("the wrapped EPS file was refused");
        return 0;
    }
    if (qint64(wrapped->GetPostScriptOffset()) + wrapped->GetPostScriptLength() > file.size())
        std::abort();
    Draw(wrapped->GetPreviewMetafile(), wrapped->GetPreviewImage(24).get());
    return 0;
}
