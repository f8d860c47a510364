#pragma once

namespace veyra::pay {

void registerScreens();

}
