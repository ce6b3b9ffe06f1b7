#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "platform/htmlparse/HtmlBox.h"

// The layout of one page as the walk consumes it: the box and style of each
// numbered element and the box of each text child. The layout engine fills
// it; tests and the fuzzer give it as text, so the walk runs without one.
class HtmlBoxTable
{
public:
    // Null when the element has no entry.
    const HtmlBox* Element(int index) const;
    // Empty when the text child has no entry.
    CRect Text(int element, int child) const;
    CSize PageSize() const { return m_pageSize; }

    void SetElement(int index, const HtmlBox& box) { m_elements.insert(index, box); }
    void SetText(int element, int child, const CRect& box) { m_texts.insert(Key(element, child), box); }
    void SetPageSize(const CSize& size) { m_pageSize = size; }
    bool IsEmpty() const { return m_elements.isEmpty() && m_texts.isEmpty(); }

    // One entry a line, fields split by tabs:
    //   page  <width> <height>
    //   e <index> <left> <top> <width> <height> [name=value]...
    //   t <index> <child> <left> <top> <width> <height>
    // Names: face weight italic underline size spacing colour background
    // image align hidden positioned (colours as #rrggbb). Lines that do not
    // read are skipped; numbers are clamped to the page's range.
    static HtmlBoxTable FromText(const QByteArray& text);

private:
    static quint64 Key(int element, int child) { return (quint64(quint32(element)) << 32) | quint32(child); }

    QHash<int, HtmlBox> m_elements;
    QHash<quint64, CRect> m_texts;
    CSize m_pageSize;
};
