#pragma once
// What the rest of the game asks of the daily challenge: its invitation on the board.
class DailyService {
public:
    virtual ~DailyService() = default;
    // True when it opened.
    virtual bool OpenInvitation() = 0;
};
