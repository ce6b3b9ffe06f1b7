/*
 * Makes editable combo boxes and moves their entries to and from the remembered history through
 * VUIDlgUtils, saving and filling under the same section name.
 */
#include "gallery/ui/dialogs/GalleryHistoryBoxes.h"

#include <QComboBox>

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/VUIDlgUtils.h"

namespace GalleryHistoryBoxes {

namespace {

enum : UINT
{
    IDS_WEB_SECTION = 4880,
};

} // namespace

QComboBox* Make(QWidget* parent, UINT id)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::number(id));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

void Save(const QComboBox& box, const CString& nameFormat, int limit)
{
    const CString section = LoadResString(IDS_WEB_SECTION);
    // Entries are saved from last to first, so the first is saved last and stays in front. With 12
    // entries and a limit of 10, the loop runs from 9 down to 0.
    for (int entry = std::min(box.count(), limit) - 1; entry >= 0; --entry)
        VUIDlgUtils::SaveHistory(CString(box.itemText(entry)), section, nameFormat, limit);
}

void Fill(QComboBox& box, const CString& nameFormat, int limit)
{
    VUIDlgUtils::FillHistory(&box, LoadResString(IDS_WEB_SECTION), nameFormat, limit);
}

} // namespace GalleryHistoryBoxes
