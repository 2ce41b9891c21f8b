#pragma once

namespace markhaven::services {

// Whether the page holds scores it has not exported, as its last keep of the
// draft said: the window asks before closing on them. Kept and read on the
// window's thread, in the order the requests arrive.
class DraftStatus {
  public:
    void kept(bool exported, bool hasRecords) { unexported_ = hasRecords && !exported; }
    void discarded() { unexported_ = false; }
    bool unexported() const { return unexported_; }

  private:
    bool unexported_ = false;
};

}  // namespace markhaven::services
