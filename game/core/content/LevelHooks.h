#pragma once
// What marking a level completed tells the subsystems that come later: the analytics facade,
// the A/B strategies, the analytics sender's milestones, the attribution service and the board.
// Each starts as a do-nothing default; the subsystem installs its own, the caller is unchanged.
class LevelHooks {
public:
    virtual ~LevelHooks() = default;
    // The analytics facade's level-passed event.
    virtual void LogLevelPassed(int /*level*/) {}
    // The level-passed steps of the video-style, more-x video, native-ad and full-screen-ad strategies.
    virtual void StrategiesLevelPassed(int /*level*/) {}
    // The analytics sender's level-passed milestone.
    virtual void LogLevelPassedMilestone(int /*level*/) {}
    // The attribution service's win count.
    virtual void AttributionWinCount(int /*level*/) {}
    // The board's level-changed flag (GameScene.isLevelChange) goes false.
    virtual void ClearLevelChange() {}

    static LevelHooks& Get();
    // The installer keeps ownership; nullptr puts the default back.
    static void Install(LevelHooks* hooks);
};
