#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/Geometry.h"
#include "support/Signal.h"

namespace veyra {

/// The machine's notices and its installation's identifier. A test emits the notices itself.
class Device {
public:
    static Device& instance();

    /// What the store channels' identifier extensions give on the desktop: one random text, made on first use and kept
    /// with the saves. It gives away no address of the hardware.
    const std::string& installationId();

    /// Whether the screen is kept from going to sleep.
    void setKeepAwake(bool keepAwake);
    bool keepsAwake() const { return keepAwake_; }

    /// The game went to the background (the window was minimised), and came back.
    Signal<> deactivated;
    Signal<> activated;
    /// The stage has a new size in pixels. Resizing a desktop window zooms the stage instead.
    Signal<Size> resized;
    /// The running game was opened with arguments, such as a link dropped on its window.
    Signal<const std::vector<std::string>&> invoked;

private:
    std::optional<std::string> installationId_;
    bool keepAwake_ = false;
};

}
