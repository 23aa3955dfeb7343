#pragma once
// Adds the shared state's reset (the current level, mode, language and their events, the culture).
void registerStateResets();
