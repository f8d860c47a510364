#pragma once

#include <span>

#include "support/Queue.h"

namespace veyra {

class DecodeAhead;
class PreLoadCon;

/// The first step of the start-up. It shows the loading world and loads, behind its bar, all that the game needs from
/// the start. The world stays on screen until the login replaces it.
class Preloader : public Queue {
public:
    explicit Preloader(Callback<> removeFrontPage) : removeFrontPage_(std::move(removeFrontPage)) {}

    /// The atlases that only the guide needs. It removes them when it is done.
    static std::span<const std::string_view> loadNewbee();

protected:
    void init() override;

private:
    void showLoadingPage();
    void addLoaders(PreLoadCon& page);

    Callback<> removeFrontPage_;
    /// The fonts' pages, decoded while the logo is.
    Ref<DecodeAhead> fontPages_;
};

}
