#pragma once

#include <string>

namespace veyra {

/// The parameters of the mining formation panel: the mine, and whether it is to be attacked or defended.
struct MiningFormRequest {
    enum class SpriteType { Attack, Defense };

    std::string oreId;
    SpriteType spriteType = SpriteType::Attack;
};

}
