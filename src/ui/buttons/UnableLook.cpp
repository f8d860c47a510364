/*
 * Walks a control and its descendants, tinting images and dimming texts, or undoing both.
 */
#include "ui/buttons/UnableLook.h"

#include "display/DisplayContainer.h"
#include "display/Image.h"
#include "ui/text/QMQuadText.h"

namespace veyra {
namespace {

constexpr std::uint32_t kUnableTint = 0x7A7A7A;
constexpr std::uint32_t kOwnColours = 0xFFFFFF;

}

void showUnable(DisplayObject& control, bool unable) {
    // Going back sets plain white, so another tint the image had before is not restored. The three
    // casts are independent, since one object may match several.
    if (auto* image = dynamic_cast<Image*>(&control)) image->setColor(unable ? kUnableTint : kOwnColours);
    if (auto* text = dynamic_cast<QMQuadText*>(&control)) text->setDimmed(unable);
    auto* container = dynamic_cast<DisplayContainer*>(&control);
    if (!container) return;
    for (int index = 0; index < container->numChildren(); ++index) {
        if (const auto child = container->getChildAt(index)) showUnable(*child, unable);
    }
}

}
