/*
 * Uses one shared popup for every prompt. Each call adds a parchment with a picture or text to
 * container_, shows the popup and schedules a goBack() of its own; when a fade ends, it empties
 * the container, whatever that holds by then, and hides the popup. As remove() only hides, the
 * instance can serve the next call.
 */
#include "ui/popup/PromptPop.h"

#include "ui/Controls.h"

namespace veyra {
namespace {
constexpr double kShowSeconds = 0.5;
constexpr double kFadeSeconds = 0.3;
constexpr double kFadedAlpha = 0.1;
constexpr double kLineHeight = 30;
constexpr TextStyle kTextStyle{.size = 30, .color = 0xDA1414};
/// How much of the parchment shows around the text, as a share of its own size.
constexpr Size kParchmentMargin{0.2, 0.4};
}

PromptPop& PromptPop::instance() {
    return singleton<PromptPop>();
}

void PromptPop::init() {
    setName("prompt");
    container_ = addSprite();
}

void PromptPop::showPromptPop(const std::string& imgName) {
    // An earlier fade leaves the shared instance at alpha 0.1, so it has to be raised again here.
    setAlpha(kNearlyOpaque);
    const auto parchment = container_->addImage("img_small_parchment", kDesignCenter, {.isRePivot = true});
    if (QMutils::hasTexture(imgName)) {
        container_->addImage(imgName, kDesignCenter, {.isRePivot = true});
    } else {
        addMessageText(imgName, *parchment);
    }
    show();
    delayCall(kShowSeconds, [this] { goBack(); });
}

void PromptPop::addMessageText(const std::string& message, DisplayObject& parchment) {
    // A message with one line break has two lines: 30 * 2 = 60 high, so its box starts 30 above
    // the centre.
    const double height = kLineHeight * static_cast<double>(std::ranges::count(message, '\n') + 1);
    const auto text =
        container_->addText(message, {0, kDesignCenter.y - height / 2, kDesignSize.width, height}, kTextStyle);
    const Size natural = parchment.size();
    // With a parchment 400 wide and text 300 wide, the scale is 300 / 400 + 0.2 = 0.95. That draws
    // it 380 wide, so the margin stays at 80 however long the text is.
    parchment.setScaleX(text->width() / natural.width + kParchmentMargin.width);
    parchment.setScaleY(text->height() / natural.height + kParchmentMargin.height);
}

void PromptPop::goBack() {
    tween(this, kFadeSeconds).to(prop::alpha, kFadedAlpha).onComplete(this, [this] {
        // Emptied as well as hidden, or the old contents would show again under the next prompt.
        container_->releaseChild();
        remove();
    });
}

void showPrompt(std::string_view textId) {
    PromptPop::instance().showPromptPop(Language::getTextFromId(textId));
}

}
