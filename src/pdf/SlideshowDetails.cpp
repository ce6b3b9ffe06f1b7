/*
 * Turns one slide into marked bytes and back, using the slide's own Serialize in both directions,
 * so the two always share one layout.
 */
#include "pdf/SlideshowDetails.h"

#include "document/print/PublishPDFPageSettings.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"

namespace {

// Tells our bytes from anything else put under the same name.
constexpr char kMagic[] = "TSYSLIDE";
// Leaves out the literal's closing zero byte.
constexpr int kMagicSize = 8;

} // namespace

QByteArray SlideshowDetails::Write(const PublishPDFPageSettings& slide)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // Serialize also loads, so it is not const and needs a copy.
        PublishPDFPageSettings copy(slide);
        copy.Serialize(ar);
        // Closing flushes buffered bytes before Detach takes them.
        ar.Close();
    }
    return QByteArray(kMagic, kMagicSize) + file.Detach();
}

std::unique_ptr<PublishPDFPageSettings> SlideshowDetails::Read(const QByteArray& bytes)
{
    if (!bytes.startsWith(QByteArray(kMagic, kMagicSize)))
        return nullptr;
    CMemFile file(bytes.mid(kMagicSize));
    auto slide = std::make_unique<PublishPDFPageSettings>();
    try {
        CArchive ar(&file, CArchive::load);
        slide->Serialize(ar);
    } catch (const CException&) {
        return nullptr;
    }
    return slide;
}
