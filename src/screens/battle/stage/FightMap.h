#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The background of a wave, from a row of "fightMap", and perhaps a foreground that lies above every unit.
class FightMap : public QMSprite {
public:
    /// A negative id gives an empty map. The foreground goes into the layer above the units of the stage on show; with
    /// no stage there is none to put it in.
    explicit FightMap(std::int32_t id);
    /// The same, with the foreground in that layer.
    FightMap(std::int32_t id, QMSprite& foregroundLayer) : FightMap(id, &foregroundLayer) {}

    std::int32_t id() const { return id_; }
    /// The map's row; empty for an empty map.
    const Value& config() const { return config_; }
    /// Mirrors the background about its middle, or turns it back. The foreground stays as it is.
    void changeMap() { setScaleX(-scaleX()); }
    bool mirrored() const { return scaleX() < 0; }

    void onRelease() override;

private:
    FightMap(std::int32_t id, QMSprite* foregroundLayer);

    std::int32_t id_;
    Value config_;
    Ref<QMImage> foreground_;
};

}
