#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class NativeText;

/// The screen on which a new player names the role. It offers a random name, and calls back once the role exists.
class EnterNameCon : public QMSprite {
public:
    explicit EnterNameCon(Callback<> onCreated) : onCreated_(std::move(onCreated)) {}

    /// Two random parts, a middle dot and a third; the arena's robots are named the same way.
    static std::string randomHandler();

    void onRelease() override;

protected:
    void init() override;

private:
    void ensureHandler();
    void created();
    void countCharacters();

    Callback<> onCreated_;
    Ref<NativeText> input_;
    /// How many of the characters that a name may have it has.
    Ref<QMQuadText> count_;
};

}
