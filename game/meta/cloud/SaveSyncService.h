#pragma once
// The progress backup on the save server.
#include <string_view>

class SaveSyncService {
public:
    virtual ~SaveSyncService() = default;
    // Uploads (or with "force" overwrites) the saved progress; it reads the store, so callers
    // write the store first.
    virtual void SynchronizeData(std::string_view type) = 0;
};
