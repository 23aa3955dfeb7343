#pragma once
// What the coin wallet calls in subsystems that come later: the save-server upload, the coin
// shop and the special offer that a low balance starts. Do-nothing defaults until installed.
#include <string_view>

class WalletHooks {
public:
    virtual ~WalletHooks() = default;
    // The save-server sync; it reads the balance from the store, so the store is written first.
    virtual void SynchronizeData(std::string_view /*reason*/) {}
    virtual void OpenShop() {}
    // The balance fell below the special-offer threshold.
    virtual void LowBalance(int /*balance*/) {}

    static WalletHooks& Get();
    // The installer keeps ownership; nullptr puts the default back.
    static void Install(WalletHooks* hooks);
};
