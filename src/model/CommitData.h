#pragma once

#include "net/RpcCommandManager.h"

namespace veyra {

/// A command that a screen holds back, to send it later with others. It does not change once made.
class CommitData {
public:
    CommitData(int acition, Value data, int type, ResultHandler callback = {})
        : acition_(acition), type_(type), data_(std::move(data)), callback_(std::move(callback)) {}

    int acition() const { return acition_; }
    const Value& data() const { return data_; }
    int type() const { return type_; }
    const ResultHandler& callback() const { return callback_; }
    Command command() const { return {acition_, type_}; }

private:
    int acition_;
    int type_;
    Value data_;
    ResultHandler callback_;
};

}
