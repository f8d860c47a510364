#pragma once

#include <functional>

#include "support/Callback.h"

/// The dialogs that offer the player what they have run out of.
namespace veyra {

struct Shortage;

/// Each asks whether to buy, checks the day's allowance and the diamonds, names the terms, and then buys. They answer
/// TipInfoPopup::buyPower() and buyTrainPoint(), once connectOffers() has run.
void buyPower();
void buyTrainPoint();
void connectOffers(const Owner& owner);

/// Shows the prompt or the offer that fits. The application connects this to ModelHooks::shortage, and says how the
/// popup for buying gold is opened.
void offerForShortage(const Shortage& shortage, std::function<void()> openBuyGold);

}
