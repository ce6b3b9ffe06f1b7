#pragma once

#include <QByteArray>

#include "platform/gdi/metafiles/CGDIMetafile.h"

namespace VorelGDI {

// The program's own metafile: bounds in document units, a display list,
// and optionally a wrapped EPS file whose PostScript it locates (see
// docs/formats.md "Program metafiles"). The display list is what draws;
// for a wrapped EPS it is the preview.
class SMetaFile : public CGDIMetafile
{
    DECLARE_SERIAL(SMetaFile)

public:
    // Reads the file's bytes; false with the reason, picture unchanged,
    // when they are truncated, corrupt or out of the limits.
    bool Read(const QByteArray& bytes, QString& error);
    // The file's bytes: the bounds, the display list (may be null) and
    // the EPS file to wrap (may be empty).
    static QByteArray Write(const CRect& bounds, const MetafileDisplayList* list, const QByteArray& eps);

    CGDIMetafile* Clone() const override;
    bool HasContent() const override;
    // The bounds, in document units.
    RECT GetFrame() const override { return m_bounds; }
    int GetUnitsPerInch() const override { return 72000; }

    // The file's bytes, as a byte length and the bytes (archive) or
    // "Data" in base64 (properties); reading refuses what Read refuses.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The bounds in document units (1/72,000 inch).
    const CRect& GetBounds() const { return m_bounds; }
    bool HoldsEPS() const { return !m_eps.isEmpty(); }
    const QByteArray& GetEPS() const { return m_eps; }
    // Where the wrapped EPS's PostScript lies in the file; a length of 0
    // when it holds none or its header's range left the file.
    quint32 GetPostScriptOffset() const { return m_postScriptOffset; }
    quint32 GetPostScriptLength() const { return m_postScriptLength; }

private:
    CRect m_bounds;
    QByteArray m_eps;
    quint32 m_postScriptOffset = 0;
    quint32 m_postScriptLength = 0;
};

} // namespace VorelGDI
