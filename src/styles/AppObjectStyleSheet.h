#pragma once

#include <set>

#include <QVector>

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/mfc/CString.h"

class ObStyleCategory;

// The object styles every document offers, kept by the application: the
// category tree and the hidden lists in one file, each category's styles in
// a file of its own, read when the category is opened. The installation
// brings the files; the user's copies, once written, are read instead.
class AppObjectStyleSheet : public ObStyleSheet
{
    DECLARE_SERIAL(AppObjectStyleSheet)

public:
    AppObjectStyleSheet();
    ~AppObjectStyleSheet() override;

    // Takes the folders from the registry ("ObjectStylesDir" of
    // "Directories": the installation's, and the user's copy of it), then
    // reads the sheet file.
    bool Load();
    // The same from the given folders; a missing user file falls back to
    // the installation's, and with neither the sheet stays empty. False
    // when a file was there but could not be read.
    bool LoadFrom(const CString& installationFolder, const CString& userFolder);
    // Writes the sheet file into the user folder (made when missing).
    bool Save() const;

    // Each ends with a separator; empty when not known.
    CString GetInstallationFolder() const { return m_strInstallationFolder; }
    CString GetUserFolder() const { return m_strUserFolder; }
    // The sheet file in the user folder or in the installation folder.
    CString GetSheetFilePath(bool user) const;

    // Brings the category's styles in from its file (load) or lets them go
    // (unload): the style loader of the merged lists.
    void LoadCategoryStyles(ObStyleCategory& category, bool load) const;

    // The category's own file operations. EnsureStylesLoaded answers
    // whether it read them now (the caller then lets them go again).
    bool EnsureStylesLoaded(ObStyleCategory& category) const;
    bool SaveStyles(ObStyleCategory& category, bool clearPreviews) const;
    // Drops the styles the document hides and rewrites the file; with all
    // clear, a category that loses none is left alone.
    void RemoveHiddenStyles(ObStyleCategory& category, const ObStyleSheet& documentSheet, bool all) const;
    // Edited copies of the styles in place of those with their ids (else
    // appended), the file rewritten; the ids go to added.
    void AddStylesAsEdited(ObStyleCategory& category, const QVector<ObStylePtr>& styles,
                           std::set<VCCryptoID>& added) const;
    // Deletes the category's file in the installation folder.
    void DeleteStyleFile(const ObStyleCategory& category) const;

    // Makes the document's categories and edited styles the application's:
    // what the document hides leaves the application's files, what it has
    // joins them (copied as edited), the sheet file is written, and the
    // document then hides exactly what it gave. With all set every style
    // file is rewritten without its pictures.
    void SaveAsDefaults(ObStyleSheet& documentSheet, bool all);
    // The first step of that, depth-first below the level: each category
    // drops the styles the document hides (RemoveHiddenStyles), and a
    // category the document hides leaves the tree for the holder.
    void PurgeHiddenFromApplication(ObStyleCategoryParent& level, const ObStyleSheet& documentSheet,
                                    ObStyleCategoryParent& holder, bool all);

private:
    bool LoadFile(const CString& path);
    void MergeFrom(const ObStyleCategoryParent& documentLevel, ObStyleCategoryParent& level,
                   ObStyleCategoryParent& holder, QVector<VCCryptoID>& path, std::set<VCCryptoID>& categories,
                   std::set<VCCryptoID>& styles);
    void DeleteOrphanFiles(const ObStyleCategoryParent& holder) const;
    // An older sheet file carried every category's styles: each category
    // writes them to its own file and lets them go.
    void MoveStylesToFiles(ObStyleCategoryParent& level) const;

    CString m_strInstallationFolder;
    CString m_strUserFolder;
};

// The application's one sheet: made on the first call and read then, and
// registered as the sheet documents are read against.
AppObjectStyleSheet& GetAppObjectStyleSheet();
