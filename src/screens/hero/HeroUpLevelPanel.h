#pragma once

#include "model/PropData.h"
#include "model/item/ItemModel.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class GeneralTip;
class HeroExpBookView;
class HeroListSprite;
class HeroModel;
class HeroNewSprite;
class LevelUpBar;
class QMMovieClip;
template <class Row>
class Chooser;

/// Levels a hero with experience books. The books are fed to a copy of the hero while one is held, and everything fed
/// is sent in one command when the screen is left, so that the real hero changes only with the server's answer.
class HeroUpLevelPanel : public ActivePanel {
public:
    using Parameters = Ref<HeroModel>;

    explicit HeroUpLevelPanel(Ref<HeroModel> hero);

    /// Feeds a book at once, and more while the touch lasts, faster and faster.
    void setIAnimatable(const Ref<ItemModel>& book);
    void delIAnimatable();

    /// The copy that is being fed; empty if the hero is not among the player's.
    const Ref<HeroModel>& curHero() const { return curHero_; }
    /// The VIP skills' descriptions, in a tip that the class holds and each screen makes anew as it is built.
    static const Ref<GeneralTip>& vipSkillTip() { return vipSkillTip_; }
    /// The books fed from each owned stack, by its global id.
    const Value& consume() const { return useBook_["consume"]; }

    void hideNotify() override;
    void onRelease() override;

    /// The first interval of a hold, and the step by which each book shortens it until it is no longer above the
    /// second one.
    static constexpr double kFirstInterval = 0.5;
    static constexpr double kIntervalStep = 0.05;
    static constexpr double kLastStepAbove = 0.2;

protected:
    void init() override;

private:
    void addVipSkills();
    std::vector<Ref<ItemModel>> getConfigCopy();
    bool atCeiling(int experience) const;
    void onLevelup();
    void eatBook();
    void stopHold();
    void showLevelUp();
    void burst();
    void initData();
    /// Sends what was fed, if anything, and then runs the step.
    void bCommunicate(std::function<void()> then);
    void commitCallback(const Value& result);

    /// The properties whose gains float up after a new level, in their order.
    static constexpr Prop propList[] = {Prop::AttackPower, Prop::Defence,    Prop::Hp,
                                        Prop::BreakArmor,  Prop::MagicPower, Prop::MagicDefence};

    static inline Ref<GeneralTip> vipSkillTip_;
    /// The tip that this screen made, which it lets go of when it goes.
    const GeneralTip* madeTip_ = nullptr;
    Ref<HeroModel> hero_;
    Ref<HeroModel> curHero_;
    int currentLv_ = 0;
    std::vector<double> curProp_;
    std::vector<double> prevProp_;
    Value useBook_ = Value::object();
    /// The book row's entries: each owned stack with books left, as many as are left of it.
    std::vector<Ref<ItemModel>> expBookConfigs_;
    Ref<ItemModel> useBookMol_;
    double interval_ = kFirstInterval;
    JobHandle hold_;
    JobHandle burstEnd_;
    std::function<void()> commitFun_;
    bool committing_ = false;

    Ref<HeroListSprite> strip_;
    Ref<HeroNewSprite> seat_;
    Ref<QMSprite> effects_;
    Ref<LevelUpBar> bar_;
    Ref<Chooser<HeroExpBookView>> books_;
};

}
