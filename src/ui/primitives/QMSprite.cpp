/*
 * The add methods build a screen: each makes a child, adds it to this sprite and returns it for
 * further setting up. Taps, stage events, commands and timed calls are registered with the sprite
 * as their owner. Hit areas and dimmers are built from plain quads through onTap(), so its rules
 * for missing actions hold for them too.
 */
#include "ui/primitives/QMSprite.h"

#include "display/Stage.h"
#include "ui/Controls.h"

namespace veyra {

Ref<QMSprite> QMSprite::addSprite(Point position) {
    return addChild(make<QMSprite>(), position);
}

Ref<QMImage> QMSprite::addImage(std::string_view name, Point position, const ImageOptions& options) {
    return addChild(QMutils::getIMG(name, options), position);
}

Ref<QMMovieClip> QMSprite::addClip(std::string_view name, Point position, const ClipOptions& options) {
    return addChild(QMutils::getMC(name, options), position);
}

Ref<QMQuad> QMSprite::addQuad(const Rect& area, std::uint32_t color, double alpha) {
    auto quad = addChild(make<QMQuad>(area.size(), color), area.origin());
    quad->setAlpha(alpha);
    return quad;
}

Ref<QMQuadText> QMSprite::addText(const Value& text, const Rect& box, const TextStyle& style) {
    return addChild(makeText(text, box, style));
}

Ref<QMQuadText> QMSprite::addLabel(std::string_view textId, const Rect& box, const TextStyle& style) {
    // The label is named after its text id, not after the text shown, so the name is the same in
    // every language.
    auto label = addText(Language::getTextFromId(textId), box, style);
    label->setName(std::string(textId));
    return label;
}

Ref<QMBitmapText> QMSprite::addGlyphs(const Value& text, Point startPoint, const GlyphStyle& style) {
    return addChild(make<QMBitmapText>(text, startPoint, style));
}

Ref<QMButton> QMSprite::addButton(std::string_view picture, Point position, Action onTap,
                                  const ButtonOptions& options) {
    return addChild(make<QMButton>(picture, Callback<>(this, std::move(onTap)), options), position);
}

Ref<QMGameButton> QMSprite::addGameButton(std::string_view name, Point position, Action onTap,
                                          const GameButtonOptions& options) {
    return addChild(make<QMGameButton>(name, Callback<>(this, std::move(onTap)), options), position);
}

Ref<BackBtn> QMSprite::addBackBtn(Point position, Action onTap) {
    return addChild(make<BackBtn>(Callback<>(this, std::move(onTap))), position);
}

Ref<QMQuad> QMSprite::addHitArea(std::string_view name, const Rect& area, Action action) {
    // Alpha 0 draws nothing; the quad is there to be touched.
    auto quad = addQuad(area, 0x000000, 0);
    quad->setName(std::string(name));
    onTap(quad, std::move(action));
    return quad;
}

Ref<QMQuad> QMSprite::addDimmer(double alpha, Action action) {
    auto dimmer = addHitArea("dimmer", kDesignArea, std::move(action));
    // Comes after addHitArea(), which has set the alpha to 0.
    dimmer->setAlpha(alpha);
    return dimmer;
}

void QMSprite::onTap(const Ref<DisplayObject>& object, Action action) {
    // With an empty action no listener is added, so a hit area or dimmer made that way stays in
    // place but does nothing when tapped.
    if (!object || !action) return;
    object->addEventListener(kTouch, this, [action = std::move(action)](const TouchEvent& touch) {
        // Acts when the finger lifts, whereas onPress() acts as it comes down.
        if (touch.ended()) action();
    });
}

void QMSprite::onPress(const Ref<DisplayObject>& object, Action action) {
    if (!object || !action) return;
    object->addEventListener(kTouch, this, [action = std::move(action)](const TouchEvent& touch) {
        if (touch.began()) action();
    });
}

void QMSprite::onStageEnded(Action action) {
    QMGame::stage().addEventListener(QMGameStage::STAGE_ENDED, this, std::move(action));
}

void QMSprite::offStageEnded() {
    // Names only the event and the owner, so it cannot single out one of several actions given to
    // onStageEnded().
    QMGame::stage().removeEventListener(QMGameStage::STAGE_ENDED, this);
}

void QMSprite::send(Command command, Value param, ResultHandler onResult) {
    sendCommand(command, std::move(param), this, std::move(onResult));
}

JobHandle QMSprite::delayCall(double seconds, Action action) {
    // The returned handle lets the caller cancel the call before it is due.
    return QMGame::juggler().delayCall(this, seconds, std::move(action));
}

JobHandle QMSprite::repeatCall(double interval, int count, Action action) {
    return QMGame::juggler().repeatCall(this, interval, count, std::move(action));
}

void QMSprite::endLife() {
    // Touch locks go back before the base class ends the sprite's life.
    giveBackTouchLocks();
    DisplayContainer::endLife();
}

}
