/*
 * Turns markup into a bitmap in one pass: the parser yields runs, a layout wraps and measures
 * them, and the measured size plus a fixed margin becomes the bitmap's size.
 */
#include "platform/RichText.h"

#include "platform/detail/TextLayout.h"
#include "support/Log.h"

namespace veyra {
namespace {

constexpr Size kMargin{2, 10};
constexpr Point kTextOrigin{1, 2};

}

Bitmap renderRichText(std::string_view markup, const RichTextOptions& options, std::string_view source) {
    const auto [runs, problem] =
        Markup::parse(markup, {.condenseWhite = options.condenseWhite, .multiline = options.multiline});
    if (!problem.empty()) logWarning("{}: broken markup: {}", source, problem);

    TextLayout layout(runs, options.fontSize);
    // A width of 2 or less leaves nothing beside the margin, so the text then stays unwrapped.
    if (options.wordWrap && options.width > kMargin.width) layout.wrapAt(options.width - kMargin.width);
    const Size size = layout.size();
    return layout.rasterize({size.width + kMargin.width, size.height + kMargin.height}, kTextOrigin, options.color);
}

}
