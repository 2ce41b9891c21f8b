#pragma once

#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/start_failure.hpp"
#include "shell/profile_lock.hpp"

namespace markhaven::shell::gtk {

// One running program per profile, as desktop programs are: the program
// registers under its application identifier on the session bus, and a
// second start asks the first to bring its window forward, then ends. A
// lock on the profile folder covers what the bus cannot (no session bus, or
// another bus on the same profile), so two programs never write the same
// files; it is held until this object goes, after the last write.
//
// The application object is never disposed: GApplication expects
// g_application_run to take it down, and this program runs GTK's main loop
// itself. It ends with the process.
class SingleInstance {
  public:
    SingleInstance(std::string_view applicationId, const std::string& profileFolder);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Another program runs on this session bus and was asked to show its window.
    bool shownElsewhere() const { return shownElsewhere_; }
    // Why this program may not run on the profile, when it may not: another
    // program holds it.
    const std::optional<app::StartFailure>& failure() const { return failure_; }
    // The program that holds the profile was not brought forward: it did not
    // answer on the session bus (it hangs), so the teacher sees nothing of it.
    bool holderNotAnswering() const { return failure_ && !registered_; }
    // Why the profile cannot be locked, so that nothing the program keeps
    // there is safe (a read-only folder): the program runs all the same.
    const std::optional<std::string>& profileProblem() const { return profileProblem_; }

    // Called whenever another start asks this program to show itself.
    void onShowRequest(void (*show)(gpointer), gpointer data);

    // Leaves the session bus once the window is gone, so that a start from
    // then on runs as the first (waiting for the profile lock) rather than
    // asking a program that is closing to show a window it no longer has.
    void stopAnswering();

  private:
    static void relayShowRequest(SingleInstance* instance);

    GtkApplication* application_ = nullptr;
    bool shownElsewhere_ = false;
    bool registered_ = false;
    std::optional<ProfileLock> lock_;
    std::optional<app::StartFailure> failure_;
    std::optional<std::string> profileProblem_;
    void (*show_)(gpointer) = nullptr;
    gpointer showData_ = nullptr;
};

}  // namespace markhaven::shell::gtk
