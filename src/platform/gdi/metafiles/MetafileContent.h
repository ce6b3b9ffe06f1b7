#pragma once

#include <QByteArray>

#include <memory>

#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

namespace VorelGDI {

class DocResource;

// The metafile a resource decodes from its bytes or its linked file, owned
// by the resource; a copy holds a copy of the metafile.
class MetafileContent
{
public:
    MetafileContent() = default;
    MetafileContent(const MetafileContent& other);
    MetafileContent& operator=(const MetafileContent& other);
    ~MetafileContent();

    // Each replaces what is held; false, with nothing held, when the
    // bytes or the file give no picture. From a resource: its held bytes
    // when it is embedded, else its linked file.
    bool LoadFrom(const DocResource& resource);
    bool LoadFromBytes(const QByteArray& bytes, const CString& extension);
    bool LoadFromBuffer(const void* buffer, qint64 size, const CString& extension);
    bool LoadFromFile(const CString& path);
    // Whether a load was tried since the last Free, so that a picture that
    // cannot be decoded is not tried again at every draw.
    bool WasTried() const { return m_bTried; }
    void Free()
    {
        m_metafile.reset();
        m_bTried = false;
    }

    // Null when nothing is held.
    CGDIMetafile* Get() const { return m_metafile.get(); }
    // Delayed loading: the owner loads its content first when that has not
    // been tried since it last changed.
    CGDIMetafile* GetLoaded(DocResource& owner);
    // The metafile's frame in document units (1/72,000 inch); empty when
    // nothing is held.
    CRect GetBounds() const;

private:
    std::unique_ptr<CGDIMetafile> m_metafile;
    bool m_bTried = false;
};

} // namespace VorelGDI
