#pragma once

#include <functional>

#include "model/webinfo/HTMLAnnotationList.h"
#include "platform/ui/story/CCrystalTextBuffer.h"

// The code editor's text: generated HTML, not for editing, with the text
// of each code item between two marker characters as an editable section.
// The n-th section belongs to the n-th element of the list. A single-item
// buffer is one section without markers.
class HTMLEditTextBuffer : public CCrystalTextBuffer
{
public:
    static constexpr char16_t kMarker = 0xFFDF;
    // Sent to the dialog with the new modified flag.
    static constexpr UINT WM_BUFFER_MODIFIED = 37569;

    // One section's characters, between its markers, and its element.
    struct Section
    {
        int start = 0;
        int end = 0;
        int index = -1;
        HTMLAnnotationElement* element = nullptr;
    };

    HTMLEditTextBuffer() = default;

    HTMLAnnotationList& GetElements() { return m_Elements; }
    const HTMLAnnotationList& GetElements() const { return m_Elements; }
    bool IsSingleItem() const { return m_bSingleItem; }
    void SetSingleItem(bool single) { m_bSingleItem = single; }
    // Told of every change of the modified flag (the dialog's message).
    void SetNotify(std::function<void(UINT message, bool modified)> notify) { m_notify = std::move(notify); }

    // Loads generated text and its elements (section order).
    void SetContent(const CString& text, const HTMLAnnotationList& elements);
    // Appends the other buffer's text and copies of its elements.
    void AppendBuffer(const HTMLEditTextBuffer& other);
    void Clear();

    // From the position: the next marker starts the section, the following
    // one ends it; false when there is none. A single-item buffer is one
    // section over everything.
    bool NextSection(int position, Section& section);
    // The section of the element with the same owner and placement.
    bool FindSection(const HTMLAnnotationElement& element, Section& section);
    // The section that holds the range (a caret when equal).
    bool SectionAt(int start, int end, Section& section);
    std::vector<Section> GetSections();

    // Stores each section's text into its element when the buffer is
    // modified (a default text counts as empty); clears the modified flag;
    // true when it was modified.
    bool StoreSections();

    bool IsEditable(int start, int end) const override;

protected:
    void OnModifiedChanged(bool modified) override;

private:
    std::vector<Section> ScanSections() const;

    HTMLAnnotationList m_Elements;
    bool m_bSingleItem = false;
    std::function<void(UINT, bool)> m_notify;
};
