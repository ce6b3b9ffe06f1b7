// A border-art gallery file as the border art page meets it: the loader's
// walk lists its designs by name, then each listed design (up to four) is
// read into a document, fitted to a box and drawn; one that loads is
// stored into a fresh gallery file and must load again from there.

#include "FuzzSupport.h"

#include <QFile>

#include <cstdlib>
#include <memory>

#include "dialogs/object/DecorationGalleryFile.h"
#include "dialogs/object/DecorationGalleryLoadingThread.h"
#include "document/DornelDoc.h"
#include "model/shapes/DecorationObject.h"
#include "platform/gdi/render/CRenderContextStack.h"

namespace {

constexpr int kMaxDesigns = 4;
constexpr int kBox = 144000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    static const QString path = Fuzz::TempFilePath(QStringLiteral("Input.gallery"));
    static const QString again = Fuzz::TempFilePath(QStringLiteral("Again.gallery"));
    if (!Fuzz::WriteInputFile(path, data, size))
        return 0;
    const std::vector<DecorationGalleryItem> items = DecorationGalleryLoadingThread::ReadGallery(path, true);
    if (items.empty()) {
        Fuzz::NoteRefusal("no designs listed");
        return 0;
    }
    DornelDoc document;
    int loaded = 0;
    for (size_t i = 0; i < items.size() && int(i) < kMaxDesigns; ++i) {
        std::unique_ptr<DecorationObject> design =
            DecorationGalleryFile::LoadDesign(path, items[i].GetEntry(), &document);
        if (!design || !design->HasTiles())
            continue;
        ++loaded;
        design->FitTo(CRect(0, 0, kBox, kBox));
        RECT margins{0, 0, kBox, kBox};
        design->AdjustRectForBorder(margins, true);
        QFile::remove(again);
        if (DecorationGalleryFile::StoreDesign(again, CString(u"Again"), items[i].GetName(), *design,
                                               CRect(0, 0, kBox, kBox), &document) != 1)
            std::abort();
        if (!DecorationGalleryFile::LoadDesign(again, CString(u"Items/1.xml"), &document))
            std::abort();
    }
    if (loaded == 0)
        Fuzz::NoteRefusal("no design loaded");
    return 0;
}
