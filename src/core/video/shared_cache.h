// A small cache of things loaded by name and shared among their users. It holds on to what nobody
// uses any more until the place is needed, and grows only when everything in it is in use.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/numbers.h"

namespace keldrave {

template <typename Item>
class SharedCache {
public:
    using Handle = std::shared_ptr<const Item>;

    // Null when nothing is stored under the key.
    Handle find(const std::string& key) const {
        const auto entry = std::ranges::find(entries_, key, &SpriteCacheEntry::key);
        return entry == entries_.end() ? nullptr : entry->item;
    }

    Handle store(std::string key, Item item) {
        SpriteCacheEntry& entry = place_for_new_item();
        entry = {std::move(key), std::make_shared<const Item>(std::move(item))};
        return entry.item;
    }

    void clear() { entries_.clear(); }

private:
    struct SpriteCacheEntry {
        std::string key;
        Handle item;
    };

    SpriteCacheEntry& place_for_new_item() {
        if (std::ssize(entries_) > last_place_) {
            const auto unused =
                std::find_if(entries_.rbegin(), entries_.rend(),
                             [](const auto& entry) { return entry.item.use_count() == 1; });
            if (unused != entries_.rend()) return *unused;
            last_place_ = round_half_even(last_place_ * 1.3 + 5);
        }
        return entries_.emplace_back();
    }

    std::vector<SpriteCacheEntry> entries_;
    int last_place_ = 50;
};

}  // namespace keldrave
