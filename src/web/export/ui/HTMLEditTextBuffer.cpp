/*
 * Finds the editable sections by scanning the whole text for markers on each call, so no stored
 * offsets can go stale after an edit. GetSections pairs the scan with the element list by
 * position, and the lookup methods and StoreSections build on it. Text and elements must therefore
 * be loaded, appended and cleared together.
 */
#include "web/export/ui/HTMLEditTextBuffer.h"

#include <QTextDocument>

void HTMLEditTextBuffer::SetContent(const CString& text, const HTMLAnnotationList& elements)
{
    m_Elements.CopyFrom(elements);
    SetText(text);
}

void HTMLEditTextBuffer::AppendBuffer(const HTMLEditTextBuffer& other)
{
    // The copies go behind the existing elements just as the text goes behind the existing text,
    // which keeps the n-th section on the n-th element.
    m_Elements.AppendCopies(other.m_Elements);
    AppendText(other.GetText());
}

void HTMLEditTextBuffer::Clear()
{
    m_Elements.RemoveAll();
    FreeAll();
}

std::vector<HTMLEditTextBuffer::Section> HTMLEditTextBuffer::ScanSections() const
{
    std::vector<Section> sections;
    const QString text = GetDocument()->toPlainText();
    if (m_bSingleItem) {
        Section whole;
        whole.start = 0;
        whole.end = int(text.size());
        whole.index = 0;
        sections.push_back(whole);
        return sections;
    }
    int open = -1;
    for (int i = 0; i < int(text.size()); ++i) {
        if (text.at(i).unicode() != kMarker)
            continue;
        if (open < 0) {
            open = i;
            continue;
        }
        // Markers at 2 and 5 give start 3 and end 5; adjacent markers give an empty section, and a
        // last marker without a partner gives none.
        Section section;
        section.start = open + 1;
        section.end = i;
        section.index = int(sections.size());
        sections.push_back(section);
        open = -1;
    }
    return sections;
}

std::vector<HTMLEditTextBuffer::Section> HTMLEditTextBuffer::GetSections()
{
    std::vector<Section> sections = ScanSections();
    for (Section& section : sections)
        section.element = m_Elements.GetAt(section.index);
    return sections;
}

bool HTMLEditTextBuffer::NextSection(int position, Section& section)
{
    for (const Section& found : GetSections()) {
        // A start lies one past its marker, so a marker exactly at the position still counts. The
        // whole-text section starts at 0 and needs the second test.
        if (found.start > position || (m_bSingleItem && found.end >= position)) {
            section = found;
            return true;
        }
    }
    return false;
}

bool HTMLEditTextBuffer::FindSection(const HTMLAnnotationElement& element, Section& section)
{
    for (const Section& found : GetSections()) {
        // Owner and placement are compared, not addresses, because the buffer holds copies of the
        // elements.
        if (found.element && found.element->GetOwner() == element.GetOwner() &&
            found.element->GetPlacementId() == element.GetPlacementId()) {
            section = found;
            return true;
        }
    }
    return false;
}

bool HTMLEditTextBuffer::SectionAt(int start, int end, Section& section)
{
    for (const Section& found : GetSections()) {
        // Both ends are inclusive: a caret just before the closing marker is inside, while a range
        // that covers a marker fails.
        if (found.start <= start && end <= found.end) {
            section = found;
            return true;
        }
    }
    return false;
}

bool HTMLEditTextBuffer::IsEditable(int start, int end) const
{
    for (const Section& found : ScanSections()) {
        if (found.start <= start && end <= found.end)
            return true;
    }
    return false;
}

bool HTMLEditTextBuffer::StoreSections()
{
    if (!IsModified())
        return false;
    for (const Section& section : GetSections()) {
        HTMLAnnotationElement* element = section.element;
        if (!element)
            continue;
        CString text = GetText(section.start, section.end);
        // A default text is only shown, never stored, so an empty element displaying it compares
        // equal below and stays unchanged.
        if (text == element->GetDefaultText())
            text = CString();
        if (text != element->GetText()) {
            element->SetText(text);
            element->SetChanged(true);
        } else {
            element->SetChanged(false);
        }
    }
    SetModified(false);
    return true;
}

void HTMLEditTextBuffer::OnModifiedChanged(bool modified)
{
    if (m_notify)
        m_notify(WM_BUFFER_MODIFIED, modified);
}
