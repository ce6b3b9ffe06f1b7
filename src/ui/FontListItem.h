#pragma once

#include <QFont>

#include "platform/gdi/fonts/LOGFONT.h"

class CArchive;
class IClassProperty;

// One font the Insert Symbol dialog offers: its logical font, keyed by the
// face name, with the metrics the symbol controls scale glyphs by.
class FontListItem
{
public:
    // Metrics of the font at its stored height, in pixels.
    struct Metrics
    {
        int tmHeight = 0;
        int tmAveCharWidth = 0;
        int tmMaxCharWidth = 0;
    };
    // A face name is kept to 31 characters.
    static constexpr int kMaxFaceName = 31;
    static constexpr int kStoredHeight = -100;
    static constexpr int kSchema = 10;

    // The font of that face at the stored height, metrics read from the
    // screen's font (zero when no font answers).
    static FontListItem FromFaceName(const CString& faceName);

    const CString& GetFaceName() const { return m_logFont.lfFaceName; }
    const LOGFONT& GetLogFont() const { return m_logFont; }
    const Metrics& GetMetrics() const { return m_metrics; }

    // The font with a cell height in pixels (ascent plus descent); 0 keeps
    // the stored height, taken as the character height.
    QFont CreateFont(int height) const;

    // Only the face name is stored; reading rebuilds the rest from it.
    bool GetProperties(IClassProperty* node) const;
    bool SetProperties(IClassProperty* node);
    void Serialize(CArchive& ar);

private:
    LOGFONT m_logFont;
    Metrics m_metrics;
};
