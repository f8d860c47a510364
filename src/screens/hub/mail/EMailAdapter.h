#pragma once

#include "support/Singleton.h"

namespace veyra {

/// The number of mails that wait on the server, as its latest reply told it. It lives for one login.
struct EMailAdapter {
    static EMailAdapter& instance() { return singleton<EMailAdapter>(); }

    /// Takes the count of the latest reply that carried one.
    void init(int count) { eMailCount = count; }

    int eMailCount = 0;
};

}
