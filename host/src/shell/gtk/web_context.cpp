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

// The web process keeps what a page let go of (nodes shown and removed, such
// as every notification) until it is pressed for memory, by default only past
// a third of the machine's memory (at most 1 GB): 10,000 entries grew it by
// hundreds of megabytes. With a limit a little above what the score page
// needs, it lets go of its caches from a third of the limit and of everything
// it can free from three quarters, checked every few seconds.
WebKitMemoryPressureSettings* memoryPressureSettings() {
    constexpr guint kLimitMegabytes = 120;
    constexpr double kStrict = 0.75;
    constexpr double kPollSeconds = 5;
    WebKitMemoryPressureSettings* settings = webkit_memory_pressure_settings_new();
    webkit_memory_pressure_settings_set_memory_limit(settings, kLimitMegabytes);
    webkit_memory_pressure_settings_set_strict_threshold(settings, kStrict);
    webkit_memory_pressure_settings_set_poll_interval(settings, kPollSeconds);
    return settings;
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
    WebKitMemoryPressureSettings* pressure = memoryPressureSettings();
    auto* context =
        WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data,
                                        "memory-pressure-settings", pressure, nullptr));
    webkit_memory_pressure_settings_free(pressure);
    g_object_unref(data);

    // The cache model stays the default: "document viewer", which caches
    // nothing, had the client bundle fetched and decompressed three times
    // over, and saved no memory.
    webkit_web_context_set_automation_allowed(context, automation == Automation::Allowed);
    serveLocalOrigin(context, store);
    return context;
}

}  // namespace markhaven::shell::gtk
