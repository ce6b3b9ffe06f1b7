/*
 * Sets up a picture file dialog from the stored settings, keeps its boxes in step with the file
 * pointed at or typed, and stores the choices after OK. The constructor adds the filters first,
 * because the remembered filter number is checked against their count, and then the boxes. While
 * the dialog runs, OnSelectionChange may tick or untick Embed by file size until OnCheckBoxClicked
 * ends that, and the raster box follows CanBeRaster. m_nSuggestEmbedSize links these steps:
 * DoModal stores the embed choice only when it is 0 or less.
 */
#include "dialogs/PictureImportDlg.h"

#include <algorithm>

#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/mfc/DialogResults.h"
#include "settings/AppAttributesMgr.h"

namespace {

constexpr UINT IDS_EMBED_PICTURE = 2318;
constexpr UINT IDS_PLACE_AT_96_DPI = 4597;
constexpr UINT IDS_PLACE_AS_RASTER = 4596;

const char16_t* const kEmbedKey = u"Picture Import Embed";
const char16_t* const kResolutionKey = u"Picture Use Resolution";
const char16_t* const kRasterKey = u"Picture Import Raster";
const char16_t* const kPreviewKey = u"Picture Import Preview";
const char16_t* const kLocationKey = u"Picture Import Location";
const char16_t* const kSuggestKey = u"Picture Import Suggest Embed Size";

constexpr int kResolution = 96;
// The preview pane's pictures, and the largest picture it reads.
constexpr int kPreviewSide = 200;
// The limit is on the area, 268,435,456 pixels, not on either side: 20000 x 13000 passes, 20000 x
// 14000 does not.
constexpr qint64 kMaxPreviewPixels = qint64(16384) * 16384;

bool ExtensionCanBeRaster(const QString& extension)
{
    const IFilterManager* filters = ModelServices::GetFilterManager();
    return filters && !extension.isEmpty() && filters->CanConvertToRaster(CString(extension));
}

// A small picture of the file; the preview thread reads the file only.
QImage MakePicturePreview(const CString& path, int side = kPreviewSide)
{
    const QString file = path.ToQString();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return QImage();
    QImageReader reader(file);
    // The size is asked for before the pixels are decoded, so an oversized picture is turned down
    // cheaply. A format that cannot tell its size gets no preview. The 64-bit product below keeps
    // large sides from overflowing.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMaxPreviewPixels)
        return QImage();
    // With a side of 200, a 4000 x 1000 picture becomes 200 x 50, and a 50 x 50 one grows to 200 x
    // 200. A 10000 x 10 strip would come out 200 x 0; expandedTo makes that 200 x 1.
    reader.setScaledSize(size.scaled(QSize(side, side), Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

} // namespace

QImage PictureImportDlg::MakePreview(const CString& path, int side)
{
    return MakePicturePreview(path, std::max(side, 1));
}

PictureImportDlg::PictureImportDlg(bool open, const CString& defaultExtension, const CString& fileName,
                                   DWORD flags, bool addImportFilters, DWORD options, const CString& filterKey)
    : VCFileDialog(open, defaultExtension, fileName, flags), m_strFilterKey(filterKey)
{
    if (addImportFilters)
        if (const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance())
            AddFormattedFilterString(filters->GetImportFilter(CString()));
    bool embed = false;
    int resolution = kResolution;
    bool raster = false;
    bool preview = true;
    int filter = -1;
    CString folder;
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        settings->Get(CString(kEmbedKey), embed);
        settings->Get(CString(kResolutionKey), resolution);
        settings->Get(CString(kRasterKey), raster);
        settings->Get(CString(kPreviewKey), preview);
        settings->Get(CString(kSuggestKey), m_nSuggestEmbedSize);
        if (!m_strFilterKey.IsEmpty())
            settings->Get(m_strFilterKey, filter);
        settings->Get(CString(kLocationKey), folder);
    }
    // Stored counted from 1; none stored picks the filter before the last
    // (all pictures, before all files).
    const int count = int(GetFilters().size());
    // With 12 filters and nothing stored, filter becomes 11 and index 10 is selected; a stored 3
    // selects index 2. With one filter or none the result is index 0.
    if (filter <= 0 || filter > count)
        filter = count - 1;
    SetSelectedFilter(filter > 0 ? filter - 1 : 0);
    if (!folder.IsEmpty())
        SetInitialDir(folder);
    // A hidden choice gets an empty label but is still added, so its number stays valid, its
    // getter keeps working and DoModal can store its state again.
    m_nResolutionBox =
        AddCheckBox((options & HideResolution) ? CString() : LoadResString(IDS_PLACE_AT_96_DPI), resolution > 0);
    // A bitmap is placed as a bitmap anyway: the box shows ticked and
    // cannot be changed, and keeps the user's choice for the next picture.
    // Its rule is set when the dialog runs, over the filters it has then.
    m_nRasterBox = AddCheckBox((options & HideRaster) ? CString() : LoadResString(IDS_PLACE_AS_RASTER), raster,
                               {}, WhileDisabled::Checked);
    if (preview)
        SetPreviewMaker([](const CString& path) { return MakePicturePreview(path); });
    // Must come before ShowEmbedOption, which reads the current state and hands it on together
    // with the label.
    SetEmbed(embed);
    const bool showEmbed = (options & HideEmbed) == 0;
    ShowEmbedOption(showEmbed, showEmbed);
}

void PictureImportDlg::ShowEmbedOption(bool show, bool enable)
{
    m_bShowEmbed = show;
    m_bEnableEmbed = enable;
    // A choice the user cannot change is shown only where it can be.
    const bool embed = GetEmbed();
    SetCheckBox(show && enable ? LoadResString(IDS_EMBED_PICTURE) : CString(), embed);
}

bool PictureImportDlg::CanBeRaster(const CString& fileName, int filter) const
{
    const bool known = filter >= 0 && filter < int(GetFilters().size());
    return CanBeRaster(fileName, known ? GetFilters()[size_t(filter)].patterns : CString());
}

bool PictureImportDlg::CanBeRaster(const CString& fileName, const CString& filterPatterns)
{
    const QString typed = fileName.ToQString().trimmed();
    if (!typed.isEmpty()) {
        // A single name counts by its suffix alone: "drawing.wmf" asks about wmf.
        if (!typed.contains(QLatin1Char('"')))
            return ExtensionCanBeRaster(QFileInfo(typed).suffix());
        static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
        // One suitable name among several is enough. Once something is typed the filter's patterns
        // no longer count, even if no quoted name is found.
        for (auto match = quoted.globalMatch(typed); match.hasNext();)
            if (ExtensionCanBeRaster(QFileInfo(match.next().captured(1)).suffix()))
                return true;
        return false;
    }
    // Dropping two characters turns "*.wmf" into "wmf". An empty pattern leaves an empty
    // extension, which is answered with false.
    for (const QString& pattern : filterPatterns.ToQString().split(QLatin1Char(';')))
        if (ExtensionCanBeRaster(pattern.trimmed().mid(2)))
            return true;
    return false;
}

void PictureImportDlg::OnSelectionChange(const CString& path)
{
    if (!m_bShowEmbed || !m_bEnableEmbed || m_nSuggestEmbedSize <= 0)
        return;
    const QFileInfo file(path.ToQString());
    // A folder or a name with no file behind it leaves the box as it was.
    if (!file.isFile())
        return;
    // The division drops the remainder, so with a limit of 256 a file of 263,167 bytes still ticks
    // the box and one of 263,168 unticks it.
    SetEmbed(file.size() / 1024 <= m_nSuggestEmbedSize);
}

void PictureImportDlg::OnCheckBoxClicked(bool checked)
{
    SetEmbed(checked);
    m_nSuggestEmbedSize = -1;
}

void PictureImportDlg::GetPathNames(std::vector<CString>& paths) const
{
    paths.insert(paths.end(), GetResults().begin(), GetResults().end());
}

int PictureImportDlg::DoModal()
{
    std::vector<CString> patterns;
    for (const Filter& filter : GetFilters())
        patterns.push_back(filter.patterns);
    // The rule owns a copy of the patterns, so it needs neither this object nor the filter list
    // while it runs.
    SetExtraRule(m_nRasterBox, [patterns](const CString& typed, int index) {
        return CanBeRaster(typed, index >= 0 && index < int(patterns.size()) ? patterns[size_t(index)] : CString());
    });
    const bool preset = GetEmbed();
    const int result = VCFileDialog::DoModal();
    // A choice the user could not change stays as the caller set it.
    if (!m_bShowEmbed || !m_bEnableEmbed)
        SetEmbed(preset);
    if (result != IDOK)
        return result;
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        // A tick made by the size suggestion belongs to one file and is not stored; only a click,
        // which sets the size to -1, or a suggestion that is off lets the state become the new
        // default.
        if (m_bShowEmbed && m_bEnableEmbed && m_nSuggestEmbedSize <= 0)
            settings->Set(CString(kEmbedKey), GetEmbed());
        settings->Set(CString(kResolutionKey), GetUseResolution() ? kResolution : 0);
        settings->Set(CString(kRasterKey), GetPlaceAsRaster());
        if (!m_strFilterKey.IsEmpty())
            settings->Set(m_strFilterKey, GetSelectedFilterIndex() + 1);
        // The folder of the first chosen path that has one.
        for (const CString& path : GetResults()) {
            if (path.IsEmpty())
                continue;
            settings->Set(CString(kLocationKey), CString(QFileInfo(path.ToQString()).absolutePath()));
            break;
        }
    }
    return result;
}
