#pragma once

#include <functional>

#include "model/resources/FileResource.h"
#include "platform/gdi/bitmaps/CBitmap.h"

class PropertyExchange;
class ResourceManager;

// An animated GIF: the file, its first frame as a bitmap and the frame size
// in pixels (1 by 1 when it could not be read).
template <typename Owner> class AttributeTable;

class AnimatedGIFResource : public FileResource
{
    DECLARE_SERIAL(AnimatedGIFResource)

public:
    static constexpr int kSchema = 2;

    static const AttributeTable<AnimatedGIFResource>& GetAttributeTable();

    AnimatedGIFResource() = default;
    explicit AnimatedGIFResource(VorelGDI::CGDIResourceManager* manager) : FileResource(manager) {}
    AnimatedGIFResource(const AnimatedGIFResource& other);
    ~AnimatedGIFResource() override = default;

    VorelGDI::DocResource& operator=(const VorelGDI::DocResource& other) override;
    FileResource& operator=(const FileResource& other) override;
    virtual AnimatedGIFResource& operator=(const AnimatedGIFResource& other);

    // The store's resource for the file (same path and embedding) or a
    // new one added to it; null unless the file is a GIF picture.
    static Kernel::CPtr<AnimatedGIFResource> ImportFile(const CString& path, ResourceManager* resources,
                                                        bool embed);

    using FileResource::Create;
    // The file resource's Create, then the frame size; a size that cannot
    // be read does not make it fail.
    bool Create(const CString& fileName, bool embed, const VorelGDI::tagImportInfo* info) override;
    // Decodes the held bytes into the first frame; false without bytes or
    // when nothing decodes (the loaded content is then freed).
    bool LoadEmbedded(const VorelGDI::tagImportInfo* info) override;
    void FreeResource() override;
    // Decodes the first frame again from the held bytes or the linked file;
    // false when there are no bytes, the link is broken or nothing decodes.
    bool ReloadBitmap();
    // Reads the frame size from the file; on failure the size is 1 by 1 and
    // the answer false.
    bool ReadFrameSize();

    // The first frame reduced to the colour depth (without palette); the
    // frame itself when it has that depth or the depth is none a bitmap
    // takes. Null without a frame.
    Kernel::CPtr<VorelGDI::CBitmap> GetBitmap(int colourDepth);
    Kernel::CPtr<VorelGDI::CBitmap> GetBitmap() const { return m_pBitmap; }
    void SetBitmap(Kernel::CPtr<VorelGDI::CBitmap> bitmap) { m_pBitmap = std::move(bitmap); }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    void SetSize(int width, int height);

    void Serialize(CArchive& ar) override;
    // The base's, then "Bitmap", "Width" and "Height".
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // Runs the action on a path holding the file: the linked file, or a
    // temporary copy of the held bytes that is deleted afterwards. False
    // when there is no such file.
    bool WithFile(const std::function<bool(const QString& path)>& action) const;
    bool DecodeFile(const QString& path);

    Kernel::CPtr<VorelGDI::CBitmap> m_pBitmap;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
