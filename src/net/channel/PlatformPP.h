#pragma once

#include "net/channel/SdkAdapter.h"

namespace veyra {

/// The store channel "PP". Its SDK is set up anew for every login.
class PlatformPP : public SdkAdapter {
public:
    static PlatformPP& instance();

    void login() override;
    /// The plug-in gives the price as it stands and keeps the role and the zone at their defaults.
    void pay(const Purchase& purchase) override { pay(purchase.fee, purchase.itemId, purchase.subject); }
    void pay(double fee, const std::string& dealseq, const std::string& subject, const std::string& roleId = "0",
             int zoneId = 0);
    void setUp() override;

private:
    void startSdk() override;
    void showLogin() override;

    void onLoggedIn(const std::string& token);
};

}
