#pragma once

#include <string>

namespace veyra {

/// The parameters of the mining formation panel: the mine, and whether it is to be attacked or defended.
struct MiningFormRequest {
    enum class SpriteType { Sprite_Type_Attack, Sprite_Type_Defense };

    std::string oreId;
    SpriteType spriteType = SpriteType::Sprite_Type_Attack;
};

}
