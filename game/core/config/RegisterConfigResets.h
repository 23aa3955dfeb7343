#pragma once
// Adds the configuration's reset (the daily strategy, the facade's test flags, the notification word).
void registerConfigResets();
