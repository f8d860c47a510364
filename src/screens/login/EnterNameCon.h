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
    /// The lists that a random name is drawn from: its first part, its second and its ending.
    static const Value& firstName();
    static const Value& secondName();
    static const Value& thirdName();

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
