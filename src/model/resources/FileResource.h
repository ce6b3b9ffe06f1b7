#pragma once

#include <memory>

#include "platform/gdi/DocResource.h"

class WebOutputFile;
template <typename Owner> class AttributeTable;

// A document resource for a file whose content the program does not
// interpret (a sound, a video, an applet class, a file a link points to):
// its bytes held in the document, or its path. The caller decides embedded
// or linked.
//
// Stored forms: docs/formats.md "File resources".
class FileResource : public VorelGDI::DocResource
{
    DECLARE_SERIAL(FileResource)

public:
    static constexpr int kSchema = 3;

    // The archive's parts around the base's: an old output file before it,
    // old bytes after it. The property form is the base's alone.
    static const AttributeTable<FileResource>& GetAttributeTable();

    FileResource();
    explicit FileResource(VorelGDI::CGDIResourceManager* manager);
    // A resource without manager, assigned from the given one.
    explicit FileResource(const VorelGDI::DocResource& other);
    FileResource(const FileResource& other);
    ~FileResource() override;

    // The base's assignment; the output file becomes a copy of the source's
    // (none when the source has none or is no file resource).
    VorelGDI::DocResource& operator=(const VorelGDI::DocResource& other) override;
    virtual FileResource& operator=(const FileResource& other);

    using VorelGDI::DocResource::Create;
    // Embedding reads the file's bytes (false when it cannot); linking keeps
    // the name and succeeds whether or not the file is there.
    bool Create(const CString& fileName, bool embed, const VorelGDI::tagImportInfo* info) override;
    // The bytes are all there is to load.
    bool LoadResource(const VorelGDI::tagImportInfo* info) override;
    // The base comparison, for objects of the same run-time class.
    bool operator==(const VorelGDI::DocResource& other) const override;

    // Of the file name, plus the output file's when there is one.
    size_t GetHash() const;
    // The output file an old archive carried; null for none.
    const WebOutputFile* GetOutputFile() const { return m_pOutputFile.get(); }
    // Hands the output file over, leaving none.
    std::unique_ptr<WebOutputFile> TakeOutputFile();

    void Serialize(CArchive& ar) override;

protected:
    // The schema of a kind derived from this one, then this class's part.
    void SerializeKind(CArchive& ar, int schema);

private:
    static void ReadOutputFile(CArchive& ar, FileResource& self, int schema);
    static void SerializeResource(CArchive& ar, FileResource& self, int schema);
    static void ReadTrailingBytes(CArchive& ar, FileResource& self, int schema);

    std::unique_ptr<WebOutputFile> m_pOutputFile;
};
