#pragma once

#include <string>

#include "platform/TextField.h"

namespace veyra {

/// A one-line text input, described in design units. It lies above the display list and outside the touch lock, so its
/// screen must drop it when it leaves: `input_ = make<NativeText>(NativeText::Options{...})`, then `input_.reset()`.
class NativeText : public TextField {
public:
    struct Options {
        Point position;
        double width = 0;
        double fontSize = 0;
        std::size_t maxChars = 0;
        std::uint32_t color = 0xFFFFFF;
        TextAlign align = TextAlign::Center;
        /// The frame drawn around the field, all of which takes its taps. Empty leaves that to the line itself.
        Rect frame;
    };

    explicit NativeText(const Options& options) : options_(options) {}

protected:
    void init() override;

private:
    Options options_;
};

}
