#pragma once
// What the homes ask of the mini games: their chooser.
class MiniGameService {
public:
    virtual ~MiniGameService() = default;
    virtual void OpenMiniGameSelect() = 0;
};
