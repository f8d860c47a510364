/*
 * Reads a summoner's record, with a default for what is absent.
 */
#include "model/fight/ItemRole.h"

#include "model/RandomName.h"
#include "model/ValueReaders.h"

namespace veyra {
namespace {

constexpr std::string_view kRobotId = "robot";

}

// The name depends on rid and the model on propUp, so those two must stay declared before them.
ItemRole::ItemRole(const Value& record)
    : rid(textOr(record["rid"])),
      rank(textOr(record["rank"])),
      name(rid == kRobotId ? randomHandler() : textOr(record["name"])),
      exp(textOr(record["exp"], "0")),
      score(textOr(record["score"], "0")),
      sid(textOr(record["sid"])),
      propUp(record["propUp"].truthy() ? record["propUp"] : Value::object()),
      rpModel(record.truthy() ? make<RolePropUpModel>(propUp) : nullptr) {}

}
