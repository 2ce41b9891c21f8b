#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace markhaven::services {

// One change to a draft's records: at `at` (in the list as the changes before
// it left it), `removed` records go and the `inserted` pairs come in.
struct DraftSplice {
    std::size_t at = 0;
    std::size_t removed = 0;
    nlohmann::json inserted = nlohmann::json::array();
};

// The records of the draft the page kept last, so that the page can send what
// changed rather than the whole list after every entry. A whole keep is
// version 0; each set of changes names the version it makes, which must follow
// the one held. Keeps, changes and discards count in the order of their change
// numbers (DraftStore::nextChange), as on disk: an older one never overrides a
// newer one.
class KeptDraft {
  public:
    // A whole draft with these records was kept as `change`.
    void kept(std::uint64_t change, const nlohmann::json& records);

    // The draft was discarded or kept aside: changes wait for a whole keep.
    void forget(std::uint64_t change);

    // Applies `splices` as `version` and answers the records they make; or
    // the failure text when they do not follow the version held or do not fit
    // its records, which are then left as they were.
    struct Applied {
        std::optional<nlohmann::json> records;
        std::string failure;
    };
    Applied apply(std::uint64_t change, std::uint64_t version,
                  const std::vector<DraftSplice>& splices);

  private:
    std::mutex mutex_;
    std::uint64_t change_ = 0;
    std::optional<std::uint64_t> version_;
    nlohmann::json records_ = nlohmann::json::array();
};

}  // namespace markhaven::services
