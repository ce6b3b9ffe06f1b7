#pragma once

#include <QFont>
#include <QWidget>

#include "platform/mfc/CString.h"

namespace VorelUiGdi {

// A sunken box that shows a text in a font, for the font dialogs.
class CFontPreview : public QWidget
{
    Q_OBJECT

public:
    explicit CFontPreview(QWidget* parent = nullptr);
    ~CFontPreview() override;

    // The face the text is drawn in; an empty face keeps the last one.
    void SetPreviewFont(const CString& faceName, bool bold = false, bool italic = false);
    void SetPreviewText(const CString& text);
    const QFont& GetPreviewFont() const { return m_font; }
    const CString& GetPreviewText() const { return m_strText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_font;
    CString m_strText;
};

} // namespace VorelUiGdi
