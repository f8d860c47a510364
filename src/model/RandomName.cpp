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

std::string anyOf(std::string_view list) {
    const auto& syllables = randomNameList(list);
    if (syllables.items().empty()) return {};
    return syllables[randomIndex(syllables.items().size())].toText();
}

}

const Value& randomNameList(std::string_view list) {
    return singleton<Syllables>().lists[list];
}

std::string randomHandler() {
    auto name = anyOf("firstName");
    name += anyOf("secondName");
    name += "·";
    name += anyOf("thirdName");
    return name;
}

}
