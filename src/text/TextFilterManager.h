#pragma once

#include <QUuid>

#include <map>
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/textfilters/TextFilter.h"
#include "platform/textfilters/TextFormat.h"

class VCProgress;

// The importable text formats, the registered text filters, the filter
// (or native import) chosen for each format and the format chosen last.
// The choices live in the user's settings.
class TextFilterManager
{
public:
    // The filter id that stands for importing natively.
    static const QUuid& NativeImportId();
    static CString StringFromGuid(const QUuid& id);
    static QUuid GuidFromString(const CString& text);

    TextFilterManager() = default;
    ~TextFilterManager() = default;
    TextFilterManager(const TextFilterManager&) = delete;
    TextFilterManager& operator=(const TextFilterManager&) = delete;

    // The program's manager, made on the first call and kept until exit.
    static TextFilterManager* GetInstance(bool initialise, bool showWaitCursor);
    // The first call reads the filters folder and loads; later ones only
    // mark the manager ready (behind a wait cursor when asked).
    void Init(bool showWaitCursor);
    void Load();
    void SetFolder(const CString& folder) { m_strFolder = folder; }
    const CString& GetFolder() const { return m_strFolder; }

    bool IsReady() const { return m_bReady; }
    void SetReady(bool ready) { m_bReady = ready; }
    void SetProgress(VCProgress* progress) { m_pProgress = progress; }

    const std::vector<TextFormat>& GetFormats() const { return m_formats; }
    const std::vector<std::unique_ptr<TextFilter>>& GetFilters() const { return m_filters; }
    QUuid GetFormatId(int index) const;
    QUuid GetFormatIdForFile(const CString& path) const;
    // The filter id chosen for the format; null for an unknown format.
    QUuid GetChoice(const QUuid& format) const;
    const QUuid& GetCurrentFormat() const { return m_currentFormat; }
    int GetCurrentFormatIndex() const;
    void SetCurrentFormat(const QUuid& format);

    CString BuildFileFilter() const;
    // The entries of the format list and of the filter combo; the combo's
    // result is the selected entry, -1 for none.
    void FillFormatList(std::vector<CString>& items) const;
    int FillFilterCombo(std::vector<CString>& items, int formatIndex) const;
    void SetFilterFromCombo(int formatIndex, int comboIndex);

    QUuid GetOutputType(const QUuid& format) const;
    // 1 when no conversion applies, else the filter's result (0 success).
    int Convert(const CString& destinationPath, const CString& sourcePath, QUuid format) const;

    const TextFilter* FindFilter(const QUuid& id) const;
    const TextFormat* FindFormat(const QUuid& id) const;

    void SaveChoices() const;

private:
    void Clear();
    void BuildFormatTable();
    void ReadChoices();
    // The filters that support the format, in registration order.
    std::vector<const TextFilter*> FiltersFor(const QUuid& format) const;

    std::vector<std::unique_ptr<TextFilter>> m_filters;
    std::map<QUuid, QUuid> m_choices;
    std::vector<TextFormat> m_formats;
    QUuid m_currentFormat;
    CString m_strFolder;
    bool m_bReady = false;
    bool m_bInitialised = false;
    VCProgress* m_pProgress = nullptr;
};
