#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QHash>
#include <QString>

#include "platform/mfc/CString.h"

class DornelDoc;

// What a publish into a folder will write, checked before anything is
// written: the output files of the chosen pages and of every HTML page of
// the site, which of them exist already, and a probe that each can be
// written. The probe never changes a file that is there: it opens existing
// files for writing without truncating them, and creates (then deletes)
// only files and folders that were not there.
class PublishFolderCheck
{
public:
    // More existing files than this are summed up in one line.
    static constexpr int kMaxListedFiles = 5;

    PublishFolderCheck(DornelDoc* document, const CString& folder, const std::vector<int>& pages);

    // The absolute paths, pages first in the order given, then the HTML
    // pages in site order. A path the path builder refuses is not here but
    // in GetRefused (as its web path): the export writes nothing there and
    // warns about it, so neither the list nor the probe counts it.
    const std::vector<CString>& GetOutputFiles() const { return m_OutputFiles; }
    const std::vector<CString>& GetRefused() const { return m_Refused; }

    // The output files that exist (as anything: a folder in the way counts).
    std::vector<CString> FindExisting() const;
    // One line ("\n" and the path) per file; past five, the first four and
    // "\n...and N more HTML files".
    static CString FormatFileList(const std::vector<CString>& files);

    // The pages the chosen ones link to (by their own links, their masters'
    // and their navigation bars') that are not chosen and whose files the
    // folder lacks: links a publish of only the chosen pages leaves broken.
    // Absolute paths, in page order.
    std::vector<CString> FindMissingLinkedPages() const;

    // The output files that cannot be written.
    std::vector<CString> Probe() const;
    // Whether the one file can be written, leaving the disk as it was.
    static bool ProbeFile(const CString& path);

private:
    enum class FolderState { Missing, Link, Plain };

    // The folder's entries and their types, read once for the check; none
    // when the folder cannot be read.
    const std::optional<QHash<QString, unsigned char>>& Listing(const QString& folder) const;
    // Whether no part of the path below the root is a symbolic link.
    bool IsFreeOfLinks(const QString& root, const QString& path) const;

    DornelDoc* m_pDocument = nullptr;
    CString m_strFolder;
    std::vector<int> m_Pages;
    std::vector<CString> m_OutputFiles;
    std::vector<CString> m_Refused;
    mutable std::map<QString, std::optional<QHash<QString, unsigned char>>> m_Listings;
    mutable std::map<QString, FolderState> m_FolderLinks;
};
