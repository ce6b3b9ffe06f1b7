#pragma once

#include <array>

#include "dialogs/text/TextStylesOptionsManagerPage.h"

class BulletOptionsPage;
class QComboBox;
class QPushButton;

// The "Bullets and Lists" page: a "Style:" list of bullets or numbers and
// a button between the preset view and the detail view, over one area
// holding the four sub-pages (details and presets of each).
class TextStyleBulletOptions : public TextStylesOptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20141,
        IDC_STYLE = 26944,
        IDC_TOGGLE = 24640,
        IDC_AREA = 25235,
        IDS_BULLET = 1368,
        IDS_NUMBER = 1371,
        IDS_DETAILS = 1373,
        IDS_PRESET = 1374,
    };
    static constexpr int kEntries = 2;

    TextStyleBulletOptions(DornelDoc* document, TextStyleOptionsManager* dialog);
    ~TextStyleBulletOptions() override;

    void ReadParaAtts(const Story::CParaAttsFlat& atts) override;
    void WriteParaAtts(Story::CParaAttsFlat& atts) override;
    BOOL OnSetActive() override;

    // Shows the entry's preset or detail page; with carry over the list
    // written by the page shown so far is read by the new one.
    void Switch(int entry, bool presetView, bool carryOver);

    int GetEntry() const { return m_nEntry; }
    bool IsPresetView() const { return m_bPresetView; }
    BulletOptionsPage* GetCurrent() const { return m_pCurrent; }
    BulletOptionsPage* GetDetailPage(int entry) const { return m_entries[size_t(entry)].detail; }
    BulletOptionsPage* GetPresetPage(int entry) const { return m_entries[size_t(entry)].preset; }

protected:
    BOOL OnInitDialog() override;

private:
    struct Entry
    {
        BulletOptionsPage* detail = nullptr;
        BulletOptionsPage* preset = nullptr;
    };

    std::array<Entry, kEntries> m_entries{};
    int m_nEntry = 0;
    bool m_bPresetView = false;
    BulletOptionsPage* m_pCurrent = nullptr;
    QComboBox* m_pStyle = nullptr;
    QPushButton* m_pToggle = nullptr;
    QWidget* m_pArea = nullptr;
};
