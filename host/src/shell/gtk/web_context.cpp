#include "shell/gtk/web_context.hpp"

#include <string>

#include "shell/gtk/local_origin_scheme.hpp"

namespace markhaven::shell::gtk {

namespace {

std::string folderBelow(const char* base, std::string_view name) {
    gchar* path = g_build_filename(base, std::string(name).c_str(), nullptr);
    std::string folder(path);
    g_free(path);
    return folder;
}

}  // namespace

std::string profileFolder(std::string_view bundleIdentifier) {
    return folderBelow(g_get_user_data_dir(), bundleIdentifier);
}

WebKitWebContext* makeWebContext(std::string_view bundleIdentifier, const pages::PageStore& store,
                                 Automation automation) {
    // Local storage, and with it the appearance preference, lives in the
    // profile, so it survives a restart.
    std::string profile = profileFolder(bundleIdentifier);
    std::string cache = folderBelow(g_get_user_cache_dir(), bundleIdentifier);
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
        "base-data-directory", profile.c_str(), "base-cache-directory", cache.c_str(), nullptr);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
    g_object_unref(data);

    // The cache model stays the default: "document viewer", which caches
    // nothing, had the client bundle fetched and decompressed three times
    // over, and saved no memory.
    webkit_web_context_set_automation_allowed(context, automation == Automation::Allowed);
    serveLocalOrigin(context, store);
    return context;
}

}  // namespace markhaven::shell::gtk
