#pragma once

#include <vector>

#include "model/webinfo/WebExportWarning.h"

// The warnings an export collects, in the order they were raised.
class WebExportWarningList
{
public:
    // Kinds raised by more than one writer: a file written under another
    // name, and a name or address that was refused.
    static constexpr int kRenamed = 2;
    static constexpr int kRefused = 4;

    // Appends a warning that takes over the command (none for null).
    void AddWarning(int kind, const CString& text, WebEditCommand* command = nullptr)
    {
        m_warnings.emplace_back(kind, text, command);
    }
    void Add(int kind, const CString& text, WebEditCommand* command = nullptr) { AddWarning(kind, text, command); }
    // Appends "A file was renamed from <wanted> to <the written file's
    // name>" (or another text of the same two arguments), taking over the
    // command.
    void AddRenamed(const CString& wanted, const CString& writtenPath, WebEditCommand* command = nullptr,
                    UINT textId = kRenamedText);

    static constexpr UINT kRenamedText = 6720;

    // Moves the other list's warnings to the end of this one, in order (the
    // lists of pages written apart are merged in page order).
    void Append(WebExportWarningList&& other);

    int GetCount() const { return static_cast<int>(m_warnings.size()); }
    const WebExportWarning& GetAt(int index) const { return m_warnings.at(static_cast<size_t>(index)); }
    // The number of warnings of one kind.
    int CountOfKind(int kind) const;
    bool IsEmpty() const { return m_warnings.empty(); }
    void RemoveAll() { m_warnings.clear(); }

    auto begin() const { return m_warnings.begin(); }
    auto end() const { return m_warnings.end(); }

private:
    std::vector<WebExportWarning> m_warnings;
};
