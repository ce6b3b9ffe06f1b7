/*
 * Registers the program's clipboard formats once per process and gives names to format numbers for
 * display. RegisterAll keeps some numbers in static members, and enters the selection formats in
 * the shared format list, where their order is the order of preference. Code that uses those
 * members has to call RegisterAll first, since they are 0 until then.
 */
#include "document/clipboard/ClipboardFormatIds.h"

#include "document/clipboard/ClipboardFormatList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/metafiles/SMetafileClipboardName.h"

namespace {

// String ids for format names and their Paste Special texts. RegisterAll counts down from some of
// them, so the strings of each run must keep consecutive numbers in version order.
enum : UINT
{
    IdsObjectDescriptor = 1489,
    IdsEmbeddedObject = 1490,
    IdsLinkSource = 1491,
    IdsDornel7Selection = 1492,
    IdsDornel8Selection = 1493,
    IdsDornel9Selection = 1494,
    IdsCurrentSelection = 1495,
    IdsTessaryX4Selection = 1509,
    IdsPageHintFormat = 1510,
    IdsCurrentSelectionText = 4686,
    IdsDornel7SelectionText = 4678,
    IdsTessary12SelectionText = 4693,
};

CLIPFORMAT RegisterNamed(UINT id)
{
    return RegisterClipboardFormat(LoadResString(id));
}

} // namespace

void ClipboardFormatIds::RegisterAll(const TableFormatEnumerator& tableFormats)
{
    if (s_bRegistered)
        return;
    // Set before the work begins, so a call that arrives from within the table callback returns at
    // once instead of registering twice.
    s_bRegistered = true;
    ClipboardFormatList& list = GetClipboardFormatList();
    Html = RegisterClipboardFormat(CString(u"HTML Format"));
    // Entered first, so the current format is preferred over the older ones when a data object
    // offers several.
    Native = list.Register(IdsCurrentSelection, 1, IdsCurrentSelectionText);
    PageHint = RegisterNamed(IdsPageHintFormat);
    // Newest first: i = 0 registers string 1494 as version 9 with text 4680, and i = 2 registers
    // 1492 as version 7 with text 4678.
    for (int i = 0; i < 3; ++i)
        list.Register(IdsDornel9Selection - i, 9 - i, IdsDornel7SelectionText + 2 - i);
    // Six versions counted down in the same way: from string 1509, version 12 and text 4693 to
    // string 1504, version 7 and text 4688.
    for (int i = 0; i < 6; ++i)
        list.Register(IdsTessaryX4Selection - i, 12 - i, IdsTessary12SelectionText - i);
    EmbeddedObject = RegisterNamed(IdsEmbeddedObject);
    LinkSource = RegisterNamed(IdsLinkSource);
    ObjectDescriptor = RegisterNamed(IdsObjectDescriptor);
    Rtf = RegisterClipboardFormat(CString(u"Rich Text Format"));
    ObjectStyle = RegisterClipboardFormat(CString(u"DN11 Object Style"));
    Metafile = RegisterClipboardFormat(VorelGDI::GetSMetafileClipboardName());
    if (tableFormats) {
        tableFormats([&list](CLIPFORMAT format, int version, const CString& name) {
            return list.AddTableFormat(format, version, name);
        });
    }
}

CString ClipboardFormatDisplayName(UINT format)
{
    // The standard formats have no registered name to look up, so theirs are spelled out here.
    switch (format) {
    case CF_TEXT:
        return CString(u"Text");
    case CF_BITMAP:
        return CString(u"Bitmap");
    case CF_METAFILEPICT:
        return CString(u"Metafile");
    case CF_OEMTEXT:
        return CString(u"OemText");
    case CF_DIB:
        return CString(u"Dib");
    case CF_PALETTE:
        return CString(u"Palette");
    case CF_UNICODETEXT:
        return CString(u"Unicode");
    case CF_ENHMETAFILE:
        return CString(u"EnhMetafile");
    case CF_HDROP:
        return CString(u"HDrop");
    case CF_LOCALE:
        return CString(u"Locale");
    default:
        break;
    }
    CString name;
    // Names are read into a buffer of 100 characters.
    if (format <= 0xFFFF && ClipboardFormats::GetName(CLIPFORMAT(format), name))
        return CString(name.ToQString().left(99));
    // Also reached by numbers above 0xFFFF, which do not fit a CLIPFORMAT and must not be cut down
    // to one: 70000 gives "Unknown(70000)".
    return CString(QStringLiteral("Unknown(%1)").arg(format));
}
