// Metafiles read by our own readers. The selector picks the reader, taken
// modulo 4: 0 WMF, 1 EMF, 2 the program's own metafile, 3 a display list.
// What is read is played in every picture mode, recoloured, copied and
// stored again in both forms.

#include "FuzzSupport.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>

#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/metafiles/MetafileDisplayList.h"
#include "platform/gdi/metafiles/MetafileReaders.h"
#include "platform/gdi/metafiles/SMetaFile.h"

namespace {

// Small enough that drawing costs little whatever the input asks.
constexpr int kDrawSide = 40;

void Use(VorelGDI::CGDIMetafile& metafile)
{
    QImage target(kDrawSide, kDrawSide, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    {
        QPainter painter(&target);
        for (int mode = 0; mode < 4; ++mode)
            metafile.Play(painter, QRectF(0, 0, kDrawSide, kDrawSide), mode);
        metafile.Play(painter, QRectF(kDrawSide, kDrawSide, -kDrawSide / 2, -kDrawSide), 0);
    }
    (void)metafile.GetFrame();
    (void)metafile.GetUnitsPerInch();
    const std::unique_ptr<VorelGDI::CGDIMetafile> copy(metafile.Clone());
    copy->MapColours([](quint32 c) { return c ^ 0xFFFFFFu; });
    (void)copy->GetColours();
    Fuzz::StoreArchive(&metafile);
    Fuzz::StoreProperties(metafile);
    if (const VorelGDI::MetafileDisplayList* list = metafile.GetDisplayList()) {
        // The display list's own form reads back what it wrote.
        VorelGDI::MetafileDisplayList again;
        QString error;
        if (!VorelGDI::MetafileDisplayList::FromBytes(list->ToBytes(), again, error))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    QString error;
    std::unique_ptr<VorelGDI::CGDIMetafile> metafile;
    switch (input.selector % 4) {
    case 0: {
        auto wmf = std::make_unique<VorelGDI::CMetafile>();
        if (wmf->ReadWmf(input.bytes, error))
            metafile = std::move(wmf);
        break;
    }
    case 1: {
        auto emf = std::make_unique<VorelGDI::CEnhMetafile>();
        if (emf->ReadEmf(input.bytes, error))
            metafile = std::move(emf);
        break;
    }
    case 2: {
        auto own = std::make_unique<VorelGDI::SMetaFile>();
        if (own->Read(input.bytes, error))
            metafile = std::move(own);
        break;
    }
    default: {
        VorelGDI::MetafileDisplayList list;
        if (VorelGDI::MetafileDisplayList::FromBytes(input.bytes, list, error)) {
            // Through the stored form of a metafile, which holds such a list.
            auto own = std::make_unique<VorelGDI::SMetaFile>();
            if (!own->Read(VorelGDI::SMetaFile::Write(CRect(0, 0, 7200, 7200), &list, QByteArray()), error))
                std::abort();
            metafile = std::move(own);
        }
        break;
    }
    }
    if (!metafile) {
        if (error.isEmpty())
            std::abort();
        Fuzz::NoteRefusal("the metafile reader refused the input");
        return 0;
    }
    Use(*metafile);
    return 0;
}
