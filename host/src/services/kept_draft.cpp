/*
 * Holds the draft kept last as a list of records and edits it by splices, under one mutex. kept
 * sets the whole list at version 0, apply must then bring exactly the next version, and after
 * forget apply is refused until the next kept. A change number below the last one taken has no
 * effect.
 */
#include "services/kept_draft.hpp"

#include <iterator>

namespace markhaven::services {

void KeptDraft::kept(std::uint64_t change, const nlohmann::json& records) {
    const std::lock_guard lock(mutex_);
    if (change < change_) {
        return;
    }
    change_ = change;
    version_ = 0;
    records_ = records;
}

void KeptDraft::forget(std::uint64_t change) {
    const std::lock_guard lock(mutex_);
    if (change < change_) {
        return;
    }
    change_ = change;
    version_.reset();
    records_ = nlohmann::json::array();
}

KeptDraft::Applied KeptDraft::apply(std::uint64_t change, std::uint64_t version,
                                    const std::vector<DraftSplice>& splices) {
    const std::lock_guard lock(mutex_);
    if (change < change_ || !version_ || version != *version_ + 1) {
        return {std::nullopt, "the changes do not follow the draft kept last"};
    }
    // All fit, or none is made.
    std::size_t size = records_.size();
    for (std::size_t i = 0; i < splices.size(); ++i) {
        const DraftSplice& splice = splices[i];
        // Positions count in the list as earlier splices leave it: of 3 records, removing 2 and
        // inserting 1 leaves 2, so the next `at` may be 2 but not 3. Testing `at` first keeps the
        // subtraction from wrapping.
        if (splice.at > size || splice.removed > size - splice.at) {
            return {std::nullopt,
                    "change " + std::to_string(i) + " does not fit the draft kept last"};
        }
        size = size - splice.removed + splice.inserted.size();
    }
    auto& list = records_.get_ref<nlohmann::json::array_t&>();
    for (const DraftSplice& splice : splices) {
        const auto at = list.begin() + static_cast<std::ptrdiff_t>(splice.at);
        const auto next = list.erase(at, at + static_cast<std::ptrdiff_t>(splice.removed));
        list.insert(next, splice.inserted.begin(), splice.inserted.end());
    }
    change_ = change;
    version_ = version;
    return {records_, {}};
}

}  // namespace markhaven::services
