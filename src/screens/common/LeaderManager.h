#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The large standing picture of a summoner, centred on its origin, with the particles that play around it. It is
/// named "portrait". Each summoner has a portrait class of its own, so that screens hold and release any of them alike.
class SummonerAva : public QMSprite {
protected:
    /// The particles stop and go before the picture does.
    void onRelease() override;

    /// Above the picture, for a member that has particles.
    Ref<QMSprite> particles_;
};

class SummonerSeryn : public SummonerAva {
protected:
    void init() override;
};

class SummonerMaldren : public SummonerAva {
protected:
    void init() override;
};

class SummonerKorrag : public SummonerAva {
protected:
    void init() override;
};

class SummonerVesper : public SummonerAva {
protected:
    void init() override;
};

class SummonerAldous : public SummonerAva {
protected:
    void init() override;
};

namespace LeaderManager {

/// The portrait of a summoner's `longgu`. A name that has none is logged and gives null.
Ref<SummonerAva> createRole(std::string_view longgu);

}
}
