/*
 * Answers questions about installed applications and MIME types through GIO and copies the answers
 * into plain App values. Lookups that yield one entry pass through Taken, which converts the GIO
 * object with AppOf and releases it, so callers hold no GIO references. No state is kept between
 * calls here. IsEntryInstalled differs from the other lookups in that it builds the file paths
 * itself and checks them on disk.
 */
#include "platform/desktop/DesktopApps.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

// GIO's headers use "signals" as a member name, which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace {

QString Utf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Borrows the object and copies its strings; the caller still has to release it.
DesktopApps::App AppOf(GAppInfo* info)
{
    DesktopApps::App app;
    app.id = Utf8(g_app_info_get_id(info));
    app.name = Utf8(g_app_info_get_name(info));
    app.commandLine = Utf8(g_app_info_get_commandline(info));
    // File path and localised name exist for desktop entries alone; another kind of GAppInfo keeps
    // the name set above and an empty path.
    if (G_IS_DESKTOP_APP_INFO(info)) {
        GDesktopAppInfo* entry = G_DESKTOP_APP_INFO(info);
        app.filePath = Utf8(g_desktop_app_info_get_filename(entry));
        // The entry's own name, empty where it has none (the library's
        // name would be a made-up "Unnamed").
        gchar* name = g_desktop_app_info_get_locale_string(entry, "Name");
        app.name = Utf8(name);
        g_free(name);
    }
    // The list ends in a null pointer and belongs to the object, so it is not freed; it may be
    // absent.
    if (const char* const* types = g_app_info_get_supported_types(info))
        for (; *types; ++types)
            app.mimeTypes << Utf8(*types);
    return app;
}

// Takes over the caller's reference, so info must not be used afterwards. Null becomes an empty
// optional.
std::optional<DesktopApps::App> Taken(GAppInfo* info)
{
    if (!info)
        return std::nullopt;
    DesktopApps::App app = AppOf(info);
    g_object_unref(info);
    return app;
}

} // namespace

std::optional<DesktopApps::App> DesktopApps::DefaultForType(const QString& mimeType)
{
    // FALSE also admits applications that accept local paths but no URIs.
    return Taken(g_app_info_get_default_for_type(mimeType.toUtf8().constData(), FALSE));
}

std::optional<DesktopApps::App> DesktopApps::DefaultForUriScheme(const QString& scheme)
{
    return Taken(g_app_info_get_default_for_uri_scheme(scheme.toUtf8().constData()));
}

std::vector<DesktopApps::App> DesktopApps::AllForType(const QString& mimeType)
{
    std::vector<App> apps;
    GList* list = g_app_info_get_all_for_type(mimeType.toUtf8().constData());
    for (GList* item = list; item; item = item->next)
        apps.push_back(AppOf(G_APP_INFO(item->data)));
    // Frees the list together with the reference held on each entry, which is possible because
    // AppOf has copied the strings.
    g_list_free_full(list, g_object_unref);
    return apps;
}

std::optional<DesktopApps::App> DesktopApps::Find(const QString& desktopId)
{
    GDesktopAppInfo* info = g_desktop_app_info_new(desktopId.toUtf8().constData());
    return Taken(info ? G_APP_INFO(info) : nullptr);
}

std::optional<DesktopApps::App> DesktopApps::FromFile(const QString& path)
{
    // A path is encoded as the system encodes file names, while ids are passed as UTF-8.
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(path).constData());
    return Taken(info ? G_APP_INFO(info) : nullptr);
}

bool DesktopApps::IsEntryInstalled(const QString& desktopId)
{
    // A desktop file id "a-b.desktop" may stand for "a/b.desktop".
    QStringList relatives{desktopId};
    // Dashes are replaced from the left and the replacements add up: "a-b-c.desktop" also gives
    // "a/b-c.desktop" and "a/b/c.desktop".
    for (qsizetype dash = desktopId.indexOf(u'-'); dash > 0; dash = desktopId.indexOf(u'-', dash + 1)) {
        QString nested = relatives.last();
        nested[dash] = u'/';
        relatives << nested;
    }
    // The user's folder is searched before the system's, so the user's copy of an entry decides.
    QStringList folders{Utf8(g_get_user_data_dir())};
    for (const gchar* const* dir = g_get_system_data_dirs(); dir && *dir; ++dir)
        folders << Utf8(*dir);
    for (const QString& folder : folders)
        for (const QString& relative : relatives) {
            const QString path = folder + QStringLiteral("/applications/") + relative;
            if (!QFileInfo::exists(path))
                continue;
            // The desktop passes over an entry whose program is missing.
            GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(path).constData());
            // The first file found settles the answer; if GIO refuses it, later folders are not
            // tried.
            if (!info)
                return false;
            g_object_unref(info);
            return true;
        }
    return false;
}

bool DesktopApps::IsTypeKnown(const QString& mimeType)
{
    const QByteArray wanted = mimeType.toUtf8();
    GList* types = g_content_types_get_registered();
    bool known = false;
    // The comparison is exact and case-sensitive, and the loop stops at the first match.
    for (GList* item = types; item && !known; item = item->next)
        known = g_strcmp0(static_cast<const char*>(item->data), wanted.constData()) == 0;
    g_list_free_full(types, g_free);
    return known;
}

bool DesktopApps::SetDefaultForType(const QString& desktopId, const QString& mimeType, QString* error)
{
    GDesktopAppInfo* info = g_desktop_app_info_new(desktopId.toUtf8().constData());
    if (!info) {
        if (error)
            *error = QStringLiteral("no desktop entry %1").arg(desktopId);
        return false;
    }
    // GLib requires the error pointer to start as null.
    GError* failure = nullptr;
    const bool set = g_app_info_set_as_default_for_type(G_APP_INFO(info), mimeType.toUtf8().constData(), &failure);
    // The caller's text is written on failure only; it becomes empty when GIO gives no reason. The
    // GError is freed below whether or not the caller wanted the text.
    if (!set && error)
        *error = failure ? Utf8(failure->message) : QString();
    if (failure)
        g_error_free(failure);
    g_object_unref(info);
    return set;
}
