/*
 * Builds a button from stacked, centred pictures and answers touches by tinting them. The
 * constructor for several pictures does the main work, and the one for a single picture delegates
 * to it and then prepares an enlarged touch area. On a lift inside, the guide and the sound come
 * first, and the callback follows if the state is 0.
 */
#include "ui/buttons/QMButton.h"

#include "support/Singleton.h"
#include "ui/Controls.h"
#include "ui/guide/ButtonManager.h"
#include "ui/popup/TipPop.h"

namespace veyra {
namespace {

constexpr std::uint32_t kUsableCaptionColor = 0xFFFFFE;
constexpr Size kCaptionMargins{10, 4};
constexpr double kEnlargement = 1.2;

Rect aroundOrigin(double width, double height) {
    return {-width / 2, -height / 2, width, height};
}

}

QMButton::QMButton(std::string_view picture, Callback<> callBack, const ButtonOptions& options)
    : QMButton(std::vector{std::string(picture)}, std::move(callBack), options) {
    const Size body = btnImg()->size();
    // Centred like the body: 100 x 50 gives an area of 120 x 60 from (-60, -30).
    const Rect area = aroundOrigin(body.width * kEnlargement, body.height * kEnlargement);
    enlargedArea_ = make<QMQuad>(area.size(), 0x000000);
    enlargedArea_->setPosition(area.origin());
    enlargedArea_->setAlpha(0);
    if (options.enlarged) setSize();
}

void QMButton::setSize() {
    if (enlargedArea_) addChild(enlargedArea_);
}

QMButton::QMButton(std::vector<std::string> pictures, Callback<> callBack, const ButtonOptions& options)
    : Button(!options.caption.empty() ? options.caption
             : pictures.empty()       ? std::string_view()
                                      : pictures.front(),
             std::move(callBack)),
      sound_(options.sound),
      captionStyle_(options.captionStyle) {
    // An empty list gets one unnamed picture, because btnImg() takes the front of pictures_ and
    // the size of the body comes from it.
    if (pictures.empty()) pictures.emplace_back();
    if (!options.border.empty()) borderImg_ = addImage(options.border, {}, {.isRePivot = true});
    for (const auto& picture : pictures) pictures_.push_back(addImage(picture, {}, {.isRePivot = true}));

    const Size body = btnImg()->size();
    captionBox_ = options.captionBox.value_or(
        aroundOrigin(body.width - kCaptionMargins.width, body.height - kCaptionMargins.height));
    if (!options.caption.empty()) setCaption(Language::getTextFromId(options.caption));

    // Puts the origin at the top left corner instead of the centre. Border and caption are in
    // place by now and count in the measure; the enlarged area is added later and leaves the pivot
    // alone.
    if (!options.needProvit) setPivot({-width() / 2, -height() / 2});
    changeState(options.state);
}

void QMButton::changeState(int state) {
    state_ = state;
    if (state != 0) return;
    tint(kNoTint);
    if (borderImg_) borderImg_->setColor(kNoTint);
    // tint() has just coloured the caption as well, so its own colour must be set after it.
    if (caption_) caption_->setColor(kUsableCaptionColor);
}

void QMButton::registButton(Feature feature, std::string_view lockName, double lockX, double lockY) {
    lockIndex_ = feature;
    lock_ = ButtonManager::registButton(refOf(this), feature, lockName, lockX, lockY);
}

// A lock's tip would otherwise stay with a button that is kept after its release.
void QMButton::onRelease() {
    // Looks for an existing TipPop, so that a release does not create one.
    if (auto* tips = existingSingleton<TipPop>()) tips->unRegistTip(this);
    Button::onRelease();
}

void QMButton::setCaption(const Value& text) {
    if (!caption_) caption_ = addText("", captionBox_, captionStyle_);
    caption_->setText(text);
}

void QMButton::onTouch(const TouchEvent& touch) {
    // The press counts as inside without a test. Later positions are tested afresh, so a finger
    // that slides off and comes back darkens the button again and can still act.
    const bool inside = touch.began() || hitContent(touch.positionIn(*this), HitMode::Touch);
    if (!touch.ended()) return tint(inside ? kPressedTint : kNoTint);

    if (inside) {
        NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_TIGGER);
        QMGame::gameSound().playSE(sound_);
        if (state_ == 0) callBack_();
    }
    tint(kNoTint);
}

void QMButton::tint(std::uint32_t color) {
    for (const auto& picture : pictures_) picture->setColor(color);
    if (caption_ && caption_->color() != color) caption_->setColor(color);
}

}
