#include "shell/clicked_links.hpp"

namespace markhaven::shell {

namespace {

// A click's navigation is decided in the same turn of the page's events as
// the click; this only keeps an old click from lending itself to a later one.
constexpr auto kClickLifetime = std::chrono::seconds(1);

}  // namespace

void ClickedLinks::noteClick(std::string link, Clock::time_point at) {
    latest_ = Click{std::move(link), at};
}

ClickedLinks::Answer ClickedLinks::claim(std::string_view address, Clock::time_point now) {
    if (!latest_ || now - latest_->at > kClickLifetime) {
        return Answer::Unknown;
    }
    if (latest_->link.empty() || latest_->link != address) {
        return Answer::NotClicked;
    }
    latest_.reset();
    return Answer::Clicked;
}

}  // namespace markhaven::shell
