// Threads with small stacks: libraries create them (SDL's audio thread asks for 64 KB), and
// glibc carves every thread's static thread-local storage out of its stack, so a program
// whose thread-locals outgrow a small stack cannot start such a thread at all.

#include <pthread.h>

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "tests/support/EngineTest.h"

namespace {

class Probe : public engine::MonoBehaviour {};

void* LookUpAComponent(void* arg) {
    auto* object = static_cast<engine::GameObject*>(arg);
    return object->GetComponent<Probe>();
}

class ThreadStackTest : public EngineTest {};

TEST_F(ThreadStackTest, AThreadWithA64KilobyteStackStartsAndLooksUpComponents) {
    engine::GameObject* object = engine::GameObject::Create("probe");
    Probe* probe = object->AddComponent<Probe>();

    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, 64 * 1024), 0);
    pthread_t thread;
    const int rc = pthread_create(&thread, &attr, &LookUpAComponent, object);
    pthread_attr_destroy(&attr);
    ASSERT_EQ(rc, 0) << std::strerror(rc);
    void* found = nullptr;
    ASSERT_EQ(pthread_join(thread, &found), 0);
    EXPECT_EQ(found, probe);
}

}  // namespace
