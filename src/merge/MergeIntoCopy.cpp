/*
 * Saves the source to a temporary folder, opens that file as a second document and runs the merge
 * command on it. The merged result exists only in memory, since nothing here saves it. The
 * temporary file goes away with its folder on return.
 */
#include "merge/MergeIntoCopy.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "merge/MergeInSituCmd.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

namespace {

// "%s%s_merge%d.%s": folder, name, number, extension.
constexpr UINT IdsMergedName = 3755;

// With "C:/sites/shop.v2.tsy" the first try is "C:/sites/shop.v2_merge1.tsy": only the last
// extension is split off.
CString MergedName(const CString& sourcePath)
{
    const QFileInfo source(sourcePath.ToQString());
    QString folder = source.path();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    for (int number = 1;; ++number) {
        CString name;
        name.Format(LoadResString(IdsMergedName), CString(folder), CString(source.completeBaseName()), number,
                    CString(source.suffix()));
        if (!QFileInfo::exists(name.ToQString()))
            return name;
    }
}

} // namespace

std::unique_ptr<DornelDoc> MergeIntoCopy(DornelDoc& source)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return nullptr;
    QString suffix = QFileInfo(source.GetPathName().ToQString()).suffix();
    if (suffix.isEmpty())
        suffix = QStringLiteral("tsy");
    const CString copyPath(dir.filePath(QStringLiteral("copy.") + suffix));
    if (!source.SaveCopyAs(copyPath))
        return nullptr;
    auto copy = std::make_unique<DornelDoc>();
    if (!copy->OnOpenDocument(copyPath))
        return nullptr;
    {
        // The inner block ends the transaction before the path and the modified flag are set.
        CmdTransaction transaction(copy.get(), CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new MergeInSituCmd(copy.get(), &transaction)));
    }
    // A source without a path gives no name to derive one from.
    if (!source.GetPathName().IsEmpty())
        copy->SetPathName(MergedName(source.GetPathName()), false);
    copy->SetModifiedFlag(true);
    return copy;
}
