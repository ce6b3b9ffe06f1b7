/*
 * Splits one resource string into the detail labels and, for a persistent album, takes the default
 * item sizes from the application settings. The destructor stores the sizes whether or not the
 * album was persistent, so a later persistent album starts from them.
 */
#include "wizard/DornelAlbumContent.h"

#include <QStringList>

#include "platform/common/ResourceStrings.h"
#include "settings/AppAttributesMgr.h"

namespace {

const char16_t kItemWidthKey[] = u"AlbumDimCxDefault";
const char16_t kItemHeightKey[] = u"AlbumDimCyDefault";
const char16_t kDataWidthKey[] = u"AlbumDataDimDefault";

} // namespace

DornelAlbumContent::DornelAlbumContent(bool persistent, int number) : AlbumContentHelper(persistent, number)
{
    const QStringList labels = LoadResString(kDetailLabels).ToQString().split(QLatin1Char('|'));
    // A string with too few parts yields empty values here, so such a label becomes a bare colon.
    for (int i = 0; i < LabelCount; ++i)
        SetLabel(i, labels.value(i) + QLatin1Char(':'));
    if (!persistent)
        return;
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        int value = 0;
        // The setters run only for keys that were found; otherwise the base class's size stays.
        if (settings->Get(CString(kItemWidthKey), value))
            SetDefaultItemWidth(value);
        if (settings->Get(CString(kItemHeightKey), value))
            SetDefaultItemHeight(value);
        if (settings->Get(CString(kDataWidthKey), value))
            SetDefaultDataWidth(value);
    }
}

DornelAlbumContent::~DornelAlbumContent()
{
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        settings->Set(CString(kItemWidthKey), GetDefaultItemWidth());
        settings->Set(CString(kItemHeightKey), GetDefaultItemHeight());
        settings->Set(CString(kDataWidthKey), GetDefaultDataWidth());
    }
}
