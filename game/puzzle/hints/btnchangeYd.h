#pragma once
// The button-relocation guide is never shown: the level-start chain asks it and passes on. Its
// key "gamebtnchangein4_8" would be written only when it started.
class btnchangeYd {
public:
    static bool IsYd() { return false; }
};
