#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

#include "model/GlobalId.h"
#include "model/activity/RewardRows.h"
#include "model/hero/HeroModel.h"
#include "model/item/EquipModel.h"
#include "model/item/ExcEquipModel.h"
#include "model/item/FuwenModel.h"
#include "model/item/ItemModel.h"
#include "support/Object.h"
#include "support/Singleton.h"
#include "support/StringMap.h"
#include "support/Value.h"

namespace veyra {

/// At most one model for each global id, so that a list, a seat and a screen all hold the same object.
template <class Model>
class ModelPool {
public:
    /// The model of that id, built if there is none yet, from the id and whatever else is given. What else is given
    /// counts only for the building: a model already pooled is returned as it stands. It need not be owned.
    template <class... Extra>
    Ref<Model> get(std::string_view globalId, const Extra&... extra) {
        auto& found = entries_[GlobalId(globalId).text()];
        if (!found) found = make<Model>(globalId, extra...);
        return found;
    }

    /// The pooled model of that id, without building one; null if there is none.
    Ref<Model> find(std::string_view globalId) const {
        const auto* found = findIn(entries_, GlobalId(globalId).text());
        return found ? *found : nullptr;
    }

    /// Stops handing the model out: the next get() builds another. Whoever holds it may keep it, and the lists that
    /// hold it are the library's to mend.
    void remove(std::string_view globalId) { entries_.erase(GlobalId(globalId).text()); }

private:
    StringMap<Ref<Model>> entries_;
};

/// Models of one kind that the player owns, each once, in the order of their arrival.
template <class Model>
class OwnedList {
public:
    /// Appends the model unless it is listed already.
    Ref<Model> add(Ref<Model> model) {
        if (!contains(*model)) models_.push_back(model);
        return model;
    }

    void remove(const Model& model) {
        std::erase_if(models_, [&](const Ref<Model>& listed) { return listed.get() == &model; });
    }

    bool contains(const Model& model) const {
        return std::ranges::any_of(models_, [&](const Ref<Model>& listed) { return listed.get() == &model; });
    }

    void clear() { models_.clear(); }

    const std::vector<Ref<Model>>& models() const { return models_; }

private:
    std::vector<Ref<Model>> models_;
};

/// The pools of every kind that the player owns. They belong to the whole client, not to one library: the start-up
/// empties them at a re-login. The library fills them and is the one that takes models out; anyone may look a model
/// up, which builds it if need be.
class ModelMemoryPool {
public:
    static Ref<HeroModel> getHero(std::string_view globalId) { return poolOf<HeroModel>().get(globalId); }
    static Ref<ItemModel> getItem(std::string_view globalId) { return poolOf<ItemModel>().get(globalId); }
    static Ref<EquipModel> getEquip(std::string_view globalId) { return poolOf<EquipModel>().get(globalId); }
    static Ref<ExcEquipModel> getExcEquip(std::string_view globalId) { return poolOf<ExcEquipModel>().get(globalId); }
    /// Rune rows and level rewards are pooled by their row id alone. The inlaid parts and the state are those of a
    /// model built here; one already pooled keeps its own.
    static Ref<FuwenModel> getFuwen(std::string_view globalId, const Value& inlaid = {}) {
        return poolOf<FuwenModel>().get(globalId, inlaid);
    }
    static Ref<UpLevelRewardsModel> getUpLevelRewards(std::string_view globalId,
                                                      RewardState state = RewardState::NotYet) {
        return poolOf<UpLevelRewardsModel>().get(globalId, state);
    }

    /// Empties every pool: a later request builds a new model. Whoever holds an old one may keep it.
    static void release() { resetSingleton<Pools>(); }

    /// The pool of one kind, for the library and its records.
    template <class Model>
    static ModelPool<Model>& poolOf() {
        return std::get<ModelPool<Model>>(singleton<Pools>().kinds);
    }

protected:
    friend class Activities;

    // Each takes a list of global ids that the server has deleted; an id that is not pooled is passed over. No list
    // is touched. Only the library, and the activities that it keeps, take models out.
    static void heroSynchronize(const Value& globalIds) { removeAll(poolOf<HeroModel>(), globalIds); }
    static void itemSynchronize(const Value& globalIds) { removeAll(poolOf<ItemModel>(), globalIds); }
    static void equipSynchronize(const Value& globalIds) { removeAll(poolOf<EquipModel>(), globalIds); }
    static void excEquipSynchronize(const Value& globalIds) { removeAll(poolOf<ExcEquipModel>(), globalIds); }
    static void upLevelRewardsSynchronize(const Value& globalIds) {
        removeAll(poolOf<UpLevelRewardsModel>(), globalIds);
    }

private:
    struct Pools {
        std::tuple<ModelPool<HeroModel>, ModelPool<ItemModel>, ModelPool<EquipModel>, ModelPool<ExcEquipModel>,
                   ModelPool<FuwenModel>, ModelPool<UpLevelRewardsModel>>
            kinds;
    };

    template <class Model>
    static void removeAll(ModelPool<Model>& pool, const Value& globalIds) {
        for (const auto& id : globalIds.entries()) pool.remove(id.value.toText());
    }
};

}
