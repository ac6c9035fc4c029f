/*
 * Gathers the tag strings as compile-time constants in a class that cannot be instantiated.
 */
#pragma once
// TagDef: the fixed tag names.

class TagDef {
public:
    TagDef() = delete;
    static constexpr const char* Player = "Player";
    // The text differs from the constant's name: comparing against "GameMode" would not match this
    // tag.
    static constexpr const char* GameMode = "GameController";
    static constexpr const char* LevelController = "LevelController";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* OneWayGround = "OneWayGround";
    static constexpr const char* Enemy = "Enemy";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* StartPoint = "StartPoint";
    static constexpr const char* LevelArea = "LevelArea";
};
