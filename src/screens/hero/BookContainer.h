#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class HeroModel;
class QMMovieClip;

/// The attribute book of a hero's main attribute, with the number owned. A tap uses one on the hero, and every so
/// many a new phase adds a secondary property.
class BookContainer : public QMSprite {
public:
    /// A gain as it floats up: the stat's picture and the amount beside it.
    struct Gain {
        std::string_view picture;
        std::string_view amount;
    };

    explicit BookContainer(Ref<HeroModel> hero);

    /// Draws the box for the hero again.
    void bookUpdata(const Ref<HeroModel>& hero);

protected:
    void init() override;
    /// The glow goes first, then the book's touch area stops answering, before the rest.
    void onRelease() override;

private:
    void useBook();
    void showProp();

    Ref<HeroModel> currentHero_;
    std::string bookId_;
    /// How many of the book the player holds, read again before every use.
    int bookNum_ = 0;
    /// The books still to use before the next phase, as the last use left them.
    int nextBookNum_ = 0;
    Ref<QMImage> bookIcon_;
    Ref<QMMovieClip> mcbook_;
    Ref<QMSprite> burst_;
    Ref<QMBitmapText> tf_BookNum_;
    Ref<QMQuad> bookQuad_;
    Ref<QMQuadText> eatInfo_;
    /// The two gains of every book of the hero's attribute, and the one that a phase adds.
    Gain propObj_1_;
    Gain propObj_2_;
    Gain propObj_3_;
};

}
