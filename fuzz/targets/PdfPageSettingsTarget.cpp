// The document's slide show as a document file holds it: the first byte
// picks the archive form (even) or the package's property form (odd).
// What reads is stored again in both forms and must read back the same.

#include "FuzzSupport.h"

#include <QByteArray>
#include <QString>

#include <cstdlib>

#include "document/print/PDFPageSettings.h"
#include "document/print/PublishPDFPageSettings.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"

namespace {

// Reads slide show settings in one form, then writes them in both and reads each result back.
// Described turns settings into text, and that text is what gets compared, so a field it leaves
// out isn't checked. The two readers return false for refused input: that ends the run quietly for
// the fuzzer's own bytes, but aborts for bytes the program has just written.
QString Described(const PDFPageSettings& settings)
{
    QString out = settings.GetMediaPath().ToQString();
    for (int i = 0; i < settings.GetCount(); ++i) {
        const PublishPDFPageSettings& s = *settings.GetAt(i);
        // Page 3 with transition 2, duration 1.5 and excluded layers 0 and 4 gives "|3,2,1.5,0;4;"
        // and then its media path.
        out += QStringLiteral("|%1,%2,%3,").arg(s.m_nPage).arg(s.m_nTransition).arg(double(s.m_fDuration));
        for (int layer : s.m_ExcludedLayers)
            out += QString::number(layer) + QLatin1Char(';');
        out += s.m_strMediaPath.ToQString();
    }
    return out;
}

bool ReadArchive(const QByteArray& bytes, PDFPageSettings& settings)
{
    return Fuzz::Accepted([&] { Fuzz::ReadArchive(bytes, [&](CArchive& ar) { settings.Serialize(ar); }); });
}

bool ReadProperties(const QByteArray& xml, PDFPageSettings& settings)
{
    return Fuzz::Accepted([&] { Fuzz::ReadProperties(xml, [&](VCClassProperty& root) { settings.SetProperties(&root); }); });
}

QByteArray WriteArchive(PDFPageSettings& settings)
{
    CMemFile file;
    {
        // The archive is closed and gone before the file gives up its bytes, so nothing is left in
        // its buffer.
        CArchive ar(&file, CArchive::store);
        settings.Serialize(ar);
        ar.Close();
    }
    return file.Detach();
}

QByteArray WriteProperties(const PDFPageSettings& settings)
{
    VCClassPropertySession session(nullptr, false, false);
    settings.GetProperties(session.GetRoot());
    return VCPropertyXml::Write(*session.GetRoot());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    PDFPageSettings settings;
    const bool read = (data[0] & 1) == 0 ? ReadArchive(bytes, settings) : ReadProperties(bytes, settings);
    if (!read)
        return 0;
    // Described before anything is written, so a change that storing makes to the settings would
    // show as a difference.
    const QString described = Described(settings);
    // Each form gets its own empty target, so a value lost in one can't be covered by the other.
    PDFPageSettings fromArchive;
    PDFPageSettings fromProperties;
    if (!ReadArchive(WriteArchive(settings), fromArchive) || Described(fromArchive) != described)
        std::abort();
    if (!ReadProperties(WriteProperties(settings), fromProperties) || Described(fromProperties) != described)
        std::abort();
    return 0;
}
