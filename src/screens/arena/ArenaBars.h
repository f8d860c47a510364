#pragma once

#include "screens/common/ArenaHeroView.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// A bar of the arena world. It slides over its edge only when the arena formation screen has asked for it by the
/// bar's one-shot flag; otherwise it simply appears and disappears, and it stays as it is while the face-off comes.
class ArenaBar : public ActivePanel {
public:
    /// Its world shows it again: it subscribes to the world's data and takes the role's figures.
    void reload() override;
    /// Takes the role's figures.
    void updateData() { onRolePropChange(); }

protected:
    enum class Edge { Top, Bottom };
    ArenaBar(std::string_view name, Edge edge, double restY);

    virtual void onRolePropChange() = 0;
    void update(std::string_view /*section*/) override { onRolePropChange(); }
    void registeShowAnimation() override;
    void registeHideAnimation() override;
    bool tellsGuideWhenShown() const override { return false; }

private:
    double hiddenY() const;
    void slideTo(double y);

    Edge edge_;
    double restY_;
    /// The arena's compressed atlas, which the doors of its world keep loaded: a bar is never loaded for.
    AtlasHold atlas_ = QMGame::assetManager().hold(ArenaHeroView::kAtlas);
};

/// The arena's currencies and challenges, with the ways home and to the rules.
class ArenaHeadPanel : public ArenaBar {
public:
    ArenaHeadPanel();

private:
    void init() override;
    void onRolePropChange() override;
    void backToBuild();

    Ref<QMBitmapText> coins_;
    Ref<QMBitmapText> diamonds_;
    Ref<QMBitmapText> gold_;
    Ref<QMQuadText> challenges_;
};

/// The player's tier and score, and what the current and the next tier give.
class ArenaBottomPanel : public ArenaBar {
public:
    ArenaBottomPanel();

private:
    void init() override;
    void onRolePropChange() override;
    void updatePvpDan(const Value& tier);
    void updateAwards(const Value& tier);

    Ref<QMSprite> danLayer_;
    Ref<QMQuadText> score_;
    Ref<QMQuadText> awards_[4];
    int shownLv_ = -1;
};

}
