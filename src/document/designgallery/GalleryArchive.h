#pragma once

#include <QStringList>

#include <memory>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class GalleryCategory;
class IClassProperty;
class VCClassProperty;

// A gallery file: a compressed archive holding the category's name in its
// "document" fork, the shared forks its designs' objects refer to, and one
// entry per design, "Items/1.xml" onwards in list order, each a root "Items"
// with one "_item" element.

// The entry of the design of that number (from 1).
CString GalleryEntryName(int number);

// Writes the category over the file (its folder made when missing); the
// old file stays when writing fails. The document, when given, answers the
// objects' services.
bool SaveCategoryArchive(const CString& path, GalleryCategory& category, DornelDoc* document);
// The category of the file, or null when it is not a gallery file. A
// design that cannot be read is left out and clears complete.
Kernel::CPtr<GalleryCategory> LoadCategoryArchive(const CString& path, DornelDoc* document,
                                                  bool* complete = nullptr);

// Reads single designs out of a gallery file, into a document when given:
// the shared forks when it opens, then one entry at a time.
class GalleryDesignReader
{
public:
    explicit GalleryDesignReader(DornelDoc* document);
    ~GalleryDesignReader();
    GalleryDesignReader(const GalleryDesignReader&) = delete;
    GalleryDesignReader& operator=(const GalleryDesignReader&) = delete;

    // False when there is no such file or it is not a readable archive.
    bool Open(const CString& path);
    void Close();
    bool IsOpen() const;
    // The design entries, in the archive's order.
    QStringList GetEntries() const;
    bool HasEntry(const CString& entry) const;
    // The entry's "_item" element, valid until the next read or Close;
    // null when the entry is missing, unreadable or holds no design.
    IClassProperty* ReadEntry(const CString& entry);
    // The root fork with the category's name; null when there is none.
    VCClassProperty* GetDocumentFork() const;
    // Whether the last read failed (as against holding no design).
    bool LastReadFailed() const { return m_bFailed; }

private:
    struct State;
    DornelDoc* m_pDocument;
    std::unique_ptr<State> m_state;
    bool m_bFailed = false;
};
