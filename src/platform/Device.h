#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/Geometry.h"
#include "support/Signal.h"

namespace veyra {

/// The machine's notices and identifiers. A test emits the notices itself and may change the identifiers.
class Device {
public:
    /// A device that lacks one gives none.
    struct Identifiers {
        std::optional<std::string> deviceMessage;
        std::optional<std::string> deviceId;
        std::optional<std::string> localMacAddress;
    };

    static Device& instance();

    /// The desktop's message and id are one random text, made on first use and kept with the saves; it gives away no
    /// address of its hardware.
    Identifiers& identifiers();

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
    std::optional<Identifiers> identifiers_;
    bool keepAwake_ = false;
};

}
