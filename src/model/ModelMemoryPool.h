#pragma once

#include <vector>

#include "model/GlobalId.h"
#include "support/Object.h"
#include "support/StringMap.h"

namespace veyra {

/// At most one model for each global id, so that a list, a seat and a screen all hold the same object. Those that the
/// player owns are also listed, in the order of their arrival.
template <class Model>
class ModelMemoryPool {
public:
    /// The model of that id, built if there is none yet. It need not be owned.
    Ref<Model> get(std::string_view globalId) { return entry(globalId).model; }

    /// As get(), and appends the model to the list unless it is there.
    Ref<Model> own(std::string_view globalId) {
        auto& found = entry(globalId);
        if (!std::exchange(found.owned, true)) owned_.push_back(found.model);
        return found.model;
    }

    /// Takes the model out of the pool and the list. Whoever holds it may keep it; the next get() builds another.
    void remove(std::string_view globalId) {
        const auto removed = entries_.extract(GlobalId(globalId).text());
        if (removed && removed.mapped().owned) std::erase(owned_, removed.mapped().model);
    }

    Ref<Model> findOwned(std::string_view globalId) const {
        const auto* found = findIn(entries_, GlobalId(globalId).text());
        return found && found->owned ? found->model : nullptr;
    }

    const std::vector<Ref<Model>>& owned() const { return owned_; }

private:
    struct Entry {
        Ref<Model> model;
        bool owned = false;
    };

    Entry& entry(std::string_view globalId) {
        auto& found = entries_[GlobalId(globalId).text()];
        if (!found.model) found.model = make<Model>(globalId);
        return found;
    }

    StringMap<Entry> entries_;
    std::vector<Ref<Model>> owned_;
};

}
