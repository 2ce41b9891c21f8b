#include "shell/gtk/single_instance.hpp"

#include <chrono>
#include <iostream>

namespace markhaven::shell::gtk {

namespace {

// How long a start waits for a program on the same profile that is closing,
// and may still be writing its files.
constexpr auto kClosingPatience = std::chrono::seconds(3);

}  // namespace

SingleInstance::SingleInstance(std::string_view applicationId, const std::string& profileFolder) {
    application_ =
        gtk_application_new(std::string(applicationId).c_str(), G_APPLICATION_DEFAULT_FLAGS);
    GApplication* application = G_APPLICATION(application_);
    // Without a session bus this still succeeds, as a program on its own. It
    // fails when a program holds the name but does not answer.
    GError* error = nullptr;
    registered_ = g_application_register(application, nullptr, &error);
    if (!registered_) {
        std::cerr << "not registered on the session bus, so a second start cannot bring this "
                     "window forward: "
                  << error->message << std::endl;
        g_error_free(error);
    } else if (g_application_get_is_remote(application)) {
        // Carries the start's startup-notification id, so the window manager
        // lets the running program raise its window.
        g_application_activate(application);
        if (GDBusConnection* bus = g_application_get_dbus_connection(application)) {
            g_dbus_connection_flush_sync(bus, nullptr, nullptr);
        }
        shownElsewhere_ = true;
        return;
    }
    g_signal_connect_swapped(application_, "activate", G_CALLBACK(relayShowRequest), this);

    lock_.emplace(ProfileLock::take(profileFolder, kClosingPatience));
    switch (lock_->state()) {
        case ProfileLock::State::Held:
            break;
        case ProfileLock::State::HeldElsewhere:
            failure_ = app::StartFailure{.error = "ProfileInUse", .detail = lock_->problem()};
            break;
        case ProfileLock::State::Unavailable:
            profileProblem_ = lock_->problem();
            break;
    }
}

void SingleInstance::relayShowRequest(SingleInstance* instance) {
    if (instance->show_) {
        instance->show_(instance->showData_);
    }
}

void SingleInstance::onShowRequest(void (*show)(gpointer), gpointer data) {
    show_ = show;
    showData_ = data;
}

void SingleInstance::stopAnswering() {
    GDBusConnection* bus = g_application_get_dbus_connection(G_APPLICATION(application_));
    if (!bus) {
        return;
    }
    g_signal_handlers_disconnect_by_data(application_, this);
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ReleaseName",
        g_variant_new("(s)", g_application_get_application_id(G_APPLICATION(application_))),
        nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    if (reply) {
        g_variant_unref(reply);
    } else {
        std::cerr << "could not leave the session bus: " << error->message << std::endl;
        g_error_free(error);
    }
}

}  // namespace markhaven::shell::gtk
