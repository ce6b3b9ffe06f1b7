#pragma once

#include "platform/mfc/CString.h"

// One marker of a map: a named position and the text its info window
// shows, either as it is typed or formatted (line breaks kept, Arial).
class GoogleMapsMarker
{
public:
    GoogleMapsMarker() = default;
    GoogleMapsMarker(const CString& name, const CString& latitude, const CString& longitude, const CString& text,
                     bool formatText)
        : m_strName(name), m_strLongitude(longitude), m_strLatitude(latitude), m_strText(text),
          m_bFormatText(formatText)
    {
    }
    GoogleMapsMarker(const GoogleMapsMarker&) = default;
    GoogleMapsMarker& operator=(const GoogleMapsMarker&) = default;
    virtual ~GoogleMapsMarker() = default;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetLongitude() const { return m_strLongitude; }
    void SetLongitude(const CString& longitude) { m_strLongitude = longitude; }
    const CString& GetLatitude() const { return m_strLatitude; }
    void SetLatitude(const CString& latitude) { m_strLatitude = latitude; }
    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }
    bool GetFormatText() const { return m_bFormatText; }
    void SetFormatText(bool on) { m_bFormatText = on; }

    // The info window's HTML: the text HTML-escaped, so that whatever was
    // typed shows as typed; formatted, its line breaks become "<br>" inside
    // an Arial div, else a line break stays a line break. Carriage returns
    // go.
    CString GetInfoWindowHtml() const;
    // The info window's HTML as the inside of a single-quoted script string
    // that the page passes through unescape(): its percent signs are kept
    // from unescape and every quote, backslash, '<' and line end is a
    // script escape.
    CString GetScriptText() const;

private:
    CString m_strName;
    CString m_strLongitude;
    CString m_strLatitude;
    CString m_strText;
    bool m_bFormatText = false;
};
