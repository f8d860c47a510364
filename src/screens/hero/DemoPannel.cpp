/*
 * Lays out a background, a grid of inert buttons and a line of text, and goes back as soon as a
 * touch begins. init collects the background and buttons in pieces_, which both animation methods
 * walk, so it has to run before them or nothing would slide.
 */
#include "screens/hero/DemoPannel.h"

#include "display/Touch.h"

namespace veyra {
namespace {

constexpr std::string_view kCaptions[] = {"yulan", "shengji", "jinhua", "fenjie"};
constexpr Point kFirstButton{180, 380};
constexpr Size kButtonPitch{280, 200};
constexpr Rect kText{120, 720, 400, 80};
constexpr double kSlideSeconds = 0.3;

}

DemoPannel::DemoPannel() : ActivePanel({.pngs = {"roleChoose"}}) {
    animation_excute_time = kSlideSeconds;
}

void DemoPannel::init() {
    pieces_.push_back(addImage("mainBg"));
    for (std::size_t i = 0; i < std::size(kCaptions); ++i) {
        // Two columns, filled row by row: the last button, i = 3, lands at 180 + 280, 380 + 200.
        const Point at = kFirstButton + Point{(i % 2) * kButtonPitch.width, (i / 2) * kButtonPitch.height};
        pieces_.push_back(addGameButton("heroMenu", at, [] {}, {.caption = kCaptions[i], .needProvit = true}));
    }
    // Not added to pieces_, so the slides leave it out.
    addText("231232", kText, {.size = 50});
    // Whatever the touch lands on, buttons included, leads back.
    addEventListener(kTouch, this, [this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Began) onBack();
    });
}

void DemoPannel::registeShowAnimation() {
    for (const auto& piece : pieces_) addToRight(piece, Transition::EaseOutIn);
}

void DemoPannel::registeHideAnimation() {
    for (const auto& piece : pieces_) addToTop(piece, Transition::EaseInOut);
}

}
