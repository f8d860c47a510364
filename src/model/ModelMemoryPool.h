#pragma once

#include <vector>

#include "model/GlobalId.h"
#include "model/activity/RewardRows.h"
#include "model/hero/HeroModel.h"
#include "model/item/EquipModel.h"
#include "model/item/ExcEquipModel.h"
#include "model/item/FuwenModel.h"
#include "model/item/ItemModel.h"
#include "support/Object.h"
#include "support/StringMap.h"
#include "support/Value.h"

namespace veyra {

/// At most one model for each global id, so that a list, a seat and a screen all hold the same object. Those that the
/// player owns are also listed, in the order of their arrival.
template <class Model>
class ModelPool {
public:
    /// The model of that id, built if there is none yet, from the id and whatever else is given. What else is given
    /// counts only for the building: a model already pooled is returned as it stands. It need not be owned.
    template <class... Extra>
    Ref<Model> get(std::string_view globalId, const Extra&... extra) {
        return entry(globalId, extra...).model;
    }

    /// As get(), and appends the model to the list unless it is there.
    template <class... Extra>
    Ref<Model> own(std::string_view globalId, const Extra&... extra) {
        auto& found = entry(globalId, extra...);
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

    template <class... Extra>
    Entry& entry(std::string_view globalId, const Extra&... extra) {
        auto& found = entries_[GlobalId(globalId).text()];
        if (!found.model) found.model = make<Model>(globalId, extra...);
        return found;
    }

    StringMap<Entry> entries_;
    std::vector<Ref<Model>> owned_;
};

/// The pools of every kind that the player owns, for one login. The library fills them and is the one that takes
/// models out; anyone may look a model up, which builds it if need be.
class ModelMemoryPool {
public:
    Ref<HeroModel> getHero(std::string_view globalId) { return heroes_.get(globalId); }
    Ref<ItemModel> getItem(std::string_view globalId) { return items_.get(globalId); }
    Ref<EquipModel> getEquip(std::string_view globalId) { return equips_.get(globalId); }
    Ref<ExcEquipModel> getExcEquip(std::string_view globalId) { return excEquips_.get(globalId); }
    /// Rune rows and level rewards are pooled by their row id alone. The inlaid parts and the state are those of a
    /// model built here; one already pooled keeps its own.
    Ref<FuwenModel> getFuwen(std::string_view globalId, const Value& inlaid = {}) {
        return runes_.get(globalId, inlaid);
    }
    Ref<UpLevelRewardsModel> getUpLevelRewards(std::string_view globalId, RewardState state = RewardState::NotYet) {
        return levelRewards_.get(globalId, state);
    }

    // Each takes a list of global ids that the server has deleted; an id that is not pooled is passed over. Only the
    // library and its records call them.
    void heroSynchronize(const Value& globalIds) { removeAll(heroes_, globalIds); }
    void itemSynchronize(const Value& globalIds) { removeAll(items_, globalIds); }
    void equipSynchronize(const Value& globalIds) { removeAll(equips_, globalIds); }
    void excEquipSynchronize(const Value& globalIds) { removeAll(excEquips_, globalIds); }
    void upLevelRewardsSynchronize(const Value& globalIds) { removeAll(levelRewards_, globalIds); }

    /// Empties every pool: a later request builds a new model. Whoever holds an old one may keep it.
    void release() {
        heroes_ = {};
        items_ = {};
        equips_ = {};
        excEquips_ = {};
        runes_ = {};
        levelRewards_ = {};
    }

protected:
    // Declared before whatever refers to them.
    ModelPool<HeroModel> heroes_;
    ModelPool<ItemModel> items_;
    ModelPool<EquipModel> equips_;
    ModelPool<ExcEquipModel> excEquips_;
    ModelPool<FuwenModel> runes_;
    ModelPool<UpLevelRewardsModel> levelRewards_;

private:
    template <class Model>
    static void removeAll(ModelPool<Model>& pool, const Value& globalIds) {
        for (const auto& id : globalIds.entries()) pool.remove(id.value.toText());
    }
};

}
