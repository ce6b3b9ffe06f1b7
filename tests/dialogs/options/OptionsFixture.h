/*
 * Opens the modal Options dialog over a test document, plays a scripted action on it and hands
 * back the result. A test passes its clicks and checks as the action, then reads the stored
 * settings or the document once the dialog has closed. The members set up the registry, the kept
 * settings and the document before each test body runs, and helpers look up controls by id and
 * read settings back.
 */
#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "dialogs/options/OptionsManager.h"
#include "platform/kernel/CVariant.h"
#include "platform/ui/services/DialogService.h"
#include "settings/AppAttributesMgr.h"
#include "support/KeptAppSettings.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"

// The settings the pages write.
inline const char16_t* const kPageKeys[] = {
    u"Undo/Redo Levels",
    u"AutoSave Enabled",
    u"AutoSave Interval",
    u"AutoSave Export",
    u"Save Preserves Backups",
    u"MetaFilesOnClipBoard",
    u"Metafile Fill Bands",
    u"Picture Import Suggest Embed Size",
    u"Print Auto-Fit",
    u"Effect Screen DPI",
    u"Effect Print DPI",
    u"Effect Smoothing",
    u"Adjustment Persistence",
    u"Screen Renderer",
    u"Print Renderer",
    u"Screen Quality",
    u"Print Quality",
    u"Renderer Available",
    u"Pasteboard Paper Custom",
    u"Pasteboard Paper Gradient",
    u"Pasteboard Paper Colour 1",
    u"Pasteboard Paper Colour 2",
    u"Pasteboard Web Custom",
    u"Pasteboard Web Gradient",
    u"Pasteboard Web Colour 1",
    u"Pasteboard Web Colour 2",
    u"Guides Visible",
    u"Guide Colour",
    u"Snapping Distance",
    u"Snapping",
    u"Snap To Grid",
    u"Nudge Distance",
    u"Grid Dots Visible",
    u"Grid Dots Value",
    u"Grid Dots Subdivisions",
    u"Grid Dots Style",
    u"Grid Dots Colour",
    u"Grid Dots To Back",
    u"FlashSecuritySetting",
    u"Previews NavBars",
};

// The second argument goes in as the value and comes back if Get leaves it alone, so it acts as
// the default. Pass one that differs from the expected result when a missing key has to fail the
// check.
template <typename T> T Stored(const char16_t* key, T value = T())
{
    GetAppAttributes()->Get(CString(key), value);
    return value;
}

// The texts of a list's items, in order.
inline QStringList ListTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Controls carry their decimal id as object name. A missing control, or one of another type, fails
// the test but does not stop it, and null is returned.
template <typename Control> Control* Find(QWidget& window, UINT id)
{
    Control* control = window.findChild<Control*>(QString::number(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

class OptionsDialogFixture : public ::testing::Test
{
protected:
    // The last page is static and outlives each dialog, so it is reset here; otherwise page 0
    // would open whatever an earlier test left.
    void SetUp() override { OptionsManager::SetLastPage(OptionsManager::IDD_GENERAL); }

    // Opens the dialog at the page and plays the action; the dialog's result.
    int Run(UINT page, int answer, const std::function<void(OptionsManager&)>& action)
    {
        ScriptedDialogs script;
        // The answer has to be queued before DoModal, which does not return until the dialog is
        // ended.
        script.Answer(answer, [&](QWidget& window) { action(static_cast<OptionsManager&>(window)); });
        OptionsManager dialog(&m_fixture.GetDocument(), nullptr, page);
        const int result = dialog.DoModal();
        m_bApplyToNew = dialog.GetApplyToNew();
        return result;
    }

    // Two proofing languages, English and French, installed and known.
    static QByteArray LanguagesText()
    {
        // Names are preceded by their length: "Languages\English" has 17 characters, which gives
        // "key 17:Languages\English", then "int 2:Id 2057;" for its value.
        QByteArray text("tessary-registry 1\n");
        for (const auto& [key, id] : {std::pair("English", 2057), std::pair("French", 1036)}) {
            const QByteArray name = QByteArray("Languages\\") + key;
            text += "key " + QByteArray::number(name.size()) + ':' + name + '\n';
            text += "int 2:Id " + QByteArray::number(id) + ";\n";
        }
        return text;
    }
    static void InstallLanguages(VCRegistry& install) { EXPECT_TRUE(install.ReadText(LanguagesText())); }
    // The languages' ids, and the user's dictionary in the test's folder.
    bool KnowLanguages()
    {
        VCRegistry& user = ScopedRegistryFiles::User();
        return user.ReadText(LanguagesText()) &&
               user.Set(CString(u"Languages"), CString(u"User Dictionary"),
                        CString(m_dictionaryFolder.File(QStringLiteral("user.txt"))));
    }

    // The order of these members matters, as they are initialised from top to bottom:
    // KnowLanguages needs both the folder and the registry, and the document comes after the
    // languages are known.
    TempDir m_dictionaryFolder;
    ScopedRegistryFiles m_registry{InstallLanguages};
    bool m_bLanguages = KnowLanguages();
    KeptAppSettings m_kept{std::span<const char16_t* const>(kPageKeys)};
    DocumentFixture m_fixture;
    bool m_bApplyToNew = false;
};
