/*
 * Checks a dash pattern while it is typed and accepts it when editing finishes. m_Segments holds
 * the last accepted pattern, which OnEdited compares with and falls back to.
 */
#include "platform/ui/swatches/CDashEdit.h"

#include "platform/gdi/lines/CLineStyleDashed.h"

namespace VorelUiGdi {

CDashEdit::CDashEdit(int width, int height, QWidget* parent) : QLineEdit(parent)
{
    resize(width, std::max(height, sizeHint().height()));
    connect(this, &QLineEdit::editingFinished, this, &CDashEdit::OnEdited);
    // textEdited comes from typing and not from setText, so SetSegments does not run this check.
    connect(this, &QLineEdit::textEdited, this, [this] {
        std::vector<int> segments;
        const bool good = VorelGDI::CLineStyleDashed::ParseSegments(CString(text()), segments);
        setStyleSheet(good ? QString() : QStringLiteral("color: red"));
    });
}

void CDashEdit::SetSegments(const std::vector<int>& segments)
{
    m_Segments = segments;
    setStyleSheet(QString());
    setText(VorelGDI::CLineStyleDashed::FormatSegments(segments).ToQString());
}

void CDashEdit::OnEdited()
{
    std::vector<int> segments;
    if (!VorelGDI::CLineStyleDashed::ParseSegments(CString(text()), segments)) {
        // Writes the last good pattern back and clears the red.
        SetSegments(m_Segments);
        return;
    }
    if (segments == m_Segments)
        return;
    m_Segments = segments;
    emit SegmentsChanged();
}

} // namespace VorelUiGdi
