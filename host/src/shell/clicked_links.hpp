#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace markhaven::shell {

// The user's own clicks, as a script the page cannot reach reports them: each
// click the user made names the link it landed on, or none. WebKit counts a
// link that page script clicks while handling the user's click as the user's
// too; only a link the user's click itself landed on may leave the program.
class ClickedLinks {
  public:
    using Clock = std::chrono::steady_clock;
    enum class Answer {
        Clicked,     // the latest click landed on a link to that address
        NotClicked,  // it landed elsewhere, or the address is not its link's
        Unknown,     // no click reported lately: its report may be on its way
    };

    // `link` is the clicked link's address, empty when the click hit no link.
    void noteClick(std::string link, Clock::time_point at);

    // Whether a navigation to `address` comes from the user's latest click. A
    // click opens at most one address, and only shortly after it was made.
    Answer claim(std::string_view address, Clock::time_point now);

  private:
    struct Click {
        std::string link;
        Clock::time_point at;
    };
    std::optional<Click> latest_;
};

}  // namespace markhaven::shell
