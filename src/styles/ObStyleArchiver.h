#pragma once

#include <QVector>

#include "model/styles/ObStyle.h"
#include "platform/common/VCCryptoID.h"
#include "platform/common/VCObject.h"
#include "platform/mfc/CString.h"

class AppObjectStyleSheet;

// Reads and writes the styles of one category of the application's object
// style sheet: each category keeps its styles in a file of its own, read
// only when the category is opened. Short-lived; the list is the caller's.
class ObStyleArchiver : public VCObject
{
    DECLARE_SERIAL(ObStyleArchiver)

public:
    ObStyleArchiver();
    // The folders are the sheet's (the application's when none is given).
    ObStyleArchiver(const VCCryptoID& category, QVector<ObStylePtr>* styles,
                    const AppObjectStyleSheet* sheet = nullptr);

    // Fills the list from the user's style file of the category, else the
    // installation's; with neither the list is left as it was. False when
    // a file was there but could not be read whole.
    bool Load();
    // Writes the list to the user's style file (its folder made when
    // missing), each style with its preview picture: with clearPreviews
    // the pictures are dropped and drawn again first, and a style without
    // one gets it drawn (when a renderer is set). False when it could not
    // be written.
    bool Save(bool clearPreviews);
    // The category's style file in the user folder or in the installation
    // folder; empty when that folder is not known.
    CString GetStyleFilePath(bool user) const;
    static CString GetStyleFilePath(const VCCryptoID& category, bool user, const AppObjectStyleSheet* sheet);

    // Schema 1: the count, then each style's own record.
    void Serialize(CArchive& ar) override;
    // "StylesV": one "_item" per style, by class name. Reading also takes
    // the older "Styles" map ("_first" the id, "_second" the style), whose
    // styles follow the others in id order.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    bool LoadFile(const CString& path);

    VCCryptoID m_Category;
    QVector<ObStylePtr>* m_pStyles = nullptr;
    const AppObjectStyleSheet* m_pSheet = nullptr;
};
