/*
 * Builds the normal and the arena kinds from one class that works through a table of pointers to
 * members, so the two differ in data alone. Seats are read from the stored lists through
 * DataHelper, while the placed flags are set on the shared models, outside the kind object.
 */
#include "screens/formation/FormKind.h"

#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"

namespace veyra {
namespace {

// The member pointers name a field or function without an object; StoredFormKind applies them to
// the role, the model or the formations store at each call.
struct StoredForm {
    std::string_view tag;
    FormType type;
    std::string RoleModel::*summonerInUse;
    bool HeroModel::*heroFlag;
    bool ExcEquipModel::*pieceFlag;
    void (Formations::*flagSeats)();
};

// What makes the editor that of the normal formations, and of the arena's.
constexpr StoredForm kNormalForm{FormKind::FORMATION_TAG_NOR, FormType::Normal,       &RoleModel::role_us,
                                 &HeroModel::onForm,          &ExcEquipModel::onForm, &Formations::flagNormalSeats};
constexpr StoredForm kArenaForm{FormKind::FORMATION_TAG_ARENA,
                                FormType::Arena,
                                &RoleModel::jjc_us,
                                &HeroModel::arenaForm,
                                &ExcEquipModel::onArenaForm,
                                &Formations::flagArenaSeats};

/// A kind whose seats and flags both follow what the server has stored.
class StoredFormKind : public FormKind {
public:
    explicit StoredFormKind(const StoredForm& form) : form_(form) {}

    std::string_view formTag() const override { return form_.tag; }
    // Reads the role at each call, so a kind made earlier still answers with the current summoner.
    std::string summonerInUse() const override { return GameConfig::instance().role.*form_.summonerInUse; }

    HeroSeats savedHeroes(std::string_view summonerId) const override {
        return DataHelper::getFormList(summonerId, form_.type);
    }
    EquipSeats savedPieces(std::string_view summonerId) const override {
        return DataHelper::getEquipFormList(summonerId, form_.type);
    }

    bool isPlaced(const HeroModel& hero) const override { return hero.*form_.heroFlag; }
    bool isPlaced(const ExcEquipModel& piece) const override { return piece.*form_.pieceFlag; }
    // Writes the flag of this kind alone: seating a hero in the arena sets arenaForm and leaves
    // onForm as it was.
    void setPlaced(HeroModel& hero, bool placed) const override { hero.*form_.heroFlag = placed; }
    void setPlaced(ExcEquipModel& piece, bool placed) const override { piece.*form_.pieceFlag = placed; }
    void restoreFlags() const override { (DataLibrary::instance().formations.*form_.flagSeats)(); }

private:
    StoredForm form_;
};

}

// Leaves deadS empty, so by default no read-only summoners follow.
FormKind::Summoners FormKind::summoners() const {
    return {.liveS = GameConfig::instance().role.summonerList};
}

Ref<FormKind> FormKind::normal() {
    return make<StoredFormKind>(kNormalForm);
}

Ref<FormKind> FormKind::arena() {
    return make<StoredFormKind>(kArenaForm);
}

}
