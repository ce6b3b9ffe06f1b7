/*
 * Hosts four sub-pages in one area and shows one at a time, chosen by list kind and by preset or
 * detail view. Reading a paragraph asks the sub-pages which of them handles its list, and Switch
 * then makes that page current. When the user changes kind or view, Switch passes the settings on
 * by letting the old page write attributes that the new one reads. Writing goes to the current
 * page alone.
 */
#include "dialogs/text/TextStyleBulletOptions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/text/TextStyleBulletDetails.h"
#include "dialogs/text/TextStyleBulletNumbers.h"
#include "dialogs/text/TextStyleBulletPresets.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/ui/services/DialogText.h"
#include "text/ListPresetSet.h"

using namespace Story;

TextStyleBulletOptions::TextStyleBulletOptions(DornelDoc* document, TextStyleOptionsManager* dialog)
    : TextStylesOptionsManagerPage(document, IDD, dialog)
{
}

// The sub-pages are children of the area, deleted with it.
TextStyleBulletOptions::~TextStyleBulletOptions() = default;

BOOL TextStyleBulletOptions::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_pStyle = new QComboBox(this);
    m_pStyle->setObjectName(QString::number(IDC_STYLE));
    auto* label = new QLabel(QStringLiteral("Style:"), this);
    label->setBuddy(m_pStyle);
    m_pToggle = new QPushButton(DialogText(IDS_DETAILS), this);
    m_pToggle->setObjectName(QString::number(IDC_TOGGLE));
    row->addWidget(label);
    row->addWidget(m_pStyle);
    row->addStretch(1);
    row->addWidget(m_pToggle);
    layout->addLayout(row);
    m_pArea = new QWidget(this);
    m_pArea->setObjectName(QString::number(IDC_AREA));
    auto* area = new QVBoxLayout(m_pArea);
    area->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pArea, 1);

    // Index 0 holds bullets and 1 numbers. The style combo is filled in the same order below, so
    // the index it reports serves directly as the entry.
    m_entries[0] = {new TextStyleBulletDetails(this), new TextStyleBulletPresets(this, ListPresetSet::Bullet)};
    m_entries[1] = {new TextStyleBulletNumbers(this), new TextStyleBulletPresets(this, ListPresetSet::Numbered)};
    for (const Entry& entry : m_entries)
        for (BulletOptionsPage* page : {entry.detail, entry.preset}) {
            page->Create(m_pArea);
            area->addWidget(page);
        }
    m_pStyle->addItem(DialogText(IDS_BULLET));
    m_pStyle->addItem(DialogText(IDS_NUMBER));

    connect(m_pStyle, &QComboBox::activated, this, [this](int entry) { Switch(entry, m_bPresetView, true); });
    connect(m_pToggle, &QPushButton::clicked, this, [this] { Switch(m_nEntry, !m_bPresetView, true); });
    return TRUE;
}

void TextStyleBulletOptions::Switch(int entry, bool presetView, bool carryOver)
{
    if (entry < 0 || entry >= kEntries)
        return;
    m_pStyle->setCurrentIndex(entry);
    const Entry& chosen = m_entries[size_t(entry)];
    BulletOptionsPage* next = presetView && chosen.preset ? chosen.preset : chosen.detail;
    // The dialog supplies the starting attributes and the old page writes its list over them. This
    // must happen before m_pCurrent changes, as it is still the page being left.
    if (carryOver && m_pCurrent && GetDialog()) {
        CParaAttsFlat atts;
        GetDialog()->FillParaFlat(atts);
        m_pCurrent->WriteParaAtts(atts);
        next->ReadParaAtts(atts);
    }
    if (m_pCurrent && m_pCurrent != next)
        m_pCurrent->hide();
    m_pCurrent = next;
    m_pCurrent->OnSetActive();
    m_pCurrent->show();
    m_nEntry = entry;
    m_bPresetView = next == chosen.preset;
    // The button names the view it leads to, not the one shown: in the preset view it reads
    // IDS_DETAILS.
    m_pToggle->setText(DialogText(m_bPresetView ? IDS_DETAILS : IDS_PRESET));
    m_pToggle->setEnabled(chosen.detail && chosen.preset);
}

void TextStyleBulletOptions::ReadParaAtts(const CParaAttsFlat& atts)
{
    int entry = -1;
    bool presetView = true;
    // The detail page decides the kind, and the preset page of that kind decides the view: a list
    // matching a preset opens in the preset view. A list neither detail page handles falls back to
    // the bullet presets.
    for (int i = 0; i < kEntries && entry < 0; ++i)
        if (m_entries[size_t(i)].detail->HandlesList(atts)) {
            entry = i;
            presetView = m_entries[size_t(i)].preset->HandlesList(atts);
        }
    if (entry < 0) {
        entry = 0;
        presetView = true;
    }
    // The kind's page reads the list before it is activated, as activation
    // shows (and samples) what it holds; read again after, as activation
    // may have settled its controls on what it held before.
    const Entry& chosen = m_entries[size_t(entry)];
    (presetView && chosen.preset ? chosen.preset : chosen.detail)->ReadParaAtts(atts);
    // No carry-over here: the current page still holds the previous list, which would replace the
    // one just read.
    Switch(entry, presetView, false);
    m_pCurrent->ReadParaAtts(atts);
}

void TextStyleBulletOptions::WriteParaAtts(CParaAttsFlat& atts)
{
    // No page is current until the first Switch, and the attributes then stay as they are.
    if (m_pCurrent)
        m_pCurrent->WriteParaAtts(atts);
}

BOOL TextStyleBulletOptions::OnSetActive()
{
    return TRUE;
}
