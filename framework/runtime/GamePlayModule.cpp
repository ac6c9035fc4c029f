/*
 * Owns the course of the World from creation to release and passes frames, the first mode change
 * and sub-scene events to it. The World is held through a Ref that is tested before each use, so
 * calls made before init or after release do nothing to it.
 */
#include "framework/runtime/GamePlayModule.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "framework/runtime/World.h"

void GamePlayModule::InitGameModule() {
    // The table must become Instance before GameStart asks for a mode, because the world reads it
    // on every mode change.
    if (m_gameModeConfig) m_gameModeConfig->Init();
    engine::GameObject* root = engine::GameObject::Create("World");
    world_ = engine::Ref<::World>(root->AddComponent<::World>());
    engine::Object::DontDestroyOnLoad(root);
}

void GamePlayModule::ReleaseGameModule() {
    if (::World* world = world_.Get()) world->ClearActor();
    world_ = nullptr;
}

void GamePlayModule::OnUpdate(float delta) {
    if (::World* world = world_.Get()) world->OnUpdate(delta);
}

void GamePlayModule::GameStart() {
    if (::World* world = world_.Get()) world->ChangeGameMode(m_defaultGameMode, false);
}

::World* GamePlayModule::World() const {
    return world_.Get();
}

void GamePlayModule::AddSubScene(const std::string& sceneAsset) {
    StartCoroutine(AddSubSceneRoutine(sceneAsset));
}

void GamePlayModule::RemoveSubScene(const std::string& sceneAsset) {
    StartCoroutine(RemoveSubSceneRoutine(sceneAsset));
}

engine::Routine GamePlayModule::AddSubSceneRoutine(std::string sceneAsset) {
    engine::SceneHandle handle =
        engine::SceneLoader::LoadSceneAsync(sceneAsset, engine::LoadSceneMode::Additive);
    co_await handle.WhenDone();
    // The world is looked up after the wait, not before, since it may be released while the scene
    // loads.
    if (::World* world = world_.Get()) world->AddSubSceneFinish();
}

engine::Routine GamePlayModule::RemoveSubSceneRoutine(std::string sceneAsset) {
    engine::SceneHandle handle = engine::SceneLoader::UnloadSceneAsync(sceneAsset);
    co_await handle.WhenDone();
    if (::World* world = world_.Get()) world->RemoveSubSceneFinish();
}
