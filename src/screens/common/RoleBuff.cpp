/*
 * Lays the bonus picture, enlarged 1.3 times, under a frame at its normal size, both centred on
 * the origin of one batch.
 */
#include "screens/common/RoleBuff.h"

#include "ui/assets/QMutils.h"

namespace veyra {
namespace {

constexpr std::string_view kStandIn = "400001";
constexpr double kPictureScale = 1.3;

}

void RoleBuff::init() {
    QMQuadBatch::init();
    setName(icon_);
    const auto picture = QMutils::getIMG(icon_, {.isRePivot = true, .scale = kPictureScale, .defaultImg = kStandIn});
    addObject(picture);
    addObject(QMutils::getIMG("itemIconBox_2", {.isRePivot = true}));
}

}
