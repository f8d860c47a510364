#pragma once

#include "net/RpcCommandManager.h"

namespace veyra {

/// A command that a screen holds back, to send it later with others.
struct CommitData {
    Command command;
    Value data;
    ResultHandler callback;
};

}
