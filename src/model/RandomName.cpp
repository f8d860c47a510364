#include "model/RandomName.h"

#include "net/Settings.h"
#include "platform/Time.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

/// Three lists, of two characters, one, and two or three: with the dot, a name fits the seven that a player may type.
struct Syllables {
    Value lists = readPackagedJson("RandomName.json");
};

std::string anyOf(int list) {
    const auto& syllables = singleton<Syllables>().lists[list];
    return syllables[randomIndex(syllables.size())].toText();
}

}

std::string randomRoleName() {
    auto name = anyOf(0);
    name += anyOf(1);
    name += "·";
    name += anyOf(2);
    return name;
}

}
