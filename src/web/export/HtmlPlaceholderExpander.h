#pragma once

#include <utility>
#include <vector>

#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "web/export/HtmlEscape.h"

class HTMLAnnotationListOwner;
class HTMLExport;
class IDornelDoc;
class WebExportWarningList;

// Replaces the placeholder words of a code item or object parameter
// ("%sitetitle%", "%scheme1%", "%width%" ...) by their values for the page
// being written. The user's own code is written as it stands; each value is
// escaped for the place in that code where it lands (element text, a tag,
// an attribute value, an address, a style, a script), so that no value can
// end the markup, string or script around it.
class HtmlPlaceholderExpander
{
public:
    using Values = std::vector<std::pair<CString, CString>>;

    enum Flags
    {
        // Colours as "0x%06x" instead of "#%06x" (media player parameters).
        HexColours = 0x1,
        // Text shared by every page (navigation scripts): no page values.
        NoPageContext = 0x2
    };

    // Where the text of a code item starts: in element content, inside a
    // tag, inside a style (attribute or sheet), inside a script, or inside
    // an address.
    enum Start
    {
        InText,
        InTag,
        InStyle,
        InScript,
        InAddress,
        // Not markup: a text the caller escapes whole (alternative and
        // title texts), so the values go in as they are.
        PlainText
    };

    // The exporter gives the page, site and scheme values (none: only the
    // object, table, document and user values); the document is the
    // exporter's when one is given.
    HtmlPlaceholderExpander(HTMLExport* exporter, IDornelDoc* document);

    // The object's pixel rectangle on the page, as its writer answers it;
    // without one the position words are empty.
    void SetObjectRect(const RECT& rect);
    // The code page the page is written in (65001 without an exporter).
    void SetCodePage(UINT codePage) { m_nCodePage = codePage; }
    // Refused addresses add kind 4 warnings there.
    void SetWarnings(WebExportWarningList* warnings) { m_pWarnings = warnings; }

    // Replaces every placeholder word of the text, escaping each value for
    // its place. Answers the index of the first '%' of the text, or -1 when
    // it has none (then nothing is replaced).
    int Expand(CString& text, const HTMLAnnotationListOwner* owner, const HTMLAnnotationListOwner* context,
               int flags, Start start = InText);

    // Where a code item of the placement starts.
    static Start StartOfPlacement(int placementId);

private:
    // The value of each placeholder word the text holds.
    Values CollectValues(const CString& text, const HTMLAnnotationListOwner* owner,
                                             const HTMLAnnotationListOwner* context, int flags);
    void AddObjectValues(Values& values, const HTMLAnnotationListOwner* owner,
                         const HTMLAnnotationListOwner* context);
    void AddPositionValues(Values& values, const HTMLAnnotationListOwner* owner, int flags);
    void AddPageValues(Values& values, const CString& text, int flags);
    void AddColourValues(Values& values, int flags);
    void AddUserValues(Values& values);
    void AddSiteValues(Values& values);
    CString Escape(const CString& value, EscapeContext context);

    HTMLExport* m_pExporter;
    IDornelDoc* m_pDocument;
    RECT m_ObjectRect{};
    bool m_bHasObjectRect = false;
    UINT m_nCodePage = 65001;
    WebExportWarningList* m_pWarnings = nullptr;
};
