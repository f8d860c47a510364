/*
 * Draws the ring frames one by one on the juggler into a single shared pool, to spread the work;
 * until that ends the pool is shorter than its full size.
 */
#include "screens/common/RoleSkillClip.h"

#include "screens/common/ViewDesigner.h"
#include "support/Singleton.h"
#include "ui/core/QMGame.h"

namespace veyra {
namespace {

constexpr int kFrameCount = 100;
constexpr double kDrawInterval = 1.0 / 30;
constexpr std::uint32_t kColor = 0x39B1E6;
constexpr double kRadius = 58;
constexpr double kSpacing = 50;
constexpr double kStartAngle = 270;

}

void RoleSkillClip::cacheBitMap() {
    auto& clip = singleton<RoleSkillClip>();
    if (!clip.frames_.empty()) return;
    // Drawing one frame now makes the pool non-empty, so a second call returns early even while
    // the other 99 are pending.
    clip.drawNextFrame();
    QMGame::juggler().repeatCall(&clip, kDrawInterval, kFrameCount - 1, [&clip] { clip.drawNextFrame(); });
}

const std::vector<Ref<TextureRegion>>& RoleSkillClip::bitMapPool() {
    return singleton<RoleSkillClip>().frames_;
}

void RoleSkillClip::drawNextFrame() {
    // The count so far is the percentage, from 0 for the first frame to 99 for the last.
    const auto percent = static_cast<double>(frames_.size());
    frames_.push_back(
        TextureRegion::fromBitmap(ViewDesigner::getCycle(kColor, {}, kRadius, 1, percent, kStartAngle, kSpacing)));
}

}
